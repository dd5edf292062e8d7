#include "korrin/grmc/dot.hpp"

#include <algorithm>
#include <map>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/array.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {
namespace {

using quillmoor::formatln;
using quillmoor::formatText;

/// Empty for a character that has no name.
std::string_view nameOfPunct(int c) {
    // Brackets and braces shown as themselves could be taken for the marks that a label puts
    // around ranges and set names. No character here is also in `isPunct`.
    switch (c) {
    case '[': return "LSqBracket";
    case ']': return "RSqBracket";
    case '{': return "LCurly";
    case '}': return "RCurly";
    case '|': return "Pipe";
    case '"': return "DblQuot";
    case '`': return "BackTick";
    case '&': return "Amp";
    case ' ': return "Sp";
    case '\t': return "Tab";
    case '\r': return "CR";
    case '\n': return "NL";
    case '\v': return "VT";
    case '\f': return "FF";
    case 0xA0: return "NBSP";
    default: return "";
    }
}

/// Graphviz cannot read a string of more than 16,384 bytes, but it joins pieces that have "+" between them.
std::string dotString(std::string_view text) {
    constexpr std::size_t pieceSize = 8000;
    std::string result = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Pieces are measured before escaping. Escaping at most doubles 8,000 bytes to 16,000,
        // which stays below the limit. The break comes before a whole escaped character, so a
        // backslash is never parted from what it escapes.
        if (i > 0 && i % pieceSize == 0) result += R"(" + ")";
        if (text[i] == '"' || text[i] == '\\') result += '\\';
        result += text[i];
    }
    return result + '"';
}

std::string labelOfRun(int first, int last) {
    // A lone character brings its own brackets if it needs them, as in "[E9h]". A range has
    // brackets already, so its ends go without, as in "[E9h-FFh]".
    if (first == last) return labelOfChar(first, true);
    return formatText("[%s-%s]", labelOfChar(first, false), labelOfChar(last, false));
}

std::string labelOfChars(const CharSet& chars) {
    constexpr char32_t lastNamed = 0xA0;  // Above it only a gap ends a run, so ranges need not be spelled out.
    std::vector<std::int32_t> low;
    CharSet high;
    for (const CharPair pair : chars.pairs) {
        for (char32_t c = pair.start; c <= std::min(pair.end, lastNamed); ++c) low.push_back(static_cast<int>(c));
        // A pair that crosses the limit is divided: 0x90 to 0x100 gives 0x90 to 0xA0 one by one,
        // and 0xA1 to 0x100 as a pair. No run is broken by this, since 0xA0 has a name and
        // `splitCond` ends a run there anyway.
        if (pair.end > lastNamed) high.pairs.push_back({std::max<char32_t>(pair.start, lastNamed + 1), pair.end});
    }

    std::string label;
    for (const auto& [first, last] : quillmoor::toRangedPairs(low, splitCond)) label += labelOfRun(first, last);
    for (const CharPair run : high.normalized().pairs) {
        label += labelOfRun(static_cast<int>(run.start), static_cast<int>(run.end));
    }
    return label;
}

}  // namespace

bool isUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool isLower(int c) { return c >= 'a' && c <= 'z'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isPunct(int c) { return quillmoor::contains(U"~!@#$%^*()_-+=\\:;'<>.,?/", static_cast<char32_t>(c)); }
bool isNamedPunct(int c) { return !nameOfPunct(c).empty(); }

bool splitCond(int prevCh, int ch) {
    // Letters of one case, digits, and unnamed codes form runs, so "a" to "z" stays whole.
    // Punctuation stands alone: "+" and "," are neighbours, yet each gets its own label.
    return ch > prevCh + 1 || isUpper(prevCh) != isUpper(ch) || isLower(prevCh) != isLower(ch) ||
           isDigit(prevCh) != isDigit(ch) || isPunct(prevCh) || isPunct(ch) || isNamedPunct(prevCh) || isNamedPunct(ch);
}

std::string labelOfChar(int chCode, bool useBracketsOnEsc) {
    if (isUpper(chCode) || isLower(chCode) || isDigit(chCode) || isPunct(chCode)) return {static_cast<char>(chCode)};
    // A code without a name is written in hexadecimal, so 0xE9 becomes "E9h".
    const std::string name = isNamedPunct(chCode) ? std::string(nameOfPunct(chCode)) : formatText("%Xh", chCode);
    return useBracketsOnEsc ? '[' + name + ']' : name;
}

template <FSMType kind>
std::string FSMState<kind>::dotName() const {
    // Graphviz identifies a node by this text, so node lists and edges must both take it from
    // here, or one state would be drawn as two.
    if (acceptSymbolId == -1) return dotString(formatText("S_%s", id));
    // Only -1 means not accepting. A lower id is shown by number, as in "S_4: #-2".
    if (acceptSymbolId < 0 || acceptSymbolName.empty()) return dotString(formatText("S_%s: #%s", id, acceptSymbolId));
    return dotString(formatText("S_%s: %s", id, acceptSymbolName));
}

template <FSMType kind>
std::string toDOTEdges(const FSMStates<kind>& allStates, const FSMState<kind>& state, const AST& ast) {
    struct Arrow {
        std::vector<std::string> setNames;
        CharSet chars;
    };
    // Keyed by target id, so arrows come out in a fixed order, whatever the order of the edges.
    std::map<std::int64_t, Arrow> arrows;
    std::string lines;

    for (const FSMEdgeRun<kind>& run : state.edgeRuns) {
        // The set index is tested first because a grouped edge is described by its set, and its
        // `input` then has no meaning.
        if (run.langCharSetId == -1 && run.input == epsilon) {
            lines += formatln("\t%s -> %s [ style=dashed color=red ];", state.dotName(), run.target->dotName());
            continue;
        }
        Arrow& arrow = arrows[run.target->id];
        const std::string& name = run.origCharSetName;
        if (run.langCharSetId != -1) {
            std::ranges::copy(ast.charSetTable.at(run.langCharSetId).pairs, std::back_inserter(arrow.chars.pairs));
        } else if (name.empty() || name.starts_with('&') || name.starts_with('#')) {
            arrow.chars.pairs.push_back({run.input, run.lastInput});
        } else if (!quillmoor::contains(arrow.setNames, name)) {
            // One set may arrive as several runs, but its name should appear once.
            arrow.setNames.push_back(name);
        }
    }

    for (const auto& [targetId, arrow] : arrows) {
        std::string label;
        for (const std::string& name : arrow.setNames) label += '{' + name + '}';
        label += labelOfChars(arrow.chars);
        lines +=
            formatln("\t%s -> %s [ label=%s ];", state.dotName(), allStates.at(targetId)->dotName(), dotString(label));
    }
    return lines;
}

template <FSMType kind>
std::string toDOT(const FSMStates<kind>& allStates, const AST& ast) {
    std::string accepting;
    for (std::int64_t id = 0; id < std::ssize(allStates); ++id) {
        if (allStates[id]->id != id) throw InternalException("The states to draw are not in id order");
        if (allStates[id]->acceptSymbolId != -1) accepting += allStates[id]->dotName() + ' ';
    }

    std::string text = "digraph fsm {\n";
    text += "\trankdir=LR;\n";
    text += "\tedge [ fontname=\"monospace\" fontsize=16 ];\n";
    // A node default applies to nodes first mentioned after it. Accepting states must therefore be
    // named here, before the circle style is set.
    if (!accepting.empty()) {
        text += "\tnode [ fontname=\"monospace\" fontsize=14 shape=doubleoctagon ];\n";
        text += formatln("\t%s;", accepting);
    }
    text += "\tnode [ fontname=\"monospace\" fontsize=14 shape=circle ];\n";
    for (const FSMState<kind>* state : allStates) text += toDOTEdges(allStates, *state, ast);
    return text + "}\n";
}

// The template bodies are visible only in this source file, so each kind must be instantiated here
// for other sources to link.
template std::string FSMState<FSMType::NFA>::dotName() const;
template std::string FSMState<FSMType::DFA>::dotName() const;
template std::string toDOTEdges(const FSMStates<FSMType::NFA>&, const FSMState<FSMType::NFA>&, const AST&);
template std::string toDOTEdges(const FSMStates<FSMType::DFA>&, const FSMState<FSMType::DFA>&, const AST&);
template std::string toDOT(const FSMStates<FSMType::NFA>&, const AST&);
template std::string toDOT(const FSMStates<FSMType::DFA>&, const AST&);

}  // namespace korrin
