// Strict conversion between UTF-8, UTF-16 and UTF-32, and Unicode's simple case mapping.
//
// Nothing here reads or changes the locale of the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {

/// A text that is not valid in its encoding.
class UTFException : public Exception {
public:
    using Exception::Exception;
};

constexpr char32_t maxCodePoint = 0x10FFFF;

constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool isScalarValue(char32_t c) { return c <= maxCodePoint && !isHighSurrogate(c) && !isLowSurrogate(c); }

/// The first code point of a text and the number of units that it takes. The size is 0 when the text is empty or
/// does not begin with a valid sequence.
struct Decoded {
    char32_t codePoint = 0;
    std::uint32_t size = 0;
};

Decoded tryDecode(std::string_view text);
Decoded tryDecode(std::u16string_view text);
Decoded tryDecode(std::u32string_view text);

/// `tryDecode`, raising `UTFException` where that fails.
template <class Unit>
Decoded decode(std::basic_string_view<Unit> text) {
    const Decoded first = tryDecode(text);
    if (first.size == 0) throw UTFException("Invalid UTF-" + std::to_string(8 * sizeof(Unit)) + " sequence");
    return first;
}

/// Appends the encoding of `c`, which must be a scalar value.
void appendCodePoint(std::string& text, char32_t c);
void appendCodePoint(std::u16string& text, char32_t c);
inline void appendCodePoint(std::u32string& text, char32_t c) { text += c; }

/// Decodes `text`, passes each code point through `change`, and encodes the results as a `Text`.
/// Raises `UTFException`.
template <class Text, class Source, class Change = std::identity>
Text transcode(const Source& text, Change change = {}) {
    Text result;
    for (std::basic_string_view<std::remove_cvref_t<decltype(text[0])>> rest = text; !rest.empty();) {
        const Decoded first = decode(rest);
        appendCodePoint(result, change(first.codePoint));
        rest.remove_prefix(first.size);
    }
    return result;
}

std::string toUTF8(const auto& text) { return transcode<std::string>(text); }
std::u16string toUTF16(const auto& text) { return transcode<std::u16string>(text); }
std::u32string toUTF32(const auto& text) { return transcode<std::u32string>(text); }

bool isUniLower(char32_t c);
bool isUniUpper(char32_t c);
char32_t toUniLower(char32_t c);
char32_t toUniUpper(char32_t c);

}  // namespace quillmoor
