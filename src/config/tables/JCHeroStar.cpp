// The hero star table's derived bonus lists and the star bonus reads.
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {
namespace {

// A star index past the list reads the last bonus; no list gives 0.
int32_t Pick(const std::shared_ptr<std::vector<int32_t>>& list, int32_t star) {
    return list ? tables::Clamped(*list, star) : 0;
}

}  // namespace

// Both GetHeroStarAttr forms read the derived Battle lists, not the source lists, so UpdateData
// has to run before them; a null list reads as 0.
void JCHeroStarData::UpdateAttr() {
    tables::Derive(hpStar, BattleHpStar);
    tables::Derive(damageStar, BattleDamageStar);
    tables::Derive(rangestar, BattleRangesStar);
    tables::Derive(speedstar, BattleSpeedsStar);
}

void JCHeroStar::UpdateData() {
    for (auto& [id, row] : hero_star) {
        row.UpdateAttr();
    }
}

void JCHeroStar::GetHeroStarAttr(int32_t typeID, int32_t star, int32_t& hpAdd, int32_t& dmgAdd,
                                 int32_t& rangeAdd) const {
    // Set before the look-up, so a negative star or an unknown typeID gives three zeros.
    hpAdd = 0;
    dmgAdd = 0;
    rangeAdd = 0;
    // A negative star is treated like a missing row, because the clamped read would give it the
    // first bonus.
    const JCHeroStarData* row = star < 0 ? nullptr : hero_star.Find(typeID);
    if (!row) {
        return;
    }
    // With bonuses {10, 20, 35}, star 1 gives 20 and star 9 gives 35.
    hpAdd = Pick(row->BattleHpStar, star);
    dmgAdd = Pick(row->BattleDamageStar, star);
    rangeAdd = Pick(row->BattleRangesStar, star);
}

void JCHeroStar::GetHeroStarAttr(int32_t typeID, int32_t star, JCHeroStarCosts& cost) const {
    const JCHeroStarData* row = star < 0 ? nullptr : hero_star.Find(typeID);
    if (!row) {
        // Unlike the other form, a miss leaves cost as the caller passed it.
        return;
    }
    cost.hp = Pick(row->BattleHpStar, star);
    cost.damage = Pick(row->BattleDamageStar, star);
    // Range and speed keep the caller's values when the row has no such list, whereas hp and
    // damage are overwritten, with 0 if need be.
    if (row->BattleRangesStar) {
        cost.range = Pick(row->BattleRangesStar, star);
    }
    if (row->BattleSpeedsStar) {
        cost.speed = Pick(row->BattleSpeedsStar, star);
    }
}

}  // namespace wendle
