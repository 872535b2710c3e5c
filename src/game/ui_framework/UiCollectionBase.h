#pragma once
/// UiCollectionBase: the common part of the collections that make their items from one template: making
/// an item through the injecting container, placing it under the root and showing it.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ui_framework/IUiView.h"

namespace sixages::game {

/// TView is a behaviour implementing IUiView (a UiView). The collection is injected by the container of
/// the view that holds it, and makes its items with that container. `prefab` and `collectionRoot` are set
/// before the first item is made.
template <class TView>
class UiCollectionBase : public Behaviour, public IInjectable {
public:
    /// The item template.
    std::shared_ptr<const Prefab> prefab;
    /// The parent of every item.
    Ref<Transform> collectionRoot;

    void Inject(Container& container) override { _container = &container; }

protected:
    /// A new item from `prefab`, injected; std::logic_error "[UiCollection] <object> has no template, root
    /// or container" when one is missing, std::runtime_error "[UiCollection] The template <name> has no
    /// item view" when the template lacks the view.
    TView& Instantiate() {
        if (prefab == nullptr || collectionRoot.Get() == nullptr || _container == nullptr) {
            throw std::logic_error("[UiCollection] " + GetSceneObject().Name() +
                                   " has no template, root or container");
        }
        InstantiateParams params;
        params.scene = &GetSceneObject().GetScene();
        params.container = _container;
        TView* view = prefab->Instantiate(params).template GetComponentInChildren<TView>(true);
        if (view == nullptr) {
            throw std::runtime_error("[UiCollection] The template " + prefab->Name() + " has no item view");
        }
        return *view;
    }

    /// Re-parents `view` under the root, keeping its local placement, and shows it; families then file it.
    virtual void OnCreated(TView& view) {
        view.SetParent(collectionRoot.Get());
        view.Show();
    }

    /// Calls Parametrize with `params` when there are any.
    template <class... TArgs>
    static void Parametrize(TView& view, const TArgs&... params) {
        if constexpr (sizeof...(TArgs) > 0) {
            view.Parametrize(params...);
        }
    }

private:
    Container* _container = nullptr;
};

}  // namespace sixages::game
