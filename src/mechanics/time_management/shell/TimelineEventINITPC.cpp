/*
 * Runs a script row that makes an actor into a player's worker. The row's text is parsed when the
 * script is built, and TryPrepareForPlay then finds or creates the actor, converts it, enters it
 * in the level's worker list and lets it idle. Play and NotPlay merely finish the event, because
 * the worker is complete by then.
 */
#include "mechanics/time_management/shell/TimelineEventINITPC.h"

#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"

namespace TimeManagement {

namespace {

constexpr const char* kAllSlotsTaken = "Could not spawn another operative, because all 4 operatives are already spawned";
constexpr const char* kNotInitialized = "Operative was not initialized!";

}  // namespace

TimelineEventINITPC* TimelineEventINITPC::CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventINITPC>();
    if (row.actors.empty()) TM_ScriptReport::RowError(&timeline, timeline.CurrentEventIndex, "INIT_PC needs an #actor", "", event);
    event->Init(row.actors.empty() ? std::string() : row.actors.front());
    return event;
}

// Splits the entry into name and options: "Anna(igi)" gives the actor "Anna" and sets the idle
// flag, plain "Anna" leaves the flag false. An entry without a name leaves the actor empty.
void TimelineEventINITPC::Init(const std::string& actorParameters) {
    const Root::FUNCTIONS::ParamTable params = Root::FUNCTIONS::GetTimelineParams(actorParameters, "actorName");
    const auto name = params.find("actorName");
    actor = name == params.end() ? std::string() : name->second;
    ignoreIdleAnimation = params.contains(IGNORE_IDLE_PARAMETER);
}

bool TimelineEventINITPC::TryPrepareForPlay() {
    // Drops the worker of an earlier run, so each early return below leaves Operative() null.
    operative_.Reset();
    TM_LevelManager* level = TM_SetupActors::Level();
    if (!level) {
        TM_ScriptReport::RowError(*this, "INIT_PC outside a time-management level", actor);
        return false;
    }
    // With all slots taken the row fails here, before an actor is fetched or created for it.
    const int slot = TM_SetupActors::FirstEmptySlot(level->operatives);
    if (slot < 0) {
        TM_ScriptReport::RowError(*this, kAllSlotsTaken, actor);
        return false;
    }
    TM_Operative* worker = nullptr;
    bool made = false;
    if (engine::GameObject* object = TM_SetupActors::SpawnedOrNewActor(actor, *this)) {
        // Under "Operatives" only once it can become a worker.
        if (SpawnPoint* spawn = TM_SetupActors::FindSpawnPoint(actor, *this)) {
            TM_SetupActors::MoveUnderOperatives(*object);
            // An actor that already is a worker is taken as it is: no new slot, no new role, and
            // this row's idle option is not applied to it.
            worker = object->GetComponent<TM_Operative>();
            if (!worker) {
                Root::Node* node = TM_SetupActors::TakeOverWalker(*object);
                worker = object->AddComponent<TM_Operative>();
                // Set ahead of Init and of the Idle call at the end, so the option is in place
                // before the worker first idles.
                worker->ignoreIdleAnimation = ignoreIdleAnimation;
                worker->Init();
                TM_SetupActors::PlaceOnNode(*worker, node ? node : spawn->spawn.Get());
                made = true;
            }
        }
    }
    if (made) {
        // Role and list index are the same number, so the worker in entry 1 has role value 1. Code
        // that moves a worker to another entry must change its role too.
        worker->role = static_cast<TM_Operative::Role>(slot);
        level->operatives[static_cast<size_t>(slot)].Reset(worker);
    }
    if (!worker) {
        TM_ScriptReport::RowError(*this, kNotInitialized, actor);
        return false;
    }
    operative_.Reset(worker);
    worker->Idle();
    return true;
}

void TimelineEventINITPC::Play() { Finish(); }

void TimelineEventINITPC::NotPlay() { Finish(); }

// Skipped blocks still set their workers up.
void TimelineEventINITPC::Skip() { TryPlaying(); }

}  // namespace TimeManagement
