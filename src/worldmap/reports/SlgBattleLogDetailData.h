// The content of one world-map report as the report's record reads it: the body, the players and
// the alliances of the content reply, and the values taken from them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

class SlgBattleLogDetailData {
public:
    /// Keeps the reply's body, players and alliances (each may be absent).
    void SetSvrData(const MsgRspSlgBattleReportRsp& svrData);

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
    std::shared_ptr<CJsonSlgReport> _reports;
    std::vector<std::shared_ptr<SlgPlayerInfo>> _roles;
    std::vector<std::shared_ptr<CJsonSlgUnionBaseData>> _unions;
};

}  // namespace wendle
