// The operations the home-base map and view-entity handles apply to one entity of the default
// entity world: placement, look, animation, selection, hit points, navigation and destruction.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/battle/BattleInfluence.gen.h"
#include "config/ConfigEnums.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Finds units by place and by kind for the command processor; the unit-find system installs
/// itself here while it runs.
class IUnitFinder {
public:
    virtual ~IUnitFinder() = default;
    /// The unit at `worldPosition`, or the null entity.
    [[nodiscard]] virtual eng::ecs::Entity FindUnit(eng::Vector2 worldPosition) = 0;
    /// Appends the units of the same type as `unit`, in the finder's order.
    virtual void FindKindsUnit(eng::ecs::Entity unit, std::vector<eng::ecs::Entity>& results) = 0;

    /// The installed finder; null while none runs.
    [[nodiscard]] static IUnitFinder* Current();
    /// Installs `finder` (null: none). The caller keeps it alive while installed.
    static void Install(IUnitFinder* finder);
};

/// Static operations on one entity of the default entity world. An entity that is gone, a
/// missing world, and an entity without the component an operation needs make it do nothing
/// (getters give zero, `None`). Structural changes (adding or removing components, destroying)
/// are recorded into the end-of-step buffer, so they take effect at the end of the next logic step.
class UnitCommandProcessor {
public:
    /// Places `target` at world `position` (its centre too; iso position, offset and lift
    /// cleared); with `syncIso` the iso centre follows, else it is zero. In a replay without
    /// presentation the footprint rectangle follows as well.
    static void SetPosition(eng::ecs::Entity target, eng::Vector2 position, bool syncIso);
    static void SetScale(eng::ecs::Entity target, eng::Vector2 scale);
    [[nodiscard]] static eng::Vector2 GetScale(eng::ecs::Entity target);
    [[nodiscard]] static eng::Vector2 GetPosition(eng::ecs::Entity target);
    [[nodiscard]] static int32_t GetRotation(eng::ecs::Entity target);
    /// Faces `angle` degrees (stored as 0..359) at the end of the next logic step.
    static void SetRotation(eng::ecs::Entity target, int32_t angle);
    /// Adds or removes the visible mark.
    static void SetVisible(eng::ecs::Entity target, bool visible);
    /// Starts `action` with a fresh frame window at the end of the next logic step.
    static void SetAction(eng::ecs::Entity target, AnimationID::Action action);
    /// Frame interval 1 / `fps` at the end of the next logic step (a rate not above 0 is ignored).
    static void SetMovieClipFps(eng::ecs::Entity target, float fps);
    static void SetLayer(eng::ecs::Entity target, CSortingLayer layer);
    /// A navigation request to world `point`, every other request field cleared.
    static void MoveTo(eng::ecs::Entity target, eng::Vector2 point);
    /// Sends one entity to `to`, or several each to its formation spot around `to`
    /// (`CommonUtils::MoveToOffset` with the config item id of the first entity that has one).
    static void MoveTo(const std::vector<eng::ecs::Entity>& entities, eng::Vector2 to);
    /// Stops path-finding movement.
    static void StopNavigate(eng::ecs::Entity target);
    [[nodiscard]] static NavAgentStatus::State GetNavAgentState(eng::ecs::Entity target);
    /// Empties the waypoints and marks the agent arrived at waypoint 0, other fields kept.
    static void ClearNavigateState(eng::ecs::Entity entity);
    /// Shows frame `index` of the selection state: an unselected unit becomes selected with that
    /// frame (no voice, no pop); a selected one sets its selection sprite's frame.
    static void SetSelectFixedFrameIndex(eng::ecs::Entity target, int32_t index);
    /// Fixes frame `frameIndex` on sprite layer `spriteIndex` of an entity that shows a fixed frame.
    static void SetFixedFrameIndex(eng::ecs::Entity target, int32_t frameIndex, int32_t spriteIndex);
    /// Sets the hit points; with `syncMax` the maximum too.
    static void SetHp(eng::ecs::Entity target, int32_t value, bool syncMax);
    /// The drone's frame window of its type (Idle, RunEmpty, RunFullOil, RunFullMetal).
    static void SetDroneAni(eng::ecs::Entity entity, UnitDroneAniType type);
    /// Destroys `target` at the end of the next logic step.
    static void Destroy(eng::ecs::Entity target);
    /// Switches to state `stateName` when the target is alive (no hit points, or at least 1) and
    /// the state differs from its current one.
    static void SetState(eng::ecs::Entity target, std::string_view stateName);
    /// Marks a unit with a selection state selected (once), with a scale pop for a unit that is
    /// no building. The selection voice belongs to the unit voices, not part of this layer yet.
    static void Select(eng::ecs::Entity target);
    /// Clears the selected mark when set.
    static void UnSelect(eng::ecs::Entity target);
    static void Select(const std::vector<eng::ecs::Entity>& targets);
    static void UnSelect(const std::vector<eng::ecs::Entity>& targets);
    /// The colour pulse of a selected building.
    static void SelectTweenColor(eng::ecs::Entity target);
    /// Stops a building's pulse; the colour goes back to white.
    static void UnSelectTweenColor(eng::ecs::Entity target);
    /// The unit the unit finder reports at `worldPosition`, or the null entity.
    [[nodiscard]] static eng::ecs::Entity FindClickUnit(eng::Vector2 worldPosition);
    /// Appends the units of the same type as `unit`.
    static void FindKindsUnit(eng::ecs::Entity unit, std::vector<eng::ecs::Entity>& results);
    /// Orders `source` to attack `target` through the recorded battle input (sic).
    static void SetAttckerAtkToWall(eng::ecs::Entity source, eng::ecs::Entity target, bool isForce);

    // ---- battle orders: they become inputs of the battle's command system (replayable) ----
    /// An attack-to input from `source` to `target` when both have a unique id (sic).
    static void SetAttckerCommandAtkTo(eng::ecs::Entity source, eng::ecs::Entity target);
    /// The single form for each source in order.
    static void SetAttckerCommandAtkTo(const std::vector<eng::ecs::Entity>& sources, eng::ecs::Entity target);
    /// A move-to input to `target` (hundredths, truncated toward zero, held to 16 bits) (sic).
    static void SetAttckerCommandMoveTo(eng::ecs::Entity entity, eng::Vector2 target);
    /// One entity to `target`, several each to its formation spot (as MoveTo of a list).
    static void SetAttckerCommandMoveTo(const std::vector<eng::ecs::Entity>& entities, eng::Vector2 target);
    /// A switch-auto input while the battle's global entity exists.
    static void SetFightAutoMode(bool isAuto);

    // ---- hero values ----
    /// Appends a talent effect to the entity's talent buffer, when it has one.
    static void AddHeroTalentBuff(TalentFrom from, eng::ecs::Entity entity, TalentBuffType type, TalentTrigger trigger,
                                  const Float3& args, uint16_t effectId, const Float3& secondArgs);
    /// The hero's skill energy = `value` (or + `value` with `isOverlay`), within 0..100. A loss is
    /// ignored while the hero is immune to it (ImmuneAll or ImmuneDetEnergy).
    static void SetEnergy(eng::ecs::Entity hero, int32_t value, bool isOverlay);
    /// The hero's skill cooling time × (1 − `decTimePercent`).
    static void SetSkillTime(eng::ecs::Entity hero, float decTimePercent);
    /// Hit points = the maximum × `percent`, truncated.
    static void SetHp(eng::ecs::Entity target, float percent);
};

}  // namespace wendle
