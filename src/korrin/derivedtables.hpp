// The faster forms of a language's tables. Each is derived on first use and kept, and any thread may ask for it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "korrin/base.hpp"
#include "korrin/ruleindex.hpp"

namespace korrin {

class Language;
class ParseTable;
class ScanTable;

class DerivedTables {
public:
    /// Borrows the language.
    explicit DerivedTables(const Language& lang) : lang_(lang) {}

    /// These are derived anew when a table has moved or changed its length. What is derived from tables other than
    /// the language's own is not kept, since those may be gone by the next call.
    std::shared_ptr<const ScanTable> scanTable(std::span<const DFAState> states, std::span<const CharSet> charSets,
                                               std::span<const Symbol> symbols);
    std::shared_ptr<const ParseTable> parseTable(std::span<const LALRState> states, std::span<const Rule> rules,
                                                 std::span<const Symbol> symbols);

    /// Takes no lock once it is there, so threads that walk their trees do not wait for each other.
    const RuleIndex& ruleIndex();

private:
    /// Where a table lies and how long it is.
    struct Extent {
        const void* data;
        std::size_t size;

        Extent(const auto& table) : data(table.data()), size(table.size()) {}
        bool operator==(const Extent&) const = default;
    };
    using Extents = std::array<Extent, 3>;

    /// What a table is derived from.
    struct Inputs {
        Extents tables;
        int initialState;
        int startSymbol = 0;

        bool operator==(const Inputs&) const = default;
    };

    template <class Table>
    struct Kept {
        std::mutex mutex;
        std::optional<Inputs> inputs;
        std::shared_ptr<const Table> table;

        std::shared_ptr<const Table> get(const Inputs& wanted, const auto& derive);
    };

    const Language& lang_;
    Kept<ScanTable> scanTable_;
    Kept<ParseTable> parseTable_;
    std::once_flag ruleIndexMade_;
    RuleIndex ruleIndex_;
};

}  // namespace korrin
