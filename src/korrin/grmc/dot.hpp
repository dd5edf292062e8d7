// Draws an automaton as Graphviz DOT text.
//
// Accepting states are double octagons, epsilon edges are dashed and red, and all the other edges between two states
// are one arrow whose label names their sets or spells out their characters.
#pragma once

#include <string>

#include "korrin/grmc/fsm.hpp"

namespace korrin {

class AST;

/// `allStates` is what `genIDs` returned; any other list raises `InternalException`. `ast` supplies a DFA's sets.
template <FSMType kind>
std::string toDOT(const FSMStates<kind>& allStates, const AST& ast);

/// The lines for the edges of one state.
template <FSMType kind>
std::string toDOTEdges(const FSMStates<kind>& allStates, const FSMState<kind>& state, const AST& ast);

/// The classes of characters in a label. The first four are ASCII and are shown as they are; the last have names.
bool isUpper(int c);
bool isLower(int c);
bool isDigit(int c);
bool isPunct(int c);
bool isNamedPunct(int c);

/// The character itself where it reads well, or else a name or a code such as "Tab" or "E9h".
std::string labelOfChar(int chCode, bool useBracketsOnEsc);

/// Whether a range in a label must end between these two neighbours.
bool splitCond(int prevCh, int ch);

}  // namespace korrin
