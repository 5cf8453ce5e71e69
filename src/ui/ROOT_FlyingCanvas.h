#pragma once
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ROOT_FlyingObject.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

// A UI canvas that launches flying objects from a template between two world points. The UI
// manager holds two: `flyingCanvas` and `flyingCanvasOnTop` (drawn above the popups).
class ROOT_FlyingCanvas : public engine::Component {
public:
    using FlyingObjectType = Root::FlyingObjectType;
    // What a flight shows: a list of sprites, one sprite, or none (the template's own).
    using FlyArg = std::variant<std::monostate, engine::Sprite, std::vector<engine::Sprite>>;

    // --- Scene fields --- (callers take a template and pass it to FlyItem)
    engine::Weak<engine::GameObject> _template;     // the default flying object
    engine::Weak<engine::GameObject> starTemplate;  // the flying star

    // Caches the canvas's rectangle.
    void Awake() override {}  // TODO(rewards)
    engine::RectTransform* Rect() const { return nullptr; }  // TODO(rewards)

    // Copies the template under the canvas at `from` and launches it toward `to` (world
    // points); null, after an error, when the template has no ROOT_FlyingObject. A negative
    // flyingTime keeps the type's own.
    ROOT_FlyingObject* FlyItem(engine::GameObject* /*flyingTemplate*/, FlyingObjectType /*objectType*/,
                               engine::Vec3 /*from*/, engine::Vec3 /*to*/, const FlyArg& /*arg*/,
                               std::function<void()> /*callback*/ = {},
                               ROOT_FlyingObject::FadeType /*fade*/ = ROOT_FlyingObject::FadeType::None,
                               bool /*scale*/ = false, bool /*peakInX*/ = false, bool /*scaleImage*/ = true,
                               engine::Vec2 /*imageSizeDelta*/ = {0, 0}, float /*flyingTime*/ = -1,
                               ROOT_FlyingObject::FlyingAnimationType /*flyingAnimationType*/ =
                                   ROOT_FlyingObject::FlyingAnimationType::NONE) {
        return nullptr;  // TODO(rewards)
    }
    // The world point seen by the main camera, taken into this canvas's rectangle through
    // the gameplay camera; z = 0.
    engine::Vec3 GetLocalPointFromWorld(engine::Vec3 /*point*/) const { return {}; }  // TODO(rewards)

    // The flight time, pulse and sprite cycle of a type.
    static void SetFlyingObjectParams(ROOT_FlyingObject& /*flyingObject*/, FlyingObjectType /*type*/) {
    }  // TODO(rewards)

private:
    engine::Weak<engine::RectTransform> rect_;
};

}  // namespace Root
