/*
 * Builds, sorts and expands sets of code points held as inclusive ranges. A set made from text
 * passes through `normalized`, while one made from ready pairs stays as given, so `matches` and
 * `toRawChars` depend on no order among the pairs. The two table functions convert row by row
 * through the text constructor and `toRawChars`.
 */
#include "korrin/charset.hpp"

#include <algorithm>
#include <cstdint>

#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {

using quillmoor::formatText;

std::string CharPair::toString() const { return formatText("CharPair('\\u%04X','\\u%04X')", start, end); }

CharSet::CharSet(std::u32string_view str) {
    // Sets are mostly long ascending runs. Finding those first leaves little to sort.
    const auto breaksRun = [](std::uint64_t c, std::uint64_t next) { return next != c + 1; };
    // Each pass turns one run into one pair. The text "cab" gives c-c and a-b, which `normalized`
    // then joins into a-c.
    for (auto first = str.begin(); first != str.end();) {
        const auto last = std::min(std::adjacent_find(first, str.end(), breaksRun), str.end() - 1);
        pairs.push_back({*first, *last});
        first = last + 1;
    }
    *this = normalized();
}

bool CharSet::matches(char32_t c) const {
    return std::ranges::any_of(pairs, [c](CharPair pair) { return pair.start <= c && c <= pair.end; });
}

std::u32string CharSet::toRawChars() const {
    std::u32string chars;
    for (const CharPair pair : pairs) {
        // The 64-bit counter can step past an `end` of 0xFFFFFFFF, where a `char32_t` would wrap
        // to 0 and never finish.
        for (std::uint64_t c = pair.start; c <= pair.end; ++c) chars += static_cast<char32_t>(c);
    }
    return chars;
}

CharSet CharSet::normalized() const {
    std::vector<CharPair> sorted = pairs;
    std::erase_if(sorted, [](CharPair pair) { return pair.start > pair.end; });
    std::ranges::sort(sorted);

    std::vector<CharPair> merged;
    for (const CharPair pair : sorted) {
        // Touching pairs merge too: after a-c, d-f starts at c + 1 and extends it to a-f. The
        // maximum below keeps a-z whole when c-d follows.
        if (merged.empty() || pair.start > std::uint64_t{merged.back().end} + 1) merged.push_back(pair);
        merged.back().end = std::max(merged.back().end, pair.end);
    }
    return CharSet(std::move(merged));
}

std::string CharSet::toString() const { return formatText("CharSet(%s)", pairs); }

std::vector<CharSet> toCharSetTable(const RawCharSetTable& rawTable) {
    return quillmoor::map(rawTable, [](std::u32string_view chars) { return CharSet(chars); });
}

RawCharSetTable toRawCharSetTable(const std::vector<CharSet>& table) {
    return quillmoor::map(table, &CharSet::toRawChars);
}

}  // namespace korrin
