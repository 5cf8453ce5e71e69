/*
 * Follows a slider's change event from Awake on and turns its own object to match.
 */
#include "ui/RadialSliderHandle.h"

#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace Root {

void RadialSliderHandle::Awake() {
    if (engine::Slider* s = slider.Get()) s->onValueChanged.Add(this, [this](float value) { OnValueChanged(value); });
}

// A value of 0.25 gives -90 degrees.
void RadialSliderHandle::OnValueChanged(float value) { GetTransform().SetLocalRotation(value * -360.0f); }

}  // namespace Root
