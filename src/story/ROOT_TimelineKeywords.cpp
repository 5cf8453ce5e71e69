// Turning script rows into events: the joining marks, the base keywords and the fallback to
// the current mechanic's keywords.
#include <functional>
#include <string_view>
#include <unordered_map>

#include "content/TimelineSheet.h"
#include "core/ROOT_DebugManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "framework/ITimeline.h"
#include "framework/MechanicsConnector.h"
#include "story/TimelineEventCLOCKTIME.h"
#include "story/TimelineEventDummy.h"
#include "story/TimelineEventENDLEVEL.h"
#include "story/TimelineKeywordTable.h"

namespace Root {

namespace {

constexpr std::string_view kJoin = "...";

TimelineEvent* BuildClockTime(ROOT_Timeline& timeline, TimelineSheetRow& row, int) {
    if (row.args.empty()) {
        ROOT_DebugManager::LogTimelineError("CLOCK_TIME event can't have empty #arg field", "");
    } else {
        if (row.args.size() > 1)
            ROOT_DebugManager::LogTimelineError("CLOCK_TIME event can have only one argument in #arg field", "");
        float seconds = 0;
        if (!TimelineSheet::TryParseNumber(row.args.back(), seconds))
            ROOT_DebugManager::LogTimelineError("CLOCK_TIME event needs #arg to be in the same format as this: 152.21", "");
    }
    return timeline.GetGameObject().AddComponent<TimelineEventCLOCKTIME>();
}

TimelineEvent* BuildEndLevel(ROOT_Timeline& timeline, TimelineSheetRow&, int) {
    // The next row always opens a new block, even after a joining mark.
    timeline.ContinueBlock = false;
    return timeline.GetGameObject().AddComponent<TimelineEventENDLEVEL>();
}

}  // namespace

// A keyword whose event kind the game does not have yet is not in the table, so its rows are
// reported and played empty like any unknown keyword.
const TimelineKeywordTable& BaseKeywords() {
    static const TimelineKeywordTable table = [] {
        TimelineKeywordTable made;
        AddTimeKeywords(made);
        AddActorKeywords(made);
        AddPresentationKeywords(made);
        AddGameplayKeywords(made);
        return made;
    }();
    return table;
}

void AddTimeKeywords(TimelineKeywordTable& table) {
    table.emplace("CLOCK_TIME", BuildClockTime);
    table.emplace("ENDLEVEL", BuildEndLevel);
}

void ROOT_Timeline::PrepareCreateEvent(TimelineSheetRow& row, BlockType& eventType, std::string& actorTimelineId) {
    eventType = ContinueBlock ? BlockType::CurrentBlock : BlockType::NewBlock;
    if (row.ev.ends_with(kJoin)) {
        ContinueBlock = true;
        row.ev.erase(row.ev.size() - kJoin.size());
    } else {
        ContinueBlock = false;
    }
    if (row.ev.starts_with(kJoin)) {
        eventType = BlockType::CurrentBlock;
        row.ev.erase(0, kJoin.size());
    }
    actorTimelineId.clear();
    // In place: most rows name no timeline id, and a new list per row is most of a build.
    size_t kept = 0;
    for (size_t i = 0; i < row.actors.size(); ++i) {
        if (row.actors[i].starts_with('#')) actorTimelineId = std::move(row.actors[i]);
        else if (kept++ != i) row.actors[kept - 1] = std::move(row.actors[i]);
    }
    row.actors.resize(kept);
}

TimelineEvent* ROOT_Timeline::CreateEvent(TimelineSheetRow& row, BlockType& eventType, int index) {
    std::string actorTimelineId;
    PrepareCreateEvent(row, eventType, actorTimelineId);

    TimelineEvent* event = nullptr;
    const auto& keywords = BaseKeywords();
    if (auto it = keywords.find(row.ev); it != keywords.end()) event = it->second(*this, row, index);
    else if (row.ev == "BREAK") _breaks.push_back(index);

    if (!event) {
        if (Mechanics::ITimeline* mechanic = Mechanics::MechanicsConnector::CurrentMechanicsModel()
                                                 ? Mechanics::MechanicsConnector::CurrentMechanicsModel()->Timeline.Get()
                                                 : nullptr) {
            std::shared_ptr<TimelineEvent> made = mechanic->CreateEvent(*this, row, actorTimelineId, index);
            if (made) {
                mechanicEvents_.push_back(made);
                event = made.get();
            }
        }
    }
    if (!event) {
        ROOT_DebugManager::LogTimelineError("Unrecognized base timeline event name", row.ev);
        ROOT_DebugManager::LogTimelineError("Check if this event is not mechanic timeline event.", "");
        event = GetGameObject().AddComponent<TimelineEventDummy>();
    }

    // The row stays in the working copy for the timeline's life; the rule reads it there.
    event->ConditionToPlay = [this, index] {
        const bool kept = SheetWorkingCopy && index < static_cast<int>(SheetWorkingCopy->data.size());
        return TimelineSheet::AnyEventConditionMet(kept ? SheetWorkingCopy->data[static_cast<size_t>(index)].conditions
                                                        : std::vector<std::string>{});
    };
    event->sourceRow = index;
    event->delay = row.delay;
    events.emplace_back(event);
    if (index == _tutorialEndIndex) _tutorialEndEvent.Reset(event);
    return event;
}

}  // namespace Root
