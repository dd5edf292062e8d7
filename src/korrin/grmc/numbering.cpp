// Numbers the abstract grammar into the symbol table and the rule table.
#include <algorithm>
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {

using quillmoor::formatText;

// Ids follow the order of the calls to `addSymbol`: EOF, Error, Whitespace, the other terminals,
// then the nonterminals.
void AST::genSymbols() {
    const TimedStep step(verbose, "Generating symbols...");
    // A terminal of either name would otherwise be numbered a second time. With the entry gone,
    // `idOf` finds nothing for its uses in rules, and `reportUnusableSymbols` reports them.
    terminals.erase("EOF");
    terminals.erase("Error");
    lang->eofSymbolIndex = lang->addSymbol("EOF", SymbolType::Eof);
    lang->errorSymbolIndex = lang->addSymbol("Error", SymbolType::Error);
    numberTerminals();
    for (const Insensitive& name : nonterminalOrder()) {
        nonterminals.at(name).id = lang->addSymbol(formatText("<%s>", name), SymbolType::NonTerminal);
    }
    // This copies the id of the start symbol, so the nonterminals must have been numbered first.
    resolveStartSymbol();
}

void AST::numberTerminals() {
    ASTTerminal& whitespace = terminals.at("Whitespace");
    whitespace.id = lang->addSymbol("Whitespace", SymbolType::Whitespace);
    // No regex means that the description did not declare Whitespace. It then matches one or more
    // characters of a predefined set, chosen by the character mapping, which the walk must have
    // settled by now.
    if (!whitespace.regex) {
        whitespace.regex = std::make_shared<ASTRegex>();
        ASTRegexItem& item = whitespace.regex->seqs[0].items[0];
        item.charSetName = useMappingANSI ? "Whitespace" : "All Whitespace";
        item.kleene = Kleene::OneOrMore;
    }

    const auto numberThose = [&](const auto& chosen) {
        for (auto& [name, terminal] : terminals) {
            // The test for `unnumbered` keeps Whitespace from being added twice, and lets the
            // second pass take just what the first one left.
            if (terminal.id == unnumbered && chosen(terminal)) terminal.id = lang->addSymbol(name.str(), terminal.type);
        }
    };
    if (goldCompat) numberThose([](const ASTTerminal& terminal) { return !terminal.isExplicit; });
    numberThose([](const ASTTerminal&) { return true; });
}

std::vector<Insensitive> AST::nonterminalOrder() const {
    const auto position = [this](const Insensitive& name) {
        const auto declared = declarationOrder_.find(name);
        // Declared names have positions from 0 up to one less than the size, so a name without a
        // declaration sorts after them all. The stable sort leaves such names in the order of the
        // map.
        return declared == declarationOrder_.end() ? declarationOrder_.size() : declared->second;
    };
    std::vector<Insensitive> names = quillmoor::map(nonterminals, [](const auto& entry) { return entry.first; });
    if (!goldCompat) std::ranges::stable_sort(names, {}, position);
    return names;
}

void AST::resolveStartSymbol() {
    const auto parameter = params.find("Start Symbol");
    // On either error here `startSymbolIndex` keeps the value it had.
    if (parameter == params.end()) return error(root(), "No start symbol specified");
    const auto start = nonterminals.find(parameter->second);
    if (start == nonterminals.end()) return error(root(), formatText("Invalid start symbol: '%s'", parameter->second));
    lang->startSymbolIndex = start->second.id;
}

void AST::genRules() {
    const TimedStep step(verbose, "Generating rules...");
    // This comes first because it gives an id to each use that `idOf` cannot resolve, so that the
    // `at` below finds every one. The keys are addresses inside `nonterminals`, which must not
    // change until the rules are built.
    const std::map<const ASTRuleSubSymbol*, int> standIns = reportUnusableSymbols();
    const auto idOrStandIn = [&](const ASTRuleSubSymbol& symbol) {
        const std::optional<int> id = idOf(symbol);
        return id ? *id : standIns.at(&symbol);
    };

    // Alternatives that the walk has numbered go by their numbers, and the others follow in the order of their heads.
    std::multimap<int, Rule> rules;
    for (const Insensitive& name : nonterminalOrder()) {
        const ASTNonTerminal& nonterminal = nonterminals.at(name);
        if (nonterminal.id == unnumbered) continue;
        for (const ASTRuleRHS& alternative : nonterminal.rules) {
            // A multimap keeps equal keys in the order of insertion. If the walk gave out 0 to 2,
            // `nextRuleId` is 3 and the unnumbered alternatives line up behind under that one key.
            rules.emplace(goldCompat && alternative.id != unnumbered ? alternative.id : nextRuleId,
                          Rule{nonterminal.id, quillmoor::map(alternative.symbols, idOrStandIn)});
        }
    }
    lang->ruleTable = quillmoor::map(rules, [](const auto& entry) { return entry.second; });
}

std::optional<int> AST::idOf(const ASTRuleSubSymbol& symbol) const {
    const auto idIn = [&](const auto& entries) {
        const auto found = entries.find(symbol.symbolName);
        // A name that is present but was not numbered counts as missing too.
        const bool numbered = found != entries.end() && found->second.id != unnumbered;
        return numbered ? std::optional(found->second.id) : std::nullopt;
    };
    return symbol.type == SymbolType::NonTerminal ? idIn(nonterminals) : idIn(terminals);
}

/// Reports the symbols in rules that have no id, and gives each name a stand-in: a nonterminal without rules. That
/// keeps the rules apart, where leaving the symbol out would make some alike and so invent conflicts.
std::map<const ASTRuleSubSymbol*, int> AST::reportUnusableSymbols() {
    std::vector<const ASTRuleSubSymbol*> uses;
    for (const auto& [name, nonterminal] : nonterminals) {
        for (const ASTRuleRHS& alternative : nonterminal.rules) {
            for (const ASTRuleSubSymbol& symbol : alternative.symbols) {
                if (!idOf(symbol)) uses.push_back(&symbol);
            }
        }
    }
    const auto placeOf = [this](const ASTRuleSubSymbol* use) { return use->token ? use->token : &root(); };
    // Uses were gathered in the order of the maps; sorting by position makes the errors follow the
    // text. A use without a token counts as standing at the root.
    std::ranges::stable_sort(uses, {}, [&](const ASTRuleSubSymbol* use) { return placeOf(use)->srcIndexStart(); });

    std::map<Insensitive, int> idByName;
    std::map<const ASTRuleSubSymbol*, int> idByUse;
    for (const ASTRuleSubSymbol* use : uses) {
        const bool isTerminal = use->type == SymbolType::Terminal;
        // The brackets keep a terminal and a nonterminal of the same name apart in `idByName`.
        // They also mean that <EOF> is not taken for the reserved EOF.
        const Insensitive name = formatText(isTerminal ? "%s" : "<%s>", use->symbolName);
        const bool isReserved = name == "EOF" || name == "Error";
        // A reserved name is reported at each use, an undefined one at its first use alone.
        if (isReserved) error(*placeOf(use), "EOF and Error symbols are not allowed in rules");
        if (!idByName.contains(name)) {
            const char* kind = isTerminal ? "terminal" : "nonterminal";
            if (!isReserved) error(*placeOf(use), formatText("Undefined %s: '%s'", kind, name));
            idByName[name] = lang->addSymbol(name.str(), SymbolType::NonTerminal);
        }
        idByUse[use] = idByName[name];
    }
    return idByUse;
}

Insensitive AST::symNameFromId(int id) const { return lang->symbolTable.at(id).name; }

// EOF and Error have symbol ids but no entry here, since `genSymbols` erased them; `at` throws for
// those.
const ASTTerminal& AST::terminalFromId(int id) const { return terminals.at(symNameFromId(id)); }

const ASTNonTerminal& AST::nonTerminalFromId(int id) const {
    const Insensitive name = symNameFromId(id);
    // The symbol table holds "<Expr>" where the map has "Expr", so the first and last characters
    // are cut off.
    return nonterminals.at(name.str().substr(1, name.str().size() - 2));
}

}  // namespace korrin
