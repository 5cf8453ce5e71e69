/*
 * Turns spreadsheet rows into tutorial objects and runs them one at a time. InitTutorials parses
 * the cells of a row, builds a trigger and a tutorial, and hands the tutorial a callback into
 * OnActivateTutorialEvent. From there a fired tutorial either starts ActivationRoutine or joins
 * waiting_ until Busy turns false. The finish and close events come back through
 * OnTutorialEventFinished and TutorialClosed, which update the chain, the player profile and
 * CurrentTutorial. The tutorials list owns the objects, while CurrentTutorial and waiting_ hold
 * plain pointers into it, so both must be emptied before that list is cleared.
 */
#include "story/ROOT_TutorialManager.h"

#include <algorithm>

#include <set>

#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Selectable.h"
#include "framework/ITutorialManager.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/CurrentLevelCondition.h"
#include "story/LevelFinishedCondition.h"
#include "story/ROOT_ClosePopupTriggerAction.h"
#include "story/ROOT_TutorialShowOnPopup.h"
#include "story/ROOT_TutorialTriggerEventManager.h"
#include "story/TutorialButtonBlocker.h"
#include "story/TutorialDummy.h"
#include "story/TutorialLocationMarker.h"
#include "story/TutorialPointOnElement.h"
#include "story/TutorialPointOnExactElement.h"
#include "story/TutorialSeenCondition.h"
#include "story/TutorialShowSceneObject.h"
#include "story/TutorialShowUIElement.h"
#include "story/TutorialsSheet.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

ROOT_TimeManager* Clock() {
    return Reach<ROOT_TimeManager>();
}

// The cell split at every "(" and ")": the piece at index, or "" when there is none.
std::string BracketPiece(const std::string& text, size_t index) {
    // Starts with one empty piece, so text before the first bracket is always piece 0. "a(b)c"
    // gives "a", "b", "c" and index 1 is "b"; plain "a" has no index 1 and gives "". Brackets are
    // not matched, so "a(b(c))" also gives "b" for index 1.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '(' || c == ')') pieces.emplace_back();
        else pieces.back() += c;
    }
    return index < pieces.size() ? pieces[index] : std::string();
}

// Reads a number leniently: a missing key, text that is no number and a value out of float range
// all give 0, so callers cannot tell these from a written 0.
float ParseNumber(const FUNCTIONS::ParamTable& params, const std::string& key) {
    auto it = params.find(key);
    if (it == params.end()) return 0;
    try {
        size_t used = 0;
        const float value = std::stof(it->second, &used);
        // stof stops at the first character it cannot use, so the whole text must have been
        // consumed. "12.5" gives 12.5, while "12px" uses 2 of 4 characters and gives 0.
        return used == it->second.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The trigger factory exists from construction on, so rows can be read without a separate call to
// InitTriggerEventManager.
ROOT_TutorialManager::ROOT_TutorialManager() : TriggerEventManager(std::make_unique<ROOT_TutorialTriggerEventManager>()) {}

// Defined here because the header only forward-declares the trigger factory, and unique_ptr needs
// the complete type to delete it.
ROOT_TutorialManager::~ROOT_TutorialManager() = default;

void ROOT_TutorialManager::Init() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        // Old subscriptions go first, so a second Init does not leave two handlers for one event.
        // It must run before hub_ is overwritten, since it removes them from the hub stored there.
        Unsubscribe();
        hub_ = hub;
        levelFinished_ = hub->LevelFinished.Add(this, [this](const std::string& id) { OnLevelFinished(id); });
        tutorialFinished_ = hub->TutorialEventFinished.Add(this, [this](ROOT_Tutorial* t) { OnTutorialEventFinished(t); });
    }
    if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) AllowTutorials = profile->GetCurrentShowEventTutorials();
    // SetSpotlightOnTop moves the overlay to another parent, so its place in the scene is recorded
    // now for ResetSpotlight to restore.
    if (engine::GameObject* spot = SpotLight.Get()) _spotlightDefaultParent = spot->Parent();
    AvailableSpotLights.clear();
    // The template is itself the first usable light; CreateSearchLight appends its clones behind
    // it.
    AvailableSpotLights.emplace_back(SearchLight.Get());
}

void ROOT_TutorialManager::Unsubscribe() {
    // hub_ is stored as a plain component, hence the cast. With no hub there is nothing to remove,
    // so calling this before Init or twice in a row does nothing.
    if (auto* hub = static_cast<ROOT_EventManager*>(hub_.Get())) {
        hub->LevelFinished.Remove(levelFinished_);
        hub->TutorialEventFinished.Remove(tutorialFinished_);
    }
    hub_.Reset(nullptr);
}

void ROOT_TutorialManager::OnDestroy() {
    Unsubscribe();
    // The callbacks given to the tutorials capture this manager, so their triggers must stop
    // listening before it is gone.
    for (auto& tutorial : tutorials) tutorial->UnsubscribeFromEvents();
}

void ROOT_TutorialManager::InitTriggerEventManager() { TriggerEventManager = std::make_unique<ROOT_TutorialTriggerEventManager>(); }

// Expects the bare type id, without the bracketed actions; the sheet reader strips them first. An
// unknown id gives null, and the caller then leaves out that row.
std::shared_ptr<ROOT_Tutorial> ROOT_TutorialManager::GetTutorialInstanceByID(const std::string& tutorialID) {
    if (tutorialID == TUT_SHOW_SCENE_OBJECT) return std::make_shared<TutorialShowSceneObject>();
    if (tutorialID == TUT_SHOW_MARKER) return std::make_shared<TutorialLocationMarker>();
    if (tutorialID == TUT_SHOW_ON_POPUP) return std::make_shared<ROOT_TutorialShowOnPopup>();
    if (tutorialID == TUT_SHOW_UI_ELEMENT) return std::make_shared<TutorialShowUIElement>();
    if (tutorialID == TUT_DUMMY) return std::make_shared<TutorialDummy>();
    if (tutorialID == TUT_POINT_ON_EXACT_ELEMENT) return std::make_shared<TutorialPointOnExactElement>();
    if (tutorialID == TUT_POINT_ON_ELEMENT) return std::make_shared<TutorialPointOnElement>();
    if (tutorialID == TUT_BUTTON_BLOCK) return std::make_shared<TutorialButtonBlocker>();
    if (tutorialID == TUT_CLOSE_POPUP) return std::make_shared<ROOT_ClosePopupTriggerAction>();
    // The time-management kind has the base behaviour only.
    if (tutorialID == TUT_MINIGAME) return std::make_shared<ROOT_Tutorial>();
    ROOT_DebugManager::PromptError("TUTORIAL EVENT ID IS INVALID, ID - " + tutorialID);
    return nullptr;
}

void ROOT_TutorialManager::ResetTutorials() {
    // Tutorials about to go may be pending or current: nothing may point at them afterwards.
    DropWaiting();
    // Stopping the routine also skips its own clearing of the pending flag, so the next line does
    // it. A flag left set would make Busy true and hold back later tutorials.
    if (activationPending_) StopRoutine(currentTutorialActivationRoutine);
    activationPending_ = false;
    // The current tutorial is closed while the list still owns it; after the clear below the
    // pointer would dangle.
    if (CurrentTutorial) CurrentTutorial->CloseTutorial();
    CurrentTutorial = nullptr;
    for (auto& tutorial : tutorials) tutorial->UnsubscribeFromEvents();
    tutorials.clear();
    // A fresh factory is made before the sheets are read, because the new triggers come from it.
    InitTriggerEventManager();
    InitTutorials();
}

// Appends to the tutorials list without emptying it, so a second call without the clearing in
// ResetTutorials would build each row twice. A missing main sheet does not stop the mechanics'
// sheets from being read.
void ROOT_TutorialManager::InitTutorials() {
    IAppRoot* app = Reach<IAppRoot>();
    if (ROOT_MainSpreadSheet* main = app ? app->MainSpreadSheet() : nullptr) {
        TutorialsSheet sheet(main->TutorialsSheetText(), main->TutorialsSheetName());
        InitTutorials(sheet, nullptr);
    }
    for (Mechanics::MechanicsEnum key : Mechanics::MechanicsConnector::GetAvailableMechanicsKeys()) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(key);
        if (!model || !model->ConfigSpreadsheet || !model->ConfigSpreadsheet->HasTutorialsSheet()) continue;
        TutorialsSheet sheet(model->ConfigSpreadsheet->TutorialsSheetText(), model->ConfigSpreadsheet->TutorialsSheetName());
        InitTutorials(sheet, model->TutorialManager.Get());
    }
}

namespace {

// The sheets whose references have been reported in this world: a reset reads them again, and
// a fault is told once.
struct ReportedTutorialSheets {
    std::set<std::string> names;
};

void ReportReferencesOnce(const TutorialsSheet& sheet) {
    // insert reports false in second for a name already in the set, so the check and the record
    // are one step. Without a world there is nowhere to keep the set, and nothing is reported.
    if (!engine::World::CurrentOrNull() || !Service<ReportedTutorialSheets>().names.insert(sheet.sheetName).second) return;
    IAppRoot* app = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* main = app ? app->MainSpreadSheet() : nullptr;
    const ROOT_StoryLevelsSheet* story = main ? main->StoryLevelsSheet.get() : nullptr;
    if (!story) return;
    sheet.ReportReferences([story](std::string_view level) { return story->rows.find(level) != story->rows.end(); });
}

}  // namespace

// Builds one tutorial per usable row. A row without a known trigger or type is left out and the
// loop goes on with the next. A mechanic's sheet uses that mechanic's trigger factory and object
// handlers, with no fallback to the core ones; only the tutorial type falls back.
void ROOT_TutorialManager::InitTutorials(const TutorialsSheet& sheet, Mechanics::ITutorialManager* mechanic) {
    ReportReferencesOnce(sheet);
    ROOT_TutorialTriggerEventManager* factory = mechanic ? mechanic->TriggerEventManager() : TriggerEventManager.get();
    for (const auto& [id, row] : sheet.rows) {
        TutorialsSheet::TutorialsSheetData copy = row.Copy();
        TutorialData data;
        data.Actions = GetTutorialActions(copy.tutorialId);
        data.ObjectsToSpotlight = PrepareTutorialSpotlightsData(copy.objectsToSelect);
        data.Conditions = GetTutorialConditions(copy.conditions);
        data.Bubbles = GetTutorialBubbles(copy.bubbleSpeakers);
        // The parameters must be read before the next line cuts the cell down to its name:
        // "name(x)" becomes "name" and the bracket part is lost.
        data.TriggerEventParams = FUNCTIONS::GetTimelineParams(copy.triggerEvent, "triggerEvent");
        copy.triggerEvent = ExtractStringFromValue(copy.triggerEvent);
        std::unique_ptr<TutorialTriggerEvent> trigger = factory ? factory->GetTutorialTriggerEventByName(copy.triggerEvent) : nullptr;
        ROOT_Tutorial::ObjectAction handleAction = mechanic ? mechanic->ObjectActionHandler() : ObjectActionHandler();
        ROOT_Tutorial::ObjectAction clearAction = mechanic ? mechanic->ObjectClearHandler() : ObjectClearHandler();
        if (!trigger) {
            ROOT_DebugManager::PromptWarning("Couldn't find trigger event instance by name - " + copy.triggerEvent +
                                          "\n Check if trigger event matches the mechanic!");
            continue;
        }
        const std::string typeId = ExtractStringFromValue(copy.tutorialId);
        // The mechanic is asked first, so it can supply its own kind for an id; the core list
        // serves the ids it does not answer.
        std::shared_ptr<ROOT_Tutorial> tutorial = mechanic ? mechanic->GetTutorialInstanceByID(typeId) : nullptr;
        if (!tutorial) tutorial = GetTutorialInstanceByID(typeId);
        if (!tutorial) continue;
        data.ID = copy.uniqueId;
        data.TypeID = copy.tutorialId;
        data.Parameter = copy.parameter;
        // The callback captures a plain pointer, since a shared one held by the tutorial itself
        // would keep it alive forever. Moving the shared pointer into the list does not change the
        // object's address.
        ROOT_Tutorial* raw = tutorial.get();
        tutorial->Init(data, std::move(trigger), [this, raw] { OnActivateTutorialEvent(raw); }, std::move(handleAction),
                       std::move(clearAction));
        tutorials.push_back(std::move(tutorial));
    }
}

// --- Cell parsers ---

std::vector<std::string> ROOT_TutorialManager::GetTutorialActions(const std::string& tutorialIdCell) {
    std::vector<std::string> actions;
    if (tutorialIdCell.find('(') == std::string::npos) {
        ROOT_DebugManager::PromptWarning("Couldn't extract actions from tutorial ID! Given value - {" + tutorialIdCell + "}");
        ROOT_DebugManager::PromptWarning("The tutorial ID has no actions in brackets.");
        return actions;
    }
    // From "tut_ShowMarker(a,,b)" this takes "a,,b", which the loop splits into "a" and "b".
    const std::string inner = BracketPiece(tutorialIdCell, 1);
    std::string entry;
    // The added comma closes the last entry, which would otherwise never be pushed. Empty entries
    // are dropped; spaces are kept as part of an entry.
    for (char c : inner + ",") {
        if (c != ',') {
            entry += c;
            continue;
        }
        if (!entry.empty()) actions.push_back(entry);
        entry.clear();
    }
    return actions;
}

std::vector<TutorialObjectToSpotlight> ROOT_TutorialManager::PrepareTutorialSpotlightsData(const std::vector<std::string>& objectsToSelect) {
    std::vector<TutorialObjectToSpotlight> out;
    out.reserve(objectsToSelect.size());
    for (const std::string& entry : objectsToSelect) out.push_back(CreateTutorialObjectSpotlight(entry));
    return out;
}

TutorialObjectToSpotlight ROOT_TutorialManager::CreateTutorialObjectSpotlight(const std::string& text) {
    const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(text, "objectToSelect");
    TutorialObjectToSpotlight target;
    // The name comes from the raw text, the offsets and radius from the parsed parameters. A
    // parameter left out counts as 0.
    target.ObjectToSelect = ExtractObjectToSelect(text);
    target.SpotlightXOffset = ParseNumber(params, "moveX");
    target.SpotlightYOffset = ParseNumber(params, "moveY");
    target.SpotlightsRadius = ParseNumber(params, "radius");
    return target;
}

std::string ROOT_TutorialManager::ExtractObjectToSelect(const std::string& text) {
    std::string name = text.substr(0, text.find('('));
    // Cutting at the first bracket also removes a "(Clone)" that belongs to the object's name, so
    // it is put back: "Card(Clone)" is cut to "Card" and ends as "Card(Clone)".
    if (text.find("Clone") != std::string::npos) name += "(Clone)";
    return name;
}

std::vector<std::shared_ptr<TutorialCondition>> ROOT_TutorialManager::GetTutorialConditions(const std::vector<std::string>& texts) {
    std::vector<std::shared_ptr<TutorialCondition>> out;
    for (const std::string& entry : texts) {
        std::shared_ptr<TutorialCondition> condition;
        // The kind is found by a substring anywhere in the entry. "levNotComp" does not contain
        // "levComp", so the positive test cannot catch the negated kind. The flag tells the two
        // uses of LevelFinishedCondition apart.
        if (entry.find("levComp") != std::string::npos) condition = std::make_shared<LevelFinishedCondition>(true);
        else if (entry.find("tutSeen") != std::string::npos) condition = std::make_shared<TutorialSeenCondition>();
        else if (entry.find("curLevel") != std::string::npos) condition = std::make_shared<CurrentLevelCondition>();
        else if (entry.find("levNotComp") != std::string::npos) condition = std::make_shared<LevelFinishedCondition>(false);
        const std::string argument = ExtractValueFromMainString(entry);
        if (!condition) {
            ROOT_DebugManager::PromptError("Unknown tutorial condition - " + entry);
            // An unknown condition is left out of the list, and the tutorial is still built with
            // the others.
            continue;
        }
        condition->SetArgument(argument);
        out.push_back(std::move(condition));
    }
    return out;
}

std::vector<TutorialBubble> ROOT_TutorialManager::GetTutorialBubbles(const std::vector<std::string>& texts) {
    std::vector<TutorialBubble> out;
    for (const std::string& entry : texts) {
        TutorialBubble bubble;
        // For "anna(hello)" the speaker is "anna" and the message key "hello". An entry without a
        // bracket is logged and still yields a bubble, with the whole text as speaker and an empty
        // key.
        bubble.SpeakerID = GetBubbleIDFromBubbleInfo(entry);
        bubble.MessageLangKey = GetMessageLangKeyFromBubbleInfo(entry);
        out.push_back(std::move(bubble));
    }
    return out;
}

std::string ROOT_TutorialManager::GetBubbleIDFromBubbleInfo(const std::string& text) { return text.substr(0, text.find('(')); }

std::string ROOT_TutorialManager::GetMessageLangKeyFromBubbleInfo(const std::string& text) {
    if (text.find('(') == std::string::npos) {
        engine::Log::Error("Couldn't find bubble with id - " + text);
        return "";
    }
    return BracketPiece(text, 1);
}

// With no bracket, find gives npos and substr returns the whole text, so a plain name passes
// unchanged.
std::string ROOT_TutorialManager::ExtractStringFromValue(const std::string& text) { return text.substr(0, text.find('(')); }

std::string ROOT_TutorialManager::ExtractValueFromMainString(const std::string& text) {
    if (text.find('(') == std::string::npos) {
        ROOT_DebugManager::PromptError("Couldn't etract value from string - " + text);
        return "";
    }
    return BracketPiece(text, 1);
}

// --- Specific actions ---

void ROOT_TutorialManager::AddSpecificEvent(const std::string& tutorialName, std::function<void()> action) {
    // Empty functions are refused here because calling one later would throw.
    if (action) _specificActionsForTutorials[tutorialName].push_back(std::move(action));
}

void ROOT_TutorialManager::CallSpecificEvent(const std::string& tutorialName) {
    auto it = _specificActionsForTutorials.find(tutorialName);
    if (it == _specificActionsForTutorials.end()) return;
    // The actions are moved out and their entry erased before any of them runs. An action that
    // adds another for the same id then makes a new entry for the next call, instead of growing
    // the vector being looped over.
    auto actions = std::move(it->second);
    _specificActionsForTutorials.erase(it);
    for (auto& action : actions) action();
}

// --- Activation ---

bool ROOT_TutorialManager::ActivationPending() const { return activationPending_; }

// Wider than Busy: a tutorial that stays current after its step is finished still counts as active
// here, but no longer holds back the waiting ones.
bool ROOT_TutorialManager::IsTutorialActive() const { return activationPending_ || CurrentTutorial != nullptr; }

void ROOT_TutorialManager::OnActivateTutorialEvent(ROOT_Tutorial* tutorial) {
    // With tutorials switched off the firing is dropped, not queued, so switching them on later
    // does not replay it.
    if (!AllowTutorials || !tutorial) return;
    tutorial->PreparedForActivation = true;
    // Shown over another, both would share the one blocker: the first one's close would hide
    // the second's and leave it current with nothing to tap. So it waits its turn.
    if (Busy()) {
        // A trigger that fires again while its tutorial waits does not give it a second turn. The
        // entry goes in before the routine starts, because the routine ends at once on an empty
        // list.
        if (std::find(waiting_.begin(), waiting_.end(), tutorial) == waiting_.end()) waiting_.push_back(tutorial);
        if (!waitingRoutineRunning_) waitingRoutine_ = StartRoutine(WaitingTurnRoutine());
        return;
    }
    StartActivation(tutorial);
}

void ROOT_TutorialManager::StartActivation(ROOT_Tutorial* tutorial) {
    // Set before the routine starts: with no delay and no running specific event it can finish
    // inside StartRoutine, and setting the flag afterwards would leave it on for good.
    activationPending_ = true;
    // Lets a routine see whether a later activation has replaced it. If token 1 is still running
    // when token 2 is given out, 1 no longer equals activationToken_ and that routine leaves the
    // pending flag alone.
    const uint64_t token = ++activationToken_;
    // A routine without a wait runs to its end inside StartRoutine.
    currentTutorialActivationRoutine = StartRoutine(ActivationRoutine(tutorial, token));
}

// A finished step clears the tutorial's prepared flag, even for a kind that stays current.
bool ROOT_TutorialManager::Busy() const { return activationPending_ || (CurrentTutorial && CurrentTutorial->PreparedForActivation); }

engine::Routine ROOT_TutorialManager::WaitingTurnRoutine() {
    waitingRoutineRunning_ = true;
    while (!waiting_.empty()) {
        // A frame's pause first: a chain's next tutorial, started by the finish itself, goes first.
        co_await engine::NextFrame{};
        if (Busy()) continue;
        ROOT_Tutorial* next = waiting_.front();
        // Removed before it starts, since an activation can run straight through and may change
        // the list itself.
        waiting_.erase(waiting_.begin());
        // A refresh meanwhile returned it to armed: its trigger has to fire again.
        if (next->PreparedForActivation) StartActivation(next);
    }
    waitingRoutineRunning_ = false;
}

void ROOT_TutorialManager::DropWaiting() {
    // A stopped routine does not reach its last line, so the running flag is cleared here. Left
    // on, it would keep OnActivateTutorialEvent from starting a new waiting routine.
    if (waitingRoutineRunning_) StopRoutine(waitingRoutine_);
    waitingRoutineRunning_ = false;
    waiting_.clear();
}

engine::Routine ROOT_TutorialManager::ActivationRoutine(ROOT_Tutorial* tutorial, uint64_t token) {
    if (tutorial->IsTutorialChainStart()) TutorialChainActive = true;
    // Input is blocked before the trigger delay begins, so the player cannot act in the time
    // between the trigger and the step.
    if (InputManager* input = Reach<InputManager>()) input->SetTutorialBlocker(DummyObject(), {});
    float elapsed = 0;
    const float delay = tutorial->TriggerDelay();
    // A refresh during the delay ends the wait at once.
    while (elapsed < delay && tutorial->PreparedForActivation) {
        if (ROOT_TimeManager* clock = Clock(); clock && clock->IsPaused) co_await engine::NextFrame{};
        engine::World* world = engine::World::CurrentOrNull();
        elapsed += world ? world->GetTime().DeltaTime() : 0;
        co_await engine::NextFrame{};
    }
    const bool newest = token == activationToken_;
    if (!tutorial->PreparedForActivation) {
        // Stopped by a refresh: the activation is over, so nothing holds the back key.
        if (newest) activationPending_ = false;
        co_return;
    }
    // Made current before the specific actions run, so those actions and the frames waited for
    // them already see it. The pending flag falls only afterwards, which leaves no moment when the
    // tutorial is neither pending nor current.
    CurrentTutorial = tutorial;
    CallSpecificEvent(tutorial->ID());
    while (SpecificEventRunning && SpecificEventRunning()) co_await engine::NextFrame{};
    if (newest) activationPending_ = false;
    tutorial->Activate();
}

void ROOT_TutorialManager::OnLevelFinished(const std::string&) { ForceFinishCurrentTutorial(); }

void ROOT_TutorialManager::ForceFinishCurrentTutorial() {
    // The queue goes first, so that closing the current tutorial does not hand the turn to a
    // waiting one.
    DropWaiting();
    if (activationPending_) {
        ROOT_DebugManager::Log("Pending tutorial activation removed.");
        StopRoutine(currentTutorialActivationRoutine);
        activationPending_ = false;
    }
    // Not an alternative to the branch above: during the wait for a specific event a tutorial is
    // both pending and current, and then both parts run.
    if (ROOT_Tutorial* current = CurrentTutorial) {
        ROOT_DebugManager::Log("REMOVED TUTORIAL : " + current->ID());
        current->CloseTutorial();
    }
    // Returns every tutorial to the armed state, including those just taken from the queue, so
    // their triggers can fire again.
    Refresh();
    TutorialChainActive = false;
    FinishedTutorialsOnLevel.clear();
}

void ROOT_TutorialManager::OnTutorialEventFinished(ROOT_Tutorial* tutorial) {
    if (!tutorial) return;
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // The ids of a running chain are collected and reach the profile together when its last step
    // finishes. A chain cut short by ForceFinishCurrentTutorial therefore stores none of them.
    // Outside a chain each tutorial is stored on its own.
    if (tutorial->IsTutorialChainFinish()) {
        TutorialChainActive = false;
        if (profile) profile->SetSeenChainOfUITutorials(FinishedTutorialsOnLevel);
        FinishedTutorialsOnLevel.clear();
    } else if (TutorialChainActive) {
        FinishedTutorialsOnLevel.push_back(tutorial->ID());
    } else if (profile) {
        profile->SetSeenUITutorial(tutorial->ID());
    }
}

void ROOT_TutorialManager::Refresh() {
    for (auto& tutorial : tutorials) tutorial->Refresh();
}

void ROOT_TutorialManager::TutorialClosed(ROOT_Tutorial* tutorial) {
    // The comparison keeps a late close of an earlier tutorial from clearing one that has become
    // current since.
    if (CurrentTutorial == tutorial) CurrentTutorial = nullptr;
}

// --- Spotlights ---

void ROOT_TutorialManager::SetSpotlightOnTop(bool setLast) {
    engine::GameObject* spot = SpotLight.Get();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::GameObject* canvas = ui ? ui->UITutorialBubbleCanvas.Get() : nullptr;
    // Without the overlay, the bubble canvas or the canvas's parent, the overlay stays where it
    // is.
    if (!spot || !canvas || !canvas->Parent()) return;
    // The overlay becomes a sibling of the bubble canvas, placed after all the other children or
    // before them. ResetSpotlight undoes the move.
    spot->SetParent(canvas->Parent());
    if (setLast) spot->SetAsLastSibling();
    else spot->SetAsFirstSibling();
}

void ROOT_TutorialManager::ResetSpotlight() {
    if (engine::GameObject* spot = SpotLight.Get()) spot->SetParent(_spotlightDefaultParent.Get());
}

// Gives null when the template is gone or cloning fails. The clone keeps the template's parent and
// position.
engine::GameObject* ROOT_TutorialManager::CreateSearchLight() {
    engine::GameObject* original = SearchLight.Get();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::SceneLoader::Clone(original->GetWorld(), *original, original->Parent());
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition(original->GetTransform().Position());
    // Listed so that ResetSpotlights hides the clone too; the caller need not keep track of it.
    AvailableSpotLights.emplace_back(copy);
    return copy;
}

void ROOT_TutorialManager::ResetSpotlights() {
    // Lights are hidden, not destroyed, and stay in the list for later use. Entries whose object
    // no longer exists are skipped.
    for (auto& light : AvailableSpotLights)
        if (engine::GameObject* go = light.Get()) go->SetActive(false);
}

// --- Object handlers ---

void ROOT_TutorialManager::HandleObjectAction(ROOT_Tutorial* tutorial, engine::GameObject* object) {
    // Makes a click finish the step in one of three ways: through the object's button, through its
    // click callback, or, if it has neither, through the blocker's own button and the
    // click-to-continue popup. A button wins when both components are present. A missing blocker
    // does not prevent the wiring of the object's own click.
    if (!tutorial || !object) return;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr;
    if (auto* button = object->GetComponent<engine::Button>()) {
        // The old listener goes before the new one is added, so handling the same object twice
        // leaves one listener and a click finishes one step, not two.
        tutorial->DropButtonClick(button);
        tutorial->KeepButtonClick(button, button->onClick.Add([tutorial] { tutorial->FinishCurrentEvent(); }));
        if (blocker) blocker->Show(button);
        return;
    }
    if (auto* callback = object->GetComponent<ClickCallback>()) {
        // Removed before it is added for the same reason as with buttons: repeated handling must
        // not register the action twice.
        callback->RemoveAction(ActionButtonEventType::ButtonUp, tutorial->finishCurrentEventClickAction);
        callback->AddAction(ActionButtonEventType::ButtonUp, tutorial->finishCurrentEventClickAction);
        if (blocker) blocker->Show(callback);
        return;
    }
    if (blocker) {
        if (engine::Button* own = blocker->Button()) {
            tutorial->DropButtonClick(own);
            tutorial->KeepButtonClick(own, own->onClick.Add([tutorial] { tutorial->FinishCurrentEvent(); }));
        }
        // Show has overloads for a button and for a click callback, so a bare nullptr would be
        // ambiguous; the cast picks the button one.
        blocker->Show(static_cast<engine::Button*>(nullptr));
    }
    tutorial->ShowClickToContinuePopup();
}

void ROOT_TutorialManager::HandleObjectClear(ROOT_Tutorial* tutorial, engine::GameObject* object) {
    if (!tutorial || !object) return;
    // Mirrors HandleObjectAction and must test the components in the same order, or it would look
    // for the listener in a place where it was not added. It removes listeners only and leaves the
    // blocker's display as it is.
    if (auto* button = object->GetComponent<engine::Button>()) {
        tutorial->DropButtonClick(button);
        return;
    }
    if (auto* callback = object->GetComponent<ClickCallback>()) {
        callback->RemoveAction(ActionButtonEventType::ButtonUp, tutorial->finishCurrentEventClickAction);
        return;
    }
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_ButtonBlocker* blocker = ui ? ui->buttonBlocker.Get() : nullptr;
    // An object with neither component had its click placed on the blocker's own button, so that
    // is where it is taken off.
    if (engine::Button* own = blocker ? blocker->Button() : nullptr) tutorial->DropButtonClick(own);
}

}  // namespace Root
