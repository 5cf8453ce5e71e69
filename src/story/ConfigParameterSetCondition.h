#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// The main configuration's bool switch named by the argument.
class ConfigParameterSetCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "ConfigParameterSetCondition"; }
};

}  // namespace Root
