// Colliders are polled, not notified: each step reads every collider's flags, layer and world matrix and
// compares them with what it placed last, so the scene module needs no hooks and a burst of changes between
// two steps costs one update. The matrix of a transform that has not changed is a cached copy, which keeps
// resting colliders cheap.
// A collider that stops taking part (disabled, its object inactive in the hierarchy, or destroyed) leaves
// the collision scene and its contacts are dropped without events on either side, and coming back counts
// as a new contact. A collider that only changed its layer, trigger flag or shape is filtered and tested
// anew, and a pair that no longer touches because of it parts with exits as usual.
// Contacts are kept sorted by the two instance ids, so a step's changes are two set differences and the
// event order does not depend on the broadphase's hash order. Events are collected before any is raised,
// and each delivery checks again that both colliders still take part, since handlers switch colliders
// off, destroy them or add new ones while the events go out.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionScene.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace sixages {
namespace {

bool TakesPart(const Collider& collider) {
    return collider.Enabled() && collider.GetSceneObject().ActiveInHierarchy();
}

// Two colliders that touch, the one with the lower instance id first.
struct Contact {
    std::pair<int, int> ids;
    Collider* first;
    Collider* second;
};

Contact MakeContact(Collider& a, Collider& b) {
    return a.InstanceId() < b.InstanceId() ? Contact{{a.InstanceId(), b.InstanceId()}, &a, &b}
                                           : Contact{{b.InstanceId(), a.InstanceId()}, &b, &a};
}

struct TriggerEvent {
    bool enter;
    Ref<Collider> first;
    Ref<Collider> second;
};

// Adds an event for each contact of `from` that `to` lacks.
void AddDifference(const std::vector<Contact>& from, const std::vector<Contact>& to, bool enter,
                   std::vector<TriggerEvent>& events) {
    std::vector<Contact> difference;
    std::ranges::set_difference(from, to, std::back_inserter(difference), {}, &Contact::ids, &Contact::ids);
    for (const Contact& contact : difference) {
        events.push_back({enter, contact.first, contact.second});
    }
}

class StepGuard {
public:
    explicit StepGuard(bool& stepping) : stepping_(stepping) {
        if (stepping_) {
            throw std::runtime_error("PhysicsWorld::Step cannot be called from a trigger event handler");
        }
        stepping_ = true;
    }
    ~StepGuard() { stepping_ = false; }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

private:
    bool& stepping_;
};

}  // namespace

struct PhysicsWorld::State {
    // What the world placed for one collider, to tell at the next step what changed.
    struct Body {
        explicit Body(Collider& owner) : collider(&owner) {}

        Collider* collider;
        CollisionScene::Volume* volume = nullptr;
        Matrix4x4 matrix;
        int layer = 0;
        int revision = 0;
        int filterEpoch = 0;
    };

    explicit State(PhysicsLayers initialLayers)
        : layers(std::move(initialLayers)),
          scene([this](const Collider& a, const Collider& b) { return CanTouch(a, b); }) {}

    bool CanTouch(const Collider& a, const Collider& b) const {
        const SceneObject& objectA = a.GetSceneObject();
        const SceneObject& objectB = b.GetSceneObject();
        return (a.IsTrigger() || b.IsTrigger()) && !(a.IsStatic() && b.IsStatic()) && &objectA != &objectB &&
               layers.Collide(objectA.Layer(), objectB.Layer());
    }

    void Sync(Body& body) {
        Collider& collider = *body.collider;
        if (!TakesPart(collider)) {
            if (body.volume != nullptr) {
                Leave(body);
            }
            return;
        }
        const Matrix4x4 matrix = collider.GetTransform().LocalToWorldMatrix();
        const int layer = collider.GetSceneObject().Layer();
        const bool changed = collider.revision_ != body.revision;
        if (body.volume == nullptr) {
            body.volume = &scene.Add(collider, collider.WorldShape());
        } else {
            if (changed || matrix != body.matrix) {
                scene.Place(*body.volume, collider.WorldShape());
            }
            if (changed || layer != body.layer || body.filterEpoch != filterEpoch) {
                scene.Refilter(*body.volume);
            }
        }
        body.matrix = matrix;
        body.layer = layer;
        body.revision = collider.revision_;
        body.filterEpoch = filterEpoch;
    }

    void Leave(Body& body) {
        scene.Remove(*body.volume);
        body.volume = nullptr;
        std::erase_if(contacts, [&body](const Contact& contact) {
            return contact.first == body.collider || contact.second == body.collider;
        });
    }

    std::vector<TriggerEvent> UpdateContacts() {
        std::vector<Contact> touching;
        for (const auto& [a, b] : scene.OverlappingPairs()) {
            touching.push_back(MakeContact(*a, *b));
        }
        std::ranges::sort(touching, {}, &Contact::ids);
        std::vector<TriggerEvent> events;
        AddDifference(contacts, touching, false, events);
        AddDifference(touching, contacts, true, events);
        contacts = std::move(touching);
        return events;
    }

    static void Deliver(bool enter, const Ref<Collider>& target, const Ref<Collider>& other) {
        Collider* to = target.Get();
        const Collider* from = other.Get();
        if (to == nullptr || from == nullptr || !TakesPart(*to) || !TakesPart(*from)) {
            return;
        }
        (enter ? to->enter_ : to->exit_).OnNext(other);
    }

    PhysicsLayers layers;
    CollisionScene scene;
    std::vector<Body> bodies;
    std::vector<Contact> contacts;
    // Bumped by SetLayers, so that every body is filtered anew.
    int filterEpoch = 0;
    bool stepping = false;
};

PhysicsWorld::PhysicsWorld(PhysicsLayers layers) : state_(std::make_unique<State>(std::move(layers))) {}

PhysicsWorld::~PhysicsWorld() {
    for (const State::Body& body : state_->bodies) {
        body.collider->world_ = nullptr;
        body.collider->slot_ = -1;
    }
}

PhysicsWorld& PhysicsWorld::Main() {
    static PhysicsWorld world;
    return world;
}

const PhysicsLayers& PhysicsWorld::Layers() const {
    return state_->layers;
}

void PhysicsWorld::SetLayers(PhysicsLayers layers) {
    state_->layers = std::move(layers);
    ++state_->filterEpoch;
}

void PhysicsWorld::Step() {
    const StepGuard guard(state_->stepping);
    for (State::Body& body : state_->bodies) {
        state_->Sync(body);
    }
    for (const TriggerEvent& event : state_->UpdateContacts()) {
        State::Deliver(event.enter, event.first, event.second);
        State::Deliver(event.enter, event.second, event.first);
    }
}

std::vector<ColliderShape> PhysicsWorld::ColliderShapes() const {
    std::vector<ColliderShape> shapes;
    for (const State::Body& body : state_->bodies) {
        if (body.volume != nullptr) {
            shapes.push_back(CollisionScene::PlacedShape(*body.volume));
        }
    }
    return shapes;
}

void PhysicsWorld::Register(Collider& collider) {
    collider.slot_ = static_cast<int>(state_->bodies.size());
    state_->bodies.emplace_back(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    auto& bodies = state_->bodies;
    State::Body& body = bodies[static_cast<std::size_t>(collider.slot_)];
    if (body.volume != nullptr) {
        state_->Leave(body);
    }
    body = bodies.back();
    body.collider->slot_ = collider.slot_;
    bodies.pop_back();
}

}  // namespace sixages
