#pragma once
// engine/physics: 2D colliders, overlap and cast queries by layer, and pointer highlights
// of colliders. Needs core, scene, render (cameras), input (the pointer) and anim (tints).

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/core/Weak.h"

namespace engine {

class World;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;   // where the ray (or the cast circle's centre) stops
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// 2D picking and contacts of one world.
//
// Queries see the colliders as they were at the frame's first query (or the last fixed
// step); SyncTransforms() takes moves made since. Results come in a fixed order: overlaps
// by the distance from the query point to the collider's bounds centre, casts by hit
// distance, ties by instance order (older first).
//
// Contacts are found every fixed step between colliders of different objects; each pair
// gets enter once, stay every following step and exit once, as trigger calls when either
// is a trigger, else as collision calls, on the Contact2DListener components of both objects.
//
// Presses reach the Pointer2DListener components of the object whose collider took the
// press; PointerDown/PointerUp take world points (the input module's mouse feeds them
// after Update, through the main camera).
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    // The current world's.
    static Physics2D& Get();

    static uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    // Layer names are shared by the process; unknown names give -1 (and no bit in a mask).
    static void SetLayerName(int layer, std::string name);
    static int NameToLayer(std::string_view name);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, uint32_t layerMask = kAllLayers);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                         uint32_t layerMask = kAllLayers);
    RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                            uint32_t layerMask = kAllLayers);
    std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                            uint32_t layerMask = kAllLayers);
    // The first hit of CircleCastAll's order whose collider keep accepts (none when no such
    // collider is hit); colliders keep refuses are not traced, and no list is built.
    RaycastHit2D CircleCastFirst(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t layerMask,
                                 const std::function<bool(const Collider2D&)>& keep);

    void PointerDown(Vec2 worldPoint);
    void PointerUp(Vec2 worldPoint);
    Collider2D* Pressed() const { return pressed_.Get(); }

    void SyncTransforms() { dirty_ = true; }
    // Finds contacts now and calls the listeners (the world does this every fixed step).
    void Step();

    // Used by the colliders.
    void Add(Collider2D* c);
    void Remove(Collider2D* c);

private:
    struct Entry {
        Collider2D* collider;
        Shape2D shape;
        uint32_t layerBit;
        uint64_t id;
        bool listens;
    };
    void Refresh();
    // Brings the entry's layer, listening and shape up to date.
    void EntryOf(Collider2D& c, Entry& e);
    template <class F>
    void ForEachCell(const Rect& bounds, F&& f) const;
    template <class F>
    void Candidates(const Rect& area, F&& f);
    std::vector<Collider2D*> Overlaps(Vec2 center, float radius, uint32_t mask, bool firstOnly);
    std::vector<RaycastHit2D> Casts(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t mask, bool firstOnly,
                                    const std::function<bool(const Collider2D&)>& keep = {});
    void ReadPointer();

    World& world_;
    std::vector<int> systems_;
    std::vector<Collider2D*> colliders_;
    std::vector<Entry> entries_;
    std::unordered_map<int64_t, std::vector<int>> grid_;
    std::vector<uint32_t> stamp_;
    uint32_t stampValue_ = 0;
    float cell_ = 1;
    bool dirty_ = true;        // shapes may have moved since the last refresh
    bool listChanged_ = true;  // colliders came or went: entries and grid are made anew
    uint64_t refreshedFrame_ = ~0ull;
    struct Contact {
        Weak<Collider2D> a, b;
        bool trigger;
    };
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, Contact>> contacts_;
    Weak<Collider2D> pressed_;
};

void RegisterPhysics2DComponents();

}  // namespace engine
