#pragma once
#include "engine/core/Weak.h"
#include "ui/ROOT_DebugPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Root {

class ROOT_Timeline;

// The timeline panel of the level tools: the type, row and state of the launcher's current
// timeline, and buttons (with keys) that reload, rewind, restart and skip it (story's
// ScriptDebugActions, which a mechanic's page runs too). Without a current timeline every
// operation does nothing and the buttons show disabled.
class ROOT_TimelineDebugPanel : public ROOT_DebugPanel {
public:
    engine::Weak<engine::Text> lineText, commentText, timelineLabel;
    engine::Weak<engine::Button> reloadLineButton, reloadLineDec3Button, undoLineButton, undo3LinesButton, undoToBeginButton,
        skipLineButton, skip3LinesButton, skipToEndButton;

    // Keys: R, E, none, Comma, LeftArrow, RightArrow, Period, none.
    void Reload();
    void ReloadMinusThree();
    // The timeline starts over at its first block; the level phase is not restarted.
    void UndoToBegin();
    void UndoThreeLines();
    void UndoLine();
    void SkipLine();
    void SkipThreeLines();
    // Block after block until the timeline reports finished, guarded against a stuck block.
    void SkipToEnd();

    void InitButtons() override;
    void OnShow() override;
    void Update() override;

    static ROOT_Timeline* CurrentTimeline();
};

}  // namespace Root
