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
    // Each frame while the line is open, for actors who walk after it opened (and for the
    // prompt as its opening draws it, nearer the middle): see FollowedCentre.
    void FollowPromptClearOf(const std::vector<engine::Rect>& standing);
    // Where the prompt standing at now goes: it stays while it meets none of standing, so it
    // does not hop about; else to PromptCentre's place from home, or failing that from where it
    // stands, when that place is clear; else it stays.
    static engine::Vec2 FollowedCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 home, engine::Vec2 now,
                                       const std::vector<engine::Rect>& standing);

private:
    // The popup's area, the prompt's size and centre, all in screen pixels, and the pixels per
    // prompt unit: at the popup's own scale, or as drawn now (its opening and closing scale it);
    // false when the prompt or the popup has no rectangle to measure.
    bool MeasurePrompt(bool atOwnScale, engine::Rect& area, engine::Vec2& size, engine::Vec2& centre, float& perUnit);

    engine::Vec2 promptHome_{};
    bool promptHomeKnown_ = false;
};

}  // namespace Root
