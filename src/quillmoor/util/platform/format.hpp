// Printf-style formatting in which "%s" takes any value, and writing to standard output.
#pragma once

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace quillmoor {

/// The default text form: a text as it is, a number or an enumeration in decimal, "true" or "false", an object's
/// `toString()`, and a list as "[a,b]". A floating-point number gets the fewest digits that read back the same.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        char digits[64];
        return {digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general).ptr};
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (requires { value.toString(); }) {
        return value.toString();
    } else if constexpr (requires { value->toString(); }) {
        return value ? value->toString() : "null";
    } else {
        std::string text = "[";
        const char* separator = "";
        for (const auto& element : value) {
            text += separator;
            text += toText(element);
            separator = ",";
        }
        return text + ']';
    }
}

/// `formatText` over arguments that are already in their text form.
std::string formatTexts(std::string_view format, std::initializer_list<std::string> arguments);

/// Fills each placeholder `%[position$][-][0][width]s` with an argument's text form. `X` in place of `s` writes an
/// unsigned number in hexadecimal, and "%%" is a percent sign. Raises `Exception` for a placeholder it cannot fill.
template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    return formatTexts(format, {toText(arguments)...});
}

/// Write to standard output and flush it.
void print(std::string_view text);
void printLine(std::string_view text = {});

}  // namespace quillmoor
