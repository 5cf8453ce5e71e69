#pragma once
#include "engine/core/Component.h"

namespace Root {

// Shows the level summary popup.
class ROOT_SummaryManager : public engine::Component {
public:
    // Takes the summary popup from the UI manager, once the UI manager has one.
    void Init() { ++initCount; }
    int initCount = 0;
};

}  // namespace Root
