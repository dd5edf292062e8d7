/*
 * Checks the way from terminal definitions to a DFA: NFA fragments and their closures, the
 * numbered state table, the twins added for case and Windows-1252, and the errors for empty or
 * ambiguous terminals. The tests run the finished table through terminalOf, which follows one text
 * from the initial state. The last test pairs random expressions in grammar notation with matchers
 * that work on sets of places, then compares both on each text of up to four characters.
 */
#include "korrin/grmc/gendfa.hpp"

#include <random>
#include <set>

#include "korrin/grmc/nfa.hpp"
#include "quillmoor/util/functional.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

/// The name of the terminal that the DFA accepts for the whole text, or "".
std::string terminalOf(const Language& lang, std::u32string_view text) {
    int state = lang.initialDFAState;
    for (const char32_t c : text) {
        state = nextDFAState(lang, state, c);
        // A missing transition ends the walk, so a text of which only a prefix is accepted still
        // yields "".
        if (state == -1) return "";
    }
    return lang.dfaTable[state].accept ? lang.symbolTable[lang.dfaTable[state].acceptSymbolIndex].name : "";
}

TEST(NFA, IsBuiltFromFragmentsAndNumberedDepthFirst) {
    const auto ast = analyse(startAtS + "A = 'ab'+ [zzx] | {Digit}\n<S> ::= A");
    NFAPool pool;
    const NFA nfa = toNFA(pool, *ast, *ast->terminals.at("A").regex);
    // A state's id is its position in this list, so states[3] below is the state numbered 3.
    const NFAStates states = nfa.start->genIDs();
    const auto idsOf = [](const NFAStates& list) { return quillmoor::map(list, &NFAState::id); };

    // 0 wraps the whole and ends in 6. The literal is 1 to 3, the set literal 4 to 5, and the named set 7 to 8.
    ASSERT_EQ(states.size(), 9);
    EXPECT_EQ(nfa.end->id, 6);
    // State 3 ends the literal: the + leads back to 1, the sequence on to 4. The partial closure
    // leaves out state 3 itself, whereas closure() includes the states it starts from.
    EXPECT_THAT(idsOf(states[3]->partialClosure()), ElementsAre(1, 4));
    EXPECT_THAT(idsOf(states[0]->closure()), ElementsAre(0, 1, 7));
    EXPECT_THAT(idsOf(closure(NFAStates{states[8], states[5]})), ElementsAre(5, 6, 8));
    EXPECT_EQ(allUniqueInputs(states), U"0123456789abxz");
    // The z written twice in [zzx] makes two edges to state 5, and nextStates does not merge their
    // targets.
    EXPECT_THAT(idsOf(nextStates(states, U'z')), ElementsAre(5, 5));
    EXPECT_EQ(states[7]->edges().size(), 10);
    EXPECT_EQ(states[7]->edges().back().origCharSetName, "Digit");
    EXPECT_EQ(nfa.start->genIDs(), states);
    EXPECT_TRUE(NFAStateSet{{states[8]}} < (NFAStateSet{{states[0], states[1]}}));
    EXPECT_THROW(joinSerial({nfa.start, nullptr}, nfa), InternalException);
}

TEST(DFA, NumbersStatesDepthFirstAndSharesSets) {
    const auto lang = compile("\"Case Sensitive\" = true\nWhitespace = [xy]+\nA = [ab] [xy] | c\n<S> ::= A");
    EXPECT_THAT(toRawCharSetTable(lang->charSetTable), ElementsAre(U"ab", U"c", U"xy"));
    // Set 2 is shared by A and Whitespace. Depth first means that [ab] leads to 1 and then 2
    // before c gets its state 3. State 4 loops on [xy] and accepts symbol 2, Whitespace.
    EXPECT_THAT(lang->dfaTable,
                ElementsAre(DFAState{false, -1, {{0, 1}, {1, 3}, {2, 4}}}, DFAState{false, -1, {{2, 2}}},
                            DFAState{true, 3, {}}, DFAState{true, 3, {}}, DFAState{true, 2, {{2, 4}}}));
    EXPECT_EQ(lang->nfaNumStates, 13);
}

TEST(DFA, AddsTwinsForCaseAndThenForWindows1252) {
    const std::string terminals = "A = 'if'\nB = {&416}\nC = {Euro Sign} | {&85} | {&8E}\nD = {&161}\n<S> ::= A";
    const auto both = compile(terminals);
    // Case comes first: š (161) gains Š, and Š then gains its Windows-1252 code 8A. In the other
    // order š would give only 9A, and 8A would be missed. The mapping does not pair 8E with Ž.
    const std::pair<const char32_t*, const char*> cases[] = {{U"iF", "A"}, {U"ж", "B"},    {U"\x80", "C"},
                                                             {U"…", "C"},  {U"\x8A", "D"}, {U"Ž", ""}};
    for (const auto& [text, terminal] : cases) EXPECT_EQ(terminalOf(*both, text), terminal);

    const auto neither =
        compile("\"Case Sensitive\" = true\n\"Character Mapping\" = Unicode\nA = 'if' {Euro Sign}\n<S> ::= A");
    // With both kinds of twins off only the first text matches, and a match of a further one would
    // lengthen the joined string.
    EXPECT_EQ(terminalOf(*neither, U"if€") + terminalOf(*neither, U"If€") + terminalOf(*neither, U"if\x80"), "A");
    EXPECT_EQ(terminalOf(*neither, U"\u3000"), "Whitespace");

    int pairs = 0;
    // Counts codes that map to another character and back again; those that map to themselves are
    // left out.
    for (char32_t c = 0; c < 0x100; ++c) pairs += mapANSIToUni(c) != c && mapUniToANSI(mapANSIToUni(c)) == c;
    EXPECT_EQ(pairs, 25);
}

TEST(DFA, TreatsUFFFFLikeAnyOtherCharacter) {
    const auto lang = compile("A = x {&21..&FFFF}\n<S> ::= A");
    EXPECT_EQ(terminalOf(*lang, U"x\xFFFF"), "A");
    EXPECT_EQ(terminalOf(*lang, U"x"), "");
}

TEST(DFA, ReportsTerminalsThatAreEmptyOrAmbiguous) {
    const auto messages = [](const std::string& terminals) {
        return quillmoor::map(analyse(startAtS + terminals + "\n<S> ::= A")->errors, &SemanticException::message);
    };
    EXPECT_THAT(messages("A = {Digit}*"), ElementsAre("Terminal 'A' can be zero-length"));
    // All three accept x, but x+ has no upper bound and yields to the two that have one. Only B
    // and C remain in conflict.
    EXPECT_THAT(messages("A = x+\nB = x\nC = x | y"), ElementsAre("Ambiguous terminals: 'B' 'C'"));
    EXPECT_THAT(messages("B = x+\nA = [xy]+"), ElementsAre("Ambiguous terminals: 'A' 'B'"));
    EXPECT_THAT(messages("A = x\nB = y x+\nC = {Letter}+ z\nD = y"), IsEmpty());
}

/// A random expression, with a matcher that knows nothing of automata: it maps the places in a text at which a match
/// may start to those at which it may end.
struct Expression {
    using Places = std::set<std::size_t>;
    std::string text;
    std::function<Places(const std::u32string&, const Places&)> advance;
};

Expression oneOf(const std::string& text, const std::u32string& chars) {
    // The lambda copies what it captures, since it outlives the arguments. Nothing checks that
    // text and chars describe the same set.
    return {text, [=](const std::u32string& input, const Expression::Places& starts) {
                Expression::Places ends;
                for (const std::size_t at : starts) {
                    // A place may equal the size of the input when the item before it used up the
                    // text, so the bound is tested before indexing.
                    if (at < input.size() && chars.find(input[at]) != chars.npos) ends.insert(at + 1);
                }
                return ends;
            }};
}

Expression sequence(const std::string& text, const Expression& a, const Expression& b) {
    return {text, [=](const auto& input, const auto& starts) { return b.advance(input, a.advance(input, starts)); }};
}

Expression either(const Expression& a, const Expression& b) {
    return {formatText("(%s | %s)", a.text, b.text), [=](const auto& input, const auto& starts) {
                Expression::Places ends = a.advance(input, starts);
                ends.merge(b.advance(input, starts));
                return ends;
            }};
}

Expression repeated(const Expression& item, char suffix) {
    return {item.text + suffix, [=](const auto& input, const Expression::Places& starts) {
                Expression::Places ends = item.advance(input, starts);
                // Each pass adds the ends of one more repetition until the set stops growing. For
                // a+ on "aaa" from 0 it goes {1}, {1, 2}, {1, 2, 3}. Places are limited by the
                // text, so this ends even if the item can match nothing.
                for (std::size_t known = 0; suffix != '?' && known < ends.size();) {
                    known = ends.size();
                    ends.merge(item.advance(input, ends));
                }
                if (suffix != '+') ends.insert(starts.begin(), starts.end());
                return ends;
            }};
}

Expression randomExpression(std::mt19937& random, int depth) {
    const Expression a = oneOf("a", U"aA");
    const Expression b = oneOf("B", U"bB");
    // The sets need to list only what the texts can hold. The range starts at b (62), just above a
    // (61), and B joins as the case twin of b.
    const Expression leaves[] = {a, b, oneOf("[ab]", U"aAbB"), oneOf("{&62..&FFFF}", U"bB€"), sequence("'ab'", a, b)};
    Expression item = leaves[random() % 5];
    if (depth > 0 && random() % 4 != 0) {
        // Separate statements fix the order of the draws; as two arguments of one call they could
        // be evaluated either way, and the seed would not repeat the same expressions.
        const Expression left = randomExpression(random, depth - 1);
        const Expression right = randomExpression(random, depth - 1);
        item = random() % 2 ? either(left, right) : sequence(formatText("(%s %s)", left.text, right.text), left, right);
    }
    return random() % 3 == 0 ? repeated(item, "+?*"[random() % 3]) : item;
}

TEST(DFA, AgreesWithAnIndependentMatcherOnEveryShortText) {
    std::vector<std::u32string> texts{U""};
    // The list grows while it is read: each text shorter than four is extended by three
    // characters, which gives 1 + 3 + 9 + 27 + 81 = 121 texts.
    for (std::size_t i = 0; texts[i].size() < 4; ++i) {
        for (const char32_t c : U"aB€"sv) texts.push_back(texts[i] + c);
    }

    std::mt19937 random(1);
    int withoutErrors = 0;
    for (int round = 0; round < 300; ++round) {
        const Expression terminals[] = {randomExpression(random, 3), randomExpression(random, 2)};
        // A tab is in none of the leaves, so Whitespace cannot clash with T0 or T1.
        const std::string description =
            formatText("Whitespace = {HT}\nT0 = %s\nT1 = %s\n<S> ::= T0", terminals[0].text, terminals[1].text);
        SCOPED_TRACE(description);
        const auto ast = analyse(startAtS + description);
        const auto bounded = [&](int i) { return terminals[i].text.find_first_of("+*") == std::string::npos; };
        withoutErrors += ast->numErrors == 0;

        for (const std::u32string& text : texts) {
            const bool first = terminals[0].advance(text, {0}).contains(text.size());
            const bool second = terminals[1].advance(text, {0}).contains(text.size());
            // T1 wins where T0 does not match, or where T1 is bounded and T0 is not: for T0 = a+
            // and T1 = a, the text "a" is T1. On a tie T0 wins, and the ambiguity must be reported
            // as well.
            const bool secondWins = second && (!first || (bounded(1) && !bounded(0)));
            ASSERT_EQ(terminalOf(*ast->lang, text), secondWins ? "T1" : first ? "T0" : "");
            if (first && second && bounded(0) == bounded(1)) {
                ASSERT_THAT(ast->getErrorString(), HasSubstr("Ambiguous terminals: 'T0' 'T1'"));
            }
        }
    }
    // Guards against a generator that yields hardly anything but faulty grammars.
    EXPECT_GT(withoutErrors, 30);
}

}  // namespace
}  // namespace korrin
