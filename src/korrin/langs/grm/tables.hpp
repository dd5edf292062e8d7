// The symbols and rules of the description language, as constants that templates and `case` labels can use.
// Its automata are in tables.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "korrin/base.hpp"

namespace korrin::grm {

// One symbol of the description language. Its id is its position in `symbolRows`, so inserting or
// moving a row renumbers those after it; code that asks `symbolId` follows by itself, but ids
// written as numbers do not. Symbols made by the lexer must stay ahead of `<Content>`, which
// `lexedSymbolCount` relies on.
struct SymbolRow {
    // Must be unique, since `symbolId` stops at the first match. The name says nothing about the
    // type: row 16, "Nonterminal", is a terminal, and nonterminals have angle brackets.
    std::string_view name;
    SymbolType type;
};

// One rule, written with symbol names instead of ids, so renumbering the symbols leaves these rows
// valid. The rule's id is its position in `ruleRows`.
struct RuleRow {
    std::string_view head;
    // Five is the length of the longest bodies, such as that of rule 11. No symbol has an empty
    // name, so the filling cannot be mistaken for one.
    std::array<std::string_view, 5> body{"", "", "", "", ""};  ///< Filled up with empty names.

    constexpr RuleRow(std::string_view head, std::initializer_list<std::string_view> names) : head(head) {
        // Overwrites only the leading names; the rest keep their empty default. A list may hold
        // five names at most: in a constant such as `ruleRows`, a sixth would be written outside
        // the array, which does not compile.
        std::copy(names.begin(), names.end(), body.begin());
    }
    // Comparing all five places tells a body from a longer one that starts the same: rules 9 and
    // 10 both begin with "Newline" but differ in the second place.
    constexpr bool operator==(const RuleRow&) const = default;
};

// clang-format off
inline constexpr std::array<SymbolRow, 44> symbolRows{{
    /*  0 */ {"EOF",               SymbolType::Eof},
    /*  1 */ {"Error",             SymbolType::Error},
    /*  2 */ {"Whitespace",        SymbolType::Whitespace},
    /*  3 */ {"Comment End",       SymbolType::CommentEnd},
    /*  4 */ {"Comment Line",      SymbolType::CommentLine},
    /*  5 */ {"Comment Start",     SymbolType::CommentStart},
    /*  6 */ {"-",                 SymbolType::Terminal},
    /*  7 */ {"(",                 SymbolType::Terminal},
    /*  8 */ {")",                 SymbolType::Terminal},
    /*  9 */ {"*",                 SymbolType::Terminal},
    /* 10 */ {"::=",               SymbolType::Terminal},
    /* 11 */ {"?",                 SymbolType::Terminal},
    /* 12 */ {"|",                 SymbolType::Terminal},
    /* 13 */ {"+",                 SymbolType::Terminal},
    /* 14 */ {"=",                 SymbolType::Terminal},
    /* 15 */ {"Newline",           SymbolType::Terminal},
    /* 16 */ {"Nonterminal",       SymbolType::Terminal},
    /* 17 */ {"ParameterName",     SymbolType::Terminal},
    /* 18 */ {"SetLiteral",        SymbolType::Terminal},
    /* 19 */ {"SetName",           SymbolType::Terminal},
    /* 20 */ {"Terminal",          SymbolType::Terminal},
    /* 21 */ {"<Content>",         SymbolType::NonTerminal},
    /* 22 */ {"<Definition>",      SymbolType::NonTerminal},
    /* 23 */ {"<Grammar>",         SymbolType::NonTerminal},
    /* 24 */ {"<Handle>",          SymbolType::NonTerminal},
    /* 25 */ {"<Handles>",         SymbolType::NonTerminal},
    /* 26 */ {"<Kleene Opt>",      SymbolType::NonTerminal},
    /* 27 */ {"<nl>",              SymbolType::NonTerminal},
    /* 28 */ {"<nl opt>",          SymbolType::NonTerminal},
    /* 29 */ {"<Parameter>",       SymbolType::NonTerminal},
    /* 30 */ {"<Parameter Body>",  SymbolType::NonTerminal},
    /* 31 */ {"<Parameter Item>",  SymbolType::NonTerminal},
    /* 32 */ {"<Parameter Items>", SymbolType::NonTerminal},
    /* 33 */ {"<Reg Exp>",         SymbolType::NonTerminal},
    /* 34 */ {"<Reg Exp 2>",       SymbolType::NonTerminal},
    /* 35 */ {"<Reg Exp Item>",    SymbolType::NonTerminal},
    /* 36 */ {"<Reg Exp Seq>",     SymbolType::NonTerminal},
    /* 37 */ {"<Rule Decl>",       SymbolType::NonTerminal},
    /* 38 */ {"<Set Decl>",        SymbolType::NonTerminal},
    /* 39 */ {"<Set Exp>",         SymbolType::NonTerminal},
    /* 40 */ {"<Set Item>",        SymbolType::NonTerminal},
    /* 41 */ {"<Symbol>",          SymbolType::NonTerminal},
    /* 42 */ {"<Terminal Decl>",   SymbolType::NonTerminal},
    /* 43 */ {"<Terminal Name>",   SymbolType::NonTerminal},
}};

// `Parser_grm` picks the class of a nonterminal by row number, so order matters. The size must
// match exactly, because `RuleRow` has no default constructor to fill missing rows. Lists are
// left-recursive, except the newline rules 7 and 9: there a run of newlines is shifted whole
// before the first reduction. Within parentheses `<Reg Exp 2>` takes the place of `<Reg Exp>` and
// has no `<nl opt>`, so a group cannot span lines.
inline constexpr std::array<RuleRow, 51> ruleRows{{
    /*  0 */ {"<Grammar>",         {"<nl opt>", "<Content>"}},
    /*  1 */ {"<Content>",         {"<Content>", "<Definition>"}},
    /*  2 */ {"<Content>",         {"<Definition>"}},
    /*  3 */ {"<Definition>",      {"<Parameter>"}},
    /*  4 */ {"<Definition>",      {"<Set Decl>"}},
    /*  5 */ {"<Definition>",      {"<Terminal Decl>"}},
    /*  6 */ {"<Definition>",      {"<Rule Decl>"}},
    /*  7 */ {"<nl opt>",          {"Newline", "<nl opt>"}},
    /*  8 */ {"<nl opt>",          {}},
    /*  9 */ {"<nl>",              {"Newline", "<nl>"}},
    /* 10 */ {"<nl>",              {"Newline"}},
    /* 11 */ {"<Parameter>",       {"ParameterName", "<nl opt>", "=", "<Parameter Body>", "<nl>"}},
    /* 12 */ {"<Parameter Body>",  {"<Parameter Body>", "<nl opt>", "|", "<Parameter Items>"}},
    /* 13 */ {"<Parameter Body>",  {"<Parameter Items>"}},
    /* 14 */ {"<Parameter Items>", {"<Parameter Items>", "<Parameter Item>"}},
    /* 15 */ {"<Parameter Items>", {"<Parameter Item>"}},
    /* 16 */ {"<Parameter Item>",  {"ParameterName"}},
    /* 17 */ {"<Parameter Item>",  {"Terminal"}},
    /* 18 */ {"<Parameter Item>",  {"SetLiteral"}},
    /* 19 */ {"<Parameter Item>",  {"SetName"}},
    /* 20 */ {"<Parameter Item>",  {"Nonterminal"}},
    /* 21 */ {"<Set Decl>",        {"SetName", "<nl opt>", "=", "<Set Exp>", "<nl>"}},
    /* 22 */ {"<Set Exp>",         {"<Set Exp>", "<nl opt>", "+", "<Set Item>"}},
    /* 23 */ {"<Set Exp>",         {"<Set Exp>", "<nl opt>", "-", "<Set Item>"}},
    /* 24 */ {"<Set Exp>",         {"<Set Item>"}},
    /* 25 */ {"<Set Item>",        {"SetLiteral"}},
    /* 26 */ {"<Set Item>",        {"SetName"}},
    /* 27 */ {"<Terminal Decl>",   {"<Terminal Name>", "<nl opt>", "=", "<Reg Exp>", "<nl>"}},
    /* 28 */ {"<Terminal Name>",   {"<Terminal Name>", "Terminal"}},
    /* 29 */ {"<Terminal Name>",   {"Terminal"}},
    /* 30 */ {"<Reg Exp>",         {"<Reg Exp>", "<nl opt>", "|", "<Reg Exp Seq>"}},
    /* 31 */ {"<Reg Exp>",         {"<Reg Exp Seq>"}},
    /* 32 */ {"<Reg Exp Seq>",     {"<Reg Exp Seq>", "<Reg Exp Item>"}},
    /* 33 */ {"<Reg Exp Seq>",     {"<Reg Exp Item>"}},
    /* 34 */ {"<Reg Exp Item>",    {"SetLiteral", "<Kleene Opt>"}},
    /* 35 */ {"<Reg Exp Item>",    {"SetName", "<Kleene Opt>"}},
    /* 36 */ {"<Reg Exp Item>",    {"Terminal", "<Kleene Opt>"}},
    /* 37 */ {"<Reg Exp Item>",    {"(", "<Reg Exp 2>", ")", "<Kleene Opt>"}},
    /* 38 */ {"<Reg Exp 2>",       {"<Reg Exp 2>", "|", "<Reg Exp Seq>"}},
    /* 39 */ {"<Reg Exp 2>",       {"<Reg Exp Seq>"}},
    /* 40 */ {"<Kleene Opt>",      {"+"}},
    /* 41 */ {"<Kleene Opt>",      {"?"}},
    /* 42 */ {"<Kleene Opt>",      {"*"}},
    /* 43 */ {"<Kleene Opt>",      {}},
    /* 44 */ {"<Rule Decl>",       {"Nonterminal", "<nl opt>", "::=", "<Handles>", "<nl>"}},
    /* 45 */ {"<Handles>",         {"<Handles>", "<nl opt>", "|", "<Handle>"}},
    /* 46 */ {"<Handles>",         {"<Handle>"}},
    /* 47 */ {"<Handle>",          {"<Handle>", "<Symbol>"}},
    /* 48 */ {"<Handle>",          {}},
    /* 49 */ {"<Symbol>",          {"Terminal"}},
    /* 50 */ {"<Symbol>",          {"Nonterminal"}},
}};
// clang-format on

/// The id of the symbol, or the number of symbols when there is none.
constexpr int symbolId(std::string_view name) {
    const auto named = [name](const SymbolRow& row) { return row.name == name; };
    // The distance from the start is the id: "<Content>" gives 21. A failed search ends at `end()`
    // and gives 44, so callers must compare with the table size, not with a negative number.
    return static_cast<int>(std::find_if(symbolRows.begin(), symbolRows.end(), named) - symbolRows.begin());
}

/// The id of the rule `head ::= body`. Naming a rule that does not exist does not compile.
consteval int rule(std::string_view head, auto... body) {
    // Tries the rows in order: `rule("<nl>", "Newline")` passes rows 0 to 9 and stops at 10. With
    // no match `id` reaches 51, where `at` throws, and a throw during constant evaluation is a
    // compile error.
    int id = 0;
    while (ruleRows.at(id) != RuleRow{head, {body...}}) ++id;
    // Reached only on a match, so no value is set aside for failure.
    return id;
}

/// The symbols that the lexer makes come first.
constexpr int lexedSymbolCount = symbolId("<Content>");

}  // namespace korrin::grm
