/*
 * Derives, once and in the constructor, the facts about a grammar that the item sets and
 * lookaheads are built from. Vanishing symbols come first, by counting. FIRST of each symbol is
 * then the solution of a graph of set inclusions, and FIRST of each rule's tail is assembled from
 * both. Queries on arbitrary sequences fold the same `prepend` step from right to left.
 */
#include "korrin/grmc/lalrgrammar.hpp"

#include <utility>

#include "quillmoor/util/text.hpp"

namespace korrin {

// Both new ids are the table sizes before the root entries are appended, so they are the indices
// of those entries. This needs the tables declared ahead of the ids in the class, since members
// are initialised in that order.
LALRGrammar::LALRGrammar(std::vector<Symbol> symbols, std::vector<Rule> rules, int grammarStartSymbol, int eofSymbol)
    : symbolTable(std::move(symbols)),
      ruleTable(std::move(rules)),
      startRuleId(static_cast<int>(ruleTable.size())),
      startSymbolIndex(static_cast<int>(symbolTable.size())),
      eofSymbolIndex(eofSymbol) {
    symbolTable.push_back({"<S'>", SymbolType::NonTerminal, startSymbolIndex});
    ruleTable.push_back({startSymbolIndex, {grammarStartSymbol, eofSymbol}});

    rulesOf_.resize(symbolTable.size());
    for (int id = 0; id <= startRuleId; ++id) rulesOf_[ruleTable[id].symbolIndex].push_back(id);
    // The order matters: FIRST reads `nullable_`, and the tails read both.
    findNullable();
    findFirsts();
    findTails();
}

/// Counts down, for each rule, the symbols of its body that are not yet known to derive nothing.
void LALRGrammar::findNullable() {
    std::vector<std::size_t> unknown;
    std::vector<std::vector<int>> rulesUsing(symbolTable.size());
    std::vector<int> vanishingRules;
    for (int id = 0; id <= startRuleId; ++id) {
        const std::vector<int>& body = ruleTable[id].subSymbolIndicies;
        unknown.push_back(body.size());
        // A symbol is entered once per occurrence, so `A ::= B B` starts at 2 and takes two
        // decrements when B vanishes.
        for (const int symbol : body) rulesUsing[symbol].push_back(id);
        if (body.empty()) vanishingRules.push_back(id);
    }

    nullable_.resize(symbolTable.size());
    // By index, as the list grows while it is walked.
    for (std::size_t i = 0; i < vanishingRules.size(); ++i) {
        const int head = ruleTable[vanishingRules[i]].symbolIndex;
        // A second vanishing rule for the same head must not lower its users' counts again.
        if (nullable_[head]) continue;
        nullable_[head] = true;
        for (const int user : rulesUsing[head]) {
            if (--unknown[user] == 0) vanishingRules.push_back(user);
        }
    }
}

void LALRGrammar::findFirsts() {
    firsts_.addSets(symbolTable.size());
    for (const Symbol& symbol : symbolTable) {
        if (symbol.type != SymbolType::NonTerminal) firsts_[symbol.id] = IdSet(symbol.id);
    }
    for (const Rule& rule : ruleTable) {
        for (const int symbol : rule.subSymbolIndicies) {
            firsts_.link(symbol, rule.symbolIndex);
            // Later symbols can begin the body only if all before them vanish.
            if (!nullable_[symbol]) break;
        }
    }
    firsts_.propagate();
}

void LALRGrammar::findTails() {
    for (const Rule& rule : ruleTable) {
        const std::vector<int>& body = rule.subSymbolIndicies;
        const std::size_t first = tails_.size();
        firstPositions_.push_back(static_cast<int>(first));
        // The extra last entry, for the dot at the end, keeps its default: no terminals, derives
        // nothing. Bodies of 2 and 3 symbols thus start at positions 0 and 3, and the next rule at
        // 7.
        tails_.resize(first + body.size() + 1);
        for (std::size_t i = body.size(); i-- > 0;) tails_[first + i] = prepend(body[i], tails_[first + i + 1]);
    }
}

FirstSet LALRGrammar::prepend(int symbolId, const FirstSet& rest) const {
    // What follows shows through only when the symbol can vanish.
    FirstSet result = nullable_[symbolId] ? rest : FirstSet{{}, false};
    result.terminals.add(firsts_[symbolId]);
    return result;
}

FirstSet LALRGrammar::allFirstTerminalsImpl(std::span<const int> symbolIDs) const {
    // An empty sequence yields this default and so counts as deriving nothing.
    FirstSet result;
    for (auto symbol = symbolIDs.rbegin(); symbol != symbolIDs.rend(); ++symbol) result = prepend(*symbol, result);
    return result;
}

bool LALRGrammar::allCanDeriveNothing(std::span<const int> symbolIDs) const {
    return allFirstTerminalsImpl(symbolIDs).canDeriveEmpty;
}

std::vector<int> LALRGrammar::allFirstTerminals(std::span<const int> symbolIDs) const {
    return allFirstTerminalsImpl(symbolIDs).terminals.ids();
}

void addFirst(std::vector<int>& firstIDs, int id) {
    if (!quillmoor::contains(firstIDs, id)) firstIDs.push_back(id);
}

void addFirsts(std::vector<int>& firstIDs, std::span<const int> ids) {
    for (const int id : ids) addFirst(firstIDs, id);
}

}  // namespace korrin
