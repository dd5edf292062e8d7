/*
 * Parses short sources with languages compiled on the spot and checks the tree, the order of the
 * reductions and the place named in an error. Other tests alter the LALR or rule tables before
 * parsing, to reach the messages for tables that contradict themselves. The last ones make sure
 * that long runs of reductions are not taken for endless loops, and that the first of several
 * actions for a symbol is used.
 */
#include "support/support.hpp"

namespace korrin {
namespace {

using Type = LALRAction::Type;

std::shared_ptr<Language> lines() {
    // Newline is both a token of the grammar and the end of a line comment, so the parser must
    // still receive it after a comment.
    return compile(R"(
        Whitespace = {Space}+
        Newline = {LF}
        Comment Line = '#'
        Comment Start = '{'
        Comment End = '}'
        <S> ::= <S> Newline a | a
    )");
}

TEST(Parser, BuildsTheTreeOverTheLexersOwnTokens) {
    const auto parser = compile("<S> ::= <Maybe> a <S> | b\n<Maybe> ::=")->parseCodeX("a b");
    const Token& root = *parser->parseTreeX;
    // Rules are listed as they are reduced, from the leaves up: the empty <Maybe>, then b, then
    // the whole.
    EXPECT_THAT(parser->rulesUsed, ElementsAre(2, 1, 0));
    ASSERT_EQ(root.subX().size(), 3);
    EXPECT_TRUE(root.subX()[0]->matches("<Maybe>"));
    EXPECT_EQ(root.subX()[1], parser->lexer->tokens()[0]);
    // Index 2, because the blank between a and b is a token of the lexer too, though not of the
    // tree.
    EXPECT_EQ(root.lastLeaf(), parser->lexer->tokens()[2]);
    EXPECT_EQ(outputOf([&] { parser->displayStack(); }), "    (1): :NonTerminal.<S>          'ab'\n");
}

TEST(Parser, SkipsCommentsButSeesTheNewlineThatEndsOne) {
    const auto lang = lines();
    // In the second source the '#' lies inside a block, so it opens nothing, and the '}' on the
    // last line is a stray comment end that is skipped.
    for (const char* source : {"a # a { $\na", "a {a\n # } \n} a", "a\na # no line end", "a\na#"}) {
        EXPECT_EQ(lang->parseCodeX(source)->parseTreeX->toString(), "a\na") << source;
    }
    EXPECT_THROW(lang->lexCodeX("$a$"), LexException);
    // The lexer keeps its tokens after the exception, and the parser passes over the two errors
    // among them.
    EXPECT_EQ(lang->parseTokensX(lang->lexer()->tokens())->parseTreeX->toStringFull(), "a");
}

TEST(Parser, ReportsTheFirstSyntaxErrorWithItsPlace) {
    const auto lang = lines();
    EXPECT_RAISES(UnexpectedTokenException, lang->parseCodeX("a\n a  A a", "f"), "f(2:5): Unexpected a: 'A'");
    EXPECT_EQ(lang->parser()->parseTreeX, nullptr);
    // Given tokens without their source, the parser can name the line but not the column.
    EXPECT_RAISES(UnexpectedTokenException, lang->parseTokensX(lang->lexer()->tokens()), "f(2): Unexpected a: 'A'");
    EXPECT_RAISES(UnexpectedTokenException, lang->parseCodeX("", "f"), "f(1:1): Unexpected EOF: ''");
    // The EOF lies inside the open comment and is skipped with it, so the tokens run out, which is
    // a different exception from meeting an EOF.
    EXPECT_RAISES(UnexpectedEofException, lang->parseCodeX("a {\n ", "f"), "f(2:2): Unexpected EOF");
    EXPECT_RAISES(UnexpectedEofException, lang->parseTokensX({}, "f"), "f(): Unexpected EOF");
}

// In state 0, action 0 is the goto on <S> and action 1 the shift on a. Every row changes one
// thing, or two where the first would otherwise stop at an earlier check.
TEST(Parser, ExplainsTablesThatContradictThemselves) {
    // The symbols are EOF 0, a 3 and <S> 4. State 0 goes to 2 on <S> and to 1 on a; 1 reduces and 2 accepts.
    const std::pair<void (*)(Language&), const char*> cases[] = {
        {[](Language& l) {
             l.ruleTable[0].subSymbolIndicies = {3, 3};
         },
         "Tried to reduce more tokens than exist on the stack. Have 1, need 2, rule #0"},
        {[](Language& l) { l.ruleTable[0].subSymbolIndicies = {4}; },
         R"(Reduced token #0 does not match rule. Expected "<S>", Actual "a")"},
        {[](Language& l) { l.lalrTable[0].actions[0].type = Type::Shift; },
         "After reduction, found action type #1 instead of goto."},
        {[](Language& l) { l.lalrTable[0].actions[1].type = Type::Goto; }, "Unexpected Goto"},
        {[](Language& l) { l.lalrTable[1].actions[0].type = Type{9}; },
         "Unknown action type (#9) found when parsing. LALR state #1"},
        {[](Language& l) { l.lalrTable[0].actions[1].type = Type::Accept; },
         "Extra tokens exist beyond end of parsing. Current token: #0 of 2"},
        {[](Language& l) {
             // The empty rule leaves a on the stack and puts <S> on top of it. State 1 needs the
             // added goto to get to the accepting state 2, where two tokens remain.
             l.ruleTable[0].subSymbolIndicies = {}, l.lalrTable[1].actions.push_back({4, Type::Goto, 2});
         },
         "At end of parsing, length of token stack is 2, expected 1."},
        {[](Language& l) { l.startSymbolIndex = 3; },
         "At end of parsing, parse tree root is wrong symbol: 'Symbol(\"<S>\",SymbolType.NonTerminal,4)', "
         "expected 'Symbol(\"a\",SymbolType.Terminal,3)'"},
        // One loop that replaces the top of the stack, and one that piles up.
        {[](Language& l) {
             // Rule 1 turns <S> into <S>: it pops back to state 0, goes to state 2 and reduces
             // again, at the same depth.
             l.ruleTable.push_back({4, {4}}), l.lalrTable[2].actions = {{0, Type::Reduce, 1}};
         },
         "Reducing for ever without shifting. LALR state #0"},
        {[](Language& l) {
             // The empty rule pops nothing and returns to state 1, so the stack grows by one <S>
             // each time.
             l.ruleTable[0].subSymbolIndicies = {}, l.lalrTable[1].actions.push_back({4, Type::Goto, 1});
         },
         "Reducing for ever without shifting. LALR state #1"},
    };
    for (const auto& [spoil, message] : cases) {
        // A new language for each row, since spoil changes its tables.
        const auto lang = compile("<S> ::= a");
        spoil(*lang);
        EXPECT_RAISES(InternalException, lang->parseCodeX("a"), "Internal Korrin Error: "s + message);
    }

    const auto noGoto = compile("<S> ::= a");
    // State 0 then has no entry for <S>, so the lookup after the reduction finds nothing.
    noGoto->lalrTable[0].actions[0].symbolId = 1;
    EXPECT_RAISES(ParseException, noGoto->parseCodeX("a"), "Couldn't find appropriate goto after reduction.");
}

TEST(Parser, LongChainsOfReductionsAreNoLoop) {
    const auto rightRecursive = compile("<S> ::= <L> ';' <L>\n<L> ::= a <L> <Nothing> | a\n<Nothing> ::=");
    // Each half gives 50,000 <L> and 49,999 <Nothing>, reduced without a shift in between; twice
    // 99,999 plus the one <S> is 199,999.
    EXPECT_EQ(rightRecursive->parseCodeX(repeat("a ", 50'000) + ';' + repeat("a ", 50'000))->rulesUsed.size(), 199'999);

    std::string doubling = "<S> ::= <N0> a <N0>\n<N14> ::=\n";
    // Each level doubles the one above, so an <N0> takes 2^15 - 1 = 32,767 reductions without
    // reading anything. Two of them and <S> make 65,535.
    for (int i = 0; i < 14; ++i) doubling += quillmoor::formatText("<N%1$s> ::= <N%2$s> <N%2$s>\n", i, i + 1);
    EXPECT_EQ(compile(doubling)->parseCodeX("a")->rulesUsed.size(), 65'535);
}

TEST(Parser, FindsTheFirstActionAmongManySymbols) {
    // Ids that are equal modulo the width of a row must not be mistaken for each other.
    const auto lang = compile("<S> ::= a");
    std::vector<int> ids;
    while (ids.size() < 300) ids.push_back(lang->addSymbol("t", SymbolType::Terminal));
    // The type carries the index, so the number in the message tells which action was found.
    for (const int i : {0, 64, 128, 1}) lang->lalrTable[0].actions.push_back({ids[i], Type{100 + i}, 0});
    // A second action for the same symbol, which must lose to the earlier one: the message has to
    // name 164.
    lang->lalrTable[0].actions.push_back({ids[64], Type::Shift, 1});

    // Indices 2 and 192 have no action, and 192 equals 0, 64 and 128 modulo 64.
    for (const int i : {0, 1, 2, 64, 128, 192}) {
        const Token token(lang->symbolTable[ids[i]], *lang, "t", "f", 0, 0, 1);
        const std::string expected = i == 2 || i == 192 ? "Unexpected t" : quillmoor::formatText("(#%s)", 100 + i);
        EXPECT_RAISES(ParseException, lang->parseTokensX(std::vector{&token}), HasSubstr(expected));
    }
}

}  // namespace
}  // namespace korrin
