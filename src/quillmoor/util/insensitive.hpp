// A key that shows its text as it was written, but compares and hashes without regard to letter case.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "quillmoor/util/platform/unicode.hpp"

namespace quillmoor {

/// `Text` is `std::string`, `std::u16string` or `std::u32string`. Setting a text that is not valid in its encoding
/// raises `UTFException`.
template <class Text>
class InsensitiveT {
public:
    /// The null value, which orders before every text, the empty one included.
    InsensitiveT() = default;
    InsensitiveT(Text newStr) : str_(std::move(newStr)), isNull_(false) { updateFoldingCase(); }
    InsensitiveT(const typename Text::value_type* newStr) : InsensitiveT(Text(newStr)) {}

    const Text& str() const { return str_; }
    const Text& toString() const { return str_; }
    /// The text in lower case.
    const Text& foldingCase() const { return folded_ ? *folded_ : str_; }

    /// Code-point order of the lower-cased texts.
    std::weak_ordering operator<=>(const InsensitiveT& b) const {
        if (isNull_ || b.isNull_) return b.isNull_ <=> isNull_;
        if constexpr (std::is_same_v<Text, std::u16string>) {
            return toUTF32(foldingCase()) <=> toUTF32(b.foldingCase());  // Surrogates are out of code-point order.
        } else {
            return foldingCase() <=> b.foldingCase();
        }
    }
    bool operator==(const InsensitiveT& b) const { return isNull_ == b.isNull_ && foldingCase() == b.foldingCase(); }

    /// The whole, one element, or the elements from `x` up to but not including `y`. Raises "Invalid index".
    InsensitiveT opSlice() const { return *this; }
    typename Text::value_type opSlice(std::size_t x) const {
        if (x >= str_.size()) throw Exception("Invalid index");
        return str_[x];
    }
    InsensitiveT opSlice(std::size_t x, std::size_t y) const {
        if (x > y || y > str_.size()) throw Exception("Invalid index");
        return str_.substr(x, y - x);
    }

private:
    void updateFoldingCase() {
        if (Text lower = transcode<Text>(str_, toUniLower); lower != str_) folded_ = std::move(lower);
    }

    Text str_;
    std::optional<Text> folded_;  // Only when it differs from `str_`.
    bool isNull_ = true;
};

using Insensitive = InsensitiveT<std::string>;

}  // namespace quillmoor

template <class Text>
struct std::hash<quillmoor::InsensitiveT<Text>> {
    std::size_t operator()(const quillmoor::InsensitiveT<Text>& key) const { return hash<Text>()(key.foldingCase()); }
};
