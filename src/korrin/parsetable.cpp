/*
 * Lays a language's LALR actions out in one flat array of slots, a row for each state, and gives
 * each rule the origin that its nonterminals share. The rows are sized first and then filled
 * through the same probing that `find` uses.
 */
#include "korrin/parsetable.hpp"

#include <algorithm>
#include <bit>

#include "korrin/lang.hpp"
#include "korrin/references.hpp"

namespace korrin {

ParseTable::ParseTable(const Language& lang, std::span<const LALRState> lalrTable, std::span<const Rule> ruleTable,
                       std::span<const Symbol> symbolTable) {
    checkParserReferences(lalrTable, lang.initialLALRState, ruleTable, lang.startSymbolIndex, symbolTable.size());

    constexpr std::size_t leastWidth = 64;
    std::size_t slotCount = 0;
    for (const LALRState& state : lalrTable) {
        const std::size_t roomy = std::max(2 * state.actions.size(), leastWidth);
        // Twice the actions, or one more than the symbols, leaves a vacant slot to end every
        // probe. With 40 symbols the width is 64; with 500 symbols and 50 actions it is 128.
        const std::size_t width = std::bit_ceil(std::min(roomy, symbolTable.size() + 1));
        rows_.push_back({static_cast<std::uint32_t>(slotCount), static_cast<std::uint32_t>(width - 1)});
        slotCount += width;
    }

    slots_.assign(slotCount, {.symbolId = vacant});
    for (std::size_t state = 0; state < lalrTable.size(); ++state) {
        for (const LALRAction& action : lalrTable[state].actions) {
            LALRAction& slot = slots_[slotOf(rows_[state], action.symbolId)];
            // When a state lists a symbol twice, the first action stays.
            if (slot.symbolId == vacant) slot = action;
        }
    }

    for (const Rule& rule : ruleTable) {
        origins_.push_back({.lang = &lang,
                            .symbols = &symbolTable[rule.symbolIndex],
                            .ruleId = static_cast<int>(origins_.size()),
                            .childCount = static_cast<std::uint32_t>(rule.subSymbolIndicies.size()),
                            .isNonTerminal = true});
    }
}

}  // namespace korrin
