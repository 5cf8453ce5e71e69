#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;
class TM_EventManager;

// Makes what a worker is sent to give a short squash pulse. Subscribes once, when it starts.
class TM_VFXManager : public engine::Component {
public:
    static constexpr float PULSE_TIME = 1.0f;
    static constexpr float PULSE_VALUE = -0.15f;

    void Start() override { Init(); }
    // Subscribes OnAddOperativeTarget to the bus's OperativeTargetAdded.
    void Init();
    // The whole target when it asks for it, else every active item on it that is not a cooker.
    void OnAddOperativeTarget(OperativeTarget* ot, TM_Operative* op);

protected:
    // The bus it listens to: the registry's.
    virtual TM_EventManager* EventBus() const;

private:
    static void Pulse(engine::GameObject* object);
    bool subscribed_ = false;
};

}  // namespace TimeManagement
