// The activity sign-in calendars: the days of each sign-in group, their states from the group's
// player variable, and the sign and re-sign requests.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ESignState.h"
#include "config/tables/PassTables.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "util/time/DateTime.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;

/// The process-wide manager of the activity sign-in groups (the returning player's, the
/// New-Year calendar and others); created on first use. The server keeps the progress in the
/// player variable "sign_{group}"; this manager only reads it.
class ActivitySignMgr : public Singleton<ActivitySignMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int32_t kNewYearGroup = 20040;  ///< the New-Year calendar, the re-sign's only user
    static constexpr int32_t kReturnGroup = 20402;   ///< `EGroupIDType.RT_DailySign`, the returning player's
    static constexpr int32_t kTypeSign = 1;          ///< request type: sign today
    static constexpr int32_t kTypeRepair = 2;        ///< request type: re-sign a missed day

    void Initialize() override;
    void Uninitialize() override;
    /// Takes the "normal_login" table.
    void InitConfig();

    /// The group's rows by `day` ascending; empty for a group the table lacks. The rows live
    /// with the table this manager holds.
    [[nodiscard]] std::vector<const JCNormalLoginData*> GetDataFromGroup(int32_t group) const;
    /// The group's variable "sign_{group}"; null without it or without player data.
    [[nodiscard]] static std::shared_ptr<CJsonVar> GetSignVar(int32_t group);
    /// The row's local date: the calendar start (`values[1]`) plus `day - 1` days; now, with an
    /// error line, without the variable or the start.
    [[nodiscard]] static DateTime GetUtcDate(const JCNormalLoginData& row);
    /// The state of a dated calendar row.
    [[nodiscard]] static ESignState GetSignState(const JCNormalLoginData& row);
    /// The state of day `dayCnt` of the returning player's calendar, which counts signs, not dates.
    [[nodiscard]] static ESignState GetReturnSignState(const JCNormalLoginData& row, int32_t dayCnt);
    /// The rows of the returning player's group that can be signed now (state `UnSign` for the
    /// row's own day).
    [[nodiscard]] int32_t CountReturnSignable() const;

    /// Re-signs a missed New-Year day: the recommended purchase when the player lacks the row's
    /// price, else a confirmation whose button sends the request.
    void OnRepairSign(const JCNormalLoginData& row);
    /// Re-signs the row's group at once, without a price or a question.
    void OnRepairSignWithoutCost(const JCNormalLoginData& row);
    /// Sends "game.normalLoginSign" {type, groupId, day}; the reply reaches OnSignCallback.
    void ReqDailySign(int32_t groupId, int32_t day, int32_t type);
    /// The sign reply: the error tip, the reward tip and `CEvent.ActivitySignSuccess`.
    void OnSignCallback(const std::shared_ptr<CSTcpMsg>& msg);

private:
    std::shared_ptr<JCNormalLogin> _localConfig;  ///< `_localConfig`, the "normal_login" table
};

}  // namespace wendle
