/*
 * Checks the DOT drawings of automata, first as text and then by passing them to Graphviz. The
 * draw helper compiles a grammar in debug mode, which keeps the drawings; one test builds an
 * automaton by hand to reach states without symbol names. The Graphviz tests need the dot program.
 */
#include "korrin/grmc/dot.hpp"

#include "support/support.hpp"

namespace korrin {
namespace {

std::shared_ptr<Language> draw(const std::string& definitions) {
    return Language::compileGrammarDebug(startAtS + definitions + '\n');
}

TEST(Dot, DrawsTheDFA) {
    EXPECT_EQ(draw("Id = {Letter}+\n<S> ::= Id")->dfaDot, R"(digraph fsm {
	rankdir=LR;
	edge [ fontname="monospace" fontsize=16 ];
	node [ fontname="monospace" fontsize=14 shape=doubleoctagon ];
	"S_1: Whitespace" "S_2: Id" ;
	node [ fontname="monospace" fontsize=14 shape=circle ];
	"S_0" -> "S_1: Whitespace" [ label="[Tab][NL][VT][FF][CR][Sp][NBSP]" ];
	"S_0" -> "S_2: Id" [ label="[A-Z][a-z]" ];
	"S_1: Whitespace" -> "S_1: Whitespace" [ label="[Tab][NL][VT][FF][CR][Sp][NBSP]" ];
	"S_2: Id" -> "S_2: Id" [ label="[A-Z][a-z]" ];
}
)");
}

TEST(Dot, LabelsNFAEdgesByNameOrByCharacter) {
    // A set used by name keeps its name. Others are listed in code order with both cases of a
    // letter; three neighbours such as 012 make a range, while two, such as the dot and slash,
    // stay separate.
    const std::pair<const char*, const char*> cases[] = {
        {"{digit}", "{digit}"},
        {"[cab]", "[A-C][a-c]"},
        {"i", "Ii"},
        {"{#49}", "1"},
        {"{&1F}", "[1Fh]"},
        {"{&A1..&A9}", "[A1h-A9h]"},
        {"[./0129:]", "./[0-2]9:"},
        {"[|&]", "[Amp][Pipe]"},
    };
    for (const auto& [expression, label] : cases) {
        const std::string dot = draw("A = "s + expression + "\n<S> ::= A")->nfaDot;
        EXPECT_THAT(dot, HasSubstr("\t\"S_0\" -> \"S_1\" [ style=dashed color=red ];\n"));
        EXPECT_THAT(dot, HasSubstr("\t\"S_2\" -> \"S_3\" [ label=\""s + label + "\" ];\n"));
    }
}

TEST(Dot, DrawsStatesWithoutNamesAndAutomataThatAcceptNothing) {
    const AST ast(nullptr, false);
    FSMPool<FSMType::DFA> pool;
    const auto fsm = FSM<FSMType::DFA>::newClosed(pool, U'a');
    const auto states = fsm.start->genIDs();
    // No state accepts yet, so the double outline is missing.
    EXPECT_THAT(toDOT(states, ast), Not(HasSubstr("doubleoctagon")));
    // The AST was made without a language to name symbol 7, so the label falls back to the number.
    fsm.end->acceptSymbolId = 7;
    EXPECT_EQ(toDOTEdges(states, *fsm.start, ast), "\t\"S_0\" -> \"S_1: #7\" [ label=\"a\" ];\n");
}

TEST(Dot, GraphvizReadsAVeryLongLabel) {
    std::string set = "{Scattered} = {&9E..&A3}";
    // Even codes have no neighbours in the set, so the label gets 4000 separate entries, up to
    // 27998, which is 6D5E in hexadecimal.
    for (int i = 0; i < 4000; ++i) set += quillmoor::formatText(" + {#%s}", 20000 + 2 * i);
    const CommandResult read = runCommand("dot -Tsvg", draw(set + "\nA = x {Scattered}\n<S> ::= A")->dfaDot);
    EXPECT_THAT(read.output,
                AllOf(HasSubstr("[NBSP][A1h&#45;A3h]"), HasSubstr("[4E20h][4E22h]"), HasSubstr("[6D5Eh]<")));
}

TEST(Dot, GraphvizReadsQuotesAndBackslashes) {
    const auto lang = draw("{a\"\\} = [x]\nA = {a\"\\}\n<S> ::= A | '\\' | '\"'");
    const CommandResult nfa = runCommand("dot -Tsvg", lang->nfaDot);
    const CommandResult dfa = runCommand("dot -Tsvg", lang->dfaDot);
    EXPECT_EQ(std::pair(nfa.status, dfa.status), std::pair(0, 0));
    // The SVG shows the name as the grammar has it, apart from SVG's own coding of the quote, so
    // escapes added for DOT must not appear.
    EXPECT_THAT(nfa.output, HasSubstr(">{a&quot;\\}</text>"));
    EXPECT_THAT(dfa.output, AllOf(HasSubstr(">\\</text>"), HasSubstr(": \\</text>"), HasSubstr(": &quot;</text>")));
}

}  // namespace
}  // namespace korrin
