#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "core/IRewardFlight.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Root {

// Stateless helpers shared by screens, minigames and mechanics. Ranges are four floats in the
// order xMin, xMax, yMin, yMax.
class Extensions {
public:
    using Range = std::array<float, 4>;

    // Keeps the object inside the range, letting at most maxOutsidePercent (0..1) of it stand
    // outside on either side. The object's extent is its sprite's world box turned by its
    // world z angle; without a sprite renderer it is a point. Nothing for an empty range.
    static void ClampToBoundaries(engine::Transform& tr, const Range& boundaries, float maxOutsidePercent);

    static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
    static engine::Vec2 RotateRadians(engine::Vec2 v, float radians);
    static engine::Vec2 GetV2FromV3(engine::Vec3 v) { return {v.x, v.y}; }
    static std::vector<engine::Vec2> ToVector2(const std::vector<engine::Vec3>& points);
    static float GetProjectionLength(float parallelSize, float orthogonalSize, float angleDeg);
    // Bounds included.
    static bool CheckCollision(const Range& first, engine::Vec2 point);
    static Range CrossSection(const Range& first, const Range& second);
    // Top-right, top-left, bottom-right, bottom-left.
    static std::array<engine::Vec2, 4> GetCorners(engine::Vec2 center, engine::Vec2 size);
    static engine::Vec2 WorldSizeToCanvasSize(engine::Vec2 size, float pixelsPerUnit) { return size * pixelsPerUnit; }
    // A short punch of the object's scale by (-0.15, -0.15) over time seconds, around the
    // scale it has.
    static void DoPulse(engine::GameObject* object, float time);
    // Makes rt cover other: its pivot, local scale, width and height (kept on rt's own
    // anchors) and world position.
    static void MatchOther(engine::RectTransform& rt, const engine::RectTransform& other);

    // Insets from the anchors: left and bottom are the lower offsets, right and top the
    // negated upper ones.
    static void SetLeft(engine::RectTransform& rt, float left);
    static void SetRight(engine::RectTransform& rt, float right);
    static void SetTop(engine::RectTransform& rt, float top);
    static void SetBottom(engine::RectTransform& rt, float bottom);

    // Whether every corner of the rectangle falls inside the camera's view.
    static bool IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera);
    // Whether every corner, seen through the camera, falls inside the container as the same
    // camera sees it.
    static bool IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera& camera,
                                   const engine::RectTransform& container);
    // The same from the camera manager's gameplay camera; false without a rectangle or camera.
    static bool IsFullyVisibleFromGameplayCamera(const engine::RectTransform* rect);
    // The normalised scroll position (0..1, not applied) that centres target in the scroll
    // view's viewport along one axis; the rest position (left, top) when nothing scrolls.
    static float ScrollToHorizontalCeneter(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    static float ScrollToVerticalCeneter(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    // Applies that position along one axis (0 horizontal, 1 vertical).
    static void ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target, int axis);

    static void Hide(engine::CanvasGroup& group);
    static void Show(engine::CanvasGroup& group);

    // Destroys each object of the list in order, then empties it.
    static void DestroySceneObjectsFromList(std::vector<engine::GameObject*>& list);
    static void ClearAllChildrens(engine::GameObject& source);
    // The direct children first, then child by child below each; the area itself is not tested.
    static engine::GameObject* FindObjectByName(const engine::GameObject& areaToSearch, const std::string& objectName);

    // The collection must not be empty.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        return list[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, count))];
    }
    // False for an empty list; else removes a random element and hands it out.
    template <class T>
    static bool TryToPopRandom(std::vector<T>& list, T& value) {
        if (list.empty()) return false;
        const size_t ix = static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(list.size())));
        value = list[ix];
        list.erase(std::find(list.begin(), list.end(), value));
        return true;
    }
    // The list must not be empty.
    template <class T>
    static const T& Last(const std::vector<T>& list) {
        return list[list.size() - 1];
    }
    template <class T, class C>
    static void EnqueueRange(std::queue<T>& queue, const C& collection) {
        for (const auto& item : collection) queue.push(item);
    }
    // Position of the first equal key in an ordered dictionary, or -1.
    template <class Map, class K>
    static int IndexOfKey(const Map& dictionary, const K& key) {
        int ix = 0;
        for (const auto& [k, v] : dictionary) {
            if (k == key) return ix;
            ++ix;
        }
        return -1;
    }
    // Same size, and every key of the first holds an equal value in the second.
    template <class Map>
    static bool Compare(const Map& dictionary, const Map& comparedDictionary) {
        if (dictionary.size() != comparedDictionary.size()) return false;
        for (const auto& [k, v] : dictionary) {
            auto it = comparedDictionary.find(k);
            if (it == comparedDictionary.end() || !(it->second == v)) return false;
        }
        return true;
    }

    // The shared reward flight, frame-stepped (the caller starts it): rewardsCount coins
    // launched one by one on the flying canvas above the popups, each followed by `delay`
    // seconds of real time. Nothing for a count of 0 or less.
    static engine::Routine PlayRewardAnimation(engine::GameObject* flyingTemplate, int rewardsCount, float delay,
                                               engine::Vec3 from, engine::Vec3 to, std::function<void()> callback,
                                               engine::Sprite image, bool scaleImage, FlyingFadeType fadeType);
};

}  // namespace Root
