/*
 * Sends taps, presses, moves and submits to a button on a panel and counts the clicks that come
 * back through its OnClick subscription. The tests pin down which input counts as a click, how a
 * submit is shown in the image's tint, and what a button that is not interactable ignores.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"

namespace sixages {
namespace {

class Button : public UiFixture {
protected:
    // The members' initialisers run before this body, so the button already exists when it is
    // subscribed to.
    Button() {
        subscription_ = button_.OnClick().Subscribe([this](Unit) { ++clicks_; });
    }

    sixages::Button& button_ = Panel("button", {100, 100, 200, 80}).AddComponent<sixages::Button>();
    int clicks_ = 0;
    DisposablePtr subscription_;
};

TEST_F(Button, OneClickCallsOnClickOnce) {
    Tap({150, 150});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(Button, OnlyThePrimaryButtonClicks) {
    Tap({150, 150}, 0, 1);
    EXPECT_EQ(clicks_, 0);
    Tap({150, 150}, 2);
    EXPECT_EQ(clicks_, 1) << "a finger counts as the primary button";
}

TEST_F(Button, APressMovedPastTheDragThresholdDoesNotClick) {
    Send(PointerDown({150, 150}));
    Send(PointerMove({165, 150}, {15, 0}));
    // Returning to the starting point does not undo the 15 pixel move that crossed the threshold.
    Send(PointerMove({150, 150}, {-15, 0}));
    Send(PointerUp({150, 150}));
    EXPECT_EQ(clicks_, 0);
    Send(PointerDown({150, 150}));
    Send(PointerMove({155, 150}, {5, 0}));
    Send(PointerUp({155, 150}));
    EXPECT_EQ(clicks_, 1) << "a wobble within the threshold still clicks";
}

TEST_F(Button, SubmitClicksAndShowsThePressedLookForTheFadeDuration) {
    ColorBlock colors;
    colors.pressedColor = Color::Red();
    colors.selectedColor = Color::Blue();
    colors.fadeDuration = 0.0f;
    button_.SetColors(colors);
    button_.Select();
    Send(Submit());
    EXPECT_EQ(clicks_, 1);
    const UiImage& image = *button_.GetSceneObject().GetComponent<UiImage>();
    EXPECT_EQ(image.Tint(), Color::Red());
    colors.fadeDuration = 0.1f;
    button_.SetColors(colors);
    Send(Submit());
    // Three frames make 0.06 s of the 0.1 s fade from blue to red, hence a red part of 0.6.
    Frames(3, 0.02f);
    EXPECT_NEAR(image.Tint().r, 0.6f, 0.01f) << "fading towards the pressed look";
    Frames(20, 0.02f);
    EXPECT_EQ(image.Tint(), Color::Blue()) << "back to the selected look";
}

TEST_F(Button, DoesNothingWhileNotInteractable) {
    button_.SetInteractable(false);
    Tap({150, 150});
    button_.SetInteractable(true);
    // Selected while interactable, so that turning it off has a selection to drop.
    button_.Select();
    button_.SetInteractable(false);
    Send(Submit());
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(EventSystem::Main().CurrentSelectedGameObject(), nullptr)
        << "turning it off drops the selection";
}

}  // namespace
}  // namespace sixages
