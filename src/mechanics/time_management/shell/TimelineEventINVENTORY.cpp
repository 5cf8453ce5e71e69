/*
 * Gives a named worker the inventory size written in a script row. The work is split over two
 * moments: Init stores the values and switches the HUD's critter holder while the script is being
 * built, whereas TryPrepareForPlay looks up the worker and sets its size when the row's turn
 * comes. Play and NotPlay just finish the event.
 */
#include "mechanics/time_management/shell/TimelineEventINVENTORY.h"

#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/shell/TM_ScriptReport.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"

namespace TimeManagement {

// A missing or unreadable count is reported and becomes 0, so the event still exists and will set
// size 0.
TimelineEventINVENTORY* TimelineEventINVENTORY::CreateFromRow(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    auto* event = timeline.GetGameObject().AddComponent<TimelineEventINVENTORY>();
    int count = 0;
    const std::string entry = row.args.empty() ? std::string() : row.args.front();
    if (!Root::SheetReader::TryParseInt(entry, count)) {
        TM_ScriptReport::RowError(&timeline, timeline.CurrentEventIndex, "INVENTORY unable to set this count", entry, event);
        count = 0;
    }
    event->Init(row.actors.empty() ? std::string() : row.actors.front(), count);
    return event;
}

// An empty actor name returns early and leaves both the stored values and the HUD alone; the empty
// name later makes TryPrepareForPlay fail. Otherwise size 7 hides the holder and another size,
// such as 5, shows it, so among several rows the last one built decides.
void TimelineEventINVENTORY::Init(const std::string& actorName, int32_t inventorySize) {
    if (actorName.empty()) {
        auto* timeline = GetComponent<Root::ROOT_Timeline>();
        TM_ScriptReport::RowError(timeline, timeline ? timeline->CurrentEventIndex : sourceRow, "INVENTORY Actor cannot be empty", "",
                                  this);
        return;
    }
    actor = actorName;
    size = inventorySize;
    // The full inventory takes the critter holder's place on the HUD.
    ShowCritterHolder(size != SIZE_HIDING_CRITTER);
}

bool TimelineEventINVENTORY::TryPrepareForPlay() {
    // Searched by object name in the whole world, so the actor must exist by the time this row is
    // prepared.
    engine::GameObject* object = actor.empty() ? nullptr : GetWorld().FindByName(actor);
    if (!object) {
        TM_ScriptReport::RowError(*this, "INVENTORY Actor is not in the scene", actor);
        return false;
    }
    TM_Operative* worker = object->GetComponent<TM_Operative>();
    if (!worker) {
        TM_ScriptReport::RowError(*this, "INVENTORY Actor doesn't have inventory", actor);
        return false;
    }
    actorOperative.Reset(worker);
    worker->SetInventorySize(size);
    return true;
}

void TimelineEventINVENTORY::Play() { Finish(); }

void TimelineEventINVENTORY::NotPlay() { Finish(); }

void TimelineEventINVENTORY::Skip() {
    TryPlaying();
    TimelineEvent::Skip();
}

// The critter holder is the mechanic's HUD's, the in-game menu's current one.
void TimelineEventINVENTORY::ShowCritterHolder(bool show) {
    Root::ROOT_IngameMenu* menu = Root::Reach<Root::ROOT_IngameMenu>();
    // Without a menu, or with a HUD that has no critter holder view, the cast yields null and the
    // call does nothing.
    if (auto* hud = menu ? dynamic_cast<TM_CritterHolderView*>(menu->currentHUD()) : nullptr) hud->ShowCritterHolder(show);
}

}  // namespace TimeManagement
