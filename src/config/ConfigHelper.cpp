// The table accessors, the row look-ups by id and the item mappers of the config front.
#include "config/ConfigHelper.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "config/ConfigKeyNotFound.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCSkillObject.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/JCTalentBuff.gen.h"
#include "config/tables/JCUnit.gen.h"

namespace wendle {
namespace {

// Null passes through from here to the callers of the Cfg accessors. The row look-ups go through
// Required instead, which turns a missing table into an exception.
template <class T>
std::shared_ptr<T> Table() {
    return JCManager::Instance()->GetConfig<T>();
}

// The table a row look-up reads; the registry has logged why it has none.
template <class T>
std::shared_ptr<T> Required() {
    // The caller keeps this pointer for the whole look-up, so the table cannot go away between
    // finding a row and handing it out.
    std::shared_ptr<T> table = Table<T>();
    if (!table) {
        throw ConfigKeyNotFound("config table \"" + std::string(T::kConfigKey) + "\" is not available");
    }
    return table;
}

// The wording matches what ConfigExtends::ToItemId throws for a missing hero, so a missing key
// reads the same from both places.
[[noreturn]] void NotFound(std::string_view table, int32_t id) {
    throw ConfigKeyNotFound("The given key '" + std::to_string(id) + "' was not present in the dictionary \"" +
                            std::string(table) + "\"");
}

// The two overloads let Find treat maps that hold rows by value and maps that hold them by
// shared_ptr alike. For a shared_ptr the second is the more specialised and is chosen; it gives
// null for an entry that holds none. The pointer returned owns nothing and is valid only while the
// table lives.
template <class V>
const V* Deref(const V& v) {
    return &v;
}
template <class V>
const V* Deref(const std::shared_ptr<V>& v) {
    return v.get();
}

// The row of `id` in `map` of `table`, sharing the table; null when absent (or held null).
template <class T, class Map>
auto Find(const std::shared_ptr<T>& table, const Map& map, int32_t id) {
    using Held = typename Map::value_type::second_type;
    using Row = std::remove_cvref_t<decltype(*Deref(std::declval<const Held&>()))>;
    const auto* held = map.Find(id);
    // A missing key and an entry that holds a null pointer both end as a null row, so callers have
    // one case to test.
    const Row* row = held ? Deref(*held) : nullptr;
    // The aliasing constructor of shared_ptr points at the row but shares the table's reference
    // count. Holding a single row therefore keeps its whole table alive, and a bare pointer would
    // dangle once the registry replaced the table and the last owner let go.
    return row ? std::shared_ptr<const Row>(table, row) : std::shared_ptr<const Row>();
}

// The row of `id`, which must be there.
template <class T, class Map>
auto Get(const std::shared_ptr<T>& table, const Map& map, int32_t id) {
    auto row = Find(table, map, id);
    if (!row) {
        // NotFound does not return, so the row handed back below is never null and callers may
        // dereference it directly, as GetBulletFlyStyle does.
        NotFound(T::kConfigKey, id);
    }
    return row;
}

}  // namespace

// The accessors from here to CfgSuperTrap do not throw for a missing table, so a caller must test
// the result first, as ConfigExtends::ToItemId does with CfgHero.
std::shared_ptr<JCBuff> ConfigHelper::CfgBuff() { return Table<JCBuff>(); }
std::shared_ptr<JCTalentBuff> ConfigHelper::CfgTalentBuff() { return Table<JCTalentBuff>(); }
std::shared_ptr<JCSkill> ConfigHelper::CfgSkill() { return Table<JCSkill>(); }
std::shared_ptr<JCBullet> ConfigHelper::CfgBullet() { return Table<JCBullet>(); }
std::shared_ptr<JCArtEffect> ConfigHelper::CfgArtEffect() { return Table<JCArtEffect>(); }
std::shared_ptr<JCEffect> ConfigHelper::CfgEffect() { return Table<JCEffect>(); }
std::shared_ptr<JCUnit> ConfigHelper::CfgUnit() { return Table<JCUnit>(); }
std::shared_ptr<JCHero> ConfigHelper::CfgHero() { return Table<JCHero>(); }
std::shared_ptr<JCHeroTalent> ConfigHelper::CfgHeroTalent() { return Table<JCHeroTalent>(); }
std::shared_ptr<JCHeroStar> ConfigHelper::CfgHeroStar() { return Table<JCHeroStar>(); }
std::shared_ptr<JCHeroCard> ConfigHelper::CfgHeroCard() { return Table<JCHeroCard>(); }
std::shared_ptr<JCHeroCardAbility> ConfigHelper::CfgHeroCardAbility() { return Table<JCHeroCardAbility>(); }
std::shared_ptr<JCMedal> ConfigHelper::CfgMedal() { return Table<JCMedal>(); }
std::shared_ptr<JCBuilding> ConfigHelper::CfgBuilding() { return Table<JCBuilding>(); }
std::shared_ptr<JCCityBuilding> ConfigHelper::CfgCityBuilding() { return Table<JCCityBuilding>(); }
std::shared_ptr<JCWeapon> ConfigHelper::CfgWeapon() { return Table<JCWeapon>(); }
std::shared_ptr<JCNormal> ConfigHelper::CfgJCNormal() { return Table<JCNormal>(); }
std::shared_ptr<JCNormalData> ConfigHelper::CfgNormalData() {
    std::shared_ptr<JCNormal> table = CfgJCNormal();
    // The record is a member of the table, so the pointer shares the table's ownership as the rows
    // do. Without a table there is no member to point at, hence the test.
    return table ? std::shared_ptr<JCNormalData>(table, &table->normal) : nullptr;
}
std::shared_ptr<JCSkillObject> ConfigHelper::CfgSkillObj() { return Table<JCSkillObject>(); }
std::shared_ptr<JCUnionBoss> ConfigHelper::CfgUnionBoss() { return Table<JCUnionBoss>(); }
std::shared_ptr<JCMilitaryRankBuff> ConfigHelper::CfgMilitaryRankBuff() { return Table<JCMilitaryRankBuff>(); }
std::shared_ptr<JCStageDefense> ConfigHelper::CfgStageDefense() { return Table<JCStageDefense>(); }
std::shared_ptr<JCStageLevel> ConfigHelper::CfgStageLevel() { return Table<JCStageLevel>(); }
std::shared_ptr<JCStageBoss> ConfigHelper::CfgStageBoss() { return Table<JCStageBoss>(); }
std::shared_ptr<JCStageTemplate> ConfigHelper::CfgStageTemplate() { return Table<JCStageTemplate>(); }
std::shared_ptr<JCHeroEquipBase> ConfigHelper::CfgEquipBase() { return Table<JCHeroEquipBase>(); }
std::shared_ptr<JCHeroEquipSpecial> ConfigHelper::CfgEquipSpecial() { return Table<JCHeroEquipSpecial>(); }
std::shared_ptr<JCHeroEquipSpecialLv> ConfigHelper::CfgEquipSpecialLv() { return Table<JCHeroEquipSpecialLv>(); }
std::shared_ptr<JCSuperWeapon> ConfigHelper::CfgSuperWeapon() { return Table<JCSuperWeapon>(); }
std::shared_ptr<JCSuperTrap> ConfigHelper::CfgSuperTrap() { return Table<JCSuperTrap>(); }

// The pattern of most look-ups below: Required throws without a table, Get throws without the row.
// The table is passed along with its map because the returned row shares the table's ownership.
std::shared_ptr<const JCUnitData> ConfigHelper::GetUnitData(int32_t id) {
    auto t = Required<JCUnit>();
    return Get(t, t->unit, id);
}

std::shared_ptr<const JCHeroData> ConfigHelper::GetHeroData(int32_t id) {
    auto t = Required<JCHero>();
    // The row starts null and the result of GetItem is dropped, so the pointer alone tells whether
    // a hero was found. Callers must test it, unlike the rows that come from Get; a missing table
    // still throws.
    std::shared_ptr<JCHeroData> row;
    (void)t->GetItem(id, row);
    return row;
}

std::shared_ptr<const JCBuildingData> ConfigHelper::GetBuildingData(int32_t id) {
    auto t = Required<JCBuilding>();
    return Get(t, t->building, id);
}

// City buildings have the same row type as buildings but a table of their own, so an id must be
// looked up with the method that fits its table.
std::shared_ptr<const JCBuildingData> ConfigHelper::GetCityBuildData(int32_t id) {
    auto t = Required<JCCityBuilding>();
    return Get(t, t->city_building, id);
}

std::shared_ptr<const JCBulletData> ConfigHelper::GetBulletData(int32_t id) {
    auto t = Required<JCBullet>();
    return Get(t, t->bullet, id);
}

std::shared_ptr<const JCSkillData> ConfigHelper::GetSkillData(int32_t id, int32_t level) {
    auto t = Required<JCSkill>();
    const JCSkillData* row = t->GetSkillData(id, level);
    // The table hands out a bare pointer into itself, so it is paired with the table here, as Find
    // does. A missing id or level gives null and no exception.
    return row ? std::shared_ptr<const JCSkillData>(t, row) : nullptr;
}

std::shared_ptr<const JCBuffData> ConfigHelper::GetBuffData(int32_t id) {
    auto t = Required<JCBuff>();
    return Get(t, t->buff, id);
}

// Talent buffs use the row type of ordinary buffs, so ConfigExtends::GetValue reads both.
std::shared_ptr<const JCBuffData> ConfigHelper::GetTalentBuffData(int32_t id) {
    auto t = Required<JCTalentBuff>();
    return Get(t, t->herotalentbuff, id);
}

std::shared_ptr<const JCWeaponData> ConfigHelper::GetWeaponData(int32_t id) {
    auto t = Required<JCWeapon>();
    return Get(t, t->weapon, id);
}

std::shared_ptr<const JCHeroCardData> ConfigHelper::GetHeroCardData(int32_t id) {
    auto t = Required<JCHeroCard>();
    return Get(t, t->herocard, id);
}

std::shared_ptr<const JCMedalData> ConfigHelper::GetMedalData(int32_t id) {
    auto t = Required<JCMedal>();
    // Find and not Get: an unknown medal is an ordinary answer of null, though a missing table
    // still throws.
    return Find(t, t->medal, id);
}

std::shared_ptr<const JCHeroCardAbilityData> ConfigHelper::GetHeroCardAbilityData(int32_t id) {
    auto t = Required<JCHeroCardAbility>();
    return Get(t, t->herocardability, id);
}

std::shared_ptr<const JCEffectData> ConfigHelper::GetEffectData(int32_t id) {
    auto t = Required<JCEffect>();
    return Get(t, t->effect, id);
}

std::shared_ptr<const JCHeroTalentData> ConfigHelper::GetHeroTalentData(int32_t id) {
    auto t = Required<JCHeroTalent>();
    return Get(t, t->herotalent, id);
}

std::shared_ptr<const JCSkillObjectData> ConfigHelper::GetSkillObject(int32_t id) {
    auto t = Required<JCSkillObject>();
    return Get(t, t->skill_object, id);
}

std::shared_ptr<const JCMilitaryRankBuffData> ConfigHelper::GetMilitaryRankBuffData(int32_t id) {
    auto t = Required<JCMilitaryRankBuff>();
    return Get(t, t->militaryrankbuff, id);
}

std::shared_ptr<const JCUnionBossData> ConfigHelper::GetBossData(int32_t group, int32_t level) {
    auto t = Required<JCUnionBoss>();
    const auto* levels = t->union_boss.Find(group);
    // The table is nested, first by group and then by level. An unknown group must stop here
    // because there is no inner map to search; an unknown level gives null from Find.
    return levels ? Find(t, *levels, level) : nullptr;
}

std::shared_ptr<const JCArtEffectData> ConfigHelper::GetResCfg(int32_t id) {
    auto t = Required<JCArtEffect>();
    // Find is used instead of Get so that a missing row raises the message below and not the
    // general one of NotFound.
    auto row = Find(t, t->art_resource, id);
    if (!row) {
        throw ConfigKeyNotFound("Not Find Art_Resourece By Id:" + std::to_string(id));
    }
    return row;
}

// The temporary row pointer lives until the end of the full expression, so the row and its table
// are still there while the style is read.
BulletFlyStyle ConfigHelper::GetBulletFlyStyle(int32_t bulletId) { return GetBulletData(bulletId)->FlyStyle(); }

std::shared_ptr<const JCArtEffectData> ConfigHelper::GetBulletResCfg(int32_t bulletId) {
    // Two look-ups in two tables: a bullet whose bulletResId is 900 gives art row 900. A resource
    // id of 0 is not special and fails like any other id without a row.
    return GetResCfg(GetBulletData(bulletId)->bulletResId);
}

int32_t ConfigHelper::GetHitResByBulletId(int32_t bulletId) {
    auto t = Required<JCBullet>();
    auto row = Find(t, t->bullet, bulletId);
    // A caller cannot tell an absent bullet from one whose hitResId is 0. A missing bullet table
    // still throws from Required.
    return row ? row->hitResId : 0;
}

// Unlike the hit and shoot look-ups on either side, this one throws for an absent bullet, so the
// id must be known to exist.
int32_t ConfigHelper::GetTrailResByBulletId(int32_t bulletId) { return GetBulletData(bulletId)->trailResId; }

int32_t ConfigHelper::GetShootResByBulletId(int32_t bulletId) {
    auto t = Required<JCBullet>();
    auto row = Find(t, t->bullet, bulletId);
    // The shoot resource is read from the row's splashResId; an absent bullet gives 0, as in
    // GetHitResByBulletId.
    return row ? row->splashResId : 0;
}

ItemSpecial ConfigHelper::GetItemSpecial(int32_t itemId, int32_t air, bool heal) {
    // Tested first, so item 17 is a Wall whatever air and heal say.
    if (itemId == 17) {
        return ItemSpecial::Wall;
    }
    if (air < 1) {
        // The heal flag counts only in this branch: with air 0 a healer is a Doctor, with air 1 it
        // is AirForce like any other.
        return heal ? ItemSpecial::Doctor : ItemSpecial::None;
    }
    return air == 1 ? ItemSpecial::AirForce : ItemSpecial::AirForceAuto;
}

ItemToLandAir ConfigHelper::GetItemToLandAir(bool canTargetLand, bool canTargetAir) {
    // The two flags form a number from 0 to 3: land only gives 1, air only 2, both 3 and neither
    // 0. The cast relies on the enum values following these bits, so renumbering ItemToLandAir
    // would change the meaning without a compile error.
    return static_cast<ItemToLandAir>((canTargetLand ? 1 : 0) | (canTargetAir ? 2 : 0));
}

}  // namespace wendle
