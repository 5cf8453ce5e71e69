#pragma once
#include <string>

namespace Root {
class ROOT_Timeline;
class TimelineEvent;
}  // namespace Root

namespace TimeManagement {

// Problems of a gameplay script's rows, named with the sheet and the row ("4_1 - Gameplay -
// TimelineEventINITPC - LINE 7: ..."), so a content author finds the row; the level plays on.
// In debug mode they join the timeline errors and the debug screen; in every build they are
// warnings of the CSV log.
class TM_ScriptReport {
public:
    // While the script is built (the row is the timeline's current one).
    static void RowError(const Root::ROOT_Timeline* timeline, int row, const std::string& message, const std::string& value,
                         const Root::TimelineEvent* event = nullptr);
    // While an event plays: its own timeline and row.
    static void RowError(const Root::TimelineEvent& event, const std::string& message, const std::string& value);
    static std::string RowMessage(const Root::ROOT_Timeline* timeline, int row, const std::string& message,
                                  const std::string& value, const Root::TimelineEvent* event);
};

}  // namespace TimeManagement
