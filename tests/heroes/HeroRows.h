// The hero, break, card and building rows the hero tests load into the config registry.
#pragma once

#include <memory>
#include <string>

#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/assets/Asset.h"

namespace wendle::test {

// Three hero types with 10 stars each (6020 a material hero), one fragment kind each, and a repair
// time of 10 seconds.
inline constexpr const char* kHeroRows = R"({"hero": {
    "6010": {"id": 6010, "model": 10, "quality": 2, "group": 6, "skill": 101, "patch": 16010,
             "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}], "repairTime": [10], "viewRange": [500, 600]},
    "6020": {"id": 6020, "model": 20, "quality": 1, "group": 6, "skill": 7901, "patch": 16020,
             "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}], "repairTime": [10]},
    "6030": {"id": 6030, "model": 30, "quality": 3, "group": 7, "skill": 102, "patch": 16030,
             "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}], "repairTime": [10]}
}})";

// Group 1: the level break to 201 (five of item 10001 and 20 fragments). Group 2: the shared breaks
// to 201 and 204. Group 3: the star breaks, listed out of their `levelbreak` order.
inline constexpr const char* kBreakRows = R"({"hero_levelbreak": {
    "1": {"201": {"ID": 1, "group": 1, "levelbreak": 201, "costFragment": 20,
                  "cost1": [{"type": 1, "id": 10001, "number": 5}]}},
    "2": {"201": {"ID": 21, "group": 2, "levelbreak": 201}, "204": {"ID": 24, "group": 2, "levelbreak": 204}},
    "3": {"31": {"ID": 31, "group": 3, "levelbreak": 230, "costHero": 3},
          "32": {"ID": 32, "group": 3, "levelbreak": 210, "costHero": 1},
          "33": {"ID": 33, "group": 3, "levelbreak": 220, "costHero": 2}}
}})";

// Card 801 (right slot) with one ability of three qualities by nine levels, (q + 1) / 10 + (l + 1) / 1000;
// card 802 (all-round) with the plain ability 902.
inline constexpr const char* kCardRows = R"({"herocard": {
    "801": {"id": 801, "group": 2, "abilityid": [901], "abilityicon": [3, 4], "soldiertype": 301,
            "cardTarget": {"2": [{"type": 1, "id": 1, "number": 11}, {"type": 1, "id": 1, "number": 12},
                                 {"type": 1, "id": 1, "number": 13}, {"type": 1, "id": 1, "number": 14}]},
            "cardRandom": {"2": [{"type": 1, "id": 2, "number": 21}, {"type": 1, "id": 2, "number": 22},
                                 {"type": 1, "id": 2, "number": 23}, {"type": 1, "id": 2, "number": 24}]},
            "breakDown": {"2": [{"type": 1, "id": 3, "number": 31}, {"type": 1, "id": 3, "number": 32},
                                {"type": 1, "id": 3, "number": 33}, {"type": 1, "id": 3, "number": 34}]},
            "convert": [[802, 1], [], [801]]},
    "802": {"id": 802, "group": 3, "abilityid": [902, 999], "soldiertype": 6}
}})";

inline constexpr const char* kAbilityRows = R"({"herocardability": {
    "901": {"id": 901, "ability": 5, "heroAdd": [
        [0.101, 0.102, 0.103, 0.104, 0.105, 0.106, 0.107, 0.108, 0.109],
        [0.201, 0.202, 0.203, 0.204, 0.125, 0.206, 0.207, 0.208, 0.209],
        [0.301, 0.302, 0.303, 0.304, 0.305, 0.306, 0.307, 0.308, 0.309]]},
    "902": {"id": 902, "ability": 12, "heroAdd": [[0.5, 0.75]]}
}})";

// The hero base and the altar, whose level-1 revive buff is 0.25.
inline constexpr const char* kBuildingRows = R"({"building": {
    "43": {"id": 43, "model": 43, "costs": [{"time": 10}]},
    "44": {"id": 44, "model": 44, "heroResume": [0.25], "costs": [{"time": 10}]}
}})";

inline constexpr const char* kNormalRows = R"({"normal": {"heroCardDismantleValues": [1, 5, 10],
    "talentcost": [{"type": 61, "id": 0, "number": 50}]}})";

// The break-cost item and the fragments of 6030.
inline constexpr const char* kPropRows = R"({"prop": {"10001": {"id": 10001}, "16030": {"id": 16030}}})";

// Experience steps by level (the last repeats), what a consumed quality-2 hero gives by star, and two
// training slots.
inline constexpr const char* kExpRows = R"({"hero_exp": [5, 100, 200, 300]})";
inline constexpr const char* kPackRows = R"({"exp": {"eatExp": {"2": [10, 20, 30]}}})";
inline constexpr const char* kTrainingRows = R"({"hero_training_set": {"1": {"ID": 1, "unlock1": [43, 2]},
    "2": {"ID": 2, "unlock1": [43, 5]}}})";

template <class T>
void AddRows(const char* file, const char* json) {
    JCManager::Instance()->AddConfig<T>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(json)));
}

/// Loads every table above.
inline void AddHeroRows() {
    AddRows<JCHero>("hero.json", kHeroRows);
    AddRows<JCHeroLevelBreak>("hero_levelbreak.json", kBreakRows);
    AddRows<JCHeroCard>("herocard.json", kCardRows);
    AddRows<JCHeroCardAbility>("herocardability.json", kAbilityRows);
    AddRows<JCBuilding>("building.json", kBuildingRows);
    AddRows<JCNormal>("normal.json", kNormalRows);
    AddRows<JCProp>("prop.json", kPropRows);
    AddRows<JCHeroExp>("hero_exp.json", kExpRows);
    AddRows<JCHeroPack>("hero_pack.json", kPackRows);
    AddRows<JCHeroTrainingSet>("hero_training_set.json", kTrainingRows);
}

}  // namespace wendle::test
