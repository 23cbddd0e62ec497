// The campaign battle pass against the local server: the statuses the variable "pass_1" gives, the points bar, the
// level rows and reward cells, the claims and unlocks with their replies, the sale rows and the red dot.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/UIBaseBattlePassMgr.h"
#include "battle/campaign/ui/pass/UINewBpCamignListItem.h"
#include "battle/campaign/ui/pass/UINewBPCampaignDialog.h"
#include "battle/campaign/ui/pass/UINewBPCampaignMgr.h"
#include "battle/campaign/ui/store/CampaignSideFixture.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/ListRows.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/shared/UINewBpCamignAwardItem.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test {
namespace {

using Status = UIBaseBattlePassData::AwardStatus;
using Cell = BPAwardCellView::AwardStatus;
// Both the claim of one reward and the claim of everything go through this request. They differ
// only in the numbers in its body.
constexpr const char* kClaim = "game.receiveBattlePassRewards";
constexpr const char* kBuy = "game.purchaseBattlePass";

/// Group 1: levels 1 to 32 (and a row of level 0, left out), level L reached at 100 L points, track t giving item
/// 9001 + t, L of it; group 2: 200 levels.
std::string PassTable() {
    // The table is written by code because it has over 200 rows. The opening row of level 0
    // carries no awards, and its trailing comma joins it to the first generated row.
    std::string out = R"({"battle_pass": {"1": [{"id": 1000, "group": 1, "level": 0, "param": 0}, )";
    // For example, row(1, 7) gives id 1007, param 700 and three tracks with 7 each of the items
    // 9001, 9002 and 9003.
    auto row = [](int group, int level) {
        std::string awards;
        for (int t = 0; t < 3; ++t) {
            // Each track is a list of its own inside pay_award, and the comma goes before each
            // track but the first.
            awards += std::string(t ? ", " : "") + R"([{"type": 1, "id": )" + std::to_string(9001 + t) +
                      R"(, "number": )" + std::to_string(level) + "}]";
        }
        return R"({"id": )" + std::to_string(group * 1000 + level) + R"(, "group": )" + std::to_string(group) +
               R"(, "level": )" + std::to_string(level) + R"(, "param": )" + std::to_string(100 * level) +
               R"(, "pay_award": [)" + awards + "]}";
    };
    for (int level = 1; level <= 32; ++level) {
        // The last row closes the list of its group in place of the comma, as JSON allows no comma
        // at the end.
        out += row(1, level) + (level < 32 ? ", " : "], ");
    }
    out += R"("2": [)";
    for (int level = 1; level <= 200; ++level) {
        out += row(2, level) + (level < 200 ? ", " : "]}}");
    }
    return out;
}
/// The advance-1 unlock of group 1 twice (the later row counts), the advance-2 unlock beyond the player's credits.
constexpr const char* kSell = R"({"battle_pass_sell": {
    "11": {"id": 11, "group": 1, "Lev": 1, "cost": [{"type": 61, "id": 0, "number": 20}]},
    "12": {"id": 12, "group": 1, "Lev": 1, "cost": [{"type": 61, "id": 0, "number": 50}]},
    "21": {"id": 21, "group": 1, "Lev": 2, "cost": [{"type": 61, "id": 0, "number": 500}]}}})";

// The tests read and change the player's variable "pass_1", from which the dialog works out level,
// unlocked tracks and claimed rewards. The local server's replies push a new version of it, and
// the dialog is expected to follow.
class UINewBPCampaignDialogTest : public CampaignSideTest {
protected:
    UINewBPCampaignDialogTest() {
        AddTable<JCCampaignBattlePass>(PassTable());
        AddTable<JCJudianZhanBattlePassSell>(kSell);
        AddTable<JCProp>(R"({"prop": {"9001": {"id": 9001, "type": 1}, "9002": {"id": 9002, "type": 1},
                                      "9003": {"id": 9003, "type": 1}}})");
        // The placeholders let the tests check the numbers filled into these texts.
        texts.texts["campaign_text_148"] = "campaign_text_148({0})";
        texts.texts["campaign_text_152"] = "campaign_text_152({0})";
        texts.texts["limit_purchase_tip12"] = "limit_purchase_tip12({0},{1},{2})";
    }
    /// The statuses of `level` in the dialog's rows.
    static std::array<Status, 3> StatusOf(const UINewBPCampaignDialog& d, int32_t level) {
        // The three statuses are indexed by track: 0 is the normal one, 1 is advance 1 and 2 is
        // advance 2.
        for (const auto& e : d.DataItemInfoList()) {
            if (e->cfg.level == level) {
                return e->status;
            }
        }
        ADD_FAILURE() << "no row of level " << level;
        // The failure is already recorded, and the empty value only serves to let the test go on.
        return {};
    }
    // A missing button counts as not grey. A button that exists must carry a GrayGraphics, since
    // the component is used without a check.
    static bool Gray(const eng::Button* b) { return b && b->GetComponent<GrayGraphics>()->IsGray(); }
    /// A built level row whose track `track` is claimable.
    static UINewBpCamignListItem* ClaimableRow(UINewBPCampaignDialog& d, int32_t track) {
        // Only rows the scroll view has built are searched. Null therefore means that no visible
        // row is claimable, not that the whole pass has none.
        for (const ScrollFillView& view : d._svfScrollview->ActiveItems) {
            auto* row = view.As<UINewBpCamignListItem>();
            if (row && row->Data() && row->Data()->status[static_cast<size_t>(track)] == Status::Signed) {
                return row;
            }
        }
        return nullptr;
    }
    // This is the player's cached variable itself, so writing through it changes the player's data
    // at once. No open dialog hears of such a write.
    static std::shared_ptr<CJsonVar> Pass() { return SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_1"); }
    /// The messages shown, with their styles.
    [[nodiscard]] std::vector<std::pair<std::string, int32_t>> Messages() const {
        // Pairs of text and style in call order, so one comparison covers both and shows that
        // nothing else came up.
        std::vector<std::pair<std::string, int32_t>> out;
        for (const FakeDialogs::Call& c : dialogs->Of("message")) {
            out.emplace_back(c.texts.front(), c.style);
        }
        return out;
    }
};

TEST_F(UINewBPCampaignDialogTest, TheVariableGivesEachTracksStatus) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->_txtLevel.get()), "31");
    // The table has 33 rows for group 1, from level 0 to 32.
    ASSERT_EQ(d->DataItemInfoList().size(), 32u) << "the level-0 row is left out";
    // Signed means reached and ready to claim, Rewarded already claimed, Unsigned not reached yet,
    // and Locked that the track is not bought.
    struct Case {
        int32_t level;
        std::array<Status, 3> status;
    };
    // Normal claimed at 1 to 29; advance 1 claimed at 30 (bit 30 of values[200]) and 31 (bit 0 of values[201]);
    // advance 2 locked even where the level is reached; level 32 not reached.
    const std::vector<Case> cases = {{1, {Status::Rewarded, Status::Signed, Status::Locked}},
                                     {29, {Status::Rewarded, Status::Signed, Status::Locked}},
                                     {30, {Status::Signed, Status::Rewarded, Status::Locked}},
                                     {31, {Status::Signed, Status::Rewarded, Status::Locked}},
                                     {32, {Status::Unsigned, Status::Unsigned, Status::Locked}}};
    // The claimed levels are kept 31 to a number: level 30 is bit 30 of the first one, and level
    // 31 starts the next at bit 0. The cases 30 and 31 sit on both sides of that step.
    for (const Case& c : cases) {
        EXPECT_EQ(StatusOf(*d, c.level), c.status) << c.level;
    }
    // Advance 1 is bought, so its lock is gone and its unlock button is grey. Advance 2 is the
    // reverse.
    EXPECT_FALSE(Shown(d->_golock.get()));
    EXPECT_TRUE(Shown(d->_golockHighest.get()));
    EXPECT_TRUE(Gray(d->_btnUnlockBtn.get()));
    EXPECT_FALSE(Gray(d->_btnUnlockHighestBtn.get()));
    // Claimable rewards exist, for example the normal track at level 30, so claiming everything is
    // offered.
    EXPECT_FALSE(Gray(d->_btnGetAll.get()));
    ASSERT_NE(d->_goPointItem->Data(), nullptr);
    EXPECT_EQ(d->_goPointItem->Data()->cfg.level, 32) << "the preview shows the top level";
    EXPECT_EQ(TextOf(d->_goPointItem->_txtLevel.get()), "campaign_text_152(32)");
    EXPECT_EQ(d->_goPointItem->awardItemList_[2]->Status(), Cell::Locked);
    // The points, 3250, are already past the 3200 of level 32, yet the level stays 31. The level
    // is not worked out from the points.
    EXPECT_EQ(TextOf(d->_txtExp.get()), "campaign_text_148(3250/3200)") << "level 31 against level 32's param";
}

TEST_F(UINewBPCampaignDialogTest, ThePointsBarUsesTheNextLevelsParamOrTheTopOne) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    struct Case {
        int32_t points;
        int32_t level;
        std::string text;
        float bar;
    };
    // The bar is points divided by the param of the next level: 40 of 100 at level 0, 150 of 200
    // at level 1. Level 32 has no next row, so its own 3200 is used and 1600 gives one half.
    const std::vector<Case> cases = {{40, 0, "campaign_text_148(40/100)", 0.4F},
                                     {150, 1, "campaign_text_148(150/200)", 0.75F},
                                     {1600, 32, "campaign_text_148(1600/3200)", 0.5F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        d->RefreshSlider(1, c.points, c.level);
        EXPECT_EQ(TextOf(d->_txtExp.get()), c.text);
        EXPECT_FLOAT_EQ(d->_sliderExp->value(), c.bar);
    }
    // With neither a next row nor one of its own there is no param to divide by, so text and bar
    // are left as the last case set them.
    d->RefreshSlider(1, 10, 40);  // no row of level 40 nor 41
    EXPECT_EQ(TextOf(d->_txtExp.get()), "campaign_text_148(1600/3200)") << "unchanged";
}

TEST_F(UINewBPCampaignDialogTest, ALevelWithoutThreeTracksShowsOnlyItsLevel) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    // The preview row is used because it is already filled with level 32. That makes it visible
    // whether the cells are written again.
    UINewBpCamignListItem* row = d->_goPointItem.get();
    auto data = std::make_shared<UINewBpCampaignListItemData>();
    data->cfg.level = 7;
    // Two tracks where the row expects three. The statuses are all claimable, so a cell filled by
    // mistake would show at once.
    data->cfg.pay_award = {{JCItemData{}}, {JCItemData{}}};
    data->status = {Status::Signed, Status::Signed, Status::Signed};
    row->SetFillParam(AnyRef(data), 0);
    // The level text is set even though the awards are then skipped.
    EXPECT_EQ(TextOf(row->_txtLevel.get()), "campaign_text_152(7)");
    EXPECT_EQ(row->awardItemList_[0]->Status(), Cell::Unsigned) << "the cells keep the top level's";
    // Level 32 gives 32 of its item, so this number shows that the old award is still in the cell.
    EXPECT_EQ(row->awardItemList_[0]->Item().number, 32);
}

TEST_F(UINewBPCampaignDialogTest, OneClaimSendsItsTrackAndLevelAndShowsTheRewardOnSuccess) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    // The status of the cell decides whether a press claims. This one is Unsigned, so the press
    // must end without a request.
    ASSERT_TRUE(PressShown(ui, d->_goPointItem->_btnGetAwardList[0]->GameObject()));  // level 32 is not reached
    h.Frame();
    EXPECT_EQ(net.Sent(kClaim), 0u);

    UINewBpCamignListItem* row = ClaimableRow(*d, 1);
    ASSERT_NE(row, nullptr);
    // The level is copied before the press, since the row may be filled anew once the reply comes
    // in.
    const int32_t level = row->Data()->cfg.level;
    ASSERT_TRUE(PressShown(ui, row->_btnGetAwardList[1]->GameObject()));
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kClaim) == 1; }));
    // For advance 1, passLevel is 1, the same number as the track's index, and rewardLevel is the
    // level of the pressed row. Searching for this part leaves room for whatever else the body
    // holds.
    EXPECT_NE(net.Body(kClaim).find(R"({"passType":1,"passLevel":1,"rewardLevel":)" + std::to_string(level) + "}"),
              std::string::npos)
        << net.Body(kClaim);
    ASSERT_TRUE(net.Pump([] { return UIPopupReward::Instance() != nullptr; }));
    // The style is part of the check: the success text is shown with the ERROR style.
    EXPECT_EQ(Messages(), (std::vector<std::pair<std::string, int32_t>>{
                              {"T:jihuoma_succeed", static_cast<int32_t>(EMessageTipsStyle::ERROR)}}));
    // The variable's push claims level 31 of the normal track.
    ASSERT_TRUE(net.Pump([d] { return StatusOf(*d, 31)[0] == Status::Rewarded; }));

    // A refusal only logs.
    ASSERT_NE(ClaimableRow(*d, 1), nullptr);
    ASSERT_TRUE(PressShown(ui, ClaimableRow(*d, 1)->_btnGetAwardList[1]->GameObject()));
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kClaim) == 2; }));
    // The reply must have come in before the messages are counted, otherwise the count would prove
    // nothing about the refusal.
    ASSERT_TRUE(Idle(kClaim));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(UINewBPCampaignDialogTest, ClaimAllSendsZerosWithEveryClaimableItemAndIsGreyWithNone) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnGetAll"));
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kClaim) == 1; }));
    // Two zeros stand for the claim of everything, where a single claim names its track and level.
    EXPECT_NE(net.Body(kClaim).find(R"({"passType":1,"passLevel":0,"rewardLevel":0})"), std::string::npos)
        << net.Body(kClaim);
    // That makes 2 from the normal track and 29 from advance 1. Advance 2 is locked and level 32
    // is not reached, so they add nothing.
    EXPECT_EQ(UINewBPCampaignMgr::Instance()->JCItemDatasAward().size(), 31u) << "normal 30, 31; advance 1 to 29";
    ASSERT_TRUE(Idle(kClaim));

    // Every track locked: nothing to claim.
    Pass()->value = 0;
    // The direct write to the variable tells nobody, so the rows are worked out again by hand. The
    // data must come before the redraw, which reads it.
    d->UpdateData();
    d->UpdateUI();
    EXPECT_TRUE(Gray(d->_btnGetAll.get()));
    // Grey is only a look here: the click is still made, and the handler itself must find that
    // nothing can be claimed.
    ASSERT_TRUE(ui.Click("btnGetAll"));
    h.RunFrames(3);
    EXPECT_EQ(net.Sent(kClaim), 1u);
}

TEST_F(UINewBPCampaignDialogTest, UnlockingConfirmsThenBuysAndShowsTheSuccess) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    // The grey button can still be clicked, so the refusal shows in the missing confirmation.
    ASSERT_TRUE(ui.Click("btnUnlockBtn"));
    EXPECT_TRUE(dialogs->Of("open1").empty()) << "advance 1 is unlocked already";

    // Advance 2 costs 500 credits of the player's 120: the recharge offer first, its success goes on.
    ASSERT_TRUE(ui.Click("btnUnlockHighestBtn"));
    const auto offers = dialogs->Of("recommend");
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(offers[0].item.has_value());
    EXPECT_EQ(offers[0].item->number, 500);
    // Plays the part of a successful recharge. The purchase carries on from there to its
    // confirmation, without a second click on the unlock button.
    offers[0].done();
    const auto confirms = dialogs->Of("open1");
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].texts[0], "T:limit_purchase_tip4");
    // The price in the text is that of the sale row, the same 500 that the recharge offer named.
    EXPECT_EQ(confirms[0].texts[1], "limit_purchase_tip12(500,T:resource_type60,T:system_tips_38)");
    // The purchase must wait for the answer to the confirmation, so nothing may have been sent
    // yet.
    EXPECT_EQ(net.Sent(kBuy), 0u);
    // The answer 1 is the one that confirms.
    confirms[0].callback(1);
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kBuy) == 1; }));
    // Sale row 21 is group 1 with Lev 2, the unlock of advance 2.
    EXPECT_NE(net.Body(kBuy).find(R"("id":21)"), std::string::npos) << net.Body(kBuy);
    ASSERT_TRUE(net.Pump([this] { return !Messages().empty(); }));
    EXPECT_EQ(Messages().front(), (std::pair<std::string, int32_t>{"T:battlepass_login_text_8",
                                                                   static_cast<int32_t>(EMessageTipsStyle::ERROR)}));
    ASSERT_TRUE(net.Pump([d] { return !Shown(d->_golockHighest.get()); })) << "the push unlocks advance 2";
    // Level 31 is reached and nothing on this track has been claimed, so the status goes from
    // Locked straight to claimable.
    EXPECT_EQ(StatusOf(*d, 31)[2], Status::Signed);
    EXPECT_TRUE(Gray(d->_btnUnlockHighestBtn.get()));
}

TEST_F(UINewBPCampaignDialogTest, TheInfoButtonShowsTheRulesAndCloseDestroysTheDialog) {
    UINewBPCampaignDialog* d = Open<UINewBPCampaignDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnInfo"));
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UINoticeTopDialog>() != nullptr; }, 10));
    // The texts are read from the data handed to the notice, not from its widgets.
    const auto* notice = mgr->Get<UINoticeTopDialog>()->Payload<NoticeDialogTopData>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "T:campaign_text_278");
    EXPECT_EQ(notice->desc, "T:campaign_text_279");
    // The notice is taken away, and a frame run, before the pass dialog's own close button is
    // clicked.
    mgr->Get<UINoticeTopDialog>()->Dispose();
    h.Frame();
    // The path names the dialog as well, because btnClose alone could fit a button of another
    // dialog.
    ASSERT_TRUE(ui.Click("UINewBPCampaignDialog/btnClose"));
    h.Frame();
    EXPECT_EQ(mgr->Get<UINewBPCampaignDialog>(), nullptr);
}

TEST_F(UINewBPCampaignDialogTest, TheSaleRowIsTheLastOfItsGroupAndLevel) {
    // This local name hides the fixture's member mgr, the dialog manager used in the test above.
    UINewBPCampaignMgr& mgr = *UINewBPCampaignMgr::Instance();
    const JCJudianZhanBattlePassSellData* row = mgr.GetSellConfig(1, 1);
    ASSERT_NE(row, nullptr);
    // Rows 11 and 12 both fit group 1 and Lev 1. The later one wins, so the price is 50 and not
    // 20.
    EXPECT_EQ(row->id, 12);
    EXPECT_EQ(mgr.GetSellConfig(1, 9), nullptr);
    EXPECT_EQ(mgr.MaxLevel(1), 32);
    EXPECT_EQ(mgr.MaxLevel(2), 200);
    // A group without rows gives 0, so callers need no separate check for a missing group.
    EXPECT_EQ(mgr.MaxLevel(5), 0);
    ASSERT_NE(mgr.GetConfig(1, 7), nullptr);
    EXPECT_EQ(mgr.GetConfig(1, 7)->param, 700);
    // The table does hold a row of level 0 for this group, but it is dropped on loading, just as
    // the dialog leaves it out.
    EXPECT_EQ(mgr.GetConfig(1, 0), nullptr);
}

TEST_F(UINewBPCampaignDialogTest, TwoHundredClaimableLevelsCapTheRedDotAtAHundred) {
    // The ports are installed here by the test, since the red dot is updated through them and not
    // by a direct call to the manager.
    RedDotMgr::InstallPort();
    UIBaseBattlePassMgr::InstallPort();
    UINewBPCampaignMgr::InstallPort();  // over the other passes' answers, as the program's wiring orders them
    const std::shared_ptr<CJsonVar> pass = Pass();
    ASSERT_NE(pass, nullptr);
    // With 1 only the normal track is open. The numbers below set level 200 in group 2 and clear
    // claims the fixture had set, so each of the 200 levels has one reward to claim.
    pass->value = 1;
    (*pass->values)[0] = 200;
    (*pass->values)[1] = 2;
    (*pass->values)[100] = 0;
    // The count itself is not limited. The cap applies where it is stored as a red dot, as the 100
    // below shows.
    EXPECT_EQ(RedDotMgr::Instance()->CheckBPCampaignRedDot(), 200);
    PassGatePort::Current()->UpdateCampaignPassRedPoint();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(kFunc, UINewBPCampaignMgr::kRedDotKey), 100);
}

// Adds nothing of its own. TEST_F takes the suite's name from the class, so the cell's tests get a
// suite of their own.
class UINewBpCamignAwardItemTest : public CampaignSideTest {};

TEST_F(UINewBpCamignAwardItemTest, EachStatusShowsItsMarksAndOtherValuesThrow) {
    auto* cell = BuildOne<UINewBpCamignAwardItem>("UINewBpCamignAwardItem");
    ASSERT_NE(cell, nullptr);
    struct Case {
        Cell status;
        bool mask, lock, ready, got, button, dot;
    };
    // The cell's own button is off only for Signed, the status in which the ready mark and the dot
    // are on. Rewarded and Locked share the mask and differ in the mark over it.
    const std::vector<Case> cases = {{Cell::Unsigned, false, false, false, false, true, false},
                                     {Cell::Signed, false, false, true, false, false, true},
                                     {Cell::Rewarded, true, false, false, true, true, false},
                                     {Cell::Locked, true, true, false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // One cell goes through the cases in turn, so each status must also switch off what the
        // one before switched on.
        cell->SetStatus(c.status);
        EXPECT_EQ(cell->Status(), c.status);
        EXPECT_EQ(Shown(cell->_imgMask.get()), c.mask);
        EXPECT_EQ(Shown(cell->_imgLockTip.get()), c.lock);
        EXPECT_EQ(Shown(cell->_imgGetTip.get()), c.ready);
        EXPECT_EQ(Shown(cell->_imgGotTip.get()), c.got);
        EXPECT_EQ(cell->_btnSelf->interactable(), c.button);
        EXPECT_EQ(Shown(cell->_goDot.get()), c.dot);
    }
    // The value 4 is none of the four statuses. It must throw before the status is stored, so the
    // cell keeps Locked from the last case.
    EXPECT_THROW(cell->SetStatus(static_cast<Cell>(4)), std::out_of_range);
    EXPECT_EQ(cell->Status(), Cell::Locked);
}

TEST_F(UINewBpCamignAwardItemTest, TheReadyMarkStepsItsSixFramesEveryTenthOfASecond) {
    auto* cell = BuildOne<UINewBpCamignAwardItem>("UINewBpCamignAwardItem");
    ASSERT_NE(cell, nullptr);
    cell->SetStatus(Cell::Unsigned);
    // Half a second would be enough for several steps, so an index still at 0 proves that the
    // animation stands still.
    h.RunFor(0.5);
    EXPECT_EQ(cell->CurFrameIndex(), 0) << "no animation while the mark is hidden";
    cell->SetStatus(Cell::Signed);
    h.RunFor(0.35, 0.05);
    // In frames of 0.05 s, two give just 0.1, which is not enough, and the third makes 0.15 and
    // steps. The gathered time then starts from zero, so seven frames step at the third and the
    // sixth.
    EXPECT_EQ(cell->CurFrameIndex(), 2) << "a step each time more than 0.1 s has gathered";
    h.RunFor(0.6, 0.05);
    // Twelve more frames make nineteen, with steps at 9, 12, 15 and 18. The sixth step goes from
    // index 5 back to 0.
    EXPECT_EQ(cell->CurFrameIndex(), 0) << "wrapped after the sixth frame";
}

}  // namespace
}  // namespace wendle::test
