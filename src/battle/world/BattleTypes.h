// The battle modes and their classification, the battle phases and the instance-id key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace wendle {

/// The battle mode; the same values travel to and from the server as the battle group.
enum class EBattleGroupType : int32_t {
    None = 0,
    BattleGroupHonor = 1,
    BattleGroupDungeons_0 = 2,
    BattleGroupHeroEquip = 6,
    BattleGroupDungeons_1 = 7,
    BattleHeroExperience = 8,
    BattleGroupHeroArena = 9,
    BattleGroupHeroArena1 = 10,
    CampaignPVE = 50,
    CampaignDefense = 51,
    CampaignDefenseMulti = 52,
    CampaignBoss = 53,
    Playback = 1111,
    AlliancePK = 7777,
    Exercise = 8888,
    Guide = 9999,
    BattleGroupArena = 20002,
    BattleGroupStraddleArena = 20003,
    BattleGroupMiningWarfare = 20004,
    BattleGroupPolishDefense = 20005,
    BattleGroupRevengeX = 20006,
    BattleGroupRevengeV = 20007,
    BattleGroupRevengeZ = 20008,
    BattleGroupStraddlePVP = 20009,
    BattleGroupStraddleMiningWarfare = 20010,
    BattleGroupBandit = 20011,
    BattleGroupBoss = 20012,
    BattleGroupXmas = 20022,
    BattleGroupNewYear = 20041,
    BattleGroupLaborDay = 20044,
    BattleGVG = 20512,
};

/// The mode's name, or "" for a value that is none of the listed ones.
[[nodiscard]] std::string_view ToString(EBattleGroupType mode);

/// Plain comparisons over a mode; nothing is looked up.
struct BattleModeExtension {
    /// The player defends his own base: 51, 52 or 20005.
    [[nodiscard]] static bool IsDefense(EBattleGroupType mode);
    /// 51 or 52.
    [[nodiscard]] static bool IsDefenseWithDeploy(EBattleGroupType mode);
    /// 1, 20002, 20003, 20004, 20009, 20010 or 20512.
    [[nodiscard]] static bool IsPvp(EBattleGroupType mode);
    /// The battle's inputs are recorded for replay: the same modes as IsPvp (not the replay itself).
    [[nodiscard]] static bool IsPlayback(EBattleGroupType mode);
    /// No server takes part: 1111, 7777, 8888 or 9999.
    [[nodiscard]] static bool IsOffLine(EBattleGroupType mode);
    /// Neither Pvp nor OffLine.
    [[nodiscard]] static bool IsPve(EBattleGroupType mode);
};

/// The phase of a running battle.
enum class BattlePhase : int32_t {
    BeReady = 0,
    Observe = 1,
    Fighting = 2,
    Over = 3,
    Exit = 99,
};

/// The phase's name ("Observe"), or "" for an unlisted value.
[[nodiscard]] std::string_view ToString(BattlePhase phase);

/// The key of the instance-id map: the same server id may exist once on each side.
struct UnitKey {
    bool isAttacker = false;
    int64_t instanceId = 0;

    [[nodiscard]] static UnitKey GetKey(int64_t instanceId, bool isAttacker) { return {isAttacker, instanceId}; }
    friend bool operator==(const UnitKey&, const UnitKey&) = default;
};

}  // namespace wendle

template <>
struct std::hash<wendle::UnitKey> {
    size_t operator()(const wendle::UnitKey& k) const noexcept {
        return std::hash<int64_t>{}(k.instanceId) * 2 + (k.isAttacker ? 1 : 0);
    }
};
