/*
 * Fills the journal row for the game's intro from one number, the selected slot's isIntroWatched:
 * 0 keeps the row locked, 1 opens it, and 2 or more also passes true to SetEye.
 */
#include "screens/ROOT_IntroStoryJournalRow.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

int IntroWatched() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    // With no profile or no selected slot the count reads as 0, so the row shows as locked.
    return slot ? slot->isIntroWatched : 0;
}

}  // namespace

void ROOT_IntroStoryJournalRow::Init(int levelNumber, const std::string& /*levelName*/, std::optional<LevelData> /*rootLevel*/) {
    _levelName.clear();
    _levelNumber = std::to_string(levelNumber);
    _levelData.reset();
    clicked_ = false;
    // The count is read here for the binding and again in Refresh for the looks; Refresh does not
    // bind, so a changed count reaches the button only through another Init.
    BindButton(introButton.Get(), introClick_, IntroWatched() > 0, false, true);
    if (engine::Button* outro = outroButton.Get()) outro->GetGameObject().SetActive(false);
    Refresh();
}

void ROOT_IntroStoryJournalRow::PlayTimeline() {
    if (IAppRoot* app = Reach<IAppRoot>()) app->PlayGameIntro();
}

void ROOT_IntroStoryJournalRow::Refresh() {
    const int watched = IntroWatched();
    const bool open = watched > 0;
    if (engine::Text* title = levelNumberText.Get()) title->text = ROOT_LangManager::Translate(open ? "ui_game_intro" : "ui_game_intro_locked");
    SetShown(introButtonText.Get(), open);
    SetShown(introLockedIcon.Get(), !open);
    SetEye(introEyeIcon.Get(), watched > 1);
}

}  // namespace Root
