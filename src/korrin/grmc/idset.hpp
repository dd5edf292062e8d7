// Sets of symbol ids, and the least solution of a system of inclusions between them. FIRST sets and lookaheads are
// both such solutions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korrin {

/// A bit set that stores only the words that have a member.
class IdSet {
public:
    IdSet() = default;
    explicit IdSet(int id) : words_{{id / wordBits, std::uint64_t{1} << id % wordBits}} {}

    /// Adds the other's members, and tells whether any was new.
    bool add(const IdSet& other);
    /// Ascending.
    std::vector<int> ids() const;

private:
    static constexpr int wordBits = 64;

    struct Word {
        int index;
        std::uint64_t bits;
    };

    std::vector<Word> words_;  // By ascending index.
};

/// Numbered sets, and links along which their members flow.
class IdSetGraph {
public:
    /// Returns the number of the first of the new, empty sets.
    int addSets(std::size_t count);
    IdSet& operator[](int set) { return nodes_[set].members; }
    const IdSet& operator[](int set) const { return nodes_[set].members; }

    /// Declares that `to` includes `from`.
    void link(int from, int to) { nodes_[from].links.push_back(to); }
    /// Grows the sets until all the links hold.
    void propagate();

private:
    struct Node {
        IdSet members;
        std::vector<int> links;
    };

    std::vector<int> upstreamFirst() const;

    std::vector<Node> nodes_;
};

}  // namespace korrin
