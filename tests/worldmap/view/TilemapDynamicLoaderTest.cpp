// The chunk loader on the shipped map template: chunk geometry on the 500 × 500 map, and the
// camera tracking that hands a new neighbourhood to the map manager and announces it once.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;

// Uses the map without binding it, so the tile map is handed to the manager by hand. No frame is
// run here; a test that needs the components started runs its own.
class TilemapDynamicLoaderTest : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        map = InstantiateSlgMap();
        ASSERT_NE(map, nullptr);
        loader = map->transform().Find("Grid/Tilemap")->GameObject().GetComponent<TilemapDynamicLoader>();
        ASSERT_NE(loader, nullptr);
        camera = eng::Camera::main();
        ASSERT_NE(camera, nullptr);
        mgr = SlgMapTileMgr::Instance();
        mgr->SetTilemap(loader->tilemap.get());
    }
    /// The world point at the centre of a chunk's lowest cell.
    [[nodiscard]] static Vector3 InChunk(Vector2Int chunk) {
        // A chunk is 8 cells wide, so chunk (3, 3) gives -250 + 24 + 0.5 = -225.5 on both axes. Up
        // to 7 may be added to x or y without leaving the chunk.
        return {-250 + 8.0F * chunk.x + 0.5F, -250 + 8.0F * chunk.y + 0.5F, -10};
    }
    // The camera is moved before the event goes out, so its transform and the event agree on the
    // position. The loader reacts during the call, and no frame is needed before checking.
    void MoveCamera(Vector3 to) {
        camera->transform().SetPosition(to);
        CEvent::CamPosChangeEvent e;
        e.lastPosition = to;
        CEventManager::FireEvent(EventSender{}, e);
    }

    eng::SceneObject* map = nullptr;
    TilemapDynamicLoader* loader = nullptr;
    eng::Camera* camera = nullptr;
    SlgMapTileMgr* mgr = nullptr;
};

TEST_F(TilemapDynamicLoaderTest, TheTemplateGivesTheLoaderItsMapCameraAndSwitch) {
    EXPECT_EQ(loader->chunkSize, 8);
    EXPECT_TRUE(loader->isCheckCamposChanged);
    EXPECT_EQ(loader->mapBounds, (eng::BoundsInt{{-250, -250, 0}, {500, 500, 1}}));
    EXPECT_EQ(loader->tilemap->TileCount(), 500u * 500u) << "the copy keeps every painted cell";
    h.Frame();  // the map's camera wakes after the tile map: the loader has it by its first frame
    EXPECT_EQ(loader->mainCamera.get(), camera);
    EXPECT_EQ(camera->GameObject().name(), "SlgCamera");
}

TEST_F(TilemapDynamicLoaderTest, ChunkGeometryOnTheMap) {
    struct CellCase {
        Vector3Int cell;
        Vector2Int chunk;
        bool onMap;
    };
    // The chunk is the distance from -250 divided by 8 and rounded down, also below zero: -243
    // gives 7 / 8 = 0, -242 gives 8 / 8 = 1, -251 gives -1 and -259 gives -9 / 8 = -2. Rounding
    // towards zero would put -251 into chunk 0. Cell 250 still reads chunk 62 although it is off
    // the map, so a chunk number does not prove that a cell is on it.
    for (const CellCase& c : {CellCase{{-250, -250, 0}, {0, 0}, true}, CellCase{{-243, -243, 0}, {0, 0}, true},
                              CellCase{{-242, -250, 0}, {1, 0}, true}, CellCase{{-251, -250, 0}, {-1, 0}, false},
                              CellCase{{-250, -251, 0}, {0, -1}, false}, CellCase{{-259, -250, 0}, {-2, 0}, false},
                              CellCase{{249, 249, 0}, {62, 62}, true}, CellCase{{250, 0, 0}, {62, 31}, false},
                              CellCase{{0, 0, 1}, {31, 31}, false}}) {
        EXPECT_EQ(loader->GetChunkCoord(c.cell), c.chunk) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(loader->IsInMapBounds(c.cell), c.onMap) << c.cell.x << "," << c.cell.y << "," << c.cell.z;
    }
    // The world form goes through the cell under the point.
    EXPECT_EQ(loader->GetChunkCoord(Vector3{-250.01F, -249.5F, 0}), (Vector2Int{-1, 0}));
    // The point lies in cell (-235, -218), which is 15 and 32 cells from the corner: 15 / 8 = 1
    // and 32 / 8 = 4.
    EXPECT_EQ(loader->GetChunkCoord(Vector3{-234.5F, -217.9F, 0}), (Vector2Int{1, 4}));

    using Box = std::array<int32_t, 4>;
    // Lowest x and y, then highest x and y, both included and counted from the map's corner. Chunk
    // 62 starts at 62 × 8 = 496 and would end at 503, but is cut to 499. The chunk at -1 is not
    // cut at the low side.
    EXPECT_EQ(loader->GetChunkWorldBounds({62, 62}), (Box{496, 496, 499, 499}));
    EXPECT_EQ(loader->GetChunkWorldBounds({-1, 0}), (Box{-8, 0, -1, 7}));
    EXPECT_EQ(loader->GetChunkWorldBounds({3, 5}), (Box{24, 40, 31, 47}));

    // The order matters as well: the four sides first, then the four corners. The lists of
    // neighbours below follow it.
    EXPECT_EQ(TilemapDynamicLoader::GetDirectionByAll(),
              (std::vector<Vector2Int>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}));
    EXPECT_EQ(loader->GetAdjacentChunks({0, 0}),
              (std::vector<Vector2Int>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}))
        << "the map's edge does not filter the neighbours";
}

TEST_F(TilemapDynamicLoaderTest, CrossingAChunkBorderReplacesTheNeighbourhoodAndAnnouncesItOnce) {
    // Done before the tap exists, so the announcement of the first reading is not counted.
    MoveCamera(InChunk({3, 3}));
    ASSERT_EQ(mgr->MCamInChunkPos(), (Vector2Int{3, 3}));

    EventTap<CEvent::CamInChunkPosChangeEvent> tap;
    std::vector<Vector2Int> chunkDuringEvent;
    struct Watcher : CEventOwner {
    } watcher;
    // The handler holds references to this test's locals, so it has to be removed before the test
    // returns.
    CEventManager::RegEventHandler<CEvent::CamInChunkPosChangeEvent>(
        &watcher, [&](const EventSender& s, const CEvent::CamInChunkPosChangeEvent&) {
            chunkDuringEvent.push_back(mgr->MCamInChunkPos());
            EXPECT_EQ(s, EventSender(loader));
        });

    // Cell 31 from the corner in both directions, and 31 / 8 is still 3.
    MoveCamera(InChunk({3, 3}) + Vector3{7, 7, 0});  // the chunk's far corner: no change
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 0u);

    MoveCamera(InChunk({4, 3}));
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 1u);
    // The event goes out before the manager is updated, so a listener can still read the chunk
    // being left.
    EXPECT_EQ(chunkDuringEvent, (std::vector<Vector2Int>{{3, 3}})) << "the manager still holds the old chunk";
    EXPECT_EQ(mgr->MCamInChunkPos(), (Vector2Int{4, 3}));
    EXPECT_EQ(mgr->MCamInadjacentChunks(),
              (std::vector<Vector2Int>{{5, 3}, {3, 3}, {4, 4}, {4, 2}, {5, 4}, {5, 2}, {3, 4}, {3, 2}}));
    CEventManager::UnregEventHandler(&watcher);
}

TEST_F(TilemapDynamicLoaderTest, AStartInTheFirstChunkIsAnnouncedOnceAndASwitchedOffLoaderFiresNothing) {
    EventTap<CEvent::CamInChunkPosChangeEvent> tap;
    std::vector<Vector2Int> chunkDuringEvent;
    struct Watcher : CEventOwner {
    } watcher;
    CEventManager::RegEventHandler<CEvent::CamInChunkPosChangeEvent>(
        &watcher, [&](const EventSender&, const CEvent::CamInChunkPosChangeEvent&) {
            chunkDuringEvent.push_back(mgr->MCamInChunkPos());
        });
    // The manager reads chunk (0, 0) before any reading: the first one announces it all the same.
    MoveCamera(InChunk({0, 0}) + Vector3{3, 6, 0});
    // The timed check finds the same chunk again and must stay silent, or the count would be 2.
    h.RunFor(1.0);  // past the first check after enabling
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 1u);
    EXPECT_EQ(chunkDuringEvent, (std::vector<Vector2Int>{{0, 0}}));
    EXPECT_EQ(mgr->MCamInChunkPos(), (Vector2Int{0, 0}));
    // The neighbours are filled in even though the chunk number itself did not change.
    EXPECT_EQ(mgr->MCamInadjacentChunks(), loader->GetAdjacentChunks({0, 0}));
    MoveCamera(InChunk({0, 0}) + Vector3{7, 7, 0});
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 1u) << "from then on only a change of chunk announces";

    loader->isCheckCamposChanged = false;
    MoveCamera(InChunk({9, 9}));
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 1u);
    // A switched-off loader leaves the manager as it was, not just the event unsent.
    EXPECT_EQ(mgr->MCamInChunkPos(), (Vector2Int{0, 0}));
    CEventManager::UnregEventHandler(&watcher);
}

TEST_F(TilemapDynamicLoaderTest, ALoaderSwitchedOffFromTheStartFiresNothingAndAnnouncesItsFirstReadingWhenOn) {
    EventTap<CEvent::CamInChunkPosChangeEvent> tap;
    // Switched off before any reading, so the first one is still to come when the loader is
    // switched on again.
    loader->isCheckCamposChanged = false;
    MoveCamera(InChunk({0, 0}) + Vector3{3, 6, 0});
    h.RunFor(1.0);
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 0u);
    // An empty list shows that nothing was read. The chunk number could not tell, as it is (0, 0)
    // before the first reading too.
    EXPECT_TRUE(mgr->MCamInadjacentChunks().empty());
    loader->isCheckCamposChanged = true;
    MoveCamera(InChunk({0, 0}) + Vector3{4, 6, 0});
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 1u) << "its first tracking reading";
}

TEST_F(TilemapDynamicLoaderTest, TheFirstCheckRunsHalfASecondAfterEnablingAndADisabledLoaderHearsNothing) {
    loader->SetEnabled(false);
    // Moved without firing the event, so only the check that follows enabling can find the new
    // chunk.
    camera->transform().SetPosition(InChunk({5, 6}));
    EventTap<CEvent::CamInChunkPosChangeEvent> tap;
    loader->SetEnabled(true);
    h.RunFor(0.4);
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 0u);
    // Already 0.4 seconds in, so a short further run is enough to reach the check.
    ASSERT_TRUE(h.RunUntil([&] { return tap.Count<CEvent::CamInChunkPosChangeEvent>() == 1; }, 20));
    EXPECT_EQ(mgr->MCamInChunkPos(), (Vector2Int{5, 6}));

    // Disabling must silence both ways in: the camera event fired next and any check that might
    // come in the following second.
    loader->SetEnabled(false);
    MoveCamera(InChunk({7, 7}));
    h.RunFor(1.0);
    EXPECT_EQ(tap.Count<CEvent::CamInChunkPosChangeEvent>(), 1u);
    EXPECT_EQ(mgr->MCamInChunkPos(), (Vector2Int{5, 6}));
}

}  // namespace
}  // namespace wendle::test
