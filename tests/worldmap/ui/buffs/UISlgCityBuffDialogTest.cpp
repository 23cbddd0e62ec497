// The city buff dialog against the local server: the rows of each tab, folding, the shield's cooldown, and the use
// and buy flows of an item with their rules, confirmations, price and success message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/ui/buffs/UISlgBuffPropItem.h"
#include "worldmap/ui/buffs/UISlgBuffPropItems.h"
#include "worldmap/ui/buffs/UISlgCityBuffDialog.h"
#include "worldmap/ui/buffs/UISlgCityBuffItem.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

// Items of the city buff groups; 25204 sits in the attack group and never shows.
constexpr const char* kProps = R"({"prop": {
    "25101": {"id": 25101, "group": 10001, "use_effect2": {"900": 1}},
    "25201": {"id": 25201, "group": 10004, "use_effect2": {"7": 500}},
    "25204": {"id": 25204, "group": 10004, "use_effect2": {"7": 900}},
    "25202": {"id": 25202, "group": 10004, "shop_id": 9, "use_effect2": {"7": 600}},
    "25701": {"id": 25701, "group": 10020},
    "25301": {"id": 25301, "group": 10021, "use_effect2": {"3": 1000}}}})";

constexpr const char* kDialog = "UISlgCityBuffDialog";

// Row numbers in these tests count shown rows of the current tab: on tab 0 row 0 is group 10001
// (the shield) and row 3 is group 10004 (attack), on tab 1 row 0 is group 10020. The helpers hand
// out raw pointers to rows and cells that the dialog's own lists hold, so none may be used after
// the dialog is closed.
class UISlgCityBuffDialogTest : public WarRoomServerTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "city-buffs.json"; }
    void SetUp() override {
        AddJsonTable<JCProp>(kProps);
        AddJsonTable<JCShop>(
            R"({"shop": {"9": {"id": 9, "group": 90, "cost": {"type": 21, "id": 0, "number": 500}}}})");
        net.Plug<PropMgr>();
        net.Plug<SlgBuffMgr>();
        WarRoomServerTest::SetUp();
        BagMgr::Install();
        // The item and shop tests rest on this balance: the price of 500 in the shop row above is
        // more than 300, so item 25202 cannot be paid for until a test raises R1.
        ASSERT_EQ(BagMgrPort::Current()->GetResNum(EType::TYPE_R1, 0), 300);
        // These three keys get real wording so that the filled-in value can be checked. The other
        // keys the tests look at come out as "T:" plus the key, such as "T:slg_city_effect_8".
        texts.texts = {{"slg_city_effect_11", "cooldown {0}"},
                       {"slg_city_effect_7", "used {0}"},
                       {"herotalent_text_16", "owned {0}"}};
    }
    UISlgCityBuffDialog* Open() { return OpenShown<UISlgCityBuffDialog>(kDialog); }
    // Leaves out empty and inactive entries of the dialog's list, so after a switch from seven
    // groups to three the result has three rows, whatever the list still holds.
    static std::vector<UISlgCityBuffItem*> Rows(const UISlgCityBuffDialog& d) {
        std::vector<UISlgCityBuffItem*> out;
        for (const auto& r : d.Items()) {
            if (r && r->GameObject().ActiveSelf()) {
                out.push_back(r.get());
            }
        }
        return out;
    }
    // Keeps the order of the shown rows, so comparing the result checks the order of the groups as
    // well as which ones are there.
    static std::vector<int32_t> Groups(const UISlgCityBuffDialog& d) {
        std::vector<int32_t> out;
        for (UISlgCityBuffItem* r : Rows(d)) {
            out.push_back(r->Data()->Group());
        }
        return out;
    }
    /// Presses a group row, scrolled into the list's viewport first, as a player would.
    void ClickRow(UISlgCityBuffItem* row) {
        // A failed ASSERT returns from this helper only. The calling test runs on and has to
        // notice through its own checks, which holds for the other click helpers too.
        ASSERT_TRUE(ui.ScrollTo(row->GameObject(), "btnBg"));
        ASSERT_TRUE(ui.Click(row->GameObject(), "btnBg"));
    }
    /// Presses a cell's use or buy button.
    void ClickCell(UISlgBuffPropItem* cell, const char* button) {
        ASSERT_TRUE(ui.ScrollTo(cell->GameObject(), button));
        ASSERT_TRUE(ui.Click(cell->GameObject(), button));
    }
    void ClickTab(int index) { ASSERT_TRUE(ui.Click(std::string(kDialog) + "/goTabs/Tab" + std::to_string(index))); }
    /// The shown item cells of the unfolded panel.
    static std::vector<UISlgBuffPropItem*> Cells(const UISlgCityBuffDialog& d) {
        std::vector<UISlgBuffPropItem*> out;
        for (const auto& c : d.PropItems()->Items()) {
            if (c && c->GameObject().ActiveSelf()) {
                out.push_back(c.get());
            }
        }
        return out;
    }
    /// The cell of item `id` in the panel unfolded under group row `row`.
    UISlgBuffPropItem* CellOf(UISlgCityBuffDialog& d, size_t row, int32_t id) {
        // A click on the row that is already unfolded would fold it, so the row is pressed only
        // when its data is not the open one. `row` must be below the number of shown rows.
        if (d.OpenData() != Rows(d)[row]->Data()) {
            ClickRow(Rows(d)[row]);
        }
        for (UISlgBuffPropItem* c : Cells(d)) {
            if (c->Data()->PropID() == id) {
                return c;
            }
        }
        // Reached when the unfolded group shows no cell for `id`; the tests assert on the result
        // before they use it.
        return nullptr;
    }
    // Polls through Until, so a popup that comes up some frames after the click still counts. The
    // instance is tested first because it can be null.
    bool PopupShown() {
        return Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); });
    }
    // Reads the content from the popup's static show context, but only while the popup is shown,
    // so the text of a closed one is not taken for a new question. Call PopupShown first, since ""
    // also stands for no popup.
    static std::string PopupText() {
        const UIPopupDialog* d = UIPopupDialog::Instance();
        return d && d->IsShow() ? UIPopupDialog::_showCtx().Content : "";
    }
    // Uses the popup instance without a null test, so PopupShown must have succeeded before. In
    // these dialogs "btn0" cancels and "btn1" confirms.
    void PopupButton(const char* name) { ASSERT_TRUE(ui.Click(UIPopupDialog::Instance()->GameObject(), name)); }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
};

TEST_F(UISlgCityBuffDialogTest, TabsListTheirGroupsAndRowsFoldUnderThemselves) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Groups(*d), (std::vector<int32_t>{10001, 10002, 10003, 10004, 10005, 10006, 10007}));
    EXPECT_FALSE(d->PropItems()->GameObject().ActiveSelf());
    UISlgCityBuffItem* attack = Rows(*d)[3];
    ClickRow(attack);
    ASSERT_EQ(d->OpenData(), attack->Data());
    EXPECT_TRUE(attack->IsOpen());
    ASSERT_TRUE(d->PropItems()->GameObject().ActiveSelf());
    // The dialog has one item panel for all its rows, so unfolding has to move it among the
    // siblings to the place after the pressed row.
    EXPECT_EQ(d->PropItems()->GameObject().GetSiblingIndex(), attack->GameObject().GetSiblingIndex() + 1)
        << "right under its row";
    std::vector<int32_t> items;
    for (UISlgBuffPropItem* c : Cells(*d)) {
        items.push_back(c->Data()->PropID());
    }
    EXPECT_EQ(items, (std::vector<int32_t>{25201, 25202}));
    ClickRow(attack);
    EXPECT_EQ(d->OpenData(), nullptr) << "a second click folds";
    EXPECT_FALSE(d->PropItems()->GameObject().ActiveSelf());
    // Unfolds the row once more, so that the tab switch below has an open group to fold.
    ClickRow(attack);
    ClickTab(1);
    EXPECT_EQ(Groups(*d), (std::vector<int32_t>{10020, 10021, 10022}));
    EXPECT_EQ(d->OpenData(), nullptr) << "a tab switch folds";
    EXPECT_FALSE(d->PropItems()->GameObject().ActiveSelf());
    // Row 2 of tab 1 is group 10022, which no row of kProps names.
    ClickRow(Rows(*d)[2]);
    EXPECT_TRUE(d->PropItems()->GameObject().ActiveSelf());
    EXPECT_TRUE(Cells(*d).empty()) << "a group without items unfolds an empty panel";
}

TEST_F(UISlgCityBuffDialogTest, TheGroupsOutliveALogoutAndAClosedDialogStartsAfresh) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // The group's data is kept and not its row, because the row goes away with the dialog while
    // the data is compared with that of the next dialog.
    const auto attack = Rows(*d)[3]->Data();
    ClickRow(Rows(*d)[3]);
    ClickTab(1);
    ASSERT_TRUE(ui.Click("UISlgCityBuffDialog/btnClose"));
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kDialog), nullptr);
    // The logout comes while no dialog is open, so the groups found after reopening are the ones
    // kept outside the dialog.
    CEventManager::FireEvent(EventSender(this), CEvent::LogoutEvent());
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rows(*d).size(), 7u) << "tab 0 again";
    EXPECT_EQ(d->OpenData(), nullptr) << "nothing unfolded";
    // Compares identity and not content: groups built anew with the same values would fail here.
    EXPECT_EQ(Rows(*d)[3]->Data(), attack) << "the kept group objects";
}

TEST_F(UISlgCityBuffDialogTest, TheShieldShowsOnlyItsCooldownAndRefusesItsItem) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgCityBuffItem* shield = Rows(*d)[0];
    EXPECT_TRUE(shield->goCD->ActiveSelf());
    EXPECT_FALSE(shield->txtRT2->GameObject().parent()->ActiveSelf());
    // 10800 seconds are three hours, the cooldown left at the fixture's start time.
    EXPECT_EQ(Text(shield->txtCD.get()), Utility::ToSampleHMS(10800));
    ASSERT_NE(shield->Timer(), nullptr);
    // Server time moves by one second, but the text changes only when the row's timer fires.
    // Running 0.6 seconds of frames covers its half-second period, and 10800 - 1 gives the 10799
    // expected below.
    Utility::SetServerTime(kNow + 1);
    h.RunFor(0.6, kDt);
    EXPECT_EQ(Text(shield->txtCD.get()), Utility::ToSampleHMS(10799)) << "counted down by the half-second timer";
    UISlgBuffPropItem* item = CellOf(*d, 0, 25101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Text(item->_txtTitle.get()), "T:props25101_name(owned 1)");
    ClickCell(item, "_btnUse");
    // The tip fills "cooldown {0}" with the day, hour and minute form of the same 10799 seconds,
    // while the row shows hours, minutes and seconds.
    EXPECT_EQ(UIPopupTips::tips(), "cooldown " + Utility::ToDayHourMin(10799));
    // A request sent late would show up within these frames; without them the count of zero could
    // be read too early.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
}

TEST_F(UISlgCityBuffDialogTest, OutsideTheBattlePhaseNothingIsUsed) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgBuffPropItem* item = CellOf(*d, 3, 25201);
    ASSERT_NE(item, nullptr);
    // The clock is set back only once the cell is on screen, so the refusal has to come from a
    // check made at the press and not from how the dialog was built.
    Utility::SetServerTime(kNow - 1800);  // half an hour into the season: before its battle phase
    ClickCell(item, "_btnUse");
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_world_battle_text_60");
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
}

/// The own city at (250, 250) stands in the king-city area (area 4), whose table the map reads when it is made.
class UISlgCityBuffKingAreaTest : public UISlgCityBuffDialogTest {
protected:
    // The area row must be in the table before the base SetUp runs. Its corners are (200, 200) and
    // (300, 300), and 250 lies between them on both axes.
    void SetUp() override {
        AddJsonTable<JCSlgMapbase>(R"({"slg_map_base": {"4": {"id": 4, "coords": [[200, 200], [300, 300]]}}})");
        UISlgCityBuffDialogTest::SetUp();
    }
};

TEST_F(UISlgCityBuffKingAreaTest, InTheKingAreaNothingIsUsed) {
    // Makes sure the set-up took effect, so that a failure below points to the use rule and not to
    // the map table.
    ASSERT_TRUE(map->SelfInBossCityArea()) << "the own city at (250, 250)";
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgBuffPropItem* item = CellOf(*d, 3, 25201);
    ASSERT_NE(item, nullptr);
    ClickCell(item, "_btnUse");
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_map_text_96");
    h.RunFrames(2);
    // Item 25201 asks for confirmation elsewhere because its buff is running, so the absence of a
    // popup shows that the area rule is checked before that question.
    EXPECT_FALSE(UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow());
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
}

TEST_F(UISlgCityBuffDialogTest, ARefusedUseShowsTheCodeAndNoSuccess) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgBuffPropItem* item = CellOf(*d, 3, 25201);
    ASSERT_NE(item, nullptr);
    // One confirmed use, from the press to the answer. The number sent is taken first so that the
    // helper can run again, and the wait needs both conditions: the count goes up when the request
    // leaves, while IsWaittingMsg turns false only when it is no longer pending.
    const auto useOnce = [&] {
        const size_t sent = net.Sent("game.useProp");
        ClickCell(item, "_btnUse");
        ASSERT_TRUE(PopupShown());
        PopupButton("btn1");
        ASSERT_TRUE(net.Pump([&] {
            return net.Sent("game.useProp") == sent + 1 &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp");
        }));
        h.RunFrames(2);
    };
    useOnce();
    // Counts entries of the message list that match both the success text and the AWARD style, so
    // the message shown for a refusal is not counted.
    const auto successes = [] {
        size_t n = 0;
        for (const auto& [msg, style] : PopupMessages()) {
            n += msg == "used T:props25201_name" && style == EMessageTipsStyle::AWARD ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(successes(), 1u);
    // Empties the last tip, so that a non-empty one after the second use can only come from that
    // use.
    UIPopupTips::Show("");
    useOnce();  // answered with code 5
    EXPECT_EQ(successes(), 1u) << "no second success";
    EXPECT_NE(UIPopupTips::tips(), "") << "the code is shown";
    EXPECT_EQ(item->PropCnt(), 2) << "the cell keeps its state";
}

TEST_F(UISlgCityBuffDialogTest, ARunningBuffAsksFirstAndTheFirstButtonCancels) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgBuffPropItem* item = CellOf(*d, 3, 25201);
    ASSERT_NE(item, nullptr);
    // The question depends on a buff of this group still running, so the remaining time is checked
    // before the press.
    EXPECT_GT(Rows(*d)[3]->Data()->BuffRemainTime(), 0);
    ClickCell(item, "_btnUse");
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "T:slg_city_effect_8");
    PopupButton("btn0");
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
    ClickCell(item, "_btnUse");
    ASSERT_TRUE(PopupShown());
    PopupButton("btn1");
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") == 1; }));
    // An owned item goes out with "buy" false, and this dialog gives no argument list, hence the
    // null "args".
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":null,"buy":false,"item_id":25201,"number":1})");
}

TEST_F(UISlgCityBuffDialogTest, ACityMoveAlwaysAsksAndClosesTheDialogOnSuccess) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ClickTab(1);
    UISlgBuffPropItem* item = CellOf(*d, 0, 25701);
    ASSERT_NE(item, nullptr);
    int closes = 0;
    CEventOwner owner;
    // Adds one for each close event, whichever UI it is about, and nothing for a show event. The
    // expected 1 therefore also says that no second close was announced.
    CEventManager::RegEventHandler<CEvent::OnShowOrCloseUI>(
        &owner, [&](const EventSender&, const CEvent::OnShowOrCloseUI& e) { closes += e.isShow ? 0 : 1; });
    ClickCell(item, "_btnUse");
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "T:slg_city_effect_13");
    PopupButton("btn1");
    // Waits for the success message and not just for the request, because the dialog closes on
    // success and not on sending.
    ASSERT_TRUE(net.Pump([&] {
        const auto shown = PopupMessages();
        return !shown.empty() && shown.back().first == "used T:props25701_name";
    }));
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":null,"buy":false,"item_id":25701,"number":1})");
    ASSERT_TRUE(Until([&] { return mgr->Get(kDialog) == nullptr; }));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(PopupMessages().back().second, EMessageTipsStyle::AWARD);
}

// Item 25202 points to shop row 9, which costs 500, and none is owned. The buy button therefore
// takes the place of the use button, and the fee turns red because 300 is less than 500.
TEST_F(UISlgCityBuffDialogTest, AnItemNotOwnedShowsItsPriceRedWhenShort) {
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgBuffPropItem* item = CellOf(*d, 3, 25202);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PropCnt(), 0);
    EXPECT_FALSE(item->_btnUse->GameObject().ActiveSelf());
    EXPECT_TRUE(item->_goBuy->ActiveSelf());
    EXPECT_TRUE(item->_btnBuy->GameObject().ActiveSelf());
    EXPECT_EQ(Text(item->_txtFee.get()), "500");
    const eng::Color red(1, 0, 0, 1);
    EXPECT_TRUE(item->_txtFee->color() == red) << "300 held";
}

TEST_F(UISlgCityBuffDialogTest, BuyingShortOffersTheRecommendedPurchaseAndThenRunsAgain) {
    // The ports are shared beyond this test, so the current ones are kept here and installed again
    // at the end.
    const auto keptDialogs = DialogsPort::Current();
    const auto keptCharge = ChargeMgrPort::Current();
    auto dialogs = std::make_shared<FakeDialogs>();
    auto charge = std::make_shared<FakeChargeMgr>();
    charge->canShowPay = true;
    DialogsPort::Install(dialogs);
    ChargeMgrPort::Install(charge);
    UISlgCityBuffDialog* d = Open();
    ASSERT_NE(d, nullptr);
    UISlgBuffPropItem* item = CellOf(*d, 3, 25202);
    ASSERT_NE(item, nullptr);
    ClickCell(item, "_btnBuy");
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "T:slg_city_effect_8") << "an attack buff runs";
    PopupButton("btn1");
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "recommend");
    ASSERT_TRUE(dialogs->calls[0].item.has_value());
    // The offer names the full price of 500, not the 200 missing from the 300 held.
    EXPECT_EQ(dialogs->calls[0].item->number, 500);
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
    // Setting R1 by hand plays the part of the purchase: 800 now covers the price of 500.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetR1(800);  // the purchase went through
    h.RunFrames(2);
    // The callback stored by the fake is what the dialog waits for. Calling it starts the buying
    // flow over, so the running-buff question comes up a second time before anything is sent.
    dialogs->calls[0].done();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), "T:slg_city_effect_8") << "the flow from its first rule";
    PopupButton("btn1");
    EXPECT_EQ(dialogs->calls.size(), 1u) << "enough now: no second offer";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") == 1; }));
    // The same request as for a use, with "buy" true because the item is paid for and used in one
    // step.
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":null,"buy":true,"item_id":25202,"number":1})");
    DialogsPort::Install(keptDialogs);
    ChargeMgrPort::Install(keptCharge);
}

}  // namespace
}  // namespace wendle::test
