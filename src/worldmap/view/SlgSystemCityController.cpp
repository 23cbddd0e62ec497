// The SystemCity controller.
#include "worldmap/view/SlgSystemCityController.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
void SlgSystemCityController::RegisterLayoutType(eng::UiTypeTable&) {}
}  // namespace wendle
namespace wendle {
void SlgSystemCityController::Initialize(const SystemCityInfo& info) { _info = info; }
void SlgSystemCityController::Awake() { SlgMapObjectController::Awake(); }
eng::Routine SlgSystemCityController::LoadPicture(std::string) { co_return; }
}  // namespace wendle
