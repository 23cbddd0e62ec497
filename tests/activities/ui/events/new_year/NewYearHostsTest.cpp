// The new-year draw, fight and store dialogs opened by name over recording pages: the activity each looks up (the
// last of its type, the first of each store), the page calls, the countdown and its end, the shop button, and the
// dialogs that close at once without their activities; the store, draw and fight nodes carry the real pages, and
// the store's goods are rows whose pay buttons a player presses.
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/EventPage.h"
#include "activities/ui/events/common/UICommonDraw.h"
#include "activities/ui/events/common/UICommonFight.h"
#include "activities/ui/events/common/UICommonStore.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/new_year/UINewYearDraw.h"
#include "activities/ui/events/new_year/UINewYearFight.h"
#include "activities/ui/events/new_year/UINewYearStore.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/CommonEventPagePorts.h"
#include "app/ports/CommonStorePort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/StoreMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

/// Stand-ins for the shared pages: they note every call.
class RecordingDraw final : public eng::Component, public CommonDrawPage {
public:
    void SetConfig(int32_t lotteryGroup, int32_t taskGroup) override { calls.emplace_back(lotteryGroup, taskGroup); }
    std::vector<std::pair<int32_t, int32_t>> calls;
};
class RecordingFight final : public eng::Component, public CommonFightPage {
public:
    void SetConfig(const JCActivityData* config, bool limit) override {
        calls.emplace_back(config ? config->id : -1, limit);
    }
    std::vector<std::pair<int32_t, bool>> calls;
};
class RecordingStore final : public eng::Component, public CommonStorePage {
public:
    void SetConfig(const JCActivityData* config1, const JCActivityData* config2) override {
        calls.emplace_back(config1 ? config1->id : -1, config2 ? config2->id : -1);
    }
    std::vector<std::pair<int32_t, int32_t>> calls;
};

class NewYearHostsTest : public ActivitiesUiTest {
protected:
    /// A config of activity `activity` with activity type `type`, `left` seconds from its end.
    static JCActivityData Act(int32_t id, int32_t activity, int32_t type, int64_t left = 3600) {
        JCActivityData c = Config(id, type, 60);
        c.extraData->type = std::to_string(activity);
        c.startTime = kNow + left - 3600;
        return c;
    }

    /// Opens `name` by name, its page node carrying the recording page `P` from its creation.
    template <class D, class P>
    std::pair<D*, P*> OpenWith(const char* name, const char* pageNode) {
        mgr->OpenUI(name, nullptr, false);
        P* page = nullptr;
        h.RunUntil(
            [&] {
                D* d = dynamic_cast<D*>(mgr->Get(name));
                if (d && !page) {
                    UILink* link = d->GameObject().template GetComponent<UILink>();
                    if (eng::SceneObject* node = link ? link->Get(pageNode) : nullptr) {
                        if (EventPage* real = node->GetComponent<EventPage>()) {
                            eng::DestroyImmediate(real);  // the recording page takes the real one's place
                        }
                        page = node->GetComponent<P>() ? node->GetComponent<P>() : node->AddComponent<P>();
                    }
                }
                return d != nullptr;
            },
            10);
        return {dynamic_cast<D*>(mgr->Get(name)), page};
    }
    template <class D>
    D* Get(const char* name) {
        return dynamic_cast<D*>(mgr->Get(name));
    }
    std::string Timer(CGameUI* d) {
        UILink* link = d->GameObject().GetComponent<UILink>();
        return link->Get<eng::Text>("txtTimer")->text();
    }
};

TEST_F(NewYearHostsTest, TheDrawDialogTakesTheLaterOfTwoDrawActivitiesAndCountsItDown) {
    SetConfigs({Act(1, 3401, 20042), Act(2, 3401, 20041), Act(3, 3401, 20042, 61), Act(4, 3402, 20042)});
    // The page is on the layout before the dialog shows: close, then open again to see the calls of a showing.
    auto [d, page] = OpenWith<UINewYearDraw, RecordingDraw>("UINewYearDraw", "UICommonDraw");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(page, nullptr);
    d->Close();
    h.Frame();
    page->calls.clear();
    mgr->OpenUI("UINewYearDraw", nullptr, false);
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    ASSERT_NE(d->Config(), nullptr);
    EXPECT_EQ(d->Config()->id, 3) << "the later of the two draw activities";
    EXPECT_EQ(page->calls, (std::vector<std::pair<int32_t, int32_t>>{{20042, 20043}}));
    EXPECT_EQ(Timer(d), Utility::ToDHM(61));

    // The shop button opens the store.
    SetConfigs({Act(3, 3401, 20042, 61), Act(5, 3405, 3405), Act(6, 3406, 3406)});
    ASSERT_TRUE(ui.Click("UINewYearDraw/btnShop"));
    EXPECT_TRUE(Until([this] { return Get<UINewYearStore>("UINewYearStore") != nullptr; }));
}

TEST_F(NewYearHostsTest, OneSecondLeftClosesOnTheNextTick) {
    SetConfigs({Act(1, 3401, 20042, 1), Act(2, 3401, 20041, 1)});
    for (const char* name : {"UINewYearDraw", "UINewYearFight"}) {
        SCOPED_TRACE(name);
        Utility::SetServerTime(kNow);
        mgr->OpenUI(name, nullptr, false);
        ASSERT_TRUE(h.RunUntil([&] { return mgr->Get(name) && mgr->Get(name)->IsShow(); }, 10, kDt));
        CGameUI* d = mgr->Get(name);
        EXPECT_EQ(Timer(d), Utility::ToDHM(1));
        Utility::SetServerTime(kNow + 1);
        Run(1.05);
        EXPECT_FALSE(d->IsShow());
    }
}

// An end past the 32-bit range of seconds still counts down in both timed dialogs: the end is reckoned in 64 bits.
TEST_F(NewYearHostsTest, AnEndPastThe32BitRangeStillCountsDown) {
    JCActivityData draw = Act(1, 3401, 20042);
    JCActivityData fight = Act(2, 3401, 20041);
    for (JCActivityData* c : {&draw, &fight}) {
        c->startTime = kNow - 60;
        c->durationTime = 6'000'000;  // 360 million seconds: the end passes 2^31 s
        ASSERT_GT(c->startTime + int64_t{c->durationTime} * 60, int64_t{INT32_MAX});
    }
    SetConfigs({draw, fight});
    for (const char* name : {"UINewYearDraw", "UINewYearFight"}) {
        SCOPED_TRACE(name);
        mgr->OpenUI(name, nullptr, false);
        ASSERT_TRUE(h.RunUntil([&] { return mgr->Get(name) && mgr->Get(name)->IsShow(); }, 10, kDt));
        Run(0.1);
        EXPECT_TRUE(mgr->Get(name)->IsShow());
        EXPECT_EQ(Timer(mgr->Get(name)), Utility::ToDHM(6'000'000 * 60 - 60));
    }
}

TEST_F(NewYearHostsTest, TheFightDialogHandsItsActivityToThePageWithoutTheDailyLimit) {
    SetConfigs({Act(7, 3401, 20041), Act(8, 3401, 20042), Act(9, 3401, 20041, 600)});
    auto [d, page] = OpenWith<UINewYearFight, RecordingFight>("UINewYearFight", "UICommonFight");
    ASSERT_NE(d, nullptr);
    d->Close();
    h.Frame();
    page->calls.clear();
    mgr->OpenUI("UINewYearFight", nullptr, false);
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    EXPECT_EQ(page->calls, (std::vector<std::pair<int32_t, bool>>{{9, false}}));
    EXPECT_EQ(Timer(d), Utility::ToDHM(600));
}

TEST_F(NewYearHostsTest, TheStoreHandsBothStoresToThePageAndClosesAtOnceWithoutEither) {
    SetConfigs({Act(11, 3405, 3405), Act(12, 3406, 3406), Act(13, 3405, 3405)});
    auto [d, page] = OpenWith<UINewYearStore, RecordingStore>("UINewYearStore", "UICommonStore");
    ASSERT_NE(d, nullptr);
    d->Close();
    h.Frame();
    page->calls.clear();
    mgr->OpenUI("UINewYearStore", nullptr, false);
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    EXPECT_EQ(page->calls, (std::vector<std::pair<int32_t, int32_t>>{{11, 12}})) << "the first of each";
    ASSERT_TRUE(ui.Click("UINewYearStore/btnClose"));
    h.Frame();
    EXPECT_FALSE(d->IsShow());

    SetConfigs({Act(11, 3405, 3405)});
    page->calls.clear();
    mgr->OpenUI("UINewYearStore", nullptr, false);
    Run(0.2);
    EXPECT_FALSE(d->IsShow());
    EXPECT_TRUE(page->calls.empty());
}

TEST_F(NewYearHostsTest, WithoutTheirActivitiesTheDrawAndFightDialogsCloseAtOnce) {
    SetConfigs({Act(1, 3402, 20042), Act(2, 3401, 3401)});
    for (const char* name : {"UINewYearDraw", "UINewYearFight"}) {
        SCOPED_TRACE(name);
        mgr->OpenUI(name, nullptr, false);
        Run(0.2);
        ASSERT_NE(mgr->Get(name), nullptr);
        EXPECT_FALSE(mgr->Get(name)->IsShow());
    }
}

TEST_F(NewYearHostsTest, TheStoreAndDrawNodesCarryTheRealPagesAndTheStoreDrivesIt) {
    JCActivityData store1 = Act(11, 3405, 3405);
    store1.extraData->name = "Lantern Stall";
    JCActivityData store2 = Act(12, 3406, 3406);
    store2.extraData->name = "Firework Stall";
    SetConfigs({Act(3, 3401, 20042), store1, store2});
    mgr->OpenUI("UINewYearDraw", nullptr, false);
    ASSERT_TRUE(Until([this] { return Get<UINewYearDraw>("UINewYearDraw") != nullptr; }));
    UILink* drawLink = Get<UINewYearDraw>("UINewYearDraw")->GameObject().GetComponent<UILink>();
    EXPECT_NE(drawLink->Get<UICommonDraw>("UICommonDraw"), nullptr);

    mgr->OpenUI("UINewYearStore", nullptr, false);
    ASSERT_TRUE(Until([this] { return Get<UINewYearStore>("UINewYearStore") != nullptr; }));
    auto* d = Get<UINewYearStore>("UINewYearStore");
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    UICommonStore* page = d->GameObject().GetComponent<UILink>()->Get<UICommonStore>("UICommonStore");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->_txtStore1.get(), nullptr);
    EXPECT_EQ(page->_txtStore1->text(), store1.ActName()) << "the host's first store reached the page";
    EXPECT_EQ(page->_txtStore2->text(), store2.ActName());
    EXPECT_FALSE(store1.ActName().empty());
}

// The store's goods are a list of whole rows: the third goods' pay button, pressed as a player would (the list
// scrolled first when the row lies below its viewport), asks to confirm and then buys that goods and no other.
TEST_F(NewYearHostsTest, TheStoresThirdRowsPayButtonBuysThatRowsGoods) {
    LocalServerLogin net{h};
    ASSERT_TRUE(net.Start("events-common.json"));
    ASSERT_TRUE(net.LogIn());
    Utility::SetServerTime(kNow);
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    bag->owned[EType::TYPE_CREDIT] = 5000;
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    struct PortReset {
        ~PortReset() {
            DialogsPort::Install(nullptr);
            BagMgrPort::Install(nullptr);
        }
    } reset;
    // Five goods of the first store, one of the second, each paid in credits.
    auto shop = std::make_shared<JCShop>();
    for (const auto& [id, group] : {std::pair{34051, 3405}, std::pair{34052, 3405}, std::pair{34053, 3405},
                                    std::pair{34054, 3405}, std::pair{34055, 3405}, std::pair{34061, 3406}}) {
        JCShopData row;
        row.id = id;
        row.group = group;
        row.cost.type = 61;
        row.cost.number = 10;
        row.discount_price = 10;
        shop->shop.InsertOrAssign(id, row);
    }
    StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
    SetConfigs({Act(11, 3405, 3405), Act(12, 3406, 3406)});

    mgr->OpenUI("UINewYearStore", nullptr, false);
    ASSERT_TRUE(Until([this] { return Get<UINewYearStore>("UINewYearStore") != nullptr; }));
    auto* d = Get<UINewYearStore>("UINewYearStore");
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    UICommonStore* page = d->GameObject().GetComponent<UILink>()->Get<UICommonStore>("UICommonStore");
    ASSERT_NE(page, nullptr);
    ScrollViewFiller* list = page->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemsParams().Count(), 5);
    const JCShopData* third = list->ItemsParams().At(2).Get<JCShopData>();
    ASSERT_NE(third, nullptr);
    const int32_t goods = third->id;
    UICommonStoreItem* row = ShownRow<UICommonStoreItem>(
        *list, [goods](UICommonStoreItem& r) { return r.Config() && r.Config()->id == goods; });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(PressIn(row->_btnPay->GameObject(), ""));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u) << "the purchase asks first";
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":)" + std::to_string(goods) + R"(,"num":1})");
}

// The fight node carries the real fight page, which the dialog hands its activity: the page's stage line reads.
TEST_F(NewYearHostsTest, TheFightNodeCarriesTheRealFightPageWhichGetsItsActivity) {
    SetConfigs({Act(9, 3401, 20041, 600)});
    mgr->OpenUI("UINewYearFight", nullptr, false);
    ASSERT_TRUE(Until([this] { return Get<UINewYearFight>("UINewYearFight") != nullptr; }));
    auto* d = Get<UINewYearFight>("UINewYearFight");
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    UICommonFight* page = d->GameObject().GetComponent<UILink>()->Get<UICommonFight>("UICommonFight");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->_txtLevel.get(), nullptr);
    EXPECT_EQ(page->_txtLevel->text().rfind("T:christmas_des_27", 0), 0u)
        << "a page without a config keeps its stage text empty: " << page->_txtLevel->text();
}

}  // namespace
}  // namespace wendle::test
