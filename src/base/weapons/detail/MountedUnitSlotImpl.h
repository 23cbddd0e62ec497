// The members of the mounting slot; included by the two slot kinds' sources, which instantiate
// it for their records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/MountedUnitSlot.h"
#include "config/tables/JCUnit.gen.h"
#include "util/game/UtilityGeneric.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace slot_detail {

/// A 64-bit time or amount narrowed to 32 bits; beyond the range it saturates.
inline int32_t Saturate(int64_t v) {
    // Clamping first keeps the cast in range: 3,000,000,000 becomes 2,147,483,647 instead of
    // wrapping to a negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// The entry of level `level` of a per-level table (index `level` - 1, clamped).
template <class List, class T = typename List::value_type>
T AtLevel(const List& values, int32_t level) {
    return Utility::GetValueByLv(values, level - 1);
}

}  // namespace slot_detail

template <class Record>
MountedUnitSlot<Record>::MountedUnitSlot(std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<Record> svrData)
    : _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {}

template <class Record>
int64_t MountedUnitSlot<Record>::BuildingId() const {
    return _svrData ? _svrData->building_id : 0;
}

template <class Record>
int32_t MountedUnitSlot<Record>::PreviousType() const {
    return _svrData ? _svrData->previous_type : 0;
}

template <class Record>
int32_t MountedUnitSlot<Record>::Level() const {
    // This is the level of the unit now mounted; the level being installed is `producing_level`.
    return _svrData ? _svrData->previous_level : 0;
}

template <class Record>
int32_t MountedUnitSlot<Record>::ModelID() const {
    return _locCfg ? _locCfg->model : 0;
}

template <class Record>
int32_t MountedUnitSlot<Record>::GetPowerUsage() const {
    // The empty list is ruled out before the look-up by level. The cost is that of the mounted
    // unit, even while a replacement is running.
    if (!_locCfg || _locCfg->costPower.empty() || !_svrData) {
        return 0;
    }
    return slot_detail::AtLevel(_locCfg->costPower, _svrData->previous_level);
}

template <class Record>
int32_t MountedUnitSlot<Record>::GetReplaceRemainTime(int32_t& oNT) {
    // Cleared first, so each early return below leaves the caller with a total of 0 as well as a
    // remaining time of 0.
    oNT = 0;
    if (!_svrData || _svrData->begin_equip <= 0 || _svrData->producing_type <= 0 || _svrData->producing_level <= 0) {
        return 0;
    }
    // The target's row is cached by type and looked up again only when the type differs. A failed
    // look-up leaves null, so it is repeated on the next call.
    if (!_targetData || _targetData->id != _svrData->producing_type) {
        _targetData = LookUpRow(_svrData->producing_type);
    }
    if (!_targetData || _targetData->productionTime.empty()) {
        return 0;
    }
    const int32_t duration =
        slot_detail::Saturate(slot_detail::AtLevel(_targetData->productionTime, _svrData->producing_level));
    // The total is reported even when the time is up. With a duration of 600 begun at 1000, server
    // time 1250 gives 600 + 1000 - 1250 = 350 left; at 1700 the result is -100, returned as 0,
    // with `oNT` still 600.
    oNT = duration;
    // In 64 bits: a start time far from now must not wrap into a long installation.
    const int64_t left = int64_t{duration} + slot_detail::Saturate(_svrData->begin_equip) -
                         slot_detail::Saturate(Utility::GetServerTime());
    return slot_detail::Saturate(std::max<int64_t>(0, left));
}

template <class Record>
bool MountedUnitSlot<Record>::IsReplacing() {
    if (!_svrData || !_locCfg || _svrData->begin_equip <= 0) {
        return false;
    }
    int32_t total = 0;
    // The answer follows the clock, not just the record: it turns false once the time runs out,
    // even if the record still names a producing type.
    return GetReplaceRemainTime(total) > 0;
}

template <class Record>
std::shared_ptr<UnitData> MountedUnitSlot<Record>::TargetUnitData() {
    // Past this check the record exists and its producing type is above 0, because
    // GetReplaceRemainTime returns 0 otherwise.
    if (!IsReplacing()) {
        _targetUnitData.reset();
        return nullptr;
    }
    // The same object is returned while the type is unchanged, so earlier holders see the new
    // level too.
    if (_targetUnitData && _targetUnitData->TypeID() == _svrData->producing_type) {
        _targetUnitData->SetLevel(_svrData->producing_level);
        return _targetUnitData;
    }
    if (!_targetUnitData && (!_svrData || _svrData->producing_type < 1)) {
        return nullptr;
    }
    _targetUnitData = UnitMgr::Instance()->GetOnceUnitData(_svrData->producing_type);
    if (_targetUnitData) {
        _targetUnitData->SetLevel(_svrData->producing_level);
    }
    return _targetUnitData;
}

template <class Record>
std::shared_ptr<UnitData> MountedUnitSlot<Record>::GetUnitData() {
    if (!_locCfg) {
        return nullptr;
    }
    if (!_unitData) {
        // Built once from the mounted row and kept until TakeRecord finds another type. The level
        // is set on each call, so the cached object follows the record.
        _unitData = std::make_shared<UnitData>(0, _locCfg, nullptr);
    }
    _unitData->SetLevel(Level());
    return _unitData;
}

template <class Record>
void MountedUnitSlot<Record>::TakeRecord(std::shared_ptr<Record> record, std::shared_ptr<JCUnitData> mounted) {
    // The record must not be null once a target row or unit object is cached, since both checks
    // below read it.
    _svrData = std::move(record);
    _locCfg = std::move(mounted);
    // Only a row of another type is dropped; GetReplaceRemainTime looks up the new one when it is
    // next needed.
    if (_targetData && _targetData->id != _svrData->producing_type) {
        _targetData.reset();
    }
    if (_unitData) {
        // For the same type the object survives and takes the new level. Otherwise it is dropped,
        // and GetUnitData rebuilds it from the row just stored.
        if (_unitData->TypeID() == _svrData->previous_type) {
            _unitData->SetLevel(_svrData->previous_level);
        } else {
            _unitData.reset();
        }
    }
}

}  // namespace wendle
