// The safe per-level reads: absent, empty, negative and past-the-end indexes, and the squared forms.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/battle/CollectionsExtension.h"

namespace wendle {
namespace {

using CE = CollectionsExtension;
constexpr auto kFrom = GetSafteIndexFrom::Unit_attackRange;

TEST(CollectionsExtensionTest, ReadsTheLevelOrTheLastAndZeroWithoutOne) {
    const std::vector<int32_t> ranges = {300, 500};
    struct Case {
        int32_t index;
        int32_t value, square;
    };
    const Case cases[] = {{0, 300, 90000}, {1, 500, 250000}, {5, 500, 250000}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CE::GetSafteIndexValue(ranges, c.index, kFrom, 1), c.value) << c.index;
        EXPECT_EQ(CE::GetSafteIndexValue(ranges, c.index, kFrom, 1, true), c.square) << c.index;
    }
    EXPECT_EQ(CE::GetSafteIndexValue(static_cast<const std::vector<int32_t>*>(nullptr), 0, kFrom, 1), 0);
    EXPECT_EQ(CE::GetSafteIndexValue(std::shared_ptr<std::vector<int32_t>>(), 0, kFrom, 1), 0);
    EXPECT_EQ(CE::GetSafteIndexValue(std::vector<int32_t>{}, 0, kFrom, 1), 0);
    EXPECT_EQ(CE::GetSafteIndexValue(std::make_shared<std::vector<int32_t>>(ranges), 9, kFrom, 1), 500);
    EXPECT_FLOAT_EQ(CE::GetSafteIndexValue(std::vector<float>{1.5f, 2.5f}, 3, kFrom, 1, true), 6.25f);
    // A 64-bit element gives its low 32 bits.
    EXPECT_EQ(CE::GetSafteIndexValue(std::vector<int64_t>{3000000000}, 0, kFrom, 1), -1294967296);
    EXPECT_EQ(CE::GetSafteIndexValue(std::vector<int64_t>{(int64_t{1} << 32) + 7}, 0, kFrom, 1, true), 49);
    const std::vector<int32_t> levels = {5, 7, 9};
    EXPECT_EQ(CE::GetSafteIndexValue(levels, 10, kFrom, 1), 9);
    EXPECT_EQ(CE::GetSafteIndexValue(levels, 10, kFrom, 1, true), 81);
    EXPECT_EQ(CE::GetSafteIndexValue(levels, -1, kFrom, 1), 0);
}

TEST(CollectionsExtensionTest, FixedFormsPadWithZerosAndCutAtTheirSize) {
    const std::vector<int32_t> two = {1, 2};
    EXPECT_EQ(CE::ToInt2(two), (eng::Vector2Int{1, 2}));
    EXPECT_EQ(CE::ToInt3(two), (eng::Vector3Int{1, 2, 0}));
    EXPECT_EQ(CE::ToInt4(std::vector<int32_t>{1, 2, 3, 4, 5}), (eng::Vector4Int{1, 2, 3, 4}));
    EXPECT_EQ(CE::ToInt2(std::vector<float>{1.5f}), (eng::Vector2{1.5f, 0}));
    EXPECT_EQ(CE::ToInt3(std::vector<float>{1, 2, 3, 4}), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(CE::ToInt4(std::vector<float>{}), (eng::Vector4{0, 0, 0, 0}));
    EXPECT_EQ(CE::ToInt3(static_cast<const std::vector<int32_t>*>(nullptr)), (eng::Vector3Int{0, 0, 0}));
}

TEST(CollectionsExtensionTest, FixedBytesKeepUpTo31ValuesInOrder) {
    EXPECT_TRUE(CE::ToFixedBytes128(nullptr).IsEmpty());
    const std::vector<int32_t> few = {4, 5, 6};
    const FixedBytes128IntList got = CE::ToFixedBytes128(few);
    ASSERT_EQ(got.Length(), 3u);
    EXPECT_EQ(got[2], 6);
    static_assert(sizeof(FixedBytes128IntList) == 128);
    // Past 31 values the rest are cut (and logged), never written past the list.
    std::vector<int32_t> many(40);
    for (size_t i = 0; i < many.size(); ++i) {
        many[i] = static_cast<int32_t>(i);
    }
    const FixedBytes128IntList cut = CE::ToFixedBytes128(many);
    ASSERT_EQ(cut.Length(), 31u);
    EXPECT_EQ(cut[30], 30);
}

TEST(CollectionsExtensionTest, ASquareTooLargeForAnIntWrapsInsteadOfOverflowing) {
    const std::vector<int32_t> huge = {std::numeric_limits<int32_t>::max()};
    EXPECT_EQ(CE::GetSafteIndexValue(huge, 0, kFrom, 1, true), 1) << "(2^31 - 1)^2 modulo 2^32";
    const std::vector<int32_t> negative = {-70000};
    EXPECT_EQ(CE::GetSafteIndexValue(negative, 0, kFrom, 1, true), static_cast<int32_t>(4900000000u % 4294967296u));
}

}  // namespace
}  // namespace wendle
