/*
 * Reads and sets an object's tint through the registry's JSON conversion. Find keeps the first
 * live component whose type has a "color" field; Get and Set look it up again on each call and do
 * nothing once it is gone.
 */
#include "engine/anim/AnimColorTarget.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

AnimColorTarget AnimColorTarget::Find(GameObject& object) {
    AnimColorTarget t;
    for (auto& c : object.Components()) {
        if (!c->IsAlive()) continue;
        const ComponentType* type = ComponentRegistry::Global().TypeOf(*c);
        if (!type) continue;
        if (const FieldInfo* f = type->FindField("color")) {
            t.component_.Reset(c.get());
            t.field_ = f;
            return t;
        }
    }
    return t;
}

std::optional<Color> AnimColorTarget::Get() const {
    Component* c = component_.Get();
    if (!c || !field_) return std::nullopt;
    SaveContext save;
    nlohmann::json j = field_->write(*c, save);
    Color color;
    LoadContext load;
    // A field named "color" that does not read as one gives no colour, which Animator::Bind
    // reports.
    if (!FieldCodec<Color>::Read(j, color, load)) return std::nullopt;
    return color;
}

void AnimColorTarget::Set(Color color) const {
    Component* c = component_.Get();
    if (!c || !field_) return;
    SaveContext save;
    LoadContext load;
    field_->read(*c, FieldCodec<Color>::Write(color, save), load);
}

}  // namespace engine
