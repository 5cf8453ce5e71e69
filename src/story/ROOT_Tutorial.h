#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Root {

// One sheet-driven tutorial.
class ROOT_Tutorial : public engine::Component {
public:
    std::string ID;
};

}  // namespace Root
