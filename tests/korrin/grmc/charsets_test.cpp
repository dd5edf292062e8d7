/*
 * Checks the character sets of grammar descriptions: how they are combined, what size the
 * predefined ones have, and how names, codes and ranges are resolved. Combining is compared with a
 * simple list over random steps. The remaining tests use the predefined sets directly or an AST
 * that analyse makes from a short grammar.
 */
#include <random>

#include "support/support.hpp"

namespace korrin {
namespace {

TEST(ASTCharSet, BehavesLikeAPlainListWithoutRepeats) {
    // A fixed seed makes each run repeat the same sequence.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        ASTCharSet set;
        std::u32string list;
        for (int step = 0; step < 12; ++step) {
            // The first value may exceed the last; the loop below then does nothing, so combine
            // must treat such a range as empty.
            const ASTCharSetItem item{static_cast<char32_t>(random() % 24), static_cast<char32_t>(random() % 24)};
            const bool plus = random() % 3 != 0;
            set.combine(item, plus ? ASTCharSetMode::Plus : ASTCharSetMode::Minus);
            for (char32_t c = item.first; c <= item.last; ++c) {
                if (!plus) std::erase(list, c);
                if (plus && list.find(c) == list.npos) list += c;
            }
            ASSERT_EQ(set.data(), list);
        }
        ASSERT_EQ(set.toKorrinCharSet(), CharSet(list));
    }
}

TEST(ASTCharSet, ExpressionsAreEvaluatedFromLeftToRight) {
    // The steps give cbz, then cbz with 0 to 9, then cbz01 since codes 50 to 57 are 2 to 9, then
    // cz01; b returns at the end, and c keeps its place.
    const auto ast = analyse(startAtS + "{Set} = [cbbz] + {Digit} - {#50..#57} - [b] + [bc]\n<S> ::= a");
    EXPECT_EQ(ast->charSets.at("set").toString(), "cz01b");
}

TEST(ASTCharSet, ThePredefinedSetsHaveTheirSizes) {
    EXPECT_EQ(AST::defaultCharSets().size(), 63);
    const std::pair<const char*, std::size_t> sizes[] = {{"all valid", 64495},    {"Control Codes", 63},
                                                         {"Printable", 97},       {"All Whitespace", 26},
                                                         {"ANSI Printable", 224}, {"Letter Extended", 62}};
    for (const auto& [name, size] : sizes) EXPECT_EQ(AST::defaultCharSets().at(name).data().size(), size) << name;
}

TEST(ASTCharSet, NamesCodesAndRangesAreResolvedOrReported) {
    const auto ast = analyse(startAtS + "<S> ::= a");
    // # is decimal and & hexadecimal, so &43 is 67; a reversed range gives the same characters as
    // a forward one.
    const std::pair<const char*, std::u32string> good[] = {
        {"ht", U"\t"},   {"#0", U"\0"s},       {" & ffff ", U"\xFFFF"},
        {"#0065", U"A"}, {"#67..#65", U"ABC"}, {"#65 .. &43", U"ABC"},
    };
    for (const auto& [name, chars] : good) EXPECT_EQ(ast->charSetNameToData(name).data(), chars) << name;
    EXPECT_EQ(ast->numErrors, 0);

    // Codes end at 65535. A bad name is recorded as an error and yields an empty set instead of
    // throwing.
    const std::pair<const char*, std::vector<const char*>> bad[] = {
        {"Invalid character constant",
         {"#65536", "&10000", "#99999999999999999999", "#", "#6 5", "#-1", "#A", "#65.."}},
        {"Invalid character range", {"#65..#7G", "#1..#2..#3", "#1..2"}},
        {"Character set is not defined", {"..#70", "Nope"}},
    };
    for (const auto& [problem, names] : bad) {
        for (const char* name : names) {
            EXPECT_EQ(ast->charSetNameToData(name).data(), U"");
            EXPECT_EQ(ast->errors.back().message(), quillmoor::formatText("%s: '%s'", problem, name));
        }
    }
}

}  // namespace
}  // namespace korrin
