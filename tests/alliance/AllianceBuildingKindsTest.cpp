// The five kinds of alliance-city building: the buttons each adds outside the building, the effect tables of the
// four that have one, the contribution cap and the help count.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceBuildingCenter.h"
#include "alliance/AllianceBuildingHeroAltar.h"
#include "alliance/AllianceBuildingSatellite.h"
#include "alliance/AllianceBuildingStore.h"
#include "alliance/AllianceBuildingTower.h"
#include "alliance/AllianceFixture.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/core/Log.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// The type doubles as id and model, so a building of type 153 finds its own row. The five default
// cost rows put the top level at 5, which leaves the level-3 buildings of the button test
// upgradable; with three rows or fewer, Common_Upgrade would drop out of their expected lists.
std::shared_ptr<JCBuildingData> Row(int32_t type) {
    auto row = std::make_shared<JCBuildingData>();
    row->id = type;
    row->model = type;
    for (int32_t i = 0; i < 5; ++i) {
        row->costs.push_back(JCBuildingCost{});
    }
    return row;
}

// The id is the type times ten (153 gives 1530). Make passes the same product to the constructor,
// so object and record agree on the id.
std::shared_ptr<CJsonBuilding> Record(int32_t type, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = type * 10;
    r->type = type;
    r->level = level;
    return r;
}

// T is the caller's choice and is not checked against the type number: a mismatched pair such as a
// tower with 151 would still compile.
template <class T>
std::shared_ptr<T> Make(int32_t type, int32_t level) {
    return std::make_shared<T>(type * 10, Row(type), Record(type, level));
}

class AllianceBuildingKindsTest : public ::testing::Test {
protected:
    // No satellite table is loaded here, because the two satellite tests each need different rows
    // and add their own before making the building.
    void SetUp() override {
        AddAllianceTable<JCAllianceStore>(
            R"({"union_store":{"1":{"daily_funded":100,"daily_be_funded":50,"funded_tax":0.05,)"
            R"("capacity_percent":0.5,"award_loyalty":3}}})");
        AddAllianceTable<JCAllianceCenter>(R"({"union_command_center":{"1":{"max_member":20,"contrib":300},)"
                                           R"("2":{"max_member":25,"contrib":400}}})");
        AddAllianceTable<JCAllianceTower>(R"({"union_radio_tower":{"1":{"member_store":true,"arms_dealer":false}}})");
    }
    // Declared before the texts, so it is constructed first and destroyed last.
    eng::test::EngineHarness h;
    EchoTexts texts{"T:"};
};

TEST_F(AllianceBuildingKindsTest, EachKindAppendsItsOwnButtonsOnlyOutsideTheBuilding) {
    struct Case {
        std::shared_ptr<AllianceBuildingData> building;
        std::vector<F> outside;
    };
    // Outside, each kind puts its own buttons after Common_Info; the altar, for instance, adds
    // Alliance_Training alone.
    const Case cases[] = {
        {Make<AllianceBuildingCenter>(151, 3), {F::Common_Info, F::Alliance_Warship, F::Alliance_Donate}},
        {Make<AllianceBuildingTower>(152, 3), {F::Common_Info, F::Alliance_Store, F::Alliance_Arms}},
        {Make<AllianceBuildingSatellite>(153, 3), {F::Common_Info, F::Alliance_PK, F::Alliance_Help}},
        {Make<AllianceBuildingStore>(154, 3), {F::Common_Info, F::Alliance_Supply}},
        {Make<AllianceBuildingHeroAltar>(155, 3), {F::Common_Info, F::Alliance_Training}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.building->GetBuildingFunTypes(false), c.outside) << c.building->TypeID();
        // Inside, the kind makes no difference: all five give the same pair, so a kind's own
        // button must not leak into this list.
        EXPECT_EQ(c.building->GetBuildingFunTypes(true), (std::vector<F>{F::Common_Info, F::Common_Upgrade}))
            << c.building->TypeID() << ": in the building, idle and upgradable";
    }
}

TEST_F(AllianceBuildingKindsTest, StoreShowsItsTaxAsAPercentage) {
    auto store = Make<AllianceBuildingStore>(154, 1);
    const auto* table = store->GetBuildingBuffData();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 5U);
    // Rows follow the kind's effects and cells are keyed by level minus one, so [2] with at(0) is
    // the tax at level 1.
    const BuffData& tax = (*table)[2].buffData.at(0);
    EXPECT_EQ(tax.GetType(), EBuffType::Percentage);
    EXPECT_EQ(tax.GetFormatValue(), "5%");
    // The configured fraction is kept as it is, and GetValue scales it for display: 0.05 is
    // stored, 5.0 is returned and "5%" is shown.
    EXPECT_FLOAT_EQ(std::get<float>(tax.GetValue()), 5.0F);
    EXPECT_FLOAT_EQ(std::get<float>(tax.StoredValue()), 0.05F);
    EXPECT_EQ((*table)[0].buffData.at(0).GetFormatValue(), "100");
    // Title keys count from 1 while rows count from 0, so row 4 carries the suffix _5.
    EXPECT_EQ((*table)[4].title, "T:union_city_154_5");
}

TEST_F(AllianceBuildingKindsTest, SatelliteTableHelpTimesAndTimeSaved) {
    AddAllianceTable<JCAllianceSatelLite>(
        R"({"union_satellite":{"1":{"helped_count":5,"reduce_time":3900,"sparring":false},)"
        R"("2":{"helped_count":7,"reduce_time":7200,"sparring":true}}})");
    auto satellite = Make<AllianceBuildingSatellite>(153, 1);
    const auto* first = satellite->GetBuildingBuffData();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 3U);
    EXPECT_EQ((*first)[1].buffData.at(0).GetType(), EBuffType::Time);
    EXPECT_EQ((*first)[1].buffData.at(0).GetFormatValue(), Utility::ToDayHourMin(3900)) << "1 h 5 min";
    // Cell 1 belongs to level 2, the row where sparring is true; the building itself is still at
    // level 1, so the table covers levels other than the current one.
    EXPECT_EQ((*first)[2].buffData.at(1).GetFormatValue(), "True");
    EXPECT_EQ((*first)[0].title, "T:union_city_153_1");
    EXPECT_EQ(satellite->GetBuildingBuffData(), first) << "the table is made once per object";

    struct Case {
        int32_t level;
        int32_t helpTimes;
    };
    // Two levels are configured. 3 and 40 lie above them and 0 below, and all three give 0 help
    // times instead of the nearest row's count.
    for (const Case c : {Case{1, 5}, Case{2, 7}, Case{3, 0}, Case{40, 0}, Case{0, 0}}) {
        // The same object is reused, so the help count has to follow the current level and not the
        // one it was made with.
        satellite->SetLevel(c.level);
        EXPECT_EQ(satellite->GetHelpTimes(), c.helpTimes) << "level " << c.level;
    }
}

TEST_F(AllianceBuildingKindsTest, CentreContributionCapEndsWithItsLevels) {
    auto centre = Make<AllianceBuildingCenter>(151, 2);
    ASSERT_NE(centre->GetBuildingBuffData(), nullptr);
    // The row count is fixed by the kind, not by the JSON: the centre gives 8 rows although its
    // entries here hold two fields.
    EXPECT_EQ(centre->GetBuildingBuffData()->size(), 8U);
    EXPECT_EQ(centre->GetContribute(), 400);
    centre->SetLevel(3);
    EXPECT_EQ(centre->GetContribute(), 0) << "beyond the configured levels";
    auto tower = Make<AllianceBuildingTower>(152, 1);
    ASSERT_NE(tower->GetBuildingBuffData(), nullptr);
    EXPECT_EQ(tower->GetBuildingBuffData()->size(), 2U);
}

// A kind without effects returns null, not an empty table, so callers have to test the pointer
// before using it.
TEST_F(AllianceBuildingKindsTest, HeroAltarHasNoTable) {
    EXPECT_EQ(Make<AllianceBuildingHeroAltar>(155, 1)->GetBuildingBuffData(), nullptr);
}

// Three entries give a row of three cells, indexes 0 to 2. Key "5" maps to index 4, outside the
// row, so it is dropped with a warning and cell 2 keeps its default "0".
TEST_F(AllianceBuildingKindsTest, LevelKeysOutsideTheConfiguredCountAreSkipped) {
    AddAllianceTable<JCAllianceSatelLite>(
        R"({"union_satellite":{"1":{"helped_count":5},"2":{"helped_count":6},"5":{"helped_count":9}}})");
    std::vector<std::string> warnings;
    // Registered before the table is first asked for, since it is built once and the warning would
    // otherwise be missed. It is declared after the vector its lambda writes to, so it is
    // destroyed first.
    auto listener = eng::Logger::AddListener([&](eng::LogType type, std::string_view line) {
        if (type == eng::LogType::Warning) {
            warnings.emplace_back(line);
        }
    });
    auto satellite = Make<AllianceBuildingSatellite>(153, 1);
    const auto* table = satellite->GetBuildingBuffData();
    ASSERT_NE(table, nullptr);
    const auto& helped = (*table)[0].buffData;
    ASSERT_EQ(helped.size(), 3U) << "one cell per configured entry";
    EXPECT_EQ(helped.at(0).GetFormatValue(), "5");
    EXPECT_EQ(helped.at(1).GetFormatValue(), "6");
    EXPECT_EQ(helped.at(2).GetFormatValue(), "0") << "no entry reached the third cell";
    EXPECT_EQ(helped.count(4), 0U) << "the level-5 entry wrote no cell past the row";
    EXPECT_EQ(warnings.size(), 1U) << "the level-5 entry";
    satellite->SetLevel(5);
    // The configured 9 is not returned: level 5 is beyond the count of three even though a row
    // with that key exists.
    EXPECT_EQ(satellite->GetHelpTimes(), 0);
}

}  // namespace
}  // namespace wendle::test
