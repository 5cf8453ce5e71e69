/*
 * Sets up and refreshes the journal row for the game's outro, with the stored watched value
 * deciding whether it is open. Init resets the row, binds the outro button and hides the intro
 * one; PlayTimeline hands the playing over to the app root.
 */
#include "screens/ROOT_OutroStoryJournalRow.h"

#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

// Falls back to 0, the locked state, without a profile or a selected slot.
int OutroWatched() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    return slot ? slot->isOutroWatched : 0;
}

}  // namespace

void ROOT_OutroStoryJournalRow::Init(int levelNumber, const std::string& /*levelName*/, std::optional<LevelData> /*rootLevel*/) {
    _levelName.clear();
    _levelNumber = std::to_string(levelNumber);
    _levelData.reset();
    clicked_ = false;
    // The game's outro sets no skip flag: it plays as its own content.
    BindButton(outroButton.Get(), outroClick_, OutroWatched() > 0, false, false);
    if (engine::Button* intro = introButton.Get()) intro->GetGameObject().SetActive(false);
    Refresh();
}

void ROOT_OutroStoryJournalRow::PlayTimeline() {
    if (IAppRoot* app = Reach<IAppRoot>()) app->PlayGameOutro();
}

void ROOT_OutroStoryJournalRow::Refresh() {
    const int watched = OutroWatched();
    const bool open = watched > 0;
    if (engine::Text* title = levelNumberText.Get()) title->text = ROOT_LangManager::Translate(open ? "ui_game_outro" : "ui_game_outro_locked");
    SetShown(outroButtonText.Get(), open);
    SetShown(outroLockedIcon.Get(), !open);
    // The eye needs a higher value than the button: 1 opens the row but passes false here, 2
    // passes true.
    SetEye(outroEyeIcon.Get(), watched > 1);
}

}  // namespace Root
