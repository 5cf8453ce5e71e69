#pragma once
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseDebugPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Example {

// The template's page of the level debug panel: a label and one button that only logs.
// Either may be missing.
class E_DebugPanel : public Mechanics::BaseDebugPanel {
public:
    engine::Weak<engine::Text> text;
    engine::Weak<engine::Button> logButton;

    static inline const char* const DUMMY_TEXT = "Dummy";
    static inline const char* const CLICKED_LOG = "Dummy debug button clicked!";

    void InitButtons() override;
    // The button works only while the level's gameplay plays.
    void Update() override;
};

}  // namespace Example
