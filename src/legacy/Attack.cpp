// Attack: construction and the reset of an attack.
#include "legacy/Attack.h"

#include <string_view>

#include "legacy/BaseCenter.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/GameWorld.h"
#include "legacy/HVRandom.h"
#include "legacy/ModeManager.h"
#include "util/log/DebugLogger.h"

namespace wendle::legacy {

// Holds the attacker's side of a battle and rebuilds it for each new one. Setup calls Clear, then
// takes its figures from an attack record or, without one, from the own base. Units and heroes go
// into maps by entity id, and the counts by type are derived from those maps afterwards. Clear
// leaves the attacker's maps alone, so Setup empties each one just before refilling it. The help
// array exists from construction on, and clearing replaces it rather than dropping it.
Attack::Attack() : m_pHelpData(std::make_unique<Data>(DATA_TYPE::Type_Array)) {}

void Attack::Clear() {
    m_secAttackCapacity = 0;
    m_loot.r1 = m_loot.r2 = m_loot.r5 = 0;
    m_temploot.r1 = m_temploot.r2 = m_temploot.r5 = 0;
    m_attackDeployUnits.clear();
    m_deltaLoot.Reset();
    m_nViewCountDown = ModeManager::CurrentMode() == GAME_MODE::MODE_CLAN_BATTLE_VIEW ? 0 : 30;
    m_nCountdown = 300;
    m_dictDeadUnits.clear();
    m_dictDeadEnemyUnits.clear();
    m_secPveEndCardType = 0;
    m_bResultSaved = false;
    m_bIsStarted = false;
    ClearHelpData();
    m_nDropUnitCount = 0;
    m_SendMap.clear();
    m_waitVerifyArray.clear();
}

namespace {

constexpr int32_t kUnset = 2147483647;

/// A number field that holds a value.
bool IsSet(int32_t v) { return v != kUnset; }

/// Adds one to the count of `type`; a first one stores 1.
void CountOne(Attack::CountMap& counts, int32_t type) { ++counts[type]; }

/// Adds `record` under its id unless the id came before, which is logged and skipped.
void AddUnique(Attack::EntityMap& map, std::shared_ptr<ENTITY_DATA> record, std::string_view what) {
    // The first record with an id wins; a later one is dropped, not merged.
    if (map.Find(record->id) != nullptr) {
        DebugLogger::LogErrorFormatOnlyEditor("Attack: duplicate {0} id {1} skipped", what, record->id);
        return;
    }
    const int32_t id = record->id;
    map[id] = std::move(record);
}

/// The array child `key` of the record when it is present and not empty.
const Data* NonEmptyArray(const Data& data, std::string_view key) {
    const Data* array = data.getItem(key);
    return array != nullptr && array->count() > 0 ? array : nullptr;
}

}  // namespace

void Attack::Setup(const Data* data) {
    Clear();
    EntityManager* manager = Game::EntityMgr();
    GameWorld* world = Game::World();
    int32_t seed = 0;
    if (data != nullptr) {
        m_secAttackerLevel = data->getInteger("level");
        m_secAttackerBaseCenterLevel = data->getInteger("basecenter_level");
        m_secAttackerHonor = data->getInteger("honor");
        seed = data->getInteger("rand_seed");
    } else {
        if (world != nullptr) {
            m_secAttackerLevel = world->Level();
            m_secAttackerHonor = world->Honor();
        }
        if (manager != nullptr && manager->GetBaseCenter() != nullptr) {
            m_secAttackerBaseCenterLevel = manager->GetBaseCenter()->Level;
        }
        // Without a record the clock supplies the seed, cut to 32 bits.
        seed = static_cast<int32_t>(CommonUtil::SecondNow());
    }
    // The generator and m_nBattleRandomSeed get the same number, so the field tells which seed
    // this battle started from.
    Game::BattleRandom().Init(seed);
    m_nBattleRandomSeed = seed;

    m_dictAttackerCreatures.clear();
    if (data != nullptr) {
        // A missing or empty array leaves the map empty; a record never falls back to the own
        // base's units.
        if (const Data* monsters = NonEmptyArray(*data, "monsters")) {
            for (int32_t i = 0; i < monsters->count(); ++i) {
                const Data* m = monsters->getItem(i);
                if (m == nullptr) {
                    continue;
                }
                auto record = std::make_shared<ENTITY_DATA>();
                record->id = m->getInteger("id");
                record->t = m->getInteger("t");
                record->s = m->getInteger("s");
                record->h = m->getInteger("h");
                AddUnique(m_dictAttackerCreatures, std::move(record), "unit");
            }
        }
    } else if (manager != nullptr) {
        manager->ExportUnits(m_dictAttackerCreatures, true);
    }
    // Taken from the map, so skipped duplicates do not count: ten entries with one repeated id
    // give 9. Units left out of the counts by type below are still included, and the heroes are
    // added further down.
    AttackUnitCount = static_cast<int32_t>(m_dictAttackerCreatures.size());
    m_dictAttackerCreaturesCount.clear();
    m_dictAttackerReinforcesCount.clear();
    for (const auto& [id, unit] : m_dictAttackerCreatures) {
        const int32_t t = unit->t;
        // The unset marker is a large positive number and would pass the range test alone, so it
        // needs its own check.
        if (t < 1 || !IsSet(t)) {
            continue;
        }
        // This test comes before the hero test, so a hero type with s of 100 or more counts as a
        // reinforcement.
        if (unit->s >= 100) {
            CountOne(m_dictAttackerReinforcesCount, t);
        } else if (EntityManager::IsHero(t)) {
            // A hero type is stored as 1 however many records carry it, while two ordinary units
            // of one type give 2.
            m_dictAttackerCreaturesCount[t] = 1;
        } else {
            CountOne(m_dictAttackerCreaturesCount, t);
        }
    }

    m_dictAttackerHeros.clear();
    if (data != nullptr) {
        if (const Data* heroes = NonEmptyArray(*data, "heroes")) {
            for (int32_t i = 0; i < heroes->count(); ++i) {
                const Data* m = heroes->getItem(i);
                if (m == nullptr) {
                    continue;
                }
                auto record = std::make_shared<ENTITY_DATA>();
                record->id = m->getInteger("id");
                record->t = m->getInteger("t");
                record->q = m->getInteger("q");
                record->l = m->getInteger("l");
                record->tt = m->getInteger("tt");
                record->tl = m->getInteger("tl");
                record->sexp = m->getInteger("sexp");
                // Heroes from a record get fixed values that pass the test in the counting loop
                // below, so each of them is counted. Exported heroes bring their own rc and c and
                // may fail it.
                record->rc = 0;
                record->c = 1;
                record->s = 0;
                record->h = 0;
                AddUnique(m_dictAttackerHeros, std::move(record), "hero");
            }
        }
    } else if (manager != nullptr) {
        manager->ExportHeros(m_dictAttackerHeros, false);
    }
    AttackUnitCount += static_cast<int32_t>(m_dictAttackerHeros.size());
    m_dictAttackerHerosCount.clear();
    for (const auto& [id, hero] : m_dictAttackerHeros) {
        // An unset rc means not reviving, but an unset c disqualifies the hero. With c at 1, rc of
        // 0 or unset is counted and rc of 5 is not.
        const bool notReviving = hero->rc < 1 || !IsSet(hero->rc);
        if (notReviving && hero->c >= 1 && IsSet(hero->c)) {
            CountOne(m_dictAttackerHerosCount, hero->t);
        }
    }

    if (data != nullptr) {
        m_sAttackerName = data->getString("name");
        if (const Data* vip = data->getItem("vip")) {
            m_secAttackerVipLevel = vip->getInteger("level");
        }
        m_nAttackerUnionFlag = data->getInteger("flag");
        m_sAttackerUnionName = data->getString("unionname");
    } else {
        if (world != nullptr) {
            m_sAttackerName = world->UserName;
        }
        if (manager != nullptr) {
            // The maximum capacity is filled only from the own base; a record does not supply it
            // here.
            m_secAttackerMaxCapacity = manager->GetAttackCapacity();
        }
    }
}

void Attack::ClearHelpData() { m_pHelpData = std::make_unique<Data>(DATA_TYPE::Type_Array); }

}  // namespace wendle::legacy
