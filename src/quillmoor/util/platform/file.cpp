/*
 * Reads and writes whole files through POSIX descriptors. `readFile` and `writeFile` each build a
 * temporary `File`, whose constructor opens the descriptor, and run one operation on it; the
 * destructor closes what is still open. A failed open, read, write or final close goes straight to
 * `fail`, which reads `errno`, so nothing that could change `errno` may come between.
 */
#include "quillmoor/util/platform/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "quillmoor/util/platform/format.hpp"
#include "quillmoor/util/platform/memory.hpp"

namespace quillmoor {
namespace {

auto retryIfInterrupted(const auto& systemCall) {
    auto result = systemCall();
    while (result < 0 && errno == EINTR) result = systemCall();
    return result;
}

}  // namespace

File::File(std::string filename, Mode mode) : filename_(std::move(filename)) {
    if (filename_.find('\0') != std::string::npos) {  // The system would open the file named by the part before it.
        errno = EINVAL;
        fail("open");
    }
    const int flags = O_CLOEXEC | (mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC);
    descriptor_ = retryIfInterrupted([&] { return ::open(filename_.c_str(), flags, 0666); });
    if (descriptor_ < 0) fail("open");
}

File::~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string File::readAll() {
    // The size is only a hint: a pipe has none, and a file may grow. The spare byte lets one more read find the end.
    struct stat status {};
    const bool sized = ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    std::string bytes;
    // For a regular file of 100 bytes this reserves at least 101.
    reserveToFill(bytes, (sized ? status.st_size : 0) + 1);

    for (std::size_t size = 0;;) {
        // The buffer must have room before each read: a read of 0 bytes would give 0 and pass for
        // the end of the file.
        if (size == bytes.size()) bytes.resize(size < bytes.capacity() ? bytes.capacity() : 2 * size);
        const auto count = retryIfInterrupted([&] { return ::read(descriptor_, &bytes[size], bytes.size() - size); });
        if (count < 0) fail("read");
        if (count == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += count;
    }
}

void File::writeAllAndClose(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = retryIfInterrupted([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
        if (count < 0) fail("write");
        // The system may take fewer bytes than it was offered, so the loop goes on with the rest.
        bytes.remove_prefix(count);
    }
    // The descriptor is given up before the result is known, or the destructor would close the
    // same number again after a failure.
    if (::close(std::exchange(descriptor_, -1)) != 0) fail("close");
}

void File::fail(std::string_view verb, SourceSite site) const {
    // Saved first, since building the message may change `errno`.
    const int errorNumber = errno;
    throw FileException(formatText("Cannot %s file '%s' ", verb, filename_), errorNumber, nullptr, site);
}

std::string readFile(const std::string& filename) { return File(filename, File::Mode::Read).readAll(); }

void writeFile(const std::string& filename, std::string_view bytes) {
    File(filename, File::Mode::Replace).writeAllAndClose(bytes);
}

void ByteStream::throwEndOfData() { throw Exception("not enough data in stream"); }

}  // namespace quillmoor
