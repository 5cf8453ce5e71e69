#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/ROOT_CameraConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Root {

// What the camera manager asks of the in-game menu (screens), which implements it.
class ICameraHudLayout {
public:
    virtual ~ICameraHudLayout() = default;
    virtual void ResizeHUDs(int additionalWidth, int additionalHeight) = 0;
    // The aspect whose offsets apply, or none for zero offsets.
    virtual void SetMenusUIOffsets(const AspectRatioSettings* aspect) = 0;
    virtual void SetMenusCutscenesOffsets(const AspectRatioSettings* aspect) = 0;
    virtual void ShowHudHorrizontalBottom(float sizeY) = 0;
    virtual void ShowHudVerticalLeft(float sizeX) = 0;
};

// Owns the game's cameras and fits the visible world to the screen's aspect: a base view,
// and menu, in-game and cutscene views interpolated between key aspects of the camera
// configuration in force. Story scripts and minigames move a scene target on top of it.
class ROOT_CameraManager : public engine::Component {
public:
    struct AspectSetup {
        float aspect = 0;
        float cameraSize = 0;
        engine::Vec2 cameraPosition;
    };
    enum class Calculation { Base, Menu, Ingame, Cutscene };

    engine::Weak<engine::Camera> UICamera, gameplayCamera, onTopCamera, ingamePopupsCamera,
        minigamePopupCamera1024x768, toolsCamera, staticCamera;

    engine::Vec2 ScenePosition;
    float SceneScale = 1;
    float CurrentAspect = 0;
    bool IsMoving = false;
    engine::Weak<ROOT_CameraConfig> lastAppliedCameraConfig;

    // The UI's reference resolution in pixels (the canvas scaler's), set by the UI manager.
    float referenceWidth = 2048, referenceHeight = 1024;
    // Raised in each frame of a camera move from the second on: bubbles follow the camera.
    engine::Event<bool> AlignBubbles;

    engine::Camera* MainCamera() const { return mainCamera_.Get(); }
    bool Initialized() const { return _initialized; }
    Calculation SelectedCalculation() const { return _calculation; }
    float AspectSize() const { return _aspectSize; }
    engine::Vec2 AspectPosition() const { return _aspectPosition; }

    virtual void Init();
    virtual void ApplyNewLocalConfig(bool forced);
    virtual void RawCameraPosition(engine::Vec2 position, engine::Camera* camera = nullptr);
    virtual void RawCameraSize(float size, engine::Camera* camera = nullptr);

    // The configuration in force: the earliest registered active location configuration,
    // else the global one (may be none).
    ROOT_CameraConfig* CameraConfig();
    void SetGlobalCameraConfig(ROOT_CameraConfig* config);
    void SetLocationCameraConfig(ROOT_LocationCameraConfig* config);

    void InitBaseCalculation(bool instant, std::function<void()> callback = nullptr);
    void InitMenuCalculation(bool instant, std::function<void()> callback = nullptr);
    void InitIngameCalculation(bool instant, std::function<void()> callback = nullptr);
    void InitCutsceneCalculation(bool instant, std::function<void()> callback = nullptr, bool reset = true);

    void MoveSceneCamera(engine::Vec2 newPosition, float newScale, float time, std::function<void()> callback);
    void MoveCamera(float time, std::function<void()> callback);
    void RawMoveCamera(engine::Vec2 position, float size, float time, std::function<void()> callback);
    void ResetSceneValues();

    // xMin, xMax, yMin, yMax of the camera's view shrunk by padding (main camera when none).
    std::array<float, 4> GetCameraBoundaries(engine::Camera* camera, float padding) const;
    void ClampToBoundaries(engine::Transform& transform, engine::Camera* camera, float padding, float outsidePercent) const;
    std::array<float, 4> GetCameraConstraints(engine::Camera* camera) const;
    float GetMinBonusLabelCanvasOffset();
    static float GetCompensationShift(float pixelDimensionDifference);
    float GetAspectSizeCompensationShift(float referenceDimension, bool dimensionIsWidth, float referenceAspect,
                                         float& additionalHudSize) const;
    static AspectSetup CalculateSetupFromLimits(float currentAspect, const AspectSetup& upperLimit, const AspectSetup& lowerLimit);

    void Update() override;

private:
    void InitCalculation(bool instant, std::function<void()> callback, bool reset);
    void RunCalculation();
    void CalculateBaseView();
    void CalculateViewFromKeyAspects(const AspectRatioSettings& max, const AspectRatioSettings& min,
                                     const std::vector<AspectRatioSettings>& keys, bool isCutscene);
    engine::Routine MoveRoutine();
    engine::Vec2 ScreenSize() const;
    ICameraHudLayout* Hud();
    // Each of the cameras that follow the gameplay camera.
    void FollowGameplayCamera(engine::Camera* follower);

    engine::Weak<engine::Camera> mainCamera_;
    float _cameraPositionZ = -10;
    engine::Vec2 _aspectPosition;
    float _aspectSize = 5.12f;
    float _aspectScale = 1;
    Calculation _calculation = Calculation::Base;
    engine::Weak<ROOT_CameraConfig> _globalCameraConfig;
    std::vector<engine::Weak<ROOT_LocationCameraConfig>> _locationCameraConfigs;
    bool _initialized = false;
    std::vector<std::function<void()>> _callback;
    engine::Vec2 _cameraTargetPosition;
    float _cameraTargetSize = 0;
    float _cameraTargetTime = 0;
    engine::RoutineHandle moveRoutine_;
};

}  // namespace Root
