// Where an ORDER row sends its customer: the targets of each category and the choice among them.
#include <algorithm>
#include <limits>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetBoat.h"
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_OrderTargetChoice.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "story/Node.h"

namespace TimeManagement {

// Finds the target in stages: a scene object of that name, then the best fit of the category, then
// the variant switch. Null means none of them gave a usable target. This is more than a query: it
// can bind this event's customer, and it can send another customer away through MakeRoom, so
// calling it twice may have two effects.
TM_OrderTarget* TimelineEventORDER::GetOrderTarget(const std::string& category, int size) {
    TM_Timeline* timeline = Timeline();
    // A row with a timeline id but no live customer adopts the first spawned one with the same id.
    // Without that, DescribeTarget would have no customer to compare with, and the places and key
    // already belonging to that customer would not count in its favour.
    if (!customer.IsAlive() && !CustomerTimelineId.empty() && timeline)
        for (const auto& spawned : timeline->SpawnedCustomers)
            if (TM_Customer* who = spawned.Get(); who && who->TimelineId() == CustomerTimelineId) {
                customer.Reset(who);
                break;
            }
    TM_Customer* who = customer.Get();

    // An object of that name without a TM_OrderTarget falls through to the category search. A
    // target found here is returned before MakeRoom is reached, so nobody is sent away for it.
    if (engine::GameObject* named = gameObject() ? GetWorld().FindByName(category) : nullptr)
        if (TM_OrderTarget* target = named->GetComponent<TM_OrderTarget>()) {
            // Named directly it skips the fit rules, but a locked target stays closed.
            if (!target->locked) return target;
            Root::ROOT_DebugManager::Log("Order target is locked: " + category);
            return nullptr;
        }

    // The two lists run in parallel: Choose answers with an index into candidates that is then
    // used on targets, so neither may be filtered or sorted alone.
    const std::vector<TM_OrderTarget*> targets = GetTargetsInCategory(category);
    std::vector<TM_OrderTargetChoice::Candidate> candidates;
    candidates.reserve(targets.size());
    for (TM_OrderTarget* target : targets) candidates.push_back(DescribeTarget(*target));
    TM_OrderTarget* chosen = nullptr;
    // The condition tests whether there is an answer, not its value, so index 0 is a valid pick.
    if (auto index = TM_OrderTargetChoice::Choose(candidates, size, who && who->key.IsAlive())) chosen = targets[*index];
    // The fallback compares the category with the tag of the object that carries the variant
    // switch, which lets a category unknown to GetTargetsInCategory still lead to a target.
    if (!chosen)
        if (auto* variants = gameObject() ? GetWorld().FindObjectOfType<OrderTargetVariantSwitch>() : nullptr)
            if (TM_OrderTarget* target = variants->GetComponent<TM_OrderTarget>(); target && target->gameObject()->CompareTag(category))
                chosen = target;
    if (!chosen) {
        Root::ROOT_DebugManager::Log("Target is null.");
        return nullptr;
    }
    // The customer's own place (a next order at the same table) is full only with the customer
    // itself: making room there would send that very customer away.
    const TM_OrderTargetChoice::Candidate picked = DescribeTarget(*chosen);
    // The target is described afresh because one that came from the variant switch has no entry in
    // candidates.
    if (!picked.hasFreePlace && !picked.heldByCustomer && !picked.reservedByCustomer) MakeRoom(*chosen);
    return chosen;
}

// Takes a snapshot of the target as seen by this event's customer. With no live customer both "by
// customer" flags are false, and only a target without a key fits.
TM_OrderTargetChoice::Candidate TimelineEventORDER::DescribeTarget(TM_OrderTarget& target) const {
    TM_Customer* who = customer.Get();
    TM_OrderTargetChoice::Candidate c;
    c.heldByCustomer = who && target.customer.Get() == who;
    c.reservedByCustomer = who && target.virtualCustomer.Get() == who;
    c.locked = target.locked;
    c.reserved = target.IsReserved();
    // Dirt counts only on a cleanable target that also has a service point; any other dirty target
    // is offered as usual.
    c.cleanableAndDirty = target.GetComponent<TM_ServicePoint>() && target.cleanable && target.isDirty;
    Item* key = target.key.Get();
    // Keys are compared as the same Item object, not by name. A target without a key takes a
    // customer with or without one.
    c.keyFits = !key || (who && who->key.Get() == key);
    c.capacity = target.Capacity();
    c.hasFreePlace = target.GetFreeQueueTarget(true) != nullptr;
    return c;
}

// When the target has no last queue place nothing happens, and GetOrderTarget still returns that
// target.
void TimelineEventORDER::MakeRoom(TM_OrderTarget& target) {
    if (QueueTarget* last = target.GetLastQueueTarget()) target.ClearQueueTarget(last, target.despawnPoint.Get());
}

// Collects by component class and then by the target's type field. Locked or full targets are
// listed too, since their state is judged later from the candidates. An unknown category, or no
// current world, gives an empty list.
std::vector<TM_OrderTarget*> TimelineEventORDER::GetTargetsInCategory(const std::string& category) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return {};
    // T appears only as a template argument and cannot be deduced from the call, hence the
    // explicit operator() spelling below.
    auto ofType = [world]<class T>(auto keep) {
        std::vector<TM_OrderTarget*> out;
        for (T* target : world->FindObjectsOfType<T>())
            if (keep(*target)) out.push_back(target);
        return out;
    };
    auto any = [](const TM_OrderTarget&) { return true; };
    auto typed = [](TM_OrderTarget::Type type) { return [type](const TM_OrderTarget& t) { return t.type == type; }; };
    // Visit tables are the same component class, so they are left out here and asked for under
    // VISIT.
    if (category == "TABLE") {
        std::vector<TM_OrderTarget*> tables =
            ofType.operator()<OrderTargetTable>([](const TM_OrderTarget& t) { return t.type != TM_OrderTarget::Type::Visit; });
        TM_LevelManager* level = Root::Reach<TM_LevelManager>();
        CustomerTarget* spawn = level ? level->globalSpawn.Get() : nullptr;
        const Root::Node* from = spawn ? spawn->node.Get() : nullptr;
        if (from) {
            // Nearest the level's entrance first; a table the guide cannot reach goes last.
            auto distance = [from](TM_OrderTarget* t) {
                return t->GuideDistance(from).value_or(std::numeric_limits<float>::infinity());
            };
            // Distances of 7, unreachable and 3 come out as 3, 7, unreachable. The stable sort
            // keeps equally distant tables in the order the world listed them; without a spawn
            // node that order is kept for the whole list.
            std::stable_sort(tables.begin(), tables.end(),
                             [&distance](TM_OrderTarget* a, TM_OrderTarget* b) { return distance(a) < distance(b); });
        }
        return tables;
    }
    if (category == "VISIT") return ofType.operator()<OrderTargetTable>(typed(TM_OrderTarget::Type::Visit));
    // The next three categories share one component class and differ only in the type field.
    if (category == "CLOTHES") return ofType.operator()<OrderTargetChangingRoom>(typed(TM_OrderTarget::Type::ChangingRoom));
    if (category == "HOTEL") return ofType.operator()<OrderTargetChangingRoom>(typed(TM_OrderTarget::Type::HotelRoom));
    if (category == "FUNERAL") return ofType.operator()<OrderTargetChangingRoom>(typed(TM_OrderTarget::Type::Funeral));
    if (category == "MEASURE_SPOT") return ofType.operator()<TM_OrderTarget>(typed(TM_OrderTarget::Type::MeasureSpot));
    if (category == "BOAT") return ofType.operator()<OrderTargetBoat>(any);
    if (category == "SIMPLE_SERVICE") return ofType.operator()<OrderTargetSimple>(any);
    if (category == "CASH") {
        std::vector<TM_OrderTarget*> lines;
        TM_LevelManager* level = Root::Reach<TM_LevelManager>();
        // Checkout lines come from the level's register, in its own order, instead of a search of
        // the world. Lines whose target is gone are skipped, and a level without a register gives
        // an empty list.
        if (CheckoutRegister* checkout = level ? level->CheckoutRegister() : nullptr)
            for (const auto& line : checkout->_checkoutLines)
                if (TM_OrderTarget* target = line.Get()) lines.push_back(target);
        return lines;
    }
    return {};
}

}  // namespace TimeManagement
