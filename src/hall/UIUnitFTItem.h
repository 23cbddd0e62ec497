// One slot of the bunker garrison dialog: a unit inside, an open place or a locked one.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class BuildingData;

/// A slot the bunker dialog fills: clicking an occupied one sends its unit out of the bunker, a locked one (beyond
/// the capacity) tells why it is locked, an open one does nothing.
class UIUnitFTItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> btnBg;          ///< the slot's click area
    eng::Ref<eng::Image> imgUnitIcon;     ///< the unit's icon; shown only for an occupied slot
    eng::Ref<eng::SceneObject> goLock;    ///< the lock mark
    eng::Ref<eng::SceneObject> goCancel;  ///< the send-out mark; shown only for an occupied slot

    /// Shows `unitId` (0: an empty slot) of the bunker `bd`, locked when `bLock`. The same unit again only updates
    /// the marks: its icon is not loaded again.
    void SetShowData(int64_t unitId, bool bLock, std::shared_ptr<BuildingData> bd);
    /// A locked slot shows the lock tip; an occupied one asks the server to send the unit out (the bunker's update
    /// then refreshes the dialog); an empty one does nothing.
    void OnClick();  ///< `_OnClick`

    [[nodiscard]] int64_t UnitId() const { return unitId_; }
    [[nodiscard]] bool Locked() const { return bLock_; }

private:
    void Init();  ///< `_Init`: the click listener of `btnBg`, replaced

    int64_t unitId_ = 0;                          ///< `_unitId`: the unit in the slot; 0 for none
    bool bLock_ = true;                           ///< `_bLock`: the slot lies beyond the capacity
    std::shared_ptr<BuildingData> buildingData_;  ///< `_buildingData`: the bunker
};

}  // namespace wendle
