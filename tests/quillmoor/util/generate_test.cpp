/*
 * Tests functions that write D source text: member assignments, short map type names, enumerations
 * with converters, and constants chosen by operating system. Results are compared as plain text,
 * so spacing and line breaks count. The OS converters are also called directly, to check that they
 * behave as the generated ones read.
 */
#include "quillmoor/util/generate.hpp"

#include "support/support.hpp"

namespace quillmoor {
namespace {

TEST(Generate, MemberInitialisers) {
    EXPECT_EQ(initMember({"a", "b"}), "this.a = a;\nthis.b = b;\n");
    EXPECT_EQ(initMember({}), "");
    EXPECT_EQ(initMemberFrom("src", {"a"}), "this.a = src.a;\n");
    // The target is a format string, and %s is filled with the member's name.
    EXPECT_EQ(initMemberTo("dst%s", {"a"}), "dsta.a = a;\n");
    EXPECT_EQ(initFrom("src", {"a"}), "a = src.a;\n");
}

TEST(Generate, ShortMapTypeNames) {
    // The comma inside Pair!(a,b) does not separate key from value; only the one outside the inner
    // parentheses does. Text without a complete key and value is returned unchanged.
    EXPECT_EQ(fixAATypeName("AssociativeArray!(Pair!(a,b),int)"), "int[Pair!(a,b)]");
    for (const char* kept : {"int[string]", "AssociativeArray!()", "AssociativeArray!("}) {
        EXPECT_EQ(fixAATypeName(kept), kept);
    }
}

TEST(Generate, EnumerationWithConverters) {
    EXPECT_EQ(genEnum("E", {"A", "B"}), R"(enum E {A, B}
enum uint E_length = 2;
string enumEToString(E value)
{
    if(value==E.A) return "A";
    if(value==E.B) return "B";
    throw new Exception("Internal Error: Unhandled value in enumEToString");
}
E stringToEnumE(string value)
{
    if(value=="A") return E.A;
    if(value=="B") return E.B;
    throw new Exception("'"~value~"' is not a valid value for 'E'");
}
)");
}

TEST(Generate, OperatingSystems) {
    EXPECT_EQ(enumOSToString(stringToEnumOS("BSD")), "BSD");
    EXPECT_RAISES(Exception, stringToEnumOS("windows"), "'windows' is not a valid value for 'OS'");
    EXPECT_RAISES(Exception, enumOSToString(OS{4}), "Internal Error: Unhandled value in enumOSToString");
    EXPECT_THAT(genOSParam("p", {"w", "l", "b", "\""}),
                AllOf(StartsWith("enum string p_Windows = \"w\";\n"), EndsWith(R"(
enum string p_OSX = "\"";
static if(os == OS.OSX)
    enum string p = p_OSX;
)")));
    // One value is needed for each of the four systems, so three are refused.
    EXPECT_THROW(genOSParam("p", {"w", "l", "b"}), AssertionFailure);
}

}  // namespace
}  // namespace quillmoor
