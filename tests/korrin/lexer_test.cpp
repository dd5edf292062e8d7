/*
 * Lexes short sources with languages compiled on the spot and compares the tokens, written out by
 * spell, with the expected text. The helper lex hands back the lexer even when the source has
 * errors, so error tokens can be compared like others. Further tests cover line counts, error
 * messages, overridden methods, altered tables and sources of a million characters and more.
 * SlowLexer is a second, plain implementation of the same rules; the last two tests run it and the
 * real lexer on random tables and random grammars and demand equal spellings.
 */
#include <deque>
#include <random>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/unicode.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

// Several terminals share a beginning, so that the lexer must step back to the last accepted
// length. In "abx" it reads "ab" on the way to abc, fails at the x, and returns to the lexeme a;
// the b and the x then become one error.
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
    // Only LexException is caught. The tokens, including the errors, are then taken from the lexer
    // that the language still holds.
    try {
        return lang.lexCodeX(source, "f");
    } catch (const LexException&) {
        return lang.lexer();
    }
}

/// A token as name'text', with the number of its comment mode unless that is None.
std::string spell(std::string_view name, std::string_view text, CommentType mode) {
    // The number follows the closing quote: Number'1'1 is the text 1 inside a line comment, and a
    // 2 there means a block comment.
    return formatText("%s'%s'%s", name, text, mode == CommentType::None ? "" : quillmoor::toText(mode));
}

std::string spell(const Lexer& lexer) {
    const auto one = [](const Token* token) { return spell(token->name(), token->content(), token->commentMode()); };
    return quillmoor::ctfe_join(quillmoor::map(lexer.tokens(), one), " ");
}

TEST(Lexer, TakesTheLongestLexemeAndTracksComments) {
    // A token that opens a comment is spelled without a mode, while the one that closes a block
    // still has mode 2. Blocks do not nest: in "{$#{}}" the first '}' ends the comment and the
    // second stands outside. An unfinished text takes the character it failed on, as in '"a\n',
    // except in a line comment, where the line break must remain to end the comment.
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

TEST(Lexer, CommentsSwallowNoCode) {
    // Text may span lines, so the quote in "don't" could run on to a quote far behind the comment.
    // Pair fails on its second character, and Directive ends with the very line break that should
    // end a line comment.
    const auto lang = compile(R"(
        {In Text} = {All Valid} - ['']
        Comment Line = '--'
        Comment Start = '/*'
        Comment End = '*/'
        Word = {Letter}+
        Text = '' {In Text}* ''
        Pair = '@@'
        Directive = '#' {Printable}* {LF}
        <S> ::= <S> Word | <S> Text | <S> '**' |
    )");
    const std::pair<const char*, const char*> cases[] = {
        {"a /* don't */ b", "a b"},
        {"a /* 'é*/ b /* c */ d", "a b d"},
        {"a /* @*/ b", "a b"},  // The comment end begins with the character that stops the lexeme.
        {"a -- don't\nb -- won't\nc", "a b c"},
        {"a -- don't \r\nb -- won't\rc 'd\ne'", "a b c'd\ne'"},
        {"a -- don't", "a"},
        {"a /* don't */\nb 'c'", "a b'c'"},
        {"a /* 'b\r*/ c /* d' */ e", "a c e"},
        {"a /* #b */ c\nd", "a c d"},  // The line break is the lexeme's last character.
        {"a /** b **/ c", "a c"},
        {"a /* b /*/ c", "a c"},
        // A lexeme on one line does hide a comment end that it holds, and one outside a comment is skipped.
        {"a /* '*/'\nb */ c */ d", "a c d"},
    };
    for (const auto& [source, code] : cases) EXPECT_EQ(lang->parseCodeX(source)->parseTreeX->toString(), code);

    // Blanks directly before the line break join the Whitespace lexeme that ends the comment, and
    // that lexeme has no mode. The unfinished text before the first line break keeps its trailing
    // blank instead.
    EXPECT_EQ(spell(*lex(*lang, "--'a \n --a \t\n /*'a*/")),
              "Comment Line'--' Error''a '1 Whitespace'\n ' Comment Line'--' Word'a'1 Whitespace' \t\n ' "
              "Comment Start'/*' Error''a'2 Comment End'*/'2 EOF''");
    EXPECT_EQ(spell(*lex(*lang, "/*'b\nc'$**/")), "Comment Start'/*' Text''b\nc''2 Error'$*'2 Comment End'*/'2 EOF''");
    // The language of descriptions must obey the same rules: the open quote, the open bracket and
    // the '!*!' lie in comments, and the four alternatives remain.
    EXPECT_EQ(compile("<S> ::= a !* don't *! | b !* [ *! | c !* !*! | d")->ruleTable.size(), 4);

    // The word "friend" ends in "end" but does not end the comment: the match at offset 3 is 3
    // long and so stays within the 6 letters of a word on one line.
    const auto wordy = compile("Comment Start = comment\nComment End = end\nWord = {Letter}+\n<S> ::= Word Word");
    EXPECT_EQ(wordy->parseCodeX("a comment my friend end b")->parseTreeX->toString(), "a b");
}

// In quadratic time each of these would take hours.
TEST(Lexer, DoesNotReadOnToTheEndAgainForEveryLexeme) {
    // Braces and Brackets finish only at a '}', so an opener without one can read the whole rest
    // of the source. For a million openers that would add up to about 500,000,000,000 steps.
    const auto lang = compile(R"(
        {Inside} = {All Valid} - [}]
        Whitespace = {Space} | {LF}
        Comment Line = '#'
        Comment Start = '/*'
        Comment End = '*/'
        Word = {Letter}+
        Braces = '{' {Inside}* '}'
        Brackets = '[' {Inside}* '}'
        <S> ::= '{' | '}'
    )");
    constexpr std::size_t count = 1'000'000;
    const std::pair<std::string, std::size_t> cases[] = {
        {repeat("{", count), count},
        {'#' + repeat("{", count), count + 1},
        {'#' + repeat(" ", count), count + 1},
        {repeat("{#{\n", count / 2), 2 * count},
        {repeat("/*[*/", count / 2), 3 * count / 2},
        {"/*" + repeat("[", count), 2},
        {"/*[" + repeat("a", count), 2},  // The search for a comment end finds a long word at every letter.
        {"/*" + repeat("a", count), 2},
        {repeat("/* { */\n", count / 4) + '}', 5 * count / 4 + 1},  // Each '{' starts a lexeme that ends at the '}'.
    };
    for (const auto& [source, lexemes] : cases) EXPECT_EQ(lang->lexCodeX(source)->tokens().size(), lexemes + 1);
}

TEST(Lexer, CountsLines) {
    const auto lexer = language()->lexCodeX("\n1\r\n2\r3\n\r", "f");
    EXPECT_THAT(lexer->lineIndicies, ElementsAre(0, 1, 4, 6, 8, 9));
    EXPECT_THAT(quillmoor::map(lexer->tokens(), &Token::line), ElementsAre(0, 1, 1, 2, 2, 3, 3, 4, 5));
    EXPECT_EQ(std::pair(lexer->lineAtIndex(3), lexer->lineAtIndex(4)), std::pair(1u, 2u));

    const Token& two = *lexer->tokens()[3];
    // The end index is exclusive, and a token that no rule produced has the rule id -1.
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
    // The last '$' is reported by itself because it lies outside the comment, and errors join only
    // within one mode.
    EXPECT_RAISES(LexException, noLineEnds->lexCodeX("#$\n$", "f"), "f(2:1): Syntax Error: '$'\n1 Error(s)");
}

TEST(Lexer, StopsAtBytesThatAreNotUTF8) {
    const auto lang = language();
    EXPECT_RAISES(InvalidUtfSequence, lang->lexCodeX("1\né 12\xFF\n\n", "f"), "f(2:6): Invalid UTF Sequence");
    EXPECT_EQ(spell(*lang->lexer()), "Number'1' Newline'\n' Accent'é' Whitespace' '");
    EXPECT_THAT(lang->lexer()->lineIndicies, ElementsAre(0, 2));
}

TEST(Lexer, RefusesASourceBeyond32BitPositions) {
    // The source is 2^31 bytes long, one more than the largest signed 32-bit value, so the test
    // needs 2 GiB for the string alone.
    EXPECT_RAISES(LexException, language()->lexCodeX(std::string(std::size_t{1} << 31, ' '), "f"),
                  "f(1:1): Source is too long: 2147483648 bytes, but at most 2147483647 can be lexed");
}

TEST(Lexer, CopesWithMillionsOfErrors) {
    const auto lang = language();
    // Adjacent errors become a single one, here with two million characters. The line breaks in
    // the next source keep its 200,000 errors apart.
    EXPECT_EQ(lex(*lang, std::string(2'000'000, '$'))->errors().at(0).content.size(), 2'000'000);
    EXPECT_RAISES(LexException, lang->lexCodeX(repeat("$\n", 200'000), "f"),
                  EndsWith("f(200000:1): Syntax Error: '$'\n200000 Error(s)"));
}

TEST(Lexer, SurvivesOddTables) {
    // Each call compiles a new language, so a change to its tables does not reach the next case.
    const auto changed = [](const auto& change) {
        const auto lang = compile("<S> ::= a");
        change(*lang, lang->symbolsByName("a").at(0).id);
        return lang;
    };
    // The start state accepts a before anything is read. Such an empty lexeme must not count, or
    // the lexer would stay where it is.
    const auto emptyLexeme = changed([](Language& lang, int a) {
        lang.dfaTable[0] = {true, a, lang.dfaTable[0].edges};
    });
    EXPECT_EQ(spell(*lex(*emptyLexeme, "$a")), "Error'$' a'a' EOF''");

    // Only the language's own error symbol is joined with its neighbour. Another symbol of type
    // Error still gives one token per lexeme.
    const auto secondError = changed([](Language& lang, int a) { lang.symbolTable[a].type = SymbolType::Error; });
    EXPECT_EQ(spell(*lex(*secondError, "$aa$")), "Error'$' a'a' a'a' Error'$' EOF''");

    const auto nonterminal = changed([](Language& lang, int a) { lang.symbolTable[a].type = SymbolType::NonTerminal; });
    EXPECT_THROW(nonterminal->lexCodeX("a"), IllegalArgumentException);
    EXPECT_THROW(Language().lexCodeX("a"), LanguageLoadException);
}

TEST(Lexer, RunsOnTheTablesThatASubclassSuppliesAndCanBeUsedAgain) {
    // The tables come from another language than the one passed to process, so "b" is accepted and
    // "a" is an error although lang itself knows only a.
    struct Borrowing : Lexer {
        std::shared_ptr<Language> other = compile("<S> ::= b");
        void getTables(const Language&) override { Lexer::getTables(*other); }
    } lexer;
    const auto lang = compile("<S> ::= a");
    lang->lexCodeX("a");
    EXPECT_THROW(lexer.process("a\n", *lang), LexException);
    // The failed run before must leave nothing behind: neither its tokens nor its errors show up
    // after this one.
    lexer.process("b", *lang);
    EXPECT_EQ(spell(lexer), "b'b' EOF''");
    EXPECT_THAT(lexer.errors(), IsEmpty());
    lexer.tokens({lexer.tokens().back(), lexer.tokens().front()});
    EXPECT_EQ(spell(lexer), "EOF'' b'b'");
}

TEST(Lexer, RefusesOverridesThatBreakTheirContract) {
    struct Elsewhere : Lexer {
        // A deque keeps its elements in place as it grows, so the returned pointers stay valid and
        // the refusal is only about where the token was built.
        std::deque<Token> own;
        Token* makeToken(TokenSlot, TokenOrigin&, Lexeme lexeme) override {
            return &own.emplace_back(symbolTable[lexeme.symbolIndex], *lang, "", "", 0, 0, 0);
        }
    };
    EXPECT_RAISES(IllegalArgumentException, Elsewhere().process("1+2", *Language::loadCGT(sample("calc.cgt"))),
                  "Illegal Argument: makeToken must return the token that it constructs in its slot");

    struct Stray : Language {
        using Language::Language;
        // Neither id is an index of the symbol table. The source "1" lexes and fails once EOF is
        // due, while "$" needs the error symbol first.
        Symbol eof{"EOF", SymbolType::Eof, 1000};
        Symbol error{"Error", SymbolType::Error, -1};
        const Symbol& eofSymbol() const override { return eof; }
        const Symbol& errorSymbol() const override { return error; }
    } lang(sample("calc.cgt"));
    EXPECT_RAISES(IllegalArgumentException, lang.lexCodeX("1"),
                  "Illegal Argument: The id 1000 of the symbol 'EOF' is not in the symbol table");
    EXPECT_RAISES(IllegalArgumentException, lang.lexCodeX("$"), HasSubstr("The id -1 of the symbol 'Error'"));
}

/// Lexes the slow and obvious way: it tries edges and pairs in order, and remembers nothing of an earlier scan.
class SlowLexer {
public:
    // Keeps only a reference and a view, so the language and the text must outlive the object.
    SlowLexer(const Language& lang, std::u32string_view text) : lang_(lang), rest_(text) {}

    std::string spelling() {
        while (!rest_.empty()) takeLexeme();
        // EOF is no piece, so it is added here with the mode at the end, which shows a comment
        // left open.
        std::string text;
        for (const Piece& piece : pieces_) text += spell(piece.symbol->name, piece.text, piece.mode) + ' ';
        return text + spell("EOF", "", mode_);
    }

private:
    struct Match {
        const Symbol* symbol;
        // Zero means that no terminal matched.
        std::size_t length;
        // Counts the characters that had an edge, including those behind the last accepted one, so
        // it is at least length. For "éx1" with an Accent é or éxy, length is 1 and read is 2.
        std::size_t read;
    };
    struct Piece {
        const Symbol* symbol;
        std::string text;
        CommentType mode;
    };

    Match longestMatch(std::u32string_view text) const {
        Match match{&lang_.errorSymbol(), 0, 0};
        // The start state is not asked whether it accepts, so an empty lexeme cannot match.
        for (int state = 0; match.read < text.size();) {
            state = nextDFAState(lang_, state, text[match.read]);
            // The character without an edge is not counted in read; errorLength adds it where it
            // belongs to the error.
            if (state == -1) break;
            ++match.read;
            const DFAState& reached = lang_.dfaTable[state];
            if (reached.accept) match = {&lang_.symbolTable[reached.acceptSymbolIndex], match.read, match.read};
        }
        return match;
    }

    void takeLexeme() {
        const std::size_t lineEnd = rest_.find_first_of(U"\r\n");
        // In a line comment a lexeme sees only the rest of the line, unless just blanks come
        // before the line break. Then it sees everything, so that Whitespace can take " \t\n " in
        // one piece.
        const bool confined = mode_ == CommentType::Line && rest_.find_first_not_of(U" \t") < lineEnd;
        const auto endLineCommentAfter = [&](std::size_t length) {
            if (mode_ == CommentType::Line && holdsLineBreak(length)) mode_ = CommentType::None;
        };

        Match match = longestMatch(confined ? rest_.substr(0, lineEnd) : rest_);
        // Comes before the piece is stored, so a lexeme that reads the line break itself no longer
        // counts as part of the comment.
        endLineCommentAfter(match.read);
        if (mode_ == CommentType::Block && match.symbol->type != SymbolType::CommentEnd) match = cutShort(match);
        const std::size_t length = match.length > 0 ? match.length : errorLength(match.read);
        // Errors side by side in the same mode grow into one piece. Symbols are compared by
        // address, so a different symbol of type Error does not join in.
        if (match.symbol != &lang_.errorSymbol() || pieces_.empty() || pieces_.back().symbol != match.symbol ||
            pieces_.back().mode != mode_) {
            pieces_.push_back({match.symbol, "", mode_});
        }
        pieces_.back().text += quillmoor::toUTF8(rest_.substr(0, length));
        // Catches the line break that no terminal reads: it is an error of length 1 with read 0,
        // stored with the comment's mode, and only then ends the comment. It has to run before the
        // prefix is removed, since holdsLineBreak looks at the front of rest_.
        endLineCommentAfter(length);
        // The length is at least 1 in every case, which is what ends the loop in spelling.
        rest_.remove_prefix(length);

        const SymbolType type = match.symbol->type;
        // The mode changes after the piece is stored, so an opening lexeme keeps the old mode and
        // a closing one has Block. Openers count only outside comments, which rules out nesting.
        if (mode_ == CommentType::None && type == SymbolType::CommentLine) mode_ = CommentType::Line;
        if (mode_ == CommentType::None && type == SymbolType::CommentStart) mode_ = CommentType::Block;
        if (mode_ == CommentType::Block && type == SymbolType::CommentEnd) mode_ = CommentType::None;
    }

    bool holdsLineBreak(std::size_t length) const {
        for (std::size_t i = 0; i < length; ++i) {
            // A '\r' followed by '\n' is only half a line break, so for "\r\n" a length of 1 gives
            // false and 2 gives true.
            if (rest_[i] == '\n' || (rest_[i] == '\r' && rest_.substr(i, 2) != U"\r\n")) return true;
        }
        return false;
    }

    /// A finished lexeme, or the error that is left of it before a comment end that it may not hide.
    Match cutShort(Match outer) const {
        // An outer match of length 0 skips the loop and is left to errorLength.
        for (std::size_t i = 1; i < outer.length; ++i) {
            // The search looks beyond the outer lexeme, so it also finds a comment end that only
            // begins inside it.
            const Match inner = longestMatch(rest_.substr(i));
            if (inner.symbol->type != SymbolType::CommentEnd) continue;
            if (holdsLineBreak(outer.length) || i + inner.length > outer.length) return {&lang_.errorSymbol(), i, i};
        }
        return outer;
    }

    std::size_t errorLength(std::size_t read) const {
        // Leaves the line break to end the comment. With read at 0 the error must take the break
        // itself, or nothing would be consumed.
        if (mode_ == CommentType::Line && read > 0 && rest_.find_first_of(U"\r\n", read) == read) return read;
        const std::size_t length = std::min(read + 1, rest_.size());
        for (std::size_t i = 1; mode_ == CommentType::Block && i < length; ++i) {
            if (longestMatch(rest_.substr(i)).symbol->type == SymbolType::CommentEnd) return i;
        }
        return length;
    }

    const Language& lang_;
    std::u32string_view rest_;
    std::vector<Piece> pieces_;
    // The mode in force at the front of rest_, carried from one lexeme to the next.
    CommentType mode_ = CommentType::None;
};

TEST(Lexer, TakesTheFirstMatchingEdgeOfRandomTables) {
    // The suffix s keeps the leading null character in the string. The eight characters take from
    // one to four bytes in UTF-8.
    const std::u32string alphabet = U"\0a~\x7F\x80é€😀"s;
    // The fixed seed gives the same sequence of random numbers in every run.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 300; ++round) {
        const auto lang = compile("<S> ::= a | b | c");
        lang->charSetTable.assign(4, {});
        for (CharSet& set : lang->charSetTable) {
            // Sets may be empty, and pairs may overlap or have their ends in reverse order.
            for (int n = below(4); n > 0; --n) set.pairs.push_back({alphabet[below(8)], alphabet[below(8)]});
        }
        lang->dfaTable.assign(4, {});
        for (DFAState& state : lang->dfaTable) {
            // The ids 3 to 5 are a, b and c. The three edges may share characters but lead to
            // different states, so the order in which they are tried decides the result.
            state = {below(2) == 0, 3 + below(3), {{below(4), below(4)}, {below(4), below(4)}, {below(4), below(4)}}};
        }
        std::u32string text;
        while (text.size() < 20) text += alphabet[below(8)];

        ASSERT_EQ(spell(*lex(*lang, quillmoor::toUTF8(text))), SlowLexer(*lang, text).spelling());
    }
}

TEST(Lexer, AgreesWithASlowLexerOnRandomTerminalsAndLongScans) {
    const std::u32string alphabet = U"ab#()é \t\r\n";
    std::mt19937 random(2);
    const auto letter = [&] { return alphabet[random() % alphabet.size()]; };
    // Gives the character by its code, so blanks, line breaks and brackets need no quoting in the
    // description.
    const auto code = [&] { return formatText("{#%s}", letter()); };
    // Most terminals can run on for long, and some then need a certain character or count to finish.
    const auto expression = [&] {
        // The letter z does not occur in the texts, so a form that requires it reads on as far as
        // it can and then fails.
        const char* forms[] = {"%1$s",
                               "%1$s %2$s+",
                               "{Most}+ %1$s",
                               "%1$s {Most}* %2$s",
                               "%1$s {Most}* z",
                               "%1$s ({Most} %2$s?)* %3$s",
                               "%1$s ({Most} {Most})* z",
                               "({Most} {Most} {Most} {Most} {Most} {Most} {Most})* z %1$s"};
        return quillmoor::formatTexts(forms[random() % std::size(forms)], {code(), code(), code()});
    };

    for (int round = 0; round < 400; ++round) {
        // The ranges cover the whole alphabet, from which one random character is then taken away,
        // so that a long scan stops at some texts and not at others.
        std::string description = startAtS + "{Most} = {#9..#13} + {#32..#98} + {#233} - " + code();
        description += "\nComment Line = '#'\nComment Start = '('\n<S> ::=";
        // Comment ends of varying length, perhaps with line breaks in them, can begin inside
        // another lexeme or stick out of it.
        description += formatText("\nComment End = ')' | b a+ | %s+ %s", code(), code());
        for (const char* name : {"Whitespace", "A", "B", "C"})
            description += formatText("\n%s = %s", name, expression());
        const auto lang = analyse(description)->lang;  // Ambiguous terminals still give a table.

        std::u32string text;
        while (text.size() < 300) {
            const std::u32string motif{letter(), letter(), letter()};
            const std::size_t length = 1 + random() % 3;
            // About one time in four the one to three letters are repeated up to 69 times, which
            // gives long runs; zero repeats just lead to another round.
            for (auto n = random() % 4 == 0 ? random() % 70 : 1; n > 0; --n) text += motif.substr(0, length);
        }
        ASSERT_EQ(spell(*lex(*lang, quillmoor::toUTF8(text))), SlowLexer(*lang, text).spelling()) << description;
    }
}

}  // namespace
}  // namespace korrin
