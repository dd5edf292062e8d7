#define Korrin_unittest
#include "korrin/unittest.hpp"

#include "support/support.hpp"

namespace quillmoor {
namespace {

int runs = 0;

// Written by support/write_sections.cpp.
void runSections(){
#include "sections.inc"
}

TEST(UnittestSection, RunsWhenEnabledWithAutoThrowOff) {
    const std::string output = outputOf([] { EXPECT_RAISES(Exception, runSections(), "out"); });
    EXPECT_EQ(output, "== unittest: korrin.some.module: a \"name\"\nint\n\n== unittest: korrin.some.module\n");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(getAssertCount(), 1);
    resetAssertCount();
    EXPECT_THROW(throwException(std::make_exception_ptr(7)), int);  // Restored, though the last section threw.
    EXPECT_THAT(unittestSection("two\nlines", "x"), Not(HasSubstr("\n")));
}

TEST(UnittestSection, ThatFailsAtStartUpGivesTheTopLevelReport) {
    const CommandResult result = runCommand("'" FAILING_SECTION "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, AllOf(HasSubstr("Assert Failed (no)\n\nquillmoor::AssertionFailure@"),
                                     HasSubstr("): 1 Assert Failure\n"), EndsWith("----\n")));
}

}  // namespace
}  // namespace quillmoor
