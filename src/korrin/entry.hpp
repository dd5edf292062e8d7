// The records of a table file and the typed fields in them.
//
// A record is the byte 'M', a 16-bit count of fields, and the fields; the first is a Byte that gives the record's
// kind. A field is the code of its kind and then its value. Numbers are little-endian, and strings are UTF-16 ending
// in a zero unit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "korrin/charset.hpp"
#include "quillmoor/util/platform/file.hpp"

namespace korrin {

enum class DataTypeCode : char { Empty = 'E', Byte = 'b', Boolean = 'B', Integer = 'I', String = 'S' };

/// A kind of field or of record. Each kind is one constant object, compared by identity.
template <class Code>
class DataOrEntryType {
public:
    constexpr DataOrEntryType(Code code, std::string_view name) : code_(code), name_(name) {}
    DataOrEntryType(const DataOrEntryType&) = delete;

    constexpr char code() const { return static_cast<char>(code_); }
    constexpr std::string_view name() const { return name_; }
    constexpr bool operator==(const DataOrEntryType& other) const { return this == &other; }

private:
    Code code_;
    std::string_view name_;
};

using DataType = DataOrEntryType<DataTypeCode>;

struct DataTypes {
    static constexpr DataType Empty{DataTypeCode::Empty, "Empty"};
    static constexpr DataType Byte{DataTypeCode::Byte, "Byte"};
    static constexpr DataType Boolean{DataTypeCode::Boolean, "Boolean"};
    static constexpr DataType Integer{DataTypeCode::Integer, "Integer"};
    static constexpr DataType String{DataTypeCode::String, "String"};
    static constexpr std::array All{&Empty, &Byte, &Boolean, &Integer, &String};
    static constexpr std::string_view nameOfT = "DataType";

    /// Both raise `IllegalArgumentException` when there is no such kind.
    static const DataType& fromCode(char code);
    static const DataType& fromName(std::string_view name);
};

class EntryType : public DataOrEntryType<char> {
public:
    /// The code of each field that a record of this kind must have, after the one that gives the kind.
    std::string_view entryFormatCode;

    std::vector<const DataType*> entryFormat() const;

protected:
    constexpr EntryType(char code, std::string_view name, std::string_view entryFormatCode)
        : DataOrEntryType(code, name), entryFormatCode(entryFormatCode) {}
};

// clang-format off
struct EntryParameters        : EntryType { constexpr EntryParameters()        : EntryType('P', "Parameters", "SSSSBI") {} };
struct EntryTableCounts       : EntryType { constexpr EntryTableCounts()       : EntryType('T', "TableCounts", "IIIII") {} };
struct EntryCharacterSetTable : EntryType { constexpr EntryCharacterSetTable() : EntryType('C', "CharacterSetTable", "IS") {} };
struct EntrySymbols           : EntryType { constexpr EntrySymbols()           : EntryType('S', "Symbols", "ISI") {} };
struct EntryRules             : EntryType { constexpr EntryRules()             : EntryType('R', "Rules", "IIE") {} };
struct EntryInitialStates     : EntryType { constexpr EntryInitialStates()     : EntryType('I', "InitialStates", "II") {} };
struct EntryDFAStates         : EntryType { constexpr EntryDFAStates()         : EntryType('D', "DFAStates", "IBIE") {} };
struct EntryLALRStates        : EntryType { constexpr EntryLALRStates()        : EntryType('L', "LALRStates", "IE") {} };
// clang-format on

struct EntryTypes {
    static constexpr EntryParameters Parameters{};
    static constexpr EntryTableCounts TableCounts{};
    static constexpr EntryCharacterSetTable CharacterSetTable{};
    static constexpr EntrySymbols Symbols{};
    static constexpr EntryRules Rules{};
    static constexpr EntryInitialStates InitialStates{};
    static constexpr EntryDFAStates DFAStates{};
    static constexpr EntryLALRStates LALRStates{};
    static constexpr std::array<const EntryType*, 8> All{&Parameters, &TableCounts,   &CharacterSetTable, &Symbols,
                                                         &Rules,      &InitialStates, &DFAStates,         &LALRStates};
    static constexpr std::string_view nameOfT = "EntryType";

    /// Both raise `IllegalArgumentException` when there is no such kind.
    static const EntryType& fromCode(char code);
    static const EntryType& fromName(std::string_view name);
};

/// One field. The constructors raise `Exception` for a value that the format cannot carry.
class Data {
public:
    /// A field of the kind, with a value of zero or no characters.
    explicit Data(const DataType& type = DataTypes::Empty) : type_(&type) {}
    explicit Data(std::uint8_t value) : type_(&DataTypes::Byte), number_(value) {}
    explicit Data(char value) : Data(static_cast<std::uint8_t>(value)) {}
    explicit Data(bool value) : type_(&DataTypes::Boolean), number_(value) {}
    explicit Data(std::int64_t value);
    explicit Data(int value) : Data(std::int64_t{value}) {}
    explicit Data(std::string_view text);
    explicit Data(const char* text) : Data(std::string_view(text)) {}
    /// A String of the set's characters. High surrogates are left out: no source text can hold one, and it would
    /// pair with the unit after it.
    explicit Data(const CharSet& set);

    /// Reads the next field, which must be of the `expected` kind if one is given. A String must be valid UTF-16
    /// unless it `isCharSet`.
    void read(quillmoor::ByteStream& stream, const DataType* expected = nullptr, bool isCharSet = false);

    const DataType& type() const { return *type_; }

    /// Each raises `LanguageLoadException` when the field is of another kind.
    std::uint8_t valueByte() const { return static_cast<std::uint8_t>(as(DataTypes::Byte).number_); }
    bool valueBoolean() const { return as(DataTypes::Boolean).number_ != 0; }
    std::int16_t valueInteger() const { return as(DataTypes::Integer).number_; }
    /// Raises `UTFException` for an unpaired surrogate.
    std::string valueString() const;
    /// A String as the members of a character set, in which an unpaired surrogate stands for itself.
    std::u32string valueChars() const;

    std::string toBuf() const;

private:
    const Data& as(const DataType& type) const {
        if (*type_ != type) rejectAs(type);
        return *this;
    }
    [[noreturn]] void rejectAs(const DataType& type) const;

    const DataType* type_;
    std::int16_t number_ = 0;
    std::u16string units_;
};

/// One record.
class Entry {
public:
    std::vector<Data> content;  ///< The fields after the one that gives the kind.

    Entry() = default;
    explicit Entry(const EntryType& type) : type_(&type) {}
    Entry(const Entry&) = default;
    Entry(Entry&&) = default;
    Entry& operator=(const Entry&) = default;
    Entry& operator=(Entry&&) = default;
    virtual ~Entry() = default;

    /// Becomes the next record. Raises `Exception` or a subclass when that is malformed.
    virtual void read(quillmoor::ByteStream& stream);

    /// Raises `Exception` when no kind was given or read.
    virtual const EntryType& type() const;
    virtual std::size_t length() const { return content.size(); }
    virtual const Data& operator[](std::size_t index) const { return content.at(index); }

    /// Raises `Exception` when there are more fields than the count can hold.
    virtual std::string toBuf() const;

private:
    const EntryType* type_ = nullptr;
};

Data readData(quillmoor::ByteStream& stream, const DataType* expected = nullptr);
Entry readEntry(quillmoor::ByteStream& stream);

/// The bytes of a number, and of a string with its zero unit.
std::string toBuf(std::uint16_t value);
std::string toBuf(std::u16string_view units);

}  // namespace korrin
