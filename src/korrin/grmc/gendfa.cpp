// Subset construction over classes of characters.
//
// Characters that no NFA edge tells apart lead to the same states, so one of each class is enough. Until `genCharSets`
// the input of a DFA edge is the number of a class. Classes are numbered by their least character, so states are found
// and numbered just as if the characters were tried one by one in ascending order.
#include "korrin/grmc/gendfa.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "korrin/grmc/charclasses.hpp"
#include "korrin/grmc/nfa.hpp"
#include "quillmoor/util/functional.hpp"

namespace korrin {
namespace {

using quillmoor::formatText;
using State = FSMState<FSMType::DFA>;

/// The partners of the codes from 0x80 to 0x9F. A code that has none stands for itself.
constexpr char32_t firstANSI = 0x80;
// clang-format off
constexpr std::array<char32_t, 32> ansiPartners{
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x8E,   0x8F,
    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x9E,   0x0178,
};
// clang-format on

/// Numbers distinct sets in the order in which they are first seen.
class SetNumbering {
public:
    std::vector<CharSet> sets;

    int numberOf(const CharSet& set) {
        const auto [entry, isNew] = numbers_.try_emplace(set, static_cast<int>(sets.size()));
        if (isNew) sets.push_back(set);
        return entry->second;
    }

private:
    std::map<CharSet, int> numbers_;
};

/// The inputs on a state's edges, by the id of their target.
template <FSMType kind>
std::map<std::int64_t, CharSet> inputsByTarget(const FSMState<kind>& state) {
    std::map<std::int64_t, CharSet> inputs;
    for (const FSMEdgeRun<kind>& run : state.edgeRuns) {
        if (run.input != epsilon) inputs[run.target->id].pairs.push_back({run.input, run.lastInput});
    }
    return inputs;
}

/// Each step fills in more of the `GeneratedDFA`, which `generate` then gives away.
class DFAGenerator : private GeneratedDFA {
public:
    explicit DFAGenerator(AST& ast) : ast_(ast) {}

    GeneratedDFA generate() && {
        genNFA();
        if (!ast_.lang->caseSensitive) makeNFAInsensitive();
        if (ast_.useMappingANSI) nfaApplyMappingANSI();
        genDFA();
        optimizeDFA();
        genCharSets();
        genDFATable();
        return static_cast<GeneratedDFA&&>(*this);
    }

private:
    /// All the edges from one NFA state to another.
    struct Move {
        int set;
        NFAState* target;
    };

    void genNFA();
    void makeNFAInsensitive();
    void nfaApplyMappingANSI();
    void nfaAddMatchingChars(const CharMapper& mapper);

    void genDFA();
    void classifyCharacters();
    void expand(State& state);
    State* stateFor(const NFAStates& targets);
    void processAcceptStates(State& state) const;
    void reportZeroLength(const State& start) const;
    void reportAmbiguity(const State& state) const;

    void optimizeDFA();
    void genCharSets();
    void genDFATable();

    AST& ast_;
    std::optional<CharClasses> classes_;
    std::vector<std::vector<Move>> moves_;  // By NFA state.
    std::vector<NFAStateSet> targetsOn_;    // By class. Empty except during `expand`.
    std::unordered_map<NFAStateSet, State*> dfaStateLookup_;
    std::unordered_map<NFAStateSet, State*> stateByTargets_;  // Spares the closure when the same targets come again.
    std::vector<State*> unexpanded_;
};

void DFAGenerator::genNFA() {
    const TimedStep step(ast_.verbose, "Generating NFA...");
    for (const auto& [name, terminal] : ast_.terminals) {
        const SymbolType type = terminal.type;
        if (type == SymbolType::NonTerminal || type == SymbolType::Eof || type == SymbolType::Error) continue;
        const NFA fragment = toNFA(nfaPool, ast_, *terminal.regex);
        fragment.end->acceptSymbolId = terminal.id;
        if (terminal.id >= 0) fragment.end->acceptSymbolName = name.str();
        nfa = joinHeadsParallel(nfaPool, nfa, fragment);
    }
    if (nfa.empty()) nfa = NFA::newClosed(nfaPool, epsilon);
    nfaStates = nfa.start->genIDs();
    ast_.lang->nfaNumStates = static_cast<int>(nfaStates.size());
}

void DFAGenerator::makeNFAInsensitive() {
    const TimedStep step(ast_.verbose, "Making NFA case insensitive...");
    nfaAddMatchingChars({quillmoor::isUniLower, quillmoor::isUniUpper, quillmoor::toUniLower, quillmoor::toUniUpper});
}

void DFAGenerator::nfaApplyMappingANSI() {
    const TimedStep step(ast_.verbose, "Applying Character Mapping to NFA...");
    const auto isUnicodeSide = [](char32_t c) { return mapUniToANSI(c) != c; };
    const auto isByteSide = [](char32_t c) { return mapANSIToUni(c) != c; };
    nfaAddMatchingChars({isUnicodeSide, isByteSide, mapANSIToUni, mapUniToANSI});
}

/// Gives each edge whose character has a twin a copy on that twin. The copies get no twins of their own.
void DFAGenerator::nfaAddMatchingChars(const CharMapper& mapper) {
    std::map<char32_t, char32_t> twins;
    for (const char32_t c : allUniqueInputs(nfaStates)) {
        if (const char32_t twin = mapper.twinOf(c); twin != c) twins.emplace_hint(twins.end(), c, twin);
    }
    for (NFAState* state : nfaStates) {
        for (const auto& run : std::vector(state->edgeRuns)) {
            for (auto twin = twins.lower_bound(run.input); twin != twins.end() && twin->first <= run.lastInput;
                 ++twin) {
                state->addEdge({run.target, twin->second, run.origCharSetName});
            }
        }
    }
}

void DFAGenerator::genDFA() {
    const TimedStep step(ast_.verbose, "Converting NFA to DFA...");
    classifyCharacters();
    dfaRaw.start = stateFor({nfa.start});
    reportZeroLength(*dfaRaw.start);
    while (!unexpanded_.empty()) {
        State* state = unexpanded_.back();
        unexpanded_.pop_back();
        expand(*state);
    }
    for (State& state : dfaPool) {
        processAcceptStates(state);
        reportAmbiguity(state);
    }

    dfaRawStates = dfaRaw.start->genIDs();
    if (constexpr std::size_t limit = std::numeric_limits<std::int32_t>::max(); dfaRawStates.size() > limit) {
        throw quillmoor::Exception(formatText("More DFA states than the CGT format can handle (failed: %s <= %s)",
                                              dfaRawStates.size(), limit));
    }
}

void DFAGenerator::classifyCharacters() {
    SetNumbering numbering;
    for (const NFAState* state : nfaStates) {
        std::vector<Move>& moves = moves_.emplace_back();
        for (const auto& [targetId, inputs] : inputsByTarget(*state)) {
            moves.push_back({numbering.numberOf(inputs.normalized()), nfaStates[targetId]});
        }
    }
    targetsOn_.resize(classes_.emplace(numbering.sets).members.size());
}

void DFAGenerator::expand(State& state) {
    std::vector<int> inputs;
    for (const NFAState* from : state.nfaStates) {
        for (const Move& move : moves_[from->id]) {
            for (const int input : classes_->ofSet[move.set]) {
                if (targetsOn_[input].states.empty()) inputs.push_back(input);
                targetsOn_[input].states.push_back(move.target);
            }
        }
    }
    std::ranges::sort(inputs);

    for (const int input : inputs) {
        const auto [known, isNew] = stateByTargets_.try_emplace(targetsOn_[input]);
        if (isNew) known->second = stateFor(known->first.states);
        state.addEdge({known->second, static_cast<char32_t>(input)});
        targetsOn_[input].states.clear();
    }
}

/// The DFA state for the closure of `targets`. A new one is left to be expanded.
State* DFAGenerator::stateFor(const NFAStates& targets) {
    const auto [entry, isNew] = dfaStateLookup_.try_emplace({closure(targets)});
    if (isNew) {
        entry->second = &dfaPool.emplace_back();
        entry->second->nfaStates = entry->first.states;
        unexpanded_.push_back(entry->second);
    }
    return entry->second;
}

/// Of the terminals that end in the state, the one of the highest priority is accepted. A tie is left as an ambiguity.
void DFAGenerator::processAcceptStates(State& state) const {
    std::vector<int> ids;
    for (const NFAState* member : state.nfaStates) {
        if (member->acceptSymbolId != -1) ids.push_back(member->acceptSymbolId);
    }
    if (ids.empty()) return;

    state.acceptSymbolId = ids.front();
    if (ids.size() > 1) {
        const auto priority = [this](int id) { return ast_.terminalFromId(id).priority(); };
        const int highest = priority(std::ranges::max(ids, {}, priority));
        std::erase_if(ids, [&](int id) { return priority(id) < highest; });
    }
    if (ids.size() == 1) {
        state.acceptSymbolId = ids.front();
    } else {
        state.ambiguousAcceptIds = std::move(ids);
    }
    state.acceptSymbolName = ast_.lang->symbolTable.at(state.acceptSymbolId).name;
}

void DFAGenerator::reportZeroLength(const State& start) const {
    for (const NFAState* member : start.nfaStates) {
        if (member->acceptSymbolId == -1) continue;
        ast_.error(ast_.root(), formatText("Terminal '%s' can be zero-length", member->acceptSymbolName));
    }
}

void DFAGenerator::reportAmbiguity(const State& state) const {
    if (state.ambiguousAcceptIds.empty()) return;
    std::string message = "Ambiguous terminals:";
    for (const int id : state.ambiguousAcceptIds) message += formatText(" '%s'", ast_.lang->symbolTable[id].name);
    ast_.error(ast_.root(), std::move(message));
}

/// The DFA is kept as it was built.
void DFAGenerator::optimizeDFA() {
    dfa = dfaRaw;
    dfaStates = dfaRawStates;
}

/// Replaces a state's edges by one for each target, on a set that it shares with every edge on the same characters.
void DFAGenerator::genCharSets() {
    const TimedStep step(ast_.verbose, "Generating character sets...");
    SetNumbering setsOfClasses;
    for (State* state : dfaStates) {
        const std::map<std::int64_t, CharSet> inputs = inputsByTarget(*state);
        state->edgeRuns.clear();
        for (const auto& [targetId, classes] : inputs) {
            state->addEdge({dfaStates[targetId], 0, "", setsOfClasses.numberOf(classes)});
        }
    }

    for (const CharSet& classes : setsOfClasses.sets) {
        std::vector<CharPair> pairs;
        for (const char32_t number : classes.toRawChars()) {
            std::ranges::copy(classes_->members[number].pairs, std::back_inserter(pairs));
        }
        charSetTable.push_back(CharSet(std::move(pairs)).normalized());
    }
}

void DFAGenerator::genDFATable() {
    const TimedStep step(ast_.verbose, "Generating final DFA table...");
    const auto toRow = [](const FSMEdge<FSMType::DFA>& edge) {
        return DFAStateEdge{edge.langCharSetId, static_cast<int>(edge.target->id)};
    };
    initialDFAState = static_cast<int>(dfa.start->id);
    for (const State* state : dfaStates) {
        table.push_back({state->acceptSymbolId != -1, state->acceptSymbolId, quillmoor::map(state->edges(), toRow)});
    }
}

}  // namespace

GeneratedDFA genDFATable(AST& ast) { return DFAGenerator(ast).generate(); }

char32_t mapANSIToUni(char32_t c) { return c - firstANSI < ansiPartners.size() ? ansiPartners[c - firstANSI] : c; }

char32_t mapUniToANSI(char32_t c) {
    constexpr char32_t greatestPartner = std::ranges::max(ansiPartners);
    if (c > greatestPartner) return c;
    const auto partner = std::ranges::find(ansiPartners, c);
    return partner == ansiPartners.end() ? c : firstANSI + static_cast<char32_t>(partner - ansiPartners.begin());
}

}  // namespace korrin
