// All that the compiler knows during one compilation, and its steps.
//
// Construct it over the parser of a description, call `genLanguage`, and read `lang` if `numErrors` is 0. A fault in
// the description never stops a step: it is recorded in `errors`, and the next step works on what there is.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korrin/grmc/charsets.hpp"
#include "korrin/grmc/diagnostics.hpp"
#include "korrin/grmc/fsm.hpp"
#include "korrin/grmc/nodes.hpp"
#include "korrin/lang.hpp"

namespace korrin {

class AST {
public:
    using CharSets = std::map<Insensitive, ASTCharSet>;

    bool goldCompat = false;  ///< Number symbols and rules and order actions in the GOLD-compatible way.
    bool verbose = false;     ///< Print each step and the time that it takes.
    bool keepDebugInfo;       ///< Keep the automata, and put their Graphviz texts into `lang`.
    std::shared_ptr<const Parser> parser;

    std::shared_ptr<Language> lang;  ///< The language being built; null before `reset`.
    int numErrors = 0;
    int numWarnings = 0;
    std::vector<SemanticException> errors;  ///< Errors and warnings, in the order in which they were found.

    // The abstract grammar. A key keeps the spelling under which it was first entered.
    std::map<Insensitive, std::string> params;  ///< The start symbol, and parameters that mean nothing to us.
    CharSets charSets;
    std::map<Insensitive, ASTTerminal> terminals;
    std::map<Insensitive, ASTNonTerminal> nonterminals;  ///< By their names without angle brackets.
    bool usingDefaultWhitespace = false;
    bool useMappingANSI = false;
    int nextRuleId = 0;

    // What the DFA generator made. The automata are kept only with `keepDebugInfo`.
    std::vector<CharSet> charSetTable;
    FSM<FSMType::NFA> nfa;
    FSM<FSMType::DFA> dfaRaw;
    FSM<FSMType::DFA> dfa;
    RawCharSetTable rawCharSetTable() const { return toRawCharSetTable(charSetTable); }

    AST(std::shared_ptr<const Parser> parser, bool keepDebugInfo);
    AST(const AST&) = delete;
    AST& operator=(const AST&) = delete;
    virtual ~AST() = default;

    // The pipeline (ast.cpp)

    /// Runs every step, from `reset` on.
    virtual void genLanguage(const Token& root);
    virtual void reset();
    virtual void genDFA();
    virtual void genLALR();
    /// Prints each terminal's expression, for debugging.
    virtual void displayRegexes() const;

    // Diagnostics (diagnostics.cpp)

    virtual void error(const Token& token, std::string message);
    virtual void warning(const Token& token, std::string message);
    void error(const Token& token, std::string message, bool isWarning);
    /// Where a diagnostic goes that has no better place.
    const Token& root() const { return *parser->parseTreeX; }
    /// A line for each diagnostic, then their counts.
    virtual std::string getErrorString() const;
    /// Prints that, if there is any diagnostic.
    virtual void writeErrorMsg() const;

    // The walk over the description's tree (process.cpp). Each raises `Exception` for a node that is not its kind,
    // such as one of another grammar.

    virtual void process(const Token& token);
    /// Warns of white space in a name that is easily mistaken.
    virtual void validateName(const Token& token, std::string_view name);
    /// The text of a name, a literal or a parameter's value, without its brackets and quotes.
    virtual std::string processString(const Token& token);
    virtual void processCharSet(const Token& token, ASTCharSet& set);
    virtual void processCharSet(const Token& token, ASTCharSet& set, ASTCharSetMode mode);
    /// Continues the last alternative of `nonterminal`, which must have one.
    virtual void processNonTerminal(const Token& token, ASTNonTerminal& nonterminal);
    /// Fills in the last item of `regex`, and appends what follows it.
    virtual void processRegex(const Token& token, ASTRegex& regex);
    virtual Kleene processKleene(const Token& token);

    // Set names (charsets.cpp, predefined.cpp). A bad name is reported and stands for no characters.

    /// The predefined sets, which `initDefaultCharSets` builds on first use.
    static const CharSets& defaultCharSets();
    static CharSets initDefaultCharSets();
    virtual bool isCharCode(std::string_view name) const;
    /// Reads "#65" or "&41".
    static std::optional<char32_t> parseCharCodePart(std::string_view text);
    /// Reads one code, or two with ".." between them.
    virtual ASTCharSet parseCharCode(std::string_view text);
    virtual ASTCharSet charSetNameToData(const Insensitive& name);

    // Symbol and rule numbers (numbering.cpp). The abstract grammar may be edited before `genSymbols`; where the order
    // is that of declaration, what was added comes last. The queries raise `std::out_of_range` for an id of another
    // kind.

    virtual void genSymbols();
    virtual void genRules();
    virtual Insensitive symNameFromId(int id) const;
    virtual const ASTTerminal& terminalFromId(int id) const;
    virtual const ASTNonTerminal& nonTerminalFromId(int id) const;

    // Conflicts (conflicts.cpp)

    /// A shift-reduce conflict is a warning, a reduce-reduce conflict an error.
    virtual void checkLALRConflicts();

private:
    void processParameter(const Token& token);
    void processSetDecl(const Token& token);
    void processTerminalDecl(const Token& token);
    void processRuleDecl(const Token& token);
    void processTerminalUse(const Token& token, ASTRuleRHS& alternative);
    void processGroup(const Token& token, ASTRegexItem& item);
    void addAlternative(ASTNonTerminal& nonterminal);

    std::vector<Insensitive> nonterminalOrder() const;
    void numberTerminals();
    void resolveStartSymbol();
    std::optional<int> idOf(const ASTRuleSubSymbol& symbol) const;
    std::map<const ASTRuleSubSymbol*, int> reportUnusableSymbols();

    std::map<Insensitive, std::size_t> declarationOrder_;  // The position of each declared nonterminal.
    int groupDepth_ = 0;
    FSMPool<FSMType::NFA> nfaPool_;
    FSMPool<FSMType::DFA> dfaPool_;
};

}  // namespace korrin
