#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Merge {

class MRG_CoinCounter;
class MRG_DiaryButton;
class MRG_HudObjective;
class MRG_ItemDescription;
class MRG_ObjectiveDescription;

// One of the merge level's two HUD layouts: the common score HUD with the level id, the piece
// description box and the settings, diary, hint and shop buttons. Its board frame measures
// the area the board is laid out in.
class MRG_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    // --- Scene fields ---
    engine::Weak<engine::Text> levelId;
    engine::Weak<engine::Button> hintButton;
    engine::Weak<engine::Button> shopButton;
    engine::Weak<MRG_ItemDescription> _itemDescription;
    engine::Weak<engine::Button> SettingsButton;
    engine::Weak<MRG_HudObjective> MainHudObjective, SideHudObjective1, SideHudObjective2, SideHudObjective3;
    engine::Weak<MRG_ObjectiveDescription> _objectiveDescription;
    engine::Weak<MRG_DiaryButton> DiaryButton;
    engine::Weak<MRG_CoinCounter> CoinCounter;

    // The common HUD's Init; a merge level's HUD keeps no size of its own, so the camera's
    // extra room is the whole of its width or height.
    void Init() override;
    void InitStartUI();
    void InitHudElements();
    void RemoveListeners();
    void AddListeners();
    void RefreshLevelId();

    // What the buttons do.
    static void OpenSideMenu();
    static void OpenDiary();
    static void ShowHint();
    static void OnShopButtonClick();

    void HandleDiaryButtonNotification(bool active);

    MRG_ItemDescription* ItemDescription() const { return _itemDescription.Get(); }
    MRG_ObjectiveDescription* ObjectiveDescription() const { return _objectiveDescription.Get(); }
    // The three side objectives in order once the HUD is prepared; empty before.
    const std::vector<engine::Weak<MRG_HudObjective>>& SideObjectives() const { return sideObjectives_; }

private:
    std::vector<engine::Weak<MRG_HudObjective>> sideObjectives_;
    engine::Subscription settingsClick_, diaryClick_, hintClick_, shopClick_;
};

}  // namespace Merge
