// The fitter works in screen pixels: the parent's rectangle is taken through its world corners (an overlay
// canvas's world space is the screen), the safe rectangle is clipped to it and turned into anchor
// fractions of it, so a fitter below a canvas of any scale, or below a panel, still lands on the safe area.
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/ActiveList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Hierarchy.h"
#include "engine/ui/RectTransform.h"

namespace sixages {
namespace {

// Keeps the two inset sources apart, so writing one never loses the other. They are merged per
// edge only when read: if the platform first reports 80 and later 0, a configured 30 takes effect
// again by itself.
struct Stored {
    EdgeInsets configured;
    EdgeInsets platform;
};

Stored& Store() {
    static Stored stored;
    return stored;
}

float Usable(float inset) {
    return std::isfinite(inset) && inset > 0.0f ? inset : 0.0f;
}

// Maps a screen coordinate to an anchor fraction of the parent. The clamp clips the safe area to
// the parent: with a parent from 200 to 600, 300 gives 0.25 and 100 gives 0. An empty parent gives
// 0 instead of dividing by zero.
float Fraction(float value, float start, float length) {
    return length > 0.0f ? std::clamp((value - start) / length, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void SafeArea::Check(const EdgeInsets& insets) {
    const std::pair<const char*, float> edges[] = {
        {"left", insets.left}, {"top", insets.top}, {"right", insets.right}, {"bottom", insets.bottom}};
    for (const auto& [name, value] : edges) {
        // NaN compares false against both bounds, so without the isfinite test it would pass.
        if (!std::isfinite(value) || value < 0.0f || value > kMaxInset) {
            throw std::invalid_argument(std::string("the ") + name + " inset must be a number in 0.." +
                                        std::to_string(static_cast<int>(kMaxInset)) + " pixels");
        }
    }
}

void SafeArea::SetConfiguredInsets(const EdgeInsets& insets) {
    // Throws before the store is touched, so a rejected setting leaves the previous insets in
    // force.
    Check(insets);
    Store().configured = insets;
}

void SafeArea::SetPlatformInsets(const EdgeInsets& insets) {
    Store().platform = {Usable(insets.left), Usable(insets.top), Usable(insets.right), Usable(insets.bottom)};
}

EdgeInsets SafeArea::Insets() {
    const Stored& s = Store();
    return {std::max(s.configured.left, s.platform.left), std::max(s.configured.top, s.platform.top),
            std::max(s.configured.right, s.platform.right), std::max(s.configured.bottom, s.platform.bottom)};
}

Rect SafeArea::ScreenRect() {
    const Vector2 screen = Canvas::ScreenSize();
    const EdgeInsets in = Insets();
    // On a screen 1080 wide, insets of 500 left and 100 right become 360 and 100, leaving a width
    // of 620.
    const float maxX = screen.x / 3.0f;
    const float maxY = screen.y / 3.0f;
    const float left = std::min(in.left, maxX);
    const float bottom = std::min(in.bottom, maxY);
    return {left, bottom, screen.x - left - std::min(in.right, maxX),
            screen.y - bottom - std::min(in.top, maxY)};
}

void SafeAreaFitter::FitAll() {
    for (SafeAreaFitter* fitter : ActiveList<SafeAreaFitter>::Items()) {
        fitter->Fit();
    }
}

void SafeAreaFitter::OnEnable() {
    ActiveList<SafeAreaFitter>::Add(this);
}

void SafeAreaFitter::OnDisable() {
    ActiveList<SafeAreaFitter>::Remove(this);
}

void SafeAreaFitter::Fit() {
    const SceneObject* parentObject = ParentOf(GetSceneObject());
    const RectTransform* parent =
        parentObject != nullptr ? parentObject->GetComponent<RectTransform>() : nullptr;
    // Anchors are fractions of a parent rectangle; without one the element keeps its layout.
    if (parent == nullptr) {
        return;
    }
    const Rect area = parent->WorldRect();
    const Rect safe = SafeArea::ScreenRect();
    RectTransform& rect = RectTransform::Of(GetSceneObject());
    // The setters lay out the subtree again only when a value differs, so refitting an unchanged
    // screen is cheap.
    rect.SetAnchorMin({Fraction(safe.x, area.x, area.width), Fraction(safe.y, area.y, area.height)});
    rect.SetAnchorMax({Fraction(safe.x + safe.width, area.x, area.width),
                       Fraction(safe.y + safe.height, area.y, area.height)});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(Vector2::Zero());
    // The centred pivot and zero position split this evenly: a margin of 10 gives -20, 10 off each
    // side.
    rect.SetSizeDelta({-2.0f * margin_, -2.0f * margin_});
}

}  // namespace sixages
