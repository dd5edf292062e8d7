/*
 * Rejects table indexes that lead to no row, so that later code can index without bounds checks.
 * Both functions label the row at hand, then compare each index in it with the size of the table
 * that it points into. The first bad one throws.
 */
#include "korrin/references.hpp"

#include <optional>
#include <string_view>

#include "korrin/exception.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

/// The place in which an index stands.
struct Row {
    std::string_view table;
    // Empty where the index stands in no numbered row, as for an initial state; the message then
    // leaves the number out.
    std::optional<std::size_t> number;

    void check(std::string_view meaning, int index, std::size_t count) const {
        // The cast turns a negative index into a huge one, so this single comparison catches -1 as
        // well.
        if (static_cast<std::size_t>(index) >= count) reject(meaning, index, count);
    }

    [[noreturn]] void reject(std::string_view meaning, int index, std::size_t count) const {
        // Rule 12 in state 3 of a grammar with 10 rules reads "Invalid rule in LALRStates entry
        // #3. Found 12, expected < 10".
        throw LanguageLoadException(formatText("Invalid %s in %s entry%s. Found %s, expected < %s", meaning, table,
                                               number ? formatText(" #%s", *number) : "", index, count));
    }
};

}  // namespace

void checkLexerReferences(std::span<const DFAState> dfaTable, int initialState, std::size_t charSetCount,
                          std::size_t symbolCount) {
    Row{"InitialStates", {}}.check("DFA state", initialState, dfaTable.size());
    for (std::size_t i = 0; i < dfaTable.size(); ++i) {
        const Row row{"DFAStates", i};
        // A state that does not accept may hold any symbol index here, since `ScanTable` then
        // stores `none` instead.
        if (dfaTable[i].accept) row.check("accept symbol", dfaTable[i].acceptSymbolIndex, symbolCount);
        for (const DFAStateEdge& edge : dfaTable[i].edges) {
            row.check("character set", edge.charSetIndex, charSetCount);
            row.check("target state", edge.targetDFAStateIndex, dfaTable.size());
        }
    }
}

void checkParserReferences(std::span<const LALRState> lalrTable, int initialState, std::span<const Rule> ruleTable,
                           int startSymbol, std::size_t symbolCount) {
    Row{"Parameters", {}}.check("start symbol", startSymbol, symbolCount);
    Row{"InitialStates", {}}.check("LALR state", initialState, lalrTable.size());
    for (std::size_t i = 0; i < ruleTable.size(); ++i) {
        const Row row{"Rules", i};
        row.check("head symbol", ruleTable[i].symbolIndex, symbolCount);
        for (const int symbol : ruleTable[i].subSymbolIndicies) row.check("symbol", symbol, symbolCount);
    }
    for (std::size_t i = 0; i < lalrTable.size(); ++i) {
        const Row row{"LALRStates", i};
        for (const LALRAction& action : lalrTable[i].actions) {
            row.check("symbol", action.symbolId, symbolCount);
            // The action's type decides which table its target points into. The target of any
            // other type goes unchecked, so it must not be used as an index.
            if (action.type == LALRAction::Type::Reduce) {
                row.check("rule", action.target, ruleTable.size());
            } else if (action.type == LALRAction::Type::Shift || action.type == LALRAction::Type::Goto) {
                row.check("target state", action.target, lalrTable.size());
            }
        }
    }
}

}  // namespace korrin
