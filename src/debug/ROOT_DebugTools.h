#pragma once
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_Timeline;

// The debug component the base scene holds (its scene type is "ROOT_DebugManager"): the core's
// logging facade and shortcut registry, plus the developers' operations that need the panels,
// the level launcher and the screens, which sit above the core. Code below this folder reaches
// these operations through the core class's virtuals.
class ROOT_DebugTools : public ROOT_DebugManager {
public:
    // The tools of the loaded scenes; null when the scene holds only the core's facade.
    static ROOT_DebugTools* Current();

    // --- Shortcuts, debug screen, "LOG" popup and the control panel (ROOT_DebugTools.cpp) ---

    // --- Timeline rewind, reload and level phase jumps (ROOT_DebugToolsJumps.cpp) ---

    // --- Test progress and level jumps (ROOT_DebugToolsProgress.cpp) ---
    // Raised for each level the tools complete: with its id, and with the id cut to its
    // location and level number (for the daily rewards).
    engine::Event<const std::string&> OnCompleteLevelsEvent;
    engine::Event<const std::string&> OnCompleteLevelsDailyRewardEvent;
    // The level list of the level panel stays open; starting a level closes it.
    bool _showLevels = false;

    // Completes every story level before nextLevelName in the selected slot (each once: a
    // level already finished by the tools is passed over), unlocks nextLevelName and makes it
    // current; with unlockAll every level. Up to the first level nothing is completed. False,
    // with nothing changed, for an unknown target or when the slot and StoryLevels disagree.
    bool CompleteLevels(const std::string& nextLevelName, bool unlockAll);
    // The level's intro and outro watched; nothing without a timeline (its type is used).
    void SetLevelCutscenesAsWatched(const std::string& levelID, ROOT_Timeline* timeline);
    // Every level up to nextLevelName unlocked, none completed; currencies are left alone.
    void SkipToLevel(const std::string& nextLevelName);
    void LoadSpecificLevel(const std::string& levelId);
    void Level(const std::string& levelID);
    bool CheckGivenLevelNumber(const std::string& levelId) override;
    std::string GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber) override;
    void CheckAndLoadSpecificLevel(const std::string& levelId) override;
    void GoToTargetLevel(const std::string& levelNumber);
    // GoToTargetLevel when Return or the keypad's Enter went down this frame (a level-number
    // field ending its edit).
    void ReturnTargetLevelName(const std::string& levelNumber);
    // Every tutorial of the main spreadsheet marked seen in the profile.
    void DisableAllTutorials();
    // Tutorials off, every level completed, back to the map.
    void DebugPlay();
    // "CONTINUE_AFTER_RESTART": 1 when it is not 1, else 0.
    void SwitchContinueOnRestart();

private:
    engine::Routine LevelJump(std::string levelId);
    // Carries the cutscene kind for SetLevelCutscenesAsWatched; made on first use, on an
    // inactive child so that it never plays.
    ROOT_Timeline* CutsceneKindCarrier();
    engine::Weak<ROOT_Timeline> cutsceneKindCarrier_;

public:

    // --- Animation viewer (ROOT_DebugToolsViewer.cpp) ---
};

}  // namespace Root
