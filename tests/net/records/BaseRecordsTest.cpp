// The home-base records: the production queue copy and its check, the unit's facing, deep copies and order.
#include <climits>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// Allocates a new entry on each call, so two lists filled through this helper never hold the same
// object by accident. A change seen on both sides of a check therefore comes from the record's own
// copying.
std::shared_ptr<CJsonBuildingUnitData> Entry(int32_t type, int32_t lev, int32_t number) {
    auto e = std::make_shared<CJsonBuildingUnitData>();
    e->type = type;
    e->lev = lev;
    e->number = number;
    return e;
}

// CloneBuildingUnits stores the queue and its start time as a baseline, and IsNeedUpdate compares
// the live queue with it. The rows show what counts as a difference: the number of an entry and
// the length of the list do, start_produce_time does not.
TEST(BaseRecordsTest, IsNeedUpdateComparesTheQueueWithTheCopy) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The edit gets
        // the building by reference, so it works on the very record that is checked afterwards.
        void (*edit)(CJsonBuilding&);
        bool changed;
    } cases[] = {
        {"right after the copy", [](CJsonBuilding&) {}, false},
        {"a count changes", [](CJsonBuilding& b) { (*b.buildingUnitList)[1]->number = 9; }, true},
        {"an entry is appended", [](CJsonBuilding& b) { b.buildingUnitList->push_back(Entry(1, 1, 1)); }, true},
        {"an entry goes", [](CJsonBuilding& b) { b.buildingUnitList->pop_back(); }, true},
        {"only the start time changes", [](CJsonBuilding& b) { b.start_produce_time = 99; }, false},
        {"the copy is edited, not the queue", [](CJsonBuilding& b) { (*b.buildingUnitList)[0]->number = 3; }, false},
    };
    for (const Case& c : cases) {
        CJsonBuilding b;
        ASSERT_TRUE(FromJson(R"({"start_produce_time":40,"buildingUnitList":[{"type":1,"lev":2,"number":3},
            {"type":4,"lev":1,"number":5}]})",
                             b));
        // The baseline has to be taken before the edit runs. Taken after it, both sides would
        // already hold the edited values and no row could report a change.
        b.CloneBuildingUnits();
        EXPECT_EQ(b._originStartProduceTime, 40) << c.what;
        ASSERT_EQ(b._originBuildingUnits->size(), 2u);
        // This compares pointers, not contents. If the baseline shared its entries with the queue,
        // setting a number to 9 would alter both sides at once and IsNeedUpdate would miss it.
        EXPECT_NE((*b._originBuildingUnits)[0], (*b.buildingUnitList)[0]) << "entries are copied, not shared";
        c.edit(b);
        EXPECT_EQ(b.IsNeedUpdate(), c.changed) << c.what;
    }
}

// Walks through the null and empty combinations of queue and baseline. Two nulls are equal and are
// left alone; when just one side is null, IsNeedUpdate puts an empty list in its place and then
// compares.
TEST(BaseRecordsTest, EmptyAndMissingQueuesAndCopies) {
    CJsonBuilding neither;
    EXPECT_FALSE(neither.IsNeedUpdate());
    EXPECT_EQ(neither.buildingUnitList, nullptr) << "both stay null";
    EXPECT_EQ(neither._originBuildingUnits, nullptr);

    // An empty queue clears an earlier copy and zeroes its time.
    CJsonBuilding b;
    b.buildingUnitList = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
    b.buildingUnitList->push_back(Entry(1, 1, 1));
    b.start_produce_time = 7;
    // The first copy leaves one entry and the time 7 behind, so the second copy below has
    // something to clear.
    b.CloneBuildingUnits();
    // Emptying the list keeps the pointer set, so this is the path of an empty queue and not of a
    // missing one.
    b.buildingUnitList->clear();
    b.CloneBuildingUnits();
    ASSERT_TRUE(b._originBuildingUnits);
    EXPECT_TRUE(b._originBuildingUnits->empty());
    // start_produce_time is still 7 here, so the 0 comes from the empty-queue rule of
    // CloneBuildingUnits and not from copying the field.
    EXPECT_EQ(b._originStartProduceTime, 0);
    EXPECT_FALSE(b.IsNeedUpdate());

    // A copy without a queue: the queue becomes an empty list and differs from the copy.
    CJsonBuilding lost;
    lost.buildingUnitList = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
    lost.buildingUnitList->push_back(Entry(1, 1, 1));
    lost.CloneBuildingUnits();
    // Only the queue is dropped; the baseline keeps its one entry. The comparison is then no
    // entries against one.
    lost.buildingUnitList = nullptr;
    // Despite its name, the call writes to the record: it replaces the null queue. The two checks
    // after it depend on it having run.
    EXPECT_TRUE(lost.IsNeedUpdate());
    ASSERT_TRUE(lost.buildingUnitList);
    EXPECT_TRUE(lost.buildingUnitList->empty());

    // A queue without a copy: the copy becomes an empty list.
    CJsonBuilding fresh;
    ASSERT_TRUE(FromJson(R"({"buildingUnitList":[{"type":1}]})", fresh));
    // CloneBuildingUnits was never called on this record, so one entry is compared with none and
    // the answer is true.
    EXPECT_TRUE(fresh.IsNeedUpdate());
    ASSERT_TRUE(fresh._originBuildingUnits);
    // A null entry sent by the server compares as an empty one and never crashes.
    CJsonBuilding holes;
    ASSERT_TRUE(FromJson(R"({"buildingUnitList":[null,{"type":2}]})", holes));
    // The null entry has to survive two steps, being copied into the baseline here and being
    // compared in the next call.
    holes.CloneBuildingUnits();
    EXPECT_FALSE(holes.IsNeedUpdate());
    EXPECT_EQ(holes.soldierQueue, nullptr) << "no world-map production in the reply";
}

// Angle() brings any 32-bit angle into one turn and leaves the stored angle as it is. The rows
// cover negative values, whole turns and both ends of the int range, for example 2147483647 -
// 5965232 * 360 = 127.
TEST(BaseRecordsTest, AngleIsBroughtInto0To359) {
    struct Case {
        int32_t angle, shown;
    } cases[] = {
        {-1, 359}, {720, 0},    {-90, 270},     {450, 90},      {359, 359},         {0, 0},
        {-360, 0}, {-721, 359}, {INT_MAX, 127}, {INT_MIN, 232}, {INT_MIN + 1, 233},
    };
    for (const auto& c : cases) {
        CJsonUnit u;
        u.angle = c.angle;
        EXPECT_EQ(u.Angle(), c.shown) << c.angle;
        const int64_t wide = c.angle;
        // Checks the table itself with a second calculation. For -721 the remainder is -1, adding
        // 360 gives 359, and the last remainder keeps 359; for 0 that last remainder turns 360
        // back into 0.
        EXPECT_EQ(((wide % 360) + 360) % 360, c.shown) << c.angle << ": equal modulo 360";
    }
}

// Separates three sorts of member: those both read and written, the computed Angle that is written
// but not read, and the _origin members that are neither.
TEST(BaseRecordsTest, WrittenRecordsCarryAngleAndNoClientSideMember) {
    CJsonUnit u;
    // The incoming Angle of 5 contradicts angle on purpose. If it were read, the output below
    // could not show 270, which is -90 + 360.
    ASSERT_TRUE(FromJson(R"({"id":3,"angle":-90,"Angle":5,"Source":2})", u));
    EXPECT_EQ(u.angle, -90) << "the written Angle never fills angle";
    const std::string unit = ToJson(u);
    EXPECT_NE(unit.find(R"("angle":-90)"), std::string::npos) << unit;
    EXPECT_NE(unit.find(R"("Angle":270)"), std::string::npos) << unit;
    EXPECT_NE(unit.find(R"("Source":2)"), std::string::npos) << unit;

    CJsonBuilding b;
    ASSERT_TRUE(FromJson(R"({"id":1,"buildingUnitList":[{"type":1}],"_originStartProduceTime":5})", b));
    // Must come before CloneBuildingUnits, which would overwrite the time with start_produce_time,
    // 0 here, and hide a 5 taken from the JSON.
    EXPECT_EQ(b._originStartProduceTime, 0) << "never read";
    // Fills the baseline so that the writer really has something to leave out.
    b.CloneBuildingUnits();
    const std::string building = ToJson(b);
    EXPECT_EQ(building.find("_origin"), std::string::npos) << building;
    // lev and number were absent from the input and are written with their default of 0, not
    // omitted.
    EXPECT_NE(building.find(R"("buildingUnitList":[{"type":1,"lev":0,"number":0}])"), std::string::npos) << building;
    EXPECT_NE(building.find(R"("soldierQueue":null)"), std::string::npos) << building;
}

// Edits a deep clone at each level of nesting, then checks the original. Lists, their entries,
// maps and nested records must all belong to the clone alone.
TEST(BaseRecordsTest, ChangingADeepCloneNeverChangesTheOriginal) {
    CJsonBuilding b;
    ASSERT_TRUE(FromJson(R"({"id":1,"level":3,"buildingUnitList":[{"type":1,"number":2}],"units":{"7":true},
        "soldierQueue":{"cd":5,"queue":[[1,2,0]]}})",
                         b));
    // Gives the original a baseline before cloning, so that the clone's _originBuildingUnits can
    // be edited below.
    b.CloneBuildingUnits();
    CJsonBuilding copy = b.DeepClone();
    EXPECT_EQ(ToJson(copy), ToJson(b));
    // ToJson leaves the _origin members out, so equal JSON says nothing about them and the time
    // needs a check of its own.
    EXPECT_EQ(copy._originStartProduceTime, b._originStartProduceTime);
    (*copy.buildingUnitList)[0]->number = 9;
    // Tests the list itself, while the number set just before tests an entry in it. A copy that
    // shared only the list would give the original a size of 2.
    copy.buildingUnitList->push_back(Entry(2, 2, 2));
    (*copy._originBuildingUnits)[0]->type = 5;
    // Indexing with a new key inserts it, so the clone ends with keys 7 and 8 while the original
    // must still have one.
    copy.units[8] = false;
    // Reaches through a pointer and two nested lists. A copy of the pointer alone would turn the
    // original's 2 into 40.
    copy.soldierQueue->queue[0][1] = 40;
    copy.level = 4;
    EXPECT_EQ(b.buildingUnitList->size(), 1u);
    EXPECT_EQ((*b.buildingUnitList)[0]->number, 2);
    EXPECT_EQ((*b._originBuildingUnits)[0]->type, 1);
    EXPECT_EQ(b.units.size(), 1u);
    EXPECT_EQ(b.soldierQueue->queue[0][1], 2);
    EXPECT_EQ(b.level, 3);
    // A last combined check: a 9 leaking into the original's queue, or a 5 into its baseline,
    // would make the two differ.
    EXPECT_FALSE(b.IsNeedUpdate());

    // The other records copied deep carry every member of the original.
    struct Other {
        const char* what;
        // Returns an empty string when the clone writes the same JSON as its source, and otherwise
        // the clone's JSON, so a failing check prints what the clone contained.
        std::string (*roundTrip)(const char* json);
    } others[] = {
        {"unit",
         [](const char* j) {
             CJsonUnit r;
             (void)FromJson(j, r);
             return ToJson(r.DeepClone()) == ToJson(r) ? std::string() : ToJson(r.DeepClone());
         }},
        {"super weapon",
         [](const char* j) {
             CJsonSuperWeapon r;
             (void)FromJson(j, r);
             return ToJson(r.DeepClone()) == ToJson(r) ? std::string() : ToJson(r.DeepClone());
         }},
        {"turret",
         [](const char* j) {
             CJsonTurrets r;
             (void)FromJson(j, r);
             return ToJson(r.DeepClone()) == ToJson(r) ? std::string() : ToJson(r.DeepClone());
         }},
        {"trap",
         [](const char* j) {
             CJsonSuperTrap r;
             (void)FromJson(j, r);
             return ToJson(r.DeepClone()) == ToJson(r) ? std::string() : ToJson(r.DeepClone());
         }},
    };
    for (const auto& o : others) {
        EXPECT_EQ(o.roundTrip(R"({"id":5,"angle":7,"count":3,"produce_cd":4,"begin_equip":9,"lev":2})"), "") << o.what;
    }
}

// The order depends on id and is exactly -1, 0 or 1. The last row has ids whose difference does
// not fit into 64 bits, so an order found by subtraction would go wrong there.
TEST(BaseRecordsTest, CompareToOrdersById) {
    struct Case {
        int64_t a, b;
        int32_t order;
    } cases[] = {{1, 2, -1}, {2, 1, 1}, {5, 5, 0}, {INT64_MIN, INT64_MAX, -1}};
    for (const auto& c : cases) {
        // Fresh records with nothing but the id set, so equal ids must compare as 0. The same
        // pairs then run through units and super weapons.
        CJsonBuilding x, y;
        x.id = c.a;
        y.id = c.b;
        EXPECT_EQ(x.CompareTo(y), c.order);
        CJsonUnit u, v;
        u.id = c.a;
        v.id = c.b;
        EXPECT_EQ(u.CompareTo(v), c.order);
        CJsonSuperWeapon s, t;
        s.id = c.a;
        t.id = c.b;
        EXPECT_EQ(s.CompareTo(t), c.order);
    }
}

}  // namespace
}  // namespace wendle::test
