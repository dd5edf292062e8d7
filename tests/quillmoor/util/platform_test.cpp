/*
 * Tests the platform layer: text formatting, failure reports from runMain(), Unicode conversion
 * and case mapping, file access and process functions. Many cases depend on Linux: they use files
 * under /proc and /dev, shell commands, and descriptors that a child process inherits. Tests that
 * change the environment or a process limit put it back, because later tests run in the same
 * process.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>

#include "quillmoor/util/platform/process.hpp"
#include "quillmoor/util/platform/unicode.hpp"
#include "support/support.hpp"

namespace quillmoor {
namespace {

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(formatText("%s %s %s %s %s%%", -5, true, 'c', "text", std::errc(3)), "-5 true c text 3%");
    EXPECT_EQ(formatText("%s%s", std::vector{1, 2}, std::vector<std::string>{"a", "b c"}), "[1,2][a,b c]");
    EXPECT_EQ(toText(std::vector{1e-9, -0.1, 100000.0, 1 / 3.0, 1e300}),
              "[1e-09,-0.1,100000,0.3333333333333333,1e+300]");
    // Inserted text is not scanned again, so the argument "%s" appears as it is.
    EXPECT_EQ(formatText("%2$s%1$s%2$s", "%s", "|"), "|%s|");
    EXPECT_EQ(formatText("%-4s|%3s|%04X|%X|%2s", "a", "b", 0xABu, 0u, "long"), "a   |  b|00AB|0|long");
    // One argument is passed to each: the formats ask for a second one, for position zero, for an
    // unknown conversion, and for none at all.
    for (const char* bad : {"%s%s", "%0$s", "%d", "%"}) EXPECT_THROW(formatText(bad, 1), Exception) << bad;
}

TEST(Report, ShowsEachFailureOfTheChainWithItsSiteAndStack) {
    int line = 0;
    const std::string output = outputOf([&] {
        const auto body = [&]() -> int {
            // An exception records the place where it is made, here the next line. The variable is
            // filled only when the body runs, so the pattern is built after that.
            line = __LINE__ + 1;
            throw IOException("outer", ENOENT, std::make_exception_ptr(Exception("inner")));
        };
        EXPECT_EQ(runMain(body), 1);
    });
    const std::string site = formatText("@tests/quillmoor/util/platform_test.cpp\\(%s\\): ", line);
    const std::string trace = "\n-{16}\n([^\n]*0x[0-9A-F]+[^\n]*\n)+-{16}\n";
    EXPECT_THAT(output, MatchesRegex("quillmoor::IOException" + site + "outer\\(No such file or directory\\)" + trace +
                                     "quillmoor::Exception" + site + "inner" + trace));
}

TEST(Report, CatchesWhatOrdinaryHandlersLetPass) {
    // A handler for std::exception therefore does not catch an AssertionFailure, but runMain()
    // must still report it.
    static_assert(!std::is_base_of_v<std::exception, AssertionFailure>);
    EXPECT_THAT(outputOf([] { runMain([]() -> int { throw AssertionFailure("fatal"); }); }),
                AllOf(StartsWith("quillmoor::AssertionFailure@"), HasSubstr("): fatal\n")));
    EXPECT_EQ(outputOf([] { runMain([]() -> int { throw std::out_of_range("far"); }); }), "std::out_of_range: far\n");
    EXPECT_EQ(runMain([] { return 3; }), 3);
}

TEST(Unicode, ConvertsEveryScalarValueBothWays) {
    EXPECT_EQ(toUTF8(U"aé€😀"), "aé€😀");
    EXPECT_EQ(toUTF16("aé€😀"), u"aé€😀");
    std::u32string all;
    for (char32_t c = 0; c <= maxCodePoint; ++c) {
        // Surrogates are left out because they are not characters and the conversions refuse them.
        if (isScalarValue(c)) all += c;
    }
    EXPECT_TRUE(toUTF32(toUTF16(toUTF8(all))) == all);
}

TEST(Unicode, RefusesInvalidSequences) {
    // In turn: stray continuation bytes, an overlong form, cut-off sequences, another overlong
    // form, a surrogate, a third overlong form, a value above U+10FFFF, and lead bytes of
    // five-byte sequences.
    for (const char* bad : {"\x80", "\xA9\xA9", "\xC0\x80", "\xC3", "\xC3z", "\xE0\x9F\xBF", "\xED\xA0\x80",
                            "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF8\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_THROW(toUTF32(bad), UTFException) << testing::PrintToString(bad);
    }
    for (const std::u16string& bad : {u"\xD800"s, u"\xD800z"s, u"\xDC00"s}) EXPECT_THROW(toUTF8(bad), UTFException);
    for (const std::u32string& bad : {U"\xD800"s, U"\x110000"s}) EXPECT_THROW(toUTF8(bad), UTFException);
}

TEST(Unicode, MapsCaseWhateverTheEnvironmentSays) {
    // In a Turkish locale the capital of i is a dotted İ, so a mapping that followed the
    // environment would fail on the first pair.
    setenv("LC_ALL", "tr_TR.ISO-8859-9", 1);
    // Copied, since a later setlocale call may overwrite the text that the returned pointer refers
    // to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const std::u32string_view pair : {U"iI", U"äÄ", U"жЖ", U"𐐨𐐀"}) {
        EXPECT_TRUE(isUniLower(pair[0]) && !isUniUpper(pair[0]) && isUniUpper(pair[1]) && !isUniLower(pair[1]));
        EXPECT_EQ(toUniUpper(pair[0]), pair[1]);
        EXPECT_EQ(toUniLower(pair[1]), pair[0]);
    }
    // The capital of ß would be two letters, which a mapping to one character cannot give.
    EXPECT_EQ(toUniUpper(U'ß'), U'ß');
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    unsetenv("LC_ALL");
}

TEST(Unicode, MapsCaseInTheDestructorOfAGlobal) {
    const auto exitAfterFirstUse = [] {
        std::atexit([] { std::_Exit(toUniUpper(U'ж') == U'Ж' ? 0 : 1); });  // Runs after what is made below is gone.
        // The first use comes after the handler is registered. Exit undoes things in reverse
        // order, so statics made by this call are destroyed before the handler maps case again.
        toUniUpper(U'ä');
        std::exit(2);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fresh process, which has not mapped case yet.
    EXPECT_EXIT(exitAfterFirstUse(), testing::ExitedWithCode(0), "");
}

TEST(File, ReportsEveryFailureWithNameAndReason) {
    EXPECT_RAISES(FileException, readFile("/no/such"), "Cannot open file '/no/such' (No such file or directory)");
    // As a C string the name would end at the zero and open /dev/null, so it has to be refused as
    // a whole.
    EXPECT_THROW(readFile("/dev/null\0x"s), FileException);
    // A directory can be opened for reading; the error comes only with the first read.
    EXPECT_RAISES(FileException, readFile("/"), "Cannot read file '/' (Is a directory)");
    EXPECT_RAISES(FileException, readFile("/proc/self/mem"), EndsWith("(Input/output error)"));
    EXPECT_RAISES(FileException, writeFile("/dev/full", "x"), EndsWith("(No space left on device)"));
}

TEST(Process, FindsTheExecutable) {
    EXPECT_EQ(getExecName(), "korrin-tests");
    EXPECT_EQ(getExecPath() + getExecName(), getExec());
    EXPECT_TRUE(std::filesystem::equivalent(getExec(), "/proc/self/exe"));
}

TEST(Process, ChildInheritsThePipe) {
    int readEnd = 0;
    int writeEnd = 0;
    createPipe(readEnd, writeEnd);
    // The output of seq is 3,893 bytes, which fits in the pipe's buffer, so the child can finish
    // before anyone reads.
    EXPECT_EQ(runCommand(formatText("seq 1000 >/dev/fd/%s", writeEnd)).status, 0);
    // While a write end is open, the read below would wait for more and never reach the end.
    close(writeEnd);
    EXPECT_EQ(readFile(formatText("/dev/fd/%s", readEnd)), runCommand("seq 1000").output);  // A file of unknown size.
    close(readEnd);
}

TEST(Process, ReportsAPipeThatCannotBeMade) {
    // The sanitizers need a pipe of their own to check a class that they have not met yet.
    EXPECT_THROW(throw Exception(""), Exception);

    int readEnd = 0;
    int writeEnd = 0;
    const auto createWithoutDescriptors = [&] {
        struct Restore : rlimit {
            // Runs when createPipe() raises, so the old limit is back before the test goes on.
            ~Restore() { setrlimit(RLIMIT_NOFILE, this); }
        } limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        // Only the soft limit drops to zero. A lowered hard limit could not be raised again by an
        // ordinary process.
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
        createPipe(readEnd, writeEnd);
    };
    EXPECT_RAISES(Exception, createWithoutDescriptors(), "Couldn't create pipe");
    EXPECT_EQ(std::pair(readEnd, writeEnd), std::pair(-1, -1));
}

}  // namespace
}  // namespace quillmoor
