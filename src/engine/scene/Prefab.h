#pragma once
/// Prefab: an object template read from JSON, instantiated into scene objects with their components.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ComponentRegistry.h"

namespace sixages {

class Container;
class PrefabLibrary;
class Scene;

/// Where and how to make an instance.
struct InstantiateParams {
    /// Parent of the new root; null makes it a root of `scene`.
    Transform* parent = nullptr;
    /// Scene of a new root when there is no parent. [Limit: set when parent is null]
    Scene* scene = nullptr;
    /// World position of the root; the template's own when absent.
    std::optional<Vector3> position;
    /// World rotation of the root; the template's own when absent.
    std::optional<Quaternion> rotation;
    /// When set, every component of the instance that is IInjectable is injected from it before Awake.
    Container* container = nullptr;
};

/// An immutable template. Reading it checks everything: unknown component types and fields, values of the
/// wrong type, references to objects the template lacks and missing assets fail with a TemplateError that
/// names the file and the JSON path.
///
/// Format of an object: {"name", "layer" (name or 0..31), "active", "position", "rotation" (Euler degrees),
/// "scale", "components": [{"type": <registered name>, <field>: <value>...}], "children": [objects]}; every
/// member is optional. An object may instead be {"prefab": <template key>} with optional "name", "active",
/// "position", "rotation" and "scale" overriding the nested template's root.
class Prefab {
public:
    /// Reads a template whose root object is `document`; nested templates come from `library`.
    static std::shared_ptr<const Prefab> Read(const nlohmann::json& document, const TemplateSite& site,
                                              PrefabLibrary& library);

    /// The root object's name.
    const std::string& Name() const;
    /// Makes an instance: builds it inactive, sets every field, resolves references, injects, then activates
    /// the root as the template says, so behaviours awake with their fields set. Returns the root.
    SceneObject& Instantiate(const InstantiateParams& params) const;

    /// One object of the template (defined in Prefab.cpp).
    struct Node;
    /// The template's root object.
    const Node& Root() const { return *root_; }

    explicit Prefab(std::unique_ptr<Node> root);
    ~Prefab();

private:
    std::unique_ptr<Node> root_;
};

}  // namespace sixages
