// What skill objects do to the units in them: buff requests in every step of an overlap, and the
// object's buffs taken off when the overlap or the object ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// One overlap of a unit and a skill object in one step.
struct CollisionSkillObjResult {
    eng::ecs::Entity target;     ///< the unit
    int32_t targetUniqueId = 0;  ///< its unique id
    eng::ecs::Entity skillObj;   ///< the object
    CollisionType type = CollisionType::None;

    [[nodiscard]] bool operator==(const CollisionSkillObjResult&) const = default;
};

/// A hash over all four fields of an overlap.
struct CollisionSkillObjResultHash {
    [[nodiscard]] size_t operator()(const CollisionSkillObjResult& r) const;
};

/// The overlaps of the previous step in the order they were first seen: walking them gives the
/// same order in every run, so the buff entities of one step are destroyed in a fixed order.
class CollisionFlags {
public:
    void reserve(size_t n);
    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] const std::vector<std::pair<CollisionSkillObjResult, bool>>& Entries() const { return entries_; }
    /// Sets every flag to false.
    void ClearFlags();
    /// Sets the flag of `key` (added at the end when new).
    void Set(const CollisionSkillObjResult& key, bool flag);
    /// The flag of `key`; null when absent.
    [[nodiscard]] const bool* Find(const CollisionSkillObjResult& key) const;
    /// Removes every key whose flag is false, keeping the others' order.
    void RemoveUnflagged();
    void clear();

private:
    std::vector<std::pair<CollisionSkillObjResult, bool>> entries_;
    std::unordered_map<CollisionSkillObjResult, size_t, CollisionSkillObjResultHash> index_;
};

/// Runs last in the skill group, at every step.
class SkillObjectLogicSystem final : public BattleSystem, public IExitBattleHandler {
public:
    SkillObjectLogicSystem() : BattleSystem(true) {}
    ~SkillObjectLogicSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static SkillObjectLogicSystem* Instance();
    void OnExitBattle() override;

    /// The overlaps of this step, filled by the collision check.
    [[nodiscard]] std::vector<CollisionSkillObjResult>& CollisionResult() { return collisionList; }
    /// Unique ids of the objects that ended in this step.
    [[nodiscard]] std::vector<uint16_t>& DestroyTrapList() { return destroyTrapList; }
    /// The overlaps of the previous step.
    [[nodiscard]] const CollisionFlags& LastCollisions() const { return lastCollisions; }

    /// The object's buff requests for `unit` (in every step of an overlap).
    void EnterTrapTrigger(eng::ecs::Entity trap, eng::ecs::Entity unit);
    /// Takes the object's buffs (and those of the objects ended in this step) off `unit`.
    void OutTrapTrigger(eng::ecs::Entity trap, eng::ecs::Entity unit);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    /// Removes from the unit's buff list every element from an object whose unique id `matches`,
    /// last first, and destroys the removed buffs' entities.
    template <class Match>
    void RemoveExtendBuffs(eng::ecs::Entity unit, const Match& matches);

    std::vector<CollisionSkillObjResult> collisionList;
    CollisionFlags lastCollisions;
    std::vector<uint16_t> destroyTrapList;
    std::vector<eng::ecs::Entity> removedBuffs_;  // scratch of one removal
};

}  // namespace wendle
