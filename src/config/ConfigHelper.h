// The static front of the most-read config tables: table accessors, row look-ups by id, item
// mappers and the unit sprite caches (the battle argument packers are in ConfigHelperPacking.h).
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfigEnums.gen.h"
#include "engine/math/Vector2.h"
#include "foundation/datatype/FixedList.h"
#include "foundation/datatype/PackedVec2.h"

namespace wendle {

struct AnimationArgs;
struct Item;
struct STATE_DATA;
struct UnitECSData;
enum class BulletFlyStyle : int32_t;
enum class ItemSprite_DisplayType : int32_t;

struct JCArtEffect;
struct JCArtEffectData;
struct JCBuff;
struct JCBuffData;
struct JCBuilding;
struct JCBuildingData;
struct JCBullet;
struct JCBulletData;
struct JCCityBuilding;
struct JCEffect;
struct JCEffectData;
struct JCHero;
struct JCHeroCard;
struct JCHeroCardAbility;
struct JCHeroCardAbilityData;
struct JCHeroCardData;
struct JCHeroData;
struct JCHeroEquipBase;
struct JCHeroEquipSpecial;
struct JCHeroEquipSpecialLv;
struct JCHeroStar;
struct JCHeroTalent;
struct JCHeroTalentData;
struct JCMedal;
struct JCMedalData;
struct JCMilitaryRankBuff;
struct JCMilitaryRankBuffData;
struct JCNormal;
struct JCNormalData;
struct JCSkill;
struct JCSkillData;
struct JCSkillObject;
struct JCSkillObjectData;
struct JCStageBoss;
struct JCStageDefense;
struct JCStageLevel;
struct JCStageTemplate;
struct JCSuperTrap;
struct JCSuperWeapon;
struct JCTalentBuff;
struct JCUnionBoss;
struct JCUnionBossData;
struct JCUnit;
struct JCUnitData;
struct JCWeapon;
struct JCWeaponData;

/// Static operations only; it keeps no table data. Every accessor asks the registry
/// (`JCManager::GetConfig<T>`) on each call and answers null when the registry has no table.
/// Rows are handed out sharing ownership with their table, so a row stays valid while it is
/// held even when a later login load replaces the tables. A look-up that "fails" raises
/// ConfigKeyNotFound, and so does every row look-up on a table the registry cannot supply.
class ConfigHelper {
public:
    // ---- table accessors ----

    [[nodiscard]] static std::shared_ptr<JCBuff> CfgBuff();
    [[nodiscard]] static std::shared_ptr<JCTalentBuff> CfgTalentBuff();
    [[nodiscard]] static std::shared_ptr<JCSkill> CfgSkill();
    [[nodiscard]] static std::shared_ptr<JCBullet> CfgBullet();
    [[nodiscard]] static std::shared_ptr<JCArtEffect> CfgArtEffect();
    [[nodiscard]] static std::shared_ptr<JCEffect> CfgEffect();
    [[nodiscard]] static std::shared_ptr<JCUnit> CfgUnit();
    [[nodiscard]] static std::shared_ptr<JCHero> CfgHero();
    [[nodiscard]] static std::shared_ptr<JCHeroTalent> CfgHeroTalent();
    [[nodiscard]] static std::shared_ptr<JCHeroStar> CfgHeroStar();
    [[nodiscard]] static std::shared_ptr<JCHeroCard> CfgHeroCard();
    [[nodiscard]] static std::shared_ptr<JCHeroCardAbility> CfgHeroCardAbility();
    [[nodiscard]] static std::shared_ptr<JCMedal> CfgMedal();
    [[nodiscard]] static std::shared_ptr<JCBuilding> CfgBuilding();
    [[nodiscard]] static std::shared_ptr<JCCityBuilding> CfgCityBuilding();
    [[nodiscard]] static std::shared_ptr<JCWeapon> CfgWeapon();
    [[nodiscard]] static std::shared_ptr<JCNormal> CfgJCNormal();
    /// The `normal` record of the JCNormal table itself (sharing the table); null without the table.
    [[nodiscard]] static std::shared_ptr<JCNormalData> CfgNormalData();
    [[nodiscard]] static std::shared_ptr<JCSkillObject> CfgSkillObj();
    [[nodiscard]] static std::shared_ptr<JCUnionBoss> CfgUnionBoss();
    [[nodiscard]] static std::shared_ptr<JCMilitaryRankBuff> CfgMilitaryRankBuff();
    [[nodiscard]] static std::shared_ptr<JCStageDefense> CfgStageDefense();
    [[nodiscard]] static std::shared_ptr<JCStageLevel> CfgStageLevel();
    [[nodiscard]] static std::shared_ptr<JCStageBoss> CfgStageBoss();
    [[nodiscard]] static std::shared_ptr<JCStageTemplate> CfgStageTemplate();
    [[nodiscard]] static std::shared_ptr<JCHeroEquipBase> CfgEquipBase();
    [[nodiscard]] static std::shared_ptr<JCHeroEquipSpecial> CfgEquipSpecial();
    [[nodiscard]] static std::shared_ptr<JCHeroEquipSpecialLv> CfgEquipSpecialLv();
    [[nodiscard]] static std::shared_ptr<JCSuperWeapon> CfgSuperWeapon();
    [[nodiscard]] static std::shared_ptr<JCSuperTrap> CfgSuperTrap();

    // ---- row look-ups (never null unless said so) ----

    /// The unit row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCUnitData> GetUnitData(int32_t id);
    /// The first hero row of `id` in the table's row list; null when none.
    [[nodiscard]] static std::shared_ptr<const JCHeroData> GetHeroData(int32_t id);
    /// The building row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCBuildingData> GetBuildingData(int32_t id);
    /// The city-building row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCBuildingData> GetCityBuildData(int32_t id);
    /// The bullet row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCBulletData> GetBulletData(int32_t id);
    /// The first skill row of `id` at `level` in file order; null when none.
    [[nodiscard]] static std::shared_ptr<const JCSkillData> GetSkillData(int32_t id, int32_t level);
    /// The buff row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCBuffData> GetBuffData(int32_t id);
    /// The talent buff row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCBuffData> GetTalentBuffData(int32_t id);
    /// The weapon row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCWeaponData> GetWeaponData(int32_t id);
    /// The hero card row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCHeroCardData> GetHeroCardData(int32_t id);
    /// The medal row of `id`; null when absent.
    [[nodiscard]] static std::shared_ptr<const JCMedalData> GetMedalData(int32_t id);
    /// The hero card ability row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCHeroCardAbilityData> GetHeroCardAbilityData(int32_t id);
    /// The effect row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCEffectData> GetEffectData(int32_t id);
    /// The hero talent row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCHeroTalentData> GetHeroTalentData(int32_t id);
    /// The skill object row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCSkillObjectData> GetSkillObject(int32_t id);
    /// The military-rank buff row of `id`; fails when absent.
    [[nodiscard]] static std::shared_ptr<const JCMilitaryRankBuffData> GetMilitaryRankBuffData(int32_t id);
    /// The alliance boss row of `group` at `level`; null when either is absent.
    [[nodiscard]] static std::shared_ptr<const JCUnionBossData> GetBossData(int32_t group, int32_t level);
    /// The art resource row of `id`; fails with "Not Find Art_Resourece By Id:<id>" (sic) when absent.
    [[nodiscard]] static std::shared_ptr<const JCArtEffectData> GetResCfg(int32_t id);

    // ---- bullet resources ----

    /// The bullet's flight style; fails for an absent bullet.
    [[nodiscard]] static BulletFlyStyle GetBulletFlyStyle(int32_t bulletId);
    /// The art resource of the bullet's `bulletResId`; fails for an absent bullet or resource.
    [[nodiscard]] static std::shared_ptr<const JCArtEffectData> GetBulletResCfg(int32_t bulletId);
    /// The bullet's `hitResId`; 0 for an absent bullet.
    [[nodiscard]] static int32_t GetHitResByBulletId(int32_t bulletId);
    /// The bullet's `trailResId`; fails for an absent bullet.
    [[nodiscard]] static int32_t GetTrailResByBulletId(int32_t bulletId);
    /// The bullet's `splashResId`; 0 for an absent bullet.
    [[nodiscard]] static int32_t GetShootResByBulletId(int32_t bulletId);

    // ---- mappers ----

    /// Wall for item 17; else by `air`: below 1 Doctor for a healer (None otherwise), 1
    /// AirForce, above 1 AirForceAuto.
    [[nodiscard]] static ItemSpecial GetItemSpecial(int32_t itemId, int32_t air, bool heal);
    /// Bit 0 for land targets, bit 1 for air targets.
    [[nodiscard]] static ItemToLandAir GetItemToLandAir(bool canTargetLand, bool canTargetAir);

    // ---- item property records and unit sprite data ----

    /// The sprite columns of each facing for one number of facings: v >= 0 column v, -v column
    /// v mirrored, 99 column 0 mirrored.
    using TowardList = FixedList<int8_t, 126>;

    /// `Config::GetItem`: the item property record of an item id; null when there is none.
    [[nodiscard]] static std::shared_ptr<Item> GetItem(int32_t itemId);
    /// Builds the facing lists and the degrees per facing of 16, 32 and 64 facings; once.
    static void Init();
    /// True once Init has run.
    [[nodiscard]] static bool inited();
    /// The parsed sprite data by item id (and the extra turret entry 350).
    [[nodiscard]] static const std::unordered_map<int32_t, UnitECSData>& UnitStatePool();
    /// The facing lists by number of facings (filled by Init).
    [[nodiscard]] static const std::unordered_map<int32_t, TowardList>& TowardsPool();
    /// Degrees per facing by number of facings (filled by Init).
    [[nodiscard]] static const std::unordered_map<int32_t, float>& AngleOfPerTowardPool();
    /// Parses and stores the sprite data of an item unless it is stored already or has no
    /// record; item 10 also stores the turret's shoot ring under 350.
    static void TryParseUnitECSData(int32_t itemId);
    /// Forgets the stored data of an item id (nothing when absent).
    static void RemoveUnitECSData(int32_t itemId);
    /// (states, sprites, frames) of an item: every state and child state, a state without
    /// frames counting one frame.
    [[nodiscard]] static std::tuple<int32_t, int32_t, int32_t> GetUnitCount(const Item& itemConfig);
    /// Fills the sprites of one state: a building's state and each child state, else the state alone.
    static void ParseStateSprite(UnitECSData& data, const Item& item, const STATE_DATA& state, int32_t stateKey);
    /// Fills one sprite from a state: its clips (one for a still image), frame count, display
    /// type and offset.
    static void ParseStateSpriteFrame(UnitECSData& data, const Item& item, const STATE_DATA& state, int32_t stateKey,
                                      int32_t spriteIndex, ItemType itemType);
    /// How a state of an item is drawn, by its frames and the item's loop length.
    [[nodiscard]] static ItemSprite_DisplayType GetStateSpriteDisplayType(const Item& item, const STATE_DATA& state);
    /// Appends the item's shoot points (offset by its "static" state) in map units.
    static void ParseShootPoints(UnitECSData& data, const Item& item);
    /// The shoot ring of an item in its own pixels, one point per facing, starting at -45
    /// degrees; empty without radii or loop length. Raises ConfigKeyNotFound without a record.
    [[nodiscard]] static std::vector<eng::Vector2> GetUnitShootPosition(int32_t itemId);
    /// Appends a shoot ring of `towards` points around `shoot` with `radius`, in map units.
    static void FillUnitShootPosition(UnitECSData& data, IntVec2 radius, IntVec2 shoot, int32_t towards);
    /// The facings and animation rows of an item; raises ConfigKeyNotFound without a record.
    [[nodiscard]] static AnimationArgs GetAnimationArgs(int32_t itemId);
    /// Seconds per animation frame: 1/3 for buildings, 1/7 for the others (sic: "Ge").
    [[nodiscard]] static float GeItemFpsTime(int32_t itemId);
};

}  // namespace wendle
