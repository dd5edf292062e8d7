// Finds a rule by its head and body, without allocating and in a time that does not grow with the grammar.
//
// The index only suggests an id, which is then checked against the table. So a rule whose hash is that of another, or
// that was added or changed later, is still found, by a scan.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

#include "korrin/base.hpp"

namespace korrin {

class RuleIndex {
public:
    explicit RuleIndex(std::span<const Rule> rules = {}) {
        for (std::size_t id = 0; id < rules.size(); ++id) {
            idByHash_.try_emplace(hash(rules[id].symbolIndex, rules[id].subSymbolIndicies, std::identity()), id);
        }
    }

    /// The lowest id of a rule with that head and body. `idOf` gives the symbol that an element of `body` stands for.
    std::optional<int> find(std::span<const Rule> rules, int head, const auto& body, const auto& idOf) const {
        const auto isWanted = [&](const Rule& rule) {
            return rule.symbolIndex == head && std::ranges::equal(rule.subSymbolIndicies, body, {}, {}, idOf);
        };
        const auto entry = idByHash_.find(hash(head, body, idOf));
        const std::size_t suggested = entry == idByHash_.end() ? rules.size() : entry->second;
        if (suggested < rules.size() && isWanted(rules[suggested])) return suggested;

        const auto found = std::ranges::find_if(rules, isWanted);
        if (found == rules.end()) return std::nullopt;
        return found - rules.begin();
    }

private:
    static std::uint64_t hash(int head, const auto& body, const auto& idOf) {
        std::uint64_t result = head;
        for (const auto& element : body) result = (result + 1) * 0x9E3779B97F4A7C15 + idOf(element);
        return result;
    }

    std::unordered_map<std::uint64_t, std::size_t> idByHash_;
};

}  // namespace korrin
