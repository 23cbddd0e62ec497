// The Enemy controller.
#include "worldmap/view/SlgEnemyController.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
void SlgEnemyController::RegisterLayoutType(eng::UiTypeTable&) {}
}  // namespace wendle
namespace wendle {
void SlgEnemyController::Initialize(std::shared_ptr<SlgEnemyInfo> info) { _info = std::move(info); }
void SlgEnemyController::Awake() { SlgMapObjectController::Awake(); }
}  // namespace wendle
