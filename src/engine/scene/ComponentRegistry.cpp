/*
 * Keeps one ComponentType per registered C++ type, reachable by name or by type_index. Add creates
 * the records that Register fills in, and the field and IsA queries climb from a type to its bases
 * through Base. Bases are linked on demand, so registration order does not matter, but a query
 * made before a base has registered stops short of it.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    // The most derived type is searched first, so its field hides a base field of the same name;
    // ForEachField visits both.
    for (const ComponentType* t = this; t; t = t->Base())
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

void ComponentType::ForEachField(const std::function<void(const FieldInfo&)>& f) const {
    for (const ComponentType* t = this; t; t = t->Base())
        for (auto& field : t->fields) f(field);
}

bool ComponentType::IsA(const ComponentType* other) const {
    for (const ComponentType* t = this; t; t = t->Base())
        if (t == other) return true;
    return false;
}

const ComponentType* ComponentType::Base() const {
    // Only a successful lookup is remembered. While the base is unregistered, base_ stays null and
    // the next call searches again.
    if (!base_ && baseType != typeid(void)) base_ = ComponentRegistry::Global().Find(baseType);
    return base_;
}

ComponentRegistry::ComponentRegistry() {
    Component::SetTypeNameLookup([](const Component& c) -> const std::string* {
        const ComponentType* t = Global().TypeOf(c);
        return t ? &t->name : nullptr;
    });
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(const std::string& name, std::type_index type) {
    // The builder appends fields, so the old ones are cleared to avoid duplicates. The record
    // itself is reused, which keeps pointers to it valid.
    if (auto it = byType_.find(type); it != byType_.end()) {
        // Registering twice (several worlds in one process) keeps the first.
        it->second->fields.clear();
        return *it->second;
    }
    if (byName_.count(name)) Log::Error("Component type name '" + name + "' registered twice for different types");
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->type = type;
    ComponentType& ref = *t;
    byName_[name] = std::move(t);
    byType_[type] = &ref;
    return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    // byName_ is an ordered map, so the names come out sorted.
    for (auto& [name, t] : byName_) out.push_back(name);
    return out;
}

void RegisterTransformComponents() {
    auto& r = ComponentRegistry::Global();
    r.Register<Transform>("Transform");
    r.Register<RectTransform>("RectTransform").Base<Transform>();
}

}  // namespace engine
