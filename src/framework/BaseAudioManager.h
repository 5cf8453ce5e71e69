#pragma once
#include "engine/core/Component.h"

namespace Mechanics {

// Base of the mechanics' audio managers: a plain component that runs the mechanic's set-up
// when it starts; it registers nowhere.
class BaseAudioManager : public engine::Component {
public:
    void Start() override { Init(); }

protected:
    virtual void Init() = 0;
};

}  // namespace Mechanics
