/*
 * Checks how the parsed text of a grammar description becomes an AST and then a language:
 * parameters, character sets, expressions and rules are read, faults are collected with their
 * places, and symbols and rules are numbered. Many tests feed a description to analyse and compare
 * the AST, the tables or the diagnostics. Others hand the processing functions nodes that do not
 * fit, or step in between the walk and the numbering by overriding genSymbols. Very long and
 * deeply nested input tests the limits of the walk.
 */
#include "korrin/langs/grm/lang.hpp"
#include "quillmoor/util/functional.hpp"
#include "support/support.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;

/// The diagnostics of definitions that begin on line 2.
std::vector<std::string> diagnose(const std::string& definitions) {
    return quillmoor::map(analyse(startAtS + definitions)->errors, &SemanticException::toString);
}

TEST(Walk, ReadsParameters) {
    const auto ast = analyse(R"(
        "NAME" = first
        "name" = two "words" {and} [a'[]'''] <more>
               | ''
        "Version" = 1.0
        "Start Symbol" = '<s>'
        "Case Sensitive" = TRUE
        "Character Mapping" = unicode
        "Other" = 'a b'
        <S> ::= a)");
    // The later "name" replaces "NAME", since case does not matter. Its parts lose their
    // delimiters and are joined by spaces: quotes inside the set literal protect the brackets, and
    // '' stands for one quote, also on the continued line.
    EXPECT_EQ(ast->lang->name, "two words and a[]' more '");
    EXPECT_EQ(ast->lang->ver, "1.0");
    EXPECT_TRUE(ast->lang->caseSensitive && !ast->useMappingANSI);
    EXPECT_EQ(ast->lang->symbolTable[ast->lang->startSymbolIndex].name, "<S>");
    // An unrecognized parameter draws a warning but is kept.
    EXPECT_EQ(ast->params.at("other"), "a b");
    EXPECT_EQ(ast->getErrorString(), "g(9:9): Warning: Unrecognized parameter: 'Other'\n0 Error(s), 1 Warning(s)");
}

TEST(Walk, BuildsExpressionsAndTheirPriorities) {
    const auto ast =
        analyse(startAtS + "Id = {Letter}({Digit}|'_')*\nTwo Words = 'if'? x\n | [;'']\nInner = z('1'+)?\n<S> ::= '('");
    EXPECT_EQ(outputOf([&] { ast->displayRegexes(); }),
              "(: ('(')\nId: ({Letter} ({Digit} | '_')*)\nInner: ('z' ('1'+)?)\nTwo Words: ('if'? 'x' | [;'])\n"
              "Whitespace: ({Whitespace}+)\n");
    // The priority is 1 for an expression of bounded length, where ? does no harm, and 0 for one
    // with + or *, even deep inside as in Inner.
    EXPECT_EQ(ast->terminals.at("two words").priority(), 1);
    EXPECT_EQ(ast->terminals.at("Inner").priority(), 0);
    // An expression that was never filled in still prints, as a placeholder.
    EXPECT_EQ(ASTRegex().toString(), "(-!NULL!-)");
}

TEST(Walk, ReportsEachFaultOnceAndInItsPlace) {
    const std::string blank = "Warning: Names with leading/trailing whitespace can lead to bugs: ";
    const std::string odd = "Warning: Names with any whitespace other than the space character can lead to bugs: ";
    const std::string unusable = "Error: EOF and Error symbols are not allowed in rules";
    // Each case gives definitions and the exact diagnostics in order. A set can use only sets
    // defined above it, while a terminal may use one defined below. The body of a duplicate
    // terminal is not examined, so {Nope} goes unmentioned. A missing nonterminal is reported at
    // its first use, whatever the case of later ones. Faults without a place of their own are put
    // at 1:1.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\"case Sensitive\" = yes\n<S> ::= a",
         {"g(2:1): Error: Invalid value for \"case Sensitive\" parameter: 'yes'\nMust be true or false"}},
        {"\"Character Mapping\" = x\n<S> ::= a",
         {"g(2:1): Error: Invalid value for \"Character Mapping\" parameter: 'x'\n"
          "Must be Unicode, Windows-1252, or ANSI (same as Windows-1252)"}},
        {"{digit} = {Later}\n{Later} = [a]\n<S> ::= a",
         {"g(1:1): Error: Character set is not defined: 'Later'", "g(2:1): Warning: Set redefined: '{digit}'"}},
        {"A = {Later}\n{Later} = [a]\n<S> ::= A", {}},
        {"<S> ::= Id\nID = {Nope}", {"g(3:1): Warning: Duplicate definition for the terminal 'ID'"}},
        {"whitespace = x\nWhitespace = y\nEOF = z\n<S> ::= a",
         {"g(3:1): Warning: Duplicate definition for the terminal 'Whitespace'",
          "g(4:1): Warning: Duplicate definition for the terminal 'EOF'"}},
        {"<S> ::= whitespace 'Comment End'",
         {"g(2:9): Error: Whitespace and comment symbols are not allowed in rules",
          "g(2:20): Error: Whitespace and comment symbols are not allowed in rules"}},
        {"\"About\" = ' a' 'b '\n<S> ::= a", {"g(2:16): " + blank + "'b '", "g(2:11): " + blank + "' a'"}},
        {"<S> ::= 'a\u00A0\u00A0b' 'c   d'",
         {"g(2:9): " + odd + "'a\u00A0\u00A0b'", "g(2:9): " + odd + "'a\u00A0\u00A0b'",
          "g(2:18): Warning: Names with consecutive spaces can lead to bugs: 'c   d'"}},
        {"S = s", {"g(1:1): Error: Invalid start symbol: 'S'"}},
        // None of these may be followed by a conflict that only the missing symbol would cause.
        {"<S> ::= a <Z> | a | a <Y> | <A>\n<A> ::= <z> <Y>",
         {"g(2:11): Error: Undefined nonterminal: '<Z>'", "g(2:23): Error: Undefined nonterminal: '<Y>'"}},
        {"<S> ::= a | a eof | a Error | b EOF",
         {"g(2:15): " + unusable, "g(2:23): " + unusable, "g(2:33): " + unusable}},
    };
    for (const auto& [definitions, expected] : cases) EXPECT_EQ(diagnose(definitions), expected) << definitions;
}

TEST(Walk, BoundsTheNestingOfParentheses) {
    const auto nested = [](int depth) {
        return "A = " + repeat("(", depth) + 'a' + repeat(")", depth) + "\n<S> ::= A";
    };
    // 500 levels are the most that is accepted.
    EXPECT_THAT(diagnose(nested(500)), IsEmpty());
    for (const int depth : {501, 100'000}) {
        // "A = " takes four columns, so parenthesis 501 stands in column 505. The place is the
        // same for 100,000 levels, and no further error follows from the part behind it.
        EXPECT_THAT(diagnose(nested(depth)), ElementsAre("g(2:505): Error: Regular expression is nested too deeply"));
    }
}

TEST(Walk, TakesListsAndLiteralsOfAnyLength) {
    // Large enough that a walk making one nested call for each element would go 50,000 calls deep.
    constexpr int count = 50'000;
    std::string alternatives = "<S> ::= a";
    std::string definitions = "<S> ::= <N0>\n";
    for (int i = 0; i < count; ++i) {
        alternatives += formatText(" | a t%s", i);
        // Each nonterminal leads only to the next, so the single token a has to be reduced through
        // the whole chain. The last link, to a, is added in the table below.
        definitions += formatText("<N%s> ::= <N%s>\n", i, i + 1);
    }
    const std::string many = repeat("a ", count);
    const std::pair<std::string, std::string> cases[] = {
        {alternatives, "a t49999"},
        {definitions + formatText("<N%s> ::= a", count), "a"},
        {"<S> ::= " + many, many},
        {"<S> ::= " + repeat("a", count), repeat("a", count)},
        {"A = " + many + "\n<S> ::= A", repeat("a", count)},
        {"A = b" + repeat(" | a", count) + "\n<S> ::= A", "a"},
        {"{A} = [a]" + repeat(" + {Greek} - [b]", count) + "\nA = {A}\n<S> ::= A", "a"},
        {"\"About\" = " + many + repeat("\n", count) + "<S> ::= a", "a"},
    };
    // The sentence is parsed too, so the tables made from the long description must be usable, not
    // just free of errors.
    for (const auto& [description, sentence] : cases) EXPECT_NO_THROW(compile(description)->parseCodeX(sentence));
}

TEST(Walk, RefusesANodeOfAnotherKind) {
    const auto ast = analyse(startAtS + "<S> ::= a");
    // The first leaf is a terminal, the name of the parameter that startAtS begins with, where
    // process expects a nonterminal.
    EXPECT_RAISES(quillmoor::Exception, ast->process(*ast->root().firstLeaf()), "192 Unhandled token: ParameterName");
    EXPECT_RAISES(quillmoor::Exception, ast->processKleene(ast->root()), "495 Unhandled token: <Grammar>");
}

TEST(Walk, RefusesATreeOfAnotherGrammar) {
    // The root of this tree is an <S> without children, which the walk of a description does not
    // know.
    const auto empty = compile("<S> ::=")->parseCodeX("");
    AST ast(empty, false);
    EXPECT_RAISES(quillmoor::Exception, ast.genLanguage(ast.root()), "192 Unhandled token: <S>");

    // Nodes with the ids of the description language, but other children.
    const auto& symbols = language_grm->symbolTable;
    for (int id = 0; id < std::ssize(language_grm->ruleTable); ++id) {
        // For each rule of the description language a node with the right symbol and rule id gets
        // a single child of its own kind, itself childless. The functions must throw rather than
        // reach for children that are not there. The node points to its child, so the child is
        // declared first.
        const Token childless(symbols[language_grm->ruleTable[id].symbolIndex], {}, *language_grm, id);
        const Token node(childless.symbol(), {&childless}, *language_grm, id);
        ASTCharSet set;
        ASTNonTerminal nonterminal;
        ASTRegex regex;
        EXPECT_THROW(ast.process(node), quillmoor::Exception);
        EXPECT_THROW(ast.processString(node), quillmoor::Exception);
        EXPECT_THROW(ast.processCharSet(node, set), quillmoor::Exception);
        EXPECT_THROW(ast.processCharSet(node, set, ASTCharSetMode::Plus), quillmoor::Exception);
        EXPECT_THROW(ast.processNonTerminal(node, nonterminal), quillmoor::Exception);
        EXPECT_THROW(ast.processRegex(node, regex), quillmoor::Exception);
        EXPECT_THROW(ast.processKleene(node), quillmoor::Exception);
    }
    // This token has the id of Terminal but was made for another language, and it is refused too.
    const Token stranger({"x", SymbolType::Terminal, grm::symbolId("Terminal")}, *empty->lang, "x", "", 0, 0, 1);
    EXPECT_RAISES(quillmoor::Exception, ast.processString(stranger), "297 Unhandled token: x");
}

TEST(Numbering, TakesInWhatACallerChangesAfterTheWalk) {
    struct Editing : AST {
        using AST::AST;
        std::vector<ASTRuleSubSymbol> body{{"b"}};
        // Runs after the walk and before the numbering, so the base class must be called last to
        // take in the edits.
        void genSymbols() override {
            // The terminal b is known only because the walk met it in this rule. It remains when
            // the rule goes, and <Added> relies on it.
            nonterminals.erase("Gone");
            nonterminals["Added"].rules.push_back({body});
            nonterminals["S"].rules[0].symbols.push_back({"Added", SymbolType::NonTerminal});
            AST::genSymbols();
        }
    } ast(language_grm->parseCodeX(startAtS + "<Gone> ::= b\n<S> ::= a\n", "g"), false);
    // Each run has to rebuild the AST from the tree. Otherwise the second would append <Added> to
    // <S> once more, and "a b" would no longer parse.
    for (const bool goldCompat : {true, false}) {
        ast.goldCompat = goldCompat;
        ast.genLanguage(ast.root());
        EXPECT_THAT(ast.lang->parseCodeX("a b")->rulesUsed, ElementsAre(1, 0));
    }
    EXPECT_EQ(ast.lang->symbolTable.back().name, "<Added>");

    // The walk never saw c, so it is not defined as b was. Symbols put in by hand carry no place,
    // hence 1:1.
    ast.body = {{"Missing", SymbolType::NonTerminal}, {"EOF"}, {"c"}};
    ast.genLanguage(ast.root());
    EXPECT_EQ(ast.getErrorString(), "g(1:1): Error: Undefined nonterminal: '<Missing>'\n"
                                    "g(1:1): Error: EOF and Error symbols are not allowed in rules\n"
                                    "g(1:1): Error: Undefined terminal: 'c'\n3 Error(s), 0 Warning(s)");
}

TEST(Numbering, FollowsTheChosenOrder) {
    const std::string description = startAtS + "A = x\n<S> ::= b <R>\n<R> ::= '(' | A\n<S> ::=";
    const auto namesIn = [](const AST& ast) { return quillmoor::map(ast.lang->symbolTable, &Symbol::name); };
    const auto rulesIn = [](const AST& ast) {
        return quillmoor::map(std::array{0, 1, 2, 3}, [&](int id) { return ast.lang->ruleToString(id); });
    };

    const auto plain = analyse(description);
    // Terminals are in order of name here and nonterminals in order of appearance.
    EXPECT_THAT(namesIn(*plain), ElementsAre("EOF", "Error", "Whitespace", "(", "A", "b", "<S>", "<R>"));
    // Rules are grouped by head, so the empty rule of <S>, though written last, gets id 1.
    EXPECT_THAT(rulesIn(*plain), ElementsAre("<S> ::= b <R>", "<S> ::=", "<R> ::= (", "<R> ::= A"));
    EXPECT_TRUE(plain->terminalFromId(4).isExplicit);
    EXPECT_EQ(plain->nonTerminalFromId(7).id, 7);

    const auto compatible = analyse(description, true);
    // In this order the terminals that only rules mention, ( and b, precede A, which has a
    // definition, and <R> precedes <S>. The rules keep the order in which they are written.
    EXPECT_THAT(namesIn(*compatible), ElementsAre("EOF", "Error", "Whitespace", "(", "b", "A", "<R>", "<S>"));
    EXPECT_THAT(rulesIn(*compatible), ElementsAre("<S> ::= b <R>", "<R> ::= (", "<R> ::= A", "<S> ::="));
}

}  // namespace
}  // namespace korrin
