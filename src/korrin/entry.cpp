/*
 * Converts the records of a table file between bytes and typed fields. `Entry::read` checks the
 * marker, takes the field count and the kind, and lets `Data::read` decode each field; the `toBuf`
 * functions write the same layout back. Kinds are looked up by code in the constant lists, and the
 * lookups return those very objects because kinds are compared by address. A field keeps its value
 * in `number_` or `units_`, depending on its kind.
 */
#include "korrin/entry.hpp"

#include <utility>

#include "korrin/exception.hpp"
#include "quillmoor/util/functional.hpp"
#include "quillmoor/util/io.hpp"
#include "quillmoor/util/text.hpp"

namespace korrin {
namespace {

using quillmoor::Exception;
using quillmoor::formatText;

constexpr char recordMarker = 'M';

// The cast keeps a byte above 127 from showing as negative where `char` is signed.
std::string describeCode(char code) { return formatText("#%s '%s'", static_cast<std::uint8_t>(code), code); }

[[noreturn]] void rejectCode(std::string_view nameOfT, char code) {
    throw IllegalArgumentException(formatText("%s for code %s doesn't exist", nameOfT, describeCode(code)));
}

template <class Kinds>
const auto& findByCode(char code) {
    // Must yield a reference to the listed object itself: a copy would compare unequal to every
    // constant.
    for (const auto* kind : Kinds::All) {
        if (kind->code() == code) return *kind;
    }
    rejectCode(Kinds::nameOfT, code);
}

template <class Kinds>
const auto& findByName(std::string_view name) {
    for (const auto* kind : Kinds::All) {
        if (kind->name() == name) return *kind;
    }
    throw IllegalArgumentException(formatText("%s named '%s' doesn't exist", Kinds::nameOfT, name));
}

[[noreturn]] void rejectCharacter(char32_t c) { throw Exception(formatText("U+%04X does not fit in a string", c)); }

}  // namespace

const DataType& DataTypes::fromCode(char code) { return findByCode<DataTypes>(code); }
const DataType& DataTypes::fromName(std::string_view name) { return findByName<DataTypes>(name); }
const EntryType& EntryTypes::fromCode(char code) { return findByCode<EntryTypes>(code); }
const EntryType& EntryTypes::fromName(std::string_view name) { return findByName<EntryTypes>(name); }

// Turns each letter into its field kind, in order. The "IIE" of a Rules record becomes Integer,
// Integer, Empty.
std::vector<const DataType*> EntryType::entryFormat() const {
    return quillmoor::map(entryFormatCode, [](char code) { return &DataTypes::fromCode(code); });
}

// Narrows first and then compares, so a value that changed on the way is refused: 40000 becomes
// -25536 and raises, while -32768 to 32767 pass.
Data::Data(std::int64_t value) : type_(&DataTypes::Integer), number_(static_cast<std::int16_t>(value)) {
    if (number_ != value) throw Exception(formatText("The integer %s does not fit in 16 signed bits", value));
}

Data::Data(std::string_view text) : type_(&DataTypes::String), units_(quillmoor::toUTF16(text)) {
    // A zero unit ends a string in the file, so text that holds one would be cut short when read
    // back.
    if (quillmoor::contains(text, '\0')) rejectCharacter(0);
}

Data::Data(const CharSet& set) : type_(&DataTypes::String) {
    for (const CharPair pair : set.pairs) {
        for (char32_t c = pair.start; c <= pair.end; ++c) {
            // This check also ends the loop for a pair whose `end` is 0xFFFFFFFF: it raises long
            // before `c` could wrap to 0.
            if (c == 0 || c > quillmoor::maxCodePoint) rejectCharacter(c);
            if (quillmoor::isScalarValue(c)) quillmoor::appendCodePoint(units_, c);
            // A low surrogate can stand as a lone unit without being misread. Each high unit
            // written here comes from a whole character and already has its own low unit behind
            // it.
            if (quillmoor::isLowSurrogate(c)) units_ += static_cast<char16_t>(c);
        }
    }
}

void Data::read(quillmoor::ByteStream& stream, const DataType* expected, bool isCharSet) {
    // An unknown code raises here, which is why the switch needs no default case.
    type_ = &DataTypes::fromCode(static_cast<char>(stream.readByte()));
    switch (static_cast<DataTypeCode>(type_->code())) {
    case DataTypeCode::Empty: break;
    case DataTypeCode::Byte: number_ = stream.readByte(); break;
    // The unit is taken as signed, so 0xFFFF reads as -1.
    case DataTypeCode::Integer: number_ = static_cast<std::int16_t>(stream.readUnit()); break;
    case DataTypeCode::String:
        units_ = quillmoor::readStringz(stream);
        // The converted text is thrown away, as only the check matters. Character sets skip it
        // because they may hold lone surrogates.
        if (!isCharSet) valueString();  // Raises if it is not valid.
        break;
    case DataTypeCode::Boolean:
        number_ = stream.readByte();
        if (number_ > 1) {
            throw LanguageLoadException(formatText("Expected a DataTypes.Boolean (0 or 1) but got %s", number_));
        }
    }
    // Compared after the value has been read, so a bad value is reported before a wrong kind.
    if (expected && *type_ != *expected) {
        throw LanguageLoadException(formatText("Expected data type %s (%s), but got %s", describeCode(expected->code()),
                                               expected->name(), describeCode(type_->code())));
    }
}

std::string Data::valueString() const { return quillmoor::toUTF8(as(DataTypes::String).units_); }

std::u32string Data::valueChars() const {
    const std::u16string_view units = as(DataTypes::String).units_;
    // One character per unit is the upper bound, since a surrogate pair takes two units for one
    // character. The units D83D DE00 0041 give U+1F600 and U+0041, and the string is then cut from
    // 3 to 2.
    std::u32string chars(units.size(), 0);
    std::size_t count = 0;
    for (std::size_t i = 0; i < units.size();) {
        const auto pair =
            quillmoor::isHighSurrogate(units[i]) ? quillmoor::tryDecode(units.substr(i)) : quillmoor::Decoded{};
        chars[count++] = pair.size != 0 ? pair.codePoint : units[i];
        i += pair.size != 0 ? pair.size : 1;
    }
    chars.resize(count);
    return chars;
}

void Data::rejectAs(const DataType& type) const {
    throw LanguageLoadException(formatText("Type is %s, not %s", type_->name(), type.name()));
}

// Writes the code and then the value in the form that `read` expects. An Empty field is its code
// alone.
std::string Data::toBuf() const {
    std::string bytes(1, type_->code());
    switch (static_cast<DataTypeCode>(type_->code())) {
    case DataTypeCode::Empty: break;
    case DataTypeCode::Byte:
    case DataTypeCode::Boolean: bytes += static_cast<char>(number_); break;
    // The qualifier is needed because the member `toBuf` hides the free functions of that name.
    case DataTypeCode::Integer: bytes += korrin::toBuf(static_cast<std::uint16_t>(number_)); break;
    case DataTypeCode::String: bytes += korrin::toBuf(units_); break;
    }
    return bytes;
}

void Entry::read(quillmoor::ByteStream& stream) {
    if (const char marker = static_cast<char>(stream.readByte()); marker != recordMarker) {
        throw LanguageLoadException("Expected record type 'M' (Multitype) but found " + describeCode(marker));
    }
    // The count includes the kind field. A count of 0 wraps round to more fields than any file holds, and so fails.
    const std::size_t fieldCount = std::size_t{stream.readUnit()} - 1;
    // The kind is itself a full field, a Byte code followed by the kind's letter.
    type_ = &EntryTypes::fromCode(static_cast<char>(readData(stream, &DataTypes::Byte).valueByte()));

    // Lets one entry be reused for record after record without keeping old fields.
    content.clear();
    const bool isCharSet = type_ == &EntryTypes::CharacterSetTable;
    // The required fields come first and are checked against the format; the loop after them takes
    // the rest, of whatever kind. A Rules record with a count of 6 has 5 fields here: three for
    // "IIE" and two more.
    for (const DataType* expected : type_->entryFormat()) content.emplace_back().read(stream, expected, isCharSet);
    while (content.size() < fieldCount) content.emplace_back().read(stream);
}

const EntryType& Entry::type() const {
    if (!type_) throw Exception("The entry has no type");
    return *type_;
}

std::string Entry::toBuf() const {
    // The extra one is the kind field, so `content` may hold at most 65534 fields.
    const std::size_t fieldCount = content.size() + 1;
    if (!std::in_range<std::uint16_t>(fieldCount)) {
        throw Exception(formatText("%s fields do not fit in a record, which holds 65535", fieldCount));
    }
    std::string bytes = recordMarker + korrin::toBuf(static_cast<std::uint16_t>(fieldCount));
    // The `char` constructor makes this a Byte field, as `read` demands. An entry without a kind
    // raises in `type()`.
    bytes += Data(type().code()).toBuf();
    for (const Data& field : content) bytes += field.toBuf();
    return bytes;
}

Data readData(quillmoor::ByteStream& stream, const DataType* expected) {
    Data data;
    data.read(stream, expected);
    return data;
}

Entry readEntry(quillmoor::ByteStream& stream) {
    Entry entry;
    entry.read(stream);
    return entry;
}

std::string toBuf(std::uint16_t value) {
    const std::uint16_t ordered = quillmoor::toEndian(value, quillmoor::Endian::LittleEndian);
    return {static_cast<char>(ordered), static_cast<char>(ordered >> 8)};
}

std::string toBuf(std::u16string_view units) {
    std::string bytes;
    for (const std::uint16_t unit : units) bytes += toBuf(unit);
    // The closing zero unit is written even for an empty string, since a reader finds the end by
    // it.
    return bytes + toBuf(std::uint16_t{0});
}

}  // namespace korrin
