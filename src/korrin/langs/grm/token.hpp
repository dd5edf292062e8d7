// One token class for each symbol of the description language and one for each rule, so that a `dynamic_cast` tells
// what a node is:
//
//     Token_grm<SymbolType::Terminal, "Newline">
//     Token_grm<SymbolType::NonTerminal, "<Content>">       any node of that symbol
//     Token_grm<SymbolType::NonTerminal, "<Content>", 2>    one made by rule 2
//
// They add no data. Their symbols are the built-in ones, whichever language they are given.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "korrin/langs/grm/tables.hpp"
#include "korrin/token.hpp"

namespace korrin {

class Base_Token_grm : public Token {
public:
    using Token::Token;

protected:
    static const Symbol& builtInSymbol(int id);
};

namespace grm {

template <int id>
class SymbolToken : public Base_Token_grm {
public:
    static constexpr int staticId = id;
    static constexpr std::string_view staticName = symbolRows[id].name;
    static constexpr SymbolType staticSymbolType = symbolRows[id].type;

    // clang-format off
    SymbolToken(const Language& lang, std::string content, std::string file, int line, int srcIndexStart,
                int srcIndexEnd, CommentType commentMode = CommentType::None, std::string debugInfo = {})
        requires(id < lexedSymbolCount)
        : Base_Token_grm(builtInSymbol(id), lang, std::move(content), std::move(file), line, srcIndexStart, srcIndexEnd,
                         commentMode, std::move(debugInfo)) {}

    SymbolToken(std::vector<const Token*> sub, const Language& lang, int ruleId)
        requires(id >= lexedSymbolCount)
        : Base_Token_grm(builtInSymbol(id), std::move(sub), lang, ruleId) {}
    // clang-format on

    SymbolToken(TokenSlot slot, const TokenOrigin& origin, auto lexemeOrChildren)
        : Base_Token_grm(slot, origin, lexemeOrChildren) {}
};

template <int id>
class RuleToken : public SymbolToken<symbolId(ruleRows[id].head)> {
    using Head = SymbolToken<symbolId(ruleRows[id].head)>;

public:
    static constexpr int staticRuleId = id;

    RuleToken(std::vector<const Token*> sub, const Language& lang) : Head(std::move(sub), lang, id) {}
    RuleToken(TokenSlot slot, const TokenOrigin& origin, TokenSpan sub) : Head(slot, origin, sub) {}
};

/// A string literal as a template argument.
template <std::size_t size>
struct Name {
    char text[size]{};
    constexpr Name(const char (&literal)[size]) { std::copy_n(literal, size, text); }
};

template <SymbolType type, int symbol, int ruleId>
struct TokenClass {
    static_assert(symbolRows.at(symbol).type == type, "the symbol is of another type");
    static_assert(ruleId < 0 || symbolId(ruleRows.at(ruleId).head) == symbol, "the rule has another head");
    using Type = std::conditional_t<ruleId == -1, SymbolToken<symbol>, RuleToken<ruleId>>;
};

}  // namespace grm

template <SymbolType staticSymbolType, grm::Name staticName, int staticRuleId = -1>
using Token_grm = typename grm::TokenClass<staticSymbolType, grm::symbolId(staticName.text), staticRuleId>::Type;

}  // namespace korrin
