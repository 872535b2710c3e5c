#pragma once
/// ComponentRegistry: the component types templates may name, with the fields each one reads.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace sixages {

/// Sets one field of a component of an instance.
using FieldSetter = std::function<void(Component&, const IObjectLookup&)>;
/// Reads a field's JSON value at load time and returns how to set it on each instance.
using FieldReader = std::function<FieldSetter(const nlohmann::json&, const TemplateSite&, TemplateLoadState&)>;

/// A component type templates can name.
struct ComponentType {
    std::string name;
    /// Adds a new component of this type to an object.
    std::function<Component&(SceneObject&)> add;
    /// Its fields by template name.
    std::map<std::string, FieldReader, std::less<>> fields;
};

template <class T>
class ComponentTypeBuilder;

/// The least value a number field of a template takes.
struct NumberAtLeast {
    float value = 0.0f;
};

/// The range an integer field of a template must lie in, for fields that size what is built from them.
struct IntegerIn {
    int minimum = 0;
    int maximum = 0;
};

/// Component types by name. Modules register their types at start-up; templates are read against it.
class ComponentRegistry {
public:
    /// The registry templates are read against.
    static ComponentRegistry& Main();

    /// Registers T under `name` (again: replaces it) and returns a builder to declare its fields.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name);
    /// The type called `name`; null if none.
    const ComponentType* Find(std::string_view name) const;

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

/// Declares the fields of a registered component type, by member or by setter.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    /// A field stored in a public member (of T or a base of T).
    template <class V, class C>
        requires std::is_base_of_v<C, T>
    ComponentTypeBuilder& Field(std::string name, V C::*member) {
        type_.fields[std::move(name)] = [member](const nlohmann::json& j, const TemplateSite& site,
                                                 TemplateLoadState& state) -> FieldSetter {
            return [member, value = FieldCodec<V>::Read(j, site, state)](Component& c, const IObjectLookup& lookup) {
                static_cast<T&>(c).*member = value(lookup);
            };
        };
        return *this;
    }

    /// A field set through a setter method (of T or a base of T).
    template <class V, class C>
        requires std::is_base_of_v<C, T>
    ComponentTypeBuilder& Field(std::string name, void (C::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        type_.fields[std::move(name)] = [setter](const nlohmann::json& j, const TemplateSite& site,
                                                 TemplateLoadState& state) -> FieldSetter {
            return [setter, value = FieldCodec<Value>::Read(j, site, state)](Component& c, const IObjectLookup& lookup) {
                (static_cast<T&>(c).*setter)(value(lookup));
            };
        };
        return *this;
    }

    /// A number or vector field set through a setter that refuses numbers below `minimum`: the template is
    /// held to the same limit when it loads, so its file and JSON path are named rather than the instance
    /// failing. V is float, Vector2 or Vector3.
    template <class V, class C>
        requires std::is_base_of_v<C, T>
    ComponentTypeBuilder& Field(std::string name, void (C::*setter)(V), NumberAtLeast minimum) {
        type_.fields[std::move(name)] = [setter, minimum](const nlohmann::json& j, const TemplateSite& site,
                                                          TemplateLoadState&) -> FieldSetter {
            const V value = detail::NumbersAtLeast<V>(site.At(j), minimum.value);
            return [setter, value](Component& c, const IObjectLookup&) { (static_cast<T&>(c).*setter)(value); };
        };
        return *this;
    }

    /// An integer field set through a setter, held to `range` when the template loads (a font size, a count
    /// that memory is set aside for), so an absurd value is named with its file and JSON path.
    template <class C>
        requires std::is_base_of_v<C, T>
    ComponentTypeBuilder& Field(std::string name, void (C::*setter)(int), IntegerIn range) {
        type_.fields[std::move(name)] = [setter, range](const nlohmann::json& j, const TemplateSite& site,
                                                        TemplateLoadState&) -> FieldSetter {
            const int value = site.At(j).IntegerIn(range.minimum, range.maximum);
            return [setter, value](Component& c, const IObjectLookup&) { (static_cast<T&>(c).*setter)(value); };
        };
        return *this;
    }

    /// The type being declared, for helpers that add fields common to a family of types.
    ComponentType& Type() const { return type_; }

private:
    ComponentType& type_;
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    ComponentType& type = types_[name];
    type = ComponentType{name, [](SceneObject& object) -> Component& { return object.AddComponent<T>(); }, {}};
    return ComponentTypeBuilder<T>(type);
}

}  // namespace sixages
