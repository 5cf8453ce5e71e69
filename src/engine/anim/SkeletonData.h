#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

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
// are [time, value] in time order; values between keys are linear.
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

    const Animation* FindAnimation(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    bool HasSkin(std::string_view name) const { return skins.count(std::string(name)) > 0; }

    // Null after reporting the file and position of every error.
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& label);
    // data/skeletons/NAME.skeleton.json, read once and kept.
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);
    static void ClearCache();
};

}  // namespace engine
