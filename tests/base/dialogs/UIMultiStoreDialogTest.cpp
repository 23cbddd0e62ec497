// The multi-tab exchange store: tab choice and colours, the pages (slot order, buttons, season page, card reuse and
// flip), the paid refresh against the local server, and the goods cards (price, badge, price ladder, rank
// requirement, sold out, the quantity purchase).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/dialogs/BaseDialogs.h"
#include "base/dialogs/UIMultiStoreDialog.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/VipMgr.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIMultiStoreItem.h"

namespace wendle::test {
namespace {

// Puts a table into the config manager under the path built from the type's own key. The text
// passes through EncodeAsset first, because the manager takes its assets in encoded form. `json`
// is the whole document, with the table's name as its outer key.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// A feature row below `base` with the store group `group`.
std::string Func(int id, int base, const std::string& group, int order, const std::string& param = "") {
    // Yields one member of a JSON object without outer braces, ready for Join. The values inside
    // extraData are written as strings, the order included. Func(10121, 10019, "101", 2) gives the
    // key "10121" with baseFuncID "10019", uiOpenParam "101" and order "2".
    return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) + R"(, "extraData": {"funcID": ")" +
           std::to_string(id) + R"(", "baseFuncID": ")" + std::to_string(base) + R"(", "name": "func_)" +
           std::to_string(id) + R"(", "uiName": "UIMultiStoreDialog", "uiOpenParam": ")" + group + R"(", "param": ")" +
           param + R"(", "order": ")" + std::to_string(order) + "\"}}";
}

/// A goods row of `group` priced `cost` credits with a quota of `quota`.
std::string Shop(int id, int group, int cost, int quota, const std::string& more = "") {
    // `more` goes in behind extraData as raw JSON, so it must begin with a comma, as in `,
    // "discount_price": 80`. The quota is the second number of quota_rule, and the cost type 61 is
    // the credits that the fake bag holds.
    const std::string i = std::to_string(id);
    return "\"" + i + R"(": {"id": )" + i + R"(, "group": )" + std::to_string(group) + R"(, "quota_rule": [1, )" +
           std::to_string(quota) + R"(], "cost": {"type": 61, "number": )" + std::to_string(cost) +
           R"(}, "rewards": [{"type": 21, "number": 5, "quality": 2}], "extraData": {"title": "t"})" + more + "}";
}

/// A regular-store row: its sort key and the military rank it needs.
std::string Regular(int id, int sort, int rank) {
    // The id is that of the store slot's config row, not of the goods. The rank is a plain number
    // on the row, while the sort key is a string inside extraData.
    const std::string i = std::to_string(id);
    return "\"" + i + R"(": {"id": )" + i + R"(, "militaryrank": )" + std::to_string(rank) +
           R"(, "extraData": {"sort": ")" + std::to_string(sort) + "\"}}";
}

// Puts commas between the rows and none behind the last, as JSON demands. An empty list gives an
// empty text, which still makes a valid empty object once the caller adds the braces.
std::string Join(const std::vector<std::string>& rows) {
    std::string out;
    for (size_t i = 0; i < rows.size(); ++i) {
        out += (i ? "," : "") + rows[i];
    }
    return out;
}

// The fixture feeds the dialog from three sides: slots come from the local server's login or from
// Push, tables from the row builders above, and the bag, charge and dialog ports are fakes that
// record calls. Helpers that change player data do not redraw, so a case changes the data before
// opening the store or calls UpdateView afterwards.
class UIMultiStoreDialogTest : public PopupTest {
protected:
    UIMultiStoreDialogTest() {
        RegisterBaseDialogs();
        // These are the texts whose arguments or resource names the cases check. Keys left out
        // come back as "T:" plus the key.
        texts.texts = {{"store_text_6", "{0}/{1}"},    {"store_text_8", "refresh for {0}, {1} left"},
                       {"store_text_12", "needs {0}"}, {"store_text_13", "rank {0} first"},
                       {"newvip_level3", "Rank3"},     {"resource_type60", "Credits"}};
    }
    ~UIMultiStoreDialogTest() override {
        // The function table and the ports are reached through process-wide access points, so they
        // are emptied here and do not carry over into the next test.
        FunctionMgr::Instance()->SetTableSource({});
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }
    void SetUp() override {
        // The order matters: the server must run before the login, and the login fills the
        // PlayerData whose store slots InitStores takes below.
        ASSERT_TRUE(net.Start("multi-store.json"));
        ASSERT_TRUE(net.LogIn());
        // The store slots of the login, as the store manager's login step takes them.
        StoreMgr::Instance()->InitStores(&SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->stores);
        // Enough for a refresh at any of the three prices. The case about a player who cannot pay
        // lowers it to 5.
        bag->owned[EType::TYPE_CREDIT] = 500;
        // The last number is the tab order, so tab indexes 0 to 4 stand for the groups 100, 101,
        // 102, 103 and 900. The cases use both, the group to open the store and the index to check
        // or press a tab.
        Functions({Func(10120, 10019, "100", 1), Func(10121, 10019, "101", 2), Func(10122, 10019, "102", 3),
                   Func(10123, 10019, "103", 4), Func(10124, 10019, "900", 5)});
        // The daily page's three slots: sort keys 1, 3 and 2; the weekly slot needs military rank 3.
        Shops({Shop(1001, 100, 100, 5, R"(, "discount_price": 80)"), Shop(1002, 100, 100, 5),
               Shop(1003, 100, 10, 10, R"(, "discounts": [7, 8, 9])"), Shop(1004, 100, 50, 5), Shop(1005, 100, 60, 5),
               Shop(1101, 101, 10, 5), Shop(1201, 102, 10, 5), Shop(1301, 103, 10, 5)});
        // Rows 11, 12 and 13 belong to the daily slots selling 1001, 1002 and 1003. Row 21 is the
        // weekly one, and its rank of 3 is what the rank case runs into.
        Regulars({Regular(11, 1, 0), Regular(12, 3, 0), Regular(13, 2, 0), Regular(14, 1, 0), Regular(21, 0, 3),
                  Regular(31, 0, 0), Regular(41, 0, 0)});
        // One price for each refresh: the first costs 10, the second 20, the third 40. The length
        // of this list is also the number of refreshes allowed.
        AddTable<JCNormal>(
            R"({"normal":{"dailystorerefreshcost":[{"type":61,"number":10},{"type":61,"number":20},{"type":61,"number":40}]}})");
        // One rank below what the weekly slot needs, so its goods start out barred.
        Rank(100);  // rank 2
    }

    static void Functions(const std::vector<std::string>& children) {
        // The parent feature 10019 is added here, so callers list just the store tabs below it. An
        // empty list leaves the parent alone, which is the state without any unlocked store.
        std::vector<std::string> all = {Func(10019, 0, "", 1)};
        all.insert(all.end(), children.begin(), children.end());
        auto table = eng::json::ParseRecord<JCFunction>(R"({"function": {)" + Join(all) + "}}");
        // A fatal assertion leaves this helper but not the test that called it, so a broken row
        // shows up as this failure followed by others.
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCFunction> rows = *table;
        // The lambda holds its own reference to the parsed table, which keeps the rows alive after
        // this function returns. A later call replaces the source, and the dialog sees the new
        // tabs when it is opened again.
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
    }
    void Shops(const std::vector<std::string>& rows) {
        auto table = eng::json::ParseRecord<JCShop>(R"({"shop":{)" + Join(rows) + "}}");
        ASSERT_TRUE(table) << table.error();
        shop = *table;
        // The source reads both members anew at each request, so Shops and Regulars can be called
        // in either order and a later call replaces one table without losing the other.
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, regular}; });
    }
    // The counterpart of Shops for the slots' config rows; it sets the same source again, which
    // does no harm because both lambdas read the same two members.
    void Regulars(const std::vector<std::string>& rows) {
        auto table = eng::json::ParseRecord<JCRegularstore>(R"({"regularstore":{)" + Join(rows) + "}}");
        ASSERT_TRUE(table) << table.error();
        regular = *table;
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, regular}; });
    }
    /// Military rank levels 1 to 3 at 0, 100 and 300 experience; the player at `experience`.
    static void Rank(int64_t experience) {
        auto ranks = std::make_shared<JCVipConfig>();
        // The thresholds are lower bounds that count from the exact value: 100 experience is
        // already rank 2 and 300 is rank 3, the two values the cases use.
        for (auto [id, exp] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 100}, {3, 300}}) {
            JCVipJX row;
            row.id = id;
            row.experience = exp;
            ranks->militaryrank.InsertOrAssign(id, row);
        }
        // The first table is left null because just the military ranks are needed here. The lambda
        // shares ownership of `ranks`, so the table outlives this call.
        VipMgr::Instance()->SetTableSource([ranks] { return VipMgr::Tables{nullptr, ranks}; });
        auto military = std::make_shared<CJsonMilitaryRank>();
        military->experience = experience;
        // Replaces the player's whole military record. An open store shows the new rank after the
        // next UpdateView.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->military = military;
    }
    // Sets a counter of the player directly, without the server. The cases use "rfh_store_100" for
    // the refreshes of group 100 and "spc_1003" for the pieces bought of goods 1003.
    static void SetVar(const std::string& key, int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, var);
    }
    /// The server's slots of `group` replaced by `ids` (config id = the slot's key + 10), as a store push does.
    static void Push(int32_t group, const std::vector<int32_t>& ids) {
        StoreMgr::StoreRecords stores;
        // Creates the group's entry even when `ids` is empty, so that an empty push still names
        // the group and can clear its page.
        stores[group];
        for (size_t i = 0; i < ids.size(); ++i) {
            auto slot = std::make_shared<CJsonStores>();
            slot->id = ids[i];
            // All pushed slots share config row 11, so they have the same sort key and need no
            // rank.
            slot->configId = 11;
            // Slot keys count from 1: the first id goes to key 1, the second to key 2. The same
            // goods may fill several slots, since the key tells them apart.
            stores[group][static_cast<int32_t>(i + 1)] = slot;
        }
        StoreMgr::Instance()->OnStoresDataChange(stores);
    }

    /// Opens the store with `group` as the context's text (empty: no context) and waits until its cards turned.
    UIMultiStoreDialog* OpenStore(const std::string& group = "") {
        std::shared_ptr<UIContex> ctx;
        if (!group.empty()) {
            // The group travels as a std::string inside the std::any. Without a group the context
            // stays null, which the dialog treats as a wish for the tab used last.
            ctx = std::make_shared<UIContex>(std::any(group));
        }
        mgr->OpenUI("UIMultiStoreDialog", ctx, false);
        // The result of the wait is not checked here, so callers test the returned pointer.
        Until([this] { return Store() && Store()->IsShow(); });
        Run(0.6);
        return Store();
    }
    // Gives null when the dialog was never created. A closed dialog can still be found, so a
    // caller who cares whether it is open also asks IsShow.
    UIMultiStoreDialog* Store() { return dynamic_cast<UIMultiStoreDialog*>(mgr->Get("UIMultiStoreDialog")); }
    // Finds a widget by its link name, either as the scene object itself (the default) or as the
    // component `C` on it. The two kinds need different calls, and `if constexpr` keeps the
    // unfitting one from being compiled. Without a store or a link component the result is null.
    template <class C = eng::SceneObject>
    C* W(const char* name) {
        UILink* link = Store() ? Store()->GameObject().GetComponent<UILink>() : nullptr;
        if (!link) {
            return nullptr;
        }
        if constexpr (std::is_same_v<C, eng::SceneObject>) {
            return link->Get(name);
        } else {
            return link->Get<C>(name);
        }
    }
    std::string TextOf(const char* name) {
        eng::Text* t = W<eng::Text>(name);
        // The marker "(none)" keeps a missing text widget apart from one that is present but
        // empty.
        return t ? t->text() : "(none)";
    }
    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->text() : "(none)"; }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    template <class C>
    static bool Shown(const eng::Ref<C>& c) {
        return c && c->GameObject().ActiveSelf();
    }
    // The cards in use, in page order. The store's own list also holds cards put away for later,
    // which are skipped here. The store must exist, as it is not checked.
    std::vector<UIMultiStoreItem*> Cards() {
        std::vector<UIMultiStoreItem*> out;
        for (const auto& c : Store()->StoreList()) {
            if (c && c->GameObject().ActiveSelf()) {
                out.push_back(c.get());
            }
        }
        return out;
    }
    // Searches by goods id among the active cards and returns the first match. After a push with
    // repeated goods the later ones are reached through Cards instead.
    UIMultiStoreItem* CardOf(int32_t id) {
        for (UIMultiStoreItem* c : Cards()) {
            if (c->Config() && c->Config()->id == id) {
                return c;
            }
        }
        return nullptr;
    }
    // The first text of each recorded tip, in the order of the calls. An empty result proves that
    // no tip was shown.
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("tips")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    // Members are built in this order and before the constructor's body, so the fakes are in place
    // before the dialogs are registered and well before SetUp logs in.
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    eng::test::UiDriver ui{h};
    // The two tables that the store manager's source reads. They are members so that Shops and
    // Regulars can each replace one.
    std::shared_ptr<JCShop> shop;
    std::shared_ptr<JCRegularstore> regular;
};

TEST_F(UIMultiStoreDialogTest, TheContextPicksTheTabAndWithoutOneTheLastTabComesBack) {
    UIMultiStoreDialog* store = OpenStore("101");
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->TabButtons().size(), 5u);
    // Group 101 has order 2, which makes it the tab with index 1.
    EXPECT_EQ(store->SelectedTab(), 1);
    const eng::Color white{1, 1, 1, 1};
    const eng::Color blue{84.0f / 255, 190.0f / 255, 244.0f / 255, 1};
    for (size_t i = 0; i < store->TabButtons().size(); ++i) {
        SCOPED_TRACE(i);
        eng::Button* tab = store->TabButtons()[i].get();
        const eng::SceneObject* label = tab->GameObject().FindChild("txtButton");
        ASSERT_NE(label, nullptr);
        // The chosen tab cannot be pressed again, so being not interactable marks the selection
        // just as the white label does.
        EXPECT_EQ(tab->interactable(), i != 1);
        EXPECT_EQ(label->GetComponent<eng::Text>()->color(), i == 1 ? white : blue);
    }
    store->Close();
    Run(0.5);
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->SelectedTab(), 1) << "no context: the tab used last";
    // Tabs are built at each opening. Were the old ones kept, ten would be counted here.
    EXPECT_EQ(store->TabButtons().size(), 5u) << "the tabs of the last showing were destroyed";

    // A tab kept from a showing with more tabs than now falls back to the first.
    ASSERT_TRUE(Press(ui, store->TabButtons().at(4)));
    store->Close();
    Run(0.5);
    // The remembered index is 4, but just the indexes 0 and 1 exist now, so the first tab is
    // taken.
    Functions({Func(10120, 10019, "100", 1), Func(10121, 10019, "101", 2)});
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->TabButtons().size(), 2u);
    EXPECT_EQ(store->SelectedTab(), 0);
    EXPECT_FALSE(store->TabButtons()[0]->interactable());
}

TEST_F(UIMultiStoreDialogTest, WithoutAnUnlockedStoreFeatureTheDialogCloses) {
    // Leaves the parent feature without children, so there is no tab to build.
    Functions({});
    mgr->OpenUI("UIMultiStoreDialog", nullptr, false);
    // Waits for the dialog to exist, not to show, because it closes by itself. OpenStore would
    // spend its whole wait on a dialog that may never be seen open.
    ASSERT_TRUE(Until([this] { return Store() != nullptr; }));
    Run(0.5);
    EXPECT_FALSE(Store()->IsShow());
}

TEST_F(UIMultiStoreDialogTest, ThePagesSortTheirSlotsAndShowTheirOwnButtons) {
    UIMultiStoreDialog* store = OpenStore("100");
    ASSERT_NE(store, nullptr);
    std::vector<int32_t> ids;
    for (UIMultiStoreItem* c : Cards()) {
        ids.push_back(c->Config() ? c->Config()->id : 0);
    }
    // The sort keys are 3 for 1002, 2 for 1003 and 1 for 1001, so the page runs from high to low
    // and not by goods id or slot key.
    EXPECT_EQ(ids, (std::vector<int32_t>{1002, 1003, 1001})) << "highest sort key first";
    EXPECT_EQ(TextOf("txtTip2"), "T:store_text_11");
    struct Case {
        int tab;
        bool update, hero;
    };
    // The paid refresh belongs to the first page and the hero store button to the fourth. Tabs 1
    // and 2 have neither, which shows that a button is hidden again when the page changes.
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, false}, Case{3, false, true}}) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(Press(ui, store->TabButtons().at(static_cast<size_t>(c.tab))));
        EXPECT_EQ(Shown(W("btnUpdate")), c.update);
        EXPECT_EQ(Shown(W("btnHeroStore")), c.hero);
        EXPECT_EQ(Cards().size(), c.tab == 0 ? 3u : 1u);
    }
    ASSERT_TRUE(ui.Click("btnHeroStore"));
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at(0), "UIHeroPacksStoreDialog");
    EXPECT_FALSE(opened[0].needwait);
}

TEST_F(UIMultiStoreDialogTest, TheArenaPageOutsideASeasonShowsNoTimeAndNoGoods) {
    UIMultiStoreDialog* store = OpenStore("900");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->SelectedTab(), 4);
    EXPECT_EQ(TextOf("txtTime"), "--:--:--");
    EXPECT_TRUE(Cards().empty());
    // Longer than one second, so a countdown wrongly started would have changed the text by now.
    Run(1.5);
    EXPECT_EQ(TextOf("txtTime"), "--:--:--");
}

TEST_F(UIMultiStoreDialogTest, FewerSlotsKeepTheCardsInactiveAndACardShownAgainTurns) {
    // Eight slots from five goods: cards belong to slots, so repeated goods get a card each. The
    // push comes before the opening, so the first page is built with eight.
    Push(100, {1001, 1002, 1003, 1004, 1005, 1001, 1002, 1003});
    UIMultiStoreDialog* store = OpenStore("100");
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(Cards().size(), 8u);
    Push(100, {1001, 1002, 1003, 1004, 1005});
    // The three surplus cards are put away and not destroyed, so the list keeps its length while
    // the active ones drop to five.
    EXPECT_EQ(store->StoreList().size(), 8u);
    EXPECT_EQ(Cards().size(), 5u);
    Run(0.6);
    for (UIMultiStoreItem* c : Cards()) {
        EXPECT_FALSE(c->IsFlipping()) << "the same goods at the same count do not turn";
    }
    // The sixth slot sells 1001 as it did at first, so its card turns because it was put away in
    // between, not because its goods changed. The first five stayed in use and stay still.
    Push(100, {1001, 1002, 1003, 1004, 1005, 1001});
    ASSERT_EQ(Cards().size(), 6u);
    EXPECT_TRUE(Cards()[5]->IsFlipping()) << "activated again";
    EXPECT_FALSE(Cards()[0]->IsFlipping());
    Run(0.6);
    EXPECT_FALSE(Cards()[5]->IsFlipping());
}

TEST_F(UIMultiStoreDialogTest, TheRefreshCostFollowsTheRefreshesAndStopsAfterTheLast) {
    UIMultiStoreDialog* store = OpenStore("100");
    ASSERT_NE(store, nullptr);
    eng::Button* refresh = W<eng::Button>("btnUpdate");
    ASSERT_NE(refresh, nullptr);
    // The number of refreshes used is the index into the price list: 0 gives 10, 1 gives 20 and 2
    // gives 40.
    for (auto [n, cost] : std::vector<std::pair<int, const char*>>{{0, "10"}, {1, "20"}, {2, "40"}}) {
        SCOPED_TRACE(n);
        SetVar("rfh_store_100", n);
        store->UpdateView();
        EXPECT_EQ(TextOf("txtUpdateCost"), cost);
        EXPECT_TRUE(refresh->interactable());
        EXPECT_FALSE(W<GrayGraphics>("btnUpdate")->IsGray());
    }
    // With three used, the index lies behind the end of the list. The price text stays at the last
    // entry, 40, and the button is switched off.
    SetVar("rfh_store_100", 3);
    store->UpdateView();
    EXPECT_EQ(TextOf("txtUpdateCost"), "40");
    EXPECT_FALSE(refresh->interactable());
    EXPECT_TRUE(W<GrayGraphics>("btnUpdate")->IsGray());
    ASSERT_TRUE(ui.Click("btnUpdate"));  // a grey refresh takes no press
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(dialogs->Of("open1").empty());
}

TEST_F(UIMultiStoreDialogTest, ARefreshAsksFirstThenSendsTheGroupAndTheReplyRebuildsThePage) {
    UIMultiStoreDialog* store = OpenStore("100");
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(ui.Click("btnUpdate"));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    // The question names the currency, not the amount, and three prices less no refresh used leave
    // 3.
    EXPECT_EQ(asked[0].texts, (std::vector<std::string>{"T:store_text_7", "refresh for Credits, 3 left", "T:btn_ok"}));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.refreshStore") == 1; }));
    EXPECT_EQ(net.Body("game.refreshStore"), R"({"group":100})");
    // The sent counter shows just that the request went out. The page may be read once the
    // connector no longer waits for the reply.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.refreshStore"); }));
    Run(0.6);
    std::vector<int32_t> ids;
    for (UIMultiStoreItem* c : Cards()) {
        ids.push_back(c->Config() ? c->Config()->id : 0);
    }
    // The reply put two new goods in the place of the three old ones, so cards are both refilled
    // and put away.
    EXPECT_EQ(ids, (std::vector<int32_t>{1005, 1004}));
    EXPECT_EQ(TextOf("txtUpdateCost"), "20") << "one refresh used";

    // The server refuses the second: its code's tip, and the page stays.
    ASSERT_TRUE(ui.Click("btnUpdate"));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.refreshStore") == 2; }));
    // Waits for the refusal to be handled, since an unchanged page proves nothing before that.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.refreshStore"); }));
    EXPECT_EQ(Cards().size(), 2u);
}

TEST_F(UIMultiStoreDialogTest, ARefreshThePlayerCannotPayOpensTheRecommendedCharge) {
    // Less than the first refresh price of 10.
    bag->owned[EType::TYPE_CREDIT] = 5;
    ASSERT_NE(OpenStore("100"), nullptr);
    ASSERT_TRUE(ui.Click("btnUpdate"));
    const auto rec = dialogs->Of("recommend");
    ASSERT_EQ(rec.size(), 1u);
    // The charge is asked for the full price of 10, not for the 5 credits still lacking, and it
    // takes the place of the question.
    EXPECT_EQ(rec[0].item->number, 10);
    EXPECT_TRUE(dialogs->Of("open1").empty());
}

TEST_F(UIMultiStoreDialogTest, TheCardsShowPriceBadgeAndLadderStep) {
    SetVar("spc_1003", 5);
    // Set before the opening, so the card is built with five pieces already bought.
    ASSERT_NE(OpenStore("100"), nullptr);
    struct Case {
        int32_t id;
        const char* price;
        bool badge;
        const char* sale;
        const char* limit;
    };
    // 1001 sells at 80 instead of 100, hence -20%. 1002 has no discount, so its badge is hidden.
    // 1003 costs 10 with the ladder 7, 8, 9; after five pieces the ladder stands at its last step,
    // 9, hence -10%.
    for (const Case& c : {Case{1001, "80", true, "-20%", "0/5"}, Case{1002, "100", false, "-100%", "0/5"},
                          Case{1003, "9", true, "-10%", "5/10"}}) {
        SCOPED_TRACE(c.id);
        UIMultiStoreItem* card = CardOf(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(TextOf(card->_txtCost), c.price);
        EXPECT_EQ(Shown(card->_imgSale), c.badge);
        // A hidden badge may hold any text, so the sale text given for 1002 is not compared.
        if (c.badge) {
            EXPECT_EQ(TextOf(card->_txtSale), c.sale);
        }
        EXPECT_TRUE(Shown(card->_txtLimit));
        EXPECT_EQ(TextOf(card->_txtLimit), c.limit);
    }
}

TEST_F(UIMultiStoreDialogTest, AUsedUpQuotaShowsTheSoldOutMarkGreyed) {
    // Ten bought meets the quota of ten exactly, so reaching the quota is enough to sell out.
    SetVar("spc_1003", 10);
    ASSERT_NE(OpenStore("100"), nullptr);
    UIMultiStoreItem* sold = CardOf(1003);
    ASSERT_NE(sold, nullptr);
    EXPECT_TRUE(Shown(sold->_txtSellout));
    EXPECT_FALSE(Shown(sold->_txtCost));
    EXPECT_FALSE(Shown(sold->_imgCost));
    EXPECT_FALSE(sold->_btnBuy->interactable());
    EXPECT_TRUE(sold->IsGray());
    // Other goods on the same page serve as the control: the mark and the grey must stay on the
    // one card.
    UIMultiStoreItem* open = CardOf(1002);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(Shown(open->_txtSellout));
    EXPECT_TRUE(open->_btnBuy->interactable());
    EXPECT_FALSE(open->IsGray());
}

TEST_F(UIMultiStoreDialogTest, ARankTooLowNamesTheRankAndTheClickOnlyTips) {
    UIMultiStoreDialog* store = OpenStore("101");
    ASSERT_NE(store, nullptr);
    UIMultiStoreItem* card = CardOf(1101);
    ASSERT_NE(card, nullptr);
    // The requirement takes the place of the quota text, and rank 3 is named through its text key
    // and not by its number.
    EXPECT_EQ(TextOf(card->_txtLimit), "needs Rank3");
    // The buy button still takes the press here, unlike on a sold out card, and answers with a
    // tip.
    ASSERT_TRUE(PressShown(ui, card->_btnBuy->GameObject()));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"rank Rank3 first"}));
    EXPECT_TRUE(dialogs->Of("open").empty());

    // At rank 3 the same card opens the quantity purchase with its goods.
    Rank(300);
    store->UpdateView();
    // UpdateView reuses the card, so the pointer taken before the rank change still leads to the
    // right one. With the rank reached, the quota text is back.
    EXPECT_EQ(TextOf(card->_txtLimit), "0/5");
    ASSERT_TRUE(PressShown(ui, card->_btnBuy->GameObject()));
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at(0), "UIMultiPayDialog");
    EXPECT_FALSE(opened[0].needwait);
    ASSERT_TRUE(opened[0].context.has_value());
    // The pointer form of any_cast gives null for another type and does not throw, so a wrong
    // context fails the next assertion. The type must match exactly, shared pointer included.
    const auto* goods = std::any_cast<std::shared_ptr<JCShopData>>(&opened[0].context->customContex);
    ASSERT_TRUE(goods && *goods);
    EXPECT_EQ((*goods)->id, 1101);
}

TEST_F(UIMultiStoreDialogTest, ASlotWithoutALocalRowLogsAndKeepsTheCard) {
    ASSERT_NE(OpenStore("100"), nullptr);
    UIMultiStoreItem* card = Cards().at(0);
    // Goods and price are noted before the call, to show afterwards that the card kept both.
    const int32_t shown = card->Config()->id;
    const std::string price = TextOf(card->_txtCost);
    ASSERT_TRUE(SetDebugSwitch(true));
    // The capture must exist before SetConfig runs, or the line would be missed.
    eng::test::LogCapture logs;
    // Both records are null, as for a slot whose config row cannot be found. The card logs and
    // leaves early, so it neither changes nor turns.
    card->SetConfig(nullptr, nullptr, true);
    EXPECT_TRUE(logs.Contains("config is null!!!"));
    EXPECT_EQ(card->Config()->id, shown);
    EXPECT_EQ(TextOf(card->_txtCost), price);
    EXPECT_FALSE(card->IsFlipping());
    EXPECT_TRUE(SetDebugSwitch(false));
}

}  // namespace
}  // namespace wendle::test
