// The equipment manager's exclusive-equipment operations: level rows, activation level, weekly
// upgrade counts and the pieces of a hero type.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {

namespace {

/// The player variable counting this week's upgrades under `kWeekUpgradesKey`.
constexpr const char* kWeekVar = "g_week";
constexpr int32_t kWeekUpgradesKey = 6;

// The pointer outlives the local handle because the config manager holds the table for the run. It
// is null when the constants table is absent, and the callers below then use 0 as their limit.
const JCNormalData* Normal() {
    const auto normal = JCManager::Instance()->GetConfig<JCNormal>();
    return normal ? &normal->normal : nullptr;
}

}  // namespace

void HeroEquipMgr::_InitSpecialEquipLvConfig() {
    _specialEquipLvCfg = JCManager::Instance()->GetConfig<JCHeroEquipSpecialLv>();
}

std::shared_ptr<const JCHeroEquipSpecialLv> HeroEquipMgr::SpecialEquipLvTable() {
    // The table is fetched on first use. A failed fetch leaves the member null, so the next call
    // tries again.
    if (!_specialEquipLvCfg) {
        _InitSpecialEquipLvConfig();
    }
    return _specialEquipLvCfg;
}

void HeroEquipMgr::GetSpecialEquipLvData(int32_t heroId, std::vector<const JCHeroEquipSpecialLvData*>& lvCfg) {
    if (const auto table = SpecialEquipLvTable()) {
        table->GetLvCfg(heroId, lvCfg);
    } else {
        // The caller's list is emptied here, so a piece that refills its rows can't keep pointers
        // from an earlier fill.
        lvCfg.clear();
    }
}

bool HeroEquipMgr::CheckHeroSpActive(int32_t heroId) const {
    const JCNormalData* normal = Normal();
    const int32_t limit = normal ? normal->equipSpecialHeroLevLimit : 0;
    return HeroMgr::Instance()->GetHeroMaxLvByTypeId(heroId) >= limit;
}

int32_t HeroEquipMgr::GetSpWeekTotalTimes() const {
    const JCNormalData* normal = Normal();
    return normal ? normal->equipSpecialWeekUpgradeLimit : 0;
}

int32_t HeroEquipMgr::GetSpWeekRemainTimes() const {
    const int32_t total = GetSpWeekTotalTimes();
    const std::shared_ptr<CJsonVar> week = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(kWeekVar);
    // Without the weekly variable or its values nothing counts as used, so the full limit remains,
    // with a negative limit raised to 0.
    if (!week || !week->values) {
        return std::max(total, 0);
    }
    const int32_t* used = week->values->Find(kWeekUpgradesKey);
    // The subtraction is done in 64 bits so that extreme counts can't overflow, and the result is
    // then clamped. With a limit of 10, 3 used leaves 7, while 12 used gives -2 and is reported as
    // 0.
    const int64_t left = int64_t{total} - (used ? *used : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

std::shared_ptr<JCHeroEquipSpecialData> HeroEquipMgr::GetHeroSpecialCfg(int32_t cfgId) const {
    JCHeroEquipSpecialData* row = _equipsSpecialCfg ? _equipsSpecialCfg->equip_special.Find(cfgId) : nullptr;
    // The returned pointer addresses the row but shares ownership of the whole table, so a piece
    // that keeps its row also keeps the table loaded.
    return row ? std::shared_ptr<JCHeroEquipSpecialData>(_equipsSpecialCfg, row) : nullptr;
}

HeroEquipMgr::SpecialPtr HeroEquipMgr::CreateSpecialEquipData(int64_t id, std::shared_ptr<CJsonHeroEquip> svrData) {
    // The key of an exclusive piece is its hero type id.
    const auto hero = HeroMgr::Instance()->GetHeroConfig(static_cast<int32_t>(id));
    if (!hero) {
        return nullptr;
    }
    // Unlike the placeholder in GetHeroSpecialEquip, a piece made here must have its row: an
    // unknown hero type or a missing row gives null.
    auto row = GetHeroSpecialCfg(hero->special_equip_id);
    return row ? std::make_shared<HeroSpecialEquipData>(id, std::move(row), std::move(svrData)) : nullptr;
}

HeroEquipMgr::SpecialPtr HeroEquipMgr::GetHeroSpecialEquip(int32_t heroID) {
    SpecialPtr owned;
    // The search compares the piece's hero type rather than the map key and runs to the end, so a
    // later match replaces an earlier one.
    for (const auto& [key, piece] : _specialEquip) {
        if (piece->HeroTypeId() == heroID) {
            owned = piece;
        }
    }
    if (owned) {
        return owned;
    }
    const auto hero = HeroMgr::Instance()->GetHeroConfig(heroID);
    // The int32_t third argument picks the constructor that takes a hero type, which loads the
    // level rows although there is no record. The row may be null here, so callers still get an
    // object.
    auto placeholder =
        std::make_shared<HeroSpecialEquipData>(0, hero ? GetHeroSpecialCfg(hero->special_equip_id) : nullptr, heroID);
    placeholder->SetHeroID(heroID);
    return placeholder;
}

}  // namespace wendle
