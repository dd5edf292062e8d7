// The generic parser, making each nonterminal of the class of its rule.
#pragma once

#include <array>

#include "korrin/langs/grm/token.hpp"
#include "korrin/parser.hpp"

namespace korrin {

/// With the tables of another language, `process` raises `InternalException` at a rule that has no class.
class Parser_grm : public Parser {
public:
    /// `parseTreeX` under its own class; null until a parse succeeds.
    const Token_grm<SymbolType::NonTerminal, "<Grammar>">* parseTree = nullptr;

    const Token* process(TokenList tokens, const Language& lang, std::string filename = {},
                         const Lexer* lexer = nullptr) override;

protected:
    const Token* makeToken(TokenSlot slot, const TokenOrigin& rule, TokenSpan sub) override;

private:
    std::array<TokenOrigin, grm::ruleRows.size()> origins_;  // The language's, but with the built-in symbols.
};

}  // namespace korrin
