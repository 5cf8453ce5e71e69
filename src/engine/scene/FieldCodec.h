#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/StampedString.h"
#include "engine/core/Weak.h"

namespace engine {

class GameObject;
class Component;
struct ComponentType;

// Read side of a scene or template load: reports errors with file and object path and
// collects references to resolve once every object of the file exists.
class LoadContext {
public:
    std::string file;
    std::string objectPath;
    std::string field;
    int errors = 0;

    void Error(const std::string& message);
    // Resolves a reference object path (or instance id) after the whole file is built.
    std::function<GameObject*(const nlohmann::json& ref)> resolveObject;
    std::vector<std::function<void()>> fixups;

    // Queues a reference fix-up for a Weak<GameObject> or Weak<component>.
    void DeferObjectRef(const nlohmann::json& ref, std::function<void(GameObject*)> assign);
    Component* FindComponentOn(GameObject& object, const nlohmann::json& ref, const ComponentType* wanted,
                               const std::function<Component*(GameObject&)>& byType);
};

// Write side, used to clone objects: references inside the cloned tree are written as
// paths relative to its root, others by instance id.
class SaveContext {
public:
    const GameObject* root = nullptr;
    nlohmann::json RefTo(const GameObject* object) const;
};

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& v, LoadContext& ctx);
    static nlohmann::json Write(const bool& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<int> {
    static bool Read(const nlohmann::json& j, int& v, LoadContext& ctx);
    static nlohmann::json Write(const int& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<float> {
    static bool Read(const nlohmann::json& j, float& v, LoadContext& ctx);
    static nlohmann::json Write(const float& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<double> {
    static bool Read(const nlohmann::json& j, double& v, LoadContext& ctx);
    static nlohmann::json Write(const double& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& v, LoadContext& ctx);
    static nlohmann::json Write(const std::string& v, SaveContext&) { return v; }
};
template <>
struct FieldCodec<StampedString> {
    static bool Read(const nlohmann::json& j, StampedString& v, LoadContext& ctx) {
        std::string read;
        if (!FieldCodec<std::string>::Read(j, read, ctx)) return false;
        v = std::move(read);
        return true;
    }
    static nlohmann::json Write(const StampedString& v, SaveContext&) { return v.str(); }
};
template <>
struct FieldCodec<Vec2> {
    static bool Read(const nlohmann::json& j, Vec2& v, LoadContext& ctx);
    static nlohmann::json Write(const Vec2& v, SaveContext&) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
    static bool Read(const nlohmann::json& j, Vec3& v, LoadContext& ctx);
    static nlohmann::json Write(const Vec3& v, SaveContext&) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& j, Color& v, LoadContext& ctx);
    static nlohmann::json Write(const Color& v, SaveContext&) { return {v.r, v.g, v.b, v.a}; }
};
template <>
struct FieldCodec<Rect> {
    static bool Read(const nlohmann::json& j, Rect& v, LoadContext& ctx);
    static nlohmann::json Write(const Rect& v, SaveContext&) { return {v.x, v.y, v.width, v.height}; }
};

// Enumerations are stored as their integer value.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        int i = 0;
        if (!FieldCodec<int>::Read(j, i, ctx)) return false;
        v = static_cast<E>(i);
        return true;
    }
    static nlohmann::json Write(const E& v, SaveContext&) { return static_cast<int>(v); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static bool Read(const nlohmann::json& j, std::vector<V>& v, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expects a list");
            return false;
        }
        v.clear();
        v.resize(j.size());  // sized first: references fix up elements in place
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) ok = FieldCodec<V>::Read(j[i], v[i], ctx) && ok;
        return ok;
    }
    static nlohmann::json Write(const std::vector<V>& v, SaveContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (auto& e : v) out.push_back(FieldCodec<V>::Write(e, ctx));
        return out;
    }
};

// References to objects and components of the same file: {"ref": "Root/Child"} and
// {"ref": "Root/Child", "component": "TypeName"}; null clears.
bool ReadObjectRef(const nlohmann::json& j, LoadContext& ctx, std::function<void(GameObject*)> assign);
// The "ref" path of a reference; empty when it has none or it is not a text.
std::string RefPath(const nlohmann::json& ref);
const ComponentType* FindComponentTypeFor(const std::type_info& type);

template <class T>
struct FieldCodec<Weak<T>> {
    static bool Read(const nlohmann::json& j, Weak<T>& v, LoadContext& ctx) {
        v.Reset();
        if constexpr (std::is_same_v<T, GameObject>) {
            return ReadObjectRef(j, ctx, [&v](GameObject* o) { v.Reset(o); });
        } else {
            nlohmann::json ref = j;
            const ComponentType* wanted = FindComponentTypeFor(typeid(T));
            return ReadObjectRef(j, ctx, [&v, ref, wanted, &ctx](GameObject* o) {
                if (!o) return;
                Component* c = ctx.FindComponentOn(*o, ref, wanted, [](GameObject& go) -> Component* {
                    return FindFirstOf(go);
                });
                if (auto* t = dynamic_cast<T*>(c)) v.Reset(t);
                else if (c) ctx.Error("component at '" + RefPath(ref) + "' is not of the field's type");
            });
        }
    }
    static nlohmann::json Write(const Weak<T>& v, SaveContext& ctx);

private:
    static Component* FindFirstOf(GameObject& go);
};

}  // namespace engine
