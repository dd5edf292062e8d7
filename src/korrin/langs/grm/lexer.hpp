// The generic lexer, making each token of the class of its symbol.
#pragma once

#include "korrin/lexer.hpp"

namespace korrin {

/// With the tables of another language, `process` raises `InternalException` at a symbol that has no class.
class Lexer_grm : public Lexer {
protected:
    Token* makeToken(TokenSlot slot, TokenOrigin& origin, Lexeme lexeme) override;
};

}  // namespace korrin
