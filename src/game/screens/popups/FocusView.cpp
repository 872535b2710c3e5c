// The overlay's own canvas sorts above the scene's, and each focused object's canvas one step above the
// overlay's counter, so the last one focused is on top. Components are taken off at once, so an object put
// back is plain again within the same frame.
#include "game/screens/popups/FocusView.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiImage.h"
#include "game/screens/ECameraType.h"

namespace sixages::game {
namespace {

// Dims the scene behind an overlay and raises chosen objects above it. The controller's list of
// focused objects drives the overlay: the first entry switches it on and fades the backdrop in,
// and removing the last fades it out and then switches it off. Focus and Unfocus mirror each
// other, one adding a canvas and a raycaster, the other removing them and stepping the shared
// sorting counter back.
constexpr float kBackdropAlpha = 0.75f;
constexpr float kFade = 0.2f;

}  // namespace

void FocusView::RegisterType() {
    ComponentRegistry::Main()
        .Register<FocusView>("FocusView")
        .Field("canvas", &FocusView::canvas)
        .Field("image", &FocusView::image);
}

void FocusView::SetActiveBack(bool on, std::function<void()> complete) {
    Ref<UiImage> backdrop = image;
    TweenManager::KillAll(backdrop.Get());
    // The fade starts from the backdrop's present alpha, so one cut short at 0.4 goes on from 0.4
    // without a jump. The lambdas hold a Ref, which lets the last one report when the backdrop is
    // gone.
    TweenFloat([backdrop] { return backdrop->Alpha(); }, [backdrop](float a) { backdrop->SetAlpha(a); },
               on ? kBackdropAlpha : 0.0f, kFade,
               TweenTarget(backdrop.Get(), [backdrop] { return backdrop.Get() != nullptr; }))
        .SetIgnoreTimeScale()
        .OnComplete([complete = std::move(complete)] {
            // Calling an empty std::function throws, and `complete` is optional.
            if (complete)
                complete();
        });
}

void FocusViewController::Inject(Container& container) {
    UiController::Inject(container);
    _gameCamera = Ref<Camera>(container.Resolve<Camera>(ECameraType::GameCamera).get());
}

void FocusViewController::Initialize() {
    View->OverlayCanvas().GetSceneObject().SetActive(false);
}

void FocusViewController::Focus(SceneObject& object, std::function<void()> onComplete) {
    if (_focused.empty()) {
        // Must come before the push below, since the empty list is what marks the first object.
        View->OverlayCanvas().GetSceneObject().SetActive(true);
        View->SetActiveBack(true, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
    _focused.emplace_back(&object);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    // The counter starts at 1, so the first object sorts at 2 and a second at 3.
    canvas.SetSortingOrder(++_sortingCounter);
    object.AddComponent<GraphicRaycaster>();
}

void FocusViewController::Unfocus(SceneObject& object) {
    --_sortingCounter;
    if (auto* raycaster = object.GetComponent<GraphicRaycaster>())
        DestroyImmediate(*raycaster);
    if (auto* canvas = object.GetComponent<Canvas>())
        DestroyImmediate(*canvas);
    std::erase_if(_focused, [&](const Ref<SceneObject>& o) { return o.Get() == &object; });
    if (_focused.empty()) {
        // Held as a Ref because the overlay may be destroyed before the fade ends.
        Ref<SceneObject> overlay(&View->OverlayCanvas().GetSceneObject());
        View->SetActiveBack(false, [overlay] {
            if (overlay)
                overlay->SetActive(false);
        });
    }
}

void FocusViewController::UnfocusAll() {
    // The number of passes is fixed up front because the list shrinks as it goes. An entry whose
    // object no longer exists has no components to remove and is just dropped.
    for (std::size_t i = _focused.size(); i > 0; --i) {
        if (SceneObject* first = _focused.front().Get()) {
            Unfocus(*first);
        } else {
            _focused.erase(_focused.begin());
        }
    }
}

}  // namespace sixages::game
