// A root canvas sets its own Transform (origin at the screen's bottom-left, no rotation, the scale factor
// as scale) and its RectTransform (bottom-left anchors and pivot, the screen size in canvas units), so that
// the ordinary RectTransform layout places everything under it in screen pixels. The list of running
// canvases keeps the order they were enabled in, which breaks ties between equal sort orders.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Hierarchy.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace sixages {
namespace {

Vector2& Screen() {
    static Vector2 size{540.0f, 960.0f};
    return size;
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) {
        root = parent;
    }
    return root->RootScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) {
            break;
        }
        canvas = parent;
    }
    return *canvas;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = ParentOf(*at)) {
        if (Canvas* canvas = RunningComponent<Canvas>(*at)) {
            return canvas;
        }
    }
    return nullptr;
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return ActiveList<Canvas>::Items();
}

Vector2 Canvas::ScreenSize() {
    return Screen();
}

void Canvas::SetScreenSize(Vector2 pixels) {
    Screen() = pixels;
}

void Canvas::UpdateLayouts() {
    for (Canvas* canvas : ActiveList<Canvas>::Items()) {
        if (canvas->IsRootCanvas()) {
            canvas->FitToScreen();
        }
    }
    OrientationLayout::ApplyAll();
    SafeAreaFitter::FitAll();
}

void Canvas::OnEnable() {
    ActiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(this);
}

float Canvas::RootScaleFactor() const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return constantScaleFactor_;
    }
    const Vector2 screen = Screen();
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_));
}

void Canvas::FitToScreen() {
    const float scale = RootScaleFactor();
    Transform& transform = GetTransform();
    transform.SetPosition(Vector3::Zero());
    transform.SetRotation(Quaternion::Identity());
    transform.SetLocalScale({scale, scale, 1.0f});
    RectTransform& rect = RectTransform::Of(GetSceneObject());
    rect.SetAnchorMin(Vector2::Zero());
    rect.SetAnchorMax(Vector2::Zero());
    rect.SetPivot(Vector2::Zero());
    rect.SetAnchoredPosition(Vector2::Zero());
    rect.SetSizeDelta(Screen() / scale);
    rect.ApplyLayout();
}

const Canvas* Canvas::ParentCanvas() const {
    const SceneObject* parent = ParentOf(GetSceneObject());
    return parent != nullptr ? Of(*parent) : nullptr;
}

}  // namespace sixages
