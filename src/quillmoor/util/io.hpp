// Reading text from bytes and files.
#pragma once

#include <string>

#include "quillmoor/util/endian.hpp"
#include "quillmoor/util/platform/file.hpp"
#include "quillmoor/util/platform/unicode.hpp"

namespace quillmoor {

/// Reads little-endian UTF-16 units up to a zero unit, which is consumed and left out. Nothing is validated.
/// Raises the stream's error when there is no such unit.
std::u16string readStringz(ByteStream& reader);

/// Drops the byte-order mark and gives the rest as UTF-8. Data that is UTF-8 or has no mark is not validated.
/// Raises `UTFException` for UTF-16 or UTF-32 that is invalid or ends inside a unit.
std::string utfConvert(std::string data);

/// `utfConvert` of a whole file. Raises `FileException` too.
std::string readUTFFile(const std::string& filename);

}  // namespace quillmoor
