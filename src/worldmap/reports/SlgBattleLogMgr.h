// The client's list of world-map reports for the report dialog: the merge of the server's report
// headers, the content, delete and reward requests, the read state and the reports' red dots.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "net/messages/LoginMessages.gen.h"
#include "worldmap/reports/SlgBattleLogData.h"

namespace wendle {

class SlgBattleLogMgr : public Singleton<SlgBattleLogMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The function whose red dot the reports drive.
    static constexpr int32_t kReportFuncId = 10078;
    static constexpr float kRewardLockSeconds = 5.0f;

    void Initialize() override;
    void Uninitialize() override;
    /// Clears the function's dots, then sets the key of each kind that has a report to look at.
    void UpdateRedDot() override;

    /// Empties the list and asks for it again when the reply carries a player.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);

    /// Asks for the report headers, only while the season fights or rests between fights.
    void ReqAllBattleLogList();
    void ReqAllBattleLog(int64_t id);
    void ReqDeleteLog(const std::vector<int64_t>& logUUIDs);
    /// Claims the rewards of one report, or of every report with id 0, behind a screen lock.
    void ReqGetRewardLog(int64_t logUUID);

    /// The record at `idx`; none outside the list or for a deleted report.
    [[nodiscard]] std::shared_ptr<SlgBattleLogData> GetReport(int32_t idx) const;
    void SetReadFlag(int32_t idx);
    /// The indices of one kind's reports, in the order they arrived.
    [[nodiscard]] std::vector<int32_t> GetReportsData(ESlgBattleLogType type) const;
    /// The indices of several kinds' reports, highest report id first (ties keep the joined order).
    [[nodiscard]] std::vector<int32_t> GetReportsData(const std::vector<ESlgBattleLogType>& needTypes) const;
    /// The time of the latest scout the player sent to `target`, with its index; 0 and −1 without one.
    [[nodiscard]] int64_t GetLastScoutTime(int64_t target, int32_t& foundIdx) const;
    void OnGetReward(int64_t uuid);
    void ResetLog();
    /// Takes the reports of `ids`, of every kind, out of the lists and the dots; their indices stay.
    void MarkDeleted(const std::vector<int64_t>& ids);

    [[nodiscard]] size_t Count() const { return _allLogs.size(); }

private:
    friend class Singleton<SlgBattleLogMgr>;
    SlgBattleLogMgr() = default;
    ~SlgBattleLogMgr() override;

    void RspAllBattleLogList(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllBattleLog(const std::shared_ptr<CSTcpMsg>& msg);
    void RspAllDeleteLogList(const std::shared_ptr<CSTcpMsg>& msg);
    void RspGetRewardLog(const std::shared_ptr<CSTcpMsg>& msg);
    void InitLogsList(const std::vector<std::shared_ptr<CJsonBattleLogTabData>>& reports);
    void AddNewLog(std::unordered_map<int64_t, int32_t>& ids, const std::shared_ptr<CJsonBattleLogTabData>& header);
    void SetLogInfo(const MsgRspSlgBattleReportRsp& rsp);
    /// Whether `idx` names a report of the list that was not deleted. Inline: the joined list
    /// asks it of every report.
    [[nodiscard]] bool Listed(int32_t idx) const {
        return idx >= 0 && static_cast<size_t>(idx) < _allLogs.size() && !_deleted[static_cast<size_t>(idx)];
    }

    std::vector<std::shared_ptr<SlgBattleLogData>> _allLogs;
    std::map<ESlgBattleLogType, std::unordered_map<int64_t, int32_t>> _typeMap;
    /// Indices of reports the server deleted: they stay in place so that indices keep their
    /// meaning, and leave the lists and the dots.
    std::vector<bool> _deleted;
};

}  // namespace wendle
