/*
 * Puts a sprite on the icon and switches its canvas group; a missing image or group makes the call
 * do nothing.
 */
#include "screens/AwardIcon.h"

#include "core/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Root {

void AwardIcon::Awake() {
    // A group already assigned is kept; the lookup only fills an empty field.
    if (!_canvasGroup.Get()) _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void AwardIcon::Init(const engine::Sprite& image) {
    if (engine::Image* icon = _iconImage.Get()) icon->sprite = image;
}

void AwardIcon::SetActive(bool active) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    if (active) Extensions::Show(*group);
    else Extensions::Hide(*group);
}

}  // namespace Root
