// A program of its own, since it replaces the global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "korrin/lang.hpp"

static int allocations = 0;

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
// Forwards to the version above, so these requests are counted too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

TEST(Token, MatchesWithoutAllocating) {
    // Must not fit a string's internal buffer, or a copy made by matches would go unnoticed.
    const std::string head = "<A name too long for a short string>";
    const std::vector<std::string_view> body(300, "a");
    std::string text;
    for (const std::string_view name : body) text.append(name).append(" ");
    const auto parser =
        korrin::Language::compileGrammar("\"Start Symbol\" = " + head + '\n' + head + " ::= " + text + "|\n")
            ->parseCodeX(text);
    const korrin::Token& root = *parser->parseTreeX;
    // Shows that the replaced operator is in use; without this a count of 0 would prove nothing.
    ASSERT_GT(allocations, 0);

    // Reset after the setup, and the calls finish before the expectation, whose own allocations
    // must not be counted.
    allocations = 0;
    const bool right = root.matches(head, body) && !root.matches(head) && root.firstLeaf()->matches("a");
    EXPECT_EQ(std::pair(right, allocations), std::pair(true, 0));
}
