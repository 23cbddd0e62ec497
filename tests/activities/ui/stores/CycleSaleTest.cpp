// The cycle sale, dialog and page alike: the button states from the packs' purchase variables, the one-a-day
// cooldown, the purchase with its report, and the close or rebuild after a purchase.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/stores/CycleSaleCore.h"
#include "activities/ui/stores/UIActCycleSale.h"
#include "activities/ui/stores/UICycleSaleDialog.h"
#include "activities/ui/stores/UICycleSaleItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using C = UICycleSaleItem;
// Selects the host that Show() opens. Both hosts hand back a CycleSaleCore, so the tests share
// their assertions and branch on the form just where the outcome differs, after a purchase.
enum class Form { Dialog, Page };

// Runs the sale against a local server login with a pinned clock and a hand-made shop table. A
// test writes purchase records with Bought(), opens the sale with Show(), presses row buttons and
// then reads the outcome from the row states, the popup tip or fake dialogs, and the requests and
// host calls that net recorded.
class CycleSaleTest : public ActivitiesUiTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override {
        texts.texts = {{"global_day", "d"},
                       {"global_hours_short", "h"},
                       {"global_minutes_short", "m"},
                       {"global_seconds_short", "s"}};
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // without a login.
        ASSERT_TRUE(net.Start("limited-store.json"));
        ASSERT_TRUE(net.LogIn());
        // kNow is the fixed point from which Bought() counts back and from which the cooldown test
        // steps over midnight.
        Utility::SetServerTime(kNow);
        auto shop = std::make_shared<JCShop>();
        // The full price of 100 and the discount price of 40 differ so that a test can tell which
        // one is shown and which one is charged.
        for (int32_t id = 101; id <= 105; ++id) {
            JCShopData row;
            row.id = id;
            row.group = CycleSaleCore::kPackGroup;
            row.cost.type = 61;
            row.cost.number = 100;
            row.discount_price = 40;
            JCItemData reward;
            reward.type = 21;
            reward.number = id;
            row.rewards = {reward, reward};
            shop->shop.InsertOrAssign(id, row);
        }
        // The lambda holds its own shared_ptr to the table, which keeps the rows alive after SetUp
        // returns.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        bag->owned[EType::TYPE_CREDIT] = 500;
        // The scenario's own purchase of 102 (a limited-store row) does not count here.
        auto none = std::make_shared<CJsonVar>();
        // A default record has to read as not bought, or the case with nothing bought would find
        // 102 in the Bought state.
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_102", none);
    }
    void TearDown() override {
        // Ports are installed through static calls and outlive the fixture, so the fakes are taken
        // out here before another test runs.
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// Pack `id` bought once, `daysAgo` days before now.
    static void Bought(int32_t id, int64_t daysAgo) {
        auto var = std::make_shared<CJsonVar>();
        var->value = 1;
        // With daysAgo 0 the purchase is one minute before now, with 2 it is 172,860 seconds
        // before. For 0 to mean today, kNow must lie at least a minute past midnight.
        var->last_time = kNow - 60 - daysAgo * 86'400;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_" + std::to_string(id), var);
    }
    // Opens the sale in the form under test and returns its core, or null if the host never
    // appeared, which is why callers assert on the result first. Records written after this call
    // need OnUpdateUI() before the rows reflect them.
    CycleSaleCore* Show() {
        if (GetParam() == Form::Dialog) {
            UICycleSaleDialog* dlg = Open<UICycleSaleDialog>();
            return dlg ? &dlg->Core() : nullptr;
        }
        // 20001 is the key under which Page() looks for the attached page, so the two places must
        // change together.
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActCycleSale"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return Page() != nullptr; });
        return Page() ? &Page()->Core() : nullptr;
    }
    // Returns null until the center is open and the page is attached, which lets Show() poll it.
    // The contains check has to come before at(), and the cast gives null if another page type
    // sits under the key.
    UIActCycleSale* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActCycleSale*>(center->FunAttachs().at(20001).get());
    }
    static std::vector<int32_t> States(CycleSaleCore* core) {
        std::vector<int32_t> out;
        for (const auto& row : core->Rows()) {
            // A missing row is recorded as -9, so it shows up as a mismatch in the compared vector
            // instead of being dereferenced.
            out.push_back(row ? row->ClickTypeNow() : -9);
        }
        return out;
    }
    // Flattens the custom events sent to the host into one list of strings per event, name first.
    // A call with "buyZXTH" and the list "shopId", "103" becomes {"buyZXTH", "shopId", "103"}.
    std::vector<std::vector<std::string>> Reported() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : net.host->Calls()) {
            if (call.method == "addCustomEvent") {
                std::vector<std::string> texts{std::get<std::string>(call.args.at(0))};
                for (const std::string& t : std::get<std::vector<std::string>>(call.args.at(1))) {
                    texts.push_back(t);
                }
                out.push_back(texts);
            }
        }
        return out;
    }

    // Fixes the zone so that midnight, and with it the cooldown, falls at the same moment on any
    // machine.
    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // The lambda runs while the fixture is being constructed, so the fake is in place before
    // SetUp. The fixture keeps its own pointer to read the recorded calls.
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
};

TEST_P(CycleSaleTest, TheButtonStatesFollowThePurchaseVariablesInPackOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int64_t>> bought;  ///< pack, days ago
        std::vector<int32_t> states;
    };
    // Records stay in place from one case to the next, so a case added at the end starts with 102
    // already bought. The second case shows that pack order decides: 101 is still the next to buy
    // although 102 is bought, and 103 stays Later.
    const std::vector<Case> cases = {
        {"nothing bought", {}, {C::Next, C::Later, C::Later, C::Later, C::Later}},
        {"102 on an earlier day, 101 never", {{102, 2}}, {C::Next, C::Bought, C::Later, C::Later, C::Later}},
    };
    CycleSaleCore* core = Show();
    ASSERT_NE(core, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [id, days] : c.bought) {
            Bought(id, days);
        }
        // The purchase records were written after Show(), so the rows must be told to read them
        // again.
        core->OnUpdateUI();
        EXPECT_EQ(States(core), c.states);
        ASSERT_EQ(core->Rows().size(), 5u);
        EXPECT_EQ(core->Rows()[0]->_txtNumber->text(), "1");
        EXPECT_EQ(core->Rows()[0]->_txtPriceORCount->text(), "100");
        EXPECT_EQ(core->Rows()[0]->_txtPriceSaleCount->text(), "40");
        EXPECT_TRUE(core->Rows()[0]->_btnBuy->interactable());
        EXPECT_FALSE(core->Rows()[4]->_btnBuy->GameObject().ActiveSelf()) << "a later pack hides its button";
    }
}

// 101 was bought three days ago and 102 a minute ago, which makes 103 the next pack but holds it
// back for the rest of the day. The test presses the same row before and after midnight.
TEST_P(CycleSaleTest, APackBoughtTodayHoldsTheNextUntilMidnightThenItBuysAndReports) {
    Bought(101, 3);
    Bought(102, 0);
    CycleSaleCore* core = Show();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(States(core), (std::vector<int32_t>{C::Bought, C::Bought, C::NextTomorrow, C::Later, C::Later}));
    EXPECT_FALSE(core->Rows()[0]->_btnBuy->interactable());
    EXPECT_EQ(core->Rows()[0]->_txtBuy->text(), "T:continue_purchase_already_buy");
    EXPECT_FALSE(core->Rows()[3]->_btnBuy->GameObject().ActiveSelf());

    ASSERT_TRUE(PressIn(core->Rows()[2]->GameObject(), "_btnBuy"));
    EXPECT_EQ(UIPopupTips::tips(), "T:cooldown_coundown" + Utility::ToDHM(Utility::ToNextDay()));
    // Gives a wrongly started purchase two frames to go out, so that a count of zero means
    // something.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);

    // After midnight the same row buys before any rebuild.
    Utility::SetServerTime(kNow + Utility::ToNextDay() + 10);
    // The Ref reads as null once its row is destroyed, which is how the page's rebuild is detected
    // further down.
    const eng::Ref<C> row = core->Rows()[2];
    ASSERT_TRUE(PressIn(row->GameObject(), "_btnBuy"));
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase"); }));
    ASSERT_EQ(net.Sent("game.shopPurchase"), 1u);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":103)"), std::string::npos);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("num":1)"), std::string::npos);
    ASSERT_FALSE(Reported().empty());
    const std::vector<std::string> report = Reported().back();
    // Guards the three indexed reads below; a report may carry further entries, which are not
    // compared.
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{report[0], report[1], report[2]}),
              (std::vector<std::string>{"buyZXTH", "shopId", "103"}));
    ASSERT_TRUE(net.Pump([] { return UIPopupTips::tips() == "T:continue_purchase_buy_success"; }));
    if (GetParam() == Form::Dialog) {
        EXPECT_TRUE(Until([this] {
            UICycleSaleDialog* dlg = mgr->Get<UICycleSaleDialog>();
            return !dlg || !dlg->IsShow();
        })) << "the dialog closes after any purchase";
    } else {
        EXPECT_TRUE(Until([&row] { return row.get() == nullptr; })) << "the page builds its rows again";
        EXPECT_EQ(core->Rows().size(), 5u);
    }
}

TEST_P(CycleSaleTest, ShortOfCreditsTheBuySendsNothing) {
    // One credit under the discount price. The recorded check must ask for 40, which shows that
    // the discount price and not the full 100 is what the buyer needs.
    bag->owned[EType::TYPE_CREDIT] = 39;
    CycleSaleCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(PressIn(core->Rows()[0]->GameObject(), "_btnBuy"));
    EXPECT_EQ(dialogs->Of("buyCredits").size(), 1u);
    ASSERT_FALSE(bag->checks.empty());
    EXPECT_EQ(bag->checks.back().needV, 40);
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Forms, CycleSaleTest, ::testing::Values(Form::Dialog, Form::Page));

}  // namespace
}  // namespace wendle::test
