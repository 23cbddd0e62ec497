// The troop ratio remembered between march set-up dialogs.
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"

#include <utility>

#include "engine/core/GlobalState.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace wendle {

SlgGoOutPercentSettingModel& SlgGoOutPercentSettingModel::Instance() {
    return eng::Global<SlgGoOutPercentSettingModel>();
}

void SlgGoOutPercentSettingModel::SaveUnitPercentSetting(std::shared_ptr<UnitPercentMap> percentSetting) {
    _unitPercent = percentSetting ? std::move(percentSetting) : std::make_shared<UnitPercentMap>();
    UsePercent = true;
}

void SlgGoOutPercentSettingModel::Initialize() {
    UsePercent = false;
    // A map of its own: a dialog's table that shared the old one keeps its entries.
    _unitPercent = std::make_shared<UnitPercentMap>();
}

}  // namespace wendle
