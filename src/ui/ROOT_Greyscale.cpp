/*
 * Blends a graphic's colour towards its luminance grey and puts the saved colour back on clearing;
 * power_ also tells whether original_ holds a saved colour.
 */
#include "ui/ROOT_Greyscale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Root {

engine::Color ROOT_Greyscale::Greyed(engine::Color color, float power) {
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Pure red (1, 0, 0) at power 1 becomes 0.299 in all three channels.
    const auto blend = [grey, power](float channel) { return channel + (grey - channel) * power; };
    return {blend(color.r), blend(color.g), blend(color.b), color.a};
}

engine::Graphic* ROOT_Greyscale::Target() {
    if (!graphic) graphic.Reset(GetComponent<engine::Graphic>());
    return graphic.Get();
}

void ROOT_Greyscale::SetGreyscaleEffect() {
    engine::Graphic* target = Target();
    if (!target) return;
    // Set twice, the colour it had before the first stays the one to give back.
    if (power_ == 0) original_ = target->color;
    power_ = 1;
    target->color = Greyed(original_, power_);
}

void ROOT_Greyscale::ClearGreyscaleEffect() {
    engine::Graphic* target = Target();
    // At power_ 0 original_ is unset or outdated, so writing it back would spoil the current
    // colour.
    if (!target || power_ == 0) return;
    power_ = 0;
    target->color = original_;
}

}  // namespace Root
