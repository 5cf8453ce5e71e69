/*
 * Adds a title to the score label, keeping its alpha in step with the base label's, and sends the
 * finished label back to the pool of its type.
 */
#include "screens/BonusLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/ScoreLabelCanvas.h"

namespace Root {

void BonusLabel::Show(const std::string& score, engine::RectTransform* canvasRT, const std::string& textTags) {
    // A reused label faded its title out last time.
    if (engine::Text* text = title.Get()) text->color.a = 1;
    ScoreLabel::Show(score, canvasRT, true, textTags);
}

void BonusLabel::SetText(const std::string& titleText) {
    if (engine::Text* text = title.Get()) text->text = titleText;
}

void BonusLabel::UpdateAlpha(float value) {
    // The title is not faded by the base call here, so both get the same value.
    if (engine::Text* text = title.Get()) text->color.a = value;
    ScoreLabel::UpdateAlpha(value);
}

void BonusLabel::ReturnToPool() {
    ScoreLabelCanvas* canvas = Canvas();
    BonusLabelPool* pool = nullptr;
    if (canvas) pool = _type == Type::Bonus ? canvas->bonusLabelPool.get() : _type == Type::Warning ? canvas->warningLabelPool.get() : nullptr;
    // Without a canvas or a matching pool the label is just switched off, so it does not stay on
    // screen.
    if (pool) pool->ReturnToPool(this);
    else GetGameObject().SetActive(false);
}

}  // namespace Root
