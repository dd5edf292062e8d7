// The LALR table in the form that the parser runs, derived once for a language.
//
// Each state has a row of slots, a power of two of them, and a symbol's action lies at the symbol's id modulo that
// number or in the next free slot. In a small grammar the rows are wide enough for every id, so a look-up is one
// index. In a large one their size follows the number of actions, not states times symbols.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/token.hpp"

namespace korrin {

class ParseTable {
public:
    /// Borrows `lang` and `symbolTable`. Raises `LanguageLoadException` when an index in the tables is out of range.
    ParseTable(const Language& lang, std::span<const LALRState> lalrTable, std::span<const Rule> ruleTable,
               std::span<const Symbol> symbolTable);

    /// The state's first action on the symbol, or null.
    const LALRAction* find(int state, int symbolId) const {
        const LALRAction& slot = slots_[slotOf(rows_[state], symbolId)];
        return slot.symbolId == vacant ? nullptr : &slot;
    }

    /// What the nonterminals made by the rule share.
    const TokenOrigin& originOf(int ruleId) const { return origins_[ruleId]; }

private:
    static constexpr int vacant = -1;

    struct Row {
        std::uint32_t first;
        std::uint32_t mask;
    };

    /// The slot that holds the symbol's action, or the vacant one that would. Every row has a vacant slot.
    std::size_t slotOf(Row row, int symbolId) const {
        for (auto probe = static_cast<std::uint32_t>(symbolId);; ++probe) {
            const std::size_t slot = row.first + (probe & row.mask);
            if (slots_[slot].symbolId == symbolId || slots_[slot].symbolId == vacant) return slot;
        }
    }

    std::vector<Row> rows_;
    std::vector<LALRAction> slots_;
    std::vector<TokenOrigin> origins_;
};

}  // namespace korrin
