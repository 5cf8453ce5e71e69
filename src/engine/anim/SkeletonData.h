#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class World;

// A skeleton read from data/skeletons/NAME.skeleton.json. Immutable once read; shared.
//
// {"bones": [{"name": "root"},
//            {"name": "body", "parent": "root", "x": 0, "y": 0.2, "rotation": 0,
//             "length": 0.8, "width": 0.3, "color": [0.9, 0.5, 0.2, 1]}],
//  "slots": [{"name": "hat", "bone": "body", "attachment": "cap"}],
//  "skins": {"default": {"hat": ["cap", "crown"]}, "winter": {"hat": ["beanie"]}},
//  "animations": {"walk": {"duration": 0.8,
//                          "events": [{"time": 0.4, "name": "step", "int": 1, "float": 0, "string": ""}],
//                          "bones": {"body": {"rotate": [[0, -5], [0.4, 5], [0.8, -5]],
//                                             "translate": [[0, [0, 0]], [0.4, [0, 0.05]]]}}}}}
// Bones come parents first; x, y, rotation (degrees) are relative to the parent's end. Keys
// are [time, value] in time order; values between keys are linear. A bone of zero length or
// width draws nothing.
//
// A skin's slot may also define its attachments, drawn in slot order on the slot's bone:
//  "skins": {"default": {"head": {"face": {"shape": "ellipse", "x": 0.3, "width": 0.6,
//                                          "height": 0.55, "color": [1, 0.8, 0.7],
//                                          "shade": [0.9, 0.7, 0.6], "line": 0.03,
//                                          "lineColor": [0.2, 0.1, 0.1]}}}}
// shapes: "rect", "ellipse", "capsule" (a rect with round ends), "polygon" ("points":
// [[x, y], ...], convex), "image" ("sprite": as a sprite field, sized by width and height).
// x, y and rotation place the shape's centre in the bone's frame; width runs along the bone.
// "shade" colours the shape's lower edge (bone-local y), blending to "color" at the top;
// "line" draws an outline of that width in "lineColor" behind it.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, length = 0.5f, width = 0.1f;
        Color color{0.8f, 0.8f, 0.8f, 1};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;  // setup pose; empty for none
    };
    struct Attachment {
        enum class Shape { Rect, Ellipse, Capsule, Polygon, Image };
        Shape shape = Shape::Rect;
        Vec2 center{};
        float rotation = 0, width = 0.1f, height = 0.1f;
        Color color = Color::White(), shade = Color::White(), lineColor{0, 0, 0, 1};
        float line = 0;
        // Fill and outline as convex outlines in the bone's frame (made once when read).
        std::vector<Vec2> fill, outline;
        std::vector<Color> fillColors;  // per fill point: shade at the lowest, colour at the highest
        Sprite sprite;                      // Image
    };
    struct Event {
        float time = 0;
        std::string name, stringValue;
        float floatValue = 0;
        int intValue = 0;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<float> rotateTimes, rotateValues;
        std::vector<float> translateTimes;
        std::vector<Vec2> translateValues;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Event> events;  // by time
        std::vector<BoneTimeline> bones;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, std::map<std::string, std::vector<std::string>>> skins;  // skin -> slot -> attachments
    std::vector<Animation> animations;  // in name order
    // skin -> slot -> attachment name -> what it draws; only the attachments defined with a shape.
    std::map<std::string, std::map<std::string, std::map<std::string, Attachment, std::less<>>, std::less<>>, std::less<>>
        attachmentShapes;

    const Animation* FindAnimation(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    bool HasSkin(std::string_view name) const { return skins.count(std::string(name)) > 0; }
    // The drawn form of an attachment: the skin's, else the default skin's; none when neither defines it.
    const Attachment* FindAttachment(std::string_view skin, std::string_view slot, std::string_view attachment) const;

    // Null after reporting the file and position of every error.
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& label);
    // data/skeletons/NAME.skeleton.json of the world's data folder, read once and kept by the world.
    static std::shared_ptr<const SkeletonData> Find(World& world, std::string_view name);
    static void ClearCache(World& world);
};

}  // namespace engine
