/*
 * Turns an easing choice and a progress value into an eased value, and converts between choices
 * and their text names. Evaluate clamps the progress and dispatches on the choice; helpers compute
 * the out form of the bounce and elastic families, whose in and in-out forms are mirrored from it.
 * Name lookup compares normalised text against one table whose positions equal the enumerator
 * values. Nothing here keeps state, so calls can come in any order.
 */
#include "engine/anim/Easing.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/AsciiText.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// Indexed by the numeric value of Ease, so the order must match the enum exactly; swapping two
// entries would make a name select the wrong curve.
constexpr const char* kNames[kEaseCount] = {
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "spring",
};

constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet. For t = 0.5 the second applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 gives
// about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // At t = 1 the formula below would give about 1.0005, so the end is returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Power curves share one shape: in = t^n, out mirrors it, in-out joins both halves.
float PowIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float PowOut(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float PowInOut(float t, int n) {
    return t < 0.5f ? PowIn(2 * t, n) / 2 : 1 - PowIn(2 - 2 * t, n) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The circular and spring cases rely on this: outside [0, 1] they would take a root or a
    // fractional power of a negative number and return NaN.
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return PowIn(t, 2);
        case Ease::OutQuad: return PowOut(t, 2);
        case Ease::InOutQuad: return PowInOut(t, 2);
        case Ease::InCubic: return PowIn(t, 3);
        case Ease::OutCubic: return PowOut(t, 3);
        case Ease::InOutCubic: return PowInOut(t, 3);
        case Ease::InQuart: return PowIn(t, 4);
        case Ease::OutQuart: return PowOut(t, 4);
        case Ease::InOutQuart: return PowInOut(t, 4);
        case Ease::InQuint: return PowIn(t, 5);
        case Ease::OutQuint: return PowOut(t, 5);
        case Ease::InOutQuint: return PowInOut(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Exponential curves never reach their ends on their own, so the ends are pinned.
        case Ease::InExpo: return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            // After the clamp t is exactly 0 or 1 here, so it is its own result.
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        // u runs from -1 to 0, which flips the in curve. At t = 0.5 the result is already about
        // 1.088, past the target before it comes back.
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        // In is out turned half a revolution: both time and value are subtracted from 1. The
        // in-out cases squeeze the two forms into half the range each.
        case Ease::InElastic: return 1 - OutElastic(1 - t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Spring: {
            // A damped swing that settles on 1, pinned there at the end.
            if (t >= 1) return 1;
            float v = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
            return v;
        }
    }
    // Reached only by a value that is no enumerator, such as a bad cast; it behaves as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // Both the input and the table entries pass through this, so "easeInQuad", "INQUAD" and
    // "inquad" all compare as "inquad". A bare "ease" keeps its text because something must remain
    // after the prefix.
    auto lower = [](std::string_view s) {
        std::string out = AsciiLower(s);
        if (out.rfind("ease", 0) == 0 && out.size() > 4) out.erase(0, 4);
        return out;
    };
    const std::string wanted = lower(name);
    for (int i = 0; i < kEaseCount; ++i)
        if (lower(kNames[i]) == wanted) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    // The range check keeps a bad cast from reading outside the table.
    return i >= 0 && i < kEaseCount ? kNames[i] : "linear";
}

}  // namespace engine
