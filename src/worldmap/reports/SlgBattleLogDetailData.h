// The content of one world-map report as the report's record reads it: the body, the players and
// the alliances of the content reply, and the values taken from them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/reports/SlgReportSections.h"

namespace wendle {

class SlgBattleLogDetailData {
public:
    using PlayerList = std::vector<std::shared_ptr<SlgPlayerInfo>>;
    using UnionList = std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>;
    /// A section's builder: its content from the body, or none when the body has no such part.
    using Builder = std::shared_ptr<ReportContentData> (*)(const CJsonSlgReport& body, const PlayerList& roles,
                                                           const UnionList& unions);
    /// The section kinds of a report kind, as a mask; 0 for a kind without sections.
    [[nodiscard]] static int32_t ShowTypes(int32_t logType);
    /// The display order, builder and class name of a section kind (no builder: never shown).
    struct KindInfo {
        EReportContentType kind;
        int32_t order;
        Builder builder;
        const char* className;
        std::shared_ptr<SlgBattleLogItemBaseData> (*create)(std::shared_ptr<ReportContentData> content);
    };
    [[nodiscard]] static const KindInfo* InfoOf(EReportContentType kind);

    /// Keeps the reply's body, players and alliances (each may be absent) and builds the sections.
    void SetSvrData(const MsgRspSlgBattleReportRsp& svrData);
    [[nodiscard]] const std::vector<std::shared_ptr<SlgBattleLogItemBaseData>>& ShowInfos() const { return _showInfos; }

    [[nodiscard]] static std::shared_ptr<SlgPlayerInfo> GetPlayerInfo(const PlayerList& roles, int64_t uuid);
    [[nodiscard]] static std::shared_ptr<CJsonSlgUnionBaseData> GetUnionInfo(const UnionList& unions, int64_t id);
    /// "[s{server}]{name}" for a player; otherwise the city's or creep's name, or "NPC".
    [[nodiscard]] static std::string GetTargetName(const SlgPlayerInfo* player,
                                                   const CJsonSlgReportBattleUnitBaseInfo& teamInfo);
    [[nodiscard]] static std::string CityName(int32_t cfgID);
    [[nodiscard]] static std::string MonsterName(int32_t cfgID);

    [[nodiscard]] static std::shared_ptr<ReportContentData> ResInitData(const CJsonSlgReport& body,
                                                                        const PlayerList& roles,
                                                                        const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> ScoutResInitData(const CJsonSlgReport& body,
                                                                             const PlayerList& roles,
                                                                             const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> EnemyOverviewInitData(const CJsonSlgReport& body,
                                                                                  const PlayerList& roles,
                                                                                  const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> EnemyHeroInitData(const CJsonSlgReport& body,
                                                                              const PlayerList& roles,
                                                                              const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> TipInitData(const CJsonSlgReport& body,
                                                                        const PlayerList& roles,
                                                                        const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> InitScoutTipData(const CJsonSlgReport& body,
                                                                             const PlayerList& roles,
                                                                             const UnionList& unions);

    [[nodiscard]] static std::shared_ptr<ReportContentData> EnemyBuffInitData(const CJsonSlgReport& body,
                                                                              const PlayerList& roles,
                                                                              const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> EnemyUnitInitData(const CJsonSlgReport& body,
                                                                              const PlayerList& roles,
                                                                              const UnionList& unions);

    // ---- battle sections; each gives none unless the body has a battle with both teams
    [[nodiscard]] static std::shared_ptr<ReportContentData> RewardData(const CJsonSlgReport& body,
                                                                       const PlayerList& roles,
                                                                       const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> PlunderResInitData(const CJsonSlgReport& body,
                                                                               const PlayerList& roles,
                                                                               const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> OverviewInitData(const CJsonSlgReport& body,
                                                                             const PlayerList& roles,
                                                                             const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> HeroInitData(const CJsonSlgReport& body,
                                                                         const PlayerList& roles,
                                                                         const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> UnitInitData(const CJsonSlgReport& body,
                                                                         const PlayerList& roles,
                                                                         const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> BuffInitData(const CJsonSlgReport& body,
                                                                         const PlayerList& roles,
                                                                         const UnionList& unions);
    [[nodiscard]] static std::shared_ptr<ReportContentData> KillInitData(const CJsonSlgReport& body,
                                                                         const PlayerList& roles,
                                                                         const UnionList& unions);

    // ---- figures
    using SoldierList = std::vector<std::shared_ptr<CJsonSlgReportBattleSoldier>>;
    using HeroList = std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>>;
    using UnitPowerMap = std::map<ESlgUnitType, std::vector<float>>;
    using BuffMap = eng::OrderedMap<int32_t, std::shared_ptr<SlgBuffData>>;
    /// One troop per kind and level with soldiers (a template: key 0, its soldier row, a record
    /// of kind, level and number), in list order.
    static void InitUnitData(const SoldierList& soldier, std::vector<std::shared_ptr<SlgUnitData>>& units);
    /// The troops' power raised by one side's bonus lines (none: no bonuses); `percents` scales
    /// nothing.
    [[nodiscard]] static int32_t GetUnitPower(const SoldierList& soldier, float percents,
                                              const ReportBuffData* reportBuffData, bool isSelf);
    /// One side of the overview, led by the team's first unit; none for a team without units.
    [[nodiscard]] static std::optional<BattleLogOverviewData> InitBattleOverview(CJsonSlgReportBattleTeam& team,
                                                                                 const PlayerList& roles,
                                                                                 const UnionList& unions,
                                                                                 const ReportBuffData* reportBuffData,
                                                                                 bool isSelf);
    /// The heroes of the team's leading participant, in list order.
    [[nodiscard]] static HeroList InitHeroInfo(const CJsonSlgReportBattleTeam& team);
    /// The heroes `playerID` owns, highest level first (stable).
    [[nodiscard]] static HeroList GetSelfHero(const HeroList& allHero, int64_t playerID);
    /// Enters each `power` entry under its troop kind; a kind already present keeps its entry.
    static void InitUnitPower(const std::vector<std::vector<float>>& power, UnitPowerMap& map);
    /// The bonuses of display group 1, by effect id in the order given.
    [[nodiscard]] static BuffMap InitBattleBuf(const eng::OrderedMap<int32_t, int32_t>& attrs);
    /// The soldiers of one kind (`Max`: all) at one level (below 1: all), each count scaled and
    /// cut toward zero; cut to the int32 range.
    [[nodiscard]] static int32_t GetUnitNumWithType(const SoldierList& soldier, int32_t type, int32_t needLevel,
                                                    float percents);
    /// The hero and kill lines of every participant of `selfTeam`, the enemy's dead shared out by
    /// each participant's part of its team and then by kind and level.
    static void InitKillData(CJsonSlgReportBattleTeam& selfTeam, CJsonSlgReportBattleTeam& targetTeam,
                             const PlayerList& roles,
                             std::vector<std::shared_ptr<ReportHeroKillData>>& selfHeroSkillData,
                             std::vector<std::shared_ptr<ReportUnitKillData>>& selfUnitKillData);

    [[nodiscard]] const std::shared_ptr<CJsonSlgReport>& Reports() const { return _reports; }
    [[nodiscard]] const std::vector<std::shared_ptr<SlgPlayerInfo>>& Roles() const { return _roles; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>& Unions() const { return _unions; }

    /// True for a battle body whose battle part marks the player's side dead.
    [[nodiscard]] bool IsDead() const;
    /// The own unit's city score on the player's side of a battle; −1 without a battle with both
    /// teams or without an own unit.
    [[nodiscard]] int32_t GetReportScore(int32_t logType, bool isAttacker) const;
    /// The map position the report points to, by report kind; 0 when the body lacks it.
    [[nodiscard]] int32_t GetReportPos(int32_t logType, int32_t unitType, bool isAttacker) const;

private:
    void InitContentInfo();

    std::shared_ptr<CJsonSlgReport> _reports;
    std::vector<std::shared_ptr<SlgPlayerInfo>> _roles;
    std::vector<std::shared_ptr<CJsonSlgUnionBaseData>> _unions;
    std::vector<std::shared_ptr<SlgBattleLogItemBaseData>> _showInfos;
};

}  // namespace wendle
