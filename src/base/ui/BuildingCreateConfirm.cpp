// The placement buttons: their handlers and the confirm button's state.
#include "base/ui/BuildingCreateConfirm.h"

#include "base/map/BaseMapBuildData.h"
#include "base/map/MapBuildModel.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

void BuildingCreateConfirm::Initialize(IMapUICtrl* holder, eng::Transform* parent) {
    MapSceneChildUI::Initialize(holder, parent);
    if (btnCancel) {
        btnCancel->onClick.AddListener(eng::Delegate<void()>(this, &BuildingCreateConfirm::OnCancelClick));
    }
    if (btnConfirm) {
        btnConfirm->onClick.AddListener(eng::Delegate<void()>(this, &BuildingCreateConfirm::OnConfirmClick));
    }
    if (auto* building = dynamic_cast<BaseMapBuildData*>(holder)) {
        // A widget from the pool keeps the button state it was closed with; setting it from the
        // placement test both ways makes a new placement start from its own state.
        SetConfirmBtnEnable(MapBuildModel::BuildingCrossTest(*building));
    }
}

void BuildingCreateConfirm::UnInitialize() {
    if (btnCancel) {
        btnCancel->onClick.RemoveAllListeners();
    }
    if (btnConfirm) {
        btnConfirm->onClick.RemoveAllListeners();
    }
    MapSceneChildUI::UnInitialize();
}

void BuildingCreateConfirm::SetConfirmBtnEnable(bool enable) {
    if (btnConfirm) {
        btnConfirm->SetInteractable(enable);
    }
}

void BuildingCreateConfirm::OnConfirmClick() {
    auto* building = dynamic_cast<BaseMapBuildData*>(Holder());
    if (!building) {
        return;
    }
    CEvent::ConfirmBuild e;
    e.data = building->weak_from_this().lock();
    CEventManager::FireEvent(EventSender(this), e);
}

void BuildingCreateConfirm::OnCancelClick() {
    auto* building = dynamic_cast<BaseMapBuildData*>(Holder());
    if (!building) {
        return;
    }
    CEvent::CancelBuild e;
    e.data = building->weak_from_this().lock();
    CEventManager::FireEvent(EventSender(this), e);
}

}  // namespace wendle
