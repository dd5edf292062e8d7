// A grammar ready for use, and the way into the library: load or compile a `Language`, then parse with it.
//
// What an entry point returns keeps alive all that it needs, the language included, and so does a caught
// `ParseException`. (A language that no shared pointer owns is only borrowed, and must outlive its results.)
//
// Any number of threads may use the const operations of one language, and run a `Lexer` and a `Parser` of their own
// over it. The entry points for lexing and parsing remember the last lexer and parser, so they, with `lexer()` and
// `parser()`, serve one thread at a time.
//
// Faster forms of the tables are derived on first use: do not change the tables after lexing or parsing with them.
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korrin/base.hpp"
#include "korrin/derivedtables.hpp"
#include "korrin/exception.hpp"
#include "korrin/lexer.hpp"
#include "korrin/parser.hpp"
#include "korrin/token.hpp"

namespace korrin {

class Language : public GrammarTables, public std::enable_shared_from_this<Language> {
public:
    std::string filename;  ///< The table file that it was loaded from, if any.
    std::string nfaDot;    ///< Graphviz texts of the automata, kept by the Debug ways of compiling.
    std::string dfaDot;
    int nfaNumStates = 0;  ///< Set by the compiler.

    Language() = default;
    /// Raises what `loadCGT` raises.
    explicit Language(const std::string& cgtFilename);
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    virtual ~Language() = default;

    // Table files

    /// Raises `LanguageNotFoundException` when the file cannot be opened, and `LanguageLoadException` when it cannot
    /// be read or is damaged.
    static std::shared_ptr<Language> loadCGT(const std::string& filename);

    /// Raises `Exception`, before touching the file, when the format cannot carry the tables, and `FileException`
    /// when the file cannot be written.
    virtual void save(const std::string& cgtFilename) const;

    // Compiling a grammar description. Warnings and errors are printed on standard output, and after an error the
    // result is null. The File variants raise what `readUTFFile` raises. The compiler has state for each thread, so do
    // not call it from the destructor of a global or thread-local object.

    /// On this thread, number symbols and rules and order actions in the GOLD-compatible way.
    static inline thread_local bool compileGrammarGoldCompatibility = false;

    /// `filename` is only the name that messages show.
    static std::shared_ptr<Language> compileGrammar(std::string grammarDefinition, const std::string& filename = {});
    static std::shared_ptr<Language> compileGrammarFile(const std::string& filename);

    /// These also fill `nfaDot` and `dfaDot`. With `verbose` they print each step and the time that it took.
    static std::shared_ptr<Language> compileGrammarDebug(std::string grammarDefinition,
                                                         const std::string& filename = {}, bool verbose = false);
    static std::shared_ptr<Language> compileGrammarFileDebug(const std::string& filename, bool verbose = false);

    static std::shared_ptr<Language> compileGrammarImpl(std::string grammarDefinition, bool keepDebugInfo,
                                                        const std::string& filename, bool verbose);
    static std::shared_ptr<Language> compileGrammarFileImpl(const std::string& filename, bool keepDebugInfo,
                                                            bool verbose);

    // Lexing and parsing. Each raises what `Lexer::process` and `Parser::process` raise, and the File variants what
    // `readUTFFile` raises. `filename` is the name that tokens and messages carry.

    virtual std::shared_ptr<Lexer> lexCodeX(std::string source, std::string filename = {});
    virtual std::shared_ptr<Lexer> lexFileX(const std::string& filename);
    /// The result keeps `lexerUsed` alive. Tokens that come without their lexer are borrowed: they must outlive it.
    virtual std::shared_ptr<Parser> parseTokensX(TokenList tokens, std::string filename = {},
                                                 const std::shared_ptr<const Lexer>& lexerUsed = nullptr);
    virtual std::shared_ptr<Parser> parseCodeX(std::string source, const std::string& filename = {});
    virtual std::shared_ptr<Parser> parseFileX(const std::string& filename);

    /// The last lexer and parser that this language made, even if they failed; null before the first.
    std::shared_ptr<Lexer> lexer() const;
    std::shared_ptr<Parser> parser() const;

    // Symbols and rules. Names are compared exactly, and a nonterminal's includes its angle brackets.

    /// The symbols of that name, as a view that lives as long as the language.
    virtual std::span<const Symbol> lookupSymbol(std::string_view symName) const;
    virtual std::vector<Symbol> symbolsByName(std::string_view name) const;
    virtual std::vector<SymbolType> symbolTypesByName(std::string_view name) const;
    virtual std::string symbolTypesStrByName(std::string_view name) const;
    virtual std::vector<std::string> uniqueSymbolNames() const;  ///< In byte order.
    virtual bool isSymbolNameValid(std::string_view name) const;
    virtual bool isSymbolNameAmbiguous(std::string_view name) const;

    /// A lexer goes by the `id` of these two, and raises `IllegalArgumentException` if its table has no such row.
    virtual const Symbol& eofSymbol() const;
    virtual const Symbol& errorSymbol() const;

    /// The lowest id of a rule `parentSymbol ::= subSymbols`. One empty name stands for an empty body. Raises
    /// `Exception` when there is no such rule, or a name in the body is ambiguous.
    virtual int ruleIdOf(std::string_view parentSymbol, std::span<const std::string_view> subSymbols) const;
    template <std::convertible_to<std::string_view>... Names>
    int ruleIdOf(std::string_view parentSymbol, const Names&... subSymbols) const {
        return ruleIdOf(parentSymbol, std::array<std::string_view, sizeof...(Names)>{subSymbols...});
    }

    /// "<Sum> ::= <Sum> + <Product>"
    virtual std::string ruleToString(int ruleId) const;

protected:
    /// Remember the new lexer or parser and then run it. A subclass passes those of its own classes, whose
    /// `process` may be wholly its own, and may call the entry points of this language in turn.
    std::shared_ptr<Lexer> lexWith(std::shared_ptr<Lexer> newLexer, std::string source, std::string filename);
    std::shared_ptr<Parser> parseWith(std::shared_ptr<Parser> newParser, TokenList tokens, std::string filename,
                                      const Lexer* lexerUsed);

private:
    friend class Lexer;
    friend class Parser;

    mutable DerivedTables derived_{*this};
    std::shared_ptr<Lexer> lexer_;
    std::shared_ptr<Parser> parser_;
};

}  // namespace korrin
