// The map markers: the cursor's timed hide, the gateway's parts, the rally flag's looks, packed
// position and line, the selection arrows around a building and a line of walls, and the
// selection box's screen lines.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/BaseMapBuildData.h"
#include "base/map/MapBuildModel.h"
#include "base/ui/GLSelectionBox.h"
#include "base/ui/MapMarkers.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CameraRenderHooks.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// The kind given to the records in the test of a line of walls.
constexpr int32_t kWall = 17;

// Components are put on bare named objects, so the parts that tests look up as children are made
// by the components themselves. The same names are used for finding the objects again.
class MapMarkersTest : public ::testing::Test {
protected:
    template <class T>
    T* Make(const char* name) {
        return eng::SceneObject::Create(name)->AddComponent<T>();
    }
    // A record of `kind` with footprint `grid` at grid cell `xy`, placed at the packed `at`.
    static std::shared_ptr<BaseMapBuildData> Record(int32_t kind, int32_t grid, eng::Vector2Int xy,
                                                    eng::Vector2Int at) {
        auto r = std::make_shared<BaseMapBuildData>();
        r->ModelID = kind;
        r->GridNumber = grid;
        r->XY = xy;
        // Packed positions are hundredths of a map unit, so {1000, 500} stands for the point (10,
        // 5).
        r->SetSPosition(at);
        return r;
    }
    // Turns a map position into fractional grid cells, so the arrow tests can state distances in
    // cells along the grid's own axes.
    static eng::Vector2 Grid(eng::Vector2 world) { return MapBuildModel::MapWorldPositionToFloatXY(world); }

    eng::test::EngineHarness h;
};

// The points compared have gone from grid to map and back in floats, so they are held to a
// tolerance and not to equality.
void ExpectNear(eng::Vector2 got, eng::Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

// A second order must put off the hide that the first one scheduled. Had the first stayed due, it
// would have fired 2 s after the first order, inside the 1.5 s run below.
TEST_F(MapMarkersTest, TheCursorStaysUntilTwoSecondsAfterTheLastOrder) {
    auto* cursor = Make<Cursor>("CursorMove");
    EXPECT_FALSE(cursor->Shown()) << "hidden on creation";
    cursor->SetPosition({3, 4});
    EXPECT_TRUE(cursor->Shown());
    EXPECT_EQ(cursor->Position(), (eng::Vector2{3, 4}));
    // The component sits on CursorMove, while the thing shown is a child it makes. The depth is
    // checked on that child.
    const eng::SceneObject* obj = eng::SceneObject::Find("CursorMove")->FindChild("Cursor");
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->transform().position().z, Cursor::Z);
    h.RunFor(1.0, 0.05);
    cursor->SetPosition({5, 6});
    h.RunFor(1.5, 0.05);
    EXPECT_TRUE(cursor->Shown()) << "2.5 s after the first order, 1.5 s after the second";
    EXPECT_EQ(cursor->Position(), (eng::Vector2{5, 6}));
    // The hide is about half a second away. Waiting for it, up to a limit, avoids depending on the
    // exact frame it falls in.
    ASSERT_TRUE(h.RunUntil([&] { return !cursor->Shown(); }, 40, 0.05));
    cursor->SetPosition({1, 1});
    // An explicit hide takes effect at once, although the order just before it has a timed hide
    // pending.
    cursor->Hide();
    EXPECT_FALSE(cursor->Shown());
}

TEST_F(MapMarkersTest, ADestroyedCursorTakesItsPendingHideWithIt) {
    auto* cursor = Make<Cursor>("CursorMove");
    cursor->SetPosition({3, 4});
    // Equal to the action the cursor scheduled, as it names the same object and method, so the
    // scheduler can find the task by it. After the destruction it serves for comparison and must
    // not be called.
    const Action hide(cursor, &Cursor::Hide);
    ASSERT_TRUE(Scheduler::Instance()->HasTask(hide));
    eng::Destroy(eng::SceneObject::Find("CursorMove"));
    h.Frame();
    EXPECT_FALSE(Scheduler::Instance()->HasTask(hide)) << "the hide would run on a destroyed component";
    // Longer than the two-second delay, so a leftover task would have come due by now.
    h.RunFor(3.0, 0.1);
    // The new component may be given the address of the old one, and its hide would then be equal
    // to a leftover task. One second later is still within its own two.
    auto* again = Make<Cursor>("CursorMove");
    again->SetPosition({1, 2});
    h.RunFor(1.0, 0.1);
    EXPECT_TRUE(again->Shown()) << "the old task neither ran nor took the new one's place";
}

// Shown and Selected are separate states: making the gateway visible leaves the arrows off, and
// SetSelect turns them on. Hide ends both, so a gateway shown again does not come back with old
// arrows.
TEST_F(MapMarkersTest, TheGatewayShowsItsPartsAndItsArrowsApart) {
    auto* gateway = Make<Gateway>("Gateway");
    eng::SceneObject* o = eng::SceneObject::Find("Gateway");
    EXPECT_FALSE(gateway->Shown());
    EXPECT_FALSE(gateway->Selected());
    gateway->SetGatewayVisible(true, false);
    EXPECT_TRUE(o->FindChild("GatewayEffect")->ActiveSelf());
    EXPECT_TRUE(o->FindChild("BaseSupport")->ActiveSelf());
    EXPECT_FALSE(gateway->Selected());
    gateway->SetSelect(true);
    EXPECT_TRUE(gateway->Selected());
    gateway->SetPosition({2, -3});
    // Callers give two coordinates; the depth is the class's own constant.
    EXPECT_EQ(o->transform().position(), (eng::Vector3{2, -3, Gateway::Z}));
    gateway->Hide();
    EXPECT_FALSE(gateway->Shown());
    EXPECT_FALSE(o->FindChild("BaseSupport")->ActiveSelf());
    EXPECT_FALSE(gateway->Selected());
}

TEST_F(MapMarkersTest, TheFlagsFourLooks) {
    auto* flag = Make<RallyFlag>("RallyFlag");
    // The line is checked for colour below, and it runs between two points, so the flag is placed
    // before the looks are applied.
    flag->SetPosition({0, 0}, {1, 1});
    struct Case {
        const char* look;
        // A pointer to the method, so that one loop can apply each look to the same flag. Running
        // them in sequence also checks that a look clears what the one before it set.
        void (RallyFlag::*apply)();
        RallyFlagColor shown;
        bool arrows;
        eng::Color line;
        bool valid;
    };
    const eng::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    // The green look is the one that makes Valid true. It stands between looks that leave it
    // false, so the flag has to be both set and cleared along the way.
    const std::vector<Case> cases = {
        {"YellowOnly", &RallyFlag::YellowOnly, RallyFlagColor::Yellow, false, yellow, false},
        {"GreenWithArrows", &RallyFlag::GreenWithArrows, RallyFlagColor::Green, true, {0, 1, 0, 1}, true},
        {"YellowWithArrows", &RallyFlag::YellowWithArrows, RallyFlagColor::Yellow, true, yellow, false},
        {"RedWithArrows", &RallyFlag::RedWithArrows, RallyFlagColor::Red, true, {1, 0, 0, 1}, false},
    };
    eng::SceneObject* o = eng::SceneObject::Find("RallyFlag");
    for (const Case& c : cases) {
        (flag->*c.apply)();
        EXPECT_EQ(flag->Color(), c.shown) << c.look;
        // Adding the three states catches two flags shown together as well as none, which a check
        // of the expected flag alone would miss.
        const int shownFlags = int{o->FindChild("YellowFlag")->ActiveSelf()} +
                               int{o->FindChild("RedFlag")->ActiveSelf()} +
                               int{o->FindChild("GreenFlag")->ActiveSelf()};
        EXPECT_EQ(shownFlags, 1) << c.look << ": one flag at a time";
        EXPECT_EQ(flag->ArrowsShown(), c.arrows) << c.look;
        ASSERT_NE(flag->Line(), nullptr);
        EXPECT_EQ(flag->Line()->startColor, c.line) << c.look;
        EXPECT_EQ(flag->Line()->endColor, c.line) << c.look;
        EXPECT_EQ(flag->Valid, c.valid) << c.look;
    }
    // The last look in the table was red, with Valid already false. Going back to green first
    // makes the checks after Hide mean something.
    flag->GreenWithArrows();
    flag->Hide();
    EXPECT_FALSE(flag->Shown());
    EXPECT_FALSE(flag->ArrowsShown());
    EXPECT_FALSE(flag->Valid) << "hiding clears it";
    EXPECT_FALSE(flag->Line()->enabled());
}

// The flag keeps a building record beside its scene position. The record is created by the first
// SetPosition and later calls update it.
TEST_F(MapMarkersTest, TheFlagPacksItsHundredthsRoundedDownAndDrawsItsLineAtDepthZero) {
    auto* flag = Make<RallyFlag>("RallyFlag");
    EXPECT_FALSE(flag->Shown()) << "hidden on creation";
    EXPECT_EQ(flag->MapBuildData(), nullptr) << "made on first use";
    flag->SetPosition({1, 2}, {12.345f, -6.789f});
    const auto& record = flag->MapBuildData();
    ASSERT_NE(record, nullptr);
    // Rounding goes down, not towards zero: 12.345 becomes 1234, and -6.789 is -678.9 hundredths
    // and becomes -679. Cutting off the fraction would give -678.
    EXPECT_EQ(record->SPosition(), (eng::Vector2Int{1234, -679}));
    EXPECT_EQ(record->Id, 0);
    EXPECT_EQ(record->LocalConfigID, 24);
    EXPECT_EQ(record->ModelID, 24);
    EXPECT_EQ(record->PixelEdge, 2);
    EXPECT_EQ(record->GridNumber, 0);
    // The scene object keeps the exact position; the loss of precision is confined to the packed
    // record.
    EXPECT_EQ(eng::SceneObject::Find("RallyFlag")->transform().position(),
              (eng::Vector3{12.345f, -6.789f, RallyFlag::Z}));
    eng::LineRenderer* line = flag->Line();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    // The line runs from the first argument to the second. Both ends lie at depth 0, not at the
    // depth of the flag itself.
    EXPECT_EQ(line->positions(), (std::vector<eng::Vector3>{{1, 2, 0}, {12.345f, -6.789f, 0}}));
    flag->SetPosition({1, 2}, {3, 4});
    EXPECT_EQ(flag->MapBuildData(), record) << "the record is made once";
    EXPECT_EQ(record->SPosition(), (eng::Vector2Int{300, 400}));
}

// With a click size of 2 the distance is 2 / 2 + 0.5 = 1.5 cells. Arrows 0 and 1 lie along x and 2
// and 3 along y, and the order matters because callers address them by index.
TEST_F(MapMarkersTest, ArrowsAroundABuildingStandHalfItsClickSizeAndAHalfFromItsCentre) {
    auto* arrows = Make<SelectArrows>("SelectArrows");
    EXPECT_EQ(arrows->Count(), 4);
    EXPECT_FALSE(arrows->Shown()) << "hidden on creation";
    const auto building = Record(29, 2, {10, 10}, {1000, 500});
    // The 1.5 used below holds for this size alone, so the test stops here if the record yields
    // another.
    ASSERT_EQ(building->ClickRectSize(), 2.0f);
    arrows->SetPosition(*building);
    const eng::Vector2 c = Grid(building->ClickRectCenter());
    ExpectNear(Grid(arrows->ArrowPosition(0)), {c.x - 1.5f, c.y}, "towards lower x");
    ExpectNear(Grid(arrows->ArrowPosition(1)), {c.x + 1.5f, c.y}, "towards higher x");
    ExpectNear(Grid(arrows->ArrowPosition(2)), {c.x, c.y + 1.5f}, "towards higher y");
    ExpectNear(Grid(arrows->ArrowPosition(3)), {c.x, c.y - 1.5f}, "towards lower y");
    EXPECT_EQ(eng::SceneObject::Find("SelectArrows")->FindChild("Arrow2")->transform().position().z, SelectArrows::Z);
    arrows->SetVisible(true);
    EXPECT_TRUE(arrows->Shown());
    arrows->SetVisible(false);
    EXPECT_FALSE(arrows->Shown());
}

// Across a line the distance stays at 2 / 2 + 0.5 = 1.5. Along it, it grows with the number of
// walls: four give 4 / 2 + 0.5 = 2.5 and three give 2.0. A single wall is treated like a building,
// and walls that share neither column nor row fall back to 0.5 both ways.
TEST_F(MapMarkersTest, ArrowsAroundALineOfWallsSpanTheLine) {
    auto* arrows = Make<SelectArrows>("SelectArrows");
    struct Case {
        const char* what;
        std::vector<eng::Vector2Int> cells;
        float hx, hy;  // with s = 2
    };
    const std::vector<Case> cases = {
        {"one wall", {{5, 5}}, 1.5f, 1.5f},
        {"four in a column", {{5, 5}, {5, 6}, {5, 7}, {5, 8}}, 1.5f, 2.5f},
        {"three in a row", {{5, 5}, {6, 5}, {7, 5}}, 2.0f, 1.5f},
        {"neither", {{5, 5}, {6, 6}}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<BaseMapBuildData>> list;
        for (eng::Vector2Int cell : c.cells) {
            // One cell is 100 packed units in x and 50 in y here, so cell (5, 6) is placed at
            // {500, 300}.
            list.push_back(Record(kWall, 1, cell, {cell.x * 100, cell.y * 50}));
        }
        ASSERT_EQ(list.front()->ClickRectSize(), 2.0f);
        arrows->SetPosition(list);
        // The middle is halfway between the click centres of the first and last entries. The list
        // must therefore run from one end of the line to the other; the walls in between do not
        // shift it.
        const eng::Vector2 a = list.front()->ClickRectCenter();
        const eng::Vector2 b = list.back()->ClickRectCenter();
        const eng::Vector2 m = Grid({(a.x + b.x) / 2, (a.y + b.y) / 2});
        ExpectNear(Grid(arrows->ArrowPosition(0)), {m.x - c.hx, m.y}, c.what);
        ExpectNear(Grid(arrows->ArrowPosition(1)), {m.x + c.hx, m.y}, c.what);
        ExpectNear(Grid(arrows->ArrowPosition(2)), {m.x, m.y + c.hy}, c.what);
        ExpectNear(Grid(arrows->ArrowPosition(3)), {m.x, m.y - c.hy}, c.what);
    }
    const eng::Vector2 before = arrows->ArrowPosition(0);
    arrows->SetPosition(std::vector<std::shared_ptr<BaseMapBuildData>>{});
    EXPECT_EQ(arrows->ArrowPosition(0), before) << "an empty list moves nothing";
}

class GLSelectionBoxTest : public MapMarkersTest {
protected:
    // The box draws from a camera's render hook and the base fixture has no camera, so one is
    // added before a test makes the box.
    GLSelectionBoxTest() { eng::SceneObject::Create("MainCamera")->AddComponent<eng::Camera>(); }
    static void Draw(bool selecting, eng::Vector2 start, eng::Vector2 end) {
        // The box is reached by event and not by a direct call, which is why it stops hearing
        // selections once its object is disabled.
        CEventManager::FireEvent(nullptr, CEvent::DrawSelectionBox(selecting, start, end));
    }
};

TEST_F(GLSelectionBoxTest, ASelectionDrawsFourGreenLinesRoundTheRectangle) {
    auto* box = Make<GLSelectionBox>("GLSelectionBox");
    auto shader = std::make_shared<eng::Shader>();
    shader->name = "Lines";
    box->lineMaterial = eng::Material::Create(shader);
    // Starts out white, so the green found after the frame must have been set by the box.
    box->lineMaterial->color = eng::Color{1, 1, 1, 1};
    Draw(true, {10, 20}, {110, 70});
    // The event just stores the rectangle; the lines come with the rendering of the next frame.
    h.Frame();
    const eng::UiSnapshot snap = eng::UiSnapshot::Capture();
    ASSERT_EQ(snap.lines.size(), 4u);
    // The lines follow the rectangle round from the start corner, and the last one ends where the
    // first began.
    const std::vector<std::pair<eng::Vector2, eng::Vector2>> want = {
        {{10, 20}, {110, 20}}, {{110, 20}, {110, 70}}, {{110, 70}, {10, 70}}, {{10, 70}, {10, 20}}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(snap.lines[i].from, want[i].first) << i;
        EXPECT_EQ(snap.lines[i].to, want[i].second) << i;
        EXPECT_EQ(snap.lines[i].color, (eng::Color{0, 1, 0, 1})) << i;
    }
    EXPECT_EQ(box->lineMaterial->color, (eng::Color{0, 1, 0, 1})) << "drawn with the material set to green";

    Draw(true, {30, 40}, {30, 40});
    h.Frame();
    EXPECT_TRUE(eng::UiSnapshot::Capture().lines.empty()) << "both corners one point: no rectangle";
    // With no width, two of the four lines shrink to a point. Just the case where both x and y
    // agree counts as no rectangle.
    Draw(true, {30, 40}, {30, 90});
    h.Frame();
    EXPECT_EQ(eng::UiSnapshot::Capture().lines.size(), 4u) << "a rectangle of no width is still drawn";

    Draw(false, {0, 0}, {0, 0});
    h.Frame();
    EXPECT_TRUE(eng::UiSnapshot::Capture().lines.empty()) << "the selection ended";
    // The selection was ended just before, so IsSelecting is false at this point and would turn
    // true if the disabled box still received the event below.
    eng::SceneObject::Find("GLSelectionBox")->SetActive(false);
    Draw(true, {1, 1}, {2, 2});
    h.Frame();
    EXPECT_TRUE(eng::UiSnapshot::Capture().lines.empty()) << "disabled: neither the event nor the hook";
    EXPECT_FALSE(box->IsSelecting()) << "the event after disabling was not heard";
}

// lineMaterial is left unset on purpose. The failure shows up at drawing time, so a selection and
// a frame are needed before the message appears.
TEST_F(GLSelectionBoxTest, WithoutAMaterialItLogsAndDrawsNothing) {
    // Turned on ahead of the frame, since the message is expected with debug output enabled.
    ASSERT_TRUE(test::SetDebugSwitch(true));
    eng::test::LogCapture log;
    Make<GLSelectionBox>("GLSelectionBox");
    Draw(true, {10, 20}, {110, 70});
    h.Frame();
    EXPECT_TRUE(log.Contains("Please assign materials on the inspector!"));
    EXPECT_TRUE(eng::UiSnapshot::Capture().lines.empty());
}

}  // namespace
}  // namespace wendle
