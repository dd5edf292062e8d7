// Byte order. Little-endian is the native order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

enum class Endian : std::int32_t { BigEndian, LittleEndian };

constexpr std::uint16_t byteSwapVal16(std::uint16_t value) {
    return static_cast<std::uint16_t>(value >> 8 | value << 8);
}
constexpr std::uint32_t byteSwapVal32(std::uint32_t value) {
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

constexpr std::uint16_t byteSwap(std::uint16_t value) { return byteSwapVal16(value); }
constexpr std::uint32_t byteSwap(std::uint32_t value) { return byteSwapVal32(value); }

template <class Array>
void byteSwapInPlace(Array&& data) {
    for (auto& unit : data) unit = byteSwap(unit);
}

template <class Unit>
std::vector<Unit> byteSwap(std::vector<Unit> data) {
    byteSwapInPlace(data);
    return data;
}

/// Reverse each unit of two or four bytes. Raise `Exception` when the bytes end inside a unit.
std::string byteSwap16(std::string_view data);
std::string byteSwap32(std::string_view data);

constexpr std::uint16_t toEndian(std::uint16_t data, Endian en) {
    return en == Endian::LittleEndian ? data : byteSwap(data);
}

}  // namespace quillmoor
