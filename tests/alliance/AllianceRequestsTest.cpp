// The alliance requests against the local server: the bodies sent, the rank and member guards, the moved
// buildings' positions, the screen locks, the remembered values and the analytics event of a join.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "AllianceFixture.h"
#include "engine/host/HostBridge.h"

namespace wendle::test {
namespace {

// Drives the alliance manager's request methods and judges them from two sides: what the network
// still waits for straight after a call, and what has been sent and in which body once the loop is
// pumped. Refusals are read from the first, accepted requests from the second. The rank tests load
// the record and then call JoinAs, since the guards look at the player's rank in it; the last two
// tests skip the load and work without a record of their own.
class AllianceRequestsTest : public AllianceFixture {
protected:
    static bool Waiting(const char* command) { return GameConnector::Instance()->Network().IsWaittingMsg(command); }
};

TEST_F(AllianceRequestsTest, CityEditingAndBuildingRequestsNeedRankFour) {
    ASSERT_TRUE(Load());
    struct Case {
        const char* command;
        std::function<void()> send;
    };
    const std::vector<Case> cases = {
        {"union.EnterEditing", [&] { mgr->ReqEnterEditing(); }},
        {"union.ExitEditing", [&] { mgr->ReqExitEditing(); }},
        {"union.UpgradeBuilding", [&] { mgr->ReqBuildingUpgrade(2); }},
        {"union.CompletedUpgradeBuilding", [&] { mgr->ReqBuildingAcc(2); }},
        {"union.CancelUpgradeBuilding", [&] { mgr->ReqBuildingCancel(2); }},
        {"union.MoveBuilding", [&] { mgr->ReqMoveBuilding({}); }},
    };
    // Rank 3 is the highest rank refused and rank 4, used below, the lowest accepted, so the two
    // loops pin both sides of the limit.
    JoinAs(3);
    for (const Case& c : cases) {
        c.send();
        EXPECT_FALSE(Waiting(c.command)) << c.command << " sent by rank 3";
    }
    for (const Case& c : cases) {
        JoinAs(4);  // again: a building reply reloads the record, which does not list the player
        c.send();
        // Waiting for the reply as well as the sending keeps a late reply from reloading the
        // record after the next round's JoinAs, which would take the rank away again.
        ASSERT_TRUE(net.Pump([&] { return net.Sent(c.command) == 1 && !Waiting(c.command); })) << c.command;
    }
    EXPECT_EQ(net.Body("union.UpgradeBuilding"), R"({"union_id":77,"union_name":"Iron Wolves","building_id":2})");
}

TEST_F(AllianceRequestsTest, TheLeaderCannotImpeachAndADisbandNeedsTheLastMember) {
    ASSERT_TRUE(Load());
    JoinAs(5);
    mgr->ReqImpeach();
    EXPECT_FALSE(Waiting("union.ImpeachLeader"));
    // Rank 4 also serves the disband below, so between its two calls only the member count
    // differs.
    JoinAs(4);
    mgr->ReqImpeach();
    // A count of exactly 1 also shows that the leader's attempt never went out.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.ImpeachLeader") == 1; }));

    // Two (here three) members: the message, nothing sent.
    mgr->ReqDisband();
    EXPECT_FALSE(Waiting("union.Dissolution"));
    EXPECT_TRUE(Shown("T:not_disband_union", EMessageTipsStyle::NORMAL));
    // A reference into the record the manager holds: removing two of the three members here is
    // what the next ReqDisband sees. A copy would leave it at three.
    auto& members = mgr->GetAllianceInfo()->member;
    members.Remove(kLeader);
    members.Remove(kSecond);
    mgr->ReqDisband();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.Dissolution") == 1; }));
    EXPECT_EQ(net.Body("union.Dissolution"), R"({"union_id":77,"union_name":"Iron Wolves"})");
}

TEST_F(AllianceRequestsTest, MovedBuildingsGoWithTheirYNegated) {
    ASSERT_TRUE(Load());
    JoinAs(4);
    // Id 1 and x 3 go out unchanged, while y 7 becomes -7.
    mgr->ReqMoveBuilding({AllianceBuildingMove{1, 3, 7}});
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.MoveBuilding") == 1 && !Waiting("union.MoveBuilding"); }));
    EXPECT_EQ(net.Body("union.MoveBuilding"),
              R"({"union_id":77,"union_name":"Iron Wolves","build_points":[{"id":1,"x":3,"y":-7}]})");
    // An empty list is still sent, as an empty array and not as null. Index 1 below reads the
    // second body of this command.
    mgr->ReqMoveBuilding({});
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.MoveBuilding") == 2; }));
    EXPECT_EQ(net.Body("union.MoveBuilding", 1), R"({"union_id":77,"union_name":"Iron Wolves","build_points":[]})");
}

TEST_F(AllianceRequestsTest, AContributionLocksTheScreenUntilItsReplyOrItsTimeOut) {
    ASSERT_TRUE(Load());
    mgr->ReqContribution(1, 100, 200, 0, 0);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(Settled("union.Contribution"));
    EXPECT_EQ(net.Body("union.Contribution"),
              R"({"union_id":77,"union_name":"Iron Wolves","type":1,"credit":0,"r1":100,"r2":200,"r5":0})");
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply releases it";

    // The server drops the second one: the lock goes when the request times out.
    mgr->ReqContribution(2, 0, 0, 0, 50);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.Contribution") == 2; }));
    // The request has already been sent here, so the lock is tied to the reply and not to the
    // writing.
    EXPECT_TRUE(UIScreenLock::IsLocked()) << "no reply yet";
    ASSERT_TRUE(Settled("union.Contribution"));
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

TEST_F(AllianceRequestsTest, RequestsGoWithoutMembershipCheckAndRememberTheirValues) {
    // No record: the alliance-addressed requests carry alliance 0 and no name.
    mgr->ReqGetGift(12);
    mgr->ReqRankUp(kSecond);
    mgr->ReqBuyGoods(3, "Crate");
    mgr->ReqStateInfo();
    // Read before any pumping: the values are stored when the request is made, not when its reply
    // comes.
    EXPECT_EQ(mgr->GetGiftID(), 12);
    EXPECT_EQ(mgr->RankChangePlayerID(), kSecond);
    EXPECT_EQ(mgr->BuyGoodsID(), "Crate");
    // Waits for the last of the four requests; the RankUp body is then read without a wait of its
    // own, which relies on requests going out in the order they were made.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.GetDynamicState") == 1; }));
    EXPECT_EQ(net.Body("union.GetDynamicState"), R"({"union_id":0,"union_name":null})");
    EXPECT_EQ(net.Body("union.RankUp"), R"({"union_id":0,"union_name":null,"target_player_id":5002})");
    // Ranking up and ranking down share one remembered player.
    mgr->ReqRankDown(kLeader);
    EXPECT_EQ(mgr->RankChangePlayerID(), kLeader) << "the next request of its kind overwrites it";
}

TEST_F(AllianceRequestsTest, AJoinIsReportedToTheHost) {
    mgr->ReqJoin("pw", 88, "Others");
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.Join") == 1; }));
    EXPECT_EQ(net.Body("union.Join"), R"({"union_id":88,"union_name":"Others","password":"pw"})");
    bool reported = false;
    // The host gets the event name and then a flat list of key and value, with the id 88 as text.
    // The size is checked before the arguments are indexed, and std::get throws if an argument
    // holds another type.
    for (const auto& call : net.host->Calls()) {
        if (call.method == "addCustomEvent" && call.args.size() == 2 &&
            std::get<std::string>(call.args[0]) == "joinUnion") {
            reported = std::get<std::vector<std::string>>(call.args[1]) == std::vector<std::string>{"unionId", "88"};
        }
    }
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace wendle::test
