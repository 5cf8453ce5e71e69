#pragma once
#include "engine/core/Weak.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Merge {

class MRG_DiaryButton;
class MRG_ItemDescription;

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
    engine::Weak<MRG_DiaryButton> DiaryButton;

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

private:
    engine::Subscription settingsClick_, diaryClick_, hintClick_, shopClick_;
};

}  // namespace Merge
