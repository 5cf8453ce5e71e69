#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Root {
class BubbleCanvas;
class ROOT_FlyingCanvas;
}  // namespace Root

namespace TimeManagement {

class Item;
class ItemCooker;
class MinigameLauncher;
class OperativeTarget;
class TM_Customer;
class TM_Operative;
class TM_Stocker;

// A place where a worker gets something: recipes input -> output. The actions are chosen
// when the work starts and run when the work time is over.
class ItemMaker : public TM_Mechanics {
public:
    struct Recipe {
        engine::Weak<Item> input;
        engine::Weak<Item> output;
    };
    using MakerAction = std::function<void()>;

    std::vector<Recipe> recipes;
    // When an output is itself a maker with this flag, a prediction shows that maker's product.
    bool getLastOutputOfOutput = false;
    // The restock amount won in a restock minigame.
    int minigameIncrementValue = 0;
    engine::Weak<TM_Operative> _operative;  // the worker of the current action
    std::vector<Recipe> _currentRecipes;
    std::vector<MakerAction> _makerActions;
    bool thisIsStocker = false;
    bool thisISMinigameStocker = false;
    // A stock feeding a compound: counted down when the compound finishes, not at the start.
    bool isStockerInCompound = false;

    const std::vector<Recipe>& Recipes() const { return recipes; }
    bool IsStocker() const { return thisIsStocker; }
    TM_Stocker* stocker() const { return _stocker.Get(); }
    OperativeTarget* operativeTarget() const { return _operativeTarget.Get(); }
    // The Item of the maker's own object, or null.
    Item* OwnItem() const { return _item.Get(); }

    void Start() override;
    // Looks up the stocker, sprite, own item, worker target and minigame launcher of the object.
    virtual void Init();

    // --- The action contract ---
    virtual void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess, std::function<void()> onFailed);
    // Runs the prepared actions (after a restock minigame when the object launches one).
    virtual void OnActionEnd(TM_Operative* operative);
    // At least one action was prepared.
    virtual bool PredictSuccess();
    // The recipe a queued tap will use, claiming the held or predicted input it needs.
    virtual const Recipe* GetScheduledRecipe(TM_Operative* operative);
    // False for an empty stock (unless it destocks); else the item is none, held, or the
    // worker's virtual item.
    virtual bool OperativeHasInputItem(TM_Operative* operative, Item* item);

    // Chooses the actions for the worker: the recipes that apply now, or the single pair
    // passed. A stock is counted down when an action is prepared.
    void SetActions(TM_Operative* operative, Item* inputItem, Item* outputItem);
    // The worker's virtual item becomes none; the prepared actions run in order and are dropped.
    void PerformMakerActions();
    // The recipes continuing the worker's compound; else those without input or whose input
    // the worker holds.
    std::vector<Recipe> GetCurrentRecipes(TM_Operative* operative);
    // One action for the remembered worker, or none.
    MakerAction GetActionForItems(Item* inputItem, Item* outputItem);
    // The level's first cooker whose cooker recipe takes item, or null.
    static ItemCooker* GetTargetCooker(Item* item);
    // The first listed customer whose active order still wants item, or null.
    static TM_Customer* GetTargetCustomer(Item* item);
    // What a prediction shows for a recipe output (one step down a chain of one-recipe makers).
    static Item* GetOutputOfItem(Item* currentItem);

    // --- The steps of an action ---
    void StartCompound(Item* currentItem, Item* outputItem);
    void AddCompound(Item* currentItem, Item* outputItem, bool closeAfterCombine);
    void FinishCompound(Item* currentItem, Item* inputItem, Item* outputItem, TM_Customer* targetCustomer, bool dontAddToInventory);
    void StartCooker(ItemCooker* cooker, Item* item);
    void FinishCooking(Item* currentItem, Item* inputItem, Item* outputItem, TM_Customer* targetCustomer);
    // Puts the output into the worker's inventory in place of the input. False when no slot
    // is free when it lands: then the stock this action took is given back.
    bool AddItemToInventory(Item* outputItem, Item* inputItem);
    void SendAutoServeItem(Item* item, TM_Customer* customer);
    void OnFlyServeActionCallback(TM_Customer* customer, Item* item);
    void RestockStocker(TM_Stocker* stocker, Item* item);
    engine::Routine SpawnRestockerFlyingItems(engine::Weak<TM_Stocker> stocker, engine::Weak<Item> item, int count);
    // Draws attention to the restockers of an empty stock: pulse and 2 s of blinking.
    void PlayAnimationForEmptyStocker();
    void BlinkForTime(ItemMaker* restocker, float seconds);

    // A punch-scale of (-0.15, -0.15) over time.
    static void Pulse(engine::GameObject* object, float time);
    void SetItemMakerAsMinigameRestock();
    void SetMinigameValueToIncrementStocker(int value) { minigameIncrementValue = value; }

protected:
    // Whether the worker has room for a carried output replacing input.
    bool HasRoomFor(TM_Operative* operative, Item* input) const;
    // Gives the stock back when the item it paid for finds no slot.
    void ReturnStock();

    engine::Weak<TM_Stocker> _stocker;
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
    engine::Weak<Item> _item;
    engine::Weak<OperativeTarget> _operativeTarget;
    engine::Weak<MinigameLauncher> _minigameLauncher;
    engine::Weak<Root::ROOT_FlyingCanvas> _flyingCanvas;
    engine::Weak<Root::BubbleCanvas> bubbleCanvas;
    bool initialized_ = false;
};

}  // namespace TimeManagement
