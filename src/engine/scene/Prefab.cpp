// A template is read once into a tree of nodes whose component fields are already decoded: instantiating
// only creates objects, adds components and calls the stored setters. References between objects are
// written as paths below the template's root; each instance (and each nested template inside it) gets its
// own path table, so a nested template's references stay inside it.
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"

namespace sixages {

// One object of a template as read from JSON. An empty optional means the template did not give
// that setting, so applying the node leaves the object's current value alone; overriding a nested
// template depends on this. When nested is set, layer, components and children stay empty, because
// ReadNode returns before reading them.
struct Prefab::Node {
    struct ComponentEntry {
        // Points into the registry's map, whose entries keep their address when more types are
        // registered.
        const ComponentType* type;
        std::vector<FieldSetter> fields;
    };
    std::optional<std::string> name;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentEntry> components;
    std::vector<Node> children;
    std::shared_ptr<const Prefab> nested;
};

namespace {

using Json = nlohmann::json;

class PathTable final : public IObjectLookup {
public:
    SceneObject* FindObject(const std::string& path) const override {
        const auto it = objects_.find(path);
        return it == objects_.end() ? nullptr : it->second;
    }
    // The first object added under a path keeps it: with two siblings called "Arm", a reference to
    // "Arm" finds the one built earlier.
    void Add(const std::string& path, SceneObject& object) { objects_.emplace(path, &object); }

private:
    std::unordered_map<std::string, SceneObject*> objects_;
};

// A setter call put off until the whole instance exists. It owns nothing: set points into the
// template's nodes and paths into Build::tables, so it must be used while both are alive.
struct PendingField {
    Component* component;
    const FieldSetter* set;
    const PathTable* paths;
};

// Everything one Instantiate call collects before it sets fields and activates.
struct Build {
    // A deque, because adding a table at the end leaves the others where they are. Pending fields
    // hold pointers to tables and BuildNode holds references to them while nested templates add
    // more; a vector could move them.
    std::deque<PathTable> tables;
    std::vector<PendingField> fields;
    std::vector<Component*> components;
};

// Children of the root get no leading slash: "" and "Body" give "Body", then "Body" and "Hand"
// give "Body/Hand".
std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Decodes a setting of the node itself. An empty path table is enough to resolve it, since the
// plain values read this way ignore the lookup.
template <class V>
std::optional<V> ReadOptional(const Json& object, const char* key, const TemplateSite& site, TemplateLoadState& state) {
    if (!object.contains(key)) return std::nullopt;
    return FieldCodec<V>::Read(object[key], site / key, state)(PathTable{});
}

// Decodes the fields now but sets none, as no component exists yet. Each resulting setter can be
// run again for every instance.
Prefab::Node::ComponentEntry ReadComponent(const Json& json, const TemplateSite& site, TemplateLoadState& state) {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        site.Fail("a component needs a \"type\"");
    }
    const std::string typeName = json["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Main().Find(typeName);
    if (type == nullptr) (site / "type").Fail("unknown component type \"" + typeName + "\"");
    Prefab::Node::ComponentEntry entry{type, {}};
    for (const auto& [key, value] : json.items()) {
        if (key == "type") continue;
        const auto field = type->fields.find(key);
        if (field == type->fields.end()) (site / key).Fail(typeName + " has no field \"" + key + "\"");
        entry.fields.push_back(field->second(value, site / key, state));
    }
    return entry;
}

void CheckKeys(const Json& json, const TemplateSite& site, std::initializer_list<const char*> allowed) {
    for (const auto& item : json.items()) {
        const std::string& key = item.key();  // a named variable: lambdas may not capture structured bindings
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end()) {
            (site / key).Fail("unknown member \"" + key + "\"");
        }
    }
}

// Reads a node and its descendants depth first, adding each object's path to paths and, through
// the codecs, each object reference to state. The two are compared by Prefab::Read once the tree
// is complete.
Prefab::Node ReadNode(const Json& json, const TemplateSite& site, const std::string& path, TemplateLoadState& state,
                      std::vector<std::string>& paths, PrefabLibrary& library) {
    if (!json.is_object()) site.Fail("expected an object");
    Prefab::Node node;
    node.name = ReadOptional<std::string>(json, "name", site, state);
    node.active = ReadOptional<bool>(json, "active", site, state);
    node.position = ReadOptional<Vector3>(json, "position", site, state);
    node.rotation = ReadOptional<Quaternion>(json, "rotation", site, state);
    node.scale = ReadOptional<Vector3>(json, "scale", site, state);
    // Recorded before the nested case returns, so references may name an object that holds a
    // nested template. Objects inside that template are not added, which keeps them out of reach
    // from here.
    paths.push_back(path);
    if (json.contains("prefab")) {
        // A node that nests a template may override these settings but cannot add components,
        // children or a layer.
        CheckKeys(json, site, {"prefab", "name", "active", "position", "rotation", "scale"});
        const Json& key = json["prefab"];
        if (!key.is_string()) (site / "prefab").Fail("expected a template key");
        node.nested = library.Load(key.get<std::string>(), site / "prefab");
        return node;
    }
    CheckKeys(json, site, {"name", "layer", "active", "position", "rotation", "scale", "components", "children"});
    if (json.contains("layer")) node.layer = detail::ReadLayer(json["layer"], site / "layer");
    for (const char* list : {"components", "children"}) {
        if (json.contains(list) && !json[list].is_array()) (site / list).Fail("expected a list");
    }
    if (json.contains("components")) {
        for (std::size_t i = 0; i < json["components"].size(); ++i) {
            node.components.push_back(ReadComponent(json["components"][i], site / "components" / i, state));
        }
    }
    if (json.contains("children")) {
        for (std::size_t i = 0; i < json["children"].size(); ++i) {
            const TemplateSite childSite = site / "children" / i;
            const Json& child = json["children"][i];
            // The child has not been checked yet, so its name is looked at cautiously here; the
            // recursive call reports a child that is not an object.
            const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                         ? child["name"].get<std::string>()
                                         : "";
            node.children.push_back(ReadNode(child, childSite, ChildPath(path, name), state, paths, library));
        }
    }
    return node;
}

// The node's own name comes first, then the nested template's, then the default.
std::string NodeName(const Prefab::Node& node) {
    if (node.name) return *node.name;
    return node.nested ? node.nested->Name() : "GameObject";
}

// The node's own flag wins over that of the nested template's root; with neither given, the object
// is active.
bool NodeActive(const Prefab::Node& node) {
    if (node.active) return *node.active;
    return node.nested ? node.nested->Root().active.value_or(true) : true;
}

// Sets just what the node gives. For a nested template it runs twice on the same object: if the
// inner root has position [0, 1, 0] and scale [2, 2, 2] and the outer node has position [5, 0, 0],
// the object ends with position [5, 0, 0] and scale [2, 2, 2].
void ApplyTransform(const Prefab::Node& node, SceneObject& object) {
    Transform& transform = object.GetTransform();
    if (node.layer) object.SetLayer(*node.layer);
    if (node.position) transform.SetLocalPosition(*node.position);
    if (node.rotation) transform.SetLocalRotation(*node.rotation);
    if (node.scale) transform.SetLocalScale(*node.scale);
}

// Declared ahead because BuildContent and BuildNode call each other down the tree.
void BuildNode(const Prefab::Node& node, SceneObject& object, const std::string& path, PathTable& table, Build& build);

// The object's own content: settings, components, children. The object's active flag is left to the caller.
void BuildContent(const Prefab::Node& node, SceneObject& object, const std::string& path, PathTable& table,
                  Build& build) {
    ApplyTransform(node, object);
    for (const auto& entry : node.components) {
        Component& component = entry.type->add(object);
        build.components.push_back(&component);
        // Queued rather than set, because a field may refer to an object that is built later. The
        // table stored is that of the template the component came from, so its paths resolve
        // there.
        for (const auto& field : entry.fields) build.fields.push_back({&component, &field, &table});
    }
    for (const auto& child : node.children) {
        const std::string name = NodeName(child);
        SceneObject& childObject = object.CreateChild(name);
        BuildNode(child, childObject, ChildPath(path, name), table, build);
        childObject.SetActive(NodeActive(child));
    }
}

// A nested template builds into the object with a path table of its own, then the node's overrides apply.
void BuildNode(const Prefab::Node& node, SceneObject& object, const std::string& path, PathTable& table, Build& build) {
    // The object is entered in the enclosing template's table under its path; a nested template
    // also enters it in its own table as "", so both can refer to it.
    table.Add(path, object);
    if (!node.nested) {
        BuildContent(node, object, path, table, build);
        return;
    }
    PathTable& own = build.tables.emplace_back();
    own.Add("", object);
    BuildContent(node.nested->Root(), object, "", own, build);
    // Must follow the nested content, whose root settings would otherwise replace this node's
    // overrides.
    ApplyTransform(node, object);
}

}  // namespace

Prefab::Prefab(std::unique_ptr<Node> root) : root_(std::move(root)) {}

// Defined where Node is complete, which deleting the root node requires.
Prefab::~Prefab() = default;

std::shared_ptr<const Prefab> Prefab::Read(const nlohmann::json& document, const TemplateSite& site,
                                           PrefabLibrary& library) {
    TemplateLoadState state{library.AssetsRoot(), {}};
    std::vector<std::string> paths;
    auto root = std::make_unique<Node>(ReadNode(document, site, "", state, paths, library));
    // Checked after the whole tree is read, since a reference may name an object written further
    // down. A path that matches nothing fails at the place where it was written.
    for (const auto& [path, refSite] : state.objectRefs) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
            refSite.Fail("no object \"" + path + "\" in this template");
        }
    }
    return std::make_shared<const Prefab>(std::move(root));
}

const std::string& Prefab::Name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string fallback = "GameObject";
    return root_->name ? *root_->name : (root_->nested ? root_->nested->Name() : fallback);
}

// Works in a fixed order: create the root inactive, build the tree, set fields, place the root,
// inject, activate. Components therefore have their fields and dependencies before the root is
// switched on.
SceneObject& Prefab::Instantiate(const InstantiateParams& params) const {
    // Checked before anything is created, so a refused call leaves no object behind. When both are
    // given, the parent is used and the scene is ignored.
    if (params.parent == nullptr && params.scene == nullptr) {
        throw std::invalid_argument("Instantiating \"" + Name() + "\" needs a parent or a scene");
    }
    const std::string name = NodeName(*root_);
    SceneObject& root = params.parent != nullptr ? params.parent->GetSceneObject().CreateChild(name)
                                                 : params.scene->CreateObject(name);
    root.SetActive(false);
    Build build;
    BuildNode(*root_, root, "", build.tables.emplace_back(), build);
    // By now each path table is full, so references resolve whichever way they point in the tree.
    // Fields are set in the order their components were added.
    for (const PendingField& field : build.fields) (*field.set)(*field.component, *field.paths);
    // Placed after the build so that the caller's values replace the template's. Giving just a
    // position keeps the template's rotation.
    if (params.position) root.GetTransform().SetPosition(*params.position);
    if (params.rotation) root.GetTransform().SetRotation(*params.rotation);
    if (params.container != nullptr) {
        // Covers components from nested templates too, as they are collected in the same list.
        // Those that are not IInjectable are passed over, and without a container nothing is
        // injected.
        for (Component* component : build.components) {
            if (auto* injectable = dynamic_cast<IInjectable*>(component)) params.container->Inject(*injectable);
        }
    }
    // Restores the template's own flag, so a template marked inactive yields an inactive instance.
    root.SetActive(NodeActive(*root_));
    return root;
}

}  // namespace sixages
