// The city-move drag handler.
#include "worldmap/view/MoveCityOragHandler.h"

#include "engine/gfx/Camera.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/view/MoveCityPanel.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {
namespace {

// Lets the player drag a city over the tile map and shows which cells under it are free.
// `Initialize` stores the starting cell and `DragStep` replaces it as the pointer moves; both then
// call `SetAreaRenderer`, which reads `_cellPos` and switches the marker pairs. The tile
// selection's `_isMoveCity` gates the drag, and its `_isOnDrag` stays set until `ReleaseStep`
// clears it.
constexpr const char* kMapMainScreen = "UISlgMain";

void SetActive(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) {
        obj->SetActive(on);
    }
}

// One hit among resources, cities or enemies is enough to make the cell taken, even where the tile
// manager calls it available.
bool CellIsFree(eng::Vector2Int g) {
    return SlgMapTileMgr::Instance()->IsAvailable({g.x, g.y, 0}, true) &&
           !SlgResourceInfoManager::Instance()->IsResource(g) && !SlgCityInfoManager::Instance()->IsCity(g) &&
           !SlgEnemyInfoManager::Instance()->IsEnemy(g);
}

}  // namespace

void MoveCityOragHandler::RegisterLayoutType(eng::UiTypeTable& table) {
    using T = MoveCityOragHandler;
    table.Register<T>(
        "MoveCityOragHandler",
        {eng::fields::ComponentRef<T, TileSelectionController>(
             "controller", "TileSelectionController", [](const T& t) { return t._controller.get(); },
             [](T& t, TileSelectionController* c) { t._controller = c; }),
         eng::fields::ObjectRef<T>(
             "cityIcon", [](const T& t) { return t._cityIcon.get(); },
             [](T& t, eng::SceneObject* o) { t._cityIcon = o; }),
         // The panel is whichever component of the referenced object fills the panel's part.
         eng::fields::ObjectRef<T>(
             "cityMoveUI", [](const T& t) { return t._cityMoveUI ? &t._cityMoveUI->GameObject() : nullptr; },
             [](T& t, eng::SceneObject* o) { t._cityMoveUI = o ? o->GetComponent<MoveCityPanel>() : nullptr; }),
         eng::fields::MemberRefList<eng::SceneObject, &T::_canMoveList>("canMoveList"),
         eng::fields::MemberRefList<eng::SceneObject, &T::_canNotMoveList>("canNotMoveList")});
}

// Marker i belongs to entry i, so this order must match the layout's lists. Grid cell (4, 7) gives
// (4, 7), (4, 8), (5, 7), (5, 8).
std::array<eng::Vector2Int, 4> MoveCityOragHandler::Footprint(eng::Vector2Int pos) {
    return {eng::Vector2Int{pos.x, pos.y}, eng::Vector2Int{pos.x, pos.y + 1}, eng::Vector2Int{pos.x + 1, pos.y},
            eng::Vector2Int{pos.x + 1, pos.y + 1}};
}

void MoveCityOragHandler::Initialize(eng::Vector2Int pos) {
    // The map's main screen stays cached while the city is placed; ending the placement shows it again.
    if (CUIManager* ui = CUIManager::Current()) {
        if (CGameUI* main = ui->Get(kMapMainScreen)) {
            main->Close();
        }
    }
    SetActive(_cityIcon, true);
    if (MoveCityPanel* panel = _cityMoveUI.get()) {
        panel->SetInfo(pos);
    }
    // Stored before `SetAreaRenderer` reads it. The handler's own position is not changed here;
    // `DragStep` does that.
    _cellPos = SlgMapTileMgr::Instance()->GetCellPosByGridPos(pos);
    _cellPos.z = 0;
    SetAreaRenderer();
}

void MoveCityOragHandler::SetAreaRenderer() {
    // `_cellPos` is a tilemap cell, while the occupancy checks work on grid cells, so it is
    // converted back first.
    const std::array<eng::Vector2Int, 4> cells = Footprint(SlgMapTileMgr::ToSlgGridPos(_cellPos));
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool free = CellIsFree(cells[i]);
        // The size checks let a layout with fewer than four markers work; the surplus cells go
        // unmarked.
        if (i < _canMoveList.size()) {
            SetActive(_canMoveList[i], free);
        }
        if (i < _canNotMoveList.size()) {
            SetActive(_canNotMoveList[i], !free);
        }
    }
}

void MoveCityOragHandler::OnDrag(eng::PointerEventData& e) { DragStep(e.position); }

void MoveCityOragHandler::DragStep(eng::Vector2 pointer) {
    SlgMapTileMgr* mgr = SlgMapTileMgr::Instance();
    if (SlgMapTileMgr::IsPointerOverWidget()) {
        return;
    }
    TileSelectionController* controller = _controller.get();
    if (!controller || !controller->_isMoveCity) {
        return;
    }
    // Set before the map, camera and tile checks, so a drag that leaves the tiles still counts as
    // a drag.
    controller->_isOnDrag = true;
    eng::Tilemap* map = mgr->Tilemap();
    const eng::Camera* cam = eng::Camera::main();
    if (!map || !cam) {
        return;
    }
    const float camZ = cam->transform().position().z;
    // The depth is the camera's distance from the plane z = 0: a camera at z -10 gives 10.
    const eng::Vector3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, -camZ});
    // With a cell size of 2 by 1, a pointer at world (5, 3) is looked up at (4, 2.75).
    eng::Vector3Int cell =
        map->WorldToCell({world.x - 0.5F * map->cellSize.x, world.y - 0.25F * map->cellSize.y, world.z});
    cell.z = 0;
    if (!map->HasTile(cell)) {
        return;
    }
    _cellPos = cell;
    if (MoveCityPanel* panel = _cityMoveUI.get()) {
        panel->SetInfo(SlgMapTileMgr::ToSlgGridPos(cell));
    }
    eng::Vector3 at = map->GetCellCenterWorld(cell);
    // The same one-unit shift as `SlgCityVisualFamily::kObjectOffset`, so the marker stands where
    // a placed city would.
    at.x -= 1;
    transform().SetPosition(at);
    SetAreaRenderer();
}

// The cell, panel and markers keep their last state, so the chosen place outlives the finger's
// release.
void MoveCityOragHandler::ReleaseStep() {
    if (TileSelectionController* controller = _controller.get()) {
        controller->_isOnDrag = false;
    }
}

// Does not look at the cells, unlike `SetAreaRenderer`; the next `Initialize` sets the markers
// from real occupancy again.
void MoveCityOragHandler::ResetMarkers() {
    SetActive(_cityIcon, false);
    for (const auto& marker : _canMoveList) {
        SetActive(marker, true);
    }
    for (const auto& marker : _canNotMoveList) {
        SetActive(marker, false);
    }
}

}  // namespace wendle
