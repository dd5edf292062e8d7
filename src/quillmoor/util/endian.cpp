#include "quillmoor/util/endian.hpp"

#include <algorithm>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {
namespace {

std::string reverseUnits(std::string_view data, int unitSize) {
    if (data.size() % unitSize != 0) throw Exception("The data ends inside a unit");
    std::string result(data);
    for (auto unit = result.begin(); unit != result.end(); unit += unitSize) std::reverse(unit, unit + unitSize);
    return result;
}

}  // namespace

std::string byteSwap16(std::string_view data) { return reverseUnits(data, 2); }
std::string byteSwap32(std::string_view data) { return reverseUnits(data, 4); }

}  // namespace quillmoor
