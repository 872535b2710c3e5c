/*
 * Indexes a window's elements by name and splits the paths that address them. Names are copied
 * when WindowData is built, so GetElement does not see a later rename.
 */
#include "game/ui_framework/UiModels.h"

#include <stdexcept>
#include <utility>

#include "game/ui_framework/IUiElement.h"

namespace sixages::game {

ElementData::ElementData(IUiElement& element) : _name(element.Name()), _element(&element) {}

WindowData::WindowData(std::string name, const std::vector<IUiElement*>& elements) : _name(std::move(name)) {
    for (IUiElement* element : elements) {
        ElementData data(*element);
        const std::string key = data.Name();
        // On a repeated name emplace inserts nothing and returns false, which is how the duplicate
        // is noticed.
        if (!_elements.emplace(key, data).second) {
            throw std::invalid_argument("[WindowData] Two elements are called " + key + " in " + _name);
        }
    }
}

IUiElement& WindowData::GetElement(const std::string& name) const {
    const auto found = _elements.find(name);
    if (found == _elements.end()) {
        throw std::out_of_range("[WindowData] No element " + name + " in " + _name);
    }
    return found->second.Element();
}

Path::Path(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    // The added full stop closes the last part: "Shop..Buy" gives Shop and Buy, while
    // "Shop.Tab.Buy" gives three parts and throws below.
    for (const char c : path + ".") {
        if (c != '.') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::exchange(part, {}));
        }
    }
    if (parts.size() != 2) {
        throw std::invalid_argument("[Path] Path to element not correct: " + path);
    }
    Window = parts[0];
    Element = parts[1];
}

}  // namespace sixages::game
