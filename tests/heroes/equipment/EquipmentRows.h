// The hero, equipment, suit, forge-pool, effect and exclusive-equipment rows the equipment tests
// load into the config registry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipAbility.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroRows.h"
#include "net/records/BaseRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EchoTexts.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

// 6010 has exclusive piece 70001, 6030 none, 6040 names a missing one.
inline constexpr const char* kEquipHeroRows = R"({"hero": {
    "6010": {"id": 6010, "model": 10, "quality": 2, "group": 6, "skill": 101, "qualityScore": 100,
             "special_equip_id": 70001, "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}], "repairTime": [10]},
    "6030": {"id": 6030, "model": 30, "quality": 3, "group": 7, "skill": 102, "qualityScore": 100,
             "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}], "repairTime": [10]},
    "6040": {"id": 6040, "model": 40, "quality": 3, "group": 7, "skill": 103, "special_equip_id": 79999,
             "starCosts": [{}], "repairTime": [10]}
}})";

// Five stars per secondary attribute; quality q returns q + 1 of item 17300 (Red has no entry).
inline constexpr const char* kEquipNormalRows = R"({"normal": {"equipStarupMaxTime": 5,
    "equipDismantleValues": [{"type": 1, "id": 17300, "number": 1}, {"type": 1, "id": 17300, "number": 2},
                             {"type": 1, "id": 17300, "number": 3}, {"type": 1, "id": 17300, "number": 4},
                             {"type": 1, "id": 17300, "number": 5}],
    "equipLvupValue": 500, "equipStarupValue": 1000, "equipSpecialHeroLevLimit": 40,
    "equipSpecialWeekUpgradeLimit": 5, "heroCardDismantleValues": [1, 5, 10]}})";

// Three tiers each. 101 raises effect 1 (a percentage), 201 effect 3, 202 effect 2 (a fixed amount);
// 203 has a short score and colour list; 204 has no values at all.
inline constexpr const char* kAbilityEquipRows = R"({"equip_ability": {
    "101": {"id": 101, "ability": 1, "rang": [10, 20, 30], "score": [5, 10, 15], "color": [1, 2, 3]},
    "201": {"id": 201, "ability": 3, "rang": [100, 200, 300], "score": [8, 16, 24], "color": [2, 3, 4]},
    "202": {"id": 202, "ability": 2, "rang": [5, 7, 9], "score": [1, 2, 3], "color": [0, 1, 2]},
    "203": {"id": 203, "ability": 1, "rang": [1, 3, 5], "score": [4], "color": [4]},
    "204": {"id": 204, "ability": 2}
}})";

inline constexpr const char* kEquipEffectRows = R"({"effect": {
    "1": {"id": 1, "type": 4, "group": [], "extraData": {"short_des": "effect_short_1"}},
    "2": {"id": 2, "type": 14, "group": [], "extraData": {"short_des": "effect_short_2"}},
    "3": {"id": 3, "type": 6, "group": [], "extraData": {"short_des": "effect_short_3"}}
}})";

/// One equipment row: levels 1-5 cost item 12001 x level except level 3 (12002); stars 1-3 cost
/// 12002, 12001 and 12002 x3; the first level also costs resource 21 so that kinds with id 0 stay apart.
inline std::string EquipRow(int id, int color, int part, int suit, int suitSkill) {
    const std::string n = std::to_string(id);
    return "\"" + n + "\": {\"id\": " + n + ", \"color\": " + std::to_string(color) +
           ", \"part\": " + std::to_string(part) + ", \"suit\": " + std::to_string(suit) +
           ", \"suit_skill\": " + std::to_string(suitSkill) +
           R"(, "base_add": [101], "sp_add": [201, 202, 999, 201],
           "lv_cost": {"1": {"cost": {"type": 1, "id": 12001, "number": 1}},
                       "2": {"cost": {"type": 1, "id": 12001, "number": 2}},
                       "3": {"cost": {"type": 1, "id": 12002, "number": 1}},
                       "4": {"cost": {"type": 21, "id": 0, "number": 40}},
                       "5": {"cost": {"type": 1, "id": 12001, "number": 5}}},
           "star_cost": {"2": {"cost": {"type": 1, "id": 12001, "number": 1}},
                         "1": {"cost": {"type": 1, "id": 12002, "number": 1}},
                         "3": {"cost": {"type": 61, "id": 0, "number": 3}}},
           "extraData": {"name": "equip_key_)" +
           n + R"(", "icon": "equip_icon_)" + n + "\"}}";
}

/// Suit 1: parts 1-4 Gold (915 a part 4 without the suit skill, 921 a Blue part 1). Suit 2:
/// Purple and Gold parts 2, Gold parts 1 and 3, Blue and Purple parts 1.
inline std::string EquipBaseRows() {
    const std::string rows[] = {EquipRow(911, 4, 1, 1, 1), EquipRow(912, 4, 2, 1, 1), EquipRow(913, 4, 3, 1, 1),
                                EquipRow(914, 4, 4, 1, 1), EquipRow(915, 4, 4, 1, 0), EquipRow(921, 2, 1, 1, 1),
                                EquipRow(931, 3, 2, 2, 0), EquipRow(932, 4, 2, 2, 0), EquipRow(933, 4, 1, 2, 0),
                                EquipRow(934, 4, 3, 2, 0), EquipRow(941, 2, 1, 2, 0), EquipRow(942, 3, 1, 2, 0)};
    std::string json = R"({"equip_base": {)";
    for (const std::string& row : rows) {
        json += (json.back() == '{' ? "" : ", ") + row;
    }
    return json + "}}";
}

// Suit 1 draws from pools 1511, 1512 and the missing 1599; suit 2 from 1521.
inline constexpr const char* kSuitRows = R"({"equip_suit": {
    "2": {"id": 2, "extraData": {"name": "suit_name_2", "lottery": "1521", "skillid": "8002"}},
    "1": {"id": 1, "extraData": {"name": "suit_name_1", "typename": "suit_type_1", "icon": "suit_1",
                                 "lottery": "1599,1511,1512", "skillid": "8001"}}
}})";

// Group 150: draw counts 1, 10, 1, one row without a count and one with a count that is no integer.
inline constexpr const char* kLotteryRows = R"({"lottery": {
    "1501": {"id": 1501, "group": 150, "groupQuotaRule": [1, 30], "cost": {"type": 1, "id": 17301, "number": 1},
             "extraData": {"drawcount": "1"}},
    "1502": {"id": 1502, "group": 150, "groupQuotaRule": [1, 30], "cost": {"type": 1, "id": 17301, "number": 10},
             "extraData": {"drawcount": "10"}},
    "1503": {"id": 1503, "group": 150, "groupQuotaRule": [1, 30], "cost": {"type": 1, "id": 17301, "number": 7},
             "extraData": {"drawcount": "1"}},
    "1504": {"id": 1504, "group": 150, "cost": {"type": 1, "id": 17301, "number": 7}},
    "1505": {"id": 1505, "group": 150, "cost": {"type": 1, "id": 17301, "number": 7}, "extraData": {"drawcount": "x"}},
    "1511": {"id": 1511, "group": 151, "groupQuotaRule": [1, 25], "cost": {"type": 1, "id": 17302, "number": 2},
             "extraData": {"drawcount": "1"}},
    "1512": {"id": 1512, "group": 151, "cost": {"type": 1, "id": 17302, "number": 20}, "extraData": {"drawcount": "10"}},
    "1521": {"id": 1521, "group": 152, "groupQuotaRule": [1, 5], "cost": {"type": 1, "id": 17302, "number": 1},
             "extraData": {"drawcount": "1"}}
}})";

inline constexpr const char* kEquipTalentRows = R"({"herotalent": {
    "8001": {"id": 8001}, "9101": {"id": 9101}
}})";

inline constexpr const char* kEquipSpecialRows = R"({"equip_special": {
    "70001": {"id": 70001, "skillId": [9101, 9102]}
}})";

// Effect 501 is a percentage, 502 a plain number.
inline constexpr const char* kSlgEffectRows = R"({"slg_effect": {
    "p": {"ID": "p", "NumId": 501, "ParamType": "per", "des": "slg_des_501"},
    "n": {"ID": "n", "NumId": 502, "ParamType": "num", "des": "slg_des_502"}
}})";

/// Hero 6010's exclusive levels 0-121, listed from the top down: level L scores 10 L, costs one
/// item 13001 and its seven values are L + i / 10. Level 11 has world-map effects 501 and 502,
/// level 13 only 501, the others none.
inline std::string SpecialLvRows() {
    std::string json = R"({"equip_special_lv": {"6010": {)";
    for (int lv = 121; lv >= 0; --lv) {
        const std::string l = std::to_string(lv);
        std::string values;
        for (int i = 0; i < 7; ++i) {
            values += (i ? ", " : "") + std::to_string(lv) + "." + std::to_string(i);
        }
        std::string slg;
        if (lv == 11 || lv == 12) {
            slg = lv == 11 ? R"(, "slgeffect": {"501": 30, "502": 45})" : R"(, "slgeffect": {"501": 40, "502": 50})";
        } else if (lv == 13) {
            slg = R"(, "slgeffect": {"501": 60})";
        }
        json += (lv == 121 ? "" : ", ") + ("\"r" + l + "\": {\"id\": " + l + ", \"heroid\": 6010, \"lv\": " + l +
                                           ", \"starAbility\": [1, 2, 3, 1, 2, 3, 1], \"starValue\": [" + values +
                                           "], \"score\": " + std::to_string(10 * lv) +
                                           ", \"cost\": {\"type\": 1, \"id\": 13001, \"number\": 1}" + slg + "}");
    }
    return json + "}}}";
}

inline constexpr const char* kEquipPropRows = R"({"prop": {"17300": {"id": 17300}, "17301": {"id": 17301},
    "17302": {"id": 17302}, "12001": {"id": 12001}, "12002": {"id": 12002}, "13001": {"id": 13001}}})";

/// "T:" and the key for every text the localization and the config rows look up (through the
/// bridge), in English, while it lives; so a test tells one key's text from another's.
class EquipmentTexts final : public EchoTexts {
public:
    EquipmentTexts() : EchoTexts("T:") { AnswerBridge(); }
};

/// Sets the owned count of one item record of the scenario, as an item push would.
inline void SetOwnedItems(int64_t record, int32_t type, int32_t count) {
    auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
    auto p = std::make_shared<CJsonProps>();
    p->id = record;
    p->base_id = 10001;
    p->type = type;
    p->count = count;
    props->InsertOrAssign(record, p);
    CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, nullptr));
}

/// Turns the debug switch on, so the error lines the design gives reach the engine log.
inline void DebugModeOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

/// Loads every table above (and the hero base's building row).
inline void AddEquipmentRows() {
    AddRows<JCHero>("hero.json", kEquipHeroRows);
    AddRows<JCNormal>("normal.json", kEquipNormalRows);
    AddRows<JCHeroEquipAbility>("equip_ability.json", kAbilityEquipRows);
    AddRows<JCEffect>("effect.json", kEquipEffectRows);
    AddRows<JCHeroEquipBase>("equip_base.json", EquipBaseRows().c_str());
    AddRows<JCHeroEquipSuit>("equip_suit.json", kSuitRows);
    AddRows<JCLottery>("lottery.json", kLotteryRows);
    AddRows<JCHeroTalent>("herotalent.json", kEquipTalentRows);
    AddRows<JCHeroEquipSpecial>("equip_special.json", kEquipSpecialRows);
    AddRows<JCHeroEquipSpecialLv>("equip_special_lv.json", SpecialLvRows().c_str());
    AddRows<JCSlgEffect>("slg_effect.json", kSlgEffectRows);
    AddRows<JCProp>("prop.json", kEquipPropRows);
    AddRows<JCBuilding>("building.json", kBuildingRows);
}

}  // namespace wendle::test
