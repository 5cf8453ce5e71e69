/*
 * Turns JSON values into typed fields; a value of the wrong shape is reported through the
 * LoadContext and the read returns false. References take a second path: ReadObjectRef queues them
 * as fix-ups, which the loader runs once the objects exist, when resolveObject can find the target
 * and FindComponentOn can pick a component on it. The context's file, objectPath and field are
 * shared state that callers set before a read, so that a report says where it arose. RefTo is the
 * writing side and produces the ref_index and id forms that ReadObjectRef accepts.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// Joins the location parts that are set: file "level.json", objectPath "Root/Door" and field
// "transform.scale" put "level.json: Root/Door: transform.scale: " before the message. Nothing is
// thrown here, so the caller decides whether to go on.
void LoadContext::Error(const std::string& message) {
    ++errors;
    std::string where = file;
    if (!objectPath.empty()) where += ": " + objectPath;
    if (!field.empty()) where += ": " + field;
    Log::Error(where + ": " + message);
}

void LoadContext::DeferObjectRef(const json& ref, std::function<void(GameObject*)> assign) {
    // The lambda holds its own copy of ref, because the caller's value may be a conversion buffer
    // that a later field overwrites. It also holds this, so the fix-ups have to run while the
    // context lives.
    fixups.push_back([this, ref, assign = std::move(assign), where = objectPath, what = field] {
        // Reports, here or from assign, name the object and field the reference was read for.
        std::string savedPath = std::move(objectPath), savedField = std::move(field);
        objectPath = where;
        field = what;
        // With no resolver the target counts as missing. assign still runs with null after the
        // report, so a Weak object field ends up empty.
        GameObject* o = resolveObject ? resolveObject(ref) : nullptr;
        if (!o) Error("reference to missing object '" + JsonFile::Preview(ref.contains("ref") ? ref["ref"] : ref) + "'");
        assign(o);
        objectPath = std::move(savedPath);
        field = std::move(savedField);
    });
}

Component* LoadContext::FindComponentOn(GameObject& object, const json& ref, const ComponentType* wanted,
                                        const std::function<Component*(GameObject&)>& byType) {
    if (auto it = ref.find("component"); it != ref.end()) {
        if (!it->is_string()) {
            Error("reference component " + JsonFile::Preview(*it) + " is not a type name");
            return nullptr;
        }
        const ComponentType* type = ComponentRegistry::Global().Find(it->get<std::string>());
        if (!type) {
            Error("reference to unknown component type '" + it->get<std::string>() + "'");
            return nullptr;
        }
        int index = 0;
        if (auto i = ref.find("index"); i != ref.end() && !JsonReader::ToInt(*i, index)) {
            Error("reference index " + JsonFile::Preview(*i) + " is not a whole number");
            return nullptr;
        }
        // index counts just the components that match, since the decrement sits behind the type
        // test: with index 1 the first match lowers it to 0 and the second is returned. A negative
        // index matches nothing and ends in the report below.
        for (auto& c : object.Components()) {
            const ComponentType* t = ComponentRegistry::Global().TypeOf(*c);
            if (t && t->IsA(type) && index-- == 0) return c.get();
        }
        Error("no component '" + type->name + "' on '" + object.Path() + "'");
        return nullptr;
    }
    // Without a type name in the reference the caller's byType search decides; wanted serves the
    // message alone and is null for an unregistered type.
    Component* c = byType(object);
    if (!c) Error("no component of type '" + std::string(wanted ? wanted->name : "?") + "' on '" + object.Path() + "'");
    return c;
}

json SaveContext::RefTo(const GameObject* object) const {
    if (!object) return nullptr;
    if (root && (object == root || object->IsChildOf(root))) {
        json indices = json::array();
        std::vector<int> path;
        // Walks upwards, so the indices come out deepest first and are reversed below: child 0 of
        // the root's child 2 is collected as 0, 2 and written as [2, 0]. The root itself gives an
        // empty list.
        for (const GameObject* o = object; o != root; o = o->Parent()) path.push_back(o->SiblingIndex());
        for (auto it = path.rbegin(); it != path.rend(); ++it) indices.push_back(*it);
        return {{"ref_index", indices}};
    }
    return {{"id", object->InstanceId()}};
}

std::string RefPath(const json& ref) {
    auto it = ref.is_object() ? ref.find("ref") : ref.end();
    return it != ref.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool ReadObjectRef(const json& j, LoadContext& ctx, std::function<void(GameObject*)> assign) {
    if (j.is_null()) {
        assign(nullptr);
        return true;
    }
    // Checks the shape alone, so true means queued, not resolved; a missing target shows when the
    // fix-up runs.
    if (j.is_object() && ((j.contains("ref") && j["ref"].is_string()) || j.contains("ref_index") || j.contains("id"))) {
        ctx.DeferObjectRef(j, std::move(assign));
        return true;
    }
    ctx.Error("expects a reference {\"ref\": \"Path/To/Object\"}");
    return false;
}

const ComponentType* FindComponentTypeFor(const std::type_info& type) {
    return ComponentRegistry::Global().Find(std::type_index(type));
}

bool FieldCodec<bool>::Read(const json& j, bool& v, LoadContext& ctx) {
    if (j.is_boolean()) {
        v = j.get<bool>();
        return true;
    }
    ctx.Error("expects true or false, got " + JsonFile::Preview(j));
    return false;
}

bool FieldCodec<int>::Read(const json& j, int& v, LoadContext& ctx) {
    if (JsonReader::ToInt(j, v)) return true;
    ctx.Error("expects a whole number, got " + JsonFile::Preview(j));
    return false;
}

bool FieldCodec<float>::Read(const json& j, float& v, LoadContext& ctx) {
    if (JsonReader::ToFloat(j, v)) return true;
    ctx.Error(std::string(j.is_number() ? "expects a number in range" : "expects a number") + ", got " + JsonFile::Preview(j));
    return false;
}

bool FieldCodec<double>::Read(const json& j, double& v, LoadContext& ctx) {
    if (j.is_number()) {
        v = j.get<double>();
        return true;
    }
    ctx.Error("expects a number, got " + JsonFile::Preview(j));
    return false;
}

bool FieldCodec<std::string>::Read(const json& j, std::string& v, LoadContext& ctx) {
    if (j.is_string()) {
        v = j.get<std::string>();
        return true;
    }
    ctx.Error("expects a text, got " + JsonFile::Preview(j));
    return false;
}

namespace {
bool Numbers(const json& j, float* out, size_t min, size_t max, LoadContext& ctx, const char* what) {
    bool ok = j.is_array() && j.size() >= min && j.size() <= max;
    // out may be partly filled when a later element fails, so callers read into a local array and
    // assign the field on success.
    for (size_t i = 0; ok && i < j.size(); ++i) ok = JsonReader::ToFloat(j[i], out[i]);
    if (!ok) ctx.Error(std::string("expects ") + what + ", got " + JsonFile::Preview(j));
    return ok;
}

bool HexColor(const std::string& s, Color& c) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    // The digit check above matters because strtol would accept a sign or stop silently at a bad
    // character. "#FF8000" gives 255, 128 and 0, hence about (1, 0.5, 0), with alpha 1 as there is
    // no fourth pair.
    auto byte = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    c = Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
}
}  // namespace

bool FieldCodec<Vec2>::Read(const json& j, Vec2& v, LoadContext& ctx) {
    float f[2];
    if (!Numbers(j, f, 2, 2, ctx, "[x, y]")) return false;
    v = {f[0], f[1]};
    return true;
}

bool FieldCodec<Vec3>::Read(const json& j, Vec3& v, LoadContext& ctx) {
    // z stays 0 when two numbers are given: [3, 4] reads as (3, 4, 0).
    float f[3] = {0, 0, 0};
    if (!Numbers(j, f, 2, 3, ctx, "[x, y, z]")) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

bool FieldCodec<Color>::Read(const json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        if (HexColor(j.get<std::string>(), v)) return true;
        ctx.Error("expects a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonFile::Preview(j));
        return false;
    }
    // Three numbers leave alpha at 1.
    float f[4] = {1, 1, 1, 1};
    if (!Numbers(j, f, 3, 4, ctx, "a colour [r, g, b, a]")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool FieldCodec<Rect>::Read(const json& j, Rect& v, LoadContext& ctx) {
    float f[4];
    if (!Numbers(j, f, 4, 4, ctx, "[x, y, width, height]")) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine
