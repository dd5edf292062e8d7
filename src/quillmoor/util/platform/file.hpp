// Whole files as strings of bytes, and a stream that reads values from such bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {

/// A file could not be opened, read or written. The message names the file and the system's reason.
class FileException : public IOException {
public:
    using IOException::IOException;
};

/// An open file, closed with the object. Every operation raises `FileException` when it fails.
class File {
public:
    enum class Mode { Read, Replace };

    File(std::string filename, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::string readAll();
    /// Closes the file too, since a write is not known to have worked until then.
    void writeAllAndClose(std::string_view bytes);

private:
    [[noreturn]] void fail(std::string_view verb, SourceSite site = SourceSite::here()) const;

    std::string filename_;
    int descriptor_ = -1;
};

std::string readFile(const std::string& filename);
void writeFile(const std::string& filename, std::string_view bytes);

/// Reads from bytes that it borrows. Reading beyond their end raises "not enough data in stream".
class ByteStream {
public:
    explicit ByteStream(std::string_view bytes) : rest_(bytes) {}

    bool eof() const { return rest_.empty(); }
    std::uint8_t readByte() { return take(1)[0]; }
    /// Least significant byte first.
    std::uint16_t readUnit() {
        const std::uint8_t* bytes = take(2);
        return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }

private:
    const std::uint8_t* take(std::size_t count) {
        if (rest_.size() < count) throwEndOfData();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(rest_.data());
        rest_.remove_prefix(count);
        return bytes;
    }
    [[noreturn]] static void throwEndOfData();

    std::string_view rest_;
};

}  // namespace quillmoor
