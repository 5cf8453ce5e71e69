/*
 * Steps the running script back and forth by lines from buttons and keys, and shows its row and
 * state. Each operation is passed on to the shared script actions, so the panel holds no playback
 * position of its own. Buttons run their operation directly, while keys first check for an
 * unfinished timeline and otherwise hand the key on.
 */
#include "debug/ROOT_TimelineDebugPanel.h"

#include <functional>
#include <optional>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "story/ROOT_Timeline.h"
#include "story/ScriptDebugActions.h"

namespace Root {

ROOT_Timeline* ROOT_TimelineDebugPanel::CurrentTimeline() { return ROOT_Timeline::Playing(); }

void ROOT_TimelineDebugPanel::Reload() { ScriptDebugActions::Reload(0); }
// Reloads with a step of 3, where Reload uses 0.
void ROOT_TimelineDebugPanel::ReloadMinusThree() { ScriptDebugActions::Reload(3); }
void ROOT_TimelineDebugPanel::UndoToBegin() { ScriptDebugActions::UndoToBegin(); }
void ROOT_TimelineDebugPanel::UndoThreeLines() { ScriptDebugActions::Rewind(3); }
void ROOT_TimelineDebugPanel::UndoLine() { ScriptDebugActions::Rewind(1); }
void ROOT_TimelineDebugPanel::SkipLine() { ScriptDebugActions::Skip(1); }
void ROOT_TimelineDebugPanel::SkipThreeLines() { ScriptDebugActions::Skip(3); }
void ROOT_TimelineDebugPanel::SkipToEnd() { ScriptDebugActions::SkipToEnd(); }

void ROOT_TimelineDebugPanel::InitButtons() {
    if (engine::Text* line = lineText.Get()) line->text = std::string();
    const auto add = [this](engine::Weak<engine::Button>& button, const std::function<void()>& operation,
                            std::optional<DebugKey> key) {
        // A missing button leaves out its shortcut as well as its listener.
        if (!button) return;
        AddButtonWithListener(button.Get(), operation);
        if (!key) return;
        // With no script running (a board's gameplay) the key is the mechanic's, if it has one:
        // the merge board's R plays its level again.
        const DebugKey shortcut = *key;
        if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>())
            debug->AddDebugShortcut(shortcut, [operation, shortcut] {
                const ROOT_Timeline* timeline = CurrentTimeline();
                // A finished timeline gives the key away just as a missing one does.
                if (timeline && !timeline->Finished) operation();
                else if (ROOT_DebugManager* debug = Reach<ROOT_DebugManager>()) debug->RunYieldedShortcut(shortcut);
            });
    };
    add(reloadLineButton, [this] { Reload(); }, DebugKey::R);
    add(reloadLineDec3Button, [this] { ReloadMinusThree(); }, DebugKey::E);
    // No key is given here or for the jump to the end, so both can be reached by button only.
    add(undoToBeginButton, [this] { UndoToBegin(); }, std::nullopt);
    add(undo3LinesButton, [this] { UndoThreeLines(); }, DebugKey::Comma);
    add(undoLineButton, [this] { UndoLine(); }, DebugKey::LeftArrow);
    add(skipLineButton, [this] { SkipLine(); }, DebugKey::RightArrow);
    add(skip3LinesButton, [this] { SkipThreeLines(); }, DebugKey::Period);
    add(skipToEndButton, [this] { SkipToEnd(); }, std::nullopt);
}

void ROOT_TimelineDebugPanel::OnShow() {
    engine::Text* label = timelineLabel.Get();
    const ROOT_Timeline* timeline = CurrentTimeline();
    // Without a timeline the label keeps the text of the last cutscene.
    if (label && timeline) label->text = std::string(ROOT_TimelineData::TimelineTypeName(timeline->timelineType));
}

void ROOT_TimelineDebugPanel::Update() {
    const ROOT_Timeline* timeline = CurrentTimeline();
    for (const auto& weak : buttons)
        if (engine::Button* button = weak.Get()) button->interactable = timeline != nullptr;
    if (!timeline) return;
    // The index counts from 0 and the display from 1, so index 0 reads "Row: 1".
    if (engine::Text* line = lineText.Get()) line->text = "Row: " + std::to_string(timeline->CurrentEventIndex + 1);
    if (engine::Text* comment = commentText.Get()) {
        std::string state;
        if (!timeline->Started) state = "NOT STARTED";
        // Tested second so that it wins when both conditions hold. A started, unfinished timeline
        // leaves the text empty.
        if (timeline->Finished) state = "FINISHED";
        comment->text = state;
    }
}

}  // namespace Root
