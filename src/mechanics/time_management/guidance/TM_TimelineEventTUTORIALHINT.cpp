/*
 * Holds a scripted hint back until a game event arrives, or shows it at once. Play reads the mode
 * from the event's arguments and subscribes to the matching callback; when that fires, the handler
 * closes any hint still up and shows its own. bus_ remembers which manager issued the subscription
 * tokens, so they are removed from that same one. Two modes finish the event immediately while
 * their subscription lives on, which is why Finish also has to deal with hints that appear later.
 */
#include "mechanics/time_management/guidance/TM_TimelineEventTUTORIALHINT.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "ui/InputManager.h"

namespace TimeManagement {

namespace {

// A missing key reads as an empty string, which matches none of the waiting modes and so sends
// Play to its immediate branch.
std::string ArgOf(const Root::FUNCTIONS::ParamTable& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

}  // namespace

void TM_TimelineEventTUTORIALHINT::Play() {
    Root::TimelineEventTUTORIALHINT::Play();
    // Has to come before bus_ is reset: tokens from an earlier Play can only be removed through
    // the manager that issued them.
    Unsubscribe();
    TM_EventManager* bus = Root::Reach<TM_EventManager>();
    bus_.Reset(bus);
    const std::string mode = ArgOf(Arg(), "arg");
    if (mode == INVENTORYFULL_PARAMETER) {
        if (bus) inventoryFull_ = bus->InventoryFull.Add(this, [this] { OnInventoryFull(); });
        // Calls the core's version directly, because the override would only close the hint if the
        // event already counted as finished. The event ends now and the subscription goes on
        // waiting.
        Root::TimelineEventTUTORIALHINT::Finish();
    } else if (mode == DELETEITEM_PARAMETER) {
        if (bus) deleteItem_ = bus->DeleteItemAttemptCallback.Add(this, [this] { OnDeleteItemAttempt(); });
        Root::TimelineEventTUTORIALHINT::Finish();
    } else if (mode == ORDERTARGETDIRTY_PARAMETER) {
        // There is no Finish in this mode, so the event is not ended here while it waits for the
        // order target.
        if (bus) orderTargetDirty_ = bus->OrderTargetSetDirty.Add(this, [this](TM_OrderTarget* t, bool dirty) { OnOrderTargetSetDirty(t, dirty); });
    } else {
        Root::ROOT_DebugManager::Log("default");
        // The second showing replaces the core's: one bubble and one arrow stay up.
        CloseHint();
        ShowTutorial(HintText(), Speaker(), HintedObject(), NoTip());
    }
}

void TM_TimelineEventTUTORIALHINT::Finish() {
    // A hint shown after the event had finished still has to come down on its tap.
    if (Finished) {
        CloseHint();
        return;
    }
    Root::TimelineEventTUTORIALHINT::Finish();
}

void TM_TimelineEventTUTORIALHINT::OnInventoryFull() {
    // Dropping the subscription first makes this a single showing per Play, however often the
    // inventory fills up.
    UnsubscribeInventoryFull();
    CloseHint();
    ShowTutorial(HintText(), Speaker(), HintedObject(), NoTip());
}

void TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt() {
    // One showing at a time: the next attempt after its tap shows it again.
    if (HintBubble()) return;
    CloseHint();
    // The blocker in force is noted before the new hint goes up, so that what is remembered is the
    // state from before this showing.
    if (Root::InputManager* input = Root::Reach<Root::InputManager>()) {
        Root::TimelineEvent* event = nullptr;
        engine::GameObject* object = nullptr;
        input->GetTutorialBlocker(event, object);
        _prevBlockerTE.Reset(event);
        _prevBlockerGO.Reset(object);
    }
    ShowTutorial(HintText(), nullptr, nullptr, NoTip());
}

void TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool) {
    // With an "obj" argument only the target whose object has that name counts, and other targets
    // leave the subscription waiting. Without it the first change of any target shows the hint.
    if (auto it = Arg().find("obj"); it != Arg().end())
        if (!orderTarget || orderTarget->GetGameObject().Name() != it->second) return;
    UnsubscribeOrderTargetDirty();
    CloseHint();
    ShowTutorial(HintText(), nullptr, nullptr, NoTip());
}

void TM_TimelineEventTUTORIALHINT::OnDestroy() {
    // The callbacks capture this, so none may stay on the manager once the event is destroyed.
    Unsubscribe();
    // A hint still up must not leave the game clock stopped.
    CloseHint();
}

void TM_TimelineEventTUTORIALHINT::UnsubscribeInventoryFull() {
    if (TM_EventManager* bus = bus_.Get(); bus && inventoryFull_) bus->InventoryFull.Remove(inventoryFull_);
    // The token is cleared even if the manager is gone, so a repeated call finds nothing to
    // remove.
    inventoryFull_ = {};
}

void TM_TimelineEventTUTORIALHINT::UnsubscribeOrderTargetDirty() {
    if (TM_EventManager* bus = bus_.Get(); bus && orderTargetDirty_) bus->OrderTargetSetDirty.Remove(orderTargetDirty_);
    orderTargetDirty_ = {};
}

void TM_TimelineEventTUTORIALHINT::Unsubscribe() {
    UnsubscribeInventoryFull();
    UnsubscribeOrderTargetDirty();
    if (TM_EventManager* bus = bus_.Get(); bus && deleteItem_) bus->DeleteItemAttemptCallback.Remove(deleteItem_);
    deleteItem_ = {};
}

}  // namespace TimeManagement
