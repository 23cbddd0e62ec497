// The campaign against the in-process local server: the login, the intelligence requests with
// their locks, replies, tips and time-outs, and the stage pushes that move the mission and the
// dispatch tasks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/CampaignTaskMgr.h"
#include "CampaignFixture.h"
#include "config/tables/JCFunction.gen.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Runs the campaign manager against a scripted local server: a test sends a request, pumps engine
// and network until a condition holds, then checks the body sent, the locks, the events and the
// badges. The script answers by turn, with successes first, then code 7, then no answer, so the
// number and order of sends in a test decide which answer it gets. The fixture logs in and waits
// until the login's own requests are answered. Counts of sent requests and removed locks therefore
// include the login, and tests compare with a value read beforehand where that matters.
constexpr const char* kOpen = "game.openCampaignIntelligence";
constexpr const char* kStart = "game.campaignIntelligenceEvent";
constexpr int32_t kFunc = 11002;
using Tap = EventTap<CEvent::UpdateIntelligence, CEvent::StartIntelligence>;

class CampaignServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddCampaignRows<JCCampaignBase>("campaign_base.json", R"({"campaign_base": {"2": {"id": 2}}})");
        // Mission 900 asks for 4 events and the next table has exactly the four rows 11 to 14, so
        // they all appear in the mission.
        AddCampaignRows<JCCampaignIntelligence>("campaign_intelligence.json", R"({"campaign_intelligence": {
            "900": {"id": 900, "time": 600, "event_num": 4}}})");
        AddCampaignRows<JCCampaignIntelligenceEvent>("campaign_intelligence_event.json",
                                                     R"({"campaign_intelligence_event": {
            "11": {"id": 11, "extraData": {"distance": "40"}}, "12": {"id": 12, "extraData": {"distance": "40"}},
            "13": {"id": 13, "extraData": {"distance": "40"}}, "14": {"id": 14, "extraData": {"distance": "40"}}}})");
        AddCampaignRows<JCCampaignTask>("campaign_task.json",
                                        R"({"campaign_task": {"501": {"id": 501}, "502": {"id": 502}}})");
        AddCampaignRows<JCFunction>("function.json", kCampaignFunctionRows);
        RedDotPort::Install(dots);
        CampaignMgr::InstallPort();

        ASSERT_TRUE(net.Start("campaign.json"));
        // The manager is plugged in before the login, because the login's messages and the
        // requests that follow are what fill its record and its top list.
        net.Plug<CampaignMgr>();
        campaigns = CampaignMgr::Instance();
        tasks = CampaignTaskMgr::Instance();
        ASSERT_TRUE(net.LogIn());
        // The login asks for the stage data and the campaigns with a top list.
        ASSERT_TRUE(net.Pump([&] {
            const auto campaign = campaigns->GetCurCampaignData();
            return campaign && campaign->IsActive() && !campaigns->GetTopRankList().empty();
        }));
        // Drops the badge writes of the login, so the sequences the tests compare begin with their
        // own first request.
        dots->written.clear();
    }

    // Looks up the current campaign on each call, since a push can move the player to another one.
    CampaignIntelligenceData& Mission() { return campaigns->GetCurCampaignData()->intelligenceData(); }
    // Flags come in the order of the mission's events, the same order Positions uses, so index 1
    // is event 12 in both.
    std::vector<int32_t> Flags() {
        std::vector<int32_t> flags;
        for (const auto& [id, event] : Mission().Events()) {
            flags.push_back(event->Flag());
        }
        return flags;
    }
    std::vector<eng::Vector3> Positions() {
        std::vector<eng::Vector3> positions;
        for (const auto& [id, event] : Mission().Events()) {
            positions.push_back(event->ShowPos());
        }
        return positions;
    }
    /// For a time-out: 5 s of engine time, with the network waits kept short.
    bool PumpPastTimeOut(const std::function<bool()>& until) { return eng::test::PumpUntil(h, until, 1200, 0.001); }
    // A total since the start of the test, login included; it counts removals whether the reply
    // succeeded, failed or timed out.
    size_t Removed(const std::string& key) const {
        return static_cast<size_t>(std::count(locks->removed.begin(), locks->removed.end(), key));
    }

    eng::test::EngineHarness h;
    EchoTexts texts{"[", "]"};  // every key answers "[key]"
    LocalServerLogin net{h};
    std::shared_ptr<RecordedCampaignRedDots> dots = std::make_shared<RecordedCampaignRedDots>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    CampaignMgr* campaigns = nullptr;
    CampaignTaskMgr* tasks = nullptr;
};

TEST_F(CampaignServerTest, TheLoginBuildsTheRecordFromTheVariableAndTheLoginStages) {
    const auto& record = campaigns->ServerData();
    EXPECT_EQ(record->id, 2);
    EXPECT_EQ(record->activityID, 7);
    EXPECT_EQ(record->energy, 10);
    // The score and the current stage come from the stage-data reply, not from the variable, so
    // these two lines show that the reply was applied.
    EXPECT_EQ(record->Score, 10);
    EXPECT_EQ(record->curStage, 0);
    EXPECT_NE(record->campaignStage.Find(0), nullptr);
    EXPECT_EQ(campaigns->GetTopRankList(), (std::vector<int32_t>{2}));
    EXPECT_EQ(net.Sent("game.getCampaignTopIdList"), 1u);
    EXPECT_EQ(Removed("game.getCampaignTopIdList"), 1u);
}

TEST_F(CampaignServerTest, OpeningAMissionLocksRequestsTheStageAndFollowsThePush) {
    Tap tap;
    const size_t stageRequests = net.Sent("game.getCampaignStageData");
    campaigns->ReqOpenIntelligence(900);
    // The reply, the push with the mission and the new stage-data request need not arrive in the
    // same step, so the pump waits for all three before anything is compared.
    ASSERT_TRUE(net.Pump([&] {
        return tap.Count<CEvent::UpdateIntelligence>() == 1u && Mission().ID() == 900 &&
               net.Sent("game.getCampaignStageData") > stageRequests;
    }));
    EXPECT_EQ(net.Body(kOpen), R"({"id":900})");
    ASSERT_FALSE(locks->added.empty());
    // The opening is still the last lock although a stage-data request followed it, so that
    // request takes no lock of its own.
    EXPECT_EQ(locks->added.back().first, kOpen);
    EXPECT_EQ(locks->added.back().second, 5.0f);
    EXPECT_EQ(Removed(kOpen), 1u);
    EXPECT_GT(net.Sent("game.getCampaignStageData"), stageRequests);

    // The push: the mission's four events, and one task waiting with two running.
    EXPECT_EQ(Flags(), (std::vector<int32_t>{1, 0, 1, 0}));
    EXPECT_TRUE(Mission().IsHaveIntelligence());
    EXPECT_EQ(tasks->GetCampaignTaskDataDic().size(), 3u);
    EXPECT_EQ(dots->Of(kFunc, "3"), (std::vector<int32_t>{1, 1})) << "the push's flag, then the recount";

    // Code 7: its tip, no event, the lock released.
    campaigns->ReqOpenIntelligence(900);
    ASSERT_TRUE(net.Pump([&] { return Removed(kOpen) == 2u; }));
    EXPECT_NE(UIPopupTips::tips(), "");
    EXPECT_EQ(tap.Count<CEvent::UpdateIntelligence>(), 1u);

    // No answer: after the time-out the lock goes and one line is logged.
    eng::test::LogCapture log;
    campaigns->ReqOpenIntelligence(900);
    ASSERT_TRUE(PumpPastTimeOut([&] { return Removed(kOpen) == 3u; }));
    EXPECT_TRUE(log.Contains("Req OpenIntelligence Out"));
    EXPECT_EQ(tap.Count<CEvent::UpdateIntelligence>(), 1u);
}

TEST_F(CampaignServerTest, StartingEventsSendsTheUnitsAndMovesOnlyTheChangedEvent) {
    Tap tap;
    campaigns->ReqOpenIntelligence(900);
    ASSERT_TRUE(net.Pump([&] { return Mission().ID() == 900 && tasks->GetCampaignTaskDataDic().size() == 3u; }));
    // Positions before the first start; both later comparisons measure against these and not
    // against each other.
    const std::vector<eng::Vector3> placed = Positions();

    // Without units an empty map goes out; the same mission comes back and nobody moves, while
    // the tasks now hold two waiting rewards.
    campaigns->ReqStartIntelligence(900, 12, nullptr);
    ASSERT_TRUE(net.Pump(
        [&] { return tap.Count<CEvent::StartIntelligence>() == 1u && tasks->GetCampaignTaskDataDic().size() == 2u; }));
    // A null unit list goes out as an empty map; the field is not left out.
    EXPECT_EQ(net.Body(kStart), R"({"id":900,"eventType":12,"units":{}})");
    EXPECT_EQ(Positions(), placed);
    // The list runs on from the opening: 1, 1 were its flag and recount, then the start adds its
    // flag 1 and a recount of 2 for the two waiting rewards.
    EXPECT_EQ(dots->Of(kFunc, "3"), (std::vector<int32_t>{1, 1, 1, 2}));
    EXPECT_TRUE(locks->added.empty() || locks->added.back().first != kStart) << "no lock for an event start";

    // Code 7 fires nothing.
    campaigns->ReqStartIntelligence(900, 12, nullptr);
    // An event start takes no lock and a failed one fires no event, so the end of the exchange is
    // seen by the request being sent and no longer waiting.
    ASSERT_TRUE(net.Pump(
        [&] { return net.Sent(kStart) == 2u && !GameConnector::Instance()->Network().IsWaittingMsg(kStart); }));
    EXPECT_EQ(tap.Count<CEvent::StartIntelligence>(), 1u);

    // With units each id goes out once, mapped to true; event 12 completes and only it moves;
    // the tasks are gone.
    std::vector<std::shared_ptr<CJsonUnit>> units;
    // Id 31 comes twice and a null unit is added after the loop. The body must hold 31 once and
    // nothing for the null, which the map keyed by id gives.
    for (int64_t id : {31, 32, 31}) {
        units.push_back(std::make_shared<CJsonUnit>());
        units.back()->id = id;
    }
    units.push_back(nullptr);
    campaigns->ReqStartIntelligence(900, 12, &units);
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::StartIntelligence>() == 2u && Flags()[1] == 1; }));
    // The index counts from 0, so 2 is the third start sent.
    EXPECT_EQ(net.Body(kStart, 2), R"({"id":900,"eventType":12,"units":{"31":true,"32":true}})");
    EXPECT_EQ(Flags(), (std::vector<int32_t>{1, 1, 1, 0}));
    const std::vector<eng::Vector3> moved = Positions();
    // A push rebuilds the mission's data, and only the event whose flag changed may get a new
    // place. Index 1 went from 0 to 1; the other three must stand exactly where they were.
    for (size_t i = 0; i < moved.size(); ++i) {
        if (i == 1) {
            EXPECT_NE(moved[i], placed[i]);
        } else {
            EXPECT_EQ(moved[i], placed[i]) << i;
        }
    }
    ASSERT_TRUE(net.Pump([&] { return tasks->GetCampaignTaskDataDic().empty() || dots->Of(kFunc, "3").size() >= 6u; }));
    EXPECT_TRUE(tasks->heroGoIds().empty());
    const auto key3 = dots->Of(kFunc, "3");
    ASSERT_GE(key3.size(), 6u);
    // The fifth and sixth writes belong to this push, again flag and recount, and both are 0 now
    // that no task is left.
    EXPECT_EQ(key3[4], 0);
    EXPECT_EQ(key3[5], 0);

    eng::test::LogCapture log;
    campaigns->ReqStartIntelligence(900, 13, nullptr);
    // With no lock and no event to watch, the logged line is the only sign that the time-out has
    // been handled.
    ASSERT_TRUE(PumpPastTimeOut([&] { return log.Contains("Req CampaignStartIntelligence Out"); }));
    EXPECT_EQ(tap.Count<CEvent::StartIntelligence>(), 2u);
}

TEST_F(CampaignServerTest, EveryRequestSendsItsFieldsAndItsReplyReleasesItsLock) {
    struct Case {
        const char* command;
        std::function<void(CampaignMgr&)> send;
        const char* body;
        bool locked;
    };
    std::vector<std::shared_ptr<CJsonUnit>> units;
    for (int64_t id : {41, 42}) {
        units.push_back(std::make_shared<CJsonUnit>());
        units.back()->id = id;
    }
    bool drawn = false;
    // Each case gives the command, the call, the exact body and whether a lock is used. None of
    // these commands is sent by the login, which is why the loop can wait for a sent count of 1.
    const std::vector<Case> cases = {
        {"game.receiveCampaignReward", [](CampaignMgr& m) { m.ReqCampaignStageReward(501, 0, 3); },
         R"({"id":501,"stage":0,"type":3})", true},
        {"game.receiveCampaignHistoryStageRewards", [](CampaignMgr& m) { m.ReqCampaignAllStageReward(); }, "{}", true},
        {"game.repairCampaignBuilding", [](CampaignMgr& m) { m.ReqCampaignBuilding(12); }, R"({"id":12})", true},
        {"game.speedUpCampaignBuilding", [](CampaignMgr& m) { m.ReqCampaignBuildingAcc(13); }, R"({"id":13})", true},
        {"game.musteredCampaignUnits", [&](CampaignMgr& m) { m.ReqMusteredCampaignUnits(&units); },
         R"({"unitIds":{"41":true,"42":true}})", true},
        {"game.buyCampaignVIT", [](CampaignMgr& m) { m.ReqBuyEnergy(); }, "{}", true},
        {"game.getCampaignTop", [](CampaignMgr& m) { m.ReqTopList(2); }, R"({"id":2})", true},
        {"game.lotteryCampaign",
         [&](CampaignMgr& m) {
             // True only if the callback got a message with a response. The variable is read after
             // the loop, when the draw's exchange is over.
             m.ReqLottery(6, true, [&](const std::shared_ptr<CSTcpMsg>& msg) { drawn = msg && msg->Rsp; });
         },
         R"({"id":6,"isSingle":true})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.send(*campaigns);
        ASSERT_TRUE(net.Pump([&] {
            return net.Sent(c.command) == 1u && !GameConnector::Instance()->Network().IsWaittingMsg(c.command);
        }));
        EXPECT_EQ(net.Body(c.command), c.body);
        EXPECT_EQ(Removed(c.command), c.locked ? 1u : 0u);
    }
    EXPECT_TRUE(drawn);
    EXPECT_EQ(campaigns->GetTopRankPlayer(2).size(), 2u);
}

TEST_F(CampaignServerTest, ACodeSevenTipsAndATimeOutLogsAndNeitherFiresOrKeepsTheLock) {
    using Tap = EventTap<CEvent::CampaignStageReward, CEvent::CampaignBuilding, CEvent::CampaignBuildingAcc,
                         CEvent::CampaignBuyEnergy, CEvent::CampaignTopIdList, CEvent::CampaignTopList>;
    struct Case {
        const char* command;
        std::function<void(CampaignMgr&)> send;
        // Tells how far the script has to be moved on before the failing turn. Repairing a
        // building has three successes, so its fourth send is the one with code 7; the ranking ids
        // need 0, because the login has used up the success.
        size_t answered;  // code-0 turns before the code-7 one
        const char* timeOutLine;
    };
    // Counted up before each send, so the calls ask for campaigns 41, 42 and 43. Asking for 41
    // again after its successful reply would be answered from the cache, and the failing turn
    // would not be reached.
    int32_t topListId = 40;
    const std::vector<Case> cases = {
        {"game.receiveCampaignHistoryStageRewards", [](CampaignMgr& m) { m.ReqCampaignAllStageReward(); }, 1,
         "Req CampaignHistoryStageRewards Out"},
        {"game.repairCampaignBuilding", [](CampaignMgr& m) { m.ReqCampaignBuilding(12); }, 3,
         "Req CampaignBuilding Out"},
        {"game.speedUpCampaignBuilding", [](CampaignMgr& m) { m.ReqCampaignBuildingAcc(13); }, 1,
         "Req CampaignBuildingAcc Out"},
        {"game.buyCampaignVIT", [](CampaignMgr& m) { m.ReqBuyEnergy(); }, 1, "Req CampaignBuyEnergy Out"},
        {"game.getCampaignTopIdList", [](CampaignMgr& m) { m.ReqTopRankList(); }, 0, "Req CampaignTopIdList Out"},
        // Each top list asks for a campaign not cached yet, so each one goes out.
        {"game.getCampaignTop", [&](CampaignMgr& m) { m.ReqTopList(++topListId); }, 1, "Req CampaignTopList Out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const auto idle = [&] { return !GameConnector::Instance()->Network().IsWaittingMsg(c.command); };
        const size_t sentBefore = net.Sent(c.command);
        for (size_t i = 0; i < c.answered; ++i) {
            c.send(*campaigns);
            ASSERT_TRUE(net.Pump([&] { return net.Sent(c.command) == sentBefore + i + 1 && idle(); }));
        }
        // Created after the successful turns, so their events are not recorded and the list must
        // stay empty through the failure and the time-out.
        Tap tap;
        const size_t released = Removed(c.command);

        // Puts a known text in the tip first. Without it a tip left by an earlier case could pass
        // for the one of this case.
        UIPopupTips::Show("-");
        c.send(*campaigns);  // code 7
        ASSERT_TRUE(net.Pump([&] { return Removed(c.command) == released + 1 && idle(); }));
        EXPECT_NE(UIPopupTips::tips(), "-") << "the code's tip";

        eng::test::LogCapture log;
        c.send(*campaigns);  // dropped
        ASSERT_TRUE(PumpPastTimeOut([&] { return Removed(c.command) == released + 2 && idle(); }));
        EXPECT_TRUE(log.Contains(c.timeOutLine));
        EXPECT_TRUE(tap.All().empty()) << "neither a failed nor an unanswered request fires its event";
    }
}

TEST_F(CampaignServerTest, ADrawHandsItsCallerTheCodeSevenAndTheTimeOut) {
    std::vector<std::shared_ptr<CSTcpMsg>> answers;
    const auto draw = [&] {
        // The callback stores the message whatever it holds, so the test can look at all three
        // answers afterwards in the order they came.
        campaigns->ReqLottery(6, true, [&](const std::shared_ptr<CSTcpMsg>& msg) { answers.push_back(msg); });
    };
    draw();
    ASSERT_TRUE(net.Pump([&] { return answers.size() == 1u; }));
    draw();  // code 7
    ASSERT_TRUE(net.Pump([&] { return answers.size() == 2u; }));
    draw();  // dropped
    ASSERT_TRUE(PumpPastTimeOut([&] { return answers.size() == 3u; }));
    // A missing message or response reads as -100, which is neither 0 nor 7. The time-out check
    // therefore holds whether the caller is handed nothing or a response with an error code.
    const auto code = [](const std::shared_ptr<CSTcpMsg>& msg) { return msg && msg->Rsp ? msg->Rsp->code : -100; };
    EXPECT_EQ(code(answers[0]), 0);
    EXPECT_EQ(code(answers[1]), 7);
    EXPECT_NE(code(answers[2]), 0) << "a time-out is no success";
    EXPECT_NE(code(answers[2]), 7);
    EXPECT_EQ(Removed("game.lotteryCampaign"), 0u) << "a draw never locks";
}

TEST_F(CampaignServerTest, MusteringFinishesOnEveryAnswerAndAsksForTheStageEvenAfterATimeOut) {
    EventTap<CEvent::DispatchUnitsFinish> tap;
    std::vector<std::shared_ptr<CJsonUnit>> units{std::make_shared<CJsonUnit>()};
    const std::string tipBefore = UIPopupTips::tips();
    for (size_t turn = 1; turn <= 2; ++turn) {  // code 0, then code 7
        const size_t stage = net.Sent("game.getCampaignStageData");
        campaigns->ReqMusteredCampaignUnits(&units);
        // The finish event and the request for the stage data are both awaited, since success and
        // code 7 must lead to both.
        ASSERT_TRUE(net.Pump([&] {
            return tap.Count<CEvent::DispatchUnitsFinish>() == turn && net.Sent("game.getCampaignStageData") > stage;
        })) << turn;
    }
    EXPECT_EQ(UIPopupTips::tips(), tipBefore) << "a failed mustering shows no tip";

    const size_t stage = net.Sent("game.getCampaignStageData");
    campaigns->ReqMusteredCampaignUnits(&units);  // dropped
    // The time-out differs from the two answers: the stage data is asked for, but the finish event
    // stays at 2. The lock is removed in all three turns.
    ASSERT_TRUE(PumpPastTimeOut([&] { return net.Sent("game.getCampaignStageData") > stage; }));
    EXPECT_EQ(tap.Count<CEvent::DispatchUnitsFinish>(), 2u);
    EXPECT_EQ(Removed("game.musteredCampaignUnits"), 3u);
}

TEST_F(CampaignServerTest, AStageRewardTipsOnItsErrorAndOnlyLogsItsTimeOut) {
    EventTap<CEvent::CampaignStageReward> tap;
    campaigns->ReqCampaignStageReward(501, 0, 3);
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::CampaignStageReward>() == 1u; }));
    // The second claim gets code 7, so the single event counted at the end must be the one for
    // reward 501.
    campaigns->ReqCampaignStageReward(502, 0, 3);  // code 7
    ASSERT_TRUE(net.Pump([&] { return Removed("game.receiveCampaignReward") == 2u; }));
    EXPECT_NE(UIPopupTips::tips(), "");
    eng::test::LogCapture log;
    campaigns->ReqCampaignStageReward(503, 0, 3);  // dropped
    ASSERT_TRUE(PumpPastTimeOut([&] { return Removed("game.receiveCampaignReward") == 3u; }));
    EXPECT_TRUE(log.Contains("Req CampaignStageReward Out"));
    EXPECT_EQ(tap.Count<CEvent::CampaignStageReward>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::CampaignStageReward>()[0].reqRewardID, 501);
}

TEST_F(CampaignServerTest, TheStageSwitchPushAsksForTheStageData) {
    // The draw's reply goes to its callback alone; the push that follows it asks for the stage.
    const size_t stage = net.Sent("game.getCampaignStageData");
    campaigns->ReqLottery(6, false, [](const std::shared_ptr<CSTcpMsg>&) {});
    // The count must be exactly one higher: the push asks for the stage data and the draw's own
    // reply adds no second request.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getCampaignStageData") == stage + 1; }));
}

TEST_F(CampaignServerTest, VariableAndStagePushesUpdateFireAndAskAsTheyShould) {
    using PushTap = EventTap<CEvent::CampaignUpdate, CEvent::CampaignUpdateEnergy, CEvent::CampaignTaskUpdate>;
    PushTap tap;
    size_t stage = net.Sent("game.getCampaignStageData");
    // The three repairs below use the same call, but each successful turn of the script brings a
    // different push, so their order fixes what changes: energy, then campaign id, then stages.
    campaigns->ReqCampaignBuilding(12);  // its push raises the energy
    ASSERT_TRUE(net.Pump([&] { return campaigns->ServerData()->energy == 11; }));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"CampaignUpdate", "CampaignUpdateEnergy", "CampaignUpdate"}));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getCampaignStageData") > stage; }));

    // Forgets the three events of the energy change, so that silence can be checked for the change
    // of campaign id from 2 to 4.
    tap.Clear();
    campaigns->ReqCampaignBuilding(12);  // its push changes only the campaign id
    ASSERT_TRUE(net.Pump([&] { return campaigns->ServerData()->id == 4; }));
    EXPECT_TRUE(tap.All().empty());

    campaigns->ReqCampaignBuilding(12);  // its push updates stages 0 and 1 and deletes 2
    ASSERT_TRUE(net.Pump([&] { return campaigns->ServerData()->campaignStage.Find(2) == nullptr; }));
    EXPECT_EQ(tap.Count<CEvent::CampaignTaskUpdate>(), 1u) << "only the current stage 0 hands on its tasks";
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdate>(), 2u) << "once for the deletions, once for the updates";
    ASSERT_NE(campaigns->ServerData()->campaignStage.Find(1), nullptr);
    EXPECT_EQ(tasks->GetCampaignTaskDataDic().size(), 1u);
}

}  // namespace
}  // namespace wendle::test
