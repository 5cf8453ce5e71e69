/*
 * Turns skeleton JSON into a shared, read-only SkeletonData and looks things up in it by name.
 * Build reads bones, then slots, skins and animations; that order matters, because the later
 * sections turn bone and slot names into places in the lists read before them. Mistakes are
 * reported to the JsonReader and reading mostly goes on, so one run can list many of them, but a
 * single error makes the result null. Attachment shapes become point lists in the bone's frame
 * here, once, so drawing needs no shape maths. Load and Parse both hand Build to the common
 * readers, and Find goes through a cache held by the world, which loads with Load.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/anim/AnimDataFile.h"
#include "engine/core/World.h"
#include "engine/io/JsonReader.h"
#include "engine/scene/FieldCodec.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// False means either that the key is absent, which is silent, or that the value is malformed,
// which is reported. In both cases out is left alone, so the caller's default stands.
bool ReadColor(const nlohmann::json& owner, const char* key, JsonReader& file, const std::string& at, Color& out) {
    auto c = owner.find(key);
    if (c == owner.end()) return false;
    // Alpha starts at 1, so [1, 0.8, 0.7] reads as an opaque colour.
    float rgba[4] = {0, 0, 0, 1};
    bool ok = c->is_array() && (c->size() == 3 || c->size() == 4);
    // Having ok in the loop condition stops at the first entry that is not a number, so a
    // half-read colour never reaches out.
    for (size_t k = 0; ok && k < c->size(); ++k) ok = JsonReader::ToFloat((*c)[k], rgba[k]);
    if (ok) out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    else file.Error(at + "/" + key, "a colour is [r, g, b] or [r, g, b, a]");
    return ok;
}

// A shape's outline around its centre, unrotated: w along x, h along y.
std::vector<Vec2> ShapeOutline(SkeletonData::Attachment::Shape shape, float w, float h) {
    using Shape = SkeletonData::Attachment::Shape;
    std::vector<Vec2> points;
    // Points are laid out around (0, 0) from half sizes; ReadAttachment rotates and moves them
    // afterwards.
    const float hw = w / 2, hh = h / 2;
    switch (shape) {
        case Shape::Rect:
        case Shape::Image:
            // Corners run counter-clockwise with y up, starting at the lower left. An image uses
            // the same four corners as a rect.
            points = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            break;
        case Shape::Ellipse: {
            // Enough corners to look round at the size it is drawn, few enough for crowds.
            const int segments = std::clamp(static_cast<int>(std::max(w, h) * 18), 6, 11);
            // A 0.6 by 0.55 ellipse gives 0.6 * 18 = 10.8, cut to 10 corners; one 0.2 across gives
            // 3, raised to 6. The loop stops short of a full turn, so the first corner is not
            // repeated at the end.
            for (int i = 0; i < segments; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
                points.push_back({std::cos(a) * hw, std::sin(a) * hh});
            }
            break;
        }
        case Shape::Capsule: {
            // Round ends on the shorter side.
            const bool along = w >= h;
            // The radius is half the shorter side, which makes the ends true half circles. For 0.8
            // by 0.3, r is 0.15.
            const float r = (along ? h : w) / 2;
            // Steps per half circle: r of 0.15 gives 4.5, cut to 4 and clamped to 3, while a
            // radius below 0.1 gets 2. Each end has one point more than it has steps, so a capsule
            // has 6 or 8 points.
            const int arc = std::clamp(static_cast<int>(r * 30), 2, 3);
            // Distance from the middle to the centre of each round end: 0.4 - 0.15 = 0.25 for 0.8
            // by 0.3, and 0 when both sides are equal.
            const float reach = (along ? hw : hh) - r;
            for (int end = 0; end < 2; ++end) {
                // Lying along x, the first end sweeps -90 to 90 degrees on the right and the
                // second 90 to 270 on the left. Standing, they sweep 0 to 180 at the top and 180
                // to 360 at the bottom. Both ends turn the same way, so the points stay in order
                // around a convex outline.
                const float base = (along ? -kPi / 2 : 0) + (end ? kPi : 0);
                // Both ends of the arc are included; the straight sides are simply the edges from
                // one arc's last point to the next arc's first.
                for (int i = 0; i <= arc; ++i) {
                    const float a = base + kPi * static_cast<float>(i) / static_cast<float>(arc);
                    const Vec2 c = along ? Vec2{end ? -reach : reach, 0} : Vec2{0, end ? -reach : reach};
                    points.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
                }
            }
            break;
        }
        // A polygon has no outline to derive from a width and height; ReadAttachment takes its
        // points from the file instead.
        case Shape::Polygon: break;
    }
    return points;
}

// Grows a convex outline by d: each point moves away from the centroid along its direction.
std::vector<Vec2> Grown(const std::vector<Vec2>& points, float d) {
    // The centre is the mean of the corners.
    Vec2 c{};
    for (Vec2 p : points) c = c + p;
    if (!points.empty()) c = c * (1.0f / static_cast<float>(points.size()));
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        Vec2 v = p - c;
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        // v * (d / len) has length d: a corner at (3, 4) from the centre moves by (0.6, 0.8) when
        // d is 1. A corner exactly on the centre has no direction, so it stays and the division by
        // zero is avoided.
        out.push_back(len > 0 ? p + v * (d / len) : p);
    }
    return out;
}

// Fills a from its JSON definition, ending with the fill, outline and per-point colours. On false,
// a may be half filled and must be dropped, as Build does.
bool ReadAttachment(const nlohmann::json& def, JsonReader& file, const std::string& at, SkeletonData::Attachment& a) {
    using Shape = SkeletonData::Attachment::Shape;
    if (!def.is_object()) {
        file.Error(at, "an attachment is an object with a \"shape\"");
        return false;
    }
    const std::string shape = file.String(def, "shape", at, true);
    if (shape == "rect") a.shape = Shape::Rect;
    else if (shape == "ellipse") a.shape = Shape::Ellipse;
    else if (shape == "capsule") a.shape = Shape::Capsule;
    else if (shape == "polygon") a.shape = Shape::Polygon;
    else if (shape == "image") a.shape = Shape::Image;
    else {
        // An empty shape name adds no message here, since there is no name to call unknown.
        if (!shape.empty()) file.Error(at + "/shape", "unknown shape '" + shape + "' (rect, ellipse, capsule, polygon, image)");
        return false;
    }
    a.center = {file.Number(def, "x", 0, at), file.Number(def, "y", 0, at)};
    a.rotation = file.Number(def, "rotation", 0, at);
    // The struct's own sizes serve as defaults, so a width or height left out is 0.1.
    a.width = file.Number(def, "width", a.width, at);
    a.height = file.Number(def, "height", a.height, at);
    a.line = file.Number(def, "line", 0, at);
    ReadColor(def, "color", file, at, a.color);
    // Must come after "color" is read: without a shade of its own the shape takes the colour at
    // both ends of the blend and is filled flat.
    if (!ReadColor(def, "shade", file, at, a.shade)) a.shade = a.color;
    ReadColor(def, "lineColor", file, at, a.lineColor);
    std::vector<Vec2> local;
    if (a.shape == Shape::Polygon) {
        const auto& points = file.List(def, "points", at);
        for (size_t k = 0; k < points.size(); ++k) {
            Vec2 p;
            const auto& v = points[k];
            // The size is tested before the entries are touched, and ToFloat writes p as it
            // checks.
            if (!v.is_array() || v.size() != 2 || !JsonReader::ToFloat(v[0], p.x) || !JsonReader::ToFloat(v[1], p.y)) {
                file.Error(at + "/points/" + std::to_string(k), "a point is [x, y]");
                return false;
            }
            local.push_back(p);
        }
        if (local.size() < 3) {
            file.Error(at + "/points", "a polygon needs at least three points");
            return false;
        }
    } else {
        // Polygons skip this test because their size comes from their points, not from width and
        // height.
        if (a.width <= 0 || a.height <= 0) {
            file.Error(at, "width and height must be greater than 0");
            return false;
        }
        local = ShapeOutline(a.shape, a.width, a.height);
    }
    if (a.shape == Shape::Image) {
        LoadContext ctx;
        auto sprite = def.find("sprite");
        // The order of the tests matters: the iterator is read only once the key is known to
        // exist, and a.sprite is judged only after it was read.
        if (sprite == def.end() || !FieldCodec<Sprite>::Read(*sprite, a.sprite, ctx) || a.sprite.Empty()) {
            file.Error(at + "/sprite", "an image attachment names its sprite");
            return false;
        }
    }
    std::vector<Vec2> outline = a.line > 0 ? (a.shape == Shape::Polygon ? Grown(local, a.line)
                                                                        : ShapeOutline(a.shape, a.width + 2 * a.line, a.height + 2 * a.line))
                                           : std::vector<Vec2>{};
    auto place = [&](std::vector<Vec2>& points) {
        // Rotating before adding the centre turns the shape about its own origin; the other way
        // round it would swing about the bone's.
        for (Vec2& p : points) p = a.center + Rotate(p, a.rotation);
    };
    place(local);
    place(outline);
    a.fill = std::move(local);
    a.outline = std::move(outline);
    // front() needs a point to exist: polygons have at least three by now and the other shapes at
    // least four.
    float bottom = a.fill.front().y, top = bottom;
    for (Vec2 p : a.fill) bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    // Heights are taken after placing, so the shade follows the bone's y even on a rotated shape.
    // With a bottom of -0.2 and a top of 0.2, a point at y 0 gets 0.5, halfway from shade to
    // colour. A shape with no height gets the plain colour instead of a division by zero.
    for (Vec2 p : a.fill) a.fillColors.push_back(Color::Lerp(a.shade, a.color, top > bottom ? (p.y - bottom) / (top - bottom) : 1.0f));
    return true;
}

// Reads the whole document into a new skeleton, or returns null if an error was reported along the
// way. Faulty entries are mostly skipped or kept with a placeholder index so that later ones are
// still checked.
std::shared_ptr<const SkeletonData> Build(const nlohmann::json& doc, JsonReader& file) {
    auto s = std::make_shared<SkeletonData>();
    if (!doc.is_object()) {
        file.Error("", "a skeleton is an object");
        return nullptr;
    }
    // Names to places while reading, so large skeletons read in linear time. The first of a
    // repeated name is the one found, as with FindSlot.
    std::unordered_map<std::string, int> boneIndex, slotIndex;
    auto find = [](const std::unordered_map<std::string, int>& index, const std::string& name) {
        auto it = index.find(name);
        return it == index.end() ? -1 : it->second;
    };
    auto findBone = [&](const std::string& name) { return find(boneIndex, name); };
    const auto& bones = file.List(doc, "bones", "");
    boneIndex.reserve(bones.size());
    if (bones.empty()) file.Error("/bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        const std::string at = "/bones/" + std::to_string(i);
        const auto& b = bones[i];
        if (!b.is_object()) {
            file.Error(at, "a bone is an object");
            continue;
        }
        SkeletonData::Bone bone;
        bone.name = file.String(b, "name", at, true);
        const std::string parent = file.String(b, "parent", at);
        if (!parent.empty()) {
            // Only bones read so far can be found, so a parent's index is lower than its child's.
            // That rules out cycles, a bone being its own parent included, and lets the bones be
            // posed in one pass from front to back.
            bone.parent = findBone(parent);
            if (bone.parent < 0) file.Error(at + "/parent", "unknown bone '" + parent + "' (parents come first)");
        }
        bone.x = file.Number(b, "x", 0, at);
        bone.y = file.Number(b, "y", 0, at);
        bone.rotation = file.Number(b, "rotation", 0, at);
        bone.length = file.Number(b, "length", bone.length, at);
        bone.width = file.Number(b, "width", bone.width, at);
        // A bone with no colour keeps the light grey set in the struct.
        if (auto c = b.find("color"); c != b.end()) {
            float rgba[4] = {0, 0, 0, 1};
            bool ok = c->is_array() && (c->size() == 3 || c->size() == 4);
            for (size_t k = 0; ok && k < c->size(); ++k) ok = JsonReader::ToFloat((*c)[k], rgba[k]);
            if (ok) bone.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
            else file.Error(at + "/color", "a colour is [r, g, b] or [r, g, b, a]");
        }
        // The index is the place the bone is about to take, so this must run before the push
        // below, which also moves the name away.
        if (!boneIndex.try_emplace(bone.name, static_cast<int>(s->bones.size())).second)
            file.Error(at + "/name", "bone '" + bone.name + "' is declared twice");
        s->bones.push_back(std::move(bone));
    }
    const auto& slots = file.List(doc, "slots", "");
    slotIndex.reserve(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string at = "/slots/" + std::to_string(i);
        if (!slots[i].is_object()) {
            file.Error(at, "a slot is an object");
            continue;
        }
        SkeletonData::Slot slot;
        slot.name = file.String(slots[i], "name", at, true);
        const std::string bone = file.String(slots[i], "bone", at, true);
        slot.bone = findBone(bone);
        // A slot that names no bone gets no second message about an unknown one.
        if (slot.bone < 0 && !bone.empty()) file.Error(at + "/bone", "unknown bone '" + bone + "'");
        slot.attachment = file.String(slots[i], "attachment", at);
        // Unlike bones, a repeated slot name is not reported: both slots are stored, and lookups
        // by name reach the first.
        slotIndex.try_emplace(slot.name, static_cast<int>(s->slots.size()));
        s->slots.push_back(std::move(slot));
    }
    if (auto skins = doc.find("skins"); skins != doc.end()) {
        if (!skins->is_object()) file.Error("/skins", "skins are an object of named skins");
        else
            for (auto& [skinName, skin] : skins->items()) {
                const std::string at = "/skins/" + skinName;
                if (!skin.is_object()) {
                    file.Error(at, "a skin maps slots to attachment names");
                    continue;
                }
                // Creates the entry even when the skin lists no slots, so HasSkin finds an empty
                // skin too.
                auto& out = s->skins[skinName];
                for (auto& [slotName, list] : skin.items()) {
                    // Reports but reads on, so mistakes inside the unknown slot's attachments are
                    // listed as well.
                    if (find(slotIndex, slotName) < 0) file.Error(at + "/" + slotName, "unknown slot '" + slotName + "'");
                    if (list.is_object()) {
                        for (auto& [attachmentName, def] : list.items()) {
                            const std::string aat = at + "/" + slotName + "/" + attachmentName;
                            SkeletonData::Attachment attachment;
                            if (ReadAttachment(def, file, aat, attachment)) {
                                // The name goes into skins, just as in the plain list form, and
                                // the shape goes into attachmentShapes. Code that only asks which
                                // names a slot has need not know which form the file used.
                                out[slotName].push_back(attachmentName);
                                s->attachmentShapes[skinName][slotName].emplace(attachmentName, std::move(attachment));
                            }
                        }
                        continue;
                    }
                    if (!list.is_array()) {
                        file.Error(at + "/" + slotName, "expects a list of attachment names or an object of attachments");
                        continue;
                    }
                    // Names given as a list get no entry in attachmentShapes, so they can be
                    // chosen but have no shape of their own to draw.
                    for (auto& a : list)
                        if (a.is_string()) out[slotName].push_back(a.get<std::string>());
                        else file.Error(at + "/" + slotName, "attachment names are strings");
                }
            }
    }
    if (auto anims = doc.find("animations"); anims != doc.end()) {
        if (!anims->is_object()) file.Error("/animations", "animations are an object of named animations");
        else
            for (auto& [animName, a] : anims->items()) {
                const std::string at = "/animations/" + animName;
                if (!a.is_object()) {
                    file.Error(at, "an animation is an object");
                    continue;
                }
                // The JSON library keeps object keys sorted, which is what puts the animations in
                // name order.
                SkeletonData::Animation anim;
                anim.name = animName;
                anim.duration = file.Number(a, "duration", 0, at);
                if (anim.duration < 0) file.Error(at + "/duration", "must not be negative");
                const auto& events = file.List(a, "events", at);
                for (size_t i = 0; i < events.size(); ++i) {
                    const std::string eat = at + "/events/" + std::to_string(i);
                    if (!events[i].is_object()) {
                        file.Error(eat, "an event is an object");
                        continue;
                    }
                    SkeletonData::Event e;
                    e.time = file.Number(events[i], "time", 0, eat);
                    e.name = file.String(events[i], "name", eat, true);
                    e.stringValue = file.String(events[i], "string", eat);
                    e.floatValue = file.Number(events[i], "float", 0, eat);
                    e.intValue = file.Int(events[i], "int", 0, eat);
                    // Both ends are allowed: with a duration of 0.8, events at 0 and at 0.8 pass.
                    // With no duration given, only time 0 does.
                    if (e.time < 0 || e.time > anim.duration) file.Error(eat + "/time", "lies outside the animation");
                    anim.events.push_back(std::move(e));
                }
                // Events are sorted here, so the file may list them in any order; the sort is
                // stable, so events at the same time keep their file order.
                std::stable_sort(anim.events.begin(), anim.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
                if (auto tl = a.find("bones"); tl != a.end() && tl->is_object()) {
                    for (const auto& item : tl->items()) {
                        // Named, not bound: clang 14 cannot capture a structured binding in the lambda below.
                        const std::string& boneName = item.key();
                        const nlohmann::json& t = item.value();
                        const std::string bat = at + "/bones/" + boneName;
                        SkeletonData::BoneTimeline line;
                        line.bone = findBone(boneName);
                        if (line.bone < 0) {
                            file.Error(bat, "unknown bone '" + boneName + "'");
                            continue;
                        }
                        if (!t.is_object()) {
                            file.Error(bat, "a bone timeline is an object of \"rotate\" and \"translate\" keys");
                            continue;
                        }
                        // Shared walk over one list of keys. add checks the value and stores the
                        // key, or returns false to have it reported.
                        auto keys = [&](const char* key, auto&& add) {
                            const auto& list = file.List(t, key, bat);
                            float last = -1;
                            for (size_t k = 0; k < list.size(); ++k) {
                                const auto& kv = list[k];
                                float time = 0;
                                // add runs last, so a key is stored only once its time has been
                                // accepted. last moves only on accepted keys: for times 0, 0.4,
                                // 0.2, 0.5 the third is reported and 0.5 is still compared with
                                // 0.4. Equal times pass, since only a smaller one is refused.
                                if (!kv.is_array() || kv.size() != 2 || !JsonReader::ToFloat(kv[0], time) || time < last ||
                                    !add(time, kv[1]))
                                    file.Error(bat + "/" + key + "/" + std::to_string(k), "a key is [time, value] in time order");
                                else last = time;
                            }
                        };
                        keys("rotate", [&](float time, const nlohmann::json& v) {
                            float degrees = 0;
                            if (!JsonReader::ToFloat(v, degrees)) return false;
                            // Time and value are added together, after the value has been read, so
                            // the two lists stay the same length and share indices.
                            line.rotateTimes.push_back(time);
                            line.rotateValues.push_back(degrees);
                            return true;
                        });
                        keys("translate", [&](float time, const nlohmann::json& v) {
                            Vec2 by;
                            if (!v.is_array() || v.size() != 2 || !JsonReader::ToFloat(v[0], by.x) || !JsonReader::ToFloat(v[1], by.y))
                                return false;
                            line.translateTimes.push_back(time);
                            line.translateValues.push_back(by);
                            return true;
                        });
                        // The lambdas above write into line by reference, so it can be moved away
                        // only after both calls to keys.
                        anim.bones.push_back(std::move(line));
                    }
                } else if (tl != a.end()) {
                    // Leaving out "bones" is fine and gives an animation without bone timelines;
                    // only a value of the wrong kind is reported.
                    file.Error(at + "/bones", "bone timelines are an object by bone name");
                }
                s->animations.push_back(std::move(anim));
            }
    }
    // Dropping the whole skeleton here is what keeps the -1 left by an unknown bone name from
    // reaching code that indexes with it.
    if (file.Errors() > 0) return nullptr;
    return s;
}

// Ties the cache to its folder, file ending and loader. Find and ClearCache both ask the world for
// this type, so they work on the same cache.
struct SkeletonCache : AnimDataCache<SkeletonData> {
    explicit SkeletonCache(World& world) : AnimDataCache(world, "skeletons", ".skeleton.json", "Skeleton", &SkeletonData::Load) {}
};

}  // namespace

// Searches in order. The pointer leads into this skeleton's own list, so whoever keeps it must
// keep the skeleton alive as well.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

// Tries the given skin, then the default one, falling through whether the skin, the slot or the
// attachment is what is missing. With skin "winter", a "cap" defined only under "default" is still
// found. The result points into this skeleton and lives as long as it does. The maps' std::less<>
// lets them be searched by string_view without building strings.
const SkeletonData::Attachment* SkeletonData::FindAttachment(std::string_view skin, std::string_view slot,
                                                            std::string_view attachment) const {
    for (std::string_view skinName : {skin, std::string_view("default")}) {
        auto s = attachmentShapes.find(skinName);
        if (s == attachmentShapes.end()) continue;
        auto l = s->second.find(slot);
        if (l == s->second.end()) continue;
        auto a = l->second.find(attachment);
        if (a != l->second.end()) return &a->second;
    }
    return nullptr;
}

// Gives the first slot of that name, matching the rule Build uses for repeated names, or -1, which
// callers must test before indexing.
int SkeletonData::FindSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& path) {
    return ReadAnimData<SkeletonData>(path, &Build);
}

// Runs the same Build as Load, so text in memory meets the same checks as a file.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& label) {
    return ParseAnimData<SkeletonData>(text, label, &Build);
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(World& world, std::string_view n) {
    return world.Module<SkeletonCache>().Find(n);
}

// A skeleton that someone still holds through a shared_ptr stays valid after this, so running
// animations keep their data.
void SkeletonData::ClearCache(World& world) { world.Module<SkeletonCache>().Clear(); }

}  // namespace engine
