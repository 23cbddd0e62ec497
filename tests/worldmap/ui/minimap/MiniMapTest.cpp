// The mini map's three parts: the blocked-cell markers around the camera and their pool (none without a blocked-cell
// table), the tint of every tile, the glide of the main camera to a tapped point, the frame that opens the world
// overview, and the three on the nodes of the authored map template.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCMine.gen.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiPresser.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/framework/CUIManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/minimap/MiniMapClickHandler.h"
#include "worldmap/ui/minimap/MiniMapController.h"
#include "worldmap/ui/minimap/MiniMapRenderer.h"
#include "worldmap/ui/minimap/UISlgThumbnail.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {
namespace {

// Blocked grid cells: (3, 4) → tile cell (−247, −246), and (253, 252) → tile cell (3, 2).
constexpr const char* kBlocked = R"({"map_available":{"3,4":{},"253,252":{},"260,250":{}}})";

// Sets the scene up in a fixed order: the table and the tile manager in the constructor, then
// LoadMap, then Chunks, then MakeController. LoadMap has to precede MoveCamera, which needs both
// the tilemap and the camera. Tile cells are grid cells minus 250, and a chunk is a grid cell
// divided by 8, rounded down.
class MiniMapTest : public WorldMapUiTest {
protected:
    /// With no blocked-cell table when `blocked` is empty.
    explicit MiniMapTest(const std::string& blocked = kBlocked) {
        if (!blocked.empty()) {
            // Has to be in place before Initialize below reads it.
            AddTable<JCMapAvailable>(blocked);
        }
        SlgMapTileMgr::Instance()->Initialize();  // takes the table
    }
    /// A 500 × 500 map from tile cell (−250, −250) painted on the cells of the chunks `painted` covers (x and y from
    /// `from` to `to`, tile cells), and a main camera over tile cell `camera`.
    eng::Tilemap* LoadMap(eng::Vector2Int from, eng::Vector2Int to, eng::Vector3Int camera) {
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        for (int32_t y = from.y; y <= to.y; ++y) {
            for (int32_t x = from.x; x <= to.x; ++x) {
                tiles->SetTile({x, y, 0});
            }
        }
        // The painted tiles cover a small part of the map, so the full bounds are set by hand.
        // Their lowest cell, −250, is what turns tile cell (0, 0) into grid (250, 250).
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        // Must come before MoveCamera, which asks the manager for this tilemap to find the cell's
        // centre.
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        eng::SceneObject* cam = eng::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        mainCamera = cam->AddComponent<eng::Camera>();
        MoveCamera(camera);
        return tiles;
    }
    void MoveCamera(eng::Vector3Int cell) {
        const eng::Vector3 at = SlgMapTileMgr::Instance()->Tilemap()->GetCellCenterWorld(cell);
        // Only x and y follow the cell; the camera stays at depth −10.
        mainCamera->transform().SetPosition({at.x, at.y, -10});
    }
    /// The camera's chunk, with its neighbours; chunks count 8 cells from the map's lowest cell.
    static void Chunks(eng::Vector2Int centre, std::vector<eng::Vector2Int> around) {
        SlgMapTileMgr* map = SlgMapTileMgr::Instance();
        map->SetMCamInChunkPos(centre);
        // The old neighbours are emptied out before the new list is handed over, so that no chunk
        // of an earlier call lingers.
        map->SetMCamInadjacentChunks({});
        map->SetMCamInadjacentChunks(std::move(around));
    }
    MiniMapController* MakeController() {
        eng::SceneObject* root = eng::SceneObject::Create("MiniMap", canvas);
        root->AddComponent<eng::RectTransform>();
        eng::SceneObject* panel = eng::SceneObject::Create("Panel", root);
        auto* controller = root->AddComponent<MiniMapController>();
        // Both references are set before the first frame runs, which is when the controller makes
        // its pool and sets up the indicator.
        controller->miniMapPanel = panel->AddComponent<eng::RectTransform>();
        eng::SceneObject* indicator = eng::SceneObject::Create("Indicator", root);
        controller->cameraIndicator = indicator->AddComponent<eng::RectTransform>();
        return controller;
    }
    static eng::Vector2 At(const eng::Image* marker) {
        return marker->GameObject().GetComponent<eng::RectTransform>()->AnchoredPosition();
    }

    // Null until LoadMap has run.
    eng::Camera* mainCamera = nullptr;
};

TEST_F(MiniMapTest, ABlockedCellNearTheCameraGetsAMarkerFourUnitsPerCellAwayInItsColour) {
    // The camera stands on tile cell (0, 0) = grid (250, 250); chunk (31, 31) holds grid (248..255, 248..255).
    LoadMap({0, 0}, {7, 7}, {0, 0, 0});
    Chunks({31, 31}, {{0, 0}});  // chunk (0, 0) holds the blocked grid (3, 4) but no painted tile
    MiniMapController* mini = MakeController();
    h.Frame();  // the pool and the indicator
    EXPECT_TRUE(mini->ActiveMarkers().empty()) << "the loop starts one frame late";
    // The whole starting pool is made up front, before a single marker is needed.
    EXPECT_EQ(mini->MarkersMade(), static_cast<size_t>(MiniMapController::kPoolStart));
    h.Frame();
    ASSERT_EQ(mini->ActiveMarkers().size(), 1u) << "grid (253, 252)";
    // Markers are keyed by tile cell: grid (253, 252) minus 250 on each axis is (3, 2).
    const eng::Image* marker = mini->ActiveMarkers().at({3, 2, 0}).get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GameObject().name(), MiniMapController::kMarkerName);
    // The offset from the camera's cell times four: (3 − 0) × 4 = 12 and (2 − 0) × 4 = 8.
    EXPECT_EQ(At(marker), (eng::Vector2{12, 8}));
    EXPECT_EQ(marker->color(), (eng::Color{0.8F, 0.2F, 0.2F, 0.8F}));
    EXPECT_EQ(marker->GameObject().GetComponent<eng::RectTransform>()->sizeDelta(), (eng::Vector2{4, 4}));
    EXPECT_EQ(marker->GameObject().transform().parent(), &mini->miniMapPanel->GameObject().transform());
    const eng::RectTransform* indicator = mini->cameraIndicator.get();
    EXPECT_EQ(indicator->sizeDelta(), (eng::Vector2{6, 6}));
    EXPECT_EQ(indicator->AnchoredPosition(), (eng::Vector2{0, 0})) << "where the markers put the camera";
    EXPECT_EQ(indicator->parent()->GetChild(indicator->parent()->ChildCount() - 1), indicator) << "drawn on top";

    MoveCamera({1, 1, 0});
    h.Frame();
    // Same marker, seen from cell (1, 1): (3 − 1) × 4 = 8 and (2 − 1) × 4 = 4.
    EXPECT_EQ(At(marker), (eng::Vector2{8, 4})) << "re-placed as the camera moves";
}

TEST_F(MiniMapTest, AChunkLeavingTheNeighbourhoodReturnsItsMarkersAndMovingWithinMakesNoNewOnes) {
    // Grid x 260 divided by 8 is 32, so the second marker belongs to the neighbour chunk; its tile
    // cell is (10, 0).
    LoadMap({0, 0}, {15, 7}, {0, 0, 0});  // chunks (31, 31) and (32, 31)
    Chunks({31, 31}, {{32, 31}});
    MiniMapController* mini = MakeController();
    h.RunFrames(2);
    ASSERT_EQ(mini->ActiveMarkers().size(), 2u) << "grid (253, 252) in chunk 31 and (260, 250) in chunk 32";
    const size_t made = mini->MarkersMade();
    // Has to be fetched now: once the chunk has left, the marker is no longer in the active map,
    // yet its object lives on in the pool and can still be read.
    const eng::Image* far = mini->ActiveMarkers().at({10, 0, 0}).get();
    ASSERT_NE(far, nullptr);

    Chunks({31, 31}, {});  // chunk 32 leaves
    h.Frame();
    EXPECT_EQ(mini->ActiveMarkers().size(), 1u);
    EXPECT_FALSE(far->GameObject().ActiveSelf()) << "back in the pool";
    for (int step = 0; step < 6; ++step) {  // the camera wanders inside the loaded chunks, which come and go
        // Cells x 0 to 5 and y 0 to 2 all lie in chunk (31, 31), which spans tile cells −2 to 5 on
        // both axes, so the centre handed to Chunks stays right.
        MoveCamera({step, step % 3, 0});
        // Chunk (32, 31) is back on steps 1, 3 and 5 and gone on 0, 2 and 4. Each return needs a
        // marker again, which must come from the pool.
        Chunks({31, 31}, step % 2 ? std::vector<eng::Vector2Int>{{32, 31}} : std::vector<eng::Vector2Int>{});
        h.Frame();
    }
    EXPECT_EQ(mini->MarkersMade(), made) << "no new TileMarker after the warm-up";
}

// Every cell of the camera's chunk and its eight neighbours blocked: 576 markers, all returned at once.
class MiniMapPoolTest : public MiniMapTest {
protected:
    // AllBlocked is static because it runs before the base class is constructed.
    MiniMapPoolTest() : MiniMapTest(AllBlocked()) {}
    static std::string AllBlocked() {
        std::string keys;
        // Chunks 30 to 32 span grid cells 30 × 8 = 240 up to 33 × 8 − 1 = 263, which gives 24 × 24
        // = 576 keys.
        for (int32_t y = 240; y < 264; ++y) {
            for (int32_t x = 240; x < 264; ++x) {
                // Every key but the first is preceded by a comma, to keep the JSON valid.
                keys += (keys.empty() ? "\"" : ",\"") + std::to_string(x) + "," + std::to_string(y) + "\":{}";
            }
        }
        return R"({"map_available":{)" + keys + "}}";
    }
};

TEST_F(MiniMapPoolTest, ThePoolKeepsAtMostFiveHundredIdleMarkers) {
    // Tile cells −10 to 13 are grid 240 to 263, exactly the blocked square, so each blocked cell
    // is also painted and gets its marker.
    LoadMap({-10, -10}, {13, 13}, {0, 0, 0});
    std::vector<eng::Vector2Int> around;
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            // The centre is left out because Chunks takes it separately.
            if (dx != 0 || dy != 0) {
                around.push_back({31 + dx, 31 + dy});
            }
        }
    }
    Chunks({31, 31}, around);
    MiniMapController* mini = MakeController();
    h.RunFrames(2);
    ASSERT_EQ(mini->ActiveMarkers().size(), 576u);
    // The pool grows past its starting size on demand, and by no more than is needed: the markers
    // made at the start are used up first.
    EXPECT_EQ(mini->MarkersMade(), 576u);
    // Chunk (0, 0) holds grid 0 to 7, far below the lowest blocked cell at 240, so all the markers
    // go back in one frame.
    Chunks({0, 0}, {});  // far away: nothing blocked near
    h.Frame();
    EXPECT_TRUE(mini->ActiveMarkers().empty());
    // The count drops from 576 to 500, so MarkersMade tells how many markers exist now and not how
    // many were ever created; 76 are destroyed on their return.
    EXPECT_EQ(mini->MarkersMade(), MiniMapController::MAX_POOL_SIZE) << "the rest are destroyed";
}

// No blocked-cell table, or an empty one: no marker, and one line however many frames pass.
struct NoTableCase {
    const char* name;   ///< the case, as the line names it
    const char* table;  ///< the table's text; empty for no table
};

// The parameter is already set when the fixture is constructed, so the constructor can pass the
// case's table on.
class MiniMapNoTableTest : public MiniMapTest, public ::testing::WithParamInterface<NoTableCase> {
protected:
    MiniMapNoTableTest() : MiniMapTest(GetParam().table) {}
};

TEST_P(MiniMapNoTableTest, DrawsNoMarkerAndSaysSoOnce) {
    LoadMap({-10, -10}, {13, 13}, {0, 0, 0});
    Chunks({31, 31}, {{30, 30}, {32, 32}});
    // Starts capturing before the controller exists, so that a warning from its very first frame
    // is counted.
    eng::test::LogCapture log;
    MiniMapController* mini = MakeController();
    // Far more frames than the loop needs to start, so a warning repeated on each pass would push
    // the count above one.
    h.RunFrames(12);
    EXPECT_TRUE(mini->ActiveMarkers().empty());
    EXPECT_EQ(mini->MarkersMade(), static_cast<size_t>(MiniMapController::kPoolStart)) << "none taken";
    size_t said = 0;
    for (const auto& [type, line] : log.Messages()) {
        // Adds 1 for a line that is both a warning and names this very case, such as "blocked-cell
        // table is missing"; other warnings do not count.
        said += type == eng::LogType::Warning &&
                line.find(std::string("blocked-cell table is ") + GetParam().name) != std::string::npos;
    }
    EXPECT_EQ(said, 1u);
}

INSTANTIATE_TEST_SUITE_P(Tables, MiniMapNoTableTest,
                         ::testing::Values(NoTableCase{"missing", ""}, NoTableCase{"empty", R"({"map_available":{}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniMapTest, TheRendererTintsFreeTilesGreenAndBlockedOnesRedWritingOnlyChanges) {
    // Rows 0 to 4 are painted, which includes (3, 4) and (4, 3) but leaves (3, 5) free for the new
    // tile further down.
    eng::Tilemap* tiles = LoadMap({0, 0}, {260, 4}, {0, 0, 0});
    // Starts from grey so that the reset to white is visible in the check below.
    tiles->color = {0.5F, 0.5F, 0.5F, 1};
    eng::SceneObject* cam = eng::SceneObject::Create("MiniMapCamera");
    auto* renderer = eng::SceneObject::Create("MiniMapView", canvas)->AddComponent<MiniMapRenderer>();
    // Set before the first frame, in which the renderer configures this camera.
    renderer->mapCamera = cam->AddComponent<eng::Camera>();
    h.Frame();
    EXPECT_TRUE(renderer->mapCamera->orthographic);
    EXPECT_FLOAT_EQ(renderer->mapCamera->orthographicSize, 250) << "max(500, 500) cells of 1 unit, halved";
    EXPECT_EQ(tiles->color, (eng::Color{1, 1, 1, 1}));
    // The renderer looks up a cell's own numbers: tile cell (253, 252) is not painted, (260, 250) neither; (3, 4) is.
    EXPECT_EQ(tiles->GetColor({3, 4, 0}), (eng::Color{1, 0, 0, 1})) << "#FF0000FF";
    EXPECT_EQ(tiles->GetColor({4, 3, 0}), (eng::Color{0, 1, 0, 1})) << "#00FF00FF";
    const eng::Vector3 main = mainCamera->transform().position();
    EXPECT_EQ(renderer->mapCamera->transform().position().x, main.x);
    EXPECT_EQ(renderer->mapCamera->transform().position().y, main.y);
    // The main camera is at −10, so a copy of its whole position would show up here.
    EXPECT_EQ(renderer->mapCamera->transform().position().z, 0) << "keeps its own depth";
    h.Frame();
    // The first frame has already written the tint of the painted cells, so nothing is left to
    // change.
    EXPECT_EQ(renderer->LastTintWrites(), 0u) << "a steady frame writes no cell";
    tiles->SetTile({3, 5, 0});
    h.Frame();
    // Only the tile just added is written; the cells already tinted are left alone.
    EXPECT_EQ(renderer->LastTintWrites(), 1u);
}

TEST_F(MiniMapTest, ATapGlidesTheCameraLandingOnTheFirstFrameAtHalfASecondAndIgnoresTapsMeanwhile) {
    LoadMap({0, 0}, {0, 0}, {0, 0, 0});
    eng::SceneObject* cam = eng::SceneObject::Create("MiniMapCamera");
    eng::SceneObject* view = eng::SceneObject::Create("MiniMapView", canvas);
    auto* rect = view->AddComponent<eng::RectTransform>();
    // With a width of 200, a tap 50 right of the centre falls at (100 + 50) / 200 = 0.75 of the
    // display.
    rect->SetSizeDelta({200, 200});
    auto* renderer = view->AddComponent<MiniMapRenderer>();
    renderer->mapCamera = cam->AddComponent<eng::Camera>();
    renderer->miniMapDisplay = view->AddComponent<eng::RawImage>();
    // Steps of 0.125 s have an exact binary form, so four of them add up to 0.5 without rounding
    // and the landing frame is certain.
    h.Frame(0.125);
    const eng::Vector3 start = mainCamera->transform().position();
    eng::test::UiDriver ui(h);
    const eng::Vector2 centre = eng::test::UiDriver::Centre(*view);
    const auto tap = [&](eng::Vector2 at) {
        eng::PointerEventData e(nullptr);
        e.position = at;
        // Calls the handler directly, so each tap reaches the renderer at precisely the given
        // point without a hit test.
        renderer->OnPointerClick(e);
    };
    tap({centre.x + 50, centre.y});  // three quarters across the display
    ASSERT_TRUE(renderer->isMoving);
    // The display fraction is applied to the screen size and projected through the map camera.
    // This has to be worked out before the next frame, because that camera follows the main one
    // and the same screen point would then give another place.
    const eng::Vector3 target = renderer->mapCamera->ScreenToWorldPoint(
        {0.75F * static_cast<float>(eng::Screen::Get().width), 0.5F * static_cast<float>(eng::Screen::Get().height),
         renderer->mapCamera->nearClipPlane});
    h.Frame(0.125);
    // A quarter of the way across, on the other side of the centre: had this tap changed the goal,
    // the landing check below would fail.
    tap({centre.x - 50, centre.y});  // ignored
    // Frame 1 has run above, so these two bring the glide to 0.25 s and 0.375 s, both short of its
    // end.
    for (int frame = 2; frame <= 3; ++frame) {
        h.Frame(0.125);
        EXPECT_TRUE(renderer->isMoving) << frame;
    }
    h.Frame(0.125);  // 0.5 s after the tap
    EXPECT_FALSE(renderer->isMoving);
    EXPECT_EQ(mainCamera->transform().position(), target) << "exactly, on all three axes";
    // Guards the check above: a target equal to the start would let a camera that never moved
    // pass.
    EXPECT_NE(target, start);
    tap({centre.x - 50, centre.y});
    EXPECT_TRUE(renderer->isMoving) << "a tap after the glide starts a new one";
}

TEST_F(MiniMapTest, ATapOnTheFrameOpensTheOverview) {
    RegisterWorldMapDialogs();
    eng::SceneObject* frame = eng::SceneObject::Create("MiniMapFrame", canvas);
    frame->AddComponent<eng::RectTransform>();
    frame->AddComponent<eng::Image>();
    frame->AddComponent<MiniMapClickHandler>();
    // Goes through the UI press path, unlike the direct calls in the glide test, so the frame's
    // own objects must be able to receive it.
    ASSERT_TRUE(ui.Click("MiniMapFrame"));
    // The overview opens over several frames, so it is polled for, with 20 frames as the limit.
    EXPECT_TRUE(h.RunUntil([] { return UISlgThumbnail::Instance() != nullptr; }, 20));
}

TEST_F(MiniMapTest, LayoutsSetTheFieldsAndTheDefaultsAreTheDesigns) {
    // Attached to no object, so the values read are the bare member initialisers, untouched by a
    // layout.
    const MiniMapRenderer defaults;
    EXPECT_EQ(defaults.availableColor, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(defaults.unavailableColor, (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(defaults.moveDuration, 0.5F);
    // Has to come before Build, which looks the components up by the type names used in the
    // layout.
    RegisterWorldMapDialogs();
    // The references are given as names of child objects, while the duration and one colour are
    // given as values. unavailableColor is left out on purpose, to see that its default survives.
    auto tree = eng::ParseLayout(R"({"name":"MiniMap","rect":{},"components":[
      {"type":"MiniMapClickHandler"},
      {"type":"MiniMapController","fields":{"miniMapPanel":"Panel","cameraIndicator":"Indicator"}},
      {"type":"MiniMapRenderer","fields":{"mapCamera":"Cam","miniMapDisplay":"Display","moveDuration":0.25,
                                          "availableColor":[0,0,1,1]}}],
     "children":[{"name":"Panel","rect":{}},{"name":"Indicator","rect":{}},
                 {"name":"Cam","components":[{"type":"Camera"}]},
                 {"name":"Display","rect":{},"components":[{"type":"RawImage"}]}]})");
    ASSERT_TRUE(tree) << tree.error();
    std::vector<std::string> problems;
    // Collects what the builder could not resolve, such as an unknown type or name; the list is
    // printed if it is not empty.
    eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_NE(root->GetComponent<MiniMapClickHandler>(), nullptr);
    const auto* mini = root->GetComponent<MiniMapController>();
    ASSERT_NE(mini, nullptr);
    // The name "Panel" has become the component of the field's type on that child.
    EXPECT_EQ(mini->miniMapPanel.get(), root->FindChild("Panel")->GetComponent<eng::RectTransform>());
    EXPECT_NE(mini->cameraIndicator.get(), nullptr);
    const auto* renderer = root->GetComponent<MiniMapRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->mapCamera.get(), nullptr);
    EXPECT_NE(renderer->miniMapDisplay.get(), nullptr);
    EXPECT_FLOAT_EQ(renderer->moveDuration, 0.25F);
    EXPECT_EQ(renderer->availableColor, (eng::Color{0, 0, 1, 1}));
    // Not mentioned in the layout, so still the default red, while availableColor above has turned
    // blue.
    EXPECT_EQ(renderer->unavailableColor, (eng::Color{1, 0, 0, 1}));
}

// The authored map template with the screens registered: the three parts on their nodes, every reference set; the
// markers go under the authored panel once the map tracks the camera's chunk, and a press on the frame opens the
// world overview.
TEST_F(MiniMapTest, TheAuthoredMapTemplateCarriesTheThreePartsAndItsFrameOpensTheOverview) {
    // Registering first lets the template's nodes receive the real component types when it is
    // instantiated.
    RegisterWorldMapDialogs();
    eng::SceneObject* map = nullptr;
    ASSERT_NE(InstantiateBoundSlgMap(&map), nullptr);
    using K = eng::WidgetKind;
    // Each row gives a node's path below the map's root, the kind of check and the component type
    // expected there.
    const std::vector<eng::WidgetRow> parts = {{"MiniMap", K::Registered, "MiniMapController"},
                                               {"MiniMap/miniMapFrame", K::Registered, "MiniMapClickHandler"},
                                               {"MiniMap/miniMapDisplay", K::Registered, "MiniMapRenderer"}};
    // CheckLayout returns the problems it found; the second call only serves the failure message.
    EXPECT_TRUE(eng::CheckLayout(*map, parts).empty()) << ::testing::PrintToString(eng::CheckLayout(*map, parts));
    auto* mini = map->FindChild("MiniMap")->GetComponent<MiniMapController>();
    ASSERT_NE(mini, nullptr) << "the screens' own type, not a stand-in";
    const eng::SceneObject* panel = map->FindChild("MiniMap/miniMapFrame/miniMapPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(mini->miniMapPanel.get(), panel->GetComponent<eng::RectTransform>());
    // In the authored template the indicator sits inside the panel, whereas MakeController puts it
    // beside the panel.
    EXPECT_EQ(mini->cameraIndicator.get(), panel->FindChild("cameraIndicator")->GetComponent<eng::RectTransform>());
    EXPECT_NE(map->FindChild("MiniMap/miniMapFrame")->GetComponent<MiniMapClickHandler>(), nullptr);
    eng::SceneObject* display = map->FindChild("MiniMap/miniMapDisplay");
    const auto* renderer = display->GetComponent<MiniMapRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The map camera lives in another branch of the template, beneath SlgCamera, so this reference
    // reaches outside the mini map's own nodes.
    EXPECT_EQ(renderer->mapCamera.get(), map->FindChild("SlgCamera/MiniMapCamera")->GetComponent<eng::Camera>());
    EXPECT_EQ(renderer->miniMapDisplay.get(), display->GetComponent<eng::RawImage>());
    EXPECT_EQ(renderer->availableColor, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(renderer->unavailableColor, (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(renderer->moveDuration, 0.5F);

    // The camera stands on grid (251, 250): chunk (31, 31) and its neighbours hold grid (253, 252) and (260, 250).
    ASSERT_TRUE(h.RunUntil([mini] { return mini->ActiveMarkers().size() == 2; }, 120));
    // Chunks is not called in this test: the map has found the camera's chunk and its neighbours
    // by itself, which is why the wait above allows up to 120 frames.
    for (const auto& [cell, marker] : mini->ActiveMarkers()) {
        ASSERT_NE(marker.get(), nullptr);
        EXPECT_EQ(marker->GameObject().transform().parent(), &panel->transform()) << cell.x << "," << cell.y;
    }
    ASSERT_TRUE(ui.Click("MiniMap/miniMapFrame"));
    // Asks for IsShow as well, since the instance can exist before the dialog is shown.
    EXPECT_TRUE(h.RunUntil([] { return UISlgThumbnail::Instance() && UISlgThumbnail::Instance()->IsShow(); }, 20));
}

}  // namespace
}  // namespace wendle::test
