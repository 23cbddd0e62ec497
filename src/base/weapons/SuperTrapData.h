// One super trap on a trap base: the unit type mounted and its level, the type being installed
// with the installation timer.
#pragma once

#include <cstdint>
#include <memory>

#include "base/weapons/MountedUnitSlot.h"

namespace wendle {

struct CJsonSuperTrap;

/// A trap the trap manager holds, or one the base map makes for what it shows. Its row is the
/// mounted type's, or, while the first trap of the base is still being installed, the row of the
/// type being installed.
class SuperTrapData final : public MountedUnitSlot<CJsonSuperTrap> {
public:
    SuperTrapData(int64_t tId, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonSuperTrap> svrData);

    /// The record's `id`; 0 without record, whatever id it was made with.
    [[nodiscard]] int64_t TrapId() const;
    /// The type whose row models a record: `previous_type`, or `producing_type` while nothing is
    /// mounted yet.
    [[nodiscard]] static int32_t RowTypeOf(const CJsonSuperTrap& trap);
    /// Takes a new record (none is ignored); the row follows `RowTypeOf`, so a first
    /// installation still running keeps counting as one.
    void SetServerData(std::shared_ptr<CJsonSuperTrap> trap);

private:
    [[nodiscard]] std::shared_ptr<JCUnitData> LookUpRow(int32_t typeId) const override;

    int64_t _trapId = 0;
};

}  // namespace wendle
