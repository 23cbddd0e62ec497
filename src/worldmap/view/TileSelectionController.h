// The world map's scene hub on the map template: the tile map, the main camera and the jumps that
// centre the camera on a cell.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Tilemap;
}  // namespace eng

namespace wendle {

/// Holds the map's references and moves the main camera onto cells. Only the camera jumps and the
/// city-move flag live here so far; taps, selection and the hand-over to the visual managers do not.
class TileSelectionController : public eng::Component {
public:
    /// The grid cell that the own-city jump replaces, and the cell it lands on instead.
    static constexpr eng::Vector2Int kReplacedCell{246, 246};
    static constexpr eng::Vector2Int kReplacementCell{250, 250};

    eng::Ref<eng::Tilemap> tilemap;    ///< the painted 500 × 500 map
    eng::Ref<eng::Camera> mainCamera;  ///< the world-map camera
    bool _isMoveCity = false;          ///< city-move mode: set by the city-move dialog, cleared when it ends

    [[nodiscard]] bool isMoveCity() const { return _isMoveCity; }

    /// Centres the camera on a grid cell (origin at the map's lower-left cell); (246, 246) lands on (250, 250).
    void CamJumpToPos(eng::Vector2Int gridPos);
    /// Centres the camera on a tile cell, keeping its z; a cell off the map shows "目标位置无效".
    void CamJumpToPos(eng::Vector3Int actualCellPos);
    /// True when the tile map's bounds hold the cell (upper ends excluded); false without a tile map.
    [[nodiscard]] bool IsInMapBounds(eng::Vector3Int cellPos) const;
};

}  // namespace wendle
