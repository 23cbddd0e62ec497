// The part a turret on a defence platform and a trap on a trap base share: a unit type mounted at
// a level, the type being installed in its place, and the installation timer.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

class UnitData;
struct JCUnitData;

/// One mounting slot over its server record (`CJsonTurrets` or `CJsonSuperTrap`, which carry the
/// same installation fields). Nothing is stored of the timer: each call computes it from the
/// record, the row of the type being installed and the server time of the moment.
template <class Record>
class MountedUnitSlot {
public:
    virtual ~MountedUnitSlot() = default;
    MountedUnitSlot(const MountedUnitSlot&) = delete;
    MountedUnitSlot& operator=(const MountedUnitSlot&) = delete;

    /// The record's `building_id`; 0 without record.
    [[nodiscard]] int64_t BuildingId() const;
    /// The record's `previous_type`; 0 without record.
    [[nodiscard]] int32_t PreviousType() const;
    /// The record's `previous_level`; 0 without record.
    [[nodiscard]] int32_t Level() const;
    /// The mounted type's row.
    [[nodiscard]] const std::shared_ptr<JCUnitData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<Record>& ServerData() const { return _svrData; }
    /// The mounted row's `model`; 0 without row.
    [[nodiscard]] int32_t ModelID() const;
    /// The mounted row's `costPower` at the mounted level; 0 without row, table or record.
    [[nodiscard]] int32_t GetPowerUsage() const;
    /// Seconds left of the installation (never below 0, no buff shortens it); `oNT` gets the
    /// installation's full duration, 0 when nothing is being installed.
    [[nodiscard]] int32_t GetReplaceRemainTime(int32_t& oNT);
    /// An installation runs: record and mounted row present, begun, and time left.
    [[nodiscard]] bool IsReplacing();
    /// The unit model of the type being installed, at the level being installed; none while
    /// nothing is being installed (the kept model is dropped then).
    [[nodiscard]] std::shared_ptr<UnitData> TargetUnitData();
    /// The unit model of the mounted type, made once and set to `Level` on every call
    /// (`UnitData`); none without row.
    [[nodiscard]] std::shared_ptr<UnitData> GetUnitData();

protected:
    MountedUnitSlot(std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<Record> svrData);

    /// The unit row of `typeId` from the owning manager's table; none when unknown.
    [[nodiscard]] virtual std::shared_ptr<JCUnitData> LookUpRow(int32_t typeId) const = 0;
    /// Takes a record and the row it mounts: the kept target row and the kept mounted model
    /// stay only while they still describe the new record.
    void TakeRecord(std::shared_ptr<Record> record, std::shared_ptr<JCUnitData> mounted);

    std::shared_ptr<JCUnitData> _locCfg;        ///< the mounted type's row
    std::shared_ptr<Record> _svrData;           ///< the server record
    std::shared_ptr<JCUnitData> _targetData;    ///< kept row of the type being installed
    std::shared_ptr<UnitData> _targetUnitData;  ///< kept model of the type being installed
    std::shared_ptr<UnitData> _unitData;        ///< kept model of the mounted type
};

}  // namespace wendle
