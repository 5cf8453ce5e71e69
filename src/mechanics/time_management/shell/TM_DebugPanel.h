#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseDebugPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Root {
class ROOT_Timeline;
}

namespace TimeManagement {

// The time-management page of the level debug panel: the row of the running script and
// buttons to step through it. Each field may be missing; the panel works with any subset.
class TM_DebugPanel : public Mechanics::BaseDebugPanel {
public:
    engine::Weak<engine::Text> lineText;
    engine::Weak<engine::Text> commentText;
    engine::Weak<engine::Text> timelineLabel;
    engine::Weak<engine::Button> reloadLineButton;
    engine::Weak<engine::Button> reloadLineDec3Button;
    engine::Weak<engine::Button> undoLineButton;
    engine::Weak<engine::Button> undo3LinesButton;
    engine::Weak<engine::Button> undoToBeginButton;
    engine::Weak<engine::Button> skipLineButton;
    engine::Weak<engine::Button> skip3LinesButton;
    engine::Weak<engine::Button> skipToEndButton;

    static inline const std::string NOT_STARTED = "NOT STARTED";
    static inline const std::string FINISHED = "FINISHED";

    // The label names the running script's kind.
    void OnShow() override;
    void InitButtons() override;
    // Buttons on while a script runs, its row and state in the texts.
    void Update() override;

    // The buttons' actions on the running script; each does nothing without one.
    void Reload();
    void ReloadMinusThree();
    void UndoToBegin();
    void UndoThreeLines();
    void UndoLine();
    void SkipLine();
    void SkipThreeLines();
    void SkipToEnd();
};

}  // namespace TimeManagement
