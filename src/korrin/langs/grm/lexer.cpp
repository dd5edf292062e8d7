/*
 * Makes each token in the class of its symbol by using the symbol id as an index into a table of
 * constructors built at compile time.
 */
#include "korrin/langs/grm/lexer.hpp"

#include "korrin/langs/grm/lang.hpp"
#include "korrin/langs/grm/token.hpp"

namespace korrin {
namespace {

template <int... id>
constexpr auto constructorsFor(std::integer_sequence<int, id...>) {
    return std::array{&TokenSlot::construct<grm::SymbolToken<id>, Lexeme>...};
}

constexpr auto constructors = constructorsFor(std::make_integer_sequence<int, grm::lexedSymbolCount>());

}  // namespace

Token* Lexer_grm::makeToken(TokenSlot slot, TokenOrigin& origin, Lexeme lexeme) {
    const std::size_t id = lexeme.symbolIndex;
    // Ids 0 to 20 have a constructor; 21, `<Content>`, is the first that does not.
    if (id >= constructors.size()) {
        throw InternalException(quillmoor::formatText("Accepting unexpected symbol #%s", id));
    }
    origin.symbols = Language_grm::staticSymbolTable().data();
    return (slot.*constructors[id])(origin, lexeme);
}

}  // namespace korrin
