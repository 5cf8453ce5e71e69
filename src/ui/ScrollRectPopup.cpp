/*
 * Keeps a scroll view and a slider in step and glides the scroll view to a chosen child. The
 * scroll position is 1 at the top where the slider reads 0, so both directions convert with 1 -
 * value. Init has to find the views first; until then the handlers and moves do nothing.
 */
#include "ui/ScrollRectPopup.h"

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "ui/SelectableObject.h"

namespace Root {

void ScrollRectPopup::Init() {
    _scrollRect.Reset(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
    _slider.Reset(gameObject()->GetComponentInChildren<engine::Slider>(true));
    if (!_slider) ROOT_DebugManager::Log("Can't find any slider in hierarchy");
    // Init runs on every start-up of the UI; the views are linked once.
    if (linked_) return;
    linked_ = true;
    if (engine::Slider* slider = _slider.Get()) slider->onValueChanged.Add(this, [this](float v) { ChangeScrollPos(v); });
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        scroll->onValueChanged.Add(this, [this](engine::Vec2 v) { OnScrollRectValueChanged(v); });
}

void ScrollRectPopup::OnScrollRectValueChanged(engine::Vec2 vector) {
    // A scroll position of 0.75 puts the slider at 0.25. Setting it without notification keeps the
    // slider from calling ChangeScrollPos and writing the scroll position back.
    if (engine::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(1 - vector.y);
}

void ScrollRectPopup::ChangeScrollPos(float val) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1 - val);
}

void ScrollRectPopup::PopulateElement(engine::GameObject* element) {
    // A null element does not use up the turn. Once an element is taken, later ones are ignored
    // until firstElement is cleared.
    if (firstElement || !element) return;
    firstElement = true;
    OverrideStartSlot(element->GetComponent<SelectableObject>());
}

void ScrollRectPopup::ResetScrollRect() {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
}

void ScrollRectPopup::ChangeScrollRectHorizontalValue(engine::RectTransform* tr) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !tr) return;
    // The target is worked out once, here; a layout change during the move is not followed.
    StartRoutine(MoveTo(Extensions::ScrollToHorizontalCeneter(*scroll, *tr), scroll->horizontal, scroll->vertical));
}

void ScrollRectPopup::ChangeScrollRectVerticalValue(engine::RectTransform* tr) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !tr) return;
    StartRoutine(MoveTo(Extensions::ScrollToVerticalCeneter(*scroll, *tr), scroll->horizontal, scroll->vertical));
}

engine::Routine ScrollRectPopup::MoveTo(float target, bool horizontal, bool vertical) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) co_return;
    const double start = GetWorld().GetTime().RealTime();
    const float fromX = scroll->HorizontalNormalizedPosition(), fromY = scroll->VerticalNormalizedPosition();
    while (true) {
        // Fetched again on each pass, because the scroll view may be destroyed while the routine
        // waits for the next frame.
        scroll = _scrollRect.Get();
        if (!scroll) co_return;
        // The subtraction is done in double and only the small result is narrowed, so a long
        // running time costs no precision.
        const float t = static_cast<float>((GetWorld().GetTime().RealTime() - start) / kMoveSeconds);
        const bool done = t >= 1;
        // Halfway, at 0.05 s, a move from 0.2 to 1.0 stands at 0.6. From t = 1 on the target
        // itself is written, so a long frame neither overshoots nor stops short.
        if (horizontal) scroll->SetHorizontalNormalizedPosition(done ? target : engine::Lerp(fromX, target, t));
        if (vertical) scroll->SetVerticalNormalizedPosition(done ? target : engine::Lerp(fromY, target, t));
        if (done) co_return;
        co_await engine::NextFrame{};
    }
}

}  // namespace Root
