#pragma once
/// IUiElement: a named element of a view that can be addressed and highlighted.

#include <string>

namespace sixages::game {

/// An addressable part of a view.
class IUiElement {
public:
    virtual ~IUiElement() = default;
    /// The element's name within its view.
    virtual std::string Name() const = 0;
    /// The instance id of the element's scene object. [Range: >= 1]
    virtual int Id() const = 0;
    /// Draws attention to the element.
    virtual void Highlight() = 0;
    /// Takes the highlight away again.
    virtual void Reset() = 0;
};

}  // namespace sixages::game
