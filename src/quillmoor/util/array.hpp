// Grouping integers into runs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillmoor {

/// Sorts `arr` in place and returns its runs as (first, last). A run ends wherever `splitCond(previous, next)` holds.
template <class SplitCond>
std::vector<std::pair<std::int32_t, std::int32_t>> toRangedPairs(std::vector<std::int32_t>& arr, SplitCond splitCond) {
    std::ranges::sort(arr);
    std::vector<std::pair<std::int32_t, std::int32_t>> runs;
    for (const std::int32_t value : arr) {
        if (runs.empty() || splitCond(runs.back().second, value)) {
            runs.emplace_back(value, value);
        } else {
            runs.back().second = value;
        }
    }
    return runs;
}

}  // namespace quillmoor
