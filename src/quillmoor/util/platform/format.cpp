/*
 * Expands a format by consuming it from the left: the text before each percent sign is copied,
 * then small helpers strip one part of the placeholder at a time off the front. Arguments arrive
 * as text, so hexadecimal output first parses their decimal digits back.
 */
#include "quillmoor/util/platform/format.hpp"

#include <charconv>
#include <cstdint>
#include <iostream>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {
namespace {

bool skip(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes the leading digits off `text`. None give 0.
std::uint64_t takeNumber(std::string_view& text) {
    std::uint64_t number = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

std::string toHexadecimal(std::string_view decimal) {
    std::uint64_t number = takeNumber(decimal);
    // Anything left over is not a digit: "-5" stops at its sign.
    if (!decimal.empty()) throw Exception("%X needs an unsigned number");
    std::string digits;
    // The body runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[number % 16]);
    } while ((number /= 16) != 0);
    return digits;
}

std::ostream& standardOutput() {
    static const std::ios_base::Init streams;  // Static initialisers print too, perhaps before ours have run.
    return std::cout;
}

}  // namespace

std::string formatTexts(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string result;
    std::size_t nextArgument = 0;
    for (std::size_t percent = 0; (percent = format.find('%')) != std::string_view::npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        if (skip(format, '%')) {
            result += '%';
            continue;
        }

        // A placeholder with a position uses up a turn too: in "%2$s %s" both take the second
        // argument.
        std::size_t argument = nextArgument++;
        std::string_view afterPosition = format;
        // The digits may be a width instead, so they are read from a copy, and `format` moves on
        // only if "$" follows. "%5s" keeps its 5 for the width.
        if (const auto position = takeNumber(afterPosition); skip(afterPosition, '$')) {
            // Positions count from 1. Position 0 wraps round to the largest index, which the check
            // against the argument count rejects.
            argument = position - 1;
            format = afterPosition;
        }
        const bool alignLeft = skip(format, '-');
        const char padding = skip(format, '0') ? '0' : ' ';
        const std::size_t width = takeNumber(format);
        const bool hexadecimal = skip(format, 'X');
        if (!hexadecimal && !skip(format, 's')) throw Exception("Unknown placeholder in a format");
        if (argument >= arguments.size()) throw Exception("Too few arguments for a format");

        std::string text = hexadecimal ? toHexadecimal(arguments.begin()[argument]) : arguments.begin()[argument];
        // "%05s" puts three zeros before "42". A text longer than the width stays whole.
        if (text.size() < width) text.insert(alignLeft ? text.size() : 0, width - text.size(), padding);
        result += text;
    }
    result += format;
    return result;
}

void print(std::string_view text) { standardOutput() << text << std::flush; }

void printLine(std::string_view text) { standardOutput() << text << std::endl; }

}  // namespace quillmoor
