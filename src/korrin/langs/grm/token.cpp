/*
 * Finds a built-in symbol by using its id as index.
 */
#include "korrin/langs/grm/token.hpp"

#include "korrin/langs/grm/lang.hpp"

namespace korrin {

const Symbol& Base_Token_grm::builtInSymbol(int id) { return Language_grm::staticSymbolTable()[id]; }

}  // namespace korrin
