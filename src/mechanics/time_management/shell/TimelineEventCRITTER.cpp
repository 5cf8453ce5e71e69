/*
 * Keeps the level's critter back from the moment the row is built, then hands the critter names
 * and display options to the gameplay core when the row plays or is skipped. Init sets the core's
 * blocker, and Play and Skip share one path to CritterSetup.
 */
#include "mechanics/time_management/shell/TimelineEventCRITTER.h"

#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_SetupActors.h"

namespace TimeManagement {

namespace {

// Null when there is no level or it has no core; both callers then leave out their call.
TM_GameplayCore* Core() {
    TM_LevelManager* level = TM_SetupActors::Level();
    return level ? level->TM_MainGameplay() : nullptr;
}

}  // namespace

TimelineEventCRITTER* TimelineEventCRITTER::CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventCRITTER>();
    event->Init(row.actors, std::vector<std::string>(row.args.begin(), row.args.end()));
    return event;
}

// An empty list is reported but does not stop the setup: the options are still read and the
// blocker is still set.
void TimelineEventCRITTER::Init(const std::vector<std::string>& names, const std::vector<std::string>& options) {
    critterName = names;
    if (critterName.empty()) {
        auto* timeline = GetComponent<Root::ROOT_Timeline>();
        TM_ScriptReport::RowError(timeline, timeline ? timeline->CurrentEventIndex : sourceRow, "Critter list is empty", "", this);
    }
    for (const std::string& option : options) {
        // Options only switch flags on, in whatever order they come, and both can be given. Other
        // words are passed over without a report.
        if (option == INSTANTSHOW_PARAMETER) instantShow = true;
        if (option == DONTHIDE_PARAMETER) dontHide = true;
    }
    // The sheet's critter waits for this row.
    if (TM_GameplayCore* core = Core()) core->SetCritterShowBlocker();
}

bool TimelineEventCRITTER::TryPrepareForPlay() { return true; }

void TimelineEventCRITTER::Play() { Skip(); }

void TimelineEventCRITTER::NotPlay() {}

void TimelineEventCRITTER::Skip() {
    // Without a core the critter setup is left out, but the base Skip still runs.
    if (TM_GameplayCore* core = Core()) core->CritterSetup(critterName, instantShow, dontHide);
    TimelineEvent::Skip();
}

}  // namespace TimeManagement
