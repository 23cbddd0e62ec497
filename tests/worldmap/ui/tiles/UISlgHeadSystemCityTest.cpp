// The system-city head label: the phase countdown and its switch after a phase end, the owner text with the
// occupation count and its limits, the shield, the removal of every task on disable, and the zone reload request.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/WorldMapRecords.gen.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/tiles/UISlgHeadSystemCity.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using T = UISlgHeadSystemCity;
// Drives one system-city label through server time and scheduler time and reads back its texts,
// its shield and its scheduled tasks. SetUp pins the server clock, installs a season that began a
// minute earlier and loads the schedule, so the phase at kNow is known to the second. A test then
// builds a label, hands it a city through Initialize and lets time pass with Run. The tasks matter
// as much as the texts: a count that has ended, or a label that is disabled, must leave nothing
// behind in the scheduler.
constexpr int64_t kNow = 1'800'000'000;

// From a season start one minute ago: the declaration runs for two minutes (to now + 60 s), the preparation from
// three minutes (now + 120 s) for ten.
constexpr const char* kSchedule = R"({"slg_time":{"1":{
  "7":{"id":7,"group":1,"type":5,"open_time":[[0,2]]},
  "8":{"id":8,"group":1,"type":9,"open_time":[[3,10]]}}}})";

class UISlgHeadSystemCityTest : public WorldMapUiTest {
protected:
    // The order counts: SLGHelpMgr is destroyed only after the season and the schedule are in
    // place, so the next Instance() call makes a new one with both already there. Union 31 is
    // entered as "North" through the zone map, which is where the owner text of a city with
    // allianceId 31 gets its name.
    void SetUp() override {
        Utility::SetServerTime(kNow);
        previous = ActivityMgrPort::Current();
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, kNow - 60};
        ActivityMgrPort::Install(activities);
        AddJsonTable<JCSlgTime>(kSchedule);
        SLGHelpMgr::DestroyInstance();
        auto zone = eng::json::ParseRecord<SlgMapData>(R"({"unions":[{"id":31,"name":"North"}]})");
        ASSERT_TRUE(zone) << zone.error();
        SlgMapTileMgr::Instance()->ApplyZoneMap(**zone, 1);
        texts.texts = {{"slg_map_text_51", "declare {0}"},
                       {"slg_map_text_50", "truce {0}"},
                       {"slg_map_text_54", "held by {0}"},
                       {"slg_syscity_text_70", "nobody"}};
        row.lv = 3;
        row.size = 4;
        row.type = 1;
    }
    // Puts back the activity port saved in SetUp, so that this season does not reach the tests
    // that run afterwards.
    void TearDown() override { ActivityMgrPort::Install(previous); }

    T* Label() {
        eng::SceneObject* root = Build("Head", T::Widgets("Label"));
        eng::SceneObject* node = root ? root->FindChild("Label") : nullptr;
        return node ? node->GetComponent<T>() : nullptr;
    }
    // Builds a city taken `occupiedAgo` seconds before kNow; an alliance of 0 means no owner. The
    // city holds a pointer to the fixture's row, so a test that changes the row, such as its type,
    // must do so before Initialize.
    SystemCityInfo City(int64_t alliance, int64_t occupiedAgo, int32_t state = 0) {
        SystemCityInfo city;
        city.pos = {40, 41};
        city._systemCityData = &row;
        city.allianceId = alliance;
        city.occupyTime = kNow - occupiedAgo;
        city.state = state;
        return city;
    }
    // Asks by value: a newly made Action with the same label and the same method finds the task
    // that the label registered itself.
    static bool Has(T* label, void (T::*task)()) { return Scheduler::Instance()->HasTask(Action(label, task)); }

    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<ActivityMgrPort> previous;
    JCSlgSystemCityData row;
};

TEST_F(UISlgHeadSystemCityTest, TheOccupationCountRunsUpToHalfAnHourAndNeverInTheGivenUpState) {
    struct Case {
        const char* name;
        int64_t ago;
        int32_t state;
        bool counting;
    };
    // The limit is 1800 s: 1200 s is below it and counts, 2400 s is past it and does not. The
    // third case repeats 1200 s with state 3, so only the state can be what stops the count.
    for (const Case& c : std::vector<Case>{
             {"20 minutes", 1200, 0, true}, {"40 minutes", 2400, 0, false}, {"given up", 1200, 3, false}}) {
        SCOPED_TRACE(c.name);
        T* label = Label();
        ASSERT_NE(label, nullptr);
        label->Initialize(City(31, c.ago, c.state));
        EXPECT_EQ(TextOf(label->_txtName.get()), "Lv.3") << "no config name given";
        EXPECT_EQ(TextOf(label->_txtPos.get()), "[40,41]");
        EXPECT_EQ(Has(label, &T::UpdateSystemOccupyTime), c.counting);
        Run(0.1);
        // Without a count the owner text ends after the name, with no duration and no trailing
        // space.
        EXPECT_EQ(TextOf(label->_txtOwnerTip.get()),
                  c.counting ? "held by North " + Utility::ToDHM(1200) : std::string("held by North"));
    }
}

TEST_F(UISlgHeadSystemCityTest, TheCountStopsAtThirtyMinutes) {
    T* label = Label();
    ASSERT_NE(label, nullptr);
    label->Initialize(City(31, 1797));
    // The count starts at 1797 s, so three seconds bring it to 1800. The run goes on for about one
    // second more, which would show a count that passed its limit or a task that stayed
    // registered.
    Run(4.05);
    EXPECT_EQ(label->OccupyTime(), T::kOccupyCount);
    EXPECT_FALSE(Has(label, &T::UpdateSystemOccupyTime));
    EXPECT_EQ(TextOf(label->_txtOwnerTip.get()), "held by North " + Utility::ToDHM(T::kOccupyCount));
}

TEST_F(UISlgHeadSystemCityTest, AnUnownedCityShowsNobodyAndAGivenUpCityIsAlwaysShielded) {
    T* label = Label();
    ASSERT_NE(label, nullptr);
    label->Initialize(City(0, 0));
    EXPECT_EQ(TextOf(label->_txtOwnerTip.get()), "nobody");
    EXPECT_FALSE(Shown(label->_imgShield.get())) << "the declaration runs";
    // The same label is initialized again with only the state changed. The declaration still runs,
    // so the shield that now appears comes from state 3 and not from the phase.
    label->Initialize(City(0, 0, 3));
    EXPECT_TRUE(Shown(label->_imgShield.get()));
    EXPECT_FLOAT_EQ(label->_imgShield->transform().localScale().x, 180);
}

TEST_F(UISlgHeadSystemCityTest, AtAPhaseEndTheTimeIsEmptyThenTheNextPhaseShows) {
    T* label = Label();
    ASSERT_NE(label, nullptr);
    label->Initialize(City(0, 0));
    Run(0.1);
    EXPECT_EQ(TextOf(label->_txtTime.get()), "declare " + Utility::ToDHM(60));
    // The declaration ends at this second: the season began at kNow - 60 and the phase lasts 120
    // s. The next tick finds no time left, empties the countdown and removes its own task, while
    // the "declare" wording stays until the re-check.
    Utility::SetServerTime(kNow + 60);
    Run(1.05);
    EXPECT_EQ(TextOf(label->_txtTime.get()), "declare ");
    EXPECT_FALSE(Has(label, &T::OnSysStateTimeUpdate));
    // Long enough for the delayed re-check to run. It finds the gap between the declaration's end
    // at now + 60 s and the preparation's start at now + 120 s, and starts a new countdown for it.
    Run(1.5);
    // Game time moves the server clock on: the truce counts the last minute to the preparation.
    const std::string truce = TextOf(label->_txtTime.get());
    // rfind with position 0 is a prefix test. The remaining time is not compared exactly, because
    // it depends on how far the clock has moved during the runs.
    EXPECT_EQ(truce.rfind("truce ", 0), 0u) << truce;
    EXPECT_GT(truce.size(), std::string("truce ").size()) << "with its countdown";
    EXPECT_TRUE(Has(label, &T::OnSysStateTimeUpdate));
    EXPECT_TRUE(Shown(label->_imgShield.get())) << "no war phase runs";
}

TEST_F(UISlgHeadSystemCityTest, ALabelDisabledWithinTheRecheckRunsNoTickLater) {
    T* label = Label();
    ASSERT_NE(label, nullptr);
    label->Initialize(City(31, 1200));
    Utility::SetServerTime(kNow + 60);
    Run(1.05);
    ASSERT_TRUE(Has(label, &T::RefreshSysStateTime)) << "the re-check waits";
    // Disabling must also drop the waiting re-check, not just the running ticks: left in place, it
    // would start the countdown again on a hidden label.
    label->GameObject().SetActive(false);
    for (auto task :
         {&T::OnSysStateTimeUpdate, &T::UpdateSystemOccupyTime, &T::RefreshSysStateTime, &T::RefreshSysShield}) {
        EXPECT_FALSE(Has(label, task));
    }
    const std::string shown = TextOf(label->_txtTime.get());
    // Two seconds are more than the re-check needs to fire, so an unchanged text shows that it was
    // really removed.
    Run(2);
    EXPECT_EQ(TextOf(label->_txtTime.get()), shown);
    EXPECT_FALSE(Has(label, &T::OnSysStateTimeUpdate));
}

TEST_F(UISlgHeadSystemCityTest, AKingCityCountsAnHourAndTakesItsOwnShieldPlace) {
    // Type 2 selects the king's set of tasks and limits. At 2400 s an ordinary city would have
    // stopped counting at 1800 s, so this age tells the two limits apart.
    row.type = 2;
    T* label = Label();
    ASSERT_NE(label, nullptr);
    label->Initialize(City(31, 2400));
    EXPECT_TRUE(Has(label, &T::UpdateKingOccupyTime)) << "40 minutes is within the king's hour";
    EXPECT_FALSE(Has(label, &T::UpdateSystemOccupyTime));
    EXPECT_TRUE(Has(label, &T::OnKingStateTimeUpdate));
    // The king's shield is scaled to 300, where an ordinary city's is scaled to 180.
    EXPECT_FLOAT_EQ(label->_imgShield->transform().localScale().x, 300);
    EXPECT_TRUE(Shown(label->_imgShield.get())) << "no king phase runs";
}

}  // namespace
}  // namespace wendle::test
