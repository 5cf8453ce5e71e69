#pragma once
#include <array>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimEventReceivers.h"

namespace engine {

class JsonReader;

// What a curve drives on the object at its path.
enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Active };

using AnimValue = std::array<float, 4>;

// One animated property of one object, shared by every clip of a controller.
struct AnimBinding {
    std::string path;  // relative to the animator's object; "" is the object itself
    AnimProperty property = AnimProperty::Position;
    bool operator==(const AnimBinding&) const = default;
};

// The bindings a controller's clips share, each distinct one once. A binding is found by its
// path and property, not by comparing it with every earlier one.
class AnimBindingTable {
public:
    explicit AnimBindingTable(std::vector<AnimBinding>& bindings);
    // The binding's place in the list; a new one goes to its end.
    int Place(const AnimBinding& binding);

private:
    std::vector<AnimBinding>& bindings_;
    std::map<std::pair<AnimProperty, std::string>, int> places_;
};

// Keyframes of one binding. Values between keys are linear; the active flag steps.
// count is how many of the value's components the keys give (position [x, y] leaves z).
struct AnimCurve {
    int binding = -1;
    int count = 1;
    std::vector<float> times;
    std::vector<AnimValue> values;

    AnimValue Evaluate(float time) const;
};

struct AnimClipEvent {
    float time = 0;
    AnimationEvent event;
};

// A clip: length, looping, curves and events sorted by time.
struct AnimClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimCurve> curves;
    std::vector<AnimClipEvent> events;
    // Outside poseStart..poseEnd of a pass every curve holds its first or last key (or never
    // changes), so a pose sampled there equals the one sampled at the edge. A clip with no
    // changing curve has both at 0. Read finds them; until then they hide nothing.
    float poseStart = -std::numeric_limits<float>::infinity();
    float poseEnd = std::numeric_limits<float>::infinity();

    // The clip time whose pose equals the one at t (t itself inside the moving span).
    double PoseTime(double t) const { return t <= poseStart ? poseStart : t >= poseEnd ? poseEnd : t; }
    void FindPoseSpan();

    // Reads {"length", "loop", "curves": [{"path", "property", "keys": [[t, v], ...]}],
    // "events": [{"time", "function", "string", "float", "int"}]}; bindings are added to
    // the shared table.
    static AnimClip Read(const std::string& name, const nlohmann::json& j, const std::string& at, JsonReader& file,
                         AnimBindingTable& bindings);
};

const char* AnimPropertyName(AnimProperty property);

}  // namespace engine
