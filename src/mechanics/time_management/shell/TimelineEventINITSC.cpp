/*
 * Sets up a story customer and its companions from one script row. Init just stores the names;
 * TryPrepareForPlay resolves the place, fetches the actors, replaces whatever walker or plain
 * customer the first actor carries, and links each companion to it as a follower. The result is
 * published through Customer() once everything is linked. Skip performs the same set-up before the
 * base class's own skipping.
 */
#include "mechanics/time_management/shell/TimelineEventINITSC.h"

#include <algorithm>

#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "story/BubbleSpeaker.h"
#include "story/Node.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

// Missing actors or places are reported while the script is built, yet the event is still made;
// TryPrepareForPlay then refuses to run with them.
TimelineEventINITSC* TimelineEventINITSC::CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventINITSC>();
    if (row.actors.empty()) TM_ScriptReport::RowError(&timeline, timeline.CurrentEventIndex, "INIT_SC needs an #actor", "", event);
    if (row.places.empty()) TM_ScriptReport::RowError(&timeline, timeline.CurrentEventIndex, "INIT_SC needs a #place", "", event);
    event->Init(row.actors, row.places.empty() ? std::string() : row.places.front());
    return event;
}

void TimelineEventINITSC::Init(const std::vector<std::string>& actorNames, const std::string& placeName) {
    actors = actorNames;
    place = placeName;
}

bool TimelineEventINITSC::TryPrepareForPlay() {
    customer_.Reset();
    if (actors.empty()) return false;
    // The place first: a set-up that fails leaves the actors as they were.
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_PathTarget* target = launcher && !place.empty() ? launcher->FindPathTarget(place) : nullptr;
    if (!target) {
        TM_ScriptReport::RowError(*this, "Place not found!", place);
        return false;
    }
    engine::GameObject* object = TM_SetupActors::SpawnedOrNewActor(actors.front(), *this);
    if (!object) return false;
    // A companion that can't be fetched is left out and the rest move up. With actors A, B, C and
    // no B, the list holds just C, which then takes the first follower spot.
    std::vector<engine::GameObject*> companions;
    for (size_t i = 1; i < actors.size(); ++i)
        if (engine::GameObject* companion = TM_SetupActors::SpawnedOrNewActor(actors[i], *this)) companions.push_back(companion);

    // One story customer per object: a second component would act on the same character twice.
    TM_StoryCustomer* customer = object->GetComponent<TM_StoryCustomer>();
    // Three cases: a story customer is reported and used again, a plain customer is stripped of
    // its old component, and an actor that is neither gives up its walker.
    if (customer) {
        TM_ScriptReport::RowError(*this, "Actor already is a story customer: " + actors.front(), "");
    } else if (TM_Customer* plain = object->GetComponent<TM_Customer>()) {
        // The old component leaves the timeline's list before it is destroyed, so the list keeps
        // no entry for it. The object itself is entered again further down, once it carries the
        // new component.
        if (TM_Timeline* timeline = TM_SetupActors::Timeline())
            std::erase_if(timeline->SpawnedCustomers, [plain](const auto& c) { return c.Get() == plain; });
        plain->SetEnabled(false);
        object->GetWorld().Destroy(plain);
    } else {
        TM_SetupActors::TakeOverWalker(*object);
    }

    // A place that has no CustomerTarget is accepted: the start node is then null and there are no
    // follower spots, but the customer and its followers are still made.
    CustomerTarget* spot = target->GetComponent<CustomerTarget>();
    Root::Node* start = spot ? spot->node.Get() : nullptr;

    if (!customer) customer = object->AddComponent<TM_StoryCustomer>();
    customer->Init();
    TM_SetupActors::PlaceOnNode(*customer, start);
    if (Root::BubbleSpeaker* speaker = object->GetComponent<Root::BubbleSpeaker>()) speaker->Init();
    if (TM_Timeline* timeline = TM_SetupActors::Timeline()) timeline->TryAddSpawnedCustomer(object);

    const std::vector<FollowerTarget*> followerSpots =
        spot ? spot->GetGameObject().GetComponents<FollowerTarget>() : std::vector<FollowerTarget*>{};
    // Companions take spots by position. With three companions and two spots, the third is linked
    // to the customer but not placed.
    for (size_t j = 0; j < companions.size(); ++j) {
        engine::GameObject* companion = companions[j];
        // A follower of an earlier set-up keeps the unique name it got then.
        Follower* follower = companion->GetComponent<Follower>();
        if (!follower) {
            Root::FUNCTIONS::CustomizeName(companion, companion->Name());
            TM_SetupActors::TakeOverWalker(*companion);
            follower = companion->AddComponent<Follower>();
        }
        // Done for reused followers too, so one that belonged to another customer now points at
        // this one.
        follower->customer.Reset(customer);
        if (j < followerSpots.size()) TM_SetupActors::PlaceOnNode(*follower, followerSpots[j]->node.Get());
        // Running the row again on the same story customer meets followers already listed; the
        // check keeps each from being entered twice.
        const bool listed = std::any_of(customer->followers.begin(), customer->followers.end(),
                                        [follower](const auto& f) { return f.Get() == follower; });
        if (!listed) customer->followers.emplace_back(follower);
    }
    customer_.Reset(customer);
    return true;
}

void TimelineEventINITSC::Play() { Finish(); }

void TimelineEventINITSC::NotPlay() { Finish(); }

void TimelineEventINITSC::Skip() {
    TryPlaying();
    TimelineEvent::Skip();
}

}  // namespace TimeManagement
