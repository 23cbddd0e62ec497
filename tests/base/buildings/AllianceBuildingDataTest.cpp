// The alliance-city building model: its upgrade timer, function buttons, attribute rows, icon, the upgrade check it
// hands to the alliance manager, and the effect-table cells it returns.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/buildings/BuffData.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// The tests share one frozen server time, so an upgrade's start is written as an offset from it
// and the remaining seconds come out exact. Each test builds a building from an id, a config row
// and a server record, then reads what the building derives from them. Row and record are shared
// pointers, so a test can change them afterwards and see which results are worked out afresh and
// which are kept.
constexpr int64_t kNow = 1767600000;

/// A row of `model` with `costRows` upgrade rows of 100, 200, ... seconds and hit points 10, 20, 30.
std::shared_ptr<JCBuildingData> Row(int32_t model, int32_t costRows = 5) {
    // costs is indexed by the current level: costs[3], 400 s, is what a building at level 3 needs
    // to reach level 4. Hit points are shifted by one against that, with hp[0] = 10 belonging to
    // level 1.
    auto row = std::make_shared<JCBuildingData>();
    row->id = model;
    row->model = model;
    for (int32_t i = 0; i < costRows; ++i) {
        JCBuildingCost c;
        c.time = 100 * (i + 1);
        row->costs.push_back(c);
    }
    for (int32_t hp : {10, 20, 30}) {
        row->hp.push_back(hp);
    }
    return row;
}

// A beginUpgrade of 0 stands for no upgrade under way.
std::shared_ptr<CJsonBuilding> Record(int32_t level, int64_t beginUpgrade = 0) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = 9;
    r->type = 151;
    r->level = level;
    r->begin_upgrade = beginUpgrade;
    return r;
}

/// Records what the building hands over for its upgrade check and answers an error.
class CheckingAlliance final : public AlliancePort {
public:
    void UpgradeCheck(int32_t level, const JCBuildingData* config, Data& result) override {
        seenLevel = level;
        seenConfig = config;
        // The error entry is a mark that the test finds again in the building's own result, which
        // proves that the Data passed in is the one the building keeps.
        result.add("error", 5);
    }
    // -1 is a level no test passes, so an unmade call shows up.
    int32_t seenLevel = -1;
    const JCBuildingData* seenConfig = nullptr;
};

class AllianceBuildingDataTest : public ::testing::Test {
protected:
    void SetUp() override { Utility::SetServerTime(kNow); }
    eng::test::EngineHarness h;
};

TEST_F(AllianceBuildingDataTest, UpgradeTimeRunsOnTheServerClockFromTheRecordedStart) {
    struct Case {
        const char* what;
        int64_t beginUpgrade;
        bool record;
        int32_t expected;
    };
    // The rest is cost time minus time since the start: 400 - 60 = 340. After 10000 s it would be
    // negative and is held at 0. A missing record gives 0 rather than a failure.
    const Case cases[] = {
        {"no upgrade started, although the next level has a cost time", 0, true, 0},
        {"a start below 1 counts as none", -5, true, 0},
        {"started 60 s ago, the next level (4) takes 400 s", kNow - 60, true, 340},
        {"long past its end", kNow - 10000, true, 0},
        {"no record", kNow - 60, false, 0},
    };
    for (const Case& c : cases) {
        AllianceBuildingData b(9, Row(151), c.record ? Record(3, c.beginUpgrade) : nullptr);
        EXPECT_EQ(b.GetUpgradeRemainTime(), c.expected) << c.what;
    }
}

TEST_F(AllianceBuildingDataTest, ButtonsFollowTheUpgradeStateAndTheMode) {
    struct Case {
        const char* what;
        int32_t model;
        int32_t level;
        bool upgrading;
        bool inBuilding;
        int32_t costRows;
        std::vector<F> expected;
    };
    // The level decides between the two cancel buttons: at 0 the building is being built, above
    // that it is being upgraded. With 5 cost rows, level 5 has no next row, so the upgrade button
    // goes. Outside the building the list shrinks to the info button.
    const Case cases[] = {
        {"upgrading in the building",
         151,
         3,
         true,
         true,
         5,
         {F::Common_Info, F::Common_CancelUpgrade, F::Common_Alliance_Acc}},
        {"built for the first time",
         151,
         0,
         true,
         true,
         5,
         {F::Common_Info, F::Common_CancleBuild, F::Common_Alliance_Acc}},
        {"idle and upgradable", 151, 3, false, true, 5, {F::Common_Info, F::Common_Upgrade}},
        {"at the last cost row", 151, 5, false, true, 5, {F::Common_Info}},
        {"outside the building, upgrading", 151, 3, true, false, 5, {F::Common_Info}},
        {"the satellite kind shows no info and no upgrade", 11, 3, false, true, 5, {}},
    };
    for (const Case& c : cases) {
        // A start 1 s ago is well inside the shortest cost time, 100 s, so each upgrading case is
        // still running when the buttons are asked for.
        AllianceBuildingData b(9, Row(c.model, c.costRows), Record(c.level, c.upgrading ? kNow - 1 : 0));
        EXPECT_EQ(b.GetBuildingFunTypes(c.inBuilding), c.expected) << c.what;
    }
}

TEST_F(AllianceBuildingDataTest, ButtonListIsOneObjectRefilledByEveryCall) {
    auto record = Record(3, kNow - 1);
    AllianceBuildingData b(9, Row(151), record);
    const auto& first = b.GetBuildingFunTypes(true);
    // The size has to be checked before the next call, because `first` refers to the building's
    // own list and changes with it. A caller who needs the old buttons must copy them.
    EXPECT_EQ(first.size(), 3U);
    record->begin_upgrade = 0;
    const auto& second = b.GetBuildingFunTypes(true);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (std::vector<F>{F::Common_Info, F::Common_Upgrade})) << "the caller's list is refilled";
}

TEST_F(AllianceBuildingDataTest, AttributeRowIsKeptPerLevel) {
    auto row = Row(151);
    auto record = Record(2);
    AllianceBuildingData b(9, row, record);
    const auto& first = b.GetAttrDatas();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].AttrType, EBuildingAttrType::HP);
    EXPECT_EQ(first[0].CurValue, 20);
    EXPECT_EQ(first[0].NextValue, 30);
    EXPECT_EQ(first[0].MaxValue, 30) << "the last configured value";

    // hp[1] is the value for level 2, the current level. An unchanged 20 below shows that the kept
    // rows were returned; a config change alone does not refresh them.
    row->hp[1] = 25;  // the kept rows do not read the row again at the same level
    const auto& again = b.GetAttrDatas();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again[0].CurValue, 20);

    // The level is compared on each call. At level 1 the current value is hp[0] = 10 and the next
    // is hp[1], which now reads 25.
    record->level = 1;
    const auto& rebuilt = b.GetAttrDatas();
    ASSERT_EQ(rebuilt.size(), 1U);
    EXPECT_EQ(rebuilt[0].CurValue, 10);
    EXPECT_EQ(rebuilt[0].NextValue, 25) << "made again after the level change";

    record->level = 40;
    EXPECT_EQ(b.GetAttrDatas()[0].CurValue, 30) << "a level past the array reads its last value";
}

TEST_F(AllianceBuildingDataTest, NoHitPointsGiveNoAttributeRow) {
    auto bare = Row(151);
    bare->hp.clear();
    AllianceBuildingData noArray(9, bare, Record(2));
    EXPECT_TRUE(noArray.GetAttrDatas().empty());
    // A building without a config row must answer with an empty list here, and CreateBuildingAttr
    // with nothing, instead of reading through null.
    AllianceBuildingData noRow(9, nullptr, Record(2));
    EXPECT_TRUE(noRow.GetAttrDatas().empty());
    EXPECT_FALSE(noRow.CreateBuildingAttr(EBuildingAttrType::HP));
    AllianceBuildingData withRow(9, Row(151), Record(2));
    EXPECT_FALSE(withRow.CreateBuildingAttr(EBuildingAttrType::Capacity)) << "only hit points have a row";
}

TEST_F(AllianceBuildingDataTest, IconFollowsTheLevelOnlyForTheCommandCentre) {
    struct Case {
        int32_t model;
        int32_t level;
        const char* expected;
    };
    // For model 151 the level is held between 1 and 5: 7 gives lv5 and 0 gives lv1. Models 152 and
    // 153 keep lv1 at any level tried here.
    const Case cases[] = {
        {151, 7, "basecenter_lv5.png"}, {151, 0, "basecenter_lv1.png"},   {151, 3, "basecenter_lv3.png"},
        {152, 4, "radiotower_lv1.png"}, {153, 9, "spysatellite_lv1.png"},
    };
    for (const Case& c : cases) {
        AllianceBuildingData b(9, Row(c.model), Record(c.level));
        EXPECT_EQ(b.Icon(), c.expected) << c.model << " at " << c.level;
    }
}

TEST_F(AllianceBuildingDataTest, UpgradeCheckIsTheAllianceManagersIntoAFreshResult) {
    auto alliance = std::make_shared<CheckingAlliance>();
    AlliancePort::Install(alliance);
    auto row = Row(151);
    AllianceBuildingData b(9, row, Record(3));
    EXPECT_EQ(b.UpgradeResult(), nullptr);
    b.UpgradeCheck(3);
    ASSERT_NE(b.UpgradeResult(), nullptr);
    EXPECT_EQ(alliance->seenLevel, 3);
    // Comparing pointers shows that the manager receives the building's own row and not a copy.
    EXPECT_EQ(alliance->seenConfig, row.get());
    EXPECT_EQ(b.UpgradeResult()->getInteger("error"), 5);
    const Data* kept = b.UpgradeResult();
    // With the fake gone nothing fills the result, so a count of 0 proves that the building
    // empties it before asking. The object itself stays the same, so a pointer held by a caller
    // stays usable but loses its old entries.
    AlliancePort::Install(nullptr);
    b.UpgradeCheck(3);
    EXPECT_EQ(b.UpgradeResult(), kept) << "the same result, emptied";
    EXPECT_EQ(b.UpgradeResult()->count(), 0);
}

TEST_F(AllianceBuildingDataTest, PlainBuildingHasNoEffectTable) {
    AllianceBuildingData b(9, Row(151), Record(3));
    // Callers must expect null here, not an empty table.
    EXPECT_EQ(b.GetBuildingBuffData(), nullptr);
}

TEST_F(AllianceBuildingDataTest, CellsFormatByTheirKind) {
    BuffData percent(EBuffType::Percentage, 0.05F);
    const BuffData::Value shown = percent.GetValue();
    ASSERT_TRUE(std::holds_alternative<float>(shown));
    // GetValue scales a percentage for display, 0.05 to 5, while StoredValue returns the raw
    // fraction. Writing the shown value back would make it a hundred times too large.
    EXPECT_FLOAT_EQ(std::get<float>(shown), 5.0F);
    EXPECT_EQ(std::get<float>(percent.StoredValue()), 0.05F) << "the stored fraction stays";
    EXPECT_EQ(percent.GetFormatValue(), "5%");

    struct Case {
        EBuffType type;
        BuffData::Value value;
        std::string expected;
    };
    // The literals carry their exact types because the value is a variant, and the type chosen
    // decides which alternative is held. Small numbers print whole, while 25000 is shortened to
    // 25K.
    const Case cases[] = {
        {EBuffType::Time, int32_t{3900}, Utility::ToDayHourMin(3900)},
        {EBuffType::Number, int32_t{42}, "42"},
        {EBuffType::Number, int32_t{25000}, "25K"},
        {EBuffType::Bool, true, "True"},
        {EBuffType::Percentage, 0.5F, "50%"},
    };
    for (const Case& c : cases) {
        BuffData cell;
        EXPECT_EQ(&cell.SetType(c.type).SetValue(c.value), &cell) << "chained on the same cell";
        EXPECT_EQ(cell.GetType(), c.type);
        EXPECT_EQ(cell.GetFormatValue(), c.expected);
    }
    // 3900 s is 1 h 5 min and 3600 s is 1 h. If both gave the same text, the Time case above could
    // not tell whether the minutes were shown.
    EXPECT_NE(Utility::ToDayHourMin(3900), Utility::ToDayHourMin(3600)) << "the text shows the 5 min";
}

}  // namespace
}  // namespace wendle::test
