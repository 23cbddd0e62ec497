// The client's record of one world-map report: its header from the report list, the texts the
// list and the dialog's header show, the read state kept on the device and the reward state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"

namespace wendle {

/// The kind of a report.
enum class ESlgBattleLogType : int32_t { Battle = 1, Scout = 2, Collect = 3 };

/// What the other party of a report is, as flags, with the groups the texts are chosen by.
struct EReportUnitType {
    static constexpr int32_t Player = 1;
    static constexpr int32_t Res = 2;
    static constexpr int32_t City = 4;
    static constexpr int32_t Monster = 8;
    static constexpr int32_t OwnerMonster = 16;
    static constexpr int32_t RoyalCity = 32;
    static constexpr int32_t NormalInfo = Player | Res;
    static constexpr int32_t CityInfo = City | RoyalCity;
    static constexpr int32_t MonsterInfo = Monster | OwnerMonster;
};

/// The flags of a target type: 1 to 6 name one kind each, a negative value counts as a player,
/// and 0 or anything above 6 names none.
[[nodiscard]] int32_t ReportUnitTypeOf(int32_t targetType);

class SlgBattleLogData {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Icons/Slg/";
    static constexpr const char* kBannerRoot = "Assets/ArtResources/Textures/FullTextures/Slg/";

    explicit SlgBattleLogData(std::shared_ptr<CJsonBattleLogTabData> header);

    [[nodiscard]] int64_t UUID() const { return _svrData->id; }
    [[nodiscard]] int64_t TargetID() const { return _svrData->targetId; }
    [[nodiscard]] int64_t Time() const { return _svrData->createTime; }
    [[nodiscard]] ESlgBattleLogType LogType() const { return static_cast<ESlgBattleLogType>(_svrData->type); }
    [[nodiscard]] bool IsAtker() const { return _svrData->isAtker; }
    [[nodiscard]] bool IsHaveReward() const { return _svrData->isRewards; }
    [[nodiscard]] bool IsGotReward() const { return _svrData->isGotReward; }
    [[nodiscard]] int32_t Pos() const { return _pos; }
    [[nodiscard]] const std::string& Title() const { return _title; }
    [[nodiscard]] const std::string& Content() const { return _content; }
    /// The banner line; a fight in which the player's side died carries the dead mark.
    [[nodiscard]] std::string BannerContent() const;
    [[nodiscard]] bool IsDead() const;
    /// The score line of a fight for a city; computed once per content arrival.
    [[nodiscard]] std::string ScoreInfo();
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string Banner() const;
    [[nodiscard]] static std::string IconRoot() { return kIconRoot; }
    [[nodiscard]] static std::string BannerRoot() { return kBannerRoot; }
    [[nodiscard]] bool IsReadLog() const { return GetReadFlag() > 0 || _logDetail != nullptr; }
    [[nodiscard]] bool IsHaveRedDot() const;
    [[nodiscard]] const std::shared_ptr<SlgBattleLogDetailData>& LogDetail() const { return _logDetail; }
    [[nodiscard]] const CJsonBattleLogTabData& Header() const { return *_svrData; }

    /// The read state stored on the device: 1 when read, else 0.
    [[nodiscard]] int64_t GetReadFlag() const;
    /// Stores the read state and saves the settings at once.
    void SetReadFlag();
    /// Takes the content reply of this report.
    void SetSvrLogData(const MsgRspSlgBattleReportRsp& reply);
    /// Marks a carried, unclaimed reward claimed.
    void SetRewardState();

    /// The settings key prefixes of the current player.
    [[nodiscard]] static std::string ReportKeyPrefix();
    [[nodiscard]] static std::string CollectKeyPrefix();

private:
    void InitBaseShowInfo();
    void InitContent();
    void InitCityInfo();
    void InitMasterInfo();
    void InitResInfo();
    void InitNormalInfo();
    void SetFourTitles(const char* atkWin, const char* atkLose, const char* defWin, const char* defLose);
    [[nodiscard]] std::string ReadKey() const;

    std::shared_ptr<CJsonBattleLogTabData> _svrData;
    std::shared_ptr<SlgBattleLogDetailData> _logDetail;
    int32_t _pos = 0;
    std::string _title;
    std::string _content;
    std::string _bannerContent;
    std::string _scoreInfo;
};

}  // namespace wendle
