#pragma once
#include <optional>
#include <string>

#include "content/GameSoundMarker.h"
#include "mechanics/framework/BaseAudioManager.h"

namespace engine {
class GameObject;
}
namespace Root {
class HiddenObject;
}

namespace TimeManagement {

class TM_Operative;
class Item;
class OperativeTarget;
class Critter;
class TM_Customer;
class TM_Order;
class ItemCooker;
struct CookerRecipe;
class OrderTargetVariantSwitch;
class TM_OrderTarget;
class TM_ServicePoint;
class TM_ProgressPoint;
enum class ItemCookerState : int;

// Gives the mechanic's events their sounds, so gameplay code never plays one itself. It
// subscribes once, when it starts, and stays subscribed for the life of its scene.
class TM_AudioManager : public Mechanics::BaseAudioManager {
public:
    // Plays the marker, its clip chosen by the object's sound configuration (none: the
    // location's, then the global one); silent while the current gameplay is interrupted.
    void OnPlayGameSoundDelegate(Root::GameSoundMarker soundMarker, engine::GameObject* obj) {
        (void)soundMarker;
        (void)obj;
    }  // TODO(fx)

    // The lookups behind the cooker, compound and star sounds; none where nothing plays.
    // Item types are the values of Item's type (Food 1, Drink 2, Text 3, Virtual -1).
    static std::optional<Root::GameSoundMarker> CookerSound(ItemCookerState state, int outputItemType) {
        (void)state;
        (void)outputItemType;
        return {};
    }  // TODO(fx)
    static std::optional<Root::GameSoundMarker> CompoundSound(int itemType, bool first) {
        (void)itemType;
        (void)first;
        return {};
    }  // TODO(fx)
    static std::optional<Root::GameSoundMarker> StarSound(int star) {
        (void)star;
        return {};
    }  // TODO(fx)

    // The handlers, in the order Init subscribes them.
    void OnItemPicked(TM_Operative* operative, Item* item) { (void)operative; (void)item; }  // TODO(fx)
    void OnCritterFound(const std::string& levelName) { (void)levelName; }  // TODO(fx)
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative) { (void)target; (void)operative; }  // TODO(fx)
    void OnCustomerConsume(TM_Customer* customer) { (void)customer; }  // TODO(fx)
    void OnStarReached(int star) { (void)star; }  // TODO(fx)
    void OnOrderComplete(TM_Order* order, bool success) { (void)order; (void)success; }  // TODO(fx)
    void OnCustomerOrder(TM_Customer* customer) { (void)customer; }  // TODO(fx)
    void OnCustomerCheckout(TM_Customer* customer) { (void)customer; }  // TODO(fx)
    void OnCritterShowed(Critter* critter) { (void)critter; }  // TODO(fx)
    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) {
        (void)cooker;
        (void)state;
        (void)recipe;
    }  // TODO(fx)
    void OnOrderTargetSpawned(OrderTargetVariantSwitch* factory, TM_OrderTarget* orderTarget) {
        (void)factory;
        (void)orderTarget;
    }  // TODO(fx)
    void OnServicePointDespawned(TM_ServicePoint* servicePoint) { (void)servicePoint; }  // TODO(fx)
    void OnProgressPointComplete(TM_ProgressPoint* progressPoint) { (void)progressPoint; }  // TODO(fx)
    void OnHiddenObjectFound(Root::HiddenObject* obj) { (void)obj; }  // TODO(fx)
    void OnCleanStarted() {}  // TODO(fx)
    void OnCompoundIgredientAdded(Item* item, bool first) { (void)item; (void)first; }  // TODO(fx)

protected:
    // Subscribes the sixteen handlers on the mechanic's bus and the hub.
    void Init() override {}  // TODO(fx)
};

}  // namespace TimeManagement
