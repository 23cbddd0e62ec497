// The world map's store of creeps and the front of hunting: the creeps of the zone replies by
// cell, the cells they cover, the two hunting requests, and the hunting counters and badges.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/info/GridCellLess.h"

namespace wendle {

struct JCSlgMapEnemyData;

enum class SlgEnemyType : int32_t {
    None = 0,
    SoloEnemy = 1,
    ManyEnemy = 2,
    ActivityEnemy = 3,
};

/// One creep. A creep without its config row is kept with type `None`, covering its anchor only.
class SlgEnemyInfo {
public:
    explicit SlgEnemyInfo(std::shared_ptr<const ZoneUnitData> unit);

    const JCSlgMapEnemyData* jCSlgMapEnemyData = nullptr;
    std::shared_ptr<const ZoneUnitData> cJzoneUnitData;
    eng::Vector2Int Pos;
    int64_t ID = 0;
    SlgEnemyType slgEnemyType = SlgEnemyType::None;
    std::vector<eng::Vector2Int> ownPosList;
    int32_t mult = 0;
    int64_t expireTime = 0;

    /// size × size cells from `Pos`, x running fastest.
    void SetOwnPosList();
    /// "level name"; empty without the config row.
    [[nodiscard]] std::string NameLevel() const;
    /// At most one level above the highest level the own city has beaten.
    [[nodiscard]] bool CheckCanAttack() const;
    [[nodiscard]] static int32_t GetOwnTiLiCount();
    [[nodiscard]] bool IsTenMult() const { return mult > 1; }
    /// The activity points among the main rewards; 0 when none.
    [[nodiscard]] int64_t GetPoint() const;
    [[nodiscard]] int32_t GetVitCost() const;
    /// Whether the creep was placed for the player.
    [[nodiscard]] bool CheckOwner() const;
};

class SlgEnemyInfoManager : public Singleton<SlgEnemyInfoManager>, public AutoCreateSingletonAttribute {
public:
    using UnitList = std::vector<std::shared_ptr<ZoneUnitData>>;
    static constexpr int32_t kHuntingItem = 25207;
    static constexpr int32_t kHuntingFunc = 10087;

    /// Stores the batch's creeps (replacing by anchor, never removing) and fires the change event.
    void UpdateEnemyInfo(const UnitList& dataUnits);
    /// One record per creep unit, in reply order; adds their cells to the covered list.
    std::vector<std::shared_ptr<SlgEnemyInfo>> GetEnemyInfos(const UnitList& dataUnits);
    [[nodiscard]] std::shared_ptr<SlgEnemyInfo> GetSlgEnemyInfo(eng::Vector2Int pos) const;
    /// Whether a creep of the last batch covers the cell.
    [[nodiscard]] bool IsEnemy(eng::Vector2Int pos) const;
    /// Every creep kept, by anchor cell.
    [[nodiscard]] const std::map<eng::Vector2Int, std::shared_ptr<SlgEnemyInfo>, GridCellLess>& EnemyDataDic() const {
        return _enemyDataDic;
    }

    [[nodiscard]] static int32_t GetHuntingFreeCount();
    [[nodiscard]] static int32_t GetHuntingTodayProp();
    [[nodiscard]] static int32_t GetMonsterMaxLevel();
    [[nodiscard]] static int32_t GetPointRedDot();
    [[nodiscard]] static int32_t GetShopRedDot();
    /// Sets the badges "tabMain_quest", "tabMain" and "tabShop" of the hunting function.
    static void CheckHuntingDot();

    void ReqSeekMonster(bool free, int32_t level, int32_t number);
    void ReqMonsterList();

private:
    friend class Singleton<SlgEnemyInfoManager>;
    SlgEnemyInfoManager() = default;
    ~SlgEnemyInfoManager() override = default;

    void OnSeekMonsterCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnMonsterListCallback(const std::shared_ptr<CSTcpMsg>& msg);

    std::map<eng::Vector2Int, std::shared_ptr<SlgEnemyInfo>, GridCellLess> _enemyDataDic;
    std::vector<eng::Vector2Int> _ownPosList;
};

}  // namespace wendle
