// The alliance replies against the local server: success texts and events, the model they change, the
// special codes, the purchase and draw values, the names put into texts, and the time-outs.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AllianceFixture.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/AllianceMessages.gen.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::AllianceCityInfo, CEvent::AllianceUpdate, CEvent::AllianceGift,
                     CEvent::AllianceCityBuildingMove, CEvent::AllianceInfoChange, CEvent::ShareBattleLog>;

// Sends requests to the local server and checks what the manager makes of the answers: the tip or
// message shown, the event raised and the model left behind. A test sends, pumps until a visible
// result appears, and only then asserts; where no event is expected, Settled waits for the request
// itself to end. Tips and messages are separate outputs, read through UIPopupTips::tips() and
// Shown(). The last test also fires replies by hand, to reach the failure paths of the info reply.
class AllianceRepliesTest : public AllianceFixture {
protected:
    Tap tap;
};

TEST_F(AllianceRepliesTest, AContributionWithoutBodyStillThanksAndReloadsTheRecord) {
    ASSERT_TRUE(Load());
    mgr->ReqContribution(1, 100, 200, 0, 0);
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceCityInfo>().empty(); }));
    // The reply has no body to take an amount from, so the text is filled with 0 rather than left
    // out.
    EXPECT_EQ(UIPopupTips::tips(), "T:contributed 0");
    EXPECT_EQ(tap.Of<CEvent::AllianceCityInfo>()[0].type, CEvent::AllianceCityInfo::eType::Contribution);
    EXPECT_EQ(tap.Of<CEvent::AllianceCityInfo>()[0].configs, nullptr);
    // The reload is a request of its own and may go out after the event, so it is awaited
    // separately. Index 1 in the next check picks this second request, as Load() made the first.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.GetUnionInfo") == 2; }));
    EXPECT_EQ(net.Body("union.GetUnionInfo", 1), R"({"union_id":77,"union_name":"Iron Wolves"})");
}

TEST_F(AllianceRepliesTest, AnEmptySearchSaysSoAndStillHandsOverTheEmptyList) {
    mgr->ReqSearchAlliance("nobody");
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceUpdate>().empty(); }));
    EXPECT_EQ(UIPopupTips::tips(), "T:union_search_no");
    const auto e = tap.Of<CEvent::AllianceUpdate>()[0];
    EXPECT_EQ(e.type, CEvent::AllianceUpdate::eType::Search);
    // The list is empty but not null. An exit event, by contrast, carries a null list, so
    // listeners must tell the two apart.
    ASSERT_NE(e.allianceList, nullptr);
    EXPECT_TRUE(e.allianceList->empty());
    EXPECT_EQ(net.Body("union.Search"), R"({"Name":"nobody"})");
}

TEST_F(AllianceRepliesTest, TheShopsGoodsComeInIdOrder) {
    mgr->ReqServerConfig(11);
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceCityInfo>().empty(); }));
    const auto e = tap.Of<CEvent::AllianceCityInfo>()[0];
    EXPECT_EQ(e.type, CEvent::AllianceCityInfo::eType::Shop);
    // This list can be null for other types of the same event, such as a contribution, so it is
    // checked before the loop dereferences it.
    ASSERT_NE(e.configs, nullptr);
    std::vector<int32_t> ids;
    for (const auto& row : *e.configs) {
        ids.push_back(row->id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 9}));
}

TEST_F(AllianceRepliesTest, ATimedOutDrawForgetsItsGiftAndReleasesTheLock) {
    mgr->ReqGetGift(12);
    // The gift id and the screen lock are set when the request goes out, before any answer, so a
    // request that never gets one has to undo both.
    EXPECT_EQ(mgr->GetGiftID(), 12);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    // No event follows a time-out, so the end of the request is the only thing to wait for.
    ASSERT_TRUE(Settled("union.DrawGift"));
    EXPECT_EQ(mgr->GetGiftID(), 0);
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_TRUE(tap.Of<CEvent::AllianceGift>().empty());
}

TEST_F(AllianceRepliesTest, AHeldEditModeNamesItsEditorSafelyOrNobody) {
    ASSERT_TRUE(Load());
    auto& vars = mgr->GetAllianceInfo()->time_vars;
    struct Case {
        const char* name;
        int64_t editor;  ///< 0: no variable
        const char* tip;
    };
    // The editor's id is read from the variable's last_time and looked up among the members; a
    // miss gives an empty name. Angle brackets in a name become square ones. The case without a
    // variable must stay last, because it removes the entry that the others change.
    const Case cases[] = {
        {"the variable names member 5002", kSecond, "T:edited by <Second>"},
        {"a name's brackets cannot open markup", kLeader, "T:edited by <Leader [b]>"},
        {"a departed member", 6000, "T:edited by <>"},
        {"no variable", 0, "T:edited by <>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.editor) {
            (*vars.Find("union_editing"))->last_time = c.editor;
        } else {
            vars.Remove("union_editing");
        }
        JoinAs(4);
        // Two cases in a row expect the same text, so a known tip is put up first; otherwise the
        // old tip would look like the new answer and the wait could end too early.
        UIPopupTips::Show("before");
        mgr->ReqEnterEditing();
        ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() != "before"; }));
        EXPECT_EQ(UIPopupTips::tips(), c.tip);
        // The mode is held by someone else, so a refused request must not leave the player marked
        // as editing.
        EXPECT_FALSE(mgr->IsInEditing());
    }
}

TEST_F(AllianceRepliesTest, TheSpecialRefusalsHaveTheirOwnTexts) {
    // The wait in the impeachment text comes from this value: 259200 / 86400 = 3, followed by the
    // echoed " days". It has to be entered before the refusal is turned into text.
    AddAllianceTable<JCAllianceConfig>(R"({"union_config":{"IMPEACH_PRESIDENT_TIME":259200}})");
    ASSERT_TRUE(Load());
    mgr->ReqInviteMember("join us");
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_6004"; }));

    JoinAs(4);
    mgr->ReqImpeach();
    // The refused invitation above appeared as a tip, not as a message, so the list is still empty
    // here and its first entry belongs to the impeachment.
    ASSERT_TRUE(net.Pump([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages().back().first, "T:wait 3 days");
    EXPECT_EQ(Messages().back().second, EMessageTipsStyle::NORMAL);
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 1u) << "a failed impeachment reloads nothing";
}

TEST_F(AllianceRepliesTest, AFailedPurchaseKeepsTheGoodsNameForTheNextTry) {
    ASSERT_TRUE(Load());
    mgr->ReqBuyGoods(3, "Crate <x>");
    // A failed purchase raises no event, so the test waits for the request to end. This also keeps
    // the second purchase from overlapping the first.
    ASSERT_TRUE(Settled("union.ShopPurchase"));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_7");
    // The name is stored exactly as passed in; its brackets are replaced only when it is put into
    // a text, as the second purchase shows.
    EXPECT_EQ(mgr->BuyGoodsID(), "Crate <x>");
    mgr->ReqBuyGoods(4, "Barrel <y>");
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceCityInfo>().empty(); }));
    EXPECT_TRUE(Shown("T:bought Barrel [y]", EMessageTipsStyle::AWARD));
    EXPECT_EQ(tap.Of<CEvent::AllianceCityInfo>()[0].type, CEvent::AllianceCityInfo::eType::Buy);
    // Success clears the name, whereas the refusal before it did not, so a non-empty name does not
    // mean that a purchase is still pending.
    EXPECT_EQ(mgr->BuyGoodsID(), "");
    ASSERT_TRUE(net.Pump([&] { return net.Sent("union.GetUnionInfo") == 2; })) << "the record is asked for again";
}

TEST_F(AllianceRepliesTest, RankChangesNameTheMemberOrNobodyOnceGone) {
    ASSERT_TRUE(Load());
    mgr->ReqRankUp(kLeader);
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::AllianceInfoChange>().size() == 1; }));
    EXPECT_TRUE(Shown("T:up Leader [b]"));
    // Nobody in the record has id 6000. The server accepts the request all the same, and the text
    // is built with an empty name instead of failing on the lookup.
    mgr->ReqRankDown(6000);
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::AllianceInfoChange>().size() == 2; }));
    EXPECT_TRUE(Shown("T:down "));
    EXPECT_EQ(tap.Of<CEvent::AllianceInfoChange>()[1].type, CEvent::AllianceInfoChange::eType::RankDown);
}

TEST_F(AllianceRepliesTest, LeavingDropsTheRecordAndSaysSo) {
    ASSERT_TRUE(Load());
    eng::test::LogCapture log;
    mgr->ReqExit();
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceUpdate>().empty(); }));
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>()[0].type, CEvent::AllianceUpdate::eType::Exit);
    EXPECT_EQ(UIPopupTips::tips(), "T:union_quitted");
    // Leaving by request drops the record at once, unlike a kick, after which it stays loaded
    // until the logout.
    EXPECT_EQ(mgr->GetAllianceInfo(), nullptr);
    EXPECT_TRUE(mgr->BuildingDatas().empty());
    EXPECT_TRUE(mgr->AllianceGifts().empty());
    EXPECT_TRUE(log.Contains("alliance: none"));
    // AllianceName can outlive the record, so a non-empty name must not be taken as a sign of
    // membership.
    EXPECT_EQ(mgr->AllianceName(), "Iron Wolves") << "the name is not reset";
}

TEST_F(AllianceRepliesTest, MovesAndSharedLogsAnswerTheirCallers) {
    ASSERT_TRUE(Load());
    JoinAs(4);
    mgr->ReqMoveBuilding({AllianceBuildingMove{1, 3, 7}});
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceCityBuildingMove>().empty(); }));
    const auto move = tap.Of<CEvent::AllianceCityBuildingMove>()[0];
    EXPECT_TRUE(move.receiveMsg);
    EXPECT_TRUE(move.success);
    ASSERT_NE(move.idList, nullptr);

    // Fixes the server time before the request, because the successful share stores it as text in
    // the local settings.
    Utility::SetServerTime(1767601234);
    mgr->ReqShareBattleLog("b1", "look");
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::ShareBattleLog>().empty(); }));
    EXPECT_EQ(UIPopupTips::tips(), "T:battle_share");
    EXPECT_EQ(eng::LocalSettings::Get().GetString("share_log_time"), "1767601234");
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

TEST_F(AllianceRepliesTest, ACreatedAllianceLoadsAtOnceAndItsNameCannotOpenMarkup) {
    mgr->ReqCreatAlliance("New <i>", "desc", "pw");
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::AllianceUpdate>().empty(); }));
    // The name goes to the server unchanged; only the message shown at the end has its brackets
    // replaced, so "New <i>" is displayed as "New [i]".
    EXPECT_EQ(net.Body("union.Create"), R"({"description":"desc","password":"pw","union_name":"New <i>"})");
    EXPECT_EQ(tap.Of<CEvent::AllianceUpdate>()[0].type, CEvent::AllianceUpdate::eType::Create);
    ASSERT_NE(mgr->GetAllianceInfo(), nullptr);
    EXPECT_EQ(mgr->GetAllianceInfo()->union_id, 99);
    // The new record lists the player with rank 5, so the rank is known here without a call to
    // JoinAs.
    EXPECT_EQ(mgr->GetMineAllianceRank(), 5);
    EXPECT_TRUE(Shown("T:created New [i]", EMessageTipsStyle::IDLE));
}

TEST_F(AllianceRepliesTest, AFailedInfoReplyIsAnnouncedAndARefusalShowsItsCode) {
    // The fixture's tap does not listen for this event type, so a second one is set up before the
    // first reply is fired.
    EventTap<CEvent::AllianceInfoError> errors;
    auto refused = std::make_shared<CSTcpMsg>();
    refused->Rsp = std::make_shared<MsgRspAllianceInfo>();
    refused->Rsp->code = 9;
    CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventAllianceInfo(refused));
    EXPECT_EQ(errors.Count<CEvent::AllianceInfoError>(), 1u);
    // A null message stands for a request that got no answer. The count stays at 1, so listeners
    // cannot rely on this event to learn of a time-out.
    CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventAllianceInfo(nullptr));
    EXPECT_EQ(errors.Count<CEvent::AllianceInfoError>(), 1u) << "a time-out is only logged";
    EXPECT_EQ(mgr->GetAllianceInfo(), nullptr);

    mgr->ReaWorship(kLeader, 1);
    // The refusal raises no event, so the end of the request is awaited. Its code 3 picks the text
    // key, and the lock must be released on this path as well.
    ASSERT_TRUE(Settled("union.Worship"));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_3");
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_TRUE(tap.Of<CEvent::AllianceCityInfo>().empty());
}

}  // namespace
}  // namespace wendle::test
