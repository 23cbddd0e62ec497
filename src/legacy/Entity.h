// Entity: the base of every object of the legacy engine's world: identity, config row, position, hit points, level,
// attackers and statuses, read from a record and exported into one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/legacy/Common.gen.h"
#include "config/legacy/GameEnums.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "foundation/design/ObjectPool.h"

namespace wendle {
class Data;
struct Item;
struct STATE_DATA;
}  // namespace wendle

namespace wendle::legacy {

class EntityPerformerCtrl;
class SkillStatus;

/// An object of the legacy engine's world. It is read from its record (`PreInitialize`), takes
/// its hit points from its config row (`Initialize`: `SetProps`, then `Attach`), and is ticked
/// by the entity manager until the manager detaches and releases it. The virtual operations are
/// the ones the manager and the path finder call on any entity; the base versions are neutral.
/// Path requests hold their unit and target weakly (`weak_from_this`), so an entity released
/// before its route is served is told nothing; an entity not owned by a shared pointer gets no
/// route delivered.
class Entity : public IPoolObject, public std::enable_shared_from_this<Entity> {
public:
    /// The value of `HP` that stands for "full" until `SetProps` resolves it.
    static constexpr int32_t kFullHP = -2;
    /// The value of `m_ptPrevious` that means "no position override".
    static constexpr eng::Vector2 kNoPrevious{-10000.0f, -10000.0f};

    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // ---- the pool object
    void OnAlloc() override {}
    void OnRecycle() override {}
    [[nodiscard]] uint32_t PoolVersion() const override { return poolVersion_; }
    void SetPoolVersion(uint32_t version) override { poolVersion_ = version; }

    // ---- virtual operations, in the order the engine declares them
    /// Whether a screen point hits the entity; the base is never hit.
    [[nodiscard]] virtual bool HitTest(eng::Vector2 point) const;
    /// Sets the drawing order: `nZOrder` above 0 as it stands, else from the performer's height;
    /// 0 for an entity without hit points. Heroes keep theirs.
    virtual void Reorder(int32_t nZOrder);
    /// `SetProps`, then `Attach`.
    virtual void Initialize();
    /// The name of the presentation state to show; the base shows "static".
    [[nodiscard]] virtual std::string GetState() const;
    /// Sets the presentation up once.
    virtual void Attach();
    /// Writes "id", "t", "x" and "y", "l" above level 1 and "h" below full health.
    virtual void ExportData(ENTITY_DATA& data) const;
    /// Takes the presentation down.
    virtual void Detach();
    /// Gives back what the entity holds; the base holds nothing.
    virtual void Release() {}
    /// The bonus of one kind, as a fraction; the base has none.
    [[nodiscard]] virtual float GetAddition(ADDITION_TYPE type) const;
    /// Hit points of the current level from the config row.
    virtual void SetProps();
    /// Takes a hit and answers the damage taken; the base takes none.
    virtual int32_t Damaged(int32_t damage, Entity* attacker, bool isSplash, bool isRebound, int32_t skillId);
    /// Places the entity at a display point.
    virtual void SetPosition(int32_t displayX, int32_t displayY);
    /// Moves the presentation to a point while it is set up and visible.
    virtual void MovePerformer(eng::Vector2 point);
    /// Restarts the entity's own tick counting; the base has none.
    virtual void ResetTick() {}
    /// The whole-second step, with the time gathered since the last one.
    virtual void Tick(float time);
    /// Catches up on what was missed over `time`; the base has nothing to catch up and answers 0.
    virtual int32_t CatchUp(int32_t time);
    /// The per-frame step; the base takes none.
    virtual void TickFast() {}
    /// A state refresh; the base has nothing to refresh.
    virtual void Update(int32_t identity);
    /// Where shots at the entity aim.
    [[nodiscard]] virtual eng::Vector2 GetHitPosition() const;
    /// A status of that kind took hold; the base does nothing.
    virtual void OnSetStatus(int32_t type);
    /// A status of that kind ended; the base does nothing.
    virtual void OnUnSetStatus(int32_t type);

    // ---- operations
    /// Reads the record's entity keys; a null record reads as one without keys.
    void PreInitialize(const Data* data);
    /// Chooses the first presentation state.
    void InitPerformer();
    /// The presentation state record of `GetState()`; null without a config row or that state.
    [[nodiscard]] std::shared_ptr<STATE_DATA> GetStateConfig() const;
    /// Registers an attacker with the next arrival index; one already registered keeps its own.
    void AddAttacker(uint32_t attackerId);
    /// Forgets an attacker; the others keep their indexes.
    void RemoveAttacker(uint32_t attackerId);
    [[nodiscard]] int32_t GetAttackerCount() const { return static_cast<int32_t>(m_dictAttackers.size()); }
    /// The attacker's arrival index; 0 when it is not registered.
    [[nodiscard]] int32_t GetAttackerIndex(uint32_t attackerId) const;

    // ---- fields
    uint32_t Id = 0;        ///< entity id, unique within one set-up of the engine (record "id")
    int32_t Type = 0;       ///< config item id: below 202 a building, 202..500 a unit, a hero id a hero
    eng::Vector2 Position;  ///< display position; a building's y is lowered by half its row's height
    int32_t HP = 0;         ///< hit points; kFullHP until SetProps resolves it
    int32_t HPMax = 0;      ///< hit points at full health
    int32_t Level = 1;      ///< level, from 1
    int32_t MaxLevel = 0;   ///< highest level of the config row (its cost entries)
    float X = 0;            ///< logical position in screen space
    float Y = 0;
    std::shared_ptr<EntityPerformerCtrl> Performer;  ///< presentation controller; none while no presentation is set up
    bool CanHelp = false;                            ///< may receive help (record "help" is not 1)
    bool IsAttached = false;                         ///< the presentation is set up
    std::unique_ptr<Data> HelpUsers;                 ///< the record's "helpusers" as read; null without one
    std::shared_ptr<Item> ItemConfig;                ///< the config row of Type; null without one
    std::string m_sPreviousState;                    ///< the presentation state last chosen; empty at creation
    eng::Vector2 m_ptPrevious = kNoPrevious;         ///< position of the first presentation; kNoPrevious for none
    eng::OrderedMap<uint32_t, int32_t> m_dictAttackers;                 ///< attacker id -> arrival index
    eng::Vector2 ptPrevious;                                            ///< kept as data; read by nothing
    std::array<bool, Constants::ENTITY_STATUS_COUNT> m_pStatusValue{};  ///< per-status flags, all false
    int32_t m_nStatusIndex = -1;                                        ///< kept as data
    int32_t m_nBattleSpaceId = 0;                                       ///< battle space, 0 for none
    std::vector<std::shared_ptr<SkillStatus>> skillStatus;              ///< active skill statuses

private:
    uint32_t poolVersion_ = 0;  ///< `PoolVersion`: the pool's bookkeeping
};

}  // namespace wendle::legacy
