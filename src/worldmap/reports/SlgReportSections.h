// The sections a world-map report's content is turned into, in display order: each section
// keeps the content record computed from the report body and offers what its panel reads. The
// dialog picks a section's panel by its class name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/json/OrderedMap.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

class SlgBuffData;
class SlgUnitData;

/// The kind of a section: one bit each except the title, so a report kind's sections are a mask.
enum class EReportContentType : int32_t {
    Title = 0,
    Res = 1,
    PlunderRes = 2,
    Overview = 4,
    Hero = 8,
    Unit = 16,
    Buff = 32,
    Kill = 64,
    Rewards = 128,
    EnemyOverview = 256,
    EnemyBuff = 512,
    EnemyHero = 1024,
    EnemyUnit = 2048,
    ScoutRes = 4096,
    Tip = 8192,
    ScoutTip = 16384,
};

/// Marker base of every section's content record.
struct ReportContentData {
    virtual ~ReportContentData() = default;
};

/// One gathering trip.
struct ReportResItemData {
    int32_t id = 0;  ///< the resource tile's config id
    int32_t pos = 0;
    int64_t time = 0;
    eng::OrderedMap<int32_t, int32_t> resources;
    /// One item per resource, type 25 for resource 1 and 26 for any other, by type (stable).
    [[nodiscard]] std::vector<JCItemData> Res() const;
    /// The localized name of the trip's resource tile; empty without its row.
    [[nodiscard]] std::string ResPosName() const;
};

struct ReportResData : ReportContentData {
    std::vector<std::shared_ptr<ReportResItemData>> allRes;
};

struct ReportPlunderResData : ReportContentData {
    eng::OrderedMap<int32_t, int32_t> resources;
};

struct ReportEnemyOverviewPlayerData {
    std::shared_ptr<SlgPlayerInfo> playerInfo;
    std::string lev;
    std::string name;
    int32_t unitNum = 0;
};

struct ReportEnemyOverviewData : ReportContentData {
    std::vector<std::shared_ptr<ReportEnemyOverviewPlayerData>> playerInfos;
    int32_t allUnitNum = 0;
};

struct ReportEnemyHeroData : ReportContentData {
    std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>> heroes;
};

struct ReportEnemyBuffData : ReportContentData {
    std::vector<std::shared_ptr<SlgBuffData>> buffData;
};

struct ReportEnemyUnitData : ReportContentData {
    std::vector<std::shared_ptr<SlgUnitData>> allUnits;
};

struct ReportTipData : ReportContentData {
    std::string tip;
};

/// One side of the scouted player's tip.
struct BattleLogScoutTipData {
    std::string name;
    std::string unionName;
    std::string unionIcon;  ///< the alliance flag picture
    int32_t pos = 0;
};

struct ReportScoutTipData : ReportContentData {
    std::string tip;
    BattleLogScoutTipData selfView;
    BattleLogScoutTipData targetView;
};

/// Base of every section.
class SlgBattleLogItemBaseData {
public:
    explicit SlgBattleLogItemBaseData(std::shared_ptr<ReportContentData> content) : _contentData(std::move(content)) {}
    virtual ~SlgBattleLogItemBaseData() = default;

    EReportContentType ContentType = EReportContentType::Title;
    int32_t Order = -1;
    /// The section class's name, which picks the dialog's panel.
    std::string ClassName;

protected:
    std::shared_ptr<ReportContentData> _contentData;
};

class SlgReportTitleData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
};

class SlgReportResData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] virtual std::string Title() const;
    /// The trip list, made empty when missing.
    [[nodiscard]] std::vector<std::shared_ptr<ReportResItemData>>& AllRes();
    [[nodiscard]] std::shared_ptr<ReportResItemData> ItemAllRes(int32_t index);

private:
    std::vector<std::shared_ptr<ReportResItemData>> _noTrips;
};

class SlgReportScoutResData : public SlgReportResData {
public:
    using SlgReportResData::SlgReportResData;
    [[nodiscard]] std::string Title() const override;
    /// Every scouted resource, with a 0 line for each of the two kinds the scout did not find.
    [[nodiscard]] std::vector<JCItemData> Res() const;
};

class SlgReportEnemyOverviewData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ReportEnemyOverviewPlayerData>>& PlayerDatas() const;
};

class SlgReportEnemyHeroData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonSlgReportBattleTeamHero>>& HeroData() const;
};

class SlgReportEnemyBuffData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] const std::vector<std::shared_ptr<SlgBuffData>>& BuffData() const;
};

class SlgReportEnemyUnitData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] const std::vector<std::shared_ptr<SlgUnitData>>& Units() const;
};

class SlgReportTipData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] std::string Title() const;
};

class SlgScoutTipData : public SlgBattleLogItemBaseData {
public:
    using SlgBattleLogItemBaseData::SlgBattleLogItemBaseData;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] const BattleLogScoutTipData& GetOverview(bool isSelf) const;
};

}  // namespace wendle
