/*
 * Sizes and places a rectangle every frame from the two cutscene aspect settings of the current
 * camera configuration. Update passes both settings through Visit, which keeps the smallest camera
 * size and the narrowest aspect ratio in the fields. Height and Width are then derived from those
 * fields, so both visits have to come first.
 */
#include "ui/CutsceneCommonFrame.h"

#include <algorithm>

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

void AspectCommonFrame::Awake() {
    if (!_rectTransform) _rectTransform.Reset(gameObject()->GetRectTransform());
}

void AspectCommonFrame::Visit(const AspectRatioSettings& setting, float sceneScale) {
    _minSize = std::min(_minSize, setting.cameraSize);
    const float aspect = setting.Value();
    // A ratio of zero or less is ignored. The height and x shift are stored together with the
    // ratio they belong to.
    if (aspect > 0 && aspect < _minAspectRatio) {
        _minAspectRatio = aspect;
        _minAspectHeight = setting.cameraSize * sceneScale * 2;
        _xShift = setting.cameraPosition.x;
    }
}

void AspectCommonFrame::Update() {
    ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    ROOT_CameraConfig* config = cameras ? cameras->CameraConfig() : nullptr;
    if (!config) return;
    if (lastCameraConfig.Get() != config) {
        // The smallest aspect seen is kept across configurations; only the size starts over.
        _minSize = std::numeric_limits<float>::max();
        lastCameraConfig.Reset(config);
    }
    const float scale = cameras->SceneScale;
    Visit(config->maxCutsceneAspect, scale);
    _yShift = config->maxCutsceneAspect.cameraPosition.y;
    Visit(config->minCutsceneAspect, scale);
    // With camera sizes 5 and 4 and scale 1, Height is 4 * 2 = 8, and the rectangle becomes 800
    // high.
    Height = _minSize * scale * 2;
    Width = _minAspectHeight * _minAspectRatio;
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetSizeDelta({Width * 100, Height * 100});
        const engine::Vec2 position = cameras->ScenePosition + engine::Vec2{_xShift, _yShift};
        rect->SetPosition({position.x, position.y, 0});
    }
}

void AspectCommonFrame::ToggleDisplay() { gameObject()->SetActive(!gameObject()->ActiveSelf()); }

}  // namespace Root
