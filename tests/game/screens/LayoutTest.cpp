// The screens a player meets (the menu, the start pop-up, the HUD in play, the in-game menu, the question),
// laid out at phone sizes in both orientations, with and without a notch: every drawn element inside the safe
// area, no two neighbours over each other, no text running out of its box (the HUD's counters at their
// widest, "999/999") and every button a finger's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "engine/render/DeviceTypes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/screens/hud/PauseButton.h"
#include "game/screens/hud/ResourceView.h"
#include "game/screens/menus/MainMenu.h"
#include "game/screens/menus/MenuViews.h"
#include "game/screens/popups/ConsentPopUp.h"
#include "game/screens/popups/InGameMenu.h"
#include "game/screens/popups/StartPopUp.h"
#include "game/ui_framework/CustomButton.h"
#include "game/ui_framework/UiExtensions.h"

namespace sixages::game {
namespace {

// A finger's minimum, 48 pixels on a 360-pixel-wide phone, in the canvases' 1080-wide reference units.
constexpr float kTouchTarget = 48.0f * 1080.0f / 360.0f;
constexpr float kSlack = 0.5f;  // pixels of rounding

std::string SizeName(Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x + a.width > b.x + kSlack && b.x + b.width > a.x + kSlack && a.y + a.height > b.y + kSlack &&
           b.y + b.height > a.y + kSlack;
}

std::string PathOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent != nullptr ? PathOf(parent->GetSceneObject()) + "/" + object.Name() : object.Name();
}

// The active objects below `root` that draw something; the stretched backdrops of the screens are left out.
void Drawn(SceneObject& root, std::vector<SceneObject*>& out) {
    Transform& transform = root.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.GetChild(i).GetSceneObject();
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        if (child.GetComponent<Graphic>() != nullptr) {
            out.push_back(&child);
        }
        Drawn(child, out);
    }
}

// Checks `roots` (the views of one screen): what each draws lies in the safe area, siblings that draw keep
// apart, so do the `apart` elements of different views, no text is wider than its box, and every button is
// big enough to hit.
void CheckScreen(const std::string& screen, const std::vector<SceneObject*>& roots,
                 const std::vector<SceneObject*>& apart) {
    SCOPED_TRACE(screen);
    Canvas::UpdateLayouts();
    const Rect safe = SafeArea::ScreenRect();
    std::vector<SceneObject*> drawn;
    for (SceneObject* root : roots) Drawn(*root, drawn);
    ASSERT_FALSE(drawn.empty());
    for (SceneObject* object : drawn) {
        const Rect r = object->GetComponent<RectTransform>()->WorldRect();
        EXPECT_TRUE(Inside(r, safe)) << PathOf(*object) << " at " << r.x << "," << r.y << " " << r.width
                                     << "x" << r.height << " leaves the safe area";
        if (const auto* text = object->GetComponent<Text>()) {
            const Rect box = object->GetComponent<RectTransform>()->GetRect();
            // Wrapping lines must fit the height; a line that cannot wrap (no space, or wrapping off) the
            // width.
            const bool oneLine = !text->Wrap() || text->GetText().find(' ') == std::string::npos;
            EXPECT_TRUE(text->PreferredHeight() <= box.height + kSlack &&
                        (!oneLine || text->PreferredWidth() <= box.width + kSlack))
                << PathOf(*object) << " \"" << text->GetText() << "\" runs out of its box";
        }
        if (object->GetComponent<Selectable>() != nullptr) {
            const float scale = Canvas::Of(*object)->ScaleFactor();
            EXPECT_GE(std::min(r.width, r.height) / scale + kSlack, kTouchTarget)
                << PathOf(*object) << " is smaller than a finger";
        }
        for (SceneObject* other : drawn) {
            if (other < object && other->GetTransform().Parent() == object->GetTransform().Parent()) {
                EXPECT_FALSE(Overlap(r, other->GetComponent<RectTransform>()->WorldRect()))
                    << PathOf(*object) << " overlaps " << PathOf(*other);
            }
        }
    }
    for (SceneObject* a : apart) {
        for (SceneObject* b : apart) {
            if (a < b) {
                EXPECT_FALSE(Overlap(a->GetComponent<RectTransform>()->WorldRect(),
                                     b->GetComponent<RectTransform>()->WorldRect()))
                    << PathOf(*a) << " overlaps " << PathOf(*b);
            }
        }
    }
}

SceneObject& Child(SceneObject& object, const std::string& name) {
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (t.GetChild(i).GetSceneObject().Name() == name)
            return t.GetChild(i).GetSceneObject();
    }
    throw std::out_of_range(name + " is not a child of " + object.Name());
}

class Layout : public LevelFlowFixture {
protected:
    static void SetUpTestSuite() {
        LevelFlowFixture::SetUpTestSuite();
        RegisterMenuViews();
    }
    void TearDown() override {
        Canvas::SetScreenSize({540, 960});
        SafeArea::SetConfiguredInsets({});
        LevelFlowFixture::TearDown();
    }
};

TEST_F(Layout, EveryScreenFitsTheSafeAreaAtPhoneSizesInBothOrientations) {
    const std::vector<Vector2> sizes = {{360, 640},   {540, 960}, {1080, 1920},
                                        {1440, 3200}, {960, 540}, {2560, 1440}};
    Start();
    // The main menu's template over a canvas of its own, as the menu scene lays it out.
    InstantiateParams params;
    params.scene = SceneManager::Main().GetActiveScene();
    SceneObject& menuCanvas = PrefabLibrary::Main().Load("ui/MenuCanvas")->Instantiate(params);
    params.parent = &menuCanvas.GetTransform();
    SceneObject& menu = PrefabLibrary::Main().Load("ui/MainMenu")->Instantiate(params);
    SceneObject& menuContent = Child(menu, "Content");
    SceneObject& start = Game<StartPopUpView>()->GetSceneObject();
    for (const Vector2 size : sizes) {
        const bool landscape = size.x > size.y;
        const EdgeInsets notch = landscape ? EdgeInsets{size.x * 0.05f, 0, size.x * 0.05f, size.y * 0.03f}
                                           : EdgeInsets{0, size.y * 0.04f, 0, size.y * 0.02f};
        for (const EdgeInsets& insets : {EdgeInsets{}, notch}) {
            const std::string at = SizeName(size) + (insets == EdgeInsets{} ? "" : " notch");
            Canvas::SetScreenSize(size);
            SafeArea::SetConfiguredInsets(insets);
            CheckScreen("menu " + at, {&menuContent},
                        {&Child(menuContent, "Title"), &Child(menuContent, "Panel")});
            CheckScreen("start " + at, {&Child(start, "Content")}, {});
        }
    }
    menuCanvas.SetActive(false);
    PressOk();
    auto resources = Game<ResourceView>();
    resources->AmountResourceText().SetText("999/999");
    resources->KilledEnemiesText().SetText("999/999");
    SceneObject& bar = Child(resources->GetSceneObject(), "Bar");
    SceneObject& pause = Game<PauseButtonView>()->GetSceneObject();
    for (const Vector2 size : sizes) {
        const std::string at = SizeName(size);
        Canvas::SetScreenSize(size);
        SafeArea::SetConfiguredInsets({size.x * 0.03f, size.y * 0.04f, size.x * 0.03f, 0});
        CheckScreen("hud " + at, {&resources->GetSceneObject(), &pause}, {&bar, &Child(pause, "Button")});
    }
    Click(Game<PauseButtonView>()->Button());
    ASSERT_EQ(LocalWindow(), "InGameMenu");
    SceneObject& paused = Child(Game<InGameMenuView>()->GetSceneObject(), "Content");
    for (const Vector2 size : sizes) {
        const std::string at = SizeName(size);
        Canvas::SetScreenSize(size);
        SafeArea::SetConfiguredInsets({0, size.y * 0.04f, 0, size.y * 0.02f});
        CheckScreen("in-game menu " + at, {&paused}, {});
    }
    UiExtensions::OpenQuestionPopUp(game->GetContainer().GetSignalBus(),
                                    MainMenuViewController::kNewGameQuestion, [](bool) {});
    SceneObject& question = Child(Game<ConsentPopUpTarget>()->GetSceneObject(), "Content");
    for (const Vector2 size : sizes) {
        Canvas::SetScreenSize(size);
        SafeArea::SetConfiguredInsets({});
        CheckScreen("question " + SizeName(size), {&question}, {});
    }
}

}  // namespace
}  // namespace sixages::game
