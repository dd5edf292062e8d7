#include "quillmoor/util/arena.hpp"

#include <algorithm>

namespace quillmoor {

// The unused end of the last block is never touched, and so takes no real memory.
void Arena::addBlock(std::size_t leastSize) {
    constexpr std::size_t minBlockSize = 4096;
    constexpr std::size_t maxBlockSize = std::size_t{64} << 20;
    const std::size_t size = std::max(leastSize, std::clamp(nextBlockSize_, minBlockSize, maxBlockSize));
    next_ = blocks_.emplace_back(allocateBlock(size)).get();
    end_ = next_ + size;
    nextBlockSize_ = 4 * size;
}

}  // namespace quillmoor
