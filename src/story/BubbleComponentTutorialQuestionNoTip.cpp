/*
 * Hides the question's tip and, unlike the base class, leaves the simple tip as it is.
 */
#include "story/BubbleComponentTutorialQuestionNoTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

void BubbleComponentTutorialQuestionNoTip::ManageTips() {
    Bubble* owner = GetBubble();
    if (!owner) return;
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(false);
}

}  // namespace Root
