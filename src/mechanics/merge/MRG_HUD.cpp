/*
 * Prepares one HUD layout of the merge level and routes its button clicks to the popups and
 * managers that answer them. InitStartUI is the entry point: it gathers the side objectives,
 * readies the elements, renews the click listeners and fills in the coins and level id. The click
 * handlers are static and look their target up at the moment of the click, so they hold no pointer
 * that could go stale, and a click without its target does nothing.
 */
#include "mechanics/merge/MRG_HUD.h"

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_DiaryButton.h"
#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "mechanics/merge/MRG_SoftFailManager.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace Merge {

void MRG_HUD::Init() {
    ROOT_ScoreBased_HUD::Init();
    // The common Init has to run first; the zero size is then put over it, and only while merge is
    // the current mechanic.
    if (Mechanics::MechanicsConnector::CurrentMechanicsType() == Mechanics::MechanicsEnum::MERGE) SetOriginalSize(0, 0);
}

void MRG_HUD::InitStartUI() {
    // Filled before InitHudElements, which walks this array; a slot left unset in the scene stays
    // null and is skipped there.
    sideObjectives_ = {SideHudObjective1, SideHudObjective2, SideHudObjective3};
    InitHudElements();
    // Removing before adding lets this method run again on the same HUD: each button ends up with
    // one listener, so a tap does not act twice.
    RemoveListeners();
    AddListeners();
    if (MRG_CoinCounter* coins = CoinCounter.Get()) coins->Init();
    RefreshLevelId();
}

void MRG_HUD::InitHudElements() {
    if (MRG_ItemDescription* description = _itemDescription.Get()) description->Init();
    if (MRG_HudObjective* main = MainHudObjective.Get()) main->Init();
    for (const auto& side : sideObjectives_)
        if (MRG_HudObjective* objective = side.Get()) objective->Init();
    if (MRG_ObjectiveDescription* description = _objectiveDescription.Get()) description->Init();
}

void MRG_HUD::RemoveListeners() {
    // Only the HUD's own subscription is taken off; other listeners on the same button stay.
    if (engine::Button* button = SettingsButton.Get()) button->onClick.Remove(settingsClick_);
    if (MRG_DiaryButton* diary = DiaryButton.Get())
        if (engine::Button* button = diary->DiaryButton.Get()) button->onClick.Remove(diaryClick_);
    if (engine::Button* button = hintButton.Get()) button->onClick.Remove(hintClick_);
    if (engine::Button* button = shopButton.Get()) button->onClick.Remove(shopClick_);
    // Emptied so that a button missing at the next AddListeners does not leave an old subscription
    // behind.
    settingsClick_ = diaryClick_ = hintClick_ = shopClick_ = {};
}

void MRG_HUD::AddListeners() {
    if (engine::Button* button = SettingsButton.Get()) settingsClick_ = button->onClick.Add(this, [] { OpenSideMenu(); });
    if (MRG_DiaryButton* diary = DiaryButton.Get())
        if (engine::Button* button = diary->DiaryButton.Get()) diaryClick_ = button->onClick.Add(this, [] { OpenDiary(); });
    if (engine::Button* button = hintButton.Get()) hintClick_ = button->onClick.Add(this, [] { ShowHint(); });
    if (engine::Button* button = shopButton.Get()) shopClick_ = button->onClick.Add(this, [] { OnShopButtonClick(); });
}

void MRG_HUD::RefreshLevelId() {
    engine::Text* label = levelId.Get();
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // Without a launcher the label keeps the text it had.
    if (label && launcher) label->text = launcher->LevelID();
}

void MRG_HUD::OpenSideMenu() {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    Root::Popup* popup = ui ? ui->settingsPopup.Get() : nullptr;
    // A second tap while it opens leaves it as it is.
    if (popup && !popup->IsOpen()) popup->Open();
}

void MRG_HUD::OpenDiary() {
    if (Merge::MRG_UIManager* ui = Root::Reach<MRG_UIManager>()) ui->OpenDiary();
}

// Shown on demand even where the settings switch hints off.
void MRG_HUD::ShowHint() {
    if (Merge::MRG_HintManager* hints = Root::Reach<MRG_HintManager>()) hints->ShowHint(true);
}

void MRG_HUD::OnShopButtonClick() {
    if (Merge::MRG_SoftFailManager* softFail = Root::Reach<MRG_SoftFailManager>()) softFail->ShowMergeItemsShop();
}

void MRG_HUD::HandleDiaryButtonNotification(bool active) {
    MRG_DiaryButton* diary = DiaryButton.Get();
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    // The badge needs both the diary button and the common UI manager; with either absent the call
    // changes nothing.
    if (!diary || !ui) return;
    ui->HandleButtonNotification(&diary->GetGameObject(), diary->DiaryButtonNotification.Get(), active);
}

}  // namespace Merge
