#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Root {

// One key aspect of a camera configuration: the view at that screen shape.
struct AspectRatioSettings {
    float aspectX = 16, aspectY = 9;
    float cameraSize = 5.12f;
    engine::Vec2 cameraPosition;
    engine::Vec2 objectivesUIOffset;
    engine::Vec2 boosterUIOffset;
    float minBonusLabelCanvasOffset = 0;
    float additionalHudWidth = 0;

    // aspectX / aspectY; 0 for a degenerate aspect (aspectY 0), so it never wins a comparison.
    float Value() const { return aspectY != 0 ? aspectX / aspectY : 0.0f; }
    float AdditionalHudWidth() const { return additionalHudWidth; }
    // Every field as "name: value, ", in field order (a debugging aid).
    std::string ToString() const;
};

// The global camera configuration (scene "config"): key aspects of the menu, in-game and
// cutscene views and the HUD borders.
class ROOT_CameraConfig : public engine::Component {
public:
    bool _sorted = false;
    bool useUpperLimit = false;
    float upperLimit = 8.5f;
    bool UseShiftingHorizontallyCameraAndHUD = false;
    AspectRatioSettings maxGameplayAspect{2960, 1440, 5.1f, {-0.77f, 0.41f}, {}, {}, 0, 0};
    std::vector<AspectRatioSettings> keyGameplayAspects{{16, 10.1f, 6.6f, {-0.78f, 1.75f}, {}, {}, 0, 0},
                                                        {16, 10.1f, 6.1f, {0, 0.19f}, {}, {}, 0, 0}};
    AspectRatioSettings minGameplayAspect{4, 3, 7.1f, {0, 0.5f}, {}, {}, 0, 0};
    float hudOrientationBorderX = 16, hudOrientationBorderY = 10.1f;
    float hudAdditionalWidthBorderX = 16.1f, hudAdditionalWidthBorderY = 10;
    AspectRatioSettings maxCutsceneAspect{2960, 1440, 3.8f, {0, 0}, {}, {}, 0, 0};
    std::vector<AspectRatioSettings> keyCutsceneAspects{{16, 9, 4.608f, {0, 0}, {}, {}, 0, 0},
                                                        {16, 10, 4.71024f, {0, 0.6142f}, {}, {}, 0, 0}};
    AspectRatioSettings minCutsceneAspect{4, 3, 5.655f, {0, 1.559f}, {}, {}, 0, 0};
    AspectRatioSettings maxMenuAspect{2960, 1440, 4.95f, {0, 0}, {}, {}, 0, 0};
    AspectRatioSettings minMenuAspect{5, 4, 7.68f, {0, 2.56f}, {}, {}, 0, 0};

    float HudOrientationBorderAspect() const { return hudOrientationBorderX / hudOrientationBorderY; }
    float HudAdditionalWidthBorderAspect() const { return hudAdditionalWidthBorderX / hudAdditionalWidthBorderY; }

    // Only tells a configuration editor whether to show the override switches.
    virtual bool AdditionalFieldsVisible() const { return false; }
    // Sorts the key aspects and makes this the camera manager's global configuration.
    virtual void Init();
    // Key aspects largest first; equal values keep their configured order. Once.
    void SortSettings();
};

// A location's own camera configuration: the groups it does not override come from the
// global one. Registers with the camera manager each time its object is enabled.
class ROOT_LocationCameraConfig : public ROOT_CameraConfig {
public:
    bool overrideGlobalMenuAspect = false;
    bool overrideGlobalCutsceneAspect = false;
    bool overrideGlobalGameplayAspect = false;
    engine::Vec2 lastMinCutsceneAspectCamPos;
    engine::Vec2 lastMaxCutsceneAspectCamPos;

    bool AdditionalFieldsVisible() const override { return true; }
    void Init() override;
    void OnEnable() override;
};

}  // namespace Root
