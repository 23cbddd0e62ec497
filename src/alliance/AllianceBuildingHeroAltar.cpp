// The hero altar's buttons.
#include "alliance/AllianceBuildingHeroAltar.h"

namespace wendle {

// Adds the training button after the base building's own, or nothing when the base class returns
// false.
bool AllianceBuildingHeroAltar::GetNormalFuns(FunList& result, bool isInBuilding) {
    if (!AllianceBuildingData::GetNormalFuns(result, isInBuilding)) {
        return false;
    }
    result.push_back(EBuildingFunType::Alliance_Training);
    return true;
}

}  // namespace wendle
