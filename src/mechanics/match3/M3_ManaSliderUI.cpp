/*
 * Writes a pool's amounts to its bar and count label, skipping either one whose scene reference is
 * empty.
 */
#include "mechanics/match3/M3_ManaSliderUI.h"

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Match3 {

void M3_ManaSliderUI::SetMaxValue(int32_t value) {
    if (engine::Slider* slider = Slider()) slider->maxValue = static_cast<float>(value);
}

void M3_ManaSliderUI::UpdateSliderValue(int32_t value) {
    SetValue(value);
    if (engine::Text* count = Count()) count->text = std::to_string(value);
}

void M3_ManaSliderUI::SetValue(int32_t value) {
    // Set without notifying, so refreshing the display does not run the slider's change listeners.
    if (engine::Slider* slider = Slider()) slider->SetValueWithoutNotify(static_cast<float>(value));
}

}  // namespace Match3
