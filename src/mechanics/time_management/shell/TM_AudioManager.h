#pragma once
#include <optional>
#include <string>

#include "content/GameSoundMarker.h"
#include "framework/BaseAudioManager.h"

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
class TM_EventManager;
enum class ItemCookerState : int;

// Gives the mechanic's events their sounds, so gameplay code never plays one itself. It
// subscribes once, when it starts, and stays subscribed for the life of its scene.
class TM_AudioManager : public Mechanics::BaseAudioManager {
public:
    // Plays the marker, its clip chosen by the object's sound configuration (none: the
    // location's, then the global one); silent while the current gameplay is interrupted.
    void OnPlayGameSoundDelegate(Root::GameSoundMarker soundMarker, engine::GameObject* obj);

    // The lookups behind the cooker, compound and star sounds; none where nothing plays.
    // Item types are the values of Item's type (Food 1, Drink 2, Text 3, Virtual -1).
    static std::optional<Root::GameSoundMarker> CookerSound(ItemCookerState state, int outputItemType);
    static std::optional<Root::GameSoundMarker> CompoundSound(int itemType, bool first);
    static std::optional<Root::GameSoundMarker> StarSound(int star);

    // The handlers, in the order Init subscribes them.
    void OnItemPicked(TM_Operative* operative, Item* item);
    void OnCritterFound(const std::string& levelName);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnCustomerConsume(TM_Customer* customer);
    void OnStarReached(int star);
    void OnOrderComplete(TM_Order* order, bool success);
    void OnCustomerOrder(TM_Customer* customer);
    void OnCustomerCheckout(TM_Customer* customer);
    void OnCritterShowed(Critter* critter);
    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe);
    void OnOrderTargetSpawned(OrderTargetVariantSwitch* factory, TM_OrderTarget* orderTarget);
    void OnServicePointDespawned(TM_ServicePoint* servicePoint);
    void OnProgressPointComplete(TM_ProgressPoint* progressPoint);
    void OnHiddenObjectFound(Root::HiddenObject* obj);
    void OnCleanStarted();
    void OnCompoundIgredientAdded(Item* item, bool first);

protected:
    // Subscribes the sixteen handlers on the mechanic's bus and the hub, once.
    void Init() override;
    // The bus it listens to: the registry's.
    virtual TM_EventManager* EventBus() const;

private:
    void Play(std::optional<Root::GameSoundMarker> marker, engine::GameObject* obj);
    bool subscribed_ = false;
};

}  // namespace TimeManagement
