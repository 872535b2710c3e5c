/*
 * Checks that UI components can be written in JSON templates and arrive on the scene objects with
 * the fields given there. Each test passes a JSON text to the fixture, which parses it, reads it
 * as a prefab and instantiates it into the fixture's scene; the test then looks at the components
 * or at the error. The component types have to be registered before a template is read, which the
 * fixture's constructor sees to. Errors are expected to name the template and the member or place
 * in it that is wrong.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/TemplateError.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace sixages {
namespace {

class UiComponents : public ::testing::Test {
protected:
    // This runs for each test, so registering has to work again when the types are already known.
    UiComponents() { RegisterUiComponents(); }
    // The objects are destroyed in the destructor's body, while the scene and the prefab library
    // are both still alive.
    ~UiComponents() override { scene_.DestroyAll(); }

    // No file is read: "menu.json" is only the name that errors report as their source. The object
    // returned belongs to the scene and lives until the scene destroys it.
    SceneObject& Instantiate(const char* json) {
        const auto prefab =
            Prefab::Read(nlohmann::json::parse(json), TemplateSite{"menu.json", ""}, library_);
        InstantiateParams params;
        params.scene = &scene_;
        return prefab->Instantiate(params);
    }

    PrefabLibrary library_{"."};
    Scene scene_{"ui"};
};

// One template covers the components together because some fields link objects: the button names
// "Exit" as its target, an object listed after it and beside it, not under it. Fields that the
// template leaves out keep their defaults, also inside a nested block such as the button's
// colours.
TEST_F(UiComponents, TemplatesCarryTheUiComponentsWithTheirFields) {
    SceneObject& menu = Instantiate(R"({
        "name": "Menu",
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "sortingOrder": 3, "scaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
            {"type": "GraphicRaycaster"},
            {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}
        ],
        "children": [
            {"name": "NewGame", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "anchoredPosition": [0, -40], "sizeDelta": [-80, 120]},
                {"type": "Image", "color": [0.2, 0.4, 0.6], "shape": "RoundedRectangle", "cornerRadius": 24},
                {"type": "Button", "navigation": {"mode": "Explicit", "selectOnDown": "Exit"},
                 "colors": {"pressedColor": [1, 0, 0], "fadeDuration": 0}}
            ]},
            {"name": "Exit", "components": [
                {"type": "RectTransform"},
                {"type": "Text", "text": "Exit", "fontSize": 32, "alignment": "MiddleCenter", "wrap": false,
                 "raycastTarget": false},
                {"type": "Selectable", "interactable": false, "navigation": {"mode": "Vertical", "wrapAround": true}}
            ]}
        ]})");
    const auto& canvas = *menu.GetComponent<Canvas>();
    EXPECT_EQ(canvas.SortingOrder(), 3);
    EXPECT_EQ(canvas.ScaleMode(), CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(canvas.ReferenceResolution(), (Vector2{1080, 1920}));
    EXPECT_EQ(canvas.MatchWidthOrHeight(), 1.0f);
    EXPECT_NE(menu.GetComponent<sixages::GraphicRaycaster>(), nullptr);
    EXPECT_FALSE(menu.GetComponent<CanvasGroup>()->BlocksRaycasts());

    SceneObject& newGame = *menu.Find("NewGame");
    const auto& rect = *newGame.GetComponent<RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -40}));
    EXPECT_EQ(rect.SizeDelta(), (Vector2{-80, 120}));
    const auto& image = *newGame.GetComponent<UiImage>();
    // The template gives three numbers for the colour; the alpha left out becomes 1.
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // The shape shows through its sprite: the rounded rectangle is drawn sliced, so that its
    // corners can keep their radius at any size.
    EXPECT_TRUE(image.GetSprite().Sliced());
    EXPECT_EQ(image.CornerRadius(), 24.0f);
    const auto& button = *newGame.GetComponent<Button>();
    EXPECT_EQ(button.GetNavigation().mode, NavigationMode::Explicit);
    // The name in the template has become a link to the Selectable component on that object, not
    // to the object itself.
    EXPECT_EQ(button.GetNavigation().selectOnDown.Get(), menu.Find("Exit")->GetComponent<Selectable>());
    EXPECT_EQ(button.Colors().pressedColor, Color::Red());
    EXPECT_EQ(button.Colors().fadeDuration, 0.0f);
    EXPECT_EQ(button.Colors().normalColor, Color::White()) << "left out, left at the default";

    SceneObject& exit = *menu.Find("Exit");
    const auto& text = *exit.GetComponent<Text>();
    EXPECT_EQ(text.GetText(), "Exit");
    EXPECT_EQ(text.FontSize(), 32);
    EXPECT_EQ(text.Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(text.Wrap());
    EXPECT_FALSE(text.RaycastTarget());
    // This comes from a plain Selectable, where the button above is found under its own type; both
    // read the same navigation block.
    const auto& selectable = *exit.GetComponent<Selectable>();
    EXPECT_FALSE(selectable.Interactable());
    EXPECT_TRUE(selectable.GetNavigation().wrapAround);
}

// The paths start at the object that carries the scroll view, so the rows are "View/Rows" and not
// "Rows". The children are listed after the components that name them, and the links still have to
// reach them.
TEST_F(UiComponents, AScrollViewNamesItsContentAndViewportByPath) {
    SceneObject& list = Instantiate(R"({
        "name": "List",
        "components": [{"type": "RectTransform"}, {"type": "ScrollRect", "content": "View/Rows", "viewport": "View",
                        "horizontal": false}],
        "children": [{"name": "View", "components": [{"type": "RectTransform"}],
                      "children": [{"name": "Rows", "components": [{"type": "RectTransform"}]}]}]})");
    const auto& scroll = *list.GetComponent<ScrollRect>();
    EXPECT_EQ(scroll.Viewport(), list.Find("View")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll.Content(), list.Find("View/Rows")->GetComponent<RectTransform>());
    EXPECT_FALSE(scroll.Horizontal());
    EXPECT_TRUE(scroll.Vertical()) << "left out, left at the default";
}

// An unknown member is an error and not ignored, since a typing mistake would otherwise leave the
// default mode in place unnoticed. The message has to hold both the wrong word and the template's
// name.
TEST_F(UiComponents, AMisspeltNavigationMemberIsReported) {
    try {
        Instantiate(R"({"components": [{"type": "Button", "navigation": {"mdoe": "None"}}]})");
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("mdoe"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("menu.json"), std::string::npos) << e.what();
    }
}

// A font size of a billion once went on to rasterise its glyphs and ran the game out of memory.
TEST_F(UiComponents, AFontSizeOutsideItsRangeIsReportedWithItsPlace) {
    // The sizes are put into the JSON as text, which lets one loop cover zero, a negative number,
    // one far too large and one that is no integer.
    for (const char* size : {"0", "-12", "100000", "24.5"}) {
        try {
            // The joined string is a temporary that lives until the whole statement ends, so the
            // pointer stays valid during the call.
            Instantiate((std::string(R"({"components": [{"type": "Text", "fontSize": )") + size + "}]}").c_str());
            ADD_FAILURE() << "font size " << size << " loaded";
        } catch (const TemplateError& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix and leaves the rest of the message open. The path counts components from 0.
            EXPECT_EQ(std::string(e.what()).rfind("menu.json: /components/0/fontSize: expected an integer", 0), 0u)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace sixages
