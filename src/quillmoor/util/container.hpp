// A growable stack with the access that a table-driven parser needs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "quillmoor/util/platform/exception.hpp"

namespace quillmoor {

/// Positions count from the bottom. One that is out of range raises "Invalid index" and changes nothing.
template <class T>
class Stack {
public:
    explicit Stack(std::size_t initialCapacity = 0) : data_(initialCapacity) {}
    Stack(const Stack&) = default;
    Stack& operator=(const Stack&) = default;
    /// Moving leaves `other` empty.
    Stack(Stack&& other) noexcept { *this = std::move(other); }
    Stack& operator=(Stack&& other) noexcept {
        data_ = std::exchange(other.data_, {});
        length_ = std::exchange(other.length_, 0);
        return *this;
    }

    std::size_t length() const { return length_; }
    std::size_t capacity() const { return data_.size(); }

    void push(T item) {
        if (length_ == capacity()) expand();
        data_[length_++] = std::move(item);
    }

    void pop(std::size_t num) {
        require(num <= length_);
        length_ -= num;
    }

    T& operator[](std::size_t i) {
        require(i < length_);
        return data_[i];
    }
    const T& operator[](std::size_t i) const { return const_cast<Stack&>(*this)[i]; }

    /// A view of the positions from `a` up to but not including `b`, good until the next push. `a` must exist.
    std::span<T> opSlice(std::size_t a, std::size_t b) {
        require(a < length_ && a <= b && b <= length_);
        return {data_.data() + a, b - a};
    }
    std::span<const T> opSlice(std::size_t a, std::size_t b) const { return const_cast<Stack&>(*this).opSlice(a, b); }

    /// Drops the elements and their storage.
    void clear() { *this = Stack(); }

    void compact() {
        data_.resize(length_);
        data_.shrink_to_fit();
    }

    /// Calls `visit(element)` or `visit(position, element)` from the bottom up. The first result other than 0 ends
    /// the iteration and is returned.
    template <class Visit>
    int opApply(Visit visit) {
        int result = 0;
        for (std::size_t i = 0; i < length_ && result == 0; ++i) {
            if constexpr (std::is_invocable_v<Visit, std::size_t, T&>) {
                result = visit(i, data_[i]);
            } else {
                result = visit(data_[i]);
            }
        }
        return result;
    }

    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + length_; }

private:
    void expand() { data_.resize(std::max<std::size_t>(2 * capacity(), 1)); }

    static void require(bool inRange) {
        if (!inRange) throwInvalidIndex();
    }
    [[noreturn]] static void throwInvalidIndex() { throw Exception("Invalid index"); }

    std::vector<T> data_;
    std::size_t length_ = 0;
};

}  // namespace quillmoor
