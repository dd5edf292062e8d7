// The walk that gives a description its meaning.
//
// Every list in the description language is left-recursive, so a list of n items is a tree n deep. `linksOf` lays such
// a tree out flat; the only recursion that the input can deepen is that of parentheses, which is bounded.
#include <algorithm>
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "korrin/langs/grm/lang.hpp"
#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {
namespace {

using grm::rule;
using grm::symbolId;
using quillmoor::formatText;
using quillmoor::trim;

// Groups nest in the resulting expression as deeply as in the text, so this also bounds the
// recursion of what later descends through them, such as `toNFA` and `hasKleeneMany`.
constexpr int maxGroupDepth = 500;

// The index is not checked. Callers match the rule of the token or test for children first, which
// fixes how many there are.
const Token& child(const Token& token, std::size_t index) { return *token.subX()[index]; }
const Token& lastChild(const Token& token) { return *token.subX().back(); }

// An id means nothing by itself in a node of another grammar, so the walk goes by these two.

constexpr int foreign = -1;

/// The id of the token's symbol, if that is a symbol of the description language.
int symbolOf(const Token& token) {
    const std::size_t id = token.symbol().id;
    // The bounds test must come first, as the others index the table. An equal id is not enough:
    // name and type have to agree as well.
    const bool same = id < grm::symbolRows.size() && grm::symbolRows[id].name == token.symbol().name &&
                      grm::symbolRows[id].type == token.type();
    return same ? token.symbol().id : foreign;
}

/// The id of the token's rule, if it has the head and the children of that rule of the description language.
int ruleOf(const Token& token) {
    const auto& rules = Language_grm::staticRuleTable();
    const std::size_t id = token.ruleId();
    const auto symbolOfChild = [](const Token* sub) { return symbolOf(*sub); };
    // A negative id becomes a huge unsigned number and fails the bounds test. One foreign child is
    // enough to make the whole node foreign, because -1 equals no symbol index in the table.
    const bool same = id < rules.size() && rules[id].symbolIndex == symbolOf(token) &&
                      std::ranges::equal(rules[id].subSymbolIndicies, token.subX(), {}, {}, symbolOfChild);
    return same ? token.ruleId() : foreign;
}

/// The nodes of a left-recursive list, that of the first item first. Any other node is a list of itself alone.
std::vector<const Token*> linksOf(const Token& list) {
    std::vector<const Token*> links{&list};
    // Only the symbol ids are compared here, so callers still have to check the rule of each link.
    while (!links.back()->subX().empty() && child(*links.back(), 0).symbol().id == list.symbol().id) {
        links.push_back(&child(*links.back(), 0));
    }
    // The descent meets the last item first. Reversing restores the order of the text, on which
    // rule numbers and set subtraction depend.
    std::ranges::reverse(links);
    return links;
}

/// `operation` is the fixed number by which each operation of the walk is known in this message.
[[noreturn]] void unhandled(int operation, const Token& token, SourceSite site = SourceSite::here()) {
    throw quillmoor::Exception(formatText("%s Unhandled token: %s", operation, token.name()), nullptr, site);
}

// The text must have at least two characters.
std::string_view withoutEnds(std::string_view text) { return text.substr(1, text.size() - 2); }

/// Two apostrophes alone stand for one.
std::string_view unquoteTerminal(std::string_view text) {
    if (text == "''") return "'";
    // The next apostrophe after the first must be the last character. '+' becomes +, while 'a'b'
    // and a lone apostrophe stay as they are.
    const bool quoted = text.starts_with('\'') && text.find('\'', 1) == text.size() - 1;
    return quoted ? withoutEnds(text) : text;
}

/// Apostrophes only group characters, but a pair with nothing between stands for one.
std::string unquoteSetLiteral(std::string_view text) {
    const std::vector<std::string> pieces = quillmoor::ctfe_split(text, "'");
    std::string chars;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Splitting at apostrophes puts quoted text at the odd places. a''b gives "a", "" and "b",
        // and the empty middle piece turns into an apostrophe.
        const bool quoted = i % 2 == 1;
        chars += quoted && pieces[i].empty() ? "'" : pieces[i];
    }
    return chars;
}

SymbolType terminalTypeOf(const Insensitive& name) {
    if (name.foldingCase() == "whitespace") return SymbolType::Whitespace;
    if (name.foldingCase() == "comment line") return SymbolType::CommentLine;
    if (name.foldingCase() == "comment start") return SymbolType::CommentStart;
    if (name.foldingCase() == "comment end") return SymbolType::CommentEnd;
    return SymbolType::Terminal;
}

}  // namespace

// Handles declarations in the order of the text. The last child of each list or wrapper node is
// the part with the content, so one call covers them all, and the lists add no depth.
void AST::process(const Token& token) {
    for (const Token* node : linksOf(token)) {
        switch (ruleOf(*node)) {
        case rule("<Grammar>", "<nl opt>", "<Content>"):
        case rule("<Content>", "<Content>", "<Definition>"):
        case rule("<Content>", "<Definition>"):
        case rule("<Definition>", "<Parameter>"):
        case rule("<Definition>", "<Set Decl>"):
        case rule("<Definition>", "<Terminal Decl>"):
        case rule("<Definition>", "<Rule Decl>"): process(lastChild(*node)); break;
        case rule("<Parameter>", "ParameterName", "<nl opt>", "=", "<Parameter Body>", "<nl>"):
            processParameter(*node);
            break;
        case rule("<Set Decl>", "SetName", "<nl opt>", "=", "<Set Exp>", "<nl>"): processSetDecl(*node); break;
        case rule("<Terminal Decl>", "<Terminal Name>", "<nl opt>", "=", "<Reg Exp>", "<nl>"):
            processTerminalDecl(*node);
            break;
        case rule("<Rule Decl>", "Nonterminal", "<nl opt>", "::=", "<Handles>", "<nl>"): processRuleDecl(*node); break;
        default: unhandled(192, *node);
        }
    }
}

void AST::processParameter(const Token& token) {
    const Insensitive name = processString(child(token, 0));
    const std::string value = processString(child(token, 3));
    // The fixed choices and the start symbol use this trimmed form, and comparison ignores case,
    // so " TRUE " is accepted. Free text such as the author keeps its outer spaces.
    const Insensitive trimmed = std::string(trim(value));
    const auto reject = [&](std::string_view choices) {
        error(token, formatText("Invalid value for \"%s\" parameter: '%s'\nMust be %s", name, trimmed, choices));
    };

    if (name == "name") {
        lang->name = value;
    } else if (name == "version") {
        lang->ver = value;
    } else if (name == "author") {
        lang->author = value;
    } else if (name == "about") {
        lang->about = value;
    } else if (name == "start symbol") {
        std::string_view clean = trimmed.str();
        // Text that passes both tests has at least two characters, as `withoutEnds` requires. The
        // brackets go because `nonterminals` is keyed without them, and `resolveStartSymbol` looks
        // the value up there.
        if (clean.starts_with('<') && clean.ends_with('>')) {
            clean = withoutEnds(clean);
            validateName(child(token, 3), clean);
        }
        params[name] = clean;
    } else if (name == "case sensitive") {
        // A rejected value leaves the earlier setting in force.
        if (trimmed != "true" && trimmed != "false") return reject("true or false");
        lang->caseSensitive = trimmed == "true";
    } else if (name == "character mapping") {
        if (trimmed != "unicode" && trimmed != "windows-1252" && trimmed != "ansi") {
            return reject("Unicode, Windows-1252, or ANSI (same as Windows-1252)");
        }
        useMappingANSI = trimmed != "unicode";
    } else {
        params[name] = value;
        warning(token, formatText("Unrecognized parameter: '%s'", name));
    }
}

void AST::processSetDecl(const Token& token) {
    const Insensitive name = processString(child(token, 0));
    ASTCharSet set;
    processCharSet(child(token, 3), set);
    // `emplace` leaves an existing entry alone, so the first definition stays. The name is entered
    // after its expression has been read.
    if (!charSets.emplace(name, std::move(set)).second) warning(token, formatText("Set redefined: '{%s}'", name));
}

void AST::processTerminalDecl(const Token& token) {
    const Insensitive name = processString(child(token, 0));
    const SymbolType type = terminalTypeOf(name);
    // The exchange runs for Whitespace alone and clears the flag as it reads it. The first
    // declaration thus replaces the predefined terminal, and a second one is a duplicate.
    const bool replacesDefault = type == SymbolType::Whitespace && std::exchange(usingDefaultWhitespace, false);
    if (terminals.contains(name) && !replacesDefault) {
        return warning(token, formatText("Duplicate definition for the terminal '%s'", name));
    }
    const auto regex = std::make_shared<ASTRegex>();
    processRegex(child(token, 3), *regex);
    // The whole entry is replaced, so its id and its cached priority start afresh.
    terminals[name] = {.isExplicit = true, .type = type, .regex = regex};
}

void AST::processRuleDecl(const Token& token) {
    const Insensitive name = processString(child(token, 0));
    if (nonterminals.contains(name)) warning(token, formatText("Rule was already defined for '<%s>'", name));
    // The size is taken before the insertion, which gives 0, 1, 2 and so on. A repeated
    // declaration keeps the first position and adds its alternatives to the same nonterminal.
    declarationOrder_.try_emplace(name, declarationOrder_.size());
    ASTNonTerminal& nonterminal = nonterminals[name];
    // The first alternative is opened here because the walk below opens another only at "|", and
    // it writes to `rules.back()`, which must exist.
    addAlternative(nonterminal);
    processNonTerminal(child(token, 3), nonterminal);
}

void AST::addAlternative(ASTNonTerminal& nonterminal) {
    // Under `goldCompat` the numbers run on across declarations in the order of the text, and
    // `genRules` sorts by them.
    nonterminal.rules.push_back({.symbols = {}, .id = goldCompat ? nextRuleId++ : unnumbered});
}

void AST::processNonTerminal(const Token& token, ASTNonTerminal& nonterminal) {
    for (const Token* node : linksOf(token)) {
        switch (ruleOf(*node)) {
        case rule("<Handles>", "<Handles>", "<nl opt>", "|", "<Handle>"): addAlternative(nonterminal); [[fallthrough]];
        case rule("<Handles>", "<Handle>"):
        case rule("<Handle>", "<Handle>", "<Symbol>"): processNonTerminal(lastChild(*node), nonterminal); break;
        // An empty handle adds nothing. It is the first link of a longer handle, and by itself it
        // leaves an alternative without symbols.
        case rule("<Handle>"): break;
        case rule("<Symbol>", "Terminal"): processTerminalUse(*node, nonterminal.rules.back()); break;
        case rule("<Symbol>", "Nonterminal"):
            // The node is kept as a pointer for later error messages, so the token tree must
            // outlive the rules.
            nonterminal.rules.back().symbols.push_back({processString(child(*node, 0)), SymbolType::NonTerminal, node});
            break;
        default: unhandled(416, *node);
        }
    }
}

void AST::processTerminalUse(const Token& token, ASTRuleRHS& alternative) {
    const Insensitive name = processString(child(token, 0));
    // A terminal first met in a rule stands for its own text. `isExplicit` stays false, which
    // decides its place in the numbering under `goldCompat`.
    if (const auto [entry, isNew] = terminals.try_emplace(name); isNew) {
        entry->second.regex = std::make_shared<ASTRegex>();
        entry->second.regex->seqs[0].items[0].termLiteral = name.str();
    }
    if (terminalTypeOf(name) != SymbolType::Terminal) {
        error(token, "Whitespace and comment symbols are not allowed in rules");
    }
    // The symbol is added even after the error, so the alternative keeps its length.
    alternative.symbols.push_back({name, SymbolType::Terminal, &token});
}

std::string AST::processString(const Token& token) {
    // Validation only warns; the name comes back unchanged.
    const auto validated = [&](std::string_view name) {
        validateName(token, name);
        return std::string(name);
    };
    switch (symbolOf(token)) {
    case symbolId("ParameterName"):
    case symbolId("Nonterminal"):
    case symbolId("SetName"): return validated(withoutEnds(token.content()));
    case symbolId("Terminal"): return validated(unquoteTerminal(token.content()));
    case symbolId("SetLiteral"): return unquoteSetLiteral(withoutEnds(token.content()));
    case symbolId("<Parameter Item>"):
    case symbolId("<Parameter Items>"):
    case symbolId("<Parameter Body>"):
    case symbolId("<Terminal Name>"): {
        // The words are joined with spaces. Their warnings come from right to left.
        const std::vector<const Token*> links = linksOf(token);
        std::vector<std::string> words(links.size());
        for (std::size_t i = links.size(); i-- > 0;) {
            // `linksOf` went by symbol ids alone, so each link is checked before its last child is
            // read.
            if (ruleOf(*links[i]) == foreign) unhandled(297, *links[i]);
            words[i] = processString(lastChild(*links[i]));
        }
        return quillmoor::ctfe_join(words, " ");
    }
    default: unhandled(297, token);
    }
}

void AST::validateName(const Token& token, std::string_view name) {
    static const ASTCharSet& whitespace = defaultCharSets().at("All Whitespace");
    const auto warn = [&](std::string_view format) { warning(token, formatText(format, token)); };

    const std::string_view trimmed = trim(name);
    if (trimmed != name) warn("Names with leading/trailing whitespace can lead to bugs: %s");
    // The name is decoded first because a character such as 0xA0 takes several bytes in UTF-8.
    // Working on the trimmed text keeps spaces at the ends from being reported again, and each
    // offending character brings its own warning.
    for (const char32_t c : quillmoor::toUTF32(trimmed)) {
        if (c != ' ' && whitespace.contains(c)) {
            warn("Names with any whitespace other than the space character can lead to bugs: %s");
        }
    }
    if (quillmoor::contains(trimmed, "  ")) warn("Names with consecutive spaces can lead to bugs: %s");
}

// Applies the operators strictly from left to right, beginning with the first item added to `set`.
// [ab] - [b] + [b] therefore still contains b.
void AST::processCharSet(const Token& token, ASTCharSet& set) {
    for (const Token* node : linksOf(token)) {
        switch (ruleOf(*node)) {
        case rule("<Set Exp>", "<Set Item>"):
        case rule("<Set Exp>", "<Set Exp>", "<nl opt>", "+", "<Set Item>"):
            processCharSet(lastChild(*node), set, ASTCharSetMode::Plus);
            break;
        case rule("<Set Exp>", "<Set Exp>", "<nl opt>", "-", "<Set Item>"):
            processCharSet(lastChild(*node), set, ASTCharSetMode::Minus);
            break;
        default: unhandled(318, *node);
        }
    }
}

void AST::processCharSet(const Token& token, ASTCharSet& set, ASTCharSetMode mode) {
    switch (ruleOf(token)) {
    case rule("<Set Exp>", "<Set Item>"): processCharSet(child(token, 0), set, mode); break;
    case rule("<Set Item>", "SetLiteral"): set.combine(quillmoor::toUTF32(processString(child(token, 0))), mode); break;
    // The name is looked up now, while declarations are still being read, unlike a set name in a
    // regular expression, which is resolved when the automaton is built.
    case rule("<Set Item>", "SetName"): set.combine(charSetNameToData(processString(child(token, 0))), mode); break;
    default: unhandled(339, token);
    }
}

void AST::processRegex(const Token& token, ASTRegex& regex) {
    // Fetched anew at each use, since adding a sequence or an item can move the existing ones and
    // leave an old reference dangling.
    const auto currentItem = [&]() -> ASTRegexItem& { return regex.seqs.back().items.back(); };
    for (const Token* node : linksOf(token)) {
        switch (ruleOf(*node)) {
        case rule("<Reg Exp>", "<Reg Exp Seq>"):
        case rule("<Reg Exp 2>", "<Reg Exp Seq>"):
        // The first link adds nothing, because a new expression already holds one sequence with
        // one empty item. For a b | c, the link of b appends an item and "|" appends a sequence,
        // whose ready-made item takes c.
        case rule("<Reg Exp Seq>", "<Reg Exp Item>"): break;
        case rule("<Reg Exp>", "<Reg Exp>", "<nl opt>", "|", "<Reg Exp Seq>"):
        case rule("<Reg Exp 2>", "<Reg Exp 2>", "|", "<Reg Exp Seq>"): regex.seqs.emplace_back(); break;
        case rule("<Reg Exp Seq>", "<Reg Exp Seq>", "<Reg Exp Item>"): regex.seqs.back().items.emplace_back(); break;
        case rule("<Reg Exp Item>", "SetLiteral", "<Kleene Opt>"):
            currentItem().charSetLiteral = processString(child(*node, 0));
            break;
        case rule("<Reg Exp Item>", "SetName", "<Kleene Opt>"):
            currentItem().charSetName = processString(child(*node, 0));
            break;
        case rule("<Reg Exp Item>", "Terminal", "<Kleene Opt>"):
            currentItem().termLiteral = processString(child(*node, 0));
            break;
        case rule("<Reg Exp Item>", "(", "<Reg Exp 2>", ")", "<Kleene Opt>"): processGroup(*node, currentItem()); break;
        default: unhandled(478, *node);
        }

        // Comparing the bare id is enough here, as a node of another grammar has already ended in
        // `unhandled`.
        if (node->symbol().id == symbolId("<Reg Exp Item>")) {
            currentItem().kleene = processKleene(lastChild(*node));
        } else {
            processRegex(lastChild(*node), regex);
        }
    }
}

void AST::processGroup(const Token& token, ASTRegexItem& item) {
    // The counter holds the number of groups now open, so a group inside 500 others is refused and
    // its contents are not visited.
    if (groupDepth_ == maxGroupDepth) {
        error(token, "Regular expression is nested too deeply");
        // Some field has to be set: an item with none would become an empty fragment, which
        // `applyKleene` rejects, while an empty set still gives two states.
        item.charSetLiteral = "";  // Matches nothing, so it makes no terminal ambiguous.
        return;
    }
    item.regex = std::make_shared<ASTRegex>();
    ++groupDepth_;
    // The expression between the parentheses fills a tree of its own, so the caller's current item
    // is still this one when its repetition is set.
    processRegex(child(token, 1), *item.regex);
    --groupDepth_;
}

Kleene AST::processKleene(const Token& token) {
    switch (ruleOf(token)) {
    case rule("<Kleene Opt>", "+"): return Kleene::OneOrMore;
    case rule("<Kleene Opt>", "?"): return Kleene::ZeroOrOne;
    case rule("<Kleene Opt>", "*"): return Kleene::ZeroOrMore;
    // The node is present even when no suffix is written, which is why the last child of an item
    // can be passed here in every case.
    case rule("<Kleene Opt>"): return Kleene::One;
    default: unhandled(495, token);
    }
}

}  // namespace korrin
