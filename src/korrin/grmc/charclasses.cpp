/*
 * Computes the classes in three passes: it collects the interval bounds, refines a class number
 * per interval with one set after another, and renumbers the classes by their least character.
 * Then it looks up the classes of each set.
 */
#include "korrin/grmc/charclasses.hpp"

#include <algorithm>
#include <unordered_map>

namespace korrin {
namespace {

template <class T>
void sortUnique(std::vector<T>& values) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

CharClasses::CharClasses(const std::vector<CharSet>& sets) {
    std::vector<char32_t> cuts;  // Interval i runs from cuts[i] to just before cuts[i + 1].
    for (const CharSet& set : sets) {
        // For a-z and a-f the cuts are "a", "g" and "{". As `end + 1` is always a cut, the loops
        // over a range stop within `cuts`.
        for (const CharPair pair : set.pairs) cuts.insert(cuts.end(), {pair.start, pair.end + 1});
    }
    sortUnique(cuts);

    constexpr int inNoSet = 0;
    std::vector<int> classOf(cuts.size(), inNoSet);
    const auto forEachClassSlotIn = [&](const CharSet& set, const auto& visit) {
        for (const CharPair pair : set.pairs) {
            auto interval = std::ranges::lower_bound(cuts, pair.start) - cuts.begin();
            for (; cuts[interval] <= pair.end; ++interval) visit(classOf[interval]);
        }
    };

    int classCount = 1;
    for (const CharSet& set : sets) {
        // Maps each old class to its part inside this set. In the example a-z puts both intervals
        // in class 1, then a-f moves the first to class 2.
        std::unordered_map<int, int> insidePart;
        forEachClassSlotIn(set, [&](int& slot) {
            const auto [part, isNew] = insidePart.try_emplace(slot, classCount);
            if (isNew) ++classCount;
            slot = part->second;
        });
    }

    std::unordered_map<int, int> finalNumber;
    for (std::size_t interval = 0; interval < cuts.size(); ++interval) {
        int& slot = classOf[interval];
        // The last interval is in no set, so `interval + 1` below stays in bounds.
        if (slot == inNoSet) continue;
        slot = finalNumber.try_emplace(slot, static_cast<int>(members.size())).first->second;
        members.resize(finalNumber.size());
        members[slot].pairs.push_back({cuts[interval], cuts[interval + 1] - 1});
    }

    for (const CharSet& set : sets) {
        std::vector<int>& classes = ofSet.emplace_back();
        // A class may have several intervals in one set, so repeats are removed afterwards.
        forEachClassSlotIn(set, [&](int slot) { classes.push_back(slot); });
        sortUnique(classes);
    }
}

}  // namespace korrin
