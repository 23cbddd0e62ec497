// The hero manager's training slots, top-five heroes, shared break level, break rows and the
// heroes that may train, be reset or be consumed.
#include <limits>
#include <utility>

#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {

namespace {

// Answers questions about the training state from three sources: the slot records in
// _ownHeroesShareLevel, the player variable kTopHeroesVar and the config maps of training and
// break rows. That one variable carries both the top heroes, in I64MapValues, and the shared break
// level, in value, so GetHeroTop feeds the list checks as well as GetDrillBreakLevel. The hero
// filters walk _ownHeros and combine HeroDrilling with IsTopHero.
constexpr int32_t kDrillGroup = 2;  // the shared (training) break levels

}  // namespace

// The search goes by the record's own id, not by the map key, so it walks the whole map; null
// means that no slot has this id.
HeroMgr::ShareLevelPtr HeroMgr::GetDrillFromSlot(int64_t id) const {
    for (const auto& [key, record] : _ownHeroesShareLevel) {
        if (record->id == id) {
            return record;
        }
    }
    return nullptr;
}

std::shared_ptr<CJsonVar> HeroMgr::GetHeroTop() const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // Until the player data is there the result is null, so callers test the pointer first and
    // then I64MapValues before they walk it.
    if (!player.PlayerData) {
        return nullptr;
    }
    return player.GetVar(kTopHeroesVar);
}

bool HeroMgr::CheckHeroTop() const {
    const auto top = GetHeroTop();
    // Needs at least five entries: four give false, five give true.
    return top && top->I64MapValues && top->I64MapValues->size() > 4;
}

bool HeroMgr::HeroDrilling(int64_t heroID) const {
    for (const auto& [key, record] : _ownHeroesShareLevel) {
        if (record->hero_id == heroID) {
            return true;
        }
    }
    return false;
}

// Reads I64MapValues without a check, so the caller must have made sure that the map is set.
bool HeroMgr::IsTopHero(const CJsonVar& top, int64_t heroId) const {
    for (const auto& [position, id] : *top.I64MapValues) {
        if (id == heroId) {
            return true;
        }
    }
    return false;
}

std::vector<HeroMgr::HeroPtr> HeroMgr::GetHeroCanDrill() const {
    std::vector<HeroPtr> heroes;
    const auto top = GetHeroTop();
    // Without the list no hero can be ruled out as a top hero, so the answer is no heroes rather
    // than all of them.
    if (!top || !top->I64MapValues) {
        return heroes;
    }
    for (const auto& [id, hero] : _ownHeros) {
        if (!IsTopHero(*top, hero->ID()) && !HeroDrilling(hero->ID())) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

std::vector<HeroMgr::HeroPtr> HeroMgr::GetHeroCanReset() const {
    std::vector<HeroPtr> heroes;
    for (const auto& [id, hero] : _ownHeros) {
        // Top heroes are not left out here, unlike in GetHeroCanDrill; a hero at level 1 is.
        if (!HeroDrilling(hero->ID()) && hero->Level() >= 2) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

std::vector<std::shared_ptr<const JCHeroTrainingSetData>> HeroMgr::GetTrainingSetData() const {
    std::vector<std::shared_ptr<const JCHeroTrainingSetData>> rows;
    rows.reserve(_trainingConfig.size());
    for (const auto& [id, row] : _trainingConfig) {
        rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<const JCHeroTrainingSetData> HeroMgr::GetTrainingSetData(int32_t id) const {
    const auto* row = _trainingConfig.Find(id);
    return row ? *row : nullptr;
}

std::shared_ptr<const JCHeroLevelBreakData> HeroMgr::GetBreakConfigFromLevel(int64_t level, int32_t group) const {
    const auto* rows = _breakConfig.Find(group);
    // The range check has to come before the cast: 4294967297 would be cut to 1 and find the row
    // of level 1.
    if (!rows || level < std::numeric_limits<int32_t>::min() || level > std::numeric_limits<int32_t>::max()) {
        return nullptr;
    }
    const auto* row = rows->Find(static_cast<int32_t>(level));
    return row ? *row : nullptr;
}

std::shared_ptr<const JCHeroLevelBreakData> HeroMgr::GetNextDrillBreakConfig() const {
    return GetBreakConfigFromLevel(GetDrillBreakLevel() + 1, kDrillGroup);
}

int64_t HeroMgr::GetDrillBreakLevel() const {
    const auto top = GetHeroTop();
    // A stored 0 counts as not set and gives MAX_LEVEL_D, just as a missing variable does.
    return top && top->value != 0 ? top->value : MAX_LEVEL_D;
}

int32_t HeroMgr::GetBreakCount(int32_t group) const {
    const auto* rows = _breakConfig.Find(group);
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

bool HeroMgr::IsEatable(const HeroData& hero, int32_t type, int64_t id, const CJsonVar* top) const {
    if (hero.HeroID() != type || hero.ID() == id || hero.BuildingID() > 0) {
        return false;
    }
    // A null top skips the slot check together with the top check, so then the type, id and
    // building tests above decide alone.
    return !top || !(HeroDrilling(hero.ID()) || IsTopHero(*top, hero.ID()));
}

std::vector<HeroMgr::HeroPtr> HeroMgr::GetHeroEatList(int32_t type, int64_t id) const {
    std::vector<HeroPtr> heroes;
    const auto top = GetHeroTop();
    const CJsonVar* guard = top && top->I64MapValues ? top.get() : nullptr;
    for (const auto& [key, hero] : _ownHeros) {
        if (IsEatable(*hero, type, id, guard)) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

// Uses the same guard and test as GetHeroEatList, so the two agree up to the limit. The walk ends
// once atMost is reached: with ten matching heroes and atMost 3 it returns 3, and an atMost of 0
// or less returns 0.
int64_t HeroMgr::CountHeroEatList(int32_t type, int64_t id, int64_t atMost) const {
    int64_t count = 0;
    const auto top = GetHeroTop();
    const CJsonVar* guard = top && top->I64MapValues ? top.get() : nullptr;
    for (auto it = _ownHeros.begin(); it != _ownHeros.end() && count < atMost; ++it) {
        count += IsEatable(*it->second, type, id, guard) ? 1 : 0;
    }
    return count;
}

}  // namespace wendle
