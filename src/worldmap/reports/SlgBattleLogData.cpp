/*
 * Turns the header of a battle, scout or gathering report into the texts and pictures of the log,
 * and keeps its read and reward state. The constructor builds the title and content from the
 * header alone. SetSvrLogData later attaches the detail, on which the score line and the death
 * note depend, and marks the report as read. Read marks live in the local settings under keys made
 * of the player id and the report id.
 */
#include "worldmap/reports/SlgBattleLogData.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "engine/app/LocalSettings.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

struct Pictures {
    const char* icon;
    const char* banner;
};

// The pictures are static, so the returned pointer stays valid. A type outside the three cases
// gives null, which Icon and Banner turn into an empty string.
const Pictures* PicturesOf(ESlgBattleLogType type) {
    static constexpr Pictures kBattle{"ui_slg_tc_icon_03", "ui_slg_tc_banner_03"};
    static constexpr Pictures kScout{"ui_slg_tc_icon_02", "ui_slg_tc_banner_02"};
    static constexpr Pictures kCollect{"ui_slg_tc_icon_01", "ui_slg_tc_banner_01"};
    switch (type) {
        case ESlgBattleLogType::Battle:
            return &kBattle;
        case ESlgBattleLogType::Scout:
            return &kScout;
        case ESlgBattleLogType::Collect:
            return &kCollect;
    }
    return nullptr;
}

// A stored value that is no number counts as 0.
template <class T>
T ParseOrZero(const std::string& text) {
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12a", an empty text or a number too
    // large for T gives 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The underscore after the player id keeps keys apart: player 4 with report 21 ends in 4_21,
// player 42 with report 1 in 42_1.
std::string PlayerPrefix(std::string_view head) {
    return std::string(head) + std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_";
}

}  // namespace

// Turns a target number into a single bit for mask tests: 1 gives 1, 3 gives 4 and 6 gives 32.
// Negative numbers count as a player; 0 and numbers above 6 give no bit at all.
int32_t ReportUnitTypeOf(int32_t targetType) {
    if (targetType < 0) {
        return EReportUnitType::Player;
    }
    if (targetType < 1 || targetType > 6) {
        return 0;
    }
    return 1 << (targetType - 1);
}

SlgBattleLogData::SlgBattleLogData(std::shared_ptr<CJsonBattleLogTabData> header)
    : _svrData(header ? std::move(header) : std::make_shared<CJsonBattleLogTabData>()) {
    InitBaseShowInfo();
}

std::string SlgBattleLogData::ReportKeyPrefix() { return PlayerPrefix("Slg_Report_Read_"); }
std::string SlgBattleLogData::CollectKeyPrefix() { return PlayerPrefix("Slg_Collect_Read_"); }

// Also drops the detail, so the score and the death note are gone until SetSvrLogData runs again.
void SlgBattleLogData::InitBaseShowInfo() {
    _logDetail.reset();
    _title.clear();
    _content.clear();
    _bannerContent.clear();
    InitContent();
}

void SlgBattleLogData::InitContent() {
    switch (LogType()) {
        case ESlgBattleLogType::Collect:
            _title = Localization::GetText("ui_slg_log_4");
            _bannerContent = Localization::GetText("ui_slg_log_20");
            return;
        case ESlgBattleLogType::Scout:
            if (_svrData->isAtker) {
                _title = Localization::GetText("ui_slg_log_5");
                _content = Localization::GetText("ui_slg_log_24", _svrData->targetName);
                _bannerContent = _content;
            } else {
                // A scouted defender gets a title alone; content and banner text stay empty from
                // the clearing in InitBaseShowInfo.
                _title = Localization::GetText("ui_slg_log_28");
            }
            return;
        default:
            break;
    }
    // Battles and unknown types arrive here. For the city and monster masks one shared bit is
    // enough, but a resource must match exactly; whatever is left, including kind 0, gets the
    // normal texts.
    const int32_t kind = ReportUnitTypeOf(_svrData->targetType);
    if ((kind & EReportUnitType::CityInfo) != 0) {
        InitCityInfo();
    } else if ((kind & EReportUnitType::MonsterInfo) != 0) {
        InitMasterInfo();
    } else if (kind == EReportUnitType::Res) {
        InitResInfo();
    } else {
        InitNormalInfo();
    }
}

void SlgBattleLogData::SetFourTitles(const char* atkWin, const char* atkLose, const char* defWin, const char* defLose) {
    // isWin is read from the side that isAtker names: for a resource fight, a defender with isWin
    // false gets ui_slg_log_47.
    const char* key = _svrData->isAtker ? (_svrData->isWin ? atkWin : atkLose) : (_svrData->isWin ? defWin : defLose);
    _title = Localization::GetText(key);
}

void SlgBattleLogData::InitCityInfo() {
    SetFourTitles("ui_slg_log_56", "ui_slg_log_58", "ui_slg_log_57", "ui_slg_log_59");
    const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(static_cast<int32_t>(_svrData->targetId));
    // Without a config row the name sent in the header is shown. InitMasterInfo has no such
    // fallback and leaves the name empty.
    const std::string name = row && row->extraData ? Localization::GetText(row->extraData->name) : _svrData->targetName;
    _content = Localization::GetText("ui_slg_log_27", name);
    _bannerContent = _content;
}

void SlgBattleLogData::InitMasterInfo() {
    _title = Localization::GetText(_svrData->isWin ? "ui_slg_log_60" : "ui_slg_log_61");
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const JCSlgMapEnemyData* row = map ? map->GetSlgEnemyData(static_cast<int32_t>(_svrData->targetId)) : nullptr;
    const std::string name = row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
    _content = Localization::GetText("ui_slg_log_27", name);
    _bannerContent = _content;
}

void SlgBattleLogData::InitResInfo() {
    SetFourTitles("ui_slg_log_48", "ui_slg_log_49", "ui_slg_log_46", "ui_slg_log_47");
    _content = Localization::GetText(_svrData->isAtker ? "ui_slg_log_25" : "ui_slg_log_26", _svrData->targetSid,
                                     _svrData->targetName);
    _bannerContent = _content;
}

void SlgBattleLogData::InitNormalInfo() {
    SetFourTitles("ui_slg_log_52", "ui_slg_log_54", "ui_slg_log_53", "ui_slg_log_55");
    _content = Localization::GetText(_svrData->isAtker ? "ui_slg_log_25" : "ui_slg_log_26", _svrData->targetSid,
                                     _svrData->targetName);
    _bannerContent = _content;
}

std::string SlgBattleLogData::BannerContent() const {
    if (!IsDead()) {
        return _bannerContent;
    }
    // The note is added on reading, not stored, because IsDead can turn true only after the detail
    // has arrived.
    return _bannerContent + "(" + Localization::GetText("ui_slg_log_45") + ")";
}

bool SlgBattleLogData::IsDead() const {
    return _svrData->type == 1 && _svrData->targetType == 1 && _logDetail && _logDetail->IsDead();
}

std::string SlgBattleLogData::ScoreInfo() {
    if (!_logDetail || LogType() != ESlgBattleLogType::Battle) {
        return {};
    }
    // The line is built once per detail; SetSvrLogData clears it so that a new reply is scored
    // afresh. Scores below 1 show nothing and are not cached.
    if (!_scoreInfo.empty()) {
        return _scoreInfo;
    }
    if ((ReportUnitTypeOf(_svrData->targetType) & EReportUnitType::CityInfo) == 0) {
        return {};
    }
    const int32_t score = _logDetail->GetReportScore(_svrData->type, _svrData->isAtker);
    if (score < 1) {
        return {};
    }
    _scoreInfo = Localization::GetText("ui_slg_log_63", score);
    return _scoreInfo;
}

std::string SlgBattleLogData::Icon() const {
    const Pictures* p = PicturesOf(LogType());
    return p ? p->icon : std::string();
}

std::string SlgBattleLogData::Banner() const {
    const Pictures* p = PicturesOf(LogType());
    return p ? p->banner : std::string();
}

bool SlgBattleLogData::IsHaveRedDot() const {
    if (IsHaveReward()) {
        // A report with a reward keeps its dot until it is both read and claimed; reading alone is
        // not enough.
        return !IsReadLog() || !IsGotReward();
    }
    return !IsReadLog();
}

std::string SlgBattleLogData::ReadKey() const {
    return (LogType() == ESlgBattleLogType::Collect ? CollectKeyPrefix() : ReportKeyPrefix()) +
           std::to_string(_svrData->id);
}

int64_t SlgBattleLogData::GetReadFlag() const {
    const std::string stored = eng::LocalSettings::Get().GetString(ReadKey(), "0");
    if (LogType() == ESlgBattleLogType::Collect) {
        // A gathering report stores the creation time it was read at. With 1000 stored, a report
        // created at 1000 is read, but one with the same id created at 1200 is unread again.
        return ParseOrZero<int64_t>(stored) >= _svrData->createTime ? 1 : 0;
    }
    return ParseOrZero<int32_t>(stored);
}

void SlgBattleLogData::SetReadFlag() {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(ReadKey(), LogType() == ESlgBattleLogType::Collect ? std::to_string(_svrData->createTime) : "1");
    settings.Save();
}

void SlgBattleLogData::SetSvrLogData(const MsgRspSlgBattleReportRsp& reply) {
    if (!_logDetail) {
        _logDetail = std::make_shared<SlgBattleLogDetailData>();
    }
    // The detail reply gets the side and target type from the header, and this must happen before
    // SetSvrData takes the reply in. The values are written into the reply's own shared report
    // object, although the reply is const.
    if (reply.data && reply.data->reports) {
        reply.data->reports->isAttacker = _svrData->isAtker;
        reply.data->reports->targetType = _svrData->targetType;
    }
    _scoreInfo.clear();
    _logDetail->SetSvrData(reply);
    SetReadFlag();
    // Comes last because the position is read from the detail just filled.
    _pos = _logDetail->GetReportPos(_svrData->type, _svrData->targetType, _svrData->isAtker);
}

void SlgBattleLogData::SetRewardState() {
    if (IsHaveReward() && !IsGotReward()) {
        // Changes the record in memory only; since the header is shared, other holders of it see
        // the reward as claimed too.
        _svrData->isGotReward = true;
    }
}

}  // namespace wendle
