// The MD5 message digest of RFC 1321.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillmoor {

std::array<std::uint8_t, 16> md5Digest(std::string_view data);

}  // namespace quillmoor
