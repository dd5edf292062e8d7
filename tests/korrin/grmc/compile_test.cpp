/*
 * Compiles whole grammar descriptions and checks the printed diagnostics, the timing output, the
 * drawings, and the resulting languages as saved, loaded and used for parsing. Small grammars are
 * written inline, mostly after startAtS, which names the start symbol, and larger ones come from
 * the sample files. The last test runs compiles in parallel and compares them with results made
 * beforehand.
 */
#include <regex>
#include <thread>

#include "support/support.hpp"

namespace korrin {
namespace {

TEST(Compile, PrintsDiagnosticsAndGivesALanguageOnlyWithoutErrors) {
    const std::tuple<std::string, bool, std::string> cases[] = {
        {startAtS + "<S> ::= a\n", true, ""},
        {startAtS + "<S> ::= a\n  <s> ::= b\n", true,
         "g(3:3): Warning: Rule was already defined for '<s>'\n0 Error(s), 1 Warning(s)\n"},
        {"<S> ::= a\n", false, "g(1:1): Error: No start symbol specified\n1 Error(s), 0 Warning(s)\n"},
        {"<S> ::= a", false, "g(1:10): Unexpected EOF: ''\n"},
        {"<S> ::= $\n", false, "g(1:9): Syntax Error: '$'\n1 Error(s)\n"},
    };
    for (const auto& [description, succeeds, printed] : cases) {
        std::shared_ptr<Language> lang;
        EXPECT_EQ(outputOf([&, text = description] { lang = Language::compileGrammar(text, "g"); }), printed);
        EXPECT_EQ(lang != nullptr, succeeds);
    }
    EXPECT_THROW(Language::compileGrammarFile("/no/such"), quillmoor::FileException);
}

TEST(Compile, TimesEachStepWhenVerbose) {
    const auto verbose = [](const std::string& description) {
        const std::string output = outputOf([&] { Language::compileGrammarDebug(description, "g", true); });
        // Durations differ from run to run, so each one, with its line end, becomes a bar.
        return std::regex_replace(output, std::regex("[0-9]+ms\n"), "|");
    };
    EXPECT_EQ(verbose(startAtS + "<S> ::= a\n"),
              "Parsing grammar description...|Initializing grammar compiler...|"
              "Converting grammar description to AST...|Generating symbols...|Generating rules...|Generating NFA...|"
              "Making NFA case insensitive...|Applying Character Mapping to NFA...|Converting NFA to DFA...|"
              "Generating character sets...|Generating final DFA table...|Generating LALR states...|"
              "Spontaneously generating LALR lookaheads...|Propagating LALR lookaheads...|"
              "Generating final LALR table...|Checking for LALR conflicts...|");
    EXPECT_EQ(verbose("="), "Parsing grammar description...|g(1:1): Unexpected =: '='\n");
}

TEST(Compile, KeepsDrawingsOnlyWhenAskedAndStartsAfreshEachTime) {
    EXPECT_EQ(Language::compileGrammarFile(sample("calc.grm"))->dfaDot, "");
    EXPECT_THAT(Language::compileGrammarFileDebug(sample("calc.grm"))->dfaDot, StartsWith("digraph"));

    const auto ast = analyse(startAtS + "Whitespace = x\n<S> ::= a\n<S> ::= b", true);
    const auto first = ast->lang;
    // Generating again must build a new, equal language and drop the earlier messages; otherwise
    // the warning about the second rule would be counted twice.
    ast->genLanguage(ast->root());
    EXPECT_NE(ast->lang, first);
    EXPECT_TRUE(*ast->lang == *first);
    EXPECT_EQ(ast->errors.size(), 1);
}

TEST(Compile, TheSampleTableIsWhatItsDescriptionGives) {
    const TempFile saved;
    Language::compileGrammarFile(sample("calc.grm"))->save(saved.path());
    // Compares all bytes, so a change in the generated tables or their layout needs a new
    // calc.cgt.
    EXPECT_TRUE(saved.read() == quillmoor::readFile(sample("calc.cgt")));
}

TEST(Compile, TheJSONSampleTellsJSONFromWhatIsNot) {
    const auto json = Language::compileGrammarFile(sample("json.grm"));
    EXPECT_NO_THROW(json->parseCodeX(R"({"a\u00e9\"€": [-0.5E+3, true, null, {}, []]})"));
    // A trailing comma, a leading zero, a wrong case, an unknown escape, a bare tab in a string
    // and a number as key.
    for (const char* bad : {"[1,]", "01", "True", R"("\x")", "\"\t\"", "{1: 2}"}) {
        EXPECT_THROW(json->parseCodeX(bad), ParseException) << bad;
    }
}

TEST(Compile, ALanguageOverAllValidCharactersIsSavedAndLoaded) {
    const auto lang = compile("Any = {All Valid}\n<S> ::= Any");
    const TempFile saved;
    lang->save(saved.path());
    EXPECT_TRUE(Language::loadCGT(saved.path())->charSetTable == lang->charSetTable);
}

TEST(Compile, ThreadsDoNotDisturbEachOther) {
    const auto compileMeta = [](bool goldCompat) {
        // The threads set this static member to different values at the same time, so the test
        // holds only if each thread has a value of its own.
        Language::compileGrammarGoldCompatibility = goldCompat;
        return Language::compileGrammarFileDebug(sample("meta.grm"));
    };
    const std::shared_ptr<Language> expected[] = {compileMeta(true), compileMeta(false)};
    // If the two settings gave equal languages, a mix-up between threads could not be seen.
    ASSERT_FALSE(*expected[0] == *expected[1]);

    // Declared after expected, so the threads are joined before the languages they read are
    // destroyed.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 10; ++round) {
                const auto lang = compileMeta(i % 2 == 0);
                EXPECT_TRUE(*lang == *expected[i % 2] && lang->nfaDot == expected[i % 2]->nfaDot);
            }
        });
    }
}

}  // namespace
}  // namespace korrin
