/*
 * Generates the texts and grammars that the benchmark feeds to its parsers. The JSON, the keywords
 * and the sentences each come from an engine with its own constant seed, so an added draw changes
 * what that engine yields afterwards but nothing elsewhere. The SQL-like grammar is built once, in
 * the constructor, as a list of nonterminals. The printers for Korrin and for Bison render that
 * same list, and the sentences grow from statement openings recorded while the rules were added.
 */
#include "inputs.hpp"

#include <random>
#include <set>
#include <utility>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace bench {
namespace {

using quillmoor::ctfe_join;
using quillmoor::formatText;

// Joins two to four syllables of a consonant and a vowel, so a word has 4 to 8 letters.
// SQLGrammar::sentences counts on that upper bound. Words may repeat.
std::string makeWord(std::mt19937& random) {
    std::string word;
    for (auto syllables = 2 + random() % 3; syllables > 0; --syllables) {
        word += "bcdfghklmnprstvz"[random() % 16];
        word += "aeiou"[random() % 5];
    }
    return word;
}

// `<Expr0>` becomes `Expr0`, `'+'` stays as it is, and a keyword or `Number` gets double quotes,
// which make it a string token for Bison.
std::string toBisonSymbol(const std::string& symbol) {
    if (symbol.starts_with('<')) return symbol.substr(1, symbol.size() - 2);
    return symbol.starts_with('\'') ? symbol : '"' + symbol + '"';
}

}  // namespace

std::string makeJSON(std::size_t size) {
    constexpr std::string_view record = R"(
  {
    "id": %s,
    "name": "%s %s",
    "active": %s,
    "score": %s.%s,
    "tags": [
      "%s",
      "%s"
    ],
    "address": {
      "street": "%s \"%s\" Straße",
      "floor": null,
      "position": [
        -%s.5e2,
        %s
      ]
    }
  })";
    std::mt19937 random(1);
    const auto word = [&] { return makeWord(random); };
    const auto number = [&] { return std::to_string(random() % 10000); };

    std::string text = "[";
    while (text.size() < size) {
        // The text starts as the bracket alone, so the first record gets no comma. A size of 0
        // adds no record and gives an empty array.
        if (text.size() > 1) text += ',';
        // The braces fix the order of the draws from left to right, which plain function arguments
        // would not.
        text += quillmoor::formatTexts(record, {number(), word(), word(), random() % 2 ? "true" : "false", number(),
                                                number(), word(), word(), word(), word(), number(), number()});
    }
    return text + "\n]\n";
}

std::string LongScans::text(std::size_t size) const {
    // `repeated` must not be empty, or the loop would not end when `opening` is shorter than
    // `size`.
    std::string text = opening;
    while (text.size() < size) text += repeated;
    return text + closing;
}

std::vector<LongScans> longScans() {
    const std::string common = R"(
"Start Symbol"  = <S>
{In Braces}     = {All Valid} - [}]
{Not Star}      = {All Valid} - [*]
{Not Star or /} = {Not Star} - [/]
Braces          = '{' {In Braces}* '}'
)";
    const std::string comment = "'/*' ({Not Star} | '*'+ {Not Star or /})* '*'+ '/'";
    const std::string blockComments =
        common + "Comment Start = '/*'\nComment End = '*/'\nWord = {Letter}+\n<S> ::= Braces | '}'\n";
    // Where a text has `{`, a Braces could last until the next `}`, which is absent or, in the
    // fifth text, waits at the very end. The texts are for the lexer and need not parse.
    return {
        {"'{', which may open a longer terminal", common + "<S> ::= '{' | Braces\n", "", "{"},
        {"'/* ', with comments in Whitespace", common + "Whitespace = {Space}+ | " + comment + "\n<S> ::= '/' '*'\n",
         "", "/* "},
        {"'!* [ *!' in a description", "", "", "!* [ *!"},
        {"'/*' and then only '{'", blockComments, "/*", "{"},
        {"lines of '/* { */', and one '}' at the end", blockComments, "", "/* { */\n", "}"},
        {"a comment that is one word", blockComments, "/*", "a", "*/"},
    };
}

SQLGrammar::SQLGrammar(std::size_t keywordCount, std::size_t statementCount) {
    std::mt19937 random(2);
    // A repeated word is dropped. The 10th, 20th and so on become reserved, so 100 keywords give
    // 10 reserved and 90 unreserved. At least 20 are needed, because addExpressions reads two
    // reserved ones.
    for (std::set<std::string> seen; seen.size() < keywordCount;) {
        const std::string word = makeWord(random);
        if (seen.insert(word).second) (seen.size() % 10 == 0 ? reserved_ : unreserved_).push_back(word);
    }

    // <Script> stands first because Bison takes the first rule's nonterminal as its start symbol,
    // and <Unreserved> last because the next loop fills `back()`.
    nonterminals_ = {{"<Script>", {{"<Statement>", "';'"}, {"<Script>", "<Statement>", "';'"}}},
                     {"<Name>", {{"Identifier"}, {"<Unreserved>"}}},
                     {"<Unreserved>", {}}};
    for (const std::string& word : unreserved_) nonterminals_.back().bodies.push_back({word});
    addExpressions();
    addStatements(statementCount);
}

// Builds a ladder from the loosest level to the tightest. The left operand is of the same level
// and the right one of the next, so operators group to the left. In `1 + 2 * 3`, the `+` belongs
// to <Expr4> and takes `2 * 3` whole as its <Expr5>.
void SQLGrammar::addExpressions() {
    const std::vector<Body> operatorsByLevel{{reserved_[0]}, {reserved_[1]}, {"'='", "'<'", "'>'"},
                                             {"'|'", "'&'"}, {"'+'", "'-'"}, {"'*'", "'/'", "'%'"}};
    const auto level = [](std::size_t number) { return formatText("<Expr%s>", number); };
    for (std::size_t i = 0; i < operatorsByLevel.size(); ++i) {
        nonterminals_.push_back({level(i), {{level(i + 1)}}});
        for (const std::string& sign : operatorsByLevel[i]) {
            nonterminals_.back().bodies.push_back({level(i), sign, level(i + 1)});
        }
    }
    const std::string primary = level(operatorsByLevel.size());
    nonterminals_.push_back({primary,
                             {{"Number"},
                              {"Text"},
                              {"<Path>"},
                              {"<Path>", "'('", "<Arguments>", "')'"},
                              {"'('", "<Expr0>", "')'"},
                              {"'-'", primary}}});
    nonterminals_.push_back({"<Path>", {{"<Name>"}, {"<Path>", "'.'", "<Name>"}}});
    nonterminals_.push_back({"<Arguments>", {{"<Expr0>"}, {"<Arguments>", "','", "<Expr0>"}}});
}

void SQLGrammar::addStatements(std::size_t count) {
    Nonterminal statement{"<Statement>", {}};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& verb = reserved_[i % reserved_.size()];
        // Steps through the unreserved words by sevens and wraps around. With 90 of them, the nine
        // words used for one statement differ, since the largest offset is 56. `word(3)` opens two
        // options, so only the word after it tells them apart.
        const auto word = [&](std::size_t n) { return unreserved_[(i + n * 7) % unreserved_.size()]; };
        const std::string options = formatText("<Options%s>", i);
        const std::string option = formatText("<Option%s>", i);

        statement.bodies.push_back({verb, word(0), "<Path>", "'('", options, "')'"});
        nonterminals_.push_back({options, {{option}, {options, "','", option}}});
        nonterminals_.push_back({option,
                                 {{word(1), "'='", "<Expr0>"},
                                  {word(2), "<Name>"},
                                  {word(3), word(4)},
                                  {word(3), word(5), "Number"},
                                  {word(4), "Text"},
                                  {word(5)},
                                  {word(6)}}});
        // Spells the start of the statement added above: a path `t.word`, one option that is a
        // single word, then the option that takes an expression after `=`.
        openings_.push_back(formatText("%s %s t.%s (%s, %s =", verb, word(0), word(8), word(5), word(1)));
    }
    nonterminals_.push_back(statement);
}

std::string SQLGrammar::description() const {
    std::string text = "\"Start Symbol\" = <Script>\nNumber = {Digit}+\n";
    for (const Nonterminal& nonterminal : nonterminals_) {
        const char* lead = " ::= ";
        text += nonterminal.name;
        for (const Body& body : nonterminal.bodies) text += std::exchange(lead, "  | ") + ctfe_join(body, " ") + '\n';
    }
    return text;
}

std::string SQLGrammar::wideDescription() const {
    return R"(
{Name Start} = {Letter} + {Latin Extended} + {Greek} + {Cyrillic} + {Latin Extended Additional} + {Greek Extended}
             + {&3400..&4DB5} + {&4E00..&9FFF} + {&AC00..&D7A3}
{Name Rest}  = {Name Start} + {Digit} + [_]
{In Text}    = {All Valid} - ["]
Identifier   = {Name Start} {Name Rest}*
Text         = '"' {In Text}* '"'
)" + description();
}

std::string SQLGrammar::bisonRules() const {
    // With `%expect 0`, Bison fails if the grammar has a conflict.
    std::string text = "%expect 0\n%%\n";
    for (const Nonterminal& nonterminal : nonterminals_) {
        const char* lead = ":";
        text += toBisonSymbol(nonterminal.name);
        for (const Body& body : nonterminal.bodies) {
            text += std::exchange(lead, "  |");
            for (const std::string& symbol : body) text += ' ' + toBisonSymbol(symbol);
            text += '\n';
        }
    }
    return text;
}

std::vector<std::string> SQLGrammar::sentences(std::size_t count) const {
    std::mt19937 random(3);
    std::vector<std::string> all;
    while (all.size() < count) {
        std::string text = openings_[random() % openings_.size()] + " f(\"x\", 名前)";
        // The opening and the call take at most 65 bytes, so the loop always runs. A step adds at
        // most 12 bytes, as in ` + ` with eight letters and `_`, so the text ends at 95 or less,
        // and at 97 with `);`. The padding to 99 therefore never cuts anything off. The underscore
        // keeps a random word from being a keyword.
        while (text.size() < 84) {
            text += random() % 2 ? formatText(" + %s_", makeWord(random)) : formatText(" * %s", random() % 100);
        }
        text += ");";
        text.resize(99, ' ');
        all.push_back(text + '\n');
    }
    return all;
}

}  // namespace bench
