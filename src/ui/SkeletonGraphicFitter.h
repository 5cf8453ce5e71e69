#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class RectTransform;
}

namespace Root {

// Scales a UI skeleton so its data's bounds fit its rectangle, keeping the aspect.
class SkeletonGraphicFitter : public engine::Component {
public:
    float _graphicWidth = 0, _graphicHeight = 0, _referenceZ = 1;
    engine::Weak<engine::RectTransform> _rectTransform;

    void Start() override;
    void Update() override;
};

}  // namespace Root
