// Storage for many small objects that are freed together.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "quillmoor/util/platform/memory.hpp"

namespace quillmoor {

/// Hands out pieces of blocks that never move. It runs no destructors.
class Arena {
public:
    /// `expectedSize` is only a hint for the size of the first block.
    explicit Arena(std::size_t expectedSize = 0) : nextBlockSize_(expectedSize) {}

    /// Every piece is aligned like a pointer, provided that every `size` is a multiple of that alignment.
    void* allocate(std::size_t size) {
        if (size > static_cast<std::size_t>(end_ - next_)) addBlock(size);
        return std::exchange(next_, next_ + size);
    }

private:
    void addBlock(std::size_t leastSize);

    std::vector<Block> blocks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t nextBlockSize_;
};

}  // namespace quillmoor
