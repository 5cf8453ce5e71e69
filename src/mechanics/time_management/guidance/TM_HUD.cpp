#include "mechanics/time_management/guidance/TM_HUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace TimeManagement {

engine::Vec3 TM_HUD::GetCritterPosition() const {
    if (const engine::Image* image = critterRawImage.Get()) return image->GetGameObject().GetTransform().Position();
    return GetGameObject().GetTransform().Position();
}

}  // namespace TimeManagement
