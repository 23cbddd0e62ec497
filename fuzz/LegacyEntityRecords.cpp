// Fuzz target: a legacy base's records (a JSON object of "buildings", "units" and "heroes" arrays) loaded into the
// entity manager and its units exported. Nothing escapes, every entity loaded has an id of its own, the building
// tick order holds each building once, and each export holds only the keys the entities write.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/legacy/Common.gen.h"
#include "config/legacy/Config.h"
#include "config/legacy/Data.h"
#include "config/legacy/JsonDataExtensionMethods.h"
#include "legacy/Building.h"
#include "legacy/EntityManager.h"
#include "legacy/Hero.h"
#include "legacy/MilitaryUnit.h"
#include "support/FuzzSupport.h"

using namespace wendle;
using namespace wendle::legacy;

namespace {

// The config rows the seeds name: buildings of every class and map, units on foot, in vehicles
// and in the air, two heroes and a baby hero.
struct SeedRow {
    int32_t id;
    const char* category;
    const char* type;
    int32_t group;
    int32_t air;
    int32_t skillId;
};
constexpr SeedRow kRows[] = {
    {14, "building", "main", 0, 0, 0},  {12, "building", "main", 0, 0, 0},
    {13, "building", "main", 0, 0, 0},  {31, "building", "main", 0, 0, 0},
    {20, "building", "tower", 0, 0, 0}, {3, "building", "storage", 0, 0, 0},
    {22, "building", "main", 0, 0, 0},  {18, "building", "decoration", 0, 0, 0},
    {302, "unit", "", 1, 0, 0},         {311, "unit", "", 2, 0, 0},
    {324, "unit", "", 3, 1, 0},         {6001, "unit", "", 6, 0, 7000},
    {6002, "unit", "", 6, 0, 7003},     {6901, "unit", "", 9, 0, 7901},
};

void EnsureRows() {
    if (Config::GetItem(kRows[0].id)) {
        return;
    }
    for (const SeedRow& seed : kRows) {
        auto row = std::make_shared<Item>();
        row->id = seed.id;
        row->category = seed.category;
        row->type = seed.type;
        row->group = seed.group;
        row->air = seed.air;
        row->skillId = seed.skillId;
        row->hp = {100, 200, 300};
        row->costsList.resize(3);
        row->sizeY = 40;
        row->m_data.nSizeY = 40;
        row->m_data.stateList["static"] = std::make_shared<STATE_DATA>();
        row->m_data.stateList["level_state_2"] = std::make_shared<STATE_DATA>();
        Config::AddItem(seed.id, row);
    }
}

// The export only ever writes these members; every other one stays unset.
void CheckExport(const EntityManager& m, const EntityManager::EntityDataMap& exported) {
    constexpr int32_t kUnset = 2147483647;
    for (const auto& [id, record] : exported) {
        fuzz::Check(record != nullptr, "an export record exists");
        fuzz::Check(record->id == id, "an export is filed under its own id");
        const int32_t others[] = {record->f,   record->ml,   record->bc,     record->st,     record->pr,
                                  record->rE,  record->cB,   record->cU,     record->cR,     record->mcU,
                                  record->rCP, record->rIP,  record->rallyX, record->rallyY, record->rc,
                                  record->exp, record->sexp, record->q,      record->tt,     record->tl};
        fuzz::Check(std::all_of(std::begin(others), std::end(others), [](int32_t v) { return v == kUnset; }),
                    "an export writes only the entity keys");
        fuzz::Check(record->mq.empty(), "an export writes no queue");
        const auto filedId = id;  // clang before 16 refuses a lambda that names a structured binding
        const bool fromDefender = std::any_of(m.m_arrUnits.begin(), m.m_arrUnits.end(), [&](const auto& unit) {
            return unit && !unit->IsAttacker && static_cast<int32_t>(unit->Id) == filedId;
        });
        fuzz::Check(fromDefender, "an export comes from a defending unit");
    }
}

void CheckIds(const EntityManager& m) {
    std::set<uint32_t> ids;
    for (const auto& [id, building] : m.m_dictBuildings) {
        fuzz::Check(building && building->Id == id, "a building is filed under its own id");
    }
    for (uint32_t id : m.m_arrBuildingIds) {
        fuzz::Check(ids.insert(id).second, "the tick order holds each building once");
        fuzz::Check(m.m_dictBuildings.Contains(id), "the tick order holds only buildings");
    }
    fuzz::Check(std::is_sorted(m.m_arrBuildingIds.begin(), m.m_arrBuildingIds.end()), "a loaded tick order is sorted");
    ids.clear();
    for (const auto& unit : m.m_arrUnits) {
        fuzz::Check(ids.insert(unit->Id).second, "each unit has an id of its own");
    }
    ids.clear();
    for (const auto* heroes : {&m.m_arrHeroes, &m.m_arrDeadHeros}) {
        for (const auto& hero : *heroes) {
            fuzz::Check(ids.insert(hero->Id).second, "each hero has an id of its own");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureRows();
    std::unique_ptr<Data> tree;
    try {
        tree = JsonDataExtensionMethods::ToData(fuzz::AsText(data, size));
    } catch (const JsonDataError&) {
        return 0;
    }
    if (!tree) {
        return 0;
    }
    EntityManager m;
    m.Setup(tree->getItem("buildings"), tree->getItem("units"), tree->getItem("heroes"));
    CheckIds(m);
    for (bool excludeContained : {false, true}) {
        EntityManager::EntityDataMap exported;
        m.ExportUnits(exported, excludeContained);
        CheckExport(m, exported);
    }
    // A second load of the same buildings gives none of them a second entry.
    m.Setup(tree->getItem("buildings"), nullptr, nullptr);
    CheckIds(m);
    m.Tick(1);
    m.TickFast(0.05f);
    m.Clear();
    fuzz::Check(m.m_dictBuildings.empty() && m.m_arrUnits.empty() && m.m_arrHeroes.empty() &&
                    m.m_arrDeadHeros.empty() && m.m_arrBuildingIds.empty() && m.m_dictSpace.empty(),
                "a cleared manager holds nothing");
    return 0;
}
