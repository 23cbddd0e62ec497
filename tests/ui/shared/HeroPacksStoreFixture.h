// Test support for the hero packs store's two screens: the goods rows of the three pack groups, the bundle price,
// the packs' task, the player's shop counters, the logged-in world with its port fakes, and reading a screen's
// widgets, buttons and cards.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test::hero_packs_store {

inline constexpr int32_t kHeroA = 1101;
inline constexpr int32_t kHeroB = 1102;

/// One goods row of pack group `group` for `hero`: full price `cost` in credits, cut to `discount` (0: no cut), two
/// rewards.
inline std::string Row(int32_t id, int32_t group, int32_t hero, int32_t cost, int32_t discount = 0) {
    const std::string i = std::to_string(id);
    return "\"" + i + "\":{\"id\":" + i + ",\"group\":" + std::to_string(group) +
           R"(,"quota_rule":[0,1],"group_quota_rule":[0,1],"cost":{"type":61,"number":)" + std::to_string(cost) +
           "},\"discount_price\":" + std::to_string(discount) + ",\"hero_id\":" + std::to_string(hero) +
           R"(,"rewards":[{"type":21,"number":5},{"type":21,"number":6}],"extraData":{"title":"pack_)" + i + "\"}}";
}

/// The shop table of `rows`, in place of the one before.
inline void Shops(const std::vector<std::string>& rows) {
    std::string json = R"({"shop":{)";
    for (size_t i = 0; i < rows.size(); ++i) {
        json += (i ? "," : "") + rows[i];
    }
    auto table = eng::json::ParseRecord<JCShop>(json + "}}");
    ASSERT_TRUE(table) << table.error();
    std::shared_ptr<JCShop> shop = *table;
    StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
}

/// The normal table of `json` (the bundle price is its `shopherogiftcost`).
inline void Normal(const std::string& json) {
    JCManager::Instance()->AddConfig<JCNormal>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(JCNormal::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// The player's shop counter `key` at `value`.
inline void SetVar(const std::string& key, int32_t value) {
    auto var = std::make_shared<CJsonVar>();
    var->value = value;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, var);
}

/// The hero packs' task 9301 in `state`, as the server holds it.
inline void PacksTask(int32_t state) {
    auto quest = std::make_shared<JCQuest>();
    JCQuestData q;
    q.id = 9301;
    q.groupId = 103;
    q.progress = 1;
    q.extraData = std::make_shared<JCQuestExtraData>();
    q.extraData->subGroup = "1";
    q.extraData->index = "1";
    quest->quest.InsertOrAssign("9301", q);
    auto normal = std::make_shared<JCNormal>();
    TaskMgr::Instance()->SetTableSource([quest, normal] { return TaskMgr::Tables{quest, normal}; });
    auto held = std::make_shared<CJsonQuest>();
    held->id = 9301;
    held->group = 103;
    held->progress = state == 0 ? 0 : 1;
    held->state = state;
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->quests.InsertOrAssign(9301, held);
    TaskMgr::Instance()->InitConfig();
}

/// The store's world: logged in to the local server's hero offers, the recharge and dialogs fakes installed; the
/// ports go back to their defaults with it.
struct StoreWorld {
    explicit StoreWorld(eng::test::EngineHarness& h) : net(h) {}
    StoreWorld(const StoreWorld&) = delete;
    StoreWorld& operator=(const StoreWorld&) = delete;
    ~StoreWorld() {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    /// Logs in, then sets the store up at server time `now`: 5000 credits in the bag fake, the goods `rows`, hero A
    /// chosen. A failure is the test's.
    void Start(int64_t now, const std::vector<std::string>& rows) {
        ASSERT_TRUE(net.Start("hero-offers.json"));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(now);
        bag->owned[EType::TYPE_CREDIT] = 5000;
        Shops(rows);
        StoreMgr::Instance()->SetChoiceHeroID(kHeroA);
    }

    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net;
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

/// The widget `name` of `screen`'s layout as `C` (its object by default); null without the screen or the widget.
template <class C = eng::SceneObject>
C* Widget(const eng::Component* screen, const char* name) {
    UILink* link = screen ? screen->GameObject().GetComponent<UILink>() : nullptr;
    if (!link) {
        return nullptr;
    }
    if constexpr (std::is_same_v<C, eng::SceneObject>) {
        return link->Get(name);
    } else {
        return link->Get<C>(name);
    }
}

/// The text of `name`; "(none)" without it.
inline std::string TextOf(const eng::Component* screen, const char* name) {
    eng::Text* t = Widget<eng::Text>(screen, name);
    return t ? t->text() : "(none)";
}

/// Whether `button` can be pressed and is not greyed; its grey effect must be there.
inline bool Usable(const eng::Component* screen, const char* button) {
    eng::Button* b = Widget<eng::Button>(screen, button);
    GrayGraphics* g = Widget<GrayGraphics>(screen, button);
    EXPECT_NE(g, nullptr);
    return b && b->interactable() && g && !g->IsGray();
}

/// The card of pack group `group` on `screen` (the store's dialog or page); null without it.
template <class Screen>
UIHeroPacksStoreItem* Card(const Screen& screen, int32_t group) {
    const auto& dic = screen.PacksDic();
    auto it = dic.find(group);
    return it == dic.end() ? nullptr : it->second.get();
}

}  // namespace wendle::test::hero_packs_store
