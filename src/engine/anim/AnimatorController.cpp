/*
 * Turns controller JSON into a shared, read-only state machine and hands it out by name through a
 * cache kept per World. Reading runs in dependency order: parameters, clips, then for each layer
 * its states, default state and transitions. Each stage resolves names from the earlier ones into
 * indices, so moving a stage up makes its lookups fail. Mistakes are reported to the JsonReader
 * with their JSON path and reading goes on, so one load can list many of them. A single error
 * still makes the whole result null, so callers get a complete controller or nothing.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <unordered_map>

#include "engine/anim/AnimDataFile.h"
#include "engine/core/World.h"
#include "engine/io/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct ConditionModeName {
    const char* name;
    AnimConditionMode mode;
};
// Spellings accepted in a condition's "mode" field. The match is exact, so "IfNot" is not "ifNot".
constexpr ConditionModeName kModes[] = {
    {"if", AnimConditionMode::If},           {"ifNot", AnimConditionMode::IfNot},
    {"greater", AnimConditionMode::Greater}, {"less", AnimConditionMode::Less},
    {"equals", AnimConditionMode::Equals},   {"notEqual", AnimConditionMode::NotEqual},
};

// Equality modes are for Int alone: a Float can only be compared with Greater or Less, and a Bool
// or Trigger only with If or IfNot. A new mode needs a case here, or it falls through to false and
// fits no parameter.
bool ModeFits(AnimConditionMode mode, AnimParamType type) {
    switch (mode) {
        case AnimConditionMode::If:
        case AnimConditionMode::IfNot: return type == AnimParamType::Trigger || type == AnimParamType::Bool;
        case AnimConditionMode::Greater:
        case AnimConditionMode::Less: return type == AnimParamType::Float || type == AnimParamType::Int;
        case AnimConditionMode::Equals:
        case AnimConditionMode::NotEqual: return type == AnimParamType::Int;
    }
    return false;
}

// Has its own type because World::Module is asked for it by type; the base gets the folder, the
// file suffix, the label and the loader.
struct ControllerCache : AnimDataCache<AnimatorController> {
    explicit ControllerCache(World& world)
        : AnimDataCache(world, "animation", ".controller.json", "Animation controller", &AnimatorController::Load) {}
};

}  // namespace

// Linear search for the bare state name; the first match wins and -1 means none. The index is a
// place in states, which is how transitions and defaultState refer to a state.
int AnimLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Returns the parameter's place in parameters, or -1. Build calls it too, while resolving
// conditions and speed parameters, which works because all parameters are registered by then.
int AnimatorController::FindParameter(std::string_view paramName) const {
    auto it = parameterIndex_.find(std::string(paramName));
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

// Load and Parse differ only in where the text comes from; both pass through Build, so the same
// checks apply to files and to in-memory text.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::filesystem::path& path) {
    return ReadAnimData<AnimatorController>(path, &AnimatorController::Build);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& label) {
    return ParseAnimData<AnimatorController>(text, label, &AnimatorController::Build);
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(World& world, std::string_view controllerName) {
    return world.Module<ControllerCache>().Find(controllerName);
}

// Drops only the cache's hold on its controllers. An Animator keeps its own shared_ptr, so one
// that is already playing goes on with the controller it has.
void AnimatorController::ClearCache(World& world) { world.Module<ControllerCache>().Clear(); }

std::shared_ptr<const AnimatorController> AnimatorController::Build(const nlohmann::json& doc, JsonReader& file) {
    auto c = std::make_shared<AnimatorController>();
    // The one mistake that ends reading at once, since there are no fields to look up in anything
    // but an object.
    if (!doc.is_object()) {
        file.Error("", "a controller is an object");
        return nullptr;
    }

    const auto& params = file.List(doc, "parameters", "");
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string at = "/parameters/" + std::to_string(i);
        const auto& p = params[i];
        if (!p.is_object()) {
            file.Error(at, "a parameter is an object");
            continue;
        }
        AnimParameter param;
        param.name = file.String(p, "name", at, true);
        const std::string type = file.String(p, "type", at, true);
        if (type == "trigger") param.type = AnimParamType::Trigger;
        else if (type == "bool") param.type = AnimParamType::Bool;
        else if (type == "float") param.type = AnimParamType::Float;
        else if (type == "int") param.type = AnimParamType::Int;
        else if (!type.empty()) file.Error(at + "/type", "unknown parameter type '" + type + "'");
        if (auto d = p.find("default"); d != p.end()) {
            // Every parameter type keeps its default as a number: true becomes 1 and false 0, so a
            // bool may also be written as 0 or 1.
            if (d->is_boolean()) param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
            else if (!JsonReader::ToFloat(*d, param.defaultValue)) file.Error(at + "/default", "expects a number or true/false");
        }
        if (param.name.empty()) continue;
        // Skipping a repeat keeps parameterIndex_ and parameters in step, with one entry in each
        // per name.
        if (c->parameterIndex_.count(param.name)) {
            file.Error(at + "/name", "parameter '" + param.name + "' is declared twice");
            continue;
        }
        // The size before the push is the place the parameter is about to take: 0 for the first, 1
        // for the second. Pushing first would shift every index by one.
        c->parameterIndex_[param.name] = static_cast<int>(c->parameters.size());
        c->parameters.push_back(std::move(param));
    }

    // Names to places while reading, so large controllers read in linear time. The first of a
    // repeated name is the one found, as with FindClip and FindState.
    std::unordered_map<std::string, int> clipIndex;
    if (auto clips = doc.find("clips"); clips != doc.end()) {
        if (!clips->is_object()) file.Error("/clips", "clips are an object of named clips");
        else {
            // One table serves all clips, so their bindings are gathered into the controller's
            // single list instead of one list per clip.
            AnimBindingTable bindings(c->bindings);
            // nlohmann::json keeps object keys sorted, so clip indices follow name order, not the
            // order in the file.
            for (auto& [clipName, clip] : clips->items()) {
                clipIndex.try_emplace(clipName, static_cast<int>(c->clips.size()));
                c->clips.push_back(AnimClip::Read(clipName, clip, "/clips/" + clipName, file, bindings));
            }
        }
    }
    auto findClip = [&clipIndex](const std::string& clipName) {
        auto it = clipIndex.find(clipName);
        return it == clipIndex.end() ? -1 : it->second;
    };

    // Fills tr with the conditions that resolve; a bad one is reported and left out, and the loop
    // carries on to the next.
    auto readConditions = [&](const nlohmann::json& t, const std::string& at, AnimTransition& tr) {
        const auto& conds = file.List(t, "conditions", at);
        for (size_t k = 0; k < conds.size(); ++k) {
            const std::string cat = at + "/conditions/" + std::to_string(k);
            if (!conds[k].is_object()) {
                file.Error(cat, "a condition is an object");
                continue;
            }
            AnimCondition cond;
            const std::string param = file.String(conds[k], "parameter", cat, true);
            cond.parameter = c->FindParameter(param);
            if (cond.parameter < 0) {
                if (!param.empty()) file.Error(cat + "/parameter", "unknown parameter '" + param + "'");
                continue;
            }
            const std::string mode = file.String(conds[k], "mode", cat);
            const AnimParamType type = c->parameters[cond.parameter].type;
            // Without a mode, a Trigger or Bool gets If and a number gets Greater. With the
            // threshold left out too, a Float condition becomes Greater with threshold 0.
            if (mode.empty()) {
                cond.mode = (type == AnimParamType::Trigger || type == AnimParamType::Bool) ? AnimConditionMode::If
                                                                                           : AnimConditionMode::Greater;
            } else {
                bool known = false;
                for (auto& m : kModes)
                    if (mode == m.name) { cond.mode = m.mode; known = true; }
                if (!known) {
                    file.Error(cat + "/mode", "unknown condition mode '" + mode + "'");
                    continue;
                }
            }
            // The defaults chosen above always fit, so this can only reject a mode spelled out in
            // the file, such as "equals" on a float.
            if (!ModeFits(cond.mode, type)) {
                file.Error(cat + "/mode", "mode '" + mode + "' does not fit parameter '" + param + "'");
                continue;
            }
            cond.threshold = file.Number(conds[k], "threshold", 0, cat);
            tr.conditions.push_back(cond);
        }
    };

    const auto& layers = file.List(doc, "layers", "");
    if (layers.empty()) file.Error("/layers", "a controller needs at least one layer");
    for (size_t li = 0; li < layers.size(); ++li) {
        const std::string at = "/layers/" + std::to_string(li);
        const auto& l = layers[li];
        if (!l.is_object()) {
            file.Error(at, "a layer is an object");
            continue;
        }
        AnimLayer layer;
        // Made anew for each layer: two layers may use the same state name, and a transition can
        // only name states of its own layer.
        std::unordered_map<std::string, int> stateIndex;
        auto findState = [&stateIndex](const std::string& stateName) {
            auto it = stateIndex.find(stateName);
            return it == stateIndex.end() ? -1 : it->second;
        };
        layer.name = file.String(l, "name", at);
        // Unnamed layers are named by their place in the file: the first is "Base Layer", the
        // second "Layer 1".
        if (layer.name.empty()) layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
        layer.weight = file.Number(l, "weight", 1.0f, at);

        const auto& states = file.List(l, "states", at);
        stateIndex.reserve(states.size());
        if (states.empty()) file.Error(at + "/states", "a layer needs at least one state");
        for (size_t si = 0; si < states.size(); ++si) {
            const std::string sat = at + "/states/" + std::to_string(si);
            const auto& s = states[si];
            if (!s.is_object()) {
                file.Error(sat, "a state is an object");
                continue;
            }
            AnimState state;
            state.name = file.String(s, "name", sat, true);
            const std::string clip = file.String(s, "clip", sat);
            if (!clip.empty()) {
                state.clip = findClip(clip);
                if (state.clip < 0) file.Error(sat + "/clip", "unknown clip '" + clip + "'");
            }
            state.speed = file.Number(s, "speed", 1, sat);
            const std::string sp = file.String(s, "speedParameter", sat);
            if (!sp.empty()) {
                state.speedParameter = c->FindParameter(sp);
                // The test for -1 must come first, as it keeps a failed lookup from being used as
                // an index.
                if (state.speedParameter < 0 || c->parameters[state.speedParameter].type != AnimParamType::Float)
                    file.Error(sat + "/speedParameter", "'" + sp + "' is not a float parameter");
            }
            // Uses the size of layer.states, not si, because entries skipped above leave the two
            // apart. try_emplace leaves an earlier entry alone, so a repeated name still leads to
            // its first state.
            if (!stateIndex.try_emplace(state.name, static_cast<int>(layer.states.size())).second)
                file.Error(sat + "/name", "state '" + state.name + "' is declared twice");
            layer.states.push_back(std::move(state));
        }
        const std::string def = file.String(l, "default", at);
        if (!def.empty()) {
            layer.defaultState = findState(def);
            if (layer.defaultState < 0) {
                file.Error(at + "/default", "unknown state '" + def + "'");
                // Keeps the index from staying at -1 while the rest is read; the error just
                // reported already rules this controller out.
                layer.defaultState = 0;
            }
        }

        // Read after all the layer's states, so a transition may name a state declared further
        // down.
        const auto& transitions = file.List(l, "transitions", at);
        for (size_t ti = 0; ti < transitions.size(); ++ti) {
            const std::string tat = at + "/transitions/" + std::to_string(ti);
            const auto& t = transitions[ti];
            if (!t.is_object()) {
                file.Error(tat, "a transition is an object");
                continue;
            }
            AnimTransition tr;
            const std::string from = file.String(t, "from", tat, true);
            const std::string to = file.String(t, "to", tat, true);
            tr.to = findState(to);
            if (tr.to < 0 && !to.empty()) file.Error(tat + "/to", "unknown state '" + to + "'");
            // Both "*" and an unknown name give -1 here, so the checks below compare the text of
            // from again to tell them apart. It also means a state named "*" could not be a
            // source.
            int fromIndex = from == "*" ? -1 : findState(from);
            if (from != "*" && fromIndex < 0 && !from.empty()) file.Error(tat + "/from", "unknown state '" + from + "'");
            tr.hasExitTime = file.Bool(t, "hasExitTime", false, tat);
            tr.exitTime = file.Number(t, "exitTime", 1, tat);
            tr.duration = file.Number(t, "duration", 0, tat);
            tr.fixedDuration = file.Bool(t, "fixedDuration", true, tat);
            tr.canTransitionToSelf = file.Bool(t, "canTransitionToSelf", false, tat);
            if (tr.duration < 0) file.Error(tat + "/duration", "must not be negative");
            readConditions(t, tat, tr);
            // An explicit empty "conditions" list is accepted without an exit time; leaving the
            // key out is not. Looking at the key also avoids a second message when conditions were
            // given but all were rejected.
            if (!tr.hasExitTime && tr.conditions.empty() && !t.contains("conditions"))
                file.Error(tat, "a transition needs conditions or an exit time");
            if (tr.to < 0) continue;
            // File order is kept within each list. Animator refers to transitions by place,
            // any-state ones first and then the state's own from anyState.size() on, so these
            // lists must not be reordered while a controller is in use.
            if (from == "*") layer.anyState.push_back(std::move(tr));
            else if (fromIndex >= 0) layer.states[fromIndex].transitions.push_back(std::move(tr));
        }
        c->layers.push_back(std::move(layer));
    }

    // The count covers everything reported along the way, so the partly filled entries left by the
    // skips above never reach a caller.
    if (file.Errors() > 0) return nullptr;
    return c;
}

}  // namespace engine
