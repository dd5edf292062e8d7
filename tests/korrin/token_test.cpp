/*
 * Tests how tokens in a parse tree report their place and text, match symbols and rules by name,
 * and turn into output trees. Several cases go through parse(), which compiles one small grammar
 * and runs a source through it; the test then works down from the parser's root token. Others
 * build tokens by hand to reach states such as a symbol type outside the enumeration. The last two
 * use very deep trees, on which a recursive walk could exhaust the stack.
 */
#include "quillmoor/util/walk.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::Exception;

// <Gap> derives nothing but the empty text, so the root has an empty child on either side. <Items>
// is left-recursive: a list of n items nests n levels down its first child and ends in an empty
// <Items>.
std::shared_ptr<Parser> parse(const std::string& source) {
    const auto lang = compile(R"(
        {Word} = {AlphaNumeric} + [_] + {&E9}
        Word = {Word}+
        <S> ::= <Gap> <Items> <Gap>
        <Items> ::= <Items> <Item> |
        <Item> ::= Word | '+' | '(' <Items> ')'
        <Gap> ::= <Nothing>
        <Nothing> ::=
    )");
    return lang->parseCodeX(source, "f");
}

auto placeOf(const Token& token) {
    return std::tuple(token.file(), token.line(), token.srcIndexStart(), token.srcIndexEnd());
}

TEST(Token, TakesItsPlaceFromItsLeavesAndPassesOverEmptyChildren) {
    const auto parser = parse("\n\n ab\ncd ");
    const Token& root = *parser->parseTreeX;
    EXPECT_EQ(placeOf(root), std::tuple("f", 2, 3, 8));
    EXPECT_EQ(std::pair(root.firstLeaf()->content(), root.lastLeaf()->content()), std::pair("ab"sv, "cd"sv));

    const Token* gap = root.subX().back();
    // A token with no text beneath it has no place to take, so its file is empty and its numbers
    // are zero. It also serves as its own first and last leaf.
    EXPECT_EQ(placeOf(*gap), std::tuple("", 0, 0, 0));
    EXPECT_EQ(std::pair(gap->firstLeaf(), gap->lastLeaf()), std::pair(gap, gap));
}

TEST(Token, HasFourTextForms) {
    const auto parser = parse("_ 9 + é b");
    const Token& root = *parser->parseTreeX;
    // The default form puts a space between _ and 9 but none between é and b, though both are
    // pairs of separate words.
    EXPECT_EQ(root.toString(), "_ 9+éb");
    EXPECT_EQ(root.toString(TokenToStringMode::Compact), "_9+éb");
    // This form joins the leaves with single spaces and counts the empty ones. The gap and the
    // innermost <Items> come before _, giving two leading spaces; the closing gap gives the one at
    // the end.
    EXPECT_EQ(root.toString(TokenToStringMode::CompactWithSpaces), "  _ 9 + é b ");
    EXPECT_EQ(root.toString(TokenToStringMode::Full), "_9+éb");

    // Whitespace is among the lexer's tokens but not in the tree, which is why the full form of
    // the root above has no spaces either.
    const Token& space = *parser->lexer->tokens()[1];
    EXPECT_EQ(space.toStringSmart() + space.toStringCompact() + space.toStringCompactWithSpaces(), "");
    EXPECT_EQ(space.toStringFull(), " ");
    EXPECT_RAISES(InternalException, root.toString(TokenToStringMode{4}), EndsWith(": Unknown TokenToStringMode: #4"));
}

TEST(Token, MatchesSymbolsAndRulesByName) {
    const auto parser = parse("x");
    const Token& items = *parser->parseTreeX->subX()[1];
    const Token& word = *items.firstLeaf();
    EXPECT_TRUE(items.matches("<Items>", "<Items>", "<Item>"));
    // An empty name after the head stands for the rule with an empty right side.
    EXPECT_TRUE(items.subX()[0]->matches("<Items>", ""));
    EXPECT_TRUE(word.matches("Word"));
    EXPECT_FALSE(items.matches("<Items>") || items.matches("Word"));
    EXPECT_FALSE(word.matches("+") || word.matches("Word", "Word") || word.matches("<Item>", "Word"));
    EXPECT_RAISES(Exception, word.matches("word"), "'word' is not a valid symbol name");
    // Both names are valid symbols here, so it is the missing rule that raises, not a failed match
    // returning false.
    EXPECT_RAISES(Exception, items.matches("<Items>", "+", "Word"), "Rule does not exist: <Items> ::= [+,Word]");
}

TEST(Token, ConvertsToOutputTrees) {
    const auto parser = compile("<S> ::= a '&'")->parseCodeX("\na &");
    const Token& root = *parser->parseTreeX;
    const std::string xml = root.toTreeNode(4)->format(quillmoor::formatterPrettyXML);
    // The number passed to toTreeNode becomes the prefix of the root's name, and children are
    // numbered from zero. The written line counts from one, unlike Token::line(). Characters unfit
    // for a name become underscores, so "4: <S>" ends up as _4___S_.
    EXPECT_EQ(xml, R"(<_4___S_ _srcIndexStart="1" _srcLength="3" _line="2" _type="NonTerminal" _symbol="&lt;S&gt;">
	<_0__a _srcIndexStart="1" _srcLength="1" _line="2" _type="Terminal" _symbol="a" _debugInfo="commentMode: 0" />
	<_1___ _srcIndexStart="3" _srcLength="1" _line="2" _type="Terminal" _symbol="&amp;" _debugInfo="commentMode: 0" />
</_4___S_>
)");
    EXPECT_EQ(runCommand("xmllint --noout -", xml).status, 0);
    EXPECT_EQ(root.toPsuedoTreeNode()->format(quillmoor::formatterTrimmedJSON),
              R"({"a&": {"symbol": "NonTerminal.<S>", "a": {"symbol": "Terminal.a"}, "&": {"symbol": "Terminal.&"}}})");
}

TEST(Token, CanBeMadeAndChangedByACaller) {
    const Language lang;
    const Symbol odd{"odd", SymbolType{9}, 1};
    const Symbol head{"<N>", SymbolType::NonTerminal, 2};
    Token leaf(odd, lang, "text", "file", 2, 12, 16, CommentType::Block, "debug");
    // The same leaf stands in twice: the place runs from the start of the first leaf to the end of
    // the last, while the text is "text" two times over. The leaf's debug text is not passed up.
    const Token node(head, {&leaf, &leaf}, lang, 7);
    EXPECT_EQ(placeOf(node), std::tuple("file", 2, 12, 16));
    EXPECT_EQ(std::tuple(node.toStringFull(), node.ruleId(), node.debugInfo()), std::tuple("texttext", 7, ""));
    // Only the forms that look at the symbol type fail on type 9; toStringFull() above does not.
    EXPECT_RAISES(InternalException, node.toString(), EndsWith(": Unknown SymbolType: #9"));

    leaf.commentMode(CommentType::Line);
    leaf.debugInfo("new");
    EXPECT_EQ(std::pair(leaf.commentMode(), leaf.debugInfo()), std::pair(CommentType::Line, "new"s));

    EXPECT_RAISES(IllegalArgumentException, Token(head, lang, "", "", 0, 0, 0),
                  "Illegal Argument: Called wrong constructor for NonTerminal");
    EXPECT_RAISES(IllegalArgumentException, Token(odd, {}, lang, 0),
                  "Illegal Argument: Called wrong constructor for token that isn't a NonTerminal");
}

TEST(Token, ADeepTreeAnswersEverythingWithoutRecursion) {
    constexpr int count = 200'000;
    for (const std::string& source : {repeat("+", count), repeat("(", count / 2) + repeat(")", count / 2)}) {
        const auto parser = parse(source);
        const Token& root = *parser->parseTreeX;
        EXPECT_TRUE(root.toString() == source && root.toStringCompact() == source && root.toStringFull() == source);
        EXPECT_GT(root.toStringCompactWithSpaces().size(), source.size());
        EXPECT_EQ(root.toTreeNode()->subNodes.size(), 3);

        bool allSpanTheirChildren = true;
        // With no whitespace in either source, a token's length must equal its own content plus
        // its children's lengths. The results go into one flag, so a fault does not print a
        // message per token.
        quillmoor::walkDepthFirst(&root, [&](const Token* token, std::size_t) {
            int length = static_cast<int>(token->content().size());
            for (const Token* child : token->subX()) length += child->srcLength();
            allSpanTheirChildren &= token->srcLength() == length;
            return token->subX();
        });
        EXPECT_TRUE(allSpanTheirChildren);
    }
}

TEST(Token, ADeepChainConvertsToAPseudoTree) {
    const Language lang;
    // Each token points at the one before it. A deque leaves its elements where they are when it
    // grows at the end; a vector would move them and leave those pointers dangling.
    std::deque<Token> chain;
    chain.emplace_back(Symbol{"t", SymbolType::Terminal, 0}, lang, "x", "", 0, 0, 1);
    while (chain.size() < 200'000) chain.emplace_back(Symbol{"<N>"}, std::vector<const Token*>{&chain.back()}, lang, 0);
    EXPECT_EQ(chain.back().toPsuedoTreeNode()->name, "x");
}

}  // namespace
}  // namespace korrin
