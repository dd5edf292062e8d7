/*
 * Tests the text helpers: escaping, searching, splitting, number parsing, MD5, the
 * case-insensitive string type and version numbers. The searches are checked with characters whose
 * low bits equal another letter, and the parsing functions with input at and just past their
 * limits. Ordered types are tested with ascending lists in which each neighbouring pair must
 * compare as less.
 */
#include "quillmoor/util/text.hpp"

#include <unordered_map>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/ver.hpp"
#include "support/support.hpp"

namespace quillmoor {
namespace {

TEST(Text, EscapesAndIndents) {
    EXPECT_EQ(escapeDDQS("a\"\\\r\n\t\x01é"), "\"a\\\"\\\\\\r\\n\\t\x01é\"");
    // The prefix goes at the start and after each newline that has text following it, so a final
    // newline gets none. A carriage return does not start a line.
    const std::pair<const char*, const char*> indented[] = {
        {"", "X"}, {"a\nb", "Xa\nXb"}, {"a\n", "Xa\n"}, {"\n\n", "X\nX\n"}, {"a\rb", "Xa\rb"}};
    for (const auto& [text, expected] : indented) EXPECT_EQ(indent(text, "X"), expected);
}

TEST(Text, Searches) {
    EXPECT_TRUE(contains("abc", "bc") && contains(U"añb", U'ñ') && contains(std::vector{"x"s}, "x"));
    // Ł is U+0141, whose low byte is that of A; comparing only the low byte would wrongly find it.
    EXPECT_TRUE(contains("añb", U'ñ') && !contains("A", U'Ł'));
    EXPECT_TRUE(contains("aš", u'š') && contains("aš", L'š') && contains("añ", 'a') && contains("ñ", '\xC3'));
    // š is U+0161, which cut to eight bits is a, as is the last number cut to 32 bits.
    EXPECT_FALSE(contains("abc", u'š') || contains("abc", L'š') || contains("abc", 0x1'0000'0061));
    EXPECT_FALSE(contains("abc", "ac") || contains("abc", '\0') || contains(std::vector<int>(), 0));
    EXPECT_EQ(locate(U"aÄba", U'a', 1), 3);
    // The search respects case unless told otherwise, and returns the length, 4, when nothing is
    // found.
    EXPECT_EQ(locate(U"aÄba", U'ä'), 4);
    EXPECT_EQ(locate(U"aÄba", U'ä', 0, 0), 1);
    EXPECT_EQ(ctfe_find("abab", "ab", 1), 2);
    // A start past the end counts as not found here, whereas locate() raises for one.
    EXPECT_EQ(ctfe_find("abab", "ab", 9), 4);
    EXPECT_EQ(nextCodePointSize("€x"), 3);
}

TEST(Text, SplitsJoinsAndSubstitutes) {
    EXPECT_THAT(ctfe_split(".a..b.", "."), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(ctfe_split("", "."), ElementsAre(""));
    EXPECT_EQ(ctfe_join({"", "a", ""}, ", "), ", a, ");
    // Replaced text is not searched again: the first two letters become one a, and the third is
    // copied.
    EXPECT_EQ(ctfe_substitute("aaa", "aa", "a"), "aa");
    EXPECT_EQ(ctfe_subMapJoin("x=X;", "X", {"1", "2"}), "x=1;x=2;");
}

TEST(Text, RaisesWhereItWouldLoopOrReadOutOfBounds) {
    EXPECT_THROW(ctfe_split("a", ""), Exception);
    EXPECT_THROW(ctfe_substitute("a", "", "b"), Exception);
    EXPECT_THROW(ctfe_subMapJoin("a", "", {"b"}), Exception);
    EXPECT_THROW(nextCodePointSize(""), UTFException);
    EXPECT_RAISES(Exception, locate(U"a", U'a', 2), "Invalid index");
    EXPECT_RAISES(Exception, Insensitive("ab").opSlice(2), "Invalid index");
    EXPECT_RAISES(Exception, Insensitive("ab").opSlice(2, 1), "Invalid index");
}

TEST(Text, ReadsNumbers) {
    EXPECT_EQ(ctfe_to(""), 0);
    // The largest value of 32 bits; a leading zero does not make the number octal.
    EXPECT_EQ(ctfe_to("04294967295"), 4294967295);
    EXPECT_RAISES(Exception, ctfe_to("4294967296"), "Number too large");
    for (const char* bad : {"12a", "-1", "+1", " 1"}) EXPECT_RAISES(Exception, ctfe_to(bad), "Invalid character");
}

TEST(Text, DigestsTheVectorsOfRFC1321) {
    // MD5 works on blocks of 64 bytes and appends at least nine. The input of 62 characters
    // therefore spills its padding into a second block, and the one of 80 has data in two.
    const std::pair<std::string, const char*> vectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {repeat("1234567890", 8), "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [data, digest] : vectors) EXPECT_EQ(md5(data), digest);
}

TEST(Insensitive, ComparesWithoutCaseAndShowsItsOwnText) {
    std::unordered_map<Insensitive, int> numbers{{"Ärger", 1}};
    // The lookup works only if hash and equality both use the folded text, while the key keeps its
    // own spelling.
    EXPECT_EQ(numbers.at("äRGER"), 1);
    EXPECT_EQ(numbers.begin()->first.toString(), "Ärger");

    // A default-made value sorts before the empty text. Folding goes to lower case, which puts _
    // ahead of the letters; in capitals it would come after them.
    const std::vector<Insensitive> ascending{{}, "", "_", "a", "ab", "AbC", "B", "é"};
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_TRUE(ascending[i - 1] < ascending[i] && ascending[i - 1] != ascending[i]) << i;
    }
    // Order follows code points. By 16-bit units the emoji, which starts with 0xD83D, would sort
    // before U+FFFD.
    EXPECT_TRUE(InsensitiveT<std::u16string>(u"\uFFFD") < InsensitiveT<std::u16string>(u"😀"));
    EXPECT_TRUE(InsensitiveT<std::u32string>(U"Ж") == InsensitiveT<std::u32string>(U"ж"));

    Insensitive key = "HeLLo";
    EXPECT_EQ(key.opSlice(1, 3).foldingCase(), "el");
    key = "x";
    // A text that is already folded is returned itself, without a second copy.
    EXPECT_EQ(&key.foldingCase(), &key.str());
    EXPECT_THROW(key = "\xFF", UTFException);
}

TEST(Ver, ParsesPrintsAndOrders) {
    // An empty part counts as zero and leading zeros are lost.
    EXPECT_EQ(toVer("01..2").toString(), "1.0.2");
    EXPECT_EQ(Ver().toString(), "");
    // Parts compare as numbers, so 10 follows 9, and a version that is the beginning of another
    // comes first: 1.2 is below 1.2.0. The last entry is too large for a signed 32-bit part.
    const char* ascending[] = {"", "1.2", "1.2.0", "1.2.9", "1.2.10", "1.99", "2", "4000000000"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) EXPECT_TRUE(toVer(ascending[i - 1]) < toVer(ascending[i]));
    EXPECT_RAISES(Exception, toVer("1.a"), "Invalid character");
}

}  // namespace
}  // namespace quillmoor
