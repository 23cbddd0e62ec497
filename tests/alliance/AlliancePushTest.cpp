// The alliance push: its parts merged in their fixed order with one event per changed part, the building
// whose upgrade finished, the storage props, the parts that are only announced, and the pushes dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AllianceFixture.h"
#include "base/buildings/AllianceBuildingData.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/PushMessages.gen.h"
#include "player/items/PropData.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::AllianceNtf, CEvent::UnionPropDataChange, CEvent::AllianceBuildingUpdate,
                     CEvent::AllianceHelp, CEvent::UpdateBossState, CEvent::AllianceUpdate, CEvent::PropDataRemove>;
using Names = std::vector<std::string>;
using Ntf = CEvent::AllianceNtf::eType;

// Feeds change sets to the alliance manager and checks what they alter in the record and which
// events they raise. Most tests hand a change set over through Push, which fires the event
// directly, so the results can be checked straight after without pumping; the first lets the local
// server send one. The record has to be loaded beforehand, because a push that finds none is
// dropped. Some parts are reported through AllianceNtf, while buildings, helps, storage props and
// the boss have events of their own.
class AlliancePushTest : public AllianceFixture {
protected:
    /// Hands the manager a push of `dirty` (the change set's JSON) as the connection would.
    static void Push(const std::string& dirty) {
        // The text is spliced in as it stands, so it must be a complete JSON object; the two
        // braces added after it close the data and the reply.
        auto rsp = eng::json::ParseRecord<MsgNtfRspAlliance>(R"({"code":0,"data":{"dirty_data":)" + dirty + "}}");
        // A fatal assertion leaves only this function. The calling test goes on, and its own
        // checks then fail for want of events.
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgNtfEventAlliance(msg));
    }
    // Flattens the recorded events to their types in firing order, so one comparison covers the
    // kinds, the number and the sequence.
    std::vector<Ntf> NtfTypes() const {
        std::vector<Ntf> out;
        for (const auto& e : tap.Of<CEvent::AllianceNtf>()) {
            out.push_back(e.type);
        }
        return out;
    }
    Tap tap;
};

TEST_F(AlliancePushTest, TheServersPushMergesInOrderThenTheKickLeavesTheRecordStale) {
    ASSERT_TRUE(Load());
    // Read before the request, because the kick that follows empties the building map and the name
    // could no longer be looked up.
    const std::string name = (*mgr->BuildingDatas().Find(3))->Name();
    mgr->ReqContribution(1, 100, 200, 0, 0);  // the server pushes the change set, then the kick
    // The exit comes last, so once it has been seen the merge before it is complete and the counts
    // below are final.
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceUpdate>().empty(); }));

    EXPECT_EQ(NtfTypes(), (std::vector<Ntf>{Ntf::Base, Ntf::Member, Ntf::TimeValue}));
    EXPECT_EQ(mgr->GetAllianceInfo()->clan->level, 16);
    EXPECT_EQ(mgr->Members(), (std::vector<int64_t>{kLeader}));
    EXPECT_EQ(mgr->GetVar("union_help"), 2);
    EXPECT_TRUE(Shown("T:" + name + " reached 4")) << "the finished upgrade";
    ASSERT_EQ(tap.Of<CEvent::AllianceBuildingUpdate>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::AllianceBuildingUpdate>()[0].BuildingId, 3);
    ASSERT_EQ(tap.Of<CEvent::UnionPropDataChange>().size(), 1u);
    const auto change = tap.Of<CEvent::UnionPropDataChange>()[0];
    ASSERT_EQ(change.data->size(), 1u);
    // The amounts are summed per config id, not per stored record: two records of type 10001 give
    // a single entry of 12, while the storage itself grows by two records to 3.
    EXPECT_EQ(*change.data->Find(10001), 12) << "the two records of one type add up";
    EXPECT_TRUE(change.deleteData->empty());
    EXPECT_EQ(mgr->OwnProps().size(), 3u);

    // The kick: the record stays, the buildings go.
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>()[0].type, CEvent::AllianceUpdate::eType::Exit);
    EXPECT_NE(mgr->GetAllianceInfo(), nullptr);
    // The buildings read as empty although the record is still there, so building lookups after a
    // kick must cope with a miss.
    EXPECT_TRUE(mgr->BuildingDatas().empty());
}

TEST_F(AlliancePushTest, AStartedUpgradeShowsNothingAndANewBuildingIsStoredPlain) {
    ASSERT_TRUE(Load());
    // Building 3 carries a begin_upgrade time, so its upgrade is under way and no completion
    // message may appear. Building 9 is not in the record yet and takes the path for new ones.
    Push(R"({"updateBuildings":{"3":{"id":3,"type":5001,"level":4,"begin_upgrade":1767600000},)"
         R"("9":{"id":9,"type":5001,"level":1}}})");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ((*mgr->BuildingDatas().Find(3))->Level(), 4);
    ASSERT_NE(mgr->BuildingDatas().Find(9), nullptr);
    EXPECT_EQ(tap.Of<CEvent::AllianceBuildingUpdate>().size(), 1u) << "the new one is stored without an event";
    EXPECT_TRUE(tap.Of<CEvent::AllianceNtf>().empty()) << "no manager event for buildings";
}

TEST_F(AlliancePushTest, DeletingNonMembersStillAnnouncesTheMembers) {
    ASSERT_TRUE(Load());
    // Neither id is a member, so the two loaded members stay. The event follows from the part
    // being in the push, not from an actual change.
    Push(R"({"deleteMembers":[6000,6001]})");
    EXPECT_EQ(NtfTypes(), (std::vector<Ntf>{Ntf::Member}));
    EXPECT_EQ(mgr->Members().size(), 2u);
}

TEST_F(AlliancePushTest, APushBeforeTheFirstRecordChangesNothing) {
    // Three kinds of change in one push, so that an early merge of any one of them would show as
    // an event or a stored prop.
    Push(
        R"({"updateClan":{"id":77,"level":3},"deleteMembers":[5002],"updateProps":{"5":{"id":5,"type":10001,"count":1}}})");
    EXPECT_TRUE(tap.All().empty());
    EXPECT_TRUE(mgr->OwnProps().empty());
    // A push without a message is logged and dropped too.
    CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgNtfEventAlliance(nullptr));
    EXPECT_TRUE(tap.All().empty());
}

TEST_F(AlliancePushTest, TheBossIsOnlyAnnouncedAndHelpsFireTheirOwnEvent) {
    ASSERT_TRUE(Load());
    // Keeps the pointer from the load, to show later that the push did not swap the boss object.
    const auto boss = mgr->GetAllianceInfo()->boss_state;
    eng::test::LogCapture log;
    // The help "h1" is both added and deleted in the same push. Updates are applied before
    // deletions, so it is logged as new, raises two events and is gone at the end; the reverse
    // order would leave it in the list.
    Push(R"({"updateBoss":{"group":4,"lev":{"4":7}},"updatedHelpd":{"h1":{"player_id":5002,"help_type":3}},)"
         R"("deleteHelpd":["h1"],"updateBandits":{"31":{"stage":2}},"deleteBandits":[32]})");
    EXPECT_EQ(mgr->GetAllianceInfo()->boss_state, boss) << "the record keeps the boss of the last load";
    EXPECT_EQ(mgr->GetCurUnionBossGroup(), 1);
    ASSERT_EQ(tap.Of<CEvent::UpdateBossState>().size(), 1u);
    // The pushed group 4 travels in the event alone. A listener has to take the new state from
    // there, as GetCurUnionBossGroup still answers 1.
    EXPECT_EQ(tap.Of<CEvent::UpdateBossState>()[0].data->group, 4);
    ASSERT_EQ(tap.Of<CEvent::AllianceHelp>().size(), 2u);
    EXPECT_EQ(tap.Of<CEvent::AllianceHelp>()[0].type, CEvent::AllianceHelp::eType::Ntf);
    EXPECT_EQ(NtfTypes(), (std::vector<Ntf>{Ntf::Bandit, Ntf::Bandit})) << "never AllianceNtf Help";
    EXPECT_TRUE(mgr->HelpDatas().empty());
    EXPECT_TRUE(log.Contains("+++add new one:h1"));
    ASSERT_NE(mgr->BanditDatas().Find(31), nullptr);
    // The push gives only a stage, so the source of 31 can come from nothing but the map key.
    EXPECT_EQ((*mgr->BanditDatas().Find(31))->source, 31) << "each bandit is stamped with its key";
}

TEST_F(AlliancePushTest, ANewKeysLogLineShowsTheServersKeyEscaped) {
    ASSERT_TRUE(Load());
    eng::test::LogCapture log;
    // The JSON escapes decode to real control characters, so the key that reaches the manager
    // holds an escape, a carriage return and a bell.
    Push(R"({"updateTimeVars":{"v\u001b[2J\r\u0007":{"value":1}}})");
    EXPECT_EQ(NtfTypes(), (std::vector<Ntf>{Ntf::TimeValue}));
    EXPECT_TRUE(log.Contains(R"(+++add new one:v\x1B[2J\r\x07)"));
    for (const auto& [type, text] : log.Messages()) {
        // Searches the captured messages for the raw characters, so a second line that printed the
        // key unescaped would be caught too.
        EXPECT_EQ(text.find_first_of("\x1b\r\a"), std::string::npos) << text;
    }
}

TEST_F(AlliancePushTest, DeletedStoragePropsAreAnnouncedAndTheRestMerged) {
    ASSERT_TRUE(Load());
    // Record 901 is the one from the load, and 555 is not held. Type 10002 has a config row from
    // SetUp, 424242 has none.
    Push(R"({"deleteProps":[901,555],"updateProps":{"7":{"id":7,"type":10002,"count":3},)"
         R"("8":{"id":8,"type":424242,"count":9}}})");
    ASSERT_EQ(tap.Of<CEvent::PropDataRemove>().size(), 1u);
    ASSERT_EQ(tap.Of<CEvent::UnionPropDataChange>().size(), 1u);
    const auto change = tap.Of<CEvent::UnionPropDataChange>()[0];
    // The deleted amount is given as a positive count per config id: dropping record 901 reports 1
    // of type 10001, and the unknown 555 adds nothing.
    EXPECT_EQ(*change.deleteData->Find(10001), 1);
    ASSERT_EQ(change.data->size(), 1u) << "a type without config adds nothing";
    EXPECT_EQ(*change.data->Find(10002), 3);
    // One prop was loaded and removed and one of the two pushed was kept, so the single record
    // left is the new one of type 10002.
    ASSERT_EQ(mgr->OwnProps().size(), 1u);
    // The combined change is announced last, after the removal, when the storage is already in its
    // final state.
    EXPECT_EQ(tap.Names().back(), "UnionPropDataChange");
}

}  // namespace
}  // namespace wendle::test
