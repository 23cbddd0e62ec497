// A world-map buff and its texts.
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

namespace wendle {

template struct ServiceSlot<SlgEffectRows>;

std::shared_ptr<const JCSlgEffectData> SlgEffectRows::GetSlgConfigData(int32_t buffId) {
    const auto table = JCManager::Instance()->GetConfig<JCSlgEffect>();
    const JCSlgEffectData* row = table ? table->GetCfg(buffId) : nullptr;
    return row ? std::shared_ptr<const JCSlgEffectData>(table, row) : nullptr;
}

SlgBuffData::SlgBuffData(int32_t buffId, std::shared_ptr<CJsonSlgBuff> record)
    : _buffId(buffId), _record(std::move(record)), _effect(SlgEffectRows::Current()->GetSlgConfigData(buffId)) {
    _value = _record ? _record->buff_value : 0;
}

void SlgBuffData::SetBuffValue(int32_t v) {
    if (_record) {
        _record->buff_value = v;
        _value = v;
    }
}

void SlgBuffData::AddBuffValue(const SlgBuffData& other) {
    if (other._buffId == _buffId) {
        const int64_t sum = int64_t{_value} + other._value;
        _value = static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
}

std::string SlgBuffData::Name() const { return _effect ? Localization::GetText(_effect->des) : std::string(); }

int32_t SlgBuffData::Order() const { return _effect ? _effect->order : 0; }

std::string SlgBuffData::StrValue(int64_t otherValue, bool isDecimal) const {
    if (_effect && _effect->IsRealNum()) {
        return text::Format("{0:N0}", std::nearbyint(static_cast<double>(otherValue)));
    }
    const double percent = static_cast<double>(otherValue) / 100.0;
    if (isDecimal) {
        // Hundredths of a percent: the value itself is the two decimals.
        return text::Format("{0}%", percent);
    }
    return text::Format("{0:N0}%", std::nearbyint(percent));  // halves to even
}

}  // namespace wendle
