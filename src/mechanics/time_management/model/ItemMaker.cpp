#include "mechanics/time_management/model/ItemMaker.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "screens/ScoreLabelCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

void ItemMaker::Start() { Init(); }

void ItemMaker::Init() {
    engine::GameObject& object = GetGameObject();
    _stocker.Reset(object.GetComponent<TM_Stocker>());
    _spriteRenderer.Reset(object.GetComponent<engine::SpriteRenderer>());
    _item.Reset(object.GetComponent<Item>());
    _operativeTarget.Reset(object.GetComponent<OperativeTarget>());
    _minigameLauncher.Reset(object.GetComponent<MinigameLauncher>());
    thisIsStocker = _stocker.IsAlive();
    initialized_ = true;
}

void ItemMaker::OnActionStart(TM_Operative* operative, std::function<void()>, std::function<void()>) {
    _operative.Reset(operative);
    SetActions(nullptr, nullptr, nullptr);
}

void ItemMaker::OnActionEnd(TM_Operative*) { PerformMakerActions(); }

bool ItemMaker::PredictSuccess() { return !_makerActions.empty(); }

const ItemMaker::Recipe* ItemMaker::GetScheduledRecipe(TM_Operative*) { return nullptr; }

bool ItemMaker::OperativeHasInputItem(TM_Operative*, Item* item) { return item == nullptr; }

void ItemMaker::SetActions(TM_Operative* operative, Item*, Item*) {
    if (operative) _operative.Reset(operative);
    _makerActions.clear();
}

void ItemMaker::PerformMakerActions() {
    auto actions = std::move(_makerActions);
    _makerActions.clear();
    for (auto& action : actions)
        if (action) action();
}

std::vector<ItemMaker::Recipe> ItemMaker::GetCurrentRecipes(TM_Operative*) { return {}; }

ItemMaker::MakerAction ItemMaker::GetActionForItems(Item* inputItem, Item* outputItem) {
    TM_Operative* operative = _operative.Get();
    if (!operative || !outputItem || !outputItem->IsReal()) return {};
    // A carried input held by the worker is swapped for the output, so it needs no free slot.
    const auto& held = operative->_inventory;
    const bool swapsInput = inputItem && inputItem->IsReal() &&
                            std::any_of(held.begin(), held.end(), [inputItem](const TM_Operative::InventoryItem& i) { return i.item.Get() == inputItem; });
    if (!swapsInput && operative->InventoryCount() >= operative->InventorySize()) {
        Root::ROOT_DebugManager::Log("There is no room in inventory");
        ModelShell().InventoryFull();
        if (Root::ScoreLabelCanvas* labels = Root::ScoreLabelCanvas::Of(Root::ROOT_UIManager::Current()))
            labels->ShowWarningLabel(operative->bubbleSpeaker.Get(), "inventory_full");
        return {};
    }
    engine::Weak<TM_Operative> worker(operative);
    engine::Weak<Item> input(inputItem), output(outputItem);
    return [worker, input, output, swapsInput] {
        TM_Operative* op = worker.Get();
        Item* made = output.Get();
        if (!op || !made) return;
        auto& held = op->_inventory;
        auto slot = swapsInput ? std::find_if(held.begin(), held.end(),
                                              [&input](const TM_Operative::InventoryItem& i) { return i.item.Get() == input.Get(); })
                               : held.end();
        if (slot != held.end()) {
            slot->item.Reset(made);
        } else if (op->InventoryCount() < op->InventorySize()) {
            held.push_back({engine::Weak<Item>(made)});
        } else {
            return;  // the room went meanwhile
        }
        ModelShell().ItemPicked(*op, *made);
    };
}

ItemCooker* ItemMaker::GetTargetCooker(Item* item) {
    if (!item) return nullptr;
    for (ItemCooker* cooker : ModelShell().GetItemCookers())
        for (const auto& recipe : cooker->cookerRecipes)
            if (recipe.input.Get() == item) return cooker;
    return nullptr;
}

TM_Customer* ItemMaker::GetTargetCustomer(Item*) { return nullptr; }

Item* ItemMaker::GetOutputOfItem(Item* currentItem) { return currentItem; }

void ItemMaker::StartCompound(Item*, Item*) {}
void ItemMaker::AddCompound(Item*, Item*, bool) {}
void ItemMaker::FinishCompound(Item*, Item*, Item*, TM_Customer*, bool) {}
void ItemMaker::StartCooker(ItemCooker*, Item*) {}
void ItemMaker::FinishCooking(Item*, Item*, Item*, TM_Customer*) {}
bool ItemMaker::AddItemToInventory(Item*, Item*) { return false; }
void ItemMaker::SendAutoServeItem(Item*, TM_Customer*) {}
void ItemMaker::OnFlyServeActionCallback(TM_Customer*, Item*) {}
void ItemMaker::RestockStocker(TM_Stocker*, Item*) {}
engine::Routine ItemMaker::SpawnRestockerFlyingItems(engine::Weak<TM_Stocker>, engine::Weak<Item>, int) { co_return; }
void ItemMaker::PlayAnimationForEmptyStocker() {}
void ItemMaker::BlinkForTime(ItemMaker*, float) {}
void ItemMaker::Pulse(engine::GameObject*, float) {}

void ItemMaker::SetItemMakerAsMinigameRestock() {
    thisISMinigameStocker = true;
    minigameIncrementValue = 0;
}

bool ItemMaker::HasRoomFor(TM_Operative* operative, Item*) const { return operative && operative->InventoryCount() < operative->InventorySize(); }

void ItemMaker::ReturnStock() {}

}  // namespace TimeManagement
