// The buffs' effects of one logic step: periodic buffs tick, every unit's buff totals are summed,
// energy changes go to the heroes' energy and units that gain or lose a stun are stopped or freed.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/battle/BattleInfluence.gen.h"
#include "config/tables/BattleEnums.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Recorder.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

struct EnergyCollectInfo;

/// Energy a buff adds to (or, negative, takes from) a unit.
struct UnitAddEnergyInfo {
    eng::ecs::Entity unit;
    int32_t dot = 0;
};

/// A unit that is stopped by a stun or freed from it.
struct UnitStateChangeInfo {
    enum class Trigger : int32_t { DizzinessIn = 0, DizzinessOut = 1 };
    eng::ecs::Entity target;
    Trigger trigger = Trigger::DizzinessIn;
};

/// A unit whose buff totals changed in the step, for diagnostics; ordered by `uniqueId`.
struct BuffOutDebugInfo {
    uint16_t uniqueId = 0;  ///< the unit's unique id
    BuffOut current;        ///< after the step
    BuffOut last;           ///< before it
    int32_t count = 0;      ///< the unit's buffs

    [[nodiscard]] int CompareTo(const BuffOutDebugInfo& other) const {
        return uniqueId < other.uniqueId ? -1 : (uniqueId > other.uniqueId ? 1 : 0);
    }
};

/// Sets a buff's value: in its BuffStatus, and in the element that lists it on the unit the status
/// names, whose copy the totals read. A value changed after the buff is made goes through here, so
/// the two never differ.
void SetBuffValue(eng::ecs::EntityManager& em, eng::ecs::Entity buff, float value);

class BuffLogicUpdateSystem final : public BattleSystem {
public:
    /// The fixed step the periodic buffs count in, whatever the frame time.
    static constexpr float kStep = 0.0333f;

    /// The carrier blocks whose every buff the last totals pass found live, kept from step to
    /// step. A buff stays live while no entity leaves a layout with buff values (a destroy or a
    /// move is the only way a handle goes stale or loses its value), and a block's buffs stay
    /// the same while its list column is not written: such a block is summed without asking the
    /// store about each buff again. Used only inside a system, where write versions rise.
    struct TotalsMemo {
        struct Entry {
            const eng::ecs::Block* block = nullptr;
            uint64_t listStamp = 0;  ///< its list column's stamp when every buff was found live
        };
        std::vector<Entry> live;  ///< in the order the pass met the blocks
        std::vector<Entry> next;  ///< filled by a pass, then swapped with `live`
        /// Departures from the layouts with buff values when `live` was filled.
        uint64_t departures = 0;
        eng::ecs::Query* buffLayouts = nullptr;  ///< the layouts with buff values
    };

    /// One step's passes over a store; the lists it appends to belong to the caller.
    struct LogicJob {
        eng::ecs::EntityManager* em = nullptr;
        std::vector<DamagePiece>* damageList = nullptr;
        std::vector<CurePiece>* cureList = nullptr;
        std::multimap<eng::ecs::Entity, EnergyCollectInfo>* energyCollectList = nullptr;  ///< null: dropped
        std::vector<UnitAddEnergyInfo>* detEnergyCollect = nullptr;
        std::vector<UnitStateChangeInfo>* stateChangeCollect = nullptr;
        std::vector<BuffOutDebugInfo>* debugCollect = nullptr;
        /// Room for the stop-tag recorder, handed on from step to step.
        eng::ecs::detail::RecorderLists* recorderLists = nullptr;
        /// What the last pass found live; null: every buff is asked about.
        TotalsMemo* memo = nullptr;
        /// The kinds that stop a unit.
        int64_t stopBits = static_cast<int64_t>(BuffType::Dizziness) | static_cast<int64_t>(BuffType::FreezeWithBuff);

        /// Ticks the periodic buffs of `persistBuffs`.
        void PersistPass(eng::ecs::Query& persistBuffs) const;
        /// Sums the buffs of every unit of `carriers` into its totals and notes stun changes.
        void TotalsPass(eng::ecs::Query& carriers) const;
        /// Hands the energy changes of heroes on and applies the stun changes; empties the lists.
        void Finish() const;
    };

    BuffLogicUpdateSystem() : BattleSystem(false) {}
    ~BuffLogicUpdateSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static BuffLogicUpdateSystem* Instance();

    /// True when a periodic buff acts in a step that starts at `t0` seconds since its last action
    /// and ends at `t1`, with `life` seconds of it left.
    [[nodiscard]] static bool Ticks(float t0, float t1, float interval, bool initialEffect, float life);

    /// Energy changes of this step by unit.
    [[nodiscard]] std::vector<UnitAddEnergyInfo>& DotEnergyCollect() { return detEnergyCollect; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __persistBuffQuery = nullptr;
    eng::ecs::Query* __buffOutQuery = nullptr;
    std::vector<UnitAddEnergyInfo> detEnergyCollect;
    std::vector<UnitStateChangeInfo> stateChangeCollect;
    std::vector<BuffType> compareTypes;
    std::vector<BuffOutDebugInfo> debugCollect;
    eng::ecs::detail::RecorderLists __recorderLists;  // kept for their room
    TotalsMemo totalsMemo;
};

}  // namespace wendle
