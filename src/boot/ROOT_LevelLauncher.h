#pragma once
#include "content/ROOT_AssetsManager.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ILevelLauncher.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Mechanics {
class ILevelManager;
}

namespace Root {

class Actor;
class ROOT_PathTarget;
class StateManager;
class Togglable;
class StoryLevelSheetData;
class TimelineSheet;

// The documents and location that the last loading of a level's sheets found.
struct LevelAdditionalInfo {
    std::string gameplaySpreadsheetID;
    std::string storySpreadsheetID;
    std::string location;
};

// Owns the content being played (a story level or a game cutscene): its ids, its intro and
// outro scripts, the registries of its scenes and the level sub-state machine that runs it
// from init through intro, gameplay and outro to clear. One component in scene "base".
class ROOT_LevelLauncher : public engine::Component, public ILevelLauncher {
public:
    static inline const std::string INTRO_TIMELINE_SHEET = "LevelIntroTimeline";
    static inline const std::string OUTRO_TIMELINE_SHEET = "LevelOutroTimeline";

    std::shared_ptr<TimelineSheet> IntroSheet, OutroSheet;
    bool SkipIntro = false, SkipOutro = false, SkipGameplay = false;
    bool CanAnimateScore = false;
    engine::Weak<StateManager> LevelStateManager;
    bool CutsceneRunning = false;
    bool forceOutro = false;
    int LocationNo = -1, LevelNo = -1;
    std::string LevelFlags;
    bool IsRestarting = false;
    bool GameplayStarted = false;
    bool GameplayIsActive = false;
    bool IsCutsceneStandalone = false;
    std::vector<engine::Weak<ROOT_PathTarget>> PathTargets;
    // The scenes' togglables by object name; the first of a name stays registered.
    std::map<std::string, engine::Weak<Togglable>> TogglableObjects;
    // The togglables the scripts have toggled, each once.
    std::vector<engine::Weak<Togglable>> UsedTogglables;
    std::map<std::string, engine::Weak<Actor>> allActors;
    bool AreActorsPaused = false;
    std::map<std::string, engine::Weak<engine::GameObject>> SpawnedActors;
    // The actors' templates the content preparation loaded, handed over by the app root;
    // a lookup that misses takes the assets manager's table again.
    mutable ROOT_AssetsManager::ActorTable ActorPrefabs;
    bool StoryBubble = false;
    LevelAdditionalInfo _levelAdditionalInfo;

    // --- Identity of the content ---
    static bool IsContentCutscene(const std::string& contentId);
    // A game cutscene's name or a well-formed level id.
    static bool IsContentID(const std::string& contentId);
    bool IsCurrentContentCutscene() const { return IsContentCutscene(session_.contentId); }
    bool IsDuringLevel() const override { return !session_.levelId.empty(); }
    engine::Component* FindTogglable(const std::string& name, bool& listed) const override;
    void AddUsedTogglable(engine::Component* togglable) override;
    bool IsDuringContent() const { return !session_.contentId.empty(); }
    const std::string& LevelID() const override { return session_.levelId; }
    const std::string& ContentID() const override { return session_.contentId; }
    // The level number in decimal, then the flags: "12_d" for 3_12_d, "5" for 1_05.
    std::string LevelName() const;
    // "\A(\d+)_(\d+)(_[a-zA-Z]+)?\Z", any case; -1 and empty texts when it does not match.
    static void SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo, std::string& flags);
    static void SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo);
    bool TrySetIDs(const std::string& contentId);
    // Keeps the level id for the LevelFinished of the leave (LevelIDLeft).
    void ClearCurrentContentIDs();
    // The level being left: its id, also once the ids were emptied for the leave.
    const std::string& LevelIDLeft() const { return session_.levelId.empty() ? leftLevelId_ : session_.levelId; }
    // LevelFinished for this visit of the level, once: every road out of a level (the clear
    // sub-state, a give-up, a replay from the gameplay) raises it, and only the first counts.
    void FinishLevel();
    std::string CurrentContentType() const;

    // --- Content data ---
    engine::Routine UpdateData(std::string contentId, bool asStoryLevel) override;
    engine::Routine LoadLevelSheets(bool asStoryLevel);
    engine::Routine LoadIntroSheet(std::string spreadsheetID, std::string levelName);
    engine::Routine LoadOutroSheet(std::string spreadsheetID, std::string levelName);
    engine::Routine LoadCutsceneSheets(int cutsceneType);
    std::string GetCutscenesSpreadsheetID(const std::string& location) const;
    engine::Routine ReloadData(ROOT_Timeline* timeline = nullptr) override;
    bool IntroSheetValid() const;
    bool OutroSheetValid() const;

    // --- Starting the level ---
    virtual void Init();
    void Init(const StoryLevelSheetData* levelSheetData);
    void PrepareActors();
    void PreparePathTargets();
    // Drops the gone, resets the kept, then registers the scenes' new ones (not reset yet).
    void PrepareTogglables();
    // Resets every registered togglable.
    void InitTogglables();
    engine::Routine ActorNamesValidate(engine::Weak<Actor> actor);
    std::vector<Actor*> GetActorsList() const override;
    void ClearAllActorsDictionary() { allActors.clear(); }
    // Freeze or free the walkers (and their skeletal animation) of the registered actors.
    void PauseActors();
    void ResumeActors();
    bool IsActorPrefab(const std::string& actorName) const override;

    // --- What is playing ---
    bool IsPlayingGameplay() const override;
    bool IsPlayingCutscene() const;
    bool IsPlayingContent() const;
    bool IsPlayingIntro() const;
    bool IsPlayingOutro() const override;

    // --- The level sub-state machine ---
    void LoadInitState();
    void LoadIntroState() override;
    void LoadGameplayState() override;
    void LoadOutroState() override;
    void LoadClearState() override;
    void Enter() { LoadInitState(); }
    void OnTransition() override;
    void ClearStateManager();

    // --- Timelines ---
    void PlayIntro();
    void PlayOutro();
    ROOT_Timeline* CreateAndAttachTimeline(ROOT_Timeline::TimelineType type, const std::shared_ptr<TimelineSheet>& sheet);
    void ClearTimelines();
    void DestroyCurrentTimeline();
    void DestroyPlayingTimeline() override { DestroyCurrentTimeline(); }
    void SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) override;
    bool SkippingTimeline() const override;
    virtual void ForceTimelineFinish();
    void ForceOutro() override { forceOutro = true; }
    virtual bool ShouldPlayOutro() const { return forceOutro; }
    bool IsOutroForced() const { return forceOutro; }
    void Choose(const LevelSession& session) override;
    const LevelSession& Session() const override { return session_; }
    void SetStandaloneCutscene() override { IsCutsceneStandalone = true; }
    void ResetStandaloneCutscene() override { IsCutsceneStandalone = false; }
    Skips GetSkips() const override { return {SkipIntro, SkipGameplay, SkipOutro}; }
    void SetSkips(const Skips& skips) override {
        SkipIntro = skips.intro;
        SkipGameplay = skips.gameplay;
        SkipOutro = skips.outro;
    }

    // --- Parts applied without playing ---
    // Runs a script to its end at once on a timeline of its own, which then goes.
    void RunScriptToEnd(ROOT_Timeline::TimelineType type, const TimelineSheet& sheet);
    void DoIntroSkip();
    void DoOutroSkip() override;
    void DoGameplayComplete() override;
    void DoGameplaySkip();
    void SkipToOutro(bool completeGameplay);
    engine::Routine PrepareDataForGameplay() override;
    engine::Routine PrepareDataForOutro(bool completeGameplay) override;

    // --- Gameplay and results ---
    void PlayGameplay();
    void CompleteLevel();
    void FailLevel();
    void SoftFailLevel() override;
    void HardFailLevel() override;
    virtual void OnLevelFailedOnDeclineDelegate();
    void Restart() override;
    void SoftRestart(const StoryLevelSheetData& levelData) override;
    void Exit() override;
    void EnableScoreAnimation(bool enable) override { CanAnimateScore = enable; }
    bool ScoreAnimationAllowed() const override { return CanAnimateScore; }
    bool IsCutsceneRunning() const override { return CutsceneRunning; }
    bool SummaryShowing() const override;
    // The gameplay was started by PlayGameplay in this visit, not completed unplayed.
    bool GameplayPlayed() const { return gameplayPlayed_; }
    // The gameplay sub-state's teardown completed the played gameplay.
    void NotePlayedGameplayCompleted() { playedGameplayCompleted_ = true; }

    // --- Tearing down ---
    void StateTransitionClear();
    virtual void Clear(bool cleanNow);
    void LeaveStateAndClear(bool cleanNow) override;
    void Cleanup();
    void ClearSkips() { SkipIntro = SkipOutro = SkipGameplay = false; }
    void OnApplicationQuit() override {}

    // --- The connected mechanic, as the sub-states ask it ---
    // Null while no mechanic is connected.
    static Mechanics::ILevelManager* LevelManager();
    static bool IsMechanicConnected();
    // SkipGameplay off, a mechanic connected, and its gameplay sheet valid.
    bool CanPlayGameplay() const;
    // Outside debug mode, a gameplay that would be skipped only because its sheet is broken:
    // the player did not win it, so it is reported and the level is not completed. In debug
    // mode the developer moves on with it completed.
    bool BrokenSheetHoldsLevel() const;
    void ReportBrokenGameplaySheet() const;
    // SkipOutro off and a valid outro sheet.
    bool IsOutroUsable() const { return !SkipOutro && OutroSheetValid(); }
    // The main gameplay's summary mark cleared and the level manager reset.
    static void ResetMainGameplay();
    // The main gameplay told that the level's gameplay ended.
    static void FinishMainGameplay(const std::string& levelId, bool interrupted);
    static void StartMainGameplay();
    static int MainGameplayScore();

    // ILevelLauncher
    bool CutsceneStandalone() const override { return IsCutsceneStandalone; }
    bool HasGameplayStarted() const override { return GameplayStarted; }
    bool IsGameplayActive() const override { return GameplayIsActive; }
    ROOT_Timeline* PlayingTimeline() const override { return currentTimeline_.Get(); }
    bool StoryBubbleShown() const override { return StoryBubble; }
    void ClearStoryBubble() override { StoryBubble = false; }
    void MarkStoryBubbleShown() override { StoryBubble = true; }
    engine::GameObject* SpawnedActor(const std::string& name, bool& listed) const override;
    void SetSpawnedActor(const std::string& name, engine::GameObject* object) override;
    const engine::ObjectTemplate* GetActorPrefab(const std::string& actorName) const override;
    ROOT_PathTarget* FindActivePathTarget(const std::string& name) const override;
    ROOT_PathTarget* FindPathTarget(const std::string& name) const override;
    void ValidateActorName(Actor& actor) override;

    // The timeline component that plays now, or none.
    ROOT_Timeline* CurrentTimeline() const { return currentTimeline_.Get(); }
    void SetCurrentTimeline(ROOT_Timeline* timeline) { currentTimeline_.Reset(timeline); }
    void SetPlayingTimeline(ROOT_Timeline* timeline) override { SetCurrentTimeline(timeline); }

private:
    // The loaded content's session: the one chosen for it, else one of the switches as they
    // are (a game cutscene, the autoplay's next level); the ids are the launcher's.
    void TakeChosenSession();
    // The level-id setter: a malformed id leaves every field as it was.
    void SetLevelID(const std::string& value);
    // Asked on a later frame, so a request made while a sub-state is being set is not lost.
    void TransitionNextFrame();
    engine::Routine TransitionAfterFrame();
    engine::Routine GiveUpAfterFrame();

    // The ids of the content being played live here, with what was chosen for it.
    LevelSession session_;
    // Chosen and not yet loaded; UpdateData takes it for the content it was chosen for.
    std::optional<LevelSession> chosen_;
    engine::Weak<ROOT_Timeline> currentTimeline_;
    std::string leftLevelId_;
    bool levelFinished_ = true;  // no visit to finish yet
    bool gameplayPlayed_ = false;
    bool playedGameplayCompleted_ = false;
};

}  // namespace Root
