// FastStack: growth, order, the two clears and the debug text.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/datatype/FastStack.h"

namespace wendle {
namespace {

TEST(FastStackTest, DefaultStackHoldsEightThenDoubles) {
    FastStack<int> stack;
    EXPECT_EQ(stack.Capacity, FastStack<int>::DefaultCapacity);
    for (int i = 0; i < 8; ++i) {
        stack.Push(i);
    }
    EXPECT_EQ(stack.Capacity, 8);
    stack.Push(8);
    EXPECT_EQ(stack.Capacity, 16);
    // Capacity is a field of its own and has to be kept equal to the real size of the array at
    // each growth.
    EXPECT_EQ(stack.innerArray.size(), 16U);
    EXPECT_EQ(stack.Count, 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(stack.innerArray[static_cast<size_t>(i)], i);
    }
}

TEST(FastStackTest, GrowthCopiesOnlyLiveElements) {
    FastStack<int> stack(2);
    stack.Push(1);
    stack.Push(2);
    stack.Pop();  // slot 1 still holds 2, but it is no element any more
    stack.EnsureCapacity(5);
    EXPECT_EQ(stack.Capacity, 5);  // max(2 x 2, 5)
    EXPECT_EQ(stack.innerArray[0], 1);
    // A new slot holds the default 0. A 2 here would mean that the whole old array was copied
    // instead of the first Count slots.
    EXPECT_EQ(stack.innerArray[1], 0);
}

TEST(FastStackTest, ZeroCapacityStackGrowsOneTwoFour) {
    // Zero cannot be doubled into room, so the first push has to ask for one slot.
    FastStack<int> stack(0);
    EXPECT_EQ(stack.Capacity, 0);
    const int expected[] = {1, 2, 4, 4};
    for (int i = 0; i < 4; ++i) {
        stack.Push(i);
        EXPECT_EQ(stack.Capacity, expected[i]) << "after push " << i;
    }
}

TEST(FastStackTest, PopIsLastInFirstOutAndPeekDoesNotRemove) {
    FastStack<std::string> stack;
    stack.Push("a");
    stack.Push("b");
    EXPECT_EQ(stack.Peek(), "b");
    EXPECT_EQ(stack.Count, 2);
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(stack[1], "b");  // popped slots keep their element until overwritten
}

TEST(FastStackTest, FastClearKeepsSlotsClearResetsThem) {
    auto item = std::make_shared<int>(7);
    FastStack<std::shared_ptr<int>> stack;
    stack.Push(item);
    stack.Push(item);
    stack.FastClear();
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(stack[0], item);
    // One local owner plus the two slots that FastClear left alone.
    EXPECT_EQ(item.use_count(), 3);
    stack.Clear();
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Capacity, 8);
    EXPECT_EQ(stack.innerArray.size(), 8U);
    // Count was already 0 before Clear, so it must go over the whole array; a loop up to Count
    // would have released nothing.
    EXPECT_EQ(item.use_count(), 1);
    for (const auto& slot : stack.innerArray) {
        EXPECT_EQ(slot, nullptr);
    }
}

TEST(FastStackTest, ToStringListsBottomFirst) {
    FastStack<int> numbers;
    // With no elements there is no separator either, just the type name.
    EXPECT_EQ(numbers.ToString(), "FastStack<int>");
    numbers.Push(1);
    numbers.Push(2);
    numbers.Push(3);
    EXPECT_EQ(numbers.ToString(), "FastStack<int>: 1, 2, 3");

    FastStack<const char*> texts;
    texts.Push("x");
    // A null text is printed as nothing but keeps its place between the separators.
    texts.Push(nullptr);
    texts.Push("y");
    EXPECT_EQ(texts.ToString(), "FastStack<const char*>: x, , y");
}

TEST(FastStackTest, EmptyPopAndPeekRaiseAndLeaveTheStackAsItWas) {
    FastStack<int> stack;
    EXPECT_THROW(stack.Pop(), std::out_of_range);
    EXPECT_THROW((void)stack.Peek(), std::out_of_range);
    // The check has to come before the count is lowered, otherwise the failed Pop would leave -1
    // and the next Push would miss slot 0.
    EXPECT_EQ(stack.Count, 0);
    stack.Push(4);
    EXPECT_EQ(stack.Pop(), 4);
}

TEST(FastStackTest, AccessOutsideTheBackingArrayRaises) {
    // The default array has eight slots, so 7 is the last valid index and 8 the first one outside.
    FastStack<int> stack;
    EXPECT_NO_THROW((void)stack[7]);  // inside the array, beyond Count: not checked against Count
    EXPECT_THROW((void)stack[8], std::out_of_range);
    EXPECT_THROW((void)stack[-1], std::out_of_range);
    // A negative capacity fails in the constructor, with another exception type than a bad index.
    EXPECT_THROW(FastStack<int>(-1), std::length_error);
}

}  // namespace
}  // namespace wendle
