// The super-trap model: its id and record changes over the shared mounting slot.
#include "base/weapons/SuperTrapData.h"

#include <utility>

#include "base/weapons/detail/MountedUnitSlotImpl.h"
#include "base/weapons/SuperTrapMgr.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

// Fits the shared mounting slot to traps: the type chosen from a record decides the row, the trap
// manager supplies that row, and record and row are handed to the base together.
template class MountedUnitSlot<CJsonSuperTrap>;

SuperTrapData::SuperTrapData(int64_t tId, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonSuperTrap> svrData)
    : MountedUnitSlot(std::move(locCfg), std::move(svrData)), _trapId(tId) {}

int64_t SuperTrapData::TrapId() const { return _svrData ? _svrData->id : 0; }

int32_t SuperTrapData::RowTypeOf(const CJsonSuperTrap& trap) {
    return trap.previous_type != 0 ? trap.previous_type : trap.producing_type;
}

void SuperTrapData::SetServerData(std::shared_ptr<CJsonSuperTrap> trap) {
    if (!trap) {
        return;
    }
    // The row is looked up before the next line moves `trap` away. With previous_type 0 and
    // producing_type 7, the row of type 7 is taken.
    auto mounted = LookUpRow(RowTypeOf(*trap));
    TakeRecord(std::move(trap), std::move(mounted));
}

std::shared_ptr<JCUnitData> SuperTrapData::LookUpRow(int32_t typeId) const {
    return SuperTrapMgr::Instance()->GetUnitConfig(typeId);
}

}  // namespace wendle
