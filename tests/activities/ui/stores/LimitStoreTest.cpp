// The limited store, dialog and page alike: the row states, the row fill and order, the tabs and their requests,
// the buy flow against the local server and what each form does differently.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/stores/LimitPurchaseRow.h"
#include "activities/ui/stores/LimitStoreCore.h"
#include "activities/ui/stores/UIActLimitStore.h"
#include "activities/ui/stores/UILimitPurchaseItem.h"
#include "activities/ui/stores/UILimitPurchaseItem2.h"
#include "activities/ui/stores/UILimitStoreDialog.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Row = LimitPurchaseRow;
// The two hosts of the same store core. Show() opens a different UI for each value, while the
// tests then work on the LimitStoreCore that either host hands out.
enum class Form { Dialog, Page };

constexpr int64_t kNowFixed = 1'800'000'000;  ///< 2027-01-15 08:00 UTC: 16 h to midnight

/// A shop row of the state table: a quota rule and a window around the fixed now.
JCShopData Shop(std::vector<int32_t> quota, int64_t toStart, int64_t toEnd) {
    // The offsets are seconds relative to kNowFixed, so a negative one lies in the past: Shop({1,
    // 2}, -100, 100) is a sale that began 100 s ago and ends in 100 s. In quota the first number
    // is the renewal rule, 0 for none, and the second the number of purchases allowed, where 0
    // sets no limit.
    JCShopData s;
    s.id = 1;
    s.quota_rule = std::move(quota);
    s.startTime = kNowFixed + toStart;
    s.endTime = kNowFixed + toEnd;
    return s;
}

// StateOf gets the row, the purchase variable and the time as arguments, so this table runs
// without a login, a dialog or the server clock.
TEST(LimitPurchaseRowState, TheStateFollowsTheWindowTheQuotaAndTheResetInSixtyFourBits) {
    // One line of the table. An empty var stands for a player who has no purchase variable for the
    // row and reaches StateOf as a null pointer.
    struct Case {
        const char* what;
        JCShopData row;
        std::optional<CJsonVar> var;
        int32_t state;
    };
    // Builds a purchase variable with `value` purchases made and a reset `toReset` seconds after
    // the fixed now; 0 means that the reset falls on this very second.
    auto var = [](int32_t value, int64_t toReset) {
        CJsonVar v;
        v.value = value;
        v.expire_time = kNowFixed + toReset;
        return std::optional<CJsonVar>(v);
    };
    // The window is judged before the quota, and a used-up quota is BoughtUp only if the reset
    // comes strictly before the end. With the reset at +3,600 s, an end at +3,600 gives SoldOut
    // and one at +3,601 gives BoughtUp. The last case ends at 9,999,999,999, which cut to 32 bits
    // would be 1,410,065,407, a time before the fixed now, and the row would wrongly read as
    // Ended.
    const std::vector<Case> cases = {
        {"ended", Shop({1, 2}, -100, -1), var(0, 0), Row::Ended},
        {"not started", Shop({1, 2}, 10, 100), std::nullopt, Row::NotStarted},
        {"no variable", Shop({1, 2}, -100, 100), std::nullopt, Row::Buyable},
        {"value 0", Shop({1, 2}, -100, 100), var(0, 50), Row::Buyable},
        {"quota 0", Shop({1, 0}, -100, 100), var(7, 50), Row::Buyable},
        {"1 of 2", Shop({1, 2}, -100, 100), var(1, 50), Row::Buyable},
        {"renewable, reset now", Shop({1, 2}, -100, 100), var(2, 0), Row::Buyable},
        {"2 of 2 daily, reset before the end", Shop({1, 2}, -100, 86'400), var(2, 3'600), Row::BoughtUp},
        {"2 of 2 daily, reset after the end", Shop({1, 2}, -100, 1'800), var(2, 3'600), Row::SoldOut},
        {"2 of 2 daily, reset on the sale's last second", Shop({1, 2}, -100, 3'600), var(2, 3'600), Row::SoldOut},
        {"2 of 2 daily, reset a second before the end", Shop({1, 2}, -100, 3'601), var(2, 3'600), Row::BoughtUp},
        {"not renewable, used up", Shop({0, 2}, -100, 86'400), var(2, 3'600), Row::SoldOut},
        {"2 of 2 daily, end past 2^31", Shop({1, 2}, -100, 9'999'999'999 - kNowFixed), var(2, 3'600), Row::BoughtUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The address is taken of the optional's content inside the case, which outlives the call.
        EXPECT_EQ(Row::StateOf(c.row, c.var ? &*c.var : nullptr, kNowFixed), c.state);
    }
}

// Logs in to the local server, installs fake bag and dialog ports and opens the store in the form
// under test. The suite's parameter picks the form, and both forms are then driven through the
// core's rows, tabs and balance texts.
class LimitStoreTest : public ActivitiesUiTest, public ::testing::WithParamInterface<Form> {
protected:
    // Short templates make the filled-in texts easy to compare in full; a key that is not in this
    // table reads back as "T:" and the key. A failed ASSERT here keeps the test body from running,
    // so the tests can rely on a logged-in player.
    void SetUp() override {
        texts.texts = {{"limit_purchase_tip7", "bought {0}"},
                       {"limit_purchase_tip8", "{0}/{1}"},
                       {"limit_purchase_tip12", "Pay {0} {1} for {2}?"},
                       {"limit_purchase_tip15", "again in {0}"},
                       {"global_day", "d"},
                       {"global_hours_short", "h"},
                       {"global_minutes_short", "m"},
                       {"global_seconds_short", "s"}};
        ASSERT_TRUE(net.Start("limited-store.json"));
        ASSERT_TRUE(net.LogIn());
        // Pins the server time for the windows of the configs. Tests that compare exact countdowns
        // pin it again after the rows have arrived, because frames run in between.
        Utility::SetServerTime(kNow);
        // Enough for row 101, which costs 40. Tests of a short balance lower this amount before
        // they press buy.
        bag->owned[EType::TYPE_CREDIT] = 500;
    }
    // The ports are global, so the fakes are taken out here; otherwise the next test would find
    // the ones of this test still installed.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// A store tab of shop group `group`; `open` false: it starts tomorrow.
    static JCActivityData Tab(int32_t id, int32_t group, bool open, int32_t order = 0) {
        // The length is given in minutes, so 24 * 60 is one day from the start. The name key
        // carries the id, which lets a test tell the tab labels apart, as in "T:tab_2".
        JCActivityData c = Config(id, LimitStoreCore::kLimitStore, 24 * 60, "tab_" + std::to_string(id));
        // The second number is the shop group that the tab's game.getShopConfig request carries.
        c.function = {0, group};
        // The config holds the order as text, hence the conversion; larger orders come first among
        // the tabs.
        c.extraData->order = std::to_string(order);
        if (!open) {
            // One day later than now, so the activity is known to the store but not open yet.
            c.startTime = kNow + 86'400;
        }
        return c;
    }

    /// Shows the form of `form`; its core, or null.
    LimitStoreCore* Show(Form form) {
        // The dialog opens on its own, while the page exists only as an attachment of the activity
        // center. The returned pointer belongs to the form and is good only as long as that form
        // exists.
        if (form == Form::Dialog) {
            UILimitStoreDialog* dlg = Open<UILimitStoreDialog>();
            return dlg ? &dlg->Core() : nullptr;
        }
        // The page hangs under the center as function 20001, the same id that Page() looks up;
        // change one and the other has to follow.
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActLimitStore"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        // The center attaches its page some time after it opens, so this waits for it instead of
        // reading it at once. If it does not come, the function returns null and the caller's
        // ASSERT_NE reports it.
        Until([this] { return Page() != nullptr; });
        return Page() ? &Page()->Core() : nullptr;
    }
    // For the TEST_P tests only, since it reads the suite's parameter.
    LimitStoreCore* Show() { return Show(GetParam()); }
    // Null as long as the center is not open, the page is not attached, or the attachment is of
    // another type. The check with contains() comes first because at() throws on a missing key.
    UIActLimitStore* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActLimitStore*>(center->FunAttachs().at(20001).get());
    }
    // Waits until no answer to `command` is outstanding. That is also the case when the command
    // was not sent, so the tests check net.Sent() next to it.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// Shows the form with one open tab of group 601 and waits for its rows.
    LimitStoreCore* ShowWithRows(std::optional<Form> form = std::nullopt) {
        // The configs have to be in place before the form opens and builds its tabs. With a single
        // open tab both forms select the same one, so their different rules for the first tab play
        // no part here.
        SetConfigs({Tab(1, 601, true)});
        // GetParam() is evaluated only when no form was passed. The tests without a parameter must
        // pass one, as gtest aborts on GetParam() outside a parameterized test.
        LimitStoreCore* core = Show(form ? *form : GetParam());
        // Rows arrive with the server's answer, so this pumps the network until there are some;
        // null tells the caller that none came.
        if (!core || !net.Pump([core] { return !core->Rows().empty(); })) {
            return nullptr;
        }
        return core;
    }
    // Looks a row up by its shop id because the position in Rows() says nothing reliable about
    // which goods it shows. Null when no row has the id.
    static Row* RowOf(LimitStoreCore* core, int32_t id) {
        for (const auto& r : core->Rows()) {
            if (r && r->Config() && r->Config()->id == id) {
                return r.get();
            }
        }
        return nullptr;
    }
    /// The row ids in the order their objects stand under the rows' parent.
    static std::vector<int32_t> VisibleOrder(LimitStoreCore* core) {
        // Reads the child order in the scene, which is what the player sees, rather than the order
        // of the core's list. Children without a row component or without a config are passed
        // over.
        std::vector<int32_t> ids;
        if (core->Rows().empty()) {
            return ids;
        }
        eng::Transform* parent = core->Rows().front()->transform().parent();
        for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            if (auto* row = parent->GetChild(i)->GameObject().GetComponent<Row>(); row && row->Config()) {
                ids.push_back(row->Config()->id);
            }
        }
        return ids;
    }
    // Looks at the object's own active flag only, so a text under a hidden parent still counts as
    // shown. A missing text counts as hidden.
    static bool Shown(const eng::Ref<eng::Text>& t) { return t && t->GameObject().ActiveSelf(); }
    static bool Grey(const Row* r) { return r->Gray() && r->Gray()->IsGray(); }

    // The daily countdown runs to midnight, so the expected seconds hold only in a fixed time
    // zone. It is declared first, which puts it in force before the other members are made and
    // keeps it until they are gone.
    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // The lambda runs while the fixture is being constructed, so the fake is installed before
    // SetUp logs in and before any form can open a dialog.
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
};

// One answer of five rows covers the states of a fresh list, after which two rows are changed in
// place to reach the limits of the countdown.
TEST_P(LimitStoreTest, RowsShowTheirStateTextsClocksAndQuotaAndTheFinishedOnesGoLast) {
    LimitStoreCore* core = ShowWithRows();
    ASSERT_NE(core, nullptr);
    // The number of goods in the scenario's answer for the shop group.
    ASSERT_EQ(core->Rows().size(), 5u);
    // Refilled at the fixed now so every countdown is exact.
    Utility::SetServerTime(kNow);
    // Calling the success handler directly redraws the existing rows without a purchase or a new
    // list from the server.
    core->OnShopPurchaseSuccess();
    // 101 buyable, 102 sold out, 103 buyable, 104 ended, 105 not started.
    EXPECT_EQ(VisibleOrder(core), (std::vector<int32_t>{101, 103, 105, 102, 104}));

    // Row 101 has a limit of 2 with nothing bought yet, so it can be bought and shows its clock.
    Row* daily = RowOf(core, 101);
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(Shown(daily->_txtOver));
    EXPECT_TRUE(daily->_goClock->ActiveSelf());
    // The time left is the smaller of the way to midnight and the way to the sale's end. 16 h make
    // 57,600 s, so kNow has to lie 16 h before midnight UTC for this to hold. Passing the expected
    // seconds through the same formatter checks the number and not the format.
    EXPECT_EQ(daily->_txtTime->text(), Utility::ToDHMOnlyOne(57'600)) << "midnight comes before the end";
    // With a limit the text comes from limit_purchase_tip8, bought and allowed; without one it
    // comes from limit_purchase_tip7, as row 103 shows.
    EXPECT_EQ(daily->_txtCount->text(), "0/2");
    // The discounted price; the full price of the same row is 100.
    EXPECT_EQ(daily->_txtAfter->text(), "40");
    EXPECT_FALSE(Grey(daily));

    // The single allowed purchase is made, so the clock goes and the row turns grey.
    Row* soldOut = RowOf(core, 102);
    EXPECT_EQ(soldOut->_txtOver->text(), "T:limit_purchase_tip14");
    EXPECT_FALSE(soldOut->_goClock->ActiveSelf());
    EXPECT_EQ(soldOut->_txtCount->text(), "1/1");
    EXPECT_TRUE(Grey(soldOut));

    Row* noRule = RowOf(core, 103);
    EXPECT_EQ(noRule->_txtTime->text(), Utility::ToDHMOnlyOne(0)) << "no rule and no variable count 0 s";
    EXPECT_EQ(noRule->_txtCount->text(), "bought 0");

    // An ended row carries the same text as a sold-out one, so the text alone does not tell the
    // two states apart.
    Row* ended = RowOf(core, 104);
    EXPECT_EQ(ended->_txtOver->text(), "T:limit_purchase_tip14");
    EXPECT_FALSE(ended->_goClock->ActiveSelf());

    // A row that has not started is grey like the finished ones but keeps its clock, and it stands
    // before them in the order.
    Row* later = RowOf(core, 105);
    EXPECT_EQ(later->_txtOver->text(), "T:limit_purchase_tip13");
    EXPECT_TRUE(later->_goClock->ActiveSelf());
    // 7,230 s are two hours and 30 s.
    EXPECT_EQ(later->_txtTime->text(), Utility::ToDHMOnlyOne(7'230));
    EXPECT_TRUE(Grey(later));

    // A daily row whose end comes before midnight counts to its end.
    daily->Config()->endTime = kNow + 3'630;
    // The config was changed in place, and the row shows it only after a redraw. The end is now
    // 3,630 s away and midnight still 57,600 s, so the end wins.
    daily->OnUpdateUI();
    EXPECT_EQ(daily->_txtTime->text(), Utility::ToDHMOnlyOne(3'630));
    // An end far past 2^31 keeps a row without a period in the future and its countdown at the longest it shows.
    Row* noPeriod = RowOf(core, 102);
    noPeriod->Config()->endTime = 9'999'999'999;
    // Rule 0 takes the renewal away and the limit rises to 5. One purchase was counted above as
    // 1/1, so the row is now at 1 of 5 and can be bought again.
    noPeriod->Config()->quota_rule = {0, 5};
    noPeriod->OnUpdateUI();
    EXPECT_EQ(noPeriod->CheckBuy(false), Row::Buyable);
    // The seconds left do not fit into int32_t, so the clock is expected at 2,147,483,647 instead
    // of a wrapped and possibly negative number.
    EXPECT_EQ(noPeriod->_txtTime->text(), Utility::ToDHMOnlyOne(std::numeric_limits<int32_t>::max()));
}

// The limit is reached but a reset comes before the sale ends, so the row is blocked for now and
// not for good.
TEST_P(LimitStoreTest, ARowBoughtUpUntilItsResetShowsItsClockAndAClickTellsTheTimeLeft) {
    LimitStoreCore* core = ShowWithRows();
    ASSERT_NE(core, nullptr);
    Utility::SetServerTime(kNow);
    // Two purchases use up the limit of row 101, and the variable expires in 3,630 s, which is
    // before the sale's end.
    auto var = std::make_shared<CJsonVar>();
    var->value = 2;
    var->expire_time = kNow + 3'630;
    // The key is "spc_" and the shop id. The variable is written straight into the player data
    // with no push from the server, hence the explicit redraw further down.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_101", var);
    Row* row = RowOf(core, 101);
    ASSERT_NE(row, nullptr);
    row->OnUpdateUI();
    // A third text, neither the one of a sold-out row nor that of a row that has not started.
    EXPECT_EQ(row->_txtOver->text(), "T:continue_purchase_already_buy");
    EXPECT_TRUE(row->_goClock->ActiveSelf());
    EXPECT_EQ(row->_txtTime->text(), Utility::ToDHMOnlyOne(3'630));
    EXPECT_TRUE(Grey(row));
    // A fresh list would put this row behind the buyable ones; a redraw leaves the objects where
    // they stand, so a row does not jump away under the player's finger.
    EXPECT_EQ(VisibleOrder(core).front(), 101) << "the order is fixed when the list arrives";

    // The buy button still takes the press on a grey row, and the press is answered with a tip.
    ASSERT_TRUE(PressIn(row->GameObject(), "_btnEmptyBuy"));
    EXPECT_EQ(UIPopupTips::tips(), "again in " + Utility::ToDHM(3'630));
    EXPECT_TRUE(dialogs->Of("open1").empty());
    // Gives a purchase request the frames it would need to go out, so that the zero below means
    // something.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

// Goes through the flow in order: a cancelled confirmation, a confirmed purchase, then a purchase
// that the server refuses.
TEST_P(LimitStoreTest, TheBuyConfirmsSendsThePurchaseAndTheSuccessRefillsTheRowsInPlace) {
    LimitStoreCore* core = ShowWithRows();
    ASSERT_NE(core, nullptr);
    // Keeps references to the row objects themselves, so the identity of each can be compared
    // after the refill.
    const std::vector<eng::Ref<Row>> before = core->Rows();
    Row* row = RowOf(core, 101);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(PressIn(row->GameObject(), "_btnEmptyBuy"));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    // The currency's name is taken from the row's own cost, so the expected text follows the
    // scenario.
    JCItemData cost = row->Config()->cost;
    // Title, body and button. The body fills limit_purchase_tip12 with the discounted price, the
    // currency and the title of the goods.
    EXPECT_EQ(dialogs->Of("open1")[0].texts,
              (std::vector<std::string>{"T:limit_purchase_tip4", "Pay 40 " + cost.Name() + " for T:shop_title_101?",
                                        "T:btn_ok"}));
    // Dismisses the confirmation without choosing a button; Button1 below is the one that
    // confirms.
    ASSERT_TRUE(dialogs->Press(DialogsPort::ButtonNone));
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u) << "closing the confirmation sends nothing";

    ASSERT_TRUE(PressIn(row->GameObject(), "_btnEmptyBuy"));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(Settled("game.shopPurchase"));
    ASSERT_EQ(net.Sent("game.shopPurchase"), 1u);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":101)"), std::string::npos);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("num":1)"), std::string::npos);
    ASSERT_TRUE(net.Pump([] { return UIPopupTips::tips() == "T:continue_purchase_buy_success"; }));
    // The new count reaches the row through the player's purchase variable, which the server
    // pushes; the row does not count on its own.
    EXPECT_EQ(row->_txtCount->text(), "1/2") << "the pushed purchase count";
    ASSERT_EQ(core->Rows().size(), before.size());
    // Compared by address and position: the same object has to stand in the same place.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(core->Rows()[i].get(), before[i].get()) << "rows are refilled, not rebuilt";
    }
    // The 40 of one purchase are gone from 500. This is pumped because the push may arrive apart
    // from the purchase's answer. The text follows the player's credits and not the amount in the
    // fake bag.
    EXPECT_TRUE(net.Pump([core] { return core->TxtFreeCount()->text() == "460"; })) << "the pushed balance";

    // The server refuses the second purchase: its error tip, no success and the rows as they were.
    ASSERT_TRUE(PressIn(row->GameObject(), "_btnEmptyBuy"));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(Settled("game.shopPurchase"));
    // The counter runs over the whole test, so 2 means one further request.
    ASSERT_EQ(net.Sent("game.shopPurchase"), 2u);
    EXPECT_TRUE(net.Pump([] { return UIPopupTips::tips().find("3003") != std::string::npos; }));
    EXPECT_EQ(row->_txtCount->text(), "1/2");
}

// The balance is checked before the confirmation, so a player who is short does not see it at all.
TEST_P(LimitStoreTest, ShortOfCreditsTheBuyOpensTheBuyCreditsDialogAndSendsNothing) {
    LimitStoreCore* core = ShowWithRows();
    ASSERT_NE(core, nullptr);
    // One credit less than the price of 40, the closest amount that must fail.
    bag->owned[EType::TYPE_CREDIT] = 39;
    ASSERT_TRUE(PressIn(RowOf(core, 101)->GameObject(), "_btnEmptyBuy"));
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_EQ(dialogs->Of("buyCredits").size(), 1u);
    ASSERT_FALSE(bag->checks.empty());
    // The fake bag records the checks it is asked for; the last one must have weighed 40 and not
    // the full price of 100.
    EXPECT_EQ(bag->checks.back().needV, 40) << "the discount price is weighed, not the full one";
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

TEST_P(LimitStoreTest, TheBalancesShowBothCreditsAndTheTabsAreLabelledInOrder) {
    // Given out of order on purpose. Sorted by order downwards and then by id upwards, ids 7, 3
    // and 9 with orders 0, 0 and 2 become 9, 3, 7.
    SetConfigs({Tab(7, 601, true, 0), Tab(3, 602, true, 0), Tab(9, 603, true, 2)});
    LimitStoreCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(core->ActivityConfigs().size(), 3u);
    EXPECT_EQ(core->ActivityConfigs()[0].id, 9) << "the larger order first";
    EXPECT_EQ(core->ActivityConfigs()[1].id, 3) << "equal orders by id";
    EXPECT_EQ(core->ActivityConfigs()[2].id, 7);
    EXPECT_EQ(core->TxtFreeCount()->text(), std::to_string(SelfPlayerInfo::Instance()->Credits()));
    EXPECT_EQ(core->TxtRechargeCount()->text(), std::to_string(SelfPlayerInfo::Instance()->Credits2()));
    // A literal from the scenario. The comparison above it would also hold if the text and the
    // player data were both 0.
    EXPECT_EQ(core->TxtRechargeCount()->text(), "30");
    ASSERT_TRUE(Settled("game.getShopConfig"));
    // The first tab after sorting is id 9, so its group 603 is requested and not that of the first
    // config in the list.
    EXPECT_NE(net.Body("game.getShopConfig").find(R"("group":603)"), std::string::npos);
}

// Each TEST_P above runs twice, once in the dialog and once as the page.
INSTANTIATE_TEST_SUITE_P(Forms, LimitStoreTest, ::testing::Values(Form::Dialog, Form::Page));

// The tests in which the two forms differ. They have no parameter, so they pass the form to Show()
// and ShowWithRows() themselves.
class LimitStoreFormsTest : public LimitStoreTest {};

// The dialog selects index 0 whether that tab is open or not, so the goods of a hidden tab are
// requested.
TEST_F(LimitStoreFormsTest, TheDialogRequestsItsHiddenFirstTabAndTheShownTabItsOwn) {
    SetConfigs({Tab(1, 601, false), Tab(2, 602, true)});
    LimitStoreCore* core = Show(Form::Dialog);
    ASSERT_NE(core, nullptr);
    // Hidden tabs have a button too, so an index into TabButtons() is also an index into the
    // activity list.
    ASSERT_EQ(core->TabButtons().size(), 2u);
    EXPECT_FALSE(core->TabButtons()[0]->ActiveSelf()) << "a tab whose activity is not open is hidden";
    EXPECT_TRUE(core->TabButtons()[1]->ActiveSelf());
    eng::Transform* label = core->TabButtons()[1]->transform().Find("txtTab");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GameObject().GetComponent<eng::Text>()->text(), "T:tab_2");
    ASSERT_TRUE(Settled("game.getShopConfig"));
    ASSERT_EQ(net.Sent("game.getShopConfig"), 1u);
    EXPECT_NE(net.Body("game.getShopConfig").find(R"("group":601)"), std::string::npos);
    ASSERT_TRUE(net.Pump([core] { return !core->Rows().empty(); }));
    // A button that takes no press marks the selection and keeps the same tab from being requested
    // twice in a row.
    EXPECT_FALSE(core->TabButtons()[0]->GetComponent<eng::Button>()->interactable()) << "the selected tab";
    EXPECT_TRUE(core->TabButtons()[1]->GetComponent<eng::Button>()->interactable());
    // The hidden selected tab takes no press; the shown one asks for its own group.
    ASSERT_TRUE(PressShown(ui, *core->TabButtons()[1]));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getShopConfig") == 2; }));
    ASSERT_TRUE(Settled("game.getShopConfig"));
    // The index counts requests from 0, so this is the body of the second one.
    EXPECT_NE(net.Body("game.getShopConfig", 1).find(R"("group":602)"), std::string::npos);
}

// With the same configs as the dialog's test above, the page skips the closed tab and starts at
// index 1.
TEST_F(LimitStoreFormsTest, ThePageRequestsItsFirstOpenTabAndNothingOnTheSameTab) {
    SetConfigs({Tab(1, 601, false), Tab(2, 602, true)});
    LimitStoreCore* core = Show(Form::Page);
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(Settled("game.getShopConfig"));
    ASSERT_EQ(net.Sent("game.getShopConfig"), 1u);
    EXPECT_NE(net.Body("game.getShopConfig").find(R"("group":602)"), std::string::npos);
    TabButtonGroup* group = core->Group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->CurIndex(), 1);
    ASSERT_NE(group->GetTabButton(0), nullptr);
    EXPECT_FALSE(group->GetTabButton(0)->GameObject().ActiveSelf());
    EXPECT_TRUE(group->GetTabButton(1)->GameObject().ActiveSelf());
    // The host takes the goods of any group: the server answers 601's rows.
    ASSERT_TRUE(net.Pump([core] { return core->Rows().size() == 5u; }));
    // The page builds its rows from its own row class; the dialog uses UILimitPurchaseItem.
    EXPECT_NE(dynamic_cast<UILimitPurchaseItem2*>(core->Rows().front().get()), nullptr);
    // The empty path presses the tab's object itself and not a child of it.
    ASSERT_TRUE(ui.Click(group->GetTabButton(1)->GameObject(), ""));
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.getShopConfig"), 1u) << "the selected tab again does nothing";
}

// A tab press is the page's everyday use: the pressed tab's goods are asked for, with no error line even in debug mode.
TEST_F(LimitStoreFormsTest, ThePagesPressedTabAsksForItsGoodsAndLogsNoError) {
    // Debug mode is switched on so that a line written only in that mode would show up in the
    // capture.
    ASSERT_TRUE(SetDebugSwitch(true));
    SetConfigs({Tab(1, 601, true), Tab(2, 602, true)});
    LimitStoreCore* core = Show(Form::Page);
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(Settled("game.getShopConfig"));
    ASSERT_EQ(net.Sent("game.getShopConfig"), 1u);
    ASSERT_EQ(core->Group()->CurIndex(), 0);
    // Starts after the first request has settled, so it holds the lines of the tab press and not
    // those of opening the page.
    eng::test::LogCapture log;
    ASSERT_TRUE(PressTab(ui, core->Group(), 1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getShopConfig") == 2; }));
    EXPECT_NE(net.Body("game.getShopConfig", 1).find(R"("group":602)"), std::string::npos);
    EXPECT_EQ(core->Group()->CurIndex(), 1);
    EXPECT_EQ(core->IndexClicking(), 1);
    // Only error lines that name OnClickTab count; other errors are not this test's matter.
    for (const auto& [type, line] : log.Messages()) {
        EXPECT_FALSE(type == eng::LogType::Error && line.find("OnClickTab") != std::string::npos)
            << "a tab press is no error: " << line;
    }
    // Waits for the last answer, so no request is left under way when the test ends.
    ASSERT_TRUE(Settled("game.getShopConfig"));
}

// Closing drops rows and tabs but leaves the core readable, which is why `again` can still be
// asked after Close().
TEST_F(LimitStoreFormsTest, WithoutAStoreActivityNothingIsRequestedAndHidingDropsTheRows) {
    SetConfigs({});
    LimitStoreCore* core = Show(Form::Dialog);
    ASSERT_NE(core, nullptr);
    // Leaves time for a request that should not be made to show up in the counter.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.getShopConfig"), 0u);
    EXPECT_TRUE(core->TabButtons().empty());
    mgr->Get<UILimitStoreDialog>()->Close();
    h.RunFrames(2);

    LimitStoreCore* again = ShowWithRows(Form::Dialog);
    ASSERT_NE(again, nullptr);
    // The reference does not keep the row alive: it reads null once the row is destroyed, and the
    // last check relies on that.
    const eng::Ref<Row> row = again->Rows().front();
    EXPECT_NE(dynamic_cast<UILimitPurchaseItem*>(row.get()), nullptr);
    mgr->Get<UILimitStoreDialog>()->Close();
    h.RunFrames(2);
    EXPECT_TRUE(again->Rows().empty());
    EXPECT_TRUE(again->TabButtons().empty());
    EXPECT_EQ(row.get(), nullptr) << "the rows are destroyed";
}

// The icon name decides the source of the picture, and the row is redrawn for each case on the
// same widget, so a picture left over from the case before would be noticed.
TEST_F(LimitStoreFormsTest, TheDialogsRowTakesAMallPictureFromTheActivityAtlasAnyOtherFromItsFirstReward) {
    LimitStoreCore* core = ShowWithRows(Form::Dialog);
    ASSERT_NE(core, nullptr);
    auto* row = dynamic_cast<UILimitPurchaseItem*>(RowOf(core, 101));
    ASSERT_NE(row, nullptr);
    // The page's row puts a label in front of the same number.
    EXPECT_EQ(row->_txtBefore->text(), "100") << "the full price alone";
    EXPECT_EQ(row->_txtDesc->text(), "T:limit_purchase_tip5");
    struct Case {
        std::optional<std::string> icon;
        bool picture;
        std::string folder;
    };
    // A name with MALL in it is loaded from the activity atlas folder. "gem" has none, so the
    // first reward's own icon is used. Without extra data there is no icon to go by and the image
    // is hidden.
    const std::vector<Case> cases = {
        {"big_MALL_01", true, UILimitPurchaseItem::kAtlasFolder}, {"gem", true, ""}, {std::nullopt, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon.value_or("no icon"));
        if (c.icon) {
            row->Config()->extraData->icon = *c.icon;
        } else {
            // Drops the whole extra record, so the row has to cope with a null pointer and not
            // only with an empty name. This case has to stay last, since the branch above writes
            // through the pointer.
            row->Config()->extraData = nullptr;
        }
        row->OnUpdateUI();
        EXPECT_EQ(row->_imgUnit->GameObject().ActiveSelf(), c.picture);
        if (!c.picture) {
            continue;
        }
        auto* helper = row->_imgUnit->GameObject().GetComponent<UIAtlasSpriteRefHelper>();
        ASSERT_NE(helper, nullptr);
        if (!c.folder.empty()) {
            EXPECT_EQ(helper->ResFullPath(), c.folder + *c.icon);
        } else {
            EXPECT_EQ(helper->ResFullPath().find("Activity/"), std::string::npos) << "the reward's own icon";
        }
    }
}

// The first reward has its own place, so n rewards need n - 1 copies of the template.
TEST_F(LimitStoreFormsTest, ThePagesRowShowsTheFurtherRewardsInCopiesOfItsTemplate) {
    LimitStoreCore* core = ShowWithRows(Form::Page);
    ASSERT_NE(core, nullptr);
    auto* row = dynamic_cast<UILimitPurchaseItem2*>(RowOf(core, 101));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_txtBefore->text(), "T:continue_purchase_original 100");
    ASSERT_EQ(row->OtherProps().size(), 1u) << "two rewards: the first and one copy";
    EXPECT_TRUE(row->OtherProps()[0]->GameObject().ActiveSelf());
    EXPECT_FALSE(row->_oProp->GameObject().ActiveSelf());
    EXPECT_FALSE(row->_sr->enabled()) << "five copies or fewer do not scroll";
    // One reward is left, so no copy is needed: the existing one is hidden and stays in the list
    // for a later refill.
    row->Config()->rewards.resize(1);
    row->OnUpdateUI();
    ASSERT_EQ(row->OtherProps().size(), 1u) << "copies are kept";
    EXPECT_FALSE(row->OtherProps()[0]->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
