/*
 * Tells whether an object is fully visible in the list's container, and scrolls the popup on the
 * same object to a given row.
 */
#include "screens/AchievementsRectScroller.h"

#include "core/Extensions.h"
#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "screens/ROOT_AchievementsPopup.h"
#include "screens/ROOT_AchievementsPopupRow.h"

namespace Root {

void AchievementsRectScroller::Init() { _achievementsPopup.Reset(GetComponent<ROOT_AchievementsPopup>()); }

bool AchievementsRectScroller::IfObjectFitsRect(engine::GameObject* object) const {
    engine::RectTransform* rect = object ? object->GetRectTransform() : nullptr;
    engine::RectTransform* container = _containerRect.Get();
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->gameplayCamera.Get() : nullptr;
    // False also covers a missing rectangle, container or camera, not just an object that is
    // partly hidden.
    return rect && container && camera && Extensions::IsFullyVisibleFrom(*rect, *camera, *container);
}

void AchievementsRectScroller::ScrollToObject(engine::GameObject* object) {
    // The running scroll stops first, so two never move the list together. It stops even when the
    // new object is null or has no row, and then nothing replaces it.
    if (_scrollRoutine.IsRunning()) StopRoutine(_scrollRoutine);
    ROOT_AchievementsPopup* popup = _achievementsPopup.Get();
    auto* row = object ? object->GetComponent<ROOT_AchievementsPopupRow>() : nullptr;
    if (popup && row) _scrollRoutine = StartRoutine(popup->ScrollToRow(row, false));
}

}  // namespace Root
