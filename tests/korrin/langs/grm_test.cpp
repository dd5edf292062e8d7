/*
 * Compares the ready-made language_grm with the language compiled from sample("meta.grm"), first
 * by their LALR tables and then by their DFA tables. Both walks start at state 0 and follow equal
 * symbols or characters, because state, symbol and rule numbers may differ between the two. The
 * other tests look at constants, at the classes of tokens, and at how Lexer_grm and Parser_grm
 * refuse a language with more symbols and rules than they have classes for.
 */
#include <map>
#include <set>

#include "korrin/langs/grm/lang.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

// The cast also succeeds for a class derived from Class, so one token can match <Content> both
// with and without its rule number. A null token gives false.
template <class Class>
bool is(const Token* token) {
    return dynamic_cast<const Class*>(token) != nullptr;
}

TEST(BuiltInLanguage, HasTheLALRAutomatonOfItsOwnDescription) {
    const auto described = Language::compileGrammarFile(sample("meta.grm"));
    ASSERT_EQ(described->lalrTable.size(), 84);
    ASSERT_EQ(language_grm->lalrTable.size(), 84);

    // Walks both from the start, pairing the states that the same symbols lead to.
    std::map<int, int> partnerOf{{0, 0}};
    std::size_t actionCount = 0;
    for (std::vector<int> pending{0}; !pending.empty();) {
        const int state = pending.back();
        pending.pop_back();
        const auto& builtIn = language_grm->lalrTable[state].actions;
        // A state is pushed only after it has an entry in partnerOf, so this lookup does not
        // insert a zero.
        const auto& compiled = described->lalrTable[partnerOf[state]].actions;
        ASSERT_EQ(builtIn.size(), compiled.size()) << state;
        actionCount += builtIn.size();

        for (const LALRAction& action : builtIn) {
            // Ids are translated by name, and at(0) throws if the compiled language lacks that
            // name.
            const int symbol = described->symbolsByName(language_grm->symbolTable[action.symbolId].name).at(0).id;
            const auto twin = std::ranges::find(compiled, symbol, &LALRAction::symbolId);
            ASSERT_TRUE(twin != compiled.end() && twin->type == action.type) << state;
            // The target of a Reduce is a rule number, so the rules are compared as text. For
            // Shift and Goto it is a state.
            if (action.type == LALRAction::Type::Reduce) {
                EXPECT_EQ(language_grm->ruleToString(action.target), described->ruleToString(twin->target));
            } else if (action.type != LALRAction::Type::Accept) {
                // The first visit fixes the partner and queues the state; a later one must lead to
                // the same partner.
                if (partnerOf.emplace(action.target, twin->target).second) pending.push_back(action.target);
                ASSERT_EQ(partnerOf[action.target], twin->target);
            }
        }
    }
    // The keys are built-in states, so 84 entries mean that the walk reached the whole table.
    EXPECT_EQ(partnerOf.size(), 84);
    EXPECT_EQ(actionCount, 459);
}

TEST(BuiltInLanguage, LexesEveryTextAsItsOwnDescriptionDoes) {
    const auto described = Language::compileGrammarFile(sample("meta.grm"));
    const auto accepted = [](const Language& lang, int state) {
        if (!lang.dfaTable[state].accept) return "nothing"s;
        const Symbol& symbol = lang.symbolTable[lang.dfaTable[state].acceptSymbolIndex];
        return symbolTypeToString(symbol.type) + ' ' + symbol.name;
    };

    // Every pair of states that one text leads to must agree.
    std::set<std::pair<int, int>> seen{{0, 0}};
    for (std::vector<std::pair<int, int>> pending{{0, 0}}; !pending.empty();) {
        const auto [builtIn, compiled] = pending.back();
        pending.pop_back();
        ASSERT_EQ(accepted(*language_grm, builtIn), accepted(*described, compiled));
        for (char32_t c = 0; c < 0x2200; ++c) {
            const std::pair targets(nextDFAState(*language_grm, builtIn, c), nextDFAState(*described, compiled, c));
            ASSERT_EQ(targets.first == -1, targets.second == -1) << builtIn << " on " << static_cast<int>(c);
            // Queuing only new pairs ends the walk although the automata have cycles. A state may
            // occur in several pairs here, so the tables need not be equally large.
            if (targets.first != -1 && seen.insert(targets).second) pending.push_back(targets);
        }
    }
}

TEST(BuiltInLanguage, AnswersFromItsConstants) {
    EXPECT_THAT(Language_grm::staticLookupSymbol("<Grammar>"),
                ElementsAre(Symbol{"<Grammar>", SymbolType::NonTerminal, 23}));
    for (const char* name : {"<grammar>", "Grammar", ""}) EXPECT_FALSE(language_grm->isSymbolNameValid(name));
    EXPECT_EQ(language_grm->ruleIdOf("<Kleene Opt>"), 43);
    EXPECT_EQ(language_grm->uniqueSymbolNames(), Language_grm::staticUniqueSymbolNameArray());
}

TEST(BuiltInLanguage, MakesEachTokenOfItsOwnClass) {
    const auto parser = language_grm->parseCode("<A> ::= a ! don't\n<B> ::=\n");
    EXPECT_EQ(parser->parseTree, parser->parseTreeX);
    const Token* content = parser->parseTree->subX()[1]->subX()[0];
    EXPECT_TRUE((is<Token_grm<SymbolType::NonTerminal, "<Content>", 2>>(content)));
    EXPECT_TRUE((is<Token_grm<SymbolType::NonTerminal, "<Content>">>(content)));
    EXPECT_FALSE((is<Token_grm<SymbolType::NonTerminal, "<Content>", 1>>(content)));
    EXPECT_TRUE((is<Token_grm<SymbolType::Terminal, "Newline">>(content->lastLeaf())));

    // The exception leaves the lexer within reach, with the error token among its tokens.
    EXPECT_THROW(language_grm->lexCode("$$"), LexException);
    EXPECT_TRUE((is<Token_grm<SymbolType::Error, "Error">>(language_grm->lexer()->tokens().front())));

    const Language other;
    const Token_grm<SymbolType::Terminal, "Newline"> newline(other, "\n", "f", 0, 0, 1);
    const Token_grm<SymbolType::NonTerminal, "<nl>", 10> node({&newline}, other);
    EXPECT_EQ(std::tuple(newline.symbol().id, node.name(), node.ruleId(), &node.lang()),
              std::tuple(15, "<nl>", 10, &other));
}

TEST(BuiltInLanguage, HasNoClassesForALargerLanguage) {
    std::string rules = "<S> ::= t10";
    for (int i = 11; i < 70; ++i) rules += " | t" + std::to_string(i);
    const auto lang = compile(rules);
    // The terminals start at id 3 with t10, so t28 has id 21.
    EXPECT_RAISES(InternalException, Lexer_grm().process("t28", *lang), EndsWith(": Accepting unexpected symbol #21"));

    Parser_grm parser;
    // The language's own lexer supplies the tokens, since Lexer_grm would already refuse them.
    // Rule 0 is t10, so t61 reduces by rule 51.
    EXPECT_RAISES(InternalException, parser.process(lang->lexCodeX("t61")->tokens(), *lang),
                  EndsWith(": Reducing to unexpected rule #51"));
    // The rule is recorded and its one token popped before the exception, and nothing is pushed in
    // its place.
    EXPECT_THAT(parser.rulesUsed, ElementsAre(51));
    EXPECT_EQ(parser.tokenStack.length(), 0);
}

}  // namespace
}  // namespace korrin
