#pragma once
#include <map>
#include <memory>
#include <string>

namespace Root {

class BalanceParameterModifier;

// parameter name -> object name ("" for all) -> modifier
using ParametersModifiers =
    std::map<std::string, std::map<std::string, std::shared_ptr<BalanceParameterModifier>>>;

}  // namespace Root
