#include <random>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/unicode.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

std::shared_ptr<Language> language() {
    return compile(R"(
        {In Text} = {Letter} + {Space}
        Whitespace = {Space}+
        Newline = {LF} | {CR} {LF}?
        Comment Line = '#'
        Comment Start = '{'
        Comment End = '}'
        Number = {Digit}+ ('.' {Digit}+)?
        Accent = {&E9} | {&E9} x y
        Text = '"' {In Text}* '"'
        <S> ::= a | abc | '=' | '=='
    )");
}

/// The lexer of a source that may hold lexical errors.
std::shared_ptr<Lexer> lex(Language& lang, const std::string& source) {
    try {
        return lang.lexCodeX(source, "f");
    } catch (const LexException&) {
        return lang.lexer();
    }
}

/// Each token as name'text', with the number of its comment mode unless that is None.
std::string spell(const Lexer& lexer) {
    const auto one = [](const Token* token) {
        const CommentType mode = token->commentMode();
        return formatText("%s'%s'%s", token->name(), token->content(),
                          mode == CommentType::None ? "" : quillmoor::toText(mode));
    };
    return quillmoor::ctfe_join(quillmoor::map(lexer.tokens(), one), " ");
}

TEST(Lexer, TakesTheLongestLexemeAndTracksComments) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "EOF''"},
        {"===", "=='==' ='=' EOF''"},
        {"abx", "a'a' Error'bx' EOF''"},
        {"1.", "Number'1' Error'.' EOF''"},
        {"éx1", "Accent'é' Error'x' Number'1' EOF''"},
        {"\"open", "Error'\"open' EOF''"},
        {"\"a\n1", "Error'\"a\n' Number'1' EOF''"},
        {"{$#{}}",
         "Comment Start'{' Error'$'2 Comment Line'#'2 Comment Start'{'2 Comment End'}'2 Comment End'}' EOF''"},
        {"#{1\n1", "Comment Line'#' Comment Start'{'1 Number'1'1 Newline'\n' Number'1' EOF''"},
        {"#\"a\n1", "Comment Line'#' Error'\"a'1 Newline'\n' Number'1' EOF''"},
        {"#\"a\r\n", "Comment Line'#' Error'\"a'1 Newline'\r\n' EOF''"},
    };
    const auto lang = language();
    for (const auto& [source, tokens] : cases) EXPECT_EQ(spell(*lex(*lang, source)), tokens);
}

TEST(Lexer, CountsLines) {
    const auto lexer = language()->lexCodeX("\n1\r\n2\r3\n\r", "f");
    EXPECT_THAT(lexer->lineIndicies, ElementsAre(0, 1, 4, 6, 8, 9));
    EXPECT_THAT(quillmoor::map(lexer->tokens(), &Token::line), ElementsAre(0, 1, 1, 2, 2, 3, 3, 4, 5));
    EXPECT_EQ(std::pair(lexer->lineAtIndex(3), lexer->lineAtIndex(4)), std::pair(1u, 2u));

    const Token& two = *lexer->tokens()[3];
    EXPECT_EQ(std::tuple(two.file(), two.srcIndexStart(), two.srcIndexEnd(), two.ruleId(), two.debugInfo()),
              std::tuple("f", 4, 5, -1, "commentMode: 0"));
}

TEST(Lexer, ListsAllErrorsOutsideComments) {
    const auto lang = language();
    EXPECT_RAISES(LexException, lang->lexCodeX("ü$ {$}\né \"a\r\n", "f"),
                  "f(1:1): Syntax Error: 'ü$'\nf(2:4): Syntax Error: '\"a '\n2 Error(s)");
    EXPECT_NO_THROW(lang->lexCodeX("{$} # $"));

    // Here the line end is itself an error, and belongs to the comment.
    const auto noLineEnds = compile("Whitespace = {Space}\nComment Line = '#'\n<S> ::= a");
    EXPECT_RAISES(LexException, noLineEnds->lexCodeX("#$\n$", "f"), "f(2:1): Syntax Error: '$'\n1 Error(s)");
}

TEST(Lexer, StopsAtBytesThatAreNotUTF8) {
    const auto lang = language();
    EXPECT_RAISES(InvalidUtfSequence, lang->lexCodeX("1\né 12\xFF\n\n", "f"), "f(2:6): Invalid UTF Sequence");
    EXPECT_EQ(spell(*lang->lexer()), "Number'1' Newline'\n' Accent'é' Whitespace' '");
    EXPECT_THAT(lang->lexer()->lineIndicies, ElementsAre(0, 2));
}

TEST(Lexer, RefusesASourceBeyond32BitPositions) {
    EXPECT_RAISES(LexException, language()->lexCodeX(std::string(std::size_t{1} << 31, ' '), "f"),
                  "f(1:1): Source is too long: 2147483648 bytes, but at most 2147483647 can be lexed");
}

TEST(Lexer, CopesWithMillionsOfErrors) {
    const auto lang = language();
    EXPECT_EQ(lex(*lang, std::string(2'000'000, '$'))->errors().at(0).content.size(), 2'000'000);
    EXPECT_RAISES(LexException, lang->lexCodeX(repeat("$\n", 200'000), "f"),
                  EndsWith("f(200000:1): Syntax Error: '$'\n200000 Error(s)"));
}

TEST(Lexer, SurvivesOddTables) {
    const auto changed = [](const auto& change) {
        const auto lang = compile("<S> ::= a");
        change(*lang, lang->symbolsByName("a").at(0).id);
        return lang;
    };
    const auto emptyLexeme = changed([](Language& lang, int a) {
        lang.dfaTable[0] = {true, a, lang.dfaTable[0].edges};
    });
    EXPECT_EQ(spell(*lex(*emptyLexeme, "$a")), "Error'$' a'a' EOF''");

    const auto secondError = changed([](Language& lang, int a) { lang.symbolTable[a].type = SymbolType::Error; });
    EXPECT_EQ(spell(*lex(*secondError, "$aa$")), "Error'$' a'a' a'a' Error'$' EOF''");

    const auto nonterminal = changed([](Language& lang, int a) { lang.symbolTable[a].type = SymbolType::NonTerminal; });
    EXPECT_THROW(nonterminal->lexCodeX("a"), IllegalArgumentException);
    EXPECT_THROW(Language().lexCodeX("a"), LanguageLoadException);
}

TEST(Lexer, RunsOnTheTablesThatASubclassSuppliesAndCanBeUsedAgain) {
    struct Borrowing : Lexer {
        std::shared_ptr<Language> other = compile("<S> ::= b");
        void getTables(const Language&) override { Lexer::getTables(*other); }
    } lexer;
    const auto lang = compile("<S> ::= a");
    lang->lexCodeX("a");
    EXPECT_THROW(lexer.process("a\n", *lang), LexException);
    lexer.process("b", *lang);
    EXPECT_EQ(spell(lexer), "b'b' EOF''");
    EXPECT_THAT(lexer.errors(), IsEmpty());
    lexer.tokens({lexer.tokens().back(), lexer.tokens().front()});
    EXPECT_EQ(spell(lexer), "EOF'' b'b'");
}

/// The length of the longest lexeme and its symbol, by trying edges and pairs in order.
std::pair<std::size_t, int> slowLongestMatch(const Language& lang, std::u32string_view text) {
    std::pair<std::size_t, int> longest{0, -1};
    int state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = nextDFAState(lang, state, text[i]);
        if (state == -1) break;
        if (lang.dfaTable[state].accept) longest = {i + 1, lang.dfaTable[state].acceptSymbolIndex};
    }
    return longest;
}

TEST(Lexer, TakesTheFirstMatchingEdgeOfRandomTables) {
    const std::u32string alphabet = U"\0a~\x7F\x80é€😀"s;
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 300; ++round) {
        const auto lang = compile("<S> ::= a | b | c");
        lang->charSetTable.assign(4, {});
        for (CharSet& set : lang->charSetTable) {
            for (int n = below(4); n > 0; --n) set.pairs.push_back({alphabet[below(8)], alphabet[below(8)]});
        }
        lang->dfaTable.assign(4, {});
        for (DFAState& state : lang->dfaTable) {
            state = {below(2) == 0, 3 + below(3), {{below(4), below(4)}, {below(4), below(4)}, {below(4), below(4)}}};
        }
        std::u32string text;
        while (text.size() < 20) text += alphabet[below(8)];

        const auto lexer = lex(*lang, quillmoor::toUTF8(text));
        std::u32string_view rest = text;
        for (const Token* token : lexer->tokens()) {
            const std::size_t length = quillmoor::toUTF32(token->content()).size();
            const bool isLexeme = token->type() == SymbolType::Terminal;
            ASSERT_EQ(slowLongestMatch(*lang, rest),
                      std::pair(isLexeme ? length : 0, isLexeme ? token->symbol().id : -1));
            rest.remove_prefix(length);
        }
        ASSERT_TRUE(rest.empty());
    }
}

}  // namespace
}  // namespace korrin
