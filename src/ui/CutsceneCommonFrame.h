#pragma once
#include <limits>

#include "engine/core/Weak.h"
#include "core/ROOT_CameraConfig.h"

namespace engine {
class RectTransform;
}

namespace Root {

// Debug frame of the area that every cutscene aspect ratio shows; the debug manager's frame
// toggle switches it. The file is named after what it frames, the cutscenes.
class AspectCommonFrame : public engine::Component {
public:
    float _minTop = 0, _maxBottom = 0, _minRight = 0, _maxLeft = 0;  // kept for scenes; not used
    engine::Weak<engine::RectTransform> _rectTransform;
    float _minAspectRatio = std::numeric_limits<float>::max();
    float _minSize = std::numeric_limits<float>::max();
    float _minAspectHeight = 0, _xShift = 0, _yShift = 0;
    float Height = 0, Width = 0;
    engine::Weak<ROOT_CameraConfig> lastCameraConfig;

    void Awake() override;
    void Update() override;
    void ToggleDisplay();

private:
    void Visit(const AspectRatioSettings& setting, float sceneScale);
};

}  // namespace Root
