// The building and unit rows the battle session's deployment and tally tests read.
#pragma once

#include <memory>
#include <string>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"

namespace wendle::test::battle_session {

// Metal factory 1, metal store 3, oil store 4, uranium store 7, base centre 14 (capacities by
// level), and the wall, mine and super-trap base that count for nothing.
inline constexpr const char* kBuildingRows = R"({"building": {
    "1": {"id": 1, "model": 1, "hp": [100]},
    "3": {"id": 3, "model": 3, "capacity": [10000, 30000, 20000], "hp": [200, 300, 400]},
    "4": {"id": 4, "model": 4, "capacity": [5000], "hp": [10]},
    "7": {"id": 7, "model": 7, "capacity": [90], "hp": [20]},
    "14": {"id": 14, "model": 14, "hp": [1000, 2000], "deployCap": [10, 20], "deployCapAir": [4, 8]},
    "17": {"id": 17, "model": 17, "hp": [50]},
    "24": {"id": 24, "model": 24, "hp": [60]},
    "51": {"id": 51, "model": 51, "hp": [70]}
}})";

// Land units taking 3 and 6 places, an air unit taking 2.
inline constexpr const char* kUnitRows = R"({"unit": {
    "302": {"id": 302, "group": 2, "storage": 3},
    "304": {"id": 304, "group": 2, "storage": 6},
    "303": {"id": 303, "group": 3, "storage": 2, "air": 1}
}})";

/// Loads both tables into the registry of the running engine.
inline void LoadSessionRows() {
    JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(kBuildingRows)));
    JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(kUnitRows)));
}

}  // namespace wendle::test::battle_session
