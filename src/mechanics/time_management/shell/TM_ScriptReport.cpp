/*
 * Builds one line of text for a problem in a script row and sends it to the log, and in debug mode
 * to the on-screen error list as well. The overload taking an event fills in that event's timeline
 * and source row, then calls the general one. Nothing is thrown, so the caller carries on and has
 * to handle the failed row itself.
 */
#include "mechanics/time_management/shell/TM_ScriptReport.h"

#include "content/TimelineSheet.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"

namespace TimeManagement {

std::string TM_ScriptReport::RowMessage(const Root::ROOT_Timeline* timeline, int row, const std::string& message,
                                        const std::string& value, const Root::TimelineEvent* event) {
    // The timeline and its working sheet may both be missing; the message then goes out without
    // the sheet prefix.
    const std::string sheet = timeline && timeline->SheetWorkingCopy ? timeline->SheetWorkingCopy->sheetName : "";
    const std::string line =
        Root::ROOT_DebugManager::TimelineMessage(timeline, event ? event->TypeName() : "", row, message, value);
    return sheet.empty() ? line : sheet + " - " + line;
}

void TM_ScriptReport::RowError(const Root::ROOT_Timeline* timeline, int row, const std::string& message,
                               const std::string& value, const Root::TimelineEvent* event) {
    const std::string text = RowMessage(timeline, row, message, value, event);
    if (Root::Reach<Root::Switches>().DebugMode()) {
        // Stored before the debug screen is shown, so the new line is already in the list by then.
        Root::ROOT_DebugManager::timelineErrorLog().push_back(text);
        if (Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>()) debug->ShowDebugScreen(false);
    }
    Root::ROOT_DebugManager::PromptWarning(text, false);
}

void TM_ScriptReport::RowError(const Root::TimelineEvent& event, const std::string& message, const std::string& value) {
    RowError(event.GetComponent<Root::ROOT_Timeline>(), event.sourceRow, message, value, &event);
}

}  // namespace TimeManagement
