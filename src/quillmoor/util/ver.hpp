// Dotted version numbers.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// Compares component by component. Of two versions that agree as far as both go, the shorter is the smaller.
struct Ver {
    std::vector<std::uint32_t> ver;  ///< Most significant first.

    auto operator<=>(const Ver&) const = default;
    std::string toString() const;
};

/// An empty component is 0. Raises "Invalid character" or "Number too large".
Ver toVer(std::string_view str);

}  // namespace quillmoor
