// The mini map's blocked-cell markers: one pooled marker per blocked cell of the camera's chunks, placed around it.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3Int.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace wendle {

class GameObjectPool;

/// Orders cells by row, then column, then layer.
struct CellLess {
    bool operator()(const eng::Vector3Int& a, const eng::Vector3Int& b) const {
        return a.y != b.y ? a.y < b.y : a.x != b.x ? a.x < b.x : a.z < b.z;
    }
};

/// Before its first frame it makes the marker pool and puts the camera indicator, 6 × 6, last on the panel; from
/// the frame after, every frame it marks the blocked cells of the camera's chunk and its neighbours, each 4 × 4 at
/// ((cell − camera) × 4) with the camera at the panel's origin, where the indicator sits too. Without a blocked-cell
/// table, or with an empty one, it marks nothing and says so once.
class MiniMapController : public eng::Component {
public:
    /// Enters the class and its layout fields in the layout type table (once).
    static void RegisterClass();
    static constexpr size_t MAX_POOL_SIZE = 500;                       ///< most idle markers the pool keeps
    static constexpr int kPoolStart = 10;                              ///< idle markers made with the pool
    static constexpr float kCellUnits = 4;                             ///< a cell's size on the panel
    static constexpr float kIndicatorUnits = 6;                        ///< the camera indicator's size
    static constexpr eng::Color kMarkerColor{0.8F, 0.2F, 0.2F, 0.8F};  ///< #CC3333CC
    static constexpr const char* kMarkerName = "TileMarker";           ///< name of every marker node

    // ---- layout fields ----
    eng::Ref<eng::RectTransform> miniMapPanel;     ///< parent of the markers
    eng::Ref<eng::RectTransform> cameraIndicator;  ///< the camera's marker
    eng::SpritePtr unavailableTileSprite;          ///< picture of a blocked-cell marker

    MiniMapController();
    ~MiniMapController() override;

    /// One refresh: markers taken for cells that became blocked-and-near, returned for those that left, all placed.
    void RefreshMarkers();
    /// The markers on the panel, by cell.
    [[nodiscard]] const auto& ActiveMarkers() const { return _activeMarkers; }
    /// Every marker the pool has made and still holds, handed out or idle.
    [[nodiscard]] size_t MarkersMade() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Place(eng::Image& marker, eng::Vector3Int cell, eng::Vector3Int camera) const;
    void Return(eng::Image* marker);

    std::unique_ptr<GameObjectPool> _markerPool;
    eng::Ref<eng::SceneObject> _markerTemplate;
    std::map<eng::Vector3Int, eng::Ref<eng::Image>, CellLess> _activeMarkers;
    std::set<eng::Vector3Int, CellLess> _lastProcessedTiles;
    size_t _idleMarkers = 0;    ///< markers waiting in the pool
    bool _started = false;      ///< the loop's first frame has passed
    bool _saidNoTable = false;  ///< the missing or empty blocked-cell table was logged
};

}  // namespace wendle
