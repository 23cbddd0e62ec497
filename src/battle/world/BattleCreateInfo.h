// What a battle is made from: the players, the seed, the mode and the times.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/PlaybackInput.gen.h"
#include "battle/world/BattleTypes.h"
#include "engine/ecs/Entity.h"

namespace wendle {

struct CJsonPlayer;
struct CJsonBattleResult;
struct CJsonHero;
struct CJsonBuilding;

namespace battle {
/// One side of a battle: the player's record, which supplies buildings, units, heroes and the base
/// background. Its own namespace keeps it apart from the player model's `PlayerInfo`, which the
/// same program links.
/// The hero of id `id` in `player`'s record; null for no record, id 0 or an unknown id.
[[nodiscard]] const CJsonHero* FindHero(const CJsonPlayer* player, int64_t id);

struct PlayerInfo {
    std::shared_ptr<CJsonPlayer> PlayerData;

    /// The hero or building of id `id`; null for id 0, an unknown id or no record.
    [[nodiscard]] const CJsonHero* FindHero(int64_t id) const;
    [[nodiscard]] const CJsonBuilding* FindBuilding(int64_t id) const;
    /// The garrison of pillbox `id` (ids 1 and up) and its level; false (level 0) when it holds none.
    bool PillboxUnits(int64_t id, std::vector<int64_t>& units, int32_t& level) const;
    /// The hero that hero base `id` holds, its entity on side `isAttacker` and the base's level;
    /// false when the base is unknown or empty, or its hero (whose id is still given) is not in
    /// the battle.
    bool HeroBase(int64_t id, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero, int32_t& baseLv) const;
};
}  // namespace battle

/// The fetched replay record of a recorded battle.
struct PlaybackData {
    int battleGroup = 0;
    std::shared_ptr<CJsonPlayer> attacker;
    std::shared_ptr<CJsonPlayer> defenser;  ///< (sic)
    std::shared_ptr<CJsonBattleResult> result;
    std::string data;
};

/// Creation data of one battle; the session builds it and the world keeps it for its whole life.
struct BattleCreateInfo {
    std::shared_ptr<PlaybackData> playbackData;         ///< only for a replay
    std::shared_ptr<PlaybackInput> playbackInput;       ///< only for a replay
    EBattleGroupType subMode = EBattleGroupType::None;  ///< a replay's recorded mode
    EBattleGroupType mode = EBattleGroupType::None;
    battle::PlayerInfo playerDefense;
    battle::PlayerInfo playerAttack;
    uint32_t randomSeed = 0;
    int stage = 0;
    int fightTime = 0;                     ///< seconds; 0: the default
    int observeTime = 0;                   ///< seconds; 0: the default
    bool ignoreProcessIsPlayback = false;  ///< a replay runs without presentation
    std::array<int32_t, 3> serverRes{};    ///< r1, r2, r5 of the enter reply

    /// Seconds of observation: 3 for a replay, else observeTime or 30.
    [[nodiscard]] int observeCD() const;
    /// Seconds of fighting: a replay's frame total x 0.0333 truncated, else fightTime or 300.
    [[nodiscard]] int fightingCD() const;
    /// False for the maps without a path grid (9, 53, 20012).
    [[nodiscard]] bool HasSceneGrid() const;
    [[nodiscard]] bool IsHeroArenaScene() const { return mode == EBattleGroupType::BattleGroupHeroArena; }
    /// Makes this live battle's info the info of its own replay without presentation: the mode
    /// becomes the recorded one, the battle a replay of `input`.
    void ReplayWithoutPresentation(std::shared_ptr<PlaybackInput> input);
};

}  // namespace wendle
