// The scene markers the map input handler drives: selection arrows, gateway, rally flag, tap
// cursor and building circle. Headless, each records what it shows.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace wendle {

class BaseMapBuildData;

/// The arrows around the selected building or group.
class SelectArrows : public eng::Component {
public:
    /// Number of arrows the marker holds; a marker without arrows shows nothing.
    int32_t Count = 4;
    bool Shown = false;   ///< the arrows are visible
    eng::Vector2 Center;  ///< where they point to
    float Size = 0;       ///< edge of the framed area
    void Show(bool visible) { Shown = visible; }
    void Place(eng::Vector2 center, float size) {
        Center = center;
        Size = size;
    }
};

/// The base's gateway marker.
class Gateway : public eng::Component {
public:
    bool Shown = false;     ///< visible
    bool Selected = false;  ///< its selection arrows are shown
    eng::Vector2 Position;  ///< where it stands
    void Show(bool visible) { Shown = visible; }
    void Hide() {
        Shown = false;
        Selected = false;
    }
    void SetGatewayVisible(bool visible, bool select) {
        Shown = visible;
        Selected = visible && select;
    }
    void SetSelect(bool select) { Selected = select; }
    void SetPosition(float x, float y) { Position = {x, y}; }
};

/// The colours of the rally flag: committed, valid spot, invalid spot.
enum class RallyFlagColor : int32_t { Yellow = 0, Green = 1, Red = 2 };

/// The rally flag of a building: a line from the building to the flag.
class RallyFlag : public eng::Component {
public:
    bool Shown = false;                             ///< visible
    eng::Vector2 From;                              ///< the building's end of the line
    eng::Vector2 Position;                          ///< where the flag stands
    RallyFlagColor Color = RallyFlagColor::Yellow;  ///< its colour
    bool Arrows = false;                            ///< the drag arrows are shown
    /// The one-cell footprint of the flag, tested like a building where it is dropped.
    std::shared_ptr<BaseMapBuildData> MapBuildData;
    void Show(bool visible) { Shown = visible; }
    void Draw(eng::Vector2 from, eng::Vector2 to, RallyFlagColor color, bool arrows) {
        Shown = true;
        From = from;
        Position = to;
        Color = color;
        Arrows = arrows;
    }
};

/// The cursor shown where units are sent.
class Cursor : public eng::Component {
public:
    bool Shown = false;     ///< visible
    eng::Vector2 Position;  ///< where it is
    void Show(bool visible) { Shown = visible; }
    void ShowAt(eng::Vector2 p) {
        Shown = true;
        Position = p;
    }
};

/// The range circle under the selected building.
class BuildingCircle : public eng::Component {
public:
    float _fixedZ = 20;  ///< depth of the circle
    bool Shown = false;  ///< visible
    void Show(bool visible) { Shown = visible; }
    /// The circle at (x, y, `_fixedZ`), scaled (scale.x, scale.y, 1).
    void SetRangeView(eng::Vector2 worldPosition, eng::Vector2 scale);
    /// Shows or hides the circle's object.
    void SetVisible(bool visible);
};

}  // namespace wendle
