/*
 * Tests the Stack container and a set of helper functions for sequences. The Stack cases cover
 * growth, moves, range checks and iteration by callback. The sequence cases check the order in
 * which elements and arguments reach the callback, using operations such as subtraction where a
 * different order would change the result.
 */
#include "quillmoor/util/container.hpp"

#include <map>

#include "quillmoor/util/array.hpp"
#include "quillmoor/util/functional.hpp"
#include "support/support.hpp"

namespace quillmoor {
namespace {

TEST(Stack, DoublesAndKeepsItsElements) {
    Stack<int> stack(0);
    std::vector<std::size_t> capacities;
    for (int i = 0; i < 5; ++i) {
        stack.push(i);
        capacities.push_back(stack.capacity());
    }
    // An empty stack grows to one element and then doubles: the third push goes from 2 to 4, the
    // fifth from 4 to 8.
    EXPECT_THAT(capacities, ElementsAre(1, 2, 4, 4, 8));

    stack[1] = 9;
    stack.pop(2);
    EXPECT_THAT(stack.opSlice(1, 3), ElementsAre(9, 2));
    // Popping keeps the storage; compact() cuts it to the three elements left, and clear() gives
    // it up.
    EXPECT_EQ(stack.capacity(), 8);
    stack.compact();
    EXPECT_EQ(stack.capacity(), 3);
    stack.clear();
    EXPECT_EQ(stack.capacity() + stack.length(), 0);
}

TEST(Stack, IsEmptyAndUsableOnceMovedFrom) {
    Stack<int> first(4);
    first.push(1);
    Stack<int> second = std::move(first);
    ASSERT_EQ(first.length(), 0);
    first.push(2);
    first = std::move(second);
    ASSERT_EQ(second.length(), 0);
    second.push(3);
    EXPECT_EQ(std::pair(first[0], Stack(second)[0]), std::pair(1, 3));
}

TEST(Stack, RefusesPositionsOutOfRange) {
    // Room for eight but only two elements pushed: positions are checked against the length, not
    // the capacity. The start of a slice must lie below the length, so even the empty slice at the
    // end is refused.
    Stack<int> stack(8);
    EXPECT_RAISES(Exception, stack.opSlice(0, 0), "Invalid index");
    stack.push(1);
    stack.push(2);
    EXPECT_RAISES(Exception, stack[2], "Invalid index");
    EXPECT_RAISES(Exception, stack.pop(3), "Invalid index");
    EXPECT_RAISES(Exception, stack.opSlice(2, 2), "Invalid index");
    EXPECT_RAISES(Exception, stack.opSlice(0, 3), "Invalid index");
    EXPECT_RAISES(Exception, stack.opSlice(1, 0), "Invalid index");
    EXPECT_EQ(stack.length(), 2);
}

TEST(Stack, IterationStopsAtTheTopOrTheFirstResult) {
    Stack<int> stack(8);
    for (const int value : {5, 6, 7, 8}) stack.push(value);
    stack.pop(1);
    std::vector<int> seen;
    // The callback takes its element by reference and raises it in place, so the second pass sees
    // 6 and 7. That pass ends at the first result other than zero and hands it back.
    EXPECT_EQ(stack.opApply([&](int& value) { return seen.push_back(value++), 0; }), 0);
    EXPECT_EQ(stack.opApply([&](std::size_t i, int value) { return seen.push_back(value), i == 1 ? 4 : 0; }), 4);
    EXPECT_THAT(seen, ElementsAre(5, 6, 7, 6, 7));
}

TEST(Sequences, MapAndFoldInOrder) {
    const std::vector<int> list{8, 2, 1};
    EXPECT_THAT(map(list, toText<int>), ElementsAre("8", "2", "1"));
    EXPECT_EQ(reduceTo<std::string>(list, [](const std::string& text, int n) { return text + toText(n); }), "821");
    EXPECT_EQ(quillmoor::reduce(list, std::minus()), 5);
    // With a start value the fold is 20 - 8 - 2 - 1 = 9; without one the first element takes that
    // role, giving 5.
    EXPECT_EQ(quillmoor::reduce(list, 20, std::minus()), 9);
    EXPECT_EQ(reduceMin(std::vector{3u, 1u, 2u}), 1);
    EXPECT_EQ(reduceMin({}), 0);
    const std::map<std::string, std::string> entries{{"id", "7"}, {"name", "x"}};
    // The function receives the value first and the key second.
    EXPECT_THAT(mapAAtoA(entries, std::plus()), ElementsAre("7id", "xname"));
}

TEST(Sequences, GroupIntoRunsAndSortTheArgument) {
    // A new run begins where this returns true. Sorted, the values are 1, 2, 2, 3, 7, so the
    // repeated 2 stays inside the run 1 to 3 and 7 stands alone.
    const auto gap = [](int previous, int next) { return next > previous + 1; };
    std::vector<int> values{7, 3, 1, 2, 2};
    EXPECT_THAT(toRangedPairs(values, gap), ElementsAre(std::pair(1, 3), std::pair(7, 7)));
    EXPECT_THAT(values, ElementsAre(1, 2, 2, 3, 7));
    values.clear();
    EXPECT_THAT(toRangedPairs(values, gap), IsEmpty());
}

}  // namespace
}  // namespace quillmoor
