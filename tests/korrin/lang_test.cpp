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
    EXPECT_EQ(lang->ruleIdOf("<S>", "S"), 1);
    EXPECT_EQ(lang->ruleIdOf("<S>"), 2);
    EXPECT_RAISES(Exception, lang->ruleIdOf("<S>", "", ""), "Rule does not exist: <S> ::= [,]");
    EXPECT_RAISES(Exception, lang->ruleIdOf("<s>"), "Rule does not exist: <s> ::= []");
}

TEST(Language, RefusesAmbiguousNames) {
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
    const TempFile utf16("\xFF\xFE\x61\0"s);
    const auto parser = lang->parseFileX(utf16.path());
    EXPECT_EQ(parser->parseTreeX->file(), utf16.path());
    EXPECT_EQ(lang->lexer().get(), parser->lexer);

    EXPECT_THROW(lang->parseCodeX("$"), LexException);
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
            return compile("<S> ::= a")->parseTokensX(lexer->tokens(), "", lexer);
        },
    };
    for (const Keep keep : results) {
        auto lang = compile("<S> ::= a");
        const std::weak_ptr<Language> watch = lang;
        auto result = keep(*lang);
        lang.reset();
        EXPECT_FALSE(watch.expired());
        result.reset();
        EXPECT_TRUE(watch.expired());
    }
}

TEST(Language, TwoThatParseEachOthersTokensAreStillFreed) {
    auto a = compile("<S> ::= x");
    const auto b = compile("<S> ::= x");
    for (const auto& [parsing, lexing] : {std::pair(a.get(), b.get()), std::pair(b.get(), a.get())}) {
        const auto lexer = lexing->lexCodeX("x");
        parsing->parseTokensX(lexer->tokens(), "", lexer);
    }
    const std::weak_ptr<Language> watch = std::exchange(a, nullptr);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(b->parser(), nullptr);
}

TEST(Language, NoticesThatItsTablesHaveGrown) {
    const auto lang = compile("<S> ::= x");
    lang->parseCodeX("x");
    for (int i = 0; i < 100; ++i) lang->addSymbol("more", SymbolType::Terminal);
    EXPECT_EQ(&lang->parseCodeX("x")->parseTreeX->symbol(), &lang->symbolTable[lang->startSymbolIndex]);
}

TEST(Language, LivesAsLongAsACaughtExceptionDoes) {
    for (const char* source : {"a a", "a $"}) {
        std::weak_ptr<Language> watch;
        try {
            const auto lang = compile("<S> ::= a");
            watch = lang;
            lang->parseCodeX(source);
            ADD_FAILURE();
        } catch (const ParseException& error) {
            ASSERT_FALSE(watch.expired());
            EXPECT_EQ(error.lexer->tokens().front()->name(), "a");
            EXPECT_EQ(error.parser != nullptr, source == "a a"s);
        }
        EXPECT_TRUE(watch.expired());
    }
}

}  // namespace
}  // namespace korrin
