// The placement helpers: group spreads by selection range, the attackers' fan around a target
// with the battle's draws and the map's obstacles, building footprints, and the small conversions.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "ecs/common/CommonsExtension.h"
#include "ecs/common/CommonUtils.h"
#include "ecs/core/BattleWorldHook.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;

class CommonUtilsTest : public ::testing::Test {
protected:
    void AddItem(int32_t id, int32_t selectedRange) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->selectedRange = selectedRange;
        Config::AddItem(id, std::move(item));
    }
    eng::test::EngineHarness h;
};

// A battle whose draws and grid the test sets.
class FakeBattle final : public BattleWorldHook {
public:
    eng::ecs::Entity GetEntity(int64_t, bool) const override { return {}; }
    bool HasSceneGrid() const override { return sceneGrid; }
    float NextFloat(float max, uint16_t uniqueId) override {
        lastMax = max;
        lastUnique = uniqueId;
        return draw;
    }
    bool sceneGrid = true;
    float draw = 0;
    float lastMax = -1;
    uint16_t lastUnique = 0;
};

// A map whose every cell is an obstacle, or none.
class FakeGrid final : public MapGridHook {
public:
    bool IsObstacle(float, float) const override { return blocked; }
    bool blocked = false;
};

// The bearing in degrees of world point `w` seen from world point `centre`, in iso coordinates.
float IsoBearing(Vector2 centre, Vector2 w) {
    const Vector2 c{centre.y + centre.x / 2, centre.y - centre.x / 2};
    const Vector2 a{w.y + w.x / 2, w.y - w.x / 2};
    return std::atan2(a.y - c.y, a.x - c.x) * 57.29578f;
}

TEST_F(CommonUtilsTest, GroupSpotsRepeatEvery28AndSpreadBySelectionRange) {
    const Vector2 first = CommonUtils::MoveToOffset(0, {10, 10}, 1);
    EXPECT_FLOAT_EQ(first.x, 10.4f);
    EXPECT_FLOAT_EQ(first.y, 10.0f);
    EXPECT_EQ(CommonUtils::MoveToOffset(0, {10, 10}, 29), first);
    EXPECT_EQ(CommonUtils::MoveToOffset(0, {10, 10}, -27), first);  // a negative index still picks a spot
    EXPECT_EQ(CommonUtils::SEARCH_PATTERN[27], (eng::Vector2Int{-2, 2}));
    struct Case {
        int32_t selectedRange, radius;
    };
    const Case cases[] = {{47, 2}, {48, 3}, {61, 3}, {62, 4}, {106, 4}, {107, 6}, {0, 2}};
    int32_t id = 900;
    for (const Case& c : cases) {
        AddItem(id, c.selectedRange);
        EXPECT_EQ(CommonUtils::MoveToOffsetRadius(id), c.radius) << c.selectedRange;
        const Vector2 spot = CommonUtils::MoveToOffset(id, {0, 0}, 20);  // (0, -3)
        EXPECT_FLOAT_EQ(spot.y, static_cast<float>(c.radius * -3) * 0.1f);
        ++id;
    }
    EXPECT_EQ(CommonUtils::MoveToOffsetRadius(12345), 4);  // no row
    EXPECT_EQ(CommonUtils::MoveToOffsetRadius(-5), 4);
}

TEST_F(CommonUtilsTest, AttackersFanOutSixDegreesEitherSide) {
    FakeBattle battle;
    battle.sceneGrid = false;
    BattleWorldHook::Register(&battle);
    const Vector2 centre{0, 0};
    const Vector2 attacker{2, 3};
    const float base = IsoBearing(centre, attacker);
    float bearing[4];
    for (int i = 0; i < 4; ++i) {
        const auto [valid, w] = CommonUtils::RectifyAttackPosition(i, attacker, centre, 7);
        EXPECT_TRUE(valid);
        bearing[i] = IsoBearing(centre, w);
    }
    EXPECT_FLOAT_EQ(bearing[0], bearing[1]);
    EXPECT_NEAR(bearing[0], base, 1.0f);  // the bearing is truncated to whole degrees
    EXPECT_NEAR(bearing[2] - bearing[0], 6.0f, 1e-3f);
    EXPECT_NEAR(bearing[3] - bearing[0], -6.0f, 1e-3f);
    EXPECT_EQ(battle.lastMax, 0.2f);
    EXPECT_EQ(battle.lastUnique, 7);
    const int32_t fan[] = {0, 0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 0};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(CommonUtils::FanOffset(i), fan[i]) << i;
    }
    BattleWorldHook::Register(nullptr);
}

TEST_F(CommonUtilsTest, TheDrawShortensTheDistanceAndTheGridDecidesValidity) {
    FakeBattle battle;
    battle.draw = 0.2f;
    BattleWorldHook::Register(&battle);
    FakeGrid grid;
    MapGridHook::Install(&grid);
    // Iso (3, 0) from the target at the origin: 3 iso units, shortened by the draw.
    const Vector2 attacker{3, 1.5f};
    auto [valid, w] = CommonUtils::RectifyAttackPosition(0, attacker, {0, 0}, 1);
    EXPECT_TRUE(valid);
    const Vector2 iso{w.y + w.x / 2, w.y - w.x / 2};
    EXPECT_NEAR(std::sqrt(iso.x * iso.x + iso.y * iso.y), 2.8f, 1e-4f);
    grid.blocked = true;
    EXPECT_FALSE(CommonUtils::RectifyAttackPosition(0, attacker, {0, 0}, 1).first);
    battle.sceneGrid = false;  // a battle without the map's grid takes every place
    EXPECT_TRUE(CommonUtils::RectifyAttackPosition(0, attacker, {0, 0}, 1).first);
    BattleWorldHook::Register(nullptr);
    EXPECT_FALSE(CommonUtils::RectifyAttackPosition(0, attacker, {0, 0}, 1).first);
    MapGridHook::Install(nullptr);
    EXPECT_TRUE(CommonUtils::RectifyAttackPosition(0, attacker, {0, 0}, 1).first);
}

TEST_F(CommonUtilsTest, BuildingFootprintsCentredOrEndingAtThePosition) {
    EXPECT_EQ(CommonUtils::GetBuildingIsoRect(17, {5, 5}, 2), (eng::Rect{4, 4, 2, 2}));  // pivot in the centre
    EXPECT_EQ(CommonUtils::GetBuildingIsoRect(1, {5, 5}, 2), (eng::Rect{3, 3, 2, 2}));
}

TEST_F(CommonUtilsTest, CommonsExtensionConversions) {
    const eng::Vector3Int data{7, 8, 9};
    const int32_t expected[] = {0, 7, 8, 9, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CommonsExtension::GetValue(data, i), expected[i]) << i;
    }
    EXPECT_EQ(CommonsExtension::GetValue(data, -1), 0);
    const Vector2 cut = CommonsExtension::ToFFloat({1.23456f, -1.23456f});
    EXPECT_FLOAT_EQ(cut.x, 1.234f);
    EXPECT_FLOAT_EQ(cut.y, -1.234f);
    EXPECT_TRUE(CommonsExtension::BitBuff(6, 2));
    EXPECT_FALSE(CommonsExtension::BitBuff(6, 1));
    EXPECT_FALSE(CommonsExtension::BitBuff(-2, 2));  // a negative flag is no flag
    EXPECT_TRUE(CommonsExtension::BitBuff(int64_t{1} << 40, int64_t{1} << 40));
}

}  // namespace
}  // namespace wendle::test
