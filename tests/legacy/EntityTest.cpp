// The legacy entity base: its record reading, hit points of the level and bonus, the export, attackers and the
// presentation flags.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/legacy/Common.gen.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/math/Vector2.h"
#include "legacy/Entity.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/LegacyRows.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/MilitaryUnit.h"

namespace wendle::legacy::test {
namespace {

// A new ENTITY_DATA holds this largest int32 value in l, h and a, so finding it after an export
// means the entity left that field alone.
constexpr int32_t kUnset = 2147483647;

// A unit row of three levels (hp 100, 200, 300), a hero row of two, and a building row 40 high.
class EntityTest : public LegacyTest {
protected:
    // The rows have to be loaded first, because Row hands out a pointer to a loaded row and the
    // lists are then filled in place. The unit has three entries in both lists, while the hero has
    // two hit-point entries and only one cost entry.
    void SetUp() override {
        // The one state, "static", is what the attach test looks up again with getState. Only item
        // 20 gets a height, and half of its 40 is the 20 that a building's position is shifted by.
        LoadToolRows(dir, "[" + ToolItem(302, R"([{"strName": "static"}])") + "," +
                              ToolItem(6001, R"([{"strName": "static"}])") + "," +
                              ToolItem(20, R"([{"strName": "static"}])", R"("nSizeY": 40)") + "]");
        const auto unit = Row(302);
        unit->hp = {100, 200, 300};
        unit->costsList.resize(3);
        const auto hero = Row(6001);
        hero->hp = {1000, 1100};
        hero->costsList.resize(1);
        const auto building = Row(20);
        building->category = "building";
        building->hp = {500};
        building->costsList.resize(1);
    }

    eng::test::TempDir dir;
};

// An entity whose hit-point bonus the test sets.
class BonusEntity : public Entity {
public:
    // The bonus is a fraction of the row's hit points: 0.5 on a row value of 100 gives a maximum
    // of 150. Other addition types stay at 0, so nothing but the hit points can change through
    // this class.
    float GetAddition(ADDITION_TYPE type) const override { return type == ADDITION_TYPE::ADDITION_HP ? bonus : 0; }
    float bonus = 0;
};

// The level is settled before the hit points, since it picks the entry of the row's hp list. With
// "h" 500 and "l" 2 the maximum is the second entry, 200, and the 500 is cut to it. A hero at
// level 150 is far past its two entries and takes the last one, 1100.
TEST_F(EntityTest, RecordsGiveHitPointsAndLevelsCappedByTheRow) {
    struct Case {
        const char* record;
        int32_t level;
        int32_t hp;
        int32_t hpMax;
    } cases[] = {
        {R"({"t":302,"h":-1})", 1, 0, 100},           // -1: no hit points left
        {R"({"t":302})", 1, 100, 100},                // no "h": full
        {R"({"t":302,"h":0})", 1, 100, 100},          // 0: full
        {R"({"t":302,"h":-7})", 1, 100, 100},         // other values below 0: full
        {R"({"t":302,"h":50,"l":2})", 2, 50, 200},    // damaged keeps its hit points
        {R"({"t":302,"h":500,"l":2})", 2, 200, 200},  // above the maximum: the maximum
        {R"({"t":302,"l":9})", 3, 300, 300},          // above the row's levels: its last
        {R"({"t":302,"l":0})", 1, 100, 100},          // 0: level 1
        {R"({"t":6001,"l":150})", 150, 1100, 1100},   // a hero passes its row's levels
        {R"({"t":6001,"l":250})", 200, 1100, 1100},   // but not 200
        {R"({"t":9999,"l":4,"h":30})", 0, 0, 0},      // no row: no levels, no hit points
    };
    for (const Case& c : cases) {
        Entity e;
        e.PreInitialize(Record(c.record).get());
        // The maximum and the cap on the hit points are checked only after this call, which
        // follows PreInitialize because it works on the values read from the record.
        e.SetProps();
        EXPECT_EQ(e.Level, c.level) << c.record;
        EXPECT_EQ(e.HP, c.hp) << c.record;
        EXPECT_EQ(e.HPMax, c.hpMax) << c.record;
    }
}

TEST_F(EntityTest, RecordsGiveIdentityPositionAndHelp) {
    Entity unit;
    unit.PreInitialize(Record(R"({"id":7,"t":302,"x":12,"y":-30,"help":1,"helpusers":{"5":1}})").get());
    EXPECT_EQ(unit.Id, 7u);
    EXPECT_EQ(unit.Type, 302);
    EXPECT_EQ(unit.ItemConfig, Row(302));
    EXPECT_EQ(unit.MaxLevel, 3);
    EXPECT_EQ(unit.Position, eng::Vector2(12, -30));
    EXPECT_FALSE(unit.CanHelp) << "\"help\" 1 refuses help";
    ASSERT_NE(unit.HelpUsers, nullptr);
    EXPECT_EQ(unit.HelpUsers->toString(), R"({"5":1})");

    Entity building;
    // With a height of 40, Position gets y 300 - 40 / 2 = 280 while Y keeps the record's 300. Code
    // that moves or compares buildings must not mix the two.
    building.PreInitialize(Record(R"({"t":20,"x":100,"y":300,"help":2})").get());
    EXPECT_EQ(building.Position, eng::Vector2(100, 280)) << "a building stands half its height lower";
    EXPECT_EQ(building.Y, 300);
    EXPECT_TRUE(building.CanHelp);
    EXPECT_EQ(building.HelpUsers, nullptr);

    Entity none;
    // A null record is accepted and leaves the entity without a row. SetProps is not called here,
    // so HP still holds kFullHP and has not been fitted to a maximum.
    none.PreInitialize(nullptr);
    EXPECT_EQ(none.ItemConfig, nullptr);
    EXPECT_EQ(none.HP, Entity::kFullHP) << "a record without keys is full";
}

// The export writes a level only above 1 and hit points only below the maximum: 40 of 100 is
// written, 100 of 100 is not. A record's -1 is read as no hit points and comes out as 0, so the
// export does not repeat the record's own number.
TEST_F(EntityTest, TheExportLeavesOutLevelOneAndFullHealth) {
    struct Case {
        const char* record;
        int32_t l;
        int32_t h;
    } cases[] = {
        {R"({"id":3,"t":302,"x":5,"y":6})", kUnset, kUnset},
        {R"({"id":3,"t":302,"x":5,"y":6,"l":2})", 2, kUnset},
        {R"({"id":3,"t":302,"x":5,"y":6,"h":40})", kUnset, 40},
        {R"({"id":3,"t":302,"x":5,"y":6,"l":3,"h":-1})", 3, 0},
    };
    for (const Case& c : cases) {
        Entity e;
        e.PreInitialize(Record(c.record).get());
        e.SetProps();
        ENTITY_DATA out;
        e.ExportData(out);
        EXPECT_EQ(out.id, 3) << c.record;
        EXPECT_EQ(out.t, 302) << c.record;
        EXPECT_EQ(out.x, 5) << c.record;
        EXPECT_EQ(out.y, 6) << c.record;
        EXPECT_EQ(out.l, c.l) << c.record;
        EXPECT_EQ(out.h, c.h) << c.record;
        EXPECT_EQ(out.a, kUnset) << "the entity writes no angle";
    }
    // This entity has no record, so only the conversion of its coordinates counts. 12.7 becomes 12
    // and -3.5 becomes -3, where rounding down would have given -4.
    Entity moved;
    moved.X = 12.7f;
    moved.Y = -3.5f;
    ENTITY_DATA out;
    // The field is filled beforehand to show that ExportData skips it and does not reset it. A
    // caller who reuses a record therefore keeps the old level in it.
    out.l = 9;
    moved.ExportData(out);
    EXPECT_EQ(out.x, 12) << "truncated";
    EXPECT_EQ(out.y, -3) << "toward zero";
    EXPECT_EQ(out.l, 9) << "level 1 leaves what the record had";
}

TEST_F(EntityTest, TheHitPointBonusKeepsAFullEntityFullAndADamagedOneItsHitPoints) {
    struct Case {
        const char* what;
        int32_t hpBefore;  // against the unbonused maximum 100; 0 is read as full
        float bonus;
        int32_t hp;
        int32_t hpMax;
    } cases[] = {
        {"full, bonus rises", 0, 0.5f, 150, 150},
        {"damaged, bonus rises", 80, 0.5f, 80, 150},
        {"full, fractional bonus rounds up", 0, 0.333f, 134, 134},
        {"negative bonus counts as none", 0, -0.5f, 100, 100},
    };
    for (const Case& c : cases) {
        BonusEntity e;
        const std::string record = R"({"t":302,"h":)" + std::to_string(c.hpBefore) + "}";
        e.PreInitialize(Record(record).get());
        // The first call runs with a bonus of 0 and sets the plain maximum of 100. The second call
        // needs that earlier maximum to tell a full entity from a damaged one.
        e.SetProps();
        e.bonus = c.bonus;
        e.SetProps();
        EXPECT_EQ(e.HP, c.hp) << c.what;
        EXPECT_EQ(e.HPMax, c.hpMax) << c.what;
    }
    BonusEntity e;
    e.PreInitialize(Record(R"({"t":302,"h":120})").get());
    // The bonus is set before the first SetProps so that the maximum is already 150 when the 120
    // is checked. With the plain maximum of 100 the 120 would be cut at once, and the later drop
    // would show nothing.
    e.bonus = 0.5f;
    e.SetProps();
    ASSERT_EQ(e.HP, 120);
    e.bonus = 0;
    e.SetProps();
    EXPECT_EQ(e.HP, 100) << "hit points above a lowered maximum fall to it";
}

TEST_F(EntityTest, AnAttackerKeepsItsFirstArrivalIndex) {
    Entity target;
    target.AddAttacker(5);
    target.AddAttacker(9);
    // Adding 5 again neither raises the count nor moves it behind 9.
    target.AddAttacker(5);
    EXPECT_EQ(target.GetAttackerCount(), 2);
    EXPECT_EQ(target.GetAttackerIndex(5), 0);
    EXPECT_EQ(target.GetAttackerIndex(9), 1);
    // The same 0 is also the index of the first attacker, so the index alone does not tell whether
    // an attacker is known.
    EXPECT_EQ(target.GetAttackerIndex(4), 0) << "an unknown attacker reads 0";

    target.RemoveAttacker(5);
    EXPECT_EQ(target.GetAttackerCount(), 1);
    EXPECT_EQ(target.GetAttackerIndex(9), 1) << "the others keep theirs";
    // After the removal the count is 1, so 11 gets index 1, which 9 still holds. Indexes are
    // arrival places and not unique keys once an attacker has left.
    target.AddAttacker(11);
    EXPECT_EQ(target.GetAttackerIndex(11), 1) << "a newcomer takes the count";
}

// The entity's presentation: attaching builds the performer's model once where the entity stands (or where it stood
// before), moves follow only a built, visible model, detaching takes the model down, and the drawing order puts
// lower entities in front, a dead one at the back and leaves heroes alone.
TEST_F(EntityTest, ThePerformerIsBuiltOnAttachFollowsMovesAndTakesItsDrawingOrder) {
    Entity e;
    ASSERT_TRUE(e.Performer);
    EXPECT_EQ(e.Performer->Entity, &e);
    e.PreInitialize(Record(R"({"t":20,"x":4,"y":8})").get());
    e.MovePerformer({50, 60});
    EXPECT_FALSE(e.Performer->ModelInited);
    EXPECT_NE(e.Performer->Position, (eng::Vector2{50, 60})) << "no model: a move changes nothing";
    e.Initialize();
    ASSERT_TRUE(e.Performer->ModelInited);
    EXPECT_TRUE(e.Performer->IsVisible);
    // The model is placed at X and Y, here (4, 8). The building's Position is a different point,
    // as half its height of 40 is taken off there: 8 - 20 = -12.
    EXPECT_EQ(e.Performer->Position, (eng::Vector2{e.X, e.Y}));
    e.MovePerformer({50, 60});
    EXPECT_EQ(e.Performer->Position, (eng::Vector2{50, 60}));

    // A zOrder of -1 asks for the computed order, 5000 - 60 + 20 = 4960, where 60 is the y of the
    // last move. A zOrder of 7 is used as given, hit points of 0 give order 0, and hero type 6001
    // keeps the order it had.
    struct Case {
        int32_t type;
        int32_t hp;
        int32_t zOrder;
        int32_t order;  ///< the sorting order after Reorder, -1 for "unchanged"
    } cases[] = {{20, 500, -1, 5000 - 60 + 20}, {20, 500, 7, 7}, {20, 0, -1, 0}, {6001, 500, 7, -1}};
    for (const Case& c : cases) {
        e.Type = c.type;
        e.HP = c.hp;
        // Each turn starts from -1, so an order left over from the previous case cannot pass for a
        // result of this Reorder.
        e.Performer->SetSortingOrder(-1);
        e.Reorder(c.zOrder);
        EXPECT_EQ(e.Performer->sortingGroup->sortingOrder, c.order) << "type " << c.type << " hp " << c.hp;
    }

    e.Detach();
    EXPECT_FALSE(e.Performer->ModelInited) << "detaching takes the model down";
    Entity moved;
    moved.PreInitialize(Record(R"({"t":302,"x":4,"y":8})").get());
    // This must come between PreInitialize and Initialize, because the model is placed during
    // Initialize.
    moved.m_ptPrevious = {30, 40};
    moved.Initialize();
    EXPECT_EQ(moved.Performer->Position, (eng::Vector2{30, 40})) << "a previous position wins over the record's";
}

TEST_F(EntityTest, InitializeAttachesOnceAndShotsAimAboveFlyingUnits) {
    Entity e;
    e.PreInitialize(Record(R"({"t":302,"x":4,"y":8})").get());
    e.Initialize();
    EXPECT_TRUE(e.IsAttached);
    // The test never calls SetProps itself, so the full 100 shows that Initialize has settled the
    // hit points.
    EXPECT_EQ(e.HP, 100);
    EXPECT_EQ(e.m_sPreviousState, "static");
    EXPECT_EQ(e.GetStateConfig(), Row(302)->getState("static"));
    // Emptying the state makes a repeated set-up visible, since attaching would write "static"
    // into it again.
    e.m_sPreviousState.clear();
    e.Attach();
    EXPECT_TRUE(e.m_sPreviousState.empty()) << "a second attach sets nothing up";
    e.Detach();
    EXPECT_FALSE(e.IsAttached);
    EXPECT_EQ(e.m_ptPrevious, Entity::kNoPrevious);
    EXPECT_EQ(e.m_nStatusIndex, -1);

    struct Case {
        int32_t air;
        eng::Vector2 aim;
    } cases[] = {{0, {4, 8}}, {1, {4, 158}}, {2, {4, 158}}};
    for (const Case& c : cases) {
        // The row is shared, so this also changes the row that e uses. The plain entity still aims
        // at (4, 8), which shows that the lift of 150, from 8 to 158, belongs to MilitaryUnit.
        Row(302)->air = c.air;
        MilitaryUnit unit;
        unit.PreInitialize(Record(R"({"t":302,"x":4,"y":8})").get(), true);
        EXPECT_TRUE(unit.IsAttacker);
        EXPECT_EQ(unit.GetHitPosition(), c.aim) << "air " << c.air;
        EXPECT_EQ(e.GetHitPosition(), eng::Vector2(4, 8)) << "an entity aims at its position";
    }
}

}  // namespace
}  // namespace wendle::legacy::test
