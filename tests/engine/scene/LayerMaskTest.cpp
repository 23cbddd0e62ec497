// The layer name table: built-in names, naming and unnaming, masks, and the reset of the table.
#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "engine/scene/LayerMask.h"

namespace eng {
namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    // The name table is global, so names set by one test would leak into the next. The destructor
    // also runs when an ASSERT ends a test early.
    ~LayerMaskTest() override { ResetGlobalState(); }
};

TEST_F(LayerMaskTest, NamesAndLayersMapBothWays) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Ground"));
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Last"));
    struct Case {
        const char* name;
        int layer;
    };
    // Lookup is case-sensitive, so "ground" misses "Ground". A result of -1 stands for no layer,
    // which is why the reverse lookup below skips it.
    const Case cases[] = {{"Default", 0}, {"UI", 5},      {"Water", 4}, {"Ground", 8},
                          {"Last", 31},   {"ground", -1}, {"", -1},     {"Nowhere", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "") << "unnamed layer";
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Before"));
    EXPECT_TRUE(LayerMask::SetLayerName(8, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1) << "unnamed again";
}

TEST_F(LayerMaskTest, MasksSetOneBitPerKnownName) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Ground"));
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Last"));
    // Default is bit 0 and UI bit 5: 1 + 32 = 33 = 0x21.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 0x21);
    // An unknown name adds no bit, leaving 1 << 8 = 256.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Nowhere"}), 256);
    // Layer 31 is the sign bit of the int mask, so the value is compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(LayerMask::GetMask({"Last"})), 0x80000000u);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    EXPECT_TRUE(LayerMask::Contains(256, 8));
    EXPECT_FALSE(LayerMask::Contains(256, 9));
    // -1 has all 32 bits set, so only a range check can reject layers 32 and -1 below.
    EXPECT_TRUE(LayerMask::Contains(-1, 31));
    EXPECT_FALSE(LayerMask::Contains(-1, 32)) << "no bit beyond layer 31";
    EXPECT_FALSE(LayerMask::Contains(-1, -1));
}

TEST_F(LayerMaskTest, AResetRestoresTheBuiltInNames) {
    // Covers both kinds of change: a built-in name replaced and a new one added.
    ASSERT_TRUE(LayerMask::SetLayerName(0, "Renamed"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Extra"));
    ResetGlobalState();
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::NameToLayer("Extra"), -1);
}

}  // namespace
}  // namespace eng
