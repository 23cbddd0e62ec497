// The power balance of the base a battle is fought on: production against consumption, the
// low-power tips over the buildings that suffer, and the share of the need that is covered.
#pragma once

#include <cstdint>
#include <memory>

#include "config/legacy/BaseUiEnums.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class BaseMapBuildData;

/// Recounts the battle map's power when the map is built and when a building leaves it (only in
/// fight mode), and tells the battle whether the power is enough.
class MapDataMgr : public Singleton<MapDataMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    void Initialize() override;
    void Uninitialize() override;

    /// Recount, tips and notice; nothing outside fight mode.
    void OnUpdatePower();
    /// Sums the current map's production and consumption; false (the last verdict kept) without a
    /// map with buildings, else whether production covers consumption.
    bool CountPower(int32_t& produce, int32_t& cost);
    /// The last verdict, recounted first when `update`.
    bool IsPowerEnough(bool update);
    /// A current map exists and holds at least one building.
    [[nodiscard]] static bool MapValid();
    /// The low-power tip over every factory, defence platform and prism tower: shown while the
    /// power is short, closed once it is enough.
    void OnPowerLessTip();
    void OnPowerLessTip(const std::shared_ptr<BaseMapBuildData>& mapBuildData);
    /// Shows a tip of kind `ty` over the building, or closes its tip when it is of that kind.
    static void OpenTip(bool isOpen, const std::shared_ptr<BaseMapBuildData>& mapBuildingData, UITipType ty);
    /// Fires the verdict with the covered share in whole percent (rounded up).
    void NotifyPowerChange();

    [[nodiscard]] int32_t ProducePower() const { return _producePower; }
    [[nodiscard]] int32_t CostPower() const { return _costPower; }

private:
    int32_t _producePower = 0;
    int32_t _costPower = 0;
    bool _powerEnough = false;
};

}  // namespace wendle
