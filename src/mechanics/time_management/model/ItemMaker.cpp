/*
 * Decides what a worker's visit to a maker yields, then carries it out in a second step.
 * SetActions matches the recipes against what the worker holds, takes any stock payment and queues
 * one closure per possible result; PredictSuccess only asks whether that queue has entries.
 * OnActionEnd later runs the queue, at once or after a won minigame. An action may fill a cooker,
 * refill a stock, build up a compound, serve a customer or put an item in the inventory. The steps
 * share _operative, and actionTookStock_ lets a failed delivery give the payment back.
 */
#include "mechanics/time_management/model/ItemMaker.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/gameplay/VFXManager.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemView.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_ModelHints.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "screens/ScoreLabelCanvas.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleItem.h"
#include "story/BubbleComponentCompound.h"
#include "story/BubbleSpeaker.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

// Null is neither virtual nor auto-serve, so callers can pass an unresolved item without a check.
bool IsVirtual(const Item* item) { return item && item->Type() == Item::ItemType::Virtual; }
bool IsAutoServe(const Item* item) { return item && item->Type() == Item::ItemType::AutoServe; }

// Compares objects, not names. The null test comes first because a dead entry in the list also
// reads as null and would otherwise match.
bool Contains(const std::vector<engine::Weak<Item>>& list, const Item* item) {
    return item && std::any_of(list.begin(), list.end(), [item](const engine::Weak<Item>& w) { return w.Get() == item; });
}

// An item without an inventory sprite gives an empty one rather than an error.
engine::Sprite SpriteOf(const Item* item) {
    if (!item) return {};
    std::optional<engine::Sprite> sprite = item->InventorySprite();
    return sprite ? *sprite : engine::Sprite{};
}

// Null without a UI manager; callers then run the landing code directly, so the game result does
// not depend on the animation.
Root::ROOT_FlyingCanvas* FlyingCanvas() {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    return ui ? ui->flyingCanvas.Get() : nullptr;
}

// The speaker of an ingredient's object, warning when it has no bubble point to aim at.
Root::BubbleSpeaker* IngredientSpeaker(const Item* item) {
    Root::BubbleSpeaker* speaker = item ? item->GetComponent<Root::BubbleSpeaker>() : nullptr;
    // Only a warning: the speaker is still returned and used.
    if (speaker && !speaker->HasBubblePointChild())
        Root::ROOT_DebugManager::LogWarning(speaker->GetGameObject().Name() + " doesn't have BubblePoint child!");
    return speaker;
}

Root::Bubble* BubbleOf(const TM_Customer* customer) {
    Root::BubbleSpeaker* speaker = customer ? customer->GetComponent<Root::BubbleSpeaker>() : nullptr;
    return speaker ? speaker->bubble.Get() : nullptr;
}

// Holds the target weakly, because it may be destroyed during the wait.
engine::Routine StopBlinkingAfter(engine::Weak<OperativeTarget> target, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (OperativeTarget* t = target.Get()) t->StopBlinking();
}

}  // namespace

void ItemMaker::Start() { Init(); }

// Has no guard against a second call; each one looks the components up afresh.
void ItemMaker::Init() {
    engine::GameObject& object = GetGameObject();
    _stocker.Reset(object.GetComponent<TM_Stocker>());
    _spriteRenderer.Reset(object.GetComponent<engine::SpriteRenderer>());
    _item.Reset(object.GetComponent<Item>());
    _operativeTarget.Reset(object.GetComponent<OperativeTarget>());
    _minigameLauncher.Reset(object.GetComponent<MinigameLauncher>());
    thisIsStocker = _stocker.IsAlive();
    // Judged by the first recipe alone. A stock in a compound is not charged by SetActions;
    // FinishCompound charges the ingredients' stocks together once the product is delivered.
    if (thisIsStocker && !recipes.empty())
        isStockerInCompound = IsVirtual(recipes.front().output.Get()) || IsVirtual(recipes.front().input.Get());
    // A recipe whose item did not resolve makes nothing; say so once instead of failing later.
    for (size_t i = 0; i < recipes.size(); ++i)
        if (!recipes[i].output)
            Root::ROOT_DebugManager::LogError("ItemMaker " + object.Name() + ": recipe " + std::to_string(i) + " has no output item");
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) _flyingCanvas = ui->flyingCanvas;
    bubbleCanvas.Reset(Root::BubbleCanvas::Main());
    initialized_ = true;
}

// --- The action contract ---

void ItemMaker::OnActionStart(TM_Operative* operative, Callback, Callback) {
    // Unlike the base, the virtual item stays: the recipes continue the compound with it.
    _operative.Reset(operative);
    // The null worker means "keep the one just stored", and the null items mean "use every
    // matching recipe".
    SetActions(nullptr, nullptr, nullptr);
}

void ItemMaker::OnActionEnd(TM_Operative* operative) {
    // A restock reward plays its minigame first; only a won run restocks. A launcher that
    // cannot start its minigame leaves the actions to run at once rather than never.
    MinigameLauncher* launcher = _minigameLauncher.Get();
    if (launcher && ModelHints(GetWorld()).IsRestockReward(launcher->Reward())) {
        // The minigame may outlast this maker, so the callback checks that it still exists.
        engine::Weak<ItemMaker> self(this);
        // False means the minigame did not start, and control falls through to run the actions
        // now. On true they wait for the success callback.
        if (launcher->TryActionStart(operative, [self] {
                if (ItemMaker* maker = self.Get()) maker->PerformMakerActions();
            }, nullptr))
            return;
    }
    PerformMakerActions();
}

// Reflects the last SetActions call, so OnActionStart, or SetActions itself, must come first.
bool ItemMaker::PredictSuccess() { return !_makerActions.empty(); }

// The last predicted item has priority when a recipe takes it as a virtual input. Otherwise the
// first recipe without input, or with an input the worker is predicted to have, is used, so list
// order matters.
const ItemMaker::Recipe* ItemMaker::GetScheduledRecipe(TM_Operative* operative) {
    if (!operative) return nullptr;
    if (Item* ghost = operative->GetLastGhost())
        for (const Recipe& recipe : recipes)
            if (IsVirtual(recipe.input.Get()) && recipe.input.Get() == ghost) return &recipe;
    for (const Recipe& recipe : recipes) {
        Item* input = recipe.input.Get();
        if (!input || operative->TryUseGhostItem(input)) return &recipe;
    }
    return nullptr;
}

bool ItemMaker::OperativeHasInputItem(TM_Operative* operative, Item* item) {
    // An empty stock refuses even a recipe without input. A destock is exempt from this test.
    if (TM_Stocker* stock = _stocker.Get(); stock && stock->Count() <= 0 && !stock->IsDestock()) return false;
    if (!item) return true;
    if (!operative) return false;
    // The item may be in the inventory or be the compound the worker is building.
    return operative->HasInventoryItem(item, false) || operative->virtualItem.Get() == item;
}

// --- Choosing the actions ---

void ItemMaker::SetActions(TM_Operative* operative, Item* inputItem, Item* outputItem) {
    // Null keeps the worker from an earlier call instead of clearing it.
    if (operative) _operative.Reset(operative);
    _makerActions.clear();
    _currentRecipes = GetCurrentRecipes(_operative.Get());
    std::vector<Recipe> pairs = _currentRecipes;
    // A given item replaces the matched recipes by this one pair, and the half not given stays
    // null. The cooker relies on this to hand out a product without asking for an ingredient.
    if (inputItem || outputItem) pairs = {Recipe{engine::Weak<Item>(inputItem), engine::Weak<Item>(outputItem)}};
    for (const Recipe& pair : pairs) {
        MakerAction action = GetActionForItems(pair.input.Get(), pair.output.Get());
        TM_Stocker* stock = _stocker.Get();
        if (action) {
            // The stock drops when the work starts; the action knows it paid, to give it
            // back when its item finds no slot.
            const bool paid = stock && thisIsStocker && !isStockerInCompound && !stock->IsDestock();
            // Paying inside the loop affects the pairs that follow. With one unit left and two
            // matching recipes, the first takes it; the second then finds a count of 0, gets no
            // action and sets off the empty-stock animation.
            if (paid) stock->Decrement(1);
            _makerActions.push_back([this, paid, action = std::move(action)] {
                // The flag is true only while this action runs, so ReturnStock gives nothing back
                // at other times or for an unpaid action.
                actionTookStock_ = paid;
                action();
                actionTookStock_ = false;
            });
        } else if (stock && thisIsStocker && stock->Count() == 0) {
            PlayAnimationForEmptyStocker();
        }
    }
}

void ItemMaker::PerformMakerActions() {
    // Cleared before the actions run, because StartCompound and AddCompound set the next virtual
    // item themselves. Clearing it afterwards would lose the compound.
    if (TM_Operative* operative = _operative.Get()) operative->SetVirtualItem(nullptr);
    // Moved out first, so that an action choosing new actions on this maker does not disturb the
    // list being walked, and a second call does not run the same actions again.
    std::vector<MakerAction> actions = std::move(_makerActions);
    _makerActions.clear();
    for (MakerAction& action : actions)
        if (action) action();
}

// Without a worker only recipes that need no input qualify. A recipe that continues the worker's
// compound shuts out all the others, even those without input, so a visit goes on with the
// compound instead of starting something new.
std::vector<ItemMaker::Recipe> ItemMaker::GetCurrentRecipes(TM_Operative* operative) {
    std::vector<Recipe> out;
    if (!operative) {
        for (const Recipe& recipe : recipes)
            if (!recipe.input) out.push_back(recipe);
        return out;
    }
    Item* virtualItem = operative->virtualItem.Get();
    for (const Recipe& recipe : recipes)
        if (virtualItem && IsVirtual(recipe.input.Get()) && recipe.input.Get() == virtualItem) out.push_back(recipe);
    if (!out.empty()) return out;
    // More than one recipe may match, and SetActions then tries an action for each of them.
    for (const Recipe& recipe : recipes) {
        Item* input = recipe.input.Get();
        if (!input || operative->HasInventoryItem(input, false)) out.push_back(recipe);
    }
    return out;
}

bool ItemMaker::HasRoomFor(TM_Operative* operative, Item* input) const {
    if (!operative) return false;
    if (operative->InventoryCount() < operative->InventorySize()) return true;
    // A real input counts as room without looking for it here; GetActionForItems has already
    // checked that the worker has it.
    if (input && input->IsReal()) return true;  // swapped for the output
    InventoryView* view = Root::Reach<InventoryView>();
    // A slot whose item is on its way out counts as free, because AddItemToInventory forces that
    // removal through when it needs the slot.
    return view && view->GetItemViewIsRemovingItem();
}

// An empty result means the step cannot be done, and nothing is then paid. The order of the tests
// matters: cooker, stock, compound, customer, inventory, with each handled case returning before
// the next. Closures hold items and targets weakly since they may run much later, after a
// minigame.
ItemMaker::MakerAction ItemMaker::GetActionForItems(Item* inputItem, Item* outputItem) {
    TM_Operative* operative = _operative.Get();
    if (!operative || !outputItem) return {};
    if (!OperativeHasInputItem(operative, inputItem)) return {};
    engine::Weak<Item> input(inputItem), output(outputItem), own(_item.Get());
    const bool inputVirtual = IsVirtual(inputItem);

    // The product of this step is a cooker's ingredient: hand it over.
    if (IsVirtual(outputItem))
        if (ItemCooker* cooker = GetTargetCooker(outputItem)) {
            cooker->SetTriggerOfCurrentCooker(&GetGameObject());
            // A busy cooker refuses here, before any stock is spent on an ingredient it could not
            // take.
            if (cooker->currentSate != ItemCooker::State::Idle) return {};
            // Locks the worker from the moment of choice when the cooker makes its worker wait.
            operative->targetLock = cooker->holdOperativeForCooking;
            engine::Weak<ItemCooker> target(cooker);
            return [this, target, input, output, own] {
                if (ItemCooker* c = target.Get()) StartCooker(c, output.Get());
                FinishCooking(own.Get(), input.Get(), output.Get(), nullptr);
            };
        }

    // The product refills a stock.
    TM_Stocker* outputStock = outputItem->GetComponent<TM_Stocker>();
    TM_Stocker* ownStock = _stocker.Get();
    // A different stock on the output means refilling it. When it is the maker's own stock, only a
    // destock counts as a target; an ordinary one is a dispenser and goes on to hand its item out.
    if (outputStock && (outputStock != ownStock || (ownStock && ownStock->IsDestock()))) {
        // A full stock takes nothing, but a compound on show still gets its last ingredient drawn
        // before the bubble closes.
        if (outputStock->Count() >= outputStock->MaxCount()) {
            if (operative->CurrentCompound.IsBubbleShown()) {
                AddCompound(own.Get(), outputItem, true);
                operative->CurrentCompound.HideBubbleAndClearSelection();
            }
            return {};
        }
        engine::Weak<TM_Stocker> stock(outputStock);
        return [this, stock, input, output, own] {
            TM_Operative* op = _operative.Get();
            // The final true keeps the product out of the inventory, as it goes into the stock
            // instead.
            if (op && op->CurrentCompound.IsBubbleShown()) FinishCompound(own.Get(), input.Get(), output.Get(), nullptr, true);
            if (TM_Stocker* s = stock.Get()) RestockStocker(s, output.Get());
        };
    }

    // Without an input this step opens a compound; with one it extends the compound. The cases
    // below may replace this choice.
    MakerAction action;
    if (IsVirtual(outputItem) || inputVirtual) {
        if (!inputItem)
            action = [this, output, own] { StartCompound(own.Get(), output.Get()); };
        else
            action = [this, output, own] { AddCompound(own.Get(), output.Get(), false); };
    }
    if (IsAutoServe(outputItem)) {
        TM_Customer* customer = GetTargetCustomer(outputItem);
        // With no customer waiting there is no action at all, so nothing is produced or paid for.
        if (!customer) return {};
        engine::Weak<TM_Customer> target(customer);
        if (!inputItem) {
            if (operative->CurrentCompound.IsBubbleShown()) operative->CurrentCompound.HideBubbleAndClearSelection();
            action = [this, output, target] { SendAutoServeItem(output.Get(), target.Get()); };
        } else if (inputVirtual) {
            action = [this, input, output, own, target] { FinishCompound(own.Get(), input.Get(), output.Get(), target.Get(), false); };
        }
    }
    // Types numbered below zero are not carried, so whatever has been chosen so far is final, even
    // if empty. Only items meant for the inventory go on to the room check.
    if (static_cast<int>(outputItem->Type()) < 0) return action;

    // Checked before SetActions pays, so a full inventory costs no stock.
    if (!HasRoomFor(operative, inputItem)) {
        Root::ROOT_DebugManager::Log("There is no room in inventory");
        ModelEvents(GetWorld()).InventoryFull();
        if (Root::ScoreLabelCanvas* labels = Root::ScoreLabelCanvas::Of(Root::Reach<Root::ROOT_UIManager>()))
            labels->ShowWarningLabel(operative->bubbleSpeaker.Get(), "inventory_full");
        return {};
    }
    if (inputVirtual)
        return [this, input, output, own] { FinishCompound(own.Get(), input.Get(), output.Get(), nullptr, false); };
    // A plain item ends any compound on show. This happens when the action is chosen, not when it
    // runs.
    if (operative->CurrentCompound.IsBubbleShown()) operative->CurrentCompound.HideBubbleAndClearSelection();
    return [this, input, output] { AddItemToInventory(output.Get(), input.Get()); };
}

// Returns the first cooker in supply order with a recipe for the item, whatever its state; the
// caller tests whether it is idle.
ItemCooker* ItemMaker::GetTargetCooker(Item* item) {
    if (!item) return nullptr;
    for (ItemCooker* cooker : ItemSupply(item->GetWorld()).GetItemCookers())
        for (const auto& recipe : cooker->cookerRecipes)
            if (recipe.input.Get() == item) return cooker;
    return nullptr;
}

// Customers are tried in list order, and the first active order still lacking the item wins.
// SendAutoServeItem marks the item on that order at departure, so a second serving can go to the
// next customer.
TM_Customer* ItemMaker::GetTargetCustomer(Item* item) {
    TM_OrderManager* orders = item ? LevelState(item->GetWorld()).OrderManager() : nullptr;
    if (!orders || !item) return nullptr;
    for (const auto& weak : orders->customers) {
        TM_Customer* customer = weak.Get();
        TM_Order* order = customer ? customer->order : nullptr;
        if (order && order->Active() && Contains(order->virtualItemsLeft, item)) return customer;
    }
    return nullptr;
}

// Looks one step ahead at most. An item without a maker, without the flag or without recipes is
// its own answer. Several recipes would be ambiguous and give null.
Item* ItemMaker::GetOutputOfItem(Item* currentItem) {
    if (!currentItem) return nullptr;
    const ItemMaker* next = currentItem->GetComponent<ItemMaker>();
    if (!next || !next->getLastOutputOfOutput || next->recipes.empty()) return currentItem;
    if (next->recipes.size() > 1) {
        Root::ROOT_DebugManager::Log("Method is for use only on chain of one-recipe items");
        return nullptr;
    }
    return next->recipes.front().output.Get();
}

// --- The steps of an action ---

void ItemMaker::StartCompound(Item* currentItem, Item* outputItem) {
    TM_Operative* operative = _operative.Get();
    if (!operative) return;
    TM_Operative::Compound& compound = operative->CurrentCompound;
    // The old bubble is closed before the new compound begins, so two compounds are not on show
    // together.
    if (compound.IsBubbleShown()) compound.HideBubbleAndClearSelection();
    compound.StartCompound();
    if (currentItem) compound.AddIngredient(currentItem);
    ModelEvents(GetWorld()).CompoundIngredientAdded(outputItem, true);
    // The bubble appears at the ingredient when that has a speaker, otherwise at the worker.
    Root::BubbleSpeaker* speaker = IngredientSpeaker(currentItem);
    if (!speaker) speaker = operative->bubbleSpeaker.Get();
    compound.CurrentBubbleSpeaker.Reset(speaker);
    Root::BubbleCanvas* canvas = bubbleCanvas ? bubbleCanvas.Get() : Root::BubbleCanvas::Main();
    if (canvas && speaker)
        compound.CurrentBubble.Reset(canvas->ShowBubble(speaker, SpriteOf(outputItem), Root::Bubble::BubbleType::Compound,
                                                        Root::Bubble::TipType::Simple, false, false, {}, {}, true, false));
    // This is what the next maker matches in GetCurrentRecipes to continue the compound.
    operative->SetVirtualItem(outputItem);
}

void ItemMaker::AddCompound(Item* currentItem, Item* outputItem, bool closeAfterCombine) {
    TM_Operative* operative = _operative.Get();
    if (!operative) return;
    TM_Operative::Compound& compound = operative->CurrentCompound;
    if (currentItem) compound.AddIngredient(currentItem);
    ModelEvents(GetWorld()).CompoundIngredientAdded(outputItem, false);
    // A compound without a speaker yet falls back to the worker's.
    if (!compound.CurrentBubbleSpeaker) compound.CurrentBubbleSpeaker = operative->bubbleSpeaker;
    if (Root::BubbleSpeaker* next = IngredientSpeaker(currentItem)) {
        Root::BubbleSpeaker* current = compound.CurrentBubbleSpeaker.Get();
        // The bubble travels from ingredient to ingredient. The speaker's own bubble is preferred
        // over the one stored in the compound, and nothing is moved when the speaker stays the
        // same.
        Root::Bubble* bubble = current && current->bubble ? current->bubble.Get() : compound.CurrentBubble.Get();
        if (bubble && next != current) next->StealBubble(bubble);
        compound.CurrentBubbleSpeaker.Reset(next);
        next->UpdateBubblePosition(false);
    }
    engine::Sprite added;
    // The picture of the added part comes from the maker's own item, or from its sprite renderer
    // when it is not an item itself.
    if (const Item* own = _item.Get()) added = SpriteOf(own);
    else if (const engine::SpriteRenderer* renderer = _spriteRenderer.Get()) added = renderer->sprite;
    const engine::Sprite combined = SpriteOf(outputItem);
    // Drawing only. When the bubble is missing or of another kind, the compound still advances
    // without a picture.
    if (Root::BubbleSpeaker* speaker = compound.CurrentBubbleSpeaker.Get())
        if (Root::Bubble* bubble = speaker->bubble.Get())
            if (auto* compoundView = dynamic_cast<Root::BubbleComponentCompound*>(bubble->KindComponent()))
                compoundView->AddCompoundItem(&added, &combined, closeAfterCombine);
    // A virtual output keeps the chain open for the next maker; any other output leaves the worker
    // without one.
    if (IsVirtual(outputItem)) operative->SetVirtualItem(outputItem);
}

void ItemMaker::FinishCompound(Item* currentItem, Item* inputItem, Item* outputItem, TM_Customer* targetCustomer, bool dontAddToInventory) {
    TM_Operative* operative = _operative.Get();
    if (!operative) return;
    AddCompound(currentItem, outputItem, true);
    // The ingredients' stocks pay for the product only when it has somewhere to go.
    bool delivered = true;
    // With dontAddToInventory set, delivered stays true, so the ingredients are still paid for
    // although the product goes elsewhere.
    if (outputItem && outputItem->IsReal() && !dontAddToInventory) delivered = AddItemToInventory(outputItem, inputItem);
    if (delivered) operative->CurrentCompound.DecrementStockers();
    operative->CurrentCompound.FinishCompound();
    if (IsAutoServe(outputItem)) SendAutoServeItem(outputItem, targetCustomer);
    operative->CurrentCompound.ClearBubbleSelection();
}

void ItemMaker::StartCooker(ItemCooker* cooker, Item* item) {
    TM_Operative* operative = _operative.Get();
    if (!cooker || !operative) return;
    if (!operative->IsSpeedup) Root::BubbleSpeaker::HideBubble(operative->bubbleSpeaker.Get());
    // Must be set before the call below, which clears the worker's virtual item and then finds its
    // recipe through receivedItem. The sprite passed along is the trigger the cooker may fade.
    cooker->receivedItem.Reset(item);
    cooker->OnActionEnd(operative, _spriteRenderer.Get());
}

void ItemMaker::FinishCooking(Item* currentItem, Item* inputItem, Item* outputItem, TM_Customer* targetCustomer) {
    TM_Operative* operative = _operative.Get();
    if (!operative) return;
    // The three cases exclude each other. A compound in process takes precedence because
    // FinishCompound does its own inventory or customer delivery; running the later cases too
    // would deliver the item twice.
    if (operative->CurrentCompound.CompoundInProcess()) {
        FinishCompound(currentItem, inputItem, outputItem, targetCustomer, false);
    } else if (IsAutoServe(outputItem)) {
        SendAutoServeItem(outputItem, targetCustomer);
    } else if (outputItem && outputItem->IsReal()) {
        AddItemToInventory(outputItem, inputItem);
    }
}

bool ItemMaker::AddItemToInventory(Item* outputItem, Item* inputItem) {
    TM_Operative* operative = _operative.Get();
    if (!operative || !outputItem) return false;
    // A swap needs a real input that is actually in a slot. With three of three slots taken, one
    // by the input, the output can still be placed.
    const bool swaps = inputItem && inputItem->IsReal() && operative->GetItemIndexInInventory(inputItem) >= 0;
    ItemView* slot = nullptr;
    bool room = false;
    if (InventoryView* view = Root::Reach<InventoryView>()) {
        slot = view->GetFreeSlotForItem(outputItem);
        // When every slot is taken, an item already being removed is forced out and the search is
        // repeated.
        if (!slot)
            if (ItemView* removing = view->GetItemViewIsRemovingItem()) {
                removing->ForceRemoveItem();
                slot = view->GetFreeSlotForItem(outputItem);
            }
        // A swapped input frees its own slot for the output.
        if (!slot && swaps) slot = view->GetSlotWithItem(inputItem);
        room = slot != nullptr;
    } else {
        // Without an inventory view the worker's own counts decide.
        room = swaps || operative->InventoryCount() < operative->InventorySize();
    }
    if (!room) {
        // The item has nowhere to land: what was paid for it goes back.
        ReturnStock();
        return false;
    }
    Root::ROOT_FlyingObject* flight = nullptr;
    if (Root::ROOT_FlyingCanvas* canvas = _flyingCanvas ? _flyingCanvas.Get() : FlyingCanvas()) {
        engine::GameObject* destination = slot ? &slot->GetGameObject() : nullptr;
        // With no slot to aim at, the item flies to the maker's own position.
        const engine::Vec3 to = destination ? destination->GetTransform().Position() : GetGameObject().GetTransform().Position();
        engine::Weak<engine::GameObject> pulsed(destination);
        flight = canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, GetGameObject().GetTransform().Position(), to,
                                 Root::ROOT_FlyingCanvas::FlyArg(SpriteOf(outputItem)),
                                 [pulsed] {
                                     if (engine::GameObject* o = pulsed.Get()) Pulse(o, 0.5f);
                                 },
                                 Root::ROOT_FlyingObject::FadeType::FadeIn);
    }
    // Registered before the item is added, so the worker already knows of the flight when the item
    // arrives in the inventory. The inventory changes at once; the flight is only for show.
    if (flight) operative->SetFlyingItem(outputItem, flight);
    // The input leaves first: a full inventory of three drops to two and then takes the output.
    if (inputItem) operative->RemoveInventoryItem(inputItem, -1);
    operative->AddInventoryItem(outputItem);
    return true;
}

// Gives back the single unit SetActions took. Clearing the flag first means one action returns it
// at most once, however many deliveries fail.
void ItemMaker::ReturnStock() {
    if (!actionTookStock_) return;
    actionTookStock_ = false;
    if (TM_Stocker* stock = _stocker.Get()) stock->SetCounter(stock->Count() + 1);
}

void ItemMaker::SendAutoServeItem(Item* item, TM_Customer* customer) {
    if (!customer || !item) return;
    Root::Bubble* bubble = BubbleOf(customer);
    engine::Vec3 destination = customer->GetGameObject().GetTransform().Position();
    if (bubble) {
        // The aim grows more exact where it can: customer, then bubble, then the item's place in
        // the bubble. An explicit target on the order target, read below, overrides them all.
        Root::BubbleItem* slot = bubble->GetBubbleItemBySprite(SpriteOf(item));
        destination = slot ? slot->GetGameObject().GetTransform().Position() : bubble->GetGameObject().GetTransform().Position();
    }
    if (const TM_OrderTarget* target = customer->OrderTarget())
        if (const engine::Transform* aim = target->autoServeFlyingTarget.Get()) destination = aim->Position();
    if (TM_OrderManager* orders = LevelState(GetWorld()).OrderManager()) orders->currentlyDeliveringItems.emplace_back(item);
    // The flight carries it now: a further tap on the maker finds no one still waiting for it.
    if (TM_Order* order = customer->order) order->ServeVirtualItem(item);
    engine::Weak<TM_Customer> target(customer);
    engine::Weak<Item> served(item);
    // Both the flight and the fallback use this same closure, so serving works alike with or
    // without a canvas.
    auto landed = [this, target, served] { OnFlyServeActionCallback(target.Get(), served.Get()); };
    Root::ROOT_FlyingCanvas* canvas = _flyingCanvas ? _flyingCanvas.Get() : FlyingCanvas();
    if (!canvas || !canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, GetGameObject().GetTransform().Position(),
                                    destination, Root::ROOT_FlyingCanvas::FlyArg(SpriteOf(item)), landed))
        landed();  // nothing to watch fly: it arrives at once
}

// Serving is settled on landing against itemsLeft, while departure changed only what the order
// still waits for. That split keeps an item in flight from being promised twice.
void ItemMaker::OnFlyServeActionCallback(TM_Customer* customer, Item* item) {
    if (!customer || !item) return;
    TM_Order* order = customer->order;
    // An item the order no longer lacks is served, and paid, only once.
    if (order && !Contains(order->itemsLeft, item)) return;
    if (order) order->IsFullOrder = true;
    Root::Bubble* bubble = BubbleOf(customer);
    if (!bubble) return;
    bubble->CheckItem(SpriteOf(item));
    if (!order) return;
    engine::Weak<TM_Customer> target(customer);
    // The customer is held weakly and the bubble fetched again when serving ends, since either may
    // be gone by then.
    StartRoutine(order->AutoServeItem(_operative.Get(), item, true, [target] {
        if (TM_Customer* c = target.Get())
            if (Root::Bubble* b = BubbleOf(c)) b->Hide();
    }));
}

void ItemMaker::RestockStocker(TM_Stocker* stocker, Item* item) {
    if (!stocker) return;
    // The real change is measured instead of trusting incrementValue: going from 3 to 5 gives 2,
    // and so two flights when flights depend on the amount. A destock gives a negative change and
    // then no flights.
    const int before = stocker->Count();
    // With a launcher, the amount set for the minigame replaces the stock's own.
    if (_minigameLauncher) stocker->incrementValue = minigameIncrementValue;
    if (stocker->IsDestock()) stocker->Decrement(stocker->incrementValue);
    else stocker->Increment();
    const int change = stocker->Count() - before;
    // One flight per unit: the counter's number catches up one landing at a time.
    if (stocker->Counter() && stocker->flyingItemsCountDependentOnIncrement && change > 0) stocker->SetDisplayedCount(before);
    StartRoutine(SpawnRestockerFlyingItems(engine::Weak<TM_Stocker>(stocker), engine::Weak<Item>(item), change));
    TM_Operative* operative = _operative.Get();
    OperativeTarget* own = _operativeTarget.Get();
    // Queues this maker again until the stock is full, but only for a worker with nothing else
    // scheduled, so it does not delay the player's orders.
    if (stocker->AutoScheduleRestock() && operative && own && !operative->HasyAnyTargetInSchedule() && stocker->Count() < stocker->MaxCount())
        operative->AddTarget(own, true, false, false, false, true);
}

engine::Routine ItemMaker::SpawnRestockerFlyingItems(engine::Weak<TM_Stocker> stocker, engine::Weak<Item> item, int count) {
    TM_Stocker* first = stocker.Get();
    if (!first) co_return;
    // Either one flight per unit or a single one for the whole change; a zero or negative count
    // gives an empty loop in the first case.
    const int flights = first->flyingItemsCountDependentOnIncrement ? count : 1;
    for (int i = 0; i < flights; ++i) {
        // Fetched again on every round, because stock and item may be destroyed during the delay
        // between flights.
        TM_Stocker* s = stocker.Get();
        Item* it = item.Get();
        if (!s || !it) co_return;
        // Holds nothing of this maker, only weak references, so a landing after the maker is gone
        // does no harm.
        auto landed = [stocker, item] {
            if (TM_Stocker* target = stocker.Get()) target->RefreshDisplay();
            if (Item* shown = item.Get()) Pulse(&shown->GetGameObject(), 0.5f);
        };
        Root::ROOT_FlyingCanvas* canvas = _flyingCanvas ? _flyingCanvas.Get() : FlyingCanvas();
        if (!canvas || !canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, GetGameObject().GetTransform().Position(),
                                        it->GetGameObject().GetTransform().Position(), Root::ROOT_FlyingCanvas::FlyArg(SpriteOf(it)),
                                        landed, Root::ROOT_FlyingObject::FadeType::None, false, false, true, {0, 0}, -1,
                                        Root::ROOT_FlyingObject::FlyingAnimationType::RESTOCKER))
            landed();
        // Waits between flights only, not after the last.
        if (i + 1 < flights) co_await engine::WaitSeconds{s->flyingItemDelay};
    }
}

// Draws the player to the makers that can refill this stock. It changes no stock itself.
void ItemMaker::PlayAnimationForEmptyStocker() {
    TM_Stocker* stock = _stocker.Get();
    if (!stock) return;
    for (const auto& weak : stock->Restockers())
        if (ItemMaker* restocker = weak.Get()) {
            Pulse(&restocker->GetGameObject(), 1);
            BlinkForTime(restocker, 2);
        }
}

void ItemMaker::BlinkForTime(ItemMaker* restocker, float seconds) {
    OperativeTarget* target = restocker ? restocker->GetComponent<OperativeTarget>() : nullptr;
    if (!target) return;
    // Stopped first so that blinking starts from the beginning if it was already on.
    target->StopBlinking();
    target->StartBlinking();
    StartRoutine(StopBlinkingAfter(engine::Weak<OperativeTarget>(target), seconds));
}

// Accepts null, so callers need not check that the object still exists.
void ItemMaker::Pulse(engine::GameObject* object, float time) {
    if (object) Common::VFXManager::DoPulse(object, "", nullptr, time, -0.15f, -0.15f);
}

// Starts the amount from zero. RestockStocker copies it into the stock when this maker has a
// launcher, so it has to be filled in before the restock runs.
void ItemMaker::SetItemMakerAsMinigameRestock() {
    thisISMinigameStocker = true;
    minigameIncrementValue = 0;
}

}  // namespace TimeManagement
