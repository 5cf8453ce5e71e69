/*
 * Measures the skeleton once at start, then rescales the object on each update so that those
 * bounds fit the rectangle. Without a skeleton the preset sizes stay, and a size of zero or less
 * turns the fitting off.
 */
#include "ui/SkeletonGraphicFitter.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

void SkeletonGraphicFitter::Start() {
    if (!_rectTransform) _rectTransform.Reset(gameObject()->GetRectTransform());
    if (const auto* skeleton = GetComponent<engine::SkeletonAnimation>()) {
        const engine::Rect bounds = skeleton->Bounds();
        _graphicWidth = bounds.width;
        _graphicHeight = bounds.height;
    }
    _referenceZ = GetTransform().LocalScale().z;
}

void SkeletonGraphicFitter::Update() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect || _graphicWidth <= 0 || _graphicHeight <= 0) return;
    const engine::Rect r = rect->GetRect();
    // The smaller ratio fits both ways: 100 by 200 bounds in a 300 by 400 rectangle give min(3, 2)
    // = 2.
    const float scale = std::min(r.width / _graphicWidth, r.height / _graphicHeight);
    GetTransform().SetLocalScale({scale, scale, _referenceZ});
}

}  // namespace Root
