// The create info's derived times and scene questions.
#include "battle/world/BattleCreateInfo.h"

#include <utility>

#include "battle/world/BattleWorld.h"
#include "engine/math/FloatMath.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

namespace battle {

// Looks up heroes and buildings in a player's record by id and derives a battle's times from its
// creation data. Id 0, a missing record or an unknown id gives null, and a returned pointer is
// owned by the record, so it must not outlive it. HeroBase goes further and joins the record with
// the running BattleWorld. The time getters test the mode first, so ReplayWithoutPresentation also
// changes what they return.
const CJsonHero* FindHero(const CJsonPlayer* player, int64_t id) {
    if (id == 0 || !player) {
        return nullptr;
    }
    const auto* found = player->hero.Find(id);
    return found ? found->get() : nullptr;
}

const CJsonHero* PlayerInfo::FindHero(int64_t id) const { return battle::FindHero(PlayerData.get(), id); }

const CJsonBuilding* PlayerInfo::FindBuilding(int64_t id) const {
    if (id == 0 || !PlayerData) {
        return nullptr;
    }
    const auto* found = PlayerData->building.Find(id);
    return found ? found->get() : nullptr;
}

bool PlayerInfo::PillboxUnits(int64_t id, std::vector<int64_t>& units, int32_t& level) const {
    units.clear();
    level = 0;
    const CJsonBuilding* building = FindBuilding(id);
    if (!building || building->units.empty()) {
        return false;
    }
    for (const auto& [unitId, inside] : building->units) {
        (void)inside;
        if (unitId >= 1) {
            units.push_back(unitId);
        }
    }
    level = building->level;
    return !units.empty();
}

bool PlayerInfo::HeroBase(int64_t id, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero, int32_t& baseLv) const {
    heroId = 0;
    hero = eng::ecs::Entity::Null();
    baseLv = 0;
    const CJsonBuilding* building = FindBuilding(id);
    if (!building) {
        return false;
    }
    // The building does not name its hero; the hero names its building through `build_id`, hence
    // the scan, which stops at the first match. `PlayerData` is non-null here because FindBuilding
    // found something in it.
    for (const auto& [hid, record] : PlayerData->hero) {
        if (record && record->build_id == id) {
            heroId = hid;
            break;
        }
    }
    if (heroId == 0) {
        return false;
    }
    if (const BattleWorld* world = BattleWorld::Instance()) {
        hero = world->GetEntity(heroId, isAttacker);
    }
    if (hero.IsNull()) {
        return false;
    }
    baseLv = building->level;
    return true;
}

}  // namespace battle

int BattleCreateInfo::observeCD() const {
    if (mode == EBattleGroupType::Playback) {
        return 3;
    }
    return observeTime == 0 ? 30 : observeTime;
}

int BattleCreateInfo::fightingCD() const {
    if (mode == EBattleGroupType::Playback) {
        const int frames = playbackInput ? playbackInput->frameTotal : 0;
        // The cast drops the fraction: 900 frames x 0.0333 is 29.97, which gives 29 seconds.
        return eng::TruncToInt(static_cast<float>(frames) * 0.0333f);
    }
    return fightTime == 0 ? 300 : fightTime;
}

void BattleCreateInfo::ReplayWithoutPresentation(std::shared_ptr<PlaybackInput> input) {
    // The recorded mode has to be saved before the next line overwrites it.
    subMode = mode;
    mode = EBattleGroupType::Playback;
    ignoreProcessIsPlayback = true;
    playbackInput = std::move(input);
}

bool BattleCreateInfo::HasSceneGrid() const {
    return mode != EBattleGroupType::BattleGroupHeroArena && mode != EBattleGroupType::CampaignBoss &&
           mode != EBattleGroupType::BattleGroupBoss;
}

}  // namespace wendle
