// Splits the characters of some sets into classes that no set tells apart.
//
// The ends of all ranges cut the code points into intervals. These start as one class, and each set in turn splits
// every class into the intervals inside it and those outside. The work depends on the number of ranges, never on the
// number of characters.
#pragma once

#include <vector>

#include "korrin/charset.hpp"

namespace korrin {

struct CharClasses {
    /// The characters of each class. Classes are numbered in the order of their least characters.
    std::vector<CharSet> members;
    /// For each of the given sets, the classes that make it up.
    std::vector<std::vector<int>> ofSet;

    /// The sets must be normalized.
    explicit CharClasses(const std::vector<CharSet>& sets);
};

}  // namespace korrin
