// The character sets that every description can use without defining them.
#include "korrin/grmc/ast.hpp"

namespace korrin {

// Gives access to one shared table, built on the first call and alive until the program ends.
// Callers may therefore keep references into it, as `validateName` does with "All Whitespace" in a
// static of its own.
const AST::CharSets& AST::defaultCharSets() {
    // The language runs this initializer once, even when several threads make the first call
    // together; later calls just return the table.
    static const CharSets sets = initDefaultCharSets();
    return sets;
}

// Each name is followed by pairs of first and last code point, both included: {0x30, 0x39} is the
// ten characters "0" to "9", and a single character is written as a pair of equal numbers. The
// pairs need not ascend, as in Letter, where 0x61 to 0x7A stands before 0x41 to 0x5A. Within one
// set they do not overlap, but different sets may share characters: 0x1680 is in both Ogham and
// All Whitespace. Code looks up "Whitespace" and "All Whitespace" by name, so those two entries
// must keep their names.
AST::CharSets AST::initDefaultCharSets() {
    // clang-format off
    return {
        {"HT",                        {{0x09, 0x09}}},
        {"LF",                        {{0x0A, 0x0A}}},
        {"VT",                        {{0x0B, 0x0B}}},
        {"FF",                        {{0x0C, 0x0C}}},
        {"CR",                        {{0x0D, 0x0D}}},
        {"Space",                     {{0x20, 0x20}}},
        {"NBSP",                      {{0xA0, 0xA0}}},
        {"Euro Sign",                 {{0x20AC, 0x20AC}}},
        {"Number",                    {{0x30, 0x39}}},
        {"Digit",                     {{0x30, 0x39}}},
        {"Letter",                    {{0x61, 0x7A}, {0x41, 0x5A}}},
        {"AlphaNumeric",              {{0x30, 0x39}, {0x61, 0x7A}, {0x41, 0x5A}}},
        {"Printable",                 {{0x20, 0x7F}, {0xA0, 0xA0}}},
        {"Whitespace",                {{0x20, 0x20}, {0x09, 0x0D}, {0xA0, 0xA0}}},
        {"All Whitespace",            {{0x20, 0x20}, {0x09, 0x0D}, {0xA0, 0xA0}, {0x85, 0x85}, {0x1680, 0x1680},
                                       {0x180E, 0x180E}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}, {0x2000, 0x200A}}},
        {"ANSI Mapped",               {{0x80, 0x9F}}},
        {"Control Codes",             {{0x01, 0x1F}, {0x80, 0x9F}}},
        {"Printable Extended",        {{0x81, 0xFF}}},
        {"ANSI Printable",            {{0x20, 0x7F}, {0xA0, 0xA0}, {0x80, 0x9F}, {0xA1, 0xFF}}},
        {"Letter Extended",           {{0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0xFF}}},
        {"All Valid",                 {{0x0001, 0xD7FF}, {0xDC00, 0xFFEF}}},
        {"Latin Extended",            {{0x0100, 0x02AF}}},
        {"Greek",                     {{0x0370, 0x03FF}}},
        {"Cyrillic",                  {{0x0400, 0x04FF}}},
        {"Cyrillic Supplementary",    {{0x0500, 0x052F}}},
        {"Armenian",                  {{0x0530, 0x058F}}},
        {"Hebrew",                    {{0x0590, 0x05FF}}},
        {"Arabic",                    {{0x0600, 0x06FF}}},
        {"Syriac",                    {{0x0700, 0x074F}}},
        {"Thaana",                    {{0x0780, 0x07BF}}},
        {"Devanagari",                {{0x0900, 0x097F}}},
        {"Bengali",                   {{0x0980, 0x09FF}}},
        {"Gurmukhi",                  {{0x0A00, 0x0A7F}}},
        {"Gujarati",                  {{0x0A80, 0x0AFF}}},
        {"Oriya",                     {{0x0B00, 0x0B7F}}},
        {"Tamil",                     {{0x0B80, 0x0BFF}}},
        {"Telugu",                    {{0x0C00, 0x0C7F}}},
        {"Kannada",                   {{0x0C80, 0x0CFF}}},
        {"Malayalam",                 {{0x0D00, 0x0D7F}}},
        {"Sinhala",                   {{0x0D80, 0x0DFF}}},
        {"Thai",                      {{0x0E00, 0x0E7F}}},
        {"Lao",                       {{0x0E80, 0x0EFF}}},
        {"Tibetan",                   {{0x0F00, 0x0FFF}}},
        {"Myanmar",                   {{0x1000, 0x109F}}},
        {"Georgian",                  {{0x10A0, 0x10FF}}},
        {"Hangul Jamo",               {{0x1100, 0x11FF}}},
        {"Ethiopic",                  {{0x1200, 0x137F}}},
        {"Cherokee",                  {{0x13A0, 0x13FF}}},
        {"Ogham",                     {{0x1680, 0x169F}}},
        {"Runic",                     {{0x16A0, 0x16FF}}},
        {"Tagalog",                   {{0x1700, 0x171F}}},
        {"Hanunoo",                   {{0x1720, 0x173F}}},
        {"Buhid",                     {{0x1740, 0x175F}}},
        {"Tagbanwa",                  {{0x1760, 0x177F}}},
        {"Khmer",                     {{0x1780, 0x17FF}}},
        {"Mongolian",                 {{0x1800, 0x18AF}}},
        {"Latin Extended Additional", {{0x1E00, 0x1EFF}}},
        {"Greek Extended",            {{0x1F00, 0x1FFF}}},
        {"Hiragana",                  {{0x3040, 0x309F}}},
        {"Katakana",                  {{0x30A0, 0x30FF}}},
        {"Bopomofo",                  {{0x3100, 0x312F}}},
        {"Kanbun",                    {{0x3190, 0x319F}}},
        {"Bopomofo Extended",         {{0x31A0, 0x31BF}}},
    };
    // clang-format on
}

}  // namespace korrin
