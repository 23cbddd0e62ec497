// The chunk loader on the world map's tile map: it follows the camera's move notices, tells in
// which 8 × 8-cell chunk the camera stands, and when that chunk changes hands the new
// neighbourhood to the map manager and announces it, which asks the server for the zone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/scene/Component.h"
#include "engine/tilemap/Tilemap.h"
#include "events/CEventOwner.h"

namespace eng {
class Camera;
}  // namespace eng

namespace wendle {

/// Sits on the tile map's object. It never paints or clears tiles: chunks are only the unit of
/// camera tracking and zone requests. The current chunk and neighbourhood live in `SlgMapTileMgr`.
class TilemapDynamicLoader : public eng::Component, public CEventOwner {
public:
    /// How long after enabling the first tracking step runs, seconds.
    static constexpr float kFirstCheckDelay = 0.5F;

    int32_t chunkSize = 8;              ///< cells per chunk side
    eng::Ref<eng::Tilemap> tilemap;     ///< the tile map on this object
    eng::Ref<eng::Camera> mainCamera;   ///< the scene's main camera
    eng::BoundsInt mapBounds;           ///< the painted cells' bounds, taken on creation
    bool isCheckCamposChanged = false;  ///< camera tracking runs only while this is on

    /// The chunk of the cell under a world point.
    [[nodiscard]] eng::Vector2Int GetChunkCoord(eng::Vector3 worldPos) const;
    /// The chunk of a tile cell, rounded down, so cells left of or below the map give negative chunks.
    [[nodiscard]] eng::Vector2Int GetChunkCoord(eng::Vector3Int cellPos) const;
    /// The 8 neighbours of a chunk in the order of `GetDirectionByAll`, unfiltered at the map's edge.
    [[nodiscard]] std::vector<eng::Vector2Int> GetAdjacentChunks(eng::Vector2Int centerChunk) const;
    /// (1, 0), (−1, 0), (0, 1), (0, −1), (1, 1), (1, −1), (−1, 1), (−1, −1).
    [[nodiscard]] static std::vector<eng::Vector2Int> GetDirectionByAll();
    /// [minX, minY, maxX, maxY] in grid cells; the upper ends are cut to the map, the lower are not.
    [[nodiscard]] std::array<int32_t, 4> GetChunkWorldBounds(eng::Vector2Int chunkCoord) const;
    /// Whether the painted bounds hold the tile cell (upper ends excluded).
    [[nodiscard]] bool IsInMapBounds(eng::Vector3Int cellPos) const { return mapBounds.Contains(cellPos); }
    /// One tracking step: a new chunk under the camera replaces the neighbourhood and is announced; the first
    /// step that tracks always announces, whatever chunk the manager holds.
    void UpdateVisibleChunks();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine FirstCheck();

    bool announced_ = false;  ///< a tracking step has announced the camera's chunk since the map was made
};

}  // namespace wendle
