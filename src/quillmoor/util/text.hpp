// Small routines on UTF-8 text, and byte-order marks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "quillmoor/util/endian.hpp"
#include "quillmoor/util/insensitive.hpp"
#include "quillmoor/util/platform/format.hpp"

namespace quillmoor {

enum class EscapeSequence : std::int32_t {
    DDQS,  ///< For a double-quoted string.
};

/// `str` between double quotes, with backslash, double quote, CR, LF and tab escaped.
std::string escapeDDQS(std::string_view str);

/// Puts `indentStr` before every line, but not after a final line feed.
std::string indent(std::string_view str, std::string_view indentStr);

/// The form in which a text is shown to a person. Every character counts as printable.
inline std::string stripNonPrintable(std::string_view str) { return std::string(str); }

constexpr bool isAsciiAlphaNumeric(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

/// `str` without leading and trailing ASCII white space.
std::string_view trim(std::string_view str);

/// Whether a list or a text holds the element `needle`, or a text holds the text `needle`. In UTF-8 text, a
/// character wider than a byte is a code point.
template <class Haystack, class Needle>
bool contains(const Haystack& haystack, const Needle& needle) {
    constexpr bool isUTF8 = std::is_convertible_v<const Haystack&, std::string_view>;
    if constexpr (isUTF8 && std::is_integral_v<Needle> && sizeof(Needle) > 1) {
        const auto c = static_cast<char32_t>(needle);
        return static_cast<Needle>(c) == needle && isScalarValue(c) && contains(haystack, toUTF8(std::u32string(1, c)));
    } else if constexpr (isUTF8) {
        return std::string_view(haystack).find(needle) != std::string_view::npos;
    } else if constexpr (std::is_convertible_v<const Haystack&, std::u32string_view>) {
        return std::u32string_view(haystack).find(needle) != std::u32string_view::npos;
    } else {
        return std::find(std::begin(haystack), std::end(haystack), needle) != std::end(haystack);
    }
}

/// The position of the first `c` at or after `start`, or the length of `s`. Case matters only when `cs` is 1.
/// Raises "Invalid index" when `start` lies outside `s`.
int locate(std::u32string_view s, char32_t c, int start = 0, int cs = 1);

/// `formatText` followed by a line feed.
template <class... Args>
std::string formatln(std::string_view format, const Args&... arguments) {
    return formatText(format, arguments...) + '\n';
}

/// The number of bytes in the first code point. Raises `UTFException` when there is no valid one.
std::uint32_t nextCodePointSize(std::string_view str);

/// The MD5 digest as 32 upper-case hexadecimal digits.
std::string md5(std::string_view data);

enum class BOM : std::int32_t { UTF8, UTF16LE, UTF16BE, UTF32LE, UTF32BE };

/// The kind of mark that the bytes begin with; `UTF8` when they have none.
BOM bomOf(std::string_view str);
std::string_view bomCodeOf(BOM bom);

constexpr bool isNonNativeEndian(BOM bom) { return bom == BOM::UTF16BE || bom == BOM::UTF32BE; }
constexpr bool isNativeEndian(BOM bom) { return !isNonNativeEndian(bom); }
constexpr bool is8Bit(BOM bom) { return bom == BOM::UTF8; }
constexpr bool is16Bit(BOM bom) { return bom == BOM::UTF16LE || bom == BOM::UTF16BE; }
constexpr bool is32Bit(BOM bom) { return bom == BOM::UTF32LE || bom == BOM::UTF32BE; }
constexpr Endian endianOf(BOM bom) { return isNativeEndian(bom) ? Endian::LittleEndian : Endian::BigEndian; }

}  // namespace quillmoor
