#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "core/DebugKey.h"
#include "core/InsertionOrderedMap.h"
#include "core/Services.h"

namespace Root {

class ROOT_DebugPanel;
class ROOT_TimelineData;
class TimelineEvent;

// The game's logging facade: console, the run's lists of timeline errors, warnings and errors,
// and the CSV log file. The reporting operations are class-wide so that code can report before
// the debug component exists (start-up, tools, tests); the debug tools' own members follow.
class ROOT_DebugManager : public engine::Component {
public:
    enum class LogType { Default = 0, Root = 1, Gameplay = 2, Warning = 3, Error = 4, Services = 5 };
    enum class User { ALL = 0 };
    static const char* LogTypeName(LogType type);

    // --- Console only ---
    // Debug mode only.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Every build; the user tag is ignored.
    static void LogByUser(std::string_view message, User user = User::ALL);
    // "prefix: mess"; straight to the console until the main configuration is initialised.
    static void NoConfigLog(std::string_view mess, std::string_view prefix);
    static void NoConfigLogWarning(std::string_view mess, std::string_view prefix);
    static void NoConfigLogError(std::string_view mess, std::string_view prefix);

    // --- Lists, debug screen and CSV ---
    static void PromptWarning(const std::string& message, bool showDebugScreen = false);
    // With withException, throws std::runtime_error(message) after recording it.
    static void PromptError(const std::string& message, bool withException = false);
    static void LogTimelineError(const std::string& name, const std::string& value, const TimelineEvent* timelineEvent = nullptr);
    static void LogTimelineWarning(const std::string& name, const std::string& value, const TimelineEvent* timelineEvent = nullptr);
    static void LogSheetWarning(const std::string& sheet, const std::string& error, const std::string& value);
    static void LogSheetError(const std::string& sheet, const std::string& error, const std::string& value);
    static void LogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value, bool asWarning);

    // Appends one line to the run's CSV log: time;type;msg;paramsNames;value...
    // A field holding ';', '"' or a line break is quoted (inner quotes doubled), so one call is
    // always one line. Lines logged before the file is named are kept and written first.
    static void SaveLogFile(LogType logType, std::string_view msg, std::string_view paramsNames,
                            const std::vector<std::string>& values = {});
    static std::string CsvField(std::string_view field);
    // Names the run's log file and opens it with its header lines and the lines kept so far,
    // so every run leaves its file even when nothing goes wrong early.
    static void StartLogFile(const std::string& fileName);
    static inline const std::string CSV_HEADER_SEP = "sep=;";
    static inline const std::string CSV_HEADER_COLUMNS =
        "seconds since start;log type;event message;value names;value1;value2;value3;value4";

    // Timeline messages: "Intro - TimelineEventACT - LINE 4: m \"x\"".
    // Without a current timeline the message reads "No timeline - <event>: msg \"arg\"".
    static std::string CurrentTimelineMessage(const std::string& msg, const std::string& arg, const TimelineEvent* timelineEvent);
    static std::string CurrentTimelineMessage(const ROOT_TimelineData* timeline, const std::string& msg, const std::string& arg,
                                              const TimelineEvent* timelineEvent);
    static std::string TimelineMessage(const ROOT_TimelineData* timeline, const std::string& timelineEventName, int row,
                                       const std::string& msg, const std::string& arg);

    // The run's lists, in order of arrival; the debug tools may clear them. They belong to the
    // current world (a test's next world starts empty).
    static std::vector<std::string>& timelineErrorLog();
    static std::vector<std::string>& warningLog();
    static std::vector<std::string>& errorLog();

    // --- Debug tools (the debug subsystem) ---
    bool autoplay = false;
    float autoplayGameSpeed = 1.0f;
    int autoplayLevelsToPlay = -1;
    int autoplayLevelsRange = -1;
    // Further passes over the level range once it has been played.
    int autoplayRepeats = 0;
    bool isReloading = false;
    bool playNextLevels = false;

    // --- Timeline rewind and reload: the pending skip (the tools above the core set it up) ---
    // The type of the timeline to skip once it starts again, -1 for none, and the blocks to
    // skip, -1 for none. While either is set no new rewind or reload starts.
    int _reloadTimelineType = -1;
    int autoSkip = -1;
    // A rewind or reload is being set up: the per-frame check waits.
    bool _reloading = false;
    bool _pauseAfterReload = false;
    // A forced completion runs (or is asked for the reloaded timeline).
    bool ForceCompleted = false;
    bool SkipPending() const { return _reloadTimelineType > 0 || autoSkip >= 0; }
    // Reloads the level's data and the timeline's sheet, restarts its phase and goes back to
    // offset blocks before the current one (the start with restart), then plays on. The core
    // cannot rebuild a level: its own body only reports the request.
    virtual void Reload(ROOT_TimelineData* timeline, int offset, bool restart, bool forceComplete);
    // The same for the first timeline of the loaded scenes, in place (the sheet reloader).
    virtual void Reload();
    // Restarts the timeline's phase and stops, paused, steps blocks before the current one.
    // The core cannot replay a timeline: its own body only reports the request.
    virtual void Rewind(ROOT_TimelineData* timeline, int steps);

    // Subscribes the debug tools to game events; called once by the main configuration. What
    // the command line asked for is the world's DebugLaunch (core/DebugLaunch.h).
    virtual void Init();
    // Debug mode only: the debug text screen lists the timeline errors (hidden without any);
    // with force, or with errors or warnings collected, the "LOG" popup opens listing them.
    // The texts are built here; the tools above show them (ShowDebugText, OpenLogPopup).
    void ShowDebugScreen(bool force);
    // The texts ShowDebugScreen shows: a line break before each timeline error; "\nERROR: "
    // before each error, then "\nWARNING: " before each warning.
    static std::string DebugScreenText();
    static std::string LogPopupText();
    // Empties the three lists, then refreshes the screen (which hides it).
    void ClearLogs();
    // Stored for the autoplay's next start.
    void SetAutoplaySettings(int repeatTimes, float gameSpeed, bool playNextLevels);
    // While debug actions are available and content runs: none -> story grid -> story and
    // pathway grids -> none. A finished level turns both off.
    void ToggleGridView();
    // Flips the autoplay: on, the hint manager plays on from here (Autoplay); off, it gets its
    // delays back.
    void ToggleAutoplay();
    // The switch on with the hints prepared but no level started: at launch, before any menu
    // is up, and for callers that start the levels they mean themselves. Nothing when on.
    void SwitchAutoplayOn();
    // Only the switch and its log line; the hint manager's preparation calls it.
    void MarkAutoplayOn();
    bool Initialized() const { return initialized_; }

    // --- Level jumps, for the folders below the debug tools (the merge keys, the panels) ---
    // The debug tools above the core answer these; the core alone knows no story levels and
    // plays nothing, so its bodies report the call and answer no.
    // The StoryLevels sheet has a row with this id.
    virtual bool CheckGivenLevelNumber(const std::string& levelId);
    // "<location>_<number>" for the running level's location.
    virtual std::string GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber);
    // With a mechanic connected, plays that level when the current location has it.
    virtual void CheckAndLoadSpecificLevel(const std::string& levelId);

    // The level debug panel that the mechanics' debug panels join as its pages; the core has
    // none (the debug tools above it hold the scene's).
    virtual ROOT_DebugPanel* RootLevelControl() const { return nullptr; }

    // --- Debug shortcuts ---
    using ShortcutAction = std::function<void()>;
    // The registered keys with their actions, in registration order; one action per key.
    InsertionOrderedMap<DebugKey, ShortcutAction> debugShortcuts;
    // A key already registered keeps its first action: the new one is dropped and reported.
    // True when the pair was added.
    bool AddDebugShortcut(DebugKey key, ShortcutAction action);
    // A mechanic's own key: taken when free. A key the tools hold keeps the tools' action
    // without an error, since the mechanics' keys knowingly overlap the tools' (P, R, the
    // arrows); only a note goes to the debug console. True when the pair was added.
    bool OfferDebugShortcut(DebugKey key, ShortcutAction action);
    // The mechanics' actions for keys the tools hold: the tools' action hands the key on to it
    // where it has nothing to act on (the timeline keys with no script running).
    InsertionOrderedMap<DebugKey, ShortcutAction> yieldedShortcuts;
    // True when a yielded action ran.
    bool RunYieldedShortcut(DebugKey key);
    // For a mechanic that goes before the tools do: its yielded actions go with it.
    void WithdrawYieldedShortcut(DebugKey key);
    // For an owner of shortcuts that goes before the tools do: its keys may be taken again.
    void RemoveDebugShortcut(DebugKey key);
    // False while the loading screen shows.
    bool AreDebugActionsAvailable() const;
    // Once a menu, the map or content has loaded in debug mode, and while no reload is being
    // set up: the pending skip runs; while debug actions are available and no text field takes
    // typing, every registered key that went down this frame runs its action, in registration
    // order (only V while the animation viewer is open); three touches that were not three the
    // frame before toggle the control panel.
    void Update() override;

    bool IsShowingStoryGrid = false;
    bool IsShowingPathwayGrid = false;
    int _previousTouchCount = 0;
    // Extension points; nothing in the game subscribes (the tools above raise the level ones).
    engine::Event<> OnShowWarningDebugScreenEvent;
    engine::Event<> OnDebugPopupCloseEvent;
    engine::Event<> OnCompleteLevelEvent;
    bool DebugModeSeen() const { return _debugMode; }

protected:
    // What the tools above the core do; the core has no panels, popup or timeline to act on,
    // so its own bodies do nothing.
    virtual bool AnimationViewerOpen() const { return false; }
    virtual void OnThreeFingerTouch() {}
    virtual void ShowDebugText(bool shown, const std::string& text) {
        (void)shown;
        (void)text;
    }
    // withErrors: the popup's button reloads the sheets instead of closing it.
    virtual void OpenLogPopup(const std::string& text, bool withErrors) {
        (void)text;
        (void)withErrors;
    }
    // The pending skip when its timeline plays again (per-frame check, and TimelineStarted);
    // the core cannot skip a story timeline, so its bodies do nothing.
    virtual void ApplyPendingSkip(ROOT_TimelineData* timeline, bool pause) {
        (void)timeline;
        (void)pause;
    }
    virtual void OnTimelineStartedForSkip(ROOT_TimelineData* timeline) { (void)timeline; }
    // A level sub-state skipped (LevelStateSkipped); the core has no mechanic to complete with.
    virtual void OnLevelStateSkipped(bool isGameplay, bool levelWithCutscenes) {
        (void)isGameplay;
        (void)levelWithCutscenes;
    }

private:
    // Step of the per-frame check: a pending skip whose timeline plays again is applied, paused.
    void UpdatePendingSkip();
    static void FlushLogLines();
    bool initialized_ = false;
    // The main configuration's debug switch as of the last content loaded: the shortcuts
    // start working once a menu, the map or some content is up.
    bool _debugMode = false;
    engine::Subscription contentLoaded_, timelineStarted_, levelStateSkipped_, levelFinished_;
};

}  // namespace Root
