#include "quillmoor/util/ctfe.hpp"

#include <algorithm>
#include <charconv>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {

std::string ctfe_substitute(std::string_view str, std::string_view match, std::string_view replace) {
    return ctfe_join(ctfe_split(str, match), replace);
}

std::size_t ctfe_find(std::string_view haystack, std::string_view needle, std::size_t start) {
    return std::min(haystack.find(needle, start), haystack.size());
}

std::vector<std::string> ctfe_split(std::string_view str, std::string_view delim) {
    if (delim.empty()) throw Exception("Cannot search for an empty text");
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = ctfe_find(str, delim)) < str.size(); str.remove_prefix(at + delim.size())) {
        pieces.emplace_back(str.substr(0, at));
    }
    pieces.emplace_back(str);
    return pieces;
}

std::string ctfe_join(const std::vector<std::string>& strs, std::string_view delim) {
    std::string result;
    for (const std::string& str : strs) {
        if (&str != &strs.front()) result += delim;
        result += str;
    }
    return result;
}

std::string ctfe_subMapJoin(std::string_view str, std::string_view match,
                            const std::vector<std::string>& replacements) {
    const std::vector<std::string> pieces = ctfe_split(str, match);
    std::string result;
    for (const std::string& replacement : replacements) result += ctfe_join(pieces, replacement);
    return result;
}

std::uint32_t ctfe_to(std::string_view str) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    if (end != str.data() + str.size()) throw Exception("Invalid character");
    if (error == std::errc::result_out_of_range) throw Exception("Number too large");
    return value;
}

}  // namespace quillmoor
