/*
 * Checks the board once a frame for being stuck and then asks the player to buy or give up. Each
 * run of the routine makes one check: if the board is not stuck, it starts its successor and ends;
 * if it is, it waits briefly and opens the popup. No check runs while the popup waits for an
 * answer. The buy button starts the checks again, the give-up button leaves the level through the
 * settings popup.
 */
#include "mechanics/merge/MRG_SoftFailManager.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MRG_NodeData_EnergyOrb.h"
#include "screens/ROOT_SettingsPopup.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Merge {

namespace {

const std::string SOFT_FAIL_TITLE = "Soft fail";
const std::string SOFT_FAIL_MESSAGE = "Open shop or quit the level";

}  // namespace

void MRG_SoftFailManager::Init() {
    const MRG_ConfigManager* configs = Root::Reach<MRG_ConfigManager>();
    const MRG_MainConfig* config = configs ? configs->MainConfig() : nullptr;
    if (config && config->EnableSoftFail) StartCheckSoftFailRoutine();
}

// Does not stop an earlier run, and the field keeps just the newest handle, so call it when no
// check is pending or from a run about to end.
void MRG_SoftFailManager::StartCheckSoftFailRoutine() { softFailRoutine = StartRoutine(CheckSoftFailRoutine()); }

void MRG_SoftFailManager::StopCheckSoftFailRoutine() {
    if (softFailRoutine.IsRunning()) StopRoutine(softFailRoutine);
}

bool MRG_SoftFailManager::CheckSoftFail() const {
    // A board not built yet is not stuck.
    const MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board || !board->HasGrid()) return false;
    // No hint manager, no result and an empty result all count as nothing to hint, and the later
    // tests decide.
    if (const MRG_HintManager* hints = Root::Reach<MRG_HintManager>()) {
        const std::optional<MRG_HintManager::Groups> groups = hints->GetGroupsToHint();
        if (groups && !groups->empty()) return false;
    }
    if (!GetGroupInAction().empty()) return false;
    // The list holds weak pointers; an expired entry is a product that is gone and does not keep
    // the board from being stuck.
    for (const std::weak_ptr<MRG_NodeData>& waiting : board->ItemsInBubble)
        if (!waiting.expired()) return false;
    return true;
}

// The returned pointers share ownership, so the orbs live at least as long as the list. Without an
// energy manager it is empty.
std::vector<std::shared_ptr<MRG_NodeData>> MRG_SoftFailManager::GetGroupInAction() const {
    std::vector<std::shared_ptr<MRG_NodeData>> flying;
    if (const MRG_EnergyManager* energy = Root::Reach<MRG_EnergyManager>())
        for (std::shared_ptr<MRG_NodeData_EnergyOrb>& orb : energy->OrbsInAction()) flying.push_back(std::move(orb));
    return flying;
}

engine::Routine MRG_SoftFailManager::CheckSoftFailRoutine() {
    // Waiting before the check spreads the chain of restarts over frames; without it a board in
    // play would restart the check endlessly within one frame.
    co_await engine::NextFrame{};
    // A level left or cleared has no board to be stuck on.
    const MRG_LevelManager* running = Root::Reach<MRG_LevelManager>();
    // Ends the chain without a successor; StartCheckSoftFailRoutine has to be called to resume it.
    if (running && !running->MergeManagersLoaded) co_return;
    if (!CheckSoftFail()) {
        StartCheckSoftFailRoutine();
        co_return;
    }
    // Game time: the wait halts while the game clock stands.
    co_await engine::WaitSeconds{STUCK_WAIT_SECONDS};
    // Looked up afresh, since the level manager found before the wait may be gone by now.
    const MRG_LevelManager* level = Root::Reach<MRG_LevelManager>();
    if (level && level->IsLevelCompleted()) {
        StopCheckSoftFailRoutine();
        co_return;
    }
    // Both callbacks hold a plain this, so the manager has to exist for as long as the popup can
    // be answered.
    ShowSoftFailConfirmationPopup([this] { OnSoftFailOkayClick(); }, [this] { OnSoftFailCancelClick(); });
}

void MRG_SoftFailManager::ShowSoftFailConfirmationPopup(std::function<void()> onSuccess, std::function<void()> onCancel) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    if (!ui) return;
    // The popup is created on first need and then reused; the second Get covers a creation that
    // yields nothing.
    if (!ui->confirmationPopup.Get()) ui->confirmationPopup.Reset(Root::ConfirmationPopup::Create());
    Root::ConfirmationPopup* popup = ui->confirmationPopup.Get();
    if (!popup) return;
    popup->Open(std::move(onSuccess), std::move(onCancel), SOFT_FAIL_TITLE, SOFT_FAIL_MESSAGE,
                Root::ROOT_LangManager::Translate("ui_buy"), Root::ROOT_LangManager::Translate("ui_give_up"),
                engine::Sprite{}, engine::Sprite{}, Root::ButtonSkinType::confirmation, Root::ButtonSkinType::cancel,
                true, false);
}

void MRG_SoftFailManager::OnSoftFailOkayClick() {
    // The shop call does nothing unless overridden, so an unchanged board brings the popup back
    // after a frame and 0.1 seconds.
    ShowMergeItemsShop();
    StartCheckSoftFailRoutine();
}

void MRG_SoftFailManager::OnSoftFailCancelClick() {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    // No UI manager, no settings popup and a popup of another type all end up as null here, with
    // one error for the three cases.
    auto* settings = ui ? dynamic_cast<Root::ROOT_SettingsPopup*>(ui->settingsPopup.Get()) : nullptr;
    if (!settings) {
        Root::ROOT_DebugManager::LogError("Soft fail: no settings popup to leave the level by");
        return;
    }
    settings->OnConfirmMapButton(false);
}

}  // namespace Merge
