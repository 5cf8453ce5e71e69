#pragma once
#include <string>
#include <string_view>

namespace Root {

// A parsed modification of a balance value: "r5" replaces, "*2" and "/4" multiply,
// "+1" and "-5" (or a bare number) add.
class BalanceParameterModifier {
public:
    enum class ModifierType { Replace = 0, Add = 1, Multiply = 2 };
    static constexpr char ADD_CHAR = '+', SUB_CHAR = '-', DIV_CHAR = '/', MUL_CHAR = '*';

    BalanceParameterModifier(std::string param, std::string target) : param_(std::move(param)), target_(std::move(target)) {}

    // False (modification 0) for an empty text or one whose number does not read.
    bool ParseValue(std::string_view value);
    float ApplyBalanceParameterModifier(float value) const;

    ModifierType Type() const { return modifierType_; }
    float Modification() const { return modification_; }
    const std::string& Param() const { return param_; }
    const std::string& Target() const { return target_; }

private:
    std::string param_;
    std::string target_;  // "" applies to every object
    float modification_ = 0;
    ModifierType modifierType_ = ModifierType::Add;
};

}  // namespace Root
