/*
 * Resolves a heart's assigned transforms into the rectangles and images that its accessors return,
 * so those are empty until Init has run.
 */
#include "story/BubbleHeartContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Root {

void BubbleHeartContainer::Init() {
    containerRT_.Reset(GetGameObject().GetRectTransform());
    // An unassigned transform yields null, which leaves the matching reference empty.
    auto rectOf = [](engine::Transform* t) { return t ? t->GetGameObject().GetRectTransform() : nullptr; };
    auto imageOf = [](engine::Transform* t) { return t ? t->GetGameObject().GetComponent<engine::Image>() : nullptr; };
    backgroundRT_.Reset(rectOf(backgroundTransform.Get()));
    maskRT_.Reset(rectOf(maskTransform.Get()));
    heartRT_.Reset(rectOf(heartTransform.Get()));
    backgroundImage_.Reset(imageOf(backgroundTransform.Get()));
    heartImage_.Reset(imageOf(heartTransform.Get()));
}

}  // namespace Root
