// The sea map's view: the tiles, water, islands and waves of the template's layout, the entry through the
// manager and its port, the camera's bounds, drags and pinches at 1920 x 1080, and the scatter of the listed
// players over the island slots.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/seamap/SeaMapFixture.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

// Tolerance in world units for positions and sizes. One world unit is 100 map pixels here, so this
// allows a hundredth of a pixel of float rounding and no real shift.
constexpr float kEps = 1e-4f;

// What the tests read of a scene object's sprite. An order of -1 means the object has no renderer
// and an empty name that it has no image helper, so a missing component fails the comparison
// instead of crashing the test.
struct Sprite {
    std::string name;
    int order = -1;
};
Sprite SpriteOf(const eng::SceneObject& o) {
    Sprite s;
    if (const auto* r = o.GetComponent<eng::SpriteRenderer>()) {
        s.order = r->SortingOrder();
    }
    if (auto* helper = o.GetComponent<SpirteRenderRefHelper>()) {
        s.name = helper->ResName();
    }
    return s;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SeaMapViewTest : public SeaMapTest {};

// Uses AddTemplate and InitHidden rather than Enter, because Enter shows the map at once and the
// state before the first showing could not be checked.
TEST_F(SeaMapViewTest, TheTemplatesLayoutBuildsTheSeaOnceWhenFirstShown) {
    AddTemplate();
    InitHidden();
    SeaMapView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Built()) << "a hidden view does not build";
    SeaMapMgr::Instance()->EnterSeaMap(true);
    ASSERT_TRUE(view->Built());

    // 24.5 x 16.5 tiles round to 24 x 16, halves to the even neighbour, covering the map from its corner.
    const eng::Transform* tiles = view->seaMapTrans.get();
    // Must be an ASSERT: the reads below index up to child 383, which exists only if the grid has
    // its full size.
    ASSERT_EQ(tiles->ChildCount(), 24u * 16u);
    const eng::Vector3 first = tiles->GetChild(0)->LocalPosition();
    EXPECT_NEAR(first.x, -15.36f, kEps);
    EXPECT_NEAR(first.y, -10.24f, kEps);
    const eng::Vector3 last = tiles->GetChild(24 * 16 - 1)->LocalPosition();
    // The pitch is 1.28, so 24 columns span 30.72, from -15.36 to 15.36, and 16 rows span 20.48,
    // from -10.24 to 10.24. The last tile starts one pitch short of the far corner, at (14.08,
    // 8.96).
    EXPECT_NEAR(last.x, -15.36f + 1.28f * 23, kEps);
    EXPECT_NEAR(last.y, -10.24f + 1.28f * 15, kEps);
    for (size_t i = 0; i < tiles->ChildCount(); ++i) {
        const Sprite s = SpriteOf(tiles->GetChild(i)->GameObject());
        ASSERT_EQ(s.name, "map_grid_sea");
        ASSERT_EQ(s.order, 0);
    }

    const eng::Transform* water = view->seaMapThingsTrans.get();
    ASSERT_EQ(water->ChildCount(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const eng::Transform& w = *water->GetChild(i);
        // Six pieces in one row, 4.7 apart: the first at -13.37, the last at -13.37 + 23.5 =
        // 10.13.
        EXPECT_NEAR(w.LocalPosition().x, -13.37f + 4.7f * static_cast<float>(i), kEps);
        EXPECT_NEAR(w.LocalPosition().y, 0.65f, kEps);
        EXPECT_EQ(w.localScale(), (eng::Vector3{2, 2, 0}));
        EXPECT_EQ(SpriteOf(w.GameObject()).name, "water");
        // Sorting runs upward from the bottom: tiles 0, water 1, waves 2, islands from 3.
        EXPECT_EQ(SpriteOf(w.GameObject()).order, 1);
    }

    // The static layer: a type-2 rock, a type-6 reef and two parts of the reef (ParentIndex 1).
    const eng::Transform* statics = view->seaMapStaticTrans.get();
    ASSERT_EQ(statics->ChildCount(), 2u) << "parts go under their island";
    EXPECT_EQ(SpriteOf(statics->GetChild(0)->GameObject()).name, "island_bg2");
    EXPECT_EQ(SpriteOf(statics->GetChild(0)->GameObject()).order, 3);
    const eng::Transform* reef = statics->GetChild(1);
    EXPECT_EQ(SpriteOf(reef->GameObject()).order, 3);
    ASSERT_EQ(reef->ChildCount(), 2u);
    EXPECT_EQ(SpriteOf(reef->GetChild(0)->GameObject()).order, 4) << "a part raises the next sorting by one";
    EXPECT_EQ(SpriteOf(reef->GetChild(1)->GameObject()).order, 5);
    // Read as a world position: the part hangs under the reef at -11 with an offset of 0.4, so a
    // part placed without regard to its parent would not land on -10.6.
    EXPECT_NEAR(reef->GetChild(0)->position().x, -11 + 0.4f, kEps);

    // Every island and part has its wave at its world point, scaled by its type's size.
    const eng::Transform* waves = view->seaMapDiTrans.get();
    const AutoCreateSaveData& layout = view->Layout();
    // Parts are entries of these lists too, so unlike the static layer above, the wave layer holds
    // one direct child for an island and one for a part.
    EXPECT_EQ(waves->ChildCount(), layout.static_unit.size() + layout.active_unit.size() + layout.AI_unit.size() +
                                       layout.search_unit.size());
    // The static units get their waves first, so child 0 belongs to the rock, the first static
    // entry.
    const eng::Transform& rockWave = *waves->GetChild(0);
    EXPECT_NEAR(rockWave.localScale().x, 2.12567f, kEps);
    EXPECT_NEAR(rockWave.localScale().y, 2.1f, kEps);
    EXPECT_EQ(SpriteOf(rockWave.GameObject()).name, "wave");
    EXPECT_EQ(SpriteOf(rockWave.GameObject()).order, 2);
    EXPECT_NEAR(rockWave.position().x, -9, kEps);
    EXPECT_NEAR(rockWave.position().y, 3, kEps);

    EXPECT_EQ(view->PlayerSlots(), 5u);
    // Still in ascending order, as no frame has run since the map was shown and so no list reply
    // has been placed.
    EXPECT_EQ(view->RandomPlayerList(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    const eng::Vector3 cam = view->Camera()->transform().position();
    EXPECT_NEAR(cam.x, 2.04f, kEps);
    EXPECT_NEAR(cam.y, -0.75f, kEps);
    EXPECT_FLOAT_EQ(cam.z, -10) << "z kept";
    EXPECT_NEAR(view->goSeaMap->GetChild(0)->transform().LocalPosition().x, -2, kEps);
    // Both lists are added up because a marker made in advance may be idle or already handed out;
    // only the total is fixed.
    EXPECT_EQ(view->PlayerPool()->_UnActivePoolObject.size() + view->PlayerPool()->_ActivePoolObject.size() >= 10, true)
        << "ten player markers made in advance";

    // Shown again, nothing is built twice.
    SeaMapMgr::Instance()->EnterSeaMap(false);
    SeaMapMgr::Instance()->EnterSeaMap(true);
    EXPECT_EQ(tiles->ChildCount(), 24u * 16u);
    EXPECT_EQ(view->PlayerSlots(), 5u);
}

// Goes through the port as well as the manager, since both must lead to the same map and the same
// hall state.
TEST_F(SeaMapViewTest, EnteringMovesTheHallAsksForTheListOnceInTwoSecondsAndNeverFromTheWorldMap) {
    AddTemplate();
    InitHidden();
    HallState* hall = HallState::Instance();
    {
        // Counts only events fired while it lives. The inner block ends its count before the world
        // map part, which starts a fresh one.
        EventTap<CEvent::ChangeHallState> tap;
        SeaMapMgrPort::Current()->EnterSeaMap(true);
        EXPECT_EQ(hall->CurState, EMainState::Sea);
        EXPECT_TRUE(SeaMapMgr::Instance()->UIBackToSeaMap);
        EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 1u);
        Settle(kList, 1);
        EXPECT_EQ(net.Body(kList), R"({"battleType":1})");

        SeaMapMgrPort::Current()->EnterSeaMap(false);
        EXPECT_EQ(hall->CurState, EMainState::Home);
        EXPECT_TRUE(SeaMapMgrPort::Current()->UIBackToSeaMap()) << "leaving keeps the way back";
        SeaMapMgr::Instance()->EnterSeaMap(true);
        Run(0.5);
        // Settle and the half second above add up to well under the 2000 ms, so the second entry
        // falls inside the limit. The map still opens; only the request is held back.
        EXPECT_EQ(net.Sent(kList), 1u) << "a second entry within 2000 ms asks nothing";
        // Enter, leave and enter again give one event each.
        EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 3u);
    }
    SeaMapMgr::Instance()->EnterSeaMap(false);
    // Set after leaving, because leaving puts the hall back to Home and would overwrite it. The
    // tap below is made later still, so the event of that leave is not counted.
    hall->CurState = EMainState::SlgMap;
    EventTap<CEvent::ChangeHallState> tap;
    // Taken before the refused entry, to show that it neither adds nor removes markers.
    const size_t shown = Markers(View()->OtherPool()).size();
    SeaMapMgr::Instance()->EnterSeaMap(true);
    EXPECT_EQ(hall->CurState, EMainState::SlgMap);
    EXPECT_FALSE(SeaMapMgr::Instance()->seaMap()->ActiveSelf());
    EXPECT_EQ(tap.Count<CEvent::ChangeHallState>(), 0u);
    EXPECT_EQ(Markers(View()->OtherPool()).size(), shown);
}

TEST_F(SeaMapViewTest, TheCameraKeepsInsideTheMapWhenDraggedAndPinched) {
    // The size has to be set before the map is entered, as the ranges checked below follow from
    // the screen's aspect.
    eng::Screen::Get().width = 1920;
    eng::Screen::Get().height = 1080;
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    eng::Camera& cam = *view->Camera();
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4);
    // The range is half the map less half the view. At size 4 the view's half width is 4 * 1920 /
    // 1080 = 7.11111, so x reaches 15.36 - 7.11111 = 8.24889 and y reaches 10.24 - 4 = 6.24.
    EXPECT_NEAR(view->RangeX().x, -8.24889f, kEps);
    EXPECT_NEAR(view->RangeX().y, 8.24889f, kEps);
    EXPECT_NEAR(view->RangeY().x, -6.24f, kEps);
    EXPECT_NEAR(view->RangeY().y, 6.24f, kEps);

    // A drag keeps the grabbed map point under the finger: the point under it when the drag began, which the
    // event system starts at the first move. The start is off every marker.
    const eng::Vector2 a = ScreenOf(*view, {3, 1, 0});
    // Worked out before the finger goes down, because the camera moves during the drag and the
    // same screen point would then give another map point.
    const eng::Vector3 grabbed = cam.ScreenPointToRay({a.x - 60, a.y + 30, 0}).origin;
    Finger(eng::TouchPhase::Began, a);
    Finger(eng::TouchPhase::Moved, {a.x - 60, a.y + 30});
    Finger(eng::TouchPhase::Moved, {a.x - 120, a.y + 60});
    const eng::Vector3 under = cam.ScreenPointToRay({a.x - 120, a.y + 60, 0}).origin;
    EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3f);
    Finger(eng::TouchPhase::Ended, {a.x - 120, a.y + 60});

    // Far past the edge the centre stops on the range.
    const eng::Vector2 b = ScreenOf(*view, {3, 1, 0});
    Finger(eng::TouchPhase::Began, b);
    for (int i = 1; i <= 10; ++i) {
        // At size 4 a world unit is 1080 / 8 = 135 pixels, so the 3000 x 2000 pixel drag asks for
        // about 22 x 15 units, more than the whole range of 16.5 x 12.5. A finger going left and
        // up moves the camera right and down.
        Finger(eng::TouchPhase::Moved, {b.x - 300.0f * static_cast<float>(i), b.y + 200.0f * static_cast<float>(i)});
    }
    Finger(eng::TouchPhase::Ended, {b.x - 3000, b.y + 2000});
    EXPECT_NEAR(cam.transform().position().x, 8.24889f, kEps);
    EXPECT_NEAR(cam.transform().position().y, -6.24f, kEps);

    // Fires the scale event directly, without touches. An offset of 100 lowers the camera size by
    // 1, so positive offsets zoom in.
    const auto pinch = [](float offset) {
        CEventManager::FireEvent(EventSender(nullptr), CEvent::SeaMapScale{offset});
    };
    // At the corner a zoom-out would show past the map: refused.
    pinch(-50);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4);
    EXPECT_TRUE(view->IsMultPoint());

    // After a pinch the drag of the same gesture does not pan; the next drag does.
    const eng::Vector3 before = cam.transform().position();
    const eng::Vector2 c = ScreenOf(*view, {8, -6, 0});
    Finger(eng::TouchPhase::Moved, {c.x + 100, c.y});
    // Compared exactly, so even a tiny pan would show.
    EXPECT_EQ(cam.transform().position(), before);
    // Brings the camera back from the corner to x = 2.04, which leaves room on the left for the
    // next drag to move it.
    view->SetSeaMapCameraAtMyItem();
    const eng::Vector2 d = ScreenOf(*view, {3, -2, 0});
    Finger(eng::TouchPhase::Began, d);
    Finger(eng::TouchPhase::Moved, {d.x + 100, d.y});
    Finger(eng::TouchPhase::Moved, {d.x + 200, d.y});
    Finger(eng::TouchPhase::Ended, {d.x + 200, d.y});
    EXPECT_FALSE(view->IsMultPoint());
    EXPECT_LT(cam.transform().position().x, 2.04f) << "the next drag pans";

    // At the centre: pinch-in stops at 2.25, pinch-out grows and stops before the view passes the map.
    cam.transform().SetPosition({0, 0, -10});
    pinch(100);
    EXPECT_NEAR(cam.orthographicSize, 3, kEps);
    EXPECT_NEAR(view->RangeY().y, 10.24f - 3, kEps) << "the range follows the size";
    pinch(1000);
    // 3 - 10 would be negative; the size is clamped to the lower limit instead of the step being
    // dropped.
    EXPECT_FLOAT_EQ(cam.orthographicSize, 2.25f);
    pinch(-100);
    EXPECT_NEAR(cam.orthographicSize, 3.25f, kEps);
    for (int i = 0; i < 100; ++i) {
        // From 3.25 the steps pass 6.25 and would reach 7.25, which is clamped to 7. From the
        // centre the map's edge would allow up to 15.36 * 1080 / 1920 = 8.64, so here the fixed
        // limit acts first.
        pinch(-100);
    }
    EXPECT_FLOAT_EQ(cam.orthographicSize, 7) << "zooming out stops at 7";
    EXPECT_NEAR(view->RangeX().y, 15.36f - 7 * 1920.0f / 1080, kEps);
    // The direct setter keeps to the same limits, 2.25 and 7, as the pinch.
    view->SetSeaMapCameraOrthographicSize(2);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 2.25f);
    view->SetSeaMapCameraOrthographicSize(9);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 7);

    view->SetEnAbleToMovingCamera(false);
    pinch(100);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 7) << "zooming needs moving allowed";
}

TEST_F(SeaMapViewTest, TheSameSeedScattersThePlayersOnTheSameSlotsOneToASlot) {
    SeaMapView* view = Enter();
    ASSERT_NE(view, nullptr);
    const auto slots = [&] {
        std::vector<std::pair<float, float>> out;  // in map pixels
        for (SeaPlayerInfoItem* m : Markers(view->PlayerPool())) {
            // Rounded to whole pixels so that the pairs can be compared exactly and used as set
            // keys.
            out.emplace_back(std::round(m->transform().position().x * 100),
                             std::round(m->transform().position().y * 100));
        }
        return out;
    };
    eng::RandomSource::Current().InitState(7);
    Deliver(5);
    const auto first = slots();
    ASSERT_EQ(first.size(), 5u);
    const std::set<std::pair<float, float>> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), 5u) << "distinct slots";
    // Seeded again because the first scatter has used up numbers of the sequence; without this the
    // second could differ.
    eng::RandomSource::Current().InitState(7);
    Deliver(5);
    EXPECT_EQ(slots(), first) << "same seed";

    // The marker sits beside its island's anchor: slot 2's dock, by the dock's type (9: no offset).
    const std::set<std::pair<float, float>> expected(first.begin(), first.end());
    // Five players fill all five slots, so these positions are taken whatever the seed: (-285,
    // 555) here and (560, 610) below.
    EXPECT_TRUE(expected.count({-300 + 15, 600 - 45})) << "slot 1, type 0";
    EXPECT_TRUE(expected.count({500 + 60, 650 - 40})) << "slot 2's dock";
}

// Gives the map a layout of its own, 4 x 4 tiles and four player islands, so that a list can
// easily exceed the slots.
TEST_F(SeaMapViewTest, MorePlayersThanSlotsPlaceOnePerSlot) {
    // The layout's player islands cut to four.
    const std::string layout =
        R"({"SeaSize":{"x":4,"y":4},"active_unit":[)"
        R"({"ParentIndex":-1,"childrenIndex":0,"gridType":0,"Index":1,"position":{"x":-300,"y":100,"z":0}},)"
        R"({"ParentIndex":-1,"childrenIndex":0,"gridType":1,"Index":2,"position":{"x":-100,"y":100,"z":0}},)"
        R"({"ParentIndex":-1,"childrenIndex":0,"gridType":2,"Index":3,"position":{"x":100,"y":100,"z":0}},)"
        R"({"ParentIndex":-1,"childrenIndex":0,"gridType":3,"Index":4,"position":{"x":300,"y":100,"z":0}}]})";
    SeaMapView* view = Enter(layout);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->seaMapTrans->ChildCount(), 16u);
    Deliver(40);
    // Four of the 40 players get a marker; the other 36 are left out rather than doubled up on a
    // slot.
    EXPECT_EQ(Markers(view->PlayerPool()).size(), 4u);
    Deliver(2);
    EXPECT_EQ(Markers(view->PlayerPool()).size(), 2u) << "a later reply takes the markers back first";
}

}  // namespace
}  // namespace wendle::test
