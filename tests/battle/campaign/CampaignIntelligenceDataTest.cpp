// The campaign intelligence mission: event flags from the record, completion and time, the
// events' map positions and their rows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Feeds stage records into the intelligence mission and checks the state it derives from them.
// Stage() packs a mission id, a start time, a bit mask and the event ids into a record;
// SetServerData() turns the mask into one flag per event and joins it with the config rows for
// duration, event count and map spread. The server clock is pinned to this value and the random
// source is seeded, so times and positions repeat from run to run. Several tests hand a second
// record to the same object, because what survives from the first is part of the behaviour.
constexpr int64_t kNow = 1767600000;

// Mission 900 lasts 600 s and has four events; events 11 to 14 spread 50 units around their
// place, 21 and 22 have no distance.
constexpr const char* kMissionRows = R"({"campaign_intelligence": {
    "900": {"id": 900, "group": 3, "time": 600, "event_num": 4}}})";
constexpr const char* kEventRows = R"({"campaign_intelligence_event": {
    "11": {"id": 11, "type": 2, "stage": 301, "cost_strength": 5, "dispatch": [3, 9],
           "rewards": [{"type": 1, "id": 2, "number": 10}], "cost": [{"type": 1, "id": 3, "number": 1}],
           "extraData": {"icon": "ev_11", "banner": "bn_11", "distance": "50"}},
    "12": {"id": 12, "extraData": {"distance": "50"}},
    "13": {"id": 13, "extraData": {"distance": "50"}},
    "14": {"id": 14, "extraData": {"distance": "50"}},
    "21": {"id": 21},
    "22": {"id": 22, "extraData": {"distance": ""}}}})";

template <class Table>
void AddRows(const char* file, const char* json) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(json)));
}

// The order of `events` matters: bit i of `flag` belongs to the event at position i, whatever its
// id.
std::shared_ptr<CJsonCampaignStageData> Stage(int32_t id, int64_t startTime, int64_t flag,
                                              std::vector<int32_t> events) {
    auto mission = std::make_shared<CJsonCampaignIntelligenceData>();
    mission->id = id;
    mission->startTime = startTime;
    mission->completedFlag = flag;
    mission->events = std::make_shared<std::vector<int32_t>>(std::move(events));
    auto stage = std::make_shared<CJsonCampaignStageData>();
    stage->intelligence = mission;
    return stage;
}

// Flags come out in the order of the event map. The tests list ids in ascending order and compare
// by position.
std::vector<int32_t> Flags(const CampaignIntelligenceData& data) {
    std::vector<int32_t> flags;
    for (const auto& [id, event] : data.Events()) {
        flags.push_back(event->Flag());
    }
    return flags;
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<CampaignIntelligenceEventData>>& events) {
    std::vector<int32_t> ids;
    for (const auto& event : events) {
        ids.push_back(event->ID());
    }
    return ids;
}

class CampaignIntelligenceDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRows<JCCampaignIntelligence>("campaign_intelligence.json", kMissionRows);
        AddRows<JCCampaignIntelligenceEvent>("campaign_intelligence_event.json", kEventRows);
        Utility::SetServerTime(kNow);
        // A fixed seed makes the drawn positions repeatable, which the check that event 12 really
        // moves depends on.
        h.GetEngine().Get<eng::RandomSource>().InitState(77);
    }

    eng::test::EngineHarness h;
};

TEST_F(CampaignIntelligenceDataTest, CompletedBitsGiveEachListedEventItsFlag) {
    CampaignIntelligenceData data;
    data.SetServerData(Stage(900, kNow - 100, 5, {11, 12, 13, 14}));
    // 5 is binary 0101, so bits 0 and 2 mark events 11 and 13 as complete while 12 and 14 keep
    // running.
    EXPECT_EQ(Flags(data), (std::vector<int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(data.ID(), 900);
    EXPECT_EQ(data.CompleteCount(), 2);
    // The total comes from event_num in the mission row and not from the number of listed events;
    // a mission without a row gives 0 below.
    EXPECT_EQ(data.AllCount(), 4);
    // The row allows 600 seconds and 100 have passed.
    EXPECT_EQ(data.GetRemainingTime(), 500);
    EXPECT_FALSE(data.IsCompleteAll());
    EXPECT_TRUE(data.IsHaveIntelligence());
    // Completed events stay in the active list as long as the mission itself runs.
    EXPECT_EQ(Ids(data.GetActiveIntelligence()), (std::vector<int32_t>{11, 12, 13, 14}));

    // Every bit set: the mission is over although time is left.
    data.SetServerData(Stage(900, kNow - 100, 15, {11, 12, 13, 14}));
    // 15 is binary 1111, so all four events are complete and match the row's total, which ends the
    // mission with 500 seconds left.
    EXPECT_EQ(data.CompleteCount(), 4);
    EXPECT_TRUE(data.IsCompleteAll());
    EXPECT_FALSE(data.IsHaveIntelligence());
    EXPECT_TRUE(data.GetActiveIntelligence().empty());
}

TEST_F(CampaignIntelligenceDataTest, TimeRunOutEndsTheMissionWithEventsStillRunning) {
    struct Case {
        int64_t startTime;
        int32_t left;
        bool over;
    };
    // With 600 seconds allowed, a start 599 seconds ago leaves 1, and one 600 seconds ago leaves 0
    // and ends the mission. Older starts are held at 0. A start 100 seconds ahead gives 700, more
    // than the full duration, since the upper side is not held to it.
    for (const Case& c : {Case{kNow - 599, 1, false}, Case{kNow - 600, 0, true}, Case{kNow - 5000, 0, true},
                          Case{kNow + 100, 700, false}}) {
        SCOPED_TRACE(c.startTime);
        CampaignIntelligenceData data;
        data.SetServerData(Stage(900, c.startTime, 0, {11, 12}));
        EXPECT_EQ(data.GetRemainingTime(), c.left);
        EXPECT_EQ(data.IsCompleteAll(), c.over);
        EXPECT_EQ(data.IsHaveIntelligence(), !c.over);
        EXPECT_EQ(data.GetActiveIntelligence().size(), c.over ? 0u : 2u);
        EXPECT_EQ(data.CompleteCount(), 0) << "running events are not complete, whatever the time";
    }
}

TEST_F(CampaignIntelligenceDataTest, AMissionWithoutARowHasNoTimeAndIsOver) {
    CampaignIntelligenceData data;
    // No row has id 901, so there is neither a duration nor an event count. The mission counts as
    // over, although its event is listed and running.
    data.SetServerData(Stage(901, kNow, 0, {11}));
    EXPECT_EQ(data.LocalCfg(), nullptr);
    EXPECT_EQ(data.GetRemainingTime(), 0);
    EXPECT_EQ(data.AllCount(), 0);
    EXPECT_TRUE(data.IsCompleteAll());
    EXPECT_FALSE(data.IsHaveIntelligence());

    // A start time from the far ends of the range neither overflows nor goes below 0.
    data.SetServerData(Stage(900, INT64_MAX, 0, {11}));
    // The time left is far beyond 32 bits and is held at INT32_MAX, where a plain cast would give
    // an arbitrary number.
    EXPECT_EQ(data.GetRemainingTime(), INT32_MAX);
    data.SetServerData(Stage(900, INT64_MIN, 0, {11}));
    EXPECT_EQ(data.GetRemainingTime(), 0);
}

TEST_F(CampaignIntelligenceDataTest, PositionsAreKeptUntilTheFlagChanges) {
    CampaignIntelligenceData data;
    data.SetServerData(Stage(900, kNow, 5, {11, 12, 13, 14}));
    // Filled in map order, so an index into it names the same event later as long as no event is
    // added.
    std::vector<eng::Vector3> before;
    for (const auto& [id, event] : data.Events()) {
        const eng::Vector3 p = event->ShowPos();
        // A distance of 50 spreads an event up to 50 units either way in x and y; z stays 0.
        EXPECT_GE(p.x, -50.0f);
        EXPECT_LE(p.x, 50.0f);
        EXPECT_GE(p.y, -50.0f);
        EXPECT_LE(p.y, 50.0f);
        EXPECT_EQ(p.z, 0.0f);
        before.push_back(p);
    }
    auto& random = h.GetEngine().Get<eng::RandomSource>();
    // The draw counter shows whether any event was placed anew, even if a new position happened to
    // equal the old one.
    const uint64_t draws = random.Draws();

    data.SetServerData(Stage(900, kNow, 5, {11, 12, 13, 14}));  // the same record again
    // An unchanged flag must not draw again, or the events would jump about the map with each
    // record from the server.
    EXPECT_EQ(random.Draws(), draws);
    size_t i = 0;
    for (const auto& [id, event] : data.Events()) {
        EXPECT_EQ(event->ShowPos(), before[i++]) << id;
    }

    // Event 12 completes: it alone is placed anew, with one draw for x and one for y.
    data.SetServerData(Stage(900, kNow, 7, {11, 12, 13, 14}));
    // 7 is binary 0111 and differs from 5 in bit 1, which belongs to event 12. Drawing for the
    // other three as well would give eight draws instead of two.
    EXPECT_EQ(random.Draws(), draws + 2);
    EXPECT_EQ(Flags(data), (std::vector<int32_t>{1, 1, 1, 0}));
    i = 0;
    for (const auto& [id, event] : data.Events()) {
        if (id == 12) {
            EXPECT_NE(event->ShowPos(), before[i]);
        } else {
            EXPECT_EQ(event->ShowPos(), before[i]) << id;
        }
        ++i;
    }
}

TEST_F(CampaignIntelligenceDataTest, WithoutDistanceEveryActiveEventSitsAtTheOrigin) {
    CampaignIntelligenceData data;
    // Three ways to have no distance: 21 has no extra data, 22 has an empty string and 23 has no
    // row. Mask 1 makes 21 complete and leaves the others running, and all of them count as
    // active.
    data.SetServerData(Stage(900, kNow, 1, {21, 22, 23}));  // 23 has no row either
    ASSERT_EQ(data.Events().size(), 3u);
    for (const auto& [id, event] : data.Events()) {
        EXPECT_TRUE(event->IsActive()) << id;
        EXPECT_EQ(event->ShowPos(), eng::Vector3(0.0f, 0.0f, 0.0f)) << id;
    }
}

TEST_F(CampaignIntelligenceDataTest, EventsOutsideTheRecordKeepTheirFlagAndNoRecordClearsThemAll) {
    CampaignIntelligenceData data;
    data.SetServerData(Stage(900, kNow, 1, {11, 12}));
    // Bit 0 now belongs to event 13, as positions count within the new list. Events 11 and 12 stay
    // in the map with their old flags.
    data.SetServerData(Stage(900, kNow, 0, {13}));
    EXPECT_EQ(Flags(data), (std::vector<int32_t>{1, 0, 0})) << "11 and 12 were not listed again";
    // The count runs over all kept events, so 11 still counts although the latest record does not
    // list it.
    EXPECT_EQ(data.CompleteCount(), 1);

    data.SetServerData(std::make_shared<CJsonCampaignStageData>());  // a stage without a mission
    // The events stay in the map, but -1 marks them as neither running nor complete, and their
    // positions go back to the origin.
    EXPECT_EQ(Flags(data), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(data.ServerData(), nullptr);
    EXPECT_NE(data.LocalCfg(), nullptr) << "without a record the row stays";
    EXPECT_FALSE(data.IsHaveIntelligence());
    // The row with its 600 seconds is still there, so the 0 comes from having no start time to
    // count from.
    EXPECT_EQ(data.GetRemainingTime(), 0);
    for (const auto& [id, event] : data.Events()) {
        EXPECT_EQ(event->ShowPos(), eng::Vector3(0.0f, 0.0f, 0.0f)) << id;
        EXPECT_FALSE(event->IsRun());
    }
    data.SetServerData(nullptr);
    EXPECT_EQ(data.ID(), 0);
}

TEST_F(CampaignIntelligenceDataTest, AnEventReadsItsRow) {
    // An event can stand alone: it takes its id and flag and finds its row by the id.
    CampaignIntelligenceEventData event(11, 0);
    EXPECT_EQ(event.ID(), 11);
    EXPECT_EQ(event.IconRoot, "Assets/ArtResources/Textures/Atlas/Campaign/");
    EXPECT_EQ(event.EventType(), 2);
    EXPECT_EQ(event.Stage(), 301);
    EXPECT_EQ(event.CostStrength(), 5);
    // The row's dispatch list is [3, 9] and the first entry is the one that counts.
    EXPECT_EQ(event.NeedDispatch(), 3);
    EXPECT_EQ(event.Icon(), "ev_11");
    EXPECT_EQ(event.Banner(), "bn_11");
    ASSERT_EQ(event.Reward().size(), 1u);
    EXPECT_EQ(event.Reward()[0].number, 10);
    ASSERT_EQ(event.Cost().size(), 1u);
    EXPECT_TRUE(event.IsRun());
    EXPECT_FALSE(event.IsComplete());

    CampaignIntelligenceEventData unknown(99, 1);
    EXPECT_EQ(unknown.LocalCfg(), nullptr);
    EXPECT_EQ(unknown.NeedDispatch(), 0);
    EXPECT_EQ(unknown.Name(), "");
    EXPECT_TRUE(unknown.Reward().empty());
    // Completion follows the flag given to the constructor, so it holds without a row, while the
    // values read from the row fall back to 0 or empty.
    EXPECT_TRUE(unknown.IsComplete());
    EXPECT_EQ(unknown.ShowPos(), eng::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(CampaignIntelligenceDataTest, TheCampaignHandsItsCurrentStageToTheMission) {
    auto row = std::make_shared<JCCampaignBaseData>();
    row->id = 2;
    auto record = std::make_shared<CJsonCampain>();
    record->id = 2;
    record->curStage = 0;
    record->campaignStage.InsertOrAssign(0, Stage(900, kNow, 0, {11, 12}));
    // The constructor already passes the current stage on to the mission, so no separate
    // SetServerData() is needed before asking for it.
    CampaignData campaign(row, record);
    EXPECT_EQ(campaign.intelligenceData().ID(), 900);
    EXPECT_TRUE(campaign.IsHaveIntelligenceData());
    // Losing the campaign record has to reach the mission too, or it would go on showing events of
    // a stage that is gone.
    campaign.SetServerData(nullptr);
    EXPECT_FALSE(campaign.IsHaveIntelligenceData());
}

}  // namespace
}  // namespace wendle::test
