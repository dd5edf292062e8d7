// Measures Korrin against generated flex and Bison code, and against itself. scripts/bench runs it, in a directory
// into which it may write its inputs.
//
//     korrin-bench [--tiny]                    the comparisons; tiny inputs only show that they run
//     korrin-bench parse table source          our side of those that time a whole process
//     korrin-bench compile description table
#include <cstdio>
#include <filesystem>

#include "inputs.hpp"
#include "korrin/langs/grm/lang.hpp"
#include "measure.hpp"
#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/file.hpp"
#include "quillmoor/util/platform/process.hpp"
#include "quillmoor/util/walk.hpp"

namespace {

using namespace bench;
using korrin::Language;
using quillmoor::readFile;
using quillmoor::writeFile;

// Sizes for one run of the comparisons. The JSON and the long scans are also measured at a tenth
// of their size, to see whether time grows in proportion.
struct Scale {
    std::size_t jsonBytes;
    std::size_t longScanBytes;
    std::size_t keywords;
    std::size_t statements;
    std::size_t sentences;
    int rounds;
};
constexpr Scale full{20'000'000, 2'000'000, 500, 250, 10'000, 11};
constexpr Scale tiny{20'000, 2'000, 100, 10, 20, 1};

std::shared_ptr<Language> compile(const std::string& description) {
    auto lang = Language::compileGrammar(description);
    // A null result would otherwise be timed as a fast compile.
    if (!lang) throw quillmoor::Exception("A grammar of the benchmark does not compile");
    return lang;
}

// Takes the ratio as given instead of dividing the two figures, since a median of ratios can
// differ from the ratio of the medians. The flush shows each row as soon as it is known, even
// through a pipe.
void report(const char* work, double ratio, double ours, double other, const char* unit) {
    std::printf("  %-52s %5.2f  (%.1f against %.1f %s)\n", work, ratio, ours, other, unit);
    std::fflush(stdout);
}

void reportTime(const char* work, const Comparison& result) {
    report(work, result.timeRatio, result.ours.seconds * 1e3, result.other.seconds * 1e3, "ms");
}

/// For work whose time has been divided among its bytes or calls.
void reportEach(const char* work, const Comparison& result) {
    report(work, result.timeRatio, result.ours.seconds * 1e9, result.other.seconds * 1e9, "ns");
}

/// Returns our time for each byte, in nanoseconds.
double benchJSONOfSize(std::size_t size, int rounds) {
    // Both children read this one file from the current directory. Ours is this same program,
    // started again with `parse`, which `run` handles.
    writeFile("input.json", makeJSON(size));
    const Comparison peer = compare(wholeProcess({quillmoor::getExec(), "parse", "json.cgt", "input.json"}, "ours.out"),
                                    wholeProcess({JSON_PEER, "input.json"}, "peer.out"), rounds);
    // The output files are truncated at each start, so they hold the counts of the last round. The
    // peer has to print the very same line as `run` does.
    const std::string counts = readFile("ours.out");
    if (counts != readFile("peer.out")) throw quillmoor::Exception("The peer did not build the same tree");

    // makeJSON overshoots the size it is asked for, so the division uses what was written.
    const std::size_t bytes = std::filesystem::file_size("input.json");
    std::printf("JSON: %zu bytes, %s", bytes, counts.c_str());
    reportTime("load and parse / flex and Bison, time", peer);
    report("load and parse / flex and Bison, peak memory", peer.memoryRatio, peer.ours.peakMegabytes,
           peer.other.peakMegabytes, "MB");
    return peer.ours.seconds * 1e9 / static_cast<double>(bytes);
}

void benchJSON(const Scale& scale) {
    // The children load this table, and so does benchMatches later.
    compile(readFile(JSON_GRAMMAR))->save("json.cgt");
    // The smaller goes first: a child's peak memory is never less than ours was when it started.
    const double tenth = benchJSONOfSize(scale.jsonBytes / 10, scale.rounds);
    const double whole = benchJSONOfSize(scale.jsonBytes, scale.rounds);
    // About 1 means that time grows in proportion to size. Below 1, a byte costs more in the
    // larger text.
    report("a tenth of the size / all of it, time for each byte", tenth / whole, tenth, whole, "ns");
}

void benchLongScans(const Scale& scale) {
    const std::size_t size = scale.longScanBytes;
    std::printf("Lexing with long scans: %zu bytes / a tenth of that, time for each byte\n", size);
    for (const LongScans& input : longScans()) {
        const std::shared_ptr<Language> lang =
            input.description.empty() ? korrin::language_grm : compile(input.description);
        const auto lex = [&](const std::string& text) {
            // Each run has a new Lexer, and the work keeps its own copy of the text. A scan to the
            // end for each lexeme would make the time quadratic: a byte would then cost ten times
            // as much in the text ten times as long, and the ratio would near 10 instead of 1.
            return dividedBy(text.size(), inProcess([=] { korrin::Lexer().process(text, *lang); }));
        };
        reportEach(input.name, compare(lex(input.text(size)), lex(input.text(size / 10)), scale.rounds));
    }
}

void benchCompiler(const SQLGrammar& grammar, const Scale& scale) {
    const std::string plain = grammar.description();
    const std::string wide = grammar.wideDescription();
    writeFile("sql.grm", plain);
    writeFile("sql.y", grammar.bisonRules());

    // Our child leaves sql.cgt behind, which the last comparison here loads, so this one has to
    // run first.
    const Comparison peer = compare(wholeProcess({quillmoor::getExec(), "compile", "sql.grm", "sql.cgt"}, "ours.out"),
                                    wholeProcess({BISON, "-o", "sql.c", "sql.y"}, "peer.out"), scale.rounds);
    std::printf("SQL-like grammar: %zu keywords, %s", scale.keywords, readFile("ours.out").c_str());
    reportTime("compile and save / Bison", peer);

    const Work compilePlain = inProcess([&] { compile(plain); });
    reportTime("compile with two very large sets / without",
               compare(inProcess([&] { compile(wide); }), compilePlain, scale.rounds));
    reportTime("load the table file / compile",
               compare(inProcess([] { Language::loadCGT("sql.cgt"); }), compilePlain, scale.rounds));
}

void benchShortTexts(const SQLGrammar& grammar, const Scale& scale) {
    // Only the wide description gives Identifier and Text real patterns, which the sentences need
    // for `名前` and `"x"`.
    const auto lang = compile(grammar.wideDescription());
    const std::vector<std::string> sentences = grammar.sentences(scale.sentences);
    const std::string whole = quillmoor::ctfe_join(sentences, "");
    // Both sides parse the same bytes, since <Script> accepts one statement as well as a row of
    // them. What differs is the cost of starting and ending a parse, paid here for each sentence.
    const Work many = inProcess([&] {
        for (const std::string& sentence : sentences) lang->parseCodeX(sentence);
    });
    const Work one = inProcess([&] { lang->parseCodeX(whole); });
    reportTime("parses of 100 bytes / one parse of them all", compare(many, one, scale.rounds));
}

/// Asks each nonterminal of the tree, by names, whether its own rule made it.
Work matchEveryNode(const std::shared_ptr<korrin::Parser>& parser) {
    const Language& lang = *parser->lang;
    // The names are views into the symbol table, so the language has to stay alive as long as
    // `bodies` is in use.
    const auto nameOf = [&](int symbol) -> std::string_view { return lang.symbolTable[symbol].name; };
    // Gathered by rule index before the timed walk, so that the walk spends no time on collecting
    // names.
    const auto bodies = quillmoor::map(
        lang.ruleTable, [&](const korrin::Rule& rule) { return quillmoor::map(rule.subSymbolIndicies, nameOf); });
    const auto walk = [parser, bodies] {
        quillmoor::walkDepthFirst(parser->parseTreeX, [&](const korrin::Token* node, std::size_t) {
            // Nodes with a negative rule id have no entry in `bodies` and are skipped.
            if (node->ruleId() >= 0 && !node->matches(node->name(), bodies[node->ruleId()])) {
                throw quillmoor::Exception("A node does not match its own rule");
            }
            return node->subX();
        });
    };
    // The time covers the whole walk, skipped nodes included, but is shared out among the
    // reductions only.
    return dividedBy(parser->rulesUsed.size(), inProcess(walk));
}

void benchMatches(const SQLGrammar& grammar, const Scale& scale) {
    const std::string text = quillmoor::ctfe_join(grammar.sentences(scale.sentences), "");
    const auto sql = compile(grammar.wideDescription())->parseCodeX(text);
    // Loads the table that benchJSON saved, and makes a JSON text of about the same length as the
    // SQL.
    const auto json = Language::loadCGT("json.cgt")->parseCodeX(makeJSON(text.size()));
    reportEach("a call of matches in a walk / the same in JSON",
               compare(matchEveryNode(sql), matchEveryNode(json), scale.rounds));
}

int run(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[0] == "parse") {
        const auto parser = Language::loadCGT(args[1])->parseFileX(args[2]);
        // benchJSONOfSize compares this line with the peer's output and prints it unchanged, so
        // its wording and its newline matter.
        std::printf("%zu tokens, %zu reductions\n", parser->lexer->tokens().size(), parser->rulesUsed.size());
    } else if (args.size() == 3 && args[0] == "compile") {
        const auto lang = compile(readFile(args[1]));
        lang->save(args[2]);
        std::size_t actions = 0;
        for (const korrin::LALRState& state : lang->lalrTable) actions += state.actions.size();
        std::printf("%zu rules, %zu states, %zu actions\n", lang->ruleTable.size(), lang->lalrTable.size(), actions);
    } else if (args.empty() || args == std::vector<std::string>{"--tiny"}) {
        const Scale& scale = args.empty() ? full : tiny;
        std::printf("Median ratios of %d round(s); lower is better.\n", scale.rounds);
        // This goes first: it saves json.cgt for benchMatches, and a child's peak memory would
        // reflect whatever this process had grown to by then.
        benchJSON(scale);
        benchLongScans(scale);
        const SQLGrammar grammar(scale.keywords, scale.statements);
        benchCompiler(grammar, scale);
        benchShortTexts(grammar, scale);
        benchMatches(grammar, scale);
    } else {
        std::puts("Usage: scripts/bench [--tiny]");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return quillmoor::runMain([&] { return run({argv + 1, argv + argc}); });
}
