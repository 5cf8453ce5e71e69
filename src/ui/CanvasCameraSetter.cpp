/*
 * Gives the canvas on the same object the camera manager's gameplay camera at Start, and does
 * nothing if either is absent.
 */
#include "ui/CanvasCameraSetter.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Root {

void CanvasCameraSetter::Start() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    if (canvas && cameras) canvas->worldCamera = cameras->gameplayCamera;
}

}  // namespace Root
