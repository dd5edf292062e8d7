/*
 * Reports a Goto taken twice while its origin state stays on the stack.
 */
#include "korrin/loopdetector.hpp"

namespace korrin {

bool LoopDetector::repeats(const LALRAction* action, std::size_t depth) {
    const bool firstSinceShift = reductions_ == unwatchedReductions;
    // Visits from deeper states are void, since those states were popped.
    while (!visits_.empty() && (firstSinceShift || visits_.back().depth > depth)) {
        visited_.erase(visits_.back().action);
        visits_.pop_back();
    }
    visits_.push_back({action, depth});
    return !visited_.insert(action).second;
}

}  // namespace korrin
