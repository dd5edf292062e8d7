// The description language, built in: the compiler must parse descriptions before it can build any table.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korrin/lang.hpp"
#include "korrin/langs/grm/lexer.hpp"
#include "korrin/langs/grm/parser.hpp"
#include "korrin/langs/grm/tables.hpp"

namespace korrin {

/// Lexes and parses into the typed tokens of token.hpp. Ownership and failures are those of `Language`.
class Language_grm : public Language {
public:
    static constexpr std::string_view staticName = "GOLD Meta-Language";
    static constexpr std::string_view staticVer = "2.6.0";
    static constexpr std::string_view staticAuthor = "Ilse Varna";
    static constexpr std::string_view staticAbout = "This grammar defines the GOLD Meta-Language.";
    static constexpr bool staticCaseSensitive = false;
    static constexpr int staticStartSymbolIndex = grm::symbolId("<Grammar>");
    static constexpr int staticInitialDFAState = 0;
    static constexpr int staticInitialLALRState = 0;
    static constexpr int staticEofSymbolIndex = grm::symbolId("EOF");
    static constexpr int staticErrorSymbolIndex = grm::symbolId("Error");

    static const std::vector<Symbol>& staticSymbolTable();
    static const std::vector<CharSet>& staticCharSetTable();
    static const std::vector<Rule>& staticRuleTable();
    static const std::vector<DFAState>& staticDFATable();
    static const std::vector<LALRState>& staticLALRTable();
    /// The symbols' names in byte order.
    static const std::vector<std::string>& staticUniqueSymbolNameArray();

    static std::vector<Symbol> staticLookupSymbol(std::string_view symName);
    static bool staticIsSymbolNameValid(std::string_view name);
    static bool staticIsSymbolNameAmbiguous(std::string_view name);
    static const Symbol& staticEofSymbol() { return staticSymbolTable()[staticEofSymbolIndex]; }
    static const Symbol& staticErrorSymbol() { return staticSymbolTable()[staticErrorSymbolIndex]; }

    Language_grm();

    std::shared_ptr<Lexer> lexCodeX(std::string source, std::string filename = {}) override;
    std::shared_ptr<Parser> parseTokensX(TokenList tokens, std::string filename = {},
                                         const std::shared_ptr<const Lexer>& lexerUsed = nullptr) override;

    /// The X operations with typed results, which are null only if a subclass makes objects of other classes.
    virtual std::shared_ptr<Lexer_grm> lexCode(std::string source, std::string filename = {});
    virtual std::shared_ptr<Lexer_grm> lexFile(const std::string& filename);
    virtual std::shared_ptr<Parser_grm> parseTokens(TokenList tokens, std::string filename = {},
                                                    const std::shared_ptr<const Lexer>& lexerUsed = nullptr);
    virtual std::shared_ptr<Parser_grm> parseCode(std::string source, const std::string& filename = {});
    virtual std::shared_ptr<Parser_grm> parseFile(const std::string& filename);

    /// These answer from the constants, not from the instance's copies.
    std::span<const Symbol> lookupSymbol(std::string_view symName) const override;
    bool isSymbolNameValid(std::string_view name) const override { return staticIsSymbolNameValid(name); }
    bool isSymbolNameAmbiguous(std::string_view name) const override { return staticIsSymbolNameAmbiguous(name); }
    const Symbol& eofSymbol() const override { return staticEofSymbol(); }
    const Symbol& errorSymbol() const override { return staticErrorSymbol(); }
};

std::shared_ptr<Language_grm> language_grm_staticCtor();

/// Each thread's own instance.
extern thread_local const std::shared_ptr<Language_grm> language_grm;

}  // namespace korrin
