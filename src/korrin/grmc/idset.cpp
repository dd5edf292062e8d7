#include "korrin/grmc/idset.hpp"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "quillmoor/util/walk.hpp"

namespace korrin {

bool IdSet::add(const IdSet& other) {
    const auto known = std::ssize(words_);
    bool gained = false;
    std::ptrdiff_t at = 0;
    for (const Word word : other.words_) {
        while (at < known && words_[at].index < word.index) ++at;
        if (at < known && words_[at].index == word.index) {
            gained |= (word.bits & ~words_[at].bits) != 0;
            words_[at].bits |= word.bits;
        } else {
            gained = true;
            words_.push_back(word);
        }
    }
    std::ranges::inplace_merge(words_, words_.begin() + known, {}, &Word::index);
    return gained;
}

std::vector<int> IdSet::ids() const {
    std::vector<int> members;
    for (Word word : words_) {
        for (; word.bits != 0; word.bits &= word.bits - 1) {
            members.push_back(word.index * wordBits + std::countr_zero(word.bits));
        }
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
