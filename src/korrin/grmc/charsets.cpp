// Set arithmetic, and the reading of set names and character codes.
#include "korrin/grmc/charsets.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "korrin/grmc/ast.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {

using quillmoor::formatText;
using quillmoor::trim;

// Going through `combine` skips empty items and leaves a repeated character at its first place.
ASTCharSet::ASTCharSet(std::initializer_list<ASTCharSetItem> items) {
    for (const ASTCharSetItem item : items) combine(item, ASTCharSetMode::Plus);
}

ASTCharSet& ASTCharSet::combine(ASTCharSetItem item, ASTCharSetMode mode) {
    if (item.first <= item.last) mode == ASTCharSetMode::Plus ? add(item) : remove(item);
    return *this;
}

// Each character is an addition of its own, so "ba" keeps b before a.
ASTCharSet& ASTCharSet::combine(std::u32string_view chars, ASTCharSetMode mode) {
    for (const char32_t c : chars) combine(c, mode);
    return *this;
}

// `ranges` returns a separate vector, so a set may be combined with itself.
ASTCharSet& ASTCharSet::combine(const ASTCharSet& other, ASTCharSetMode mode) {
    for (const CharPair range : other.ranges()) combine(ASTCharSetItem{range.start, range.end}, mode);
    return *this;
}

/// Fills the gaps between the runs that the item overlaps.
void ASTCharSet::add(ASTCharSetItem item) {
    const std::size_t addition = additions_++;
    // Runs are keyed by their last character, so `lower_bound` finds the first run that ends at or
    // after the item's start. Adding a-z to d-f inserts a-c, continues from g and finally inserts
    // g-z. The order is then d-f, a-c, g-z.
    for (auto run = runs_.lower_bound(item.first); run != runs_.end() && run->second.first <= item.last; ++run) {
        if (item.first < run->second.first) runs_[run->second.first - 1] = {item.first, addition};
        // The item ends within this run, so nothing is left to add.
        if (run->first >= item.last) return;
        item.first = run->first + 1;
    }
    runs_[item.last] = {item.first, addition};
}

void ASTCharSet::remove(ASTCharSetItem item) {
    auto run = runs_.lower_bound(item.first);
    while (run != runs_.end() && run->second.first <= item.last) {
        // Keeps the part before the item under the same addition number, so it holds its place in
        // the order. Taking d-f from a-z leaves a-c here and g-z below.
        if (run->second.first < item.first) runs_[item.first - 1] = run->second;
        if (run->first > item.last) {
            // The run's last character, its key, is unchanged, so it can be shortened in place.
            run->second.first = item.last + 1;
            return;
        }
        run = runs_.erase(run);
    }
}

bool ASTCharSet::contains(char32_t c) const {
    const auto run = runs_.lower_bound(c);
    return run != runs_.end() && run->second.first <= c;
}

std::vector<CharPair> ASTCharSet::ranges() const {
    std::vector<std::pair<char32_t, Run>> runs(runs_.begin(), runs_.end());
    // The map yields runs in ascending order, and the stable sort preserves that within one
    // addition.
    std::ranges::stable_sort(runs, {}, [](const auto& run) { return run.second.addition; });
    return quillmoor::map(runs, [](const auto& run) { return CharPair{run.second.first, run.first}; });
}

std::string ASTCharSet::toString() const { return quillmoor::toUTF8(data()); }

bool AST::isCharCode(std::string_view name) const { return trim(name).starts_with('#') || trim(name).starts_with('&'); }

std::optional<char32_t> AST::parseCharCodePart(std::string_view text) {
    text = trim(text);
    if (!text.starts_with('#') && !text.starts_with('&')) return std::nullopt;
    const int radix = text.front() == '#' ? 10 : 16;
    const std::string_view digits = trim(text.substr(1));

    // The 16-bit type sets the limit: `from_chars` reports a code above 65535 as out of range.
    std::uint16_t code = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), code, radix);
    // Rejects missing digits as well as trailing text, as in "#65x".
    if (failure != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return code;
}

ASTCharSet AST::parseCharCode(std::string_view text) {
    const std::size_t dots = text.find("..");
    // Dots at the very end do not make a range: "#65.." is tried as a single code and reported as
    // an invalid constant.
    const bool isRange = dots != std::string_view::npos && dots + 2 < text.size();
    const std::optional<char32_t> from = parseCharCodePart(isRange ? text.substr(0, dots) : text);
    const std::optional<char32_t> to = isRange ? parseCharCodePart(text.substr(dots + 2)) : from;
    // The ends may come in either order: "#90..#65" gives 65 to 90. For a single code both ends
    // are equal.
    if (from && to) return {{std::min(*from, *to), std::max(*from, *to)}};

    error(root(), formatText(isRange ? "Invalid character range: '%s'" : "Invalid character constant: '%s'", text));
    return {};
}

ASTCharSet AST::charSetNameToData(const Insensitive& name) {
    // Codes are recognized first, so a name that starts with "#" or "&" is never looked up among
    // the defined sets.
    if (isCharCode(name.str())) return parseCharCode(name.str());
    if (const auto found = charSets.find(name); found != charSets.end()) return found->second;
    error(root(), formatText("Character set is not defined: '%s'", name));
    return {};
}

}  // namespace korrin
