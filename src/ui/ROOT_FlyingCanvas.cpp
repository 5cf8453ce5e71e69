/*
 * Launches flying objects: it clones a template under the canvas, converts the world start and end
 * to canvas-local points, configures the clone and starts its flight. FlyItem drives the rest in a
 * fixed order: type parameters, then sprites, then fade and pulse, then the launch, because each
 * later step reads what the earlier ones stored.
 */
#include "ui/ROOT_FlyingCanvas.h"

#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"

namespace Root {

void ROOT_FlyingCanvas::Awake() { rect_ = gameObject()->GetRectTransform(); }

// Falls back to the game object's rectangle while the cache is empty, for instance before Awake;
// null when there is no game object.
engine::RectTransform* ROOT_FlyingCanvas::Rect() const {
    if (engine::RectTransform* rect = rect_.Get()) return rect;
    return gameObject() ? gameObject()->GetRectTransform() : nullptr;
}

void ROOT_FlyingCanvas::SetFlyingObjectParams(ROOT_FlyingObject& flyingObject, FlyingObjectType type) {
    switch (type) {
        case FlyingObjectType::Item:
            flyingObject.flyingTime = 0.5f;
            flyingObject.itemMaxScale = 1.2f;
            flyingObject.itemLoopTime = 5;
            break;
        case FlyingObjectType::Coin:
            flyingObject.flyingTime = 1;
            flyingObject.itemMaxScale = 2;
            flyingObject.itemLoopTime = 0.25f;
            break;
        case FlyingObjectType::Star:  // keeps the template's flight time
            flyingObject.itemMaxScale = 1;
            flyingObject.itemLoopTime = 0.25f;
            break;
        default:
            flyingObject.flyingTime = 10;
            flyingObject.itemMaxScale = 1.2f;
            flyingObject.itemLoopTime = 5;
            break;
    }
    flyingObject.peakOffset = 100;
    // A fraction of the flight, not seconds: a coin's 1 s flight fades over 0.1 s.
    flyingObject.fadeTime = 0.1f;
}

// The camera manager's camera is preferred, then the world's main one. With neither, x and y are
// taken as screen coordinates already. Without a rectangle the result is the origin.
engine::Vec3 ROOT_FlyingCanvas::GetLocalPointFromWorld(engine::Vec3 point) const {
    engine::Camera* main = nullptr;
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>()) main = cameras->MainCamera();
    if (!main) main = engine::Camera::Main(GetWorld());
    const engine::Vec2 screen = main ? main->WorldToScreenPoint(point) : engine::Vec2{point.x, point.y};
    engine::Vec2 local{};
    if (const engine::RectTransform* rect = Rect()) engine::ScreenPointToLocalPoint(*rect, screen, local);
    return {local.x, local.y, 0};
}

ROOT_FlyingObject* ROOT_FlyingCanvas::FlyItem(engine::GameObject* flyingTemplate, FlyingObjectType objectType,
                                              engine::Vec3 from, engine::Vec3 to, const FlyArg& arg,
                                              std::function<void()> callback, ROOT_FlyingObject::FadeType fade,
                                              bool scale, bool peakInX, bool scaleImage, engine::Vec2 imageSizeDelta,
                                              float flyingTime,
                                              ROOT_FlyingObject::FlyingAnimationType flyingAnimationType) {
    // Checked on the template before cloning, so a refused flight leaves no copy behind.
    if (!flyingTemplate || !flyingTemplate->GetComponent<ROOT_FlyingObject>()) {
        ROOT_DebugManager::LogError("Couldn't fly an item: its template has no ROOT_FlyingObject");
        return nullptr;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), *flyingTemplate, gameObject());
    ROOT_FlyingObject* flying = copy ? copy->GetComponent<ROOT_FlyingObject>() : nullptr;
    if (!flying) return nullptr;
    copy->SetActive(true);
    const engine::Vec3 localFrom = GetLocalPointFromWorld(from);
    copy->GetTransform().SetLocalPosition(localFrom);
    flying->flyingObjectType = objectType;
    // Must precede SetSprites, which divides itemLoopTime by the sprite count: a coin with five
    // sprites changes every 0.25 / 5 = 0.05 s.
    SetFlyingObjectParams(*flying, objectType);
    // An empty FlyArg matches neither branch, and the clone keeps the sprites it was copied with.
    if (const auto* list = std::get_if<std::vector<engine::Sprite>>(&arg)) {
        flying->SetSprites(*list, scaleImage, imageSizeDelta);
    } else if (const auto* sprite = std::get_if<engine::Sprite>(&arg)) {
        flying->SetSprites({*sprite}, scaleImage, imageSizeDelta);
    }
    // The target is stored here in world space, since the purchase landing compares it with the
    // counter's world position; the flight itself gets local points. This comes before the launch
    // because the flight start reads fade and scale.
    flying->SetParams(fade, scale, to);
    const engine::Vec3 localTo = GetLocalPointFromWorld(to);
    // Zero counts as a given time; only a negative value selects the type's own.
    if (flyingTime < 0) flying->Fly(localFrom, localTo, std::move(callback), peakInX, flyingAnimationType);
    else flying->FlyWithSpeed(localFrom, localTo, flyingTime, std::move(callback), peakInX, flyingAnimationType);
    return flying;
}

}  // namespace Root
