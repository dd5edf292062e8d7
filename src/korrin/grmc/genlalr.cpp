// LALR(1) by spontaneous generation and propagation of lookaheads over the LR(0) states.
//
// A state is its kernel: two gotos lead to the same state exactly when they advance the same set of items. Each kernel
// item has a lookahead set, and the closure items of a nonterminal share one, since they always get the same. An item
// `A ::= x . B y` puts FIRST(y) into B's set; it passes its own set on to B's when y can vanish, and always to the
// item that it becomes. The lookaheads are the least sets for which all that holds.
#include "korrin/grmc/genlalr.hpp"

#include <algorithm>
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;
using Type = LALRAction::Type;

/// The GOLD-compatible order: Accept, Shift, Goto, Reduce, and within each by symbol.
void sortFinalTable(std::vector<LALRState>& table) {
    const auto rank = [](const LALRAction& action) {
        const Type type = action.type;
        return std::pair(type == Type::Accept  ? 0
                         : type == Type::Shift ? 1
                         : type == Type::Goto  ? 2
                                               : 3,
                         action.symbolId);
    };
    for (LALRState& state : table) std::ranges::stable_sort(state.actions, {}, rank);
}

}  // namespace

std::vector<LALRState> genLALRTable(const AST& ast, const std::vector<Symbol>& symbolTable,
                                    const std::vector<Rule>& ruleTable, int startSymbolIndex, int eofSymbolIndex,
                                    int& initialLALRState, bool goldCompat) {
    initialLALRState = 0;
    LALRGenerator generator({symbolTable, ruleTable, startSymbolIndex, eofSymbolIndex}, goldCompat, ast.verbose);
    generator.genStates();
    generator.genLookaheads();
    return generator.genFinalTable();
}

LALRGenerator::LALRGenerator(LALRGrammar grammar, bool goldCompat, bool verbose)
    : grammar(std::move(grammar)),
      goldCompat_(goldCompat),
      verbose_(verbose),
      closed_(this->grammar.symbolTable.size()),
      movingOn_(this->grammar.symbolTable.size()) {}

// States

const std::vector<LALRState_>& LALRGenerator::genStates() {
    const TimedStep step(verbose_, "Generating LALR states...");
    states_.push_back({{{grammar.startRuleId, 0, lookaheads_.addSets(1)}}, 0});
    for (std::size_t id = 0; id < states_.size(); ++id) {
        std::vector<LALRItem> items = entireStateOf(std::move(states_[id].items));
        addTransitions(items);
        states_[id].items = std::move(items);
    }
    return states_;
}

/// The closure of a kernel.
std::vector<LALRItem> LALRGenerator::entireStateOf(std::vector<LALRItem> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Symbol& next = symbolAfterMarker(items[i]);
        if (next.type != SymbolType::NonTerminal || closed_[next.id] || grammar.rulesOf(next.id).empty()) continue;
        closed_[next.id] = true;
        const int lookaheadSet = lookaheads_.addSets(1);
        for (const int rule : grammar.rulesOf(next.id)) items.push_back({rule, 0, lookaheadSet});
    }
    for (const LALRItem& item : items) closed_[reducedSymbol(item).id] = false;
    return items;
}

void LALRGenerator::addTransitions(std::vector<LALRItem>& items) {
    std::vector<int> symbols;
    for (LALRItem& item : items) {
        const int symbol = symbolAfterMarker(item).id;
        if (symbol == -1 || isAccepting(item)) continue;
        if (movingOn_[symbol].empty()) symbols.push_back(symbol);
        movingOn_[symbol].push_back(&item);
    }
    std::ranges::sort(symbols);
    for (const int symbol : symbols) {
        nextStateOf(movingOn_[symbol]);
        movingOn_[symbol].clear();
    }
}

/// Points the items that have one symbol after the dot at the state that they lead to, adding it if it is new.
void LALRGenerator::nextStateOf(const std::vector<LALRItem*>& moving) {
    const auto advanced = [this](const LALRItem* item) {
        return static_cast<char32_t>(grammar.position(item->ruleId, item->marker + 1));
    };
    std::u32string kernel;
    for (const LALRItem* item : moving) kernel += advanced(item);
    std::ranges::sort(kernel);

    const auto [entry, isNew] = statesByKernel_.try_emplace(kernel);
    KnownState& target = entry->second;
    if (isNew) {
        target = {static_cast<int>(states_.size()), lookaheads_.addSets(kernel.size())};
        states_.push_back({{}, target.id});
    }
    for (LALRItem* item : moving) {
        const auto rank = static_cast<int>(std::ranges::lower_bound(kernel, advanced(item)) - kernel.begin());
        item->gotoState = target.id;
        item->copyLookaheadsTo = target.firstLookaheadSet + rank;
        if (isNew) states_.back().items.push_back({item->ruleId, item->marker + 1, item->copyLookaheadsTo});
    }
}

// Lookaheads

void LALRGenerator::genLookaheads() {
    addSpontaneousLookaheads();
    const TimedStep step(verbose_, "Propagating LALR lookaheads...");
    lookaheads_.propagate();
}

void LALRGenerator::addSpontaneousLookaheads() {
    const TimedStep step(verbose_, "Spontaneously generating LALR lookaheads...");
    std::vector<int> closureSetOf(grammar.symbolTable.size());
    for (const LALRState_& state : states_) {
        for (const LALRItem& item : state.items) {
            if (item.marker == 0) closureSetOf[reducedSymbol(item).id] = item.lookaheadSet;
        }
        for (const LALRItem& item : state.items) {
            if (item.gotoState == -1) continue;
            lookaheads_.link(item.lookaheadSet, item.copyLookaheadsTo);

            const int next = symbolAfterMarker(item).id;
            if (grammar.rulesOf(next).empty()) continue;
            const FirstSet& tail = grammar.firstOfTail(item.ruleId, item.marker + 1);
            lookaheads_[closureSetOf[next]].add(tail.terminals);
            if (tail.canDeriveEmpty) lookaheads_.link(item.lookaheadSet, closureSetOf[next]);
        }
    }
}

bool LALRGenerator::addLookaheadIDs(const LALRItem& item, std::span<const int> ids) {
    IdSet added;
    for (const int id : ids) added.add(IdSet(id));
    return lookaheads_[item.lookaheadSet].add(added);
}

bool LALRGenerator::addLookaheadIDs(const LALRItem& item, const LALRItem& from) {
    return lookaheads_[item.lookaheadSet].add(lookaheads_[from.lookaheadSet]);
}

// The table

std::vector<LALRState> LALRGenerator::genFinalTable() const {
    const TimedStep step(verbose_, "Generating final LALR table...");
    std::vector<const LALRItem*> unlisted(grammar.symbolTable.size());
    std::vector<LALRState> table;
    for (const LALRState_& state : states_) table.push_back({actionsOf(state, unlisted)});
    if (goldCompat_) sortFinalTable(table);
    return table;
}

/// The actions in item order, except that a Shift moves up ahead of the first Reduce on its symbol. `unlisted` holds,
/// by symbol, an item whose Shift or Goto is still to be listed; it is all null before and after.
std::vector<LALRAction> LALRGenerator::actionsOf(const LALRState_& state,
                                                 std::vector<const LALRItem*>& unlisted) const {
    for (const LALRItem& item : state.items) {
        if (item.gotoState != -1) unlisted[symbolAfterMarker(item).id] = &item;
    }

    std::vector<LALRAction> actions;
    const auto listTransitionOn = [&](int symbol) {
        if (const LALRItem* item = std::exchange(unlisted[symbol], nullptr)) {
            actions.push_back({symbol, isNonTerminalAfterMarker(*item) ? Type::Goto : Type::Shift, item->gotoState});
        }
    };
    for (const LALRItem& item : state.items) {
        if (isAccepting(item)) {
            actions.push_back({grammar.eofSymbolIndex, Type::Accept, 0});
        } else if (item.gotoState != -1) {
            listTransitionOn(symbolAfterMarker(item).id);
        } else {
            for (const int lookahead : lookaheadIDs(item)) {
                listTransitionOn(lookahead);
                actions.push_back({lookahead, Type::Reduce, item.ruleId});
            }
        }
    }
    return actions;
}

// Items

bool LALRItem::isIn(const std::vector<LALRItem>& items) const { return quillmoor::contains(items, *this); }

const std::vector<int>& LALRGenerator::rightHandSide(const LALRItem& item) const {
    return grammar.ruleTable[item.ruleId].subSymbolIndicies;
}

const Symbol& LALRGenerator::reducedSymbol(const LALRItem& item) const {
    return grammar.symbolTable[grammar.ruleTable[item.ruleId].symbolIndex];
}

const Symbol& LALRGenerator::symbolAfterMarker(const LALRItem& item) const {
    const std::vector<int>& body = rightHandSide(item);
    if (item.marker < std::ssize(body)) return grammar.symbolTable[body[item.marker]];
    static const Symbol notFound{"{Symbol Not Found}", SymbolType::Error, -1};
    return notFound;
}

bool LALRGenerator::isNonTerminalAfterMarker(const LALRItem& item) const {
    return symbolAfterMarker(item).type == SymbolType::NonTerminal;
}

std::vector<const LALRItem*> LALRGenerator::findItems(int ruleId, int marker) const {
    std::vector<const LALRItem*> found;
    for (const LALRState_& state : states_) {
        for (const LALRItem& item : state.items) {
            if (item == LALRItem{ruleId, marker}) found.push_back(&item);
        }
    }
    return found;
}

std::string LALRGenerator::toString(const LALRItem& item, int id, int gotoStateId) const {
    std::string text = formatText("Item %s: Goto State %s: %s ::=", id, gotoStateId, reducedSymbol(item).name);
    const std::vector<int>& body = rightHandSide(item);
    for (int i = 0; i <= std::ssize(body); ++i) {
        if (i == item.marker) text += " {DOT}";
        if (i < std::ssize(body)) text += ' ' + grammar.symbolTable[body[i]].name;
    }
    const std::vector<int> lookaheads = lookaheadIDs(item);
    if (!lookaheads.empty()) text += "\n    LA:  ";
    for (const int lookahead : lookaheads) text += ' ' + grammar.symbolTable[lookahead].name;
    return text;
}

std::string LALRGenerator::toString(const LALRState_& state) const {
    std::string text = formatText("State %s:", state.id);
    int id = 0;
    for (const LALRItem& item : state.items) {
        text += '\n' + quillmoor::indent(toString(item, id++, item.gotoState), "  ");
    }
    return text;
}

}  // namespace korrin
