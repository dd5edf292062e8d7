// Turns the terminals of the abstract grammar into the lexer's tables.
#pragma once

#include <vector>

#include "korrin/base.hpp"
#include "korrin/grmc/fsm.hpp"

namespace korrin {

class AST;

/// The tables, and the automata behind them with the pools that own their states. The lists are in id order.
struct GeneratedDFA {
    std::vector<DFAState> table;
    int initialDFAState = 0;
    std::vector<CharSet> charSetTable;

    FSM<FSMType::NFA> nfa;
    FSM<FSMType::DFA> dfaRaw;  ///< From the subset construction.
    FSM<FSMType::DFA> dfa;     ///< The final one. It is not minimised, so the two are the same.
    NFAStates nfaStates;
    FSMStates<FSMType::DFA> dfaRawStates;
    FSMStates<FSMType::DFA> dfaStates;
    FSMPool<FSMType::NFA> nfaPool;
    FSMPool<FSMType::DFA> dfaPool;
};

/// Needs the symbols numbered. Zero-length and ambiguous terminals are reported to `ast`, and a table is still made.
GeneratedDFA genDFATable(AST& ast);

/// A character's partner under Windows-1252, or the character itself.
char32_t mapANSIToUni(char32_t c);
char32_t mapUniToANSI(char32_t c);

}  // namespace korrin
