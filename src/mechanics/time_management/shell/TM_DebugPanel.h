#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseDebugPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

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

    void OnShow() override {}  // TODO(fx)
    void InitButtons() override {}  // TODO(fx)
    // Buttons on while a script runs, its row and state in the texts.
    void Update() override {}  // TODO(fx)

    // The buttons' actions on the running script; each does nothing without one.
    void Reload() {}  // TODO(fx)
    void ReloadMinusThree() {}  // TODO(fx)
    void UndoToBegin() {}  // TODO(fx)
    void UndoThreeLines() {}  // TODO(fx)
    void UndoLine() {}  // TODO(fx)
    void SkipLine() {}  // TODO(fx)
    void SkipThreeLines() {}  // TODO(fx)
    void SkipToEnd() {}  // TODO(fx)
};

}  // namespace TimeManagement
