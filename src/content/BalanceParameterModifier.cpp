/*
 * Parses a short modifier text into an operation and a number, then applies it to balance values;
 * ParseValue must succeed before the result is applied.
 */
#include "content/BalanceParameterModifier.h"

#include "core/StringExtension.h"

namespace Root {

bool BalanceParameterModifier::ParseValue(std::string_view value) {
    modification_ = 0;
    modifierType_ = ModifierType::Add;
    if (value.empty()) return false;
    const char first = value.front();
    if (first == 'r' || first == 'R') modifierType_ = ModifierType::Replace;
    else if (first == MUL_CHAR || first == DIV_CHAR) modifierType_ = ModifierType::Multiply;
    // A minus stays in the text as the number's sign, so "-5" becomes Add with -5.
    if (first == 'r' || first == 'R' || first == MUL_CHAR || first == DIV_CHAR || first == ADD_CHAR) value.remove_prefix(1);
    float number = 0;
    if (!StringExtension::TryParseFloat(value, number)) return false;
    // Dividing by zero would turn every value it touches into infinity.
    if (first == DIV_CHAR && number == 0) return false;
    // Division is stored as its reciprocal: "/4" keeps 0.25, and applying it to 8 gives 2.
    modification_ = first == DIV_CHAR ? 1.0f / number : number;
    return true;
}

float BalanceParameterModifier::ApplyBalanceParameterModifier(float value) const {
    switch (modifierType_) {
        case ModifierType::Multiply: return modification_ * value;
        case ModifierType::Add: return modification_ + value;
        case ModifierType::Replace: return modification_;
    }
    return value;
}

}  // namespace Root
