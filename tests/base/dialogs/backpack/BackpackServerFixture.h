// Test support of the backpack tests against the local server: the backpack scenario's login with
// the item store and the map buffs plugged in, and the extra item rows the pop-ups use.
#pragma once

#include <memory>
#include <string>

#include "app/ports/StoreMgrPort.h"
#include "base/dialogs/backpack/BackpackFixture.h"
#include "base/MapBuffMgr.h"
#include "config/items/JCSource.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "guide/tutorial/GuideMgr.h"
#include "launcher/UISystem.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {

// Brings a client up to a logged-in state against the local server, with config rows, ports and
// managers in place, for the tests derived from it. The order in the constructor matters: config
// and ports come first, then the managers are plugged into the login steps, and then the server
// starts and the login runs. A derived constructor therefore builds its widgets on data that has
// already arrived. Tests read requests through net, and the destructor takes back the process-wide
// hooks.
class BackpackServerTest : public BackpackTest {
protected:
    BackpackServerTest() {
        JCManager::Instance()->AddConfig<JCNonCombatBuff>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "non_combat_buff.json",
            JCManager::EncodeAsset(
                R"({"non_combat_buff": {"301": {"id": 301, "buff_type": 1, "buff_args": [2, 2]}}})")));
        DialogsPort::Install(dialogs);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        texts.texts = {{"ui_backpack_10", "chosen {0}"},
                       {"sp_item_text_4", "fill {0}?"},
                       {"sp_item_text_10", "got {0}"},
                       {"r1_label", "coin"}};
        // Goods 1501 costs 50 of item 4109, the price a test meets when it composes a hero from 30
        // and then from 50 pieces.
        AddTable<JCShop>("shop.json", R"({"shop": {"1501": {"id": 1501, "group": 15,
            "rewards": [{"type": 3, "id": 7001, "number": 1}], "cost": {"type": 1, "id": 4109, "number": 50}}}})");
        // Each row takes another path through a jump: a goto of 3, a dialog name that has no
        // class, and a known dialog whose layout name leads out of the package.
        AddTable<JCSource>("source.json", R"({"source": {
            "1": {"id": 1, "extraData": {"name": "src_1", "gotoType": "3"}},
            "2": {"id": 2, "extraData": {"name": "src_2", "gotoType": "1", "uiName": "NoSuchDialog"}},
            "3": {"id": 3, "extraData": {"name": "src_3", "gotoType": "1", "uiName": "UIUseResCard",
                                         "uiResName": "../../secret"}}}})");
        StoreMgr::InstallPort();
        // The subscription is kept in a member, so it lasts through LogIn below and through the
        // test body.
        logins.push_back(StoreMgr::Instance()->PlugInto(GameConnector::Instance()->LoginSteps()));
        net.Plug<PropMgr>();
        net.Plug<MapBuffMgr>();
        // A gtest ASSERT returns from the function and cannot be used in a constructor, so a
        // failed start is reported by EXPECT and the test body still runs.
        EXPECT_TRUE(net.Start("backpack.json"));
        EXPECT_TRUE(net.LogIn());
    }

    template <class Table>
    static void AddTable(const char* file, const char* rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    /// The launcher's two-button pop-up needs the UI root it loads under.
    void MakeUISystem() {
        eng::SceneObject* root = eng::SceneObject::Create("UISystem");
        root->AddComponent<UISystem>();
    }

    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }

    // The installs are process-wide and would otherwise carry over into the next test.
    ~BackpackServerTest() override {
        DialogsPort::Install(nullptr);
        StoreMgrPort::Install(nullptr);
        PropData::InstallHeroComposedCost(nullptr);
    }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    // Members are destroyed in reverse order, so the subscriptions in logins go before net.
    LocalServerLogin net{h};
    std::vector<eng::Subscription> logins;
};

}  // namespace wendle::test
