/*
 * Fills one journal row from a level's saved record and replays that level's intro or outro. Init
 * stores the name and record, binds both buttons and ends in Refresh, which sets the locks, title
 * and eyes. A click on a replayable button runs Replay, HandleClick and PlayTimeline in turn: the
 * skips go into the launcher first, are read back into the session, and the app is asked to play
 * the level last. A button that can't replay opens the locked message instead.
 */
#include "screens/ROOT_StoryJournalRow.h"

#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_MapManager.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

namespace Root {

void ROOT_StoryJournalRow::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ROOT_StoryJournalRow::SetEye(SkinableImage* eye, bool watched) {
    if (eye) eye->SetEnabled(watched);
}

void ROOT_StoryJournalRow::ShowLockedMessage() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    if (!popup) {
        ROOT_DebugManager::LogWarning("Story journal: no confirmation popup for the locked message");
        return;
    }
    popup->Open(nullptr, ROOT_LangManager::Translate("ui_navbar_locked_header"), ROOT_LangManager::Translate("ui_navbar_locked"),
                ROOT_LangManager::Translate("ui_ok"), engine::Sprite{}, true, true);
}

// _levelData is tested first, so an empty record ends the check before RootData() is read. An
// unlocked level with introWatched 0 still counts as locked here.
bool ROOT_StoryJournalRow::IntroReplayable() const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return _levelData && profile && profile->IsLevelUnlocked(_levelName) && _levelData->RootData().introWatched > 0;
}

bool ROOT_StoryJournalRow::OutroReplayable() const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return _levelData && profile && profile->IsLevelUnlocked(_levelName) && _levelData->RootData().outroWatched > 0;
}

// Init can run again on the same row, so the earlier handler is removed first; otherwise one click
// would run both. Replay or locked message is chosen at binding time, so a changed record reaches
// the buttons only through another Init.
void ROOT_StoryJournalRow::BindButton(engine::Button* button, engine::Subscription& bound, bool replayable, bool skipIntro,
                                      bool skipOutro) {
    if (!button) return;
    if (bound) button->onClick.Remove(bound);
    if (replayable) bound = button->onClick.Add(this, [this, button, skipIntro, skipOutro] { Replay(button, skipIntro, skipOutro); });
    else bound = button->onClick.Add(this, [] { ShowLockedMessage(); });
}

void ROOT_StoryJournalRow::Replay(engine::Button* clicked, bool skipIntro, bool skipOutro) {
    // The replay is on its way: a second click would start the level twice.
    if (clicked_) return;
    clicked_ = true;
    // The intro button passes {false, false, true}, so the outro is skipped; the outro button
    // passes {true, false, false}. This must come before HandleClick, because PlayTimeline reads
    // the skips back.
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->SetSkips({skipIntro, false, skipOutro});
    HandleClick(clicked);
}

void ROOT_StoryJournalRow::Init(int levelNumber, const std::string& levelName, std::optional<LevelData> rootLevel) {
    _levelName = levelName;
    _levelNumber = std::to_string(levelNumber);
    _levelData = std::move(rootLevel);
    // A row that is filled again accepts a click again.
    clicked_ = false;
    BindButton(introButton.Get(), introClick_, IntroReplayable(), false, true);
    BindButton(outroButton.Get(), outroClick_, OutroReplayable(), true, false);
    const IAppRoot* app = Reach<IAppRoot>();
    const bool ml = app && app->IsLevelML(_levelName);
    // Without an app, ml is false and the record alone decides whether the outro button shows.
    if (engine::Button* outro = outroButton.Get()) outro->GetGameObject().SetActive(_levelData && !ml);
    Refresh();
}

void ROOT_StoryJournalRow::HandleClick(engine::Button* /*clickedButton*/) {
    // The map opens its navigation bar on this level when it is entered again.
    if (ROOT_MapManager* map = Reach<ROOT_MapManager>()) map->DataCameFromGameplay.lastLevelID = _levelName;
    PlayTimeline();
    Refresh();
}

void ROOT_StoryJournalRow::PlayTimeline() {
    IAppRoot* app = Reach<IAppRoot>();
    if (!app) {
        ROOT_DebugManager::LogError("Story journal: nothing can replay " + _levelName);
        return;
    }
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) {
        launcher->SetStandaloneCutscene();
        LevelSession session = ROOT_PlayerProfile::SessionFor(_levelName, launcher->GetSkips());
        // Set after the row's own skips are in the session, so gameplay is left out whichever
        // button was clicked.
        session.skips.gameplay = true;
        launcher->Choose(session);
    }
    app->TryPlayLevel(_levelName);
}

void ROOT_StoryJournalRow::Refresh() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const IAppRoot* app = Reach<IAppRoot>();
    const std::string number = profile ? profile->GetLevelVisibleNumber(_levelName) : std::string();
    const bool introOpen = IntroReplayable();
    SetShown(introButtonText.Get(), introOpen);
    SetShown(introLockedIcon.Get(), !introOpen);
    if (engine::Text* title = levelNumberText.Get()) {
        // An open intro gives the part word and the number; a locked one puts the number between
        // the play-level and to-unlock texts.
        if (introOpen) {
            title->text = ROOT_LangManager::Translate("ui_storyJournal_part") + " " + number;
        } else {
            const bool ml = app && app->IsLevelML(_levelName);
            title->text = ROOT_LangManager::Translate(ml ? "ui_storyJournal_PlaylevelML" : "ui_storyJournal_Playlevel") + " " + number +
                          " " + ROOT_LangManager::Translate("ui_storyJournal_toUnlock");
        }
    }
    const bool outroOpen = _levelData && profile && profile->IsLevelCompleted(_levelName) && _levelData->RootData().outroWatched > 0;
    SetShown(outroButtonText.Get(), outroOpen);
    SetShown(outroLockedIcon.Get(), !outroOpen);
    // The eye needs exactly 2, while replay needs only more than 0: with introWatched 1 the lock
    // is gone but the eye stays off.
    SetEye(introEyeIcon.Get(), _levelData && _levelData->RootData().introWatched == 2);
    SetEye(outroEyeIcon.Get(), _levelData && _levelData->RootData().outroWatched == 2);
}

}  // namespace Root
