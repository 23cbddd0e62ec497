// The building's copy of its production queue and the check whether the queue changed since.
#include "net/records/BaseRecords.gen.h"

namespace wendle {

// Copies entry by entry instead of sharing pointers, so later changes to the live queue's entries
// leave the copy that IsNeedUpdate compares with untouched.
void CJsonBuilding::CloneBuildingUnits() {
    if (!buildingUnitList || buildingUnitList->empty()) {
        _originStartProduceTime = 0;
        if (_originBuildingUnits) {
            _originBuildingUnits->clear();
        }
        return;
    }
    if (!_originBuildingUnits) {
        _originBuildingUnits = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
    }
    _originBuildingUnits->clear();
    _originStartProduceTime = start_produce_time;
    for (const auto& entry : *buildingUnitList) {
        auto copy = std::make_shared<CJsonBuildingUnitData>();
        if (entry) {  // a null entry of the server's list copies as an empty one
            copy->type = entry->type;
            copy->lev = entry->lev;
            copy->number = entry->number;
        }
        _originBuildingUnits->push_back(std::move(copy));
    }
}

bool CJsonBuilding::IsNeedUpdate() {
    using Queue = std::vector<std::shared_ptr<CJsonBuildingUnitData>>;
    // A missing list counts as empty: with both missing nothing changed, otherwise the missing one
    // is created here, which is why the check is not const.
    if (!buildingUnitList) {
        if (!_originBuildingUnits) {
            return false;
        }
        buildingUnitList = std::make_shared<Queue>();
    }
    if (!_originBuildingUnits) {
        _originBuildingUnits = std::make_shared<Queue>();
    }
    // Equal sizes also let the loop below index both lists with one counter.
    if (buildingUnitList->size() != _originBuildingUnits->size()) {
        return true;
    }
    const CJsonBuildingUnitData empty;
    for (size_t i = 0; i < buildingUnitList->size(); ++i) {
        const auto& now = (*buildingUnitList)[i];
        const auto& then = (*_originBuildingUnits)[i];
        // Entries are compared by position. A null one stands for a default entry, matching what
        // CloneBuildingUnits stored for it, so it does not count as a change. The start time is
        // not compared.
        if (!(now ? *now : empty).Equal(then ? *then : empty)) {
            return true;
        }
    }
    return false;
}

}  // namespace wendle
