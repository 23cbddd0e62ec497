// The input of the player's own base: the full handler, plus the gateway to the battle center
// and the building jumps from dialogs.
#pragma once

#include <cstdint>

#include "base/input/BaseMapHandler.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace wendle {

/// The own base's handler. Two seconds after it is made it shows the gateway when the battle
/// center is unlocked; a tap on the gateway that no building or unit takes selects it and
/// opens the battle center, a second one unselects it.
class HostMapHandler : public BaseMapHandler {
public:
    /// World units around the gateway within which a tap hits it.
    static constexpr float kGatewayReach = 1.0f;
    /// Seconds of game time between entering the base and the gateway check.
    static constexpr double kGatewayCheckDelay = 2.0;
    /// The function the gateway opens (the battle center).
    static constexpr int32_t kBattleCenterFunc = 10001;

    explicit HostMapHandler(IMapCommon* mapCommon);
    ~HostMapHandler() override;

    /// Cancels a gateway check that has not run yet, then the base clean-up.
    void UnInitialize() override;
    /// The base tap; when nothing took it, the gateway's.
    bool OnMouseClick(MouseEvent e) override;

    /// The gateway's answer to a tap the base did not take; true when the tap was the gateway's.
    bool HandleClickGateway(eng::Vector2 point);
    [[nodiscard]] bool IsClickedGateway(eng::Vector2 point) const;
    void OnSelectGateway(const CEvent::SelectGateway& e);
    /// Selects a building as a tap would, but never collects; only on the home view.
    void OnSelectBuildingInHost(const CEvent::SelectBuildingInHost& e);
    /// Shows the gateway when the battle center is unlocked, else hides it.
    void BattleCenterBuildingCheck();
    void InitGateway();
    /// The middle column, four rows beyond the last row of the current map.
    [[nodiscard]] static eng::Vector2 FixedPosition();

    /// True once the delayed gateway check has run.
    [[nodiscard]] bool GatewayChecked() const { return _gatewayChecked; }
    /// The scene's gateway marker; null when the scene has none.
    [[nodiscard]] Gateway* GatewayMarker() const { return _gateway; }

    bool bSelectGateway = false;  ///< the gateway marker is selected

private:
    [[nodiscard]] eng::Routine StartGatewayCheck();
    void UnSelectGateway();

    eng::RoutineHandle _gatewayCheck;
    bool _gatewayChecked = false;
};

}  // namespace wendle
