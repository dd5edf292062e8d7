// The DFA in the form that the lexer runs, derived once for a language.
//
// ASCII indexes a table directly. Any other character is searched for in the sets of those edges that reach beyond
// ASCII, of which a state seldom has more than one. Both give the first edge that holds the character, and the size
// stays in proportion to the tables whatever their sets are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korrin/base.hpp"
#include "quillmoor/util/platform/unicode.hpp"

namespace korrin {

class ScanTable {
public:
    static constexpr int none = -1;

    /// How far the automaton got.
    struct Scan {
        int symbolIndex;         ///< Of the longest lexeme that is not empty, or `none`.
        std::uint32_t end;       ///< The end of that lexeme.
        std::uint32_t stop;      ///< Where no edge went on.
        std::uint32_t stopSize;  ///< The size of the character there: 0 at the end, or when it is not UTF-8.
    };

    /// Raises `LanguageLoadException` when an index in the tables is out of range.
    ScanTable(std::span<const DFAState> dfaTable, int initialState, std::span<const CharSet> charSetTable,
              std::size_t symbolCount);

    int initialState() const { return initialState_; }

    /// Follows edges from the initial state until none goes on.
    Scan scan(std::string_view source, std::uint32_t start) const {
        int state = initialState_;
        return scan(source, start, source.size(), state);
    }

    /// Follows edges from `state`, which it moves along, until none goes on or `stop` reaches `pause`. That must not
    /// lie beyond the source.
    Scan scan(std::string_view source, std::uint32_t start, std::size_t pause, int& state) const {
        Scan result{none, start, start, 0};
        while (result.stop < pause) {
            const auto byte = static_cast<unsigned char>(source[result.stop]);
            std::uint32_t size = 1;
            int next = none;
            if (byte < asciiCount) [[likely]] {
                next = asciiTargets_[state][byte];
            } else {
                const quillmoor::Decoded c = quillmoor::tryDecode(source.substr(result.stop));
                size = c.size;
                if (size != 0) next = wideTarget(state, c.codePoint);
            }
            if (next == none) {
                result.stopSize = size;
                break;
            }
            result.stop += size;
            state = next;
            if (acceptedSymbols_[state] != none) {
                result.symbolIndex = acceptedSymbols_[state];
                result.end = result.stop;
            }
        }
        return result;
    }

private:
    static constexpr char32_t asciiCount = 128;

    int wideTarget(int state, char32_t c) const;

    int initialState_;
    std::vector<int> acceptedSymbols_;
    std::vector<std::array<int, asciiCount>> asciiTargets_;
    std::vector<std::vector<DFAStateEdge>> wideEdges_;
    std::vector<CharSet> sets_;  // Normalized.
};

}  // namespace korrin
