// The value in which set expressions are computed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "korrin/charset.hpp"

namespace korrin {

enum class ASTCharSetMode : std::int32_t { Plus, Minus };

/// The characters from `first` to `last`; none when `first` is the greater.
struct ASTCharSetItem {
    char32_t first;
    char32_t last;
};

/// Characters without repeats, in the order in which they were added. They are held as ranges, so an operation costs
/// the same for 64,000 consecutive characters as for one.
class ASTCharSet {
public:
    ASTCharSet() = default;
    ASTCharSet(std::initializer_list<ASTCharSetItem> items);

    /// Adds the operand's characters, or takes them away.
    ASTCharSet& combine(ASTCharSetItem item, ASTCharSetMode mode);
    ASTCharSet& combine(char32_t c, ASTCharSetMode mode) { return combine(ASTCharSetItem{c, c}, mode); }
    ASTCharSet& combine(std::u32string_view chars, ASTCharSetMode mode);
    ASTCharSet& combine(const ASTCharSet& other, ASTCharSetMode mode);

    bool contains(char32_t c) const;
    /// The characters in their order, as ranges and one by one.
    std::vector<CharPair> ranges() const;
    std::u32string data() const { return CharSet(ranges()).toRawChars(); }

    /// The characters as UTF-8. Raises `UTFException` when one is a surrogate.
    std::string toString() const;
    CharSet toKorrinCharSet() const { return CharSet(ranges()).normalized(); }

private:
    struct Run {
        char32_t first;
        std::size_t addition;  // Which `add` brought it. Runs of one addition ascend.
    };

    void add(ASTCharSetItem item);
    void remove(ASTCharSetItem item);

    std::map<char32_t, Run> runs_;  // Disjoint, by their last character.
    std::size_t additions_ = 0;
};

}  // namespace korrin
