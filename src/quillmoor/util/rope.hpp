// A text that is joined to another without being copied.
#pragma once

#include <list>
#include <string>
#include <utility>

namespace quillmoor {

/// Wrapping a text in a prefix and a suffix again and again takes linear time, where a string takes quadratic.
/// Move a rope to where it is going: a copy costs what a string's would.
class Rope {
public:
    Rope() = default;
    Rope(std::string text) {
        if (!text.empty()) pieces_.push_back(std::move(text));
    }
    Rope(const char* text) : Rope(std::string(text)) {}

    bool empty() const { return pieces_.empty(); }

    std::string toString() const {
        std::string text;
        for (const std::string& piece : pieces_) text += piece;
        return text;
    }

    Rope& operator+=(Rope tail) {
        pieces_.splice(pieces_.end(), tail.pieces_);
        return *this;
    }
    friend Rope operator+(Rope head, Rope tail) { return std::move(head += std::move(tail)); }

private:
    std::list<std::string> pieces_;  // None is empty.
};

}  // namespace quillmoor
