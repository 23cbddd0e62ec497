// The city-move drag handler on the tile selection's highlight: the city icon that follows the
// finger cell by cell, the panel it carries, and the markers that say where the city can and cannot stand.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class UiTypeTable;
}  // namespace eng

namespace wendle {

class MoveCityPanel;
class TileSelectionController;

/// Sits on the highlight; the two marker lists have equal length, one pair per covered cell, in the footprint's
/// order. The highlight's collider is its touch area, seen by the map camera's raycaster: a finger that goes down
/// there drags it, and its release ends the drag wherever the finger is. (sic)
class MoveCityOragHandler : public eng::Component,
                            public eng::IPointerDownHandler,
                            public eng::IDragHandler,
                            public eng::IPointerUpHandler {
public:
    eng::Ref<TileSelectionController> _controller;  ///< `controller`: the tile selection
    eng::Vector3 _offset;                           ///< `offset`: set in the layout; the placement does not use it
    eng::Ref<eng::SceneObject> _cityIcon;
    eng::Ref<MoveCityPanel> _cityMoveUI;  ///< `cityMoveUI`: the panel the marker carries
    std::vector<eng::Ref<eng::SceneObject>> _canMoveList;
    std::vector<eng::Ref<eng::SceneObject>> _canNotMoveList;
    eng::Vector3Int _cellPos;  ///< `cellPos`: the tile cell under the marker (z 0)

    /// The 2 × 2 footprint of a grid cell in the markers' order: (x, y), (x, y+1), (x+1, y), (x+1, y+1).
    [[nodiscard]] static std::array<eng::Vector2Int, 4> Footprint(eng::Vector2Int pos);

    /// Starts the placement at a grid cell: the map's main screen closes, the city icon shows, the panel and the
    /// markers follow the cell.
    void Initialize(eng::Vector2Int pos);
    /// Colours the footprint of `_cellPos`: the can-move marker of a free cell, the cannot-move marker of a taken one.
    void SetAreaRenderer();
    /// One frame of the drag with the pointer at `pointer` (screen pixels): the marker moves to the cell under it,
    /// shifted by half a cell left and a quarter cell down; a cell without a tile leaves everything as it is.
    void DragStep(eng::Vector2 pointer);
    /// The pointer that went down on the marker was released.
    void ReleaseStep();

    /// The look once the move ends: no city icon, every can-move marker shown, every cannot-move
    /// marker hidden.
    void ResetMarkers();

    /// Declares the handler's layout fields, so the map's template can carry it.
    static void RegisterLayoutType(eng::UiTypeTable& table);

    /// Takes the press, so the release comes back here.
    void OnPointerDown(eng::PointerEventData&) override {}
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData&) override { ReleaseStep(); }
};

}  // namespace wendle
