// Shots become bullets here: the attack systems append one request per shot during the step, and
// the bullet stage takes them all at once.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/tables/BattleEnums.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/IExitBattleHandler.h"
#include "ecs/factory/Archetype.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Recorder.h"
#include "engine/math/Vector2.h"

namespace wendle {

class EntitySetter;
struct JCBullet;
struct JCBulletData;

/// One bullet to make, as a launcher requested it.
struct BulletCreateInfo {
    uint16_t sourceUniqueId = 0;  ///< first sort key: the launching entity's unique id
    uint16_t targetUniqueId = 0;  ///< second sort key (a normal attack repeats the attacker's id)
    int32_t id = 0;               ///< bullet row; third sort key
    eng::ecs::Entity source;      ///< the unit that fires
    eng::ecs::Entity target;      ///< the unit aimed at
    bool isSkillBullet = false;
    eng::ecs::Entity skillEntity;  ///< the skill whose arguments apply (skill bullets only)

    /// Negative, 0 or positive: ascending by source id, then target id, then bullet row.
    [[nodiscard]] int32_t CompareTo(const BulletCreateInfo& other) const;
};

/// A bullet that carries its own attack values and start point (a hero talent's shot).
struct DefBulletCreateInfo {
    uint16_t sourceUniqueId = 0;                             ///< first sort key; copied into the bullet
    uint16_t targetUniqueId = 0;                             ///< second sort key
    int32_t id = 0;                                          ///< bullet row; third sort key
    eng::Vector2 from;                                       ///< start point, world coordinates
    DamagePiece::From bulletFrom = DamagePiece::From::None;  ///< damage origin written into the bullet
    eng::ecs::Entity target;                                 ///< the unit aimed at
    bool isAttacker = false;                                 ///< side of the firing party
    int32_t atk = 0;                                         ///< attack value; fourth sort key
    float damage = 0;                                        ///< damage factor; fifth sort key
    ATKAddition atkAddition;                                 ///< bonuses carried by the bullet

    /// As `BulletCreateInfo::CompareTo`, then by `atk` and `damage`.
    [[nodiscard]] int32_t CompareTo(const DefBulletCreateInfo& other) const;
};

/// The bullet stage. The requests are kept for the battle and emptied at the end of every update;
/// they are sorted before anything else happens, so the random draws of a step (missile spread)
/// do not depend on the order the producers ran in. A request that cannot be made (a missing
/// bullet or art row, an unknown skill damage type) is logged once per kind and dropped; the
/// others of the step are made.
class BulletCreateSystem final : public BattleSystem, public IExitBattleHandler {
public:
    BulletCreateSystem() : BattleSystem(true) {}
    ~BulletCreateSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static BulletCreateSystem* Instance();

    void OnExitBattle() override;

    [[nodiscard]] std::vector<BulletCreateInfo>& CreateList() { return __createList; }
    [[nodiscard]] std::vector<DefBulletCreateInfo>& DefCreateList() { return __defCreateList; }

    /// The bullet arguments of every request of both lists whose row flies in `style`: first the
    /// `CreateList` entries, then the `DefCreateList` ones, each in list order. A defined bullet
    /// whose target lost its unique id is dropped. The list is this system's scratch, valid until
    /// the next call.
    [[nodiscard]] const std::vector<BulletArgs>& FireFilter(BulletFlyStyle style);

protected:
    void OnCreate() override;
    void Step() override;

private:
    void QueueFireSounds();
    void Create(EntitySetter& setter, BulletFlyStyle style, const std::vector<BulletArgs>& bullets);
    void SetLinear(EntitySetter& setter, eng::ecs::Entity e, const BulletArgs& args, const JCBulletData& row);
    void SetMissile(EntitySetter& setter, eng::ecs::Entity e, const BulletArgs& args, const JCBulletData& row);
    void SetLaser(EntitySetter& setter, eng::ecs::Entity e, const BulletArgs& args, const JCBulletData& row);
    void QueueMuzzleEffects();
    /// What a request reads of its source or target, kept while the next request names the same
    /// entity (valid during one pass: nothing is moved while the bullets are only recorded).
    struct Party {
        bool read = false;
        eng::ecs::Entity e;
        eng::Vector2 center;  ///< `Position.center`
        eng::Vector2 shoot;   ///< the centre plus `ShootOffset.offset`
        eng::Vector2 top;     ///< the centre raised by `Size.sizeY`
        bool hasId = false;
        uint16_t id = 0;  ///< `UniqueID.id`
        bool air = false;
        int8_t arenaPathNum = 0;
        bool attacker = false;
        const ATKAddition* addition = nullptr;
        int32_t atk = 0;  ///< `ATKVariable.runtime`
    };
    [[nodiscard]] const Party& Read(Party& cache, eng::ecs::Entity e) const;
    /// Finds the row of every request once per step, in list order.
    void PrepareRows();
    bool FillNormal(const BulletCreateInfo& info, BulletFlyStyle style, const JCBulletData& row, BulletArgs& args);
    void FillDefined(const DefBulletCreateInfo& info, BulletFlyStyle style, const JCBulletData& row, BulletArgs& args);
    /// The row of bullet `id`; null (logged once) when there is none.
    const JCBulletData* Row(const JCBullet* table, int32_t id);
    /// Logs `why` once per battle.
    void Refuse(const std::string& why);

    std::vector<BulletCreateInfo> __createList;
    std::vector<DefBulletCreateInfo> __defCreateList;
    /// The muzzle effects requested in this step, as (source unique id, effect id); the sorted
    /// order puts one source's entries last while it is being handled.
    std::vector<std::pair<uint16_t, int32_t>> __splashList;
    std::vector<const JCBulletData*> rows_;  ///< the requests' rows, both lists in order; null: none
    std::shared_ptr<JCBullet> rowsTable_;    ///< holds the rows while they are used
    Party source_;
    Party target_;
    std::vector<BulletArgs> fired_;                  ///< FireFilter's result, kept for its room
    std::vector<eng::ecs::Entity> made_;             ///< the batch of one style, kept for its room
    EntityArchetype archetypes_[4];                  ///< by flight style
    std::set<std::string> refused_;                  ///< faults already logged this battle
    eng::ecs::detail::RecorderLists recorderLists_;  ///< the command lists, kept for their room
};

}  // namespace wendle
