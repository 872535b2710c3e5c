#pragma once
/// Object: what scene objects and components share: a process-wide instance id and a life that ends at the
/// end of the frame after Destroy, or at once with DestroyImmediate.

#include <memory>

namespace sixages {

class Object;

/// Destroys `object` at the end of the frame (ProcessDestroyed); until then it stays whole and usable.
/// Children and components go with a scene object. Destroying again does nothing. A Transform cannot be
/// destroyed (std::invalid_argument): destroy its scene object.
void Destroy(Object& object);
/// Destroys `object` now, as Destroy would at the end of the frame; for tests and teardown.
void DestroyImmediate(Object& object);
/// Destroys everything Destroy queued, including what is queued meanwhile. Called once per frame, last.
void ProcessDestroyed();

/// Base of SceneObject and Component; not copyable. Held by its owner, seen by everyone else through Ref.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Id unique among all objects made by this process. [Range: >= 1]
    int InstanceId() const { return instanceId_; }
    /// Hash code for containers keyed by object; equals the instance id.
    int Hash() const { return instanceId_; }
    /// Whether Destroy or DestroyImmediate was called on this object itself.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Object();

private:
    template <class>
    friend class Ref;
    friend class SceneObject;
    friend void Destroy(Object& object);
    friend void DestroyImmediate(Object& object);
    friend void ProcessDestroyed();

    // Makes every Ref to this object read null; its owner calls it just before freeing it.
    void Expire() { liveness_.reset(); }
    virtual void DestroyNow() = 0;

    std::shared_ptr<const void> liveness_;
    int instanceId_;
    bool destroyPending_ = false;
};

}  // namespace sixages
