/*
 * Builds and searches the state graph: edges are stored as runs, states are numbered, and NFA
 * states are closed over epsilon edges or stepped on a character. The searches share the `visited`
 * mark, which is set between them. `genIDs` clears it in one walk and sets it again in the next,
 * while `closure` clears it on the states it finds and restores it before returning. Ids serve as
 * list indices and as the sort order of state sets, so numbering comes before both uses.
 */
#include "korrin/grmc/fsm.hpp"

#include <algorithm>
#include <utility>

#include "korrin/charset.hpp"
#include "korrin/exception.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/walk.hpp"

namespace korrin {
namespace {

/// Walks on from each state for which `mark` returns true, as it must only once.
template <FSMType kind>
void walkFrom(FSMState<kind>* start, const auto& mark) {
    // A state met again yields no targets, which is what ends the walk on a cycle.
    quillmoor::walkDepthFirst(start, [&](FSMState<kind>* state, std::size_t) {
        return mark(*state) ? quillmoor::map(state->edgeRuns, &FSMEdge<kind>::target) : FSMStates<kind>();
    });
}

}  // namespace

template <FSMType kind>
FSMState<kind>::FSMState(const std::vector<FSMEdge<kind>>& edges) {
    for (const FSMEdge<kind>& edge : edges) addEdge(edge);
}

template <FSMType kind>
void FSMState<kind>::addEdges(const FSMEdge<kind>& first, char32_t lastInput) {
    if (!edgeRuns.empty()) {
        FSMEdgeRun<kind>& last = edgeRuns.back();
        // Only the last run is extended, which keeps the edges in order: after "a" to "c", a
        // matching "d" makes "a" to "d". The epsilon test is needed because `epsilon + 1` wraps to
        // 0, and character 0 would be merged into an epsilon edge.
        if (last.target == first.target && last.input != epsilon && last.lastInput + 1 == first.input &&
            last.origCharSetName == first.origCharSetName && last.langCharSetId == first.langCharSetId) {
            last.lastInput = lastInput;
            return;
        }
    }
    edgeRuns.push_back({first, lastInput});
}

template <FSMType kind>
std::vector<FSMEdge<kind>> FSMState<kind>::edges() const {
    std::vector<FSMEdge<kind>> all;
    for (const FSMEdgeRun<kind>& run : edgeRuns) {
        // The counter is wider than a character because an epsilon run ends at 0xFFFFFFFF. A
        // 32-bit counter would wrap there and never finish.
        for (std::uint64_t c = run.input; c <= run.lastInput; ++c) {
            all.emplace_back(run).input = static_cast<char32_t>(c);
        }
    }
    return all;
}

template <FSMType kind>
FSMStates<kind> FSMState<kind>::genIDs() {
    markUnvisited();
    // Old ids must go first, since `_genIDs` takes any id other than -1 as already numbered and
    // would stop at once.
    clearIDs();
    return _genIDs();
}

template <FSMType kind>
void FSMState<kind>::markUnvisited() {
    // Goes on only through states whose mark was still set, so a state left unmarked would hide
    // what lies behind it.
    walkFrom(this, [](FSMState& state) { return std::exchange(state.visited, false); });
}

template <FSMType kind>
void FSMState<kind>::clearIDs() {
    walkFrom(this, [](FSMState& state) {
        state.id = -1;
        return !std::exchange(state.visited, true);
    });
}

template <FSMType kind>
FSMStates<kind> FSMState<kind>::_genIDs() {
    FSMStates<kind> allStates;
    walkFrom(this, [&](FSMState& state) {
        if (state.id != -1) return false;
        // The size is read before the state is added, so each id is the state's index in the
        // returned list.
        state.id = std::ssize(allStates);
        allStates.push_back(&state);
        return true;
    });
    return allStates;
}

template <FSMType kind>
FSM<kind> FSM<kind>::newClosed(FSMPool<kind>& pool, char32_t input) {
    const FSM fsm = newOpen(pool);
    fsm.start->addEdge({fsm.end, input});
    return fsm;
}

template <FSMType kind>
void FSM<kind>::ensureValid() const {
    // True when exactly one pointer is null. A fragment with neither end passes as empty.
    if (!start != !end) throw InternalException("An automaton fragment has only one end");
}

template class FSMState<FSMType::NFA>;
template class FSMState<FSMType::DFA>;
template struct FSM<FSMType::NFA>;
template struct FSM<FSMType::DFA>;

NFAStates FSMStateDetail<FSMType::NFA>::partialClosure() const {
    NFAStates targets;
    // The cast relies on this object being the base part of an `NFAState`.
    for (const auto& run : static_cast<const NFAState*>(this)->edgeRuns) {
        if (run.input == epsilon) targets.push_back(run.target);
    }
    return targets;
}

NFAStates FSMStateDetail<FSMType::NFA>::closure() { return korrin::closure(NFAStates{static_cast<NFAState*>(this)}); }

// One search over the whole list. Uniting the closures of its members would go over what they share again and again.
NFAStates closure(std::span<NFAState* const> states) {
    NFAStates found;
    const auto add = [&](NFAState* state) {
        if (std::exchange(state->visited, false)) found.push_back(state);  // The mark is cleared on what is found.
    };
    std::ranges::for_each(states, add);
    // `found` grows during the loop and serves as the queue. The index stays valid when the vector
    // reallocates, as an iterator would not.
    for (std::size_t i = 0; i < found.size(); ++i) std::ranges::for_each(found[i]->partialClosure(), add);
    // A mark left cleared would make the next search skip the state.
    for (NFAState* state : found) state->visited = true;
    // The order makes equal sets equal as lists, which lookups by `NFAStateSet` depend on.
    std::ranges::sort(found, {}, &NFAState::id);
    return found;
}

std::u32string allUniqueInputs(std::span<NFAState* const> states) {
    CharSet inputs;
    for (const NFAState* state : states) {
        for (const auto& run : state->edgeRuns) {
            if (run.input != epsilon) inputs.pairs.push_back({run.input, run.lastInput});
        }
    }
    return inputs.normalized().toRawChars();
}

NFAStates nextStates(std::span<NFAState* const> states, char32_t input) {
    NFAStates targets;
    for (const NFAState* state : states) {
        for (const auto& run : state->edgeRuns) {
            // A target reached by several edges is repeated here. `closure` drops such repeats.
            if (run.input <= input && input <= run.lastInput) targets.push_back(run.target);
        }
    }
    return targets;
}

std::weak_ordering NFAStateSet::operator<=>(const NFAStateSet& other) const {
    // The size decides first, so {9} comes before {1, 2}. Ids are compared only between sets of
    // equal size.
    if (states.size() != other.states.size()) return states.size() <=> other.states.size();
    return quillmoor::map(states, &NFAState::id) <=> quillmoor::map(other.states, &NFAState::id);
}

}  // namespace korrin

std::size_t std::hash<korrin::NFAStateSet>::operator()(const korrin::NFAStateSet& set) const {
    std::size_t mixed = set.states.size();
    // Order matters, as it does for equality. Ids 2 and 5 start from the size 2, giving 2000008
    // and then, with a 64-bit `size_t`, 2000014000029. Overflow merely wraps, as the type is
    // unsigned.
    for (const korrin::NFAState* state : set.states) mixed = mixed * 1000003 + static_cast<std::size_t>(state->id);
    return mixed;
}
