// Plain byte-wise text operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// Replaces every `match`, from left to right and without overlap. Raises `Exception` when `match` is empty.
std::string ctfe_substitute(std::string_view str, std::string_view match, std::string_view replace);

/// The position of the first `needle` at or after `start`, or the length of `haystack` when there is none.
std::size_t ctfe_find(std::string_view haystack, std::string_view needle, std::size_t start = 0);

/// The pieces between the delimiters; there is always at least one. Raises `Exception` when `delim` is empty.
std::vector<std::string> ctfe_split(std::string_view str, std::string_view delim);

std::string ctfe_join(const std::vector<std::string>& strs, std::string_view delim);

/// One copy of `str` for each replacement, with that replacement in place of every `match`.
std::string ctfe_subMapJoin(std::string_view str, std::string_view match, const std::vector<std::string>& replacements);

/// Reads decimal digits; an empty text is 0. Raises "Invalid character" or "Number too large".
std::uint32_t ctfe_to(std::string_view str);

/// Space, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool ctfe_iswhite(char32_t ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

}  // namespace quillmoor
