/*
 * Helpers that work on a text's bytes or on its code points, with decoding, hashing and formatting
 * left to the platform routines. They share no state. The views they return point into the
 * caller's text or into constant data.
 */
#include "quillmoor/util/text.hpp"

#include <array>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/platform/md5.hpp"
#include "quillmoor/util/platform/unicode.hpp"

namespace quillmoor {

std::string escapeDDQS(std::string_view str) {
    std::string result = "\"";
    for (const char c : str) {
        switch (c) {
        case '\\': result += "\\\\"; break;
        case '"': result += "\\\""; break;
        case '\r': result += "\\r"; break;
        case '\n': result += "\\n"; break;
        case '\t': result += "\\t"; break;
        // The bytes of a multi-byte UTF-8 sequence are all 0x80 or above, so they match no case
        // above and pass unchanged.
        default: result += c;
        }
    }
    return result + '"';
}

std::string indent(std::string_view str, std::string_view indentStr) {
    std::string result(indentStr);
    for (const char& c : str) {
        result += c;
        // Compares addresses, so `c` must be a reference: only the last byte itself counts as
        // final, not every equal one.
        if (c == '\n' && &c != &str.back()) result += indentStr;
    }
    return result;
}

std::string_view trim(std::string_view str) {
    while (!str.empty() && ctfe_iswhite(str.front())) str.remove_prefix(1);
    while (!str.empty() && ctfe_iswhite(str.back())) str.remove_suffix(1);
    return str;
}

int locate(std::u32string_view s, char32_t c, int start, int cs) {
    if (start < 0 || start > std::ssize(s)) throw Exception("Invalid index");
    const auto fold = [cs](char32_t each) { return cs == 1 ? each : toUniLower(each); };
    // Both the needle and each element are folded. When nothing matches, `find` gives the end,
    // which makes the result the length of `s`.
    return static_cast<int>(std::ranges::find(s.begin() + start, s.end(), fold(c), fold) - s.begin());
}

std::uint32_t nextCodePointSize(std::string_view str) { return decode(str).size; }

std::string md5(std::string_view data) {
    std::string digits;
    // `byte` formats as a number, not a character: 10 becomes "10" and then "0A".
    for (const std::uint8_t byte : md5Digest(data)) digits += formatText("%02X", byte);
    return digits;
}

BOM bomOf(std::string_view str) {
    // The UTF-32LE mark begins with the UTF-16LE one, so it is tried first.
    for (const BOM bom : {BOM::UTF32LE, BOM::UTF16LE, BOM::UTF16BE, BOM::UTF32BE}) {
        if (str.starts_with(bomCodeOf(bom))) return bom;
    }
    return BOM::UTF8;
}

std::string_view bomCodeOf(BOM bom) {
    using namespace std::string_view_literals;
    // The order must match the enumerators of `BOM`, whose values are the indices. The `sv` suffix
    // keeps the zero bytes in the length.
    constexpr std::array marks{"\xEF\xBB\xBF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv};
    return marks.at(static_cast<std::size_t>(bom));
}

}  // namespace quillmoor
