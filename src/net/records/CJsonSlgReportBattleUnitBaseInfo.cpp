// The soldier totals of one unit of a world-map report: counted once, kept, and never reading past a list.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "net/records/BattleLogRecords.gen.h"

namespace wendle {
namespace {

using SoldierList = std::vector<std::shared_ptr<CJsonSlgReportBattleSoldier>>;

// Counts come from the server: a sum beyond an int is held at its bound instead of wrapping.
int32_t Clamped(int64_t sum) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A cache of -1 means not counted yet. Once a total is stored, later changes to the soldier list
// no longer show in it.
int32_t Cached(int32_t& cache, const SoldierList& soldier) {
    if (cache == -1) {
        cache = CJsonSlgReportBattleUnitBaseInfo::GetNumOfLevel(soldier, 0);
    }
    return cache;
}

}  // namespace

// Levels count from 1, and a needLevel below 1 asks for all levels together. For one entry with
// counts {5, 0, 2}, needLevel 3 gives 2 and needLevel 0 gives 7.
int32_t CJsonSlgReportBattleUnitBaseInfo::GetNumOfLevel(const SoldierList& soldier, int32_t needLevel) {
    int64_t sum = 0;
    for (const auto& entry : soldier) {
        if (!entry) {
            continue;
        }
        const std::vector<int32_t>& counts = entry->numOfLevel;
        if (needLevel >= 1) {
            // The subtraction cannot wrap, as needLevel is at least 1 here. A level past the end,
            // such as 4 with three counts, adds 0.
            const auto at = static_cast<size_t>(needLevel) - 1;
            sum += at < counts.size() ? counts[at] : 0;
        } else {
            for (const int32_t c : counts) {
                sum += c;
            }
        }
    }
    return Clamped(sum);
}

int32_t CJsonSlgReportBattleUnitBaseInfo::GetAllAliveNum() { return Cached(_aliveNum, aliveSoldier); }
int32_t CJsonSlgReportBattleUnitBaseInfo::GetAllMinorNum() { return Cached(_minorNum, minorSoldier); }
int32_t CJsonSlgReportBattleUnitBaseInfo::GetAllHeavyNum() { return Cached(_heavyNum, heavySoldier); }
int32_t CJsonSlgReportBattleUnitBaseInfo::GetAllDeadNum() { return Cached(_deadNum, deadSoldier); }

int32_t CJsonSlgReportBattleUnitBaseInfo::GetAllOutNum() {
    if (_allOutNum == -1) {
        // The first operand is widened, so the whole chain adds in 64 bits before the clamp. The
        // calls also fill the four separate caches.
        const int64_t sum = int64_t{GetAllAliveNum()} + GetAllMinorNum() + GetAllHeavyNum() + GetAllDeadNum();
        _allOutNum = Clamped(sum);
    }
    return _allOutNum;
}

// Gives {soldier count, average level} for one kind, where type is the position in each of the
// four lists. Counts {2, 0, 2} in a single list give s = 4 and t = 2*1 + 2*3 = 8, so {4, 2}.
std::vector<float> CJsonSlgReportBattleUnitBaseInfo::GetUnitPer(int32_t type) const {
    int64_t s = 0;
    int64_t t = 0;
    for (const SoldierList* list : {&aliveSoldier, &minorSoldier, &heavySoldier, &deadSoldier}) {
        // A kind the list does not hold adds nothing.
        if (type < 0 || static_cast<size_t>(type) >= list->size() || !(*list)[static_cast<size_t>(type)]) {
            continue;
        }
        const std::vector<int32_t>& counts = (*list)[static_cast<size_t>(type)]->numOfLevel;
        for (size_t k = 0; k < counts.size(); ++k) {
            s += counts[k];
            t += static_cast<int64_t>(k + 1) * counts[k];
        }
    }
    if (s == 0) {
        return {0.0f, 0.0f};  // no soldiers: no average level rather than NaN
    }
    const double average = static_cast<double>(t) / static_cast<double>(s);
    return {static_cast<float>(s), static_cast<float>(average)};
}

// Built on the first call for kinds 0 to 2 and then kept, so it holds three entries even when a
// kind is absent, which yields {0, 0}.
const std::vector<std::vector<float>>& CJsonSlgReportBattleUnitBaseInfo::power() {
    if (!_power) {
        _power = std::make_shared<std::vector<std::vector<float>>>();
        for (int32_t kind = 0; kind < 3; ++kind) {
            _power->push_back(GetUnitPer(kind));
        }
    }
    return *_power;
}

}  // namespace wendle
