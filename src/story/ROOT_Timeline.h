#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ROOT_TimelineData.h"
#include "core/Services.h"
#include "engine/core/Routine.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"

namespace Root {

class TimelineSheet;
class TimelineSheetRow;
class Togglable;

// One story script being played: a level's intro or outro, a game cutscene (played as an
// intro) or a gameplay script. Its rows become events, grouped into blocks that play one
// after another. What lower folders read lives in ROOT_TimelineData.
class ROOT_Timeline : public ROOT_TimelineData {
public:
    enum class BlockType { CurrentBlock = 0, NewBlock = 1 };

    // Events that play together; the next block starts when all of them finished.
    struct Block {
        std::vector<engine::Weak<TimelineEvent>> events;
        std::vector<int> eventIndices;  // each event's ordinal among all events built
        // Both true for an empty block; an event destroyed from outside counts as done.
        bool Finished() const;
        bool AllStarted() const;
        TimelineEvent* LastEvent() const;
    };

    ROOT_Timeline();
    ~ROOT_Timeline() override;

    // The timeline the level plays, if any.
    static ROOT_Timeline* Playing();

    // Builds the events from a working copy of sheet; the timeline keeps its own copy of the
    // sheet, so the caller's may go away. Set timelineType first.
    void Init(const TimelineSheet& sheet);
    // The same, keeping the caller's sheet as the one Reset starts over from instead of a
    // copy of it: the sheet must not change while the timeline lives.
    void Init(std::shared_ptr<const TimelineSheet> sheet);
    void Play(bool onCustsceneSkiped);
    void Pause();
    void Resume();

    // Skips the current block (or, at the finished last block, ends playing).
    void Skip();
    // Skips up to the next break (or to the end); at the end the component destroys itself.
    void SkipToBreak(bool startNextTimeline, bool ignoreBrakes);
    void SkipToEnd();
    void TutorialSkip(int count);
    // Stops playing; the component stays.
    void ForceFinish();
    void Clear();
    void Reset();

    // Seconds the level clock runs: the CLOCK_TIME values and the delays up to the last
    // ORDER or ENDLEVEL row.
    float WholeTime();
    int CurrentBlockIndex() const { return currentBlock_ < 0 ? 0 : currentBlock_; }
    const Block& CurrentBlock() const;

    // Called when a gameplay script ends; finishes the timeline.
    virtual void OnLateUpdateEndLevel();
    // Does nothing: failing by an objective neither pauses nor ends the level here.
    virtual void FailLevelByObjective() {}
    // Fails the level through the objective-failure screen when its side objective failed
    // (failedBySide) or its main objective (the first star) was not reached; the mechanic may
    // change the latter and adds its own goals. Otherwise nothing happens. No script row or
    // level flow calls it: it is the entry for a mechanic or a debug tool that fails a level.
    void FailLevel(bool failedBySide);
    // The objective-failure screen, run on the timeline: gameplay blocked, the objectives
    // panel lifted over the dim and (with showFailAnimation) showing the failure, then the
    // payment popup with only a give-up button, gainedScore as its information line and the
    // goals. Giving up puts the panel back, raises LevelFailed and LevelFinished and leaves
    // for the main menu through the level manager.
    engine::Routine FailLevelByObjective(std::string gainedScore, std::map<ROOT_COMMON_PaymentPopup::Goal, bool> goals,
                                         bool showFailAnimation);
    static constexpr float FAIL_FADE_TIME = 0.5f, FAIL_FADE_OPACITY = 0.8f, FAIL_ANIMATION_TIME = 2.0f;
    // Starts the current block's events whose time has come; true when the pass stopped at
    // an event that did not start yet after starting one.
    virtual bool PlayCurrentBlock();

    // One row into one event (with the mechanic's keywords, else an empty event) and whether
    // it opens a new block.
    TimelineEvent* CreateEvent(TimelineSheetRow& row, BlockType& eventType, int index);
    void PrepareCreateEvent(TimelineSheetRow& row, BlockType& eventType, std::string& actorTimelineId);
    void SetCutsceneAsWatched(bool skipped);

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<Block> blocks;
    std::unique_ptr<TimelineSheet> SheetWorkingCopy;
    std::vector<std::string> SpawnedActors;
    // Togglables that TOGGLE and SCENE events changed; Clear puts them back.
    std::vector<engine::Weak<Togglable>> usedTogglables;
    float blockTimer = 0;
    bool ContinueBlock = false;
    bool levelEventsFinished = false;
    bool firstOutroCameraEvent = true;
    std::string CurrentSheetActiveScene;
    // MINIGAME events, each until it ends.
    std::vector<engine::Weak<TimelineEvent>> minigameEvents;
    void RemoveMinigameEvent(TimelineEvent* te) { std::erase_if(minigameEvents, [te](const auto& e) { return !e || e.Get() == te; }); }
    // A TUTORIAL row: its event and the index of the tutorial's last row.
    void SetTutorialEvent(TimelineEvent* event, int endIndex) {
        _tutorialEvent.Reset(event);
        _tutorialEndIndex = endIndex;
    }
    // Set by THEME events since the last gameplay ended; one flag for every timeline of the world.
    static bool& ThemeChanged() { return Service<ThemeFlag>().changed; }
    struct ThemeFlag {
        bool changed = false;
    };

private:
    void CreateBlocks();
    void InitialActions();
    void ManageBrakes();
    void UpdateTutorialSetup(TimelineEvent* event);
    void SkipCurrentBlock();
    void StopSkippingWhenStuck(int skips);
    void FinishTimeline();
    void CalculateWholeTime();
    void DestroyEvents();
    void RemoveSpawnedActors();
    void DestroySelf();

    std::shared_ptr<const TimelineSheet> _sheetOriginal;
    int _sheetSize = 0;
    int currentBlock_ = -1;
    Block emptyBlock_;
    bool _initialFadeInDone = false;
    std::deque<int> _breaks;
    int _lastSkippedStep = 0;
    bool _skippedEvents = false;
    bool _onSkipCutsceneTriggerActive = false;
    float _timelineWholeTime = -1;
    engine::Weak<TimelineEvent> _tutorialEvent, _tutorialEndEvent;
    int _tutorialEndIndex = 0;
    // Events a mechanic handed over as shared objects stay alive as long as the timeline.
    std::vector<std::shared_ptr<TimelineEvent>> mechanicEvents_;
};

}  // namespace Root
