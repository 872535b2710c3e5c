#pragma once
/// CollectionExtensions: lookups by scene-object name over lists of components or objects, string-list
/// tests ignoring case, and Base64 of UTF-8 text.

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace sixages::game {

/// The name of an element is its scene object's name; a null element has no name and never matches.
/// Comparisons that ignore case compare the Unicode simple case folding of the UTF-8 names ("Ä" matches
/// "ä", "Σ" matches "σ" and "ς"), whatever the locale.
class CollectionExtensions {
public:
    /// Whether GetByName finds something.
    template <class T>
    static bool ContainsName(std::span<T* const> list, std::string_view name) {
        return GetByName(list, name) != nullptr;
    }
    /// The first element named exactly `name`; null if none.
    template <class T>
    static T* GetByName(std::span<T* const> list, std::string_view name) {
        return FirstWhere(list, [name](std::string_view n) { return n == name; });
    }
    /// The first element whose name equals `name` ignoring case; null if none.
    template <class T>
    static T* GetWithName(std::span<T* const> list, std::string_view name) {
        return FirstWhere(list, [name](std::string_view n) { return EqualsIgnoreCase(n, name); });
    }
    /// The first element whose name contains `name`; null if none.
    template <class T>
    static T* GetWithNameContaining(std::span<T* const> list, std::string_view name) {
        return FirstWhere(list,
                          [name](std::string_view n) { return n.find(name) != std::string_view::npos; });
    }
    /// Whether some element's name equals `name` ignoring case.
    template <class T>
    static bool Contains(std::span<T* const> list, std::string_view name) {
        return GetWithName(list, name) != nullptr;
    }
    /// Whether some string equals `element` ignoring case.
    static bool ContainsIgnoreCase(std::span<const std::string> list, std::string_view element);
    /// Adds `element` unless the list holds an equal one; whether it was added.
    template <class T>
    static bool AddIfNotPresent(std::vector<T>& list, const T& element) {
        if (std::ranges::find(list, element) != list.end())
            return false;
        list.push_back(element);
        return true;
    }
    /// The value under the lower-cased `name` (the map's keys must be lower case); null if none.
    template <class V>
    static const V* GetWithCaseInsensitiveNameOrNull(const std::map<std::string, V, std::less<>>& map,
                                                     std::string_view name) {
        const auto found = map.find(ToLower(name));
        return found == map.end() ? nullptr : &found->second;
    }
    /// The first element whose scene object is inactive; null if none.
    template <class T>
    static T* GetFirstInactiveOrNull(std::span<T* const> list) {
        const auto found =
            std::ranges::find_if(list, [](T* item) { return item && !Object(*item).ActiveSelf(); });
        return found == list.end() ? nullptr : *found;
    }
    /// A new list: `first`'s elements, then `second`'s.
    template <class T>
    static std::vector<T> AddAndReturn(std::span<const T> first, std::span<const T> second) {
        std::vector<T> joined(first.begin(), first.end());
        joined.insert(joined.end(), second.begin(), second.end());
        return joined;
    }
    /// Standard Base64 (with padding) of the bytes of the UTF-8 text.
    static std::string Base64Encode(std::string_view text);
    /// The text whose bytes `base64` encodes; std::invalid_argument naming the first character that is
    /// not Base64, or for a length that is not a multiple of 4.
    static std::string Base64Decode(std::string_view base64);

    /// Whether the two UTF-8 texts are equal once case-folded (UnicodeCase::EqualsFolded).
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    /// The UTF-8 text with every letter in lower case (Unicode's simple lower-case mapping).
    static std::string ToLower(std::string_view text);

private:
    template <class T>
    static const SceneObject& Object(const T& item) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return item;
        } else {
            return item.GetSceneObject();
        }
    }
    template <class T, class Test>
    static T* FirstWhere(std::span<T* const> list, Test test) {
        const auto found =
            std::ranges::find_if(list, [&test](T* item) { return item && test(Object(*item).Name()); });
        return found == list.end() ? nullptr : *found;
    }
};

}  // namespace sixages::game
