// Checks that the indexes in the tables lead to rows that exist, so that the lexer and the parser can trust them.
//
// Each raises a `LanguageLoadException` that names the table, the row and the bad value.
#pragma once

#include <cstddef>
#include <span>

#include "korrin/base.hpp"

namespace korrin {

/// The indexes that the lexer follows.
void checkLexerReferences(std::span<const DFAState> dfaTable, int initialState, std::size_t charSetCount,
                          std::size_t symbolCount);

/// The indexes that the parser follows.
void checkParserReferences(std::span<const LALRState> lalrTable, int initialState, std::span<const Rule> ruleTable,
                           int startSymbol, std::size_t symbolCount);

}  // namespace korrin
