// One building of an alliance city: its server record joined with its config row, its function buttons, attribute
// rows, icon, upgrade check and the effect table its kind shows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/buildings/AllianceBuildingBuffData.h"
#include "base/buildings/BuildingData.h"

namespace wendle {

/// An alliance-city building. Its upgrade runs on the plain server clock: the home base's
/// accelerated building time does not apply to alliance buildings. The kinds of the city derive from it; a
/// building first seen on the map or in a push is this plain class.
class AllianceBuildingData : public BuildingData {
public:
    using BuffList = std::vector<AllianceBuildingBuffData>;

    AllianceBuildingData(int64_t buildingId, std::shared_ptr<const JCBuildingData> locCfg,
                         std::shared_ptr<CJsonBuilding> svrData);
    ~AllianceBuildingData() override;

    /// Seconds left of the running upgrade: the cost time of the next level from its start,
    /// on the server clock; 0 when none runs.
    [[nodiscard]] int32_t GetUpgradeRemainTime() override;
    /// The function buttons, ascending: in the building (`isInBuilding`) info and upgrade or the upgrade-time
    /// buttons; outside info and the kind's own alliance functions. One list, refilled by every call.
    [[nodiscard]] virtual const FunList& GetBuildingFunTypes(bool isInBuilding);
    /// Adds the common part of the buttons to `result`; true when the kind may append its own (outside the
    /// building).
    virtual bool GetNormalFuns(FunList& result, bool isInBuilding);
    /// The hit-point row; none without hit points.
    [[nodiscard]] virtual std::optional<BuildingAttrData> GetAttrOne();
    [[nodiscard]] virtual std::optional<BuildingAttrData> GetAttrTwo();
    [[nodiscard]] virtual std::optional<BuildingAttrData> GetAttrThree();
    /// The kind's effect table, made once per object; null for a kind without one.
    [[nodiscard]] virtual const BuffList* GetBuildingBuffData();

    /// The attribute rows, kept while the level stays the one they were made at.
    [[nodiscard]] const std::vector<BuildingAttrData>& GetAttrDatas();
    /// The row of `atype` (hit points only); none otherwise or without hit points.
    [[nodiscard]] std::optional<BuildingAttrData> CreateBuildingAttr(EBuildingAttrType atype);
    /// The icon file name: the command centre by its level clamped to 1..5, every other kind its first look.
    [[nodiscard]] std::string Icon() const;
    /// Has the alliance manager check an upgrade from `level` into the kept result.
    void UpgradeCheck(int32_t level);
    /// The result of the last check ("error", "errorMsg", "resource"); null before the first.
    [[nodiscard]] const Data* UpgradeResult() const { return _upgradeResult.get(); }

    /// A pushed record: held (the one already held changes nothing), then
    /// `CEvent.AllianceBuildingUpdate` for it.
    void SetServerData(std::shared_ptr<CJsonBuilding> svrData);
    /// The same without the event, for a reload of the whole alliance record.
    void SetSeverDataNotSendEvent(std::shared_ptr<CJsonBuilding> svrData);  // (sic)
    /// The home-base form stays reachable for the map's own copies.
    using BuildingData::SetServerData;

protected:
    /// The kept effect table the kinds fill on their first request.
    BuffList _buffData;

private:
    FunList _curSupFuns;                       ///< reused by every GetBuildingFunTypes
    int32_t _attrLevel = -1;                   ///< the level `_attrDatas` was made at
    std::vector<BuildingAttrData> _attrDatas;  ///< the kept attribute rows
    std::unique_ptr<Data> _upgradeResult;      ///< the last upgrade check
};

}  // namespace wendle
