#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&, SaveContext&)> write;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    // The registered base, or typeid(void). Found when asked, so a type may register before it.
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::vector<FieldInfo> fields;

    // Own fields first, then the base's.
    const FieldInfo* FindField(std::string_view field) const;
    void ForEachField(const std::function<void(const FieldInfo&)>& f) const;
    bool IsA(const ComponentType* other) const;
    // The base's registration; null when there is none or it has not registered yet.
    const ComponentType* Base() const;

private:
    mutable const ComponentType* base_ = nullptr;
};

// Replaces reflection: each component type registers its name, a factory and its
// serialisable fields once. Scene files, templates, cloning and "type by name" use it.
class ComponentRegistry {
public:
    template <class T>
    class Builder {
    public:
        explicit Builder(ComponentType& t) : type_(t) {}
        template <class V>
        Builder& Field(std::string name, V T::*member) {
            FieldInfo f;
            f.name = name;
            f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx);
            };
            f.write = [member](const Component& c, SaveContext& ctx) {
                return FieldCodec<V>::Write(static_cast<const T&>(c).*member, ctx);
            };
            type_.fields.push_back(std::move(f));
            return *this;
        }
        // A field read and written through accessors (for values kept private or derived).
        template <class V>
        Builder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
            FieldInfo f;
            f.name = name;
            f.read = [set](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                V v{};
                if (!FieldCodec<V>::Read(j, v, ctx)) return false;
                set(static_cast<T&>(c), std::move(v));
                return true;
            };
            f.write = [get](const Component& c, SaveContext& ctx) { return FieldCodec<V>::Write(get(static_cast<const T&>(c)), ctx); };
            type_.fields.push_back(std::move(f));
            return *this;
        }
        template <class B>
        Builder& Base() {
            static_assert(std::is_base_of_v<B, T>);
            type_.baseType = typeid(B);
            return *this;
        }

    private:
        ComponentType& type_;
    };

    static ComponentRegistry& Global();

    template <class T>
    Builder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType& t = Add(name, typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.create = [] { return std::unique_ptr<Component>(Component::Make<T>()); };
        return Builder<T>(t);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    const ComponentType* TypeOf(const Component& c) const { return Find(typeid(c)); }
    std::vector<std::string> Names() const;

private:
    ComponentRegistry();
    ComponentType& Add(const std::string& name, std::type_index type);
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

// Registers the core's transforms, which cannot see the registry from below it.
void RegisterTransformComponents();

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
Component* FieldCodec<Weak<T>>::FindFirstOf(GameObject& go) {
    return go.GetComponent<T>();
}

template <class T>
nlohmann::json FieldCodec<Weak<T>>::Write(const Weak<T>& v, SaveContext& ctx) {
    T* t = v.Get();
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return ctx.RefTo(t);
    } else {
        nlohmann::json j = ctx.RefTo(t->gameObject());
        // Index among same-typed components keeps two of a kind apart.
        int index = 0;
        for (auto& c : t->GetGameObject().Components()) {
            if (c.get() == t) break;
            if (typeid(*c) == typeid(*t)) ++index;
        }
        if (const ComponentType* type = ComponentRegistry::Global().TypeOf(*t)) j["component"] = type->name;
        if (index > 0) j["index"] = index;
        return j;
    }
}

}  // namespace engine
