/*
 * Runs a script row that makes an actor already spawned into an action worker. CreateFromRow adds
 * the event to the timeline's object and Init resolves the home place while the script is built.
 * TryPrepareForPlay does the real work later: it finds a slot, converts the actor, registers it
 * with the level and sets it idling. Play and NotPlay have nothing left to do but finish, and Skip
 * runs the same set-up so later rows find the worker.
 */
#include "mechanics/time_management/shell/TimelineEventINITAO.h"

#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"

namespace TimeManagement {

namespace {

constexpr const char* kAllSlotsTaken = "Could not spawn another operative, because all 4 operatives are already spawned";
constexpr const char* kNotInitialized = "Operative was not initialized!";

}  // namespace

// A row without an actor is reported but still gets its event, with an empty name, so the fault
// shows up again when the set-up runs.
TimelineEventINITAO* TimelineEventINITAO::CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventINITAO>();
    if (row.actors.empty()) TM_ScriptReport::RowError(&timeline, timeline.CurrentEventIndex, "INIT_AO needs an #actor", "", event);
    event->Init(row.actors.empty() ? std::string() : row.actors.front(), row.places.empty() ? std::string() : row.places.front());
    return event;
}

void TimelineEventINITAO::Init(const std::string& actorParameters, const std::string& place) {
    const Root::FUNCTIONS::ParamTable params = Root::FUNCTIONS::GetTimelineParams(actorParameters, "actorName");
    const auto name = params.find("actorName");
    actor = name == params.end() ? std::string() : name->second;
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_PathTarget* found = launcher && !place.empty() ? launcher->FindActivePathTarget(place) : nullptr;
    // dynamic_cast of null gives null, so a missing launcher, an empty or unknown place and a path
    // target of another type all end in the same report below.
    target.Reset(dynamic_cast<ActionOperativeTarget*>(found));
    if (!target.Get()) {
        auto* timeline = GetComponent<Root::ROOT_Timeline>();
        TM_ScriptReport::RowError(timeline, timeline ? timeline->CurrentEventIndex : sourceRow, "Place not found!", place, this);
    }
}

bool TimelineEventINITAO::TryPrepareForPlay() {
    // Cleared first, so that Operative() gives null after a failed set-up instead of the worker of
    // an earlier one.
    operative_.Reset();
    TM_LevelManager* level = TM_SetupActors::Level();
    if (!level) {
        TM_ScriptReport::RowError(*this, "INIT_AO outside a time-management level", actor);
        return false;
    }
    // The slot is looked up before the actor is touched, so a full level leaves the actor as it
    // was.
    const int slot = TM_SetupActors::FirstEmptySlot(level->actionOperatives);
    if (slot < 0) {
        TM_ScriptReport::RowError(*this, kAllSlotsTaken, actor);
        return false;
    }
    ActionOperative* worker = nullptr;
    bool made = false;
    engine::GameObject* object = TM_SetupActors::SpawnedActor(actor);
    if (!object) TM_ScriptReport::RowError(*this, "Could not find actor on the scene: " + actor, "");
    if (object) {
        // Under "Operatives" only once it can become a worker.
        if (SpawnPoint* spawn = TM_SetupActors::FindSpawnPoint(actor, *this)) {
            TM_SetupActors::MoveUnderOperatives(*object);
            if (ActionOperative* existing = object->GetComponent<ActionOperative>()) {
                TM_ScriptReport::RowError(*this, object->Name() + " is already an action operative!", "");
                worker = existing;
            } else {
                // The walker's node is fetched before the new component is added; when there is
                // none, the worker starts on the spawn point's node.
                Root::Node* node = TM_SetupActors::TakeOverWalker(*object);
                worker = object->AddComponent<ActionOperative>();
                made = true;
                if (ActionOperativeTarget* home = target.Get()) {
                    worker->Init(home);
                    TM_SetupActors::PlaceOnNode(*worker, node ? node : spawn->spawn.Get());
                } else {
                    TM_ScriptReport::RowError(*this, object->Name() + " has not found home ActionOperativeTarget!", "");
                }
            }
        }
    }
    // A worker found on the actor keeps its role and uses up no slot. A new one gets the slot
    // index as its role, so slot 2 gives role value 2 and entry 2 of actionOperatives; the two
    // must stay in step.
    if (made) {
        worker->role = static_cast<TM_Operative::Role>(slot);
        level->actionOperatives[static_cast<size_t>(slot)].Reset(worker);
    }
    if (!worker) {
        TM_ScriptReport::RowError(*this, kNotInitialized, actor);
        return false;
    }
    operative_.Reset(worker);
    worker->Idle();
    return true;
}

void TimelineEventINITAO::Play() { Finish(); }

void TimelineEventINITAO::NotPlay() { Finish(); }

void TimelineEventINITAO::Skip() { TryPlaying(); }

}  // namespace TimeManagement
