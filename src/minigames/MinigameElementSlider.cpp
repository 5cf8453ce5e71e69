/*
 * Feeds a minigame from two sources: presses on the slider's handle and changes of the slider's
 * value. Init finds the minigame, the handle's ClickCallback and the slider, then connects a
 * listener to each source. Both paths end in a call on the minigame, and do nothing without one.
 */
#include "minigames/MinigameElementSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "minigames/ROOT_Minigame.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace Root {

void MinigameElementSlider::Init() {
    cachedTransform = &GetTransform();
    engine::GameObject* parent = GetGameObject().Parent();
    engine::GameObject* grandparent = parent ? parent->Parent() : nullptr;
    // The minigame is read from the grandparent alone, with no search further up; a slider nested
    // at another depth gets null and its events go nowhere.
    minigame.Reset(grandparent ? grandparent->GetComponent<ROOT_Minigame>() : nullptr);
    engine::GameObject* handleObject = handle.Get();
    clickCallback_.Reset(handleObject ? handleObject->GetComponent<ClickCallback>() : nullptr);
    slider.Reset(GetComponent<engine::Slider>());
    // Scenes cannot bind the slider's change to the element, so the element listens itself.
    if (engine::Slider* own = slider.Get(); own && !valueListened_) {
        valueListened_ = true;
        engine::Weak<MinigameElementSlider> listener(this);
        own->onValueChanged.Add(this, [listener](float) {
            if (MinigameElementSlider* s = listener.Get()) s->OnValueChanged();
        });
    }
    ClickCallback* click = GetClickCallback();
    // The two listeners have separate flags because either source may be missing: a slider without
    // a handle still reports its values, and a later Init can connect the handle without listening
    // to the value twice.
    if (handlersConnected_ || !click) return;
    handlersConnected_ = true;
    engine::Weak<MinigameElementSlider> self(this);
    click->AddAction(ActionButtonEventType::ButtonDown, ClickCallback::MakeAction([self] {
                         if (MinigameElementSlider* s = self.Get()) s->OnSliderDown();
                     }));
    click->AddAction(ActionButtonEventType::ButtonHold, ClickCallback::MakeAction([self] {
                         if (MinigameElementSlider* s = self.Get()) s->OnSliderHold();
                     }));
    click->AddAction(ActionButtonEventType::ButtonUp, ClickCallback::MakeAction([self] {
                         if (MinigameElementSlider* s = self.Get()) s->OnSliderUp();
                     }));
}

void MinigameElementSlider::OnSliderDown() {
    if (ROOT_Minigame* m = minigame.Get()) m->OnSliderDown(this);
}

void MinigameElementSlider::OnSliderUp() {
    if (ROOT_Minigame* m = minigame.Get()) m->OnSliderUp(this);
}

void MinigameElementSlider::OnSliderHold() {
    if (ROOT_Minigame* m = minigame.Get()) m->OnSliderHold(this);
}

void MinigameElementSlider::OnValueChanged() {
    ROOT_Minigame* m = minigame.Get();
    const engine::Slider* s = slider.Get();
    if (!m || !s) return;
    // With a range of 0 to 1, a value of 1 reports the maximum, 0 the minimum and 0.4 a plain
    // change. When both limits are equal, the maximum is reported.
    if (s->Value() == s->maxValue) m->OnSliderMaxValue(this);
    else if (s->Value() == s->minValue) m->OnSliderMinValue(this);
    else m->OnSliderValueChanged(this);
}

}  // namespace Root
