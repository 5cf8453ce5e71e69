/*
 * Supplies small value types for vectors, colours and rectangles, plus scalar helpers for
 * clamping, interpolation, loop counting and rotation. Everything is passed and returned by value
 * and holds no shared state, apart from the two results LoopPasses writes through references.
 * Operations are constexpr where they need neither a square root nor trigonometry. Equality on the
 * types is exact; Approximately is the tolerant test for single floats.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 runs on to 8. The other Lerp functions
    // here behave the same.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 does not turn into a Vec3 unnoticed; z is 0 unless given.
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// A default colour is opaque white, unlike the vectors, which start at zero. Lerp blends alpha
// like the other channels.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so (10, 5) lies in both of two rectangles that meet at x =
    // 10. A negative width or height contains no point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// NaN fails both comparisons and is returned as it is.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute: near 1000 neighbouring floats are already about 6e-5 apart, so the
// default there amounts to exact equality.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

// The passes of a loop of this length that the time span from..to reaches, the latest
// maxPasses + 1 at most. False when their numbers are too large to count, as a tiny length or
// a huge time scale from data can make them.
inline bool LoopPasses(double from, double to, double length, long maxPasses, long& first, long& last) {
    // Passes are numbered from 0 at time 0: with length 2, the span 2.5 to 7.2 reaches passes 1 to
    // 3.
    const double lo = std::floor(from / length), hi = std::floor(to / length);
    constexpr double kCountable = 4.0e18;  // well inside long, so the difference below fits too
    // Phrased as a negated "less than" so that NaN fails too. A zero length gives infinity or NaN
    // and ends here, leaving first and last untouched.
    if (!(std::fabs(lo) < kCountable && std::fabs(hi) < kCountable)) return false;
    first = static_cast<long>(lo);
    last = static_cast<long>(hi);
    // Drops the earliest passes: 1 to 3 with maxPasses 1 becomes 2 to 3, which is maxPasses + 1
    // passes.
    if (last - first > maxPasses) first = last - maxPasses;
    return true;
}

// Rotates v by degrees counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // With y pointing up, (1, 0) turned by 90 degrees gives (0, 1), up to rounding.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
