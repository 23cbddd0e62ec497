/*
 * Turns one content reply into the ordered sections of a report and answers the record's questions
 * about death, score and position. SetSvrData stores the body, players and alliances, then runs
 * InitContentInfo, which takes the report kind's mask from ShowTypes, looks each bit up in kKinds
 * and wraps the builder's content in a section object. The builders are static and use no state of
 * this object; a builder leaves its section out by returning null. The queries read the stored
 * body directly and give a fixed value when the part they need is absent.
 */
#include "worldmap/reports/SlgBattleLogDetailData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {
// The numbers match ESlgBattleLogType. They are plain integers here because the report kind
// reaches ShowTypes, GetReportScore and GetReportPos as an int32_t.
constexpr int32_t kBattle = 1;
constexpr int32_t kScout = 2;
constexpr int32_t kCollect = 3;

template <class Section>
std::shared_ptr<SlgBattleLogItemBaseData> Make(std::shared_ptr<ReportContentData> content) {
    // Each section class gets its own instance, yet all share one function type, so kKinds can
    // hold the factories as plain pointers.
    return std::make_shared<Section>(std::move(content));
}

using K = EReportContentType;
using D = SlgBattleLogDetailData;

// Kind, order, builder, class name and factory of every section kind.
const std::array<D::KindInfo, 16> kKinds = {{
    {K::Title, 0, nullptr, "SlgReportTitleData", &Make<SlgReportTitleData>},
    {K::Rewards, 1, &D::RewardData, "SlgReportRewardData", &Make<SlgReportRewardData>},
    {K::Res, 10, &D::ResInitData, "SlgReportResData", &Make<SlgReportResData>},
    {K::PlunderRes, 11, &D::PlunderResInitData, "SlgReportPlunderResData", &Make<SlgReportPlunderResData>},
    {K::ScoutRes, 12, &D::ScoutResInitData, "SlgReportScoutResData", &Make<SlgReportScoutResData>},
    {K::Overview, 20, &D::OverviewInitData, "SlgReportOverviewData", &Make<SlgReportOverviewData>},
    {K::EnemyOverview, 21, &D::EnemyOverviewInitData, "SlgReportEnemyOverviewData", &Make<SlgReportEnemyOverviewData>},
    {K::Hero, 30, &D::HeroInitData, "SlgReportHeroData", &Make<SlgReportHeroData>},
    {K::EnemyBuff, 31, &D::EnemyBuffInitData, "SlgReportEnemyBuffData", &Make<SlgReportEnemyBuffData>},
    {K::EnemyHero, 32, &D::EnemyHeroInitData, "SlgReportEnemyHeroData", &Make<SlgReportEnemyHeroData>},
    {K::Unit, 40, &D::UnitInitData, "SlgReportUnitData", &Make<SlgReportUnitData>},
    {K::EnemyUnit, 41, &D::EnemyUnitInitData, "SlgReportEnemyUnitData", &Make<SlgReportEnemyUnitData>},
    {K::Buff, 50, &D::BuffInitData, "SlgReportBuffData", &Make<SlgReportBuffData>},
    {K::Kill, 60, &D::KillInitData, "SlgReportKillData", &Make<SlgReportKillData>},
    {K::Tip, 100, &D::TipInitData, "SlgReportTipData", &Make<SlgReportTipData>},
    {K::ScoutTip, 101, &D::InitScoutTipData, "SlgScoutTipData", &Make<SlgScoutTipData>},
}};

// The scout part of a report the player sent; null otherwise.
const CJsonSlgReportScout* SentScout(const CJsonSlgReport& body) {
    // The pointer is borrowed from the body and is good only while the body lives.
    return body.isAttacker && body.scount ? body.scount.get() : nullptr;
}

}  // namespace

int32_t SlgBattleLogDetailData::ShowTypes(int32_t logType) {
    switch (logType) {
        case kBattle:
            // 254 sets bits 1 to 7, so a battle has up to seven sections besides the title.
            return 254;
        case kScout:
            // 32512 sets bits 8 to 14, the values 256 to 16384. The builders then decide which of
            // them appear, since sent and received scouts pass different checks.
            return 32512;
        case kCollect:
            return 1;
        default:
            return 0;
    }
}

// The result points into the static table, so callers must not free it. It is null for a value
// without a row, which InitContentInfo skips.
const SlgBattleLogDetailData::KindInfo* SlgBattleLogDetailData::InfoOf(EReportContentType kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) {
            return &info;
        }
    }
    return nullptr;
}

void SlgBattleLogDetailData::InitContentInfo() {
    _showInfos.clear();
    // The title is added by hand because its table row has no builder. It takes no content, so it
    // is there even when the reply brought no body.
    auto title = std::make_shared<SlgReportTitleData>(nullptr);
    title->ContentType = EReportContentType::Title;
    title->Order = 0;
    title->ClassName = "SlgReportTitleData";
    _showInfos.push_back(std::move(title));
    if (!_reports) {
        return;
    }
    const auto mask = static_cast<uint32_t>(ShowTypes(_reports->type));
    // Every set bit stands for one kind, so the kinds must be single-bit values: mask 254 tries 2,
    // 4, 8 and so on up to 128. The unsigned 1 keeps the shift by 31 well defined.
    for (uint32_t bit = 0; bit < 32; ++bit) {
        if ((mask & (1u << bit)) == 0) {
            continue;
        }
        const KindInfo* info = InfoOf(static_cast<EReportContentType>(1u << bit));
        if (!info || !info->builder || !info->create) {
            continue;
        }
        auto content = info->builder(*_reports, _roles, _unions);
        // A null content means this body has nothing for the kind; an empty but non-null content
        // still makes a section.
        if (!content) {
            continue;
        }
        auto section = info->create(std::move(content));
        // The factory passes on the content only, so the table's values are filled in here. Order
        // must be set before the sort below.
        section->ContentType = info->kind;
        section->Order = info->order;
        section->ClassName = info->className;
        _showInfos.push_back(std::move(section));
    }
    // Order decides the display, not the bit position. The title's 0 is the lowest in the table,
    // so it stays first, and the tips with 100 and 101 go last.
    std::stable_sort(_showInfos.begin(), _showInfos.end(),
                     [](const auto& a, const auto& b) { return a->Order < b->Order; });
}

std::shared_ptr<SlgPlayerInfo> SlgBattleLogDetailData::GetPlayerInfo(const PlayerList& roles, int64_t uuid) {
    for (const auto& player : roles) {
        if (player && player->playerId == uuid) {
            return player;
        }
    }
    return nullptr;
}

std::shared_ptr<CJsonSlgUnionBaseData> SlgBattleLogDetailData::GetUnionInfo(const UnionList& unions, int64_t id) {
    for (const auto& item : unions) {
        if (item && item->id == id) {
            return item;
        }
    }
    return nullptr;
}

std::string SlgBattleLogDetailData::GetTargetName(const SlgPlayerInfo* player,
                                                  const CJsonSlgReportBattleUnitBaseInfo& teamInfo) {
    // A player record wins whatever the unit type says: server 12 and name Ann give "[s12]Ann".
    if (player) {
        return "[s" + std::to_string(player->serverId) + "]" + player->name;
    }
    // Without a player record the flags decide. A negative type counts as a player, fits neither
    // group below and ends as "NPC", as do resource and unknown types.
    const int32_t kind = ReportUnitTypeOf(teamInfo.unitType);
    if ((kind & EReportUnitType::CityInfo) != 0) {
        return CityName(teamInfo.unitSubType);
    }
    if ((kind & EReportUnitType::MonsterInfo) != 0) {
        return MonsterName(teamInfo.unitSubType);
    }
    return "NPC";
}

std::string SlgBattleLogDetailData::CityName(int32_t cfgID) {
    const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(cfgID);
    return row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
}

std::string SlgBattleLogDetailData::MonsterName(int32_t cfgID) {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // The map manager can be absent, so it is checked before the lookup; the name is then empty,
    // as for a missing row.
    const JCSlgMapEnemyData* row = map ? map->GetSlgEnemyData(cfgID) : nullptr;
    return row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::ResInitData(const CJsonSlgReport& body, const PlayerList&,
                                                                       const UnionList&) {
    auto content = std::make_shared<ReportResData>();
    // A body without the gather part still gives an empty content, so unlike the scout builders
    // this one keeps its section.
    if (body.gather) {
        for (const auto& entry : body.gather->data) {
            if (!entry) {
                continue;
            }
            auto trip = std::make_shared<ReportResItemData>();
            trip->id = entry->target;
            trip->pos = entry->pos;
            trip->resources = entry->resources;
            trip->time = entry->createTime;
            content->allRes.push_back(std::move(trip));
        }
    }
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::ScoutResInitData(const CJsonSlgReport& body,
                                                                            const PlayerList&, const UnionList&) {
    const CJsonSlgReportScout* scout = SentScout(body);
    if (!scout) {
        return nullptr;
    }
    // Scouted resources use the same content type as plunder, with the amounts taken over
    // unchanged.
    auto content = std::make_shared<ReportPlunderResData>();
    content->resources = scout->resources;
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::EnemyOverviewInitData(const CJsonSlgReport& body,
                                                                                 const PlayerList& roles,
                                                                                 const UnionList&) {
    const CJsonSlgReportScout* scout = SentScout(body);
    // Without players there is no one to list; TipInitData covers a sent scout with an empty
    // player list.
    if (!scout || roles.empty() || scout->team.empty()) {
        return nullptr;
    }
    auto content = std::make_shared<ReportEnemyOverviewData>();
    int64_t all = 0;
    for (const auto& team : scout->team) {
        if (!team) {
            continue;
        }
        auto player = GetPlayerInfo(roles, team->owner);
        // A team whose owner is not among the players is left out of both the lines and the total,
        // so the two agree.
        if (!player) {
            continue;
        }
        auto line = std::make_shared<ReportEnemyOverviewPlayerData>();
        line->playerInfo = std::move(player);
        line->unitNum = CJsonSlgReportBattleUnitBaseInfo::GetNumOfLevel(team->aliveSoldier, 0);
        all += line->unitNum;
        content->playerInfos.push_back(std::move(line));
    }
    // The sum runs in 64 bits and is held at the int32 bounds instead of wrapping.
    content->allUnitNum = static_cast<int32_t>(std::clamp<int64_t>(all, INT32_MIN, INT32_MAX));
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::EnemyHeroInitData(const CJsonSlgReport& body,
                                                                             const PlayerList&, const UnionList&) {
    const CJsonSlgReportScout* scout = SentScout(body);
    if (!scout || scout->team.empty()) {
        return nullptr;
    }
    auto content = std::make_shared<ReportEnemyHeroData>();
    for (const auto& team : scout->team) {
        if (team) {
            // The heroes of all teams are joined in team order without their owners being looked
            // up, so this section does not need the player list.
            content->heroes.insert(content->heroes.end(), team->heroes.begin(), team->heroes.end());
        }
    }
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::TipInitData(const CJsonSlgReport& body,
                                                                       const PlayerList& roles, const UnionList&) {
    // Shown just when a scout the player sent came back with no players, the case in which
    // EnemyOverviewInitData and EnemyUnitInitData give nothing.
    if (body.type != kScout || !body.isAttacker || !roles.empty()) {
        return nullptr;
    }
    auto content = std::make_shared<ReportTipData>();
    content->tip = Localization::GetText("ui_slg_log_29");
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::InitScoutTipData(const CJsonSlgReport& body,
                                                                            const PlayerList& roles, const UnionList&) {
    // The opposite side of SentScout: here the player was scouted, and the section needs the
    // sender's player record to name them.
    if (body.type != kScout || body.isAttacker || roles.empty() || !body.scount) {
        return nullptr;
    }
    const auto scout = GetPlayerInfo(roles, body.scount->source);
    if (!scout) {
        return nullptr;
    }
    auto content = std::make_shared<ReportScoutTipData>();
    content->tip =
        Localization::GetText(body.targetType == 2 ? "ui_slg_log_50" : "ui_slg_log_21", scout->serverId, scout->name);
    const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // The own side comes from the local player data, not from the reply. The own view gets the
    // scouted position, the other view the place the scout came from.
    content->selfView = {self.UserName(), self.UnionName(), self.UnionIcon(), body.scount->pos};
    content->targetView = {scout->name, scout->unionName, UnionIcon(*scout), body.scount->sourcePos};
    return content;
}

void SlgBattleLogDetailData::SetSvrData(const MsgRspSlgBattleReportRsp& svrData) {
    // A reply without data resets all three members, so nothing of an earlier reply survives and
    // only the title is left.
    _reports = svrData.data ? svrData.data->reports : nullptr;
    _roles = svrData.data ? svrData.data->roles : std::vector<std::shared_ptr<SlgPlayerInfo>>{};
    _unions = svrData.data ? svrData.data->unions : std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>{};
    // Must come last, as the builders are given the three members set above.
    InitContentInfo();
}

bool SlgBattleLogDetailData::IsDead() const {
    return _reports && _reports->type == kBattle && _reports->battle && _reports->battle->isDead;
}

int32_t SlgBattleLogDetailData::GetReportScore(int32_t logType, bool isAttacker) const {
    // Both teams must be present although only one is read below.
    if (logType != kBattle || !_reports || !_reports->battle || !_reports->battle->atker ||
        !_reports->battle->defender) {
        return -1;
    }
    const auto& team = isAttacker ? _reports->battle->atker : _reports->battle->defender;
    for (const auto& unit : team->units) {
        if (unit && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(unit->uuid)) {
            return unit->cityScore;
        }
    }
    // −1 keeps "no score" apart from a real score of 0.
    return -1;
}

int32_t SlgBattleLogDetailData::GetReportPos(int32_t logType, int32_t /*unitType*/, bool isAttacker) const {
    if (!_reports) {
        return 0;
    }
    switch (logType) {
        case kBattle:
            return _reports->battle ? _reports->battle->pos : 0;
        case kScout:
            if (!_reports->scount) {
                return 0;
            }
            // The sender is pointed to the scouted place, the scouted player to where the scout
            // came from.
            return isAttacker ? _reports->scount->pos : _reports->scount->sourcePos;
        case kCollect:
            // The last trip in the list gives the position. If that entry is null the answer is 0;
            // earlier trips are not tried.
            if (!_reports->gather || _reports->gather->data.empty() || !_reports->gather->data.back()) {
                return 0;
            }
            return _reports->gather->data.back()->pos;
        default:
            return 0;
    }
}

}  // namespace wendle
