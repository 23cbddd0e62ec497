// Fuzz target: the content of one zone reply or own-state reply of the world map, applied to
// fresh stores on a 500 × 500 map. The first byte picks the reply: 0, 1, 2 a zone reply read as
// that data type, anything else the own state. Any input is applied without failing; every cell
// a store keeps lies on the map; no unit covers more cells than the cap allows; each change event
// lists exactly what its store kept of the batch.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ports/SlgMapPort.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "support/FuzzSupport.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/info/ZoneUnitFilter.h"

using namespace wendle;

namespace {

// Used both for the tilemap's bounds and for OnMap. The tilemap is centred on its origin, from
// -250 up to 249, while the stores' cells are checked as 0 to 499.
constexpr int32_t kSide = 500;

using Cells = std::set<eng::Vector2Int, GridCellLess>;

/// The cell lists of the last batch's change events.
class Batches : public CEventOwner {
public:
    // Each handler replaces its set rather than adding to it, so with two events of one kind the
    // later one counts. A kind that never fires leaves its set empty, which then matches only an
    // empty store.
    Batches() {
        CEventManager::RegEventHandler<CEvent::OnCityDataChanged>(
            this, [this](const EventSender&, CEvent::OnCityDataChanged e) { cities = Of(e.changedCities); });
        CEventManager::RegEventHandler<CEvent::OnSystemCityDataChanged>(
            this,
            [this](const EventSender&, CEvent::OnSystemCityDataChanged e) { systemCities = Of(e.changedCities); });
        CEventManager::RegEventHandler<CEvent::OnResourceDataChanged>(
            this, [this](const EventSender&, CEvent::OnResourceDataChanged e) { resources = Of(e.changedResources); });
        CEventManager::RegEventHandler<CEvent::OnEnemyDataChanged>(
            this, [this](const EventSender&, CEvent::OnEnemyDataChanged e) { enemies = Of(e.changedEnemys); });
        CEventManager::RegEventHandler<CEvent::OnPathDataChanged>(
            this, [this](const EventSender&, CEvent::OnPathDataChanged e) {
                paths = e.changedPaths ? std::set<int64_t>(e.changedPaths->begin(), e.changedPaths->end())
                                       : std::set<int64_t>{};
                // Tells an event with an empty or null list from no event at all; the sets alone
                // look the same in both cases.
                pathsFired = true;
            });
    }
    // The handlers capture this object, which lives for one input only, so they must be gone
    // before the next input fires events.
    ~Batches() { CEventManager::UnregEventHandler(this); }

    Cells cities, systemCities, resources, enemies;
    std::set<int64_t> paths;
    bool pathsFired = false;

private:
    template <class List>
    static Cells Of(const List& list) {
        // A null list counts as an empty one. The set also drops order and repeats, so the later
        // comparisons are about which cells are listed, not how often.
        return list ? Cells(list->begin(), list->end()) : Cells{};
    }
};

/// The map counts as entered, so the own state merges its marches too.
class EnteredMap final : public SlgMapPort {
public:
    bool IsEnterMap() override { return true; }
};

bool OnMap(eng::Vector2Int c) { return c.x >= 0 && c.x < kSide && c.y >= 0 && c.y < kSide; }

// Collects the keys and checks each on the way, so every comparison made with it also tests the
// map bounds.
template <class Dic>
Cells KeysOf(const Dic& dic) {
    Cells keys;
    for (const auto& [cell, record] : dic) {
        fuzz::Check(OnMap(cell), "every kept cell lies on the map");
        keys.insert(cell);
    }
    return keys;
}

void CheckCovered(const std::vector<eng::Vector2Int>& cells) {
    // The cap is a side length, hence the square: a side of 3 would allow up to 9 cells.
    const auto cap = static_cast<size_t>(MaxCoveredSide());
    fuzz::Check(!cells.empty() && cells.size() <= cap * cap, "a unit covers at least its anchor and at most the cap");
}

/// Fresh stores, with the map manager's caches emptied.
void FreshStores() {
    // The tile manager is cleared and not destroyed, because its tilemap is set only once per
    // process.
    SlgCityInfoManager::DestroyInstance();
    SlgResourceInfoManager::DestroyInstance();
    SlgEnemyInfoManager::DestroyInstance();
    SlgPathInfoManager::DestroyInstance();
    SlgMapTileMgr::Instance()->ClearAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    // The initialiser runs on the first input only; later inputs reuse the engine, the tilemap and
    // the installed port.
    static bool ready = [] {
        fuzz::QuietLog();
        eng::Tilemap* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-kSide / 2, -kSide / 2, 0}, {kSide, kSide, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        SlgMapPort::Install(std::make_shared<EnteredMap>());
        return true;
    }();
    (void)ready;
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string body(reinterpret_cast<const char*>(rest.data()), rest.size());
    FreshStores();
    // Must exist before the reply is applied, or its events would be missed. Its destructor covers
    // the early returns too.
    Batches batches;
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (mode <= 2) {
        // The input is pasted in as text, so it need not be one JSON value: the body 1,"code":5
        // gives {"code":0,"data":1,"code":5}.
        auto rsp = eng::json::ParseRecord<MsgRspSlgLoadZoneMap>(R"({"code":0,"data":)" + body + "}");
        // A reply that does not parse, or has no data, reaches no store, so there is nothing to
        // check.
        if (!rsp || !(*rsp)->data) {
            return 0;
        }
        map->ApplyZoneMap(*(*rsp)->data, mode);
    } else {
        auto rsp = eng::json::ParseRecord<MsgRspSlgState>(R"({"code":0,"data":)" + body + "}");
        if (!rsp || !(*rsp)->data) {
            return 0;
        }
        map->ApplySlgState(*(*rsp)->data);
    }

    const SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
    // The whole store can be compared with one batch only because the stores started empty for
    // this input.
    fuzz::Check(KeysOf(cities->CityDataDic()) == batches.cities, "the city event lists the kept cities");
    fuzz::Check(KeysOf(cities->SystemCityDataDic()) == batches.systemCities,
                "the system-city event lists the kept system cities");
    fuzz::Check(KeysOf(SlgResourceInfoManager::Instance()->ResourceDataDic()) == batches.resources,
                "the resource event lists the kept points");
    fuzz::Check(KeysOf(SlgEnemyInfoManager::Instance()->EnemyDataDic()) == batches.enemies,
                "the creep event lists the kept creeps");
    for (const CityInfo& city : cities->CityInfoList()) {
        CheckCovered(city.ownPosList);
    }
    for (const SystemCityInfo& city : cities->SystemCities()) {
        CheckCovered(city.ownPosList);
    }
    for (const auto& [cell, enemy] : SlgEnemyInfoManager::Instance()->EnemyDataDic()) {
        CheckCovered(enemy->ownPosList);
    }
    std::set<int64_t> kept;
    for (const auto& [id, path] : SlgPathInfoManager::Instance()->PathDataDic()) {
        fuzz::Check(OnMap(path.StartGrid) && OnMap(path.EndGrid), "every kept march starts and ends on the map");
        kept.insert(id);
    }
    // Unlike the other kinds, marches are compared only if their event fired; without one, kept
    // marches are accepted.
    fuzz::Check(!batches.pathsFired || kept == batches.paths, "the march event lists the kept marches");
    return 0;
}
