#include "support/support.hpp"

namespace {

const std::string grammarInfo = R"(Grammar Info:
File:    lang/calc.cgt
Name:    Calculator
Version: 1.0
Author:  The Korrin developers
About:   Arithmetic with the usual precedence

)";

CommandResult tool(const std::string& arguments, std::string_view input = "") {
    return runCommand("'" TOOL "' " + arguments, input);
}

CommandResult calculate(std::string_view source) { return tool("/dev/stdin lang/calc.cgt", source); }

TEST(Tool, ReportsOnTheSample) {
    const CommandResult result = tool("lang/valid_sample2.calc lang/calc.cgt");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, grammarInfo + R"(Root of parse tree:
  type: NonTerminal
  name: <Sum>

First terminal in parse tree:
  type: Terminal
  name: Number
  content: '3'
  line: 1

Last terminal in parse tree:
  type: Terminal
  name: Number
  content: '2'
  line: 2

Root of parse tree has 3 child node(s):
  Node index 0 is a NonTerminal '<Sum>' with 1 child node(s)
    and content '3*12.5'
    and raw content:
3 * 12.5
  Node index 1 is a Terminal '-'
  Node index 2 is a NonTerminal '<Product>' with 3 child node(s)
    and content '(10+5)/2'
    and raw content:
(10 + 5) / 2
)");
}

TEST(Tool, PrintsUsageForAWrongNumberOfArguments) {
    for (const char* arguments : {"", "a", "a b c"}) {
        const CommandResult result = tool(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, "Usage: korrin-plinthora source_file gold_cgt_file\n\n"
                                 "Sample: korrin-plinthora lang/valid_sample2.calc lang/calc.cgt\n");
    }
}

TEST(Tool, PrintsOnlyTheMessageOfAFaultInTheSource) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 +\n )", "/dev/stdin(2:2): Unexpected ): ')'\n"},
        {"1 \0%s"s, "/dev/stdin(1:3): Syntax Error: '\0%s'\n1 Error(s)\n"s},
    };
    for (const auto& [source, message] : cases) {
        const CommandResult result = calculate(source);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.output, grammarInfo + message);
    }
}

TEST(Tool, ReportsOtherFailuresInFull) {
    const std::string site = "@src/[a-z/]+\\.cpp\\([0-9]+\\): ";
    const std::string trace = "\n-{16}\n.*\n-{16}\n";
    const std::pair<const char*, std::string> cases[] = {
        {"x missing", "korrin::LanguageNotFoundException" + site +
                          "Language 'missing': Not found\\(No such [a-z ]+\\)" + trace + "quillmoor::FileException" +
                          site + ".*"},
        {"x /dev/null", "korrin::LanguageLoadException" + site + "[^\n]*Problem loading GOLD .cgt file\\(Success\\)" +
                            trace + "quillmoor::Exception" + site + "not enough data in stream" + trace},
        {"missing lang/calc.cgt", grammarInfo + "quillmoor::FileException" + site + "[^\n]*'missing'[^\n]*" + trace},
        {"lang/valid_sample2.calc lang/calc.cgt >/dev/full", ""},
    };
    for (const auto& [arguments, pattern] : cases) {
        const CommandResult result = tool(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, MatchesRegex(pattern));
    }
}

TEST(Tool, PrintsAMillionItemsAndAMillionBrackets) {
    const std::string list = '1' + repeat("+1", 1'000'000);
    const std::string nest = repeat("(", 1'000'000) + '1' + repeat(")", 1'000'000);
    for (const std::string& text : {list, nest}) {
        const CommandResult result = calculate(text + "-1");
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.output.find("content '" + text + "'\n    and raw content:\n" + text + '\n') !=
                    std::string::npos);
    }
}

}  // namespace
