// The client's map root port: where it puts the root, which player and mode each entry builds,
// the summary line and the hand-over of the path grid to the navigation.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../base/map/GameCamera.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/editors/LevelEditingHandler.h"
#include "base/editors/LevelEditingMap.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/input/MultiTouchHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/ui/GLSelectionBox.h"
#include "BaseMapStartup.h"
#include "battle/world/BattleLogicHelper.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "ConfigStartup.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "RoadSteps.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// Drives the map root port the way the game flow does and reads the outcome back through
// MapDefine, the summary and contents lines, fired events and captured line drawings. InitHostMap
// takes the own player from the SelfPlayerInfo cache and needs an object named SceneObject to hang
// the root on, so tests that expect an own map set up both before entering. The first fixture
// registers one building row and its art by hand; the other two load the test package and look at
// the map through a game camera, for camera moves and for touches.
constexpr int32_t kOil = 2;

// Holds the least configuration a building needs to be placed: a row with id 2 that names model 2,
// and an art item with id 2 that gives the size. Without them the summary lines could not count a
// building as placed.
class BaseMapStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The JSON is put through EncodeAsset first, because the table is registered from an asset
        // in its encoded form and not from plain text.
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json",
            JCManager::EncodeAsset(R"({"building": {"2": {"id": 2, "model": 2}}})")));
        auto art = std::make_shared<Item>();
        art->id = kOil;
        art->sizeX = 40;  // two cells
        Config::AddItem(kOil, art);
        // Installing comes before the tests touch MapDefinePort::Current(), which they dereference
        // without checking it.
        app::BaseMapStartup::Install();
    }

    // A player with `count` oil factories side by side, the first at (100, 100).
    static std::shared_ptr<CJsonPlayer> Player(int32_t count) {
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        // Steps of 100 keep the buildings clear of each other: a count of 3 gives ids 1 to 3 at x
        // 100, 200 and 300. The "failing 0" in the summary lines relies on that gap, and a count
        // of 0 gives a player with a base but no buildings.
        for (int32_t i = 0; i < count; ++i) {
            auto b = std::make_shared<CJsonBuilding>();
            b->id = i + 1;
            b->type = kOil;
            b->level = 1;
            b->x = 100 + 100 * i;
            b->y = 100;
            p->building.InsertOrAssign(b->id, b);
        }
        return p;
    }

    eng::test::EngineHarness harness;
};

TEST_F(BaseMapStartupTest, WithoutTheSceneObjectThereIsNoRootAndNoMap) {
    // The capture has to exist before the entry, or the message logged by InitHostMap would be
    // missed.
    eng::test::LogCapture log;
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Player(1);
    // The player is valid here, so the absent scene object is the one reason for the refusal.
    MapDefinePort::Current()->InitHostMap(true);
    EXPECT_FALSE(MapDefine::HasInstance());
    EXPECT_EQ(app::BaseMapStartup::SummaryLine(), "map: none");
    EXPECT_EQ(app::BaseMapStartup::ContentsLine(), "");
    EXPECT_TRUE(log.Contains("no scene object \"SceneObject\""));
    MapDefinePort::Current()->Dispose();  // nothing to dispose: no root is made for it
    EXPECT_FALSE(MapDefine::HasInstance());
}

// Enters four maps in a row on the same root, so that anything an earlier entry left behind, such
// as a building count or a mode, would show in the next summary line.
TEST_F(BaseMapStartupTest, EachEntryBuildsItsPlayerInItsModeOnOneRootUnderTheSceneObject) {
    eng::SceneObject* scene = eng::SceneObject::Create("SceneObject");
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Player(2);
    MapDefinePort& port = *MapDefinePort::Current();

    // The flag picks the mode and not the player: true reports hostMap and false reports observer,
    // both from the same cached record.
    port.InitHostMap(true);
    eng::SceneObject* holder = scene->FindChild("MapDefine");
    ASSERT_NE(holder, nullptr);
    MapDefine* root = holder->GetComponent<MapDefine>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(MapDefine::Instance(), root);
    // The path grid is one cell larger on each side than the building grid: 44 + 2 = 46 and 54 + 2
    // = 56.
    EXPECT_EQ(app::BaseMapStartup::SummaryLine(),
              "map: HostMap hostMap level 0 grid 44x54 path 46x56 placed 2 failing 0");
    EXPECT_EQ(app::BaseMapStartup::ContentsLine(), "map: units 0, heroes 0, walkers 11 (miners 10, tractors 1)");
    auto* host = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->player(), SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData) << "built on a copy";

    struct Case {
        const char* what;
        std::function<void()> enter;
        std::string line;
    };
    // The order of the rows matters. The observed player has three buildings against the own two,
    // so a stale map would be noticed, and the own base comes last because the contents line after
    // the loop is read from it.
    const Case cases[] = {
        {"the own record observed", [&] { port.InitHostMap(false); },
         "map: HostMap observer level 0 grid 44x54 path 46x56 placed 2 failing 0"},
        {"another player observed", [&] { port.InitObserverMap(Player(3)); },
         "map: HostMap observer level 0 grid 44x54 path 46x56 placed 3 failing 0"},
        {"the own base again", [&] { port.InitHostMap(true); },
         "map: HostMap hostMap level 0 grid 44x54 path 46x56 placed 2 failing 0"},
    };
    for (const Case& c : cases) {
        c.enter();
        EXPECT_EQ(app::BaseMapStartup::SummaryLine(), c.line) << c.what;
        EXPECT_EQ(MapDefine::Instance(), root) << c.what << ": the root is made once";
    }
    // The holder is looked up again because a second child of the same name would not show through
    // the singleton alone.
    EXPECT_EQ(scene->FindChild("MapDefine"), holder);

    EXPECT_EQ(app::BaseMapStartup::ContentsLine(), "map: units 0, heroes 0, walkers 11 (miners 10, tractors 1)");
    port.InitHostMap(false);
    EXPECT_EQ(app::BaseMapStartup::ContentsLine(), "map: units 0, heroes 0, walkers 0 (miners 0, tractors 0)")
        << "an observed base has no walkers";

    // Disposing takes the map away but not the root, so both report lines go back to their empty
    // forms while the instance remains.
    port.Dispose();
    EXPECT_EQ(app::BaseMapStartup::SummaryLine(), "map: none");
    EXPECT_EQ(app::BaseMapStartup::ContentsLine(), "");
    EXPECT_TRUE(MapDefine::HasInstance()) << "the root stays for the next map";
}

TEST_F(BaseMapStartupTest, ANewSceneObjectGetsANewRoot) {
    eng::SceneObject* scene = eng::SceneObject::Create("SceneObject");
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Player(1);
    MapDefinePort::Current()->InitHostMap(true);
    ASSERT_TRUE(MapDefine::HasInstance());
    // A new login makes the home scene afresh: the old root goes with the old scene object.
    eng::DestroyImmediate(scene);
    // The root is a child of the destroyed object and goes with it at once, so no frame has to run
    // before the singleton reports itself gone.
    EXPECT_FALSE(MapDefine::HasInstance());
    eng::SceneObject* fresh = eng::SceneObject::Create("SceneObject");
    MapDefinePort::Current()->InitHostMap(true);
    ASSERT_NE(fresh->FindChild("MapDefine"), nullptr);
    // Compares the component found under the new object with the singleton, so a root hung
    // elsewhere or an instance still naming the old one would fail.
    EXPECT_EQ(fresh->FindChild("MapDefine")->GetComponent<MapDefine>(), MapDefine::Instance());
    EXPECT_EQ(app::BaseMapStartup::SummaryLine(),
              "map: HostMap hostMap level 0 grid 44x54 path 46x56 placed 1 failing 0");
}

// The root carries the drag-selection box with its green unlit line material, once however often a map is entered:
// a drag's rectangle is outlined by four lines through its corners until the selection ends, and a drag that never
// left its first point draws none.
TEST_F(BaseMapStartupTest, TheRootsSelectionBoxOutlinesADragUntilTheSelectionEnds) {
    eng::SceneObject* scene = eng::SceneObject::Create("SceneObject");
    // The program's two cameras: the box is drawn after each, over the same pixels.
    eng::SceneObject::Create("SceneCamera", scene)->AddComponent<eng::Camera>();
    // The higher depth puts this camera after the scene camera, which keeps its default.
    eng::SceneObject::Create("UICamera")->AddComponent<eng::Camera>()->depth = 1;
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Player(1);
    MapDefinePort::Current()->InitHostMap(true);
    // A second entry in the other mode comes before the boxes are counted, so a box made per entry
    // would show up as two.
    MapDefinePort::Current()->InitHostMap(false);
    eng::SceneObject* holder = scene->FindChild("MapDefine");
    ASSERT_NE(holder, nullptr);
    std::vector<GLSelectionBox*> boxes;
    holder->GetComponentsInChildren(boxes, true);
    EXPECT_EQ(boxes.size(), 1u);
    eng::SceneObject* object = holder->FindChild("GLSelectionBox");
    ASSERT_NE(object, nullptr);
    auto* box = object->GetComponent<GLSelectionBox>();
    ASSERT_NE(box, nullptr);
    // Material and shader are asserted together, because the next lines dereference both.
    ASSERT_TRUE(box->lineMaterial && box->lineMaterial->shader);
    EXPECT_EQ(box->lineMaterial->shader->name, "Unlit/Color");
    EXPECT_EQ(box->lineMaterial->color, (eng::Color{0, 1, 0, 1}));

    using Segment = std::pair<eng::Vector2, eng::Vector2>;
    // The rows run in order on one box, so each "ended" row has to clear the drag before it. Lines
    // go from the start along x, then along y, and back the same way: (10, 20) to (110, 70) passes
    // (110, 20), (110, 70) and (10, 70). The ended rows carry two different points and still
    // expect no lines, which shows that the flag decides and not the size.
    const struct {
        const char* what;
        bool selecting;
        eng::Vector2 start, end;
        std::vector<Segment> lines;
    } cases[] = {
        {"a drag",
         true,
         {10, 20},
         {110, 70},
         {{{10, 20}, {110, 20}}, {{110, 20}, {110, 70}}, {{110, 70}, {10, 70}}, {{10, 70}, {10, 20}}}},
        {"the selection ended", false, {0, 0}, {1, 1}, {}},
        {"a drag back to its first point", true, {50, 50}, {50, 50}, {}},
        {"a drag the other way",
         true,
         {90, 80},
         {40, 30},
         {{{90, 80}, {40, 80}}, {{40, 80}, {40, 30}}, {{40, 30}, {90, 30}}, {{90, 30}, {90, 80}}}},
        {"ended again", false, {0, 0}, {1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEventManager::FireEvent(EventSender(), CEvent::DrawSelectionBox(c.selecting, c.start, c.end));
        // The event only tells the box what to show; the lines come into being while a frame is
        // drawn, so the snapshot has to follow the frame.
        harness.Frame();
        const eng::UiSnapshot snap = eng::UiSnapshot::Capture();
        // A drag counts four lines and not eight, although two cameras draw it. The assertion also
        // guards the indexing below.
        ASSERT_EQ(snap.lines.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(snap.lines[i].from, c.lines[i].first) << i;
            EXPECT_EQ(snap.lines[i].to, c.lines[i].second) << i;
            EXPECT_EQ(snap.lines[i].color, (eng::Color{0, 1, 0, 1})) << i;
        }
    }
}

TEST_F(BaseMapStartupTest, TheNavigationGetsTheCurrentMapsPathGrid) {
    (void)CreateDefaultEntityWorld("Default World");
    // The instance is asked for after the default world is made, since the navigation system lives
    // in that world.
    UnitNavAgentUpdateSystem* nav = UnitNavAgentUpdateSystem::Instance();
    ASSERT_NE(nav, nullptr);
    // Handing over with no map must be harmless and leave the system with a null grid.
    MapDefinePort::Current()->SetNavGrid();
    EXPECT_EQ(nav->Grid(), nullptr) << "no map, no grid";
    eng::SceneObject::Create("SceneObject");
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Player(1);
    MapDefinePort::Current()->InitHostMap(true);
    // The hand-over is a step of its own after the entry, and it has to be repeated for the grid
    // of the new map to arrive.
    MapDefinePort::Current()->SetNavGrid();
    ASSERT_NE(MapDefine::CurrentMap(), nullptr);
    // The cast turns the map's own grid type into the interface the system holds. Pointers are
    // compared, so an equal copy of the grid would not pass.
    EXPECT_EQ(nav->Grid(), static_cast<IGrid*>(MapDefine::CurrentMap()->PathGrid()));
}

TEST_F(BaseMapStartupTest, MapControlReachesTheShownMapsHandler) {
    MapDefinePort::Current()->EnableMapControl(false);  // no root: nothing to switch
    eng::SceneObject::Create("SceneObject");
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Player(1);
    MapDefinePort::Current()->InitHostMap(true);
    IMapDataControl* map = MapDefine::CurrentMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->Handler(), nullptr);
    // The camera control belongs to the map's handler, so it can be fetched only after a map has
    // been entered.
    MapCameraCtr* camera = map->Handler()->GetMapCameraCtr();
    ASSERT_NE(camera, nullptr);
    // Switching off first and then on shows both directions, whatever state the entry left. One
    // call has to reach the camera control and the touch handler alike; if one stayed on, the map
    // would still react to fingers.
    MapDefinePort::Current()->EnableMapControl(false);
    EXPECT_FALSE(camera->Enable());
    EXPECT_FALSE(map->Handler()->MultiTouchHandler->Enable);
    MapDefinePort::Current()->EnableMapControl(true);
    EXPECT_TRUE(camera->Enable());
    EXPECT_TRUE(map->Handler()->MultiTouchHandler->Enable);
}

TEST_F(BaseMapStartupTest, TheLevelEditorsBlankLevelIsTheMapSubsystemsReset) {
    const std::shared_ptr<CJsonPlayer> own = Player(2);
    // These values differ from what the reset gives, so each change can be seen: the picture goes
    // from 9 to 1, the expansions from 2 to 5 and the name from "Home" to empty.
    own->base2->bgPic = 9;
    own->base2->ex_pansion = 2;
    own->base2->name = "Home";
    own->vars.InsertOrAssign("guide", 3);
    const std::shared_ptr<CJsonPlayer> level = MapDefinePort::Current()->ResetLevelPlayerInfo(*own);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->base2, nullptr);
    EXPECT_TRUE(level->building.empty());
    EXPECT_EQ(level->base2->bgPic, 1);
    EXPECT_EQ(level->base2->ex_pansion, 5);
    EXPECT_EQ(level->base2->name, "");
    EXPECT_EQ(level->vars.size(), 1U) << "plain variables stay with the player";
    // The reset works on a record of its own. If it emptied the one passed in, the player would
    // lose the home base by opening the editor.
    EXPECT_EQ(own->building.size(), 2U) << "the own record is untouched";
    EXPECT_EQ(own->base2->bgPic, 9);
}

TEST_F(BaseMapStartupTest, TheLevelEditorsEntryBuildsTheEditableMapOfTheLevelOnTheRoot) {
    eng::SceneObject::Create("SceneObject");
    const std::shared_ptr<CJsonPlayer> level = MapDefinePort::Current()->ResetLevelPlayerInfo(*Player(2));
    ASSERT_NE(level, nullptr);
    // The reset leaves the level without buildings, so two are put back to give the map something
    // to build.
    level->building = Player(2)->building;
    MapDefinePort::Current()->InitLevelEditingMap(level);
    auto* map = dynamic_cast<LevelEditingMap*>(MapDefine::CurrentMap());
    ASSERT_NE(map, nullptr);
    // The 5 was written by the reset and not by this test, so it shows that the level's own
    // expansions reach the map.
    EXPECT_EQ(map->ExpandNumber(), 5) << "the blank level's expansions";
    EXPECT_NE(dynamic_cast<LevelEditingHandler*>(map->Handler()), nullptr);
    EXPECT_EQ(map->MapBuildDic().size(), 2U);
    EXPECT_NE(map->player(), level) << "built on a copy";
    MapDefinePort::Current()->Dispose();
    EXPECT_EQ(MapDefine::CurrentMap(), nullptr);
}

// The own base built from the test package (its building rows and their art), looked at through
// the game camera on a 1000 x 500 screen, as the start-up makes it.
class HomeMapCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the bodies can rely on a
        // loaded package and a camera.
        ASSERT_TRUE(app::LoadConfigPackage(harness.GetEngine(), eng::test::BuildDir() + "/testdata/config", true));
        app::BaseMapStartup::Install();
        camera = MakeGameCamera();
        MakeMapGround();
        eng::SceneObject::Create("SceneObject");
    }

    // Only the position in the map plane is of interest; the camera's distance along z is left
    // out.
    eng::Vector2 CameraAt() const {
        const eng::Vector3 p = camera->transform().position();
        return {p.x, p.y};
    }

    eng::test::EngineHarness harness;
    eng::Camera* camera = nullptr;
};

// Walks the camera through a chain of targets, each starting where the last one ended, so a glide
// has a real distance to cover.
TEST_F(HomeMapCameraTest, AMoveEndsAtABuildingAndStopsAtTheMapsEdgeOffTheMap) {
    auto player = std::make_shared<CJsonPlayer>();
    player->base2 = std::make_shared<CJsonBase>();
    const struct {
        int64_t id;
        int32_t x, y;
    } placed[] = {{1, 100, 100}, {2, -300, -100}};
    for (const auto& p : placed) {
        auto b = std::make_shared<CJsonBuilding>();
        b->id = p.id;
        b->type = kOil;
        b->level = 1;
        b->x = p.x;
        b->y = p.y;
        player->building.InsertOrAssign(b->id, b);
    }
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = player;
    MapDefinePort::Current()->InitHostMap(true);
    IMapDataControl* map = MapDefine::CurrentMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->MapBuildDic().size(), 2U) << "the package's oil factory rows and art";
    ASSERT_NE(map->Handler(), nullptr);
    MapCameraCtr* ctr = map->Handler()->GetMapCameraCtr();
    ASSERT_NE(ctr, nullptr);
    // Entering the map starts a glide that would mix with the moves below. The wait is bounded:
    // 200 steps of 0.05 are ten seconds.
    ASSERT_TRUE(harness.RunUntil([&] { return !ctr->IsMoving(); }, 200, 0.05)) << "the opening glide ends";
    // The smallest view, 10.8 x 5.4, on the level-0 grid's 19.6 x 9.8: the centre keeps within
    // (+-4.4, +-2.2).
    ctr->SetCameraViewSize(MapCameraCtr::MINVIEWSIZE);

    struct Case {
        const char* what;
        eng::Vector2 target;
        bool smooth;
        eng::Vector2 reached;
    };
    // World positions are asked from the map instead of being worked out from the record's
    // coordinates, so the test does not depend on that conversion.
    const eng::Vector2 first = map->GetMapBuildData(1)->VPosition();
    const eng::Vector2 second = map->GetMapBuildData(2)->VPosition();
    // The limits are half of what the grid exceeds the view by: (19.6 - 10.8) / 2 = 4.4 and (9.8 -
    // 5.4) / 2 = 2.2. Each axis is held back on its own, so (40, first.y) ends at x 4.4 with y
    // unchanged. Both buildings have to lie within the limits, or the camera could not reach them.
    const Case cases[] = {
        {"a building, at once", first, false, first},
        {"another building, gliding", second, true, second},
        {"past the upper right corner", {40, 30}, false, {4.4f, 2.2f}},
        {"past the lower left corner, gliding", {-40, -30}, true, {-4.4f, -2.2f}},
        {"past the right edge only", {40, first.y}, false, {4.4f, first.y}},
    };
    for (const Case& c : cases) {
        ctr->MoveTo(c.target, c.smooth);
        // The same wait serves both kinds of move; after one made at once the condition already
        // holds.
        ASSERT_TRUE(harness.RunUntil([&] { return !ctr->IsMoving(); }, 200, 0.05)) << c.what;
        EXPECT_NEAR(CameraAt().x, c.reached.x, 1e-3f) << c.what;
        EXPECT_NEAR(CameraAt().y, c.reached.y, 1e-3f) << c.what;
    }
    // The map is taken down while the harness and the camera it works with are still alive.
    MapDefinePort::Current()->Dispose();
}

// The own base as the program shows it, on the program's 1920 x 1080 screen with the scene's camera as the main
// camera: two fingers on the map, the second lifted at once, select the units inside the rectangle they span and
// outline it with the selection box.
class HomeMapSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app::LoadConfigPackage(harness.GetEngine(), eng::test::BuildDir() + "/testdata/config", true));
        app::BaseMapStartup::Install();
        camera = MakeGameCamera();
        // The size is set before any point is converted, because the camera maps world points to
        // pixels of the current screen.
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        eng::SceneObject* scene = eng::SceneObject::Create("SceneObject");
        camera->transform().SetParent(&scene->transform());
        // The tag is what makes this the main camera for code that looks it up that way.
        camera->GameObject().SetTag("MainCamera");
    }
    /// A unit of the package's first infantry type at the world point (x, y).
    static std::shared_ptr<CJsonUnit> Unit(int64_t id, float x, float y) {
        auto u = std::make_shared<CJsonUnit>();
        u->id = id;
        u->type = 101;
        u->lev = 1;
        // A record keeps hundredths with y pointing down, so the world point (1.5, -0.5) is stored
        // as (150, 50). The cast drops fractions, so points finer than a hundredth would shift.
        u->x = static_cast<int32_t>(x * 100);
        u->y = static_cast<int32_t>(-y * 100);
        return u;
    }
    eng::Vector2 Screen(eng::Vector2 world) const {
        const eng::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    // Runs a frame after each phase, so the phase is handled before the next one is injected. Two
    // fingers meant for the same frame need the first injected directly.
    void Touch(int finger, eng::TouchPhase phase, eng::Vector2 at) {
        eng::Input::Get().InjectTouch(finger, phase, at);
        harness.Frame();
    }

    eng::test::EngineHarness harness;
    eng::Camera* camera = nullptr;
};

TEST_F(HomeMapSelectionTest, TwoFingersSelectTheUnitsInsideTheirRectangleAndTheBoxOutlinesIt) {
    auto player = std::make_shared<CJsonPlayer>();
    player->base2 = std::make_shared<CJsonBase>();
    // Unit 13 at x 4 lies outside the right edge at x 2, while 11 and 12 lie inside; a selection
    // that took all units would fail.
    for (const auto& u : {Unit(11, -1, 0.5f), Unit(12, 1.5f, -0.5f), Unit(13, 4, 0)}) {
        player->units.InsertOrAssign(u->id, u);
    }
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = player;
    MapDefinePort::Current()->InitHostMap(true);
    IMapDataControl* map = MapDefine::CurrentMap();
    ASSERT_NE(map, nullptr);
    // Checks the count first, so that a unit the map did not build is not mistaken for a selection
    // error.
    ASSERT_EQ(map->MapUnitDic().size(), 3U);
    ASSERT_NE(map->Handler(), nullptr);
    MapCameraCtr* ctr = map->Handler()->GetMapCameraCtr();
    ASSERT_NE(ctr, nullptr);
    // The touch points are computed through the camera's current position; computed during the
    // glide, they would no longer match the units once it moved on.
    ASSERT_TRUE(harness.RunUntil([&] { return !ctr->IsMoving(); }, 200, 0.05)) << "the opening glide ends";
    ASSERT_NE(eng::SceneObject::Find("SceneObject/MapDefine/MultiRectSelect"), nullptr);

    // Corners given upper-right first: the rectangle (-2, -1)..(2, 1) holds units 11 and 12, not 13.
    const eng::Vector2 from = Screen({2, 1});
    const eng::Vector2 to = Screen({-2, -1});
    // The listener is in place before the first touch, so that no selection can slip by unseen.
    EventTap<CEvent::SelectUnit> selected;
    // No frame runs after this touch, so it reaches the map in the same frame as the second
    // finger's and the two count as one gesture.
    eng::Input::Get().InjectTouch(0, eng::TouchPhase::Began, from);
    Touch(1, eng::TouchPhase::Began, to);
    Touch(1, eng::TouchPhase::Ended, to);
    // Taken right after the second finger lifts, because the box stays only briefly and later
    // frames would remove it.
    const eng::UiSnapshot box = eng::UiSnapshot::Capture();
    Touch(0, eng::TouchPhase::Ended, from);

    const auto events = selected.Of<CEvent::SelectUnit>();
    // Exactly one event may come: lifting the first finger afterwards must not select a second
    // time.
    ASSERT_EQ(events.size(), 1U);
    ASSERT_NE(events[0].ids, nullptr);
    EXPECT_EQ(*events[0].ids, (std::vector<int64_t>{11, 12}));
    EXPECT_EQ(map->Handler()->SelectMixUnitIdList(), (std::vector<int64_t>{11, 12}));
    EXPECT_EQ(map->Handler()->CurState(), MapHandleState::SelectingMixUnits);

    using Segment = std::pair<eng::Vector2, eng::Vector2>;
    // The corners went from world to pixels and back, so they are compared within a thousandth and
    // not exactly.
    const auto near = [](eng::Vector2 a, eng::Vector2 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    };
    // The outline begins at (-2, -1), the second finger's corner, and runs along x first.
    const std::vector<Segment> lines = {{{-2, -1}, {2, -1}}, {{2, -1}, {2, 1}}, {{2, 1}, {-2, 1}}, {{-2, 1}, {-2, -1}}};
    ASSERT_EQ(box.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(near(box.lines[i].from, lines[i].first) && near(box.lines[i].to, lines[i].second))
            << i << ": (" << box.lines[i].from.x << ", " << box.lines[i].from.y << ") - (" << box.lines[i].to.x << ", "
            << box.lines[i].to.y << ")";
    }
    // A fifth of a second is four steps of 0.05; the bound of 30 leaves ample room and still ends
    // the wait if the box never goes.
    ASSERT_TRUE(harness.RunUntil([] { return eng::UiSnapshot::Capture().lines.empty(); }, 30, 0.05))
        << "the box goes a fifth of a second after the selection";
    MapDefinePort::Current()->Dispose();
}

// A battle entered from the own base is fought on the map root's ground once the base has gone: a tap where the
// camera shows a drop's map point reaches the ground, which gives the battle the point back within the hundredth the
// drop names (the battle cuts a tapped point to hundredths) and takes a placement there; a screen widget over the
// point takes the press instead, and the ground hears nothing.
TEST_F(HomeMapSelectionTest, TheBattleGroundGivesATapBackItsDropPointAndAWidgetOverItTakesThePress) {
    // An empty player is enough, as this map is entered only to have the root made.
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    MapDefinePort::Current()->InitHostMap(true);
    // The base goes but its root stays, and the battle ground is opened on that root.
    MapDefinePort::Current()->Dispose();
    ASSERT_EQ(MapDefine::CurrentMap(), nullptr);
    // The handle returned here has to be kept, because closing the ground takes it back.
    const app::BaseMapStartup::BattleGround ground = app::BaseMapStartup::OpenBattleGround();
    ASSERT_TRUE(ground.surface);
    const eng::SceneObject& surface = *MapDefine::Instance()->BaseMap;

    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    // The widget's centre lies half a unit to the left of the two drops at x -4 and midway between
    // their heights of 2.5 and 1.5, so it has to be small enough to leave both of them free.
    const eng::Vector2 covered = Screen({-4.5f, 2});
    auto* cover = eng::SceneObject::Create("btnCover", canvas)->AddComponent<eng::RectTransform>();
    cover->SetSizeDelta({180, 60});
    cover->SetPosition({covered.x, covered.y, 0});
    cover->GameObject().AddComponent<eng::Image>();
    // Lets the new canvas take part in a frame before the first press is aimed.
    harness.Frame();

    EventTap<CEvent::MapMouseEvent> taps;
    // A tap takes several steps with frames between them, and the presser runs the harness's
    // frames through this callback.
    eng::UiPresser finger([this] { harness.Frame(); }, nullptr);
    struct Drop {
        int32_t x, y;  // hundredths, as a drop names its point
    };
    for (const Drop d : {Drop{-400, 250}, Drop{-400, 150}, Drop{450, -200}}) {
        SCOPED_TRACE(std::to_string(d.x) + ", " + std::to_string(d.y));
        // Aims at the middle of the hundredth, away from zero: -400 becomes -4.005, and -400.5 cut
        // towards zero is -400 again. Aimed at -4 itself, a rounding error that gave -3.9999 would
        // be cut to -399. For 450 the aim is 4.505, which comes back as 450.
        const eng::Vector2 aim{(d.x + std::copysign(0.5f, static_cast<float>(d.x))) / 100,
                               (d.y + std::copysign(0.5f, static_cast<float>(d.y))) / 100};
        std::string why;
        const std::optional<eng::Vector2> at = app::RoadSteps::MapScreenPoint(aim, why);
        ASSERT_TRUE(at) << why;
        // Drops the events of the previous point, so a tap that reaches nothing cannot pass on an
        // old click.
        taps.Clear();
        ASSERT_TRUE(finger.Tap(*at, surface));
        // Mouse events of other types are passed over, and the value stays empty if no click
        // arrived, which the assertion after the loop catches.
        std::optional<eng::Vector2> clicked;
        for (const CEvent::MapMouseEvent& e : taps.Of<CEvent::MapMouseEvent>()) {
            if (e.type == CEvent::MapMouseEvent::eType::MouseClick) {
                clicked = e.worldPosition;
            }
        }
        ASSERT_TRUE(clicked);
        EXPECT_EQ(static_cast<int32_t>(clicked->x * 100), d.x);
        EXPECT_EQ(static_cast<int32_t>(clicked->y * 100), d.y);
        // The point is checked as it came back, before any cutting, since that is what the ground
        // hands to the battle.
        EXPECT_TRUE(BattleLogicHelper::CheckPlacePositionValid(*clicked, false, false));
    }

    taps.Clear();
    // A refused press gives an error that names the covering widget by its path, and the zero
    // count below shows that not even a press event leaked through to the ground.
    const eng::PressResult refused = finger.Tap(covered, surface);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().covered, "Canvas/btnCover");
    EXPECT_EQ(taps.Count<CEvent::MapMouseEvent>(), 0u);
    std::string why;
    // The same point given in world coordinates is refused before any press is made, and the
    // reason names the same widget.
    EXPECT_FALSE(app::RoadSteps::MapScreenPoint({-4.5f, 2}, why));
    EXPECT_EQ(why, "a press there would reach Canvas/btnCover");
    // Closed with the handle from the opening, after the last point has been judged against the
    // ground.
    app::BaseMapStartup::CloseBattleGround(ground);
}

}  // namespace
}  // namespace wendle::test
