// The VIP daily rewards page inside the activity center against the local server: the slider rule at the storage
// room and its rounding, a full storage, the two requests, today's reward taken, the next level's line, an expired
// time and the renewal.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/daily/UIActVIPDaily.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Puts a known VIP record, reward table and storage limit in place, opens the page inside the
// activity center, and compares its texts, sliders and requests with amounts worked out from those
// numbers. Slider moves read the current stock and storage, while the labels keep their old values
// until a reply refreshes the page or it is opened again. Tests that change the record therefore
// move a slider, claim, or reopen the center before they check. Dialogs opened through the port
// are recorded by a fake instead of being shown.
constexpr int32_t kPageId = 20002;

class ActVIPDailyTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs);
        ASSERT_TRUE(net.Start("daily-claims.json"));
        ASSERT_TRUE(net.LogIn());
        store = std::make_shared<JCStore>();
        // One row per level, pushed in order so that the index equals the level. Level 6 gives 600
        // and 60 a day, level 7 gives 700 and 70, and 7 is the top level because no row follows
        // it.
        for (int32_t lv = 0; lv <= 7; ++lv) {
            JCVip row;
            row.r1 = 100 * lv;
            row.r2 = 10 * lv;
            store->VIP.push_back(row);
        }
        VipMgr::Instance()->SetTableSource([this] { return VipMgr::Tables{store, nullptr}; });
        // The room for a claim is this limit less what the base holds: with 4700 in the base, 300
        // still fits.
        BagMgr::Instance()->SetR1Max(5000);
        BagMgr::Instance()->SetR2Max(5000);
        texts.texts = {{"wc_descriptin5", "next: "}, {"res1_name", "Coin"}, {"res2_name", "Oil"}};
        // The starting point for each test: level 6, a stock of 1000 and 7, three days left, and
        // no daily reward taken yet.
        Vip(6, 1000, 7, 3 * 86400, 0);
        Base().r1 = 0;
        Base().r2 = 0;
    }
    // The port is installed globally, so the fake is taken out again before the next test.
    void TearDown() override { DialogsPort::Install(nullptr); }

    static CJsonBase& Base() { return *SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2; }
    /// The VIP record: level, stock, time left from now, the day of the last daily reward (0: none yet).
    static void Vip(int32_t level, int64_t r1, int64_t r2, int64_t left, int32_t day) {
        CJsonVip& vip = *Base().vip2;
        vip.level = level;
        vip.r1 = r1;
        vip.r2 = r2;
        vip.day = day;
        // End stamps are kept per level; clearing them first leaves just the one for the level
        // being set. A negative `left` gives a stamp in the past, which is an expired VIP.
        vip.time.clear();
        vip.time.InsertOrAssign(level, Utility::GetServerTime() + left);
    }

    UIActVIPDaily* OpenPage() {
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {kPageId, UIActNewCenter::kClassFL, 1, "UIActVIPDaily"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        EXPECT_TRUE(Until([this] { return Page() != nullptr; }));
        // Gives the page a few frames after it is attached, before its widgets are read or
        // pressed.
        Run(0.05);
        return Page();
    }
    UIActVIPDaily* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(kPageId)) {
            return nullptr;
        }
        return dynamic_cast<UIActVIPDaily*>(center->FunAttachs().at(kPageId).get());
    }
    template <class C>
    C* P(const char* name) {
        UIActVIPDaily* page = Page();
        UILink* link = page ? page->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get<C>(name) : nullptr;
    }
    std::string Text(const char* name) { return P<eng::Text>(name)->text(); }
    // Also true when the command was never sent, so tests that expect a request wait for its count
    // first.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    std::shared_ptr<JCStore> store;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    LocalServerLogin net{h};
};

TEST_F(ActVIPDailyTest, TheSliderChoosesItsShareRoundedAndStopsAtTheRoom) {
    // The wish is stock times slider value, then capped by the room. With room for 300, half of
    // 1000 asks for 500, gets 300, moves the slider back to 300/1000 = 0.3 and shows the tip; a
    // fifth asks for 200, which fits. Halves round to the even number: 2.5 gives 2 and 3.5 gives
    // 4, and the slider is not moved for rounding.
    const struct {
        const char* name;
        int64_t stock;
        int64_t have;  ///< R1 in the base, of 5000
        float value;
        int64_t chosen;
        float slider;  ///< the slider afterwards
        bool tip;
    } cases[] = {
        {"half of 1000", 1000, 0, 0.5F, 500, 0.5F, false},
        {"all of 1000", 1000, 0, 1.0F, 1000, 1.0F, false},
        {"room 300, half", 1000, 4700, 0.5F, 300, 0.3F, true},
        {"room 300, a fifth", 1000, 4700, 0.2F, 200, 0.2F, false},
        {"stock 5, half: 2.5 to 2", 5, 0, 0.5F, 2, 0.5F, false},
        {"stock 7, half: 3.5 to 4", 7, 0, 0.5F, 4, 0.5F, false},
        {"storage full", 1000, 5000, 0.5F, 0, 0.0F, true},
    };
    ASSERT_NE(OpenPage(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page stays open across the cases, so these values reach the result only because the
        // slider's handler reads them when it moves.
        Vip(6, c.stock, 7, 3 * 86400, 0);
        Base().r1 = c.have;
        // Empties the tip left by an earlier case, so the check below sees just what this move
        // shows.
        UIPopupTips::ShowColor("", UIPopupTips::kRewardColor, 0);
        eng::Slider* slider = P<eng::Slider>("sliderCoin");
        // Puts the slider back silently, so that the next SetValue is a real change even when the
        // previous case ended on the same value, as the stock 5 case does before stock 7.
        slider->SetValueWithoutNotify(0);
        slider->SetValue(c.value);
        EXPECT_EQ(Page()->ClaimCoin(), c.chosen);
        EXPECT_EQ(Text("txtCoinGetCount"), std::to_string(c.chosen));
        EXPECT_FLOAT_EQ(slider->value(), c.slider);
        EXPECT_EQ(UIPopupTips::tips(), c.tip ? "T:not_enough_room" : "");
    }
}

TEST_F(ActVIPDailyTest, TheClaimSendsTheChosenAmountsOnlyWhenThereAreAny) {
    ASSERT_NE(OpenPage(), nullptr);
    ASSERT_TRUE(Press(ui, P<eng::Button>("btnClaim")));
    // Leaves time for an unwanted request to reach the server before the count is checked.
    Run(0.2);
    EXPECT_EQ(net.Sent("game.drawVIPReward"), 0u) << "nothing chosen, nothing sent";

    P<eng::Slider>("sliderCoin")->SetValue(0.5F);
    P<eng::Slider>("sliderOil")->SetValue(0.5F);
    ASSERT_TRUE(ui.Click(P<eng::Button>("btnClaim")->GameObject(), ""));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.drawVIPReward") == 1; }));
    ASSERT_TRUE(Settled("game.drawVIPReward"));
    // Half of 1000 is 500, and half of the 7 in stock is 3.5, rounded to 4.
    EXPECT_EQ(net.Body("game.drawVIPReward"), R"({"r1":500,"r2":4})");
    EXPECT_EQ(Page()->ClaimCoin(), 0) << "the reply refreshes: the choice goes back to 0";
    EXPECT_EQ(Text("txtCoinGetCount"), "0");
}

TEST_F(ActVIPDailyTest, TheDailyRewardRefreshesFiresTheInfoChangeAndOnceTakenGreysTheButton) {
    ASSERT_NE(OpenPage(), nullptr);
    EXPECT_TRUE(P<eng::Button>("btnReward")->interactable());
    // Level 6 in the table gives 6 * 100 and 6 * 10. The total below is the record's stock, and
    // the bottom line names level 7's amounts.
    EXPECT_EQ(Text("txtCoinDailyCount"), "600");
    EXPECT_EQ(Text("txtOilDailyCount"), "60");
    EXPECT_EQ(Text("txtCoinTotalCount"), "1000");
    EXPECT_EQ(Text("txtLevelNumber"), "6");
    EXPECT_EQ(Text("txtBottomLabel1"), "next: Coin 700 Oil 70");

    // Shared with the handler and the pump condition, so all of them count in the same integer.
    auto changes = std::make_shared<int>(0);
    const std::unique_ptr<CEventManager::IHandler> handler =
        CEventManager::Instance()->RegEventHandler<CEvent::VipInfoChange>(
            [changes](const EventSender&, const CEvent::VipInfoChange&) { ++*changes; });
    Base().vip2->r1 = 1234;  // changed meanwhile: only the reply's refresh shows it
    EXPECT_EQ(Text("txtCoinTotalCount"), "1000");
    ASSERT_TRUE(ui.Click(P<eng::Button>("btnReward")->GameObject(), ""));
    ASSERT_TRUE(net.Pump([changes] { return *changes == 1; }));
    // Unregistered while the unique_ptr still owns the handler, so the manager is not left with a
    // pointer to a destroyed one.
    CEventManager::Instance()->UnregEventHandler(EventTypeOf<CEvent::VipInfoChange>(), handler.get());
    EXPECT_EQ(Text("txtCoinTotalCount"), "1234");
    EXPECT_EQ(net.Sent("game.receiveVIPReward"), 1u);

    // Taken today: nothing to receive.
    Base().vip2->day = static_cast<int32_t>(Utility::GetServerTime());
    // The day was written straight into the record, so the center is closed and given two frames
    // to go away; the page opened next then reads the new day.
    mgr->Get<UIActNewCenter>()->Close();
    h.RunFrames(2);
    ASSERT_NE(OpenPage(), nullptr);
    EXPECT_FALSE(P<eng::Button>("btnReward")->interactable());
    EXPECT_EQ(Text("txtCoinDailyCount"), "0");
    EXPECT_EQ(Text("txtOilDailyCount"), "0");
}

TEST_F(ActVIPDailyTest, TheTopLevelAndAnExpiredTimeReadAndTheRenewalOpensTheStoresVipTab) {
    // Level 7 has no next row to announce, and an end stamp ten seconds in the past makes the time
    // left read 0 instead of a negative number.
    Vip(7, 1000, 7, -10, 0);
    ASSERT_NE(OpenPage(), nullptr);
    EXPECT_EQ(Text("txtBottomLabel1"), "T:vip_maxlevel");
    EXPECT_EQ(Text("txtTimer"), "0");
    EXPECT_EQ(Text("txtCoinDailyCount"), "0") << "a VIP whose end stamp has passed has no daily reward";

    ASSERT_TRUE(Press(ui, P<eng::Button>("btnRenewal")));
    // The store is not opened here: the fake port keeps the call, and the checks read its dialog
    // name, tab and wait flag.
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at(0), "UIStore");
    ASSERT_TRUE(opened[0].context);
    EXPECT_EQ(opened[0].context->tabIndex, UIActVIPDaily::kStoreVipTab);
    EXPECT_TRUE(opened[0].needwait);
}

}  // namespace
}  // namespace wendle::test
