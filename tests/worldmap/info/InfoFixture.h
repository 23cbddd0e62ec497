// Shared set-up of the map-store tests: the painted map, units and lines from JSON text, and a
// recorder of the stores' change events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

/// Every store change event in arrival order, by name, with its list.
class StoreEvents : public CEventOwner {
public:
    // One fired event. The city, system, resource and enemy events fill cells and leave ids empty;
    // the path event does the reverse.
    struct Seen {
        std::string name;
        std::vector<eng::Vector2Int> cells;
        std::vector<int64_t> ids;
    };
    // Each handler is registered with this as its owner, which lets the destructor drop them
    // together. They also capture this, so the recorder must stay where it was built.
    StoreEvents() {
        CEventManager::RegEventHandler<CEvent::OnCityDataChanged>(
            this, [this](const EventSender&, const CEvent::OnCityDataChanged& e) { Cells("city", e.changedCities); });
        CEventManager::RegEventHandler<CEvent::OnSystemCityDataChanged>(
            this,
            [this](const EventSender&, const CEvent::OnSystemCityDataChanged& e) { Cells("system", e.changedCities); });
        CEventManager::RegEventHandler<CEvent::OnResourceDataChanged>(
            this, [this](const EventSender&, const CEvent::OnResourceDataChanged& e) {
                Cells("resource", e.changedResources);
            });
        CEventManager::RegEventHandler<CEvent::OnEnemyDataChanged>(
            this, [this](const EventSender&, const CEvent::OnEnemyDataChanged& e) { Cells("enemy", e.changedEnemys); });
        CEventManager::RegEventHandler<CEvent::OnPathDataChanged>(
            this, [this](const EventSender&, const CEvent::OnPathDataChanged& e) {
                // A path event may come without a list and is then recorded with no ids, whereas a
                // cell event without one fails the test.
                seen.push_back({"path", {}, e.changedPaths ? *e.changedPaths : std::vector<int64_t>{}});
            });
    }
    // Without this, an event fired later would call handlers that point to a destroyed recorder.
    ~StoreEvents() { CEventManager::UnregEventHandler(this); }
    std::vector<Seen> seen;

private:
    // On a null list the assertion fails the test and returns from here, so the list is not
    // dereferenced and nothing is recorded.
    void Cells(const char* name, const std::shared_ptr<std::vector<eng::Vector2Int>>& cells) {
        ASSERT_TRUE(cells) << name << " fired without a list";
        seen.push_back({name, *cells, {}});
    }
};

class InfoFixture : public WorldMapFixture {
protected:
    // The map manager exists once this has run, so a subclass that adds a table afterwards has to
    // load it into the manager itself.
    void SetUp() override {
        WorldMapFixture::SetUp();
        SlgMapTileMgr::Instance()->SetTilemap(PaintMap());
    }

    // Bad JSON fails the test but yields an empty record instead of null, so callers can use the
    // result unchecked.
    template <class T>
    static std::shared_ptr<T> Parse(const std::string& json) {
        auto r = eng::json::ParseRecord<T>(json);
        EXPECT_TRUE(r) << r.error();
        return r ? *r : std::make_shared<T>();
    }
    /// A unit of `type` at grid cell (x, y) on the 500-wide map, with extra JSON fields.
    static std::shared_ptr<ZoneUnitData> Unit(int32_t type, int32_t x, int32_t y, int64_t uuid,
                                              const std::string& extra = "") {
        // Cell (10, 20) becomes pos 20 * 500 + 10 = 10010. The extra text is bare members without
        // braces; its leading comma is added here.
        return Parse<ZoneUnitData>(R"({"type":)" + std::to_string(type) + R"(,"pos":)" + std::to_string(y * 500 + x) +
                                   R"(,"uuid":)" + std::to_string(uuid) + (extra.empty() ? "" : "," + extra) + "}");
    }
    // Only builds the record. A test must hand it to SetSlgPlayerInfo before a store can find the
    // player.
    static std::shared_ptr<SlgPlayerInfo> Player(int64_t id, const std::string& name, int32_t serverId = 0,
                                                 int64_t unionId = 0, const std::string& unionName = "") {
        auto p = std::make_shared<SlgPlayerInfo>();
        p->playerId = id;
        p->name = name;
        p->serverId = serverId;
        p->unionId = unionId;
        p->unionName = unionName;
        return p;
    }
};

}  // namespace wendle::test
