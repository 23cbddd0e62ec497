// Attack: the legacy engine's record of the current attack: attacker, attacking units and heroes, seed, countdowns and
// loot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/legacy/Common.gen.h"
#include "config/legacy/Data.h"
#include "engine/json/OrderedMap.h"
#include "legacy/ResourceDelta.h"

namespace wendle::legacy {

/// The one record of the current attack, held by `Game`. It is reset by `Clear`; nothing starts
/// an attack unless a caller does, so it stays not started.
class Attack {
public:
    /// Why a unit could not be dropped on the field.
    enum class DROP_UNIT_ERROR : int32_t {
        DROP_OK = 0,
        DROP_POINT_INVALID = 1,
        NO_UNIT = 2,
        NO_TYPE_OF_UNIT = 3,
        NO_STORAGE = 4,
    };

    /// Every map and list empty, every number 0, fresh loot records and an empty help array.
    Attack();

    /// Resets the attack: capacity, loot, deployed units, countdowns (viewing 0 in a clan battle
    /// view, else 30; battle 300), dead units, flags, help data and the records to send.
    void Clear();
    /// The help data becomes a new empty array.
    void ClearHelpData();
    /// Fills the attacker side from an attack record, or from the own base when `data` is null:
    /// the attacker's figures, the battle seed, the units and heroes and their counts by type.
    /// A unit or hero whose id came before is logged and skipped.
    void Setup(const Data* data);
    /// Marks the attack started.
    void Start() { m_bIsStarted = true; }
    [[nodiscard]] bool IsStarted() const { return m_bIsStarted; }

    using EntityMap = eng::OrderedMap<int32_t, std::shared_ptr<ENTITY_DATA>>;  ///< records by entity id
    using CountMap = eng::OrderedMap<int32_t, int32_t>;                        ///< int -> int

    CountMap m_dictDeadUnits;                              ///< dead units of the own side
    CountMap m_dictDeadEnemyUnits;                         ///< dead units of the enemy
    EntityMap m_dictAttackerCreatures;                     ///< the attacker's units by entity id
    CountMap m_dictAttackerCreaturesCount;                 ///< ordinary units by unit type
    CountMap m_dictAttackerReinforcesCount;                ///< reinforcement units by unit type
    EntityMap m_dictAttackerHeros;                         ///< the attacker's heroes by entity id (sic)
    CountMap m_dictAttackerHerosCount;                     ///< deployable heroes by hero type (sic)
    int32_t m_secAttackerMaxCapacity = 0;                  ///< the attacker's attack capacity
    int32_t m_secAttackCapacity = 0;                       ///< attack capacity in use
    int32_t m_secAttackerLevel = 0;                        ///< the attacker's player level
    int32_t m_secAttackerBaseCenterLevel = 0;              ///< the attacker's base-centre level
    int32_t m_secAttackerHonor = 0;                        ///< the attacker's honour
    int32_t m_secAttackerVipLevel = 0;                     ///< the attacker's VIP level
    std::string m_sAttackerName;                           ///< the attacker's name
    int32_t m_nAttackerUnionFlag = 0;                      ///< the attacker's alliance flag
    std::string m_sAttackerUnionName;                      ///< the attacker's alliance name
    int32_t m_nCountdown = 0;                              ///< battle countdown, seconds
    int32_t m_nViewCountDown = 0;                          ///< viewing countdown before the battle, seconds
    int32_t m_nStartTime = 0;                              ///< start time
    int32_t m_nSaveSequenceId = 0;                         ///< save sequence number
    int32_t m_secHeroStandardExp = 0;                      ///< standard hero experience
    ResourceDelta m_deltaLoot;                             ///< loot changes
    RESOURCE_DATA m_loot;                                  ///< loot
    RESOURCE_DATA m_temploot;                              ///< provisional loot
    int32_t m_secPveEndCardType = 0;                       ///< end-of-battle card type of a campaign battle
    bool m_bOver = false;                                  ///< the battle is over
    bool m_bResultSaved = false;                           ///< the result is saved
    bool m_bIsStarted = false;                             ///< the attack started
    std::unique_ptr<Data> m_pRetreatArea;                  ///< the retreat area; null
    std::unique_ptr<Data> m_pPVPCardAward;                 ///< the player-versus-player card award; null
    int32_t m_nBattleRandomSeed = 0;                       ///< seed of the battle's generator
    int32_t AttackUnitCount = 0;                           ///< attacking units and heroes
    CountMap m_attackDeployUnits;                          ///< units deployed so far, by type
    std::vector<int32_t> m_vecUnitLimits;                  ///< unit limits
    bool CanRecord = false;                                ///< the battle may be recorded
    std::unique_ptr<Data> m_pHelpData;                     ///< alliance help data, an array
    int32_t m_nDropUnitCount = 0;                          ///< units dropped
    std::vector<std::unique_ptr<Data>> m_waitVerifyArray;  ///< records waiting for verification
    eng::OrderedMap<std::string, std::string> m_SendMap;   ///< values to send

    /// The deployed units by type.
    [[nodiscard]] CountMap& AttackDeployUnits() { return m_attackDeployUnits; }
};

}  // namespace wendle::legacy
