#include "worldmap/view/TileSelectionController.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/log/DebugLogger.h"

namespace wendle {

void TileSelectionController::CamJumpToPos(eng::Vector2Int gridPos) {
    if (gridPos == kReplacedCell) {
        gridPos = kReplacementCell;
    }
    const eng::Tilemap* map = tilemap.get();
    if (!map) {
        DebugLogger::LogError("组件未正确初始化!");
        return;
    }
    const auto& b = map->cellBounds();
    CamJumpToPos(eng::Vector3Int{gridPos.x + b.xMin(), gridPos.y + b.yMin(), 0});
}

void TileSelectionController::CamJumpToPos(eng::Vector3Int actualCellPos) {
    const eng::Tilemap* map = tilemap.get();
    eng::Camera* cam = mainCamera.get();
    if (!map || !cam) {
        DebugLogger::LogError("组件未正确初始化!");
        return;
    }
    if (!IsInMapBounds(actualCellPos)) {
        DebugLogger::LogWarning("无效的坐标：", actualCellPos.x, actualCellPos.y, actualCellPos.z);
        UIPopupMessage::Show("目标位置无效", EMessageTipsStyle::IDLE);
        return;
    }
    const eng::Vector3 centre = map->GetCellCenterWorld(actualCellPos);
    eng::Transform& t = cam->transform();
    const eng::Vector3 at = t.position();
    t.SetPosition({centre.x + 0.5F, centre.y + 0.25F, at.z});
}

bool TileSelectionController::IsInMapBounds(eng::Vector3Int c) const {
    const eng::Tilemap* map = tilemap.get();
    if (!map) {
        return false;
    }
    return map->cellBounds().Contains(c);
}

}  // namespace wendle
