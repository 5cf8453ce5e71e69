/*
 * Brings one customer to one place with a single order, doing the whole job in Play. CreateFromRow
 * hands the row to Init; Play then chooses the target, reuses or spawns the customer, sends it off
 * and gives it an order built from the row's items. The target is settled before a customer is
 * spawned, so a missing place brings nobody in. Orders left by the preparation are dropped before
 * the check for a running order, and each way out of Play calls Finish.
 */
#include "mechanics/time_management/shell/TimelineEventSIMPLESERVICE.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "story/Node.h"

namespace TimeManagement {

// The first actor is the customer and the rest follow it: actors A, B, C give customer A with
// followers B and C.
TimelineEventSIMPLESERVICE* TimelineEventSIMPLESERVICE::CreateFromRow(Root::ROOT_Timeline& timeline,
                                                                        const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventSIMPLESERVICE>();
    const std::vector<std::string> followers = row.actors.size() > 1 ? std::vector<std::string>(row.actors.begin() + 1, row.actors.end())
                                                                      : std::vector<std::string>{};
    // Only the first #place entry: a simple service goes to one place.
    event->Init(row.actors.empty() ? std::string() : row.actors.front(), row.places.empty() ? std::string() : row.places.front(),
                followers, ItemQueue(row.args.begin(), row.args.end()), row.text, "");
    return event;
}

// Without a balance manager the value is 0.
float TimelineEventSIMPLESERVICE::BalanceFor(const std::string& name, const std::string& objectName) {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueForObject(name, objectName, nullptr) : 0;
}

// Removes what this row's preparation added, so that Play can give its own order instead. With
// three orders on the customer and a sequence of one, only the third goes. The smaller of the two
// sizes keeps the start inside the list when the customer holds fewer orders than the row
// describes.
void TimelineEventSIMPLESERVICE::DropPreparedOrders(TM_Customer& who) const {
    if (who.orderEvent.Get() != this) return;
    // The preparation appended the row's orders last; an earlier order still running stays.
    const size_t made = std::min(GetOrderSequence().size(), who.orders.size());
    const auto first = who.orders.end() - static_cast<std::ptrdiff_t>(made);
    // The customer's current order is a plain pointer to an entry of this list, so it must be
    // cleared before the erase or it would dangle.
    for (auto it = first; it != who.orders.end(); ++it)
        if (who.order == it->get()) who.order = nullptr;
    who.orders.erase(first, who.orders.end());
}

void TimelineEventSIMPLESERVICE::Play() {
    Started = true;
    const Root::FUNCTIONS::ParamTable params =
        Root::FUNCTIONS::GetTimelineParams(placeArray.empty() ? std::string() : placeArray.front(), "place");
    // A missing parameter reads as an empty string, so the optional ones are tested with contains
    // first.
    auto param = [&](const char* key) {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    };
    const std::string category = param("place");
    // The key goes first because the target choice below compares the customer's key with that of
    // each candidate.
    if (params.contains("key")) SetCustomerKey(param("key"));

    afterServiceOrderTarget.Reset(params.contains("tgt") ? GetOrderTarget(param("tgt"), groupSize) : nullptr);
    TM_OrderTarget* target = GetOrderTarget(category, groupSize);
    orderTarget.Reset(target);
    if (!target) {
        // No customer is brought in for a place the level lacks: it would wait for ever.
        TM_ScriptReport::RowError(*this, "SIMPLE_SERVICE target not found", category);
        Finish();
        return;
    }

    // An actor already spawned decides alone: if its object has no story customer, the event's own
    // customer is not used instead, and SpawnCustomer below turns that object into one.
    engine::GameObject* spawned = TM_SetupActors::SpawnedActor(actor);
    TM_Customer* who = spawned ? spawned->GetComponent<TM_StoryCustomer>() : customer.Get();
    // This must come before the next check, or an order prepared for this very row would be taken
    // for a previous one still running.
    if (who) DropPreparedOrders(*who);
    if (who && who->order && !who->order->Complete()) {
        TM_ScriptReport::RowError(*this, "Running another Order while previous will fail", who->GetGameObject().Name());
        // The skip sends the customer away; one that is gone by then is replaced below.
        const engine::Weak<TM_Customer> kept(who);
        Skip();
        who = kept.Get();
    }
    if (!who) {
        // The skip above may have destroyed the spawned object, so it is passed on only while
        // alive; otherwise a new one is made.
        who = SpawnCustomer(actor, engine::Alive(spawned) ? spawned : nullptr);
        if (!who) {
            TM_ScriptReport::RowError(*this, "SIMPLE_SERVICE could not bring its customer", actor);
            Finish();
            return;
        }
        // Only a customer brought in just now is put on the spawn node; one already in the level
        // sets off from where it is. SpawnPoint depends on the chosen target, so orderTarget has
        // to be set by now.
        CustomerTarget* spawnPoint = SpawnPoint();
        TM_SetupActors::PlaceOnNode(*who, spawnPoint ? spawnPoint->node.Get() : nullptr);
    }
    customer.Reset(who);

    if (TM_Timeline* timeline = TM_SetupActors::Timeline()) timeline->TryAddActiveCustomer(who);
    who->Init(GetInitialSatisfaction(target));
    who->orderEvent.Reset(this);
    if (params.contains("dlg")) {
        int option = 0;
        if (Root::SheetReader::TryParseInt(param("dlg"), option)) who->dialogueOptionIndex = option;
        else who->useAutoDialog = true;
    }

    // A customer never sent anywhere yet has no target of its own: the chosen one stands in.
    TM_OrderTarget* current = who->OrderTarget();
    // The drop speed is looked up under the customer's current target, the thinking time under the
    // one it is being sent to.
    who->satisfactionDropSpeed = BalanceFor("simpleServiceDropSpeed", (current ? current : target)->GetGameObject().Name());
    who->thinkingTime = BalanceFor("simpleServiceThinkTime", target->GetGameObject().Name());
    who->GoToOrderPoint(target, true);

    auto made = std::make_unique<TM_Order>(who->GetWorld());
    made->customer.Reset(who);
    made->orderTargetCategory = category;
    TM_LevelManager* level = TM_SetupActors::Level();
    // An unavailable group is reported and left out, while the others still go into the order.
    for (const std::string& group : order) {
        Item* item = level ? level->GetOrderItem(group) : nullptr;
        if (item) made->AddItem(item);
        else TM_ScriptReport::RowError(*this, "Item not available", group);
    }
    // The plain pointer is taken before the move, because made is empty afterwards. The customer's
    // list then owns the order.
    who->order = made.get();
    who->orders.push_back(std::move(made));
    // The new order is the last entry: with two orders there before, the size is 3 and the index
    // 2.
    who->currentOrderIndex = static_cast<int>(who->orders.size()) - 1;
    who->ignoreHint = ignoreHint;
    // The event finishes as soon as the customer is sent, without waiting for the service, but it
    // remains the customer's orderEvent.
    Finish();
}

}  // namespace TimeManagement
