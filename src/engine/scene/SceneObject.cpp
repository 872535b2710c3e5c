// Ownership follows the hierarchy: a scene owns its roots and an object owns its children and components,
// so re-parenting moves the owning pointer from one list to another and the sibling index is the place in
// that list. Every walk that calls hooks first takes weak references to what it will visit, because a hook
// may add, move or destroy anything; what reads null by then is skipped. Teardown runs over the whole
// subtree in passes (OnDisable, OnDestroy, tied subscriptions) before anything is freed, and every
// reference into the subtree reads null before the first destructor runs.
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sixages {

// Puts the object in no list; CreateChild or Scene::CreateObject does that, and Siblings relies on
// it.
SceneObject::SceneObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(new Transform()) {
    transform_->owner_ = this;
}

// Calls no hooks itself; DestroyNow makes those passes before it frees an object.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        throw std::invalid_argument("Layer must be between 0 and 31");
    }
    layer_ = layer;
}

// Behaviours are synced only when the effective state changes. Under an inactive parent, switching
// a child on gives false before and after, so just the flag is stored; activating the parent later
// syncs the child as part of its subtree.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    if (ActiveInHierarchy() != before) {
        SyncSubtree();
    }
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

// The new child joins this object's scene as the last sibling. The returned reference survives
// growth of children_, since the list holds pointers.
SceneObject& SceneObject::CreateChild(std::string name) {
    children_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *scene_)));
    children_.back()->parent_ = this;
    return *children_.back();
}

// Matches one name per level, starting at the children and ignoring active state. For "a/b" it
// finds child "a", cuts the path to "b" and searches the children of "a". The first sibling with a
// matching name is taken, without going back to try a later one of the same name.
SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    const Owned* candidates = &children_;
    for (;;) {
        const std::size_t slash = path.find('/');
        const auto it = std::ranges::find(*candidates, path.substr(0, slash), &SceneObject::name_);
        if (it == candidates->end()) {
            return nullptr;
        }
        if (slash == std::string_view::npos) {
            return it->get();
        }
        candidates = &(*it)->children_;
        path.remove_prefix(slash + 1);
    }
}

// Moves the whole tree by its root, because an object and its descendants share one scene. A tree
// already there keeps its sibling place.
void SceneObject::DontDestroyOnLoad() {
    SceneObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    if (root->scene_ != &Scene::Persistent()) {
        root->MoveTo(nullptr, Scene::Persistent());
    }
}

// The transform comes first, then the components in the order they were attached. A visitor
// returning true ends the walk, and that true is passed up through the other Visit methods.
bool SceneObject::VisitComponents(const Visitor& visit) const {
    return visit(*transform_) || std::ranges::any_of(components_, [&](const auto& c) { return visit(*c); });
}

bool SceneObject::VisitUp(bool includeInactive, const Visitor& visit) const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
        // An inactive object is skipped without ending the climb, as an ancestor above it may
        // still be active.
        if ((includeInactive || object->ActiveInHierarchy()) && object->VisitComponents(visit)) {
            return true;
        }
    }
    return false;
}

bool SceneObject::VisitDown(bool includeInactive, const Visitor& visit) const {
    // The full climb is made once here, to establish what VisitSubtree takes for granted about its
    // starting object.
    return (includeInactive || ActiveInHierarchy()) && VisitSubtree(includeInactive, visit);
}

// Below an object active in the hierarchy, a child is active in it exactly when it is active itself, so the
// walk checks each object once instead of climbing to the root from each.
bool SceneObject::VisitSubtree(bool includeInactive, const Visitor& visit) const {
    return VisitComponents(visit) || std::ranges::any_of(children_, [&](const auto& child) {
               return (includeInactive || child->activeSelf_) && child->VisitSubtree(includeInactive, visit);
           });
}

// Sync comes last, when the component already has its owner and its place in the list, so hooks
// can find it there. Nothing here touches the component afterwards, since a hook may have
// destroyed it.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    if (Behaviour* behaviour = added.AsBehaviour()) {
        behaviour->Sync();
    }
}

// The component must be one of components_; the transform is held apart from them. Both weak
// references are taken before the first hook, because either hook may destroy the component or
// this whole object.
void SceneObject::RemoveComponent(Component& component) {
    const Ref<SceneObject> self(this);
    const Ref<Component> target(component);
    if (Behaviour* behaviour = component.AsBehaviour()) {
        behaviour->Retire();
        if (target) {
            behaviour->NotifyDestroyed();
        }
    }
    if (!self || !target) {
        return;
    }
    // References to the component must read null before its destructor runs in the erase below.
    component.Expire();
    std::erase_if(components_, [&](const auto& held) { return held.get() == &component; });
}

// The list that owns this object, picked from the current parent_ and scene_. Code that changes
// either must take the object out of its old list first.
SceneObject::Owned& SceneObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

int SceneObject::SiblingIndex() const {
    const Owned& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Owned& siblings = Siblings();
    const int from = SiblingIndex();
    // Out-of-range values go to the ends: -5 becomes 0, and 99 among four siblings becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto first = siblings.begin();
    // Rotating shifts only the siblings between the two places. In A B C D, moving A from 0 to 2
    // gives B C A D, and moving D from 3 to 1 gives A D B C. Equal places change nothing.
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) {
        return;
    }
    // Starts at the new parent itself, so it also catches parent == this. A cycle would leave the
    // objects owning each other, cut off from the scene.
    for (const SceneObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            throw std::invalid_argument(
                "A transform cannot become a child of itself or of its own descendant");
        }
    }
    MoveTo(parent, parent != nullptr ? *parent->scene_ : *scene_);
}

// The order is fixed by Siblings: the object leaves its old list while parent_ and scene_ still
// name it, and joins the new one, in last place, after both have changed. In between, the local
// pointer keeps the subtree alive. SyncSubtree runs last because its hooks may move or destroy
// this object.
void SceneObject::MoveTo(SceneObject* parent, Scene& scene) {
    const bool wasActive = ActiveInHierarchy();
    auto owned = TakeFromOwner();
    parent_ = parent;
    SetSceneOfSubtree(scene);
    Siblings().push_back(std::move(owned));
    transform_->MarkDirty();
    if (ActiveInHierarchy() != wasActive) {
        SyncSubtree();
    }
}

// The caller receives ownership, and dropping the result frees the object with its subtree.
std::unique_ptr<SceneObject> SceneObject::TakeFromOwner() {
    Owned& siblings = Siblings();
    const auto it = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

// Each object stores its own scene_, which CreateChild passes on to new children, so the whole
// subtree must change together.
void SceneObject::SetSceneOfSubtree(Scene& scene) {
    scene_ = &scene;
    for (const auto& child : children_) {
        child->SetSceneOfSubtree(scene);
    }
}

// Lists parents before children as raw pointers, which hold good only until a hook runs.
void SceneObject::CollectSubtree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (const auto& child : children_) {
        child->CollectSubtree(out);
    }
}

void SceneObject::CollectBehaviours(std::vector<Ref<Behaviour>>& out) {
    for (const auto& component : components_) {
        if (Behaviour* behaviour = component->AsBehaviour()) {
            out.emplace_back(behaviour);
        }
    }
    for (const auto& child : children_) {
        child->CollectBehaviours(out);
    }
}

// Behaviours attached by a hook during this walk are not in the list; Attach syncs them itself.
void SceneObject::SyncSubtree() {
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(behaviours);
    for (const auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.Get()) {
            behaviour->Sync();
        }
    }
}

void SceneObject::DestroyNow() {
    if (dying_) {
        return;
    }
    const Ref<SceneObject> self(this);
    std::vector<SceneObject*> subtree;
    CollectSubtree(subtree);
    // Marks the whole subtree before any hook runs, so a hook that destroys this object or one
    // below it returns at once instead of starting a second teardown.
    for (SceneObject* object : subtree) {
        object->dying_ = true;
    }
    // The raw pointers become weak references here, before the hooks can free what they point to.
    const std::vector<Ref<SceneObject>> objects(subtree.begin(), subtree.end());
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(behaviours);

    // Finishes for the whole subtree before the next pass, so by the first NotifyDestroyed every
    // listed behaviour that still exists has been retired.
    for (const auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.Get()) {
            behaviour->Retire();
        }
    }
    for (const auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.Get()) {
            behaviour->NotifyDestroyed();
        }
    }
    for (const auto& ref : objects) {
        if (SceneObject* object = ref.Get()) {
            object->disposables_.Dispose();
        }
    }
    // A hook may have destroyed an ancestor, and this object with it.
    if (!self) {
        return;
    }
    // Hooks may have added, moved or freed objects since the first list was made, so its raw
    // pointers cannot be used again.
    subtree.clear();
    CollectSubtree(subtree);
    for (SceneObject* object : subtree) {
        object->ExpireAll();
    }
    // The returned pointer is a temporary destroyed with this statement, and this object with it,
    // so no member may be used after it.
    TakeFromOwner();  // frees the subtree
}

// Covers one object without its children, which is why DestroyNow calls it for each. The transform
// needs its own call, being outside components_.
void SceneObject::ExpireAll() {
    Expire();
    transform_->Expire();
    for (const auto& component : components_) {
        component->Expire();
    }
}

}  // namespace sixages
