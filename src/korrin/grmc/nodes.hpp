// The abstract grammar: what the walk makes of a description, and what the generators read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korrin/base.hpp"
#include "quillmoor/util/insensitive.hpp"

namespace korrin {

class Token;
using quillmoor::Insensitive;

/// The id of a symbol or a rule that has not been numbered.
constexpr int unnumbered = -7;

/// An item's repetition suffix: none, "+", "?" or "*".
enum class Kleene : std::int32_t { One, OneOrMore, ZeroOrOne, ZeroOrMore };

struct ASTRegex;

/// The walk sets exactly one of the first four fields.
struct ASTRegexItem {
    std::shared_ptr<ASTRegex> regex;  ///< A group in parentheses.
    std::optional<std::string> charSetLiteral;
    Insensitive charSetName;
    std::string termLiteral;
    Kleene kleene = Kleene::One;

    bool hasKleeneMany() const;
    std::string toString() const;
};

struct ASTRegexSeq {
    std::vector<ASTRegexItem> items{1};

    std::string toString() const;
};

/// Alternatives. A new one has a single sequence of one empty item, for the walk to fill in.
struct ASTRegex {
    std::vector<ASTRegexSeq> seqs{1};

    /// Whether "+" or "*" stands anywhere in it.
    bool hasKleeneMany() const;
    std::string toString() const;
};

struct ASTTerminal {
    bool isExplicit = false;  ///< Declared or predefined, rather than made by its use in a rule.
    SymbolType type = SymbolType::Terminal;
    std::shared_ptr<ASTRegex> regex{};  ///< Null for the predefined ones.
    int id = unnumbered;
    mutable int _priority = -1;

    /// 1 when the terminal cannot repeat without bound, else 0: a keyword outranks an identifier.
    int priority() const;
};

struct ASTRuleSubSymbol {
    Insensitive symbolName;  ///< Without angle brackets.
    SymbolType type = SymbolType::Terminal;
    const Token* token = nullptr;  ///< Where it stands in the description, if it does. No part of its identity.

    bool operator==(const ASTRuleSubSymbol& other) const {
        return symbolName == other.symbolName && type == other.type;
    }
};

/// One alternative, which becomes one rule.
struct ASTRuleRHS {
    std::vector<ASTRuleSubSymbol> symbols;
    int id = unnumbered;  ///< Set only under `goldCompat`.
};

struct ASTNonTerminal {
    std::vector<ASTRuleRHS> rules;
    int id = unnumbered;
};

}  // namespace korrin
