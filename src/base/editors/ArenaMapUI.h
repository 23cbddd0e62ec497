// The hero arena's scene component: its tower places, deploy points, lanes and point effects.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

namespace wendle {

/// Carries what the arena scene authors: two tower places, nine deploy points a side in lane order (0 … 2 upper,
/// 3 … 5 middle, 6 … 8 lower) and the three lanes' way points. The battle and the arena map read it.
class ArenaMapUI final : public eng::Component {
public:
    using NodeList = std::vector<eng::Ref<eng::SceneObject>>;

    /// Way points read per lane, named prefix 1 … this.
    static constexpr int kWayPointCount = 12;

    eng::Ref<eng::SceneObject> _pointLBase;                   ///< the own tower's place
    eng::Ref<eng::SceneObject> _pointRBase;                   ///< the enemy tower's place
    NodeList _leftDeployPoints;                               ///< the own side's deploy points, by index
    NodeList _rightDeployPoints;                              ///< the enemy side's deploy points, by index
    eng::Ref<eng::SceneObject> _wayPointTransform;            ///< root of the lanes "up", "middle", "bottom"
    std::map<int32_t, std::vector<eng::Vector2>> _wayPoints;  ///< lane -> its points in order
    float _rotateSpeed = -200.0f;                             ///< degrees a second of the "effect" children
    NodeList _effectList;                                     ///< the points' "effectNew" children

    /// Builds the lanes and the effect list from the authored points.
    void Awake() override;

    /// Reads lanes 0 (up_), 1 (m_) and 2 (bt_) from the lane root; none without it.
    void InitWayPoints();
    /// The "effectNew" children of the left points, then of the right ones.
    void InitNewEffectList();

    [[nodiscard]] eng::Vector2 PointLBase() const { return PositionOf(_pointLBase.get()); }
    [[nodiscard]] eng::Vector2 PointRBase() const { return PositionOf(_pointRBase.get()); }
    [[nodiscard]] const NodeList& LeftDeployPoints() const { return _leftDeployPoints; }
    [[nodiscard]] const NodeList& RightDeployPoints() const { return _rightDeployPoints; }
    [[nodiscard]] const std::map<int32_t, std::vector<eng::Vector2>>& WayPoints() const { return _wayPoints; }
    [[nodiscard]] eng::Vector2 PointLUp() const { return PointAt(_leftDeployPoints, 0); }
    [[nodiscard]] eng::Vector2 PointLMid() const { return PointAt(_leftDeployPoints, 3); }
    [[nodiscard]] eng::Vector2 PointLBot() const { return PointAt(_leftDeployPoints, 6); }
    [[nodiscard]] eng::Vector2 PointRUp() const { return PointAt(_rightDeployPoints, 0); }
    [[nodiscard]] eng::Vector2 PointRMid() const { return PointAt(_rightDeployPoints, 3); }
    [[nodiscard]] eng::Vector2 PointRBot() const { return PointAt(_rightDeployPoints, 6); }
    /// The left point `index` for the attacker, else the right one; (0, 0) outside the list.
    [[nodiscard]] eng::Vector2 GetStancePoint(int index, bool isAttacker) const {
        return PointAt(isAttacker ? _leftDeployPoints : _rightDeployPoints, index);
    }
    /// The world (x, y) of each point of one side, in index order (a missing point gives (0, 0)).
    [[nodiscard]] std::vector<eng::Vector2> DeployPositions(bool left) const;

    /// Shows or hides every "new" effect.
    void SetNewEffectVisible(bool visible);
    /// Shows or hides every deploy point of one side.
    void SetPointVisible(bool left, bool visible);
    /// Turns each point's "effect" child about its forward axis by this frame's share of the speed.
    void RotateEffect();

    /// The world (x, y) of `object`; (0, 0) without one.
    [[nodiscard]] static eng::Vector2 PositionOf(const eng::SceneObject* object);
    /// The world (x, y) of point `index` of `points`; (0, 0) outside the list or for a missing point.
    [[nodiscard]] static eng::Vector2 PointAt(const NodeList& points, int index);
    /// The points named prefix 1 … `count` below `root`, in order; a missing name is skipped with a log line.
    [[nodiscard]] static std::vector<eng::Vector2> GetWayPointsByNames(const eng::SceneObject& root,
                                                                       std::string_view prefix, int count);
};

}  // namespace wendle
