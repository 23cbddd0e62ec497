// The city move against the local server: the offer over an empty cell, the truce refusal and the king's area
// note, the placement with its footprint in order, the item count, the three confirmation branches, the item
// request and its replies, the drag cell by cell and the cancel.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCMine.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/items/PropMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/tiles/UISlgMoveCity.h"
#include "worldmap/ui/tiles/UISlgOpenMoveCity.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"
#include "worldmap/view/MoveCityOragHandler.h"
#include "worldmap/view/SlgMapTemplate.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle::test {
namespace {

constexpr const char* kPopup = "UISlgOpenMoveCity";
// Area 1 the open centre, area 4 the king's square; the grid cell (10, 21) is blocked.
constexpr const char* kAreas = R"({"slg_map_base":{
  "1":{"id":1,"lv":1,"coords":[[0,0],[240,240]],"unlock_time":0},
  "4":{"id":4,"lv":4,"coords":[[240,240],[260,260]],"unlock_time":0}}})";
constexpr const char* kBlocked = R"({"map_available":{"10,21":{"ps":{"x":10,"y":21,"z":0}}}})";

class UISlgMoveCityTest : public WarRoomServerTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "city-move.json"; }
    void SetUp() override {
        AddJsonTable<JCProp>(R"({"prop": {"25204": {"id": 25204, "group": 10004}}})");
        // The map's tile manager reads the areas and the blocked cells when it is made, at the login.
        AddJsonTable<JCSlgMapbase>(kAreas);
        AddJsonTable<JCMapAvailable>(kBlocked);
        net.Plug<PropMgr>();
        WarRoomServerTest::SetUp();
        // The shipped map with its own marker: the marker's panel stands on a canvas in the map's world, under its
        // camera. Only a block of cells is painted, so a drag has cells without a tile to pass over.
        eng::SceneObject* map = nullptr;
        select = InstantiateBoundSlgMap(&map);
        ASSERT_NE(select, nullptr);
        tiles = select->tilemap.get();
        ASSERT_NE(tiles, nullptr);
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        for (const eng::Vector3Int& cell : tiles->PaintedCells()) {
            if (cell.x < -245 || cell.x >= -225 || cell.y < -235 || cell.y >= -215) {
                tiles->SetTile(cell, false);
            }
        }
        select->mapBounds = tiles->cellBounds();
        camera = map->FindChild("SlgCamera");
        ASSERT_NE(camera, nullptr);
        select->selectNull->transform().SetPosition({5, 6, 0});
        handler = select->selectHighlight->GetComponent<MoveCityOragHandler>();
        ASSERT_NE(handler, nullptr);
        panel = select->selectHighlight->FindChild("UISlgMoveCity")->GetComponent<UISlgMoveCity>();
        ASSERT_NE(panel, nullptr);
        texts.texts = {{"error_tips_1001", "refused 1001"}};
    }

    UISlgOpenMoveCity* Offer(eng::Vector2Int cell) {
        select->selectNull->SetActive(true);
        return OpenShown<UISlgOpenMoveCity>(kPopup, cell);
    }
    /// Offers the cell and starts the placement there.
    void Place(eng::Vector2Int cell) {
        ASSERT_NE(Offer(cell), nullptr);
        ASSERT_TRUE(ui.Click(std::string(kPopup) + "/goMainNode/btnMoveInfo"));
        h.RunFrames(2);
        ASSERT_TRUE(select->_isMoveCity);
    }
    /// Presses the button `name` of the marker's panel through the presser, where the map's camera shows it.
    bool PressMarker(const char* name) {
        return ui.Click(std::string("SlgMap/Markers/selectHighlight/UISlgMoveCity/") + name);
    }
    /// The footprint's markers: "g" for green, "r" for red, in index order.
    [[nodiscard]] std::string Marks() const {
        std::string out;
        for (size_t i = 0; i < 4; ++i) {
            const bool green = handler->_canMoveList[i]->ActiveSelf();
            const bool red = handler->_canNotMoveList[i]->ActiveSelf();
            out += green && !red ? "g" : (red && !green ? "r" : "?");
        }
        return out;
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static size_t Messages(const char* key) { return WarRoomServerTest::Shown(std::string(key)); }
    eng::Tilemap* tiles = nullptr;
    eng::SceneObject* camera = nullptr;
    TileSelectionController* select = nullptr;
    MoveCityOragHandler* handler = nullptr;
    UISlgMoveCity* panel = nullptr;
};

TEST_F(UISlgMoveCityTest, TheOfferNamesTheCellAndStartsThePlacement) {
    UISlgOpenMoveCity* dlg = Offer({10, 30});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtPos.get()), "(10,30)");
    EXPECT_EQ(TextOf(dlg->_txtInfoShow.get()), "T:slg_map_text_42");
    EXPECT_FALSE(dlg->MoveGray());
    ASSERT_TRUE(ui.Click(std::string(kPopup) + "/goMainNode/btnMoveInfo"));
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
    EXPECT_TRUE(select->_isMoveCity);
    EXPECT_TRUE(select->selectHighlight->ActiveSelf());
    EXPECT_FALSE(select->selectNull->ActiveSelf());
    EXPECT_EQ(select->selectHighlight->transform().position(), (eng::Vector3{4, 6, 0})) << "one left of the marker";
    EXPECT_TRUE(handler->_cityIcon->ActiveSelf());
    EXPECT_EQ(panel->pos(), (eng::Vector2Int{10, 30}));
    EXPECT_EQ(TextOf(panel->_txtPos.get()), "(10,30)");
    EXPECT_EQ(handler->_cellPos, (eng::Vector3Int{-240, -220, 0}));
    EXPECT_EQ(Marks(), "gggg");
}

/// The season in its truce: the schedule is entered before the one of the war room's set-up, which keeps the first.
class UISlgMoveCityTruceTest : public UISlgMoveCityTest {
protected:
    void SetUp() override {
        AddJsonTable<JCSlgTime>(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":3,"open_time":[[60,120]]}}}})");
        UISlgMoveCityTest::SetUp();
    }
};

TEST_F(UISlgMoveCityTruceTest, InTheTruceTheButtonIsGreyAndRefuses) {
    ASSERT_TRUE(SLGHelpMgr::Instance()->GetCurTimeState().Contains(SLGHelpMgr::SlgState::truce));
    UISlgOpenMoveCity* dlg = Offer({10, 30});
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->MoveGray());
    ASSERT_TRUE(ui.Click(std::string(kPopup) + "/goMainNode/btnMoveInfo"));
    h.RunFrames(2);
    EXPECT_EQ(Messages("slg_map_text_88"), 1u);
    EXPECT_NE(mgr->Get(kPopup), nullptr) << "the pop-up stays";
    EXPECT_FALSE(select->_isMoveCity);
}

TEST_F(UISlgMoveCityTest, TheKingsAreaGetsItsNoteAndCloseHidesTheEmptyCellMarker) {
    UISlgOpenMoveCity* dlg = Offer({245, 245});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtInfoShow.get()), "T:slg_map_text_92");
    ASSERT_TRUE(ui.Click(std::string(kPopup) + "/goMainNode/btnClose"));
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
    EXPECT_FALSE(select->selectNull->ActiveSelf());
    EXPECT_FALSE(select->_isMoveCity);
}

TEST_F(UISlgMoveCityTest, TheFootprintIsColouredInItsIndexOrderAndATakenCellGreysTheConfirm) {
    // The blocked cell (10, 21) is footprint cell 0 of (10, 21), 1 of (10, 20), 2 of (9, 21) and 3 of (9, 20).
    struct Case {
        eng::Vector2Int anchor;
        std::string marks;
    };
    for (const Case& c : std::vector<Case>{
             {{10, 21}, "rggg"}, {{10, 20}, "grgg"}, {{9, 21}, "ggrg"}, {{9, 20}, "gggr"}, {{30, 30}, "gggg"}}) {
        SCOPED_TRACE(c.marks);
        Place(c.anchor);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(panel->MoveGray(), c.marks != "gggg");
        ASSERT_TRUE(PressMarker("btnConscle"));  // a cell is offered only while no placement is out
    }
    const size_t uses = net.Sent("game.useProp");
    Place({10, 20});
    ASSERT_EQ(Marks(), "grgg");
    ASSERT_TRUE(PressMarker("btnMoveCity"));
    h.RunFrames(3);
    EXPECT_EQ(ConfirmText(), "");
    EXPECT_EQ(net.Sent("game.useProp"), uses) << "a grey confirm does nothing";
}

TEST_F(UISlgMoveCityTest, TheItemCountIsWhiteFromOneAndRedAtNone) {
    Place({30, 30});
    EXPECT_EQ(TextOf(panel->_txtItemCount.get()), "1");
    EXPECT_EQ(panel->_txtItemCount->color(), UISlgMoveCity::kOwnedColor);
    ASSERT_TRUE(PressMarker("btnConscle"));
    PropMgr::Instance()->Clear();
    Place({30, 30});
    EXPECT_EQ(TextOf(panel->_txtItemCount.get()), "0");
    EXPECT_EQ(panel->_txtItemCount->color(), UISlgMoveCity::kNoneColor);
}

TEST_F(UISlgMoveCityTest, WithAnItemTheMoveGoesAtOnceAlwaysBuyingARefusalKeepsThePlacementASuccessEndsIt) {
    Place({30, 32});
    const size_t uses = net.Sent("game.useProp");
    ASSERT_TRUE(PressMarker("btnMoveCity"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") > uses; }));
    EXPECT_EQ(ConfirmText(), "") << "no confirmation with an item";
    EXPECT_EQ(net.Body("game.useProp", uses), R"({"args":[30,32],"buy":true,"item_id":25204,"number":1})");
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); }));
    h.RunFrames(2);
    EXPECT_TRUE(select->_isMoveCity) << "code 1001 keeps the placement";
    EXPECT_EQ(UIPopupTips::tips(), "refused 1001") << "the refusal's tip";
    ASSERT_TRUE(PressMarker("btnMoveCity"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") > uses + 1; }));
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); }));
    h.RunFrames(2);
    EXPECT_FALSE(select->_isMoveCity) << "code 0 ends it";
    EXPECT_FALSE(select->selectHighlight->ActiveSelf());
    EXPECT_FALSE(handler->_cityIcon->ActiveSelf());
}

TEST_F(UISlgMoveCityTest, WithoutAnItemTheMoveAsksFirstAndInTheKingsAreaAlways) {
    struct Case {
        const char* what;
        eng::Vector2Int cell;
        bool owned;
        std::string question;
    };
    for (const Case& c : std::vector<Case>{{"no item", {30, 32}, false, "T:slg_map_text_72"},
                                           {"king's area with an item", {245, 245}, true, "T:slg_map_text_89"}}) {
        SCOPED_TRACE(c.what);
        if (!c.owned) {
            PropMgr::Instance()->Clear();
        }
        Place(c.cell);
        ASSERT_FALSE(panel->MoveGray());
        const size_t uses = net.Sent("game.useProp");
        ASSERT_TRUE(PressMarker("btnMoveCity"));
        ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
        EXPECT_EQ(ConfirmText(), c.question);
        h.RunFrames(3);
        EXPECT_EQ(net.Sent("game.useProp"), uses) << "nothing before the answer";
        ASSERT_TRUE(Confirm("btn1"));
        ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") > uses; }));
        EXPECT_EQ(net.Body("game.useProp", uses), R"({"args":[)" + std::to_string(c.cell.x) + "," +
                                                      std::to_string(c.cell.y) +
                                                      R"(],"buy":true,"item_id":25204,"number":1})");
        ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); }));
        h.RunFrames(2);
    }
}

TEST_F(UISlgMoveCityTest, TheDragFollowsThePointerCellByCellAndStaysOffTheTiles) {
    // The offer's cell (10, 30) is the tile cell (-240, -220): its marker stands on that cell, under the camera.
    const eng::Vector3 offered = tiles->GetCellCenterWorld({-240, -220, 0});
    select->selectNull->transform().SetPosition(offered);
    camera->transform().SetPosition({offered.x + 4, offered.y - 4, camera->transform().position().z});
    Place({10, 30});
    const eng::Camera* cam = camera->GetComponent<eng::Camera>();
    // The pointer over the world point half a cell right and a quarter cell up of a cell's centre: where the drag
    // reads that cell.
    const auto pointerOver = [&](eng::Vector3Int cell) {
        const eng::Vector3 at = tiles->GetCellCenterWorld(cell);
        const eng::Vector3 screen =
            cam->WorldToScreenPoint({at.x + 0.5F * tiles->cellSize.x, at.y + 0.25F * tiles->cellSize.y, 0});
        return eng::Vector2{screen.x, screen.y};
    };
    // The finger goes down on the marker's footprint where it reads the marker's own cell, and a cell up is a frame's
    // move still on the footprint: the marker is on the finger, not a widget over the map, so it follows at once.
    ASSERT_TRUE(ui.Press(pointerOver({-240, -220, 0}), *select->selectHighlight));
    ui.Move(pointerOver({-240, -219, 0}));
    EXPECT_EQ(handler->_cellPos, (eng::Vector3Int{-240, -219, 0}));
    EXPECT_EQ(panel->pos(), (eng::Vector2Int{10, 31}));
    ui.Move(pointerOver({-236, -226, 0}), 16);
    EXPECT_TRUE(select->_isOnDrag);
    EXPECT_EQ(handler->_cellPos, (eng::Vector3Int{-236, -226, 0}));
    EXPECT_EQ(panel->pos(), (eng::Vector2Int{14, 24}));
    eng::Vector3 expected = tiles->GetCellCenterWorld({-236, -226, 0});
    expected.x -= 1;
    EXPECT_EQ(select->selectHighlight->transform().position(), expected);
    // Between two frames the finger leaves the painted block: no tile under it.
    ui.Move(pointerOver({-248, -226, 0}));
    EXPECT_EQ(handler->_cellPos, (eng::Vector3Int{-236, -226, 0})) << "no tile there: the marker stays";
    EXPECT_EQ(panel->pos(), (eng::Vector2Int{14, 24}));
    ui.Release();
    EXPECT_FALSE(select->_isOnDrag);
}

TEST_F(UISlgMoveCityTest, CancelEndsThePlacementAndResetsTheMarkers) {
    Place({9, 20});
    EXPECT_EQ(Marks(), "gggr");
    ASSERT_TRUE(PressMarker("btnConscle"));
    EXPECT_FALSE(select->_isMoveCity);
    EXPECT_FALSE(select->selectHighlight->ActiveSelf());
    EXPECT_FALSE(handler->_cityIcon->ActiveSelf());
    EXPECT_EQ(Marks(), "gggg");
}

}  // namespace
}  // namespace wendle::test
