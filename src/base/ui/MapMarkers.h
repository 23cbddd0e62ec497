// The scene markers the map input handler drives: selection arrows, gateway, rally flag, tap
// cursor and building circle. Each shows and hides its own child objects, which stay listed
// in the scene (and its snapshot) with their positions.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class LineRenderer;
class SceneObject;
}  // namespace eng

namespace wendle {

class BaseMapBuildData;

/// The four arrows around the selected building or line of walls.
class SelectArrows : public eng::Component {
public:
    static constexpr float Z = -40;  ///< depth of the arrows, in front of the map

    /// Number of arrows the marker holds; a marker without arrows shows nothing.
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(_arrows.size()); }
    /// Shows or hides every arrow.
    void SetVisible(bool visible);
    /// The arrows around one building.
    void SetPosition(const BaseMapBuildData& data) { SetSelectTipPosition(data); }
    /// The arrows around a line of walls (nothing for an empty list).
    void SetPosition(const std::vector<std::shared_ptr<BaseMapBuildData>>& list) { SetSelectTipPosition(list); }

    /// True while the arrows are shown.
    [[nodiscard]] bool Shown() const;
    /// Where arrow `i` stands (towards lower grid x, higher x, higher y, lower y), in world space.
    [[nodiscard]] eng::Vector2 ArrowPosition(int32_t i) const;

protected:
    void Awake() override;

private:
    void SetSelectTipPosition(const BaseMapBuildData& data);
    void SetSelectTipPosition(const std::vector<std::shared_ptr<BaseMapBuildData>>& list);
    // The arrows at the grid points (cx -/+ hx, cy) and (cx, cy +/- hy).
    void PlaceAround(eng::Vector2 centreXY, float hx, float hy);

    std::vector<eng::Ref<eng::SceneObject>> _arrows;  ///< in the order of `ArrowPosition`
};

/// The base's gateway to the battle center: an effect, the base support and the arrows shown
/// while it is selected.
class Gateway : public eng::Component {
public:
    static constexpr float Z = -40;  ///< depth of the marker, in front of the map

    /// Hides the effect, the base support and the arrows.
    void Hide() { SetGatewayVisible(false, false); }
    /// Shows or hides the effect and the base support, then selects or unselects.
    void SetGatewayVisible(bool visible, bool select);
    /// Shows or hides every arrow.
    void SetSelect(bool select);
    /// Puts the marker at the world point `p`.
    void SetPosition(eng::Vector2 p);

    /// True while the effect is shown.
    [[nodiscard]] bool Shown() const;
    /// True while the arrows are shown.
    [[nodiscard]] bool Selected() const;
    /// Where the marker stands in the world.
    [[nodiscard]] eng::Vector2 Position() const;

protected:
    void Awake() override;

private:
    eng::Ref<eng::SceneObject> _goGatewayEffect;        ///< shown with the base support
    eng::Ref<eng::SceneObject> _goBaseSupport;          ///< shown with the effect
    std::vector<eng::Ref<eng::SceneObject>> _goArrows;  ///< shown while selected
};

/// Which of the rally flag's flags is shown: none, the committed one, one on a taken spot, one on a
/// free spot.
enum class RallyFlagColor : int32_t { None = 0, Yellow = 1, Red = 2, Green = 3 };

/// The rally flag of a unit factory: one of three flags at the rally point, the drag arrows,
/// and a line from the building to the flag.
class RallyFlag : public eng::Component {
public:
    static constexpr float Z = -40;  ///< depth of the flag, in front of the map

    /// The record that stands for the flag in the map's placement test: no placed cells, id 0,
    /// config and model 24 (placed like a mine), edge 2, no grid cells.
    static constexpr int32_t kFlagConfigId = 24;
    static constexpr int32_t kFlagPixelEdge = 2;

    /// The line's colour in the yellow looks.
    static constexpr eng::Color kYellowLine{1, 0.92156863f, 0.015686275f, 1};

    /// The flag stands on a free spot and its position may be sent to the server.
    bool Valid = false;

    /// Hides the arrows, the flags and the line, and clears `Valid`.
    void Hide();
    /// Shows or hides every arrow.
    void SetArrowsVisible(bool visible);
    /// Puts the flag at the world point `end` (its record at the packed hundredths, rounded down)
    /// and draws the line from `start`.
    void SetPosition(eng::Vector2 start, eng::Vector2 end);
    /// Makes the flag's record when it has none yet.
    void InitMapBuildData();
    /// Draws the line from `start` to `end` at depth 0 (nothing without a line renderer).
    void SetLineRender(eng::Vector2 start, eng::Vector2 end);
    /// The four looks: which flag shows, the arrows, the line's colour and `Valid`.
    void YellowOnly();
    void YellowWithArrows();
    void RedWithArrows();
    void GreenWithArrows();
    /// The flag's record (null before the first `SetPosition` or `InitMapBuildData`).
    [[nodiscard]] const std::shared_ptr<BaseMapBuildData>& MapBuildData() const { return _mapBuildData; }

    /// True while one of the flags is shown.
    [[nodiscard]] bool Shown() const;
    /// Where the flag stands in the world.
    [[nodiscard]] eng::Vector2 Position() const;
    /// The flag shown.
    [[nodiscard]] RallyFlagColor Color() const;
    /// True while the arrows are shown.
    [[nodiscard]] bool ArrowsShown() const;
    /// The line's renderer (null when its object is gone).
    [[nodiscard]] eng::LineRenderer* Line() const;

protected:
    void Awake() override;

private:
    // Shows `flag` alone among the three, the arrows or not, and colours the line.
    void Look(const eng::Ref<eng::SceneObject>& flag, bool arrows, eng::Color line, bool valid);

    eng::Ref<eng::SceneObject> _yellowFlag;           ///< the committed flag
    eng::Ref<eng::SceneObject> _redFlag;              ///< the flag on a taken spot
    eng::Ref<eng::SceneObject> _greenFlag;            ///< the flag on a free spot
    std::vector<eng::Ref<eng::SceneObject>> _arrows;  ///< shown while the flag is edited
    eng::Ref<eng::LineRenderer> _renderer;            ///< the line from the building to the flag
    std::shared_ptr<BaseMapBuildData> _mapBuildData;  ///< read through `MapBuildData`
};

/// The cursor shown where units are sent; it hides itself 2 s after the last order.
class Cursor : public eng::Component {
public:
    static constexpr float Z = -40;           ///< depth of the cursor, in front of the map
    static constexpr float kShowSeconds = 2;  ///< how long it stays after an order

    /// Shows the cursor at the world point `p` and hides it `kShowSeconds` later (a later order
    /// moves the hide on).
    void SetPosition(eng::Vector2 p);
    /// Hides the cursor.
    void Hide();

    /// True while the cursor is shown.
    [[nodiscard]] bool Shown() const;
    /// Where the cursor is in the world.
    [[nodiscard]] eng::Vector2 Position() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::SceneObject> _cursorObj;  ///< the cursor's object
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
