/*
 * Drives the grammar compiler from a parse tree to a finished `Language`. `genLanguage` clears the
 * previous run, walks the tree into the abstract grammar, numbers symbols and then rules, and
 * builds the DFA and the LALR table. The steps pass their results on through the members of the
 * object and `lang`, so their order matters.
 */
#include "korrin/grmc/ast.hpp"

#include <utility>

#include "korrin/grmc/dot.hpp"
#include "korrin/grmc/gendfa.hpp"
#include "korrin/grmc/genlalr.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace korrin {

AST::AST(std::shared_ptr<const Parser> parser, bool keepDebugInfo)
    : keepDebugInfo(keepDebugInfo), parser(std::move(parser)) {}

void AST::genLanguage(const Token& root) {
    reset();
    {
        // The inner scope ends this timed step before the numbering begins.
        const TimedStep step(verbose, "Converting grammar description to AST...");
        process(root);
    }
    genSymbols();
    genRules();
    genDFA();
    genLALR();
    // Assigned rather than moved, because `rawCharSetTable` still reads the member.
    lang->charSetTable = charSetTable;
}

// Makes a new `Language`, so one kept from an earlier run is not overwritten. `goldCompat`,
// `verbose` and `keepDebugInfo` survive.
void AST::reset() {
    const TimedStep step(verbose, "Initializing grammar compiler...");
    lang = std::make_shared<Language>();
    usingDefaultWhitespace = useMappingANSI = true;
    numErrors = numWarnings = nextRuleId = groupDepth_ = 0;
    errors.clear();
    params.clear();
    nonterminals.clear();
    declarationOrder_.clear();
    charSets = defaultCharSets();
    terminals = {{"Whitespace", {.isExplicit = true, .type = SymbolType::Whitespace}},
                 {"Error", {.isExplicit = true, .type = SymbolType::Error}},
                 {"EOF", {.isExplicit = true, .type = SymbolType::Eof}}};
}

void AST::genDFA() {
    GeneratedDFA made = genDFATable(*this);
    lang->dfaTable = std::move(made.table);
    lang->initialDFAState = made.initialDFAState;
    charSetTable = std::move(made.charSetTable);
    if (!keepDebugInfo) return;

    // The texts are made before the pools are moved out of `made`.
    lang->nfaDot = toDOT(made.nfaStates, *this);
    lang->dfaDot = toDOT(made.dfaStates, *this);
    nfa = made.nfa;
    dfaRaw = made.dfaRaw;
    dfa = made.dfa;
    nfaPool_ = std::move(made.nfaPool);
    dfaPool_ = std::move(made.dfaPool);
}

void AST::genLALR() {
    lang->lalrTable = genLALRTable(*this, lang->symbolTable, lang->ruleTable, lang->startSymbolIndex,
                                   lang->eofSymbolIndex, lang->initialLALRState, goldCompat);
    checkLALRConflicts();
}

void AST::displayRegexes() const {
    for (const auto& [name, terminal] : terminals) {
        quillmoor::printLine(quillmoor::formatText("%s: %s", name, terminal.regex));
    }
}

}  // namespace korrin
