#include "quillmoor/util/generate.hpp"

#include <array>

#include "quillmoor/util/ctfe.hpp"
#include "quillmoor/util/text.hpp"

namespace quillmoor {
namespace {

constexpr std::array<std::string_view, OS_length> osNames{"Windows", "Linux", "BSD", "OSX"};

/// A function with one line for each value. In the three formats, argument 1 is the enumeration and 2 the value.
std::string genConverter(std::string_view enumName, const std::vector<std::string>& enumValues,
                         std::string_view signature, std::string_view eachValue, std::string_view failure) {
    std::string text = formatln(signature, enumName) + "{\n";
    for (const std::string& value : enumValues) text += formatln(eachValue, enumName, value);
    return text + formatln(failure, enumName) + "}\n";
}

}  // namespace

std::string initMemberX(std::string_view str, const std::vector<std::string>& vars) {
    return ctfe_subMapJoin(std::string(str) + ";\n", "%s", vars);
}

std::string initMember(const std::vector<std::string>& vars) { return initMemberX("this.%s = %s", vars); }

std::string initMemberFrom(std::string_view from, const std::vector<std::string>& vars) {
    return initMemberX(formatText("this.%%s = %s.%%s", from), vars);
}

std::string initMemberTo(std::string_view to, const std::vector<std::string>& vars) {
    return initMemberX(formatText("%s.%%s = %%s", to), vars);
}

std::string initFrom(std::string_view from, const std::vector<std::string>& vars) {
    return initMemberX(formatText("%%s = %s.%%s", from), vars);
}

std::string fixAATypeName(std::string_view str) {
    constexpr std::string_view prefix = "AssociativeArray!(";
    if (str.size() > prefix.size() && str.starts_with(prefix)) {
        const std::string_view inner = str.substr(prefix.size(), str.size() - prefix.size() - 1);
        int level = 0;
        for (std::size_t i = 0; i < inner.size(); ++i) {
            if (inner[i] == '(') ++level;
            if (inner[i] == ')') --level;
            if (inner[i] == ',' && level == 0) return formatText("%s[%s]", inner.substr(i + 1), inner.substr(0, i));
        }
    }
    return std::string(str);
}

std::string genEnum(std::string_view name, const std::vector<std::string>& values) {
    return formatText("enum %1$s {%2$s}\nenum uint %1$s_length = %3$s;\n", name, ctfe_join(values, ", "),
                      values.size()) +
           _genEnumToString(name, values) + _genStringToEnum(name, values);
}

std::string _genEnumToString(std::string_view enumName, const std::vector<std::string>& enumValues) {
    return genConverter(enumName, enumValues, "string enum%1$sToString(%1$s value)",
                        R"(    if(value==%1$s.%2$s) return "%2$s";)",
                        R"(    throw new Exception("Internal Error: Unhandled value in enum%1$sToString");)");
}

std::string _genStringToEnum(std::string_view enumName, const std::vector<std::string>& enumValues) {
    return genConverter(enumName, enumValues, "%1$s stringToEnum%1$s(string value)",
                        R"(    if(value=="%2$s") return %1$s.%2$s;)",
                        R"(    throw new Exception("'"~value~"' is not a valid value for '%1$s'");)");
}

std::string enumOSToString(OS value) {
    const auto index = static_cast<std::uint32_t>(value);
    if (index >= OS_length) throw Exception("Internal Error: Unhandled value in enumOSToString");
    return std::string(osNames[index]);
}

OS stringToEnumOS(std::string_view value) {
    const auto found = std::ranges::find(osNames, value);
    if (found == osNames.end()) throw Exception(formatText("'%s' is not a valid value for 'OS'", value));
    return static_cast<OS>(found - osNames.begin());
}

std::string genOSParam(std::string_view name, const std::vector<std::string>& values) {
    if (values.size() != OS_length) {
        throw AssertionFailure(formatText("Wrong number of OSes provided for OS param '%s'", name));
    }
    std::string text;
    for (std::size_t i = 0; i < OS_length; ++i) {
        text += formatText("enum string %1$s_%2$s = %3$s;\n"
                           "static if(os == OS.%2$s)\n"
                           "    enum string %1$s = %1$s_%2$s;\n",
                           name, osNames[i], escapeDDQS(values[i]));
    }
    return text;
}

}  // namespace quillmoor
