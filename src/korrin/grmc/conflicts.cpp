// Reports the parser states that offer more than one action on a symbol. The table stays as it is.
#include <map>
#include <set>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

// What competes for one symbol in one state. `reductions` holds rule indices in the order of the
// state's actions.
struct Choices {
    bool shift = false;
    std::vector<int> reductions;
};

/// The symbols with several actions, in id order. `actionCounts` is all zeros before and after.
std::map<int, Choices> contestedSymbols(const LALRState& state, std::vector<int>& actionCounts) {
    std::map<int, Choices> contested;
    // Counting comes first, so that only symbols with at least two actions get an entry in the
    // map.
    for (const LALRAction& action : state.actions) ++actionCounts[action.symbolId];
    for (const LALRAction& action : state.actions) {
        // Every type of action counts towards the two, but only shifts and reductions are recorded
        // below.
        if (actionCounts[action.symbolId] < 2) continue;
        Choices& choices = contested[action.symbolId];
        if (action.type == LALRAction::Type::Shift) choices.shift = true;
        if (action.type == LALRAction::Type::Reduce) choices.reductions.push_back(action.target);
    }
    // Resetting just the touched counters keeps the cost in line with the number of actions, not
    // with the size of the symbol table. A count left behind would make a single action in the
    // next state look contested.
    for (const LALRAction& action : state.actions) actionCounts[action.symbolId] = 0;
    return contested;
}

}  // namespace

void AST::checkLALRConflicts() {
    const TimedStep step(verbose, "Checking for LALR conflicts...");
    // Indexed by symbol id and shared by all states, which spares an allocation for each.
    std::vector<int> actionCounts(lang->symbolTable.size());
    for (std::size_t state = 0; state < lang->lalrTable.size(); ++state) {
        std::string symbolList;
        std::string ruleList;
        // A rule that competes on several symbols of the state is listed once.
        std::set<int> listedRules;
        for (const auto& [symbolId, choices] : contestedSymbols(lang->lalrTable[state], actionCounts)) {
            const std::string& symbol = lang->symbolTable[symbolId].name;
            // A symbol can be reported both ways. With a shift and reductions by rules 3 and 7,
            // this warning names rule 3 alone, and then both rules go into the error below.
            if (choices.shift && !choices.reductions.empty()) {
                warning(root(), formatText("Shift-Reduce conflict, assuming shift:\n"
                                           "  In LALR State #%s\n"
                                           "  Either shift: %s\n"
                                           "  Or reduce rule: %s\n",
                                           state, symbol, lang->ruleToString(choices.reductions.front())));
            }
            if (choices.reductions.size() < 2) continue;
            symbolList += ' ' + symbol;
            for (const int rule : choices.reductions) {
                if (listedRules.insert(rule).second) ruleList += "\n    " + lang->ruleToString(rule);
            }
        }
        // All contested symbols of a state share one error. It raises `numErrors`, which makes
        // `compile` return null, whereas the shift-reduce warning does not.
        if (!symbolList.empty()) {
            error(root(), formatText("Reduce-Reduce conflict:\n"
                                     "  In LALR State #%s\n"
                                     "  When next token is one of:%s\n"
                                     "  Following the rules:%s\n",
                                     state, symbolList, ruleList));
        }
    }
}

}  // namespace korrin
