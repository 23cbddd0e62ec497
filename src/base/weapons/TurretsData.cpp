// The turret model: its id, texts and record changes over the shared mounting slot.
#include "base/weapons/TurretsData.h"

#include <utility>

#include "base/weapons/detail/MountedUnitSlotImpl.h"
#include "base/weapons/TurretsMgr.h"
#include "config/legacy/Common.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

// Adds the turret's id, texts and row lookup to the shared mounting slot. Id and texts are worked
// out on request and then kept; a new record empties the texts but leaves the id, so the next call
// to Name or Des builds its text again.
template class MountedUnitSlot<CJsonTurrets>;

TurretsData::TurretsData(int64_t tId, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonTurrets> svrData)
    : MountedUnitSlot(std::move(locCfg), std::move(svrData)), _turretsId(tId) {}

int64_t TurretsData::TurretsId() {
    if (_turretsId == 0 && _svrData) {
        _turretsId = _svrData->id;
    }
    return _turretsId;
}

const std::string& TurretsData::Name() {
    if (_name.empty() && _locCfg) {
        // The number in the text key is the row's id counted from UNIT_START_ID: an id 7 above it
        // gives unit7_name.
        _name = Localization::GetText(text::Format("unit{0}_name", _locCfg->id - Constants::UNIT_START_ID));
    }
    return _name;
}

const std::string& TurretsData::Des() {
    if (_des.empty() && _locCfg) {
        _des = Localization::GetText(text::Format("unit{0}_description", _locCfg->id - Constants::UNIT_START_ID));
    }
    return _des;
}

void TurretsData::SetServerData(std::shared_ptr<CJsonTurrets> tur) {
    if (!tur) {
        return;
    }
    // The type is read before the record is moved into TakeRecord, as `tur` can't be relied on
    // after that.
    auto mounted = LookUpRow(tur->previous_type);
    TakeRecord(std::move(tur), std::move(mounted));
    _name.clear();
    _des.clear();
}

std::shared_ptr<JCUnitData> TurretsData::LookUpRow(int32_t typeId) const {
    return TurretsMgr::Instance()->GetTurretsConfig(typeId);
}

}  // namespace wendle
