// The soldier totals of one side of a world-map report, over all its units, counted once and kept.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "net/records/BattleLogRecords.gen.h"

namespace wendle {
namespace {

using SoldierList = std::vector<std::shared_ptr<CJsonSlgReportBattleSoldier>>;
using Units = std::vector<std::shared_ptr<CJsonSlgReportBattleUnitBaseInfo>>;

int32_t Total(int32_t& cache, const Units& units, SoldierList CJsonSlgReportBattleUnitBaseInfo::*list) {
    if (cache == -1) {
        int64_t sum = 0;
        for (const auto& unit : units) {
            if (unit) {
                sum += CJsonSlgReportBattleUnitBaseInfo::GetNumOfLevel((*unit).*list, 0);
            }
        }
        cache = static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    return cache;
}

}  // namespace

int32_t CJsonSlgReportBattleTeam::AllUnitNum() const {
    float sum = 0;
    for (const std::vector<float>& kind : power) {
        if (!kind.empty()) {
            sum += kind.front();  // an empty entry counts as no soldiers
        }
    }
    // Truncated towards zero; a sum no int holds (or not a number) is held at a bound or 0.
    if (std::isnan(sum)) {
        return 0;
    }
    const double bounded =
        std::clamp<double>(std::trunc(sum), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(bounded);
}

int32_t CJsonSlgReportBattleTeam::AllAliveNum() {
    return Total(_allAliveNum, units, &CJsonSlgReportBattleUnitBaseInfo::aliveSoldier);
}
int32_t CJsonSlgReportBattleTeam::AllDamageNum() {
    return Total(_allDamageNum, units, &CJsonSlgReportBattleUnitBaseInfo::minorSoldier);
}
int32_t CJsonSlgReportBattleTeam::AllHospitalNum() {
    return Total(_allHospitalNum, units, &CJsonSlgReportBattleUnitBaseInfo::heavySoldier);
}
int32_t CJsonSlgReportBattleTeam::AllDeadNum() {
    return Total(_allDeadNum, units, &CJsonSlgReportBattleUnitBaseInfo::deadSoldier);
}

}  // namespace wendle
