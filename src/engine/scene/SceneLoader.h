#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class World;
class Scene;
class GameObject;
class SceneDocument;
class ObjectTemplate;

// Builds object trees from the engine's JSON format (scenes, templates) and copies trees.
//
// Scene file:   {"objects": [NODE, ...]}
// Template file: NODE
// NODE: {"name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//        "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y]},
//        "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//                 "sizeDelta": [w, h], "anchoredPosition": [x, y]},      (makes a RectTransform)
//        "components": [{"type": "TypeName", "enabled": true, "field": value, ...}],
//        "children": [NODE, ...]}
// or     {"template": "Button", "name": ..., "transform": ..., "active": ...,
//         "overrides": [{"path": "Label", "type": "Text", "field": value}], "children": [...]}
// References: {"ref": "Root/Child"} names an object by its path from a scene root (in a
// template, from the template's root, "." being the root itself); add "component": "Type"
// (and "index": n for the n-th of that type) to name a component.
class SceneLoader {
public:
    // Builds the file's objects into scene, not yet alive (the world activates them).
    static void Build(World& world, Scene& scene, const nlohmann::json& doc, const std::string& file);
    // The same from a file's parsed document.
    static void BuildDocument(World& world, Scene& scene, const SceneDocument& doc, const std::string& file);
    // Builds the named template (<template folder>/NAME.json) under parent.
    static GameObject* InstantiateTemplate(World& world, std::string_view name, GameObject* parent = nullptr);
    // Builds a template handed out by a bundle under parent; null after a report when the
    // handle is empty (missing, or its bundle was unloaded with its objects).
    static GameObject* Instantiate(World& world, const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
    // Copies an object tree through the component registry; references inside the copy
    // point into the copy.
    static GameObject* Clone(World& world, const GameObject& original, GameObject* parent = nullptr);
    // The node form of an object tree (used by Clone and by tools).
    static nlohmann::json Serialize(const GameObject& root);

private:
    class Builder;
    template <class V>
    static void BuildFrom(World& world, Scene& scene, const V& doc, const std::string& file);
    static GameObject* Place(World& world, std::unique_ptr<GameObject> obj, GameObject* parent);
};

}  // namespace engine
