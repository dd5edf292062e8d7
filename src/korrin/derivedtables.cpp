/*
 * Hands out lookup tables derived from a language's rows and keeps those built from the language's
 * own tables. A request is keyed by where its three tables lie, their lengths and the start
 * indices. `Kept::get` serves a matching key from store, and foreign tables bypass it.
 */
#include "korrin/derivedtables.hpp"

#include "korrin/lang.hpp"
#include "korrin/parsetable.hpp"
#include "korrin/scantable.hpp"

namespace korrin {

template <class Table>
std::shared_ptr<const Table> DerivedTables::Kept<Table>::get(const Inputs& wanted, const auto& derive) {
    // The lock is held while deriving, so threads that ask at the same time wait for one result
    // instead of each building it.
    const std::lock_guard lock(mutex);
    if (inputs != wanted) {
        table = derive();
        // Set after `derive` has succeeded. If it throws, the old key and table still belong
        // together and the next call tries again.
        inputs = wanted;
    }
    return table;
}

std::shared_ptr<const ScanTable> DerivedTables::scanTable(std::span<const DFAState> states,
                                                          std::span<const CharSet> charSets,
                                                          std::span<const Symbol> symbols) {
    const auto derive = [&] {
        return std::make_shared<const ScanTable>(states, lang_.initialDFAState, charSets, symbols.size());
    };
    const Inputs wanted{{states, charSets, symbols}, lang_.initialDFAState};
    // Address and length decide, not content, so an equal copy of a non-empty table counts as
    // foreign.
    const bool own = wanted.tables == Extents{lang_.dfaTable, lang_.charSetTable, lang_.symbolTable};
    return own ? scanTable_.get(wanted, derive) : derive();
}

std::shared_ptr<const ParseTable> DerivedTables::parseTable(std::span<const LALRState> states,
                                                            std::span<const Rule> rules,
                                                            std::span<const Symbol> symbols) {
    ruleIndex();  // Now, so that not even the first `matches` on a tree allocates.
    const auto derive = [&] { return std::make_shared<const ParseTable>(lang_, states, rules, symbols); };
    const Inputs wanted{{states, rules, symbols}, lang_.initialLALRState, lang_.startSymbolIndex};
    const bool own = wanted.tables == Extents{lang_.lalrTable, lang_.ruleTable, lang_.symbolTable};
    return own ? parseTable_.get(wanted, derive) : derive();
}

const RuleIndex& DerivedTables::ruleIndex() {
    // If building throws, the flag stays unset and the next call retries. Once built, the index is
    // not renewed when the rule table changes.
    std::call_once(ruleIndexMade_, [this] { ruleIndex_ = RuleIndex(lang_.ruleTable); });
    return ruleIndex_;
}

}  // namespace korrin
