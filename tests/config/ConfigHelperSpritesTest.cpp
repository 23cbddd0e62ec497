// The unit sprite caches: facing tables, sprites and clips of states, display types, shoot rings
// and the animation questions, from item property records.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/battle/UnitECSData.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "legacy/GamePropText.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using Display = ItemSprite_DisplayType;

// Holds the harness for the tests of ConfigHelper's sprite data. A test either builds items and
// states by hand or has Config::ReadGameProp read them from property lines, then runs one parse
// step and looks at the maps of UnitECSData. Those maps are keyed by state, by state and sprite,
// or by state, sprite and frame, and 7 serves as the state key wherever a test calls the parser
// directly. A new harness per test matters, since the pools are shared and the first test expects
// them not yet initialised.
class ConfigHelperSpritesTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
};

// A state with `frames` frames and `children` child states of one frame each.
std::shared_ptr<STATE_DATA> State(int frames, int children = 0) {
    auto s = std::make_shared<STATE_DATA>();
    for (int i = 0; i < frames; ++i) {
        FRAME_DATA f;
        // Only nX differs between frames, so a clip's rectangle tells which frame it came from.
        f.nX = 10 * i;
        f.nY = 5;
        f.nWidth = 40;
        f.nHeight = 30;
        f.nOX = 2;
        f.nOY = 3;
        f.nOW = 44;
        f.nOH = 36;
        s->frameList.push_back(f);
    }
    for (int i = 0; i < children; ++i) {
        // Children are made without children of their own, so the tree is one level deep.
        s->childStateList.push_back(State(1));
    }
    return s;
}

// Stores the state under "static", the name ParseShootPoints needs to find.
Item ItemOf(int32_t id, int32_t loopLength, std::shared_ptr<STATE_DATA> state) {
    Item item;
    item.id = id;
    item.loopLength = loopLength;
    item.m_data.stateList["static"] = std::move(state);
    return item;
}

// A line with loop length, radii and shoot point set.
PropLine Unit(int id, int loop, int rx, int ry, int sx, int sy) {
    // The numbers are columns of the property line. Note the crossed order: radius X is column 14
    // and radius Y column 13.
    PropLine l(id);
    l.Set(10, std::to_string(loop)).Set(14, std::to_string(rx)).Set(13, std::to_string(ry));
    l.Set(15, std::to_string(sx)).Set(4, std::to_string(sy));
    return l;
}

TEST_F(ConfigHelperSpritesTest, InitBuildsTheFacingTablesOnce) {
    EXPECT_FALSE(ConfigHelper::inited());
    ConfigHelper::Init();
    ASSERT_TRUE(ConfigHelper::inited());
    const auto& towards = ConfigHelper::TowardsPool();
    ASSERT_EQ(towards.size(), 3u);
    // In all three tables 99 stands five eighths of the way in: at 10 of 16, 20 of 32 and 40 of
    // 64.
    const auto& t16 = towards.at(16);
    ASSERT_EQ(t16.Length(), 16u);
    EXPECT_EQ(t16[10], 99);
    EXPECT_EQ(t16[5], -4);
    EXPECT_EQ(t16[15], 8);
    const auto& t32 = towards.at(32);
    ASSERT_EQ(t32.Length(), 32u);
    EXPECT_EQ(t32[20], 99);
    EXPECT_EQ(t32[31], 14);
    const auto& t64 = towards.at(64);
    ASSERT_EQ(t64.Length(), 64u);
    struct Entry {
        size_t at;
        int8_t v;
    };
    // Samples both ends and the places where a run of values breaks off, such as 16 to 17 and 39
    // to 41.
    for (Entry e : {Entry{0, 25},
                    {16, 9},
                    {17, -10},
                    {39, -32},
                    {40, 99},
                    {41, -1},
                    {47, -7},
                    {48, 8},
                    {56, 0},
                    {57, 32},
                    {63, 26}}) {
        EXPECT_EQ(t64[e.at], e.v) << e.at;
    }
    const auto& angles = ConfigHelper::AngleOfPerTowardPool();
    // A full turn over the number of facings, rounded to one decimal: 360 / 16 = 22.5, 360 / 32 =
    // 11.25 gives 11.2, and 360 / 64 = 5.625 gives 5.6.
    EXPECT_EQ(angles.at(16), 22.5f);
    EXPECT_EQ(angles.at(32), 11.2f) << "halves round to the even digit";
    EXPECT_EQ(angles.at(64), 5.6f);
    // A second call must not append to the tables.
    ConfigHelper::Init();
    EXPECT_EQ(ConfigHelper::TowardsPool().at(16).Length(), 16u);
}

TEST_F(ConfigHelperSpritesTest, ABuildingStateDrawsItsChildStatesAUnitStateDoesNot) {
    const Item building = ItemOf(11, 1, State(2, 2));
    const Item unit = ItemOf(301, 1, State(2, 2));
    // One state, three sprites (its own and two children) and four frames (2 + 1 + 1).
    EXPECT_EQ(ConfigHelper::GetUnitCount(building), std::make_tuple(1, 3, 4));
    UnitECSData b(1, 3, 4), u(1, 3, 4);
    ConfigHelper::ParseStateSprite(b, building, *building.getState("static"), 7);
    ConfigHelper::ParseStateSprite(u, unit, *unit.getState("static"), 7);
    EXPECT_EQ(b.stateSpriteCountMap.at(7), 3);
    for (int sprite = 0; sprite < 3; ++sprite) {
        EXPECT_EQ(b.stateSpriteFrameCountMap.at({7, sprite}), sprite == 0 ? 2 : 1) << sprite;
        EXPECT_TRUE(b.stateSpriteDisplayMap.count({7, sprite})) << sprite;
    }
    EXPECT_EQ(b.stateSpriteFrameClipDataMap.size(), 4u);
    // The same state under a unit id keeps just its own sprite and two frames; the children are
    // passed over.
    EXPECT_EQ(u.stateSpriteCountMap.at(7), 1);
    EXPECT_EQ(u.stateSpriteFrameCountMap.size(), 1u);
    EXPECT_EQ(u.stateSpriteFrameClipDataMap.size(), 2u);
}

TEST_F(ConfigHelperSpritesTest, AStateWithoutFramesIsOneStillClip) {
    struct Case {
        int32_t id;
        float pivotY;
    };
    for (Case c : {Case{46, 0.6f}, {47, 0.6f}, {51, 0.5f}, {24, 0.5f}, {11, 1.0f}, {301, 1.0f}}) {
        auto s = State(0);
        s->nX = 1;
        s->nY = 2;
        s->nWidth = 30;
        s->nHeight = 20;
        s->nOX = 4;
        s->nOY = 6;
        s->nOW = 33;
        s->nOH = 22;
        // Values on both sides of 1, so the lower bound on the scale is tested as well as a scale
        // that passes through.
        s->fScale = c.id == 11 ? 1.5f : 0.5f;
        s->nOffsetX = 3;
        s->nOffsetY = 8;
        const Item item = ItemOf(c.id, 1, s);
        UnitECSData d(1, 1, 1);
        // With no frame list, the rectangle and source size come from the state's own fields, and
        // the frame count is still 1.
        ConfigHelper::ParseStateSpriteFrame(d, item, *s, 7, 0, ConfigExtends::ToItemType(c.id));
        ASSERT_EQ(d.stateSpriteFrameClipDataMap.size(), 1u) << c.id;
        const SpriteBaseData& clip = d.stateSpriteFrameClipDataMap.at({7, 0, 0});
        EXPECT_EQ(clip.spriteRect, eng::Rect(1, 2, 30, 20));
        EXPECT_EQ(clip.size, eng::Vector2(30, 20));
        EXPECT_EQ(clip.pivot, eng::Vector2(0, c.pivotY)) << c.id;
        const float m = c.id == 11 ? 1.5f : 1.0f;
        EXPECT_EQ(clip.scale, eng::Vector2(m, m)) << "the larger of fScale and 1";
        EXPECT_EQ(clip.srcSpriteRect, eng::Rect(4, 6, 30, 20));
        EXPECT_EQ(clip.srcSize, eng::Vector2(33, 22));
        EXPECT_EQ(d.stateSpriteFrameCountMap.at({7, 0}), 1);
        EXPECT_EQ(d.stateSpriteDisplayMap.at({7, 0}), Display::Sprite);
        // Y changes sign, from 8 to -8.
        EXPECT_EQ(d.stateSpriteOffsetMap.at({7, 0}), eng::Vector2(3, -8)) << "a still image keeps its offset";
    }
}

TEST_F(ConfigHelperSpritesTest, FramePivotsAndOffsetsByItem) {
    struct Case {
        int32_t id;
        eng::Vector2 pivot, offset;
    };
    // Offsets (-10, -20) on 40 x 80 frames.
    const Case cases[] = {
        {24, {0.0f, 0.0f}, {-10.0f, 0.0f}},     {10, {0.5f, 0.25f}, {0.0f, 20.0f}},
        {301, {0.25f, 0.75f}, {-10.0f, 20.0f}}, {6001, {0.25f, 0.75f}, {-10.0f, 20.0f}},
        {11, {0.0f, 1.0f}, {-10.0f, 20.0f}},
    };
    // For 301 the pivot agrees with 10 / 40 = 0.25 across and 1 - 20 / 80 = 0.75 up, and the Y
    // offset is negated. Turret 10 is centred across, with 20 / 80 = 0.25 up and no X offset left.
    for (const Case& c : cases) {
        auto s = State(2);
        s->nOffsetX = -10;
        s->nOffsetY = -20;
        // The frame size for the pivot is set apart from the 40 x 30 of the frames themselves: 20
        // / 80 and 20 / 30 would give different pivots.
        s->nFrameW = 40;
        s->nFrameH = 80;
        const Item item = ItemOf(c.id, 1, s);
        UnitECSData d(1, 1, 2);
        ConfigHelper::ParseStateSpriteFrame(d, item, *s, 7, 0, ConfigExtends::ToItemType(c.id));
        for (int frame = 0; frame < 2; ++frame) {
            const SpriteBaseData& clip = d.stateSpriteFrameClipDataMap.at({7, 0, frame});
            EXPECT_EQ(clip.pivot, c.pivot) << c.id;
            EXPECT_EQ(clip.spriteRect, eng::Rect(10.0f * frame, 5, 40, 30));
            EXPECT_EQ(clip.scale, eng::Vector2(1, 1));
            EXPECT_EQ(clip.srcSpriteRect, eng::Rect(2, 3, 40, 30));
            EXPECT_EQ(clip.srcSize, eng::Vector2(44, 36));
            EXPECT_FALSE(clip.flipX || clip.flipY);
        }
        EXPECT_EQ(d.stateSpriteOffsetMap.at({7, 0}), c.offset) << c.id;
        EXPECT_EQ(d.stateSpriteFrameCountMap.at({7, 0}), 2);
    }
}

TEST_F(ConfigHelperSpritesTest, DisplayTypeByFramesAndLoopLength) {
    struct Case {
        int32_t id, loopLength, frames;
        Display display;
    };
    // Frames are compared with the number of facings: an equal count is SpriteToward, a multiple
    // MovieToward, anything else Movie, and no frames Sprite. Heroes and turret 10 use loop / 2 +
    // 1 in whole numbers, so 4 gives 3, while building 11 uses the full loop, 4. Building 3 stays
    // a Sprite even with four frames.
    const Case cases[] = {
        {6001, 9, 5, Display::SpriteToward},  // a hero's loop 9 / 2 + 1 = 5
        {6001, 9, 10, Display::MovieToward}, {6001, 9, 7, Display::Movie},     {6001, 9, 0, Display::Sprite},
        {301, 1, 3, Display::Movie},  // 1 / 2 + 1 = 1, below 2
        {11, 4, 4, Display::SpriteToward},   {11, 4, 8, Display::MovieToward}, {3, 4, 4, Display::Sprite},
        {10, 4, 3, Display::SpriteToward},   {10, 4, 0, Display::Sprite},
    };
    for (const Case& c : cases) {
        auto s = State(c.frames);
        EXPECT_EQ(ConfigHelper::GetStateSpriteDisplayType(ItemOf(c.id, c.loopLength, s), *s), c.display)
            << c.id << " " << c.loopLength << " " << c.frames;
    }
    auto s = State(1);
    EXPECT_THROW((void)ConfigHelper::GetStateSpriteDisplayType(ItemOf(250, 1, s), *s), ConfigIdError);
}

TEST_F(ConfigHelperSpritesTest, ShootRingsStartAtMinus45Degrees) {
    Config::ReadGameProp(Unit(301, 8, 100, 50, 10, 20).Text() + "\n" + Unit(302, 8, 100, 0, 10, 20).Text() + "\n" +
                         Unit(303, 0, 100, 50, 10, 20).Text());
    const std::vector<eng::Vector2> ring = ConfigHelper::GetUnitShootPosition(301);
    ASSERT_EQ(ring.size(), 8u);
    EXPECT_EQ(ring[0], eng::Vector2(80, 55)) << "(cos -45 * 100 + 10, 20 - sin -45 * 50), truncated";
    // Eight points lie 45 degrees apart, so index 4 is at 135: -70.7 + 10 = -60.7 and 20 - 35.4 =
    // -15.4. Both are cut toward zero, not rounded down.
    EXPECT_EQ(ring[4], eng::Vector2(-60, -15)) << "135 degrees on";
    EXPECT_TRUE(ConfigHelper::GetUnitShootPosition(302).empty()) << "radius Y 0";
    EXPECT_TRUE(ConfigHelper::GetUnitShootPosition(303).empty()) << "loop length 0";
    // A unit without a property line throws, whereas a line with an unusable radius or loop gives
    // an empty ring.
    EXPECT_THROW((void)ConfigHelper::GetUnitShootPosition(304), ConfigKeyNotFound);

    std::shared_ptr<Item> item = Config::GetItem(301);
    ASSERT_TRUE(item);
    UnitECSData d(1, 1, 1);
    ConfigHelper::ParseShootPoints(d, *item);
    ASSERT_EQ(d.shootOffsetMap.size(), 8u);
    const std::shared_ptr<STATE_DATA> still = item->getState("static");
    const float ox = static_cast<float>(still->ShootOffsetX()), oy = static_cast<float>(still->ShootOffsetY());
    // The state's shoot offset is added before scaling by 0.01, and Y is negated.
    EXPECT_EQ(d.shootOffsetMap[0], eng::Vector2((80 + ox) * 0.01f, (55 + oy) * -0.01f));
    // Changes the item itself, so it has to follow the checks that need the state.
    item->m_data.stateList.Remove("static");
    UnitECSData none(1, 1, 1);
    ConfigHelper::ParseShootPoints(none, *item);
    EXPECT_TRUE(none.shootOffsetMap.empty()) << "no \"static\" state, no shoot points";

    UnitECSData filled(1, 1, 1);
    // Works from plain numbers with no state, so nothing is added to 80 and 55 before scaling.
    ConfigHelper::FillUnitShootPosition(filled, IntVec2(100, 50), IntVec2(10, 20), 8);
    ASSERT_EQ(filled.shootOffsetMap.size(), 8u);
    EXPECT_EQ(filled.shootOffsetMap[0], eng::Vector2(80 * 0.01f, -55 * 0.01f)) << "in single precision";
    // A radius of 0 leaves the map as it was: nothing added, nothing cleared.
    ConfigHelper::FillUnitShootPosition(filled, IntVec2(100, 0), IntVec2(10, 20), 8);
    EXPECT_EQ(filled.shootOffsetMap.size(), 8u);
}

TEST_F(ConfigHelperSpritesTest, AnItemIsParsedOnceAndTheTurretAddsItsUnitsRing) {
    Config::ReadGameProp(PropLine(10).Text() + "\n" + Unit(301, 8, 100, 50, 10, 20).Text());
    ConfigHelper::TryParseUnitECSData(10);
    // A reference to the live pool, so the later parses and removals show through it.
    const auto& pool = ConfigHelper::UnitStatePool();
    ASSERT_EQ(pool.size(), 2u);
    const UnitECSData& turret = pool.at(10);
    EXPECT_EQ(turret.stateCount, 1);
    EXPECT_EQ(turret.stateSpriteCountMap.at(GetStringMapKey("static")), 1) << "the state's name is interned";
    // Parsing the turret stores a second entry under 350, which has no property line here: a ring
    // of 32 shoot points and no sprites.
    const UnitECSData& ring = pool.at(350);
    EXPECT_EQ(ring.shootOffsetMap.size(), 32u);
    EXPECT_TRUE(ring.stateSpriteCountMap.empty() && ring.stateSpriteFrameClipDataMap.empty());

    ConfigHelper::TryParseUnitECSData(301);
    EXPECT_EQ(pool.at(301).shootOffsetMap.size(), 8u);
    // Keeps the address, since equal contents would not reveal that the entry had been built anew.
    const UnitECSData* first = &pool.at(301);
    ConfigHelper::TryParseUnitECSData(301);
    EXPECT_EQ(&pool.at(301), first) << "parsed once";
    ConfigHelper::TryParseUnitECSData(999);
    EXPECT_EQ(pool.count(999), 0u) << "no record, nothing stored";
    ConfigHelper::RemoveUnitECSData(301);
    // Removing an id that is already gone has to pass quietly.
    ConfigHelper::RemoveUnitECSData(301);
    EXPECT_EQ(pool.count(301), 0u);
}

TEST_F(ConfigHelperSpritesTest, AnimationArgsAndFrameTimes) {
    // Columns 10, 5, 9, 8 and 11 are the loop length, row count, idle row, move row and fire row.
    // The column count is derived: 9 / 2 + 1 = 5.
    Config::ReadGameProp(PropLine(301).Set(10, "9").Set(5, "4").Set(9, "1").Set(8, "2").Set(11, "3").Text());
    const AnimationArgs a = ConfigHelper::GetAnimationArgs(301);
    EXPECT_EQ(a.towardsCount, 9);
    EXPECT_EQ(a.column, 5);
    EXPECT_EQ(a.row, 4);
    EXPECT_EQ(a.idleRow, 1);
    EXPECT_EQ(a.moveRow, 2);
    EXPECT_EQ(a.fireRow, 3);
    EXPECT_THROW((void)ConfigHelper::GetAnimationArgs(302), ConfigKeyNotFound);
    // Buildings run at 3 frames a second, units and heroes at 7.
    EXPECT_EQ(ConfigHelper::GeItemFpsTime(11), 1.0f / 3.0f);
    EXPECT_EQ(ConfigHelper::GeItemFpsTime(301), 1.0f / 7.0f);
    EXPECT_EQ(ConfigHelper::GeItemFpsTime(6001), 0.14285715f);
    EXPECT_THROW((void)ConfigHelper::GeItemFpsTime(250), ConfigIdError);
    // Compares pointers: both calls must return the same record. An unknown id gives null here,
    // where GetAnimationArgs throws.
    EXPECT_EQ(ConfigHelper::GetItem(301), Config::GetItem(301));
    EXPECT_EQ(ConfigHelper::GetItem(302), nullptr);
}

}  // namespace
}  // namespace wendle::test
