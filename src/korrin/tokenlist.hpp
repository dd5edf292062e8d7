// A view of a list of tokens: a lexer's own, or any array of pointers.
//
// A lexer keeps its tokens side by side in rows of equal length, so its list needs a pointer for each row and not one
// for each token. An array of pointers is the same thing with rows of one.
#pragma once

#include <cstddef>
#include <iterator>
#include <new>
#include <vector>

#include "korrin/token.hpp"

namespace korrin {

/// Borrows what it shows. Its elements are `const Token*`.
class TokenList {
public:
    class Iterator;

    TokenList() = default;
    TokenList(TokenSpan pointers) : TokenList(pointers, 0, pointers.size()) {}
    TokenList(const std::vector<const Token*>& pointers) : TokenList(TokenSpan(pointers)) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Token* front() const { return (*this)[0]; }
    const Token* back() const { return (*this)[size_ - 1]; }
    Iterator begin() const;
    Iterator end() const;

    const Token* operator[](std::size_t index) const {
        const auto* row = reinterpret_cast<const std::byte*>(rows_[index >> rowBits_]);
        const std::size_t column = index & ((std::size_t{1} << rowBits_) - 1);
        return std::launder(reinterpret_cast<const Token*>(row + column * sizeof(Token)));
    }

private:
    friend class Lexer;

    /// `rows` points to the first token of each row, which holds 2 to the power of `rowBits`.
    TokenList(TokenSpan rows, int rowBits, std::size_t size) : rows_(rows), rowBits_(rowBits), size_(size) {}

    TokenSpan rows_;
    int rowBits_ = 0;
    std::size_t size_ = 0;
};

class TokenList::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = const Token*;
    using reference = const Token*;
    using pointer = void;

    Iterator() = default;
    Iterator(TokenList list, std::size_t index) : list_(list), index_(index) {}

    const Token* operator*() const { return list_[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    Iterator operator++(int) { return {list_, index_++}; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

private:
    TokenList list_;
    std::size_t index_ = 0;
};

inline TokenList::Iterator TokenList::begin() const { return {*this, 0}; }
inline TokenList::Iterator TokenList::end() const { return {*this, size_}; }

}  // namespace korrin
