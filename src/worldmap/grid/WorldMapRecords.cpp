// Troop sizes and power, city pictures, alliance flags and rally targets.
#include "worldmap/grid/WorldMapRecords.h"

#include <cmath>
#include <limits>

#include "base/soldiers/SlgUnitMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

namespace {

// The values of a rally's targetType that GetTargetName and GetTargetLv know; other values give an
// empty name and level 0.
constexpr int32_t kTargetPlayer = 1;
constexpr int32_t kTargetSystemCity = 3;
constexpr int32_t kTargetCreep = 4;

/// Counts from the server add up in 64 bits and stop at the largest 32-bit figure.
int32_t Clamp(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

// A null entry counts as no soldiers, so the totals need no check of their own.
int64_t SumOf(const std::shared_ptr<SoldierNum>& entry) {
    int64_t sum = 0;
    if (!entry) {
        return 0;
    }
    for (int32_t c : entry->numOfLevel) {
        sum += c;
    }
    return sum;
}

}  // namespace

// One matching team is enough, so a joint march counts as own even when other players' teams are
// in it. Without a self player no march is own.
bool isSourceTeamOwnMy(const MarchingLineData& line) {
    if (!SelfPlayerInfo::HasInstance()) {
        return false;
    }
    const int64_t own = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    for (const auto& team : line.sourceTeams) {
        if (team && team->owner == own) {
            return true;
        }
    }
    return false;
}

int32_t GetTotalSoldierNum(const SoldierTeamData& team) {
    int64_t sum = 0;
    for (const auto& entry : team.aliveSoldier) {
        sum += SumOf(entry);
    }
    // Narrowed once, after the whole sum: 2,000,000,000 and 1,000,000,000 soldiers add up to
    // 3,000,000,000 in 64 bits and come back as 2,147,483,647.
    return Clamp(sum);
}

int32_t GetTotalSoldierNumByType(const SoldierTeamData& team, int32_t type) {
    // Kinds count from 1 and the list from 0, so kind 1 reads entry 0. In a list of three entries,
    // kinds 0 and 4 both give 0.
    if (type < 1 || static_cast<size_t>(type) > team.aliveSoldier.size()) {
        return 0;
    }
    return Clamp(SumOf(team.aliveSoldier[static_cast<size_t>(type) - 1]));
}

// The position in the list is the kind and the position in numOfLevel is the level, both less one.
// A count of 100 at k = 1, l = 2 asks for kind 2, level 3; with a base_attack of 12 it adds 1200.
int32_t GetTotalFight(const SoldierTeamData& team, const SlgUnitRowLookup& unitConfig) {
    int64_t sum = 0;
    for (size_t k = 0; k < team.aliveSoldier.size(); ++k) {
        if (!team.aliveSoldier[k]) {
            continue;
        }
        const auto& counts = team.aliveSoldier[k]->numOfLevel;
        for (size_t l = 0; l < counts.size(); ++l) {
            // Skips the look-up for empty levels and keeps a negative count from lowering the
            // power.
            if (counts[l] < 1) {
                continue;
            }
            // Calling an empty std::function throws, so a missing look-up is treated like a
            // missing row and adds nothing.
            const JCSlgSoldierData* row =
                unitConfig ? unitConfig(static_cast<int32_t>(k) + 1, static_cast<int32_t>(l) + 1) : nullptr;
            if (row) {
                // Widened before multiplying, since the product of two 32-bit values can exceed 32
                // bits.
                sum += static_cast<int64_t>(counts[l]) * row->base_attack;
            }
        }
    }
    return Clamp(sum);
}

int32_t GetTotalFight(const SoldierTeamData& team) {
    // The soldier manager holds the table and its (kind, level) look-up.
    SlgUnitMgr* units = SlgUnitMgr::Instance();
    return GetTotalFight(team, [units](int32_t kind, int32_t level) -> const JCSlgSoldierData* {
        return units->GetUnitConfig(kind, level).get();
    });
}

std::string cityiconName(const SlgPlayerInfo&, int32_t showLv) {
    // Levels 6 and 7 share one picture, and every level outside 6 to 10, lower ones included, gets
    // slg_city5.
    switch (showLv) {
        case 6:
        case 7:
            return "slg_city1";
        case 8:
            return "slg_city2";
        case 9:
            return "slg_city3";
        case 10:
            return "slg_city4";
        default:
            return "slg_city5";
    }
}

std::string UnionIcon(const SlgPlayerInfo& player) {
    // Flag 4 gives "u_f4"; 0 is mapped to the first picture by hand.
    return player.unionIcon == 0 ? std::string("u_f1") : "u_f" + std::to_string(player.unionIcon);
}

std::string GetTargetName(const AssembleData& rally) {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (!map) {
        return {};
    }
    // A player is looked up by targetId in the cache that server replies fill, while system cities
    // and creeps are looked up by targetSubType in the configuration. A missing record, row or
    // extraData gives an empty name.
    switch (rally.targetType) {
        case kTargetPlayer: {
            // A target the player cache has not seen has no name to show yet.
            const auto player = map->GetSlgPlayerInfo(rally.targetId);
            return player ? SlgMapTileMgr::GetServiceInfoName(player->serverId) + player->name : std::string();
        }
        case kTargetSystemCity: {
            const JCSlgSystemCityData* row = map->GetSlgSystemCityCfg(rally.targetSubType);
            return row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
        }
        case kTargetCreep: {
            const JCSlgMapEnemyData* row = map->GetSlgEnemyData(rally.targetSubType);
            return row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
        }
        default:
            return {};
    }
}

// Uses the same sources as GetTargetName, with 0 for whatever cannot be found.
int32_t GetTargetLv(const AssembleData& rally) {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (!map) {
        return 0;
    }
    switch (rally.targetType) {
        case kTargetSystemCity: {
            const JCSlgSystemCityData* row = map->GetSlgSystemCityCfg(rally.targetSubType);
            return row ? row->lv : 0;
        }
        case kTargetPlayer: {
            const auto player = map->GetSlgPlayerInfo(rally.targetId);
            // This is the raw cc_lev, not the displayed level that the city store derives with
            // BaseCenter2ShowLv.
            return player ? player->cc_lev : 0;
        }
        case kTargetCreep: {
            const JCSlgMapEnemyData* row = map->GetSlgEnemyData(rally.targetSubType);
            return row ? row->lv : 0;
        }
        default:
            return 0;
    }
}

int32_t GetTargetDistance(const AssembleData& rally) {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // A rally without a march has no two ends to measure, so its distance is 0.
    if (!map || !rally.marchingLine) {
        return 0;
    }
    // The march holds server positions; they become grid cells first, so that the result counts
    // cells.
    const eng::Vector2Int a = map->GetGridPos(rally.marchingLine->start);
    const eng::Vector2Int b = map->GetGridPos(rally.marchingLine->end);
    // Converted before subtracting, so the difference cannot overflow. From (10, 10) to (13, 15)
    // the root of 9 + 25 is about 5.83, which is returned as 5.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace wendle
