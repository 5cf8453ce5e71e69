#pragma once
#include <string>

namespace Root {

// What the summary does with a collected reward of one kind (configured per reward UI).
class RewardAction {
public:
    enum class ActionType : int { None = 0, FlyToCurrencyCanvas = 1 };

    ActionType _actionType = ActionType::None;
    std::string _parameter;  // FlyToCurrencyCanvas: the currency id, such as "premium_currency"

    ActionType RewardActionType() const { return _actionType; }
    const std::string& Parameter() const { return _parameter; }
};

}  // namespace Root
