#pragma once
#include <map>
#include <string>

#include "engine/core/Weak.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"

namespace Root {
class ROOT_ContentBonus;
}

namespace TimeManagement {

// The out-of-chances offer of a time-management level: the core payment popup, plus whether
// the level's critter and crown were earned, each with its icon and a tick or a cross.
class TM_PaymentPopup : public Root::ROOT_COMMON_PaymentPopup {
public:
    // --- Scene fields ---
    engine::Weak<Root::ROOT_ContentBonus> critterGoal, objectiveGoal;

    using Root::ROOT_COMMON_PaymentPopup::Open;
    void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
              const PaymentButtonData* confirmButtonData, const std::string& infoPanelMessage,
              const engine::Sprite& infoPanelSprite, const std::map<Goal, bool>& goals) override;
    // The goals go with the offer: the same popup serves purchases that have none.
    void OnClose() override;

private:
    // Shown; the icon only when achieved; a tick when achieved, else a cross.
    static void ShowGoal(Root::ROOT_ContentBonus* goal, const engine::Sprite& icon, bool achieved);
    static void HideGoal(Root::ROOT_ContentBonus* goal);
};

}  // namespace TimeManagement
