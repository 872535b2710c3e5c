#pragma once
/// ContainerTools: callback helpers over lists (any sized range: vectors, arrays, spans) and maps that
/// leave their input alone unless named for changing it.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace sixages::game {

/// A missing collection is a null pointer; the forms that take one say so.
class ContainerTools {
public:
    template <class R>
    using Value = std::ranges::range_value_t<R>;

    /// The element of the largest key, the last of equal ones; `empty` for a missing or empty list.
    /// Keys that are NaN never win.
    template <std::ranges::sized_range R, class Key>
    static Value<R> MaxValue(const R* list, Key key, Value<R> empty = {}) {
        return Extreme(list, key, std::move(empty), std::numeric_limits<float>::lowest(),
                       std::greater_equal<>{});
    }
    /// The element of the smallest key, the last of equal ones; `empty` for a missing or empty list.
    template <std::ranges::sized_range R, class Key>
    static Value<R> MinValue(const R* list, Key key, Value<R> empty = {}) {
        return Extreme(list, key, std::move(empty), std::numeric_limits<float>::max(), std::less_equal<>{});
    }

    /// The element at `index`, or `fallback` for a missing list or an index outside it.
    template <std::ranges::random_access_range R>
    static Value<R> At(const R* list, long long index, Value<R> fallback = {}) {
        if (list == nullptr || index < 0 || index >= static_cast<long long>(std::ranges::size(*list)))
            return fallback;
        return (*list)[static_cast<std::size_t>(index)];
    }
    /// The value under `key`, or `fallback` for a missing map or key.
    template <class K, class V, class C, class Q>
    static V At(const std::map<K, V, C>* map, const Q& key, V fallback = {}) {
        if (map == nullptr)
            return fallback;
        const auto found = map->find(key);
        return found == map->end() ? fallback : found->second;
    }
    /// An element at an engine-random index, or `fallback` for a missing or empty list.
    template <std::ranges::random_access_range R>
    static Value<R> AtRandom(const R* list, Value<R> fallback = {}) {
        if (IsNullOrEmpty(list))
            return fallback;
        return (
            *list)[static_cast<std::size_t>(Random::Range(0, static_cast<int>(std::ranges::size(*list))))];
    }

    /// The elements passing `test`, in order.
    template <std::ranges::input_range R, class Test>
    static std::vector<Value<R>> Filter(const R& list, Test test) {
        std::vector<Value<R>> kept;
        for (const auto& item : list) {
            if (test(item))
                kept.push_back(item);
        }
        return kept;
    }
    /// `map(item)`, or `map(item, index)`, for each element, in order.
    template <std::ranges::input_range R, class F>
    static auto Map(const R& list, F map) {
        using Out = std::decay_t<decltype(Call(map, *std::ranges::begin(list), std::size_t{}))>;
        std::vector<Out> mapped;
        std::size_t index = 0;
        for (const auto& item : list) mapped.push_back(Call(map, item, index++));
        return mapped;
    }
    /// The map's values in key order.
    template <class K, class V, class C>
    static std::vector<V> ToList(const std::map<K, V, C>& map) {
        std::vector<V> values;
        for (const auto& [key, value] : map) values.push_back(value);
        return values;
    }
    /// The values whose (key, value) pair passes `test`, in key order.
    template <class K, class V, class C, class Test>
    static std::vector<V> FindAll(const std::map<K, V, C>& map, Test test) {
        std::vector<V> found;
        for (const auto& [key, value] : map) {
            if (test(key, value))
                found.push_back(value);
        }
        return found;
    }
    /// `start` combined with each element in order: combine(acc, item).
    template <std::ranges::input_range R, class A, class F>
    static A Fold(const R& list, A start, F combine) {
        for (const auto& item : list) start = combine(std::move(start), item);
        return start;
    }
    /// Starts from the first element (the default value when empty) and combines every element in order,
    /// the first one included: 1, 2, 3 with addition give 7.
    template <std::ranges::input_range R, class F>
    static Value<R> Fold(const R& list, F combine) {
        Value<R> start = std::ranges::empty(list) ? Value<R>{} : *std::ranges::begin(list);
        return Fold(list, std::move(start), combine);
    }
    /// `start` plus `value(item)` for each element.
    template <std::ranges::input_range R, class F>
    static int Sum(const R& list, F value, int start = 0) {
        for (const auto& item : list) start += value(item);
        return start;
    }
    /// Number of elements passing `test`.
    template <std::ranges::input_range R, class Test>
    static int Count(const R& list, Test test) {
        return static_cast<int>(std::ranges::count_if(list, test));
    }
    /// Whether some element passes; stops at the first that does.
    template <std::ranges::input_range R, class Test>
    static bool Any(const R& list, Test test) {
        return std::ranges::any_of(list, test);
    }
    /// Whether every element passes; stops at the first that does not.
    template <std::ranges::input_range R, class Test>
    static bool All(const R& list, Test test) {
        return std::ranges::all_of(list, test);
    }
    /// Index of the first element passing `test`, else `fallback`.
    template <std::ranges::input_range R, class Test>
    static int IndexOf(const R& list, Test test, int fallback = -1) {
        int index = 0;
        for (const auto& item : list) {
            if (test(item))
                return index;
            ++index;
        }
        return fallback;
    }
    /// The first element passing `test`, else `fallback`.
    template <std::ranges::input_range R, class Test>
    static Value<R> Find(const R& list, Test test, Value<R> fallback = {}) {
        for (const auto& item : list) {
            if (test(item))
                return item;
        }
        return fallback;
    }
    /// Walks from index `start` to `end`, both included, backwards when end < start; the first element
    /// passing `test`, else `fallback`. std::out_of_range when an index lies outside the list.
    template <std::ranges::random_access_range R, class Test>
    static Value<R> FindInRange(const R& list, int start, int end, Test test, Value<R> fallback = {}) {
        const int size = static_cast<int>(std::ranges::size(list));
        if (start < 0 || start >= size || end < 0 || end >= size)
            throw std::out_of_range("FindInRange: indices " + std::to_string(start) + " and " +
                                    std::to_string(end) + " must lie in a list of " + std::to_string(size));
        const int step = end < start ? -1 : 1;
        for (int i = start;; i += step) {
            if (test(list[static_cast<std::size_t>(i)]))
                return list[static_cast<std::size_t>(i)];
            if (i == end)
                return fallback;
        }
    }
    /// Whether some element equals `item`.
    template <std::ranges::input_range R, class T>
    static bool Contains(const R& list, const T& item) {
        return std::ranges::find(list, item) != std::ranges::end(list);
    }
    /// The last element, or `fallback` when empty.
    template <class T>
    static T Last(const std::vector<T>& list, T fallback = {}) {
        return list.empty() ? fallback : list.back();
    }
    /// Removes and returns the last element, or returns `fallback` when empty.
    template <class T>
    static T Pop(std::vector<T>& list, T fallback = {}) {
        if (list.empty())
            return fallback;
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    /// Removes the first element passing `test`, if any.
    template <class T, class Test>
    static void Remove(std::vector<T>& list, Test test) {
        if (const auto found = std::ranges::find_if(list, test); found != list.end())
            list.erase(found);
    }
    /// Moves the value under `from` to `to`, overwriting; std::out_of_range when `from` is absent.
    template <class K, class V, class C>
    static void RenameKey(std::map<K, V, C>& map, const K& from, const K& to) {
        const auto found = map.find(from);
        if (found == map.end())
            throw std::out_of_range("RenameKey: the key to rename is absent");
        V value = std::move(found->second);
        map.erase(found);
        map.insert_or_assign(to, std::move(value));
    }
    /// Appends `value` unless it is null; returns it.
    template <class T>
    static T AddNotNull(std::vector<T>& list, T value) {
        if (value != nullptr)
            list.push_back(value);
        return value;
    }
    /// `action(item)`, or `action(item, index)`, for each element in order.
    template <std::ranges::input_range R, class F>
    static void ForEach(const R& list, F action) {
        std::size_t index = 0;
        for (const auto& item : list) Call(action, item, index++);
    }
    /// True for a missing or empty list or map.
    template <std::ranges::sized_range R>
    static bool IsNullOrEmpty(const R* collection) {
        return collection == nullptr || std::ranges::empty(*collection);
    }

private:
    template <class F, class T>
    static decltype(auto) Call(F& f, const T& item, std::size_t index) {
        if constexpr (std::is_invocable_v<F&, const T&, int>) {
            return f(item, static_cast<int>(index));
        } else {
            return f(item);
        }
    }
    template <class R, class Key, class Better>
    static Value<R> Extreme(const R* list, Key& key, Value<R> empty, float best, Better better) {
        if (IsNullOrEmpty(list))
            return empty;
        for (const auto& item : *list) {
            const float k = key(item);
            if (better(k, best)) {
                empty = item;
                best = k;
            }
        }
        return empty;
    }
};

}  // namespace sixages::game
