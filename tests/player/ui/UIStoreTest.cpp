// The base store dialog: the opening rule by page, the server goods pages and their reply, the row reuse, the
// purchase's follow-up by page, and the tutorial's operations.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/scene/RectTransform.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/ui/StoreUiFixture.h"
#include "player/ui/UIStoreMenuItem.h"
#include "player/ui/UIStoreMenuList.h"
#include "player/ui/UIStoreResBar.h"
#include "support/PopupMessages.h"
#include "support/TestPaths.h"
#include "ui/framework/UIWaiting.h"

namespace wendle::test {
namespace {

// Finds a part of the store by name, null when there is none. Title handles that case itself.
eng::SceneObject* Child(UIStore* store, const char* name) { return store->GameObject().FindChild(name); }

std::string Title(UIStore* store) {
    eng::SceneObject* t = Child(store, "txtTitle");
    eng::Text* text = t ? t->GetComponent<eng::Text>() : nullptr;
    // The placeholder differs from an empty title, so a missing text widget is told apart from one
    // that is blank.
    return text ? text->text() : std::string("<none>");
}

TEST_F(StoreUiTest, TabZeroShowsTheMenuAndTheBuildingAndVipPagesShowAtOnce) {
    UIStore* store = OpenStore(0);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(UIStore::Instance(), store);
    // Tab 0 stands for the menu, not for a category: the type is None, goScroll1 holds the menu
    // entries and goScroll2 the rows of a page.
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None);
    EXPECT_EQ(Title(store), "T:ui_bottom_store");
    EXPECT_TRUE(Shown(Child(store, "goScroll1")));
    EXPECT_FALSE(Shown(Child(store, "goScroll2")));
    EXPECT_FALSE(Shown(Child(store, "btnReturn")));
    ASSERT_EQ(store->MenuList()->_menuItems.size(), 6u) << "the layout's six categories";

    // The building pages expect 0 rows because this fixture adds no building table; the building
    // tests bring their own. The VIP page fills its two rows from local goods.
    struct Case {
        int32_t tab;
        const char* title;
        size_t rows;
    };
    for (const Case& c : {Case{2, "T:ui_buildings_popup_1", 0}, Case{4, "T:ui_buildings_popup_2", 0},
                          Case{5, "T:store_vip", 2}, Case{6, "T:ui_buildings_popup_3", 0}}) {
        SCOPED_TRACE(c.tab);
        // The tab is handed over when the store opens, so the dialog is closed completely before
        // it is opened for the next case.
        store->Close();
        h.RunFor(0.1, kDt);
        store = OpenStore(c.tab);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(static_cast<int32_t>(store->CurStoreType()), c.tab);
        EXPECT_EQ(Title(store), c.title);
        EXPECT_TRUE(Shown(Child(store, "goScroll2")));
        EXPECT_TRUE(Shown(Child(store, "btnReturn")));
        EXPECT_EQ(ActiveRows(store).size(), c.rows);
    }
    EXPECT_EQ(net.Sent("game.getShopConfig"), 0u) << "none of these pages asks the server";

    // The cached dialog shown again without a context keeps its page.
    store->Close();
    // The last case of the loop was tab 6, which is the page expected below.
    h.RunFor(0.1, kDt);
    store = OpenStore(std::nullopt);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::EDefendBuilding);

    // The return button goes back to the menu; the close button closes.
    ASSERT_TRUE(ui.Click("UIStore/btnReturn"));
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None);
    EXPECT_FALSE(Shown(Child(store, "btnReturn")));
    ASSERT_TRUE(ui.Click("UIStore/btnClose"));
    h.RunFor(0.1, kDt);
    EXPECT_FALSE(store->IsShow());
}

TEST_F(StoreUiTest, PageOneWaitsForTheServerGoodsAndAFailedReplyChangesNoPage) {
    // The store itself appears at once, with the waiting sign over its menu. The page, its title
    // and its rows follow when the reply arrives.
    UIStore* store = OpenStore(1);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(UIWaiting::isShow()) << "Waiting...";
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None) << "no page before the reply";
    ASSERT_TRUE(net.Pump([&] { return store->CurStoreType() == EStoreItemType::EResource; }));
    // The group in the request is the number of the page.
    EXPECT_EQ(net.Body("game.getShopConfig"), R"({"group":1})");
    EXPECT_EQ(Title(store), "T:lackresource_buy");
    ASSERT_EQ(ActiveRows(store).size(), 6u);
    EXPECT_EQ(ActiveRows(store)[1]->GameObject().name(), "102") << "rows are named after their goods";

    // The second turn answers code 3: the menu stays. The return is pressed once the waiting sign is gone.
    ASSERT_TRUE(h.RunUntil([] { return !UIWaiting::instance() || !UIWaiting::instance()->IsShow(); }, 120, kDt));
    // The return puts the store on its menu, so a page that switched in spite of the failed reply
    // would be visible in CurStoreType.
    ASSERT_TRUE(ui.Click("UIStore/btnReturn"));
    ASSERT_TRUE(PressMenu(store, EStoreItemType::EResource));
    ASSERT_TRUE(Settled("game.getShopConfig"));
    // The extra time after the reply gives a wrong page change the chance to show.
    h.RunFor(0.2, kDt);
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None);
    // Two requests prove that the second press did ask the server, so the unchanged page comes
    // from the failed reply and not from a missed press.
    EXPECT_EQ(net.Sent("game.getShopConfig"), 2u);

    // Values outside the categories are ignored. No menu entry carries one (the layout's six categories), so only a
    // caller handing a category in reaches the handler with one.
    store->OnClickStoreType(static_cast<EStoreItemType>(7));
    store->OnClickStoreType(EStoreItemType::None);
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None);
}

TEST_F(StoreUiTest, RowsAreReusedAndMoreThanSixResetTheContentPosition) {
    UIStore* store = OpenStore(5);
    ASSERT_NE(store, nullptr);
    UIStoreBuyList* list = store->BuyList();
    ASSERT_NE(list->_traContent.get(), nullptr);
    // Builds n goods with ids from 700 on, new objects at each call, so reused rows take in new
    // contents.
    auto goods = [](int32_t n) {
        UIStoreBuyList::GoodsList out;
        for (int32_t i = 0; i < n; ++i) {
            out.push_back(Goods(700 + i, 1, 10));
        }
        return out;
    };
    list->CreateBuyList(goods(10));
    EXPECT_EQ(list->Rows().size(), 10u);
    // The list grows to the largest size needed and then hides what is over. Code that walks
    // Rows() therefore meets inactive rows too.
    list->CreateBuyList(goods(4));
    EXPECT_EQ(list->Rows().size(), 10u) << "rows are kept";
    EXPECT_EQ(ActiveRows(store).size(), 4u) << "six inactive";

    struct Case {
        int32_t n;
        float x;
    };
    // Six rows keep the scroll position at 120, the seventh sends the content back to x = 0. The
    // limit is "more than six".
    for (const Case& c : {Case{6, 120}, Case{7, 0}}) {
        SCOPED_TRACE(c.n);
        // Set anew for both cases, or the second would depend on what the first left behind. The
        // height of 30 must survive the reset, which touches x alone.
        list->_traContent->SetLocalPosition({120, 30, 0});
        list->CreateBuyList(goods(c.n));
        EXPECT_FLOAT_EQ(list->_traContent->LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(list->_traContent->LocalPosition().y, 30);
    }
    // Clearing drops the rows altogether, unlike a shorter list, which keeps them for reuse.
    list->ClearBuyList();
    EXPECT_TRUE(list->Rows().empty());
}

TEST_F(StoreUiTest, APurchaseAsksPageOneAgainClosesABuildingPageAndLeavesTheVipPage) {
    UIStore* store = OpenStore(1);
    ASSERT_NE(store, nullptr);
    // Page 1 has no rows before its reply, so the wait must come before a row is taken.
    ASSERT_TRUE(net.Pump([&] { return store->CurStoreType() == EStoreItemType::EResource; }));
    UIStoreBuyItem* row = ActiveRows(store).at(1);
    ASSERT_EQ(row->ServerData()->id, 102);
    ASSERT_TRUE(PressShown(ui, row->GameObject()));
    ASSERT_FALSE(locks->added.empty());
    // The purchase takes its lock under the request's name, before the reply is in.
    EXPECT_EQ(locks->added.back().first, "game.shopPurchase");
    ASSERT_TRUE(Settled("game.shopPurchase"));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":102,"num":1})");
    // The success makes page 1 ask for its goods again: the first request came from opening the
    // page, the second from the purchase.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getShopConfig") == 2; })) << "page 1 asked again";
    const auto messages = PopupMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().first, "T:metal_purchased_title");
    // The credits come in a push of their own, not with the purchase reply, so they are waited for
    // separately. The fixture starts the player at 500.
    ASSERT_TRUE(net.Pump([] { return SelfPlayerInfo::Instance()->Credits() == 480; })) << "the push's credits";
    ASSERT_TRUE(StoreMgr::Instance()->GetShopVar(102));
    EXPECT_EQ(StoreMgr::Instance()->GetShopVar(102)->value, 1);

    // The same success on the VIP page changes nothing; on a building page it closes the store.
    CMessageEvent::MsgEventShopPurchaseSuccess success;
    // The VIP page is tried first because the building page ends with the store closed. Firing the
    // event by hand leaves the page as the one difference between the two.
    store->SwitchList(false, EStoreItemType::EVIP);
    CEventManager::FireEvent(EventSender(nullptr), success);
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::EVIP);
    EXPECT_TRUE(store->IsShow());
    store->SwitchList(false, EStoreItemType::EMilitaryBuilding);
    CEventManager::FireEvent(EventSender(nullptr), success);
    // Closing takes effect over the following frames, unlike the page checks above, which hold
    // right after the event.
    h.RunFor(0.1, kDt);
    EXPECT_FALSE(store->IsShow());
}

TEST_F(StoreUiTest, SwitchIndexNeedsALiveStoreAndShowStoreOpensTheMenu) {
    // Without a live store the call does nothing. In particular it must not create one.
    UIStore::SwitchIndex(4);
    EXPECT_EQ(UIStore::Instance(), nullptr);
    EXPECT_EQ(mgr->Get<UIStore>(), nullptr);

    // The flag is shared with the callback, which may run many frames later, so it does not depend
    // on this function's locals.
    auto done = std::make_shared<bool>(false);
    UIStore::StartShowStore(true, [done] { *done = true; });
    ASSERT_TRUE(h.RunUntil([done] { return *done; }, 120, kDt));
    UIStore* store = UIStore::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->GameObject().ActiveSelf());
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None);

    // With the store alive the switch works at once, with no frame in between.
    UIStore::SwitchIndex(5);
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::EVIP);

    *done = false;
    // The first argument decides whether the store ends up visible. With false it is still there
    // and back on its menu, but its object is inactive.
    UIStore::StartShowStore(false, [done] { *done = true; });
    ASSERT_TRUE(h.RunUntil([done] { return *done; }, 10, kDt));
    EXPECT_EQ(store->CurStoreType(), EStoreItemType::None) << "back on its menu";
    EXPECT_FALSE(store->GameObject().ActiveSelf());
}

TEST_F(StoreUiTest, APrebuildClosesTheStoreAndResourceUpdatesRefreshTheBar) {
    UIStore* store = OpenStore(0);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->ResBar(), nullptr);
    // 10,000 is the point where amounts are shortened: the oil's 3400 is written out in full,
    // while the metal appears in thousands.
    EXPECT_EQ(TextOf(store->ResBar()->_txtMetal), "12K") << "short from 10,000 up";
    EXPECT_EQ(TextOf(store->ResBar()->_txtOil), "3400");
    EXPECT_EQ(TextOf(store->ResBar()->_txtCredit), "500");
    EXPECT_EQ(TextOf(store->ResBar()->_txtLi), "78");
    // The record is written before the event is fired, because the bar takes its new value while
    // handling UserDataUpdate. The check follows without a frame in between.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->user->credits = 450;
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UserDataUpdate());
    EXPECT_EQ(TextOf(store->ResBar()->_txtCredit), "450");
    // The same event that a building card fires when its placing starts, here sent by hand. The
    // store reacts to the event whoever sends it.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::Prebuild(2, 0, false, {0, 0}));
    h.RunFor(0.1, kDt);
    EXPECT_FALSE(store->IsShow());
}

// The program's package carries the store's authored layout: the store opens on it with its six categories, and
// a page lays its rows out side by side, so each is pressed where it is shown.
TEST_F(StoreUiTest, TheShippedLayoutHoldsTheSixCategoriesAndLaysTheRowsOut) {
    // The layout is read from the test data on disk and stored under the store's resource key. The
    // package must be added and made the default before OpenStore, which then loads the layout
    // from it.
    const std::optional<std::string> bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/roadassets/" +
                                                                 std::string(UIStore::kResKey) + ".layout");
    ASSERT_TRUE(bytes);
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    ASSERT_TRUE(package->Add("ui", std::string(UIStore::kResKey) + ".layout", *bytes));
    eng::AssetSystem::Get().AddPackage(std::move(package));
    ASSERT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
    UIStore* store = OpenStore(0);
    ASSERT_NE(store, nullptr);
    std::vector<EStoreItemType> types;
    for (const auto& item : store->MenuList()->_menuItems) {
        ASSERT_TRUE(item);
        types.push_back(item->StoreType());
    }
    // The entries are compared in the order in which the layout lists them, which is not the
    // numeric order of the categories.
    EXPECT_EQ(types, (std::vector<EStoreItemType>{EStoreItemType::EResource, EStoreItemType::EResourceBuilding,
                                                  EStoreItemType::EBase, EStoreItemType::EMilitaryBuilding,
                                                  EStoreItemType::EVIP, EStoreItemType::EDefendBuilding}));
    ASSERT_TRUE(ui.Click("UIStore/goScroll1/btnVip"));
    ASSERT_EQ(store->CurStoreType(), EStoreItemType::EVIP);
    // The rows get their places over the next frames, so positions are compared and presses aimed
    // after that.
    h.RunFor(0.1, kDt);
    const auto rows = ActiveRows(store);
    ASSERT_EQ(rows.size(), 2u);
    // Rows lying on top of each other would share one x, and a press aimed at one could then land
    // on the other.
    EXPECT_NE(rows[0]->transform().LocalPosition().x, rows[1]->transform().LocalPosition().x);
    // At level 0 a VIP row buys on the click itself. At a higher level the confirmation would come
    // first and no purchase would start.
    SelfPlayerInfo::Instance()->SetCurVipLv(0);
    // The row is addressed by its goods id, since rows are named after what they sell. 502 is not
    // the first row, so the press also shows that the right one was hit.
    ASSERT_TRUE(ui.Click("UIStore/goScroll2/_traContent/502"));
    EXPECT_EQ(StoreMgr::Instance()->GoodsId(), 502) << "the pressed row bought";
}

}  // namespace
}  // namespace wendle::test
