#include "quillmoor/util/platform/memory.hpp"

#include <sys/mman.h>

#include <new>

namespace quillmoor {
namespace {

constexpr std::size_t page = std::size_t{4} << 10;
constexpr std::size_t largePage = std::size_t{2} << 20;

/// Gives the advice for the whole units of `unit` bytes in the range. A system that does not know it ignores it.
[[maybe_unused]] void advise(void* data, std::size_t size, std::size_t unit, int advice) {
    if (std::align(unit, unit, data, size)) ::madvise(data, size / unit * unit, advice);
}

void preferLargePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) {
#ifdef MADV_HUGEPAGE
    advise(data, size, largePage, MADV_HUGEPAGE);
#endif
}

}  // namespace

Block allocateBlock(std::size_t size) {
    const bool large = size >= largePage;
    if (large) size = (size + largePage - 1) / largePage * largePage;
    Block block(static_cast<std::byte*>(large ? std::aligned_alloc(largePage, size) : std::malloc(size)));
    if (!block) throw std::bad_alloc();
    preferLargePages(block.get(), size);
    return block;
}

void prepareToFill(void* data, std::size_t size) {
    if (size < 64 * page) return;
    preferLargePages(data, size);
#ifdef MADV_POPULATE_WRITE
    advise(data, size, page, MADV_POPULATE_WRITE);
#endif
}

}  // namespace quillmoor
