/*
 * Builds the event that makes an actor tappable and gives it a home place. CreateFromRow reads the
 * row and calls Init, which looks up the actor and the target while the script is being built.
 * Play looks for a missing actor once more, then puts a ClickableActor on it or sets up the one it
 * has.
 */
#include "mechanics/time_management/shell/TimelineEventCLICKABLEACTOR.h"

#include <algorithm>

#include "content/TimelineSheet.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"
#include "story/Actor.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

TimelineEventCLICKABLEACTOR* TimelineEventCLICKABLEACTOR::CreateFromRow(Root::ROOT_Timeline& timeline,
                                                                          const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventCLICKABLEACTOR>();
    // The argument alone is not enough: clicks are ignored only when a main configuration exists
    // and its useController is on.
    const bool igc = std::find(row.args.begin(), row.args.end(), IGNORE_CLICKS_PARAMETER) != row.args.end();
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    event->Init(row.actors.empty() ? std::string() : row.actors.front(), row.places.empty() ? std::string() : row.places.front(),
                igc && config && config->useController);
    return event;
}

void TimelineEventCLICKABLEACTOR::Init(const std::string& actorName, const std::string& place, bool ignoreClicks) {
    auto* timeline = GetComponent<Root::ROOT_Timeline>();
    // The event's own sourceRow serves only when no timeline sits on the same object.
    const int line = timeline ? timeline->CurrentEventIndex : sourceRow;
    ignoreClicksBetweenStops = ignoreClicks;
    actorName_ = actorName;
    engine::GameObject* object = TM_SetupActors::SpawnedActor(actorName);
    actor.Reset(object ? object->GetComponent<Root::Actor>() : nullptr);
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    // An empty place skips the search and ends in the same error. The event is kept either way,
    // and Play does not look for the target again, so the clickable can be set up with a null one.
    target.Reset(launcher && !place.empty() ? launcher->FindActivePathTarget(place) : nullptr);
    if (!target.Get()) TM_ScriptReport::RowError(timeline, line, "Target not found", place, this);
}

// Nothing to wait for: Play itself deals with an actor that is not there.
bool TimelineEventCLICKABLEACTOR::TryPrepareForPlay() { return true; }

void TimelineEventCLICKABLEACTOR::Play() {
    if (!actor.Get()) {
        engine::GameObject* object = TM_SetupActors::SpawnedActor(actorName_);
        actor.Reset(object ? object->GetComponent<Root::Actor>() : nullptr);
        if (!actor.Get()) TM_ScriptReport::RowError(*this, "Trying to set clickable actor, but actor is not spawned.", actorName_);
    }
    if (Root::Actor* who = actor.Get()) {
        // A second row for the same actor sets the one tap area up again rather than adding one.
        ClickableActor* clickable = who->GetComponent<ClickableActor>();
        if (!clickable) clickable = who->GetGameObject().AddComponent<ClickableActor>();
        clickable->Init(target.Get(), ignoreClicksBetweenStops);
    }
    // Reached with or without an actor, so a missing one is reported but does not hold up the
    // script.
    Finish();
}

// Ends the row without making the actor tappable.
void TimelineEventCLICKABLEACTOR::NotPlay() { Finish(); }

// Goes to TryPlaying instead of Finish, so a skip asks for the row to be played and not passed
// over.
void TimelineEventCLICKABLEACTOR::Skip() { TryPlaying(); }

}  // namespace TimeManagement
