// Shared set-up of the hero details and break-through tests: heroes of both sides of level 200, a medal hero, the
// break table of levels 201 to 220 with two break stars, exclusive equipment and the feature rows.
#pragma once

#include <memory>
#include <string>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {

// 1001 has ten stars and medal 101; 1002 has three and no medal; 6010 has exclusive piece 70001.
inline constexpr const char* kDetailHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "patch": 11001,
             "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
    "1002": {"id": 1002, "quality": 3, "group": 6, "skill": 101, "starCosts": [{},{},{}]},
    "6010": {"id": 6010, "quality": 2, "group": 6, "skill": 101, "special_equip_id": 70001,
             "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})";
// Levels 201 to 220 cost 1234567 of item 16002 and one 16003; level 206 also five fragments. Two break stars, each
// consuming 99 heroes.
inline const std::string kDetailBreaks = [] {
    std::string rows;
    for (int level = 201; level <= 220; ++level) {
        const std::string l = std::to_string(level);
        rows +=
            (rows.empty() ? "" : ",") +
            ("\"" + l + "\": {\"ID\": " + l + ", \"group\": 1, \"levelbreak\": " + l +
             ", \"costFragment\": " + (level == 206 ? "5" : "0") +
             R"(, "extraData": {"name": "break_name"}, "cost1": [{"type": 1, "id": 16002, "number": 1234567}, {"type": 1, "id": 16003, "number": 1}]})");
    }
    return R"({"hero_levelbreak": {"1": {)" + rows +
           R"(}, "3": {"1": {"ID": 1, "group": 3, "costHero": 99}, "2": {"ID": 2, "group": 3, "costHero": 99}}}})";
}();
inline constexpr const char* kDetailNormal = R"({"normal": {"equipHeroLevLimit": 40, "equipSpecialHeroLevLimit": 40,
    "herotalentunlocklv": [60], "herotalentunlockcost": [{"type": 1, "id": 16002, "number": 2}]}})";
inline constexpr const char* kDetailProps = R"({"prop": {"16002": {"id": 16002}, "16003": {"id": 16003},
    "11001": {"id": 11001, "type": 1, "heroId": 1001, "quality": 4}}})";
inline constexpr const char* kDetailMedals = R"({"medal": {"101": {"id": 101, "color": 3, "target": [11001]}}})";
// Equipment and medals are open; the world-map attributes (10074) are not.
inline constexpr const char* kDetailFunctions = R"({"function": {
    "10049": {"id": 10049, "extraData": {"funcID": "10049"}},
    "10046": {"id": 10046, "extraData": {"funcID": "10046"}}}})";

/// The hero screens' fixture with the tables above and the heroes {id, type, level, star}: 5003 at 205 (break star
/// 1), 5005 at 200 training, 5006 at 30, 5001 at 50, 5007 at 40 able to rank up, 5008 at 210 (break star 1 cap),
/// 5009 at 220 (the last break star's cap), 6001 a 6010 at 80.
class HeroDetailsTest : public HeroUiTest {
protected:
    HeroDetailsTest() {
        // The equipment tables but their hero and normal rows, which these tests give themselves.
        AddRows<JCHeroEquipAbility>("equip_ability.json", kAbilityEquipRows);
        AddRows<JCEffect>("effect.json", kEquipEffectRows);
        AddRows<JCHeroEquipBase>("equip_base.json", EquipBaseRows().c_str());
        AddRows<JCHeroEquipSuit>("equip_suit.json", kSuitRows);
        AddRows<JCHeroTalent>("herotalent.json", kEquipTalentRows);
        AddRows<JCHeroEquipSpecial>("equip_special.json", kEquipSpecialRows);
        AddRows<JCHeroEquipSpecialLv>("equip_special_lv.json", SpecialLvRows().c_str());
        AddRows<JCSlgEffect>("slg_effect.json", kSlgEffectRows);
        AddTable<JCHero>(kDetailHeroes);
        AddTable<JCHeroLevelBreak>(kDetailBreaks);
        AddTable<JCNormal>(kDetailNormal);
        AddTable<JCProp>(kDetailProps);
        AddTable<JCBuilding>(kBuildingRows);
        AddTable<JCMedal>(kDetailMedals);
        AddTable<JCFunction>(kDetailFunctions);
        AddTable<JCSkill>(R"({"skill": [{"id": 101, "level": 1}]})");
        HeroItemLookups::Install();
        MedalMgr::Instance()->InitCfg();
        texts.texts["break_name"] = "Break {0}";
        GiveHeroes({{5003, 1001, 205, 11, 0},
                    {5005, 1001, 200, 10, 0},
                    {5006, 1002, 30, 3, 0},
                    {5001, 1001, 50, 10, 0},
                    {5007, 1001, 40, 2, 0},
                    {5008, 1001, 210, 11, 0},
                    {5009, 1001, 220, 12, 0},
                    {6001, 6010, 80, 10, 0}});
        GiveTrainingSlots({5005});
    }
    static std::shared_ptr<UIHeroBagItemData> Own(int64_t id) { return std::make_shared<UIHeroBagItemData>(id, true); }
    /// Gives the player the exclusive piece of hero type 6010 at `level`.
    static void GiveSpecial(int32_t level) {
        HeroEquipMgr::EquipRecords records;
        auto r = std::make_shared<CJsonHeroEquip>();
        r->id = 6010;
        r->type = 70001;
        r->equip_type = 2;
        r->level = level;
        records.InsertOrAssign(6010, r);
        HeroEquipMgr::Instance()->UpdateHeroEquip(records);
    }
};

}  // namespace wendle::test
