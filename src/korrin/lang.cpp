/*
 * Turns grammar tables into a working language: loads and saves them, runs lexers and parsers over
 * them, and answers questions about symbols and rules. The source and file entry points narrow
 * down to `lexCodeX` and `parseTokensX`, which choose the class of lexer or parser and hand it to
 * `lexWith` or `parseWith`. Those two store the object in `lexer_` or `parser_` before running it,
 * then return a pointer made by `share`. Queries that take a name go through the virtual
 * `lookupSymbol`, so a subclass that replaces it changes their answers too.
 */
#include "korrin/lang.hpp"

#include <algorithm>
#include <utility>

#include "korrin/file.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/io.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

/// A lexer or parser as a caller gets it: together with its language.
template <class Result>
std::shared_ptr<Result> share(const std::shared_ptr<Result>& result) {
    // Null passes through, which is what `lexer()` and `parser()` give before the first run.
    return result ? std::const_pointer_cast<Result>(result->share()) : nullptr;
}

}  // namespace

Language::Language(const std::string& cgtFilename) : GrammarTables(CGTFile(cgtFilename)), filename(cgtFilename) {}

std::shared_ptr<Language> Language::loadCGT(const std::string& filename) {
    return std::make_shared<Language>(filename);
}

void Language::save(const std::string& cgtFilename) const {
    CGTFile file;
    // Assigns only the table part of `file`. As `*this` is const here, the tables are copied and
    // the language keeps its own.
    static_cast<GrammarTables&>(file) = *this;
    file.save(cgtFilename);
}

std::shared_ptr<Lexer> Language::lexCodeX(std::string source, std::string filename) {
    return lexWith(std::make_shared<Lexer>(), std::move(source), std::move(filename));
}

std::shared_ptr<Lexer> Language::lexFileX(const std::string& filename) {
    // Going through the virtual `lexCodeX` lets a subclass that overrides only that one lex files
    // with its own lexer too.
    return lexCodeX(quillmoor::readUTFFile(filename), filename);
}

std::shared_ptr<Parser> Language::parseTokensX(TokenList tokens, std::string filename,
                                               const std::shared_ptr<const Lexer>& lexerUsed) {
    return parseWith(std::make_shared<Parser>(), tokens, std::move(filename), lexerUsed.get());
}

std::shared_ptr<Parser> Language::parseCodeX(std::string source, const std::string& filename) {
    // The tokens are borrowed from `used`, so it is passed on with them, and the returned parser
    // keeps it alive once this local pointer is gone.
    const std::shared_ptr<const Lexer> used = lexCodeX(std::move(source), filename);
    return parseTokensX(used->tokens(), used->filename, used);
}

std::shared_ptr<Parser> Language::parseFileX(const std::string& filename) {
    const std::shared_ptr<const Lexer> used = lexFileX(filename);
    return parseTokensX(used->tokens(), used->filename, used);
}

std::shared_ptr<Lexer> Language::lexWith(std::shared_ptr<Lexer> newLexer, std::string source, std::string filename) {
    // Held here too, since an entry point called from within `process` replaces the one that is remembered.
    const std::shared_ptr<Lexer> running = lexer_ = std::move(newLexer);
    running->lang = this;
    running->process(std::move(source), *this, std::move(filename));
    return share(running);
}

std::shared_ptr<Parser> Language::parseWith(std::shared_ptr<Parser> newParser, TokenList tokens, std::string filename,
                                            const Lexer* lexerUsed) {
    const std::shared_ptr<Parser> running = parser_ = std::move(newParser);
    // Done before the run and not left to `process`, which may throw or be wholly a subclass's
    // own; `parser()` hands out the parser even then.
    running->attach(*this, lexerUsed);
    running->process(tokens, *this, std::move(filename), lexerUsed);
    return share(running);
}

std::shared_ptr<Lexer> Language::lexer() const { return share(lexer_); }
std::shared_ptr<Parser> Language::parser() const { return share(parser_); }

std::span<const Symbol> Language::lookupSymbol(std::string_view symName) const {
    const auto found = symbolLookup.find(symName);
    if (found == symbolLookup.end()) return {};
    return found->second;
}

std::vector<Symbol> Language::symbolsByName(std::string_view name) const {
    const std::span<const Symbol> symbols = lookupSymbol(name);
    return {symbols.begin(), symbols.end()};
}

std::vector<SymbolType> Language::symbolTypesByName(std::string_view name) const {
    return quillmoor::map(lookupSymbol(name), &Symbol::type);
}

std::string Language::symbolTypesStrByName(std::string_view name) const {
    return symbolTypesToString(symbolTypesByName(name));
}

std::vector<std::string> Language::uniqueSymbolNames() const {
    // One key stands for a whole group of symbols of the same name, so an ambiguous name is listed
    // once.
    std::vector<std::string> names = quillmoor::map(symbolLookup, [](const auto& entry) { return entry.first; });
    std::ranges::sort(names);
    return names;
}

bool Language::isSymbolNameValid(std::string_view name) const { return !lookupSymbol(name).empty(); }
bool Language::isSymbolNameAmbiguous(std::string_view name) const { return lookupSymbol(name).size() > 1; }

const Symbol& Language::eofSymbol() const { return symbolTable.at(eofSymbolIndex); }
const Symbol& Language::errorSymbol() const { return symbolTable.at(errorSymbolIndex); }

int Language::ruleIdOf(std::string_view parentSymbol, std::span<const std::string_view> subSymbols) const {
    // Builds the exception but leaves the throw to the caller, as both a bad name and a failed
    // search need it.
    const auto noSuchRule = [&](SourceSite site = SourceSite::here()) {
        return quillmoor::Exception(formatText("Rule does not exist: %s ::= %s", parentSymbol, subSymbols), {}, site);
    };
    constexpr int noSymbol = -1;
    const auto idOf = [this](std::string_view symbolName) {
        const std::span<const Symbol> symbols = lookupSymbol(symbolName);
        // Only the head can be ambiguous here, since the loop below refuses such names in the
        // body; its first symbol is then taken.
        return symbols.empty() ? noSymbol : symbols.front().id;
    };

    for (const std::string_view sub : subSymbols) {
        if (isSymbolNameAmbiguous(sub)) {
            throw quillmoor::Exception(
                formatText("Symbol '%s' is ambiguous, it could be any of the following types: %s\n"
                           "Korrin does not yet support disambiguation of symbol names at runtime.",
                           sub, symbolTypesStrByName(sub)));
        }
        if (!sub.empty() && !isSymbolNameValid(sub)) throw noSuchRule();
    }

    // A lone empty name is cut off, so `ruleIdOf("<nl opt>", "")` searches for a body of no
    // symbols. An empty name among others stays in and maps to `noSymbol`, so the search finds no
    // rule.
    const bool isEmpty = subSymbols.size() == 1 && subSymbols.front().empty();
    const auto idInBody = [&](std::string_view sub) { return sub.empty() ? noSymbol : idOf(sub); };
    const std::optional<int> id =
        derived_.ruleIndex().find(ruleTable, idOf(parentSymbol), subSymbols.subspan(isEmpty ? 1 : 0), idInBody);
    if (!id) throw noSuchRule();
    return *id;
}

std::string Language::ruleToString(int ruleId) const {
    const Rule& rule = ruleTable.at(ruleId);
    // Each body symbol brings its own leading space, so a rule with an empty body ends in "::="
    // with nothing after it.
    std::string text = symbolTable.at(rule.symbolIndex).name + " ::=";
    for (const int symbol : rule.subSymbolIndicies) text += ' ' + symbolTable.at(symbol).name;
    return text;
}

}  // namespace korrin
