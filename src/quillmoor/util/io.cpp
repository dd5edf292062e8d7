#include "quillmoor/util/io.hpp"

#include <cstring>

#include "quillmoor/util/text.hpp"

namespace quillmoor {
namespace {

template <class Unit>
std::string unitsToUTF8(std::string bytes, BOM bom) {
    if (bytes.size() % sizeof(Unit) != 0) {
        throw UTFException(formatText("UTF-%s data ends inside a unit", 8 * sizeof(Unit)));
    }
    if (isNonNativeEndian(bom)) bytes = is16Bit(bom) ? byteSwap16(bytes) : byteSwap32(bytes);
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    std::memcpy(units.data(), bytes.data(), bytes.size());
    return toUTF8(units);
}

}  // namespace

std::u16string readStringz(ByteStream& reader) {
    // Measuring first leaves both loops without a check for room.
    std::size_t length = 0;
    for (ByteStream ahead = reader; ahead.readUnit() != 0;) ++length;
    std::u16string text(length, 0);
    for (char16_t& unit : text) unit = reader.readUnit();
    reader.readUnit();
    return text;
}

std::string utfConvert(std::string data) {
    const BOM bom = bomOf(data);
    if (const std::string_view bomCode = bomCodeOf(bom); data.starts_with(bomCode)) data.erase(0, bomCode.size());
    if (is16Bit(bom)) return unitsToUTF8<char16_t>(std::move(data), bom);
    if (is32Bit(bom)) return unitsToUTF8<char32_t>(std::move(data), bom);
    return data;
}

std::string readUTFFile(const std::string& filename) { return utfConvert(readFile(filename)); }

}  // namespace quillmoor
