#pragma once
/// IUiView: what a controller (or a collection) does with the view it owns.

#include <vector>

namespace sixages {
class Transform;
}  // namespace sixages

namespace sixages::game {

class IUiElement;

/// A view: a piece of UI on a scene object that can be shown, hidden, ordered and re-parented.
class IUiView {
public:
    virtual ~IUiView() = default;
    /// Whether the view was last shown (rather than hidden).
    virtual bool IsShow() const = 0;
    /// Activates the view's scene object.
    virtual void Show() = 0;
    /// Deactivates the view's scene object.
    virtual void Hide() = 0;
    /// The elements on the view's object and its active descendants; valid until the hierarchy changes.
    virtual std::vector<IUiElement*> GetUiElements() const = 0;
    /// Places the view among its siblings counted from the last: 0 is last (drawn on top), 1 just before.
    virtual void SetOrder(int index) = 0;
    /// Hangs the view under `parent` (null: a scene root), keeping its local position, rotation and scale.
    virtual void SetParent(Transform* parent) = 0;
    /// Destroys the view's scene object at the end of the frame.
    virtual void Destroy() = 0;
};

}  // namespace sixages::game
