/*
 * Shows where the playing script stands and passes button presses on to the shared script actions.
 * InitButtons wires the buttons once, OnShow writes the label, and Update refreshes the row, the
 * state and the buttons. The script is asked for on each use and not stored, so a change of script
 * needs no notice to the panel.
 */
#include "mechanics/time_management/shell/TM_DebugPanel.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "story/ROOT_Timeline.h"
#include "story/ScriptDebugActions.h"

namespace TimeManagement {

namespace {

Root::ROOT_Timeline* RunningScript() { return Root::ROOT_Timeline::Playing(); }

void SetText(const engine::Weak<engine::Text>& text, const std::string& value) {
    // A text that is unassigned or already destroyed is skipped.
    if (engine::Text* t = text.Get()) t->text = value;
}

}  // namespace

void TM_DebugPanel::OnShow() {
    if (!timelineLabel) return;
    // Without a script the label keeps its earlier text.
    if (const Root::ROOT_Timeline* script = RunningScript())
        SetText(timelineLabel, std::string("TimeManagement ") + Root::ROOT_Timeline::TimelineTypeName(script->timelineType));
}

void TM_DebugPanel::InitButtons() {
    SetText(lineText, "");
    // The handlers capture this panel by pointer, so it must outlive their use.
    AddButton(reloadLineButton.Get(), [this] { Reload(); });
    AddButton(reloadLineDec3Button.Get(), [this] { ReloadMinusThree(); });
    AddButton(undoToBeginButton.Get(), [this] { UndoToBegin(); });
    AddButton(undo3LinesButton.Get(), [this] { UndoThreeLines(); });
    AddButton(undoLineButton.Get(), [this] { UndoLine(); });
    AddButton(skipLineButton.Get(), [this] { SkipLine(); });
    AddButton(skip3LinesButton.Get(), [this] { SkipThreeLines(); });
    AddButton(skipToEndButton.Get(), [this] { SkipToEnd(); });
}

void TM_DebugPanel::Update() {
    const Root::ROOT_Timeline* script = RunningScript();
    // Comes before the early return so that the buttons also switch off when no script plays; the
    // texts then keep their last values.
    SetButtonsState(script != nullptr);
    if (!script) return;
    // The index counts from zero: event 0 reads "Row: 1".
    SetText(lineText, "Row: " + std::to_string(script->CurrentEventIndex + 1));
    std::string comment;
    if (!script->Started) comment = NOT_STARTED;
    // Tested second, so it wins if both conditions hold; a script under way gets an empty comment,
    // which clears the old one.
    if (script->Finished) comment = FINISHED;
    SetText(commentText, comment);
}

// The core timeline panel's operations: the same button does the same on either panel.
void TM_DebugPanel::Reload() { Root::ScriptDebugActions::Reload(0); }
// Differs from Reload only in the count passed, 3 instead of 0.
void TM_DebugPanel::ReloadMinusThree() { Root::ScriptDebugActions::Reload(3); }
void TM_DebugPanel::UndoToBegin() { Root::ScriptDebugActions::UndoToBegin(); }
void TM_DebugPanel::UndoThreeLines() { Root::ScriptDebugActions::Rewind(3); }
void TM_DebugPanel::UndoLine() { Root::ScriptDebugActions::Rewind(1); }
void TM_DebugPanel::SkipLine() { Root::ScriptDebugActions::Skip(1); }
void TM_DebugPanel::SkipThreeLines() { Root::ScriptDebugActions::Skip(3); }
void TM_DebugPanel::SkipToEnd() { Root::ScriptDebugActions::SkipToEnd(); }

}  // namespace TimeManagement
