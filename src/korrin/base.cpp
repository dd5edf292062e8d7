/*
 * Renders symbols, rules, automaton states and parser actions as text, and adds symbols to the
 * grammar's tables. The `toString` methods print stored numbers, such as indices into other
 * tables, without looking up what they refer to. States and rules hand their whole vectors to
 * formatText.
 */
#include "korrin/base.hpp"

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/platform/exception.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {

using quillmoor::formatText;

std::string symbolTypeToString(SymbolType type) {
    switch (type) {
    case SymbolType::NonTerminal: return "NonTerminal";
    case SymbolType::Terminal: return "Terminal";
    case SymbolType::Whitespace: return "Whitespace";
    case SymbolType::Eof: return "EOF";
    case SymbolType::CommentStart: return "CommentStart";
    case SymbolType::CommentEnd: return "CommentEnd";
    case SymbolType::CommentLine: return "CommentLine";
    case SymbolType::Error: return "Error";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number. Without a
    // `default`, a compiler can warn when a new enumerator has no case above.
    throw quillmoor::Exception(formatText("Unexpected SymbolType #%s", type));
}

// The last part is the text from above, not the C++ name: Eof gives `SymbolType.EOF`.
std::string fullSymbolTypeToString(SymbolType type) { return "SymbolType." + symbolTypeToString(type); }

std::vector<std::string> symbolTypesToStrings(const std::vector<SymbolType>& types) {
    return quillmoor::map(types, symbolTypeToString);
}

std::string symbolTypesToString(const std::vector<SymbolType>& types) {
    return quillmoor::ctfe_join(symbolTypesToStrings(types), ", ");
}

std::string LALRAction::typeToString(Type type) {
    switch (type) {
    case Type::Shift: return "Shift";
    case Type::Reduce: return "Reduce";
    case Type::Goto: return "Goto";
    case Type::Accept: return "Accept";
    }
    throw quillmoor::Exception(formatText("Unexpected LALRAction.Type #%s", type));
}

std::string LALRAction::fullTypeToString(Type type) { return "LALRAction.Type." + typeToString(type); }

std::string Symbol::toString() const {
    return formatText("Symbol(%s,%s,%s)", quillmoor::escapeDDQS(name), fullSymbolTypeToString(type), id);
}

std::string Rule::toString() const { return formatText("Rule( %s, %s )", symbolIndex, subSymbolIndicies); }

std::string DFAStateEdge::toString() const {
    return formatText("DFAStateEdge(%s,%s)", charSetIndex, targetDFAStateIndex);
}

std::string DFAState::toString() const {
    return formatText("DFAState( %s, %s, %s )", accept, acceptSymbolIndex, edges);
}

std::string LALRAction::toString() const {
    return formatText("LALRAction(%s,%s,%s)", symbolId, fullTypeToString(type), target);
}

std::string LALRState::toString() const { return formatText("LALRState( %s )", actions); }

int GrammarTables::addSymbol(std::string symbolName, SymbolType type) {
    // The id is the symbol's index in `symbolTable`, which holds as long as symbols are neither
    // removed nor reordered.
    const int id = static_cast<int>(symbolTable.size());
    symbolTable.push_back({std::move(symbolName), type, id});
    // `symbolName` has been moved from by now, so the name is read back from the table. Names may
    // repeat: each leads to a list, in the order of addition.
    symbolLookup[symbolTable.back().name].push_back(symbolTable.back());
    return id;
}

}  // namespace korrin
