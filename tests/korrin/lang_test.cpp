/*
 * Checks a Language in use: lookups by symbol name, the lexer and parser it remembers, sharing
 * between threads, and above all lifetimes. Results and caught exceptions keep their language
 * alive, while what the language remembers must not, or the two would hold each other forever.
 * Weak pointers watch this as the owners are dropped one at a time. Later tests derive from Lexer,
 * Parser and Language to show that overrides take part and may call back into the language.
 */
#include <latch>
#include <thread>

#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::Exception;

TEST(Language, AnswersQueriesBySymbolName) {
    const auto lang = compile("<S> ::= <S> '+' S | S |");
    EXPECT_THAT(lang->uniqueSymbolNames(),
                testing::UnorderedElementsAre("EOF", "Error", "Whitespace", "+", "S", "<S>"));
    EXPECT_EQ(lang->ruleToString(0), "<S> ::= <S> + S");
    EXPECT_EQ(lang->ruleToString(2), "<S> ::=");
    lang->ruleTable.push_back(lang->ruleTable[1]);
    // The copy of rule 1 was appended as rule 3, and the lookup returns the lower id.
    EXPECT_EQ(lang->ruleIdOf("<S>", "S"), 1);
    EXPECT_EQ(lang->ruleIdOf("<S>"), 2);
    // Two empty names are a body of two symbols, not the empty body that the call above finds.
    EXPECT_RAISES(Exception, lang->ruleIdOf("<S>", "", ""), "Rule does not exist: <S> ::= [,]");
    // Lookups at runtime respect case, unlike names within a description.
    EXPECT_RAISES(Exception, lang->ruleIdOf("<s>"), "Rule does not exist: <s> ::= []");
}

TEST(Language, RefusesAmbiguousNames) {
    // The quoted terminal and the nonterminal end up with the same name.
    const auto lang = compile("<S> ::= '<S>'");
    const std::string problem =
        "Symbol '<S>' is ambiguous, it could be any of the following types: Terminal, NonTerminal\n";
    EXPECT_RAISES(Exception, lang->ruleIdOf("<S>", "<S>"),
                  problem + "Korrin does not yet support disambiguation of symbol names at runtime.");
    EXPECT_RAISES(Exception, lang->parseCodeX("<S>")->parseTreeX->matches("<S>"),
                  problem + "matches() doesn't yet support disambiguation of symbol names at runtime.");
}

TEST(Language, RemembersItsLastLexerAndParser) {
    const auto lang = compile("<S> ::= a");
    EXPECT_EQ(lang->parser(), nullptr);
    // A UTF-16 byte order mark, low byte first, and then the letter a. The s suffix keeps the
    // final zero byte, at which a plain literal would be cut off.
    const TempFile utf16("\xFF\xFE\x61\0"s);
    const auto parser = lang->parseFileX(utf16.path());
    EXPECT_EQ(parser->parseTreeX->file(), utf16.path());
    EXPECT_EQ(lang->lexer().get(), parser->lexer);

    EXPECT_THROW(lang->parseCodeX("$"), LexException);
    // A failed run still replaces the remembered lexer, whereas the parser remains the last one
    // that was used, with its tree intact.
    EXPECT_EQ(lang->lexer()->source, "$");
    EXPECT_EQ(lang->parser(), parser);
    EXPECT_EQ(parser->parseTreeX->toString(), "a");
}

TEST(Language, LivesAsLongAsAResultDoesAndNoLonger) {
    using Keep = std::shared_ptr<const void> (*)(Language&);
    const Keep results[] = {
        [](Language& lang) -> std::shared_ptr<const void> { return lang.lexCodeX("a"); },
        [](Language& lang) -> std::shared_ptr<const void> { return lang.parseCodeX("a"); },
        [](Language& lang) -> std::shared_ptr<const void> {
            const auto lexer = lang.lexCodeX("a");
            // The tokens come from lang, but the parser belongs to a second language that is
            // released when this statement ends. Only the lexer passed along can keep lang alive.
            return compile("<S> ::= a")->parseTokensX(lexer->tokens(), "", lexer);
        },
    };
    for (const Keep keep : results) {
        auto lang = compile("<S> ::= a");
        const std::weak_ptr<Language> watch = lang;
        auto result = keep(*lang);
        // From here on the result is the only owner. The language also remembers that lexer or
        // parser, so an owning pointer back would prevent the release checked below.
        lang.reset();
        EXPECT_FALSE(watch.expired());
        result.reset();
        EXPECT_TRUE(watch.expired());
    }
}

TEST(Language, TwoThatParseEachOthersTokensAreStillFreed) {
    auto a = compile("<S> ::= x");
    const auto b = compile("<S> ::= x");
    // Plain pointers, so that the loop adds no owners.
    for (const auto& [parsing, lexing] : {std::pair(a.get(), b.get()), std::pair(b.get(), a.get())}) {
        const auto lexer = lexing->lexCodeX("x");
        parsing->parseTokensX(lexer->tokens(), "", lexer);
    }
    // The exchanged pointer is a temporary, so its share in a is gone by the end of this
    // statement.
    const std::weak_ptr<Language> watch = std::exchange(a, nullptr);
    EXPECT_TRUE(watch.expired());
    // The last parser of b worked on tokens of a, so it is no longer handed out once a is gone.
    EXPECT_EQ(b->parser(), nullptr);
}

TEST(Language, NoticesThatItsTablesHaveGrown) {
    const auto lang = compile("<S> ::= x");
    lang->parseCodeX("x");
    // So many additions are likely to move the table in memory. The next tree must refer to the
    // symbols where they are now, not where the first parse found them.
    for (int i = 0; i < 100; ++i) lang->addSymbol("more", SymbolType::Terminal);
    EXPECT_EQ(&lang->parseCodeX("x")->parseTreeX->symbol(), &lang->symbolTable[lang->startSymbolIndex]);
}

TEST(Language, LivesAsLongAsACaughtExceptionDoes) {
    // The first text fails in the parser, the second already in the lexer.
    for (const char* source : {"a a", "a $"}) {
        std::weak_ptr<Language> watch;
        try {
            // The only owner is local to the try block and is destroyed before the handler runs,
            // so the exception itself must hold the language.
            const auto lang = compile("<S> ::= a");
            watch = lang;
            lang->parseCodeX(source);
            ADD_FAILURE();
        } catch (const ParseException& error) {
            ASSERT_FALSE(watch.expired());
            EXPECT_EQ(error.lexer->tokens().front()->name(), "a");
            // The suffix makes this a comparison of contents rather than of pointers. There is a
            // parser only if lexing succeeded.
            EXPECT_EQ(error.parser != nullptr, source == "a a"s);
        }
        EXPECT_TRUE(watch.expired());
    }
}

TEST(Language, ServesThreadsThatHaveTheirOwnLexerAndParser) {
    for (int round = 0; round < 1000; ++round) {
        // A fresh language in each round lets the threads meet one that has not been used before.
        const std::shared_ptr<const Language> lang = Language::loadCGT(sample("calc.cgt"));
        std::latch start(4);
        // Declared after the latch and the language, so the threads are joined before either is
        // destroyed.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                Lexer lexer;
                Parser parser;
                const Token* root = parser.process(lexer.process("1+2", *lang), *lang, "", &lexer);
                EXPECT_TRUE(root->matches("<Sum>", "<Sum>", "+", "<Product>") && root->toString() == "1+2");
            });
        }
    }
}

TEST(Language, ATreeOutlivesTheNextUseOfItsLexer) {
    const auto lang = Language::loadCGT(sample("calc.cgt"));
    for (const int lines : {1, 100}) {  // A short string lies inside its object, a long one apart.
        const auto lexer = std::make_shared<Lexer>();
        const auto first = lang->parseTokensX(lexer->process(repeat("\n", lines) + "1+2", *lang, "a"), "a", lexer);
        // The lexer is reused while the first tree still exists, once with a text of similar
        // length and once with a much longer one that needs more room.
        lexer->process("30+40", *lang, "b");
        lexer->process(repeat("5", 200), *lang, "c");
        const Token& root = *first->parseTreeX;
        EXPECT_EQ(std::tuple(root.toString(), root.file(), root.line(), root.srcIndexEnd()),
                  std::tuple("1+2", "a", lines, lines + 3));
    }
}

/// Parses with a lexer and a parser of the given classes.
template <class OwnLexer, class OwnParser>
struct Extended : Language {
    Extended() : Language(sample("calc.cgt")) {}
    std::shared_ptr<Lexer> lexCodeX(std::string source, std::string name) override {
        return lexWith(std::make_shared<OwnLexer>(), std::move(source), std::move(name));
    }
    std::shared_ptr<Parser> parseTokensX(TokenList tokens, std::string name,
                                         const std::shared_ptr<const Lexer>& used) override {
        return parseWith(std::make_shared<OwnParser>(), tokens, std::move(name), used.get());
    }
};

TEST(Language, CanBeEnteredAgainFromItsLexerAndParser) {
    struct IncludingLexer : Lexer {
        TokenList process(std::string text, const Language& language, std::string name) override {
            // The nested call uses another name, so it does not nest again. The cast is allowed
            // because the language below is not a const object.
            if (name == "outer") const_cast<Language&>(language).lexCodeX("7", "inner");
            return Lexer::process(text, language, name);
        }
    };
    struct IncludingParser : Parser {
        const Token* process(TokenList tokens, const Language& language, std::string name, const Lexer* used) override {
            if (name == "outer") const_cast<Language&>(language).parseCodeX("8", "inner");
            return Parser::process(tokens, language, name, used);
        }
    };
    // This language lives on the stack without a shared pointer, and parsing has to work for it as
    // well.
    Extended<IncludingLexer, IncludingParser> lang;
    EXPECT_EQ(lang.parseCodeX("1+2", "outer")->parseTreeX->toString(), "1+2");
}

TEST(Language, IsKeptAliveByResultsWhoseProcessIsReplaced) {
    struct IdleLexer : Lexer {
        // The base class is not called here, so the tie between result and language cannot depend
        // on Lexer::process. The same goes for the parser below.
        TokenList process(std::string, const Language&, std::string) override { return {}; }
    };
    struct IdleParser : Parser {
        const Token* process(TokenList, const Language&, std::string, const Lexer*) override { return nullptr; }
    };
    std::shared_ptr<Language> lang = std::make_shared<Extended<IdleLexer, IdleParser>>();
    const std::weak_ptr<Language> watch = lang;
    // The temporary owner lasts only for this call, after which the lexer alone keeps the
    // language.
    auto lexer = std::exchange(lang, nullptr)->lexCodeX("");
    ASSERT_FALSE(watch.expired());

    auto used = std::make_shared<Lexer>();
    const std::weak_ptr<Lexer> watchUsed = used;
    // The parser must keep the used lexer too, although Extended passes it on as a plain pointer.
    auto parser = watch.lock()->parseTokensX({}, "", std::exchange(used, nullptr));
    lexer.reset();
    EXPECT_FALSE(watch.expired() || watchUsed.expired());
    parser.reset();
    EXPECT_TRUE(watch.expired() && watchUsed.expired());
}

TEST(Language, FindsRulesAsTheyAreNowAndThroughOverrides) {
    struct Aliasing : Language {
        using Language::Language;
        std::span<const Symbol> lookupSymbol(std::string_view symName) const override {
            // Only the lookup is changed, so matches() accepts "plus" only if it goes through this
            // override.
            return Language::lookupSymbol(symName == "plus" ? "+" : symName);
        }
    } lang(sample("calc.cgt"));
    EXPECT_TRUE(lang.parseCodeX("1+2")->parseTreeX->matches("<Sum>", "<Sum>", "plus", "<Product>"));

    // The rules change place after a lookup has been made, so an id remembered from before would
    // now be wrong.
    std::swap(lang.ruleTable[0], lang.ruleTable[1]);
    EXPECT_EQ(lang.ruleIdOf("<Sum>", "<Sum>", "+", "<Product>"), 1);
    // The same holds when the whole table is replaced: the new empty rule is found, and bodies
    // that it lacks are refused.
    lang.ruleTable = {{lang.startSymbolIndex, {}}};
    EXPECT_EQ(lang.ruleIdOf("<Sum>"), 0);
    EXPECT_THROW(lang.ruleIdOf("<Sum>", "<Product>"), Exception);
}

}  // namespace
}  // namespace korrin
