// The input of an alliance city: members of the own alliance select its buildings, and move
// them while the alliance edits its city; another alliance's city can only be zoomed.
#pragma once

#include "base/input/BaseMapHandler.h"

namespace wendle {

/// The alliance city's handler.
class AllianceMapHandler : public BaseMapHandler {
public:
    explicit AllianceMapHandler(IMapCommon* mapCommon);

    void Initialize(IMapCommon* mapCommon) override;
    /// The current map is the city of the player's own alliance.
    [[nodiscard]] static bool CheckIsMineAlliance();
    /// Passes a gesture on only in the own city, and there, outside edit mode, only taps or
    /// gestures while nothing is selected: a selected building cannot be dragged.
    void OnHandleMapMouseEvent(const MouseEvent& e) override;
    /// Commits a building or group move through the alliance.
    void HandleLastState() override;

    void OnBuildingChange(const CEvent::AllianceBuildingUpdate& e);
    void OnHandleMoveBuild(const CEvent::AllianceCityBuildingMove& e);
    void OnSceneUILoaded();
};

}  // namespace wendle
