#include "korrin/lang.hpp"

#include <algorithm>
#include <utility>

#include "korrin/file.hpp"
#include "korrin/parsetable.hpp"
#include "korrin/scantable.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/io.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

/// Where each table lies and how long it is, and the indexes that start them.
std::array<std::uintptr_t, 8> fingerprint(int initialState, int startSymbol, const auto&... tables) {
    return {static_cast<std::uintptr_t>(initialState), static_cast<std::uintptr_t>(startSymbol),
            reinterpret_cast<std::uintptr_t>(tables.data())..., tables.size()...};
}

/// Tables that are not the language's own may be gone by the next call, so what is derived from them is not kept.
auto derivedFrom(const auto& wanted, const auto& own, auto& kept, const auto& derive) -> decltype(kept.table) {
    if (wanted != own) return derive();
    if (!kept.table || kept.fingerprint != own) kept = {derive(), own};
    return kept.table;
}

}  // namespace

Language::Language(const std::string& cgtFilename) : GrammarTables(CGTFile(cgtFilename)), filename(cgtFilename) {}

std::shared_ptr<Language> Language::loadCGT(const std::string& filename) {
    return std::make_shared<Language>(filename);
}

void Language::save(const std::string& cgtFilename) const {
    CGTFile file;
    static_cast<GrammarTables&>(file) = *this;
    file.save(cgtFilename);
}

std::shared_ptr<Lexer> Language::lexCodeX(std::string source, std::string filename) {
    return lexWith(std::make_shared<Lexer>(), std::move(source), std::move(filename));
}

std::shared_ptr<Lexer> Language::lexFileX(const std::string& filename) {
    return lexCodeX(quillmoor::readUTFFile(filename), filename);
}

std::shared_ptr<Parser> Language::parseTokensX(TokenList tokens, std::string filename,
                                               const std::shared_ptr<const Lexer>& lexerUsed) {
    return parseWith(std::make_shared<Parser>(), tokens, std::move(filename), lexerUsed.get());
}

std::shared_ptr<Parser> Language::parseCodeX(std::string source, const std::string& filename) {
    const std::shared_ptr<const Lexer> used = lexCodeX(std::move(source), filename);
    return parseTokensX(used->tokens(), used->filename, used);
}

std::shared_ptr<Parser> Language::parseFileX(const std::string& filename) {
    const std::shared_ptr<const Lexer> used = lexFileX(filename);
    return parseTokensX(used->tokens(), used->filename, used);
}

std::shared_ptr<Lexer> Language::lexWith(std::shared_ptr<Lexer> newLexer, std::string source, std::string filename) {
    lexer_ = std::move(newLexer);
    lexer_->process(std::move(source), *this, std::move(filename));
    return lexer();
}

std::shared_ptr<Parser> Language::parseWith(std::shared_ptr<Parser> newParser, TokenList tokens, std::string filename,
                                            const Lexer* lexerUsed) {
    parser_ = std::move(newParser);
    parser_->process(tokens, *this, std::move(filename), lexerUsed);
    return parser();
}

std::shared_ptr<Lexer> Language::lexer() const {
    return lexer_ ? std::const_pointer_cast<Lexer>(lexer_->share()) : nullptr;
}
std::shared_ptr<Parser> Language::parser() const {
    return parser_ ? std::const_pointer_cast<Parser>(parser_->share()) : nullptr;
}

std::shared_ptr<const ScanTable> Language::scanTableFor(std::span<const DFAState> states,
                                                        std::span<const CharSet> charSets,
                                                        std::span<const Symbol> symbols) const {
    return derivedFrom(fingerprint(initialDFAState, 0, states, charSets, symbols),
                       fingerprint(initialDFAState, 0, dfaTable, charSetTable, symbolTable), scanTable_,
                       [&] { return std::make_shared<ScanTable>(states, initialDFAState, charSets, symbols.size()); });
}

std::shared_ptr<const ParseTable> Language::parseTableFor(std::span<const LALRState> states,
                                                          std::span<const Rule> rules,
                                                          std::span<const Symbol> symbols) const {
    return derivedFrom(fingerprint(initialLALRState, startSymbolIndex, states, rules, symbols),
                       fingerprint(initialLALRState, startSymbolIndex, lalrTable, ruleTable, symbolTable), parseTable_,
                       [&] { return std::make_shared<ParseTable>(*this, states, rules, symbols); });
}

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
    return quillmoor::map(symbolLookup, [](const auto& entry) { return entry.first; });
}

bool Language::isSymbolNameValid(std::string_view name) const { return !lookupSymbol(name).empty(); }
bool Language::isSymbolNameAmbiguous(std::string_view name) const { return lookupSymbol(name).size() > 1; }

const Symbol& Language::eofSymbol() const { return symbolTable.at(eofSymbolIndex); }
const Symbol& Language::errorSymbol() const { return symbolTable.at(errorSymbolIndex); }

int Language::ruleIdOf(std::string_view parentSymbol, std::span<const std::string_view> subSymbols) const {
    const auto noSuchRule = [&](SourceSite site = SourceSite::here()) {
        return quillmoor::Exception(formatText("Rule does not exist: %s ::= %s", parentSymbol, subSymbols), {}, site);
    };
    constexpr int noSymbol = -1;
    const auto idOf = [this](std::string_view symbolName) {
        const std::span<const Symbol> symbols = lookupSymbol(symbolName);
        return symbols.empty() ? noSymbol : symbols.front().id;
    };

    Rule wanted{idOf(parentSymbol), {}};
    for (const std::string_view sub : subSymbols) {
        if (isSymbolNameAmbiguous(sub)) {
            throw quillmoor::Exception(
                formatText("Symbol '%s' is ambiguous, it could be any of the following types: %s\n"
                           "Korrin does not yet support disambiguation of symbol names at runtime.",
                           sub, symbolTypesStrByName(sub)));
        }
        if (!sub.empty() && !isSymbolNameValid(sub)) throw noSuchRule();
        wanted.subSymbolIndicies.push_back(sub.empty() ? noSymbol : idOf(sub));
    }
    if (subSymbols.size() == 1 && subSymbols.front().empty()) wanted.subSymbolIndicies.clear();

    const auto found = std::ranges::find(ruleTable, wanted);
    if (found == ruleTable.end()) throw noSuchRule();
    return static_cast<int>(found - ruleTable.begin());
}

std::string Language::ruleToString(int ruleId) const {
    const Rule& rule = ruleTable.at(ruleId);
    std::string text = symbolTable.at(rule.symbolIndex).name + " ::=";
    for (const int symbol : rule.subSymbolIndicies) text += ' ' + symbolTable.at(symbol).name;
    return text;
}

}  // namespace korrin
