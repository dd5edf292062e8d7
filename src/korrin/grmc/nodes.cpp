/*
 * Writes regular expressions back as text and finds out whether they can repeat without bound.
 * Both go down the tree from expression to sequence to item, and a group in an item starts the
 * descent again. The priority of a terminal rests on the second answer.
 */
#include "korrin/grmc/nodes.hpp"

#include <algorithm>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/functional.hpp"

namespace korrin {

using quillmoor::ctfe_join;

bool ASTRegexItem::hasKleeneMany() const {
    return kleene == Kleene::OneOrMore || kleene == Kleene::ZeroOrMore || (regex && regex->hasKleeneMany());
}

std::string ASTRegexItem::toString() const {
    // This text survives when no field is set. If several were set, the last test that holds would
    // win.
    std::string text = "-!NULL!-";
    if (regex) text = regex->toString();
    if (charSetLiteral) text = '[' + *charSetLiteral + ']';
    if (!charSetName.str().empty()) text = '{' + charSetName.str() + '}';
    if (!termLiteral.empty()) text = '\'' + termLiteral + '\'';

    if (kleene == Kleene::OneOrMore) text += '+';
    if (kleene == Kleene::ZeroOrOne) text += '?';
    if (kleene == Kleene::ZeroOrMore) text += '*';
    return text;
}

std::string ASTRegexSeq::toString() const { return ctfe_join(quillmoor::map(items, &ASTRegexItem::toString), " "); }

bool ASTRegex::hasKleeneMany() const {
    return std::ranges::any_of(
        seqs, [](const ASTRegexSeq& seq) { return std::ranges::any_of(seq.items, &ASTRegexItem::hasKleeneMany); });
}

std::string ASTRegex::toString() const {
    return '(' + ctfe_join(quillmoor::map(seqs, &ASTRegexSeq::toString), " | ") + ')';
}

int ASTTerminal::priority() const {
    // -1 means not worked out yet. The result is kept, so the regex must be complete before the
    // first call. A null regex gives 1.
    if (_priority == -1) _priority = regex && regex->hasKleeneMany() ? 0 : 1;
    return _priority;
}

}  // namespace korrin
