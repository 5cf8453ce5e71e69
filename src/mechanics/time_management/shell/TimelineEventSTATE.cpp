/*
 * Turns a STATE row into an event that gives its actors an animation suffix. CreateFromRow hands
 * the first actor and argument to Init, which settles the list of names; TryPrepareForPlay
 * attaches the suffix to each, and Play only has the camera apply its local config and finishes.
 */
#include "mechanics/time_management/shell/TimelineEventSTATE.h"

#include "content/TimelineSheet.h"
#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"
#include "story/ROOT_ActorStateManager.h"

namespace TimeManagement {

TimelineEventSTATE* TimelineEventSTATE::CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventSTATE>();
    // A row without an actor is reported but still yields an event, built with an empty name.
    if (row.actors.empty()) TM_ScriptReport::RowError(&timeline, timeline.CurrentEventIndex, "STATE needs an #actor", "", event);
    event->Init(row.actors.empty() ? std::string() : row.actors.front(), row.args.empty() ? std::string() : row.args.front());
    return event;
}

void TimelineEventSTATE::Init(const std::string& actor, const std::string& suffix) {
    TM_LevelManager* level = TM_SetupActors::Level();
    const TM_CustomerSheet* customers = level ? level->CustomerSheet.get() : nullptr;
    // Without a level or customer sheet the name is taken as a single actor, even when it is
    // empty; hence the check for empty names in TryPrepareForPlay.
    actorNames = customers ? customers->GetAll(actor) : std::vector<std::string>{actor};
    statusSufix = suffix;
}

bool TimelineEventSTATE::TryPrepareForPlay() {
    Root::ROOT_ActorStateManager& states = Root::Service<Root::ROOT_ActorStateManager>();
    for (const std::string& name : actorNames)
        if (!name.empty()) states.AddActorsAttachment(name, statusSufix);
    return true;
}

void TimelineEventSTATE::Play() {
    if (Root::ROOT_CameraManager* camera = Root::Reach<Root::ROOT_CameraManager>()) camera->ApplyNewLocalConfig(false);
    Finish();
}

void TimelineEventSTATE::NotPlay() { Finish(); }

void TimelineEventSTATE::Skip() { TryPlaying(); }

}  // namespace TimeManagement
