// The slots of the hall's ports and the layout types of the components they stand behind.
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "hall/ports/MiniGameBtnView.h"
#include "hall/ports/MiniMapPorts.h"
#include "hall/ports/OperationBtnInfos.h"

namespace wendle {

// Instantiates the service slots of three ports, registers three components by name for layouts,
// and forwards the two operation buttons to their port. Each SetInfo passes its own event value
// and its own object to the current OperationBtnInfoPort, whose default implementation changes
// nothing.
template struct ServiceSlot<MiniBattleChooseMgrPort>;
template struct ServiceSlot<MiniGameMgrPort>;
template struct ServiceSlot<OperationBtnInfoPort>;

namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    // The empty lists mean that these types bind no layout fields; they are registered by name
    // only.
    table.Register<MiniGameBtnView>("MiniGameBtnView", {});
    table.Register<OperationRescueBeautyBtnInfo>("OperationRescueBeautyBtnInfo", {});
    table.Register<OperationDefendTargetBtnInfo>("OperationDefendTargetBtnInfo", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void OperationRescueBeautyBtnInfo::SetInfo() {
    OperationBtnInfoPort::Current()->SetInfo(EOperationBtn::RescueBeauty, GameObject());
}

void OperationDefendTargetBtnInfo::SetInfo() {
    OperationBtnInfoPort::Current()->SetInfo(EOperationBtn::DefendTarget, GameObject());
}

}  // namespace wendle
