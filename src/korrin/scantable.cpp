/*
 * Splits the edges of each DFA state into a direct table for ASCII and a list of those that reach
 * further, which `wideTarget` searches. Both keep the order of the edges, so the first that holds
 * a character wins either way.
 */
#include "korrin/scantable.hpp"

#include <algorithm>

#include "korrin/references.hpp"
#include "quillmoor/util/functional.hpp"

namespace korrin {

ScanTable::ScanTable(std::span<const DFAState> dfaTable, int initialState, std::span<const CharSet> charSetTable,
                     std::size_t symbolCount)
    : initialState_(initialState), sets_(quillmoor::map(charSetTable, &CharSet::normalized)) {
    checkLexerReferences(dfaTable, initialState, charSetTable.size(), symbolCount);

    asciiTargets_.reserve(dfaTable.size());
    for (const DFAState& state : dfaTable) {
        acceptedSymbols_.push_back(state.accept ? state.acceptSymbolIndex : none);
        auto& targets = asciiTargets_.emplace_back();
        targets.fill(none);
        auto& wideEdges = wideEdges_.emplace_back();

        for (const DFAStateEdge& edge : state.edges) {
            for (const CharPair pair : sets_[edge.charSetIndex].pairs) {
                // A pair from 100 to 300 fills 100 to 127 here, and its edge also joins the wide
                // ones below.
                for (char32_t c = pair.start; c <= pair.end && c < asciiCount; ++c) {
                    if (targets[c] == none) targets[c] = edge.targetDFAStateIndex;
                }
                if (pair.end >= asciiCount) {
                    wideEdges.push_back(edge);
                    // One entry for the edge is enough, as `wideTarget` searches its whole set.
                    break;
                }
            }
        }
    }
}

int ScanTable::wideTarget(int state, char32_t c) const {
    for (const DFAStateEdge& edge : wideEdges_[state]) {
        const std::vector<CharPair>& pairs = sets_[edge.charSetIndex].pairs;
        // Only the first pair that ends at or after `c` can hold it. For 250 among 200-210 and
        // 300-320 that is the second, whose start rules it out.
        const auto pair = std::ranges::lower_bound(pairs, c, {}, &CharPair::end);
        if (pair != pairs.end() && pair->start <= c) return edge.targetDFAStateIndex;
    }
    return none;
}

}  // namespace korrin
