#include "story/ROOT_Timeline.h"

#include <algorithm>

#include "content/ROOT_ThemeManager.h"
#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/CONSTANTS.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/IIngameMenu.h"
#include "framework/ILevelManager.h"
#include "framework/ITimeline.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_Slot.h"
#include "story/BubbleCanvas.h"
#include "story/TimelineEventENDLEVEL.h"
#include "story/Togglable.h"
#include "ui/Popup.h"
#include "ui/InputManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

Mechanics::ITimeline* MechanicTimeline() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->Timeline.Get() : nullptr;
}

Mechanics::ILevelManager* MechanicLevelManager() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->LevelManager.Get() : nullptr;
}

ROOT_UIManager* UIManager() {
    return Reach<ROOT_UIManager>();
}

InputManager* Input() {
    return Reach<InputManager>();
}

// The level moves on when its timeline ends; without a level to tell, say so rather than
// leave a run standing still without a word.
void AskForTransition() {
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->OnTransition();
    else ROOT_DebugManager::LogWarning("A timeline ended with no level to move on.");
}

engine::Routine FadeInWithDelay(ROOT_UIManager* ui, float delay, float duration) {
    co_await engine::WaitRealSeconds{delay};
    ui->FadeIn(duration);
}

bool Alive(const engine::Weak<TimelineEvent>& event) { return event.Get() != nullptr; }

}  // namespace

// --- Block ---

bool ROOT_Timeline::Block::Finished() const {
    return std::all_of(events.begin(), events.end(), [](const auto& e) { return !Alive(e) || e->Finished; });
}

bool ROOT_Timeline::Block::AllStarted() const {
    return std::all_of(events.begin(), events.end(), [](const auto& e) { return !Alive(e) || e->Started; });
}

TimelineEvent* ROOT_Timeline::Block::LastEvent() const { return events.empty() ? nullptr : events.back().Get(); }

// --- Building ---

ROOT_Timeline::ROOT_Timeline() = default;
ROOT_Timeline::~ROOT_Timeline() = default;

ROOT_Timeline* ROOT_Timeline::Playing() {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    // Every timeline data is a story timeline (its constructor is for this class only).
    return launcher ? static_cast<ROOT_Timeline*>(launcher->PlayingTimeline()) : nullptr;
}

void ROOT_Timeline::Init(const TimelineSheet& sheet) { Init(std::shared_ptr<const TimelineSheet>(sheet.Clone())); }

void ROOT_Timeline::Init(std::shared_ptr<const TimelineSheet> sheet) {
    // Built a second time, the events of the first build go rather than play on unlisted.
    DestroyEvents();
    events.clear();
    mechanicEvents_.clear();
    _breaks.clear();
    _sheetOriginal = sheet ? std::move(sheet) : std::make_shared<const TimelineSheet>("");
    ContinueBlock = true;
    SheetWorkingCopy = _sheetOriginal->Clone();
    CurrentEventIndex = 0;
    _sheetSize = static_cast<int>(SheetWorkingCopy->data.size());
    CreateBlocks();
    CurrentEventIndex = 0;
    _timelineWholeTime = -1;
    CalculateWholeTime();
    CurrentStepNumber = 1;
    _lastSkippedStep = 0;
}

void ROOT_Timeline::CreateBlocks() {
    blocks.clear();
    currentBlock_ = -1;
    int ordinal = 0;
    events.reserve(events.size() + SheetWorkingCopy->data.size());
    for (int i = 0; i < _sheetSize; ++i) {
        CurrentEventIndex = i;
        BlockType type = BlockType::CurrentBlock;
        TimelineEvent* event = CreateEvent(SheetWorkingCopy->data[static_cast<size_t>(i)], type, i);
        if (!event) continue;
        if (type == BlockType::NewBlock || blocks.empty()) blocks.emplace_back();
        blocks.back().events.emplace_back(event);
        blocks.back().eventIndices.push_back(ordinal++);
    }
    if (!blocks.empty()) currentBlock_ = 0;
}

const ROOT_Timeline::Block& ROOT_Timeline::CurrentBlock() const {
    return currentBlock_ < 0 || currentBlock_ >= static_cast<int>(blocks.size()) ? emptyBlock_
                                                                                : blocks[static_cast<size_t>(currentBlock_)];
}

// --- Playing ---

void ROOT_Timeline::Play(bool onCustsceneSkiped) {
    if (Finished) AskForTransition();
    Started = true;
    levelEventsFinished = false;
    _onSkipCutsceneTriggerActive = onCustsceneSkiped;
    if (IsGameplay())
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->InitClock();
    Resume();
}

// The HUD clock stands still while the script does.
void ROOT_Timeline::Pause() {
    IsPaused = true;
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->StopClock();
}

void ROOT_Timeline::Resume() {
    IsPaused = false;
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->StartClock();
}

void ROOT_Timeline::Update() {
    if (IsPaused) return;
    for (const Block& block : blocks)
        for (const auto& weak : block.events)
            if (TimelineEvent* event = weak.Get()) event->OnUpdate();
}

void ROOT_Timeline::LateUpdate() {
    if (!Started || Finished || IsPaused) return;
    blockTimer += GetWorld().GetTime().DeltaTime();

    const Block& current = CurrentBlock();
    const bool allStarted = current.AllStarted();
    const bool finished = current.Finished();
    if (!allStarted) {
        if (!PlayCurrentBlock()) InitialActions();
        return;
    }
    if (!finished) InitialActions();

    const TimelineEvent* last = current.LastEvent();
    const bool endsLevel = last && dynamic_cast<const TimelineEventENDLEVEL*>(last) != nullptr;
    const bool isLastBlock = currentBlock_ < 0 || currentBlock_ >= static_cast<int>(blocks.size()) - 1;
    if (!isLastBlock && !endsLevel) {
        if (finished) {
            ++currentBlock_;
            blockTimer = 0;
        }
        return;
    }

    Mechanics::ITimeline* mechanic = MechanicTimeline();
    if (finished) {
        if (!AllEventsFinished) {
            AllEventsFinished = true;
            return;
        }
        if (!mechanic || mechanic->Finished()) {
            if (IsGameplay() && mechanic) mechanic->OnFinish();
            ILevelLauncher* launcher = Reach<ILevelLauncher>();
            ROOT_TimelineData* launcherTimeline = launcher ? launcher->PlayingTimeline() : nullptr;
            if (!launcherTimeline || !launcherTimeline->IsGameplay()) {
                FinishTimeline();
                return;
            }
            if (IsGameplay())
                if (Mechanics::ILevelManager* levelManager = MechanicLevelManager()) levelManager->CompleteSideObjectiveAtScriptEnd();
            if (!levelEventsFinished)
                if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAllEventsFinished();
            // OnLateUpdateEndLevel destroys this component at the end of the frame only.
            levelEventsFinished = true;
            OnLateUpdateEndLevel();
            return;
        }
    }
    if (mechanic && !mechanic->Finished() && Reach<Switches>().DebugMode()) mechanic->NotFinished();
}

bool ROOT_Timeline::PlayCurrentBlock() {
    if (currentBlock_ < 0) return false;
    bool played = false;
    // Copied: an event that starts may change the timeline's blocks (skips, rebuilds).
    const std::vector<engine::Weak<TimelineEvent>> pending = blocks[static_cast<size_t>(currentBlock_)].events;
    for (const auto& weak : pending) {
        TimelineEvent* event = weak.Get();
        if (!event || event->Started) continue;
        if (event->ConditionToPlay && !event->ConditionToPlay()) {
            event->PlayEmpty();
            return played;
        }
        if (blockTimer < event->delay) return played;
        CurrentEventIndex = event->sourceRow;
        if (InputManager* input = Input()) input->operativeTutorialBlocker = event->isTutorialEvent;
        blockTimer = 0;
        event->TryPlaying();
        ManageBrakes();
        played = true;
        UpdateTutorialSetup(event);
    }
    return false;
}

void ROOT_Timeline::InitialActions() {
    if (!_initialFadeInDone) {
        if (ROOT_UIManager* ui = UIManager()) {
            if (_onSkipCutsceneTriggerActive) ui->StartRoutine(FadeInWithDelay(ui, 1.0f, 0.5f));
            else ui->FadeIn(0.5f);
        }
        _initialFadeInDone = true;
    }
    if (!ThemeChanged()) {
        if (ROOT_ThemeManager* themes = Reach<ROOT_ThemeManager>()) themes->SetCurrentTheme(0.5f);
        ThemeChanged() = true;
    }
}

void ROOT_Timeline::ManageBrakes() {
    if (!_breaks.empty() && CurrentEventIndex >= _breaks.front()) {
        ++CurrentStepNumber;
        _breaks.pop_front();
    }
}

void ROOT_Timeline::UpdateTutorialSetup(TimelineEvent* event) {
    InputManager* input = Input();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (event == _tutorialEvent.Get()) {
        if (ui) ui->StopClock();
        if (input) input->_tutorialBlockActive = true;
        return;
    }
    Mechanics::ILevelManager* levelManager = MechanicLevelManager();
    const bool shown = levelManager && levelManager->ShowTutorial();
    if (shown) {
        const bool atEnd = event == _tutorialEndEvent.Get() || _tutorialEndIndex == 0;
        if (!atEnd || !IsGameplay()) return;
    }
    if (ui) ui->StartClock();
    if (input) input->_tutorialBlockActive = false;
    if (shown)
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTutorialFinished(false);
}

// --- Skipping ---

void ROOT_Timeline::Skip() {
    const bool isLast = currentBlock_ < 0 || currentBlock_ >= static_cast<int>(blocks.size()) - 1;
    const bool finished = CurrentBlock().Finished();
    if (finished && isLast) Finished = true;
    if (!finished) SkipCurrentBlock();
    if (!isLast) ++currentBlock_;
    if (IsGameplay())
        if (Mechanics::ITimeline* mechanic = MechanicTimeline()) mechanic->OnSkip();
    if (BubbleCanvas* bubbles = BubbleCanvas::Main()) bubbles->DestroyAllBubbles();
    _skippedEvents = true;
}

void ROOT_Timeline::SkipCurrentBlock() {
    if (currentBlock_ < 0) return;
    const std::vector<engine::Weak<TimelineEvent>> current = blocks[static_cast<size_t>(currentBlock_)].events;
    for (const auto& weak : current) {
        TimelineEvent* event = weak.Get();
        if (!event || !event->Skipable()) continue;
        _lastSkippedStep = CurrentStepNumber;
        CurrentEventIndex = event->sourceRow + 2;
        if (!event->ConditionToPlay || event->ConditionToPlay()) event->Skip();
        else event->PlayEmpty();
        ManageBrakes();
    }
}

void ROOT_Timeline::SkipToBreak(bool startNextTimeline, bool ignoreBrakes) {
    if (IsOutro())
        if (Mechanics::ITimeline* mechanic = MechanicTimeline()) mechanic->SkipToBreak(startNextTimeline, ignoreBrakes);
    if (!Finished) {
        const int target = _breaks.empty() ? _sheetSize : _breaks.front();
        int skips = 0;
        do {
            if (!ignoreBrakes && CurrentEventIndex > target) return;
            Skip();
            StopSkippingWhenStuck(++skips);
        } while (!Finished);
    }
    if (startNextTimeline) AskForTransition();
    DestroySelf();
}

void ROOT_Timeline::SkipToEnd() {
    for (int skips = 1; !Finished; ++skips) {
        Skip();
        StopSkippingWhenStuck(skips);
    }
}

void ROOT_Timeline::StopSkippingWhenStuck(int skips) {
    // Each block takes at most two skips (its events, then the move on or the end); an event
    // whose skip does not finish it would otherwise keep the loop going for ever.
    if (Finished || skips <= 2 * static_cast<int>(blocks.size()) + 2) return;
    ROOT_DebugManager::LogTimelineWarning("Timeline events did not finish when skipped; the timeline ends: ",
                                          SheetWorkingCopy ? SheetWorkingCopy->sheetName : "");
    Finished = true;
}

void ROOT_Timeline::TutorialSkip(int count) {
    CurrentEventIndex += count;
    int found = -1;
    for (size_t b = 0; b < blocks.size() && found < 0; ++b) {
        const auto& indices = blocks[b].eventIndices;
        if (std::find(indices.begin(), indices.end(), CurrentEventIndex) != indices.end()) found = static_cast<int>(b);
    }
    if (found >= 0) {
        currentBlock_ = found;
    } else if (!blocks.empty()) {
        // No block holds that event: what is left is skipped and the last block made current,
        // so the timeline ends through its usual finish instead of standing still.
        for (; currentBlock_ < static_cast<int>(blocks.size()) - 1; ++currentBlock_) SkipCurrentBlock();
        SkipCurrentBlock();
    }
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTutorialFinished(true);
}

void ROOT_Timeline::ForceFinish() { Finished = true; }

// --- Ending ---

void ROOT_Timeline::OnLateUpdateEndLevel() { FinishTimeline(); }

void ROOT_Timeline::FinishTimeline() {
    SetCutsceneAsWatched(_skippedEvents);
    Finished = true;
    if (Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel())
        if (Mechanics::IIngameMenu* menu = model->IngameMenu.Get()) menu->LandObjectivesCrown();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
        hub->OnTimelineFinished(this, CurrentStepNumber == _lastSkippedStep);
    if (Mechanics::ITimeline* mechanic = MechanicTimeline()) mechanic->OnClear(false);
    DestroyEvents();
    DestroySelf();
    AskForTransition();
}

void ROOT_Timeline::SetCutsceneAsWatched(bool skipped) {
    const int state = skipped ? 1 : 2;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    Mechanics::ILevelManager* levelManager = MechanicLevelManager();
    const std::string levelId = levelManager ? levelManager->LevelID() : "";
    ROOT_LevelData* levelData =
        Mechanics::MechanicsConnector::IsMechanicConnected() && !levelId.empty() ? profile->GetLevelData(levelId) : nullptr;
    if (levelData) {
        if (!IsCutscene()) return;
        const int watched = IsIntro() ? levelData->introWatched : levelData->outroWatched;
        if (watched >= state) return;
        if (!skipped && hub) hub->OnCutsceneWatchedFirstTime(levelId, ROOT_PlayerProfile::GetLevelType(levelId, true));
        profile->SetCutsceneAsWatched(levelId, this, state, CurrentStepNumber);
        return;
    }
    ROOT_Slot* slot = profile->SelectedSlot();
    if (!slot) return;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const std::string contentId = launcher ? launcher->ContentID() : "";
    // Each game cutscene marks only itself: the outro its own flag, the credits none, and
    // the intro (or a script played without any content) the intro's. A level's script that
    // plays while no mechanic runs the level marks nothing: it is not the game's intro.
    const bool isOutro = contentId == "Outro";
    const bool isIntro = contentId.empty() || contentId == "Intro";
    if (!isIntro && !isOutro) return;
    if (isIntro && slot->isIntroWatched < state) {
        if (!skipped && hub) hub->OnCutsceneWatchedFirstTime(std::string("Intro"), std::string("Intro"));
        profile->SetGameIntroCutsceneAsWatched(state);
    }
    if (isOutro && slot->isOutroWatched < state) {
        if (!skipped && hub) hub->OnCutsceneWatchedFirstTime(std::string("Outro"), std::string("Outro"));
        if (profile->LastLevel() == profile->LastPlayedLevel()) profile->SetGameOutroCutsceneAsWatched(state);
    }
}

// --- Clearing ---

void ROOT_Timeline::Clear() {
    Started = false;
    Finished = false;
    CurrentEventIndex = 0;
    DestroyEvents();
    blocks.clear();
    events.clear();
    mechanicEvents_.clear();
    currentBlock_ = -1;
    for (const auto& used : usedTogglables)
        if (Togglable* togglable = used.Get()) togglable->Init();
    usedTogglables.clear();
    RemoveSpawnedActors();
    if (IsGameplay())
        if (Mechanics::ITimeline* mechanic = MechanicTimeline()) mechanic->OnClear(false);
    blockTimer = 0;
    if (BubbleCanvas* bubbles = BubbleCanvas::Main()) bubbles->DestroyAllBubbles();
    if (ROOT_UIManager* ui = UIManager())
        if (Popup* text = ui->storyTextPopup.Get()) text->Close();
    _breaks.clear();
}

void ROOT_Timeline::Reset() {
    if (!_sheetOriginal) return;
    std::shared_ptr<const TimelineSheet> original = std::move(_sheetOriginal);
    Clear();
    if (ROOT_UIManager* ui = UIManager()) ui->FadeIn(0);
    Init(std::move(original));
}

void ROOT_Timeline::RemoveSpawnedActors() {
    // The spawned objects go with the level's actor table, which the launcher clears right
    // after its timelines (its Clear); the timeline only forgets their names.
    SpawnedActors.clear();
}

void ROOT_Timeline::DestroyEvents() {
    for (auto& block : blocks)
        for (auto it = block.events.rbegin(); it != block.events.rend(); ++it)
            if (TimelineEvent* event = it->Get(); event && event->gameObject()) event->GetWorld().Destroy(event);
}

void ROOT_Timeline::DestroySelf() {
    if (gameObject()) GetWorld().Destroy(this);
}

void ROOT_Timeline::OnDestroy() {
    for (auto& weak : events)
        if (TimelineEvent* event = weak.Get(); event && event->gameObject()) event->GetWorld().Destroy(event);
}

// --- Whole time ---

float ROOT_Timeline::WholeTime() {
    if (_timelineWholeTime < 0) CalculateWholeTime();
    return _timelineWholeTime;
}

void ROOT_Timeline::CalculateWholeTime() {
    float whole = 0, pending = 0;
    int tutorialStart = 0;
    if (!_sheetOriginal) {
        _timelineWholeTime = 0;
        return;
    }
    const auto& rows = _sheetOriginal->data;
    for (size_t b = 0; b < rows.size(); ++b) {
        const TimelineSheetRow& row = rows[b];
        const std::string name = row.EventName();
        const std::string firstArg = row.args.empty() ? "" : row.args.front();
        if (name == "TUTORIAL") {
            int lines = 0;
            if (SheetReader::TryParseInt(firstArg, lines)) {
                _tutorialEndIndex = static_cast<int>(b) + lines - 1;
                tutorialStart = static_cast<int>(b);
            }
        } else if (name == "CLOCK_TIME") {
            float seconds = 0;
            if (TimelineSheet::TryParseNumber(firstArg, seconds)) whole += seconds;
        }
        const int index = static_cast<int>(b);
        if ((index < tutorialStart || index >= _tutorialEndIndex) && TimelineSheet::AnyEventConditionMet(row.conditions)) {
            if (name == "ORDER" || name == "ENDLEVEL") {
                whole += pending + row.delay;
                pending = 0;
            } else {
                pending += row.delay;
            }
        }
        if (name == "ENDLEVEL") break;
    }
    _timelineWholeTime = whole;
}

}  // namespace Root
