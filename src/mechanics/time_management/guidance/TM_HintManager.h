#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace engine {
class GameObject;
class Button;
}  // namespace engine

namespace Root {
class PathWalker;
class Popup;
class ROOT_TimelineData;
}  // namespace Root

namespace TimeManagement {

class CheckoutRegister;
class Critter;
class CustomerTarget;
class Item;
class ItemCooker;
class ItemMaker;
class OperativeTarget;
class OrderTargetSimple;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_OrderTarget;
class TM_ServicePoint;

// The mechanic's hint brain: every frame it picks the customer who most needs help and the
// one object to tap next for that customer, and has the pointer show it after a short delay.
// The switches, timers, hint points and the pointer itself belong to the core's hint manager.
class TM_HintManager : public engine::Component {
public:
    static constexpr int HINT_SCORE_COOKER_DONE = 50;
    static constexpr int HINT_SCORE_COOKER_TIME_SCALER = 1;
    static constexpr float SATISFACTION_THRESHOLD_IN_AUTOPLAY = 5.0f;

    struct SatisfactionThreshold {
        int customerCount = 0;
        float satisfactionValue = 0;
    };
    struct HintRequestArguments {
        engine::Weak<engine::Component> TargetToHint;
        engine::Weak<TM_Customer> BlockingCustomer;
        bool Show = false;
    };
    // Where one output item comes from: a recipe of a maker or of a cooker.
    class HintReceipt {
    public:
        engine::Weak<ItemMaker> target;
        ItemMaker::Recipe recipe;
        float cookingTime = 0;
        engine::Weak<ItemCooker> cooker;
        // Not owned: receipts live in the manager's list.
        HintReceipt* source = nullptr;
        // "maker(input, output)" for warnings.
        std::string ToString() const;
    };

    std::vector<SatisfactionThreshold> satisfactionThresholds;
    std::vector<engine::Weak<TM_Customer>> _uncheckedCustomers;
    engine::Weak<TM_Customer> lowestSatisfactionCustomer;
    std::map<const Item*, HintReceipt*> itemSources;
    std::vector<std::unique_ptr<HintReceipt>> receipts;
    engine::Weak<CheckoutRegister> _checkoutRegister;
    bool findedVirtualItemFromRecipe = false;
    // At most one request waits: a newer choice replaces it.
    std::deque<HintRequestArguments> showHintRequests;

    // --- Used by others ---
    // The object a worker would use first to bring item to order; priority and top are in
    // and out. Null when nothing can be tapped for it now.
    OperativeTarget* GetOperativeTarget(TM_Order& order, Item* item, int& priority, bool& top);
    // The oldest waiting request goes to the pointer (when hints are on).
    void ShowHint();
    virtual void ShowHint(engine::Component* target, TM_Customer* customer, bool show);

    // --- Set-up and the per-frame step ---
    // Subscribes to the buses and sorts the thresholds.
    void Start() override;
    void Update() override;

    // --- The choice ---
    void SortCustomerSatisfactionThresholds();
    // Checks the level's recipes and reports what cannot be hinted; the choice does not read it.
    void CreateReceiptTree();
    float GetSatisfactionTreshold() const;
    static bool CheckIfCustomerBelowSatisfactionThreshold(const TM_Customer* customer, float threshold);
    // The live, not leaving customer with an order target and the lowest satisfaction; the
    // earlier one of equals.
    static TM_Customer* GetLowestSatisfactionCustomer(const std::vector<engine::Weak<TM_Customer>>& customers);
    static TM_Customer* GetLowestSatisfactionCustomer(const std::vector<TM_Customer*>& customers);
    static bool CheckIfLowestSatisfactionCustomer(const TM_Customer* candidate, const TM_Customer* best);
    static bool CustomerIsLeaving(const TM_Customer* customer);
    engine::Component* GetObjectToHint(TM_Customer* customer, TM_Customer*& blockingCustomer);
    engine::Component* GetOperativeTargetByPriority(TM_Order* order);
    static TM_ServicePoint* GetServicePoint(const TM_Order* order);
    // The maker or cooker to tap first for item; score and top are in and out.
    ItemMaker* GetFirstStepItemMaker(Item* item, int& score, bool& top, int allowedQuantity);
    ItemMaker* GetFirstStepItemMaker(Item* item, int allowedQuantity);
    std::optional<ItemMaker::Recipe> GetRecipeForItem(ItemMaker* maker, Item* item);
    // The first recipe for item of the list without the one at skipIndex, or none.
    static std::optional<ItemMaker::Recipe> GetRecipeForItem(const std::vector<ItemMaker::Recipe>& recipes, size_t skipIndex,
                                                             const Item* item);
    Item* GetVirtualItemFromRecipe(const ItemMaker::Recipe& recipe);
    int GetPriority(const std::string& targetName, bool& top) const;
    static bool CheckIfRecipeInputIsViableToContinue(const TM_Operative* operative, const OperativeTarget* target,
                                                     const ItemMaker::Recipe& recipe);
    static bool CheckIfOperativeHasVirtualItemAndWontUseIt(const TM_Operative* operative, const OperativeTarget* target,
                                                           const ItemMaker::Recipe& recipe);
    static bool CheckIfOperativeIsGettingItemAndWontUseIt(const TM_Operative* operative, const OperativeTarget* target,
                                                          const ItemMaker::Recipe& recipe);
    static bool RequireRestock(const ItemMaker* maker);
    ItemMaker* GetRestockingItemMaker(const ItemMaker* maker) const;
    // A dirty order target's first step: its cleaning item's maker, or the target itself.
    engine::Component* GetFirstStepCleaningTarget(TM_OrderTarget* orderTarget);
    static Item* GetItemIsNoInventory(const std::vector<Item*>& orderItems, const TM_Operative* operative);
    // The slot button of the operative's first item the order does not need; the item beside it.
    engine::Button* GetInventoryButtonToFree(const std::vector<Item*>& orderItems, const TM_Operative* operative, Item*& item) const;
    static bool CheckIfOperativeHasTargetScheduledOrWorkedOn(const TM_Operative* operative, const OperativeTarget* target);
    void SetHintPreSpawnTimerCooldown(float timeToWait);

    // --- Queries beside the choice ---
    static bool CheckIfMultipleCustomersHaveLowSatisfaction(const std::vector<TM_Customer*>& customers);
    TM_ServicePoint* GetTargetToClean(Item*& cleaningItem) const;
    static bool CheckIfOperativeCanScheduleTargetServicePoint(const TM_Operative* operative, const TM_ServicePoint* servicePoint);
    static bool CheckIfOperativeHasAWorkingServicePointNode(const TM_Operative* operative, const TM_ServicePoint* servicePoint);

    // --- What takes the pointer away ---
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnOrderComplete(TM_Order* order, bool success);
    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& items);
    void OnSimpleServiceComplete(TM_Customer* customer, OrderTargetSimple* target, bool served);
    void OnCheckout(Root::PathWalker* walker, CheckoutRegister* checkoutRegister);
    void OnCustomerTimeout(TM_OrderTarget* orderTarget, TM_Customer* customer);
    void OnItemWasted(Item* item);
    void OnItemPicked(TM_Operative* operative, Item* item);
    void OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool dirty);
    void OnTimelineStarted(Root::ROOT_TimelineData* timeline);

private:
    // The queue case of the object choice: the customer waits on spot for its order target.
    engine::Component* GetObjectToHintInQueue(TM_Customer* customer, CustomerTarget* spot, TM_Customer*& blockingCustomer);
    // The walk with the items of its chain so far: an item met again is a recipe cycle.
    ItemMaker* FirstStep(Item* item, int& score, bool& top, int allowedQuantity, std::vector<const Item*>& path);
    Item* Descend(const ItemMaker::Recipe& recipe, std::vector<const Item*>& path);
    // A frame that ends before a new request drops the one waiting.
    void DropWaitingRequest();
    // Reports, once per item and recipe tree, recipes that lead back to an item.
    void ReportRecipeCycle(const Item* item);
    // Bad data is reported once per gameplay, not in every frame that meets it.
    std::set<const Item*> reportedCycles_, reportedWithoutMaker_;

    // --- Debug autoplay: taps what the hint would show. Every step acts only while the
    // debug manager's autoplay is on; the serve cooldowns are kept in every mode. ---
public:
    static bool AutoplayOn();

    bool isMainOperativeServeCooldown = false;
    bool isHelperServeCooldown = false;
    float cooldownAfterServe = 1.5f;
    engine::Weak<engine::GameObject> hitObject;

    // The object is what a tap at its position reaches: some 2D collider's object has its
    // name. With serveItem, nothing is clickable while no customer is chosen.
    bool GetObjectIsClickable(engine::GameObject* object, bool serveItem);

    void OnStartOrderService(TM_Operative* operative);
    // The summary popup of a finished level: next level, a repeat of the range, or the map.
    void OnPopupShow(Root::Popup* popup);
    void OnCritterShowed(Critter* critter);
    void BackToMenu();

    // Steps of the per-frame choice.
    // While a tutorial blocks input.
    void AutoplayForceTutorialClick();
    // Before the customer choice: a cleaning step while the main worker is free (the
    // hidden objects of the scene are found on the way); null when none.
    engine::Component* AutoplayPreChoice();
    engine::Component* SearchTablesToClean();
    void FindHiddenObjects();
    // After the customer choice: a progress point when nothing else, tutorials cleared, and
    // the target's clickability. False ends the frame.
    bool AutoplayBeforeHint(engine::Component*& target);
    // The first progress point of the scene whose bar is not full; null when none.
    engine::Component* GetProgressPoint() const;
    // The target found on hitObject goes to the worker of its role (or the main worker when
    // the level has no helper), unless that worker is busy or cooling down after a serve.
    void AutoplaySchedule(OperativeTarget* operativeTarget);
    // First-step walk: with several makers of the item, a maker without a stocker qualifies
    // too when its object is not named after the item.
    bool AutoplayMakerQualifies(const ItemMaker* maker, const Item* item) const;
    // A stocked maker waits for another maker's chain: the main worker gets its first target.
    void AutoplayGiveRestockTarget(OperativeTarget* target);
    // A station whose job is a minigame launcher gives no order a step, so no hint leads to
    // it: when nothing else is to do and the main worker is free, the autoplay sends her to
    // each shown station once per gameplay. Null when none is left.
    engine::Component* GetLauncherStation() const;

private:
    engine::Routine ServeCooldown(bool helper);
    // The launcher stations the autoplay sent a worker to in this gameplay.
    std::vector<engine::Weak<OperativeTarget>> autoplayStationsSent_;
    engine::RoutineHandle mainServeCooldown_, helperServeCooldown_;
};

}  // namespace TimeManagement
