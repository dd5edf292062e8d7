// Finds the longest lexeme at one place of a text after another, in time that is linear in the text for every table.
//
// A scan may read far beyond its lexeme, and the scans after it would read all that again. But two scans that pass
// one place in one state end alike. So a scan that starts well behind the furthest place read so far pauses at
// evenly spaced places: it stops at one that an earlier scan passed in its state, and leaves its own outcome at the
// others (after Reps, "Maximal-munch tokenization in linear time", 1998). Ordinary text never gets that far behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "korrin/scantable.hpp"

namespace korrin {

/// Borrows the table and the text.
class Scanner {
public:
    using Scan = ScanTable::Scan;

    Scanner(const ScanTable& table, std::string_view text) : table_(table), text_(text) {}

    std::string_view text() const { return text_; }
    /// How far the text has been read.
    std::uint32_t furthest() const { return furthest_; }

    Scan scan(std::uint32_t start);

private:
    Scan scanAgain(std::uint32_t start);

    const ScanTable& table_;
    std::string_view text_;
    std::uint32_t furthest_ = 0;
    std::size_t spacing_ = 16;
    std::unordered_map<std::uint64_t, Scan> outcomes_;  // By place and state.
};

}  // namespace korrin
