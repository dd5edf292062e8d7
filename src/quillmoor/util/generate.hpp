// Generators of source text: member initialisers, enumerations with their converters, and per-system constants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// One statement for each of `vars`: `str` with the name in place of every "%s".
std::string initMemberX(std::string_view str, const std::vector<std::string>& vars);
/// "this.v = v;"
std::string initMember(const std::vector<std::string>& vars);
/// "this.v = from.v;"
std::string initMemberFrom(std::string_view from, const std::vector<std::string>& vars);
/// "to.v = v;"
std::string initMemberTo(std::string_view to, const std::vector<std::string>& vars);
/// "v = from.v;"
std::string initFrom(std::string_view from, const std::vector<std::string>& vars);

/// Turns "AssociativeArray!(Key,Value)" into "Value[Key]". Any other text is returned unchanged.
std::string fixAATypeName(std::string_view str);

/// An enumeration, its length constant, and its converters to and from text.
std::string genEnum(std::string_view name, const std::vector<std::string>& values);
std::string _genEnumToString(std::string_view enumName, const std::vector<std::string>& enumValues);
std::string _genStringToEnum(std::string_view enumName, const std::vector<std::string>& enumValues);

enum class OS : std::int32_t { Windows, Linux, BSD, OSX };
constexpr std::uint32_t OS_length = 4;

/// Both raise `Exception` for a value that is no member.
std::string enumOSToString(OS value);
OS stringToEnumOS(std::string_view value);

/// One constant for each system, and one called `name` for the current system. Raises `AssertionFailure` unless
/// there is one value for each member of `OS`.
std::string genOSParam(std::string_view name, const std::vector<std::string>& values);

}  // namespace quillmoor
