/*
 * Builds object trees from JSON and writes them back to JSON for copies. Scenes, named templates,
 * bundle templates and clones go through Builder::Node, which makes an object, its components and
 * its children recursively and handles either parsed form through overloaded helpers such as
 * Member and AsJson. References are queued in a LoadContext during the build; FinishLoad then
 * resolves them and calls OnFieldsLoaded, so it must come after the tree is complete and the
 * resolver can reach its root. For trees outside a scene load Place comes last: it hands over
 * ownership and activates them.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/ObjectTemplate.h"
#include "engine/io/JsonFileDefinitions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using nlohmann::json;

// Follows ref_index from the root: [2, 0] is child 0 of the root's child 2, and an empty list is
// the root itself. Negative or fractional entries, and a step below a missing child, give null.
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

// What the builder reads a node with, for both kinds of parsed file: nlohmann values (copies,
// templates, values handed in) and simdjson's document (scene files). Field codecs take
// nlohmann values, so a document's field value is converted on its own when it is read.
// An object's keys are visited as nlohmann-json keeps them: sorted, a repeated key once with
// its last value; a lookup finds that last value too.
const json* Member(const json& v, std::string_view key) {
    // A pointer here and an optional in the simdjson overload both test as a bool and dereference
    // to the value, so the builder's templates handle either one.
    auto it = v.find(key);
    return it != v.end() ? &*it : nullptr;
}
template <class F>
void ForEachMember(const json& v, F&& f) {
    for (auto& [key, value] : v.items()) f(std::string_view(key), value);
}
template <class F>
void ForEachElement(const json& v, F&& f) {
    for (auto& e : v) f(e);
}
bool IsObject(const json& v) { return v.is_object(); }
bool IsArray(const json& v) { return v.is_array(); }
bool IsString(const json& v) { return v.is_string(); }
std::string Text(const json& v) { return v.get<std::string>(); }

using Element = simdjson::dom::element;

std::optional<Element> Member(Element v, std::string_view key) {
    std::optional<Element> found;
    simdjson::dom::object fields;
    if (v.get(fields) != simdjson::SUCCESS) return found;
    // No early exit on a match, because a later repeat of the key has to win: {"a": 1, "a": 2}
    // yields 2.
    for (simdjson::dom::key_value_pair field : fields)
        if (field.key == key) found = field.value;
    return found;
}
template <class F>
void ForEachMember(Element v, F&& f) {
    simdjson::dom::object fields;
    if (v.get(fields) != simdjson::SUCCESS) return;
    // Most entries have a handful of keys: sorted in place on the stack.
    struct Entry {
        std::string_view key;
        Element value;
    };
    constexpr size_t kInline = 16;
    std::array<Entry, kInline> inlineEntries;
    std::vector<Entry> more;
    const size_t n = fields.size();
    Entry* entries = inlineEntries.data();
    if (n > kInline) {
        more.resize(n);
        entries = more.data();
    }
    size_t count = 0;
    for (simdjson::dom::key_value_pair field : fields) entries[count++] = {field.key, field.value};
    // Stable, so repeats of a key keep the file's order and the last of a run is the file's last.
    // Members b:1, a:2, b:3 sort to a:2, b:1, b:3, and f gets a:2 and b:3.
    std::stable_sort(entries, entries + count, [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (size_t i = 0; i < count; ++i)
        if (i + 1 == count || entries[i + 1].key != entries[i].key) f(entries[i].key, entries[i].value);
}
template <class F>
void ForEachElement(Element v, F&& f) {
    simdjson::dom::array items;
    if (v.get(items) != simdjson::SUCCESS) return;
    for (Element e : items) f(e);
}
// A document's field values converted for the codecs: one value per kind, so that each
// conversion reuses the storage of the one before it.
struct Scratch {
    json list, text, other;
};
// The document is within the depth limit already, so the conversion cannot refuse it.
const json& AsJson(Element v, Scratch& scratch) {
    // The result lives in one of three shared slots, so it holds until the next value of the same
    // kind is converted. A caller has to finish with it, or copy it, before converting another.
    json& into = v.is_array() ? scratch.list : v.is_string() ? scratch.text : scratch.other;
    (void)json_file_detail::DomConverter<json>(std::string_view{}).Convert(v, into);
    return into;
}
const json& AsJson(const json& v, Scratch&) { return v; }
bool IsObject(Element v) { return v.is_object(); }
bool IsArray(Element v) { return v.is_array(); }
bool IsString(Element v) { return v.is_string(); }
std::string Text(Element v) { return std::string(v.get_string().value_unsafe()); }

// Every member in the file's order; a repeated key comes again, so the last one counts.
template <class F>
void ForEachRawMember(const json& v, F&& f) {
    // nlohmann-json has merged repeated keys by now, so just the simdjson overload can hand over a
    // key twice.
    for (auto& [key, value] : v.items()) f(std::string_view(key), &value);
}
template <class F>
void ForEachRawMember(Element v, F&& f) {
    simdjson::dom::object fields;
    if (v.get(fields) != simdjson::SUCCESS) return;
    for (simdjson::dom::key_value_pair field : fields) f(field.key, std::optional<Element>(field.value));
}

// The members of an object node, found in one pass over it.
template <class V>
struct NodeKeys {
    using Ref = decltype(Member(std::declval<const V&>(), std::string_view{}));
    // Ref is a pointer or an optional, so {} means absent. Pointers lead into the parsed node,
    // which has to outlive this object.
    Ref name{}, tag{}, layer{}, active{}, transform{}, rect{}, components{}, children{}, templateName{}, overrides{};

    explicit NodeKeys(const V& node) {
        ForEachRawMember(node, [this](std::string_view key, Ref value) {
            // Overwriting the slot makes a repeated key's last value count. Keys without a slot
            // are passed over silently, unlike unknown transform, rect or component fields, which
            // are reported.
            if (Ref* slot = Slot(key)) *slot = value;
        });
    }

private:
    Ref* Slot(std::string_view key) {
        if (key == "name") return &name;
        if (key == "tag") return &tag;
        if (key == "layer") return &layer;
        if (key == "active") return &active;
        if (key == "transform") return &transform;
        if (key == "rect") return &rect;
        if (key == "components") return &components;
        if (key == "children") return &children;
        if (key == "template") return &templateName;
        if (key == "overrides") return &overrides;
        return nullptr;
    }
};

template <class V>
bool HasMember(const V& v, std::string_view key) {
    return static_cast<bool>(Member(v, key));
}
// The text at key, or empty when it is missing or not a text.
template <class V>
std::string TextMember(const V& v, std::string_view key) {
    auto m = Member(v, key);
    return m && IsString(*m) ? Text(*m) : std::string();
}

}  // namespace

// Holds the state of one build: the context for reports and fix-ups, and the components added so
// far, which FinishLoad needs afterwards. A template named by a node gets a Builder of its own
// with a separate context.
class SceneLoader::Builder {
public:
    Builder(World& world, LoadContext& ctx) : world_(world), ctx_(ctx) {}

    // parentPath is parent's path when the caller knows it; children get theirs passed down
    // rather than walking their parents again.
    template <class V>
    std::unique_ptr<GameObject> Node(const V& node, GameObject* parent, Scene* scene, int depth = 0,
                                     const std::string* parentPath = nullptr) {
        if (!IsObject(node)) {
            ctx_.Error("an object entry is not a JSON object");
            return nullptr;
        }
        // Depth grows through children and through template nesting alike, so a template that
        // includes itself stops at depth 65, the first value refused.
        if (depth > 64) {
            ctx_.Error("objects nested too deep (a template that includes itself?)");
            return nullptr;
        }
        std::string savedPath = ctx_.objectPath;
        std::string walkedPath;
        if (parent && !parentPath) parentPath = &(walkedPath = parent->Path());
        const NodeKeys<V> keys(node);
        std::string name = "GameObject";
        const bool named = ReadName(keys, parentPath, name);
        ctx_.objectPath = parentPath ? *parentPath + "/" + name : name;

        std::unique_ptr<GameObject> obj;
        // A template that cannot be built leaves obj null, and the node then becomes a plain
        // object, so its own components, header and children are still read.
        if (keys.templateName) obj = FromTemplate(keys, *keys.templateName, parent, scene, depth, parentPath);
        if (!obj) {
            // Whether the object gets a rect transform is settled here by the presence of "rect",
            // before its fields are read.
            obj = std::make_unique<GameObject>(world_, name, static_cast<bool>(keys.rect));
            Link(*obj, parent, scene);
            // For a template instance FromTemplate has already read this list, in the template's
            // context.
            ComponentList(*obj, keys.components);
        } else {
            if (named) obj->SetName(name);
        }
        // Has to precede the children, which take activeInHierarchy_ from this object as Header
        // leaves it. On a template instance, keys absent from the node leave the template's
        // settings alone.
        Header(*obj, keys);
        if (auto& children = keys.children) {
            if (!IsArray(*children)) {
                ctx_.Error("'children' is not a list");
            } else {
                // An unnamed template instance keeps its template's name.
                const std::string path = parentPath ? *parentPath + "/" + obj->Name() : obj->Name();
                ForEachElement(*children, [&](const auto& child) {
                    if (auto c = Node(child, obj.get(), scene, depth + 1, &path)) obj->children_.push_back(std::move(c));
                });
            }
        }
        // Later reports belong to the siblings or the parent, so their path is put back.
        ctx_.objectPath = savedPath;
        return obj;
    }

    template <class V>
    void Components(GameObject& obj, const V& node) {
        ComponentList(obj, Member(node, "components"));
    }

    // list is the node's "components" member, if it has one.
    template <class Ref>
    void ComponentList(GameObject& obj, const Ref& list) {
        if (!list) return;
        if (!IsArray(*list)) {
            ctx_.Error("'components' is not a list");
            return;
        }
        ForEachElement(*list, [&](const auto& cj) { Component(obj, cj); });
    }

private:
    // True when the node names its object; a name that is not a text is reported and the
    // object keeps the default.
    template <class V>
    bool ReadName(const NodeKeys<V>& keys, const std::string* parentPath, std::string& name) {
        auto& it = keys.name;
        if (!it) return false;
        // Set before the read, with the default name, so that a report about a bad name still has
        // an object path, such as "Root/GameObject".
        ctx_.objectPath = parentPath ? *parentPath + "/" + name : name;
        ctx_.field = "name";
        const bool ok = FieldCodec<std::string>::Read(AsJson(*it, scratch_), name, ctx_);
        ctx_.field.clear();
        return ok;
    }

    // Sets the upward links alone; the caller puts the object into the parent's children_ or the
    // scene's roots_. A parent's scene takes precedence over the argument.
    static void Link(GameObject& obj, GameObject* parent, Scene* scene) {
        obj.parent_ = parent;
        obj.scene_ = parent ? parent->scene_ : scene;
    }

    template <class V>
    void Header(GameObject& obj, const NodeKeys<V>& keys) {
        if (auto& t = keys.tag) {
            std::string tag;
            ctx_.field = "tag";
            if (FieldCodec<std::string>::Read(AsJson(*t, scratch_), tag, ctx_)) obj.SetTag(tag);
        }
        if (auto& l = keys.layer) {
            int layer = 0;
            ctx_.field = "layer";
            if (FieldCodec<int>::Read(AsJson(*l, scratch_), layer, ctx_)) obj.SetLayer(layer);
        }
        if (auto& a = keys.active) {
            bool active = true;
            ctx_.field = "active";
            if (FieldCodec<bool>::Read(AsJson(*a, scratch_), active, ctx_)) obj.activeSelf_ = active;
        }
        ctx_.field.clear();
        // An active object under an inactive parent gets false. This sets the flag alone; for
        // trees outside a scene load, ActivateTree runs later from Place.
        obj.activeInHierarchy_ = obj.activeSelf_ && (!obj.parent_ || obj.parent_->activeInHierarchy_);
        // Transform comes before rect: SerializeNode writes a rect object's position as [0, 0, z],
        // and the rect's anchoredPosition is then applied after those zeros.
        if (auto& t = keys.transform) TransformFields(obj.GetTransform(), *t);
        if (auto& r = keys.rect) {
            // Null when a node gives "rect" to a template instance whose root was built without
            // one.
            if (auto* rt = obj.GetRectTransform()) RectFields(*rt, *r);
            else ctx_.Error("'rect' on an object built without a rect transform");
        }
    }

    template <class V>
    void TransformFields(Transform& t, const V& j) {
        if (!IsObject(j)) {
            ctx_.Error("'transform' is not an object");
            return;
        }
        ForEachMember(j, [&](std::string_view key, const auto& raw) {
            ctx_.field = "transform.";
            ctx_.field += key;
            const json& value = AsJson(raw, scratch_);
            if (key == "position") {
                Vec3 p;
                if (FieldCodec<Vec3>::Read(value, p, ctx_)) t.SetLocalPosition(p);
            } else if (key == "rotation") {
                float r = 0;
                if (FieldCodec<float>::Read(value, r, ctx_)) t.SetLocalRotation(r);
            } else if (key == "scale") {
                Vec3 s{1, 1, 1};
                // The Vec3 codec would fill the missing z with 0, a zero scale on that axis, so a
                // two-number list is completed before the read.
                const bool flat = value.is_array() && value.size() == 2;
                if (flat) {
                    // [x, y] reads as [x, y, 1], in a list kept between objects.
                    if (!flatScale_.is_array()) flatScale_ = json::array({0, 0, 1});
                    flatScale_[0] = value[0];
                    flatScale_[1] = value[1];
                    flatScale_[2] = 1;
                }
                if (FieldCodec<Vec3>::Read(flat ? flatScale_ : value, s, ctx_)) t.SetLocalScale(s);
            } else {
                ctx_.Error("unknown field");
            }
        });
        ctx_.field.clear();
    }

    template <class V>
    void RectFields(RectTransform& rt, const V& j) {
        if (!IsObject(j)) {
            ctx_.Error("'rect' is not an object");
            return;
        }
        // Keys arrive sorted, so the setters run in the order anchorMax, anchorMin,
        // anchoredPosition, pivot, sizeDelta, however the file lists them.
        ForEachMember(j, [&](std::string_view key, const auto& raw) {
            ctx_.field = "rect.";
            ctx_.field += key;
            Vec2 v;
            if (!FieldCodec<Vec2>::Read(AsJson(raw, scratch_), v, ctx_)) return;
            if (key == "anchorMin") rt.SetAnchorMin(v);
            else if (key == "anchorMax") rt.SetAnchorMax(v);
            else if (key == "pivot") rt.SetPivot(v);
            else if (key == "sizeDelta") rt.SetSizeDelta(v);
            else if (key == "anchoredPosition") rt.SetAnchoredPosition(v);
            else ctx_.Error("unknown field");
        });
        ctx_.field.clear();
    }

    template <class V>
    void Component(GameObject& obj, const V& cj) {
        // The default-made decltype value is the absent form of whichever result Member gives, a
        // null pointer or an empty optional.
        auto typeValue = IsObject(cj) ? Member(cj, "type") : decltype(Member(cj, "type")){};
        if (!typeValue || !IsString(*typeValue)) {
            ctx_.Error("a component entry needs a \"type\" name");
            return;
        }
        std::string typeName = Text(*typeValue);
        const ComponentType* type = ComponentRegistry::Global().Find(typeName);
        if (!type) {
            ctx_.Error("unknown component type '" + typeName + "'");
            return;
        }
        // A type without create cannot be made here, and the two transforms come with the object's
        // construction, so data sets them through "transform" and "rect".
        if (!type->create || typeName == "Transform" || typeName == "RectTransform") {
            ctx_.Error("component type '" + typeName + "' cannot be added from data");
            return;
        }
        // Inside Builder the bare name Component is this method, hence the qualified type. The
        // component is remembered in added_ so that FinishLoad can call its OnFieldsLoaded.
        engine::Component* c = obj.Attach(type->create());
        Fields(*c, *type, cj);
        added_.push_back(Weak<engine::Component>(c));
    }

public:
    template <class V>
    void Fields(engine::Component& c, const ComponentType& type, const V& cj) {
        ForEachMember(cj, [&](std::string_view key, const auto& value) {
            // Override passes its whole entry here, in which type and path pick the target and are
            // no fields.
            if (key == "type" || key == "path") return;
            ctx_.field = type.name;
            ctx_.field += '.';
            ctx_.field += key;
            // Handled ahead of the type's registered fields, whatever the type, and written
            // straight to the member.
            if (key == "enabled") {
                bool e = true;
                if (FieldCodec<bool>::Read(AsJson(value, scratch_), e, ctx_)) c.enabled_ = e;
                return;
            }
            const FieldInfo* f = type.FindField(key);
            if (!f) {
                ctx_.Error("unknown field");
                return;
            }
            // The codec of a Weak field keeps the field's address for its fix-up, so the component
            // has to stay in place until the fix-ups have run.
            f->read(c, AsJson(value, scratch_), ctx_);
        });
        ctx_.field.clear();
    }

    std::vector<Weak<engine::Component>>& Added() { return added_; }

private:
    template <class V>
    std::unique_ptr<GameObject> FromTemplate(const NodeKeys<V>& node, const V& templateName, GameObject* parent,
                                             Scene* scene, int depth, const std::string* parentPath) {
        if (!IsString(templateName)) {
            ctx_.Error("'template' is not a name");
            return nullptr;
        }
        std::string name = Text(templateName);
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
        // root is captured by reference and still null: it is set after the build, and the fix-ups
        // that call this run after that.
        sub.resolveObject = [&root](const json& ref) { return ResolveRelative(root, ref); };
        Builder inner(world_, sub);
        // Built from the parsed file itself: the templates a build reads join a map whose
        // entries keep their place.
        std::unique_ptr<GameObject> obj = inner.Node(*tj, parent, scene, depth + 1, parentPath);
        root = obj.get();
        if (obj) {
            // Overrides and extra components of the instancing node.
            inner.ComponentList(*obj, node.components);
            if (auto& ov = node.overrides; ov && IsArray(*ov))
                ForEachElement(*ov, [&](const auto& o) { inner.Override(*obj, o); });
        }
        // Run here because sub and root end with this method. The added components go to the outer
        // builder instead, whose caller runs FinishLoad, so OnFieldsLoaded waits until the outer
        // references are set too.
        for (auto& f : sub.fixups) f();
        ctx_.errors += sub.errors;
        for (auto& w : inner.Added()) added_.push_back(w);
        return obj;
    }

public:
    template <class V>
    void Override(GameObject& root, const V& o) {
        if (!IsObject(o) || !HasMember(o, "type")) {
            ctx_.Error("an override needs \"path\" and \"type\"");
            return;
        }
        std::string path = ".";
        if (auto p = Member(o, "path")) {
            ctx_.field = "override.path";
            const bool ok = FieldCodec<std::string>::Read(AsJson(*p, scratch_), path, ctx_);
            ctx_.field.clear();
            if (!ok) return;
        }
        GameObject* target = path == "." || path.empty() ? &root : root.Find(path);
        if (!target) {
            ctx_.Error("override path '" + path + "' not found");
            return;
        }
        std::string typeName = TextMember(o, "type");
        const ComponentType* type = ComponentRegistry::Global().Find(typeName);
        engine::Component* comp = nullptr;
        // The first component that passes IsA is taken; a second one of the same type on that
        // object cannot be reached by an override.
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
        // Uses the component's own registered type, which may differ from the one named, so the
        // field lookup covers what that type registers. The match above has shown that it is
        // registered.
        Fields(*comp, *ComponentRegistry::Global().TypeOf(*comp), o);
    }

private:
    World& world_;
    LoadContext& ctx_;
    std::vector<Weak<engine::Component>> added_;
    Scratch scratch_;
    json flatScale_;
};

namespace {

void FinishLoad(LoadContext& ctx, std::vector<Weak<Component>>& added) {
    // The context's fix-ups come before the first callback, so OnFieldsLoaded can use references
    // to objects anywhere in the load.
    for (auto& f : ctx.fixups) f();
    ctx.fixups.clear();
    for (auto& w : added)
        if (Component* c = w.Get()) {
            // An exception becomes a report, so one failing component does not keep the others
            // from their callback. Just types derived from std::exception are caught.
            try {
                c->OnFieldsLoaded();
            } catch (const std::exception& e) {
                ctx.Error(std::string("OnFieldsLoaded of ") + c->TypeName() + " threw: " + e.what());
            }
        }
}

}  // namespace

template <class V>
void SceneLoader::BuildFrom(World& world, Scene& scene, const V& doc, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    // An id is looked up in the whole world, and one that belongs to something other than a
    // GameObject counts as missing. Other references are taken as paths within the scene.
    ctx.resolveObject = [&scene, &world](const json& ref) -> GameObject* {
        if (ref.contains("id") && ref["id"].is_number_unsigned())
            return dynamic_cast<GameObject*>(world.FindByInstanceId(ref["id"].get<uint64_t>()));
        return scene.Find(RefPath(ref));
    };
    auto objects = IsObject(doc) ? Member(doc, "objects") : decltype(Member(doc, "objects")){};
    if (!objects || !IsArray(*objects)) {
        ctx.Error("a scene file needs an \"objects\" list");
        return;
    }
    SceneLoader::Builder b(world, ctx);
    ForEachElement(*objects, [&](const auto& node) {
        // Roots join the scene as they are built. The resolver searches the scene, so FinishLoad
        // has to wait until the loop is done.
        if (auto obj = b.Node(node, nullptr, &scene)) scene.roots_.push_back(std::move(obj));
    });
    FinishLoad(ctx, b.Added());
}

void SceneLoader::Build(World& world, Scene& scene, const json& doc, const std::string& file) {
    BuildFrom(world, scene, doc, file);
}

void SceneLoader::BuildDocument(World& world, Scene& scene, const SceneDocument& doc, const std::string& file) {
    if (const simdjson::dom::element* dom = doc.Dom()) BuildFrom(world, scene, *dom, file);
    else BuildFrom(world, scene, *doc.Json(), file);
}

GameObject* SceneLoader::Place(World& world, std::unique_ptr<GameObject> obj, GameObject* parent) {
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->SetSceneRecursive(parent->GetScene());
        parent->children_.push_back(std::move(obj));
    } else {
        // With no active scene, Node linked the tree to a null scene; an "Untitled" one is made
        // here and set on the whole tree.
        Scene* scene = world.ActiveScene() ? world.ActiveScene() : &world.CreateScene("Untitled");
        raw->parent_ = nullptr;
        raw->SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(obj));
    }
    // Last, so that activation finds the tree already in its parent or scene.
    world.ActivateTree(*raw);
    return raw;
}

GameObject* SceneLoader::InstantiateTemplate(World& world, std::string_view name, GameObject* parent) {
    LoadContext ctx;
    ctx.file = "template " + std::string(name);
    // The one-member node made below holds no reference of its own; those inside the template
    // resolve through FromTemplate's context.
    ctx.resolveObject = [](const json&) -> GameObject* { return nullptr; };
    SceneLoader::Builder b(world, ctx);
    json node = {{"template", std::string(name)}};
    auto obj = b.Node(node, parent, parent ? parent->GetScene() : world.ActiveScene());
    // Node answers an unknown template with a plain object, so a non-null result does not show
    // that the template exists. The second lookup does, and without a template that object is
    // dropped before it is placed.
    if (!obj || !SceneFiles::Of(world).TemplateJson(name)) return nullptr;
    FinishLoad(ctx, b.Added());
    return Place(world, std::move(obj), parent);
}

GameObject* SceneLoader::Instantiate(World& world, const ObjectTemplate& objectTemplate, GameObject* parent) {
    const json* node = objectTemplate.Node();
    if (!node) {
        Log::Error("Template '" + objectTemplate.Name() + "' cannot be instantiated: " +
                   (objectTemplate.Bundle() ? "its bundle was unloaded with its objects" : "it was not loaded"));
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = "template " + objectTemplate.Name() +
               (objectTemplate.Bundle() ? " of bundle " + objectTemplate.Bundle()->Name() : std::string());
    // References inside the template are relative to its root, as for a named template.
    GameObject* root = nullptr;
    ctx.resolveObject = [&root](const json& ref) { return ResolveRelative(root, ref); };
    SceneLoader::Builder b(world, ctx);
    auto obj = b.Node(*node, parent, parent ? parent->GetScene() : world.ActiveScene());
    if (!obj) return nullptr;
    // Must be set before FinishLoad, whose fix-ups read root through the captured reference.
    root = obj.get();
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
        // x and y are left to the rect's anchoredPosition; z has no place there, since the rect's
        // members are pairs.
        node["transform"] = {{"position", json::array({0, 0, t.LocalPosition().z})}};
    } else {
        node["transform"] = {{"position", FieldCodec<Vec3>::Write(t.LocalPosition(), ctx)}};
    }
    node["transform"]["rotation"] = t.LocalRotation();
    node["transform"]["scale"] = FieldCodec<Vec3>::Write(t.LocalScale(), ctx);
    json comps = json::array();
    for (auto& c : o.Components()) {
        // The transform was written above, and Builder::Component refuses its type in a component
        // list. Components no longer alive are left out.
        if (c.get() == &t || !c->IsAlive()) continue;
        const ComponentType* type = ComponentRegistry::Global().TypeOf(*c);
        if (!type) {
            Log::Warning("Copy of '" + o.Path() + "' leaves out an unregistered component " + c->TypeName());
            continue;
        }
        json cj = {{"type", type->name}};
        if (!c->Enabled()) cj["enabled"] = false;
        // The key is the field's registered name, which Fields looks up again with FindField when
        // the copy is built.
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
    // A reference that leaves the copied tree was written as an id and leads to the original's
    // target; one inside the tree was written as ref_index and is walked from the copy's root.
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
