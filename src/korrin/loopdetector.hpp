// Notices a damaged LALR table that would reduce for ever without shifting.
//
// Between two shifts the lookahead does not change, so what follows a Goto depends only on that Goto for as long as
// the state that it left from stays on the stack. If the same Goto is taken again in that time, the steps in between
// will repeat for ever; and every endless run has such a repeat. So a sound table never trips the check.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "korrin/base.hpp"

namespace korrin {

class LoopDetector {
public:
    void noteShift() { reductions_ = 0; }

    /// Notes a reduction that took `action` from the state at `depth` on the stack. True when it proves a loop.
    bool noteGoto(const LALRAction* action, std::size_t depth) {
        return ++reductions_ >= unwatchedReductions && repeats(action, depth);
    }

private:
    /// A loop can be noticed late as well as early, so ordinary chains of reductions are not watched at all.
    static constexpr std::size_t unwatchedReductions = 256;

    struct Visit {
        const LALRAction* action;
        std::size_t depth;
    };

    bool repeats(const LALRAction* action, std::size_t depth);

    std::size_t reductions_ = 0;
    std::vector<Visit> visits_;  // By ascending depth.
    std::unordered_set<const LALRAction*> visited_;
};

}  // namespace korrin
