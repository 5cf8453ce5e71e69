#pragma once
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace engine

namespace Root {

// Base of popups with a scroll view driven by a slider: the slider reads 0 at the top of the
// list and 1 at the bottom.
class ScrollRectPopup : public Popup {
public:
    bool firstElement = false;

    engine::ScrollRect* ScrollRectView() const { return _scrollRect.Get(); }
    engine::Slider* SliderView() const { return _slider.Get(); }

    // Finds the scroll view and slider among the children and links them. Popup::Init is
    // left to the subclasses, which call it themselves.
    void Init() override;
    void OnScrollRectValueChanged(engine::Vec2 vector);
    void ChangeScrollPos(float val);
    // The first element populated becomes the view's start slot.
    void PopulateElement(engine::GameObject* element);
    // Top left.
    void ResetScrollRect();
    // Centres tr in the viewport along one axis over 0.1 s of real time.
    void ChangeScrollRectHorizontalValue(engine::RectTransform* tr);
    void ChangeScrollRectVerticalValue(engine::RectTransform* tr);
    engine::Routine MoveTo(float target, bool horizontal, bool vertical);

    static constexpr float kMoveSeconds = 0.1f;

protected:
    engine::Weak<engine::ScrollRect> _scrollRect;
    engine::Weak<engine::Slider> _slider;

private:
    bool linked_ = false;
};

}  // namespace Root
