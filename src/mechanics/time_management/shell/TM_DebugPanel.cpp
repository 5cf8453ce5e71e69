#include "mechanics/time_management/shell/TM_DebugPanel.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "story/ScriptReplay.h"

namespace TimeManagement {

namespace {

Root::ROOT_Timeline* RunningScript() { return Root::ROOT_Timeline::Playing(); }

void SetText(const engine::Weak<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void RewindScript(int steps) {
    Root::ROOT_Timeline* script = RunningScript();
    Root::ROOT_DebugManager* tools = Root::Reach<Root::ROOT_DebugManager>();
    if (script && tools) Root::ScriptReplay::Rewind(script, steps);
}

void ReloadScript(int offset) {
    Root::ROOT_Timeline* script = RunningScript();
    Root::ROOT_DebugManager* tools = Root::Reach<Root::ROOT_DebugManager>();
    if (script && tools) Root::ScriptReplay::Reload(*tools, script, offset);
}

void SkipBlocks(int blocks) {
    Root::ROOT_Timeline* script = RunningScript();
    for (int i = 0; script && i < blocks && !script->Finished; ++i) script->Skip();
}

}  // namespace

void TM_DebugPanel::OnShow() {
    if (!timelineLabel) return;
    if (const Root::ROOT_Timeline* script = RunningScript())
        SetText(timelineLabel, std::string("TimeManagement ") + Root::ROOT_Timeline::TimelineTypeName(script->timelineType));
}

void TM_DebugPanel::InitButtons() {
    SetText(lineText, "");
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
    SetButtonsState(script != nullptr);
    if (!script) return;
    SetText(lineText, "Row: " + std::to_string(script->CurrentEventIndex + 1));
    std::string comment;
    if (!script->Started) comment = NOT_STARTED;
    if (script->Finished) comment = FINISHED;
    SetText(commentText, comment);
}

void TM_DebugPanel::Reload() { ReloadScript(0); }
void TM_DebugPanel::ReloadMinusThree() { ReloadScript(3); }

void TM_DebugPanel::UndoToBegin() {
    if (const Root::ROOT_Timeline* script = RunningScript()) RewindScript(script->CurrentBlockIndex());
}

void TM_DebugPanel::UndoThreeLines() { RewindScript(3); }
void TM_DebugPanel::UndoLine() { RewindScript(1); }
void TM_DebugPanel::SkipLine() { SkipBlocks(1); }
void TM_DebugPanel::SkipThreeLines() { SkipBlocks(3); }

void TM_DebugPanel::SkipToEnd() {
    if (Root::ROOT_Timeline* script = RunningScript()) script->SkipToEnd();
}

}  // namespace TimeManagement
