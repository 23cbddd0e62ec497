// The march line's controller on the world map: the two lines between a march's ends, its tap
// area, the carriage that drives to the target, the arrival (fight show or end of display) and
// the returning march's win-or-lose mark.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "events/CEventOwner.h"
#include "worldmap/info/SlgPathInfoManager.h"

namespace eng {
class LineRenderer;
class Material;
class SceneObject;
class Transform;
struct Sprite;
}  // namespace eng

namespace wendle {

/// Sits on every object of the march template. The path visual manager takes an object from its
/// pool and calls `UpdatePath`; the controller calls back into the manager through `visualHooks`,
/// which the manager fills on its template (copies of the template keep them).
class SlgPathController : public eng::Component, public eng::IColliderTapHandler, public CEventOwner {
public:
    /// A march line was just tapped; set by the line's own tap handling until the end of that
    /// frame, read by the map's tap road.
    static inline bool IsPathSelected = false;

    static constexpr const char* kPassRendererName = "PassRenderer";  ///< child holding the passed line
    static constexpr const char* kLaunchpointName = "Launchpoint";    ///< the carriage's launch point
    static constexpr const char* kPathDialog = "UISlgPath";           ///< the march pop-up
    static constexpr float kTapDelay = 0.15F;                         ///< wait of a line tap, seconds
    static constexpr float kArrivalMargin = 0.1F;       ///< the carriage arrives this long after the march
    static constexpr float kArrivedMoveSeconds = 1.1F;  ///< move time of a march already due
    static constexpr float kPassedAlpha = 0.5F;         ///< alpha of the passed line

    // ---- fields (names as the map's design gives them) ----
    // What each frame's line update reads comes first, next to the component's own flags, so
    // that update touches few cache lines of this large component; what it asks first, first.
    bool _isCountingDown = false;  ///< the carriage is on its way; the lines follow it
    eng::Vector3 _startPos;        ///< the route's first line point
    eng::Vector3 _endPos;          ///< the route's last line point

private:
    // The carriage's transform and the carriage it was looked up on: each frame's line update
    // reads the carriage's position, and the look-up through the carriage object is one more miss
    // the read would wait for. A transform ends when it is replaced, so a living one is current.
    eng::Ref<eng::Transform> carriageTransform_;
    const eng::SceneObject* carriageOfTransform_ = nullptr;

public:
    eng::Ref<eng::SceneObject> _carriage;                    ///< the carriage, made on first use
    eng::Ref<eng::LineRenderer> _lineRenderer;               ///< the part of the route still to go
    eng::Ref<eng::LineRenderer> _passedLineRenderer;         ///< the part already passed ("PassRenderer")
    std::shared_ptr<eng::Material> _passedMaterialInstance;  ///< the passed line's own material copy
    PathInfo _pathInfo;  ///< copy of the record last shown (its colour fields are read each frame)

    /// What the controller asks of the path visual manager; any of them may be left empty.
    struct VisualHooks {
        /// Adds (true, with the march's start and end tile cells) or removes (false, no cells) the
        /// march's battle entry.
        std::function<void(bool isAdd, int64_t pathID, const std::vector<eng::Vector3Int>* posList)> UpdateBattlePos;
        std::function<void(int64_t pathID)> ReturnToPool;        ///< gives the march's object back
        std::function<void(int64_t pathID)> ReturnToUIHeadPool;  ///< gives the march's label back
        /// A win-or-lose mark from the label pool; null when none can be had.
        std::function<eng::SceneObject*()> GreatWinOrLoseUI;
        /// Fills a mark with the battle's result (1 win, 2 lose).
        std::function<void(eng::SceneObject& mark, int32_t battleState)> SetWinOrLoseInfo;
    };
    VisualHooks visualHooks;  ///< set by the path visual manager

    float _currentLifetime = 0;                        ///< `Lifetime` at the last update, seconds left
    eng::Ref<eng::BoxCollider2D> _collider;            ///< the tap area on the same object
    std::shared_ptr<eng::Material> _materialInstance;  ///< the main line's own material copy
    int32_t _sortingOrder = 12;                        ///< drawing order of the main line
    float _clickableWidth = 1;                         ///< thickness of the tap area
    eng::Ref<eng::SceneObject> _baseCarriage;          ///< the carriage's template
    eng::Ease _moveEase = eng::Ease::Linear;           ///< easing of the carriage's movement
    bool _isUpdating = false;                          ///< the last update was of a march already shown
    eng::Ref<eng::SceneObject> _launchpoint;           ///< the carriage's "Launchpoint"
    std::vector<eng::Vector3> linePositions;           ///< one point per waypoint
    float _carriageDisEndPos = 2;                      ///< how far before the end an attacking carriage stops
    std::vector<std::shared_ptr<eng::Sprite>> _directionSprites1;  ///< 12 pictures: 0°, 30°, …, 330°
    std::vector<std::shared_ptr<eng::Sprite>> _directionSprites2;  ///< 8 pictures of a scouting march: 0°, 45°, …

    /// The carriage (null before the first update).
    [[nodiscard]] eng::SceneObject* Carriage() const;

    // ---- operations ----
    /// Shows the record; `isUpdate` false for a march just taken from the pool, true for one
    /// already shown.
    void UpdatePath(const PathInfo& pathInfo, bool isUpdate);
    /// The line colour: green own, blue allied, red against the player or the alliance, white otherwise.
    [[nodiscard]] eng::Color GetColor() const;
    /// Whether the march ends in a fight.
    [[nodiscard]] bool CheckIsAttackPath() const;
    /// The arrival of an attacking march: the warship show, or the end of display when none is due.
    void StartBattleShow();
    /// The end of the march's display: the carriage hides, the object goes back, the map is asked again.
    void OnTimeDown();
    /// Shows the returning march's win-or-lose mark, once per march.
    void CheckShowWinOrFail();
    /// Places and starts the carriage along the line points.
    void UpdateCarriage(const std::vector<eng::Vector3>& positions, const PathInfo& pathInfo);
    /// Turns the carriage's picture to the line's direction (with the residual turn on the carriage).
    void UpdateCarriageDirection();
    /// Adjusts the first and last line point by the march's style and the system cities at its ends.
    void SetLineCenter();
    /// Fits the tap area along the main line's first two points, `width` thick.
    void UpdateCollider(float width);
    /// A march was recalled: when it is this one, the passed line restarts at the carriage.
    void OnRecallSuccess(int64_t pathID);
    /// A tap released on the tap area (the engine's pointer-release on the line).
    void OnLineTap();
    /// The engine's tap on the tap area.
    void OnColliderTap() override { OnLineTap(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    /// The tap's wait, the selection flag and the pop-up.
    eng::Routine HandleLineTap();
    /// Clears `IsPathSelected` at the end of the frame.
    static eng::Routine ClearPathSelected();
    /// The carriage reached its stop.
    void OnCarriageArrived(eng::Vector3 to);
    /// Makes the carriage from its template under the map root, when there is none.
    void EnsureCarriage();
    /// Stops the carriage's movement.
    void StopCarriage();
    /// The carriage's transform as `carriage->transform()` gives it, kept from the last look-up
    /// while that is still the carriage and the transform lives.
    inline eng::Transform& CarriageTransform(eng::SceneObject& carriage);

    std::optional<float> lineAngle_;  ///< the tap area's turn about z as last fitted, degrees
};

}  // namespace wendle
