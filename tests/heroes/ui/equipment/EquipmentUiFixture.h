// Shared set-up of the equipment screen tests: the equipment tables, the item lookups, and the player's pieces
// given as the equipment push gives them, with their attributes.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "heroes/equipment/EquipmentRows.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle::test {

/// The hero screen fixture with the equipment tables of `AddEquipmentRows`.
class EquipmentUiTest : public HeroUiTest {
protected:
    EquipmentUiTest() : EquipmentUiTest(nullptr) {}
    /// With these suit rows instead of the shared ones (the first table of a kind entered is kept).
    explicit EquipmentUiTest(const char* suitRows) {
        if (suitRows) {
            AddRows<JCHeroEquipSuit>("equip_suit.json", suitRows);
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

}  // namespace wendle::test
