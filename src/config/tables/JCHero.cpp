// The hero table's row list and look-up, the hero row's derived members and reads, and the star cost items.
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/TableReads.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// Prepares the hero rows and serves look-ups and derived values from them. UpdateData runs
// UpdateAttr on each non-null row and lists it in _heros; GetItem searches that list, so no row is
// found before UpdateData has run. The view range and repair reads use members handled by
// UpdateAttr and give 0 while those are null. Star cost items and the type icon are made at the
// first read and then kept in their object.
std::shared_ptr<JCItemData> CostItem(EType type, int32_t number) {
    auto item = std::make_shared<JCItemData>();
    item->type = static_cast<int32_t>(type);
    item->number = number;
    return item;
}

}  // namespace

std::shared_ptr<JCItemData> JCHeroStarCosts::CoinCost() const {
    // The amount is taken from coin when the item is first built; a change of coin after that does
    // not reach the kept item.
    if (!coinCost_) {
        coinCost_ = CostItem(EType::TYPE_R1, coin);
    }
    return coinCost_;
}

std::shared_ptr<JCItemData> JCHeroStarCosts::HonorCost() const {
    if (!honorCost_) {
        honorCost_ = CostItem(EType::TYPE_HERO_HONOR, honor);
    }
    return honorCost_;
}

void JCHeroData::UpdateAttr() {
    tables::Derive(maxSpeed, MaxSpeed);
    tables::Derive(hp, HP);
    tables::Derive(viewRange, ViewRange);
    tables::Derive(attackRange, AttackRange);
    tables::Derive(damage, Damage);
    tables::Derive(repairTime, RepairTime);
    tables::Derive(extra_buff, ExtraBuff);
}

int32_t JCHeroData::GetViewRangeValue(int32_t level) const {
    return ViewRange ? tables::Clamped(*ViewRange, level) : 0;
}

int64_t JCHeroData::GetRepairValue(int32_t index) const {
    // Callers pass the hero level: level 1 reads the first entry. Levels of 0 and below would
    // read before the list, so they read the first entry too.
    return RepairTime ? tables::Clamped(*RepairTime, static_cast<int64_t>(index) - 1) : 0;
}

std::string JCHeroData::GetExtraStr(const std::string& key) const {
    const std::string* text = extraData.Find(key);
    return text ? *text : std::string();
}

void JCHeroData::GetRecommendTalent(int32_t& talentId1, int32_t& talentId2) const {
    talentId1 = 0;
    talentId2 = 0;
    // A text that is no integer puts the id back to 0, so the result does not depend on what
    // TryInt leaves in its output.
    if (!tables::TryInt(GetExtraStr("talentID1"), talentId1)) {
        talentId1 = 0;
    }
    if (!tables::TryInt(GetExtraStr("talentID2"), talentId2)) {
        talentId2 = 0;
    }
}

std::string JCHeroData::Name() const { return LocalizationBridge::GetText("hero_name_" + std::to_string(id), true); }

std::string JCHeroData::TypeIcon() {
    if (typeIcon_.empty()) {
        switch (group) {
            case 8:
                typeIcon_ = "hero_feiji";
                break;
            case 7:
                typeIcon_ = "hero_tanke";
                break;
            case 6:
                typeIcon_ = "hero_shibing";
                break;
            // Other groups leave the icon empty, and the switch then runs again at the next call.
            default:
                break;
        }
    }
    return typeIcon_;
}

void JCHero::UpdateData() {
    // Without this, a second call would list every row twice.
    _heros.clear();
    for (auto& [id, row] : hero) {
        if (!row) {
            continue;
        }
        row->UpdateAttr();
        _heros.push_back(row);
    }
}

bool JCHero::GetItem(int32_t heroId, std::shared_ptr<JCHeroData>& item) const {
    for (const auto& row : _heros) {
        // The match is on the row's own id, not on its key in the hero map; the first match in
        // list order wins.
        if (row->id == heroId) {
            item = row;
            return true;
        }
    }
    // A miss clears whatever the caller's pointer held before.
    item = nullptr;
    return false;
}

}  // namespace wendle
