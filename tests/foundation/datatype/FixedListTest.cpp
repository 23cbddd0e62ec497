// The inline fixed-capacity list: appends up to its capacity, refuses the rest, compares by its values.
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/FixedList.h"

namespace wendle {
namespace {

TEST(FixedListTest, AddsUpToItsCapacityAndRefusesTheRest) {
    FixedList<int32_t, 3> list;
    EXPECT_TRUE(list.IsEmpty());
    for (int32_t v : {7, 8, 9}) {
        EXPECT_TRUE(list.Add(v));
    }
    EXPECT_TRUE(list.IsFull());
    EXPECT_FALSE(list.Add(10)) << "full";
    EXPECT_EQ(list.Length(), 3u);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(list.Items().size(), 3u);
    list.Clear();
    EXPECT_EQ(list.Length(), 0u);
    EXPECT_TRUE(list.Add(1));
    EXPECT_EQ(list[0], 1);
}

TEST(FixedListTest, IsPlainDataComparedByItsHeldValues) {
    static_assert(std::is_trivially_copyable_v<FixedList<int32_t, 15>>);
    static_assert(sizeof(FixedList<int32_t, 15>) == 64);
    FixedList<int32_t, 4> a, b;
    a.Add(1);
    a.Add(2);
    b.Add(1);
    EXPECT_NE(a, b);
    b.Add(2);
    EXPECT_EQ(a, b);
    a.Clear();
    a.Add(1);  // slot 1 still holds the 2 from before
    FixedList<int32_t, 4> fresh;
    fresh.Add(1);
    EXPECT_EQ(a, fresh) << "a slot past the length does not count";
}

}  // namespace
}  // namespace wendle
