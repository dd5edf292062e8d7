// Builds NFA fragments from regular expressions.
//
// Repetition adds edges to a fragment in place. That is sound because each fragment that gets repeated has a start and
// an end of its own, which nothing else enters or leaves: a set's two states, a literal's chain, or the pair that
// wraps a group.
#pragma once

#include <string>

#include "korrin/charset.hpp"
#include "korrin/grmc/fsm.hpp"
#include "korrin/grmc/nodes.hpp"

namespace korrin {

class AST;
using NFA = FSM<FSMType::NFA>;
using NFAPool = FSMPool<FSMType::NFA>;

/// `a` and then `b`, linked by an edge on `input`. When one is empty the result is the other.
NFA joinSerial(NFA a, NFA b, char32_t input = epsilon);
/// `a` or `b`. When one is empty, the other is wrapped in two new states.
NFA joinParallel(NFAPool& pool, NFA a, NFA b);
/// The same, but `b` keeps an end of its own.
NFA joinHeadsParallel(NFAPool& pool, NFA a, NFA b);
/// The first with `joinTails`, the second without.
NFA joinParallelImpl(NFAPool& pool, NFA a, NFA b, bool joinTails);

/// Raises `InternalException` for the empty fragment.
NFA applyKleene(NFA nfa, Kleene kleene);

/// Two states with an edge for each character, in the order of the pairs.
NFA charSetDataToNFA(NFAPool& pool, const std::vector<CharPair>& data, const std::string& charSetName);

/// Set names are resolved, and bad ones reported, through `ast`.
NFA toNFA(NFAPool& pool, AST& ast, const ASTRegex& regex);
NFA toNFA(NFAPool& pool, AST& ast, const ASTRegexSeq& seq);
NFA toNFA(NFAPool& pool, AST& ast, const ASTRegexItem& item);

}  // namespace korrin
