/*
 * Checks the LALR tables made from grammars: the order of actions, which states are merged, the
 * lookaheads, and the conflicts with their wording. Small grammars pin single cases, either by the
 * table itself or by parsing sentences with it. The last test takes random grammars and compares
 * the whole table with one that SlowJudge derives by a slower method. It walks both automata in
 * step, learning the core behind each state id from the transitions that lead there.
 */
#include "korrin/grmc/genlalr.hpp"

#include <map>
#include <random>
#include <set>

#include "quillmoor/util/functional.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;
using Type = LALRAction::Type;

TEST(LALR, OrdersActionsByItemOrByType) {
    const LALRAction shift{3, Type::Shift, 1};
    const LALRAction go{4, Type::Goto, 2};
    // The item for <S> comes before the one for a, so the Goto is listed first, although the Shift
    // got the lower target, 1. With the second argument of analyse set, the Shift comes first.
    EXPECT_THAT(
        analyse(startAtS + "<S> ::= a")->lang->lalrTable,
        ElementsAre(LALRState{{go, shift}}, LALRState{{{0, Type::Reduce, 0}}}, LALRState{{{0, Type::Accept, 0}}}));
    EXPECT_THAT(analyse(startAtS + "<S> ::= a", true)->lang->lalrTable[0].actions, ElementsAre(shift, go));
}

TEST(LALR, KeepsApartStatesThatShareOnlyTheirFirstItem) {
    // After "p" alone the state holds only <X> ::= p . q, but after "m n p" it also holds <Y> ::=
    // p . r. Merging the two by their first item would lose r or allow it in the wrong place.
    const auto lang = compile("<S> ::= <X> | m n <X> | m n <Y>\n<X> ::= p q\n<Y> ::= p r");
    for (const char* sentence : {"p q", "m n p q", "m n p r"}) EXPECT_NO_THROW(lang->parseCodeX(sentence));
    EXPECT_THROW(lang->parseCodeX("p r"), UnexpectedTokenException);
}

TEST(LALR, InventsNoConflictForALeftRecursiveList) {
    // After a, <A> is reduced before x and <B> before c. The c that follows the inner <L> belongs
    // to the list; if it reached <A> as a lookahead, both rules would claim it.
    const auto lang = compile("<S> ::= <A> <L> | <B> c\n<A> ::= a\n<B> ::= a\n<L> ::= <L> c x | x");
    for (const char* sentence : {"a c", "a x c x"}) EXPECT_NO_THROW(lang->parseCodeX(sentence));
}

TEST(LALR, WarnsOfAShiftReduceConflictAndShifts) {
    for (const bool goldCompat : {false, true}) {
        const auto ast = analyse(startAtS + "<S> ::= if <S> | if <S> else <S> | x", goldCompat);
        EXPECT_EQ(ast->getErrorString(),
                  "g(1:1): Warning: Shift-Reduce conflict, assuming shift:\n  In LALR State #4\n  Either shift: else\n"
                  "  Or reduce rule: <S> ::= if <S>\n\n0 Error(s), 1 Warning(s)");
        // Shifting binds else to the inner if: both x are reduced by rule 2, then the inner
        // statement by rule 1 and the outer by rule 0.
        EXPECT_THAT(ast->lang->parseCodeX("if if x else x")->rulesUsed, ElementsAre(2, 2, 1, 0));
    }
}

TEST(LALR, ReportsTheReduceReduceConflictsOfAStateTogether) {
    const auto ast = analyse(startAtS + "<S> ::= <B> y | <C> y | <A> x | <B> x | a y\n<A> ::= a\n<B> ::= a\n<C> ::= a");
    // On x the rules of <B> and <A> compete, on y those of <B> and <C>, yet one error covers both
    // tokens. The Shift of y is set against <B> alone and counts as a warning.
    EXPECT_THAT(quillmoor::map(ast->errors, &SemanticException::message),
                ElementsAre("Shift-Reduce conflict, assuming shift:\n  In LALR State #1\n  Either shift: y\n"
                            "  Or reduce rule: <B> ::= a\n",
                            "Reduce-Reduce conflict:\n  In LALR State #1\n  When next token is one of: x y\n"
                            "  Following the rules:\n    <B> ::= a\n    <A> ::= a\n    <C> ::= a\n"));
    EXPECT_EQ(ast->numErrors, 1);
}

TEST(LALR, ShowsItsWorkForDebugging) {
    const auto lang = compile("<S> ::= <A> b\n<A> ::= a |");  // a 3, b 4, <S> 5, <A> 6
    LALRGenerator generator({lang->symbolTable, lang->ruleTable, lang->startSymbolIndex, 0}, false, false);
    // This refers to a state inside the generator, so the lookaheads that genLookaheads adds
    // afterwards appear in it.
    const LALRState_& start = generator.genStates().front();
    generator.genLookaheads();
    EXPECT_EQ(generator.toString(start), "State 0:\n  Item 0: Goto State 2: <S'> ::= {DOT} <S> EOF\n"
                                         "  Item 1: Goto State 3: <S> ::= {DOT} <A> b\n      LA:   EOF\n"
                                         "  Item 2: Goto State 1: <A> ::= {DOT} a\n      LA:   b\n"
                                         "  Item 3: Goto State -1: <A> ::= {DOT}\n      LA:   b");
    // <A> may be empty, so b counts as a first terminal too. As b cannot be empty, EOF behind it
    // does not.
    EXPECT_THAT(generator.grammar.allFirstTerminals(std::array{6, 4, 0}), ElementsAre(3, 4));
    EXPECT_TRUE(generator.grammar.allCanDeriveNothing(std::array{6, 6}) && !generator.grammar.canDeriveNothing(5));
    std::vector<int> firsts{4};
    addFirsts(firsts, std::array{3, 4});
    EXPECT_THAT(firsts, ElementsAre(4, 3));
    // The inner parentheses keep the macro from splitting its argument at the commas within the
    // braces.
    EXPECT_TRUE((LALRItem{1, 0}.isIn(start.items) && !LALRItem{1, 1}.isIn(start.items)));
    EXPECT_THAT(generator.findItems(1, 0), ElementsAre(&start.items[2]));
    // The first call adds b to the EOF that item 1 already has and reports the change. After that
    // 0 and 4 are both present, so the second reports none.
    EXPECT_TRUE(generator.addLookaheadIDs(start.items[1], start.items[2]));
    EXPECT_FALSE(generator.addLookaheadIDs(start.items[1], std::array{0, 4}));
}

/// The textbook way: the canonical LR(1) automaton, with the states of equal cores merged.
class SlowJudge {
public:
    using Core = std::set<std::pair<int, int>>;  // Rules and dots.
    struct State {
        std::map<int, Core> transitions;
        std::set<std::pair<int, int>> reductions;  // Symbols and rules. The root rule stands for Accept.
    };
    // Keying by core is what merges: LR(1) states that differ only in lookaheads add their
    // reductions to the same entry.
    std::map<Core, State> states;
    Core start;
    // The index of the extra rule that derives the start symbol, one past the real rules. It also
    // bounds the search for rules in close().
    int rootRule;

    explicit SlowJudge(const Language& lang)
        : rootRule(static_cast<int>(lang.ruleTable.size())), rules_(lang.ruleTable) {
        rules_.push_back({-1, {lang.startSymbolIndex}});
        // Must come before the first close(), which reads these sets through firstOf.
        findFirsts(lang);
        const Items initial = close({{rootRule, 0, lang.eofSymbolIndex}});
        start = coreOf(initial);

        // Whole item sets are remembered here, not cores, so each LR(1) state is expanded once
        // even if its core is known already.
        std::set<Items> seen{initial};
        for (std::vector<Items> pending{initial}; !pending.empty();) {
            const Items items = pending.back();
            pending.pop_back();
            State& state = states[coreOf(items)];
            std::map<int, Items> kernels;
            for (const auto& [rule, dot, lookahead] : items) {
                // The dot is at the end of the body, which for an empty rule is so from the start.
                if (dot == std::ssize(bodyOf(rule))) {
                    state.reductions.emplace(lookahead, rule);
                } else {
                    kernels[bodyOf(rule)[dot]].insert({rule, dot + 1, lookahead});
                }
            }
            for (const auto& [symbol, kernel] : kernels) {
                const Items target = close(kernel);
                // States of equal core have targets of equal core, so a repeated assignment stores
                // the same value.
                state.transitions[symbol] = coreOf(target);
                if (seen.insert(target).second) pending.push_back(target);
            }
        }
    }

private:
    using Items = std::set<std::array<int, 3>>;  // Rules, dots and lookaheads.
    // Marks in a first set that the symbol can derive the empty text. It must differ from symbol
    // ids and from the -1 of the root rule.
    static constexpr int nothing = -2;

    const std::vector<int>& bodyOf(int rule) const { return rules_[rule].subSymbolIndicies; }

    std::set<int> firstOf(std::span<const int> symbols, int follower) {
        std::set<int> result;
        for (const int symbol : symbols) {
            result.insert(first_[symbol].begin(), first_[symbol].end());
            // Erasing tells whether the symbol can be empty and keeps the marker out of the
            // result. If it cannot be empty, later symbols do not count. With <A> ::= a | and
            // follower b, the symbols <A> give {a, b}.
            if (!result.erase(nothing)) return result;
        }
        result.insert(follower);
        return result;
    }

    void findFirsts(const Language& lang) {
        for (const Symbol& symbol : lang.symbolTable) {
            if (symbol.type != SymbolType::NonTerminal) first_[symbol.id] = {symbol.id};
        }
        // Repeats until a full round adds nothing, because a rule may depend on first sets that
        // are completed only later. Passing the marker as follower records that a whole body can
        // be empty.
        for (decltype(first_) before; before != first_;) {
            before = first_;
            for (const Rule& rule : rules_) first_[rule.symbolIndex].merge(firstOf(rule.subSymbolIndicies, nothing));
        }
    }

    Items close(Items items) {
        for (std::vector pending(items.begin(), items.end()); !pending.empty();) {
            const auto [rule, dot, lookahead] = pending.back();
            pending.pop_back();
            // A terminal after the dot heads no rule and so adds nothing. The root rule is beyond
            // the bound and is never added again.
            for (int next = 0; dot < std::ssize(bodyOf(rule)) && next < rootRule; ++next) {
                if (rules_[next].symbolIndex != bodyOf(rule)[dot]) continue;
                // What may follow the new item is what the rest of the body can begin with, or the
                // old lookahead if that rest can be empty.
                for (const int follower : firstOf(std::span(bodyOf(rule)).subspan(dot + 1), lookahead)) {
                    if (items.insert({next, 0, follower}).second) pending.push_back({next, 0, follower});
                }
            }
        }
        return items;
    }

    static Core coreOf(const Items& items) {
        Core core;
        for (const auto& item : items) core.emplace(item[0], item[1]);
        return core;
    }

    std::vector<Rule> rules_;
    std::map<int, std::set<int>> first_;
};

/// Each nonterminal's first rule uses only later ones, so all derive some text. The unused terminals spread the ids
/// of the others over several words of a bit set.
std::string randomGrammar(std::mt19937& random) {
    std::string text = startAtS;
    for (int i = 0; i < 150; ++i) text += formatText("%1$s%2$s = %1$s%2$s\n", "abc"[i % 3], i);
    const std::size_t count = 2 + random() % 4;
    for (std::size_t head = 0; head < count; ++head) {
        text += formatText("<%s> ::=", "STUVW"[head]);
        for (std::size_t rule = 0, rules = 1 + random() % 3; rule < rules; ++rule) {
            if (rule > 0) text += " |";
            // A length of 0 gives an empty rule.
            for (auto length = random() % 4; length > 0; --length) {
                const std::size_t used = random() % count;
                // In the first rule of a head only nonterminals further on are allowed. With two
                // heads, <S> may use <T> there, but <T> is left with terminals or nothing.
                const bool nonterminal = random() % 2 == 0 && (rule > 0 || used > head);
                text += nonterminal ? formatText(" <%s>", "STUVW"[used]) : formatText(" %s", "abcd"[random() % 4]);
            }
        }
        text += '\n';
    }
    return text;
}

TEST(LALR, EqualsCanonicalLR1MergedByCoreOnRandomGrammars) {
    std::mt19937 random(1);
    int withConflicts = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string description = randomGrammar(random);
        // Leaves the 150 terminal definitions out of the trace.
        SCOPED_TRACE(description.substr(description.rfind("<S> ::=")));
        const auto ast = analyse(description, round % 2 == 0);
        const SlowJudge judge(*ast->lang);
        ASSERT_EQ(ast->lang->lalrTable.size(), judge.states.size());

        int shiftReduce = 0;
        int reduceReduce = 0;
        // Maps the ids of the table to cores, beginning with state 0.
        std::map<int, SlowJudge::Core> coreOf{{0, judge.start}};
        for (int id = 0; id < std::ssize(ast->lang->lalrTable); ++id) {
            const SlowJudge::State& expected = judge.states.at(coreOf.at(id));  // Known by now, being breadth first.
            SlowJudge::State actual;
            std::map<int, int> reducesOn;
            for (const auto& [symbol, type, target] : ast->lang->lalrTable[id].actions) {
                if (type == Type::Shift || type == Type::Goto) {
                    ASSERT_EQ(type == Type::Goto, ast->lang->symbolTable[symbol].type == SymbolType::NonTerminal);
                    ASSERT_FALSE(reducesOn.contains(symbol)) << "a Shift must come before every Reduce";
                    // emplace keeps the core recorded first. If an id is reached again by a
                    // transition to another core, the old one is stored here and the comparison
                    // below fails.
                    actual.transitions[symbol] = coreOf.emplace(target, expected.transitions.at(symbol)).first->second;
                } else {
                    actual.reductions.emplace(symbol, type == Type::Accept ? judge.rootRule : target);
                    if (type == Type::Reduce) ++reducesOn[symbol];
                }
            }
            ASSERT_EQ(actual.transitions, expected.transitions);
            ASSERT_EQ(actual.reductions, expected.reductions);
            // The sets above would hide an action listed twice, so the number of actions is
            // compared as well.
            ASSERT_EQ(ast->lang->lalrTable[id].actions.size(),
                      expected.transitions.size() + expected.reductions.size());

            // Expects one warning for each symbol that can be both shifted and reduced, but one
            // error for each state with a reduce-reduce conflict, however many symbols it
            // concerns. Accept is not counted in reducesOn.
            for (const auto& entry : reducesOn) shiftReduce += expected.transitions.contains(entry.first);
            reduceReduce += std::ranges::any_of(reducesOn, [](const auto& entry) { return entry.second > 1; });
        }
        ASSERT_EQ(std::pair(ast->numWarnings, ast->numErrors), std::pair(shiftReduce, reduceReduce));
        withConflicts += !ast->errors.empty();
    }
    // Both kinds of grammars must be well represented among the 400, or one side of the comparison
    // would hardly be tested.
    EXPECT_THAT(withConflicts, AllOf(testing::Gt(100), testing::Lt(300)));
}

}  // namespace
}  // namespace korrin
