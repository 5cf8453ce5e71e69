/*
 * Init walks the configured replacements, checks each one's three texts, finds the live screen,
 * makes a copy beside it and asks the registered screen fields to point at that copy. The field
 * table is shared by the whole program, so the owning classes have to register their fields before
 * Init runs. An entry counts as done when at least one field accepts the copy; otherwise the copy
 * is destroyed and the original is switched on again. The codec at the end turns entries into JSON
 * and back.
 */
#include "core/CustomPrefabsConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace Root {

namespace {

// The function-local static is built on first use, so a registration made during static
// initialisation of another source file still finds a ready table.
std::vector<CustomPrefabsConfig::ScreenField>& Table() {
    static std::vector<CustomPrefabsConfig::ScreenField> fields;
    return fields;
}

// The first active, enabled component of the type (or one derived from it) in the loaded
// scenes, in lookup order.
engine::Component* FirstActiveOfType(engine::World& world, const engine::ComponentType& type) {
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    engine::Component* found = nullptr;
    world.VisitObjects(false, [&](engine::GameObject& object) {
        if (!object.ActiveInHierarchy()) return true;
        for (const auto& c : object.Components()) {
            if (!c->IsAlive() || !c->Enabled()) continue;
            const engine::ComponentType* own = registry.TypeOf(*c);
            if (own && own->IsA(&type)) {
                found = c.get();
                return false;
            }
        }
        return true;
    });
    return found;
}

}  // namespace

const engine::ComponentType* CustomPrefabsConfig::TypeByName(std::string_view name) {
    if (name.empty()) return nullptr;
    return engine::ComponentRegistry::Global().Find(name);
}

void CustomPrefabsConfig::RegisterScreenField(ScreenField field) {
    for (ScreenField& entry : Table()) {
        // Parent class and field name form the key. The field type is not part of it, so
        // registering a field again with another type replaces the entry in its old position.
        if (entry.parentScript == field.parentScript && entry.fieldName == field.fieldName) {
            entry = std::move(field);
            return;
        }
    }
    Table().push_back(std::move(field));
}

const std::vector<CustomPrefabsConfig::ScreenField>& CustomPrefabsConfig::ScreenFields() { return Table(); }

void CustomPrefabsConfig::Init() {
    // Set before the loop, so it tells that Init has run, not that any screen was replaced.
    Initialized = true;
    const std::string context = " (" + gameObject()->Path() + ")";
    const auto error = [&context](const std::string& message) { engine::Log::Error(message + context); };
    engine::World& world = GetWorld();
    for (const CustomPrefab& entry : _customPrefabs) {
        if (entry.NewPrefab.empty()) {
            error("CustomPrefabsConfig: Reference to NewPrefab is empty!");
            continue;
        }
        if (entry.ParentScript.empty()) {
            error("CustomPrefabsConfig: Reference to ParentScript is empty!");
            continue;
        }
        if (entry.OryginalScript.empty()) {
            error("CustomPrefabsConfig: Reference to OryginalScript is empty!");
            continue;
        }
        const engine::ComponentType* screenType = TypeByName(entry.OryginalScript);
        if (!screenType) {
            error("CustomPrefabsConfig: No class named " + entry.OryginalScript + " (Oryginal Script)!");
            continue;
        }
        // Only the existence of the class matters here, because the table is matched by text
        // below. The check tells a misspelt class apart from a class without a fitting field.
        if (!TypeByName(entry.ParentScript)) {
            error("CustomPrefabsConfig: No class named " + entry.ParentScript + " (Parent Script)!");
            continue;
        }
        // Looked up anew for each entry, after earlier entries have switched their originals off.
        // A second entry for the same class therefore finds the next active screen, which can be
        // the first entry's copy.
        engine::Component* screen = FirstActiveOfType(world, *screenType);
        if (!screen) {
            error("CustomPrefabsConfig: Cannot find object of type " + entry.OryginalScript + " in loaded scenes!");
            continue;
        }
        engine::GameObject& original = screen->GetGameObject();
        engine::GameObject* copy = engine::SceneLoader::InstantiateTemplate(world, entry.NewPrefab, original.Parent());
        if (!copy) {
            error("CustomPrefabsConfig: Cannot make the object template " + entry.NewPrefab + "!");
            continue;
        }
        copy->SetName(original.Name() + nameSuffix);
        copy->SetSiblingIndex(original.SiblingIndex());
        original.SetActive(false);

        int assigned = 0;
        for (const ScreenField& field : Table()) {
            // Both texts must match exactly, so a field registered with a base class of the screen
            // is passed over. The loop goes on after a success: a parent with two fields of this
            // class gets both pointed at the copy.
            if (field.parentScript != entry.ParentScript || field.fieldType != entry.OryginalScript) continue;
            if (field.assign && field.assign(*copy)) ++assigned;
        }
        if (assigned > 0) continue;
        // The original was only switched off until now, which is what makes this undo possible.
        original.SetActive(true);
        world.Destroy(copy);
        error("CustomPrefabsConfig: Cannot find field of type " + entry.OryginalScript + " (Oryginal Script) in script " +
              entry.ParentScript + " (Parent Script)!");
    }
}

}  // namespace Root

namespace engine {

bool FieldCodec<Root::CustomPrefab>::Read(const nlohmann::json& j, Root::CustomPrefab& v, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expects a custom template {\"NewPrefab\": .., \"ParentScript\": .., \"OryginalScript\": ..}, got " +
                  JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    for (auto& [key, x] : j.items()) {
        std::string* text = key == "NewPrefab" ? &v.NewPrefab : key == "ParentScript" ? &v.ParentScript
                          : key == "OryginalScript" ? &v.OryginalScript : nullptr;
        if (!text) {
            ctx.Error("unknown custom template field " + key);
            ok = false;
        } else if (!x.is_null()) {
            // The read stands to the left of && so that it runs even after an earlier failure, and
            // one pass reports the problems of several keys. A null value leaves the member as it
            // was.
            ok = FieldCodec<std::string>::Read(x, *text, ctx) && ok;
        }
    }
    return ok;
}

nlohmann::json FieldCodec<Root::CustomPrefab>::Write(const Root::CustomPrefab& v, SaveContext&) {
    return {{"NewPrefab", v.NewPrefab}, {"ParentScript", v.ParentScript}, {"OryginalScript", v.OryginalScript}};
}

}  // namespace engine
