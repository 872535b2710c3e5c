// Navigation and colour blocks are written as JSON objects whose members may each be left out; a member
// left out keeps the default of a new selectable. Enumerations are written by value name.
#include "engine/ui/UiComponents.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace sixages {
namespace {
// A glyph is rasterised at the font size: beyond a screen's height a size is a mistake in the template.
constexpr int kMaxFontSize = 1024;
}  // namespace

// The names templates use for a canvas's scale mode. Like the other name tables it is built on the
// first call and handed out by reference, and it has to be specialised before any code that would
// instantiate the general template for this type. The keys are part of the template format, so
// renaming one breaks templates that use it.
template <>
const std::map<std::string, CanvasScaleMode>& EnumNames<CanvasScaleMode>::Values() {
    static const std::map<std::string, CanvasScaleMode> names{
        {"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}};
    return names;
}

// A shape added to SpriteShape also needs an entry here before a template can name it.
template <>
const std::map<std::string, SpriteShape>& EnumNames<SpriteShape>::Values() {
    static const std::map<std::string, SpriteShape> names{{"Rectangle", SpriteShape::Rectangle},
                                                          {"RoundedRectangle", SpriteShape::RoundedRectangle},
                                                          {"Circle", SpriteShape::Circle},
                                                          {"Ring", SpriteShape::Ring}};
    return names;
}

// Templates hold the names, not the numbers, so the enumerators' order, on which the alignment
// arithmetic in Text.cpp depends, stays out of the format.
template <>
const std::map<std::string, TextAnchor>& EnumNames<TextAnchor>::Values() {
    static const std::map<std::string, TextAnchor> names{
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}

template <>
const std::map<std::string, NavigationMode>& EnumNames<NavigationMode>::Values() {
    static const std::map<std::string, NavigationMode> names{{"None", NavigationMode::None},
                                                             {"Horizontal", NavigationMode::Horizontal},
                                                             {"Vertical", NavigationMode::Vertical},
                                                             {"Automatic", NavigationMode::Automatic},
                                                             {"Explicit", NavigationMode::Explicit}};
    return names;
}

namespace {

// Member `key` of the object `j`, decoded as a V, or `fallback` when it is left out.
template <class V>
Decoded<V> Member(const nlohmann::json& j, const TemplateSite& site, TemplateLoadState& state,
                  const std::string& key, V fallback) {
    // Either way the caller gets a function of the lookup, so given and omitted members are
    // combined alike. The key extends the site, so the member is read under its own place in the
    // template.
    if (!j.contains(key)) {
        return detail::Constant(std::move(fallback));
    }
    return FieldCodec<V>::Read(j.at(key), site / key, state);
}

}  // namespace

// Reads a navigation block in two steps: the JSON is decoded at once, and the returned function
// builds the value when it is given an object lookup, which is what the references to other
// selectables wait for.
template <>
struct FieldCodec<Navigation> {
    static Decoded<Navigation> Read(const nlohmann::json& j, const TemplateSite& site,
                                    TemplateLoadState& state) {
        // Member treats an absent key as a default, so a misspelt one would go unnoticed without
        // this list. A new member has to be added both here and to the reads below.
        site.At(j).AllowOnly(
            {"mode", "wrapAround", "selectOnUp", "selectOnDown", "selectOnLeft", "selectOnRight"});
        const Navigation defaults;
        auto mode = Member(j, site, state, "mode", defaults.mode);
        auto wrap = Member(j, site, state, "wrapAround", defaults.wrapAround);
        // The type is spelled out because `{}` gives the compiler nothing to deduce it from; an
        // omitted direction is an empty reference.
        auto up = Member<Ref<Selectable>>(j, site, state, "selectOnUp", {});
        auto down = Member<Ref<Selectable>>(j, site, state, "selectOnDown", {});
        auto left = Member<Ref<Selectable>>(j, site, state, "selectOnLeft", {});
        auto right = Member<Ref<Selectable>>(j, site, state, "selectOnRight", {});
        // Captures by copy, as the function outlives this call. The values fill Navigation by
        // position, and the four directions share one type, so a swapped pair would still compile.
        return [=](const IObjectLookup& lookup) {
            return Navigation{mode(lookup), wrap(lookup), up(lookup),
                              down(lookup), left(lookup), right(lookup)};
        };
    }
};

// Works in the same two steps as the navigation codec. A block that gives only "pressedColor"
// keeps the other four colours, the multiplier and the fade duration of a default ColorBlock.
template <>
struct FieldCodec<ColorBlock> {
    static Decoded<ColorBlock> Read(const nlohmann::json& j, const TemplateSite& site,
                                    TemplateLoadState& state) {
        site.At(j).AllowOnly({"normalColor", "highlightedColor", "pressedColor", "selectedColor",
                              "disabledColor", "colorMultiplier", "fadeDuration"});
        const ColorBlock d;
        auto normal = Member(j, site, state, "normalColor", d.normalColor);
        auto highlighted = Member(j, site, state, "highlightedColor", d.highlightedColor);
        auto pressed = Member(j, site, state, "pressedColor", d.pressedColor);
        auto selected = Member(j, site, state, "selectedColor", d.selectedColor);
        auto disabled = Member(j, site, state, "disabledColor", d.disabledColor);
        auto multiplier = Member(j, site, state, "colorMultiplier", d.colorMultiplier);
        auto fade = Member(j, site, state, "fadeDuration", d.fadeDuration);
        // The five colours are one type matched by position, so their order here must follow the
        // declaration of ColorBlock.
        return [=](const IObjectLookup& lookup) {
            return ColorBlock{normal(lookup),   highlighted(lookup), pressed(lookup), selected(lookup),
                              disabled(lookup), multiplier(lookup),  fade(lookup)};
        };
    }
};

// Unlike the blocks above, an omitted member has no default here: it stays an empty optional, so
// that "not given" can be told from a given zero vector. A placement with only "pivot" has one
// filled member and four empty ones.
template <>
struct FieldCodec<RectPlacement> {
    static Decoded<RectPlacement> Read(const nlohmann::json& j, const TemplateSite& site,
                                       TemplateLoadState& state) {
        site.At(j).AllowOnly({"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
        // Captures by reference because it is called only within Read; the functions it returns
        // outlive the call and therefore hold their decoded value by copy.
        const auto read = [&](const char* key) -> Decoded<std::optional<Vector2>> {
            if (!j.contains(key)) {
                return detail::Constant(std::optional<Vector2>());
            }
            Decoded<Vector2> value = FieldCodec<Vector2>::Read(j.at(key), site / key, state);
            return [value](const IObjectLookup& lookup) { return std::optional<Vector2>(value(lookup)); };
        };
        auto anchorMin = read("anchorMin");
        auto anchorMax = read("anchorMax");
        auto pivot = read("pivot");
        auto position = read("anchoredPosition");
        auto size = read("sizeDelta");
        return [=](const IObjectLookup& lookup) {
            return RectPlacement{anchorMin(lookup), anchorMax(lookup), pivot(lookup), position(lookup),
                                 size(lookup)};
        };
    }
};

namespace {

// Registers T with the "enabled" field and returns the builder, so the caller can chain the type's
// own fields onto it.
template <class T>
ComponentTypeBuilder<T> RegisterBehaviour(const char* name) {
    auto builder = ComponentRegistry::Main().Register<T>(name);
    builder.Field("enabled", &Behaviour::SetEnabled);
    return builder;
}

// Takes the finished chain as its argument, so the fields shared by graphics are added after the
// type's own.
template <class T>
void RegisterGraphic(ComponentTypeBuilder<T> builder) {
    builder.Field("color", &Graphic::SetColor).Field("raycastTarget", &Graphic::SetRaycastTarget);
}

// Uses plain Register rather than RegisterBehaviour because AddSelectableFields already adds
// "enabled".
template <class T>
void RegisterSelectable(const char* name) {
    AddSelectableFields(ComponentRegistry::Main().Register<T>(name).Type());
}

}  // namespace

// The builder is typed as Selectable whatever the real component is, since these setters belong to
// Selectable and its base. The type must therefore derive from Selectable, and must not have been
// given "enabled" already.
void AddSelectableFields(ComponentType& type) {
    ComponentTypeBuilder<Selectable>(type)
        .Field("enabled", &Behaviour::SetEnabled)
        .Field("interactable", &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::SetTargetGraphic)
        .Field("navigation", &Selectable::SetNavigation)
        .Field("colors", &Selectable::SetColors);
}

void RegisterUiComponents() {
    // Registered directly, without the "enabled" field that RegisterBehaviour would add.
    ComponentRegistry::Main()
        .Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Field("sizeDelta", &RectTransform::SetSizeDelta);
    // "scaleFactor" sets the constant factor, which is not the same thing as the current
    // ScaleFactor() that texts are rasterised by.
    RegisterBehaviour<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::SetOverrideSorting)
        .Field("scaleMode", &Canvas::SetScaleMode)
        .Field("scaleFactor", &Canvas::SetConstantScaleFactor)
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight);
    RegisterBehaviour<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
    RegisterBehaviour<GraphicRaycaster>("GraphicRaycaster");
    RegisterBehaviour<SafeAreaFitter>("SafeAreaFitter").Field("margin", &SafeAreaFitter::SetMargin);
    RegisterBehaviour<OrientationLayout>("OrientationLayout")
        .Field("landscape", &OrientationLayout::SetLandscape);
    // "shape" and "sprite" both replace the image's one sprite, so a template that gives both ends
    // up with whichever is applied last.
    RegisterGraphic(RegisterBehaviour<UiImage>("Image")
                        .Field("shape", &UiImage::SetShape)
                        .Field("sprite", &UiImage::SetSpritePath)
                        .Field("cornerRadius", &UiImage::SetCornerRadius));
    // The lower bound matters as well as the upper: at a font size of 0 or less a Text draws
    // nothing and reports a preferred size of 0.
    RegisterGraphic(RegisterBehaviour<Text>("Text")
                        .Field("text", &Text::SetText)
                        .Field("fontSize", &Text::SetFontSize, IntegerIn{1, kMaxFontSize})
                        .Field("alignment", &Text::SetAlignment)
                        .Field("wrap", &Text::SetWrap));
    RegisterBehaviour<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::SetContent)
        .Field("viewport", &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::SetVertical);
    // Both types take the same fields through AddSelectableFields, so a field added there reaches
    // these two and every other type passed to it.
    RegisterSelectable<Selectable>("Selectable");
    RegisterSelectable<Button>("Button");
}

}  // namespace sixages
