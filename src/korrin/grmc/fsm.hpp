// The automaton model that the NFA and the DFA share.
//
// An automaton is a graph of states that a pool owns. An `FSM` is only a handle on a fragment of it: where the
// fragment starts and where it ends.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace korrin {

enum class FSMType : std::int32_t { NFA, DFA };

/// The input of an edge that is followed without reading a character. No set can hold it.
constexpr char32_t epsilon = 0xFFFFFFFF;

template <FSMType kind>
class FSMState;

template <FSMType kind>
struct FSMEdge {
    FSMState<kind>* target = nullptr;
    char32_t input = epsilon;
    std::string origCharSetName{};  ///< The name of the set that it came from, as written.
    int langCharSetId = -1;         ///< Once a DFA's edges are grouped: the index of the set that replaces `input`.
};

/// One edge for each character from `input` to `lastInput`, alike in all else. A set can hold 64,000 characters, so
/// edges are stored like this.
template <FSMType kind>
struct FSMEdgeRun : FSMEdge<kind> {
    char32_t lastInput;
};

template <FSMType kind>
using FSMStates = std::vector<FSMState<kind>*>;
using NFAState = FSMState<FSMType::NFA>;
using NFAStates = FSMStates<FSMType::NFA>;

/// What only the states of one kind have.
template <FSMType kind>
struct FSMStateDetail;

template <>
struct FSMStateDetail<FSMType::NFA> {
    /// The targets of the epsilon edges, in edge order.
    NFAStates partialClosure() const;
    /// The epsilon closure of this state alone.
    NFAStates closure();
};

template <>
struct FSMStateDetail<FSMType::DFA> {
    NFAStates nfaStates;                  ///< Those that this state stands for, by ascending id.
    std::vector<int> ambiguousAcceptIds;  ///< The terminals that accept here, when none of several outranks the rest.
};

template <FSMType kind>
class FSMState : public FSMStateDetail<kind> {
public:
    std::vector<FSMEdgeRun<kind>> edgeRuns;  ///< In the order in which they were added.
    int acceptSymbolId = -1;                 ///< -1 when the state does not accept.
    std::string acceptSymbolName;
    std::int64_t id = -1;
    bool visited = true;  ///< A mark for walks over the graph, each of which leaves it set.

    explicit FSMState(const std::vector<FSMEdge<kind>>& edges = {});

    void addEdge(const FSMEdge<kind>& edge) { addEdges(edge, edge.input); }
    /// Adds `first` and one like it for each further character up to `lastInput`.
    void addEdges(const FSMEdge<kind>& first, char32_t lastInput);
    /// The edges one by one.
    std::vector<FSMEdge<kind>> edges() const;

    /// Numbers the states that can be reached from this one, depth first in edge order, and returns them in id order.
    FSMStates<kind> genIDs();
    /// The three walks that `genIDs` is made of, in their order.
    void markUnvisited();
    void clearIDs();
    FSMStates<kind> _genIDs();

    /// The quoted Graphviz name of the state.
    std::string dotName() const;

    /// States order by id, but each is equal only to itself.
    std::weak_ordering operator<=>(const FSMState& other) const { return id <=> other.id; }
    bool operator==(const FSMState& other) const { return this == &other; }
};

/// Owns states and never moves them.
template <FSMType kind>
using FSMPool = std::deque<FSMState<kind>>;

template <FSMType kind>
struct FSM {
    FSMState<kind>* start = nullptr;
    FSMState<kind>* end = nullptr;  ///< A finished DFA has none.

    /// Two new states, without an edge and with one.
    static FSM newOpen(FSMPool<kind>& pool) { return {&pool.emplace_back(), &pool.emplace_back()}; }
    static FSM newClosed(FSMPool<kind>& pool, char32_t input);

    bool empty() const { return !start; }
    /// Raises `InternalException` for a fragment with only one end.
    void ensureValid() const;
};

/// All that epsilon edges reach from `states`, those included: by ascending id and without repeats.
NFAStates closure(std::span<NFAState* const> states);
/// The characters on the edges of `states`, ascending and without repeats.
std::u32string allUniqueInputs(std::span<NFAState* const> states);
/// The target of each edge on `input`.
NFAStates nextStates(std::span<NFAState* const> states, char32_t input);

/// The key of a DFA state: its NFA states by ascending id. The shorter set orders first.
struct NFAStateSet {
    NFAStates states;

    bool operator==(const NFAStateSet&) const = default;
    std::weak_ordering operator<=>(const NFAStateSet& other) const;
};

/// A pairing of two classes of characters, such as small letters and capitals.
struct CharMapper {
    bool (*isA)(char32_t);
    bool (*isB)(char32_t);
    char32_t (*toA)(char32_t);
    char32_t (*toB)(char32_t);

    /// A character of neither class is its own twin.
    char32_t twinOf(char32_t c) const { return isA(c) ? toB(c) : isB(c) ? toA(c) : c; }
};

}  // namespace korrin

template <>
struct std::hash<korrin::NFAStateSet> {
    std::size_t operator()(const korrin::NFAStateSet& set) const;
};
