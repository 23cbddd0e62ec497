// The config constants: colours, the state keys interned in their fixed order, and the per-item cases.
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigConst.h"
#include "config/ConfigKeyNotFound.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "support/EngineHarness.h"
#include "tables/TableTestSupport.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

// Checks the colours, interned keys and per-id rules of ConfigConst against values written out
// here, so a changed constant fails a test. Each test builds an EngineHarness before it asks for
// anything. Data from outside the constants comes in two ways: the overlay test installs an
// ItemLookups subclass that answers with sprite keys, and the death effect test registers small
// JSON tables of unit and building rows.
TEST(ConfigConstTest, QualityColoursInBothForms) {
    eng::test::EngineHarness h;
    const char* hex[] = {"FFFFFF", "5AFB31", "00A6DE", "AD6DF7", "FFEB00", "FF0000"};
    // The loop below indexes both ends of a six-entry table, so a wrong size has to stop the test
    // here.
    ASSERT_EQ(ConfigConst::QualityColor().size(), 6u);
    ASSERT_EQ(ConfigConst::QualityColor2().size(), 6u);
    for (int q = 0; q < 6; ++q) {
        // Position and enum number must agree: entry q is keyed by the QualityType of value q.
        EXPECT_EQ(ConfigConst::QualityColor().At(q).first, static_cast<QualityType>(q)) << "White to Red";
        EXPECT_EQ(ConfigConst::QualityColor().At(q).second, hex[q]);
    }
    // The floats are the hex bytes over 255: 5A is 90 and 90 / 255 = 0.3529, FB is 251 and gives
    // 0.9843, 31 is 49 and gives 0.1922.
    const eng::Color green = *ConfigConst::QualityColor2().Find(QualityType::Green);
    EXPECT_FLOAT_EQ(green.r, 0.3529412f);
    EXPECT_FLOAT_EQ(green.g, 0.9843137f);
    EXPECT_FLOAT_EQ(green.b, 0.19215687f);
    EXPECT_EQ(green.a, 1.0f);
    EXPECT_EQ(*ConfigConst::QualityColor2().Find(QualityType::White), eng::Color(1, 1, 1, 1));
}

TEST(ConfigConstTest, TheStateKeysAreInternedInTheirOrderAndShareTheStringMap) {
    for (int run = 0; run < 2; ++run) {  // a reset of the global state interns them again alike
        eng::test::EngineHarness h;
        // Gives the base to count from. Had the constants been interned earlier, their keys would
        // not come right after this one.
        const int32_t before = GetStringMapKey("static");  // a key taken before the constants
        // A braced list is evaluated left to right, so the accessors are called in the order
        // written.
        const int32_t keys[] = {ConfigConst::STATE_DESTROY_KEY(),      ConfigConst::STATE_DESTROY_WALL_KEY(),
                                ConfigConst::DEFENCE_PLATFORM_350(),   ConfigConst::DEFENCE_PLATFORM_350_h(),
                                ConfigConst::DEFENCE_PLATFORM_351(),   ConfigConst::DEFENCE_PLATFORM_352(),
                                ConfigConst::DEFENCE_PLATFORM_352_h(), ConfigConst::DEFENCE_PLATFORM_353()};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(keys[i], before + 1 + i) << run << " " << i;
        }
        // Interning the same text again has to give back the existing key, not a ninth one.
        EXPECT_EQ(GetStringMapKey("level_state_351"), ConfigConst::DEFENCE_PLATFORM_351());
        EXPECT_EQ(GetStringMapValue(ConfigConst::STATE_DESTROY_KEY()), "destroyed");
        EXPECT_EQ(ConfigConst::BUILDING_TO_UNIT_MINE(), 10000);
        EXPECT_EQ(ConfigConst::BUILDING_TO_UNIT_PRISM_TOWER(), 10001);
    }
}

// Sprite keys of the battle world: overlay n is 100 + n.
class Overlays : public ItemLookups {
public:
    int32_t GetBuildingDestroyedSprite(int32_t n) override { return 100 + n; }
};

TEST(ConfigConstTest, DestroyedOverlaysOfBuildingKinds) {
    eng::test::EngineHarness h;
    ItemLookups::Install(std::make_shared<Overlays>());
    struct Case {
        int32_t id;
        bool overlay;
        int32_t key;
        float scale;
    };
    // Ids 10 and 1 share overlay 2 but differ in scale, so key and scale are checked apart.
    // Without an overlay, as for 24, both are 0.
    const Case cases[] = {{14, true, 103, 1.0f},
                          {17, true, 101, 0.5f},
                          {24, false, 0, 0.0f},
                          {10, true, 102, 0.5f},
                          {1, true, 102, 1.0f}};
    for (const Case& c : cases) {
        const DestroyState s = ConfigConst::GetDestroyStateKey(c.id);
        EXPECT_EQ(s.hasOverlay, c.overlay) << c.id;
        EXPECT_EQ(s.spriteKey, c.key) << c.id;
        EXPECT_EQ(s.scale, c.scale) << c.id;
    }
}

TEST(ConfigConstTest, DeathEffectsAndOffsets) {
    eng::test::EngineHarness h;
    ASSERT_TRUE(Registered<JCUnit>(R"({"unit":{"301":{"id":301,"suicide":1},"302":{"id":302,"suicide":0}}})"));
    // The models decide here, not the row ids: 12 has model 17 and gives 725, 13 has model 10 and
    // gives 723.
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"12":{"id":12,"model":17},"13":{"id":13,"model":10}}})"));
    EXPECT_EQ(ConfigConst::GetDeathEffect(301), 725);
    EXPECT_EQ(ConfigConst::GetDeathEffect(302), 0);
    EXPECT_EQ(ConfigConst::GetDeathEffect(12), 725);
    EXPECT_EQ(ConfigConst::GetDeathEffect(13), 723);
    EXPECT_EQ(ConfigConst::GetDeathEffect(6001), 0) << "a hero reads no table";
    EXPECT_THROW((void)ConfigConst::GetDeathEffect(303), ConfigKeyNotFound);
    EXPECT_TRUE(ConfigConst::IsNormalHero(7998));
    EXPECT_FALSE(ConfigConst::IsNormalHero(7999));
    EXPECT_EQ(ConfigConst::GetBuildingShootOffset(10), eng::Vector2(0, 23));
    EXPECT_EQ(ConfigConst::GetBuildingShootOffset(23), eng::Vector2(0, 150));
    EXPECT_EQ(ConfigConst::GetBuildingShootOffset(24), eng::Vector2(0, 0));
    struct Case {
        int32_t type;
        bool has;
        float y;
    };
    const Case cases[] = {{323, true, 0.2f}, {348, true, 0.2f}, {324, true, 0.3f}, {349, true, 0.3f},
                          {391, true, 0.6f}, {394, true, 0.6f}, {325, false, 0.0f}};
    for (const Case& c : cases) {
        // Starts at (9, 9) to show that the offset is written even when the answer is false: type
        // 325 has to leave (0, 0).
        eng::Vector2 offset(9, 9);
        EXPECT_EQ(ConfigConst::GetAirForceLxjOffset(c.type, offset), c.has) << c.type;
        EXPECT_EQ(offset, eng::Vector2(0, c.y)) << c.type;
    }
}

}  // namespace
}  // namespace wendle::test
