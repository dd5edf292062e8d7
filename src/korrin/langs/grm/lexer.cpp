#include "korrin/langs/grm/lexer.hpp"

#include "korrin/langs/grm/lang.hpp"
#include "korrin/langs/grm/token.hpp"

namespace korrin {

Token* Lexer_grm::makeToken(TokenSlot slot, TokenOrigin& origin, Lexeme lexeme) {
    static constexpr auto constructors = []<int... id>(std::integer_sequence<int, id...>) {
        return std::array{&TokenSlot::construct<grm::SymbolToken<id>, Lexeme>...};
    }
    (std::make_integer_sequence<int, grm::lexedSymbolCount>());

    const std::size_t id = lexeme.symbolIndex;
    if (id >= constructors.size())
        throw InternalException(quillmoor::formatText("Accepting unexpected symbol #%s", id));
    origin.symbols = Language_grm::staticSymbolTable().data();
    return (slot.*constructors[id])(origin, lexeme);
}

}  // namespace korrin
