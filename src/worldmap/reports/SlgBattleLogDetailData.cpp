#include "worldmap/reports/SlgBattleLogDetailData.h"

#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {
constexpr int32_t kBattle = 1;
constexpr int32_t kScout = 2;
constexpr int32_t kCollect = 3;
}  // namespace

void SlgBattleLogDetailData::SetSvrData(const MsgRspSlgBattleReportRsp& svrData) {
    _reports = svrData.data ? svrData.data->reports : nullptr;
    _roles = svrData.data ? svrData.data->roles : std::vector<std::shared_ptr<SlgPlayerInfo>>{};
    _unions = svrData.data ? svrData.data->unions : std::vector<std::shared_ptr<CJsonSlgUnionBaseData>>{};
}

bool SlgBattleLogDetailData::IsDead() const {
    return _reports && _reports->type == kBattle && _reports->battle && _reports->battle->isDead;
}

int32_t SlgBattleLogDetailData::GetReportScore(int32_t logType, bool isAttacker) const {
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
            return isAttacker ? _reports->scount->pos : _reports->scount->sourcePos;
        case kCollect:
            if (!_reports->gather || _reports->gather->data.empty() || !_reports->gather->data.back()) {
                return 0;
            }
            return _reports->gather->data.back()->pos;
        default:
            return 0;
    }
}

}  // namespace wendle
