/*
 * Writes shadow and outline settings into the effects of the Text on the same object. Apply does
 * nothing without a text or while the component is disabled, and disabling clears the effect:
 * offset and alpha for the shadow, width for the outline.
 */
#include "ui/Shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/Outline.h"

namespace Root {

engine::Text* Shadow::TargetText() const { return GetComponent<engine::Text>(); }

void Shadow::Apply() {
    engine::Text* text = TargetText();
    if (!text || !Enabled()) return;
    text->effects.shadowOffset = effectDistance;
    text->effects.shadowColor = effectColor;
}

void Shadow::OnDisable() {
    if (engine::Text* text = TargetText()) {
        text->effects.shadowOffset = {0, 0};
        text->effects.shadowColor.a = 0;
    }
}

void Outline::Apply() {
    engine::Text* text = TargetText();
    if (!text || !Enabled()) return;
    // The text draws an outline of whole font pixels around every glyph.
    const float reach = std::max(std::fabs(effectDistance.x), std::fabs(effectDistance.y));
    // Any reach above zero gives at least one pixel: 0.3 rounds to 0 and is raised to 1, while (1,
    // -2) gives 2.
    text->effects.outlineWidth = reach > 0 ? std::max(1, static_cast<int>(std::lround(reach))) : 0;
    text->effects.outlineColor = effectColor;
}

void Outline::OnDisable() {
    if (engine::Text* text = TargetText()) text->effects.outlineWidth = 0;
}

}  // namespace Root
