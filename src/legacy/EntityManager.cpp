// EntityManager: the hero and bunker tests, look-ups, id hand-out and the two ticks.
#include "legacy/EntityManager.h"

#include <algorithm>

#include "config/legacy/Config.h"
#include "config/legacy/HeroIds.h"
#include "legacy/BaseCenter.h"
#include "legacy/Hero.h"
#include "legacy/ModeManager.h"

namespace wendle {
namespace {

// The config id ranges the manager sorts entities by.
constexpr int32_t kFirstUnitType = 202;
constexpr int32_t kLastUnitType = 500;

// Removes the first element equal to `value`, as a list's removal does.
template <class T, class V>
void RemoveFirst(std::vector<T>& list, const V& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

bool EntityManager::IsHero(int32_t type) { return IsHeroId(type); }

bool EntityManager::IsHeroBaby(int32_t type) {
    if (!IsHero(type)) {
        return false;
    }
    const std::shared_ptr<Item> row = Config::GetItem(type);
    return row && row->group == 9;
}

bool EntityManager::CanEnterBunker(const Item* config) {
    return config && config->group == 1 && config->id != 308 && config->id != 328 && config->id != 338;
}

std::shared_ptr<MilitaryUnit> EntityManager::GetUnit(uint32_t id, bool isAttacker) const {
    if (id == 0) {
        return nullptr;
    }
    for (const auto& unit : m_arrUnits) {
        if (unit && unit->Id == id && unit->IsAttacker == isAttacker) {
            return unit;
        }
    }
    return nullptr;
}

std::shared_ptr<Building> EntityManager::GetBuilding(uint32_t id) const {
    const std::shared_ptr<Building>* found = m_dictBuildings.Find(id);
    return found ? *found : nullptr;
}

uint32_t EntityManager::GetNextId(bool isUnit) const {
    std::vector<uint32_t> ids;
    if (isUnit) {
        for (const auto& unit : m_arrUnits) {
            if (unit) {
                ids.push_back(unit->Id);
            }
        }
    } else {
        for (const auto& [id, building] : m_dictBuildings) {
            if (building) {
                ids.push_back(building->Id);
            }
        }
    }
    const uint32_t max = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
    std::sort(ids.begin(), ids.end());
    // The first gap above the smallest id; a repeated id counts as a gap too.
    for (size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] != ids[i - 1] + 1) {
            return ids[i - 1] + 1;
        }
    }
    return max + 1;
}

void EntityManager::Tick(float time) {
    // Walked by index: an entity's tick may add to a collection without upsetting the walk.
    if (ModeManager::IsAttack()) {
        for (size_t i = 0; i < m_arrBuildingIds.size(); ++i) {
            const std::shared_ptr<Building> building = GetBuilding(m_arrBuildingIds[i]);
            if (building && building->IsAttached && !building->IsDestroyed && building->IsPlaced) {
                building->Tick(time);
            }
        }
        for (size_t i = 0; i < m_arrUnits.size(); ++i) {
            const std::shared_ptr<MilitaryUnit> unit = m_arrUnits[i];
            if (unit && !unit->IsDead && !unit->IsRetreated && unit->IsAttached) {
                unit->Tick(time);
            }
        }
    }
    for (size_t i = 0; i < m_arrHeroes.size(); ++i) {
        const std::shared_ptr<Hero> hero = m_arrHeroes[i];
        if (hero && !hero->IsDead && hero->IsAttached) {
            hero->Tick(time);
        }
    }
    if (ModeManager::CurrentMode() == GAME_MODE::MODE_BUILD) {
        for (size_t i = 0; i < m_arrDeadHeros.size(); ++i) {
            if (const std::shared_ptr<Hero> hero = m_arrDeadHeros[i]) {
                hero->Tick(time);
            }
        }
    }
}

void EntityManager::TickFast(float time) {
    (void)time;  // the entities take their per-frame step without it
    if (!m_waitRemoved.empty()) {
        TakeOutRemoved();
    }
    for (size_t i = 0; i < m_arrUnits.size(); ++i) {
        const std::shared_ptr<MilitaryUnit> unit = m_arrUnits[i];
        if (unit && !unit->IsDead && !unit->IsRetreated && unit->IsAttached) {
            unit->TickFast();
        }
    }
    if (!m_arrDeadHeros.empty()) {
        for (const auto& hero : m_arrDeadHeros) {
            if (hero && hero->ReliveCd == 0) {
                m_arrHeroes.push_back(hero);
            }
        }
        std::erase_if(m_arrDeadHeros, [](const std::shared_ptr<Hero>& hero) { return hero && hero->ReliveCd == 0; });
    }
    for (size_t i = 0; i < m_arrHeroes.size(); ++i) {
        const std::shared_ptr<Hero> hero = m_arrHeroes[i];
        if (hero && !hero->IsDead && !hero->IsRetreated && hero->IsAttached) {
            hero->TickFast();
        }
    }
    if (m_dictBuildings.empty()) {
        return;
    }
    const auto tickBuilding = [](const std::shared_ptr<Building>& building) {
        if (building && building->IsAttached && !building->IsDestroyed && building->IsPlaced) {
            building->TickFast();
        }
    };
    if (ModeManager::IsAttack()) {
        for (size_t i = 0; i < m_arrBuildingIds.size(); ++i) {
            tickBuilding(GetBuilding(m_arrBuildingIds[i]));
        }
    } else {
        for (size_t i = 0; i < m_dictBuildings.size(); ++i) {
            tickBuilding(std::shared_ptr<Building>(m_dictBuildings.At(i).second));
        }
    }
}

void EntityManager::TakeOutRemoved() {
    // Taken out first: what the entities' own operations hand for removal now waits for the
    // next tick instead of changing the list being walked.
    std::vector<std::shared_ptr<Entity>> removed;
    removed.swap(m_waitRemoved);
    for (const std::shared_ptr<Entity>& entity : removed) {
        if (!entity) {
            continue;
        }
        if (entity->IsAttached) {
            entity->Detach();
        }
        const int32_t type = entity->Type;
        if (type < kFirstUnitType) {
            const uint32_t id = entity->Id;
            m_dictBuildings.Remove(id);
            m_dictBuildingsTower.Remove(id);
            m_dictBuildingsMain.Remove(id);
            m_dictBuildingsStorage.Remove(id);
            RemoveFirst(m_arrBuildingIds, id);
            if (type > 0) {
                entity->Release();
            }
        } else if (type <= kLastUnitType) {
            if (auto unit = std::dynamic_pointer_cast<MilitaryUnit>(entity)) {
                RemoveFirst(m_arrUnits, unit);
                if (unit->IsRetreated) {
                    m_arrRetreatUnits.push_back(unit);
                } else {
                    unit->Release();
                }
            }
        } else if (IsHero(type)) {
            if (auto hero = std::dynamic_pointer_cast<Hero>(entity)) {
                RemoveFirst(m_arrHeroes, hero);
                if (!hero->IsRetreated) {
                    hero->ReliveCd = hero->ItemConfig ? hero->ItemConfig->Get("repairTime", hero->Level - 1) : 0;
                }
                m_arrDeadHeros.push_back(hero);
            } else {
                entity->Release();
            }
        }
    }
}

}  // namespace wendle
