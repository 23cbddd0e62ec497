// The turret, super-trap and super-weapon dialogs' tests: the dialog framework over a login against the local
// server's super-units scenario, with small turret and trap tables and the managers they read plugged in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/ports/FakeVipMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/UIConsumeItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// Logged in on "super-units.json" with the server clock at the scenario's time.
class SuperUnitsTest : public PopupTest {
protected:
    static constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"
    static constexpr int64_t kPlatform = 60;            // turret 1: type 310 at 15, idle
    static constexpr int64_t kBusyPlatform = 61;        // turret 2: 311 at 1, being replaced by 312 at 2
    static constexpr int64_t kEmptyTrapBase = 70;       // level 3, no trap
    static constexpr int64_t kTrapBase = 71;            // level 3, trap 3: type 501 at 1
    static constexpr int64_t kHourCardStack = 77;       // two of item 4107
    static constexpr int64_t kFactory = 80;             // the super-weapon factory, level 1: rate 0.2, 30 storage
                                                        // and 2 carry places; 3 of unit 701 owned

    /// `n` copies of `v` as a JSON list body.
    static std::string Repeat(const std::string& v, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += (i ? ", " : "") + v;
        }
        return out;
    }

    void SetUp() override {
        AddRows<JCBuilding>("building.json", R"({"building": {
            "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
            "10": {"id": 10, "model": 10, "costs": [{"time": 600}, {"time": 600}]},
            "51": {"id": 51, "model": 51, "costs": [{"time": 10}, {"time": 10}, {"time": 10}]},
            "50": {"id": 50, "model": 50, "speedRate": [0.2], "superWeaponCap1": [30], "superWeaponCap2": [2],
                   "costs": [{"time": 10}]}}})");
        // Turrets (group 5): 310 and 312 of 30 levels, 311 of 10, 313 blocked. 312 costs 100 r1 more than the
        // wallet holds. Traps (group 13): 501, 502 needing a level-5 trap base, 503 without research.
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "310": {"id": 310, "model": 310, "group": 5, "upgradeTime": [)" +
                                         Repeat("60", 30) + R"(], "productionTime": [)" + Repeat("600", 30) +
                                         R"(], "productionCostR1": [)" + Repeat("100", 30) +
                                         R"(], "productionCostR2": [)" + Repeat("50", 30) + R"(]},
            "311": {"id": 311, "model": 311, "group": 5, "upgradeTime": [)" +
                                         Repeat("60", 10) +
                                         R"(], "productionTime": [600], "productionCostR1": [100],
                    "productionCostR2": [50]},
            "312": {"id": 312, "model": 312, "group": 5, "upgradeTime": [)" +
                                         Repeat("60", 30) + R"(], "productionTime": [600, 1200, )" +
                                         Repeat("1800", 28) + R"(], "productionCostR1": [)" + Repeat("5100", 30) +
                                         R"(], "productionCostR2": [)" + Repeat("10", 30) + R"(]},
            "313": {"id": 313, "model": 313, "group": 5, "blocked": true, "upgradeTime": [60],
                    "productionTime": [600], "productionCostR1": [1], "productionCostR2": [1]},
            "501": {"id": 501, "model": 501, "group": 13, "superWeaponLimit": 1, "upgradeTime": [)" +
                                         Repeat("60", 20) + R"(], "productionTime": [900],
                    "productionCostR1": [100], "productionCostR2": [20], "productionCostR5": [5],
                    "productionCostR6": [6]},
            "502": {"id": 502, "model": 502, "group": 13, "superWeaponLimit": 5, "upgradeTime": [)" +
                                         Repeat("60", 20) + R"(], "productionTime": [)" + Repeat("900", 20) +
                                         R"(], "productionCostR1": [)" + Repeat("9000", 20) +
                                         R"(], "productionCostR2": [)" + Repeat("1", 20) + R"(]},
            "503": {"id": 503, "model": 503, "group": 13, "upgradeTime": [60], "productionTime": [900],
                    "productionCostR1": [1], "productionCostR2": [1]},
            "701": {"id": 701, "model": 701, "group": 12, "storage": 1, "order": 1, "upgradeTime": [60, 60],
                    "productionTime": [100], "productionCostR1": [100], "productionCostR2": [0]},
            "702": {"id": 702, "model": 702, "group": 12, "storage": 1, "order": 2, "upgradeTime": [60],
                    "productionTime": [100], "productionCostR1": [100], "productionCostR2": [0]},
            "703": {"id": 703, "model": 703, "group": 12, "storage": 1, "order": 3, "upgradeTime": [60],
                    "productionTime": [1000], "productionCostR1": [10], "productionCostR2": [10]}}})");
        AddRows<JCSuperWeapon>("super_weapon.json", R"({"super_weapon": {
            "701": {"id": 701, "level": 1}, "702": {"id": 702, "level": 1}, "703": {"id": 703, "level": 1}}})");
        // 304: unit production runs twice as fast from 1,000 s after the scenario's time.
        AddRows<JCNonCombatBuff>("non_combat_buff.json", R"({"non_combat_buff": {
            "304": {"id": 304, "buff_type": 4, "buff_args": [2, 2]}}})");
        // The two speed-up cards.
        AddRows<JCProp>("prop.json", R"({"prop": {"4106": {"id": 4106, "type": 1, "quality": 5},
            "4107": {"id": 4107, "type": 1, "quality": 5}}})");
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("super-units.json"));
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<AcademyMgr>();
        net.Plug<MapBuffMgr>();
        net.Plug<TurretsMgr>();
        net.Plug<SuperTrapMgr>();
        net.Plug<PropMgr>();
        net.Plug<SuperWeaponMgr>();
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kServerTime);
    }

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    static std::shared_ptr<BuildingData> Building(int64_t id) { return BuildingMgr::Instance()->GetBuilding(id); }
    static int64_t R1() { return BagMgr::Instance()->GetGoodsCount(EType::TYPE_R1, 0); }

    /// Sets the research level of `type` and sends the research push's end event.
    static void SetResearch(int32_t type, int32_t level) {
        if (auto data = AcademyMgr::Instance()->GetAcademyData(type)) {
            data->SetLevel(level);
        }
        CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    }

    /// Four star pictures named "star0".."star3" (the empty star, then the tiers).
    static std::array<eng::SpritePtr, 4> StarSprites() {
        std::array<eng::SpritePtr, 4> out;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] = std::make_shared<eng::Sprite>();
            out[i]->name = "star" + std::to_string(i);
        }
        return out;
    }
    static std::string SpriteOf(const eng::Image* i) { return i && i->sprite() ? i->sprite()->name : ""; }

    /// The shown stars of a row, by picture name ("" for one without a picture).
    template <class Row>
    static std::vector<std::string> ShownStars(const Row& stars) {
        std::vector<std::string> out;
        for (const auto& s : stars) {
            if (s && s->GameObject().ActiveSelf()) {
                out.push_back(SpriteOf(s.get()));
            }
        }
        return out;
    }

    /// The texts of every pop-up message so far, each checked to be a warning.
    static std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const auto& [text, style] : PopupMessages()) {
            EXPECT_EQ(style, EMessageTipsStyle::WARING) << text;
            out.push_back(text);
        }
        return out;
    }

    /// Gives a cost line its texts, each in a group of its own (the layout synthesiser leaves them unset).
    static void BindCostTexts(UIConsumeItem* cost) {
        ASSERT_NE(cost, nullptr);
        for (auto [name, member] : std::vector<std::pair<std::string, eng::Ref<eng::Text> UIConsumeItem::*>>{
                 {"txtTime", &UIConsumeItem::txtTime},
                 {"txtR1", &UIConsumeItem::txtR1},
                 {"txtR2", &UIConsumeItem::txtR2},
                 {"txtR5", &UIConsumeItem::txtR5},
                 {"txtR6", &UIConsumeItem::txtR6}}) {
            eng::SceneObject* group = eng::SceneObject::Create("go" + name, &cost->GameObject());
            eng::SceneObject* t = eng::SceneObject::Create(name, group);
            cost->*member = t->AddComponent<eng::Text>();
            (cost->*member)->SetRaycastTarget(false);  // over the dialog's buttons, it must not take their presses
        }
    }

    /// A few rounds of traffic between frames, for a request that ought not to go.
    void Settle() {
        int rounds = 0;
        net.Pump([&rounds] { return ++rounds > 10; });
    }

    bool WaitSent(const char* command, size_t n) {
        return net.Pump([&] { return net.Sent(command) >= n; });
    }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
};

}  // namespace wendle::test
