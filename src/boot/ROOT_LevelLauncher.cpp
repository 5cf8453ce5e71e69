/*
 * Takes one piece of content, a level or a cutscene, from its id through loading, play and failure
 * to teardown. UpdateData() runs first: it fills session_, connects the mechanic and loads the
 * sheets that the rest reads. Init() then rebuilds the scene registries and creates a fresh
 * StateManager, whose sub-states drive intro, gameplay, outro and clearing. Delayed work keeps a
 * weak handle to that StateManager and compares it with LevelStateManager, so a level that was
 * left or rebuilt is not acted on. Mechanic-specific work goes through the connected model's level
 * manager, which can be null and is tested before use.
 */
#include "boot/ROOT_LevelLauncher.h"
#include "boot/DebugStart.h"
#include "core/Reach.h"
#include "core/StringExtension.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/StoryLevelSheetData.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/StateManager.h"
#include "boot/LevelClearState.h"
#include "boot/LevelGameplayState.h"
#include "boot/LevelInitState.h"
#include "boot/LevelIntroState.h"
#include "boot/LevelOutroState.h"
#include "boot/ROOT_MainManager.h"
#include "core/Switches.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/IIngameMenu.h"
#include "framework/ILevelManager.h"
#include "framework/IMainManager.h"
#include "framework/ITimeline.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"
#include "minigames/ROOT_MinigameManager.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/LevelFailedPopup.h"
#include "screens/ROOT_IngameMenu.h"
#include "ui/InputManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"
#include "screens/ROOT_SummaryManager.h"
#include "story/Actor.h"
#include "story/BubbleCanvas.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"
#include "story/ROOT_TutorialManager.h"
#include "story/Togglable.h"

namespace Root {

namespace {

// Succeeds only if the whole text is one number that fits. "12" gives 12; "12a" returns false
// although out already holds 12; "99999999999" returns false and leaves out untouched. Callers
// must therefore look at the result, not at out.
bool ParseInt32(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Can be null. LevelManager() tests for that; the other uses in this code come after
// IsMechanicConnected() or after a non-null level manager.
Mechanics::MechanicsModel* CurrentModel() { return Mechanics::MechanicsConnector::CurrentMechanicsModel(); }

}  // namespace

// --- Identity of the content ---

bool ROOT_LevelLauncher::IsContentCutscene(const std::string& contentId) {
    // The match is exact and case-sensitive: "intro" is no cutscene, and it fails as a level id as
    // well.
    return contentId == "Intro" || contentId == "Outro" || contentId == "Credits";
}

// A pure check that leaves session_ alone, unlike TrySetIDs(). "3_12" passes, "3_" and "3_12_v2"
// do not.
bool ROOT_LevelLauncher::IsContentID(const std::string& contentId) {
    if (IsContentCutscene(contentId)) return true;
    int location = -1;
    std::string levelNo;
    SplitLevelID(contentId, location, levelNo);
    return location >= 0 && !levelNo.empty();
}

// Built from the parsed number, not from the id's text, so "3_07_hard" gives "7_hard". LevelFlags
// brings its own underscore. This is the name under which the intro, outro and gameplay sheets are
// looked up.
std::string ROOT_LevelLauncher::LevelName() const { return std::to_string(LevelNo) + LevelFlags; }

// "3_12_hard" gives location 3, level "12" and flags "_hard", underscore included; "3_12" gives
// empty flags. On any failure the outputs are -1 and two empty strings, which is how callers
// recognise a refused id.
void ROOT_LevelLauncher::SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo,
                                      std::string& flags) {
    // Static, so the expression is compiled once and not on each call. The flags part takes
    // letters only.
    static const std::regex pattern(R"(^(\d+)_(\d+)(_[a-zA-Z]+)?$)", std::regex::icase);
    locationNo = -1;
    levelNo.clear();
    flags.clear();
    std::smatch match;
    // Both numbers are parsed into locals first. With "3_99999999999" the location parses but the
    // level does not, and the outputs must then stay reset rather than half filled.
    int location = -1, level = -1;
    // Numbers past a 32-bit integer are not level ids either.
    if (!std::regex_match(levelId, match, pattern) || !ParseInt32(match[1].str(), location) ||
        !ParseInt32(match[2].str(), level))
        return;
    locationNo = location;
    levelNo = match[2].str();
    flags = match[3].str();
}

void ROOT_LevelLauncher::SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo) {
    std::string flags;
    SplitLevelID(levelId, locationNo, levelNo, flags);
}

// An empty or malformed value is ignored and the previous level stays set. The id and its three
// parts change together, after the checks, so they keep describing the same level.
void ROOT_LevelLauncher::SetLevelID(const std::string& value) {
    if (value.empty()) return;
    int location = -1;
    std::string levelNo, flags;
    SplitLevelID(value, location, levelNo, flags);
    if (location < 0 || levelNo.empty()) return;
    int level = -1;
    // The result needs no test: SplitLevelID() hands out a level text only after parsing it
    // successfully.
    ParseInt32(levelNo, level);
    session_.levelId = value;
    LocationNo = location;
    LevelNo = level;
    LevelFlags = flags;
}

// Returns true only when session_ now names the requested content. A refused level id leaves the
// previous level and content id in place, so the caller has to stop on false, as UpdateData()
// does.
bool ROOT_LevelLauncher::TrySetIDs(const std::string& contentId) {
    if (StringExtension::IsBlank(contentId)) return false;
    leftLevelId_.clear();
    if (IsContentCutscene(contentId)) {
        session_.contentId = contentId;
        session_.levelId.clear();
        return true;
    }
    // SetLevelID() reports nothing back, so the id is emptied first: if it is non-empty
    // afterwards, the new id was accepted. The old one is kept aside for the refusal path below.
    const std::string previousLevel = session_.levelId;
    session_.levelId.clear();
    SetLevelID(contentId);
    if (!session_.levelId.empty()) {
        session_.contentId = contentId;
        return true;
    }
    // A malformed id is refused: playing the profile's current level under a name that
    // is not its own would record the result for the wrong level.
    session_.levelId = previousLevel;
    ROOT_DebugManager::PromptError("Not a content id: \"" + contentId + "\"", false);
    return false;
}

// Remembers the id being left, because LevelFinished may be raised after the session is already
// empty. The test keeps a second call, with nothing set any more, from wiping the remembered id.
void ROOT_LevelLauncher::ClearCurrentContentIDs() {
    if (!session_.levelId.empty()) leftLevelId_ = session_.levelId;
    session_ = {};
    LocationNo = -1;
    LevelNo = -1;
    LevelFlags.clear();
}

// A level answers with its type from the profile, a cutscene with its own id and only while an
// intro sheet is loaded. Otherwise the result is empty.
std::string ROOT_LevelLauncher::CurrentContentType() const {
    if (!session_.levelId.empty()) return ROOT_PlayerProfile::GetLevelType(session_.levelId, true);
    if (IsCurrentContentCutscene() && IntroSheet) return session_.contentId;
    return "";
}

// --- Content data ---

void ROOT_LevelLauncher::Choose(const LevelSession& session) {
    // Stores a session for the next load to pick up in TakeChosenSession(). The skips do not wait
    // for that load; they apply at once.
    chosen_ = session;
    SetSkips(session.skips);
}

// A chosen session serves one load, and only the content it was chosen for. If "3_2" was chosen
// but "3_3" is loaded, the choice is dropped and the profile supplies the session. Expects
// TrySetIDs() to have set the ids already.
void ROOT_LevelLauncher::TakeChosenSession() {
    const bool chosen = chosen_ && chosen_->contentId == session_.contentId;
    // Copied out before the reset below, which destroys the object chosen_ holds.
    LevelSession session = chosen ? *chosen_ : ROOT_PlayerProfile::SessionFor(session_.contentId, GetSkips());
    chosen_.reset();
    // The whole session is about to be replaced, so the ids that TrySetIDs() accepted are carried
    // over into the new one.
    session.contentId = session_.contentId;
    session.levelId = session_.levelId;
    session_ = std::move(session);
}

// The id is taken by value because the routine outlives the call that started it: a reference
// could dangle after the first co_await. An id that is refused ends the routine before anything is
// loaded.
engine::Routine ROOT_LevelLauncher::UpdateData(std::string contentId, bool asStoryLevel) {
    if (!TrySetIDs(contentId)) co_return;
    if (IsContentCutscene(contentId)) {
        TakeChosenSession();
        CutsceneRunning = true;
        // IsContentCutscene() has passed, so the three names are the only possibilities: "Intro"
        // gives 1, "Outro" 2 and "Credits" 3.
        const int kind = contentId == "Intro" ? 1 : contentId == "Outro" ? 2 : 3;
        co_await LoadCutsceneSheets(kind);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        co_return;
    }
    TakeChosenSession();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // The mechanic comes from the profile's data for this level. Only when the profile has no such
    // data, and a debug start was chosen, is the type looked up through GetLevelType(). Any other
    // case leaves the key empty.
    std::string key;
    if (const ROOT_LevelData* data = profile ? profile->GetLevelData(session_.levelId) : nullptr) key = data->levelType;
    else if (Service<DebugStart>().Chosen()) key = ROOT_PlayerProfile::GetLevelType(session_.levelId, true);
    session_.mechanic = key;
    // Without a mechanic the level gets no sheets and no location; disconnecting here keeps the
    // previous content's mechanic from staying connected.
    if (key.empty()) {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        co_return;
    }
    // Must come before the sheets load: LoadLevelSheets() reads the mechanic's own config sheet
    // and hands the gameplay sheet to its level manager.
    Mechanics::MechanicsConnector::SetCurrentMechanic(key);
    co_await LoadLevelSheets(asStoryLevel);
    Mechanics::ILevelManager* levelManager = LevelManager();
    if (!levelManager) co_return;
    // The level manager receives the session only once its sheets are in. The location is loaded
    // last and awaited, so this routine does not end before the location routine does.
    levelManager->UpdateData(session_);
    if (ROOT_BalanceManager* balance = Reach<ROOT_BalanceManager>()) balance->ResetParameters();
    if (Mechanics::IMainManager* main = CurrentModel()->MainManager.Get()) co_await main->LoadLocation();
}

// The main spreadsheet has precedence; the connected mechanic's config sheet is asked only when
// the main one yields nothing. The result can still be empty if neither knows the location.
std::string ROOT_LevelLauncher::GetCutscenesSpreadsheetID(const std::string& location) const {
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    std::string id = sheets && sheets->LocationsSheet() ? sheets->LocationsSheet()->GetStorySheet(location) : "";
    if (id.empty() && IsMechanicConnected())
        if (const auto& config = CurrentModel()->ConfigSpreadsheet; config && config->LocationsSheet())
            id = config->LocationsSheet()->GetStorySheet(location);
    return id;
}

// Resolves the level's location, then from it the story and gameplay sheets. A story level finds
// its location in the levels hierarchy, any other level in the locations sheet. If neither lookup
// succeeds, the location stays empty and the later lookups run with an empty name.
engine::Routine ROOT_LevelLauncher::LoadLevelSheets(bool asStoryLevel) {
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    std::string location;
    if (asStoryLevel) {
        if (main && main->LevelsHierarchy)
            if (auto found = main->LevelsHierarchy->GetLevelLocation(session_.levelId)) location = *found;
    } else if (sheets && sheets->LocationsSheet()) {
        location = sheets->LocationsSheet()->FindSceneForContent(session_.levelId);
    }
    const std::string storyID = GetCutscenesSpreadsheetID(location);
    const std::string levelName = LevelName();
    co_await LoadIntroSheet(storyID, levelName);
    co_await LoadOutroSheet(storyID, levelName);
    std::string gameplayID = sheets && sheets->LocationsSheet() ? sheets->LocationsSheet()->GetGameplaySheet(location) : "";
    // Kept for ReloadData(), which reloads intro and outro from the story sheet id without
    // resolving the location again. The gameplay id stored here is the main spreadsheet's, taken
    // before the mechanic's may replace it below.
    _levelAdditionalInfo = {gameplayID, storyID, location};
    if (IsMechanicConnected())
        if (const auto& config = CurrentModel()->ConfigSpreadsheet; config && config->LocationsSheet()) {
            const std::string mechanicID = config->LocationsSheet()->GetGameplaySheet(location);
            // With "A" from the main sheet and "B" from the mechanic, a story level keeps "A" and
            // any other level takes "B". If the main sheet has none, both take "B".
            if (!asStoryLevel || gameplayID.empty()) gameplayID = mechanicID;
        }
    Mechanics::ILevelManager* levelManager = LevelManager();
    if (!levelManager) co_return;
    co_await levelManager->LoadLevelSheets(session_.levelId, gameplayID, levelName, asStoryLevel);
}

// Reloads only the part that is playing: the timeline's type picks the intro, outro or gameplay
// data. A null argument means the current timeline, and with no timeline at all the level manager
// reloads its data. The assets follow in each case, if their manager is there.
engine::Routine ROOT_LevelLauncher::ReloadData(ROOT_Timeline* timeline) {
    if (!timeline) timeline = CurrentTimeline();
    if (timeline) {
        switch (timeline->timelineType) {
            case ROOT_Timeline::TimelineType::Outro:
                co_await LoadOutroSheet(_levelAdditionalInfo.storySpreadsheetID, LevelName());
                break;
            case ROOT_Timeline::TimelineType::Intro:
                co_await LoadIntroSheet(_levelAdditionalInfo.storySpreadsheetID, LevelName());
                break;
            case ROOT_Timeline::TimelineType::Gameplay:
                if (Mechanics::ILevelManager* levelManager = LevelManager()) co_await levelManager->ReloadData();
                break;
        }
    } else if (Mechanics::ILevelManager* levelManager = LevelManager()) {
        co_await levelManager->ReloadData();
    }
    if (ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>()) co_await assets->ReloadData();
}

// --- Starting the level ---

void ROOT_LevelLauncher::Init() {
    // Stays null when the level has no row in the story sheet, which the overload called below
    // accepts. Otherwise it points into the sheet's own map, not at a copy.
    const StoryLevelSheetData* row = nullptr;
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>())
        if (ROOT_MainSpreadSheet* sheets = main->MainSpreadSheet(); sheets && sheets->StoryLevelsSheet)
            if (auto it = sheets->StoryLevelsSheet->rows.find(session_.levelId); it != sheets->StoryLevelsSheet->rows.end())
                row = &it->second;
    Init(row);
}

// Reports the end of a level once per Init(), however many paths lead here. The flag is set and
// the remembered id cleared before the event goes out, so a handler that calls back in raises
// nothing more.
void ROOT_LevelLauncher::FinishLevel() {
    if (levelFinished_) return;
    levelFinished_ = true;
    const std::string levelId = LevelIDLeft();
    leftLevelId_.clear();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLevelFinished(levelId);
}

// Sets up a level whose data UpdateData() has loaded. The order matters: the old machine goes
// first, the registries are refilled before the level manager starts, and the first sub-state is
// entered last, when everything it may look up is ready.
void ROOT_LevelLauncher::Init(const StoryLevelSheetData* levelSheetData) {
    ClearStateManager();
    levelFinished_ = false;
    auto* machine = gameObject()->AddComponent<StateManager>();
    LevelStateManager.Reset(machine);
    machine->Init();
    // Script rows find their minigames by name from here on.
    if (ROOT_MinigameManager* minigames = Reach<ROOT_MinigameManager>()) minigames->Init();
    // These three rebuild the name lookups for togglables, spawned actors and path targets, so the
    // level manager's Init() below does not meet entries from the level before.
    PrepareTogglables();
    PrepareActors();
    PreparePathTargets();
    if (Mechanics::ILevelManager* levelManager = LevelManager()) {
        // A level without a story row (a debug level) initialises with an empty one.
        static const StoryLevelSheetData kNoRow{};
        levelManager->Init(levelSheetData ? *levelSheetData : kNoRow);
        // Days played count from level starts, so a day's first level opens the day.
        if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) {
            const ROOT_TimeManager* clock = Reach<ROOT_TimeManager>();
            // The time manager's day clock is preferred; without that manager the device's local
            // time stands in. The value is cut down to whole seconds for the profile.
            const auto now = clock ? clock->DayClockNow() : ROOT_TimeManager::DeviceLocalNow();
            profile->RecordLevelPlayed(session_.levelId, std::chrono::floor<std::chrono::seconds>(now));
        }
        // Raised after the play has been recorded, so a listener that reads the profile already
        // finds this start in it.
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLevelStarted(session_.levelId);
    }
    // After the level manager, whose set-up may have toggled some.
    InitTogglables();
    LoadInitState();
}

// Destroys what the previous play spawned and empties the list. Entries whose object is already
// gone hold a null handle and are skipped.
void ROOT_LevelLauncher::PrepareActors() {
    for (auto& [name, actor] : SpawnedActors)
        if (engine::GameObject* object = actor.Get()) GetWorld().Destroy(object);
    SpawnedActors.clear();
}

// Reinitialises the togglables already known and adds those found in the scenes. Newly found ones
// are not initialised here; in Init() that is left to InitTogglables().
void ROOT_LevelLauncher::PrepareTogglables() {
    // Entries of destroyed objects go first. The next loop relies on it, as it uses the handles
    // without a null test, and a new object of the same name can then take the freed entry.
    std::erase_if(TogglableObjects, [](const auto& entry) { return !entry.second.Get(); });
    for (auto& [name, togglable] : TogglableObjects) togglable.Get()->Init();
    UsedTogglables.clear();
    // Inactive ones too: a scene switched off is still switched on by name.
    for (Togglable* togglable : GetWorld().FindObjectsOfType<Togglable>(true)) {
        const std::string& name = togglable->GetGameObject().Name();
        // The first togglable registered under a name keeps it; a second one only causes the
        // warning and cannot be found by name. Meeting the same object again on a later call is no
        // duplicate.
        auto [it, added] = TogglableObjects.try_emplace(name, togglable);
        if (!added && it->second.Get() != togglable)
            ROOT_DebugManager::PromptWarning("TOGGLABLE: two togglables the same name " + name);
    }
}

void ROOT_LevelLauncher::InitTogglables() {
    for (auto& [name, togglable] : TogglableObjects)
        if (Togglable* t = togglable.Get()) t->Init();
}

// Null and components of another kind fall out at the cast. The list holds each togglable at most
// once, so repeated use of one adds nothing.
void ROOT_LevelLauncher::AddUsedTogglable(engine::Component* component) {
    auto* togglable = dynamic_cast<Togglable*>(component);
    if (!togglable) return;
    if (std::none_of(UsedTogglables.begin(), UsedTogglables.end(), [&](const auto& t) { return t.Get() == togglable; }))
        UsedTogglables.emplace_back(togglable);
}

// The two results separate three cases: listed with a pointer is a live object, listed with null
// is a known name whose object was destroyed, and not listed is a name that was not registered.
engine::Component* ROOT_LevelLauncher::FindTogglable(const std::string& name, bool& listed) const {
    auto it = TogglableObjects.find(name);
    listed = it != TogglableObjects.end();
    return listed ? it->second.Get() : nullptr;
}

void ROOT_LevelLauncher::PreparePathTargets() {
    PathTargets.clear();
    for (ROOT_PathTarget* target : GetWorld().FindObjectsOfType<ROOT_PathTarget>())
        PathTargets.emplace_back(target);
}

// Registers an actor under its object's name at the end of the frame, so a name given after
// creation but within the same frame is the one used. The weak handle covers an actor destroyed
// during the wait.
engine::Routine ROOT_LevelLauncher::ActorNamesValidate(engine::Weak<Actor> actor) {
    co_await engine::EndOfFrame{};
    Actor* self = actor.Get();
    if (!self) co_return;
    const std::string name = self->gameObject()->Name();
    auto [it, added] = allActors.try_emplace(name, actor);
    if (added) co_return;
    // The name belonged to an actor that no longer exists, so the new one takes it over without a
    // warning.
    if (!it->second.Get()) {
        it->second = actor;
        co_return;
    }
    // Another live actor holds the name. It stays registered, and this one is not reachable
    // through allActors. Validating the same actor twice ends here without a warning.
    if (it->second.Get() != self) ROOT_DebugManager::LogTimelineWarning("Duplicated Actor names on the scene", name);
}

// Uses the same contract as FindTogglable(): listed together with null means the object was
// spawned but has since been destroyed.
engine::GameObject* ROOT_LevelLauncher::SpawnedActor(const std::string& name, bool& listed) const {
    auto it = SpawnedActors.find(name);
    listed = it != SpawnedActors.end();
    return listed ? it->second.Get() : nullptr;
}

// Passing null removes the name, so a later SpawnedActor() reports it as not listed. An existing
// entry is replaced without destroying the object it held.
void ROOT_LevelLauncher::SetSpawnedActor(const std::string& name, engine::GameObject* object) {
    if (object) SpawnedActors[name] = object;
    else SpawnedActors.erase(name);
}

// Looks only at the templates already held; unlike GetActorPrefab(), a miss does not fetch the
// loaded ones.
bool ROOT_LevelLauncher::IsActorPrefab(const std::string& actorName) const {
    return ActorPrefabs.find(FUNCTIONS::GetActorPrefabName(actorName)) != ActorPrefabs.end();
}

namespace {

// The template's root carries an Actor, or a kind derived from it.
bool TemplateHasActor(const engine::ObjectTemplate& prefab) {
    const nlohmann::json* node = prefab.Node();
    if (!node || !node->is_object()) return false;
    auto components = node->find("components");
    if (components == node->end() || !components->is_array()) return false;
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    const engine::ComponentType* actor = registry.Find(typeid(Actor));
    for (const nlohmann::json& component : *components) {
        // Entries without a readable type name are passed over instead of failing the whole
        // template, and so are type names the registry does not know.
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
        const engine::ComponentType* type = registry.Find(component["type"].get<std::string>());
        if (type && actor && type->IsA(actor)) return true;
    }
    return false;
}

}  // namespace

// Returns null, after logging, if the template is unknown or carries no Actor. The pointer leads
// into ActorPrefabs, whose content a later miss may replace, so do not keep it across another
// call.
const engine::ObjectTemplate* ROOT_LevelLauncher::GetActorPrefab(const std::string& actorName) const {
    const std::string key = FUNCTIONS::GetActorPrefabName(actorName);
    auto it = ActorPrefabs.find(key);
    if (it == ActorPrefabs.end())
        if (const ROOT_AssetsManager* assets = Reach<ROOT_AssetsManager>())
            if (const auto& actors = assets->CurrentLoadedData().actors) {
                // Copies the whole set of loaded templates over the held one. The iterator from
                // the first search is invalid after that, hence the second search.
                ActorPrefabs = *actors;
                it = ActorPrefabs.find(key);
            }
    if (it == ActorPrefabs.end()) {
        ROOT_DebugManager::LogError("No actor template found for actor " + actorName);
        return nullptr;
    }
    if (!TemplateHasActor(it->second)) {
        ROOT_DebugManager::LogError("Actor template " + key + " has no Actor component");
        return nullptr;
    }
    return &it->second;
}

// Only starts the check; the actor appears in allActors at the end of the frame at the earliest.
void ROOT_LevelLauncher::ValidateActorName(Actor& actor) { StartRoutine(ActorNamesValidate(engine::Weak<Actor>(&actor))); }

ROOT_PathTarget* ROOT_LevelLauncher::FindActivePathTarget(const std::string& name) const {
    return FUNCTIONS::FindActiveListElementByName(&PathTargets, name);
}

ROOT_PathTarget* ROOT_LevelLauncher::FindPathTarget(const std::string& name) const {
    return FUNCTIONS::FindListElementByName(&PathTargets, name);
}

// Entries whose actor was destroyed stay in allActors as null handles and are left out here, so
// the list holds live actors only.
std::vector<Actor*> ROOT_LevelLauncher::GetActorsList() const {
    std::vector<Actor*> list;
    for (const auto& [name, actor] : allActors)
        if (Actor* a = actor.Get()) list.push_back(a);
    return list;
}

// Reaches registered actors that have a PathWalker. One that registers after this call is not
// frozen by it, though AreActorsPaused is already true.
void ROOT_LevelLauncher::PauseActors() {
    for (const auto& [name, registered] : allActors)
        if (Actor* actor = registered.Get())
            if (auto* walker = actor->GetComponent<PathWalker>()) walker->Freeze();
    AreActorsPaused = true;
}

void ROOT_LevelLauncher::ResumeActors() {
    for (const auto& [name, registered] : allActors)
        if (Actor* actor = registered.Get())
            if (auto* walker = actor->GetComponent<PathWalker>()) walker->Resume();
    AreActorsPaused = false;
}

// --- What is playing ---

bool ROOT_LevelLauncher::IsPlayingGameplay() const {
    // Cutscene content has no level id and so can never count as gameplay.
    if (session_.levelId.empty()) return false;
    // Two signs count, the level manager's own word or a gameplay timeline: a mechanic may be in
    // play with no timeline running.
    if (Mechanics::ILevelManager* levelManager = LevelManager(); levelManager && levelManager->IsDuringGameplay())
        return true;
    const ROOT_Timeline* timeline = CurrentTimeline();
    return timeline && timeline->timelineType == ROOT_Timeline::TimelineType::Gameplay;
}

// Any timeline that is not part of gameplay counts, so a level's intro and outro are cutscenes
// here too.
bool ROOT_LevelLauncher::IsPlayingCutscene() const {
    return !session_.contentId.empty() && !IsPlayingGameplay() && CurrentTimeline();
}

bool ROOT_LevelLauncher::IsPlayingContent() const {
    return !session_.contentId.empty() && (IsPlayingGameplay() || CurrentTimeline());
}

bool ROOT_LevelLauncher::IsPlayingIntro() const {
    // IsPlayingCutscene() has already established that there is a timeline, which is why it is
    // dereferenced without a test. Keep this order.
    return IsPlayingCutscene() && CurrentTimeline()->timelineType == ROOT_Timeline::TimelineType::Intro;
}

bool ROOT_LevelLauncher::IsPlayingOutro() const {
    return IsPlayingCutscene() && CurrentTimeline()->timelineType == ROOT_Timeline::TimelineType::Outro;
}

// --- The level sub-state machine ---

void ROOT_LevelLauncher::LoadInitState() {
    // Does nothing when there is no machine, for instance after Cleanup(). The same holds for the
    // four loaders that follow.
    if (StateManager* machine = LevelStateManager.Get()) machine->Set<LevelInitState>(false);
}
void ROOT_LevelLauncher::LoadIntroState() {
    if (StateManager* machine = LevelStateManager.Get()) machine->Set<LevelIntroState>(false);
}
void ROOT_LevelLauncher::LoadGameplayState() {
    if (StateManager* machine = LevelStateManager.Get()) machine->Set<LevelGameplayState>(false);
}
void ROOT_LevelLauncher::LoadOutroState() {
    if (StateManager* machine = LevelStateManager.Get()) machine->Set<LevelOutroState>(false);
}
void ROOT_LevelLauncher::LoadClearState() {
    if (StateManager* machine = LevelStateManager.Get()) machine->Set<LevelClearState>(false);
}

// Moves the level on to its next sub-state. Leaving the content altogether goes through the main
// manager's OnTransition() instead, as in Exit().
void ROOT_LevelLauncher::OnTransition() {
    if (StateManager* machine = LevelStateManager.Get()) machine->OnTransition();
}

void ROOT_LevelLauncher::ClearStateManager() {
    StateManager* machine = LevelStateManager.Get();
    if (!machine) return;
    // The handle is dropped before the machine is cleared, so code that runs while the sub-state
    // ends finds no machine and cannot set a new sub-state on one that is going away.
    LevelStateManager.Reset(nullptr);
    machine->Clear();
    GetWorld().Destroy(machine);
}

void ROOT_LevelLauncher::TransitionNextFrame() { StartRoutine(TransitionAfterFrame()); }

engine::Routine ROOT_LevelLauncher::TransitionAfterFrame() {
    engine::Weak<StateManager> machine = LevelStateManager;
    co_await engine::NextFrame{};
    // Only the machine that asked: a level left or rebuilt meanwhile is not moved on.
    if (machine.Get() && machine.Get() == LevelStateManager.Get()) machine->OnTransition();
}

// --- Parts applied without playing ---

void ROOT_LevelLauncher::DoGameplayComplete() {
    Mechanics::ILevelManager* levelManager = LevelManager();
    if (!levelManager) return;
    // Marks the gameplay as started although nobody played it. gameplayPlayed_ stays as it is, so
    // the two flags tell a played gameplay from an applied one.
    GameplayStarted = true;
    levelManager->SkipGameplay();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Without a profile or data for this level, the second argument of CompleteLevel() is simply
    // false.
    const ROOT_LevelData* data = profile ? profile->GetLevelData(session_.levelId) : nullptr;
    levelManager->CompleteLevel(session_.levelId, data && data->levelType == "ML");
}

void ROOT_LevelLauncher::DoGameplaySkip() {
    if (Mechanics::ILevelManager* levelManager = LevelManager()) levelManager->SkipGameplay();
}

// Acts at once on the running level: no sub-state is left and no frame is waited for, in contrast
// to PrepareDataForOutro().
void ROOT_LevelLauncher::SkipToOutro(bool completeGameplay) {
    DoIntroSkip();
    if (completeGameplay) DoGameplayComplete();
    else DoGameplaySkip();
}

// Tears down first and applies the intro a frame later. Clear() destroys spawned actors and
// reinitialises togglables, so a skip applied before it would lose what it had done to them.
engine::Routine ROOT_LevelLauncher::PrepareDataForGameplay() {
    LeaveStateAndClear(false);
    co_await engine::NextFrame{};
    DoIntroSkip();
}

engine::Routine ROOT_LevelLauncher::PrepareDataForOutro(bool completeGameplay) {
    // Reset right before the teardown, so a true value read afterwards can only come from that
    // teardown and not from an earlier play.
    playedGameplayCompleted_ = false;
    LeaveStateAndClear(false);
    // A played gameplay is completed by its own teardown: completing it again would raise
    // LevelComplete a second time (achievements counting the level twice) and save again.
    const bool completedByTeardown = playedGameplayCompleted_;
    co_await engine::NextFrame{};
    DoIntroSkip();
    co_await engine::NextFrame{};
    if (completeGameplay && completedByTeardown) {
        // The teardown has completed the level already. What remains is to mark the gameplay as
        // started, which Clear() had just reset, and to apply its skipped state.
        GameplayStarted = true;
        DoGameplaySkip();
    } else if (completeGameplay) {
        DoGameplayComplete();
    } else {
        DoGameplaySkip();
    }
}

// --- Gameplay and results ---

void ROOT_LevelLauncher::PlayGameplay() {
    // Both flags are set before any other step, so the calls below already see a gameplay that has
    // begun.
    GameplayStarted = true;
    gameplayPlayed_ = true;
    if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->Init();
    Mechanics::ILevelManager* levelManager = LevelManager();
    // The game menu hides its buttons and forwards to the mechanic's; without one the
    // mechanic's menu is told directly.
    if (ROOT_IngameMenu* game = Reach<ROOT_IngameMenu>()) game->StartGameplay(false);
    else if (Mechanics::IIngameMenu* menu = IsMechanicConnected() ? CurrentModel()->IngameMenu.Get() : nullptr)
        menu->StartGameplay(false);
    // The mechanic prepares before the input is pointed at it, and its StartGameplay() comes last,
    // once menu, input and main gameplay are set.
    if (levelManager) levelManager->PrepareGameplay();
    // The player controllers interpret taps for the mechanic this content plays.
    if (InputManager* input = Reach<InputManager>()) input->RefreshPlayerControllerMechanic(CurrentContentType());
    StartMainGameplay();
    if (levelManager) levelManager->StartGameplay();
}

// Ends in one of two ways: the summary popup takes over, or the level moves on by itself. Null
// rewards mean there is nothing to show and lead to the second.
void ROOT_LevelLauncher::CompleteLevel() {
    Mechanics::ILevelManager* levelManager = LevelManager();
    std::shared_ptr<LevelRewardData> rewards = levelManager ? levelManager->CollectRewards() : nullptr;
    if (rewards) {
        // The summary's continue moves the level on.
        if (ROOT_SummaryManager* summary = Reach<ROOT_SummaryManager>()) {
            summary->ShowSummaryPopup(*rewards);
            return;
        }
        ROOT_DebugManager::LogWarning("Level summary: no summary manager in the scenes; the level moves on");
    }
    // Without a summary to wait for the level moves on. The request waits a frame: asked
    // from the clear sub-state's start inside a transition, it would be dropped and the
    // level would never leave.
    TransitionNextFrame();
}

// Three outcomes: autoplay completes the level, a scene set without the popup gives up, and
// otherwise the player chooses between retry (soft) and giving up (hard).
void ROOT_LevelLauncher::FailLevel() {
    ROOT_DebugManager* debug = Reach<ROOT_DebugManager>();
    if (debug && debug->autoplay) {
        ROOT_DebugManager::Log("<color=orange>Autoplay: </color>Finish mission with status - fail, score: " +
                               std::to_string(MainGameplayScore()));
        // The line above is the debug tools' own; this one says what the profile will hold.
        ROOT_DebugManager::Log("<color=orange>Autoplay: </color>the failed level is recorded as completed (a forced completion)");
        CompleteLevel();
        return;
    }
    LevelFailedPopup* popup = Reach<LevelFailedPopup>();
    if (!popup) {
        // A scene set without the question: the level is given up, a frame later so that the
        // clear sub-state has finished starting. A retry would replay a level that fails by
        // itself for ever.
        ROOT_DebugManager::LogError("Level failed: no failed-level popup in the scenes; giving up");
        StartRoutine(GiveUpAfterFrame());
        return;
    }
    // A tutorial of the play that ended would point past the question and block its buttons.
    if (ROOT_TutorialManager* tutorials = Reach<ROOT_TutorialManager>()) tutorials->ForceFinishCurrentTutorial();
    // Only the level that failed is answered for: one left or rebuilt meanwhile is not.
    engine::Weak<StateManager> machine = LevelStateManager;
    // Captures the weak handle by value, since the popup may be answered many frames after this
    // method has returned.
    const auto stillHere = [this, machine] { return machine.Get() && machine.Get() == LevelStateManager.Get(); };
    popup->Open([this, stillHere] { if (stillHere()) SoftFailLevel(); },
                [this, stillHere] { if (stillHere()) HardFailLevel(); });
}

// The machine is noted before the wait and compared after it, as in TransitionAfterFrame(), so the
// failure cannot hit a level started in between.
engine::Routine ROOT_LevelLauncher::GiveUpAfterFrame() {
    engine::Weak<StateManager> machine = LevelStateManager;
    co_await engine::NextFrame{};
    if (machine.Get() && machine.Get() == LevelStateManager.Get()) HardFailLevel();
}

// The player retries: the end of this attempt is announced, the level manager is told, and the
// same content is replayed. No LevelFailed event is raised, since the level is not given up.
void ROOT_LevelLauncher::SoftFailLevel() {
    const std::string id = session_.levelId;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLevelEnded(id);
    if (Mechanics::ILevelManager* levelManager = LevelManager()) levelManager->OnLevelSoftFailed();
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    if (!main) return;
    if (Service<DebugStart>().Chosen()) main->ReplayDebugLevel();
    else main->ReplayContent();
}

void ROOT_LevelLauncher::HardFailLevel() {
    // Copied because the id is needed again for OnLevelFailed(), after event handlers and the
    // level manager have run and may have changed the session.
    const std::string id = session_.levelId;
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (hub) hub->OnLevelEnded(id);
    ROOT_MainManager* main = Reach<ROOT_MainManager>();
    // A debug level only moves on: no LevelFailed event, no hard-fail call to the mechanic and no
    // return to the map.
    if (Service<DebugStart>().Chosen()) {
        if (main) main->OnTransition();
        return;
    }
    if (Mechanics::ILevelManager* levelManager = LevelManager()) levelManager->OnLevelHardFailed();
    if (hub) hub->OnLevelFailed(id);
    OnLevelFailedOnDeclineDelegate();
    // Last, because it disconnects the mechanic that OnLevelHardFailed() above still needs.
    Cleanup();
}

void ROOT_LevelLauncher::OnLevelFailedOnDeclineDelegate() {
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->LoadMap();
    // Setting the map cleared the level state, which raised LevelFinished with the level's id;
    // a level played in the story (not watched on its own) says so once more, with the id of
    // now: none, the level was left.
    if (!IsCutsceneStandalone)
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLevelFinished(LevelID());
}

// IsRestarting is true only while the level manager's Restart() call runs, so code called from
// there can tell a restart from a first start.
void ROOT_LevelLauncher::Restart() {
    IsRestarting = true;
    if (Mechanics::ILevelManager* levelManager = LevelManager()) levelManager->Restart();
    IsRestarting = false;
}

// Starts again from the given row without loading sheets or reconnecting a mechanic, so it relies
// on those of the current content still being in place.
void ROOT_LevelLauncher::SoftRestart(const StoryLevelSheetData& levelData) {
    TrySetIDs(std::string(levelData.level));
    Init(&levelData);
}

// The event goes out first, while session_ still holds the id that listeners need. Cleanup()
// follows the transition because it removes the sheets and the mechanic.
void ROOT_LevelLauncher::Exit() {
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLevelEnded(session_.levelId);
    if (ROOT_MainManager* main = Reach<ROOT_MainManager>()) main->OnTransition();
    Cleanup();
    CutsceneRunning = false;
}

// Without a UI manager or a summary popup the answer is false, not an error.
bool ROOT_LevelLauncher::SummaryShowing() const {
    const ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    const Popup* summary = ui ? ui->summaryPopup.Get() : nullptr;
    return summary && summary->IsVisible();
}

// --- Tearing down ---

void ROOT_LevelLauncher::StateTransitionClear() {
    // Nothing of the part that ended speaks on into the next one: a story line that ran out
    // by its own time leaves its tap-to-continue popup open, and the next part's first tap
    // would only close it.
    if (BubbleCanvas* bubbles = BubbleCanvas::Main()) bubbles->HideAllBubbles();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>())
        for (Popup* popup : {ui->clickToContinuePopup.Get(), ui->clickToContinueTutorialPopup.Get()})
            if (popup && popup->IsOpen()) popup->Close();
    if (ROOT_HintManager* hints = Reach<ROOT_HintManager>()) hints->Clear();
    // The start-of-gameplay banner never outlives the gameplay sub-state.
    if (ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>()) menu->ResetStartGameplayInfo();
    // The timeline of the part that ended goes, but this method itself leaves spawned actors,
    // togglables and the mechanic's level data for the next part. Clear() is the one that resets
    // those.
    DestroyCurrentTimeline();
    // The mechanic's in-game briefing; its objectives panel stays, a side objective shows there.
    if (Mechanics::IIngameMenu* menu = IsMechanicConnected() ? CurrentModel()->IngameMenu.Get() : nullptr)
        menu->DisableIngameBriefing(nullptr);
}

// Returns the level to its state before play while keeping sheets, session and mechanic, so a part
// can be prepared again without loading. cleanNow reaches only the mechanic's timeline.
void ROOT_LevelLauncher::Clear(bool cleanNow) {
    ClearTimelines();
    if (IsMechanicConnected())
        if (Mechanics::ITimeline* timeline = CurrentModel()->Timeline.Get()) timeline->OnClear(cleanNow);
    // Path targets and togglables are collected anew rather than just emptied, because whatever is
    // applied next looks them up by name without another Init().
    PreparePathTargets();
    PrepareActors();
    ClearAllActorsDictionary();
    PrepareTogglables();
    if (Mechanics::ILevelManager* levelManager = LevelManager()) levelManager->Clear();
    GameplayStarted = false;
    gameplayPlayed_ = false;
}

// The sub-state ends first, while the timelines, actors and mechanic data it may touch still
// exist. The machine itself survives, so another sub-state can be set on it, unlike after
// ClearStateManager().
void ROOT_LevelLauncher::LeaveStateAndClear(bool cleanNow) {
    if (StateManager* machine = LevelStateManager.Get()) machine->Clear();
    Clear(cleanNow);
}

// The final teardown of a piece of content; after it a new UpdateData() is needed before anything
// can play. The machine is cleared before the mechanic is disconnected, so an ending sub-state can
// still reach its level manager. The ids in session_ are not touched.
void ROOT_LevelLauncher::Cleanup() {
    IntroSheet.reset();
    OutroSheet.reset();
    _levelAdditionalInfo = {};
    ClearStateManager();
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
}

// --- The connected mechanic ---

Mechanics::ILevelManager* ROOT_LevelLauncher::LevelManager() {
    // Null either because no model is connected or because the model holds no live level manager.
    // Callers treat both alike, as having no gameplay to drive.
    Mechanics::MechanicsModel* model = CurrentModel();
    return model ? model->LevelManager.Get() : nullptr;
}

bool ROOT_LevelLauncher::IsMechanicConnected() { return Mechanics::MechanicsConnector::IsMechanicConnected(); }

bool ROOT_LevelLauncher::CanPlayGameplay() const {
    Mechanics::ILevelManager* levelManager = LevelManager();
    return !SkipGameplay && IsMechanicConnected() && levelManager && levelManager->GameplaySheetValid();
}

// True where CanPlayGameplay() fails for one reason only, an invalid sheet, and debug mode is off.
// With SkipGameplay set or no mechanic connected both are false; in debug mode a broken sheet does
// not hold the level.
bool ROOT_LevelLauncher::BrokenSheetHoldsLevel() const {
    Mechanics::ILevelManager* levelManager = LevelManager();
    return !SkipGameplay && IsMechanicConnected() && levelManager && !levelManager->GameplaySheetValid() &&
           !Reach<Switches>().DebugMode();
}

void ROOT_LevelLauncher::ReportBrokenGameplaySheet() const {
    ROOT_DebugManager::PromptError("Gameplay sheet of level " + session_.levelId + " is not valid: the level is not completed", false);
}

}  // namespace Root
