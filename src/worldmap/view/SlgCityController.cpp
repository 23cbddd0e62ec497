// The City controller.
#include "worldmap/view/SlgCityController.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
void SlgCityController::RegisterLayoutType(eng::UiTypeTable&) {}
}  // namespace wendle
namespace wendle {
void SlgCityController::Initialize(const CityInfo& info) { _info = info; }
void SlgCityController::PlayEffect() {}
void SlgCityController::OnEnable() { SlgMapObjectController::OnEnable(); }
}  // namespace wendle
