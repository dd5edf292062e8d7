// A compiled grammar as plain records: five tables whose rows refer to each other by index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korrin/charset.hpp"

namespace korrin {

enum class SymbolType : std::int32_t {
    NonTerminal,
    Terminal,
    Whitespace,    ///< A terminal that the parser skips.
    Eof,           ///< The end of the input; prints as "EOF".
    CommentStart,  ///< Opens a block comment.
    CommentEnd,    ///< Closes a block comment.
    CommentLine,   ///< Opens a comment that runs to the end of the line.
    Error,         ///< Text that is no lexeme.
};

/// The member's name, bare or after "SymbolType.". These raise `Exception` for a value that is no member.
std::string symbolTypeToString(SymbolType type);
std::string fullSymbolTypeToString(SymbolType type);
std::vector<std::string> symbolTypesToStrings(const std::vector<SymbolType>& types);
/// The names joined with ", ".
std::string symbolTypesToString(const std::vector<SymbolType>& types);

struct Symbol {
    std::string name;  ///< A nonterminal's name includes its angle brackets.
    SymbolType type = SymbolType::NonTerminal;
    int id = 0;  ///< Its index in the symbol table.

    bool operator==(const Symbol&) const = default;
    std::string toString() const;
};

struct Rule {
    int symbolIndex = 0;                 ///< The head.
    std::vector<int> subSymbolIndicies;  ///< The body, which may be empty.

    bool operator==(const Rule&) const = default;
    std::string toString() const;
};

struct DFAStateEdge {
    int charSetIndex = 0;
    int targetDFAStateIndex = 0;

    bool operator==(const DFAStateEdge&) const = default;
    std::string toString() const;
};

struct DFAState {
    bool accept = false;
    int acceptSymbolIndex = 0;        ///< Means something only when `accept` is set.
    std::vector<DFAStateEdge> edges;  ///< The first whose set holds a character is taken.

    bool operator==(const DFAState&) const = default;
    std::string toString() const;
};

struct LALRAction {
    enum class Type : std::int32_t { Shift = 1, Reduce, Goto, Accept };

    int symbolId = 0;
    Type type = Type::Shift;
    int target = 0;  ///< A state for Shift and Goto, a rule for Reduce.

    /// The member's name, bare or after "LALRAction.Type.". Both raise `Exception` for a value that is no member.
    static std::string typeToString(Type type);
    static std::string fullTypeToString(Type type);

    bool operator==(const LALRAction&) const = default;
    std::string toString() const;
};

struct LALRState {
    std::vector<LALRAction> actions;  ///< The first on a symbol is taken.

    bool operator==(const LALRState&) const = default;
    std::string toString() const;
};

/// Lets a map be searched for a name without a copy of it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// All that a table file and a language have in common.
struct GrammarTables {
    std::string name;
    std::string ver;
    std::string author;
    std::string about;
    bool caseSensitive = false;

    std::vector<Symbol> symbolTable;
    std::vector<CharSet> charSetTable;
    std::vector<Rule> ruleTable;
    std::vector<DFAState> dfaTable;
    std::vector<LALRState> lalrTable;
    /// Every symbol under its name. Several may share one.
    std::unordered_map<std::string, std::vector<Symbol>, NameHash, std::equal_to<>> symbolLookup;

    int startSymbolIndex = 0;
    int initialDFAState = 0;
    int initialLALRState = 0;
    int eofSymbolIndex = 0;
    int errorSymbolIndex = 0;

    /// Appends a symbol to `symbolTable` and enters it in `symbolLookup`. Returns its id.
    int addSymbol(std::string symbolName, SymbolType type);

    bool operator==(const GrammarTables&) const = default;
};

}  // namespace korrin
