// The map-object family's shared steps.
#include "worldmap/view/SlgMapObjectController.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {

void SlgMapObjectController::OnShowOrCloseUIHandler(const EventSender&, const CEvent::OnShowOrCloseUI&) {}
void SlgMapObjectController::OnColliderTap() {}
void SlgMapObjectController::Awake() {}
void SlgMapObjectController::OnEnable() {}
void SlgMapObjectController::OnDisable() {}
void SlgMapObjectController::SetPicture(const std::string&, const char*) {}
eng::SceneObject* SlgMapObjectController::FindChild(const char*) const { return nullptr; }
std::vector<eng::UiField> SlgMapObjectController::FamilyFields() { return {}; }
eng::Routine SlgMapObjectController::TapRoutine() { co_return; }

}  // namespace wendle
