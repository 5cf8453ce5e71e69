#pragma once
// The time-management keywords of a gameplay script's #event column: each makes its event on
// the TM timeline's object from the row the story timeline hands over.
#include <functional>
#include <string>
#include <unordered_map>

namespace Root {
class ROOT_Timeline;
class TimelineEvent;
class TimelineSheetRow;
}  // namespace Root

namespace TimeManagement {

class TM_Timeline;

struct TM_KeywordContext {
    Root::ROOT_Timeline& story;
    TM_Timeline& timeline;
    const Root::TimelineSheetRow& row;
    const std::string& actorTimelineId;
    int index;
};

struct TM_Keyword {
    std::function<Root::TimelineEvent*(const TM_KeywordContext&)> build;
    // The next row joins this row's block, as if the keyword ended with "...".
    bool joinsNextRow = false;
};

using TM_KeywordTable = std::unordered_map<std::string, TM_Keyword>;

// ORDER, ORDERTABLE, SIMPLE_SERVICE, INIT_SC, INIT_PC, INIT_AO, CLICKABLE_ACTOR, STOCKER,
// INVENTORY, STATE, CRITTER, TRY_REACH_TARGET.
const TM_KeywordTable& TimeManagementKeywords();

}  // namespace TimeManagement
