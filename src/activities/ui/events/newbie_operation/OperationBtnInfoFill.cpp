// Fills the hall's two operation buttons from their events.
#include "activities/ui/events/newbie_operation/OperationBtnInfoFill.h"

#include <memory>

#include "activities/ui/events/newbie_operation/OperationDefendTargetBtn.h"
#include "activities/ui/events/newbie_operation/OperationRescueBeautyBtn.h"
#include "engine/scene/SceneObject.h"
#include "hall/ports/OperationBtnInfos.h"

namespace wendle {
namespace {

/// The hall's port, answered by the filler.
class OperationBtnInfoFillPort final : public OperationBtnInfoPort {
public:
    void SetInfo(EOperationBtn which, eng::SceneObject& button) override {
        OperationBtnInfoFill::SetInfo(which, button);
    }
};

}  // namespace

void OperationBtnInfoFill::SetInfo(EOperationBtn which, eng::SceneObject& button) {
    switch (which) {
        case EOperationBtn::RescueBeauty: {
            // The button's logic stays on the button, so its countdown and the claimable flag live as long as it.
            auto* info = button.GetComponent<OperationRescueBeautyBtn>();
            if (!info) {
                info = button.AddComponent<OperationRescueBeautyBtn>();
            }
            info->SetInfo();
            break;
        }
        case EOperationBtn::DefendTarget:
            OperationDefendTargetBtn::SetInfo(button);
            break;
    }
}

void OperationBtnInfoFill::InstallPort() {
    OperationBtnInfoPort::Install(std::make_shared<OperationBtnInfoFillPort>());
}

}  // namespace wendle
