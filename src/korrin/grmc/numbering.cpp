// Numbers the abstract grammar into the symbol table and the rule table.
#include <algorithm>
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {

using quillmoor::formatText;

void AST::genSymbols() {
    const TimedStep step(verbose, "Generating symbols...");
    terminals.erase("EOF");
    terminals.erase("Error");
    lang->eofSymbolIndex = lang->addSymbol("EOF", SymbolType::Eof);
    lang->errorSymbolIndex = lang->addSymbol("Error", SymbolType::Error);
    numberTerminals();
    for (const Insensitive& name : nonterminalOrder()) {
        nonterminals.at(name).id = lang->addSymbol(formatText("<%s>", name), SymbolType::NonTerminal);
    }
    resolveStartSymbol();
}

void AST::numberTerminals() {
    ASTTerminal& whitespace = terminals.at("Whitespace");
    whitespace.id = lang->addSymbol("Whitespace", SymbolType::Whitespace);
    if (!whitespace.regex) {
        whitespace.regex = std::make_shared<ASTRegex>();
        ASTRegexItem& item = whitespace.regex->seqs[0].items[0];
        item.charSetName = useMappingANSI ? "Whitespace" : "All Whitespace";
        item.kleene = Kleene::OneOrMore;
    }

    const auto numberThose = [&](const auto& chosen) {
        for (auto& [name, terminal] : terminals) {
            if (terminal.id == unnumbered && chosen(terminal)) terminal.id = lang->addSymbol(name.str(), terminal.type);
        }
    };
    if (goldCompat) numberThose([](const ASTTerminal& terminal) { return !terminal.isExplicit; });
    numberThose([](const ASTTerminal&) { return true; });
}

std::vector<Insensitive> AST::nonterminalOrder() const {
    return goldCompat ? quillmoor::map(nonterminals, [](const auto& entry) { return entry.first; }) : declarationOrder_;
}

void AST::resolveStartSymbol() {
    const auto parameter = params.find("Start Symbol");
    if (parameter == params.end()) return error(root(), "No start symbol specified");
    const auto start = nonterminals.find(parameter->second);
    if (start == nonterminals.end()) return error(root(), formatText("Invalid start symbol: '%s'", parameter->second));
    lang->startSymbolIndex = start->second.id;
}

void AST::genRules() {
    const TimedStep step(verbose, "Generating rules...");
    const std::map<const ASTRuleSubSymbol*, int> standIns = reportUnusableSymbols();
    const auto idOrStandIn = [&](const ASTRuleSubSymbol& symbol) {
        const std::optional<int> id = idOf(symbol);
        return id ? *id : standIns.at(&symbol);
    };

    lang->ruleTable.resize(nextRuleId);
    for (const Insensitive& name : nonterminalOrder()) {
        const ASTNonTerminal& nonterminal = nonterminals.at(name);
        for (const ASTRuleRHS& alternative : nonterminal.rules) {
            Rule& rule = goldCompat ? lang->ruleTable.at(alternative.id) : lang->ruleTable.emplace_back();
            rule = {nonterminal.id, quillmoor::map(alternative.symbols, idOrStandIn)};
        }
    }
}

std::optional<int> AST::idOf(const ASTRuleSubSymbol& symbol) const {
    const auto idIn = [&](const auto& entries) {
        const auto found = entries.find(symbol.symbolName);
        return found == entries.end() ? std::nullopt : std::optional(found->second.id);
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
    std::ranges::sort(uses, {}, [](const ASTRuleSubSymbol* use) { return use->token->srcIndexStart(); });

    std::map<Insensitive, int> idByName;
    std::map<const ASTRuleSubSymbol*, int> idByUse;
    for (const ASTRuleSubSymbol* use : uses) {
        const bool isTerminal = use->type == SymbolType::Terminal;
        const Insensitive name = formatText(isTerminal ? "%s" : "<%s>", use->symbolName);
        if (isTerminal) error(*use->token, "EOF and Error symbols are not allowed in rules");
        if (!idByName.contains(name)) {
            if (!isTerminal) error(*use->token, formatText("Undefined nonterminal: '%s'", name));
            idByName[name] = lang->addSymbol(name.str(), SymbolType::NonTerminal);
        }
        idByUse[use] = idByName[name];
    }
    return idByUse;
}

Insensitive AST::symNameFromId(int id) const { return lang->symbolTable.at(id).name; }

const ASTTerminal& AST::terminalFromId(int id) const { return terminals.at(symNameFromId(id)); }

const ASTNonTerminal& AST::nonTerminalFromId(int id) const {
    const Insensitive name = symNameFromId(id);
    return nonterminals.at(name.str().substr(1, name.str().size() - 2));
}

}  // namespace korrin
