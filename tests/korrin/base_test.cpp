/*
 * Checks the character set type, from its construction out of text or ranges to matching, and the
 * text forms of the table records, including the failures for values without a name.
 */
#include "korrin/base.hpp"

#include "support/support.hpp"

namespace korrin {
namespace {

TEST(CharSet, SortsAndMergesCodePointsButKeepsPairs) {
    // The octal escapes are 5, 3, 4, 4, 9 and 10, which sort into 3 to 5 and 9 to 10.
    EXPECT_THAT(CharSet(U"\5\3\4\4\11\12").pairs, ElementsAre(CharPair{3, 5}, CharPair{9, 10}));
    EXPECT_THAT(toRawCharSetTable(toCharSetTable({U"abcAb", U""})), ElementsAre(U"Aabc", U""));

    // Ranges given as pairs keep their order, so matches cannot count on sorted pairs here.
    const CharSet unsorted(std::vector<CharPair>{{10, 12}, {1, 2}});
    EXPECT_EQ(unsorted.toRawChars(), U"\12\13\14\1\2");
    for (char32_t c = 0; c < 14; ++c) EXPECT_EQ(unsorted.matches(c), c == 1 || c == 2 || (c >= 10 && c <= 12));
}

TEST(Records, HaveTextForms) {
    EXPECT_EQ((Symbol{"a\"", SymbolType::Eof, 12}.toString()), R"(Symbol("a\"",SymbolType.EOF,12))");
    // 0 and 1 are neighbours and share a pair; z stands alone.
    EXPECT_EQ(CharSet(U"01z").toString(), R"(CharSet([CharPair('\u0030','\u0031'),CharPair('\u007A','\u007A')]))");
    EXPECT_EQ((Rule{5, {1, 2}}.toString()), "Rule( 5, [1,2] )");
    EXPECT_EQ((DFAState{true, 4, {{3, 7}, {1, 2}}}.toString()),
              "DFAState( true, 4, [DFAStateEdge(3,7),DFAStateEdge(1,2)] )");
    EXPECT_EQ((LALRState{{{4, LALRAction::Type::Goto, 9}}}.toString()),
              "LALRState( [LALRAction(4,LALRAction.Type.Goto,9)] )");
    EXPECT_EQ(symbolTypesToString({SymbolType::NonTerminal, SymbolType::CommentLine}), "NonTerminal, CommentLine");
    EXPECT_RAISES(quillmoor::Exception, symbolTypeToString(SymbolType{8}), "Unexpected SymbolType #8");
    EXPECT_RAISES(quillmoor::Exception, LALRAction::typeToString({}), "Unexpected LALRAction.Type #0");
}

}  // namespace
}  // namespace korrin
