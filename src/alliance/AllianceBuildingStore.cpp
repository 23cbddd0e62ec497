// The resource store's buttons and effect table.
#include "alliance/AllianceBuildingStore.h"

#include "alliance/AllianceBuildingBuffTable.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"

namespace wendle {

// The base class decides first whether buttons are offered; when it returns false, that answer is
// passed on and no supply button is added. Otherwise the supply button goes after whatever the
// base put in the list.
bool AllianceBuildingStore::GetNormalFuns(FunList& result, bool isInBuilding) {
    if (!AllianceBuildingData::GetNormalFuns(result, isInBuilding)) {
        return false;
    }
    result.push_back(EBuildingFunType::Alliance_Supply);
    return true;
}

// The pointer leads to this object's own `_buffData`, so it is never null but is valid no longer
// than the building. Without the config table the list is returned as it already stood.
const AllianceBuildingData::BuffList* AllianceBuildingStore::GetBuildingBuffData() {
    using E = JCAllianceStoreData;
    if (const auto config = JCManager::Instance()->GetConfig<JCAllianceStore>()) {
        FillAllianceBuffTable<E>(
            _buffData, AllianceBuildingType(*this), config->union_store,
            {{EBuffType::Number, [](const E& e) { return BuffData::Value(e.daily_funded); }},
             {EBuffType::Number, [](const E& e) { return BuffData::Value(e.daily_be_funded); }},
             {EBuffType::Percentage, [](const E& e) { return BuffData::Value(e.funded_tax); }},
             {EBuffType::Percentage, [](const E& e) { return BuffData::Value(e.capacity_percent); }},
             {EBuffType::Number, [](const E& e) { return BuffData::Value(e.award_loyalty); }}});
    }
    return &_buffData;
}

}  // namespace wendle
