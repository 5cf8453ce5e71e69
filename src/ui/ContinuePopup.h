#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// Tap to continue. It never takes the back key: the key passes to the popup below.
class ContinuePopup : public Popup {
public:
    engine::Weak<engine::Text> _text;               // the prompt, shown while open
    engine::Weak<engine::GameObject> _switchContinueGO;  // hidden on open

    void Init() override;
    void Open() override;
    void Close() override;
    // Leaves escapeHandled false and does nothing else.
    void Escape(bool& escapeHandled) override;

    // Puts the prompt where none of these screen rectangles (pixels, y up: the actors on show)
    // is, so it is not written over someone's legs; see PromptCentre. Each call starts from
    // the scene's place.
    void KeepPromptClearOf(const std::vector<engine::Rect>& standing);
    // Where the prompt of this size goes inside area, all in one space: its own place (home)
    // when it meets none of standing; else the first clear of all and inside the area of:
    // just below the lowest of those it meets, just beside them on the right, on the left,
    // just above the highest; else its own place.
    static engine::Vec2 PromptCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 home,
                                     const std::vector<engine::Rect>& standing);

private:
    engine::Vec2 promptHome_{};
    bool promptHomeKnown_ = false;
};

}  // namespace Root
