/*
 * One row of a level list, whose buttons open the briefing for its level. The play methods differ
 * only in difficulty and in two skip flags, which OpenBriefing stores in the callback for the
 * briefing's play button. The map manager therefore gets them only when Play is pressed there.
 * Init has to set the level ID before a press can open the right level.
 */
#include "screens/ROOT_COMMON_LevelMenuRow.h"

#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/ROOT_DebugManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/FindBriefingManager.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_MapManager.h"

namespace Root {

// The level ID is what later opens the briefing; name is only the visible caption.
void ROOT_COMMON_LevelMenuRow::Init(const std::string& locationName, const std::string& levelID, const std::string& name) {
    _locationName = locationName;
    _levelName = levelID;
    if (engine::Text* label = debugLevelLabel.Get()) label->text = levelID;
    if (engine::Text* label = levelLabel.Get()) label->text = name;
}

void ROOT_COMMON_LevelMenuRow::Start() {
    if (!bound_) {
        // Keeps a repeated Start from adding the listeners twice, which would open the briefing
        // twice per press. The debug label below is updated on each Start.
        bound_ = true;
        if (engine::Button* button = introButton.Get()) button->onClick.Add(this, [this] { PlayIntro(); });
        if (engine::Button* button = outroButton.Get()) button->onClick.Add(this, [this] { PlayOutro(); });
    }
    if (engine::Text* label = debugLevelLabel.Get()) label->GetGameObject().SetActive(Reach<Switches>().DebugMode());
}

// Falls back to Medium when there is no profile.
Difficulty ROOT_COMMON_LevelMenuRow::CurrentDifficulty() const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return profile ? profile->CurrentDifficulty() : Difficulty::Medium;
}

void ROOT_COMMON_LevelMenuRow::PlayIntro() { OpenBriefing(CurrentDifficulty(), false, false); }

void ROOT_COMMON_LevelMenuRow::PlayGameplay() { OpenBriefing(CurrentDifficulty(), true, false); }

// The number is cast without a check, so it must be that of a Difficulty value.
void ROOT_COMMON_LevelMenuRow::PlayGameplay(int difficulty) { OpenBriefing(static_cast<Difficulty>(difficulty), true, false); }

// Skips both intro and gameplay, leaving the outro; PlayGameplay skips only the intro.
void ROOT_COMMON_LevelMenuRow::PlayOutro() { OpenBriefing(CurrentDifficulty(), true, true); }

void ROOT_COMMON_LevelMenuRow::OpenBriefing(Difficulty difficulty, bool onSkipIntro, bool onSkipGameplay) {
    ROOT_BriefingManager* briefing = FindBriefingManager();
    if (!briefing) {
        ROOT_DebugManager::LogError("Level list: no briefing manager to open " + _levelName);
        return;
    }
    // The callback captures copies and not this row, so it still works if the row is destroyed
    // while the briefing is open.
    const std::string level = _levelName;
    briefing->OpenBriefingForLevel(level, difficulty, [level, difficulty, onSkipIntro, onSkipGameplay] {
        if (ROOT_MapManager* map = Reach<ROOT_MapManager>())
            map->OnPlayClick(level, static_cast<int>(difficulty), onSkipIntro, onSkipGameplay);
    });
}

}  // namespace Root
