// What the world map works out from its server records: troop sizes and power, a march's owner
// test, a player's city picture and alliance flag, and a rally's target name, level and distance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/tables/SlgUnitTables.gen.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

/// A troop of the march belongs to the own player.
[[nodiscard]] bool isSourceTeamOwnMy(const MarchingLineData& line);
/// Every living soldier of every kind and level.
[[nodiscard]] int32_t GetTotalSoldierNum(const SoldierTeamData& team);
/// The living soldiers of one kind (kinds count from 1); 0 for a kind the list does not reach.
[[nodiscard]] int32_t GetTotalSoldierNumByType(const SoldierTeamData& team, int32_t type);
/// The world-map soldier row of a kind and level; null without one.
using SlgUnitRowLookup = std::function<const JCSlgSoldierData*(int32_t kind, int32_t level)>;
/// Σ count × `base_attack` over the living soldiers whose kind and level have a row.
[[nodiscard]] int32_t GetTotalFight(const SoldierTeamData& team, const SlgUnitRowLookup& unitConfig);
/// The same with the rows of the world-map soldier table.
[[nodiscard]] int32_t GetTotalFight(const SoldierTeamData& team);

/// The city picture of a displayed level.
[[nodiscard]] std::string cityiconName(const SlgPlayerInfo& player, int32_t showLv);
[[nodiscard]] inline int32_t GetCc_lev(const SlgPlayerInfo& player) { return player.cc_lev; }
/// The alliance flag's picture; flag 0 shows as flag 1.
[[nodiscard]] std::string UnionIcon(const SlgPlayerInfo& player);

/// The rally target's name: "[server]" and name for a player, the row's text for a system city or creep.
[[nodiscard]] std::string GetTargetName(const AssembleData& rally);
[[nodiscard]] int32_t GetTargetLv(const AssembleData& rally);
/// Cells from the rally's start to its end in a straight line, truncated toward zero.
[[nodiscard]] int32_t GetTargetDistance(const AssembleData& rally);

}  // namespace wendle
