#include "ui/CanvasCameraSetter.h"

#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Root {

void CanvasCameraSetter::Start() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    ROOT_CameraManager* cameras = ROOT_CameraManager::Current();
    if (canvas && cameras) canvas->worldCamera = cameras->gameplayCamera;
}

}  // namespace Root
