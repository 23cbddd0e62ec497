// The time bar's remaining time of a building record: the upgrade first, then the revival of a
// hero base's hero, then a turret's or a trap's installation.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/ports/HeroQueries.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int32_t kWall = 17;
constexpr int32_t kHeroBase = 43;

// Hero 99 stands in building 7 and revives in 30 s.
class RevivingHero final : public HeroQueries {
public:
    std::optional<int64_t> GetHeroInBuilding(int64_t buildingId) override {
        return buildingId == 7 ? std::optional<int64_t>(99) : std::nullopt;
    }
    int32_t GetHeroReliveTime(int64_t heroId) override { return heroId == 99 ? 30 : 0; }
};

class MapBuildTimesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At level 1 the tests expect 600, the second entry of costs; the 10 in the first entry
        // makes a level taken one too low show up as a wrong time. Both kinds carry equal costs,
        // so differing results come from the kind itself.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(R"({"building": {
                "17": {"id": 17, "model": 17, "costs": [{"time": 10}, {"time": 600}]},
                "43": {"id": 43, "model": 43, "costs": [{"time": 10}, {"time": 600}]}}})")));
        HeroQueries::Install(std::make_shared<RevivingHero>());
    }
    // Install is static, so the fake is withdrawn here instead of answering hero questions after
    // its test.
    void TearDown() override { HeroQueries::Install(nullptr); }

    // Building 7 of `kind` at level 1, upgrading since now when asked.
    static std::shared_ptr<BaseMapBuildData> Building(int32_t kind, bool upgrading) {
        std::shared_ptr<JCBuilding> table = JCManager::Instance()->GetConfig<JCBuilding>();
        JCBuildingData* row = nullptr;
        EXPECT_TRUE(table && table->GetItem(kind, row) && row);
        auto record = std::make_shared<CJsonBuilding>();
        record->id = 7;
        record->type = kind;
        record->level = 1;
        if (upgrading) {
            // Both start stamps get the same present time, so nearly the full 600 s remain when
            // the test asks.
            record->begin_upgrade = record->realBeginUpgrade = Utility::GetServerTime();
        }
        auto build = std::make_shared<BaseMapBuildData>();
        build->Id = 7;
        build->ModelID = kind;
        build->LocalConfigID = kind;
        // The aliasing pointer points at the row but shares ownership of the table, so the row
        // stays valid as long as the building data holds it.
        build->buildingData = std::make_shared<BuildingData>(7, std::shared_ptr<JCBuildingData>(table, row), record);
        return build;
    }

    eng::test::EngineHarness harness;
};

TEST_F(MapBuildTimesTest, AnUpgradingHeroBaseShowsItsUpgradeWhileItsHeroRevives) {
    auto upgrading = Building(kHeroBase, true);
    // The revival's 30 s are running as well, so a remaining time near 600 proves that the upgrade
    // wins over it.
    EXPECT_EQ(upgrading->GetHeroReliveTime(), 30);
    EXPECT_GE(upgrading->GetRemainTime(), 590);  // the clock may tick meanwhile
    EXPECT_LE(upgrading->GetRemainTime(), 600);

    auto idle = Building(kHeroBase, false);
    EXPECT_EQ(idle->GetUpgradeTime(), 0);
    EXPECT_EQ(idle->GetRemainTime(), 30) << "then the revival";
}

TEST_F(MapBuildTimesTest, OnlyAHeroBaseShowsARevivalAndNothingRunningShowsNothing) {
    // The wall is building 7 too, for which the fake reports hero 99, so the 0 below comes from
    // the kind and not from a missing hero.
    auto wall = Building(kWall, false);
    EXPECT_EQ(wall->GetHeroReliveTime(), 0);
    EXPECT_EQ(wall->GetTurretReplaceTime(), 0) << "no map, no turret";
    EXPECT_EQ(wall->GetTrapReplaceTime(), 0);
    EXPECT_EQ(wall->GetRemainTime(), 0);
    // Just the model id is set: buildingData stays null, and the remaining time must come out as 0
    // without it.
    BaseMapBuildData bare;
    bare.ModelID = kHeroBase;
    EXPECT_EQ(bare.GetRemainTime(), 0) << "a record without model";
}

}  // namespace
}  // namespace wendle::test
