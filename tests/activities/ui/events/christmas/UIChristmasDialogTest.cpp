// The Christmas dialog against the local server: its tabs from the configs, the pages they show, its closing and
// its kept index; the two task pages' rows, counter and the daily rows' buttons; the store page's two shops, rows and
// purchase.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/christmas/UIChristmasDialog.h"
#include "activities/ui/events/christmas/UIXmasOther.h"
#include "activities/ui/events/christmas/UIXmasStore.h"
#include "activities/ui/events/christmas/UIXmasStoreItem.h"
#include "activities/ui/events/christmas/UIXmasTask.h"
#include "activities/ui/events/christmas/UIXmasTaskItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives the Christmas dialog through its own widgets while a local server answers its requests.
// Each test passes a set of activity configs to SetConfigs, opens the dialog with Show, then
// presses tabs or row buttons and reads back texts, active flags and the commands that were sent.
// SetUp supplies the quest and shop tables behind the pages, so it has to finish before a dialog
// opens. The bag and the dialogs are fakes behind ports: a confirmation is recorded, and the test
// answers it by calling the recorded callback itself.
constexpr const char* kQuests = R"({"quest": {
    "2002001": {"id": 2002001, "groupId": 20020, "progress": 5,
                "awards": [{"type": 61, "id": 0, "number": 10}, {"type": 21, "id": 0, "number": 20},
                           {"type": 21, "id": 0, "number": 30}],
                "extraData": {"subGroup": "2001", "index": "1", "contentKey": "xmas_a"}},
    "2002002": {"id": 2002002, "groupId": 20020, "progress": 3,
                "awards": [{"type": 61, "id": 0, "number": 40}],
                "extraData": {"subGroup": "2002", "index": "1", "contentKey": "xmas_b"}},
    "2002101": {"id": 2002101, "groupId": 20021, "progress": 2, "awards": [],
                "extraData": {"subGroup": "2101", "index": "1", "contentKey": "xmas_c"}}}})";

// The members are constructed before SetUp runs, so both fakes already stand behind their ports
// when the login and the table set-up happen. The net member is built on h from the base fixture,
// which exists before any member of this class.
class ChristmasTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        // The asset name is put together from the config folder, the table's own key and the
        // extension. The table has to be added before TaskMgr::InitConfig further down, which sets
        // the tasks up from the configs.
        JCManager::Instance()->AddConfig<JCQuest>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCQuest::kConfigKey) + ".json",
            JCManager::EncodeAsset(kQuests)));
        ASSERT_TRUE(net.Start("christmas.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        // Set after the login, so that every test starts from kNow whatever the login did to the
        // clock.
        Utility::SetServerTime(kNow);
        auto shop = std::make_shared<JCShop>();
        // 2401: daily, no quota; 2402: daily, quota 2 used up; 2701: limited, quota 5.
        const struct { int32_t id, group, quota; } rows[] = {{2401, 20024, 0}, {2402, 20024, 2}, {2701, 20027, 5}};
        for (const auto& r : rows) {
            JCShopData row;
            row.id = r.id;
            row.group = r.group;
            row.cost.type = 61;
            row.cost.number = 10;
            row.discount_price = 10;
            // A quota of 0 leaves quota_rule at its default, which the store row shows as no limit
            // at all. Row 2402 gets {1, 2} and row 2701 gets {1, 5}.
            if (r.quota) {
                row.quota_rule = {1, r.quota};
            }
            JCItemData reward;
            reward.type = 21;
            reward.number = 5;
            row.rewards = {reward};
            shop->shop.InsertOrAssign(r.id, row);
        }
        // The lambda holds the shared pointer, so the table outlives SetUp. The second table of
        // the pair is left null.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        bag->owned[EType::TYPE_CREDIT] = 500;
    }
    // The ports outlive the fixture, so they are emptied here; otherwise a later test could still
    // reach the fakes of this one.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// A Christmas config of `kind` shown in order `order`.
    static JCActivityData Xmas(int32_t id, int32_t kind, int32_t order, std::string name = {}, int32_t minutes = 600) {
        // The second function value selects the page, for example 20024 for the store, and an
        // order of 2 is stored as the text "2". With minutes at 0 the end has already come when
        // the dialog opens.
        JCActivityData c = Config(id, 3301, minutes, std::move(name));
        c.function = {0, kind};
        c.extraData->order = std::to_string(order);
        return c;
    }
    // Returns null both when no dialog exists and when one exists but is hidden. The two frames
    // give a dialog that closes itself on its first tick the time to do so.
    UIChristmasDialog* Show() {
        mgr->OpenUI<UIChristmasDialog>(nullptr);
        h.RunFrames(2);
        UIChristmasDialog* dlg = mgr->Get<UIChristmasDialog>();
        return dlg && dlg->IsShow() ? dlg : nullptr;
    }
    static eng::Text* TabText(UIChristmasDialog* dlg, size_t i) {
        eng::SceneObject* o = dlg->Tabs().Part(i, "txtTab");
        return o ? o->GetComponent<eng::Text>() : nullptr;
    }
    // A null object counts as off, so an expectation that something is off also holds when the
    // page does not exist.
    static bool On(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    template <class P>
    static P* PageOf(UIChristmasDialog* dlg, EActivityXmas kind) {
        eng::SceneObject* o = dlg->Page(kind);
        return o ? o->GetComponent<P>() : nullptr;
    }
    // Collects only the views the list currently has active and skips views of another type. The
    // tests pick rows by config id and do not rely on the order of this vector.
    template <class Row>
    static std::vector<Row*> Rows(ScrollViewFiller& list) {
        std::vector<Row*> rows;
        for (const ScrollFillView& v : list.ActiveItems) {
            if (auto* r = v.As<Row>()) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    // The result of the wait is not checked: if no tip comes up in time, the empty string is
    // returned and the caller's comparison fails. A tip left from an earlier press ends the wait
    // at once.
    std::string Tip() {
        Until([] { return !UIPopupTips::tips().empty(); }, 8);
        return UIPopupTips::tips();
    }

    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

// The configs are given out of order on purpose. Order 0 puts id 7 first, ids 3 and 4 share order
// 1 and are settled by id, then come 5 with order 2 and 9 with order 3.
TEST_F(ChristmasTest, OneTabPerConfigByOrderThenIdWithItsBadge) {
    SetConfigs({Xmas(5, 20022, 2, "fight"), Xmas(3, 20020, 1, "daily"), Xmas(4, 20025, 1, "draw"),
                Xmas(9, 99999, 3, "odd"), Xmas(7, 20024, 0)});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    std::vector<int32_t> ids;
    for (const JCActivityData& c : dlg->ListAct()) {
        ids.push_back(c.id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 3, 4, 5, 9}));
    ASSERT_EQ(dlg->Tabs().Tabs().size(), 5u);
    EXPECT_EQ(TabText(dlg, 0)->text(), "T:activity_title_desc_7") << "an unnamed config";
    EXPECT_EQ(TabText(dlg, 1)->text(), "T:daily");
    // The badge id equals the page kind except for the draw tab: kind 20025 carries badge 20122.
    const int32_t badges[] = {20024, 20020, 20122, 20022, 99999};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(dlg->Tabs().Part(i, "RedDot")->GetComponent<RedDotCom>()->ID, badges[i]) << i;
    }
    // The first tab is selected: the store shows; its label and button follow the selection.
    EXPECT_TRUE(On(dlg->Page(EActivityXmas::Store)));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::DailyTask)));
    // The selected tab is the one that cannot be pressed, so interactable doubles as the selection
    // mark here and in the later tests.
    EXPECT_FALSE(dlg->Tabs().Tabs()[0]->interactable());
    EXPECT_TRUE(dlg->Tabs().Tabs()[1]->interactable());
    // The red channel alone tells the two label colours apart: 248 for the selected tab, 214 for
    // the others.
    EXPECT_FLOAT_EQ(TabText(dlg, 0)->color().r, 248 / 255.0f);
    EXPECT_FLOAT_EQ(TabText(dlg, 1)->color().r, 214 / 255.0f);

    ASSERT_TRUE(ui.Click(dlg->Tabs().Tabs()[1]->GameObject(), ""));
    EXPECT_EQ(dlg->IndexClicking(), 1u);
    EXPECT_TRUE(On(dlg->Page(EActivityXmas::DailyTask)));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::Store)));

    // The unknown kind has a tab; selecting it shows no page.
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[4]));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::DailyTask)));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::Store)));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::OtherTask)));
}

// No config has kind 20024 here, so no tab switch would ever hide the store page. It must be off
// from the start and stay off after a switch.
TEST_F(ChristmasTest, AnEventWithoutAStoreTabNeverShowsTheStorePage) {
    SetConfigs({Xmas(3, 20020, 1, "daily"), Xmas(5, 20022, 2, "fight")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(On(dlg->Page(EActivityXmas::DailyTask)));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::Store))) << "laid out shown, it starts hidden";
    ASSERT_TRUE(ui.Click(dlg->Tabs().Tabs()[1]->GameObject(), ""));
    EXPECT_TRUE(On(dlg->Page(EActivityXmas::Fight)));
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::Store)));
}

TEST_F(ChristmasTest, ItClosesWithoutConfigsAtTheEndAndKeepsItsIndex) {
    SetConfigs({});
    EXPECT_EQ(Show(), nullptr) << "no configs: closed";
    // The closed dialog can still be fetched from the manager, which is why Show checks IsShow and
    // not only the pointer.
    UIChristmasDialog* closed = mgr->Get<UIChristmasDialog>();
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->Tabs().Tabs().empty());

    SetConfigs({Xmas(3, 20020, 1, "daily", 0)});
    EXPECT_EQ(Show(), nullptr) << "an end already past closes it on the first tick";

    SetConfigs({Xmas(3, 20020, 1, "daily"), Xmas(4, 20024, 2, "store"), Xmas(5, 20021, 3, "other")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // Index 2 is the last of three tabs. The reopening below offers only one tab, so the kept
    // index points past the end: no tab becomes selected and no page is switched.
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[2]));
    EXPECT_TRUE(On(dlg->Page(EActivityXmas::OtherTask)));
    dlg->Close();
    h.RunFrames(1);
    SetConfigs({Xmas(3, 20020, 1, "daily")});
    dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->IndexClicking(), 2u) << "never reset";
    ASSERT_EQ(dlg->Tabs().Tabs().size(), 1u);
    EXPECT_TRUE(dlg->Tabs().Tabs()[0]->interactable()) << "no tab selected";
    EXPECT_FALSE(On(dlg->Page(EActivityXmas::DailyTask)));
    EXPECT_TRUE(On(dlg->Page(EActivityXmas::OtherTask))) << "a page of a kind without a tab is left as it was";
}

// Quests 2002001 and 2002002 share group 20020 but have different subgroups, so the daily page
// shows one row for each. Quest 2002101 of group 20021 belongs to the other page.
TEST_F(ChristmasTest, TheTaskPagesShowTwoRewardSlotsAndTheRoundCounter) {
    SetConfigs({Xmas(3, 20020, 1, "daily"), Xmas(5, 20021, 2, "other")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* daily = PageOf<UIXmasTask>(dlg, EActivityXmas::DailyTask);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->Config(), nullptr);
    EXPECT_EQ(daily->Config()->id, 3);
    daily->UpdateUI();
    h.RunFrames(1);
    UIXmasTaskItem* three = nullptr;
    UIXmasTaskItem* one = nullptr;
    for (UIXmasTaskItem* row : Rows<UIXmasTaskItem>(*daily->_svfScrollView)) {
        // Both sides of the conditional are variables, so the row is stored in whichever one is
        // chosen. Any id other than 2002001 lands in one, and the assertion below catches a
        // missing row.
        const int32_t id = row->Config()->CurShowTask()->id;
        (id == 2002001 ? three : one) = row;
    }
    ASSERT_TRUE(three && one);
    EXPECT_TRUE(three->_imgR1->GameObject().ActiveSelf());
    EXPECT_TRUE(three->_imgR2->GameObject().ActiveSelf());
    EXPECT_EQ(three->_txtR1->text(), "10");
    EXPECT_EQ(three->_txtR2->text(), "20") << "the third award is not shown";
    EXPECT_TRUE(one->_imgR1->GameObject().ActiveSelf());
    EXPECT_FALSE(one->_imgR2->GameObject().ActiveSelf());
    EXPECT_EQ(one->_txtTask->text(), "T:continue_purchase_get");

    // The rows' buttons pressed as a player would: the running task's, with nowhere to go, only says so; the done
    // task's claims that task.
    ASSERT_TRUE(PressIn(three->_btnTask->GameObject(), ""));
    EXPECT_EQ(Tip(), "T:newbie_goal_go_1");
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    ASSERT_TRUE(PressIn(one->_btnTask->GameObject(), ""));
    // The pump stops at the first claim, and the exact count after it catches a claim sent twice
    // for one press.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") >= 1; }));
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 1u);
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":2002002})");

    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[1]));
    auto* other = PageOf<UIXmasOther>(dlg, EActivityXmas::OtherTask);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->GameObject().ActiveSelf());
    EXPECT_EQ(other->_txtCount->text(), "4");
    // Its running task's button takes a press too.
    auto otherRows = Rows<UIXmasTaskItem>(*other->_svfScrollView);
    ASSERT_EQ(otherRows.size(), 1u);
    // The daily row's press showed this same tip text. Overwriting it first makes sure the
    // comparison below can only pass through the second press.
    UIPopupTips::Show("before");
    ASSERT_TRUE(PressIn(otherRows[0]->_btnTask->GameObject(), ""));
    EXPECT_EQ(Tip(), "T:newbie_goal_go_1");
    // With the player's variable for group 20021 gone, the counter falls back to 1. UpdateUI is
    // called by hand because the page has to read the variable again.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove("qg_20021");
    other->UpdateUI();
    EXPECT_EQ(other->_txtCount->text(), "1");
}

TEST_F(ChristmasTest, AConfiglessTaskPageHidesItself) {
    SetConfigs({Xmas(9, 99999, 1, "odd"), Xmas(4, 20024, 2, "store")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    eng::SceneObject* page = dlg->Page(EActivityXmas::DailyTask);
    ASSERT_NE(page, nullptr);
    // The check follows without running a frame, so the page has to switch itself off during its
    // own activation.
    page->SetActive(true);
    EXPECT_FALSE(page->ActiveSelf()) << "no daily config under the event";
}

TEST_F(ChristmasTest, TheStorePageKeepsItsShopAndBuysWithAConfirmation) {
    SetConfigs({Xmas(4, 20024, 1, "store"), Xmas(3, 20020, 2, "daily")});
    UIChristmasDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    auto* store = PageOf<UIXmasStore>(dlg, EActivityXmas::Store);
    ASSERT_NE(store, nullptr);
    store->UpdateView();
    h.RunFrames(1);
    auto rows = Rows<UIXmasStoreItem>(*store->_svfScrollView);
    ASSERT_EQ(rows.size(), 2u);
    // Size 2 was asserted above, so one of the two rows is 2401 and the other is 2402, whichever
    // view comes first.
    UIXmasStoreItem* free = rows[0]->Config()->id == 2401 ? rows[0] : rows[1];
    UIXmasStoreItem* soldOut = free == rows[0] ? rows[1] : rows[0];
    EXPECT_FALSE(free->_imgLimit->GameObject().ActiveSelf()) << "no quota";
    EXPECT_TRUE(free->_btnPay->interactable());
    EXPECT_EQ(free->_txtPay->text(), "10");
    EXPECT_TRUE(soldOut->_imgLimit->GameObject().ActiveSelf());
    EXPECT_EQ(soldOut->_txtLimit->text(), "T:store_text_6");
    EXPECT_FALSE(soldOut->_btnPay->interactable()) << "state 1";
    // The grey-out component is added only now, after the row was filled, so UpdateUI has to run
    // again before it can turn grey.
    auto* grey = soldOut->_btnPay->GameObject().AddComponent<GrayGraphics>();
    soldOut->UpdateUI();
    EXPECT_TRUE(grey->IsGray()) << "a button with a grey-out is drawn grey";
    EXPECT_FALSE(store->_btnStore1->interactable());
    EXPECT_TRUE(store->_btnStore2->interactable());

    // The buy: the confirmation, then Button1 buys one.
    ASSERT_TRUE(PressIn(free->_btnPay->GameObject(), ""));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[0], "T:limit_purchase_tip4");
    // The fake only records the question. Nothing is sent to the server until this callback is
    // called with Button1.
    asked[0].callback(DialogsPort::Button1);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":2401)"), std::string::npos);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("num":1)"), std::string::npos);
    // A request that was sent is not yet answered; the success tip is read only after the reply
    // has arrived.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase"); }));
    EXPECT_EQ(Tip(), "T:continue_purchase_buy_success");

    // The limited shop is kept across a tab switch and a reopening.
    ASSERT_TRUE(Press(ui, store->_btnStore2));
    EXPECT_EQ(store->IndexClicking(), 1);
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[1]));
    ASSERT_TRUE(Press(ui, dlg->Tabs().Tabs()[0]));
    EXPECT_EQ(store->IndexClicking(), 1);
    dlg->Close();
    h.RunFrames(1);
    dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // The store pointer from before the closing is used again: closing hides the dialog and keeps
    // its pages, and the shop index lives on in the page.
    EXPECT_EQ(store->IndexClicking(), 1);
    EXPECT_TRUE(store->_btnStore1->interactable());
    EXPECT_FALSE(store->_btnStore2->interactable());
    store->UpdateView();
    h.RunFrames(1);
    // The rows are collected anew, since the earlier pointers belong to the daily shop's list.
    // Only row 2701 is in the limited shop's group 20027.
    rows = Rows<UIXmasStoreItem>(*store->_svfScrollView);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Config()->id, 2701);
}

}  // namespace
}  // namespace wendle::test
