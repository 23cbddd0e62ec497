// One owned map buff: the derived values of its record and row.
#include "base/MapBuffData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/tables/JCActivity.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

// Works out a buff's kind, value and timing from its config row and server record. Values are
// computed on each call, so a record replaced through SetServerData counts from the next one.
// Durations are differences in 64 bits, floored at 0 and clamped before they are narrowed.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

MapBuffData::MapBuffData(int32_t id, std::shared_ptr<const JCNonCombatBuffData> cfg, std::shared_ptr<CJsonMapBuff> data)
    : buffId(id), LocalCfg(std::move(cfg)), ServerData(std::move(data)) {}

int32_t MapBuffData::BuffType() const {
    return LocalCfg ? LocalCfg->buff_type : static_cast<int32_t>(MapBuffType::None);
}

int32_t MapBuffData::CalculateType() const {
    return LocalCfg && !LocalCfg->buff_args.empty() ? LocalCfg->buff_args[0] : 0;
}

float MapBuffData::Addition() const {
    // With mult 2 and buff_args {1, 500} the result is 1000; with mult 0 it is 500.
    const float mult = ServerData && ServerData->mult != 0.0f ? ServerData->mult : 1.0f;
    const int32_t value = LocalCfg && LocalCfg->buff_args.size() > 1 ? LocalCfg->buff_args[1] : 0;
    return mult * static_cast<float>(value);
}

int32_t MapBuffData::RemainTime() const {
    if (!ServerData || ServerData->expire < 1) {
        return 0;
    }
    // Such an expiry gives the maximum whatever the clock says, so the remaining time does not
    // count down.
    if (ServerData->expire > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    // In 64 bits: a far past or future clock must not wrap the difference.
    return ClampToInt32(std::max<int64_t>(0, ServerData->expire - Utility::GetServerTime()));
}

int32_t MapBuffData::PassTime() const {
    if (!ServerData || ServerData->start < 1) {
        return 0;
    }
    return ClampToInt32(std::max<int64_t>(0, Utility::GetServerTime() - ServerData->start));
}

int32_t MapBuffData::BuffTotalTime() const {
    if (!ServerData || ServerData->start <= 0 || ServerData->expire <= 0) {
        return 0;
    }
    return ClampToInt32(std::max<int64_t>(0, ServerData->expire - ServerData->start));
}

bool MapBuffData::IsBuffValid() const {
    // A buff whose start lies ahead already has time left, so the start is tested too. With start
    // 100 and expire 160 it is valid from 100 to 159.
    return RemainTime() >= 1 && ServerData && Utility::GetServerTime() >= ServerData->start;
}

int64_t MapBuffData::Start() const { return ServerData ? ServerData->start : 0; }

}  // namespace wendle
