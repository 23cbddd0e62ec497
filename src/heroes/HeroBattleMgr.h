// The hero-arena manager: the current season (as the server recorded it for the player, or as the
// clock places it), the player's arena score, the season's shop rows and the arena's red dot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct JCAreaSeason;
struct JCAreaSeasonData;
struct JCShopData;
struct MsgRspLogin;

/// It keeps only the season table: every answer is read from the player variables when asked.
class HeroBattleMgr : public Singleton<HeroBattleMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The battle group of the hero arena, which names its battle-count variable.
    static constexpr int32_t BattleGroupHeroArena = 9;

    ~HeroBattleMgr() override;

    void Initialize() override;
    void Uninitialize() override;
    /// Function 10011 "num": 1 until the player has fought an arena battle this period.
    void UpdateRedDot() override;
    void InitCfg();
    /// Its step of the hero manager's login fill.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);

    /// The season the server recorded for the player; 0 without it.
    [[nodiscard]] int32_t GetAreaSeasonId() const;
    [[nodiscard]] int32_t GetHeroBattleScore() const;
    /// The row of the player's season; without a match, the first row when `isBz`, else none.
    [[nodiscard]] const JCAreaSeasonData* GetJCAreaSeasonData(bool isBz) const;
    /// The first row whose time window holds the server time (start included, end excluded).
    [[nodiscard]] const JCAreaSeasonData* GetDataFromTime() const;
    /// The shop rows of the season the clock is in; none between seasons.
    [[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> GetStoreGroup() const;

    /// The arena rank of the opponent chosen for the current attack (`UIHeroBattleGround.enemyRank`): the hero
    /// battle window writes it before the battle is requested and the result screens read it; 0 at first.
    [[nodiscard]] int32_t EnemyRank() const { return enemyRank_; }
    void SetEnemyRank(int32_t rank) { enemyRank_ = rank; }

private:
    std::shared_ptr<JCAreaSeason> _jcAreaSeason;
    int32_t enemyRank_ = 0;  ///< `EnemyRank`
};

}  // namespace wendle
