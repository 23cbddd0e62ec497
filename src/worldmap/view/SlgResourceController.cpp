// The Resource controller.
#include "worldmap/view/SlgResourceController.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
void SlgResourceController::RegisterLayoutType(eng::UiTypeTable&) {}
}  // namespace wendle
namespace wendle {
void SlgResourceController::Initialize(const ResourceInfo& info) { _info = info; }
void SlgResourceController::UpdateMarkers() {}
void SlgResourceController::Awake() { SlgMapObjectController::Awake(); }
void SlgResourceController::OnEnable() { SlgMapObjectController::OnEnable(); }
}  // namespace wendle
