// Sets of characters, held as ranges of code points.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korrin {

/// The code points from `start` to `end`, both included.
struct CharPair {
    char32_t start = 0xFFFF;
    char32_t end = 0xFFFF;

    auto operator<=>(const CharPair&) const = default;
    std::string toString() const;
};

struct CharSet {
    std::vector<CharPair> pairs;

    CharSet() = default;
    /// From code points in any order. The result is normalized.
    explicit CharSet(std::u32string_view str);
    /// Keeps the pairs as they are.
    explicit CharSet(std::vector<CharPair> pairs) : pairs(std::move(pairs)) {}

    bool matches(char32_t c) const;
    /// Every code point, pair by pair.
    std::u32string toRawChars() const;
    /// The same characters as ascending pairs that neither overlap nor touch.
    CharSet normalized() const;

    auto operator<=>(const CharSet&) const = default;
    std::string toString() const;
};

/// A character-set table with each set spelled out as its code points.
using RawCharSetTable = std::vector<std::u32string>;

std::vector<CharSet> toCharSetTable(const RawCharSetTable& rawTable);
RawCharSetTable toRawCharSetTable(const std::vector<CharSet>& table);

}  // namespace korrin
