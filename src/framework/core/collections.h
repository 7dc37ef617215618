/*
 * Searches, lookups and random picks over standard containers, each usable on its own. Finding
 * nothing is an ordinary result: -1, an empty list, an empty Optional or a default value. The
 * Optional helpers differ in one point: those that use Optionals::OfNullable report a default
 * value as absent, while those that use Optionals::Of keep it but throw for a null pointer.
 */
#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "framework/core/optional.h"

namespace tessary {

/// -1 when nothing matches.
template <class Range, class Predicate>
int FindIndex(const Range& source, Predicate predicate) {
    int index = 0;
    for (const auto& item : source) {
        // std::invoke also accepts a pointer to a member, such as a bool field or a getter.
        if (std::invoke(predicate, item)) return index;
        ++index;
    }
    return -1;
}

template <class Range, class Predicate>
std::vector<int> FindAllIndex(const Range& source, Predicate predicate) {
    std::vector<int> indexes;
    int index = 0;
    for (const auto& item : source) {
        if (std::invoke(predicate, item)) indexes.push_back(index);
        ++index;
    }
    return indexes;
}

/// Empty too when the first match is a default value; see Optionals::OfNullable.
template <class Range, class Selector>
auto FirstOptional(const Range& source, Selector selector)
    -> Optional<std::iter_value_t<decltype(std::begin(source))>> {
    for (const auto& item : source) {
        // The search ends at the first match even if that is a default value: in 0, 5 with a
        // selector that accepts both, the result is empty, not 5.
        if (std::invoke(selector, item)) return Optionals::OfNullable(item);
    }
    return {};
}

template <class Range>
auto FirstOptional(const Range& source) {
    return FirstOptional(source, [](const auto&) { return true; });
}

/// Empty past the end; a negative index throws std::out_of_range.
template <class List>
Optional<typename List::value_type> GetOptionalItem(const List& source, int index) {
    if (index >= std::ssize(source)) return {};
    return Optionals::Of(source.at(static_cast<size_t>(index)));
}

// A stored 0 or false comes back as present, unlike with FirstOptional.
template <class Map>
Optional<typename Map::mapped_type> GetOptionalValue(const Map& source, const typename Map::key_type& key) {
    const auto found = source.find(key);
    if (found == source.end()) return {};
    return Optionals::Of(found->second);
}

// An absent key and a stored default value look the same here; use GetOptionalValue to tell them
// apart.
template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& source, const typename Map::key_type& key) {
    const auto found = source.find(key);
    return found == source.end() ? typename Map::mapped_type{} : found->second;
}

template <class List, class Random>
Optional<typename List::value_type> RandomOptional(const List& source, Random& random) {
    const int count = static_cast<int>(source.size());
    if (count == 0) return {};
    // A single item is taken without a draw, so the generator does not advance. Range must exclude
    // its upper bound: 3 items need an index from 0 to 2.
    return Optionals::OfNullable(source[static_cast<size_t>(count == 1 ? 0 : random.Range(0, count))]);
}

template <class List, class Random>
void ShuffleList(List& list, Random& random) {
    if (list.size() < 2) return;
    // Each position, from the last down, swaps with one at or before it. Three items draw from (0,
    // 3), (0, 2) and (0, 1).
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        std::iter_swap(list.begin() + i, list.begin() + random.Range(0, i + 1));
    }
}

}  // namespace tessary
