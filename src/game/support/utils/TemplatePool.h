#pragma once
/// TemplatePool: copies of one object template kept under a parent and handed out when inactive.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages::game {

/// T is the component the pool hands out, found on the root of each copy. A copy is "available" while its
/// scene object is inactive; the caller activates what it takes. The parent must outlive the pool; the
/// copies belong to the parent's scene. Main thread only.
template <class T>
class TemplatePool {
public:
    /// Makes `capacity` inactive copies of `templ` under `parent`; std::invalid_argument when the
    /// template's root has no T.
    TemplatePool(std::shared_ptr<const Prefab> templ, Transform& parent, std::size_t capacity)
        : _template(std::move(templ)), _parent(&parent) {
        _instantiatedTemplates.reserve(capacity);
        for (std::size_t i = 0; i < capacity; ++i) _instantiatedTemplates.push_back(&Create(false));
    }

    /// The first inactive copy, left inactive; when every copy is active, a new active copy, added.
    T& GetFirstAvailable() {
        for (T* item : _instantiatedTemplates) {
            if (!item->GetSceneObject().ActiveSelf())
                return *item;
        }
        return *_instantiatedTemplates.emplace_back(&Create(true));
    }
    /// Deactivates `item` when it is one of the pool's copies; anything else is left alone.
    void Release(const T& item) {
        if (std::ranges::find(_instantiatedTemplates, &item) != _instantiatedTemplates.end())
            item.GetSceneObject().SetActive(false);
    }
    /// Deactivates every copy.
    void ReleaseAll() {
        for (T* item : _instantiatedTemplates) item->GetSceneObject().SetActive(false);
    }
    /// Sets every copy's local scale to (1, 1, 1).
    void SetAllToScaleOne() {
        for (T* item : _instantiatedTemplates) item->GetTransform().SetLocalScale(Vector3::One());
    }
    /// The active copies in pool order. (A list rather than a filtered view: clang 14 cannot compile the
    /// standard library's range adaptors.)
    std::vector<T*> GetActiveTemplates() const {
        std::vector<T*> active;
        for (T* item : _instantiatedTemplates) {
            if (item->GetSceneObject().ActiveSelf()) active.push_back(item);
        }
        return active;
    }
    /// Number of copies made so far.
    std::size_t Count() const { return _instantiatedTemplates.size(); }

private:
    T& Create(bool active) {
        InstantiateParams params;
        params.parent = _parent;
        SceneObject& copy = _template->Instantiate(params);
        copy.SetActive(active);
        T* item = copy.GetComponent<T>();
        if (item == nullptr)
            throw std::invalid_argument("[TemplatePool] template " + _template->Name() +
                                        " has no component of the pooled type");
        return *item;
    }

    std::vector<T*> _instantiatedTemplates;
    std::shared_ptr<const Prefab> _template;
    Transform* _parent;
};

}  // namespace sixages::game
