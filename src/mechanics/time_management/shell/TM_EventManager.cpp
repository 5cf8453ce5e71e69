/*
 * Writes the mechanic's gameplay events to the event log. Init subscribes a handler to each event
 * it names; when gameplay raises one, its handler turns the objects passed in into short texts and
 * hands them on with a title and a caption. The helpers above Init accept null, so an event with a
 * missing object is still logged, with a gap in its place. Handlers capture nothing and keep no
 * pointers, which means an object has to stay alive only while its event is being raised.
 */
#include "mechanics/time_management/shell/TM_EventManager.h"

#include <typeinfo>

#include "core/ROOT_EventManager.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

// Gives the object's name and its class, where NameOf gives the name alone. A component without a
// game object still yields its class, after an empty name.
std::string DescriptiveText(const engine::Component* c) {
    if (!c) return "";
    const std::string name = c->gameObject() ? c->gameObject()->Name() : "";
    // typeid on the dereferenced pointer reports the object's actual class, not the Component type
    // of the parameter.
    return name + " (" + Mechanics::MechanicsConnector::QualifiedClassName(typeid(*c)) + ")";
}

const char* InteractionTypeName(InteractionType type) {
    // Indexed by the enum's value, so the order must match InteractionType: value 2 reads
    // "Cleaning". A new enum value needs an entry here and a higher bound below.
    static const char* const names[] = {"Default", "Service", "Cleaning", "Checkout", "NoNo"};
    const int i = static_cast<int>(type);
    // A value outside the table gives an empty text instead of reading past the array. The names
    // are literals, so the returned pointer stays valid.
    return i >= 0 && i < 5 ? names[i] : "";
}

namespace {

using Root::ROOT_EventManager;

// Fixed words, so that flags read the same in all the entries that carry one.
std::string BoolText(bool b) { return b ? "True" : "False"; }

// Raisers hand in what they have; a missing object reads as an empty name.
std::string NameOf(const engine::Component* c) { return c && c->gameObject() ? c->gameObject()->Name() : ""; }


// The instance id tells apart customers whose objects share a name.
std::string CustomerId(const TM_Customer* customer) {
    return customer && customer->gameObject() ? std::to_string(customer->gameObject()->InstanceId()) : "";
}

// Each name followed by one blank, so the text ends with a blank.
std::string ItemNames(const std::vector<engine::Weak<Item>>& items) {
    std::string text;
    // A destroyed item adds just its blank, so the number of blanks still equals the number of
    // items: "Cup", a lost item and "Cake" give "Cup", two blanks, "Cake" and a final blank.
    for (const auto& item : items) text += NameOf(item.Get()) + " ";
    return text;
}
// The same text for plain pointers, as the served items arrive that way; a null entry is allowed.
std::string ItemNames(const std::vector<Item*>& items) {
    std::string text;
    for (const Item* item : items) text += NameOf(item) + " ";
    return text;
}

const char* CookerStateName(ItemCookerState state) {
    // Follows the enum's values and not the course of cooking: "BeforeBurned" is last, at 4, after
    // "Burned" at 3.
    static const char* const names[] = {"Idle", "Cooking", "Done", "Burned", "BeforeBurned"};
    const int i = static_cast<int>(state);
    // The same guard as in InteractionTypeName; the bound has to grow with the table.
    return i >= 0 && i < 5 ? names[i] : "";
}


// Picks the recipe's input or output by the flag. A missing recipe or item reads "null", unlike
// the empty text used elsewhere, so a cooker without a recipe logs "null" twice.
std::string RecipeItemName(const CookerRecipe* recipe, bool input) {
    const Item* item = recipe ? (input ? recipe->input.Get() : recipe->output.Get()) : nullptr;
    return item ? NameOf(item) : "null";
}

std::string ProgressValueText(const TM_ProgressPoint* point) {
    if (!point) return "";
    const engine::Slider* bar = point->progressBar.Get();
    // The bar's value takes precedence over the point's own progress, which is used only when
    // there is no bar.
    return Root::StringExtension::NumberText(bar ? bar->Value() : point->progress);
}

// Null both for a missing order and for an order whose customer is gone; NameOf and CustomerId
// turn that into empty texts.
TM_Customer* CustomerOf(const TM_Order* order) { return order ? order->customer.Get() : nullptr; }

}  // namespace

void TM_EventManager::Init() {
    // A second run would add every handler again and log each event twice. The flag is set before
    // the first subscription, so a nested call also returns at once.
    if (initialized_) return;
    initialized_ = true;
    // The caption names the values, parted by slashes, and the list supplies them in the same
    // order. Nothing here ties the two together, so a field added to one must be added to the
    // other, as in the handlers below.
    ItemPicked.Add([](TM_Operative* operative, Item* item) {
        ROOT_EventManager::LogLevelEvent("Operative picked item.", "Operative / item", {NameOf(operative), NameOf(item)});
    });
    OperativeTargetAdded.Add([](OperativeTarget* target, TM_Operative* operative) {
        ROOT_EventManager::LogLevelEvent("Operative target added to operative.", "Operative target / operative",
                                         {NameOf(target), NameOf(operative)});
    });
    // An event without arguments passes an empty caption and an empty list.
    InventoryFull.Add([] { ROOT_EventManager::LogLevelEvent("Inventory Full", "", {}); });
    OrderComplete.Add([](TM_Order* order, bool success) {
        // The customer is reached through the order. If it is already gone, its name and id are
        // empty but the success flag is still written.
        TM_Customer* customer = CustomerOf(order);
        ROOT_EventManager::LogLevelEvent("Order complete.", "Customer / Customer ID / Success?",
                                         {NameOf(customer), CustomerId(customer), BoolText(success)});
    });
    CritterFound.Add([](const std::string& levelId) { ROOT_EventManager::LogLevelEvent("Critter found", "Level", {levelId}); });
    StarReached.Add([](int stars) { ROOT_EventManager::LogLevelEvent("Star reached.", "Star nr", {std::to_string(stars)}); });
    OrderService.Add([](TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems) {
        TM_Customer* customer = CustomerOf(order);
        // The names are read at once, while the raiser's item pointers are still valid.
        ROOT_EventManager::LogLevelEvent("Order service.", "Operative / Customer / Customer ID / Served items",
                                         {NameOf(operative), NameOf(customer), CustomerId(customer), ItemNames(servedItems)});
    });
    StockerRestocked.Add([](TM_Stocker* stocker) {
        // The count is the stocker's at the moment the handler runs. It needs its own null test
        // because, unlike the name, it is read directly from the stocker.
        ROOT_EventManager::LogLevelEvent("Stocker restocked.", "Stocker / Count",
                                         {NameOf(stocker), stocker ? std::to_string(stocker->Count()) : ""});
    });
    ProgressPointComplete.Add([](TM_ProgressPoint* point) {
        ROOT_EventManager::LogLevelEvent("Progress point complete.", "Progress Point", {NameOf(point)});
    });
    ProgressPointValueChange.Add([](TM_ProgressPoint* point) {
        // The value is read back from the point, so it has to be updated before the event is
        // raised.
        ROOT_EventManager::LogLevelEvent("Progress point value change.", "Progress Point / Value",
                                         {NameOf(point), ProgressValueText(point)});
    });
    // Subscribed so the payment has its writer, which has nothing to write.
    CustomerPaid.Add([](TM_Customer*) {});
    CustomerOrder.Add([](TM_Customer* customer) {
        const TM_Order* order = customer ? customer->order : nullptr;
        // Lists the items left on the order when the event is raised; a customer without an order
        // is still logged, with an empty list.
        ROOT_EventManager::LogLevelEvent("Customer ordered.", "Customer / Customer ID / Items",
                                         {NameOf(customer), CustomerId(customer), order ? ItemNames(order->itemsLeft) : ""});
    });
    CustomerCheckout.Add([](TM_Customer* customer) {
        ROOT_EventManager::LogLevelEvent("Customer checked out.", "Customer / Customer ID", {NameOf(customer), CustomerId(customer)});
    });
    // The order target is part of the event's signature, but only the customer is written.
    CustomerTimeout.Add([](TM_OrderTarget*, TM_Customer* customer) {
        ROOT_EventManager::LogLevelEvent("Customer timeout.</color>", "Customer / Customer ID ", {NameOf(customer), CustomerId(customer)});
    });
    CritterShowed.Add([](Critter*) { ROOT_EventManager::LogLevelEvent("Critter showed", "", {}); });
    CookerChangeState.Add([](ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) {
        // The state is the one passed with the event, not read from the cooker, so the entry does
        // not depend on whether the cooker has already stored it.
        ROOT_EventManager::LogLevelEvent("Cooker changed state.", "Cooker / State / Input item / Output item",
                                         {NameOf(cooker), CookerStateName(state), RecipeItemName(recipe, true),
                                          RecipeItemName(recipe, false)});
    });
    SimpleServiceComplete.Add([](TM_Customer*, OrderTargetSimple*, bool success) {
        // Leaves out the customer and the target, so the entry tells the outcome but not whose
        // service it was.
        ROOT_EventManager::LogLevelEvent("Simple service complete.", "Success", {BoolText(success)});
    });
    StockerDecrement.Add([](TM_Stocker* stocker) {
        ROOT_EventManager::LogLevelEvent("Stocker decrement:", "Stocker", {DescriptiveText(stocker)});
    });
    // Reads the name and class from the item itself, so the event must be raised before the item
    // is destroyed.
    ItemWasted.Add([](Item* item) { ROOT_EventManager::LogLevelEvent("Item wasted.", "Item", {DescriptiveText(item)}); });
    InteractionSeries.Add([](InteractionType type, int length) {
        // A series of three cleanings is written as "Cleaning" and "3".
        ROOT_EventManager::LogLevelEvent("Interation Series", "Interaction Type / Count",
                                         {InteractionTypeName(type), std::to_string(length)});
    });
    StageableChanged.Add([](Stageable* stageable, int stage) {
        ROOT_EventManager::LogLevelEvent("Stageable changed stage:", "Stageable / Stage inex", {NameOf(stageable), std::to_string(stage)});
    });
    OperativeIdle.Add([](TM_Operative* operative) { ROOT_EventManager::LogLevelEvent("Operative Idle:", "Operative", {NameOf(operative)}); });
    CustomerHeartsChange.Add([](TM_Customer* customer, int hearts) {
        ROOT_EventManager::LogLevelEvent("Customer hearts changed: ", "Customer / hearts", {NameOf(customer), std::to_string(hearts)});
    });
    CompoundIgredientAdded.Add([](Item* item, bool newCompound) {
        ROOT_EventManager::LogLevelEvent("Compound ingredient added.", "Item / New compound started?",
                                         {DescriptiveText(item), BoolText(newCompound)});
    });
    OrderTargetSetDirty.Add([](TM_OrderTarget* target, bool dirty) {
        // Logged for both directions: "True" when the target becomes dirty, "False" when it no
        // longer is.
        ROOT_EventManager::LogLevelEvent("OrderTarget set dirty", "Order Target / is Dirty", {NameOf(target), BoolText(dirty)});
    });
    // Goes through LogDefaultEvent, not the level log used by the gameplay events around it.
    MLTransitionAnimationEnded.Add([] { ROOT_EventManager::LogDefaultEvent("ML transition animation ended", "", {}); });
    OrderTargetSpawned.Add([](OrderTargetVariantSwitch* factory, TM_OrderTarget* target) {
        ROOT_EventManager::LogLevelEvent("Order Target spawned by factory", "Factory / Order Target", {NameOf(factory), NameOf(target)});
    });
    OrderShown.Add([](TM_Order* order, Root::Bubble* bubble) {
        // The order describes itself through ToString, so it needs the null test that NameOf does
        // for the bubble.
        ROOT_EventManager::LogLevelEvent("Order was shown", "Customer/Order/OrderBubble", {order ? order->ToString() : "", NameOf(bubble)});
    });
    CleanEvent.Add([](Root::BubbleSpeaker* speaker) {
        ROOT_EventManager::LogLevelEvent("CleanableEventStarted", "BubbleSpeaker", {NameOf(speaker)});
    });
    ServicePointDespawned.Add([](TM_ServicePoint* point) {
        // Needs the point's name, so the point must still exist while the event is raised.
        ROOT_EventManager::LogLevelEvent("Service Point despawned", "Service Point", {NameOf(point)});
    });
    DeleteItemAttemptCallback.Add([] { ROOT_EventManager::LogLevelEvent("Delete item attempt", "", {}); });
    // Uses LogRootEvent, separate from the level entries.
    TimeManagementGameplayActivated.Add([] { ROOT_EventManager::LogRootEvent("Time Management Gameplay activated", "", {}); });
    NewItemShown.Add([](Item* item) { ROOT_EventManager::LogLevelEvent("New Item shown", NameOf(item), {}); });
}

}  // namespace TimeManagement
