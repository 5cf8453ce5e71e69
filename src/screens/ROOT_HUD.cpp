#include "screens/ROOT_HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

void ROOT_HUD::Init() {
    if (_originalSizeSet) return;
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform()) {
        const engine::Vec2 size = rect->Size();
        originalWidth_ = size.x;
        originalHeight_ = size.y;
    }
    _originalSizeSet = true;
}

void ROOT_HUD::SetSize(float width, float height) {
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform()) rect->SetSizeDelta({width, height});
}

}  // namespace Root
