// Large buffers. Filling fresh memory costs mostly page faults, so these ask the system for fewer of them.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace quillmoor {

struct FreeBlock {
    void operator()(std::byte* block) const { std::free(block); }
};
using Block = std::unique_ptr<std::byte, FreeBlock>;

/// Uninitialised memory, on large pages when there is enough of it. Raises `std::bad_alloc`.
Block allocateBlock(std::size_t size);

/// Tells the system that the whole range is about to be written. Only a hint, and free for a small range.
void prepareToFill(void* data, std::size_t size);

/// `reserve` for a vector or string that is about to be filled.
template <class Container>
void reserveToFill(Container& container, std::size_t capacity) {
    container.reserve(capacity);
    prepareToFill(container.data(), capacity * sizeof(typename Container::value_type));
}

}  // namespace quillmoor
