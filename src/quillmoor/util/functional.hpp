// Mapping and folding. Each routine calls its function once for each element, from the first to the last.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numeric>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace quillmoor {

template <class List, class Function>
auto map(const List& list, Function dg) {
    std::vector<std::remove_cvref_t<decltype(std::invoke(dg, *std::begin(list)))>> result;
    result.reserve(std::size(list));
    for (const auto& element : list) result.push_back(std::invoke(dg, element));
    return result;
}

/// Folds with `dg(result, element)`. The result is moved through the calls, so appending to it is cheap.
template <class Out, class List, class Function>
Out reduceTo(const List& list, Out init, Function dg) {
    return std::accumulate(std::begin(list), std::end(list), std::move(init), dg);
}

template <class Out, class List, class Function>
Out reduceTo(const List& list, Function dg) {
    return reduceTo<Out>(list, Out{}, dg);
}

template <class List, class Function>
auto reduce(const List& list, typename List::value_type init, Function dg) {
    return reduceTo(list, std::move(init), dg);
}

/// Starts from the first element. An empty list gives the default value.
template <class List, class Function>
typename List::value_type reduce(const List& list, Function dg) {
    if (std::empty(list)) return {};
    return std::accumulate(std::next(std::begin(list)), std::end(list), *std::begin(list), dg);
}

/// The smallest element, or 0 for an empty list.
inline std::uint32_t reduceMin(std::span<const std::uint32_t> list) { return reduce(list, std::ranges::min); }

/// One `dg(value, key)` for each entry of a map, in the map's order.
template <class Out, class Map, class Function>
std::vector<Out> mapAAtoATo(const Map& list, Function dg) {
    return map(list, [&](const auto& entry) -> Out { return dg(entry.second, entry.first); });
}

template <class Map, class Function>
auto mapAAtoA(const Map& list, Function dg) {
    return mapAAtoATo<typename Map::value_type::second_type>(list, dg);
}

}  // namespace quillmoor
