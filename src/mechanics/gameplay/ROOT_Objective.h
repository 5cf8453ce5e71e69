#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Root {

class ROOT_ObjectivesUI;

// A goal that runs beside a level's gameplay: it counts progress, ends exactly once in
// success or failure, shows itself in the objectives panel and tells the hub. Every
// objective kind of every mechanic derives from it.
class ROOT_Objective : public engine::Component {
public:
    bool succeedAtTimelineEnd = false;
    bool showProgressText = true;
    bool showProgressBar = true;
    engine::Sprite icon;
    int goal = 1;
    int reward = 0;
    std::string DisplayName;
    std::string description;

    bool IsComplete() const { return _complete; }
    bool Success() const { return _success; }
    int Count() const { return _count; }

    virtual void Clear();
    virtual void Init();
    virtual void Complete(bool success);
    virtual void Score();
    virtual std::string GetObjectivesName() const { return "ROOT_Objective"; }
    virtual void UnsubscribeFromEvents() {}

    void CheckSuccess();
    std::string GetObjectiveDescription() const;
    void DebugSetSuccess();
    void SetCrownArrived();

    void OnDestroy() override { UnsubscribeFromEvents(); }

protected:
    // The current mechanic's gameplay objectives panel, or null.
    static ROOT_ObjectivesUI* Panel();

private:
    bool _complete = false;
    bool _success = false;
    int _count = 0;
};

}  // namespace Root
