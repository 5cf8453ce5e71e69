/*
 * Places the bubble at the first direct child with the point's name, or at the object itself;
 * deeper descendants are not searched.
 */
#include "story/TutorialPoint.h"

#include "engine/core/GameObject.h"

namespace Root {

void TutorialPoint::Start() {
    _bubblePointName = kPointName;
    BubbleSpeaker::Start();
}

engine::Vec3 TutorialPoint::BubblePoint() {
    for (const auto& child : GetGameObject().Children())
        if (child->Name() == kPointName) return child->GetTransform().Position();
    return GetTransform().Position();
}

}  // namespace Root
