#pragma once
#include <functional>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "core/Reach.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Root {

class AnimationViewer;
class AspectCommonFrame;
class ConfirmationPopup;
class ROOT_CommonDebugPanel;
class ROOT_DebugPanel;
class ROOT_Timeline;

// The debug component the base scene holds (its scene type is "ROOT_DebugManager"): the core's
// logging facade and shortcut registry, plus the developers' operations that need the panels,
// the level launcher and the screens, which sit above the core. Code below this folder reaches
// these operations through the core class's virtuals.

class ROOT_DebugTools : public ROOT_DebugManager {
public:
    // --- Shortcuts, debug screen, "LOG" popup and the control panel (ROOT_DebugTools.cpp) ---
    // Scene references; each may be absent, and what needs it then does nothing.
    engine::Weak<ROOT_DebugPanel> rootLevelControl;
    ROOT_DebugPanel* RootLevelControl() const override { return rootLevelControl.Get(); }
    engine::Weak<ROOT_CommonDebugPanel> debugControl;
    engine::Weak<engine::GameObject> buttonTemplate;  // inactive; NewButton clones it
    engine::Weak<ConfirmationPopup> debugPopup;
    engine::Weak<engine::GameObject> minSceneFrame;
    engine::Weak<AspectCommonFrame> aspectCommonFrame;
    engine::Weak<engine::GameObject> debugScreen;
    engine::Weak<engine::Text> debugText;

    // The core's start-up, then the shortcuts in their table's order, the debug screen
    // refreshed, the level panel initialised and hidden, the control panel initialised and
    // hidden, the "LOG" popup initialised as a debug popup.
    void Init() override;
    // Raises OnDebugPopupCloseEvent, then closes the "LOG" popup.
    void OnDebugPopupClose();
    void TurnDebugControl();
    // Presses the control panel's "Timeline (T)" tab; nothing before the panel made it.
    void TurnLevelControl();
    void ToggleSceneFrame();
    void ToggleAspectCommonFrame();
    // Flips online and offline sheets, then relabels the button.
    engine::Routine ToggleOnlineMode(engine::Weak<engine::Button> button);
    // "Using ONLINE sheets" or "Using OFFLINE sheets" on the button's first text.
    void UpdateOnlineToggleLabel(engine::Button* button);
    // With six achievements or more: positions 5, 0, 1 and 2 scored 5, 30, 50 and 60.
    void UnlockAchievementTest();
    void ShowTestCloudSaveChoosePopup();
    std::string TestPushNotification();
    // The path is taken inside the save folder or the game data folder; a path that is
    // absolute or climbs out of them ("..") is refused and reads as not existing.
    bool CheckIfFileExists(const std::string& path, engine::Text* outputText);
    // The platform has no asset-pack delivery service: reported on the text, nothing fetched.
    engine::Routine DownloadOnDemandResourceOfTag(std::string tag, engine::Weak<engine::Text> outputText, std::string resourceToSearch);
    std::string LogStreamingAssetsPath();
    // A clone of the button template labelled name, clicks running callback, under parent.
    engine::Button* NewButton(const std::string& name, std::function<void()> callback, engine::Transform* parent, bool fitContent);
    // An object under parent laying its children out in a row, its height its content's.
    engine::Transform* NewHorizontalControllPanel(const std::string& name, engine::Transform* parent);
    // The debug time scale set to set, or multiplied by multiply when that is above 0.
    static void DebugTimeScale(float set, float multiply);

protected:
    void OnThreeFingerTouch() override { TurnDebugControl(); }
    void ShowDebugText(bool shown, const std::string& text) override;
    void OpenLogPopup(const std::string& text, bool withErrors) override;

private:
    void RegisterShortcuts();
    engine::Weak<engine::Text> _onlineToggleText;

public:
    // --- Timeline rewind, reload and level phase jumps (ROOT_DebugToolsJumps.cpp) ---
    // Runs when the new phase is set; may be empty.
    using JumpCallback = std::function<void()>;
    // Nothing without a timeline or while a skip is pending.
    void Rewind(ROOT_TimelineData* timeline, int steps) override;
    // Also in every build (the sheet reloader, the timeline error controller).
    void Reload(ROOT_TimelineData* timeline, int offset, bool restart, bool forceComplete) override;
    void Reload() override;
    engine::Routine ReloadDataAndStartProperState(engine::Weak<ROOT_Timeline> timeline, JumpCallback callback);
    // Starts the phase jump of the timeline's type. Any other type is reported as "Unknown
    // timeline type!", starts nothing and releases the pending skip, so later reloads work.
    bool GoToProperState(ROOT_Timeline* timeline, JumpCallback callback);
    // Restart the running level at its intro, gameplay or outro (keys I, P, O).
    engine::Routine GoToIntroAction(JumpCallback callback);
    engine::Routine GoToGameplayAction(JumpCallback callback);
    engine::Routine GoToOutroAction(JumpCallback callback);
    // Skips steps blocks, pauses, and drops any pending skip.
    void Skip(ROOT_Timeline* timeline, int steps);
    // All sheets again, then the map (key M).
    engine::Routine ReloadMainSheets();
    // Completes the running level through the current mechanic's debug hooks.
    void ForceComplete();
    void CompleteLevel();
    // Ends the running content at once and goes to the level's clear phase (key F).
    void ForceLevelFinish();
    // Keys I, P, O, F and M for the operations above (only in a level for the jumps); the
    // shortcut table registers them in its order through this. A key taken keeps its action.
    void RegisterJumpShortcuts();
    // The action of one of those keys; none for another key.
    ShortcutAction JumpShortcutAction(DebugKey key);

protected:
    void ApplyPendingSkip(ROOT_TimelineData* timeline, bool pause) override;
    void OnTimelineStartedForSkip(ROOT_TimelineData* timeline) override;
    void OnLevelStateSkipped(bool isGameplay, bool levelWithCutscenes) override;

private:
    // No skip pending, nothing being set up.
    void ReleasePendingJump();
    // The end of every phase jump: the callback, then the rebuild marks down.
    void FinishJump(const JumpCallback& callback);

public:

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
    engine::Weak<AnimationViewer> animationViewer;
    // Hides the viewer when it shows, else shows it; nothing without one.
    void ToggleAnimationViewer();

protected:
    // While the viewer shows, only its own key passes.
    bool AnimationViewerOpen() const override;
};

// The tools of the loaded scenes, the debug manager when it is one; null when the scene holds
// only the core's facade.
template <>
struct Lookup<ROOT_DebugTools> {
    static ROOT_DebugTools* Find();
};

}  // namespace Root
