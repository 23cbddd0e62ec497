// The returning player's pass page: where the level list moves, the score line and bar, the track buttons by what
// is bought, the buy through the recommended purchase and the confirmation, the claims and the battle button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/BasePassMgr.h"
#include "activities/PassFixtures.h"
#include "activities/RecordingPassRow.h"
#include "activities/ui/events/returning/ReturningFixture.h"
#include "activities/ui/events/returning/UIRTPass.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle::test::returning {
namespace {

// The requests the page may send; the tests count them and read their bodies by these names.
constexpr const char* kBuy = "game.purchaseBattlePass";
constexpr const char* kClaim = "game.receiveBattlePassRewards";

// The page runs against a pass of eight levels, two purchasable tracks, a bag with too little
// credit and a local server. Most tests rewrite the pass through Pass(), which also makes the page
// redraw, and then read the widgets by name.
class UIRTPassTest : public ReturningTest {
protected:
    void SetUp() override {
        // Must precede BuildLayout, so that the page's rows are the recording ones whose level the
        // tests can read.
        UseRecordingPassRows();
        ReturningTest::SetUp();
        // Levels 1 to 8 of group 20405, level L at 400 x (L - 1) points.
        std::vector<PassRow> rows;
        // Level 1 starts at 0 points, level 7 at 2400 and level 8 at 2800, so the 2500 points set
        // below fit level 7.
        for (int32_t level = 1; level <= 8; ++level) {
            rows.push_back({2040500 + level, UIRTPass::GROUP, level, 400 * (level - 1), tiers});
        }
        ASSERT_TRUE(Registered<JCCampaignBattlePass>(PassTableJson({rows})));
        ASSERT_TRUE(Registered<JCJudianZhanBattlePassSell>(
            R"({"battle_pass_sell":{)"
            R"("601":{"id":601,"type":20405,"group":20405,"Lev":1,"givepoint":300,"cost":[{"type":61,"id":0,"number":100}]},)"
            R"("602":{"id":602,"type":20405,"group":20405,"Lev":2,"cost":[{"type":61,"id":0,"number":300}]}}})"));
        texts.texts["sspvp_desc_8"] = "{0}/{1}";
        DialogsPort::Install(dialogs);
        // Less than the 100 that sell row 601 costs, so a press on the first buy button cannot pay
        // at once.
        bag->owned[EType::TYPE_CREDIT] = 50;
        // Key 0 is the level, key 2 the score and key 100 the claimed levels as bits. Level 3 is
        // the gap among the claimed ones, which makes it the first ready level.
        Pass(1, {{0, 7}, {2, 2500}, {100, Bits({1, 2, 4, 5, 6, 7})}});  // level 7, level 3 ready
        ASSERT_NO_FATAL_FAILURE(BuildLayout());
        page = W<UIRTPass>("UIPass");
        ASSERT_NE(page, nullptr);
    }
    // The bag and charge fakes are installed by the member initialisers below, before SetUp runs,
    // but all three ports are removed here.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }
    /// The pass as `value` (bought tracks) and `values`, announced by the manager; the page redraws.
    static void Pass(int32_t value, std::initializer_list<std::pair<int32_t, int32_t>> values) {
        // The order matters: the value is stored, the manager reads the group's config, and
        // UpdateData then announces the change. Storing alone would leave the page as it was.
        HoldPass(UIRTPass::GROUP, PassVar(value, values));
        BasePassMgr::Instance()->InitCfgByID(UIRTPass::GROUP);
        BasePassMgr::Instance()->UpdateData();
    }
    std::string Text(const char* name) { return W<eng::Text>(name)->text(); }
    bool Grey(const char* name) {
        // A button without the grey component counts as not grey.
        auto* g = W<eng::Button>(name)->GameObject().GetComponent<GrayGraphics>();
        return g && g->IsGray();
    }
    bool Shown(const char* name) { return On(link->Get(name)); }

    // How many reward lists each table row gets. SetUp reads it while building the table, so a
    // derived fixture must change it before calling this SetUp.
    int32_t tiers = 3;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();  ///< lets the recommended purchase show
    UIRTPass* page = nullptr;
};

TEST_F(UIRTPassTest, TheListMovesToTheFirstReadyLevelElseToTheCurrentOne) {
    ASSERT_EQ(page->Rows().size(), 8u);
    // The position counts from 0, so level 3 is 2 and, further down, level 7 is 6.
    EXPECT_EQ(page->MovedTo(), 2) << "level 3 is ready";
    EXPECT_FALSE(Grey("btnGetAward"));
    EXPECT_EQ(link->Get("goPassCommonInfoItemLast")->GetComponent<RecordingPassRow>()->level, 8);
    Pass(1, {{0, 7}, {2, 2500}, {100, Bits({1, 2, 3, 4, 5, 6, 7})}});
    EXPECT_EQ(page->MovedTo(), 6) << "nothing ready: the current level";
    EXPECT_TRUE(Grey("btnGetAward"));
    EXPECT_EQ(Text("txtLV"), "7");
    EXPECT_EQ(Text("txtTitle"), "T:oldbie_pass_1");
}

TEST_F(UIRTPassTest, TheScoreLineFillsTheBarAndReadsFullAtTheTop) {
    // Level 2 starts at 400, so 250 points fill 250 / 400 = 0.625 of the bar.
    Pass(1, {{0, 1}, {2, 250}});
    EXPECT_EQ(Text("txtScore"), "250/400");
    EXPECT_FLOAT_EQ(W<eng::Image>("imgScore")->fillAmount(), 0.625F);
    // Level 8 is the last and has no next threshold, so the line shows the "full" text and the bar
    // is filled.
    Pass(1, {{0, 8}, {2, 2900}});
    EXPECT_EQ(Text("txtScore"), "T:base_uperr_fully");
    EXPECT_FLOAT_EQ(W<eng::Image>("imgScore")->fillAmount(), 1.0F);
    // A need of 0 gives an empty bar instead of a division by zero, and the other two calls show
    // the clamp to the range 0 to 1.
    EXPECT_FLOAT_EQ(UIRTPass::Fill(5, 0), 0.0F);
    EXPECT_FLOAT_EQ(UIRTPass::Fill(9, 4), 1.0F);
    EXPECT_FLOAT_EQ(UIRTPass::Fill(-1, 4), 0.0F);
}

TEST_F(UIRTPassTest, TheTrackButtonsFollowWhatIsBought) {
    EXPECT_FALSE(Grey("btnBuy1"));
    EXPECT_TRUE(Shown("goSuo1"));
    Pass(3, {{0, 7}, {2, 2500}});  // the advanced track bought
    EXPECT_TRUE(Grey("btnBuy1"));
    EXPECT_FALSE(Shown("goSuo1"));
    EXPECT_TRUE(Shown("btnBuy2"));
    EXPECT_FALSE(Grey("btnBuy2"));
    EXPECT_TRUE(Shown("goSuo2"));
}

TEST_F(UIRTPassTest, ShortOfFundsTheRecommendedPurchaseLeadsToTheConfirmationAndTheBuy) {
    ASSERT_TRUE(ui.Click(W<eng::Button>("btnBuy1")->GameObject(), ""));
    // A local copy, because running the callback makes the fake record another call while the
    // callback is still in use.
    const std::vector<FakeDialogs::Call> recommend = dialogs->Of("recommend");
    ASSERT_EQ(recommend.size(), 1u);
    ASSERT_TRUE(recommend[0].done);
    EXPECT_TRUE(dialogs->Of("open1").empty());
    // The confirmation opens only from this callback; until the charge reports success nothing may
    // be asked or sent.
    recommend[0].done();  // the charge succeeded
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kBuy) == 1; }));
    EXPECT_NE(net.Body(kBuy).find(R"("id":601)"), std::string::npos) << net.Body(kBuy);
    ASSERT_TRUE(Settled(kBuy));
}

TEST_F(UIRTPassTest, ClaimAllAndACellClaimSendTheirLevelsAndAFailureOnlyLogs) {
    ASSERT_TRUE(ui.Click(W<eng::Button>("btnGetAward")->GameObject(), ""));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kClaim) == 1; }));
    // Claiming everything is expressed by 0 for both levels, while a single cell names its own, as
    // the second request does.
    for (const char* part : {R"("passType":20405)", R"("passLevel":0)", R"("rewardLevel":0)"}) {
        EXPECT_NE(net.Body(kClaim).find(part), std::string::npos) << net.Body(kClaim);
    }
    ASSERT_TRUE(Settled(kClaim));
    // The failure shows only as a log line, so the switch and the capture are in place before the
    // request goes out.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    CEventManager::FireEvent(EventSender(), CEvent::GetJuDianZhanPassAward(2, 3));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kClaim) == 2; }));
    // The second argument picks the request by a count from 0, so 1 is the cell claim and not the
    // earlier claim of everything.
    EXPECT_NE(net.Body(kClaim, 1).find(R"("passLevel":2)"), std::string::npos) << net.Body(kClaim, 1);
    EXPECT_NE(net.Body(kClaim, 1).find(R"("rewardLevel":3)"), std::string::npos) << net.Body(kClaim, 1);
    ASSERT_TRUE(Settled(kClaim));
    bool logged = false;
    for (const auto& [type, text] : logs.Messages()) {
        logged = logged || text.find("领取失败:7") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(UIRTPassTest, TheBattleButtonSendsTheDialogToTheTaskTab) {
    // The tap must exist before the click, since it sees only events fired during its life.
    EventTap<CEvent::UpdateReturnPassjump> tap;
    ASSERT_TRUE(ui.Click(W<eng::Button>("btnBattle")->GameObject(), ""));
    ASSERT_EQ(tap.Count<CEvent::UpdateReturnPassjump>(), 1u);
    // Index 2 is the daily task tab in the dialog that receives this event.
    EXPECT_EQ(std::any_cast<CEvent::UpdateReturnPassjump>(tap.All()[0].payload).index, 2);
}

class UIRTPassTwoTracksTest : public UIRTPassTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the table from it.
        tiers = 2;
        UIRTPassTest::SetUp();
    }
};

// The lavish track needs a third reward list; with two there is nothing to sell, so its button is
// hidden.
TEST_F(UIRTPassTwoTracksTest, ATopRowWithTwoRewardListsHasNoLavishBuy) { EXPECT_FALSE(Shown("btnBuy2")); }

}  // namespace
}  // namespace wendle::test::returning
