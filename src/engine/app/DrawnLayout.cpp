/*
 * Walks the world's objects once and builds a JSON list of what they show on the screen. An object
 * under a canvas goes through the graphic checks and its own point mapping, and gives at most one
 * entry. An object elsewhere is seen through the main camera and gives a point, then a second
 * entry under the same path if it has an enabled skeleton with a size. The file writer runs the
 * same walk and dumps its result.
 */
#include "engine/app/DrawnLayout.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <fstream>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Takes two opposite corners in either order and gives [x, y, width, height]: (30, 5) and (10, 25)
// become [10, 5, 20, 20].
nlohmann::json Box(Vec2 a, Vec2 b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return nlohmann::json::array({x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0});
}

// The screen box round all four corners: a turned rectangle's lower left and upper right are
// no longer two of its box's corners.
std::pair<Vec2, Vec2> ScreenBox(const GameObject& object, const std::array<Vec2, 4>& corners) {
    // Starts from a real corner, not from zero, which would stretch the box to the screen's
    // origin.
    Vec2 lo = WorldToScreenPointFor(object, corners[0]), hi = lo;
    for (const Vec2& c : corners) {
        const Vec2 p = WorldToScreenPointFor(object, c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

bool Draws(const Graphic& graphic) {
    // Alpha of exactly 0.01 still counts as unseen.
    if (!graphic.IsActiveAndEnabled() || graphic.color.a <= 0.01f) return false;
    // A canvas switched off above it draws nothing of it (a popup's own canvas while it is shut).
    for (const GameObject* o = graphic.gameObject(); o; o = o->Parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && !canvas->Enabled()) return false;
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) return !text->text.empty();
    return true;
}

}  // namespace

nlohmann::json DrawnLayout(World& world) {
    Camera* camera = Camera::Main(world);
    nlohmann::json entries = nlohmann::json::array();
    world.VisitObjects(false, [&](GameObject& object) {
        const bool onCanvas = object.GetComponentInParent<Canvas>(true) != nullptr;
        if (onCanvas) {
            const RectTransform* rect = object.GetRectTransform();
            const Graphic* graphic = object.GetComponent<Graphic>();
            if (rect && graphic && Draws(*graphic)) {
                const auto corners = rect->WorldCorners();
                const auto [a, b] = ScreenBox(object, corners);
                nlohmann::json entry{{"kind", "ui"}, {"path", object.Path()}, {"rect", Box(a, b)}};
                // A text's rectangle may be far wider than its words: its width on the screen
                // is that of its own lower edge.
                const float across = (WorldToScreenPointFor(object, corners[3]) - WorldToScreenPointFor(object, corners[0])).Length();
                // The width test keeps the division from zero. With a preferred width of 50 in a
                // rectangle 200 wide that spans 400 pixels, the words take 50 * 400 / 200 = 100
                // pixels.
                if (auto* text = object.GetComponent<Text>(); text && rect->Size().x > 0)
                    entry["textWidth"] = text->PreferredWidth() * across / rect->Size().x;
                entries.push_back(std::move(entry));
            }
            // Objects on a canvas stop here, drawn or not, so they never get a "point".
            return true;
        }
        // Without a main camera the walk still goes on, since canvas graphics further along can be
        // listed.
        if (!camera) return true;
        const Vec2 at = camera->WorldToScreenPoint(object.GetTransform().Position());
        entries.push_back({{"kind", "point"}, {"path", object.Path()}, {"point", {at.x, at.y}}});
        if (const auto* skeleton = object.GetComponent<SkeletonAnimation>(); skeleton && skeleton->IsActiveAndEnabled()) {
            const Rect local = skeleton->Bounds();
            if (local.width > 0 && local.height > 0) {
                const Transform& t = object.GetTransform();
                const Vec2 a = camera->WorldToScreenPoint(Vec3(t.TransformPoint({local.x, local.y})));
                const Vec2 b = camera->WorldToScreenPoint(Vec3(t.TransformPoint({local.x + local.width, local.y + local.height})));
                entries.push_back({{"kind", "skeleton"}, {"path", object.Path()}, {"rect", Box(a, b)}});
            }
        }
        return true;
    });
    float perUnit = 0;
    // Projects two world points one unit apart in y: screen heights of 540 and 640 give 100 pixels
    // per unit.
    if (camera) perUnit = std::abs(camera->WorldToScreenPoint({0, 1, 0}).y - camera->WorldToScreenPoint({0, 0, 0}).y);
    return {{"pixelsPerUnit", perUnit}, {"entries", std::move(entries)}};
}

bool WriteDrawnLayout(World& world, const std::filesystem::path& file) {
    // Opening empties an existing file but creates no folders, so a missing folder ends in false.
    std::ofstream out(file);
    if (!out) return false;
    out << DrawnLayout(world).dump();
    return static_cast<bool>(out);
}

}  // namespace engine
