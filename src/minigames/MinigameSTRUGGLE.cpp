/*
 * Turns drags of a slider's handle into progress of its bar, while the update takes a little back
 * in frames without a hold. A press stores the pointer coordinate and the bar's value, and each
 * hold sets the bar from those two, so holds within one drag do not add up. The drop flag links
 * both sides: a hold clears it, the update reads it and sets it again. A bar at 1 starts the
 * finish routine, whose complete flag stops the drain.
 */
#include "minigames/MinigameSTRUGGLE.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Slider.h"
#include "minigames/MinigameElementSlider.h"
#include "ui/ClickCallback.h"

namespace Root {

namespace {

engine::CircleCollider2D* HandleCollider(MinigameElementSlider& element) {
    engine::GameObject* handle = element.handle.Get();
    return handle ? handle->GetComponent<engine::CircleCollider2D>() : nullptr;
}

bool Horizontal(engine::SliderDirection direction) {
    return direction == engine::SliderDirection::LeftToRight || direction == engine::SliderDirection::RightToLeft;
}

// Tells which way along the axis is forward. For RightToLeft a pull from x 500 to 400 gives d =
// -100, and s * d = 100 counts as forward.
float Sign(engine::SliderDirection direction) {
    return direction == engine::SliderDirection::LeftToRight || direction == engine::SliderDirection::BottomToTop ? 1.0f
                                                                                                                  : -1.0f;
}

float Coordinate(MinigameElementSlider& element, engine::SliderDirection direction) {
    const ClickCallback* click = element.GetClickCallback();
    if (!click) return 0;
    return Horizontal(direction) ? click->eventPosition.x : click->eventPosition.y;
}

}  // namespace

void MinigameSTRUGGLE::OnStart() {
    ROOT_Minigame::OnStart();
    // Every run starts from an empty bar, so a second run plays like the first.
    complete = false;
    drop = false;
    holding_ = false;
    dropClock_ = 0;
    _activeSlider.Reset(nullptr);
    for (const engine::Weak<MinigameElement>& element : minigameElements)
        if (auto* s = dynamic_cast<MinigameElementSlider*>(element.Get()))
            if (engine::Slider* bar = s->slider.Get()) bar->SetValueWithoutNotify(bar->minValue);
}

void MinigameSTRUGGLE::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    MinigameElementSlider* element = _activeSlider.Get();
    engine::Slider* bar = element ? element->slider.Get() : nullptr;
    if (drop && !complete && bar && bar->Value() >= dropPerSecond) {
        // A fixed drop per interval of time, so the drain does not follow the frame rate.
        dropClock_ += deltaTime;
        if (dropTimeInterval > 0) {
            while (dropClock_ >= dropTimeInterval && bar->Value() >= dropPerSecond) {
                // The remainder stays on the clock. With the defaults a frame of 0.6 s makes two
                // drops of 0.005 * 0.25 = 0.00125 and leaves 0.1 s for the next.
                dropClock_ -= dropTimeInterval;
                bar->SetValue(bar->Value() - dropPerSecond * dropTimeInterval);
            }
        }
    } else {
        dropClock_ = 0;
    }
    drop = true;
}

void MinigameSTRUGGLE::OnSliderDown(MinigameElementSlider* slider) {
    if (!slider) return;
    _activeSlider.Reset(slider);
    // The radius is stored by the first press alone: a repeated press would store the widened one,
    // and the release could not restore the handle.
    if (engine::CircleCollider2D* collider = HandleCollider(*slider)) {
        // The hold survives the pointer leaving the handle.
        if (!holding_) handleRadius_ = collider->radius;
        collider->radius = targetDistance;
    }
    holding_ = true;
    engine::Slider* bar = slider->slider.Get();
    _dragStartCoord = bar ? Coordinate(*slider, bar->direction) : 0;
    _valueAtDragStart = bar ? bar->Value() : 0;
}

void MinigameSTRUGGLE::OnSliderHold(MinigameElementSlider* slider) {
    // Cleared before the checks, so a pointer still held after its drag was cut off keeps the bar
    // from dropping.
    drop = false;
    if (!slider || !holding_) return;
    engine::Slider* bar = slider->slider.Get();
    if (!bar) return;
    const float s = Sign(bar->direction);
    const float d = Coordinate(*slider, bar->direction) - _dragStartCoord;
    // With the defaults one drag adds at most 200 / 3500, about 0.057, so an empty bar needs at
    // least 18 pulls. Past the range the handle is released and only a new press moves the bar
    // again.
    if (s * d > dragRange) {
        OnSliderUp(slider);
        return;
    }
    float t = targetDistance != 0 ? d / targetDistance : 0;
    // A backward pull counts as none: the bar returns to its value at the press, not below it.
    if (s * t < 0) t = 0;
    bar->SetValue(s * t + _valueAtDragStart);
    if (bar->Value() >= 1 && !complete) StartRoutine(FinishMinigame());
}

void MinigameSTRUGGLE::OnSliderUp(MinigameElementSlider* slider) {
    if (!holding_) return;
    holding_ = false;
    if (slider)
        if (engine::CircleCollider2D* collider = HandleCollider(*slider)) collider->radius = handleRadius_;
}

engine::Routine MinigameSTRUGGLE::FinishMinigame() {
    complete = true;
    co_await engine::WaitSeconds{0.5f};
    OnMinigameFinish(false);
}

}  // namespace Root
