// The sections of a world-map battle report: rewards, plundered resources, the two sides'
// overview, heroes, strength per troop kind, bonuses and kills, with the records they keep.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/json/OrderedMap.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/reports/SlgReportSections.h"

namespace wendle {

class SlgBuffData;
class SlgUnitData;

/// Troop kinds of a report's soldier lists, one per list position from 1; `Max` stands for all.
enum class ESlgUnitType : int32_t { Tank = 1, Soldier = 2, AirPlane = 3, Max = 4 };

struct ReportRewrdData : ReportContentData {  // (sic)
    std::vector<JCItemData> rewards;
};

/// One side of the overview.
struct BattleLogOverviewData {
    std::string name;
    std::string unionName;
    int32_t unionIcon = 0;
    int32_t pos = 0;
    int32_t power = 0;  ///< power lost
    int32_t unitNum = 0;
    int32_t deadUnitNum = 0;
    int32_t hospitalUnitNum = 0;
    int32_t damageUnitNum = 0;
    int32_t liveUnitNum = 0;
};

struct ReportOverviewData : ReportContentData {
    bool isWin = false;  ///< from the player's side
    BattleLogOverviewData selfView;
    BattleLogOverviewData targetView;
};

struct ReportHeroData : ReportContentData {
    std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>> selfHeroes;
    std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>> targetHeroes;
};

struct ReportUnitData : ReportContentData {
    std::map<ESlgUnitType, float> unitPower;  ///< the player's share of each kind's strength
    std::map<ESlgUnitType, std::vector<float>> selfUnit;
    std::map<ESlgUnitType, std::vector<float>> targetUnit;
};

/// One bonus line: the same effect on both sides.
struct ReportBuffItemData {
    int32_t buffType = 0;  ///< effect id
    std::shared_ptr<SlgBuffData> selfBuff;
    std::shared_ptr<SlgBuffData> targetBuff;
};

struct ReportBuffData : ReportContentData {
    std::vector<std::shared_ptr<ReportBuffItemData>> buffData;
};

struct ReportHeroTriggerData {
    int32_t skill = 0;
    int32_t triggerNum = 0;
};

/// One hero of one participant.
struct ReportHeroKillData {
    std::string sourcesName;
    int32_t heroType = 0;
    int32_t level = 0;
    int32_t star = 0;
    std::vector<ReportHeroTriggerData> trigger;
};

/// One troop kind and level of one participant.
struct ReportUnitKillNum {
    std::shared_ptr<SlgUnitData> unitData;
    int32_t kill = 0;
    int32_t dead = 0;
    int32_t hospital = 0;
    int32_t minor = 0;
    int32_t alive = 0;
    /// dead + hospital + minor + alive, counted once (cut to the int32 range).
    [[nodiscard]] int32_t AllNum();

private:
    int32_t _allNum = -1;
};

/// One participant.
struct ReportUnitKillData {
    std::string name;
    std::shared_ptr<SlgPlayerInfo> playerInfo;
    int32_t unitNum = 0;
    int32_t killNum = 0;
    int32_t hospitalUnitNum = 0;
    int32_t deadUnitNum = 0;
    std::map<ESlgUnitType, std::vector<float>> unitNumLevel;
    std::vector<std::shared_ptr<ReportUnitKillNum>> allUnit;
};

struct ReportKillData : ReportContentData {
    std::vector<std::shared_ptr<ReportHeroKillData>> selfHeroSkillData;
    std::vector<std::shared_ptr<ReportHeroKillData>> targetHeroSkillData;
    std::vector<std::shared_ptr<ReportUnitKillData>> selfUnitKillData;
    std::vector<std::shared_ptr<ReportUnitKillData>> targetUnitKillData;
};

class SlgReportRewardData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] const std::vector<JCItemData>& Rewards() const;
};

class SlgReportPlunderResData : public SlgReportResData {
public:
    using SlgReportResData::SlgReportResData;
    [[nodiscard]] std::string Title() const override;
    /// One item per resource, type 25 for resource 1 and 26 for any other, by type (stable).
    [[nodiscard]] std::vector<JCItemData> Res() const;
};

class SlgReportOverviewData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] bool IsWin() const;
    [[nodiscard]] const BattleLogOverviewData& GetOverview(bool isSelf) const;
};

class SlgReportHeroData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] int32_t HeroCount() const;
    [[nodiscard]] std::shared_ptr<CJsonSlgReportBattleTeamHero> GetIndexHero(int32_t index, bool isSelf) const;
};

class SlgReportUnitData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] const std::map<ESlgUnitType, float>& unitPower() const;
    [[nodiscard]] const std::map<ESlgUnitType, std::vector<float>>& selfUnit() const;
    [[nodiscard]] const std::map<ESlgUnitType, std::vector<float>>& targetUnit() const;
};

class SlgReportBuffData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] int32_t BuffCount() const;
    [[nodiscard]] std::shared_ptr<ReportBuffItemData> GetBuffData(int32_t index) const;
};

class SlgReportKillData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] int32_t HeroCount() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ReportUnitKillData>>& selfUnitKillData() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ReportUnitKillData>>& targetUnitKillData() const;
    [[nodiscard]] std::shared_ptr<ReportHeroKillData> GetHeroSkillData(int32_t index, bool isSelf) const;
};

}  // namespace wendle
