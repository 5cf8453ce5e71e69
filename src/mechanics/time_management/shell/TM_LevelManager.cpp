/*
 * Loads a level's script and order tables, applies them to the objects in the scene, and takes the
 * gameplay script from creation to its finish or skip. LoadLevelSheets fills the sheets that Clear
 * and PrepareComponentsForGameplay read later, so it has to complete before Init for the tables to
 * take effect. Init then runs Clear, the profile update and the preparation, in that order.
 * PrepareGameplay builds the script's timeline, StartMechanicGameplay plays it, and a skip or
 * finish destroys it. Scene objects are kept in weak slots that may have gone empty, so code
 * reading them tests each one first.
 */
#include "mechanics/time_management/shell/TM_LevelManager.h"

#include <algorithm>

#include "content/ROOT_Chapter.h"
#include "content/ROOT_Episode.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "minigames/ROOT_Minigame.h"
#include "progress/LevelRewardData.h"
#include "story/ROOT_Timeline.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/TM_PlayerController.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCatalogue.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LocationConnector.h"
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"
#include "mechanics/time_management/shell/TM_OrdersSheet.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/InputManager.h"

namespace TimeManagement {

namespace {

// With no current world the list is empty, so callers loop over the result without a check of
// their own. Passing true also finds the stations that are hidden at the moment.
template <class T>
std::vector<T*> SceneObjects(bool includeInactive) {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

Root::ROOT_TimeManager* TimeManager() {
    return Root::Reach<Root::ROOT_TimeManager>();
}

// The level manager, the mechanic's timeline and the script share one object; the registry's
// timeline is the fallback for a scene that keeps them apart.
TM_Timeline* MechanicTimeline(const engine::GameObject& own) {
    if (TM_Timeline* timeline = own.GetComponent<TM_Timeline>()) return timeline;
    return Root::Reach<TM_Timeline>();
}

// Climbs until an object has no parent; an object without one is its own root. CheckoutRegister
// reads the location number from that root's name.
engine::GameObject& RootOf(engine::GameObject& object) {
    engine::GameObject* at = &object;
    while (at->Parent()) at = at->Parent();
    return *at;
}

}  // namespace

TM_LevelManager::TM_LevelManager() = default;
TM_LevelManager::~TM_LevelManager() = default;

void TM_LevelManager::Start() {
    BaseLevelManager::Start();
    Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
    // Without a hub neither handler is registered, and queued minigame starts stay where they are,
    // because the finish handler below is what runs them.
    if (!hub) return;
    // The main gameplay is a minigame too and raises both events; it is no minigame inside the
    // level, else every queued start would wait for the level to end.
    hub->MinigameStarted.Add(this, [this](Root::ROOT_Minigame* minigame) {
        // The comparison uses the slot that TM_MainGameplay fills. A null minigame gets past this
        // test and still marks a minigame as active.
        if (minigame && minigame == _mainGameplay.Get()) return;
        Root::ROOT_DebugManager::Log("MinigameStarted");
        _currentActiveGameplayMinigame.Reset(minigame);
        SetMinigameIsActive(true);
    });
    hub->MinigameFinished.Add(this, [this](Root::ROOT_Minigame* minigame) {
        if (minigame && minigame == _mainGameplay.Get()) return;
        Root::ROOT_DebugManager::Log("MinigameFinished");
        _currentActiveGameplayMinigame.Reset();
        SetMinigameIsActive(false);
        // One waiting start per finished minigame: the next waits for this one to end.
        if (minigamesToStartQueue.empty()) return;
        // The entry leaves the queue before it runs, so a start that queues another one, or that
        // finishes at once and re-enters this handler, does not meet itself at the front.
        std::function<void()> next = std::move(minigamesToStartQueue.front());
        minigamesToStartQueue.pop_front();
        if (next) next();
    });
}

// --- The level's tables ---

engine::Routine TM_LevelManager::LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                                 bool asStoryLevel) {
    // The strings are taken by value because this coroutine suspends several times: a reference to
    // a caller's temporary could dangle by the time the later sheets are requested.
    auto scriptRequest = Root::SheetReader::GetSheet(gameplayDocumentId, levelName);
    {
        // The poll lives in the coroutine's frame for the whole wait, which is what lets the
        // lambda hold it by reference and keep its state from one check to the next.
        Root::SheetRequestPoll poll;
        co_await engine::WaitUntil([&poll, &scriptRequest] { return poll.Check({scriptRequest}); });
    }
    // The sheet is built from the request's data before the request is disposed; the four tables
    // further down keep the same order.
    GameplaySheet = std::make_unique<Root::TimelineSheet>(scriptRequest->Data(), "LevelGameplayTimeline");
    scriptRequest->Dispose();

    co_await BaseLevelManager::LoadLevelSheets(levelId, gameplayDocumentId, levelName, asStoryLevel);

    // All four requests are made before the single wait, so the level waits for the slowest of
    // them and not for one after another.
    auto orders = Root::SheetReader::GetSheet(gameplayDocumentId, "Orders");
    auto targets = Root::SheetReader::GetSheet(gameplayDocumentId, "OrderTargets");
    auto customers = Root::SheetReader::GetSheet(gameplayDocumentId, "Customers");
    auto critters = Root::SheetReader::GetSheet(gameplayDocumentId, "Critter");
    const std::string key = LevelKey(levelId);
    {
        Root::SheetRequestPoll poll;
        co_await engine::WaitUntil(
            [&poll, &orders, &targets, &customers, &critters] { return poll.Check({orders, targets, customers, critters}); });
    }
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    const std::string document = config ? config->GameplaySpreadSheetName : std::string();
    // With a document called Book and level L7 the orders table is shown as "Book(L7)/Orders";
    // without a configuration the document part is empty and it reads "(L7)/Orders".
    auto displayName = [&](const char* sheet) { return document + "(" + levelId + ")/" + sheet; };
    OrderSheet = std::make_unique<TM_OrdersSheet>(orders->Data(), key, displayName("Orders"));
    orders->Dispose();
    CustomerSheet = std::make_unique<TM_CustomerSheet>(customers->Data(), key, displayName("Customers"));
    customers->Dispose();
    OrderTargetsSheet = std::make_unique<TM_OrderTargetsSheet>(targets->Data(), key, displayName("OrderTargets"));
    targets->Dispose();
    CritterSheet = std::make_unique<TM_CritterSheet>(critters->Data(), key, displayName("Critters"));
    critters->Dispose();
}

// A sheet that loaded but holds no rows counts as invalid too, and the scene, theme and actor
// lists then come back empty.
bool TM_LevelManager::GameplaySheetValid() const { return GameplaySheet && !GameplaySheet->data.empty(); }

std::vector<std::string> TM_LevelManager::GetAllScenes() const {
    return GameplaySheetValid() ? GameplaySheet->GetAllScenes() : std::vector<std::string>{};
}

std::vector<std::string> TM_LevelManager::GetAllThemes() const {
    return GameplaySheetValid() ? GameplaySheet->GetAllThemes() : std::vector<std::string>{};
}

std::vector<std::string> TM_LevelManager::GetAllActors() const {
    std::vector<std::string> actors;
    if (!GameplaySheetValid()) return actors;
    actors = GameplaySheet->GetAllActors();
    auto add = [&actors](const std::string& name) {
        // Drops empty names, names starting with # and names already listed, and keeps the order
        // of first appearance. The names taken straight from the sheet's own list do not pass
        // through this filter.
        if (!name.empty() && !name.starts_with("#") && std::find(actors.begin(), actors.end(), name) == actors.end())
            actors.push_back(name);
    };
    // Workers and story customers that INIT_PC and INIT_SC make from their templates: without
    // them a level entered without an intro that spawns its staff has nobody to serve.
    for (const Root::TimelineSheetRow& row : GameplaySheet->data) {
        const std::string event = row.EventName();
        if (event == "INIT_PC" && !row.actors.empty()) {
            // An INIT_PC row gives one worker, described by its first entry, and a row whose
            // parameters hold no actorName adds nobody. In an INIT_SC row every entry is an actor
            // of its own.
            const Root::FUNCTIONS::ParamTable params = Root::FUNCTIONS::GetTimelineParams(row.actors.front(), "actorName");
            const auto name = params.find("actorName");
            if (name != params.end()) add(Root::FUNCTIONS::GetActorPrefabName(name->second));
        } else if (event == "INIT_SC") {
            for (const std::string& entry : row.actors) add(Root::FUNCTIONS::GetActorPrefabName(entry));
        }
    }
    // Customers come from the Customers groups that ORDER and SIMPLE_SERVICE rows name.
    for (const Root::TimelineSheetRow& row : GameplaySheet->data) {
        const std::string event = row.EventName();
        if (event != "ORDER" && event != "SIMPLE_SERVICE") continue;
        for (const std::string& entry : row.actors) {
            // The group is the text before the first underscore: "Guests_2" gives "Guests".
            // Without an underscore find returns npos and substr keeps the whole entry.
            const std::string group = entry.substr(0, entry.find('_'));
            // Every name of the group is listed, since GetCustomerName picks one at random later
            // and any of them may be needed. With no customer sheet the group itself serves as the
            // name, as it does there.
            const std::vector<std::string> names = CustomerSheet ? CustomerSheet->GetAll(group) : std::vector<std::string>{group};
            for (const std::string& name : names) add(name);
        }
    }
    return actors;
}

// --- A level's life ---

void TM_LevelManager::Init(const Root::StoryLevelSheetData& storyRow) {
    // Runs before the preparation because that appends to the maker and cooker lists, and because
    // it rebuilds the available items from the sheets just loaded.
    Clear();
    // The level and number are copied into members first, and the stored row is then given those
    // members, so these two fields do not depend on storage that belongs to the caller's row.
    levelDataId_ = std::string(storyRow.level);
    levelDataNumber_ = std::string(storyRow.number);
    levelData = storyRow;
    levelData->level = levelDataId_;
    levelData->number = levelDataNumber_;
    // An ID set earlier wins; the row's own level is used when there is none yet.
    if (LevelID().empty()) SetLevelID(levelDataId_);
    InitAfterClear();
    PrepareComponentsForGameplay();
}

// Empties the three spawn slots even when the rest is skipped, so that the preparation fills them
// anew from the connector or the tags.
void TM_LevelManager::InitAfterClear() {
    globalSpawn.Reset();
    globalDespawn.Reset();
    globalForceDespawn.Reset();
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // A cutscene played on its own leaves the profile untouched: no unlock, no current episode or
    // chapter, no last played level.
    if (launcher && launcher->CutsceneStandalone()) return;
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    if (!profile) return;
    const std::string levelId = LevelID();
    if (Root::ROOT_LevelData* record = profile->GetLevelData(levelId)) record->unlocked = true;
    profile->SetUnlockAnimationPlayed(levelId);
    const std::string episode = profile->GetEpisodeIdFromLevelName(levelId);
    profile->CurrentEpisode(episode);
    profile->LastPlayedLevel(levelId);
    Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    if (const Root::ROOT_LevelsHierarchy* hierarchy = app ? app->Hierarchy() : nullptr)
        for (const Root::ROOT_Chapter* chapter : hierarchy->Chapters()) {
            // The profile gives the episode but not its chapter, so the hierarchy is searched for
            // the first chapter that contains it. If none does, the current chapter stays as it
            // was.
            const auto& episodes = chapter->Episodes();
            if (std::any_of(episodes.begin(), episodes.end(),
                            [&](const Root::ROOT_Episode* e) { return e && e->ID() == episode; })) {
                profile->CurrentChapter(chapter->ID());
                break;
            }
        }
}

// Needs Clear to have run first, as in Init and ReloadData: itemMakers and itemCookers are
// appended to here and not emptied, so a second run without it would list each station twice.
void TM_LevelManager::PrepareComponentsForGameplay() {
    if (Mechanics::BaseGameplayCore* main = MainGameplay()) {
        SetCurrentGameplay(main);
        main->Init(Root::MinigameParameters{});
    }
    // Two lists are kept: orderTargetsOnScene is the result of this search, inactive targets
    // included, and orderTargets is filled from it by OrderTargetAction. ResetComponents later
    // rebuilds the second from the first without searching again.
    orderTargetsOnScene.clear();
    for (TM_OrderTarget* target : SceneObjects<TM_OrderTarget>(true)) orderTargetsOnScene.emplace_back(target);
    orderTargetSlotsOnScene.clear();
    for (OrderTargetSlot* slot : SceneObjects<OrderTargetSlot>(true)) orderTargetSlotsOnScene.emplace_back(slot);
    orderTargets.clear();
    for (auto& target : orderTargetsOnScene)
        if (TM_OrderTarget* t = target.Get()) OrderTargetAction(*t);
    InitializeStockers();
    // Stations a script shows later are prepared too, so a single launcher's reward has its star times.
    for (MinigameLauncher* launcher : SceneObjects<MinigameLauncher>(true)) launcher->Init();
    engine::World* world = engine::World::CurrentOrNull();
    if (world) TM_PlayerController::ReportUntappableTargets(*world);
    customersParent.Reset(world ? world->FindByName("Customers", true) : nullptr);
    ProgressPoints.clear();
    for (TM_ProgressPoint* point : SceneObjects<TM_ProgressPoint>(true)) {
        ProgressPoints.emplace_back(point);
        point->Init();
    }
    // A connector of another type gives null here, and the three customer points then depend on
    // the tagged objects below.
    locationConnector.Reset(dynamic_cast<TM_LocationConnector*>(LocationConnector()));
    if (TM_LocationConnector* connector = locationConnector.Get()) {
        globalSpawn = connector->customerGlobalSpawnPoint;
        globalDespawn = connector->customerGlobalDespawnPoint;
        globalForceDespawn = connector->customerGlobalForceDespawnPoint;
    }
    auto tagged = [world](const char* tag) -> CustomerTarget* {
        engine::GameObject* object = world ? world->FindWithTag(tag) : nullptr;
        return object ? object->GetComponent<CustomerTarget>() : nullptr;
    };
    // Tags fill just the slots the connector left empty, so a point set on the connector takes
    // precedence over a tagged one.
    if (!globalSpawn) globalSpawn.Reset(tagged("Spawn"));
    if (!globalDespawn) globalDespawn.Reset(tagged("Despawn"));
    if (!globalForceDespawn) globalForceDespawn.Reset(tagged("ForceDespawn"));
    // The plain pointers go to the catalogue and the weak slots stay with this object, both from
    // the same search. A maker or cooker that is inactive at this moment enters neither, so the
    // catalogue will not offer it for an item.
    std::vector<ItemMaker*> makers;
    std::vector<ItemCooker*> cookers;
    for (ItemMaker* maker : SceneObjects<ItemMaker>(false)) {
        itemMakers.emplace_back(maker);
        makers.push_back(maker);
    }
    for (ItemCooker* cooker : SceneObjects<ItemCooker>(false)) {
        itemCookers.emplace_back(cooker);
        cookers.push_back(cooker);
        cooker->SetTimesFromMasterValues();
        cooker->ResetCooker();
    }
    itemCatalogue = std::make_shared<ItemCatalogue>(std::move(makers), std::move(cookers), false);
    _checkoutRegister.Reset(world ? world->FindObjectOfType<TimeManagement::CheckoutRegister>() : nullptr);
    if (TimeManagement::CheckoutRegister* checkout = _checkoutRegister.Get()) checkout->Init();
}

// Runs for each target at preparation and again at every ResetComponents. Disabled is tested
// before Locked, so a name in both lists is hidden and not locked.
void TM_LevelManager::OrderTargetAction(TM_OrderTarget& target) {
    target.Init();
    const std::string& name = target.gameObject()->Name();
    if (OrderTargetsSheet && OrderTargetsSheet->Disabled.contains(name)) {
        // The parent is switched off, not the target itself; a target without a parent stays
        // visible. Either way the target still joins orderTargets below.
        if (engine::GameObject* parent = target.gameObject()->Parent()) parent->SetActive(false);
    } else if (OrderTargetsSheet && OrderTargetsSheet->Locked.contains(name)) {
        target.locked = true;
    }
    orderTargets.emplace_back(&target);
}

void TM_LevelManager::InitializeStockers() {
    for (TM_Stocker* stocker : SceneObjects<TM_Stocker>(false)) stocker->Init();
}

// Touches the score animation data alone; the scene's objects are put back by ResetComponents.
void TM_LevelManager::Reset() { currentLevelScoreAnimationData().Reset(); }

// Works from the lists made at preparation: objects destroyed since then are skipped through their
// empty slots, and objects created since then are not picked up.
void TM_LevelManager::ResetComponents() {
    orderTargets.clear();
    for (auto& target : orderTargetsOnScene)
        if (TM_OrderTarget* t = target.Get()) OrderTargetAction(*t);
    for (auto& point : ProgressPoints)
        if (TM_ProgressPoint* p = point.Get()) p->Reset();
    InitializeStockers();
}

// Returns null when there is no TM_Timeline to attach to. GameplayTimeline is then not set, and
// StartMechanicGameplay does nothing if the slot is empty.
Root::ROOT_Timeline* TM_LevelManager::CreateGameplayTimeline() {
    TM_Timeline* mechanicTimeline = MechanicTimeline(*gameObject());
    if (!mechanicTimeline) {
        Root::ROOT_DebugManager::PromptError("The level has no TM_Timeline: its gameplay script cannot play.");
        return nullptr;
    }
    auto* timeline = mechanicTimeline->gameObject()->AddComponent<Root::ROOT_Timeline>();
    timeline->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
    // Stands in when no gameplay sheet was loaded, giving the timeline a script without rows.
    // Being static, it outlives the timeline, whatever Init keeps of it.
    static const Root::TimelineSheet kEmpty("");
    timeline->Init(GameplaySheet ? *GameplaySheet : kEmpty);
    GameplayTimeline.Reset(timeline);
    // The launcher is told of the new timeline before it plays; ClearAfterGameplay takes this back
    // by setting null.
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->SetPlayingTimeline(timeline);
    return timeline;
}

// Leaves the new timeline created but not playing. Targets, progress points and stockers are reset
// before the order manager starts afresh.
void TM_LevelManager::PrepareGameplay() {
    ResetComponents();
    CreateGameplayTimeline();
    if (TM_OrderManager* orders = Root::Reach<TM_OrderManager>()) orders->Init(true);
}

void TM_LevelManager::StartMechanicGameplay() {
    Root::ROOT_Timeline* timeline = GameplayTimeline.Get();
    if (!timeline) return;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // The launcher's skip setting for gameplay is passed on; without a launcher the script plays
    // normally.
    timeline->Play(launcher && launcher->GetSkips().gameplay);
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnTimelineStarted(timeline);
}

void TM_LevelManager::SkipMechanicGameplay() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // A skip may come before PrepareGameplay has built the script. It is built here so that
    // SkipToEnd has something to run through, and the timeline the launcher was playing is
    // destroyed first, because creating the new one replaces the launcher's record of it.
    if (!GameplayTimeline) {
        if (launcher) launcher->DestroyPlayingTimeline();
        CreateGameplayTimeline();
    }
    if (Root::ROOT_Timeline* timeline = GameplayTimeline.Get()) {
        timeline->SkipToEnd();
        timeline->GetWorld().Destroy(timeline);
    }
    GameplayTimeline.Reset();
    // Customers already on their way out are removed at once, after the script has been skipped
    // and before the hub announces the skip.
    if (TM_Timeline* mechanicTimeline = MechanicTimeline(*gameObject())) mechanicTimeline->DestroyLeavingCustomers();
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnLevelStateSkipped(true, true);
}

// Unlike the skip, this destroys the timeline without running it to its end. The slot is emptied
// by hand so that GameplayTimeline reads as none straight away.
void TM_LevelManager::FinishMechanicGameplay() {
    if (Root::ROOT_Timeline* timeline = GameplayTimeline.Get()) timeline->GetWorld().Destroy(timeline);
    GameplayTimeline.Reset();
}

void TM_LevelManager::ClearAfterGameplay() {
    for (auto& operative : operatives)
        if (TM_Operative* worker = operative.Get()) worker->CurrentCompound.HideCompoundBubble();
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->SetPlayingTimeline(nullptr);
}

Mechanics::LevelResult TM_LevelManager::CompleteLevel(const std::string& levelId, bool forceComplete) {
    // The result is taken before a running minigame is finished, so that finish cannot change the
    // value returned.
    const Mechanics::LevelResult result = BaseLevelManager::CompleteLevel(levelId, forceComplete);
    // Emptied first: the finish below raises MinigameFinished, which would start a waiting one.
    minigamesToStartQueue.clear();
    // The true marks the minigame as interrupted. Its finish event reaches the handler from Start,
    // which clears the active slot and finds the queue empty.
    if (Root::ROOT_Minigame* running = _currentActiveGameplayMinigame.Get()) running->Finish(levelId, true);
    return result;
}

void TM_LevelManager::Clear() {
    // Leaves the scene's items and sheets in place but drops what the last run built from them.
    // The preparation has to follow before the level can be played, because the maker, cooker and
    // checkout slots are empty afterwards.
    engine::World& world = GetWorld();
    // The script's events live on this object; the mechanic's timeline stays and is emptied.
    for (TM_Timeline* timeline : gameObject()->GetComponents<TM_Timeline>()) timeline->OnClear(false);
    for (Root::ROOT_Timeline* timeline : gameObject()->GetComponents<Root::ROOT_Timeline>()) world.Destroy(timeline);
    for (Root::TimelineEvent* event : gameObject()->GetComponents<Root::TimelineEvent>()) world.Destroy(event);
    GameplayTimeline.Reset();

    // Entries whose item is gone are dropped first; a stale one would keep its name taken, and
    // try_emplace would then refuse the new item of that name.
    std::erase_if(_allItems, [](const auto& entry) { return !entry.second; });
    for (Item* item : world.FindObjectsOfType<Item>(true)) {
        const std::string& name = item->gameObject()->Name();
        // The first item with a name keeps it and later ones are just logged. The comparison with
        // the stored item avoids a log line for an item already known from an earlier Clear.
        auto [at, added] = _allItems.try_emplace(name, item);
        if (!added && at->second.Get() != item) Root::ROOT_DebugManager::Log("Duplicated item name on scene : " + name);
    }
    // Starts as a full copy and then loses the disabled items. With A, B and C in the scene and B
    // disabled, availableItems holds A and C, so GetOrderItem cannot return B, while _allItems
    // still knows all three.
    availableItems = _allItems;
    newItems.clear();
    if (OrderSheet) {
        for (const std::string& name : OrderSheet->Disabled)
            if (auto found = availableItems.find(name); found != availableItems.end()) {
                if (Item* item = found->second.Get()) item->gameObject()->SetActive(false);
                availableItems.erase(found);
            }
        newItems.assign(OrderSheet->NewItems.begin(), OrderSheet->NewItems.end());
    }

    // The slots are emptied but stay in the container, so code that loops over the operatives has
    // to test each slot.
    for (auto& operative : operatives) operative.Reset();
    SetShowTutorial(false);
    itemMakers.clear();
    itemCookers.clear();
    _checkoutRegister.Reset();
    customersGoingToDespawn.clear();
    if (Root::ROOT_NavbarPopup* navbar = Root::Reach<Root::ROOT_NavbarPopup>()) navbar->ScoreAnimated(false);
    if (Root::ROOT_HintManager* hints = Root::Reach<Root::ROOT_HintManager>()) hints->Clear();
    ClearGameplays();
}

engine::Routine TM_LevelManager::ReloadData() {
    // Waiting a frame keeps the reload out of the call that asked for it. InitAfterClear is left
    // out, so the profile and the spawn slots keep their values unless the connector sets new
    // points.
    co_await engine::NextFrame{};
    Clear();
    PrepareComponentsForGameplay();
}

// The flag is true to resume, hence the negation: PauseGame(false) pauses the gameplay time and
// blocks input. Resuming gives input back when the launcher says gameplay is playing; with no
// launcher it stays blocked.
void TM_LevelManager::PauseGame(bool unpause) {
    if (Root::ROOT_TimeManager* time = TimeManager()) time->TimeScaleGameplayPause(!unpause);
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (Root::InputManager* input = Root::Reach<Root::InputManager>())
        input->controlAllowed = unpause && launcher && launcher->IsPlayingGameplay();
}

void TM_LevelManager::Pause() {
    BaseLevelManager::Pause();
    // Asks for whichever timeline is playing and not for GameplayTimeline, so another timeline
    // that is playing is paused too.
    if (Root::ROOT_Timeline* timeline = Root::ROOT_Timeline::Playing()) timeline->Pause();
}

void TM_LevelManager::Resume() {
    BaseLevelManager::Resume();
    if (Root::ROOT_Timeline* timeline = Root::ROOT_Timeline::Playing()) timeline->Resume();
}

// --- The result ---

TM_GameplayCore* TM_LevelManager::TM_MainGameplay() const {
    // The core is searched for on first use, inactive objects included, and kept; if it has been
    // destroyed the empty slot leads to a new search.
    if (!_mainGameplay)
        if (engine::World* world = engine::World::CurrentOrNull()) _mainGameplay.Reset(world->FindObjectOfType<TM_GameplayCore>(true));
    TM_GameplayCore* core = _mainGameplay.Get();
    // Every call switches the core's object on, so even a plain query such as IsLevelCompleted has
    // this side effect.
    if (core) core->gameObject()->SetActive(true);
    return core;
}

Mechanics::BaseGameplayCore* TM_LevelManager::MainGameplay() const { return TM_MainGameplay(); }

// Reaching the first star is enough and equality counts: with a first threshold of 100, a score of
// 100 completes the level and 99 does not. Without a core the level is not completed.
bool TM_LevelManager::IsLevelCompleted() const {
    TM_GameplayCore* core = TM_MainGameplay();
    return core && core->score >= core->GetThresholdByIndex(0);
}

float TM_LevelManager::OutroDelay() const {
    Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    const Root::ROOT_StoryLevelsSheet* story = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    const std::string levelId = LevelID();
    // A level without a row in the story sheet gets no delay, whatever the core would answer.
    if (!story || story->rows.find(std::string_view(levelId)) == story->rows.end()) return 0;
    TM_GameplayCore* core = TM_MainGameplay();
    return core ? core->GetGameplayEndDelay() : 0;
}

std::shared_ptr<Root::LevelRewardData> TM_LevelManager::CollectRewards() {
    Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    // For other levels, or with no app, the reward data is returned as it stands. The branch below
    // returns null once it has asked the launcher to leave, so a caller has to accept null.
    if (!app || !app->IsLevelML(LevelID())) return RewardData();
    // A mystery location has no summary: score it here and leave the level.
    if (Root::Reach<Root::ROOT_PlayerProfile>()) SetRewardData(HandleScore(LevelID()));
    // Reward data left from before is updated too when there is no profile to score with; with no
    // data at all, nothing is written.
    if (auto reward = RewardData())
        if (TM_GameplayCore* core = TM_MainGameplay()) reward->Score = core->score;
    ForceSummaryPopupSkip();
    return nullptr;
}

void TM_LevelManager::ForceSummaryPopupSkip() {
    // The flag is set before Exit, so code that runs during the exit already finds the summary
    // marked as seen.
    if (TM_GameplayCore* core = TM_MainGameplay()) core->SeenSummary = true;
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->Exit();
}

// Repeats the main gameplay's part of the preparation alone: order targets, makers and the item
// catalogue are left as they are.
void TM_LevelManager::GameplayReset() {
    ClearCurrentGameplay();
    if (Mechanics::BaseGameplayCore* main = MainGameplay()) {
        SetCurrentGameplay(main);
        main->Init(Root::MinigameParameters{});
    }
}

void TM_LevelManager::SoftRestart() {
    // The gameplay is reset in any case, but the launcher restarts the level only if Init has
    // stored its row.
    GameplayReset();
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>())
        if (levelData) launcher->SoftRestart(*levelData);
}

// --- What the gameplay objects ask ---

Item* TM_LevelManager::GetOrderItem(const std::string& groupName) const {
    // Without an order sheet the group name is taken as the item's name. Null comes back for an
    // empty name, for an item that is disabled or not in the scene, and for one destroyed since
    // the last Clear.
    const std::string name = OrderSheet ? OrderSheet->GetRandom(groupName) : groupName;
    if (name.empty()) return nullptr;
    auto found = availableItems.find(name);
    return found == availableItems.end() ? nullptr : found->second.Get();
}

std::string TM_LevelManager::GetCustomerName(const std::string& groupName) const {
    return CustomerSheet ? CustomerSheet->GetRandom(groupName) : groupName;
}

int TM_LevelManager::GetPointsForItem(const std::string& itemName) const {
    return OrderSheet ? OrderSheet->GetPointsForItem(itemName) : TM_OrdersSheet::DefaultPointsForItem();
}

// Returns the first live worker with this role; null when there is none, which also holds right
// after Clear has emptied the slots.
TM_Operative* TM_LevelManager::GetOperativeByRole(TM_Operative::Role role) const {
    for (const auto& slot : operatives)
        if (TM_Operative* worker = slot.Get(); worker && worker->role == role) return worker;
    return nullptr;
}

TM_Operative* TM_LevelManager::GetMainOperative() const { return GetOperativeByRole(TM_Operative::Role::Main); }

// Places are fixed by role: with just Helper2 present the result is null, Helper2, null, so an
// index tells the helper even when others are absent.
std::array<TM_Operative*, 3> TM_LevelManager::GetHelpers() const {
    return {GetOperativeByRole(TM_Operative::Role::Helper1), GetOperativeByRole(TM_Operative::Role::Helper2),
            GetOperativeByRole(TM_Operative::Role::Helper3)};
}

ActionOperative* TM_LevelManager::GetActionOperativeByRole(TM_Operative::Role role) const {
    for (const auto& slot : actionOperatives)
        if (ActionOperative* worker = slot.Get(); worker && worker->role == role) return worker;
    return nullptr;
}

ActionOperative* TM_LevelManager::GetMainActionOperative() const { return GetActionOperativeByRole(TM_Operative::Role::Main); }

// Goes by each worker's Waiting state and not by the ActionOperativeTargeted flag, which the click
// handlers below set separately.
ActionOperative* TM_LevelManager::GetActionOperativeThatIsTargeted() const {
    for (const auto& slot : actionOperatives)
        if (ActionOperative* worker = slot.Get(); worker && worker->CurrentState() == ActionOperative::State::Waiting) return worker;
    return nullptr;
}

void TM_LevelManager::OnActionOperativeClicked() { ActionOperativeTargeted = true; }
void TM_LevelManager::OnActionOperativeTargetClicked() { ActionOperativeTargeted = false; }

// A click elsewhere cancels the choice: the flag drops and the waiting worker returns to idle. A
// click on a target drops just the flag and leaves the worker's state alone.
void TM_LevelManager::OnActionOperativeTargetNotClicked() {
    ActionOperativeTargeted = false;
    if (ActionOperative* waiting = GetActionOperativeThatIsTargeted()) waiting->ResetToIdle();
}

TimeManagement::CheckoutRegister* TM_LevelManager::CheckoutRegister() {
    TimeManagement::CheckoutRegister* kept = _checkoutRegister.Get();
    // The kept register serves as long as it is active in the hierarchy. Once it is hidden or
    // gone, the search below looks for the one belonging to the current level's location, inactive
    // ones included.
    if (kept && kept->gameObject()->ActiveInHierarchy()) return kept;
    _checkoutRegister.Reset();
    const int location = Mechanics::BaseLocationConnector::LocationNumberOfContent(LevelID());
    for (TimeManagement::CheckoutRegister* candidate : SceneObjects<TimeManagement::CheckoutRegister>(true)) {
        const int own = Mechanics::BaseLocationConnector::LocationNumberOfName(RootOf(*candidate->gameObject()).Name());
        // The register's root object carries the location number in its name. Negative numbers are
        // refused, so two sides that both came out negative are not taken for a match. If nothing
        // matches, the slot stays empty and null is returned.
        if (own >= 0 && own == location) {
            _checkoutRegister.Reset(candidate);
            candidate->Init();
            break;
        }
    }
    return _checkoutRegister.Get();
}

std::vector<ItemMaker*> TM_LevelManager::GetItemMakersForItem(const Item& item) const {
    // The catalogue exists once PrepareComponentsForGameplay has run; asking earlier logs an error
    // and yields an empty list, and the cookers' lookup below answers the same way.
    if (!itemCatalogue) {
        Root::ROOT_DebugManager::LogError("Item Catalogue has not been initialized");
        return {};
    }
    return itemCatalogue->GetItemMakers(&item);
}

std::vector<ItemCooker*> TM_LevelManager::GetItemCookersForItem(const Item& item) const {
    if (!itemCatalogue) {
        Root::ROOT_DebugManager::LogError("Item Catalogue has not been initialized");
        return {};
    }
    return itemCatalogue->GetItemCookers(&item);
}

// Nothing starts here: the action waits until a minigame other than the main gameplay finishes.
// Three queued actions need three such finishes, and CompleteLevel drops those still waiting.
void TM_LevelManager::AddMinigameStartIntoQueue(std::function<void()> action) {
    minigamesToStartQueue.push_back(std::move(action));
}

void TM_LevelManager::DisableCheckoutLine(QueueTarget* disabledLine) {
    TimeManagement::CheckoutRegister* checkout = CheckoutRegister();
    TM_OrderTarget* head = checkout ? checkout->OrderTarget.Get() : nullptr;
    if (!disabledLine || !head) return;
    // Collects the spots through the line's parent, so siblings are included along with the line
    // itself; a line without a parent yields none.
    auto spotsUnder = [](QueueTarget& line) {
        engine::GameObject* parent = line.gameObject()->Parent();
        return parent ? parent->GetComponentsInChildren<QueueTarget>(true) : std::vector<QueueTarget*>{};
    };
    const std::vector<QueueTarget*> disabledSpots = spotsUnder(*disabledLine);
    // Each spot of the other lines has its link to each disabled spot cut, so no customer is
    // passed on into the closed line. With two other lines of three spots each and four disabled
    // spots that makes 24 calls.
    for (const auto& weakLine : head->queueTargets) {
        QueueTarget* line = weakLine.Get();
        if (!line || line == disabledLine) continue;
        for (QueueTarget* spot : spotsUnder(*line))
            for (QueueTarget* disabled : disabledSpots) spot->DisableQueueToThisTarget(disabled);
    }
    // The head of the queue is handled last and separately, as it is an order target and not one
    // of the spots visited above.
    head->DisableQueueToThisTarget(disabledLine);
}

void TM_LevelManager::DisableOrderTargetSlots(OrderTargetSlot* disabledLine) {
    if (disabledLine) disabledLine->gameObject()->SetActive(false);
}

}  // namespace TimeManagement
