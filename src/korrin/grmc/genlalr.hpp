// Turns numbered symbols and rules into the parser's table.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/grmc/idset.hpp"
#include "korrin/grmc/lalrgrammar.hpp"

namespace korrin {

class AST;

/// Every action of a conflict stays in the table, a Shift ahead of the Reduces on its symbol. Of `ast` only `verbose`
/// is read.
std::vector<LALRState> genLALRTable(const AST& ast, const std::vector<Symbol>& symbolTable,
                                    const std::vector<Rule>& ruleTable, int startSymbolIndex, int eofSymbolIndex,
                                    int& initialLALRState, bool goldCompat);

/// A rule with a dot in it. States and lookahead sets are given by their numbers in the generator.
struct LALRItem {
    int ruleId;
    int marker;                 ///< The number of symbols before the dot.
    int lookaheadSet = -1;      ///< Shared by all the closure items of a nonterminal in a state.
    int gotoState = -1;         ///< Where moving the dot on leads.
    int copyLookaheadsTo = -1;  ///< The lookahead set of the item that it becomes there.

    bool operator==(const LALRItem& other) const { return ruleId == other.ruleId && marker == other.marker; }
    bool isIn(const std::vector<LALRItem>& items) const;
};

/// A state under construction: its kernel items, then its closure items.
struct LALRState_ {
    std::vector<LALRItem> items;
    int id;
};

/// One generation: call the three phases in order.
class LALRGenerator {
public:
    const LALRGrammar grammar;

    LALRGenerator(LALRGrammar grammar, bool goldCompat, bool verbose);

    /// The LR(0) states, numbered breadth first with the targets of each in symbol order.
    const std::vector<LALRState_>& genStates();
    void genLookaheads();
    std::vector<LALRState> genFinalTable() const;

    const std::vector<int>& rightHandSide(const LALRItem& item) const;
    const Symbol& reducedSymbol(const LALRItem& item) const;
    /// A placeholder with the id -1 when the dot is at the end.
    const Symbol& symbolAfterMarker(const LALRItem& item) const;
    bool isNonTerminalAfterMarker(const LALRItem& item) const;
    /// The items of all states with that rule and dot.
    std::vector<const LALRItem*> findItems(int ruleId, int marker) const;

    /// Ascending.
    std::vector<int> lookaheadIDs(const LALRItem& item) const { return lookaheads_[item.lookaheadSet].ids(); }
    /// Both tell whether any was new.
    bool addLookaheadIDs(const LALRItem& item, std::span<const int> ids);
    bool addLookaheadIDs(const LALRItem& item, const LALRItem& from);

    /// Text forms for debugging.
    std::string toString(const LALRItem& item, int id, int gotoStateId) const;
    std::string toString(const LALRState_& state) const;

private:
    bool isAccepting(const LALRItem& item) const { return item.ruleId == grammar.startRuleId && item.marker == 1; }
    std::vector<LALRItem> entireStateOf(std::vector<LALRItem> items);
    void addTransitions(std::vector<LALRItem>& items);
    void nextStateOf(const std::vector<LALRItem*>& moving);
    void addSpontaneousLookaheads();
    std::vector<LALRAction> actionsOf(const LALRState_& state, std::vector<const LALRItem*>& unlisted) const;

    bool goldCompat_;
    bool verbose_;
    std::vector<LALRState_> states_;
    IdSetGraph lookaheads_;

    struct KnownState {
        int id;
        int firstLookaheadSet;  // Those of the kernel are consecutive, in the order of the key.
    };
    std::unordered_map<std::u32string, KnownState> statesByKernel_;  // By the ascending positions of its items.

    // Scratch space by symbol, which is empty again after each state.
    std::vector<bool> closed_;
    std::vector<std::vector<LALRItem*>> movingOn_;
};

}  // namespace korrin
