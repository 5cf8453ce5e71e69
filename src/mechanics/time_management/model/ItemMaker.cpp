#include "mechanics/time_management/model/ItemMaker.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "screens/ScoreLabelCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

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

}  // namespace TimeManagement
