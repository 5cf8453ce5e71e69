#include "engine/scene/SceneLoader.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using nlohmann::json;

GameObject* ResolveRelative(GameObject* root, const json& ref) {
    if (!root) return nullptr;
    if (auto indices = ref.find("ref_index"); indices != ref.end()) {
        if (!indices->is_array()) return nullptr;
        GameObject* at = root;
        for (auto& i : *indices) {
            if (!i.is_number_integer() || i.get<long long>() < 0 || !at) return nullptr;
            at = at->Child(i.get<size_t>());
        }
        return at;
    }
    std::string path = RefPath(ref);
    if (path == "." || path.empty()) return root;
    return root->Find(path);
}

}  // namespace

class SceneLoader::Builder {
public:
    Builder(World& world, LoadContext& ctx) : world_(world), ctx_(ctx) {}

    // parentPath is parent's path when the caller knows it; children get theirs passed down
    // rather than walking their parents again.
    std::unique_ptr<GameObject> Node(const json& node, GameObject* parent, Scene* scene, int depth = 0,
                                     const std::string* parentPath = nullptr) {
        if (!node.is_object()) {
            ctx_.Error("an object entry is not a JSON object");
            return nullptr;
        }
        if (depth > 64) {
            ctx_.Error("objects nested too deep (a template that includes itself?)");
            return nullptr;
        }
        std::string savedPath = ctx_.objectPath;
        std::string walkedPath;
        if (parent && !parentPath) parentPath = &(walkedPath = parent->Path());
        std::string name = "GameObject";
        const bool named = ReadName(node, parentPath, name);
        ctx_.objectPath = parentPath ? *parentPath + "/" + name : name;

        std::unique_ptr<GameObject> obj;
        if (node.contains("template")) obj = FromTemplate(node, parent, scene, depth, parentPath);
        if (!obj) {
            obj = std::make_unique<GameObject>(world_, name, node.contains("rect"));
            Link(*obj, parent, scene);
            Components(*obj, node);
        } else {
            if (named) obj->SetName(name);
        }
        Header(*obj, node);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                ctx_.Error("'children' is not a list");
            } else {
                // An unnamed template instance keeps its template's name.
                const std::string path = parentPath ? *parentPath + "/" + obj->Name() : obj->Name();
                for (auto& child : *it)
                    if (auto c = Node(child, obj.get(), scene, depth + 1, &path)) obj->children_.push_back(std::move(c));
            }
        }
        ctx_.objectPath = savedPath;
        return obj;
    }

    void Components(GameObject& obj, const json& node) {
        auto it = node.find("components");
        if (it == node.end()) return;
        if (!it->is_array()) {
            ctx_.Error("'components' is not a list");
            return;
        }
        for (auto& cj : *it) Component(obj, cj);
    }

private:
    // True when the node names its object; a name that is not a text is reported and the
    // object keeps the default.
    bool ReadName(const json& node, const std::string* parentPath, std::string& name) {
        auto it = node.find("name");
        if (it == node.end()) return false;
        ctx_.objectPath = parentPath ? *parentPath + "/" + name : name;
        ctx_.field = "name";
        const bool ok = FieldCodec<std::string>::Read(*it, name, ctx_);
        ctx_.field.clear();
        return ok;
    }

    static void Link(GameObject& obj, GameObject* parent, Scene* scene) {
        obj.parent_ = parent;
        obj.scene_ = parent ? parent->scene_ : scene;
    }

    void Header(GameObject& obj, const json& node) {
        if (auto t = node.find("tag"); t != node.end()) {
            std::string tag;
            ctx_.field = "tag";
            if (FieldCodec<std::string>::Read(*t, tag, ctx_)) obj.SetTag(tag);
        }
        if (auto l = node.find("layer"); l != node.end()) {
            int layer = 0;
            ctx_.field = "layer";
            if (FieldCodec<int>::Read(*l, layer, ctx_)) obj.SetLayer(layer);
        }
        if (auto a = node.find("active"); a != node.end()) {
            bool active = true;
            ctx_.field = "active";
            if (FieldCodec<bool>::Read(*a, active, ctx_)) obj.activeSelf_ = active;
        }
        ctx_.field.clear();
        obj.activeInHierarchy_ = obj.activeSelf_ && (!obj.parent_ || obj.parent_->activeInHierarchy_);
        if (auto t = node.find("transform"); t != node.end()) TransformFields(obj.GetTransform(), *t);
        if (auto r = node.find("rect"); r != node.end()) {
            if (auto* rt = obj.GetRectTransform()) RectFields(*rt, *r);
            else ctx_.Error("'rect' on an object built without a rect transform");
        }
    }

    void TransformFields(Transform& t, const json& j) {
        if (!j.is_object()) {
            ctx_.Error("'transform' is not an object");
            return;
        }
        for (auto& [key, value] : j.items()) {
            ctx_.field = "transform." + key;
            if (key == "position") {
                Vec3 p;
                if (FieldCodec<Vec3>::Read(value, p, ctx_)) t.SetLocalPosition(p);
            } else if (key == "rotation") {
                float r = 0;
                if (FieldCodec<float>::Read(value, r, ctx_)) t.SetLocalRotation(r);
            } else if (key == "scale") {
                Vec3 s{1, 1, 1};
                const bool flat = value.is_array() && value.size() == 2;
                if (FieldCodec<Vec3>::Read(flat ? json::array({value[0], value[1], 1}) : value, s, ctx_)) t.SetLocalScale(s);
            } else {
                ctx_.Error("unknown field");
            }
        }
        ctx_.field.clear();
    }

    void RectFields(RectTransform& rt, const json& j) {
        if (!j.is_object()) {
            ctx_.Error("'rect' is not an object");
            return;
        }
        for (auto& [key, value] : j.items()) {
            ctx_.field = "rect." + key;
            Vec2 v;
            if (!FieldCodec<Vec2>::Read(value, v, ctx_)) continue;
            if (key == "anchorMin") rt.SetAnchorMin(v);
            else if (key == "anchorMax") rt.SetAnchorMax(v);
            else if (key == "pivot") rt.SetPivot(v);
            else if (key == "sizeDelta") rt.SetSizeDelta(v);
            else if (key == "anchoredPosition") rt.SetAnchoredPosition(v);
            else ctx_.Error("unknown field");
        }
        ctx_.field.clear();
    }

    void Component(GameObject& obj, const json& cj) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            ctx_.Error("a component entry needs a \"type\" name");
            return;
        }
        std::string typeName = cj["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Global().Find(typeName);
        if (!type) {
            ctx_.Error("unknown component type '" + typeName + "'");
            return;
        }
        if (!type->create || typeName == "Transform" || typeName == "RectTransform") {
            ctx_.Error("component type '" + typeName + "' cannot be added from data");
            return;
        }
        engine::Component* c = obj.Attach(type->create());
        Fields(*c, *type, cj);
        added_.push_back(Weak<engine::Component>(c));
    }

public:
    void Fields(engine::Component& c, const ComponentType& type, const json& cj) {
        for (auto& [key, value] : cj.items()) {
            if (key == "type" || key == "path") continue;
            ctx_.field = type.name + "." + key;
            if (key == "enabled") {
                bool e = true;
                if (FieldCodec<bool>::Read(value, e, ctx_)) c.enabled_ = e;
                continue;
            }
            const FieldInfo* f = type.FindField(key);
            if (!f) {
                ctx_.Error("unknown field");
                continue;
            }
            f->read(c, value, ctx_);
        }
        ctx_.field.clear();
    }

    std::vector<Weak<engine::Component>>& Added() { return added_; }

private:
    std::unique_ptr<GameObject> FromTemplate(const json& node, GameObject* parent, Scene* scene, int depth,
                                             const std::string* parentPath) {
        if (!node["template"].is_string()) {
            ctx_.Error("'template' is not a name");
            return nullptr;
        }
        std::string name = node["template"].get<std::string>();
        const json* tj = SceneFiles::Of(world_).TemplateJson(name);
        if (!tj) {
            ctx_.Error("unknown template '" + name + "'");
            return nullptr;
        }
        // References inside the template are relative to its root.
        LoadContext sub;
        sub.file = "template " + name;
        sub.objectPath = ctx_.objectPath;
        GameObject* root = nullptr;
        sub.resolveObject = [&root](const json& ref) { return ResolveRelative(root, ref); };
        Builder inner(world_, sub);
        // Built from the parsed file itself: the templates a build reads join a map whose
        // entries keep their place.
        std::unique_ptr<GameObject> obj = inner.Node(*tj, parent, scene, depth + 1, parentPath);
        root = obj.get();
        if (obj) {
            // Overrides and extra components of the instancing node.
            inner.Components(*obj, node);
            if (auto ov = node.find("overrides"); ov != node.end() && ov->is_array()) {
                for (auto& o : *ov) inner.Override(*obj, o);
            }
        }
        for (auto& f : sub.fixups) f();
        ctx_.errors += sub.errors;
        for (auto& w : inner.Added()) added_.push_back(w);
        return obj;
    }

public:
    void Override(GameObject& root, const json& o) {
        if (!o.is_object() || !o.contains("type")) {
            ctx_.Error("an override needs \"path\" and \"type\"");
            return;
        }
        std::string path = ".";
        if (auto p = o.find("path"); p != o.end()) {
            ctx_.field = "override.path";
            const bool ok = FieldCodec<std::string>::Read(*p, path, ctx_);
            ctx_.field.clear();
            if (!ok) return;
        }
        GameObject* target = path == "." || path.empty() ? &root : root.Find(path);
        if (!target) {
            ctx_.Error("override path '" + path + "' not found");
            return;
        }
        std::string typeName = o["type"].is_string() ? o["type"].get<std::string>() : "";
        const ComponentType* type = ComponentRegistry::Global().Find(typeName);
        engine::Component* comp = nullptr;
        if (type)
            for (auto& c : target->Components())
                if (const ComponentType* t = ComponentRegistry::Global().TypeOf(*c); t && t->IsA(type)) {
                    comp = c.get();
                    break;
                }
        if (!comp) {
            ctx_.Error("override: no component '" + typeName + "' on '" + path + "'");
            return;
        }
        Fields(*comp, *ComponentRegistry::Global().TypeOf(*comp), o);
    }

private:
    World& world_;
    LoadContext& ctx_;
    std::vector<Weak<engine::Component>> added_;
};

namespace {

void FinishLoad(LoadContext& ctx, std::vector<Weak<Component>>& added) {
    for (auto& f : ctx.fixups) f();
    ctx.fixups.clear();
    for (auto& w : added)
        if (Component* c = w.Get()) {
            try {
                c->OnFieldsLoaded();
            } catch (const std::exception& e) {
                ctx.Error(std::string("OnFieldsLoaded of ") + c->TypeName() + " threw: " + e.what());
            }
        }
}

}  // namespace

void SceneLoader::Build(World& world, Scene& scene, const json& doc, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    ctx.resolveObject = [&scene, &world](const json& ref) -> GameObject* {
        if (ref.contains("id") && ref["id"].is_number_unsigned())
            return dynamic_cast<GameObject*>(world.FindByInstanceId(ref["id"].get<uint64_t>()));
        return scene.Find(RefPath(ref));
    };
    auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (!doc.is_object() || objects == doc.end() || !objects->is_array()) {
        ctx.Error("a scene file needs an \"objects\" list");
        return;
    }
    SceneLoader::Builder b(world, ctx);
    for (auto& node : *objects)
        if (auto obj = b.Node(node, nullptr, &scene)) scene.roots_.push_back(std::move(obj));
    FinishLoad(ctx, b.Added());
}

GameObject* SceneLoader::Place(World& world, std::unique_ptr<GameObject> obj, GameObject* parent) {
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->SetSceneRecursive(parent->GetScene());
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* scene = world.ActiveScene() ? world.ActiveScene() : &world.CreateScene("Untitled");
        raw->parent_ = nullptr;
        raw->SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(obj));
    }
    world.ActivateTree(*raw);
    return raw;
}

GameObject* SceneLoader::InstantiateTemplate(World& world, std::string_view name, GameObject* parent) {
    LoadContext ctx;
    ctx.file = "template " + std::string(name);
    ctx.resolveObject = [](const json&) -> GameObject* { return nullptr; };
    SceneLoader::Builder b(world, ctx);
    json node = {{"template", std::string(name)}};
    auto obj = b.Node(node, parent, parent ? parent->GetScene() : world.ActiveScene());
    if (!obj || !SceneFiles::Of(world).TemplateJson(name)) return nullptr;
    FinishLoad(ctx, b.Added());
    return Place(world, std::move(obj), parent);
}

namespace {

json SerializeNode(const GameObject& o, SaveContext& ctx) {
    json node;
    node["name"] = o.Name();
    if (o.Tag() != "Untagged") node["tag"] = o.Tag();
    if (o.Layer() != 0) node["layer"] = o.Layer();
    if (!o.ActiveSelf()) node["active"] = false;
    const Transform& t = o.GetTransform();
    if (auto* rt = o.GetRectTransform()) {
        node["rect"] = {{"anchorMin", FieldCodec<Vec2>::Write(rt->AnchorMin(), ctx)},
                        {"anchorMax", FieldCodec<Vec2>::Write(rt->AnchorMax(), ctx)},
                        {"pivot", FieldCodec<Vec2>::Write(rt->Pivot(), ctx)},
                        {"sizeDelta", FieldCodec<Vec2>::Write(rt->SizeDelta(), ctx)},
                        {"anchoredPosition", FieldCodec<Vec2>::Write(rt->AnchoredPosition(), ctx)}};
        node["transform"] = {{"position", json::array({0, 0, t.LocalPosition().z})}};
    } else {
        node["transform"] = {{"position", FieldCodec<Vec3>::Write(t.LocalPosition(), ctx)}};
    }
    node["transform"]["rotation"] = t.LocalRotation();
    node["transform"]["scale"] = FieldCodec<Vec3>::Write(t.LocalScale(), ctx);
    json comps = json::array();
    for (auto& c : o.Components()) {
        if (c.get() == &t || !c->IsAlive()) continue;
        const ComponentType* type = ComponentRegistry::Global().TypeOf(*c);
        if (!type) {
            Log::Warning("Copy of '" + o.Path() + "' leaves out an unregistered component " + c->TypeName());
            continue;
        }
        json cj = {{"type", type->name}};
        if (!c->Enabled()) cj["enabled"] = false;
        type->ForEachField([&](const FieldInfo& f) { cj[f.name] = f.write(*c, ctx); });
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) node["components"] = std::move(comps);
    json children = json::array();
    for (auto& ch : o.Children())
        if (ch->IsAlive()) children.push_back(SerializeNode(*ch, ctx));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

}  // namespace

json SceneLoader::Serialize(const GameObject& root) {
    SaveContext ctx;
    ctx.root = &root;
    return SerializeNode(root, ctx);
}

GameObject* SceneLoader::Clone(World& world, const GameObject& original, GameObject* parent) {
    json node = Serialize(original);
    LoadContext ctx;
    ctx.file = "copy of " + original.Path();
    GameObject* root = nullptr;
    ctx.resolveObject = [&root, &world](const json& ref) -> GameObject* {
        if (ref.contains("id") && ref["id"].is_number_unsigned())
            return dynamic_cast<GameObject*>(world.FindByInstanceId(ref["id"].get<uint64_t>()));
        return ResolveRelative(root, ref);
    };
    SceneLoader::Builder b(world, ctx);
    auto obj = b.Node(node, parent, parent ? parent->GetScene() : world.ActiveScene());
    if (!obj) return nullptr;
    root = obj.get();
    FinishLoad(ctx, b.Added());
    return Place(world, std::move(obj), parent);
}

}  // namespace engine
