// The grammar as the LALR generator sees it: extended by the root rule `<S'> ::= start EOF`, with the rules of each
// nonterminal at hand and FIRST worked out once.
#pragma once

#include <span>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/grmc/idset.hpp"

namespace korrin {

/// The terminals with which a sequence of symbols can begin, and whether it can derive nothing.
struct FirstSet {
    IdSet terminals;
    bool canDeriveEmpty = true;
};

class LALRGrammar {
public:
    std::vector<Symbol> symbolTable;
    std::vector<Rule> ruleTable;
    int startRuleId;       ///< The root rule.
    int startSymbolIndex;  ///< The root symbol.
    int eofSymbolIndex;

    LALRGrammar(std::vector<Symbol> symbols, std::vector<Rule> rules, int grammarStartSymbol, int eofSymbol);

    /// In table order.
    const std::vector<int>& rulesOf(int symbolId) const { return rulesOf_[symbolId]; }

    /// A number of its own for each place in each rule where the dot can stand.
    int position(int ruleId, int marker) const { return firstPositions_[ruleId] + marker; }
    /// FIRST of the rest of a rule's body, from `marker` on.
    const FirstSet& firstOfTail(int ruleId, int marker) const { return tails_[position(ruleId, marker)]; }

    bool canDeriveNothing(int symbolId) const { return nullable_[symbolId]; }
    bool allCanDeriveNothing(std::span<const int> symbolIDs) const;
    /// Ascending.
    std::vector<int> allFirstTerminals(std::span<const int> symbolIDs) const;

private:
    void findNullable();
    void findFirsts();
    void findTails();
    FirstSet prepend(int symbolId, const FirstSet& rest) const;
    FirstSet allFirstTerminalsImpl(std::span<const int> symbolIDs) const;

    std::vector<std::vector<int>> rulesOf_;
    std::vector<bool> nullable_;
    IdSetGraph firsts_;  // By symbol.
    std::vector<int> firstPositions_;
    std::vector<FirstSet> tails_;  // By position.
};

/// Append the ids that a FIRST list does not hold yet.
void addFirst(std::vector<int>& firstIDs, int id);
void addFirsts(std::vector<int>& firstIDs, std::span<const int> ids);

}  // namespace korrin
