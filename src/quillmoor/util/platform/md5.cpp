/*
 * Computes the digest by passing 64-byte blocks in order through `absorb`, which updates four
 * words of state. Whole blocks are read in place from the caller's bytes, and only the remainder
 * is copied, to be padded. Bytes and words are converted by shifts, so the machine's byte order
 * does not matter.
 */
#include "quillmoor/util/platform/md5.hpp"

#include <bit>
#include <cmath>
#include <string>

namespace quillmoor {
namespace {

using State = std::array<std::uint32_t, 4>;
constexpr std::size_t blockSize = 64;

void absorb(State& state, std::string_view block) {
    // Built once, on the first call: entry `i` is the integer part of 2^32 times |sin(i + 1)|, in
    // radians.
    static const auto sines = [] {
        std::array<std::uint32_t, 64> table{};
        for (int i = 0; i < 64; ++i) table[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1)), 32));
        return table;
    }();
    constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < blockSize; ++i) {
        words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << 8 * (i % 4);
    }

    State next = state;
    for (int step = 0; step < 64; ++step) {
        const auto [a, b, c, d] = next;
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        // Step 17 is in round 1 and picks 5 * 17 + 1 = 86, which is word 6 modulo 16.
        const int picks[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixes[round] + sines[step] + words[picks[round] % 16];
        next = {d, b + std::rotl(sum, rotations[round][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += next[i];
}

}  // namespace

std::array<std::uint8_t, 16> md5Digest(std::string_view data) {
    const std::size_t wholeBlocks = data.size() / blockSize * blockSize;
    // The tail becomes one block, or two when more than 55 bytes are left over: 60 bytes and the
    // mark make 61, zeros fill up to 120, and the length ends it at 128.
    std::string tail = std::string(data.substr(wholeBlocks)) + '\x80';
    while (tail.size() % blockSize != blockSize - 8) tail += '\0';
    for (int i = 0; i < 8; ++i) tail += static_cast<char>(std::uint64_t{data.size()} * 8 >> 8 * i);

    State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (const std::string_view blocks : {data.substr(0, wholeBlocks), std::string_view(tail)}) {
        for (std::size_t at = 0; at < blocks.size(); at += blockSize) absorb(state, blocks.substr(at, blockSize));
    }

    std::array<std::uint8_t, 16> digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> 8 * (i % 4));
    return digest;
}

}  // namespace quillmoor
