// The world overview against the local server: both requests and their markers, the projection both ways, the jump
// marker and the jump, pinch and wheel zoom with their limits, the overlay, and the camera left still behind it.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/minimap/UISlgThumbnail.h"
#include "worldmap/ui/tiles/UISlgThumbnailCell.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;
using Kind = UISlgThumbnail::MarkerKind;

// Three system cities: 11 is held by the known alliance 31, 12 by an alliance the reply does not list, 13 by none.
constexpr const char* kCities = R"({"slg_sys_city":{
  "11":{"id":11,"type":1,"lv":3,"coords":[100,200],"extraData":{"name":"city_11","icon":"icon_11"}},
  "12":{"id":12,"type":1,"lv":5,"coords":[300,400],"extraData":{"name":"city_12","icon":"icon_12"}},
  "13":{"id":13,"type":2,"lv":9,"coords":[480,20],"extraData":{"name":"city_13","icon":"icon_13"}}}})";

class UISlgThumbnailTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(hud, nullptr);
        AddTable<JCSlgSystemCity>(kCities);
        tiles = InstantiateBoundSlgMap();  // the 500 × 500 map the cells are read on, and its camera
        ASSERT_NE(tiles, nullptr);
        // The map's state reply rewrites the own city: the overview reads it after.
        ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgState"); }));
    }
    [[nodiscard]] const char* Scenario() const override { return "world-overview.json"; }

    /// Opens the overview as the mini map does and waits until both replies are handled.
    UISlgThumbnail* Open() {
        CUIManager::Current()->OpenUI(CameraController::kOverviewDialog, std::make_shared<UIContex>(), false);
        h.RunUntil([] { return UISlgThumbnail::Instance() && UISlgThumbnail::Instance()->IsShow(); }, 20);
        EXPECT_TRUE(net.Pump([] {
            const auto& network = GameConnector::Instance()->Network();
            return !network.IsWaittingMsg("game.slgSysCity") && !network.IsWaittingMsg("game.slgMiniMap");
        }));
        return UISlgThumbnail::Instance();
    }
    /// The screen point of a point of the map picture given relative to its centre.
    static eng::Vector2 OnScreen(const UISlgThumbnail* view, eng::Vector2 local) {
        const auto c = view->_imgRootMap->GameObject().GetComponent<eng::RectTransform>()->GetWorldCorners();
        const eng::Vector2 size = view->MapSize();
        const float sx = (c[2].x - c[0].x) / size.x;
        const float sy = (c[2].y - c[0].y) / size.y;
        return {(c[0].x + c[2].x) / 2 + local.x * sx, (c[0].y + c[2].y) / 2 + local.y * sy};
    }
    /// A one-finger tap at screen point `at`.
    void TapAt(eng::Vector2 at) {
        eng::Input::Get().InjectTouch(3, eng::TouchPhase::Began, at);
        h.Frame();
        eng::Input::Get().InjectTouch(3, eng::TouchPhase::Ended, at);
        h.Frame();
        h.Frame();
    }
    /// A pinch from finger distance `from` to `to` (both fingers away from the picture's widgets).
    void Pinch(float from, float to) {
        eng::Input& input = eng::Input::Get();
        input.InjectTouch(1, eng::TouchPhase::Began, {10, 10});
        input.InjectTouch(2, eng::TouchPhase::Began, {10 + from, 10});
        h.Frame();
        input.InjectTouch(2, eng::TouchPhase::Moved, {10 + to, 10});
        h.Frame();
        input.InjectTouch(1, eng::TouchPhase::Ended, {10, 10});
        input.InjectTouch(2, eng::TouchPhase::Ended, {10 + to, 10});
        h.Frame();
    }
    void Wheel(float units) {
        eng::Input::Get().InjectScroll({0, units});
        h.Frame();
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    static eng::Vector2 Anchored(const UISlgThumbnailCell* cell) {
        return cell->GameObject().GetComponent<eng::RectTransform>()->AnchoredPosition();
    }
    static bool Near(eng::Vector2 a, eng::Vector2 b) {
        return std::abs(a.x - b.x) < 1e-3F && std::abs(a.y - b.y) < 1e-3F;
    }
    static std::vector<eng::Vector2Int> CellsOf(const std::vector<UISlgThumbnailCell*>& cells) {
        std::vector<eng::Vector2Int> out;
        for (const UISlgThumbnailCell* c : cells) {
            out.push_back(c->Pos());
        }
        return out;
    }

    TileSelectionController* tiles = nullptr;
};

TEST_F(UISlgThumbnailTest, ShowingAsksForBothListsAndPlacesTheOwnCityTheAllianceAndEverySystemCity) {
    UISlgThumbnail* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(net.Sent("game.slgSysCity"), 1u);
    EXPECT_EQ(net.Body("game.slgMiniMap"), R"({"type":1})");
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const eng::Vector2Int own = map->GetMyPos();
    ASSERT_EQ(own, (eng::Vector2Int{250, 250}));
    ASSERT_EQ(CellsOf(view->Cells(Kind::MyCity)), (std::vector<eng::Vector2Int>{own}));
    EXPECT_TRUE(Near(Anchored(view->Cells(Kind::MyCity)[0]), {0, 0})) << "the own city sits at the centre";
    // The reply's type-1 list holds the own cell too; the type-2 list is no alliance.
    EXPECT_EQ(CellsOf(view->Cells(Kind::UnionCity)),
              (std::vector<eng::Vector2Int>{map->GetGridPos(125750), map->GetGridPos(130000)}));

    const auto cities = view->Cells(Kind::SysCity);
    ASSERT_EQ(CellsOf(cities), (std::vector<eng::Vector2Int>{{100, 200}, {300, 400}, {480, 20}}));
    struct Want {
        std::string name, owner, icon;
    };
    const Want want[] = {
        {Localization::GetText("city_11") + "Lv.3", SlgMapTileMgr::GetServiceInfoName(3) + "North", "icon_11"},
        {Localization::GetText("city_12") + "Lv.5", "", "icon_12"},
        {Localization::GetText("city_13") + "Lv.9", "", "icon_13"}};
    const eng::Transform& root = view->_imgRootMap->GameObject().transform();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const UISlgThumbnailCell* city = cities[i];
        EXPECT_EQ(TextOf(city->txtOwnName.get()), want[i].name);
        EXPECT_EQ(TextOf(city->_txtUninName.get()), want[i].owner);
        EXPECT_EQ(Sprite(city->imgICon.get()), want[i].icon);
        EXPECT_TRUE(Near(Anchored(city), UISlgThumbnail::GridToPicture(city->Pos(), view->MapSize())));
        EXPECT_FALSE(Shown(city->txtOwnName->GameObject().parent())) << "names show from zoom 1.8";
        // Each city went in as the first child: the last row is the first, all beneath the other markers.
        EXPECT_EQ(root.GetChild(2 - i), &city->GameObject().transform());
    }
}

TEST_F(UISlgThumbnailTest, AnotherSystemCityReplyOrShowingReplacesTheMarkersOfItsKindAndAFailedListShowsItsCode) {
    UISlgThumbnail* view = Open();
    ASSERT_NE(view, nullptr);
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();  // as another dialog would
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgSysCity"); }));
    h.Frame();
    EXPECT_EQ(view->Cells(Kind::SysCity).size(), 3u) << "one marker per city";
    EXPECT_EQ(view->Cells(Kind::MyCity).size(), 1u);

    // Shown again: the mini-map answer is code 7, shown as its text, and replaces nothing; the own city is placed once.
    const auto shown = [] {
        const std::string text = Localization::GetText("error_tips_7");
        const auto items = PopupMessages();
        return std::count_if(items.begin(), items.end(),
                             [&](const auto& i) { return i.first == text && i.second == EMessageTipsStyle::IDLE; });
    };
    const auto before = shown();
    view->OnUIDisable();
    view->OnUIEnable();
    ASSERT_TRUE(net.Pump([&] { return shown() == before + 1; }));
    EXPECT_EQ(view->Cells(Kind::MyCity).size(), 1u);
    EXPECT_EQ(view->Cells(Kind::UnionCity).size(), 2u);
}

class UISlgThumbnailAloneTest : public UISlgThumbnailTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "world-overview-alone.json"; }
};

TEST_F(UISlgThumbnailAloneTest, APlayerWithoutAnAllianceSeesNoAllianceMarkers) {
    UISlgThumbnail* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(net.Sent("game.slgMiniMap"), 1u);
    EXPECT_TRUE(view->Cells(Kind::UnionCity).empty());
    EXPECT_EQ(view->Cells(Kind::SysCity).size(), 3u);
}

TEST(UISlgThumbnailProjection, TheDiamondsCornersAndCentreMapBothWays) {
    const eng::Vector2 size{1000, 500};
    struct Case {
        eng::Vector2Int cell;
        eng::Vector2 point;
    };
    for (const Case c : {Case{{250, 250}, {0, 0}}, Case{{0, 0}, {0, -250}}, Case{{500, 0}, {500, 0}},
                         Case{{0, 500}, {-500, 0}}, Case{{500, 500}, {0, 250}}}) {
        SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        const eng::Vector2 p = UISlgThumbnail::GridToPicture(c.cell, size);
        EXPECT_FLOAT_EQ(p.x, c.point.x);
        EXPECT_FLOAT_EQ(p.y, c.point.y);
        EXPECT_EQ(UISlgThumbnail::PictureToGrid(c.point, size), c.cell);
    }
    EXPECT_EQ(UISlgThumbnail::GridToPicture({-20, 900}, size), UISlgThumbnail::GridToPicture({0, 500}, size));
    // Halves go to the even neighbour: 250.5 → 250 and 249.5 → 250, 251.5 → 252 and 248.5 → 248.
    EXPECT_EQ(UISlgThumbnail::PictureToGrid({1, 0}, size), (eng::Vector2Int{250, 250}));
    EXPECT_EQ(UISlgThumbnail::PictureToGrid({3, 0}, size), (eng::Vector2Int{252, 248}));
    EXPECT_EQ(UISlgThumbnail::PictureToGrid({2000, 0}, size), (eng::Vector2Int{500, 0})) << "clamped";
    for (const auto& [cell, inside] : std::vector<std::pair<eng::Vector2Int, bool>>{
             {{1, 1}, true}, {{499, 499}, true}, {{0, 250}, false}, {{250, 500}, false}, {{0, 0}, false}}) {
        EXPECT_EQ(UISlgThumbnail::InsideDiamond(cell), inside) << cell.x << "," << cell.y;
    }
}

TEST_F(UISlgThumbnailTest, ATapInsideTheDiamondPlacesTheJumpMarkerWhoseTapMovesTheCameraAndCloses) {
    UISlgThumbnail* view = Open();
    ASSERT_NE(view, nullptr);
    const eng::Vector2 size = view->MapSize();
    // The generated layout's markers are as large as the map: the placed ones step aside so the taps reach it.
    for (const Kind kind : {Kind::MyCity, Kind::UnionCity, Kind::SysCity}) {
        for (UISlgThumbnailCell* cell : view->Cells(kind)) {
            EXPECT_FALSE(cell->btnICon->interactable()) << "a city's marker has nothing to do on a press";
            cell->GameObject().SetActive(false);
        }
    }
    // The bottom corner maps to (0, 0) and the rectangle's corner off the diamond: both reach the map, neither places.
    for (const eng::Vector2 local :
         {eng::Vector2{0, -size.y / 2 + 0.01F}, eng::Vector2{-size.x / 2 + 1, size.y / 2 - 1}}) {
        ASSERT_EQ(eng::UiPresser::HitAt(OnScreen(view, local)), &view->_imgRootMap->GameObject());
        TapAt(OnScreen(view, local));
    }
    EXPECT_TRUE(view->Cells(Kind::Click).empty());

    // The made-up scroll view is a band of the dialog smaller than the map: the map springs back into it after the
    // taps above, and a press lands where the map stands still.
    ASSERT_TRUE(h.RunUntil([&] { return view->_scrollRect->GetVelocity() == eng::Vector2{}; }, 600));
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UISlgThumbnail/ScrollView/imgRootMap"));
    ASSERT_EQ(CellsOf(view->Cells(Kind::Click)), (std::vector<eng::Vector2Int>{{250, 250}}));
    TapAt(OnScreen(view, {size.x / 4, 0}));  // the marker moves: one marker, at the new point
    const auto click = view->Cells(Kind::Click);
    ASSERT_EQ(CellsOf(click), (std::vector<eng::Vector2Int>{{375, 125}}));
    EXPECT_TRUE(click[0]->btnICon->interactable()) << "the jump marker is pressed";
    EXPECT_TRUE(Near(Anchored(click[0]), UISlgThumbnail::GridToPicture({375, 125}, size)));

    const eng::Vector3 target = tiles->tilemap->GetCellCenterWorld({375 - 250, 125 - 250, 0});
    ui.Press("UISlgThumbnail/ScrollView/imgRootMap/goClick(Clone)/btnICon");
    ui.Release();
    h.Frame();
    EXPECT_EQ(UISlgThumbnail::Instance(), nullptr) << "the jump disposes the overview";
    const eng::Vector3 cam = tiles->mainCamera->transform().position();
    EXPECT_NEAR(cam.x, target.x + 0.5F, 1e-3F);
    EXPECT_NEAR(cam.y, target.y + 0.25F, 1e-3F);
}

TEST_F(UISlgThumbnailTest, PinchAndWheelZoomStayBetweenOneAndTwoAndAHalfWidthsWithTheOverlayAndNames) {
    UISlgThumbnail* view = Open();
    ASSERT_NE(view, nullptr);
    const float w0 = view->_initialWidth;
    const float o0 = view->_initialWidth1;
    ASSERT_GT(w0, 0);
    ASSERT_GT(o0, 0);
    const eng::Vector2 start = view->MapSize();
    const auto overlayWidth = [&] {
        return view->_goShowBg1->GameObject().GetComponent<eng::RectTransform>()->rect().width;
    };
    const float camSize = tiles->mainCamera->orthographicSize;
    const UISlgThumbnailCell* city = view->Cells(Kind::SysCity).at(0);
    eng::SceneObject* names = city->txtOwnName->GameObject().parent();

    Pinch(100, 300);  // 3 ×
    EXPECT_FLOAT_EQ(view->MapSize().x, w0 * UISlgThumbnail::MAX_ZOOM);
    EXPECT_FLOAT_EQ(view->MapSize().y, start.y * UISlgThumbnail::MAX_ZOOM) << "the aspect stays";
    EXPECT_FLOAT_EQ(overlayWidth(), o0 * UISlgThumbnail::MAX_ZOOM);
    EXPECT_TRUE(Shown(names));
    EXPECT_TRUE(Near(Anchored(city), UISlgThumbnail::GridToPicture(city->Pos(), view->MapSize())));
    Pinch(100, 20);  // below 1 ×
    EXPECT_FLOAT_EQ(view->MapSize().x, w0);
    EXPECT_FLOAT_EQ(overlayWidth(), o0);
    EXPECT_FALSE(Shown(names));
    Pinch(100, 180);
    EXPECT_FLOAT_EQ(view->ZoomRatio(), 1.8F);
    EXPECT_TRUE(Shown(names)) << "1.8";
    Pinch(180, 170);  // 1.8 × 170 / 180 = 1.7
    EXPECT_NEAR(view->ZoomRatio(), 1.7F, 1e-4F);
    EXPECT_FALSE(Shown(names)) << "1.7";
    Pinch(0, 200);  // two fingers began on one point: no ratio
    EXPECT_NEAR(view->ZoomRatio(), 1.7F, 1e-4F);

    Pinch(170, 100);  // back to 1 ×
    Wheel(1);         // one unit: 1.2 ×
    EXPECT_NEAR(view->ZoomRatio(), 1.2F, 1e-4F);
    EXPECT_NEAR(overlayWidth(), o0 * 1.2F, 1e-3F);
    Wheel(-3);
    EXPECT_FLOAT_EQ(view->ZoomRatio(), 1.0F);
    EXPECT_FLOAT_EQ(tiles->mainCamera->orthographicSize, camSize) << "the map camera does not zoom behind it";

    view->Dispose();
    h.Frame();
    Wheel(1);
    EXPECT_NE(tiles->mainCamera->orthographicSize, camSize) << "once it is gone the wheel zooms the map again";
}

TEST_F(UISlgThumbnailTest, TheOverlayButtonTogglesTheOverlayBeneathTheMarkersAndCloseDisposes) {
    UISlgThumbnail* view = Open();
    ASSERT_NE(view, nullptr);
    UiDriver ui(h);
    const bool was = Shown(&view->_goShowBg1->GameObject());
    ASSERT_TRUE(ui.Click("UISlgThumbnail/btnSelect"));
    EXPECT_EQ(Shown(&view->_goShowBg1->GameObject()), !was);
    EXPECT_EQ(Shown(view->_goBtnSelect.get()), !was);
    EXPECT_EQ(view->_imgRootMap->GameObject().transform().GetChild(0), &view->_goShowBg1->GameObject().transform());
    ASSERT_TRUE(ui.Click("UISlgThumbnail/btnSelect"));
    EXPECT_EQ(Shown(&view->_goShowBg1->GameObject()), was);

    ASSERT_TRUE(ui.Drag("UISlgThumbnail/ScrollView/imgRootMap", {40, 0}));
    EXPECT_FALSE(view->_isDragging);
    EXPECT_TRUE(view->Cells(Kind::Click).empty()) << "a drag is no tap";
    ASSERT_TRUE(ui.Click("UISlgThumbnail/btnClose"));
    h.Frame();
    EXPECT_EQ(UISlgThumbnail::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
