// A world-map buff, its times and its texts.
#include "heroes/SlgBuffData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "heroes/ports/SlgEffectRows.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {

// Wraps a buff record together with its effect row and works out values, times and texts from
// them; the service slot that supplies the rows is instantiated here too. The constructor looks
// the row up once through SlgEffectRows::Current, whose result is used unchecked, so the service
// must be in place before a buff is built. Times are computed from the record and the server time
// on each call. The value is held in the object as well as in the shared record, and the two can
// differ after AddBuffValue.
template struct ServiceSlot<SlgEffectRows>;

namespace {

// Times are worked out in 64 bits and only the result is cut to 32, so far-off or hostile
// timestamps give the nearest representable answer instead of a wrapped one.
int32_t ClampSeconds(int64_t seconds) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::shared_ptr<const JCSlgEffectData> SlgEffectRows::GetSlgConfigData(int32_t buffId) {
    const auto table = JCManager::Instance()->GetConfig<JCSlgEffect>();
    const JCSlgEffectData* row = table ? table->GetCfg(buffId) : nullptr;
    // The pointer leads to the row but shares ownership of the table, so the table stays in memory
    // as long as a buff holds its row.
    return row ? std::shared_ptr<const JCSlgEffectData>(table, row) : nullptr;
}

SlgBuffData::SlgBuffData(int32_t buffId, std::shared_ptr<CJsonSlgBuff> svrData) : _buffId(buffId) {
    SetServerData(std::move(svrData));
    _localCfg = SlgEffectRows::Current()->GetSlgConfigData(buffId);
}

int32_t SlgBuffData::BuffType() const { return _svrData ? _svrData->buff_type : 0; }

int32_t SlgBuffData::BuffSource() const { return _svrData ? _svrData->source : 0; }

void SlgBuffData::SetServerData(std::shared_ptr<CJsonSlgBuff> svrData) {
    _svrData = std::move(svrData);
    // Must read the member, since the move has emptied the parameter.
    _buffValue = _svrData ? _svrData->buff_value : 0;
}

void SlgBuffData::SetBuffValue(int32_t v) {
    if (_svrData) {
        // Other holders of this record see the new number in it, but another SlgBuffData built on
        // it keeps its own _buffValue.
        _svrData->buff_value = v;
        _buffValue = v;
    }
}

void SlgBuffData::AddBuffValue(const SlgBuffData& other) {
    if (other._buffId == _buffId) {
        // Added in 64 bits, so 2147483647 plus 1 stays at 2147483647 after the clamp.
        const int64_t sum = int64_t{_buffValue} + other._buffValue;
        _buffValue = static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
}

int32_t SlgBuffData::RemainTime() const {
    if (!_svrData || _svrData->expire < 1) {
        return 0;
    }
    // For a buff from 1000 to 1600, time 1200 gives 400, time 900 gives 600 rather than 700, and
    // time 1700 gives 0.
    const int64_t now = Utility::GetServerTime();
    // A start after now (a clock behind the server's) never makes more than the whole length.
    const int64_t left = std::min(_svrData->expire - now, _svrData->expire - _svrData->start);
    return left < 0 ? 0 : ClampSeconds(left);
}

int32_t SlgBuffData::PassTime() const {
    if (!_svrData || _svrData->start < 1) {
        return 0;
    }
    const int64_t passed = Utility::GetServerTime() - _svrData->start;
    return passed < 0 ? 0 : ClampSeconds(passed);
}

int32_t SlgBuffData::BuffTotalTime() const {
    if (!_svrData || _svrData->start <= 0 || _svrData->expire <= 0) {
        return 0;
    }
    const int64_t total = _svrData->expire - _svrData->start;
    return total < 0 ? 0 : ClampSeconds(total);
}

bool SlgBuffData::IsBuffValid() const {
    if (!_svrData) {
        return false;
    }
    // The negative end needs its own test because RemainTime gives 0 for it.
    return _svrData->expire < 0 || RemainTime() > 0;
}

int32_t SlgBuffData::GetBuffValue(int32_t unitType) const {
    // A target of 0 fits every unit type; a target of 2 gives the value for type 2 and 0 for type
    // 3.
    if (_localCfg && _localCfg->target != 0 && _localCfg->target != unitType) {
        return 0;
    }
    return _buffValue;
}

std::string SlgBuffData::Name() const { return _localCfg ? Localization::GetText(_localCfg->des) : std::string(); }

int32_t SlgBuffData::Order() const { return _localCfg ? _localCfg->order : 0; }

std::string SlgBuffData::StrValue(int64_t otherValue, bool isDecimal) const {
    if (_localCfg && _localCfg->IsRealNum()) {
        // Single precision first, then halves to even.
        const double value = static_cast<float>(otherValue);
        // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        return text::Format("{0:N0}", std::nearbyint(value));
    }
    if (isDecimal) {
        const double percent = static_cast<float>(static_cast<float>(otherValue) / 100.0f);
        // A value of 1234 is shown as 12.34%; the whole-percent form below shows 12%.
        return text::Format("{0}%", std::nearbyint(percent * 100.0) / 100.0);  // two decimals, halves to even
    }
    return text::Format("{0:N0}%", otherValue / 100);  // whole percent, cut toward zero
}

}  // namespace wendle
