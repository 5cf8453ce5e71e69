/*
 * Builds a walk from a row and hands it to the lead actor's ClickableActor, which does the
 * walking. Init resolves names to actors and places to path targets while the script is built;
 * Play looks up the actors again if some were missing, fills in the ClickableActor and starts it.
 * The event keeps weak references, so they are checked again at the time of use.
 */
#include "mechanics/time_management/shell/TimelineEventTRYREACHTARGET.h"

#include "content/TimelineSheet.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"
#include "story/Actor.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

TimelineEventTRYREACHTARGET* TimelineEventTRYREACHTARGET::CreateFromRow(Root::ROOT_Timeline& timeline,
                                                                          const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventTRYREACHTARGET>();
    event->Init(row.actors, row.args.empty() ? std::string() : row.args.back(), row.places);
    return event;
}

void TimelineEventTRYREACHTARGET::Init(const std::vector<std::string>& actorNames, const std::string& walkAnimation,
                                       const std::vector<std::string>& places) {
    auto* timeline = GetComponent<Root::ROOT_Timeline>();
    // Without a timeline on this object, errors are reported against the event's own sourceRow.
    const int line = timeline ? timeline->CurrentEventIndex : sourceRow;
    actorNames_ = actorNames;
    FindActors(true);
    targets.clear();
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    for (const std::string& place : places) {
        Root::ROOT_PathTarget* found = launcher && !place.empty() ? launcher->FindActivePathTarget(place) : nullptr;
        if (!found) TM_ScriptReport::RowError(timeline, line, "Target not found", place, this);
        // A missing place still takes a slot, so targets stays parallel to the row's places until
        // Play filters it.
        targets.emplace_back(found);
    }
    animationName = walkAnimation.empty() ? DEFAULT_WALK_ANIMATION : walkAnimation;
}

// Rebuilds both results from scratch, so a second call does not add the companions twice. Only
// index 0 can become the lead: if that name is not spawned, no companion is promoted in its place.
void TimelineEventTRYREACHTARGET::FindActors(bool quiet) {
    actor.Reset();
    associatedActors.clear();
    for (size_t i = 0; i < actorNames_.size(); ++i) {
        engine::GameObject* object = TM_SetupActors::SpawnedActor(actorNames_[i]);
        Root::Actor* found = object ? object->GetComponent<Root::Actor>() : nullptr;
        if (!found) {
            if (!quiet)
                TM_ScriptReport::RowError(*this, "Trying to call TRY REACH TARGET on actor, but actor is not spawned.", actorNames_[i]);
            continue;
        }
        if (i == 0) actor.Reset(found);
        else associatedActors.emplace_back(found);
    }
}

bool TimelineEventTRYREACHTARGET::TryPrepareForPlay() { return true; }

void TimelineEventTRYREACHTARGET::Play() {
    // The lead counts as one: with three names and one companion found, 1 + 1 < 3 and the lookup
    // runs again, this time reporting what is still missing.
    if (!actor.Get() || associatedActors.size() + 1 < actorNames_.size()) FindActors(false);
    Root::Actor* who = actor.Get();
    ClickableActor* clickable = who ? who->GetComponent<ClickableActor>() : nullptr;
    if (who && !clickable)
        TM_ScriptReport::RowError(*this, "TRY_REACH_TARGET needs an earlier CLICKABLE_ACTOR row for", who->GetGameObject().Name());
    if (clickable) {
        // Missing places were reported when the script was built; the walk goes to the others.
        std::vector<engine::Weak<Root::ROOT_PathTarget>> reachable;
        for (const auto& t : targets)
            if (t.Get()) reachable.push_back(t);
        clickable->_targets = std::move(reachable);
        clickable->_associatedActors = associatedActors;
        clickable->_walkAnimationName = animationName;
        // The list, companions, animation and index are all set before TryReachTarget, so the walk
        // starts from the first reachable place. With no place left, the actor is set up but not
        // sent.
        clickable->currentTargetIndex = 0;
        if (!clickable->_targets.empty()) clickable->TryReachTarget();
    }
    // The row finishes at once and does not wait for the walk to end.
    Finish();
}

void TimelineEventTRYREACHTARGET::NotPlay() { Finish(); }

void TimelineEventTRYREACHTARGET::Skip() { TryPlaying(); }

}  // namespace TimeManagement
