/*
 * Decodes the first code point of a text, encodes single code points, and takes case from the
 * locale tables of the C++ library. Decoding reports bad input as size 0 and leaves raising to
 * `decode`. Encoding checks nothing, so its caller must pass a scalar value.
 */
#include "quillmoor/util/platform/unicode.hpp"

#include <array>
#include <locale>

namespace quillmoor {
namespace {

// Code points are cast to `wchar_t` for the tables, and a 16-bit one would cut off the high ones.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

/// The tables that cover `c`. A program that sees only ASCII never loads the large ones.
const std::ctype<wchar_t>& tablesFor(char32_t c) {
    if (c < 0x80) {
        static const auto& ascii = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
        return ascii;
    }
    // Never freed, since the destructor of a global object may still need it.
    static const auto* const unicode = new std::ctype_byname<wchar_t>("C.UTF-8");
    return *unicode;
}

}  // namespace

Decoded tryDecode(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};

    const std::uint32_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // A continuation byte cannot come first. Without the length check, `substr` would just give
    // fewer units, and a sequence cut short could pass.
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < size) return {};
    // Keeps the lead byte's payload bits. For E2 82 AC, `c` goes from 0x2 to 0x82 to 0x20AC.
    char32_t c = lead & (0x7F >> size);
    for (const char unit : text.substr(1, size - 1)) {
        if ((unit & 0xC0) != 0x80) return {};
        c = c << 6 | (unit & 0x3F);
    }
    constexpr std::array<char32_t, 5> leastOfSize{0, 0, 0x80, 0x800, 0x10000};
    // The least value rejects overlong forms, such as C0 80 for 0.
    return c >= leastOfSize[size] && isScalarValue(c) ? Decoded{c, size} : Decoded{};
}

Decoded tryDecode(std::u16string_view text) {
    if (text.empty()) return {};
    if (isScalarValue(text[0])) return {text[0], 1};
    if (text.size() < 2 || !isHighSurrogate(text[0]) || !isLowSurrogate(text[1])) return {};
    // Each surrogate carries ten bits: D83D DE00 gives 0xF400 | 0x200 = 0xF600, and adding 0x10000
    // makes 0x1F600.
    return {static_cast<char32_t>(0x10000 + ((text[0] & 0x3FF) << 10 | (text[1] & 0x3FF))), 2};
}

Decoded tryDecode(std::u32string_view text) {
    return !text.empty() && isScalarValue(text[0]) ? Decoded{text[0], 1} : Decoded{};
}

void appendCodePoint(std::string& text, char32_t c) {
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr std::array<char32_t, 4> leadMark{0x00, 0xC0, 0xE0, 0xF0};
    // 0xE9 has one trailing byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
    text += static_cast<char>(leadMark[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

void appendCodePoint(std::u16string& text, char32_t c) {
    if (c < 0x10000) {
        text += static_cast<char16_t>(c);
    } else {
        text += static_cast<char16_t>(0xD800 | (c - 0x10000) >> 10);
        // Subtracting 0x10000 would not change the low ten bits, so only the high surrogate needs
        // it.
        text += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

bool isUniLower(char32_t c) { return tablesFor(c).is(std::ctype_base::lower, static_cast<wchar_t>(c)); }
bool isUniUpper(char32_t c) { return tablesFor(c).is(std::ctype_base::upper, static_cast<wchar_t>(c)); }
char32_t toUniLower(char32_t c) { return tablesFor(c).tolower(static_cast<wchar_t>(c)); }
char32_t toUniUpper(char32_t c) { return tablesFor(c).toupper(static_cast<wchar_t>(c)); }

}  // namespace quillmoor
