// The arena screens of both editions against the local server: what showing asks for and clears, the counters,
// price, top three and own rank with its rewards, the opponents, the rank replies of either edition, the end of
// the activity, and the buttons: attack, cool-down, purchases, the line-up editor.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/ArenaDialogsFixture.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIArenaGlobalDialog.h"
#include "battle/ui/modes/UIArenaGlobalPKItem.h"
#include "battle/ui/modes/UIArenaPKItem.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RedDotMgr.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Both a null image and an image without an ImageRefHelper give an empty string, so a comparison
// with a sprite name fails as a plain mismatch instead of crashing. The name comes from the helper
// component, not from the picture that is drawn.
std::string Sprite(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

// The two open helpers drive the real activity entries of the activity manager and share one
// running count of rank requests. A test that sends a further rank request has to raise the same
// count, or its wait would be met by a request already answered.
class UIArenaDialogTest : public ArenaDialogsTest {
protected:
    void SetUp() override {
        ArenaDialogsTest::SetUp();
        // The text gets a placeholder so the timer shows "left " followed by the remaining time,
        // which the screen test can recognise by its start. Texts not given here show up in the
        // expectations as "T:" and their key.
        texts.texts["pk_t4"] = "left {0}";
    }

    /// The zone arena as its activity entry opens it: the opponents, then the dialog and its rank reply.
    UIArenaDialog* OpenZone() {
        ActivityMgr::Instance()->OnArena();
        // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function returning
        // void and this one returns the dialog. The callers therefore test the returned pointer
        // with ASSERT_NE before using it.
        EXPECT_TRUE(net.Pump([] { return UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow(); }));
        // The count is raised before it is passed: the first opening waits for request 1, and a
        // rank request the test makes afterwards waits for request 2.
        Settle("game.getRank", ++rankRequests);
        return UIArenaDialog::Instance();
    }
    UIArenaGlobalDialog* OpenCrossServer() {
        ActivityMgr::Instance()->OnArenaGlobal();
        EXPECT_TRUE(
            net.Pump([] { return UIArenaGlobalDialog::Instance() && UIArenaGlobalDialog::Instance()->IsShow(); }));
        // Both editions send the same "game.getRank", so this uses the counter of OpenZone: a test
        // that opens the zone arena and then this one waits for 1 and then for 2.
        Settle("game.getRank", ++rankRequests);
        return UIArenaGlobalDialog::Instance();
    }

    size_t rankRequests = 0;
};

TEST_F(UIArenaDialogTest, ShowingSetsTheArenaRankAsksForItAndClearsTheRedDot) {
    // The list first, without the entry's own dialog: only the dialog's own work is seen below.
    dialogs->forward = false;
    // The opponents are asked for by hand, since the dialog's own opening is what this test
    // watches and the entry's forwarding is switched off above.
    BattlePlayerMgr::Instance()->ReqBattlePlayerList(20002);
    Settle("game.getBattlePlayerList", 1);
    // The rank type starts at the other edition's value, so finding the zone type after the
    // opening proves that the dialog set it.
    Ranks()->ArenaRankType(ERankType::RANK_TYPE_BATTLE_ARENA);
    // One red dot is planted first. Without it the count of 0 checked below would hold even if the
    // dialog cleared nothing.
    RedDotMgr::Instance()->UpdateRedDotInfo(10012, "base", 1);
    mgr->OpenUI("UIArenaDialog");
    ASSERT_TRUE(Until([] { return UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow(); }));
    EXPECT_EQ(Ranks()->ArenaRankType(), ERankType::RANK_TYPE_BATTLE_ZONE_ARENA);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10012, "base"), 0);
    Settle("game.getRank", 1);
    // The zone edition asks with type 5 and the cross-server edition with type 6, so the number in
    // the body tells which ranking was requested.
    EXPECT_NE(net.Body("game.getRank").find(R"("type":5)"), std::string::npos) << net.Body("game.getRank");
    EXPECT_EQ(TextOf(UIArenaDialog::Instance()->_txtTitle), "T:act_title7");
}

TEST_F(UIArenaDialogTest, TheScreenShowsCountsPriceTopThreeOwnRankAndTheOpponentsInTheServersOrder) {
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtChallengeCount), "3");
    EXPECT_EQ(TextOf(d->_txtChallengePur), "999") << "a price list of one entry";
    // rfind with position 0 tests whether the text starts with "left ". The time after it depends
    // on the clock, so it is not compared.
    EXPECT_EQ(TextOf(d->_txtTimer).rfind("left ", 0), 0u) << TextOf(d->_txtTimer);

    // Two ranked players: cells 1 and 2; the own entry offers no look at its base.
    EXPECT_TRUE(Shown(d->_goNo1Item.get()));
    EXPECT_TRUE(Shown(d->_goNo2Item.get()));
    EXPECT_FALSE(Shown(d->_goNo3Item.get()));
    EXPECT_TRUE(Shown(d->_goNo1Item->_btnEye.get()));
    EXPECT_FALSE(Shown(d->_goNo1Item->_btnAttack.get()));
    EXPECT_FALSE(Shown(d->_goNo2Item->_btnEye.get())) << "the own entry";
    EXPECT_EQ(TextOf(d->_goNo1Item->_txtRank.get()), "T:base_rank:1");

    // No own rank: "pk_t3" and 0, no rewards.
    EXPECT_EQ(TextOf(d->_txtMyRank), "T:pk_t30");
    EXPECT_TRUE(d->RewardItems().empty());

    // The four opponents as the server sent them, each with its attack only.
    ASSERT_EQ(d->RankItems().size(), 4u);
    // The names are compared by position, so a screen that sorted the opponents or left one out
    // would fail here even with four cells present.
    const char* names[] = {"Foe1", "Foe2", "Foe3", "Foe4"};
    for (size_t i = 0; i < 4; ++i) {
        const UIArenaCell* cell = d->RankItems()[i].get();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(Shown(cell));
        EXPECT_EQ(TextOf(cell->_txtName.get()), names[i]);
        EXPECT_TRUE(Shown(cell->_btnAttack.get()));
        EXPECT_FALSE(Shown(cell->_btnEye.get()));
    }
    // The dialog keeps its cells by their common base type. The cast reaches the level text and
    // also proves that the zone arena builds its own kind of cell.
    const auto* first = dynamic_cast<const UIArenaPKItem*>(d->RankItems()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->_txtLevel.get()), "10");
    EXPECT_EQ(TextOf(first->_txtRank.get()), "T:base_rank:7");
    EXPECT_FALSE(Shown(first->_imgFlag.get())) << "no alliance flag";
    EXPECT_TRUE(Shown(d->RankItems()[1]->_imgFlag.get()));
    EXPECT_EQ(Sprite(d->RankItems()[1]->_imgFlag.get()), "u_f2");
    EXPECT_FALSE(Shown(d->rankItem_.get())) << "the template stays hidden";

    // The next reply ranks the player first: the rewards of the row holding rank 1, and a third cell.
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA, nullptr, false);
    Settle("game.getRank", ++rankRequests);
    // This is the key "pk_t3" with the rank 1 behind it, not a key "pk_t31". The same text ended
    // in 0 before this reply.
    EXPECT_EQ(TextOf(d->_txtMyRank), "T:pk_t31");
    ASSERT_EQ(d->RewardItems().size(), 2u);
    EXPECT_TRUE(Shown(d->RewardItems()[0].get()));
    EXPECT_EQ(TextOf(d->RewardItems()[0]->_txtCount.get()), "900");
    EXPECT_TRUE(Shown(d->_goNo3Item.get()));
    EXPECT_EQ(d->RankItems().size(), 4u) << "a rank reply does not rebuild the opponents";
}

TEST_F(UIArenaDialogTest, ARankReplyOfTheOtherEditionChangesNothing) {
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    // The stored attack count is changed to 9 without telling the dialog. The shown 3 then works
    // as a marker: it turns into 9 as soon as a rank reply makes the screen read its counters
    // again.
    SetVar("arena_times_20002", 9, 0);
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ARENA, nullptr, false);
    // The reply has to be in before the checks. Otherwise they would pass simply because nothing
    // had arrived yet.
    Settle("game.getRank", ++rankRequests);
    EXPECT_EQ(TextOf(d->_txtChallengeCount), "3");
    EXPECT_FALSE(Shown(d->_goNo3Item.get()));
    EXPECT_EQ(TextOf(d->_txtMyRank), "T:pk_t30");

    // The same request with the dialog's own rank type is the counter-check: it shows that the 9
    // was there to be read and that the edition alone held it back.
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA, nullptr, false);
    Settle("game.getRank", ++rankRequests);
    EXPECT_EQ(TextOf(d->_txtChallengeCount), "9") << "its own edition's reply refreshes the counters";
}

TEST_F(UIArenaDialogTest, TheEndOfTheFightingPeriodClosesTheDialogAtTheNextStep) {
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    // The two halves pin the boundary. At kActivityEnd - 1 the activity still runs and the dialog
    // stays; at kActivityEnd itself it counts as over. Each run is a little longer than one
    // second, so a one-second step falls inside it.
    Utility::SetServerTime(kActivityEnd - 1);
    Run(1.05);
    EXPECT_TRUE(d->IsShow()) << "one second left";
    Utility::SetServerTime(kActivityEnd);
    Run(1.05);
    // A closed dialog may be gone or merely hidden. Testing the instance before IsShow accepts
    // both and avoids a call through a null pointer.
    EXPECT_FALSE(UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow());

    // Opened after the end, the first step closes it.
    mgr->OpenUI("UIArenaDialog");
    Run(0.5);
    EXPECT_FALSE(UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow());
}

TEST_F(UIArenaDialogTest, WithoutItsActivityRowTheDialogClosesAtOnceWithOneLogLine) {
    // An empty configuration leaves the activity manager without a row for the arena, which is the
    // state the dialog has to cope with.
    ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({}));
    // The capture has to exist before the dialog opens, as the line is written during the opening.
    eng::test::LogCapture log;
    mgr->OpenUI("UIArenaDialog");
    Run(0.5);
    EXPECT_FALSE(UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow());
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        // Just the messages with this phrase are counted, so unrelated log output does no harm.
        // Exactly one is expected: a dialog that reported the missing row again at a later step
        // would give two or more.
        lines += text.find("no activity row") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(net.Sent("game.getRank"), 0u) << "nothing is asked for";
}

TEST_F(UIArenaDialogTest, TheCrossServerCellShowsItsBadgeAndServer) {
    UIArenaGlobalDialog* d = OpenCrossServer();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtTitle), "T:act_title31");
    EXPECT_EQ(Ranks()->ArenaRankType(), ERankType::RANK_TYPE_BATTLE_ARENA);
    EXPECT_NE(net.Body("game.getRank").find(R"("type":6)"), std::string::npos);
    EXPECT_EQ(TextOf(d->_txtChallengePur), "30");
    ASSERT_EQ(d->RankItems().size(), 4u);
    const auto* cell = dynamic_cast<const UIArenaGlobalPKItem*>(d->RankItems()[0].get());
    ASSERT_NE(cell, nullptr);
    // The cross-server cell writes the bare rank, while the zone cell wraps it in the "base_rank"
    // text.
    EXPECT_EQ(TextOf(cell->_txtRank.get()), "7");
    // The badge number is not the rank: this opponent of rank 7 wears badge 4, while the first of
    // the top three below wears badge 1.
    EXPECT_EQ(Sprite(cell->_imgPK.get()), "icon_pk_4");
    EXPECT_EQ(TextOf(cell->_txtServer.get()), "s7");
    EXPECT_EQ(TextOf(cell->_txtLeague.get()), "U1");
    const auto* top = dynamic_cast<const UIArenaGlobalPKItem*>(d->_goNo1Item.get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Sprite(top->_imgPK.get()), "icon_pk_1");
    EXPECT_EQ(TextOf(top->_txtServer.get()), "s2");
}

TEST_F(UIArenaDialogTest, AttackWithoutUnitsSaysSoAndSendsNothing) {
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    // A reference to the shared cache, so emptying the lists below changes what the attack check
    // sees. Both units and heroes go, which leaves nothing to fight with.
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    ASSERT_NE(cache.PlayerData, nullptr);
    cache.PlayerData->units.clear();
    cache.PlayerData->hero.clear();
    ASSERT_TRUE(PressShown(ui, d->RankItems()[0]->_btnAttack->GameObject()));
    EXPECT_TRUE(MessageShown("T:no_available_units_to_attack", EMessageTipsStyle::ERROR));
    // The message alone does not prove that nothing was sent. The extra time lets a wrongly made
    // request go out before the count is read.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
    EXPECT_TRUE(dialogs->Offers().empty());
}

TEST_F(UIArenaDialogTest, AttackStartsTheArenaBattleAgainstThatOpponent) {
    // The scenario otherwise has a cool-down running until kNow + 3600, the end the cool-down test
    // reckons with. It is removed before the dialog opens, so the press leads to the battle
    // request.
    RemoveVar("arena_cd_20002");
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(PressShown(ui, d->RankItems()[0]->_btnAttack->GameObject()));
    Settle("game.enterBattle", 1);
    const std::string body = net.Body("game.enterBattle");
    // The opponent of the pressed cell travels as "arg" and the edition as "group". The body is
    // searched for the two fields, so further fields in the request do not break the test.
    EXPECT_NE(body.find(R"("arg":40001)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("group":20002)"), std::string::npos) << body;
}

TEST_F(UIArenaDialogTest, TheCoolDownCountsDownWithItsPriceAndHidesWhenItEnds) {
    // Set before the dialog opens, because the price of 15 expected below belongs to a free time
    // of 0.
    vip->freeTime = 0;
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Shown(d->_goCD.get()));
    // Opening the dialog may let the server clock move on, so the rest is worked out from the
    // current time. At kNow it would be 3600, at kNow + 5 it would be 3595.
    const auto left = static_cast<int32_t>(kNow + 3600 - Utility::GetServerTime());
    EXPECT_EQ(TextOf(d->_txtCDDesc), "T:pk_t7\n" + Utility::ToDayHourMin(left));
    EXPECT_EQ(TextOf(d->_txtCDCount), "15");

    // The cool-down ends at kNow + 3600. At kNow + 3599 one second is left and the panel stays; at
    // kNow + 3600 the rest is 0 and the panel hides, while the dialog itself stays open.
    Utility::SetServerTime(kNow + 3599);
    Run(1.05);
    EXPECT_TRUE(Shown(d->_goCD.get())) << "one second left";
    Utility::SetServerTime(kNow + 3600);
    Run(1.05);
    EXPECT_FALSE(Shown(d->_goCD.get()));
    EXPECT_TRUE(d->IsShow());
}

TEST_F(UIArenaDialogTest, ACoolDownBeyondThe32BitRangeIsHeldToItNotWrappedAround) {
    // 2^32 + 100 s ahead: cut to 32 bits it would read as a 100 s cool-down.
    SetVar("arena_cd_20002", 0, kNow + (int64_t{1} << 32) + 100);
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Shown(d->_goCD.get()));
    // The rest is held at 2147483647 and priced from there. The check after it rules out the
    // wrapped value of 100 explicitly, so the test names the error it guards against.
    EXPECT_EQ(TextOf(d->_txtCDCount), std::to_string(Global::TimeToCredits(std::numeric_limits<int32_t>::max())));
    EXPECT_NE(TextOf(d->_txtCDCount), std::to_string(Global::TimeToCredits(100)));
}

TEST_F(UIArenaDialogTest, PurchasesGoThroughTheActivityManagerAndARefusalShowsItsCode) {
    UIArenaDialog* d = OpenZone();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnBuyChallenge"));
    ASSERT_EQ(dialogs->Offers().size(), 1u);
    EXPECT_EQ(dialogs->Offers()[0]->desc, "T:pk_t27");
    // The offer is answered by calling its callback directly, as a confirming player would. The
    // purchase request follows from this call.
    dialogs->Offers()[0]->callback(std::any());
    Settle("game.buyArenaTimes", 1);
    EXPECT_EQ(net.Body("game.buyArenaTimes"), R"({"battleType":20002})");
    // The request having arrived does not mean that its reply is on the screen yet, so the change
    // from 3 to 4 is waited for.
    EXPECT_TRUE(Until([&] { return TextOf(d->_txtChallengeCount) == "4"; })) << TextOf(d->_txtChallengeCount);

    // The second purchase is refused with code 7.
    ASSERT_TRUE(ui.Click("btnBuyChallenge"));
    ASSERT_EQ(dialogs->Offers().size(), 2u);
    // The offers pile up over the test, so the newest one has the highest index: 1 for the second
    // purchase and 2 for the cool-down.
    dialogs->Offers()[1]->callback(std::any());
    Settle("game.buyArenaTimes", 2);
    EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:error_tips_7"; })) << UIPopupTips::tips();
    // A refusal leaves the count where the first purchase put it. A dialog that counted up without
    // regard to the reply would show 5.
    EXPECT_EQ(TextOf(d->_txtChallengeCount), "4");

    // The cool-down purchase re-checks the panel.
    ASSERT_TRUE(ui.Click("btnCD"));
    ASSERT_EQ(dialogs->Offers().size(), 3u);
    EXPECT_EQ(dialogs->Offers()[2]->desc, "T:pk_t26");
    dialogs->Offers()[2]->callback(std::any());
    // The cool-down is bought with "game.buyArenaTime", one letter short of the
    // "game.buyArenaTimes" that raises the attack count. The two are counted apart, which is why
    // this one starts at 1 again.
    Settle("game.buyArenaTime", 1);
    EXPECT_EQ(net.Body("game.buyArenaTime"), R"({"battleType":20002})");
}

TEST_F(UIArenaDialogTest, DeployEditsTheEditionsLineUpAndCloses) {
    struct Case {
        bool crossServer;
        int32_t dataType;
    };
    for (const Case c : {Case{false, 4}, Case{true, 5}}) {
        SCOPED_TRACE(c.crossServer);
        // The tap has to listen before the click. It is made anew for each edition, so the
        // expected count is 1 both times instead of growing to 2.
        EventTap<CEvent::GoBattleEditorMap> editor;
        // The two dialogs are unrelated pointer types to the conditional operator, so one side is
        // cast to the common base and the other converts to it.
        CGameUI* d = c.crossServer ? static_cast<CGameUI*>(OpenCrossServer()) : OpenZone();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(ui.Click("btnDeploy"));
        EXPECT_EQ(BattleMgr::Instance()->CurPlayerDataTypeValue(), c.dataType);
        EXPECT_EQ(editor.Count<CEvent::GoBattleEditorMap>(), 1u);
        Run(0.1);
        EXPECT_FALSE(d->IsShow());
    }
}

// A reply of 200,000 opponents (28 KB on the wire) once made a row each: gigabytes, and a return press whose
// teardown never ended. The page shows its first opponents, says once what it dropped, and goes within a frame.
TEST_F(UIArenaDialogTest, AReplyOf200000OpponentsShowsItsPageSaysOnceWhatWentAndReturnClosesWithinAFrame) {
    // Declared before the subscription and so destroyed after it, because the listener writes into
    // this list by reference.
    std::vector<std::string> cuts;
    const eng::Subscription log = eng::Logger::AddListener([&](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Warning && text.find("opponents") != std::string_view::npos) {
            // The listener gets a view of the message, so the text is copied into a string that
            // can still be read at the end of the test.
            cuts.emplace_back(text);
        }
    });
    // The list starts as 200,000 null pointers, and the loop puts a record behind each. The ids
    // run from 1, so the row at index i must hold the player i + 1.
    BattlePlayerMgr::MemberList members(200'000);
    for (size_t i = 0; i < members.size(); ++i) {
        members[i] = std::make_shared<CJsonPlayerBattle>();
        members[i]->playerId = static_cast<int64_t>(i) + 1;
    }
    // The list is handed straight to the player manager, without a server reply. It is moved, so
    // members must not be used after this line.
    BattlePlayerMgr::Instance()->InitConfigFromServer(20002, std::move(members));
    mgr->OpenUI("UIArenaDialog");
    ASSERT_TRUE(Until([] { return UIArenaDialog::Instance() && UIArenaDialog::Instance()->IsShow(); }));
    UIArenaDialog* d = UIArenaDialog::Instance();
    ASSERT_EQ(d->RankItems().size(), UIArenaDialog::kShownOpponents);
    for (size_t i = 0; i < d->RankItems().size(); ++i) {
        ASSERT_NE(d->RankItems()[i]->ConfigBattle(), nullptr);
        EXPECT_EQ(d->RankItems()[i]->ConfigBattle()->playerId, static_cast<int64_t>(i) + 1) << "in the server's order";
    }
    // Comparing the whole list checks the wording, the numbers and that there is exactly one such
    // warning. The dropped count is 200,000 less the rows shown.
    EXPECT_EQ(cuts, std::vector<std::string>{"UIArenaDialog: the server listed 200000 opponents; the screen shows " +
                                             std::to_string(UIArenaDialog::kShownOpponents) + ", " +
                                             std::to_string(200'000 - UIArenaDialog::kShownOpponents) + " dropped"});

    // The reference does not keep the row alive. It turns false once the row is destroyed, which
    // is how the check below sees the teardown.
    const eng::Ref<UIArenaCell> firstRow = d->RankItems().front();
    ASSERT_TRUE(ui.Click("UIArenaDialog/btnReturn"));
    // One single frame, and no waiting for a condition: a teardown spread over several frames
    // would fail the checks that follow.
    h.Frame(kDt);
    EXPECT_FALSE(d->IsShow());
    EXPECT_FALSE(firstRow) << "the rows went with the frame";
    EXPECT_EQ(cuts.size(), 1u);
}

}  // namespace
}  // namespace wendle::test
