// The bound map of the visual-manager tests: the shipped map template handed to the managers, the
// map's object root, and batches fired as the stores fire them.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/InfoFixture.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {

class SlgVisualTestMap : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        // The loader finds its roots made and binds them without loading the map's scene.
        mapRoot =
            eng::SceneObject::Create(LoadSlgMapMgr::kMapRootName, eng::SceneObject::Create(LoadSlgMapMgr::kRootName));
        LoadSlgMapMgr::Instance()->InitMap();
        ASSERT_EQ(LoadSlgMapMgr::Instance()->MapRoot(), mapRoot);
        tiles = InstantiateBoundSlgMap(&map);
        ASSERT_NE(tiles, nullptr);
        labelRoot = tiles->slgUI.get();
        ASSERT_NE(labelRoot, nullptr);
        SetZone({0, 0}, {499, 499});
        h.Frame();
    }

    /// Makes the zone list hold one zone from `start` to `end` (any two opposite corners).
    static void SetZone(eng::Vector2Int start, eng::Vector2Int end) {
        Zone zone;
        zone.start = std::make_shared<Pos>(Pos{start.x, start.y});
        zone.end = std::make_shared<Pos>(Pos{end.x, end.y});
        std::vector<Zone>& zones = SlgMapTileMgr::Instance()->MZones();
        zones.clear();
        zones.push_back(zone);
    }

    /// A batch of cells (the default) or of march ids.
    template <class Event, class Item = eng::Vector2Int>
    static void Fire(std::vector<Item> items) {
        CEventManager::FireEvent(EventSender(nullptr), Event(std::make_shared<std::vector<Item>>(std::move(items))));
    }

    /// The world centre of a grid cell on the shipped map (unit cells from (−250, −250)).
    static eng::Vector3 Centre(eng::Vector2Int g) {
        return {static_cast<float>(g.x) - 250 + 0.5F, static_cast<float>(g.y) - 250 + 0.5F, 0};
    }
    /// Objects ever copied and not destroyed: every copy stays under its root, shown or pooled.
    [[nodiscard]] size_t Objects() const { return mapRoot->ChildCount(); }
    [[nodiscard]] size_t Labels() const { return labelRoot->ChildCount(); }

    eng::SceneObject* mapRoot = nullptr;
    eng::SceneObject* labelRoot = nullptr;
    eng::SceneObject* map = nullptr;
    TileSelectionController* tiles = nullptr;
};

inline void ExpectNear(eng::Vector3 actual, eng::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

}  // namespace wendle::test
