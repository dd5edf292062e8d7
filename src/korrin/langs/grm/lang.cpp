/*
 * Builds the description language from constant tables and ties it to its own lexer and parser
 * classes. The constructor copies the constants into the inherited tables, while lookups by name
 * read the constants directly. Overriding `lexCodeX` and `parseTokensX` is enough to make the
 * inherited file and source entry points produce `Lexer_grm` and `Parser_grm`. The typed variants
 * call those X operations and cast the result.
 */
#include "korrin/langs/grm/lang.hpp"

#include <utility>

namespace korrin {
namespace {

std::span<const Symbol> symbolsNamed(std::string_view name) {
    const std::span symbols = Language_grm::staticSymbolTable();
    const std::size_t id = grm::symbolId(name);
    // The names in `symbolRows` are distinct, so the view holds one symbol at most. An unknown
    // name gives an id equal to the table size, where a subspan of length 0 is still valid.
    return symbols.subspan(id, id < symbols.size() ? 1 : 0);
}

}  // namespace

std::shared_ptr<Language_grm> language_grm_staticCtor() { return std::make_shared<Language_grm>(); }

// The entry points remember the last lexer and parser in the language, so threads sharing one
// instance would disturb each other.
thread_local const std::shared_ptr<Language_grm> language_grm = language_grm_staticCtor();

Language_grm::Language_grm() {
    name = staticName;
    ver = staticVer;
    author = staticAuthor;
    about = staticAbout;
    caseSensitive = staticCaseSensitive;

    startSymbolIndex = staticStartSymbolIndex;
    initialDFAState = staticInitialDFAState;
    initialLALRState = staticInitialLALRState;
    eofSymbolIndex = staticEofSymbolIndex;
    errorSymbolIndex = staticErrorSymbolIndex;

    // Symbols go in one at a time and in table order, because rules refer to them by position.
    for (const Symbol& symbol : staticSymbolTable()) addSymbol(symbol.name, symbol.type);
    charSetTable = staticCharSetTable();
    ruleTable = staticRuleTable();
    dfaTable = staticDFATable();
    lalrTable = staticLALRTable();
}

std::vector<Symbol> Language_grm::staticLookupSymbol(std::string_view symName) {
    const std::span<const Symbol> symbols = symbolsNamed(symName);
    return {symbols.begin(), symbols.end()};
}

bool Language_grm::staticIsSymbolNameValid(std::string_view name) { return !symbolsNamed(name).empty(); }
bool Language_grm::staticIsSymbolNameAmbiguous(std::string_view name) { return symbolsNamed(name).size() > 1; }

std::span<const Symbol> Language_grm::lookupSymbol(std::string_view symName) const { return symbolsNamed(symName); }

std::shared_ptr<Lexer> Language_grm::lexCodeX(std::string source, std::string filename) {
    return lexWith(std::make_shared<Lexer_grm>(), std::move(source), std::move(filename));
}

std::shared_ptr<Parser> Language_grm::parseTokensX(TokenList tokens, std::string filename,
                                                   const std::shared_ptr<const Lexer>& lexerUsed) {
    return parseWith(std::make_shared<Parser_grm>(), tokens, std::move(filename), lexerUsed.get());
}

std::shared_ptr<Lexer_grm> Language_grm::lexCode(std::string source, std::string filename) {
    // The cast is checked because `lexCodeX` is virtual: a subclass may return another lexer, and
    // the result is then null.
    return std::dynamic_pointer_cast<Lexer_grm>(lexCodeX(std::move(source), std::move(filename)));
}

std::shared_ptr<Lexer_grm> Language_grm::lexFile(const std::string& filename) {
    return std::dynamic_pointer_cast<Lexer_grm>(lexFileX(filename));
}

std::shared_ptr<Parser_grm> Language_grm::parseTokens(TokenList tokens, std::string filename,
                                                      const std::shared_ptr<const Lexer>& lexerUsed) {
    return std::dynamic_pointer_cast<Parser_grm>(parseTokensX(tokens, std::move(filename), lexerUsed));
}

std::shared_ptr<Parser_grm> Language_grm::parseCode(std::string source, const std::string& filename) {
    return std::dynamic_pointer_cast<Parser_grm>(parseCodeX(std::move(source), filename));
}

std::shared_ptr<Parser_grm> Language_grm::parseFile(const std::string& filename) {
    return std::dynamic_pointer_cast<Parser_grm>(parseFileX(filename));
}

}  // namespace korrin
