// Test support for the base store: the store dialog and its parts registered, local shop rows of groups 1, 3 and
// 5, a logged-in player on the local server's base-store scenario, and the dialogs, bag and screen lock recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/ui/PlayerDialogs.h"
#include "player/ui/UIStore.h"
#include "player/ui/UIStoreBuyItem.h"
#include "player/ui/UIStoreBuyList.h"
#include "player/ui/UIStoreMenuItem.h"
#include "player/ui/UIStoreMenuList.h"
#include "support/EchoTexts.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIContex.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// One goods row: id, group, credit price, quota rule, first reward.
inline std::shared_ptr<JCShopData> Goods(int32_t id, int32_t group, int64_t price, std::vector<int32_t> quota = {},
                                         int32_t rewardType = 21, int32_t lev = 0) {
    auto g = std::make_shared<JCShopData>();
    g->id = id;
    g->group = group;
    g->cost.type = 61;
    // The price is in the currency of cost type 61; the fixture gives the player 500 of
    // EType::TYPE_CREDIT to buy with.
    g->cost.number = price;
    g->quota_rule = std::move(quota);
    JCItemData reward;
    reward.type = rewardType;
    // The amount goes into both number fields, so a reader of either one finds 1000.
    reward.number = 1000;
    reward.i64Number = 1000;
    reward.lev = lev;
    g->rewards = {reward};
    g->extraData = std::make_shared<JCShowExtraData>();
    // The texts and the icon contain the row's id, so a test can tell from what is shown which row
    // a line was filled with. Row 301 gives "title_301".
    g->extraData->title = "title_" + std::to_string(id);
    g->extraData->describe = "desc_" + std::to_string(id);
    g->extraData->icon = "icon_" + std::to_string(id);
    return g;
}

// The constructor installs what the dialogs need, and SetUp logs in and then replaces the shop
// table. Tests open the store themselves, so they can still change counters or the credit before
// it is first drawn.
class StoreUiTest : public FrameworkTest {
protected:
    // A power of two, which a double holds exactly, so adding up many steps brings no rounding
    // error into the timers.
    static constexpr double kDt = 1.0 / 64;

    StoreUiTest() {
        texts.AnswerBridge();
        RegisterPlayerDialogs();
        // The members are built before this body runs, so locks already points to the fake being
        // installed.
        ScreenLockPort::Install(locks);
    }
    void SetUp() override {
        // A failed start or login ends SetUp here, before any table is installed.
        ASSERT_TRUE(net.Start("base-store.json"));
        ASSERT_TRUE(net.LogIn());
        auto shop = std::make_shared<JCShop>();
        // Group 1 as the server sends it, group 3 with a cooldown row (301) and a count-limited row (302), and
        // the VIP rows of group 5.
        for (int32_t id = 101; id <= 106; ++id) {
            // Prices rise with the id, from 10 for 101 to 60 for 106, so each row can be told by
            // its price.
            Local(*shop, Goods(id, 1, 10 * (id - 100)));
        }
        Local(*shop, Goods(301, 3, 20, {1, 5, 2, 3600}, 92));
        Local(*shop, Goods(302, 3, 20, {1, 2, 1, 60}, 91));
        Local(*shop, Goods(501, 5, 30, {}, 7, 1));
        Local(*shop, Goods(502, 5, 40, {}, 7, 2));
        // The lambda holds the table by shared pointer and keeps it alive after SetUp returns.
        // Each call hands out the same table, so the store reads these rows and not those of the
        // config.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        // Enough for any single row, the dearest being 60. A test about too little credit lowers
        // this before it buys.
        bag->owned[EType::TYPE_CREDIT] = 500;
    }
    // The ports are global, so each one is emptied here; otherwise the fakes of this test would
    // still be installed when the next one starts.
    void TearDown() override {
        BagMgrPort::Install(nullptr);
        ScreenLockPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    // Stores a copy of the row: changing the passed row afterwards does not reach the table, and a
    // second row with the same id replaces the first.
    static void Local(JCShop& shop, const std::shared_ptr<JCShopData>& row) { shop.shop.InsertOrAssign(row->id, *row); }

    /// Opens the store with `tabIndex` (none: no context) and waits, bounded, until it shows.
    UIStore* OpenStore(std::optional<int32_t> tab) {
        std::shared_ptr<UIContex> ctx;
        if (tab) {
            ctx = std::make_shared<UIContex>();
            ctx->tabIndex = *tab;
        }
        mgr->OpenUI<UIStore>(ctx, false);
        h.RunUntil([this] { return mgr->Get<UIStore>() && mgr->Get<UIStore>()->IsShow(); }, 60, kDt);
        // Null when the store was never created within the wait, so callers check the pointer
        // before using it.
        return mgr->Get<UIStore>();
    }
    // Writes the purchase counter into the player's data directly, with no purchase sent to the
    // server. For row 302 the key is "spc_302".
    static void Bought(int32_t id, int32_t value, int64_t lastTime) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        var->last_time = lastTime;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_" + std::to_string(id), var);
    }
    // True once the connector no longer waits for this command's reply; false when the pump gives
    // up first.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    /// The active rows of the goods page.
    static std::vector<UIStoreBuyItem*> ActiveRows(UIStore* store) {
        std::vector<UIStoreBuyItem*> out;
        for (const auto& r : store->BuyList()->Rows()) {
            // The list can hold rows that are switched off, so counting Rows() would not give the
            // number on show. The returned pointers belong to the store.
            if (r && r->GameObject().ActiveSelf()) {
                out.push_back(r.get());
            }
        }
        return out;
    }
    /// Presses the store menu's entry of category `type` through the presser; false (a test failure) when none
    /// shows.
    bool PressMenu(UIStore* store, EStoreItemType type) {
        for (const auto& item : store->MenuList()->_menuItems) {
            if (item && item->StoreType() == type) {
                return PressShown(ui, item->GameObject());
            }
        }
        ADD_FAILURE() << "no menu entry of category " << static_cast<int32_t>(type);
        return false;
    }
    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string("<none>"); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    template <class C>
    static bool Shown(const eng::Ref<C>& c) {
        // A reference to a scene object is asked directly, while a component is asked through its
        // GameObject. The branch has to be constexpr, because each half compiles just for its own
        // kind. Both look at the object's own flag and not at its parents.
        if constexpr (std::is_same_v<C, eng::SceneObject>) {
            return c && c->ActiveSelf();
        } else {
            return c && c->GameObject().ActiveSelf();
        }
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("tips")) {
            // The first text of each recorded call is the tip's wording; at() throws if a call
            // carries none, so a change in the recording is noticed.
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    EchoTexts texts{"T:"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeScreenLock> locks = std::make_shared<FakeScreenLock>();
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
