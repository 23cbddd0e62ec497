// Shared empty arrays are one object per element type.
#include <gtest/gtest.h>

#include "foundation/datatype/EmptyArray.h"

namespace wendle {
namespace {

TEST(EmptyArrayTest, OneSharedZeroLengthArrayPerType) {
    EXPECT_EQ(&EmptyArray<int>::Get(), &EmptyArray<int>::Get());
    EXPECT_TRUE(EmptyArray<int>::Get().empty());
    EXPECT_NE(static_cast<const void*>(&EmptyArray<int>::Get()),
              static_cast<const void*>(&EmptyArray<unsigned>::Get()));
    EXPECT_EQ(&EmptyArray2D<int>::Get(), &EmptyArray2D<int>::Get());
    EXPECT_TRUE(EmptyArray2D<int>::Get().empty());
}

}  // namespace
}  // namespace wendle
