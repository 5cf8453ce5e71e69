#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimClip.h"

namespace engine {

class World;

enum class AnimParamType { Trigger, Bool, Float, Int };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Trigger;
    float defaultValue = 0;  // bools and ints too
};

enum class AnimConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
    int parameter = -1;
    AnimConditionMode mode = AnimConditionMode::If;
    float threshold = 0;
};

struct AnimTransition {
    int to = -1;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;      // normalised time of the source state
    float duration = 0;      // cross-fade, seconds (or of the source's length when not fixed)
    bool fixedDuration = true;
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimState {
    std::string name;
    int clip = -1;  // -1: an empty state that holds the defaults
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying speed
    std::vector<AnimTransition> transitions;
};

struct AnimLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;

    int FindState(std::string_view name) const;
};

// A state machine read from data/animation/NAME.controller.json. Immutable once read and
// shared by every animator that uses it.
//
// {"parameters": [{"name": "open", "type": "bool", "default": false}, ...],   trigger|bool|float|int
//  "clips": {"Show": {"length": 0.5, "loop": false,
//            "curves": [{"path": "Panel", "property": "scale", "keys": [[0, [0, 0]], [0.5, [1, 1]]]}],
//            "events": [{"time": 0.5, "function": "OnShown"}]}},
//  "layers": [{"name": "Base", "weight": 1, "default": "Hidden",
//              "states": [{"name": "Hidden"}, {"name": "Shown", "clip": "Show", "speed": 1,
//                          "speedParameter": "rate"}],
//              "transitions": [{"from": "Hidden", "to": "Shown", "duration": 0.1,
//                               "conditions": [{"parameter": "open", "mode": "if"}]},
//                              {"from": "*", "to": "Hidden", "hasExitTime": true, "exitTime": 1}]}]}
// Condition modes: if, ifNot (triggers and bools), greater, less (floats, ints), equals,
// notEqual (ints), each with "threshold". "from": "*" is a transition from any state.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimParameter> parameters;
    std::vector<AnimClip> clips;
    std::vector<AnimBinding> bindings;
    std::vector<AnimLayer> layers;

    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;

    // Null after reporting the file and position of every error.
    static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, const std::string& label);
    // data/animation/NAME.controller.json of the world's data folder, read once and kept by the world.
    static std::shared_ptr<const AnimatorController> Find(World& world, std::string_view name);
    static void ClearCache(World& world);

private:
    static std::shared_ptr<const AnimatorController> Build(const nlohmann::json& doc, JsonReader& file);
    std::unordered_map<std::string, int> parameterIndex_;
};

}  // namespace engine
