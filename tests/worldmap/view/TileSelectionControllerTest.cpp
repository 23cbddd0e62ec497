// The map template's tile selection: the hand-over, the mini map's nodes without the screens, the area outlines, the
// tap on an empty cell with its wait and ignore rules, and the camera jumps to a marching troop and to a cell's pop-up.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AudioPort.h"
#include "config/tables/JCMine.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/MoveCityOragHandler.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/SlgPathController.h"
#include "worldmap/view/SlgUIPositionController.h"
#include "worldmap/view/TilemapDynamicLoader.h"
#include "worldmap/view/TileSelectionController.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;

// Area 1 open from the start, area 2 opening ten minutes into the season, the king's area 4.
constexpr const char* kAreas = R"({"slg_map_base":{
  "1":{"id":1,"lv":1,"coords":[[0,0],[100,100]],"unlock_time":0},
  "2":{"id":2,"lv":2,"coords":[[200,100],[100,0]],"unlock_time":10},
  "4":{"id":4,"lv":4,"coords":[[240,240],[260,260]],"unlock_time":0}}})";
// The one blocked cell of these tests, (3, 4). The case that expects the red marker and the
// refusal text taps it, and the two-tap test uses it as its second cell.
constexpr const char* kBlocked = R"({"map_available":{"3,4":{"ps":{"x":3,"y":4,"z":0}}}})";

// Records sounds in place of playing them. An accepted tap plays its click at once, before the
// wait, so the number of entries tells how many taps were taken even when their selection is
// dropped later.
class Sounds final : public AudioPort {
public:
    struct Played {
        std::string name;
        AudioGroupType group;
        float volume;
    };
    // Kept in order of play and not emptied between the cases of one test, so a looping test
    // compares against an earlier size or counts over all its cases.
    std::vector<Played> played;
    void PlaySound(const std::string& name, AudioGroupType group, eng::SceneObject*, float volume) override {
        played.push_back({name, group, volume});
    }
};

// Holds a map copy that is already bound and has run its first frame, so a test can tap or ask the
// manager for a jump straight away.
class TileSelectionControllerTest : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        activities->open = false;  // the season's first unlock step has not come: area 2 is locked
        // Both tables must be in before the map is copied: the area outlines are made during the
        // copying, and an area added afterwards would get none on this copy.
        AddTable<JCSlgMapbase>(kAreas);
        AddTable<JCMapAvailable>(kBlocked);
        AudioPort::Install(sounds);
        mgr = SlgMapTileMgr::Instance();
        // Returns the selection controller of the copy and leaves the copy's root object in `map`.
        // The plain InstantiateSlgMap gives the root alone.
        tiles = InstantiateBoundSlgMap(&map);
        ASSERT_NE(tiles, nullptr);
        // Taps are ignored while this is false, so without it no tap in these tests would play a
        // sound or select.
        LoadSlgMapMgr::Instance()->isEnterMap = true;
        h.Frame();  // every component of the copy has started
    }
    // The panning, pop-up and path flags are static and outlive the fixture. One left on would
    // make the next test's taps be ignored, so they are put back whether or not the test changed
    // them.
    void TearDown() override {
        LoadSlgMapMgr::Instance()->isEnterMap = false;
        CameraController::isShowUI = false;
        CameraController::SetIsPanning(false);
        SlgPathController::IsPathSelected = false;
        AudioPort::Install(nullptr);
        WorldMapFixture::TearDown();
    }

    /// Taps the screen where the tile of a grid cell lies.
    void Tap(Vector2Int grid) const {
        const eng::Tilemap* m = tiles->tilemap.get();
        // Grid cells count from 0 and tile cells from -250. Grid (10, 10) is tile (-240, -240)
        // with its centre at (-239.5, -239.5), so the point tapped is (-239, -239.25).
        const Vector3 c = m->GetCellCenterWorld({grid.x - 250, grid.y - 250, 0});
        // The selection looks half a cell left and a quarter down of the tapped point.
        const Vector3 s = tiles->mainCamera->WorldToScreenPoint({c.x + 0.5F, c.y + 0.25F, 0});
        // The handler has run when this returns, so a test can check the click sound and the
        // hidden markers at once. Only the selection itself needs time to pass.
        CEventManager::FireEvent(EventSender{}, CEvent::OnScreenClick({s.x, s.y}));
    }
    /// A parent rectangle whose local space is the screen's pixels.
    static eng::SceneObject* MakeScreenRoot() {
        eng::SceneObject* root = eng::SceneObject::Create("slgUIRoot");
        auto* rootRect = root->AddComponent<eng::RectTransform>();
        // A pivot at (0, 0) puts the local origin in the lower left corner, so x runs from 0 to
        // 1920 and y from 0 to 1080 as on the screen. With a centred pivot a label's expected
        // place would be off by half a screen.
        rootRect->SetPivot({0, 0});
        rootRect->SetAnchorMin({0, 0});
        rootRect->SetAnchorMax({0, 0});
        rootRect->SetSizeDelta({1920, 1080});
        rootRect->SetAnchoredPosition({0, 0});
        return root;
    }
    // Plain pointers to the parts of one label; the struct owns none of them.
    struct HeadLabel {
        eng::SceneObject* object;
        eng::RectTransform* rect;
        SlgUIPositionController* label;
    };
    /// A 120 × 40 label under `root`, kept 30 pixels beside its point.
    static HeadLabel AddHeadLabel(eng::SceneObject* root, const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name, root);
        // The rectangle goes on before the controller, which is then found holding this same
        // rectangle as its _uiRoot.
        auto* rect = object->AddComponent<eng::RectTransform>();
        rect->SetSizeDelta({120, 40});
        auto* label = object->AddComponent<SlgUIPositionController>();
        label->_disSize = 30;
        return {object, rect, label};
    }
    // Counts equal texts instead of looking for one, so a message shown twice for one tap fails a
    // check for 1.
    [[nodiscard]] static size_t Shown(const std::string& msg) {
        size_t n = 0;
        for (const auto& item : PopupMessages()) {
            n += item.first == msg ? 1 : 0;
        }
        return n;
    }
    // True only for a marker that is shown and stands on this cell. The positions are compared
    // exactly, which works because the expected centre comes from the same tile map call that
    // converts cells for Tap.
    [[nodiscard]] bool Marked(const eng::Ref<eng::SceneObject>& marker, Vector2Int grid) const {
        const Vector3 c = tiles->tilemap->GetCellCenterWorld({grid.x - 250, grid.y - 250, 0});
        const Vector3 at = marker->transform().position();
        return marker->ActiveSelf() && at.x == c.x && at.y == c.y && at.z == 0;
    }

    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    SlgMapTileMgr* mgr = nullptr;
    eng::SceneObject* map = nullptr;
    TileSelectionController* tiles = nullptr;
};

TEST_F(TileSelectionControllerTest, CreationTakesTheSceneReferencesAndTheHandOverGivesTheManagerTheTileMap) {
    ASSERT_TRUE(tiles->tilemapDynamicLoader);
    // The selection and the chunk loader must work on one tile map; with two, the cell under a tap
    // and the chunk under the camera could come from different grids.
    EXPECT_EQ(tiles->tilemap.get(), tiles->tilemapDynamicLoader->tilemap.get());
    EXPECT_EQ(mgr->Tilemap(), tiles->tilemap.get());
    EXPECT_EQ(tiles->mainCamera.get(), eng::Camera::main());
    // Corner and size, not two corners: the cells run from -250 to 249 on both axes, with the
    // single layer z = 0.
    EXPECT_EQ(tiles->mapBounds, (eng::BoundsInt{{-250, -250, 0}, {500, 500, 1}}));
    EXPECT_FALSE(tiles->selectHighlight->ActiveSelf());
    for (const auto* ref :
         {&tiles->pathRender, &tiles->cityRender, &tiles->systemCityRender, &tiles->resourceRenderer,
          &tiles->UISlgHeadResource, &tiles->UISlgHeadCity, &tiles->UISlgHeadSystemCity, &tiles->UISlgHeadEnemy,
          &tiles->enemyRenderer, &tiles->UISlgWinOrLose, &tiles->slgUI, &tiles->selectNull, &tiles->selectNullRed}) {
        EXPECT_TRUE(*ref) << "every template reference of the map is set";
    }
    // A jump asked for the own-city cell (246, 246) lands on (250, 250).
    mgr->JumpPos(Vector2Int{246, 246});
    // Grid 250 is tile 0 with its centre at 0.5. Half a cell further right is 1.0, which already
    // belongs to tile 1, so x reads 251. The y value stays at 0.5 and reads 250. The other jump
    // tests expect the same extra 1 in x.
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{251, 250})) << "the camera sits half a cell right of the centre";
}

// Without the screens, the mini map's nodes still take their layout fields: the stand-ins hold what the screens'
// parts would be given.
TEST_F(TileSelectionControllerTest, TheMiniMapNodesCarryTheirLayoutFieldsWithoutTheScreens) {
    // Nodes are looked up by their path in the template, so renaming or moving one of them there
    // breaks this test.
    eng::SceneObject* mini = map->FindChild("MiniMap");
    ASSERT_NE(mini, nullptr);
    const auto* markers = mini->GetComponent<StandInMiniMapController>();
    ASSERT_NE(markers, nullptr) << "no screen type of that name here: the stand-in took the node";
    const eng::SceneObject* panel = mini->FindChild("miniMapFrame/miniMapPanel");
    ASSERT_NE(panel, nullptr);
    // Comparing pointers proves that the field leads to the component on this copy's own node, not
    // to one that merely looks the same.
    EXPECT_EQ(markers->miniMapPanel.get(), panel->GetComponent<eng::RectTransform>());
    const eng::SceneObject* indicator = panel->FindChild("cameraIndicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(markers->cameraIndicator.get(), indicator->GetComponent<eng::RectTransform>());
    EXPECT_EQ(markers->unavailableTileSprite, nullptr) << "the road's package has no marker art";
    EXPECT_NE(mini->FindChild("miniMapFrame")->GetComponent<StandInMiniMapClickHandler>(), nullptr);
    const eng::SceneObject* display = mini->FindChild("miniMapDisplay");
    ASSERT_NE(display, nullptr);
    const auto* picture = display->GetComponent<StandInMiniMapRenderer>();
    ASSERT_NE(picture, nullptr);
    const eng::SceneObject* miniCamera = map->FindChild("SlgCamera/MiniMapCamera");
    ASSERT_NE(miniCamera, nullptr);
    // The picture is tied to the small camera below SlgCamera, which is a different object from
    // the main camera used for taps.
    EXPECT_EQ(picture->mapCamera.get(), miniCamera->GetComponent<eng::Camera>());
    EXPECT_EQ(picture->miniMapDisplay.get(), display->GetComponent<eng::RawImage>());
    EXPECT_EQ(picture->availableColor, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(picture->unavailableColor, (eng::Color{1, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(picture->moveDuration, 0.5);
}

TEST_F(TileSelectionControllerTest, EachAreaOfFourCornersGetsAClosedRedOutlineOfFivePoints) {
    const auto& lines = tiles->AreaLines();
    // One line for each of the areas 1, 2 and 4. The first belongs to area 1.
    ASSERT_EQ(lines.size(), 3u);
    const eng::LineRenderer* area1 = lines[0].get();
    ASSERT_NE(area1, nullptr);
    // The new line hangs beside the template's own line renderer, under the same parent.
    EXPECT_EQ(area1->transform().parent(), tiles->lineRenderer->transform().parent());
    EXPECT_TRUE(area1->loop);
    EXPECT_EQ(area1->SortingOrder(), 0);
    // The colour is set on the line's own material. On a shared one, painting this line red would
    // also colour whatever else uses that material.
    ASSERT_TRUE(area1->HasInstanceMaterial());
    EXPECT_NE(area1->SharedMaterial(), tiles->lineRenderer->SharedMaterial()) << "each line has its own material";
    EXPECT_EQ(area1->SharedMaterial()->color, (eng::Color{1, 0, 0, 1}));
    // Grid corners (0, 100), (100, 100), (100, 0), (0, 0), shifted by the map's corner, and the first again.
    const std::vector<Vector3> expected{{-249.5F, -149.5F, 0},
                                        {-149.5F, -149.5F, 0},
                                        {-149.5F, -249.5F, 0},
                                        {-249.5F, -249.5F, 0},
                                        {-249.5F, -149.5F, 0}};
    // The table gives area 1 only two opposite corners, and the other two are made from them. A
    // grid value g becomes g - 250 + 0.5, so 0 turns into -249.5 and 100 into -149.5: the outline
    // runs through cell centres, not along cell edges.
    EXPECT_EQ(area1->positions(), expected);

    // An entry of three cells draws nothing.
    for (eng::LineRenderer* l : {lines[0].get(), lines[1].get(), lines[2].get()}) {
        // The three pointers were read out before the loop began, so destroying one line's object
        // does not disturb the walk over the others.
        eng::Destroy(&l->GameObject());
    }
    // Written into the manager's dictionary before the second copy is made, because a copy draws
    // its outlines from there as it is created. The dictionary then has four entries and the new
    // copy still has three lines.
    mgr->MAreaPosDic()[7] = {{0, 0}, {10, 0}, {10, 10}};
    eng::SceneObject* again = InstantiateSlgMap();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<TileSelectionController>()->AreaLines().size(), 3u);
}

TEST_F(TileSelectionControllerTest, ATapSelectsAfterItsWaitByWhatTheCellIs) {
    // Fixes the clock at the start of the season, which makes the time left until area 2 opens a
    // known number.
    Utility::SetServerTime(kSeasonStart);
    struct Case {
        const char* what;
        Vector2Int grid;
        std::string message;  ///< shown, or empty
        bool freeMarker;
        bool redMarker;
    };
    const std::string blocked = Localization::GetText("slg_map_text_60");
    // Cell (150, 50) lies in area 2, which spans x 100 to 200 and y 0 to 100 and opens ten minutes
    // into the season. With the clock at the season's start 600 seconds are left, and that is the
    // number in the expected message.
    for (const Case& c :
         {Case{"a free cell", {10, 10}, "", true, false}, Case{"a blocked cell", {3, 4}, blocked, false, true},
          Case{"a cell of an area opening later", {150, 50}, "slg_map_text_61 600", false, false}}) {
        SCOPED_TRACE(c.what);
        // Pop-ups of the previous case would otherwise end the wait below at once and be counted
        // for this case.
        UIPopupMessage::Clear(true);
        const size_t sounds0 = sounds->played.size();
        // City-move mode makes the selection ignore taps, so it is switched off before the tap.
        tiles->_isMoveCity = false;
        Tap(c.grid);
        // Checked before any time passes: the click belongs to the tap, not to the selection that
        // follows it.
        ASSERT_EQ(sounds->played.size(), sounds0 + 1);
        EXPECT_EQ(sounds->played.back().name, "click");
        EXPECT_EQ(sounds->played.back().group, AudioGroupType::Effect);
        EXPECT_EQ(sounds->played.back().volume, 1.0F);
        EXPECT_FALSE(tiles->selectNull->ActiveSelf()) << "the tap hides both markers at once";
        EXPECT_FALSE(tiles->selectNullRed->ActiveSelf());
        // Shorter than the wait, so neither a message nor a marker may have come yet.
        h.RunFor(0.1);
        EXPECT_TRUE(PopupMessages().empty()) << "nothing before the wait is over";
        // Stops at the first result of any kind, so a wrong kind of result also ends the run and
        // is then caught by the checks below, not by a timeout.
        ASSERT_TRUE(h.RunUntil(
            [&] {
                return !PopupMessages().empty() || tiles->selectNull->ActiveSelf() ||
                       tiles->selectNullRed->ActiveSelf();
            },
            60));
        // A little more time lets a second result show itself, such as a marker following a
        // message.
        h.RunFor(0.2);
        EXPECT_EQ(Marked(tiles->selectNull, c.grid), c.freeMarker);
        // Only the shown state is compared here, so a red marker on any cell counts. Its place is
        // checked next, in the one case that expects it.
        EXPECT_EQ(tiles->selectNullRed->ActiveSelf(), c.redMarker);
        if (c.redMarker) {
            EXPECT_TRUE(Marked(tiles->selectNullRed, c.grid));
        }
        if (c.message.empty()) {
            EXPECT_TRUE(PopupMessages().empty());
        } else {
            EXPECT_EQ(Shown(c.message), 1u);
        }
    }
}

TEST_F(TileSelectionControllerTest, AFreeCellEndsTheCityMoveAndAnOffMapTapOnlyHidesTheMarkers) {
    // Only the highlight is switched on. _isMoveCity stays false, since with it set the tap would
    // be ignored and never reach the free cell.
    tiles->selectHighlight->SetActive(true);
    Tap({10, 10});
    ASSERT_TRUE(h.RunUntil([&] { return tiles->selectNull->ActiveSelf(); }, 60));
    EXPECT_FALSE(tiles->selectHighlight->ActiveSelf()) << "the city-move state is cleared";

    // Grid x -3 is tile -253, outside the tiles that start at -250. The tap still counts as taken:
    // it clicks and hides the marker of the first one, but starts no selection.
    Tap({-3, 10});  // left of the painted map
    EXPECT_FALSE(tiles->selectNull->ActiveSelf());
    // Long enough for a selection to have come, so the markers staying hidden means that none was
    // started.
    h.RunFor(0.5);
    EXPECT_FALSE(tiles->selectNull->ActiveSelf());
    EXPECT_FALSE(tiles->selectNullRed->ActiveSelf());
    EXPECT_TRUE(PopupMessages().empty());
    // One click for the tap on the free cell and one for the tap off the map.
    EXPECT_EQ(sounds->played.size(), 2u);
}

TEST_F(TileSelectionControllerTest, OfTwoTapsWithinTheWaitOnlyTheSecondSelects) {
    Tap({10, 10});
    // Still inside the first tap's wait, so the second tap meets a selection that is pending and
    // not one that is done.
    h.RunFor(0.1);
    Tap({3, 4});
    // The cells differ in kind, free and then blocked, so the colour of the marker tells which tap
    // made the selection.
    ASSERT_TRUE(h.RunUntil([&] { return tiles->selectNullRed->ActiveSelf(); }, 60));
    h.RunFor(0.5);
    EXPECT_FALSE(tiles->selectNull->ActiveSelf()) << "the first tap's selection was stopped";
    EXPECT_TRUE(Marked(tiles->selectNullRed, {3, 4}));
    // The first tap keeps its click although its selection never came.
    EXPECT_EQ(sounds->played.size(), 2u);
}

TEST_F(TileSelectionControllerTest, TapsAreIgnoredWhileTheMapIsBusyOrHidden) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the controller
        // is passed in for the one case that needs it. True means that the tap must be ignored,
        // which is why the hidden-map case writes the opposite value into isEnterMap.
        void (*set)(TileSelectionController&, bool);
    };
    const Case cases[] = {
        {"a glide or drag", [](TileSelectionController&, bool on) { CameraController::SetIsPanning(on); }},
        {"a pop-up", [](TileSelectionController&, bool on) { CameraController::isShowUI = on; }},
        {"a march line tapped", [](TileSelectionController&, bool on) { SlgPathController::IsPathSelected = on; }},
        {"city-move mode", [](TileSelectionController& t, bool on) { t._isMoveCity = on; }},
        {"the map hidden", [](TileSelectionController&, bool on) { LoadSlgMapMgr::Instance()->isEnterMap = !on; }},
    };
    tiles->selectNullRed->SetActive(true);  // an earlier selection's marker
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the tap, so the tap is refused at the door: no click, no hidden marker and no
        // wait started.
        c.set(*tiles, true);
        Tap({10, 10});
        h.RunFor(0.5);
        // The list is never emptied, so this also covers the cases before this one.
        EXPECT_TRUE(sounds->played.empty());
        EXPECT_TRUE(tiles->selectNullRed->ActiveSelf()) << "the markers stay as they were";
        EXPECT_FALSE(tiles->selectNull->ActiveSelf());
        // Switched off again so that the next case is refused for its own reason and not for this
        // one.
        c.set(*tiles, false);
    }
    // The same rules, met during the wait, drop a tap already taken.
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3]}) {
        SCOPED_TRACE(std::string("during the wait: ") + c.what);
        Tap({10, 10});
        // The tap has been accepted and its wait is running when the state changes. The selection
        // must therefore look at the rules a second time when the wait ends.
        h.RunFor(0.05);
        c.set(*tiles, true);
        h.RunFor(0.5);
        EXPECT_FALSE(tiles->selectNull->ActiveSelf());
        c.set(*tiles, false);
    }
    // The five refused taps added nothing. The four taken in the second loop clicked before their
    // state was switched on.
    EXPECT_EQ(sounds->played.size(), 4u);
}

TEST_F(TileSelectionControllerTest, TheCameraFollowsAMarchingTroopAndACellsPopUpOpensAfterTheJump) {
    PathInfo path;
    // In tile cells: the march runs from grid (100, 100) to grid (200, 100).
    path.Start = {-250 + 100, -250 + 100, 0};
    path.End = {-250 + 200, -250 + 100, 0};
    path.StartTime = kSeasonStart - 30;
    path.ArrivalTime = kSeasonStart + 70;
    Utility::SetServerTime(kSeasonStart);
    mgr->JumpCarriagePos(path);  // 30 % of the way
    // 30 of the 100 seconds have passed, so the troop is at x = 100 + 0.3 × 100 = 130, read as 131
    // because the camera sits half a cell to the right.
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{131, 100}));
    path.StartTime = kSeasonStart - 500;  // past its arrival: the end cell
    path.ArrivalTime = kSeasonStart - 100;
    mgr->JumpCarriagePos(path);
    // The share of the way is held at the end. Unlimited, 500 of 400 seconds would put the camera
    // at x = 225, beyond the goal.
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{201, 100}));

    auto city = std::make_shared<ZoneUnitData>();
    city->type = 1;
    city->uuid = 5;
    // A cell is stored as y × 500 + x, so 20060 is the cell (60, 40).
    city->pos = 40 * 500 + 60;
    // The pop-up opens only for a cell with something on it, so the city must be known before the
    // click.
    SlgCityInfoManager::Instance()->UpdateCityInfo({city});
    EventTap<CEvent::OnShowOrCloseUI> tap;
    mgr->ClickAndOpenUnitUI({60, 40});
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{61, 40}));
    ASSERT_EQ(tap.Count<CEvent::OnShowOrCloseUI>(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::OnShowOrCloseUI>()[0].isShow);
    // The count stays at 1, so the event seen before came from the city and not from the jump.
    mgr->ClickAndOpenUnitUI({70, 40});  // nothing there: the jump alone
    EXPECT_EQ(mgr->CameraLookPos(), (Vector2Int{71, 40}));
    EXPECT_EQ(tap.Count<CEvent::OnShowOrCloseUI>(), 1u);
}

TEST_F(TileSelectionControllerTest, ALabelSitsBesideItsPointOnTheSideFacingTheScreensCentre) {
    const HeadLabel head = AddHeadLabel(MakeScreenRoot(), "UISlgHeadCity");
    eng::RectTransform* rect = head.rect;
    SlgUIPositionController* label = head.label;
    // The controller finds its rectangle and the camera without being given them; the placing
    // below depends on both.
    ASSERT_EQ(label->_uiRoot.get(), rect);
    ASSERT_EQ(label->_mapCamera.get(), tiles->mainCamera.get());

    struct Case {
        const char* what;
        Vector3 offsetFromCamera;  ///< world units from the camera's centre
        eng::Vector2 shift;        ///< from the point's screen position
    };
    // The offsets start at the camera's centre, so their signs alone decide the quarter of the
    // screen, wherever the camera stands.
    const Vector3 cam = tiles->mainCamera->transform().position();
    // The sign of x follows only the left or right half and the sign of y only the lower or upper
    // half. A point left of the centre gets its label 120 to the right, one on the right gets it
    // 60 to the left, and the height changes by the gap of 30 towards the middle.
    for (const Case& c : {Case{"lower left", {-20, -10, 0}, {120, 30}}, Case{"upper right", {20, 10, 0}, {-60, -30}},
                          Case{"lower right", {20, -10, 0}, {-60, 30}}, Case{"upper left", {-20, 10, 0}, {120, -30}}}) {
        SCOPED_TRACE(c.what);
        const Vector3 point{cam.x + c.offsetFromCamera.x, cam.y + c.offsetFromCamera.y, 0};
        const Vector3 screen = tiles->mainCamera->WorldToScreenPoint(point);
        label->AdjustPosition(point);
        EXPECT_NEAR(rect->AnchoredPosition().x, screen.x + c.shift.x, 1e-2);
        EXPECT_NEAR(rect->AnchoredPosition().y, screen.y + c.shift.y, 1e-2);
    }
}

TEST_F(TileSelectionControllerTest, AHeadLabelIsPlacedBesideItsCellsCentreRaisedByOne) {
    eng::SceneObject* root = MakeScreenRoot();
    const HeadLabel head = AddHeadLabel(root, "UISlgHeadCity");
    eng::SceneObject* labelObj = head.object;
    eng::RectTransform* rect = head.rect;
    // A second label of the same size, gap and parent. It is placed directly, so its position is
    // the expected one for the label that the manager places.
    const HeadLabel twin = AddHeadLabel(root, "twin");
    eng::RectTransform* twinRect = twin.rect;

    const Vector2Int look = mgr->CameraLookPos();
    const Vector2Int cell{look.x + 3, look.y - 2};
    mgr->SetNodePos(cell, labelObj);
    Vector3 centre = mgr->Tilemap()->GetCellCenterWorld(mgr->GetCellPosByGridPos(cell));
    centre.y += 1;
    twin.label->AdjustPosition(centre);
    EXPECT_NEAR(rect->AnchoredPosition().x, twinRect->AnchoredPosition().x, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition().y, twinRect->AnchoredPosition().y, 1e-3);
    // Without this check two labels that both stayed at the origin would agree and pass.
    EXPECT_NE(rect->AnchoredPosition(), eng::Vector2{}) << "the label moved";

    // The shown position is the camera's cell; without a tile map it is empty and nothing moves.
    EXPECT_EQ(mgr->GetShowPos(), "(" + std::to_string(look.x) + ", " + std::to_string(look.y) + ")");
    eng::Tilemap* map = mgr->Tilemap();
    // The manager keeps only a pointer, so taking the tile map away leaves the map itself
    // untouched, and it can be handed back at the end.
    mgr->SetTilemap(nullptr);
    const eng::Vector2 before = rect->AnchoredPosition();
    // Another cell than before, so a label that did move would give a different position.
    mgr->SetNodePos({look.x - 5, look.y + 5}, labelObj);
    EXPECT_EQ(rect->AnchoredPosition(), before);
    EXPECT_EQ(mgr->GetShowPos(), "");
    mgr->SetTilemap(map);
}

TEST_F(TileSelectionControllerTest, EndingTheCityMoveHidesTheIconAndTheRefusalsAndShowsEveryFreeMarker) {
    eng::SceneObject* highlight = tiles->selectHighlight.get();
    ASSERT_NE(highlight, nullptr);
    // The template's marker carries the drag handler, wired to the selection, its panel and a marker pair per cell.
    auto* drag = highlight->GetComponent<MoveCityOragHandler>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->_controller.get(), tiles);
    EXPECT_NE(drag->_cityMoveUI.get(), nullptr);
    ASSERT_NE(drag->_cityIcon.get(), nullptr);
    ASSERT_EQ(drag->_canMoveList.size(), 4u);
    ASSERT_EQ(drag->_canNotMoveList.size(), 4u);
    drag->_cityIcon->SetActive(true);
    for (size_t i = 0; i < 4; ++i) {
        const bool free = i % 2 == 0;  // a half-blocked spot: two cells free, two taken
        // The mixed start makes both directions count: markers 1 and 3 have to be switched from
        // taken to free, while 0 and 2 have to stay free.
        drag->_canMoveList[i]->SetActive(free);
        drag->_canNotMoveList[i]->SetActive(!free);
    }
    highlight->SetActive(true);
    tiles->_isMoveCity = true;

    // Goes through the manager, which has to reach the controller and its drag handler from there.
    // All the checks below depend on this one call.
    mgr->ClearMoveCityInfo();
    EXPECT_FALSE(highlight->ActiveSelf());
    EXPECT_FALSE(drag->_cityIcon->ActiveSelf());
    for (size_t i = 0; i < drag->_canMoveList.size(); ++i) {
        EXPECT_TRUE(drag->_canMoveList[i]->ActiveSelf()) << i;
        EXPECT_FALSE(drag->_canNotMoveList[i]->ActiveSelf()) << i;
    }
    EXPECT_FALSE(tiles->isMoveCity());
}

}  // namespace
}  // namespace wendle::test
