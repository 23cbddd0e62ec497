// The world map's scene hub on the map template: its references, the hand-over to the managers,
// the area outlines, the 10-second zone refresh, the tap on an empty cell and the camera jumps.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tilemap/Tilemap.h"
#include "events/CEventOwner.h"

namespace eng {
class Camera;
class LineRenderer;
class SceneObject;
}  // namespace eng

namespace wendle {

class TilemapDynamicLoader;
namespace CEvent {
struct OnScreenClick;
}  // namespace CEvent
class EventSender;

/// Every reference but `tilemap`, `mainCamera` and `mapBounds` is set in the map's template.
class TileSelectionController : public eng::Component, public CEventOwner {
public:
    /// The grid cell that the own-city jump replaces, and the cell it lands on instead.
    static constexpr eng::Vector2Int kReplacedCell{246, 246};
    static constexpr eng::Vector2Int kReplacementCell{250, 250};
    /// How long a tap on an empty cell waits before it selects, seconds.
    static constexpr float kSelectDelay = 0.16F;
    /// How often the zone around the camera is asked again, seconds.
    static constexpr float kRefreshSeconds = 10;
    /// The dialog a free cell opens, with the grid cell as its payload.
    static constexpr const char* kMoveCityDialog = "UISlgOpenMoveCity";

    eng::Ref<eng::SceneObject> selectHighlight;  ///< city-move marker; hidden on creation
    eng::Ref<TilemapDynamicLoader> tilemapDynamicLoader;
    eng::Ref<eng::SceneObject> pathRender;        ///< march path template
    eng::Ref<eng::SceneObject> cityRender;        ///< player city template
    eng::Ref<eng::SceneObject> systemCityRender;  ///< system city template
    eng::Ref<eng::SceneObject> resourceRenderer;  ///< resource point template
    eng::Ref<eng::SceneObject> slgUI;             ///< parent of the head labels
    eng::Ref<eng::SceneObject> UISlgHeadResource;
    eng::Ref<eng::SceneObject> UISlgHeadCity;
    eng::Ref<eng::SceneObject> UISlgHeadSystemCity;
    eng::Ref<eng::SceneObject> UISlgHeadEnemy;
    eng::Ref<eng::Tilemap> tilemap;             ///< the chunk loader's tile map, taken on creation
    eng::Ref<eng::Camera> mainCamera;           ///< the scene's main camera, taken on creation
    eng::BoundsInt mapBounds;                   ///< the tile map's cell bounds, taken on creation
    eng::Ref<eng::LineRenderer> lineRenderer;   ///< template of the area outlines
    eng::Ref<eng::SceneObject> selectNull;      ///< marker of a tapped free cell
    eng::Ref<eng::SceneObject> selectNullRed;   ///< marker of a tapped cell that cannot be chosen
    eng::Ref<eng::SceneObject> enemyRenderer;   ///< creep template
    eng::Ref<eng::SceneObject> UISlgWinOrLose;  ///< win-or-lose mark of a returning march
    bool _isMoveCity = false;                   ///< city-move mode: set by the city-move dialog, cleared when it ends
    bool _isOnDrag = false;                     ///< `isOnDrag`: the city-move marker is being dragged

    [[nodiscard]] bool isMoveCity() const { return _isMoveCity; }

    /// Hands the tile map and the object templates to the map's managers; run when the map is bound.
    void SetMgrInfo();
    /// Asks again for the zone around the camera.
    void RefreshMapData();
    /// Centres the camera on a grid cell (origin at the map's lower-left cell); (246, 246) lands on (250, 250).
    void CamJumpToPos(eng::Vector2Int gridPos);
    /// Centres the camera on a tile cell, keeping its z; a cell off the map shows "目标位置无效".
    void CamJumpToPos(eng::Vector3Int actualCellPos);
    /// Puts the object at the tile cell's world centre, z 0.
    void SetSelectHighlight(eng::SceneObject* obj, eng::Vector3Int cellPos) const;
    /// Draws a closed red outline around each map area of at least four corner cells.
    void SetAreaRenderer();
    /// Whether the chunk loader's painted bounds hold the cell; false without a loader.
    [[nodiscard]] bool IsInMapBounds(eng::Vector3Int cellPos) const;
    /// The outlines drawn on creation, one per area.
    [[nodiscard]] const std::vector<eng::Ref<eng::LineRenderer>>& AreaLines() const { return _areaLines; }

    void OnScreenClickHandler(const EventSender& sender, const CEvent::OnScreenClick& e);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The tap's selection after its short wait: a free cell is offered for the city move, a
    /// blocked one is marked red.
    eng::Routine HandleTileSelection(eng::Vector2 mousePosition);
    /// Takes the tile map, camera and bounds that are there and were not taken yet.
    void TakeSceneReferences();

    std::vector<eng::Ref<eng::LineRenderer>> _areaLines;
};

}  // namespace wendle
