/*
 * Turns a regular expression into a piece of an automaton, held as pointers to its start and end
 * states. An expression joins its sequences side by side, a sequence joins its items end to end,
 * and an item builds its own piece and then adds the repetition; a group leads back to the
 * expression level. New states go into the caller's pool, and joining writes edges into existing
 * states rather than copying them.
 */
#include "korrin/grmc/nfa.hpp"

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/functional.hpp"

namespace korrin {
namespace {

NFA literalToNFA(NFAPool& pool, std::u32string_view literal) {
    if (literal.empty()) return {};
    NFA chain = NFA::newClosed(pool, literal.front());
    // The first character has made the initial fragment. Each later one adds a state at the end,
    // so "abc" gains two here.
    for (const char32_t c : literal.substr(1)) {
        NFAState* next = &pool.emplace_back();
        chain.end->addEdge({next, c});
        chain.end = next;
    }
    return chain;
}

NFA unrepeatedToNFA(NFAPool& pool, AST& ast, const ASTRegexItem& item) {
    if (item.regex) return toNFA(pool, ast, *item.regex);
    if (item.charSetLiteral) {
        const auto single = [](char32_t c) { return CharPair{c, c}; };
        return charSetDataToNFA(pool, quillmoor::map(quillmoor::toUTF32(*item.charSetLiteral), single), "");
    }
    if (const std::string& name = item.charSetName.str(); !name.empty()) {
        return charSetDataToNFA(pool, ast.charSetNameToData(item.charSetName).ranges(), name);
    }
    return literalToNFA(pool, quillmoor::toUTF32(item.termLiteral));
}

}  // namespace

NFA joinSerial(NFA a, NFA b, char32_t input) {
    a.ensureValid();
    b.ensureValid();
    if (a.empty()) return b;
    if (b.empty()) return a;
    a.end->addEdge({b.start, input});
    return {a.start, b.end};
}

NFA joinParallelImpl(NFAPool& pool, NFA a, NFA b, bool joinTails) {
    a.ensureValid();
    b.ensureValid();
    // An empty `a` is replaced by a fresh pair of states. In x | y | z the first call wraps x, and
    // y and z then hang between those same two states.
    if (a.empty() || b.empty()) {
        b = b.empty() ? a : b;
        a = NFA::newOpen(pool);
        if (b.empty()) return a;
    }
    a.start->addEdge({b.start});
    if (joinTails) b.end->addEdge({a.end});
    return a;
}

NFA joinParallel(NFAPool& pool, NFA a, NFA b) { return joinParallelImpl(pool, a, b, true); }

NFA joinHeadsParallel(NFAPool& pool, NFA a, NFA b) { return joinParallelImpl(pool, a, b, false); }

NFA applyKleene(NFA nfa, Kleene kleene) {
    if (!nfa.start || !nfa.end) throw InternalException("An empty automaton fragment cannot be repeated");
    if (kleene == Kleene::ZeroOrOne || kleene == Kleene::ZeroOrMore) nfa.start->addEdge({nfa.end});
    if (kleene == Kleene::OneOrMore || kleene == Kleene::ZeroOrMore) nfa.end->addEdge({nfa.start});
    return nfa;
}

NFA charSetDataToNFA(NFAPool& pool, const std::vector<CharPair>& data, const std::string& charSetName) {
    const NFA nfa = NFA::newOpen(pool);
    for (const CharPair pair : data) nfa.start->addEdges({nfa.end, pair.start, charSetName}, pair.end);
    return nfa;
}

NFA toNFA(NFAPool& pool, AST& ast, const ASTRegex& regex) {
    NFA nfa;
    // `nfa` starts empty, so even a single sequence gets an outer pair. Without it, the bypass of
    // (a+ b)? would leave from the state that the loop of a+ returns to, and "a" alone would
    // match.
    for (const ASTRegexSeq& seq : regex.seqs) nfa = joinParallel(pool, nfa, toNFA(pool, ast, seq));
    return nfa;
}

NFA toNFA(NFAPool& pool, AST& ast, const ASTRegexSeq& seq) {
    NFA nfa;
    for (const ASTRegexItem& item : seq.items) nfa = joinSerial(nfa, toNFA(pool, ast, item));
    return nfa;
}

NFA toNFA(NFAPool& pool, AST& ast, const ASTRegexItem& item) {
    // Repetition is added before the item is joined to its neighbours, so its edges span this item
    // alone.
    return applyKleene(unrepeatedToNFA(pool, ast, item), item.kleene);
}

}  // namespace korrin
