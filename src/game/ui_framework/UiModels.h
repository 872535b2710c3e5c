#pragma once
/// Models of the element mapper: a window's elements by name, one element, and the path that names an
/// element as "<window>.<element>".

#include <map>
#include <string>
#include <vector>

namespace sixages::game {

class IUiElement;

/// One element under its own name.
class ElementData {
public:
    /// Takes the name from `element`, which must outlive this.
    explicit ElementData(IUiElement& element);
    const std::string& Name() const { return _name; }
    IUiElement& Element() const { return *_element; }

private:
    std::string _name;
    IUiElement* _element;
};

/// The elements of one window by name.
class WindowData {
public:
    /// std::invalid_argument "[WindowData] Two elements are called <name> in <window>" for a repeated name.
    WindowData(std::string name, const std::vector<IUiElement*>& elements);
    const std::string& Name() const { return _name; }
    /// std::out_of_range "[WindowData] No element <name> in <window>" when absent.
    IUiElement& GetElement(const std::string& name) const;

private:
    std::string _name;
    std::map<std::string, ElementData> _elements;
};

/// "<window>.<element>", split on full stops with empty parts dropped.
struct Path {
    /// std::invalid_argument "[Path] Path to element not correct: <path>" unless exactly two parts remain.
    explicit Path(const std::string& path);
    std::string Window;
    std::string Element;
};

}  // namespace sixages::game
