/*
 * Turns gameplay events into sound markers and passes them to the game's audio manager. Init
 * connects the handlers to the event sources. Each handler picks a marker, directly or through one
 * of the static lookups, and hands it to Play, which drops an empty one. What remains goes through
 * OnPlayGameSoundDelegate, where an interrupted minigame mutes it.
 */
#include "mechanics/time_management/shell/TM_AudioManager.h"

#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "minigames/ROOT_Minigame.h"

namespace TimeManagement {

using Root::GameSoundMarker;

namespace {

// The lookups take item types as plain ints, so the enum values are converted here once for their
// comparisons.
constexpr int kFood = static_cast<int>(Item::ItemType::Food);
constexpr int kDrink = static_cast<int>(Item::ItemType::Drink);
constexpr int kText = static_cast<int>(Item::ItemType::Text);
constexpr int kVirtual = static_cast<int>(Item::ItemType::Virtual);

// A null component gives a null object, so handlers can pass on what they were given without a
// check.
engine::GameObject* ObjectOf(const engine::Component* component) { return component ? component->gameObject() : nullptr; }

const Item* CookerOutput(const CookerRecipe& recipe) { return recipe.output.Get(); }

}  // namespace

// The item type picks a row and the cooker's state picks the column. Food in state 2 gives
// cookerDoneFood, and an unlisted type in state 3 gives the default row's burned marker.
std::optional<GameSoundMarker> TM_AudioManager::CookerSound(ItemCookerState state, int outputItemType) {
    // Columns: cooking, done, burned.
    struct Row {
        GameSoundMarker cooking, done, burned;
    };
    // This row stays in force for any type not matched below, so an unknown output still sounds.
    Row row{GameSoundMarker::cookerCookingDefault, GameSoundMarker::cookerDoneDefault, GameSoundMarker::cookerBurndedDefault};
    if (outputItemType == kFood)
        row = {GameSoundMarker::cookerCookingFood, GameSoundMarker::cookerDoneFood, GameSoundMarker::cookerBurnedFood};
    else if (outputItemType == kDrink)
        row = {GameSoundMarker::cookerCookingDrink, GameSoundMarker::cookerDoneDrink, GameSoundMarker::cookerBurnedDrink};
    else if (outputItemType == kText)
        row = {GameSoundMarker::cookerCookingText, GameSoundMarker::cookerDoneText, GameSoundMarker::cookerBurnedText};
    else if (outputItemType == kVirtual)
        row = {GameSoundMarker::cookerCookingVirtual, GameSoundMarker::cookerDoneVirtual, GameSoundMarker::cookerBurnedVirtual};
    // The cooker's states by their fixed values: Idle 0, Cooking 1, Done 2, Burned 3, BeforeBurned 4.
    switch (static_cast<int>(state)) {
        case 1: return row.cooking;
        case 2: return row.done;
        case 3: return row.burned;
        // An empty result makes Play do nothing, so entering these states is silent.
        default: return std::nullopt;  // Idle, BeforeBurned
    }
}

// Unlike CookerSound there is no default row: a virtual or unlisted type gives no marker. A drink
// with first false gives compoundAddDrink.
std::optional<GameSoundMarker> TM_AudioManager::CompoundSound(int itemType, bool first) {
    if (itemType == kFood) return first ? GameSoundMarker::compoundStartFood : GameSoundMarker::compoundAddFood;
    if (itemType == kDrink) return first ? GameSoundMarker::compoundStartDrink : GameSoundMarker::compoundAddDrink;
    if (itemType == kText) return first ? GameSoundMarker::compoundStartText : GameSoundMarker::compoundAddText;
    return std::nullopt;
}

// Only stars 1 to 3 have a marker; 0 or 4, for example, gives none.
std::optional<GameSoundMarker> TM_AudioManager::StarSound(int star) {
    switch (star) {
        case 1: return GameSoundMarker::star1Reached;
        case 2: return GameSoundMarker::star2Reached;
        case 3: return GameSoundMarker::star3Reached;
        default: return std::nullopt;
    }
}

// Virtual, so a subclass can have Init listen to another bus. The hub for hidden objects is looked
// up apart from it in Init.
TM_EventManager* TM_AudioManager::EventBus() const { return Root::Reach<TM_EventManager>(); }

void TM_AudioManager::Init() {
    if (subscribed_) return;
    TM_EventManager* bus = EventBus();
    Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
    // Both sources are checked before the first subscription, so the manager is never connected to
    // just one of them. subscribed_ is still false here, which lets a later Init try again.
    if (!bus || !hub) {
        Root::ROOT_DebugManager::LogWarning("TM_AudioManager: no event bus to listen to; the mechanic stays silent");
        return;
    }
    subscribed_ = true;
    // The lambdas hold a bare this, so they rely on the manager being alive whenever an event
    // fires.
    bus->ItemPicked.Add(this, [this](TM_Operative* op, Item* item) { OnItemPicked(op, item); });
    bus->CritterFound.Add(this, [this](const std::string& level) { OnCritterFound(level); });
    bus->OperativeTargetAdded.Add(this, [this](OperativeTarget* target, TM_Operative* op) { OnOperativeTargetAdded(target, op); });
    bus->CustomerConsume.Add(this, [this](TM_Customer* customer) { OnCustomerConsume(customer); });
    bus->StarReached.Add(this, [this](int star) { OnStarReached(star); });
    bus->OrderComplete.Add(this, [this](TM_Order* order, bool success) { OnOrderComplete(order, success); });
    bus->CustomerOrder.Add(this, [this](TM_Customer* customer) { OnCustomerOrder(customer); });
    bus->CustomerCheckout.Add(this, [this](TM_Customer* customer) { OnCustomerCheckout(customer); });
    bus->CritterShowed.Add(this, [this](Critter* critter) { OnCritterShowed(critter); });
    // The recipe comes as a pointer and may be null; OnCookerChangeState allows for that.
    bus->CookerChangeState.Add(this, [this](ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) {
        OnCookerChangeState(cooker, state, recipe);
    });
    bus->OrderTargetSpawned.Add(this, [this](OrderTargetVariantSwitch* factory, TM_OrderTarget* target) {
        OnOrderTargetSpawned(factory, target);
    });
    bus->ServicePointDespawned.Add(this, [this](TM_ServicePoint* point) { OnServicePointDespawned(point); });
    bus->ProgressPointComplete.Add(this, [this](TM_ProgressPoint* point) { OnProgressPointComplete(point); });
    // The one event taken from the hub; the other fifteen come from the mechanic's bus.
    hub->HiddenObjectFound.Add(this, [this](Root::HiddenObject* obj) { OnHiddenObjectFound(obj); });
    bus->CleanStarted.Add(this, [this] { OnCleanStarted(); });
    bus->CompoundIgredientAdded.Add(this, [this](Item* item, bool first) { OnCompoundIgredientAdded(item, first); });
}

// Muting needs the whole chain: a model, its level manager and a current gameplay that is
// interrupted. If any link is missing the sound goes through, so sounds also work with no minigame
// running.
void TM_AudioManager::OnPlayGameSoundDelegate(GameSoundMarker soundMarker, engine::GameObject* obj) {
    // A minigame stopped from outside, or a level force-completed, keeps the mechanic silent.
    if (Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT))
        if (Mechanics::ILevelManager* level = model->LevelManager.Get())
            if (const Root::ROOT_Minigame* gameplay = level->CurrGameplay(); gameplay && gameplay->Interrupted()) return;
    // Without an audio manager the marker is dropped without a message.
    if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>()) audio->PlaySound(soundMarker, obj);
}

// The handlers play through here, so a lookup can answer "no sound" with an empty optional and the
// handler needs no test of its own.
void TM_AudioManager::Play(std::optional<GameSoundMarker> marker, engine::GameObject* obj) {
    if (marker) OnPlayGameSoundDelegate(*marker, obj);
}

// The item's object goes along, so its own sound configuration can choose the clip. A null item
// still plays the marker, with no object.
void TM_AudioManager::OnItemPicked(TM_Operative*, Item* item) { Play(GameSoundMarker::itemPick, ObjectOf(item)); }
void TM_AudioManager::OnCritterFound(const std::string&) { Play(GameSoundMarker::critterFound, nullptr); }
void TM_AudioManager::OnOperativeTargetAdded(OperativeTarget*, TM_Operative*) { Play(GameSoundMarker::targetAdded, nullptr); }

// The object passed is that of the customer's order target, not of the customer. Without a
// customer or a target the sound plays with no object.
void TM_AudioManager::OnCustomerConsume(TM_Customer* customer) {
    Play(GameSoundMarker::customerConsume, customer ? ObjectOf(customer->OrderTarget()) : nullptr);
}

void TM_AudioManager::OnStarReached(int star) { Play(StarSound(star), nullptr); }

void TM_AudioManager::OnOrderComplete(TM_Order*, bool success) {
    Play(success ? GameSoundMarker::orderComplete : GameSoundMarker::orderFail, nullptr);
}

void TM_AudioManager::OnCustomerOrder(TM_Customer*) { Play(GameSoundMarker::customerOrder, nullptr); }
void TM_AudioManager::OnCustomerCheckout(TM_Customer*) { Play(GameSoundMarker::customerCheckout, nullptr); }
void TM_AudioManager::OnCritterShowed(Critter*) { Play(GameSoundMarker::critterFound, nullptr); }

// The output's type selects the marker, while the cooker's object goes along for the choice of
// clip. A null recipe on reaching Done gives cookerDoneDefault; one with a Food output gives
// cookerDoneFood.
void TM_AudioManager::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) {
    // A recipe without an output counts as an item of no listed type.
    const Item* output = recipe ? CookerOutput(*recipe) : nullptr;
    // Default matches none of the types CookerSound tests for, so it leads to the default row.
    const int type = output ? static_cast<int>(output->type) : static_cast<int>(Item::ItemType::Default);
    Play(CookerSound(state, type), ObjectOf(cooker));
}

void TM_AudioManager::OnOrderTargetSpawned(OrderTargetVariantSwitch*, TM_OrderTarget*) {
    Play(GameSoundMarker::orderTargetSpawn, nullptr);
}

void TM_AudioManager::OnServicePointDespawned(TM_ServicePoint*) { Play(GameSoundMarker::orderTargetDespawn, nullptr); }
// This handler and the next two pass the manager's own object, so a sound configuration on it can
// choose the clip, where a null object would leave none to consult.
void TM_AudioManager::OnProgressPointComplete(TM_ProgressPoint*) { Play(GameSoundMarker::progressBarFullProgress, gameObject()); }
void TM_AudioManager::OnHiddenObjectFound(Root::HiddenObject*) { Play(GameSoundMarker::hiddenObjectFound, gameObject()); }
void TM_AudioManager::OnCleanStarted() { Play(GameSoundMarker::cleanTable, gameObject()); }

void TM_AudioManager::OnCompoundIgredientAdded(Item* item, bool first) {
    // A null item is silent here, unlike in OnItemPicked, because the marker depends on the item's
    // type.
    if (item) Play(CompoundSound(static_cast<int>(item->type), first), nullptr);
}

}  // namespace TimeManagement
