/*
 * Maps each keyword of the #event column to a builder and a flag that joins the next row to its
 * block. TM_Timeline looks a row's keyword up here and calls the builder, which adds the event
 * component to the story timeline's object. Most builders pass the row on to the event's own
 * CreateFromRow. ORDER instead splits the columns itself and then gathers its customer's queued
 * orders from later rows.
 */
#include "mechanics/time_management/shell/TM_TimelineKeywords.h"

#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/shell/TimelineEventCLICKABLEACTOR.h"
#include "mechanics/time_management/shell/TimelineEventCRITTER.h"
#include "mechanics/time_management/shell/TimelineEventINITAO.h"
#include "mechanics/time_management/shell/TimelineEventINITPC.h"
#include "mechanics/time_management/shell/TimelineEventINITSC.h"
#include "mechanics/time_management/shell/TimelineEventINVENTORY.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "mechanics/time_management/shell/TimelineEventSETUP.h"
#include "mechanics/time_management/shell/TimelineEventSIMPLESERVICE.h"
#include "mechanics/time_management/shell/TimelineEventSTATE.h"
#include "mechanics/time_management/shell/TimelineEventTRYREACHTARGET.h"

namespace TimeManagement {

namespace {

// Later rows naming only this customer's timeline id add its queued orders. Rows built
// already lost their "#" entry, so only rows after the ORDER row match.
void ExtendByNextQueuedOrdersIfTheyExist(const Root::ROOT_Timeline& story, TimelineEventORDER& event) {
    // Without an id or a sheet there is nothing to match; an empty id must not pair with a row
    // whose only actor entry is empty.
    if (event.CustomerTimelineId.empty() || !story.SheetWorkingCopy) return;
    for (const Root::TimelineSheetRow& row : story.SheetWorkingCopy->data)
        if (row.actors.size() == 1 && row.actors.front() == event.CustomerTimelineId &&
            Root::TimelineSheet::AnyEventConditionMet(row.conditions))
            event.Extend(row);
}

// The first actor is the customer and the remaining ones go in as a separate list, so three actors
// give one customer and two others.
Root::TimelineEvent* BuildOrder(const TM_KeywordContext& c) {
    auto* event = c.story.GetGameObject().AddComponent<TimelineEventORDER>();
    const std::vector<std::string>& actors = c.row.actors;
    std::string places;
    // Joined without a separator: the entries "ab" and "cd" reach the event as "abcd".
    for (const std::string& place : c.row.places) places += place;
    // With no actors the second list starts at begin() + 0, which keeps the range valid and empty;
    // an offset of 1 would step past the end.
    event->Init(actors.empty() ? "" : actors.front(), places,
                std::vector<std::string>(actors.begin() + (actors.empty() ? 0 : 1), actors.end()),
                TimelineEventORDER::ItemQueue(c.row.args.begin(), c.row.args.end()), c.row.text, c.actorTimelineId);
    // Comes after Init, which gives the event its row data. A queued order does not gather further
    // rows itself.
    if (!event->IsQueuedOrder()) ExtendByNextQueuedOrdersIfTheyExist(c.story, *event);
    return event;
}

// Recognised, but its row gives the event nothing to bring.
Root::TimelineEvent* BuildOrderTable(const TM_KeywordContext& c) {
    return c.story.GetGameObject().AddComponent<TimelineEventORDER>();
}

// Event needs a static CreateFromRow taking the story timeline and the row, with a result that
// converts to a TimelineEvent pointer.
template <class Event>
TM_Keyword FromRow(bool joinsNextRow = false) {
    return {[](const TM_KeywordContext& c) -> Root::TimelineEvent* { return Event::CreateFromRow(c.story, c.row); },
            joinsNextRow};
}

}  // namespace

const TM_KeywordTable& TimeManagementKeywords() {
    // Built on the first call and shared from then on, so references to its entries stay valid for
    // the rest of the run.
    static const TM_KeywordTable table = {
        {"ORDER", {BuildOrder, true}},
        {"ORDERTABLE", {BuildOrderTable, true}},
        {"SIMPLE_SERVICE", FromRow<TimelineEventSIMPLESERVICE>(true)},
        {"INIT_SC", FromRow<TimelineEventINITSC>()},
        {"INIT_PC", FromRow<TimelineEventINITPC>()},
        {"INIT_AO", FromRow<TimelineEventINITAO>()},
        {"CLICKABLE_ACTOR", FromRow<TimelineEventCLICKABLEACTOR>()},
        {"STOCKER",
         {[](const TM_KeywordContext& c) -> Root::TimelineEvent* {
              // Written out because this factory has a name of its own, which FromRow cannot call.
              return TimelineEventSETUP::CreateStockerFromRow(c.story, c.row);
          },
          false}},
        {"INVENTORY", FromRow<TimelineEventINVENTORY>()},
        {"STATE", FromRow<TimelineEventSTATE>()},
        {"CRITTER", FromRow<TimelineEventCRITTER>(true)},
        {"TRY_REACH_TARGET", FromRow<TimelineEventTRYREACHTARGET>()},
    };
    return table;
}

}  // namespace TimeManagement
