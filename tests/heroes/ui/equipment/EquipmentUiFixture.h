// Shared set-up of the equipment screen tests: the equipment tables, the item lookups, the player's pieces given
// as the equipment push gives them, with their attributes, and the local server's equipment scenario.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingMgr.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {

/// The shared equipment rows and a White part 1 (951) and a Green part 2 (952), for a test's `enterFirst`.
inline void EnterLowQualityPieces() {
    std::string rows = EquipBaseRows();
    rows.erase(rows.size() - 2);
    rows += ", " + EquipRow(951, 0, 1, 0, 0) + ", " + EquipRow(952, 1, 2, 0, 0) + "}}";
    AddRows<JCHeroEquipBase>("equip_base.json", rows.c_str());
}

/// The hero screen fixture with the equipment tables of `AddEquipmentRows`.
class EquipmentUiTest : public HeroUiTest {
protected:
    /// `enterFirst` enters tables of a test's own before the shared ones (the first table of a kind entered is
    /// kept).
    explicit EquipmentUiTest(void (*enterFirst)() = nullptr) {
        if (enterFirst) {
            enterFirst();
        }
        AddEquipmentRows();
        HeroItemLookups::Install();
    }

    /// One piece record: equipment row `type` at `level` and `star`, worn by `hero` (0: free), with secondary
    /// attributes of these ability rows (each worth 10 x its position + 10).
    static std::shared_ptr<CJsonHeroEquip> Record(int64_t id, int32_t type, int32_t level, int32_t star, int64_t hero,
                                                  const std::vector<std::pair<int32_t, int32_t>>& secondary = {}) {
        auto r = std::make_shared<CJsonHeroEquip>();
        r->id = id;
        r->type = type;
        r->level = level;
        r->star = star;
        r->building_id = hero;
        if (!secondary.empty()) {
            r->sec_attr = std::make_shared<HeroEquipData::AttrMap>();
            int32_t value = 10;
            for (const auto& [abilityRow, effect] : secondary) {
                auto attr = std::make_shared<CJsonHeroEquipAttr>();
                attr->ability_id = abilityRow;
                attr->ability = effect;
                attr->value = value;
                value += 10;
                r->sec_attr->InsertOrAssign(abilityRow * 100 + value, attr);
            }
        }
        return r;
    }
    /// Gives the player these pieces.
    static void GivePieces(const std::vector<std::shared_ptr<CJsonHeroEquip>>& pieces) {
        HeroEquipMgr::EquipRecords records;
        for (const auto& p : pieces) {
            records.InsertOrAssign(p->id, p);
        }
        HeroEquipMgr::Instance()->UpdateHeroEquip(records);
    }
    static std::shared_ptr<HeroEquipData> Piece(int64_t id) { return HeroEquipMgr::Instance()->GetHeroEquipData(id); }
};

/// The equipment screens against the local server's "hero-equip.json": hero 1001 (type 6010, level 50, its
/// exclusive piece at level 12) wears 2001 (part 1, level 2, star 2) and 2003 (part 3); hero 1002 wears 2002
/// (part 2, star 1); the free pieces are a Purple part 2, Gold parts 3 and 4 (2004 of suit 1) and Blue parts 1.
/// Hero 1003 wears nothing.
class EquipmentServerTest : public EquipmentUiTest {
protected:
    explicit EquipmentServerTest(void (*enterFirst)() = nullptr) : EquipmentUiTest(enterFirst) {}
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-equip.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        UIPopupMessage::Clear(true);
    }
    /// The messages shown or waiting, each as "text/style".
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        const auto add = [&out](const UIPopupMessage::Item& item) {
            out.push_back(item->Msg + "/" + std::to_string(static_cast<int>(item->Style)));
        };
        const std::vector<UIPopupMessage::Item> all = UIPopupMessage::AllMessages();
        std::for_each(all.begin(), all.end(), add);
        return out;
    }
    /// Replaces one piece as the equipment push would.
    static void Push(const std::shared_ptr<CJsonHeroEquip>& record) {
        auto records = std::make_shared<HeroEquipMgr::EquipRecords>();
        records->InsertOrAssign(record->id, record);
        HeroEquipMgr::Instance()->OnHeroEquipUpdate(records, nullptr);
    }

    /// Pumps until no request of `command` waits for its answer.
    bool Idle(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    LocalServerLogin net{h};
};

}  // namespace wendle::test
