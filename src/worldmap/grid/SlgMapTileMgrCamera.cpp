// The camera jumps of the world map and the pointer test of its touch handlers.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/view/MoveCityOragHandler.h"
#include "worldmap/view/SlgUIPositionController.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {
namespace {

// Converts between grid cells, tile cells and world positions, and leaves the actual camera moves
// to the bound tile-selection controller. The tile map and the controller are raw pointers that
// may be unset, so the methods test them first and then do nothing or return a neutral value.
// Jumps to a marching troop or to a cell with a pop-up end in a JumpPos overload. CameraLookPos
// reads the other way, from the camera back to a grid cell, and GetShowPos formats its result.
constexpr const char* kMapMainScreen = "UISlgMain";

}  // namespace

void SlgMapTileMgr::JumpPos(eng::Vector2Int pos) {
    if (_tilemap && _tileSelectionController) {
        _tileSelectionController->CamJumpToPos(pos);
    }
}

// The argument type alone tells the overloads apart: with a minimum corner of (-50, -50), tile
// cell (-40, -45) is the same place as grid cell (10, 5).
void SlgMapTileMgr::JumpPos(eng::Vector3Int pos) {
    if (_tilemap && _tileSelectionController) {
        _tileSelectionController->CamJumpToPos(pos);
    }
}

eng::Vector2Int SlgMapTileMgr::CameraLookPos() const {
    if (!_tilemap) {
        return {0, 0};
    }
    // The controller's camera comes first; the main camera steps in when no controller is bound or
    // its camera is unset.
    const eng::Camera* cam = _tileSelectionController ? _tileSelectionController->mainCamera.get() : nullptr;
    if (!cam) {
        cam = eng::Camera::main();
    }
    if (!cam) {
        return {0, 0};
    }
    const eng::Vector3Int cell = _tilemap->WorldToCell(cam->transform().position());
    const auto& b = _tilemap->cellBounds();
    // With xMin -50, cell x -38 becomes 12. Nothing is clamped, so a camera beyond the map's edge
    // gives coordinates outside the grid.
    return {cell.x - b.xMin(), cell.y - b.yMin()};
}

std::string SlgMapTileMgr::GetShowPos() const {
    if (!_tilemap) {
        return {};
    }
    const eng::Vector2Int look = CameraLookPos();
    return "(" + std::to_string(look.x) + ", " + std::to_string(look.y) + ")";
}

void SlgMapTileMgr::SetNodePos(eng::Vector2Int pos, eng::SceneObject* goMainNode) const {
    if (!_tilemap || !goMainNode) {
        return;
    }
    auto* label = goMainNode->GetComponent<SlgUIPositionController>();
    if (!label) {
        return;
    }
    eng::Vector3 at = _tilemap->GetCellCenterWorld(GetCellPosByGridPos(pos));
    at.y += 1;
    label->AdjustPosition(at);
}

void SlgMapTileMgr::JumpCarriagePos(const PathInfo& pathInfo) {
    if (!_tilemap) {
        return;
    }
    const eng::Vector3 a = _tilemap->GetCellCenterWorld(pathInfo.Start);
    const eng::Vector3 b = _tilemap->GetCellCenterWorld(pathInfo.End);
    // Interpolates between the world centres, so x 0 and x 10 at progress 0.3 give 3; the jump
    // then goes to the cell holding that point, not to the point itself.
    const eng::Vector3 p = CalculateStartPosition(a, b, SlgPathInfoManager::GetPathPassPer(pathInfo));
    JumpPos(_tilemap->WorldToCell(p));
}

void SlgMapTileMgr::ClickAndOpenUnitUI(eng::Vector2Int pos) {
    JumpPos(pos);
    OpenUnitUI(pos);
}

void SlgMapTileMgr::ClearMoveCityInfo() {
    if (!_tileSelectionController) {
        return;
    }
    // A missing highlight skips only this block; the mode flag and the main screen are still reset
    // below.
    if (eng::SceneObject* highlight = _tileSelectionController->selectHighlight.get()) {
        highlight->SetActive(false);
        if (auto* drag = highlight->GetComponent<MoveCityOragHandler>()) {
            drag->ResetMarkers();
        }
    }
    _tileSelectionController->_isMoveCity = false;
    // The map's main screen hides while the city is placed.
    if (CUIManager* ui = CUIManager::Current()) {
        if (CGameUI* main = ui->Get(kMapMainScreen)) {
            main->Show();
        }
    }
}

bool SlgMapTileMgr::IsPointerOverWidget() {
    eng::EventSystem* system = eng::EventSystem::Current();
    if (!system) {
        return false;
    }
    eng::PointerEventData e(system);
    e.position = eng::Input::Get().mousePosition();
    std::vector<eng::RaycastResult> hits;
    system->RaycastAll(e, hits);
    // Only widgets count: the map camera's raycaster also sees the city-move marker, which lies on the map.
    return std::any_of(hits.begin(), hits.end(), [](const eng::RaycastResult& hit) {
        // A hit without a module fails the cast and does not count.
        return dynamic_cast<const eng::GraphicRaycaster*>(hit.module) != nullptr;
    });
}

}  // namespace wendle
