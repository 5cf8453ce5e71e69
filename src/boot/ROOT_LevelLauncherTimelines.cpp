/*
 * Loads a level's intro and outro scripts and plays, skips or fast-runs them as ROOT_Timeline
 * components on the launcher's own object. The loaders fill IntroSheet and OutroSheet or, when a
 * request fails, turn the matching skip flag on. Playing wraps a sheet in a new timeline and
 * records it in currentTimeline_, the weak pointer that the skip and destroy calls act on. The
 * last functions pass calls on to the main gameplay of the connected mechanic, and do nothing or
 * give 0 while there is none.
 */
#include "boot/ROOT_LevelLauncher.h"

#include "content/CustomFileWebRequest.h"
#include "content/CutscenesSpreadSheet.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "boot/ROOT_MainManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ILevelManager.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "screens/ROOT_IngameMenu.h"

namespace Root {

// The intro and outro scripts: loading, playing and skipping.

namespace {

// Reads one script sheet of a story document into `sheet`; false, with nothing changed, when
// the request failed (no such document or sheet, or an unreadable file).
engine::Routine LoadScriptSheet(std::string spreadsheetID, std::string sheetName, std::string tableName,
                                std::shared_ptr<TimelineSheet>& sheet, bool& loaded) {
    // sheet and loaded are references, so the caller has to co_await this routine to its end and
    // keep both alive meanwhile; loaded sits in the caller's own suspended frame.
    loaded = false;
    std::shared_ptr<CustomFileWebRequest> request = SheetReader::GetSheet(spreadsheetID, sheetName);
    // The request lives in this coroutine's frame while it is suspended, so the lambda may hold it
    // by reference across frames.
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    if (request->IsSuccess()) {
        sheet = std::make_shared<TimelineSheet>(request->Data(), std::move(tableName));
        loaded = true;
    }
    request->Dispose();
}

}  // namespace

// Level name "12_d" reads the sheet "Intro 12_d". After a failure an IntroSheet from an earlier
// load stays in place: SkipIntro, not a null sheet, then marks the intro as unusable. A successful
// load does not turn SkipIntro off again.
engine::Routine ROOT_LevelLauncher::LoadIntroSheet(std::string spreadsheetID, std::string levelName) {
    bool loaded = false;
    co_await LoadScriptSheet(spreadsheetID, "Intro " + levelName, INTRO_TIMELINE_SHEET, IntroSheet, loaded);
    if (loaded) co_return;
    ROOT_DebugManager::LogError("Intro sheet not loaded! Skipping...");
    SkipIntro = true;
}

engine::Routine ROOT_LevelLauncher::LoadOutroSheet(std::string spreadsheetID, std::string levelName) {
    bool loaded = false;
    co_await LoadScriptSheet(spreadsheetID, "Outro " + levelName, OUTRO_TIMELINE_SHEET, OutroSheet, loaded);
    if (loaded) co_return;
    ROOT_DebugManager::LogError("Outro sheet not loaded! Skipping...");
    // IsOutroUsable asks this flag before the sheet, so an older valid sheet that is still held
    // does not count.
    SkipOutro = true;
}

// A game cutscene has one script, held as the intro. Both sheets are emptied first, so a missing
// document or script leaves none instead of the previous content's.
engine::Routine ROOT_LevelLauncher::LoadCutsceneSheets(int cutsceneType) {
    IntroSheet.reset();
    OutroSheet.reset();
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    const CutscenesSpreadSheet* cutscenes = sheets ? sheets->CutscenesSpreadSheet() : nullptr;
    // A copy: the cutscenes document is read anew when the sheets are reloaded.
    if (const TimelineSheet* sheet =
            cutscenes ? cutscenes->GetTimelineSheetFromCutsceneType(static_cast<CutsceneType>(cutsceneType)) : nullptr)
        IntroSheet = std::shared_ptr<TimelineSheet>(sheet->Clone());
    co_await engine::NextFrame{};
}

bool ROOT_LevelLauncher::IntroSheetValid() const { return FUNCTIONS::IsSheetValid(IntroSheet.get()); }
bool ROOT_LevelLauncher::OutroSheetValid() const { return FUNCTIONS::IsSheetValid(OutroSheet.get()); }

namespace {

// The game's own cutscenes show only the skip button; a level's shows both buttons.
void ShowCutsceneMenu(const std::string& contentId) {
    ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>();
    if (!menu) return;
    if (ROOT_LevelLauncher::IsContentCutscene(contentId)) menu->StartGameCutscene(true);
    else menu->StartLevelCutscene(true, true, true);
}

}  // namespace

// ClearTimelines has to come before the new timeline is attached: it takes down the ROOT_Timeline
// components found on the object, and the new one would be among them.
void ROOT_LevelLauncher::PlayIntro() {
    ClearTimelines();
    ShowCutsceneMenu(ContentID());
    ROOT_Timeline* timeline = CreateAndAttachTimeline(ROOT_Timeline::TimelineType::Intro, IntroSheet);
    if (IsCutsceneStandalone)
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPlayingCutsceneIsolated(LevelID(), timeline);
}

void ROOT_LevelLauncher::PlayOutro() {
    ShowCutsceneMenu(ContentID());
    ROOT_Timeline* timeline = CreateAndAttachTimeline(ROOT_Timeline::TimelineType::Outro, OutroSheet);
    // One outro uses the force up; otherwise ShouldPlayOutro would still answer true afterwards.
    forceOutro = false;
    if (IsCutsceneStandalone)
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnPlayingCutsceneIsolated(LevelID(), timeline);
}

ROOT_Timeline* ROOT_LevelLauncher::CreateAndAttachTimeline(ROOT_Timeline::TimelineType type,
                                                           const std::shared_ptr<TimelineSheet>& sheet) {
    auto* timeline = gameObject()->AddComponent<ROOT_Timeline>();
    // Made current and given its type before Init and Play, so code reached from those calls can
    // already ask the launcher what is playing.
    SetCurrentTimeline(timeline);
    timeline->timelineType = type;
    // An empty script is a timeline without blocks: it ends a frame later.
    static const TimelineSheet kEmpty("");
    // The launcher's sheets are never changed once loaded, so the timeline shares them.
    if (sheet) timeline->Init(std::shared_ptr<const TimelineSheet>(sheet));
    else timeline->Init(kEmpty);
    timeline->Play(SkipIntro);
    return timeline;
}

void ROOT_LevelLauncher::ClearTimelines() {
    for (ROOT_Timeline* timeline : gameObject()->GetComponents<ROOT_Timeline>()) {
        timeline->Clear();
        GetWorld().Destroy(timeline);
    }
    // The events are components of the same object as the timelines, so they need a pass of their
    // own.
    for (TimelineEvent* event : gameObject()->GetComponents<TimelineEvent>()) GetWorld().Destroy(event);
}

// With nothing recorded as current, a ROOT_Timeline still found on the object is taken instead, so
// an unrecorded one goes too.
void ROOT_LevelLauncher::DestroyCurrentTimeline() {
    if (!CurrentTimeline()) SetCurrentTimeline(gameObject()->GetComponent<ROOT_Timeline>());
    if (ROOT_Timeline* timeline = CurrentTimeline()) {
        // Switched off first, so it is already disabled should the destruction take effect later
        // than this call.
        timeline->SetEnabled(false);
        GetWorld().Destroy(timeline);
    }
}

// The hub hears of the skip before SkipToBreak moves the script. With no timeline playing, a valid
// outro sheet makes this a request for a transition instead; without one the call does nothing.
void ROOT_LevelLauncher::SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) {
    if (ROOT_Timeline* timeline = CurrentTimeline()) {
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTimelineSkipped(timeline);
        timeline->SkipToBreak(startNextTimeline, ignoreBreaks);
        return;
    }
    if (OutroSheet && OutroSheet->IsSheetValid) OnTransition();
}

// The kind of the playing timeline picks the flag: during an outro with only SkipIntro set the
// answer is false.
bool ROOT_LevelLauncher::SkippingTimeline() const {
    const ROOT_Timeline* timeline = CurrentTimeline();
    if (!timeline) return false;
    switch (timeline->timelineType) {
        case ROOT_Timeline::TimelineType::Intro: return SkipIntro;
        case ROOT_Timeline::TimelineType::Gameplay: return SkipGameplay;
        case ROOT_Timeline::TimelineType::Outro: return SkipOutro;
    }
    return false;
}

void ROOT_LevelLauncher::ForceTimelineFinish() {
    if (ROOT_Timeline* timeline = CurrentTimeline()) timeline->ForceFinish();
}

void ROOT_LevelLauncher::RunScriptToEnd(ROOT_Timeline::TimelineType type, const TimelineSheet& sheet) {
    if (ROOT_Timeline* current = CurrentTimeline()) GetWorld().Destroy(current);
    auto* timeline = gameObject()->AddComponent<ROOT_Timeline>();
    SetCurrentTimeline(timeline);
    timeline->timelineType = type;
    timeline->Init(sheet);
    // Init, SkipToEnd and Destroy follow each other within this one call, so no frame passes in
    // between.
    timeline->SkipToEnd();
    GetWorld().Destroy(timeline);
}

// A missing sheet is logged as an error, while one that is loaded but not valid is passed over
// silently. DoOutroSkip is silent in both cases.
void ROOT_LevelLauncher::DoIntroSkip() {
    if (!IntroSheet) {
        engine::Log::Error("There is no Intro for this level!");
        return;
    }
    if (!IntroSheet->IsSheetValid) return;
    RunScriptToEnd(ROOT_Timeline::TimelineType::Intro, *IntroSheet);
}

void ROOT_LevelLauncher::DoOutroSkip() {
    if (!OutroSheet || !OutroSheet->IsSheetValid) return;
    RunScriptToEnd(ROOT_Timeline::TimelineType::Outro, *OutroSheet);
}

// The main gameplay of the connected mechanic.

namespace {

// Null both without a connected mechanic and with one that has no main gameplay; the functions
// below rest on this one check.
Mechanics::BaseGameplayCore* MainGameplay() {
    Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    return levelManager ? levelManager->MainGameplay() : nullptr;
}

}  // namespace

void ROOT_LevelLauncher::ResetMainGameplay() {
    Mechanics::BaseGameplayCore* core = MainGameplay();
    if (!core) return;
    core->SeenSummary = false;
    // The core was reached through LevelManager(), so that pointer is not null here.
    LevelManager()->Reset();
}

void ROOT_LevelLauncher::FinishMainGameplay(const std::string& levelId, bool interrupted) {
    if (Mechanics::BaseGameplayCore* core = MainGameplay()) core->Finish(levelId, interrupted);
}

void ROOT_LevelLauncher::StartMainGameplay() {
    if (Mechanics::BaseGameplayCore* core = MainGameplay()) core->OnStart();
}

// 0 can be a real score or mean that there is no gameplay.
int ROOT_LevelLauncher::MainGameplayScore() {
    Mechanics::BaseGameplayCore* core = MainGameplay();
    return core ? core->score : 0;
}

}  // namespace Root
