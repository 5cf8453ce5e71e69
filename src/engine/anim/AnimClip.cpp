/*
 * Builds clips from JSON and samples their curves. Read reports a bad curve, key or event with its
 * position in the document, drops it and goes on, so one pass can report many errors and still
 * return a clip. Curves name their binding by index into a list that AnimBindingTable fills and
 * the clips share. Read ends with FindPoseSpan, which needs the finished curves.
 */
#include "engine/anim/AnimClip.h"

#include <algorithm>
#include <cmath>

#include "engine/io/JsonReader.h"
#include "engine/anim/AnimDataFile.h"

namespace engine {

namespace {

struct PropertyInfo {
    const char* name;
    AnimProperty property;
    int minCount, maxCount;
};

constexpr PropertyInfo kProperties[] = {
    {"position", AnimProperty::Position, 2, 3}, {"scale", AnimProperty::Scale, 2, 3},
    {"rotation", AnimProperty::Rotation, 1, 1}, {"color", AnimProperty::Color, 3, 4},
    {"alpha", AnimProperty::Alpha, 1, 1},       {"active", AnimProperty::Active, 1, 1},
};

const PropertyInfo* FindProperty(const std::string& name) {
    for (auto& p : kProperties)
        if (name == p.name) return &p;
    return nullptr;
}

// A key value: a number, a bool or a list of numbers. Returns how many components it gave.
int ReadValue(const nlohmann::json& v, AnimValue& out) {
    // The fourth component starts at 1, so a colour key of three numbers is stored as opaque.
    out = {0, 0, 0, 1};
    if (v.is_boolean()) { out[0] = v.get<bool>() ? 1.0f : 0.0f; return 1; }
    if (v.is_number()) return JsonReader::ToFloat(v, out[0]) ? 1 : 0;
    // 0 stands for an unreadable value; each minCount is at least 1, so Read's range check turns
    // it down.
    if (!v.is_array() || v.empty() || v.size() > 4) return 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (!JsonReader::ToFloat(v[i], out[i])) return 0;
    return static_cast<int>(v.size());
}

}  // namespace

const char* AnimPropertyName(AnimProperty property) {
    for (auto& p : kProperties)
        if (p.property == property) return p.name;
    return "?";
}

// Holds the first and last values outside the keys. Between them upper_bound finds the first key
// later than time: with 10 at 0 and 20 at 2, time 0.5 gives hi 1, lo 0, t 0.25 and 12.5. The early
// returns keep hi between 1 and the last index.
AnimValue AnimCurve::Evaluate(float time) const {
    if (times.empty()) return {0, 0, 0, 1};
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    float span = times[hi] - times[lo];
    float t = span > 0 ? (time - times[lo]) / span : 1.0f;
    AnimValue out;
    for (int i = 0; i < 4; ++i) out[i] = values[lo][i] + (values[hi][i] - values[lo][i]) * t;
    return out;
}

// Each curve needs at least one key. Two changing curves with keys over 0.2..0.5 and 0.4..0.9 give
// the span 0.2..0.9; when no curve changes, start stays at infinity, above end, and both become 0.
void AnimClip::FindPoseSpan() {
    float start = std::numeric_limits<float>::infinity(), end = -start;
    for (const AnimCurve& c : curves) {
        // Equal keys evaluate to themselves at any time; a negative zero would come out as a
        // positive one between keys, so such a curve counts as changing.
        bool still = true;
        for (const AnimValue& v : c.values)
            for (int i = 0; i < 4; ++i)
                if (v[i] != c.values.front()[i] || (v[i] == 0 && std::signbit(v[i]))) still = false;
        if (still) continue;
        start = std::min(start, c.times.front());
        end = std::max(end, c.times.back());
    }
    if (start > end) start = end = 0;
    poseStart = start;
    poseEnd = end;
}

// The list is held by reference, so it must outlive the table and grow through Place alone while
// the table is in use. try_emplace keeps the first place of a binding that is already listed
// twice.
AnimBindingTable::AnimBindingTable(std::vector<AnimBinding>& bindings) : bindings_(bindings) {
    for (size_t i = 0; i < bindings_.size(); ++i)
        places_.try_emplace({bindings_[i].property, bindings_[i].path}, static_cast<int>(i));
}

// The list's size is offered as the place: with two bindings listed a new one gets 2, while a
// known one keeps the place it has and nothing is added.
int AnimBindingTable::Place(const AnimBinding& binding) {
    auto [it, added] = places_.try_emplace({binding.property, binding.path}, static_cast<int>(bindings_.size()));
    if (added) bindings_.push_back(binding);
    return it->second;
}

AnimClip AnimClip::Read(const std::string& name, const nlohmann::json& j, const std::string& at, JsonReader& file,
                        AnimBindingTable& bindings) {
    AnimClip clip;
    clip.name = name;
    if (!j.is_object()) {
        file.Error(at, "a clip is an object");
        return clip;
    }
    clip.length = file.Number(j, "length", 1.0f, at);
    if (clip.length <= 0) {
        file.Error(at + "/length", "must be above 0");
        // Sampling and exit times divide by the length, so it must stay positive.
        clip.length = 1;
    }
    clip.loop = file.Bool(j, "loop", false, at);

    const auto& curves = file.List(j, "curves", at);
    for (size_t i = 0; i < curves.size(); ++i) {
        const std::string cat = at + "/curves/" + std::to_string(i);
        const auto& c = curves[i];
        if (!c.is_object()) {
            file.Error(cat, "a curve is an object");
            continue;
        }
        AnimBinding binding{file.String(c, "path", cat), AnimProperty::Position};
        const std::string propName = file.String(c, "property", cat, true);
        const PropertyInfo* prop = FindProperty(propName);
        if (!prop) {
            if (!propName.empty()) file.Error(cat + "/property", "unknown property '" + propName + "'");
            continue;
        }
        binding.property = prop->property;
        AnimCurve curve;
        // The place is taken before the keys are read, so a curve whose keys are turned down still
        // leaves its binding in the list.
        curve.binding = bindings.Place(binding);
        curve.count = prop->maxCount;

        const auto& keys = file.List(c, "keys", cat);
        if (keys.empty()) file.Error(cat + "/keys", "a curve needs at least one key");
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string kat = cat + "/keys/" + std::to_string(k);
            const auto& key = keys[k];
            float t = 0;
            if (!key.is_array() || key.size() != 2 || !JsonReader::ToFloat(key[0], t)) {
                file.Error(kat, "a key is [time, value]");
                continue;
            }
            // Equal times pass and make a jump: inside a curve, 0 and then 5 at time 1 give values
            // near 0 just before 1 and 5 from 1 on.
            if (!curve.times.empty() && t < curve.times.back()) {
                file.Error(kat, "keys must be in time order");
                continue;
            }
            AnimValue v;
            int n = ReadValue(key[1], v);
            if (n < prop->minCount || n > prop->maxCount) {
                file.Error(kat, std::string("wrong value for ") + prop->name);
                continue;
            }
            if (prop->property == AnimProperty::Active && !key[1].is_boolean()) {
                file.Error(kat, "active keys are true or false");
                continue;
            }
            // Colour without alpha keeps alpha; position and scale without z keep z.
            if (curve.times.empty()) {
                curve.count = n;
            } else if (n != curve.count) {
                file.Error(kat, "every key of a curve gives the same number of values");
                continue;
            }
            curve.times.push_back(t);
            curve.values.push_back(v);
        }
        // FindPoseSpan reads the front key, so a curve without keys must not get in.
        if (!curve.times.empty()) clip.curves.push_back(std::move(curve));
    }

    const auto& events = file.List(j, "events", at);
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string eat = at + "/events/" + std::to_string(i);
        const auto& e = events[i];
        if (!e.is_object()) {
            file.Error(eat, "an event is an object");
            continue;
        }
        AnimClipEvent ev;
        ev.time = file.Number(e, "time", 0, eat);
        ev.event.function = file.String(e, "function", eat, true);
        ev.event.stringParameter = file.String(e, "string", eat);
        ev.event.floatParameter = file.Number(e, "float", 0, eat);
        ev.event.intParameter = file.Int(e, "int", 0, eat);
        if (ev.time < 0 || ev.time > clip.length) {
            file.Error(eat + "/time", "lies outside the clip");
            continue;
        }
        if (!ev.event.function.empty()) clip.events.push_back(std::move(ev));
    }
    // CollectEvents searches and stops by time order, and Steady takes the last event as the
    // latest. Events at the same time keep their order in the document.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimClipEvent& a, const AnimClipEvent& b) { return a.time < b.time; });
    clip.FindPoseSpan();
    return clip;
}

}  // namespace engine
