// The integer pairs: keys in both directions, wrapping arithmetic within the component, and text.
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/datatype/PackedVec2.h"

namespace wendle {
namespace {

TEST(PackedVec2Test, KeysPutXLowAndYHigh) {
    EXPECT_EQ(static_cast<int16_t>(SbyteVec2(-1, 0)), -1);  // x enters with its sign
    EXPECT_EQ(SbyteVec2(int16_t{-1}), SbyteVec2(-1, -1));   // the key's bits: both halves all ones
    EXPECT_EQ(static_cast<int32_t>(ShortVec2(5, -2)), -131'067);
    EXPECT_EQ(ShortVec2(int32_t{-131'067}), ShortVec2(5, -2));
    EXPECT_EQ(static_cast<uint16_t>(ByteVec2(255, 1)), 511);
    EXPECT_EQ(ByteVec2(uint16_t{511}), ByteVec2(255, 1));
    EXPECT_EQ(static_cast<uint32_t>(UshortVec2(1, 2)), 0x2'0001U);
    EXPECT_EQ(static_cast<uint64_t>(UintVec2(1, 2)), 0x2'0000'0001ULL);
    EXPECT_EQ(static_cast<int64_t>(IntVec2(0, 1)), int64_t{1} << 32);
    // A negative x borrows from y, so the key converts back to a different pair.
    EXPECT_EQ(IntVec2(static_cast<int64_t>(IntVec2(-1, 5))), IntVec2(-1, 4));
    // The smallest pair's key wraps within 64 bits.
    EXPECT_EQ(static_cast<int64_t>(IntVec2::MinValue), 9'223'372'034'707'292'160);
    EXPECT_EQ(static_cast<int16_t>(SbyteVec2::MinValue), 32'640);
}

TEST(PackedVec2Test, ArithmeticWrapsWithinEachComponent) {
    EXPECT_EQ(SbyteVec2(127, 0) + SbyteVec2(1, 0), SbyteVec2(-128, 0));  // no carry into y
    EXPECT_EQ(-SbyteVec2(-128, 3), SbyteVec2(-128, -3));
    EXPECT_EQ(UshortVec2(0, 0) - UshortVec2(1, 0), UshortVec2(65'535, 0));
    EXPECT_EQ(-IntVec2::MinValue, IntVec2::MinValue);
    EXPECT_EQ(ByteVec2(200, 10) + ByteVec2(100, 250), ByteVec2(44, 4));
    EXPECT_EQ(UintVec2(0, 5) - UintVec2(1, 6), UintVec2(0xFFFF'FFFF, 0xFFFF'FFFF));
    EXPECT_TRUE(ShortVec2(1, 2) != ShortVec2(1, 3));
    EXPECT_TRUE(ShortVec2(1, 2) != ShortVec2(0, 2));
    EXPECT_FALSE(ShortVec2(1, 2) != ShortVec2(1, 2));
}

TEST(PackedVec2Test, LimitsAndText) {
    EXPECT_EQ(SbyteVec2::MinValue, SbyteVec2(-128, -128));
    EXPECT_EQ(ByteVec2::MaxValue, ByteVec2(255, 255));
    EXPECT_EQ(ShortVec2::MaxValue, ShortVec2(32'767, 32'767));
    EXPECT_EQ(UshortVec2::MinValue, UshortVec2(0, 0));
    EXPECT_EQ(IntVec2::MaxValue, IntVec2(INT32_MAX, INT32_MAX));
    EXPECT_EQ(UintVec2::MaxValue, UintVec2(UINT32_MAX, UINT32_MAX));

    EXPECT_EQ(ShortVec2(3, -4).ToString(), "<3,-4>");
    EXPECT_EQ(SbyteVec2(-128, 5).ToString(), "<-128,5>");  // numbers, not characters
    EXPECT_EQ(ByteVec2(255, 0).ToString(), "<255,0>");
    EXPECT_EQ(UintVec2::MaxValue.ToString(), "<4294967295,4294967295>");
}

}  // namespace
}  // namespace wendle
