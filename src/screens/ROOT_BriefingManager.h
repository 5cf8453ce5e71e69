#pragma once
#include "engine/core/Component.h"

namespace Root {

// Shows the level briefing popup.
class ROOT_BriefingManager : public engine::Component {
public:
    // Takes the briefing popup from the UI manager, once the UI manager has one.
    void Init() { ++initCount; }
    int initCount = 0;
};

}  // namespace Root
