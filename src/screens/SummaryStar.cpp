/*
 * Prepares and updates one summary star. Init shows it and sets up the icon's fill, then falls
 * back on ResetUI; the setters skip any part that is not set.
 */
#include "screens/SummaryStar.h"

#include "ui/Image.h"
#include "ui/Text.h"

namespace Root {

void SummaryStar::Init() {
    GetGameObject().SetActive(true);
    // The fill clips animate the icon's fill amount upwards.
    if (engine::Image* image = icon.Get()) {
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Vertical;
    }
    ResetUI();
}

// Sprite, fill amount and threshold text survive a reset; only the animation flag and the two
// visibilities change.
void SummaryStar::ResetUI() {
    CanAnimate = false;
    ToggleDiamonMarker(false);
    ToggleThreshold(false);
}

void SummaryStar::ToggleDiamonMarker(bool show) {
    if (engine::GameObject* marker = diamondMarker.Get()) marker->SetActive(show);
}

void SummaryStar::ToggleThreshold(bool show) {
    if (engine::GameObject* threshold = _threshold.Get()) threshold->SetActive(show);
}

void SummaryStar::SetThresholdText(const std::string& text) {
    if (Text* label = tresholdText.Get()) label->text = text;
}

void SummaryStar::SetStarSprite(const engine::Sprite& sprite) {
    if (engine::Image* image = icon.Get()) image->sprite = sprite;
}

}  // namespace Root
