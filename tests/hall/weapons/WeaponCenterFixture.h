// Test support for the weapon center: small building, weapon, lottery, shop and item tables, a
// player logged in to the local server's weapon-center scenario, the dialog framework, texts
// that name their keys, and the dialog opened through the dialog manager.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "app/ports/StoreMgrPort.h"
#include "base/buildings/BuildingMgr.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "guide/tutorial/GuideMgr.h"
#include "hall/weapons/UIWeaponCenter.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakePlayerServices.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIWaiting.h"

namespace wendle::test {

// The base centre and the weapon center, whose level-2 capacity is 3.
inline constexpr const char* kWcBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "42": {"id": 42, "model": 42, "capacity": [2, 3], "costs": [{"time": 10}]}
}})";

// Three weapons of group 1 and one of group 2, each with the same ten levels for every quality.
inline std::string WcWeaponRows() {
    const std::string exp = "[0, 100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500]";
    const std::string add = "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]";
    auto table = [](const std::string& list) {
        std::string out;
        for (int q = 1; q <= 5; ++q) {
            out += std::string(q > 1 ? ", " : "") + "\"" + std::to_string(q) + "\": " + list;
        }
        return "{" + out + "}";
    };
    std::string rows;
    for (const auto& [id, group] : {std::pair{4101, 1}, std::pair{4102, 1}, std::pair{4103, 1}, std::pair{4201, 2}}) {
        rows += std::string(rows.empty() ? "" : ", ") + "\"" + std::to_string(id) +
                "\": {\"id\": " + std::to_string(id) + ", \"group\": " + std::to_string(group) +
                ", \"ability\": 7, \"add\": " + table(add) + ", \"exp\": " + table(exp) + "}";
    }
    return "{\"weapon\": {" + rows + "}}";
}

// The free draw (one a day), the three paid draws and two card draws paid with cards 4102 and 4103.
inline constexpr const char* kWcLotteryRows = R"({"lottery": {
    "101": {"id": 101, "group": 3, "quotaRule": [0, 1, 1, 86400]},
    "102": {"id": 102, "group": 3, "cost": {"type": 61, "number": 100}},
    "103": {"id": 103, "group": 3, "cost": {"type": 61, "number": 900}},
    "104": {"id": 104, "group": 3, "cost": {"type": 61, "number": 4000}},
    "402": {"id": 402, "group": 4, "cost": {"type": 1, "id": 4103, "number": 1}},
    "401": {"id": 401, "group": 4, "cost": {"type": 1, "id": 4102, "number": 1}}
}})";

/// The exchange shop: `n` offers of cards 4101, 4102, ... at rising score thresholds.
inline std::string WcShopRows(int n) {
    const int prices[] = {100, 300, 600, 1000, 2000, 4000, 8000};
    std::string rows;
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(4001 + i);
        rows += std::string(rows.empty() ? "" : ", ") + "\"" + id + "\": {\"id\": " + id +
                ", \"group\": 13, \"cost\": {\"type\": 80, \"number\": " + std::to_string(prices[i]) +
                "}, \"rewards\": [{\"type\": 1, \"id\": " + std::to_string(4101 + i) + ", \"number\": 1}]}";
    }
    return "{\"shop\": {" + rows + "}}";
}

inline constexpr const char* kWcPropRows = R"({"prop": {
    "4101": {"id": 4101, "type": 1, "quality": 1}, "4102": {"id": 4102, "type": 1, "quality": 2},
    "4103": {"id": 4103, "type": 1, "quality": 3}, "4104": {"id": 4104, "type": 1, "quality": 4},
    "4105": {"id": 4105, "type": 1, "quality": 5}, "4106": {"id": 4106, "type": 1, "quality": 5},
    "4107": {"id": 4107, "type": 1, "quality": 5}
}})";

class WeaponCenterTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 64;

    WeaponCenterTest() {
        texts.AnswerBridge();
        texts.texts = {{"wc_t13", "Lv{0}"},
                       {"wc_tip4", "{0} +{1}"},
                       {"wc_t6", "{0} x{1}"},
                       {"wc_t2", "{0} in {1}"},
                       {"wc_descriptin6", "free {0}"},
                       {"wc_descriptin4", "Now:"},
                       {"wc_descriptin5", "Next:"},
                       {"wc_t10", "Cur:"},
                       {"wc_t11", "Up:"}};
    }

    void SetUp() override { Prepare(5); }

    /// Installs the tables (with `offers` exchange offers) and logs in.
    void Prepare(int offers) {
        Add<JCBuilding>("building.json", kWcBuildingRows);
        Add<JCWeapon>("weapon.json", WcWeaponRows());
        Add<JCLottery>("lottery.json", kWcLotteryRows);
        Add<JCShop>("shop.json", WcShopRows(offers));
        Add<JCProp>("prop.json", kWcPropRows);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("weapon-center.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<WeaponMgr>();
        ASSERT_TRUE(net.LogIn());
        weapons = WeaponMgr::Instance();
    }

    template <class T>
    static void Add(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<T>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    /// Opens the dialog on `tab` (none: no context) and waits for that tab's page.
    UIWeaponCenter* OpenCenter(const UIContex* ctx = nullptr) {
        std::shared_ptr<UIContex> c = ctx ? std::make_shared<UIContex>(*ctx) : nullptr;
        const int32_t tab = ctx ? ctx->tabIndex : 0;
        mgr->OpenUI<UIWeaponCenter>(c);
        Until([this, tab] { return Page(tab) != nullptr; });
        return mgr->Get<UIWeaponCenter>();
    }
    /// The loaded page of a tab, or null.
    UIAttach* Page(int32_t tab) const {
        UIWeaponCenter* dlg = mgr->Get<UIWeaponCenter>();
        if (!dlg) {
            return nullptr;
        }
        auto it = dlg->FunAttach().find(tab);
        return it == dlg->FunAttach().end() ? nullptr : it->second.get();
    }
    template <class T>
    T* PageAs(int32_t tab) const {
        return dynamic_cast<T*>(Page(tab));
    }

    void Run(double seconds) { h.RunFor(seconds, kDt); }
    bool Until(const std::function<bool()>& pred, int frames = 320) { return h.RunUntil(pred, frames, kDt); }
    /// Waits for the server's traffic.
    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }

    /// The text of the tip on show ("" without one).
    static std::string Tip() { return UIPopupTips::tips(); }
    /// Sets a player variable, as a push would.
    static void SetVar(const std::string& key, int32_t value, int64_t lastTime) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->last_time = lastTime;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    /// Sets the count of the owned stack 61 (cards 4103).
    static void SetCards(int32_t count) {
        if (auto stack = PropMgr::Instance()->GetPropData(61)) {
            auto record = std::make_shared<CJsonProps>(*stack->SvrData());
            record->count = count;
            stack->SetServerData(record);
        }
    }

    EchoTexts texts{"T:"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    eng::test::UiDriver ui{h};
    WeaponMgr* weapons = nullptr;
};

}  // namespace wendle::test
