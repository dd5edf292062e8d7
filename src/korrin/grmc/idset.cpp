#include "korrin/grmc/idset.hpp"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "quillmoor/util/walk.hpp"

namespace korrin {

bool IdSet::add(const IdSet& other) {
    if (other.words_.empty()) return false;
    if (words_.empty()) {
        *this = other;
        return true;
    }
    if (other.firstWord_ < firstWord_) {
        words_.insert(words_.begin(), firstWord_ - other.firstWord_, 0);
        firstWord_ = other.firstWord_;
    }
    const std::size_t offset = other.firstWord_ - firstWord_;
    words_.resize(std::max(words_.size(), offset + other.words_.size()));

    Word gained = 0;
    for (std::size_t i = 0; i < other.words_.size(); ++i) {
        gained |= other.words_[i] & ~words_[offset + i];
        words_[offset + i] |= other.words_[i];
    }
    return gained != 0;
}

std::vector<int> IdSet::ids() const {
    std::vector<int> members;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const auto base = static_cast<int>((firstWord_ + i) * wordBits);
        for (Word rest = words_[i]; rest != 0; rest &= rest - 1) members.push_back(base + std::countr_zero(rest));
    }
    return members;
}

int IdSetGraph::addSets(std::size_t count) {
    nodes_.resize(nodes_.size() + count);
    return static_cast<int>(nodes_.size() - count);
}

// In this order one sweep settles everything that is not on a cycle. Later sweeps visit only the sets that grew.
void IdSetGraph::propagate() {
    const std::vector<int> order = upstreamFirst();
    std::vector<bool> grew(nodes_.size(), true);
    while (std::ranges::find(grew, true) != grew.end()) {
        for (const int from : order) {
            if (!grew[from]) continue;
            grew[from] = false;
            for (const int to : nodes_[from].links) {
                if (nodes_[to].members.add(nodes_[from].members)) grew[to] = true;
            }
        }
    }
}

/// Reverse postorder: but for cycles, each set comes before those that it flows into.
std::vector<int> IdSetGraph::upstreamFirst() const {
    std::vector<bool> seen(nodes_.size());
    std::vector<int> order;
    bool turnedBack = false;  // The node just entered had been seen, so the next to be left is that one.

    const auto enter = [&](int node, std::size_t) {
        turnedBack = seen[node];
        seen[node] = true;
        return turnedBack ? std::span<const int>() : nodes_[node].links;
    };
    const auto leave = [&](int node) {
        if (!std::exchange(turnedBack, false)) order.push_back(node);
    };
    for (int node = 0; node < std::ssize(nodes_); ++node) {
        if (!seen[node]) quillmoor::walkDepthFirst(node, enter, leave);
    }
    std::ranges::reverse(order);
    return order;
}

}  // namespace korrin
