// The campaign manager's state: the variable, the stage pushes, the setters and the stage-data
// reply, seen through the events it fires and the request it queues.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/CampaignRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Names = std::vector<std::string>;
using Tap = EventTap<CEvent::CampaignUpdate, CEvent::CampaignUpdateEnergy, CEvent::CampaignUpdateStage,
                     CEvent::CampaignUpdateScore, CEvent::CampaignUpdateUnit, CEvent::CampaignTaskUpdate>;
// Checks how the manager's record changes and which events each change fires. Changes come in by
// four ways: the player variable, the stage push, the direct setters and the stage-data reply. The
// tests put an event tap in place after their preparations, so its list of names holds only what
// the tested step fired, in order. The fixture sets the variable before InitCampaignData, which
// leaves campaign 2 with energy 10, a stage count of 3 and a current stage of -1.
constexpr const char* kStageCommand = "game.getCampaignStageData";

class CampaignMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        JCManager::Instance()->AddConfig<JCCampaignBase>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "campaign_base.json",
            JCManager::EncodeAsset(R"({"campaign_base": {"2": {"id": 2, "points": [100]}, "4": {"id": 4}}})")));
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        SetVar(7, 10, 2, 3, 0);
        mgr = CampaignMgr::Instance();
        mgr->InitCampaignData(nullptr);
    }

    // "campaign_data": the activity as value, then energy, campaign id, stages and purchases.
    static void SetVar(int32_t activity, int32_t energy, int32_t id, int32_t stages, int32_t purchases) {
        auto var = std::make_shared<CJsonVar>();
        var->value = activity;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        var->values->InsertOrAssign(2, energy);
        var->values->InsertOrAssign(3, id);
        var->values->InsertOrAssign(4, stages);
        var->values->InsertOrAssign(5, purchases);
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("campaign_data", var);
    }

    static bool StageRequestWaits() { return GameConnector::Instance()->Network().IsWaittingMsg(kStageCommand); }

    // The stage holds a single task under the given id, so a test can tell one stage from another
    // by looking for that id.
    static std::shared_ptr<CJsonCampaignStageData> Stage(int32_t taskID) {
        auto stage = std::make_shared<CJsonCampaignStageData>();
        auto task = std::make_shared<CJsonCampaignTaskItemData>();
        task->id = taskID;
        stage->tasks.InsertOrAssign(taskID, task);
        return stage;
    }

    eng::test::EngineHarness h;
    CampaignMgr* mgr = nullptr;
};

TEST_F(CampaignMgrTest, LoginRecordComesFromTheVariableAndReachesItsCampaign) {
    const auto& record = mgr->ServerData();
    EXPECT_EQ(record->id, 2);
    EXPECT_EQ(record->activityID, 7);
    EXPECT_EQ(record->energy, 10);
    EXPECT_EQ(record->stage, 3);
    // The variable carries the number of stages but not the current one, which stays at -1 until
    // the stage data or a setter brings it.
    EXPECT_EQ(record->curStage, -1);
    ASSERT_TRUE(mgr->GetCurCampaignData());
    // The campaign holds the manager's own record and not a copy, so later changes to the record
    // reach it without another hand-over. Campaign 4 has a table row but no record, and 9 has no
    // row and therefore no campaign object.
    EXPECT_EQ(mgr->GetCurCampaignData()->ServerData(), record);
    EXPECT_EQ(mgr->GetCampaignData(4)->ServerData(), nullptr);
    EXPECT_EQ(mgr->GetCampaignData(9), nullptr);

    // Without the variable the player is in no campaign.
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("campaign_data");
    mgr->InitCampaignData(nullptr);
    EXPECT_EQ(mgr->ServerData()->id, -1);
    EXPECT_EQ(mgr->GetCurCampaignData(), nullptr);
}

TEST_F(CampaignMgrTest, EnergyChangeUpdatesFiresAndAsksForTheStageData) {
    Tap tap;
    SetVar(7, 11, 2, 3, 0);
    // Makes sure the request found at the end was caused by the change and not left over from the
    // fixture.
    ASSERT_FALSE(StageRequestWaits());
    CEventManager::FireEvent(EventSender(this), CEvent::PlayerVarUpdateEnd());
    EXPECT_EQ(tap.Names(), (Names{"CampaignUpdate", "CampaignUpdateEnergy", "CampaignUpdate"}));
    EXPECT_EQ(mgr->ServerData()->energy, 11);
    EXPECT_TRUE(StageRequestWaits());

    // A purchase alone counts as a change too.
    SetVar(7, 11, 2, 3, 1);
    mgr->SetVarData();
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdateEnergy>(), 2u);
}

TEST_F(CampaignMgrTest, IdOrStageCountChangeIsSilent) {
    Tap tap;
    // Activity, campaign and stage count change while energy and purchases keep their values. The
    // record must take the new numbers even though nothing is announced or asked for.
    SetVar(8, 10, 4, 5, 0);
    mgr->SetVarData();
    EXPECT_TRUE(tap.All().empty());
    EXPECT_FALSE(StageRequestWaits());
    EXPECT_EQ(mgr->ServerData()->id, 4);
    EXPECT_EQ(mgr->ServerData()->stage, 5);
    EXPECT_EQ(mgr->ServerData()->activityID, 8);
}

TEST_F(CampaignMgrTest, EachSetterFiresOnlyOnAChange) {
    Tap tap;
    // The second pass sets the same values again and must fire nothing. The first fires each
    // setter's own event once plus one CampaignUpdate per setter, which makes the 4 counted below.
    for (int i = 0; i < 2; ++i) {
        mgr->SetScore(50);
        mgr->SetCurStage(0);
        mgr->SetUnit(3);
        mgr->SetEnergy(12, 1);
    }
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdateScore>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdateStage>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdateUnit>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdateEnergy>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdate>(), 4u);
    EXPECT_EQ(tap.Of<CEvent::CampaignUpdateScore>().front().id, 2);
    EXPECT_EQ(mgr->GetCurCampaignData()->StageProcess(), 50);

    // A stage change asks the map to move to the new stage's focus.
    CampaignMgr::StageChange = false;
    CampaignMgr::MapPoint = eng::Vector3(5.0f, 6.0f, 0.0f);
    mgr->SetCurStage(1);
    EXPECT_TRUE(CampaignMgr::StageChange);
    EXPECT_EQ(CampaignMgr::MapPoint.x, 0.0f);
    EXPECT_EQ(CampaignMgr::MapPoint.y, 0.0f);
}

TEST_F(CampaignMgrTest, StagePushFiresTasksOnlyForTheCurrentStage) {
    // Moves to stage 1 before the tap exists, so that the setter's events stay out of the counts.
    // Of the two stages pushed below, only the tasks of stage 1, with id 31, may be handed on.
    mgr->SetCurStage(1);
    Tap tap;
    auto update = std::make_shared<CampaignMgr::StageMap>();
    update->InsertOrAssign(0, Stage(30));
    update->InsertOrAssign(1, Stage(31));
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignDataUpdate(update, nullptr));
    const auto tasks = tap.Of<CEvent::CampaignTaskUpdate>();
    ASSERT_EQ(tasks.size(), 1u);
    ASSERT_TRUE(tasks[0].campainTasks && tasks[0].campainTasks->Find(31));
    EXPECT_EQ(tap.Count<CEvent::CampaignUpdate>(), 1u);
    EXPECT_TRUE(StageRequestWaits());
    EXPECT_EQ(mgr->GetCurCampaignData()->CurStageData(), update->Find(1) ? *update->Find(1) : nullptr);
}

TEST_F(CampaignMgrTest, DeletionsAndUpdatesUpdateTwiceAndAskOnce) {
    // Stage 2 has to be in the record first, or its deletion in the second push would prove
    // nothing.
    auto update = std::make_shared<CampaignMgr::StageMap>();
    update->InsertOrAssign(2, Stage(40));
    mgr->OnDataUpdate(update, nullptr);
    Tap tap;
    auto again = std::make_shared<CampaignMgr::StageMap>();
    again->InsertOrAssign(3, Stage(41));
    mgr->OnDataUpdate(again, std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2}));
    EXPECT_EQ(tap.Names(), (Names{"CampaignUpdate", "CampaignUpdate"}));
    EXPECT_EQ(mgr->ServerData()->campaignStage.Find(2), nullptr);
    EXPECT_NE(mgr->ServerData()->campaignStage.Find(3), nullptr);
    EXPECT_TRUE(StageRequestWaits());
}

TEST_F(CampaignMgrTest, StageDataReplySetsScoreStageAndUnitsInOrder) {
    mgr->Initialize();
    Tap tap;
    auto rsp = std::make_shared<MsgRspCampaignStateData>();
    rsp->data = std::make_shared<MsgRspCampaignStateData_Data>();
    rsp->data->score = 70;
    rsp->data->stage = 0;
    rsp->data->gatheringUnitNum = 5;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventCampaignStateData(msg));
    // Three pairs, score, stage, then units: each setter fires the general update before its own
    // event. A handler that applied the reply in another order would change this list.
    EXPECT_EQ(tap.Names(), (Names{"CampaignUpdate", "CampaignUpdateScore", "CampaignUpdate", "CampaignUpdateStage",
                                  "CampaignUpdate", "CampaignUpdateUnit"}));
    EXPECT_TRUE(mgr->GetCurCampaignData()->IsActive());

    // An error code changes nothing.
    auto failed = std::make_shared<MsgRspCampaignStateData>();
    failed->code = 7;
    // Both responses share one data object, so the score of 99 written below is also in the failed
    // reply. A handler that ignored the code would store 99 instead of keeping 70.
    failed->data = rsp->data;
    msg->Rsp = failed;
    rsp->data->score = 99;
    CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventCampaignStateData(msg));
    EXPECT_EQ(mgr->ServerData()->Score, 70);
    mgr->Uninitialize();
}

}  // namespace
}  // namespace wendle::test
