// The mini map's picture: its orthographic map camera over the main camera, the free/blocked tint of every tile, and
// the glide of the main camera to a tapped point.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class RawImage;
class Tilemap;
class Transform;
}  // namespace eng

namespace wendle {

/// Every frame the map camera follows the main camera's x and y and each tile is tinted `availableColor` or
/// `unavailableColor`; only tints that changed are written, from the blocked-cell bits. A tap on the display glides
/// the main camera to the point under it over `moveDuration`, ignoring taps meanwhile, and lands exactly.
class MiniMapRenderer : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Enters the class and its layout fields in the layout type table (once).
    static void RegisterClass();
    // ---- layout fields ----
    eng::Ref<eng::Camera> mapCamera;          ///< the mini map's camera
    eng::Ref<eng::RawImage> miniMapDisplay;   ///< shows the map camera's picture and takes taps
    eng::Color availableColor{0, 1, 0, 1};    ///< #00FF00FF, free tiles
    eng::Color unavailableColor{1, 0, 0, 1};  ///< #FF0000FF, blocked tiles
    float moveDuration = 0.5F;                ///< seconds of the glide

    eng::Ref<eng::Transform> mainCamera;  ///< the main camera, taken before the first frame
    bool isMoving = false;                ///< a glide is running

    void OnPointerClick(eng::PointerEventData& e) override;
    /// The tint pass over every tile of the map.
    void TintTiles();
    /// Cells whose tint the last pass wrote.
    [[nodiscard]] size_t LastTintWrites() const { return _lastWrites; }

protected:
    void Start() override;
    void Update() override;

private:
    void StepMove(float dt);

    eng::Vector3 _moveStart;
    eng::Vector3 _moveTarget;
    float _elapsed = 0;
    int64_t _moveFrame = -1;  ///< the frame of the tap
    // The tint each cell of the map's bounds last got (0 none yet), and the map it was for.
    std::vector<uint8_t> _tints;
    std::vector<uint8_t> _painted;  ///< whether each cell of the bounds holds a tile
    uint64_t _paintedRevision = 0;  ///< the map revision `_painted` was read at
    const eng::Tilemap* _tintedMap = nullptr;
    size_t _lastWrites = 0;
};

}  // namespace wendle
