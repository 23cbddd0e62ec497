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
constexpr auto kFrom = GetSafteIndexFrom::Unit;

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
    EXPECT_EQ(CE::GetSafteIndexValue(std::vector<int64_t>{3000000000}, 0, kFrom, 1), 3000000000);
}

TEST(CollectionsExtensionTest, ASquareTooLargeForAnIntWrapsInsteadOfOverflowing) {
    const std::vector<int32_t> huge = {std::numeric_limits<int32_t>::max()};
    EXPECT_EQ(CE::GetSafteIndexValue(huge, 0, kFrom, 1, true), 1) << "(2^31 - 1)^2 modulo 2^32";
    const std::vector<int32_t> negative = {-70000};
    EXPECT_EQ(CE::GetSafteIndexValue(negative, 0, kFrom, 1, true), static_cast<int32_t>(4900000000u % 4294967296u));
}

}  // namespace
}  // namespace wendle
