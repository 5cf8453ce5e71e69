#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Easing curves for tweens. Every curve maps 0 to 0 and 1 to 1; back, elastic and spring
// overshoot in between.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::Spring) + 1;

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// "linear", "spring", "easeInQuad", "easeOutBack", "easeInOutBounce" (case ignored; the
// "ease" prefix may be left out).
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace engine
