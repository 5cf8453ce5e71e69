#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// Marks a child panel of the control panel that gets a tab; buttonName labels the tab.
class ROOT_DebugButtonsPanel : public engine::Component {
public:
    std::string buttonName;
};

}  // namespace Root
