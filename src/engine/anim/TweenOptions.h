#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class GameObject;

enum class TweenLoop { None, Loop, PingPong };

// One option value: numbers, text (names of eases, loops, receivers), vectors, colours,
// paths, objects and callbacks.
using TweenValue = std::variant<bool, int, float, double, std::string, Vec2, Vec3, Color, std::vector<Vec3>, Ease,
                                TweenLoop, Weak<GameObject>, std::function<void()>, std::function<void(float)>,
                                std::function<void(Vec3)>, std::function<void(Color)>>;

// The named options of a tween, keys compared without case:
//   time, delay, speed (units per second, instead of time), easetype (Ease or its name),
//   looptype (TweenLoop or "none"/"loop"/"pingPong"), name, ignoretimescale, islocal,
//   onstart, onupdate, oncomplete (a callback, or the name of a receiver on the object or on
//   onstarttarget/onupdatetarget/oncompletetarget), oncompleteparams, and each tween's own
//   values: position, amount, x, y, z, path, movetopath, scale, rotation, from, to, color,
//   alpha.
class TweenOptions {
public:
    TweenOptions() = default;
    TweenOptions(std::initializer_list<std::pair<std::string, TweenValue>> options);

    TweenOptions& Set(std::string key, TweenValue value);
    const TweenValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    std::optional<float> Number(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<Vec3> Vector(std::string_view key) const;  // Vec2 gives z = 0
    bool Flag(std::string_view key, bool fallback) const;

    const std::vector<std::pair<std::string, TweenValue>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, TweenValue>> entries_;
};

}  // namespace engine
