#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class GameObject;
struct ComponentType;
}  // namespace engine

namespace Root {

// One replacement of a framework screen by the project's own version.
struct CustomPrefab {
    std::string NewPrefab;       // object template of the project's screen
    std::string ParentScript;    // the class whose fields refer to the screen (the UI manager's)
    std::string OryginalScript;  // the screen's component class
};

// Puts the project's versions of the UI manager's screens in place of the framework's at
// start-up. Class names come from scene text, so they are looked up in the component
// registry by exact name, and the fields that may take a copy are a fixed table that the
// owning classes fill in: nothing is searched for by a partial name.
class CustomPrefabsConfig : public engine::Component {
public:
    std::string nameSuffix = "_Custom";
    std::vector<CustomPrefab> _customPrefabs;
    const std::vector<CustomPrefab>& CustomPrefabs() const { return _customPrefabs; }

    // Once, after the UI configuration's Init: each entry in order; a bad entry is reported
    // and skipped, leaving the scene as it was.
    void Init();
    bool Initialized = false;

    // The registered component type named exactly `name`; null for any other text.
    static const engine::ComponentType* TypeByName(std::string_view name);

    // A field of a parent class that holds a screen: which class holds it, the screen
    // class it holds, its name, and how to point it at a copy's object (false when the
    // object has no component of the field's type or no parent is loaded).
    struct ScreenField {
        std::string parentScript;
        std::string fieldType;
        std::string fieldName;
        std::function<bool(engine::GameObject& copy)> assign;
    };
    // Adds an entry to the table (a second entry of one parent and field replaces the first).
    static void RegisterScreenField(ScreenField field);
    static const std::vector<ScreenField>& ScreenFields();
};

}  // namespace Root

namespace engine {

// {"NewPrefab": template, "ParentScript": class, "OryginalScript": class}; a key left out is
// an empty reference, which Init reports.
template <>
struct FieldCodec<Root::CustomPrefab> {
    static bool Read(const nlohmann::json& j, Root::CustomPrefab& v, LoadContext& ctx);
    static nlohmann::json Write(const Root::CustomPrefab& v, SaveContext& ctx);
};

}  // namespace engine
