/*
 * Tests checks that print a failure at once but throw only later. Each failed deferAssert() or
 * deferEnsure() adds to a count, and flushAsserts() throws one AssertionFailure naming that count
 * and sets it back to zero. flushMessage() turns the throw into text, so a test can also see that
 * nothing was pending.
 */
#include "quillmoor/util/deferassert.hpp"

#include <thread>

#include "support/support.hpp"

namespace quillmoor {
namespace {

constexpr SourceSite site{"f", 7};

std::string flushMessage() {
    try {
        flushAsserts();
    } catch (const AssertionFailure& failure) {
        return failure.message();
    }
    return "nothing";
}

TEST(DeferredChecks, ReportEachFailureAndFailOnceAtTheFlush) {
    const auto twelve = [] { return 12; };
    const auto small = [](int value) { return value < 3; };
    const auto never = [] { return false; };
    const std::string output = outputOf([&] {
        deferAssert("passes", [] { return true; });
        deferAssert("a == b", never, "!", site);
        deferEnsure("x", "_ < 3", twelve, small, "!", site);
    });
    EXPECT_EQ(output, "f(7): Assert Failed (a == b)!\n\n"
                      "f(7): Ensure Failed!\nExpression 'x':\nExpected: _ < 3\nActual: 12\n\n");

    // The two pending failures are not visible from another thread, so the count is kept per
    // thread. Flushing there leaves this thread's count as it was.
    std::thread([] { EXPECT_EQ(flushMessage(), "nothing"); }).join();
    EXPECT_EQ(flushMessage(), "2 Assert Failures");
    EXPECT_EQ(flushMessage(), "nothing");

    // With no site given, the report names the place of the call, which is the line after this
    // one.
    const int line = __LINE__ + 1;
    const std::string located = outputOf([&] { deferAssert("c", never); });
    EXPECT_EQ(located, formatText("%s(%s): Assert Failed (c)\n\n", __FILE__, line));
    EXPECT_EQ(flushMessage(), "1 Assert Failure");
}

TEST(DeferredChecks, ReportWhateverACheckThrows) {
    const auto ordinary = []() -> bool { throw Exception("oops", nullptr, {"g", 1}); };
    const auto fatal = []() -> bool { throw AssertionFailure("bad"); };
    const auto text = []() -> int { throw "text"; };
    // When computing the value throws, there is nothing to test, so the predicate must not be
    // called.
    const auto notReached = [](int) { return ADD_FAILURE(), true; };

    EXPECT_THAT(
        outputOf([&] { deferAssert("a", ordinary, "", site); }),
        AllOf(StartsWith("f(7): Assert Threw (a):\nThrew: quillmoor::Exception@g(1): oops\n"), EndsWith("-\n\n")));
    // AssertionFailure does not derive from std::exception, so it is reported like any other
    // thrown object, by type.
    EXPECT_THAT(outputOf([&] { deferAssert("a", fatal); }), HasSubstr("Object: type 'quillmoor::AssertionFailure': "));
    EXPECT_EQ(outputOf([&] { deferEnsure("x", "_", text, notReached, "", site); }),
              "f(7): Ensure Threw:\nExpression 'x':\nExpected: _\nThrew: Object: type 'char const*': text\n\n");
    EXPECT_THROW(throwException(nullptr), Exception);
    EXPECT_EQ(getAssertCount(), 3);
    // Resetting discards the three failures, so the flush that follows does not throw.
    resetAssertCount();
    EXPECT_EQ(flushMessage(), "nothing");
}

}  // namespace
}  // namespace quillmoor
