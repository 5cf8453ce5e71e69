#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;

// The tint of whatever draws an object: the first component whose registered type has a
// "color" field (sprites, texts, images). Going through the registry keeps animation free
// of any drawing type.
class AnimColorTarget {
public:
    AnimColorTarget() = default;
    static AnimColorTarget Find(GameObject& object);

    explicit operator bool() const { return component_.IsAlive() && field_; }
    std::optional<Color> Get() const;
    void Set(Color color) const;

private:
    Weak<Component> component_;
    const FieldInfo* field_ = nullptr;
};

}  // namespace engine
