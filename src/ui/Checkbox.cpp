/*
 * Applies a skin to the assigned images of a checkbox and tests whether it is in full view of the
 * gameplay camera.
 */
#include "ui/Checkbox.h"

#include "core/Extensions.h"
#include "engine/core/GameObject.h"
#include "ui/CheckboxSkin.h"
#include "ui/Image.h"

namespace Root {

void Checkbox::UISkin(const CheckboxSkin* skin) {
    if (!skin || !IsAlive()) return;
    if (Image* image = background.Get()) image->UISkin(&skin->background);
    if (Image* image = checkmark.Get()) image->UISkin(&skin->checkmark);
    if (Image* image = frame.Get()) image->UISkin(&skin->frame);
}

bool Checkbox::IsFullyVisible() const {
    // Cached on first use, and looked up again once the weak reference is empty.
    if (!_rectTransform) _rectTransform.Reset(gameObject() ? gameObject()->GetRectTransform() : nullptr);
    return Extensions::IsFullyVisibleFromGameplayCamera(_rectTransform.Get());
}

}  // namespace Root
