/*
 * Carries reports from game code to up to three places: the engine console, the current world's
 * lists and a semicolon-separated log file. The Prompt functions append to a list, optionally
 * refresh the debug screen and queue a line through SaveLogFile, which FlushLogLines writes once
 * the file has a name. The plain Log functions touch the console alone and stay silent outside
 * debug mode. The rest is the component itself: Init hooks it to game events and consumes the
 * launch request, and Update then applies a pending skip, runs shortcuts and watches touches each
 * frame. Update does nothing until an event handler has copied the debug switch into _debugMode.
 */
#include "core/ROOT_DebugManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/AutoplayMinigamePlayer.h"
#include "core/CONSTANTS.h"
#include "core/DebugLaunch.h"
#include "core/FUNCTIONS.h"
#include "core/ILoadingScreen.h"
#include "core/ILevelLauncher.h"
#include "core/ITextTyping.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "core/Services.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "core/ROOT_TimelineData.h"

namespace Root {

namespace {

// Lines a world reported before the app root named its log file; written first once it is named.
struct PendingLog {
    // In order of arrival. Every line passes through here, even when the file is already open, so
    // earlier lines are written before later ones.
    std::vector<std::string> lines;
};

std::vector<std::string>& PendingLines() { return Service<PendingLog>().lines; }

// The log file a world writes, kept open from line to line: opening, closing and looking for it
// again for each line cost more than the line. Each line is flushed, so readers see it at once.
struct OpenLogFile {
    // Empty while no file is open. FlushLogLines sets it only after a successful open, so a
    // mismatch with the wanted path is what triggers another attempt.
    std::string path;
    std::ofstream out;
    bool writeFailed = false;  // reported once
};

// Decides whether the NoConfig functions follow the debug switch. Until both the component and an
// initialised main configuration exist, they print unconditionally, so start-up messages are not
// swallowed.
bool ConfigReady() {
    ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    return Reach<ROOT_DebugManager>() && config && config->Initialised;
}

}  // namespace

// The result becomes the second field of a log line. A value outside the enumerators gives an
// empty field, not a failure.
const char* ROOT_DebugManager::LogTypeName(LogType type) {
    switch (type) {
        case LogType::Default: return "Default";
        case LogType::Root: return "Root";
        case LogType::Gameplay: return "Gameplay";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Services: return "Services";
    }
    return "";
}

void ROOT_DebugManager::Log(std::string_view message) {
    if (Reach<Switches>().DebugMode()) engine::Log::Info(message);
}

void ROOT_DebugManager::LogWarning(std::string_view message) {
    if (Reach<Switches>().DebugMode()) engine::Log::Warning(message);
}

void ROOT_DebugManager::LogError(std::string_view message) {
    if (Reach<Switches>().DebugMode()) engine::Log::Error(message);
}

// Unlike Log, this does not look at the debug switch.
void ROOT_DebugManager::LogByUser(std::string_view message, User) { engine::Log::Info(message); }

void ROOT_DebugManager::NoConfigLog(std::string_view mess, std::string_view prefix) {
    const std::string text = std::string(prefix) + ": " + std::string(mess);
    if (ConfigReady()) Log(text);
    else engine::Log::Info(text);
}

void ROOT_DebugManager::NoConfigLogWarning(std::string_view mess, std::string_view prefix) {
    const std::string text = std::string(prefix) + ": " + std::string(mess);
    if (ConfigReady()) LogWarning(text);
    else engine::Log::Warning(text);
}

void ROOT_DebugManager::NoConfigLogError(std::string_view mess, std::string_view prefix) {
    const std::string text = std::string(prefix) + ": " + std::string(mess);
    if (ConfigReady()) LogError(text);
    else engine::Log::Error(text);
}

// The message joins the list before the screen is refreshed, so the popup already includes it. The
// list and the log file get it in every mode; only the console line and the screen depend on debug
// mode.
void ROOT_DebugManager::PromptWarning(const std::string& message, bool showDebugScreen) {
    warningLog().push_back(message);
    if (showDebugScreen)
        if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->ShowDebugScreen(false);
    SaveLogFile(LogType::Warning, message, "");
    LogWarning(message);
}

// Recording comes before the throw, so a caller that catches the exception still leaves the error
// in the list and the log file. The console line is the one step the throw skips; without it, the
// line is printed whatever the debug switch says.
void ROOT_DebugManager::PromptError(const std::string& message, bool withException) {
    errorLog().push_back(message);
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->ShowDebugScreen(false);
    SaveLogFile(LogType::Error, message, "");
    if (withException) throw std::runtime_error(message);
    engine::Log::Error(message);
}

// Goes to the timeline list and the screen only, not to the console or the log file, and is
// dropped entirely outside debug mode.
void ROOT_DebugManager::LogTimelineError(const std::string& name, const std::string& value, const TimelineEvent* timelineEvent) {
    if (!Reach<Switches>().DebugMode()) return;
    timelineErrorLog().push_back(CurrentTimelineMessage(name, value, timelineEvent));
    if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->ShowDebugScreen(false);
}

// Takes the ordinary warning path, so unlike LogTimelineError it is recorded outside debug mode
// too and lands in the warning list, without opening the screen.
void ROOT_DebugManager::LogTimelineWarning(const std::string& name, const std::string& value, const TimelineEvent* timelineEvent) {
    PromptWarning(CurrentTimelineMessage(name, value, timelineEvent), false);
}

// For example, sheet "Levels", error "no row" and value "7" give: Levels : no row "7". An empty
// value leaves out the quotes as well.
void ROOT_DebugManager::LogSheetWarning(const std::string& sheet, const std::string& error, const std::string& value) {
    PromptWarning(sheet + " : " + error + (value.empty() ? "" : " \"" + value + "\""), false);
}

void ROOT_DebugManager::LogSheetError(const std::string& sheet, const std::string& error, const std::string& value) {
    PromptError(sheet + " : " + error + (value.empty() ? "" : " \"" + value + "\""), false);
}

void ROOT_DebugManager::LogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value, bool asWarning) {
    if (asWarning) LogSheetWarning(sheet, error, value);
    else LogSheetError(sheet, error, value);
}

// Escaping of unprintable text comes first, then the quoting decision is made on the result. For
// example, a;"b" becomes "a;""b""", while a plain word is returned unchanged.
std::string ROOT_DebugManager::CsvField(std::string_view raw) {
    // Values named by outside data reach the file escaped and cut, as on the console.
    std::string printable;
    // A view of either raw or printable. The string is declared outside the branch because the
    // view must not outlive it.
    std::string_view field = raw;
    if (!engine::IsPrintableLogText(raw)) {
        printable = engine::PrintableLogText(raw);
        field = printable;
    }
    if (field.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(field);
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// Builds the whole line first and then queues it. A warning "disk; full" at 12.5 seconds becomes
// 12.5000;Warning;"disk; full"; where the last separator precedes the empty names field. That
// field is written even when empty, so values start in the fifth column, as in the header line.
void ROOT_DebugManager::SaveLogFile(LogType logType, std::string_view msg, std::string_view paramsNames,
                                    const std::vector<std::string>& values) {
    // The log file is a world's; without one there is no run to log.
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    char time[64];
    std::snprintf(time, sizeof time, "%.4f", world->GetTime().GameTime());
    std::string line = std::string(time) + ";" + LogTypeName(logType) + ";" + CsvField(msg) + ";" + CsvField(paramsNames);
    for (const std::string& value : values) line += ";" + CsvField(value);

    PendingLines().push_back(std::move(line));
    // With no name yet the line just waits in the queue; StartLogFile flushes it later.
    if (!Reach<Switches>().logFileName.empty()) FlushLogLines();
}

void ROOT_DebugManager::StartLogFile(const std::string& fileName) {
    // The name must be stored before the flush, which reads it back from Switches to build the
    // path.
    Reach<Switches>().logFileName = fileName;
    FlushLogLines();
}

// Needs a file name in Switches; both callers make sure of the order. It opens the file if the
// wanted path is not the open one, then empties the queue into it.
void ROOT_DebugManager::FlushLogLines() {
    const std::string directory = CONSTANTS::LOG_FILE_DIRECTORY();
    const std::string& name = Reach<Switches>().logFileName;
    const std::string path = directory + "/" + name;
    OpenLogFile& file = Service<OpenLogFile>();
    if (file.path != path) {
        file.out.close();
        // Closing a stream that has no file open sets its fail bit, so the state is reset before
        // the next open.
        file.out.clear();
        // Cleared ahead of the open so that a failed attempt leaves it empty and the next flush
        // tries again.
        file.path.clear();
        std::error_code ec;
        // Has to be asked before the open, which creates a missing file. An existing file is
        // appended to and gets no second header.
        const bool fresh = !std::filesystem::exists(path, ec);
        std::filesystem::create_directories(directory, ec);
        file.out.open(path, std::ios::binary | std::ios::app);
        if (file.out) {
            file.path = path;
            if (fresh) file.out << CSV_HEADER_SEP << '\n' << CSV_HEADER_COLUMNS << '\n' << std::flush;
        }
    }
    std::vector<std::string> lines;
    // The swap empties the shared queue at once, so no line is written twice, whichever way the
    // writing below ends.
    lines.swap(PendingLines());
    if (file.path == path && file.out) {
        for (const std::string& line : lines) file.out << line << '\n';
        file.out.flush();
        // Tested after the flush because a buffered write may report its failure only then.
        if (file.out) return;
        // A write that failed (a full disk) loses its lines, as the plain writer would, and the
        // file is opened again for the next ones.
        file.out.close();
        file.path.clear();
        if (!file.writeFailed) engine::Log::Error("Could not write the file " + path);
        file.writeFailed = true;
        return;
    }
    // Not open (an unwritable folder): the plain writer reports the file once and loses the lines.
    for (const std::string& line : lines) FUNCTIONS::WriteToFile(line, directory, name, true);
}

std::string ROOT_DebugManager::CurrentTimelineMessage(const std::string& msg, const std::string& arg, const TimelineEvent* timelineEvent) {
    // Passing no timeline means these messages begin with "No timeline - ", even when an event is
    // given.
    return CurrentTimelineMessage(nullptr, msg, arg, timelineEvent);
}

// The given event names the message. Without one, the event at the timeline's current row does,
// and if that row is out of range or holds nothing, the name stays empty.
std::string ROOT_DebugManager::CurrentTimelineMessage(const ROOT_TimelineData* timeline, const std::string& msg, const std::string& arg,
                                                      const TimelineEvent* timelineEvent) {
    // Without a current timeline the message still says what went wrong.
    if (!timeline) return TimelineMessage(nullptr, timelineEvent ? timelineEvent->TypeName() : "", 0, msg, arg);
    const int row = timeline->CurrentEventIndex;
    std::string eventName;
    if (timelineEvent) {
        eventName = timelineEvent->TypeName();
    } else if (row >= 0 && row < static_cast<int>(timeline->events.size())) {
        if (const TimelineEvent* atRow = timeline->events[static_cast<size_t>(row)].Get()) eventName = atRow->TypeName();
    }
    return TimelineMessage(timeline, eventName, row, msg, arg);
}

std::string ROOT_DebugManager::TimelineMessage(const ROOT_TimelineData* timeline, const std::string& timelineEventName, int row,
                                               const std::string& msg, const std::string& arg) {
    std::string text;
    if (timeline)
        text = std::string(ROOT_TimelineData::TimelineTypeName(timeline->timelineType)) + " - " + timelineEventName + " - LINE " +
               std::to_string(row + 2) + ": " + msg;
    else
        text = "No timeline - " + timelineEventName + ": " + msg;
    if (!arg.empty()) text += " \"" + arg + "\"";
    return text;
}

namespace {

struct CollectedLogs {
    std::vector<std::string> timelineErrors, warnings, errors;
};

// The current world's lists. A report made with no world at all (a tool before any run) has
// no run to belong to; it goes to a scratch set that no world shows.
CollectedLogs& Logs() {
    if (engine::World::CurrentOrNull()) return Service<CollectedLogs>();
    // Lives as long as its thread, so the references handed out stay valid after the call, and
    // each thread collects its own set.
    thread_local CollectedLogs outsideAnyWorld;
    return outsideAnyWorld;
}

}  // namespace

// This and the two below return the live list of whichever world is current at the call, so
// callers append to it and clear it directly.
std::vector<std::string>& ROOT_DebugManager::timelineErrorLog() { return Logs().timelineErrors; }

std::vector<std::string>& ROOT_DebugManager::warningLog() { return Logs().warnings; }

std::vector<std::string>& ROOT_DebugManager::errorLog() { return Logs().errors; }

// Each subscription is guarded by its own handle, so a repeated call adds no second handler, and
// one made before the event manager existed can be completed later. The launch request is handled
// last, with the handlers already in place.
void ROOT_DebugManager::Init() {
    initialized_ = true;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !contentLoaded_) {
        // The switch is copied here and not read every frame; this is what lets Update start
        // working.
        contentLoaded_ = hub->ContentLoaded.Add(this, [this](const std::string&) { _debugMode = Reach<Switches>().DebugMode(); });
        levelFinished_ = hub->LevelFinished.Add(this, [this](const std::string&) {
            IsShowingStoryGrid = false;
            IsShowingPathwayGrid = false;
        });
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !timelineStarted_)
        timelineStarted_ = hub->TimelineStarted.Add(this, [this](ROOT_TimelineData* timeline) {
            // Refreshed here as well, so a timeline that starts before any content-loaded event
            // still sees the current switch.
            _debugMode = Reach<Switches>().DebugMode();
            if (_debugMode) OnTimelineStartedForSkip(timeline);
        });
    // The gameplay-skip completion works in every build.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !levelStateSkipped_)
        levelStateSkipped_ = hub->LevelStateSkipped.Add(
            this, [this](bool isGameplay, bool levelWithCutscenes) { OnLevelStateSkipped(isGameplay, levelWithCutscenes); });
    // The subscription is held by this service and not by a member, so the guard covers every
    // component that shares the service.
    AutoplayMinigamePlayer& minigames = Service<AutoplayMinigamePlayer>();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>(); hub && !minigames.started)
        minigames.started = hub->MinigameStarted.Add(this, [this](ROOT_Minigame* minigame) {
            // Autoplay is tested when the minigame starts, so switching it on or off takes effect
            // without subscribing again. The player is looked up just as late and may be
            // registered after Init.
            if (!autoplay || !minigame) return;
            if (AutoplayMinigamePlayer::Player play = Service<AutoplayMinigamePlayer>().play) play(*minigame);
        });
    DebugLaunch& launch = Service<DebugLaunch>();
    const std::string levels = launch.levels.value_or("");
    // The request is used up here, so a second Init does not start the levels again.
    launch.levels.reset();
    if (!StringExtension::IsBlank(levels)) {
        if (DebugLaunch::LevelsStarter start = launch.startLevels) start(*this, levels);
        // When levels were asked for, the launch's autoplay flag is not consulted here.
        return;
    }
    if (launch.autoplay) SwitchAutoplayOn();
}

std::string ROOT_DebugManager::DebugScreenText() {
    std::string text;
    for (const std::string& entry : timelineErrorLog()) text += "\n" + entry;
    return text;
}

std::string ROOT_DebugManager::LogPopupText() {
    std::string text;
    for (const std::string& error : errorLog()) text += "\nERROR: " + error;
    for (const std::string& warning : warningLog()) text += "\nWARNING: " + warning;
    return text;
}

// The timeline text is refreshed on every call in debug mode, and an empty list hides it. The
// popup is separate: without force it needs at least one error or warning.
void ROOT_DebugManager::ShowDebugScreen(bool force) {
    if (!Reach<Switches>().DebugMode()) return;
    ShowDebugText(!timelineErrorLog().empty(), DebugScreenText());
    if (!force && errorLog().empty() && warningLog().empty()) return;
    const bool withErrors = !errorLog().empty();
    // Also raised when force opens the popup with nothing collected, since only errors are tested.
    if (!withErrors) OnShowWarningDebugScreenEvent.Raise();
    OpenLogPopup(LogPopupText(), withErrors);
}

void ROOT_DebugManager::ClearLogs() {
    timelineErrorLog().clear();
    warningLog().clear();
    errorLog().clear();
    // With the lists now empty and no force, this hides the timeline text and returns before
    // reaching the popup.
    ShowDebugScreen(false);
}

void ROOT_DebugManager::SetAutoplaySettings(int repeatTimes, float gameSpeed, bool nextLevels) {
    autoplayRepeats = repeatTimes;
    autoplayGameSpeed = gameSpeed;
    playNextLevels = nextLevels;
}

void ROOT_DebugManager::ToggleGridView() {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!AreDebugActionsAvailable() || !launcher || launcher->ContentID().empty()) return;
    // Tested first because the story grid is on in this state too; checking that one first would
    // never reach the step that turns both off.
    if (IsShowingPathwayGrid) {
        IsShowingStoryGrid = false;
        IsShowingPathwayGrid = false;
    } else if (IsShowingStoryGrid) {
        IsShowingPathwayGrid = true;
    } else {
        IsShowingStoryGrid = true;
    }
}

// In both directions the flag changes before the hint manager is called, so code reading it during
// that call sees the new state.
void ROOT_DebugManager::ToggleAutoplay() {
    if (!autoplay) {
        MarkAutoplayOn();
        if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->Autoplay();
        return;
    }
    autoplay = false;
    Log("Autoplay off");
    if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->AutoplayOff();
}

// The flag is tested again after the preparation, which may already have called MarkAutoplayOn;
// otherwise the switch would be logged twice.
void ROOT_DebugManager::SwitchAutoplayOn() {
    if (autoplay) return;
    if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->PrepareAutoplay();
    // Without a hint manager, or one that answers to another debug component.
    if (!autoplay) MarkAutoplayOn();
}

void ROOT_DebugManager::MarkAutoplayOn() {
    autoplay = true;
    Log("Autoplay on");
}

bool ROOT_DebugManager::AddDebugShortcut(DebugKey key, ShortcutAction action) {
    if (debugShortcuts.contains(key)) {
        LogError(std::string(DebugKeyName(key)) + " key is already registered to another action!");
        return false;
    }
    debugShortcuts.emplace(key, std::move(action));
    return true;
}

// False means the action is not bound, though it may have been kept for RunYieldedShortcut. If P
// is taken and two mechanics offer it, the first one's action is kept and the second is dropped.
bool ROOT_DebugManager::OfferDebugShortcut(DebugKey key, ShortcutAction action) {
    if (debugShortcuts.contains(key)) {
        Log(std::string(DebugKeyName(key)) + " key keeps the debug tools' action; the mechanic's is not bound");
        if (!yieldedShortcuts.contains(key)) yieldedShortcuts.emplace(key, std::move(action));
        return false;
    }
    debugShortcuts.emplace(key, std::move(action));
    return true;
}

// False for an unknown key and for an empty action alike, so the caller can tell that nothing ran.
bool ROOT_DebugManager::RunYieldedShortcut(DebugKey key) {
    auto at = yieldedShortcuts.find(key);
    if (at == yieldedShortcuts.end() || !at->second) return false;
    // A copy, as the action may withdraw itself.
    const ShortcutAction action = at->second;
    action();
    return true;
}

void ROOT_DebugManager::WithdrawYieldedShortcut(DebugKey key) {
    if (auto at = yieldedShortcuts.find(key); at != yieldedShortcuts.end()) yieldedShortcuts.erase(at);
}

// Only frees the key. A yielded action for it is not promoted and stays reachable through
// RunYieldedShortcut alone. An unregistered key is ignored.
void ROOT_DebugManager::RemoveDebugShortcut(DebugKey key) {
    if (auto at = debugShortcuts.find(key); at != debugShortcuts.end()) debugShortcuts.erase(at);
}

// Having no loading screen object at all counts as available.
bool ROOT_DebugManager::AreDebugActionsAvailable() const {
    const ILoadingScreen* loading = Reach<ILoadingScreen>();
    return !loading || !loading->LoadingScreenVisible();
}

// The core's versions change no state, so a pending skip keeps its values, and their warning shows
// in debug mode only.
void ROOT_DebugManager::Reload(ROOT_TimelineData*, int, bool, bool) {
    LogWarning("Timeline reload needs the debug tools; this debug component has none");
}

void ROOT_DebugManager::Reload() {
    LogWarning("Timeline reload needs the debug tools; this debug component has none");
}

void ROOT_DebugManager::Rewind(ROOT_TimelineData*, int) {
    LogWarning("Timeline rewind needs the debug tools; this debug component has none");
}

// Waits until the playing timeline has the awaited type. Nothing here clears autoSkip, so an
// override of ApplyPendingSkip that leaves it set is called again next frame.
void ROOT_DebugManager::UpdatePendingSkip() {
    // While a phase jump rebuilds the level the timeline playing is the old one: the skip
    // (and a forced completion asked with it) is for the one the jump starts.
    if (autoSkip < 0 || isReloading) return;
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
    if (!timeline || static_cast<int>(timeline->timelineType) != _reloadTimelineType) return;
    ApplyPendingSkip(timeline, true);
}

void ROOT_DebugManager::Update() {
    // Returning here also leaves the previous touch count as it was.
    if (!_debugMode || _reloading) return;
    UpdatePendingSkip();
    const engine::Input& input = engine::Input::Of(GetWorld());
    const ITextTyping* typing = Reach<ITextTyping>();
    // Shortcuts are keys going down: a frame with none tests no shortcut by name.
    if (input.AnyKeyDown() && AreDebugActionsAvailable() && !(typing && typing->TextFieldTakesTyping())) {
        const bool viewerOnly = AnimationViewerOpen();
        // Taken first: an action may add or drop shortcuts.
        std::vector<ShortcutAction> pressed;
        for (const auto& [key, action] : debugShortcuts) {
            if (viewerOnly && key != DebugKey::V) continue;
            if (action && input.GetKeyDown(DebugKeyPlatformName(key))) pressed.push_back(action);
        }
        // Works on copies, so a shortcut removed by an earlier action in this loop still runs this
        // frame, and one added waits for a later key press.
        for (const ShortcutAction& action : pressed) action();
    }
    // The gesture is the way in on a phone: neither the loading screen nor typing stops it.
    const int touches = static_cast<int>(input.Touches().size());
    // Fires on the change to three, not while three are held: counts of 2, 3, 3, 4, 3 over five
    // frames fire on the second and the fifth.
    const bool threeNow = touches == 3 && _previousTouchCount != 3;
    _previousTouchCount = touches;
    if (threeNow) OnThreeFingerTouch();
}

// Only the debug tools know the story's levels and the launcher; a scene with the core's
// component alone cannot jump.
bool ROOT_DebugManager::CheckGivenLevelNumber(const std::string& levelId) {
    LogError("No debug tools to look up level " + levelId + ".");
    return false;
}

std::string ROOT_DebugManager::GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber) {
    LogError("No debug tools to name level number " + levelNumber + ".");
    // An empty id is the "no answer" result here, as false is for CheckGivenLevelNumber.
    return {};
}

void ROOT_DebugManager::CheckAndLoadSpecificLevel(const std::string& levelId) {
    LogError("No debug tools to play level " + levelId + ".");
}

}  // namespace Root
