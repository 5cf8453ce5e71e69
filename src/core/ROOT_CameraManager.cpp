/*
 * Turns the screen's aspect ratio into a camera size and position, then moves the main camera
 * there. An Init...Calculation call selects the view, RunCalculation stores its result in the
 * _aspect fields, and MoveCamera combines these with the scene offset and scale into a target that
 * MoveRoutine approaches frame by frame. Configurations register themselves through their own
 * Init, and the one in force is looked up anew for each calculation. Once Init has run, Update
 * watches the screen and recalculates when its aspect changes, then lets the secondary cameras
 * copy the gameplay camera.
 */
#include "core/ROOT_CameraManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Extensions.h"
#include "core/FindCached.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "core/Services.h"

namespace Root {

namespace {

// The warning of a missing camera configuration is given once a world.
struct MissingConfigReport {
    // Held through Service and not in the manager, so a second calculation without a configuration
    // stays silent.
    bool reported = false;
};

std::string Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string Text(engine::Vec2 v) { return "(" + Text(v.x) + ", " + Text(v.y) + ")"; }

}  // namespace

// --- AspectRatioSettings and the configurations ---

std::string AspectRatioSettings::ToString() const {
    return "aspectX: " + Text(aspectX) + ", aspectY: " + Text(aspectY) + ", cameraSize: " + Text(cameraSize) +
           ", cameraPosition: " + Text(cameraPosition) + ", objectivesUIOffset: " + Text(objectivesUIOffset) +
           ", boosterUIOffset: " + Text(boosterUIOffset) + ", minBonusLabelCanvasOffset: " + Text(minBonusLabelCanvasOffset) +
           ", additionalHudWidth: " + Text(additionalHudWidth) + ", ";
}

// The view calculation walks the keys from wide to narrow and stops at the first one the screen
// reaches, so it depends on this order. The flag makes repeated calls free; code that replaces the
// key lists must clear it first, as the location configuration does.
void ROOT_CameraConfig::SortSettings() {
    if (_sorted) return;
    auto largestFirst = [](const AspectRatioSettings& a, const AspectRatioSettings& b) { return a.Value() > b.Value(); };
    // Stability matters because two keys may share an aspect to make a deliberate step in the
    // view. With the default 16:10.1 pair, the first entry (size 6.6) ends the range above that
    // aspect and the second (size 6.1) begins the range below it; swapping them would change both
    // ranges.
    std::stable_sort(keyGameplayAspects.begin(), keyGameplayAspects.end(), largestFirst);
    std::stable_sort(keyCutsceneAspects.begin(), keyCutsceneAspects.end(), largestFirst);
    _sorted = true;
}

void ROOT_CameraConfig::Init() {
    SortSettings();
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>()) cameras->SetGlobalCameraConfig(this);
}

void ROOT_LocationCameraConfig::OnEnable() { Init(); }

// Fills the groups that are not overridden with copies of the global values, then sorts and
// registers. The copies are refreshed on each enable, so a later change to the global
// configuration reaches this location only when it is enabled again. Without a global
// configuration the location's own values stay in use.
void ROOT_LocationCameraConfig::Init() {
    ROOT_ConfigManager* configManager = Reach<ROOT_ConfigManager>();
    if (const ROOT_CameraConfig* global = configManager ? configManager->cameraConfig.Get() : nullptr) {
        if (!overrideGlobalGameplayAspect) {
            maxGameplayAspect = global->maxGameplayAspect;
            keyGameplayAspects = global->keyGameplayAspects;
            minGameplayAspect = global->minGameplayAspect;
        }
        if (!overrideGlobalCutsceneAspect) {
            // The location keeps its own key cutscene aspects.
            maxCutsceneAspect = global->maxCutsceneAspect;
            // Only the two limits are copied here, so a cutscene view may interpolate between
            // global limits and local keys.
            minCutsceneAspect = global->minCutsceneAspect;
        }
        if (!overrideGlobalMenuAspect) {
            maxMenuAspect = global->maxMenuAspect;
            minMenuAspect = global->minMenuAspect;
        }
        // Copied key aspects may be in the global's order already; sort what this holds now.
        _sorted = false;
    }
    SortSettings();
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>()) cameras->SetLocationCameraConfig(this);
    // Taken after the copying above, so these hold the positions in effect and not necessarily the
    // ones configured on the location.
    lastMinCutsceneAspectCamPos = minCutsceneAspect.cameraPosition;
    lastMaxCutsceneAspectCamPos = maxCutsceneAspect.cameraPosition;
}

// --- ROOT_CameraManager ---

engine::Vec2 ROOT_CameraManager::ScreenSize() const {
    // Without a render module the size is zero; callers test the height before dividing by it.
    auto* render = GetWorld().FindModule<engine::RenderSystem>();
    return render ? render->ScreenSize() : engine::Vec2{};
}

ICameraHudLayout* ROOT_CameraManager::Hud() {
    return FindInterfaceOnce<ICameraHudLayout>();
}

// Walks the list backwards for two reasons: erasing an expired entry does not shift those still to
// be visited, and the last assignment to inForce comes from the lowest index. With A and B
// registered in that order and both active, A wins; once A is inactive, B does. Inactive entries
// stay in the list, since their location may become active again.
ROOT_CameraConfig* ROOT_CameraManager::CameraConfig() {
    ROOT_CameraConfig* inForce = nullptr;
    for (size_t i = _locationCameraConfigs.size(); i-- > 0;) {
        ROOT_LocationCameraConfig* config = _locationCameraConfigs[i].Get();
        if (!config) {
            _locationCameraConfigs.erase(_locationCameraConfigs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (config->GetGameObject().ActiveInHierarchy()) inForce = config;
    }
    return inForce ? inForce : _globalCameraConfig.Get();
}

void ROOT_CameraManager::SetGlobalCameraConfig(ROOT_CameraConfig* config) { _globalCameraConfig.Reset(config); }

void ROOT_CameraManager::SetLocationCameraConfig(ROOT_LocationCameraConfig* config) {
    if (config) _locationCameraConfigs.emplace_back(config);
}

// The main camera has to be known before the first calculation, because the move acts on it. Its z
// is read once here and written back by each later RawCameraPosition, so moves change only x and
// y.
void ROOT_CameraManager::Init() {
    engine::Camera* main = engine::Camera::Main(GetWorld());
    mainCamera_.Reset(main);
    if (main) _cameraPositionZ = main->GetTransform().Position().z;
    _calculation = Calculation::Base;
    InitCalculation(true, nullptr, true);
    // The move started above drives only the main camera, so a separate gameplay camera is given
    // the same view directly.
    engine::Camera* gameplay = gameplayCamera.Get() ? gameplayCamera.Get() : main;
    RawCameraSize(_aspectSize, gameplay);
    RawCameraPosition(_aspectPosition, gameplay);
    if (engine::Camera* tools = toolsCamera.Get()) tools->targetDisplay = 0;
    _initialized = true;
}

void ROOT_CameraManager::InitBaseCalculation(bool instant, std::function<void()> callback) {
    _calculation = Calculation::Base;
    InitCalculation(instant, std::move(callback), true);
}

void ROOT_CameraManager::InitMenuCalculation(bool instant, std::function<void()> callback) {
    _calculation = Calculation::Menu;
    InitCalculation(instant, std::move(callback), true);
}

void ROOT_CameraManager::InitIngameCalculation(bool instant, std::function<void()> callback) {
    _calculation = Calculation::Ingame;
    InitCalculation(instant, std::move(callback), true);
}

void ROOT_CameraManager::InitCutsceneCalculation(bool instant, std::function<void()> callback, bool reset) {
    _calculation = Calculation::Cutscene;
    InitCalculation(instant, std::move(callback), reset);
}

// Shared tail of the four public Init...Calculation methods, which set _calculation first. The
// view is recalculated in each case, but during gameplay a call that is not instant leaves the
// camera where it is. Otherwise the move takes one second, or none when instant.
void ROOT_CameraManager::InitCalculation(bool instant, std::function<void()> callback, bool reset) {
    // Has to come before the move, which adds ScenePosition and SceneScale to its target. A
    // cutscene may pass false to keep the scene offset already set.
    if (reset) ResetSceneValues();
    const engine::Vec2 screen = ScreenSize();
    // A zero height gives aspect 0; the view calculations accept it and fall back to fixed sizes
    // instead of dividing by it.
    CurrentAspect = screen.y > 0 ? screen.x / screen.y : 0;
    RunCalculation();
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const bool playing = launcher && launcher->IsPlayingGameplay();
    if (instant || !playing) {
        MoveCamera(instant ? 0.0f : 1.0f, std::move(callback));
    } else if (callback) {
        // A running gameplay keeps its camera; the caller goes on at once.
        callback();
    }
}

// Updates the _aspect fields and the HUD layout but moves no camera; callers apply the result
// themselves.
void ROOT_CameraManager::RunCalculation() {
    ROOT_CameraConfig* config = CameraConfig();
    if (_calculation != Calculation::Base && !config) {
        // Without any configuration only the base view can be computed.
        bool& reported = Service<MissingConfigReport>().reported;
        if (!reported) ROOT_DebugManager::LogWarning("No camera configuration: the base view is used");
        reported = true;
        CalculateBaseView();
        return;
    }
    switch (_calculation) {
        case Calculation::Base: CalculateBaseView(); break;
        case Calculation::Menu: CalculateViewFromKeyAspects(config->maxMenuAspect, config->minMenuAspect, {}, false); break;
        case Calculation::Cutscene:
            CalculateViewFromKeyAspects(config->maxCutsceneAspect, config->minCutsceneAspect, config->keyCutsceneAspects, true);
            break;
        case Calculation::Ingame: {
            CalculateViewFromKeyAspects(config->maxGameplayAspect, config->minGameplayAspect, config->keyGameplayAspects, false);
            if (ICameraHudLayout* hud = Hud()) {
                // With the default border of 16:10.1 (about 1.584), a 4:3 screen gets the HUD at
                // the bottom and a 16:9 screen gets it on the left. A screen exactly on the border
                // counts as narrow.
                if (CurrentAspect <= config->HudOrientationBorderAspect()) hud->ShowHudHorrizontalBottom(108);
                else hud->ShowHudVerticalLeft(0);
            }
            break;
        }
    }
}

void ROOT_CameraManager::CalculateBaseView() {
    _aspectPosition = {0, 0};
    _aspectScale = 1;
    // The three ranges join without a jump: the middle formula gives 5.12 at aspect 2.0 and 4.75
    // at this limit (about 2.156). In between, the size shrinks as the aspect grows so that the
    // visible width stays at 20.48 units; aspect 2.05 gives about 4.995.
    constexpr float kFullWidthLimit = 2048.0f / 950.0f;
    if (CurrentAspect < 2.0f) {
        _aspectSize = 5.12f;
        ROOT_DebugManager::Log("GROUP 3 _1024");
    } else if (CurrentAspect < kFullWidthLimit) {
        _aspectSize = 2048.0f / CurrentAspect / 100.0f * 0.5f;
        ROOT_DebugManager::Log("GROUP 2 _" + Text(2048.0f / CurrentAspect));
    } else {
        _aspectSize = 4.75f;
        ROOT_DebugManager::Log("GROUP 1 _950");
    }
}

// Finds the two aspects that enclose the screen's and interpolates size and position between them.
// Expects keys sorted from widest to narrowest and a configuration in force, which RunCalculation
// checks before calling. Screens beyond either limit have their own handling.
void ROOT_CameraManager::CalculateViewFromKeyAspects(const AspectRatioSettings& max, const AspectRatioSettings& min,
                                                     const std::vector<AspectRatioSettings>& keys, bool isCutscene) {
    ROOT_CameraConfig* config = CameraConfig();
    const float cur = CurrentAspect;
    const float refW = referenceWidth, refH = referenceHeight;
    _aspectScale = 1;
    AspectRatioSettings lower = min, upper = min;
    engine::Vec2 shift;
    int additionalWidth = 0, additionalHeight = 0;

    // With shifting on, a screen wider than the maximum keeps the maximum's size and moves
    // sideways by half the extra width. At aspect 2.2 with a maximum of 2960:1440 and a reference
    // height of 1024, the extra is 148 pixels and shift.x is -0.74.
    if (config->UseShiftingHorizontallyCameraAndHUD && cur >= max.Value()) {
        lower = max;
        upper = max;
        if (cur > max.Value()) {
            additionalWidth = static_cast<int>(std::ceil(refH * cur - refH * max.Value()));
            shift.x = GetCompensationShift(static_cast<float>(additionalWidth));
        }
    } else if (cur >= min.Value()) {
        std::vector<const AspectRatioSettings*> list{&max};
        for (const AspectRatioSettings& k : keys) list.push_back(&k);
        list.push_back(&min);
        upper = max;
        // Steps down the list until the screen is at least as wide as an entry; upper is then the
        // entry before it and lower the entry itself. With the default gameplay aspects, 16:9
        // stops at the first 16:10.1 key, so t is about 0.41 between sizes 6.6 and 5.1, which
        // gives about 5.98.
        for (size_t i = 0; i < list.size(); ++i) {
            if (cur >= list[i]->Value()) break;
            upper = *list[i];
            if (i + 1 < list.size()) lower = *list[i + 1];
        }
        if (!config->UseShiftingHorizontallyCameraAndHUD && cur >= config->HudAdditionalWidthBorderAspect()) {
            // At or beyond the maximum the loop stops at once and leaves lower at the minimum.
            // Setting both limits to the maximum makes t zero, so the view stays at the maximum's
            // instead of being extrapolated.
            if (cur >= max.Value()) lower = max;
            if (lower.Value() >= config->HudAdditionalWidthBorderAspect())
                additionalWidth = static_cast<int>(lower.AdditionalHudWidth());
        }
    } else {
        // Narrower than the minimum: the minimum's visible width stays, the view grows taller.
        const engine::Vec2 screen = ScreenSize();
        // Describes the screen itself as the lower limit, so t comes out as 0 and these values are
        // used unchanged. For aspect 1.2 under a 4:3 minimum of size 7.1, the size becomes about
        // 7.89, the extra height 171 pixels and shift.y -0.855.
        lower = AspectRatioSettings{};
        lower.aspectX = screen.x;
        lower.aspectY = screen.y;
        lower.cameraSize = cur > 0 ? min.Value() / cur * min.cameraSize : min.cameraSize;
        lower.cameraPosition = min.cameraPosition;
        upper = min;
        additionalHeight = cur > 0 ? static_cast<int>(std::ceil(refW / cur - refW / min.Value())) : 0;
        shift.y = GetCompensationShift(static_cast<float>(additionalHeight));
    }

    const float f = lower.Value(), g = upper.Value();
    // Equal limits would divide by zero; t = 0 then takes the lower limit's values.
    const float t = f == g ? 0.0f : (cur - f) / (g - f);
    _aspectSize = lower.cameraSize + t * (upper.cameraSize - lower.cameraSize);
    _aspectPosition = lower.cameraPosition + (upper.cameraPosition - lower.cameraPosition) * t + shift;

    ICameraHudLayout* hud = Hud();
    if (hud) hud->ResizeHUDs(additionalWidth, additionalHeight);

    // The offsets of the group's aspect that the lower limit is exactly.
    auto sameValue = [&](const AspectRatioSettings& minimum, const AspectRatioSettings& maximum,
                         const std::vector<AspectRatioSettings>& group) -> const AspectRatioSettings* {
        // Exact comparison of floats works here because lower is normally a copy of a configured
        // entry. A screen narrower than the minimum has its own aspect in lower, so it usually
        // matches nothing and the HUD gets a null pointer. The menu view is compared with the
        // gameplay group, so it finds offsets only where the two share an aspect.
        if (minimum.Value() == lower.Value()) return &minimum;
        if (maximum.Value() == lower.Value()) return &maximum;
        for (const AspectRatioSettings& k : group)
            if (k.Value() == lower.Value()) return &k;
        return nullptr;
    };
    if (!hud) return;
    if (isCutscene)
        hud->SetMenusCutscenesOffsets(sameValue(config->minCutsceneAspect, config->maxCutsceneAspect, config->keyCutsceneAspects));
    else
        hud->SetMenusUIOffsets(sameValue(config->minGameplayAspect, config->maxGameplayAspect, config->keyGameplayAspects));
}

void ROOT_CameraManager::ResetSceneValues() {
    ScenePosition = {0, 0};
    SceneScale = 1;
}

// The scene values persist after the move: later recalculations keep adding them until
// ResetSceneValues runs or another scene move replaces them.
void ROOT_CameraManager::MoveSceneCamera(engine::Vec2 newPosition, float newScale, float time, std::function<void()> callback) {
    ScenePosition = newPosition;
    SceneScale = newScale;
    MoveCamera(time, std::move(callback));
}

void ROOT_CameraManager::MoveCamera(float time, std::function<void()> callback) {
    // The scene offset is added as it is, while SceneScale affects only the size: a scale of 0.5
    // turns size 5.12 into 2.56 and so zooms in to half the visible height.
    const engine::Vec2 position = _aspectPosition * _aspectScale + ScenePosition;
    const float size = _aspectSize * (_aspectScale * SceneScale);
    RawMoveCamera(position, size, std::max(time, 0.0f), std::move(callback));
}

void ROOT_CameraManager::RawMoveCamera(engine::Vec2 position, float size, float time, std::function<void()> callback) {
    // Callbacks of an interrupted move stay pending and run when this move ends.
    if (callback) _callback.push_back(std::move(callback));
    _cameraTargetPosition = position;
    _cameraTargetSize = size;
    _cameraTargetTime = time;
    // Keeps the top edge of the view, position.y + size, at or below the limit by lowering the
    // target. With limit 8.5, y 4 and size 5.1 the top would be at 9.1, so y becomes 3.4.
    if (ROOT_CameraConfig* config = CameraConfig(); config && config->useUpperLimit && config->upperLimit < position.y + size)
        _cameraTargetPosition.y = config->upperLimit - size;
    // Two routines at once would both pull the camera and both count down the shared remaining
    // time, so the old one has to end first.
    StopRoutine(moveRoutine_);
    moveRoutine_ = StartRoutine(MoveRoutine());
}

// Moves at constant speed by covering dt / remaining time of the distance still left. From 0 to 8
// in one second with frames of 0.25 s, the fractions 1/4, 1/3 and 1/2 give 2, 4 and 6, and the
// last frame sets 8 exactly. It reads the target fields in each frame and stores the remaining
// time in _cameraTargetTime.
engine::Routine ROOT_CameraManager::MoveRoutine() {
    IsMoving = true;
    for (bool first = true;; first = false) {
        if (!first) AlignBubbles.Raise(false);
        const float dt = GetWorld().GetTime().DeltaTime();
        engine::Camera* camera = MainCamera();
        // A time of zero fails this test, so an instant move goes straight to the target and the
        // division below never sees zero.
        if (dt < _cameraTargetTime) {
            if (camera) {
                const float fraction = dt / _cameraTargetTime;
                const engine::Vec3 at = camera->GetTransform().Position();
                const engine::Vec2 from{at.x, at.y};
                RawCameraPosition(engine::Vec2::Lerp(from, _cameraTargetPosition, fraction), camera);
                RawCameraSize(camera->orthographicSize + (_cameraTargetSize - camera->orthographicSize) * fraction, camera);
            }
            _cameraTargetTime -= dt;
            co_await engine::NextFrame{};
            continue;
        }
        _cameraTargetTime = 0;
        if (camera) {
            RawCameraPosition(_cameraTargetPosition, camera);
            RawCameraSize(_cameraTargetSize, camera);
        }
        std::vector<std::function<void()>> callbacks;
        // The list is emptied before the callbacks run, so one that starts a new move can queue
        // its own callback without disturbing this loop. IsMoving is cleared first for the same
        // reason: they see this move as finished.
        callbacks.swap(_callback);
        IsMoving = false;
        for (auto& callback : callbacks) callback();
        co_return;
    }
}

void ROOT_CameraManager::RawCameraPosition(engine::Vec2 position, engine::Camera* camera) {
    if (!camera) camera = MainCamera();
    if (camera) camera->GetTransform().SetPosition({position.x, position.y, _cameraPositionZ});
}

void ROOT_CameraManager::RawCameraSize(float size, engine::Camera* camera) {
    if (!camera) camera = MainCamera();
    if (camera) camera->orthographicSize = size;
}

// Padding pulls all four edges inward; a negative value widens the area. At the origin with size
// 5.12, aspect 2 and padding 1, x runs from -9.24 to 9.24 and y from -4.12 to 4.12. Without a
// camera the result is four zeros.
std::array<float, 4> ROOT_CameraManager::GetCameraBoundaries(engine::Camera* camera, float padding) const {
    if (!camera) camera = MainCamera();
    if (!camera) return {0, 0, 0, 0};
    const engine::Vec3 p = camera->GetTransform().Position();
    const float size = camera->orthographicSize;
    // A camera that draws into a part of the screen (the minigame popup's picture) has that
    // part's shape; one over the whole screen has the screen's.
    const bool wholeScreen = camera->viewport == engine::Rect{0, 0, 1, 1};
    const float aspect = wholeScreen ? CurrentAspect : camera->Aspect();
    return {p.x - (aspect * size - padding), p.x + (aspect * size - padding), p.y - (size - padding), p.y + (size - padding)};
}

void ROOT_CameraManager::ClampToBoundaries(engine::Transform& transform, engine::Camera* camera, float padding,
                                           float outsidePercent) const {
    Extensions::ClampToBoundaries(transform, GetCameraBoundaries(camera, padding), outsidePercent);
}

// Unlike GetCameraBoundaries, this uses the screen's aspect whatever the camera's viewport is, and
// takes no padding.
std::array<float, 4> ROOT_CameraManager::GetCameraConstraints(engine::Camera* camera) const {
    if (!camera) camera = MainCamera();
    if (!camera) return {0, 0, 0, 0};
    const engine::Vec3 p = camera->GetTransform().Position();
    const float size = camera->orthographicSize;
    return {p.x - size * CurrentAspect, p.x + size * CurrentAspect, p.y - size, p.y + size};
}

float ROOT_CameraManager::GetMinBonusLabelCanvasOffset() {
    constexpr float kNotchedPhone = 2436.0f / 1125.0f;
    ROOT_CameraConfig* config = CameraConfig();
    // Exact equality holds because both sides are a single float division of the same ratio; a
    // screen of 812 by 375 matches too. Any other aspect gets 0.
    if (CurrentAspect != kNotchedPhone || !config) return 0;
    if (config->maxGameplayAspect.Value() == kNotchedPhone) return config->maxGameplayAspect.minBonusLabelCanvasOffset;
    if (config->minGameplayAspect.Value() == kNotchedPhone) return config->minGameplayAspect.minBonusLabelCanvasOffset;
    for (const AspectRatioSettings& k : config->keyGameplayAspects)
        if (k.Value() == kNotchedPhone) return config->maxGameplayAspect.minBonusLabelCanvasOffset;
    return 0;
}

// Takes half the pixel difference at 100 pixels to the unit, with the sign reversed: 148 extra
// pixels give -0.74.
float ROOT_CameraManager::GetCompensationShift(float pixelDimensionDifference) { return pixelDimensionDifference / -100.0f * 0.5f; }

// Computes how many pixels larger the other dimension is than at the reference aspect, and returns
// the matching shift. For width 2048, reference 4:3 and current aspect 1.2, the extra height is
// ceil(1706.67 - 1536) = 171 and the shift -0.855. With dimensionIsWidth set, neither aspect may
// be zero.
float ROOT_CameraManager::GetAspectSizeCompensationShift(float referenceDimension, bool dimensionIsWidth, float referenceAspect,
                                                         float& additionalHudSize) const {
    const float current = dimensionIsWidth ? 1.0f / CurrentAspect : CurrentAspect;
    const float reference = dimensionIsWidth ? 1.0f / referenceAspect : referenceAspect;
    additionalHudSize = std::ceil(current * referenceDimension - reference * referenceDimension);
    return GetCompensationShift(additionalHudSize);
}

ROOT_CameraManager::AspectSetup ROOT_CameraManager::CalculateSetupFromLimits(float currentAspect, const AspectSetup& upperLimit,
                                                                           const AspectSetup& lowerLimit) {
    AspectSetup out;
    const float span = upperLimit.aspect - lowerLimit.aspect;
    // The factor is not clamped, so an aspect outside the limits extrapolates. Between aspect 1.5
    // with size 6 and aspect 2 with size 5, a current aspect of 1.75 gives 5.5.
    const float t = span == 0 ? 0.0f : (currentAspect - lowerLimit.aspect) / span;
    out.aspect = currentAspect;
    out.cameraSize = upperLimit.cameraSize == lowerLimit.cameraSize
                         ? upperLimit.cameraSize
                         : lowerLimit.cameraSize + t * (upperLimit.cameraSize - lowerLimit.cameraSize);
    const engine::Vec2 d = upperLimit.cameraPosition - lowerLimit.cameraPosition;
    // Compares the squared distance, so positions closer than 0.00001 units count as equal.
    out.cameraPosition = d.x * d.x + d.y * d.y < 1e-10f ? upperLimit.cameraPosition
                                                       : lowerLimit.cameraPosition + d * t;
    return out;
}

void ROOT_CameraManager::ApplyNewLocalConfig(bool forced) {
    ROOT_CameraConfig* config = CameraConfig();
    const engine::Vec2 screen = ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 0;
    // Skips the work only if both the configuration and the aspect are those applied last. Pass
    // forced after editing values inside the same configuration, which this test cannot notice.
    if (!forced && config == lastAppliedCameraConfig.Get() && aspect == CurrentAspect) return;
    CurrentAspect = aspect;
    RunCalculation();
    engine::Camera* gameplay = gameplayCamera.Get() ? gameplayCamera.Get() : MainCamera();
    RawCameraSize(_aspectSize, gameplay);
    RawCameraPosition(_aspectPosition, gameplay);
    // A change in the middle of a move carries the move on toward the new target.
    MoveCamera(_cameraTargetTime, nullptr);
    lastAppliedCameraConfig.Reset(config);
    // Raised last, so listeners that read the aspect or the configuration find the new ones.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnScreenSizeChanged();
}

void ROOT_CameraManager::FollowGameplayCamera(engine::Camera* follower) {
    engine::Camera* gameplay = gameplayCamera.Get() ? gameplayCamera.Get() : MainCamera();
    if (!follower || !gameplay || follower == gameplay) return;
    const engine::Vec3 p = gameplay->GetTransform().Position();
    // Writes only on a difference, so a follower already in step is left untouched in each frame.
    if (follower->GetTransform().Position() != p) follower->GetTransform().SetPosition(p);
    if (follower->orthographicSize != gameplay->orthographicSize) follower->orthographicSize = gameplay->orthographicSize;
}

void ROOT_CameraManager::Update() {
    if (!_initialized) return;
    engine::World& world = GetWorld();
    engine::Vec2 screen = ScreenSize();
    if (screen.y <= 0) return;
    float cur = screen.x / screen.y;
    // A desktop window is held between the widest and the narrowest in-game aspect.
    ROOT_CameraConfig* config = CameraConfig();
    auto* render = world.FindModule<engine::RenderSystem>();
    if (!world.IsHeadless() && config && render) {
        const float widest = config->maxGameplayAspect.Value(), narrowest = config->minGameplayAspect.Value();
        if (widest > 0 && cur > widest) {
            // Truncating keeps the corrected window inside the limit, so the next frame does not
            // ask again: at height 1000 and widest 2960:1440 the width becomes 2055, aspect 2.055.
            // The narrow case below works alike: width 1001 at 4:3 gives height 750, aspect about
            // 1.335.
            screen.x = static_cast<float>(static_cast<int>(widest * screen.y));
            render->RequestWindowSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            cur = widest;
        }
        if (narrowest > cur) {
            screen.y = static_cast<float>(static_cast<int>(screen.x / narrowest));
            render->RequestWindowSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            cur = narrowest;
        }
    }
    if (cur != CurrentAspect) ApplyNewLocalConfig(false);
    // Runs after any recalculation, so the followers copy the gameplay camera's new view in the
    // same frame.
    FollowGameplayCamera(onTopCamera.Get());
    FollowGameplayCamera(ingamePopupsCamera.Get());
    FollowGameplayCamera(toolsCamera.Get());
}

}  // namespace Root
