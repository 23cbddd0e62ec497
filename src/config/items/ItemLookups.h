// What item display asks of the feature managers above the config layer, and the models they answer with.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/items/fwd.h"
#include "config/tables/fwd.h"
#include "engine/math/Vector3.h"

namespace eng {
struct Texture;
}

namespace wendle {

struct JCShopData;

/// A feature model of an item (an owned item, a unit, a weapon) as item display reads it.
/// The managers that own such models answer with their own objects through this face.
class ItemModel {
public:
    ItemModel() = default;
    ItemModel(const ItemModel&) = default;
    ItemModel& operator=(const ItemModel&) = default;
    virtual ~ItemModel() = default;

    /// The localized name.
    [[nodiscard]] virtual std::string Name() const { return {}; }
    /// The localized description.
    [[nodiscard]] virtual std::string Des() const { return {}; }
    /// The icon picture name.
    [[nodiscard]] virtual std::string Icon() const { return {}; }
    /// The asset folder of the icon.
    [[nodiscard]] virtual std::string IconRoot() const { return {}; }
    /// A weapon's attribute text at a level and quality; empty for a weapon without an ability.
    [[nodiscard]] virtual std::string GetShowAttrStr(int32_t level, int32_t quality) const {
        (void)level;
        (void)quality;
        return {};
    }
};

/// A hero-card view made from a reward item, as the item texts and the card pop-up read it.
class HeroCardModel {
public:
    HeroCardModel() = default;
    HeroCardModel(const HeroCardModel&) = default;
    HeroCardModel& operator=(const HeroCardModel&) = default;
    virtual ~HeroCardModel() = default;

    /// The text of "heroweapontarget_{0}" with the card's id.
    [[nodiscard]] virtual std::string TargetDesc() const { return {}; }
    /// The card's description lines.
    [[nodiscard]] virtual std::vector<std::string> Desc() const { return {}; }
    /// The card's 64-bit id (the card type for a card made from a reward).
    [[nodiscard]] virtual int64_t ID() const { return 0; }
    /// The copies owned; 0 without server data.
    [[nodiscard]] virtual int64_t Count() const { return 0; }
    [[nodiscard]] virtual int32_t Level() const { return 0; }
    [[nodiscard]] virtual bool IsMaxLevel() const { return false; }
    /// An upgrade is allowed now.
    [[nodiscard]] virtual bool IsCanUpgrade() const { return false; }
    /// Card group 1, or no config row.
    [[nodiscard]] virtual bool isLeft() const { return true; }
    /// Card group 2.
    [[nodiscard]] virtual bool isRight() const { return false; }
    /// Card group 3.
    [[nodiscard]] virtual bool isAllRound() const { return false; }
    /// The number of the card's abilities; 1 without config.
    [[nodiscard]] virtual int32_t targetCount() const { return 1; }
    [[nodiscard]] virtual std::string Icon() const { return {}; }
    [[nodiscard]] virtual std::string IconRoot() const { return {}; }
    [[nodiscard]] virtual std::string TypeBgIcon() const { return {}; }
    [[nodiscard]] virtual std::string TypeBGIconRoot() const { return {}; }
    [[nodiscard]] virtual std::string TypeIcon() const { return {}; }
    [[nodiscard]] virtual std::string TypeIcon2() const { return {}; }
    [[nodiscard]] virtual std::string TypeIconRoot() const { return {}; }
    /// The name with the level.
    [[nodiscard]] virtual std::string NameLv() const { return {}; }
};

/// One attribute line of an equipment piece.
struct HeroEquipAttrView {
    std::string name;      ///< the attribute's name
    std::string valueStr;  ///< its value as shown
};

/// One piece of hero equipment as the equipment pop-up reads it (`HeroEquipData`); the
/// equipment manager fills it.
struct HeroEquipModel {
    int64_t ID = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t Quality = 0;
    int64_t EquipScore = 0;
    std::string ShowEquipScore;  ///< the score as shown
    std::string SuitName;
    bool IsHaveSuitSkill = false;  ///< its row names a suit skill
    std::string SuitSkillName;     ///< `SuitData.SkillName`
    std::string SuitSkillDesc;     ///< `SuitData.SkillDesc`
    bool SuitActive = false;
    bool IsWear = false;
    int32_t SuitWearCount = 0;
    std::string SuitStateInfo;
    std::vector<HeroEquipAttrView> BaseAttrText;  ///< the primary attributes
    std::vector<HeroEquipAttrView> UpAttrText;    ///< the secondary attributes
    bool IsPreviewData = false;
};

/// The world-map soldier row as item display reads it.
struct SlgSoldierView {
    std::string Name;     ///< the row's display name
    int32_t unit_id = 0;  ///< the unit the soldier row stands for
};

/// The hero config row as the hero records read it (`HeroMgr.GetHeroConfig`).
struct HeroConfigView {
    std::optional<std::string> name;  ///< the row's display name; none when the row has none
    int32_t quality = 0;              ///< hero quality, the key of the skill experience steps
    int32_t group = 0;                ///< unit group, the key of the battle group limits
    int32_t soundPack = 0;            ///< the hero's voice pack; below 1: no voice
};

/// The one place where config rows and item display reach the feature managers (props, units,
/// weapons, hero equipment, world-map soldiers, hero cards), the item pop-up and the icon
/// naming, all of which sit above this layer. The managers install a subclass at start-up; the
/// base answers "no model", no row and empty names, so every caller's fallback applies.
class ItemLookups {
public:
    ItemLookups() = default;
    ItemLookups(const ItemLookups&) = delete;
    ItemLookups& operator=(const ItemLookups&) = delete;
    virtual ~ItemLookups() = default;

    /// The installed look-ups, or the base ones when none are installed.
    [[nodiscard]] static ItemLookups& Current();
    /// Installs `lookups` (null goes back to the base ones). Global state: a reset removes them.
    static void Install(std::shared_ptr<ItemLookups> lookups);

    /// `PropMgr.GetOncePropData`: a new owned-item model of a prop id, or null.
    [[nodiscard]] virtual std::shared_ptr<ItemModel> GetOncePropData(int32_t typeId);
    /// `PropMgr.GetPropConfig`: the prop row the prop manager holds for a prop id, or null.
    [[nodiscard]] virtual std::shared_ptr<const JCPropData> GetPropConfig(int32_t typeId);
    /// `UnitMgr.GetOnceUnitData`: a new unit model of a unit type, or null.
    [[nodiscard]] virtual std::shared_ptr<ItemModel> GetOnceUnitData(int32_t typeId);
    /// `WeaponMgr.GetOnceWeaponData`: a new weapon model of a weapon type, or null.
    [[nodiscard]] virtual std::shared_ptr<ItemModel> GetOnceWeaponData(int32_t typeId);
    /// `HeroEquipMgr.GetHeroEquipCfg(cfgId).name`: the text key of an equipment row; none without a row.
    [[nodiscard]] virtual std::optional<std::string> GetHeroEquipCfgName(int32_t cfgId);
    /// `SlgUnitMgr.GetUnitConfig`: the world-map soldier row of a soldier type; none without a row.
    [[nodiscard]] virtual std::optional<SlgSoldierView> GetUnitConfig(int32_t typeId);
    /// `HeroCardData(item)`: the hero-card view of an item; null when no hero manager answers.
    [[nodiscard]] virtual std::shared_ptr<HeroCardModel> HeroCardData(const CItemData& item);
    /// `HeroEquipMgr.GetHeroEquipData`: the player's equipment piece of an id; null when none.
    [[nodiscard]] virtual std::shared_ptr<const HeroEquipModel> GetHeroEquipData(int64_t id);
    /// `HeroEquipForgeMgr.PartCount`: the pieces of a full suit.
    [[nodiscard]] virtual int32_t HeroEquipPartCount() { return 4; }
    /// `UIPopItem.ShowHeroCardDesc`: opens (or refreshes) the hero-card pop-up at a world position.
    virtual void ShowHeroCardDesc(eng::Vector3 worldPos, const std::shared_ptr<HeroCardModel>& data);
    /// `HeroMgr.GetHeroConfig`: the hero row of a hero id; none without a table or row.
    [[nodiscard]] virtual std::optional<HeroConfigView> GetHeroConfig(int32_t typeId);
    /// `UnitMgr.GetUnitConfig(unitId).soundPack`: the unit's voice pack; by default from the unit
    /// table, none without the row.
    [[nodiscard]] virtual std::optional<int32_t> GetUnitSoundPack(int32_t unitId);
    /// `HeroMgr.GetHeroRepairTime`: the repair duration in seconds of a hero at a level; by
    /// default the hero table's repair value at that level, 0 without a row.
    [[nodiscard]] virtual int64_t GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel);
    /// `JCHeroPack.SkillLevel`: the skill level reached with an amount of skill experience at a
    /// quality; 1 (no steps) when the hero pack table is not loaded.
    [[nodiscard]] virtual int32_t GetHeroSkillLevel(int32_t quality, int64_t expValue);
    /// `OresWarMgr.GetLevelFromArr`: the stronghold level of an ore-war area slot; 0 when the
    /// ore-war manager does not answer.
    [[nodiscard]] virtual int32_t GetLevelFromArr(int32_t page, int32_t hold, int32_t battleGroupType);
    /// `StoreMgr.GetServerShopDataByID`: the localized title of the store goods row of an id
    /// among the goods the server offers; none without such a row.
    [[nodiscard]] virtual std::optional<std::string> GetServerShopTitleByID(int32_t id);
    /// `Util.GetPaintNameFromType`: the icon picture name of an item kind and id; by default the
    /// installed icon naming, empty without it.
    [[nodiscard]] virtual std::string GetPaintNameFromType(int32_t type, int32_t id);
    /// `Util.GetPathRootFromType`: the asset folder of that picture; by default the installed
    /// icon naming, empty without it.
    [[nodiscard]] virtual std::string GetPathRootFromType(int32_t type, int32_t id);
    /// `PListSpriteConst.GetEffectPlist`: the first effect sprite sheet holding the sprite of
    /// string key `pathKey`; 0 when none does (and until the battle world answers).
    [[nodiscard]] virtual int32_t GetEffectPlist(int32_t pathKey);
    /// `new HeroSlgData(row)`: the world-map model of a hero made from its world-map row; null
    /// when no hero layer answers.
    [[nodiscard]] virtual std::shared_ptr<HeroSlgData> CreateHeroSlgData(const JCSlgHeroData& row);
    /// `StoreMgr.GetDiscountsPrice`: the step of an offer's `discounts` ladder for the player's
    /// purchases of it so far (the last step once they pass the ladder); the base, knowing no
    /// purchases, gives the first step, and 0 for an empty ladder.
    [[nodiscard]] virtual int32_t GetDiscountsPrice(const JCShopData& config);
    /// `PListSpriteConst.building_destroyed_{n}` (n = 1, 2, 3): the sprite key of a destroyed-
    /// building overlay; 0 until the battle world answers.
    [[nodiscard]] virtual int32_t GetBuildingDestroyedSprite(int32_t n);
    /// `MapDefine.Map.GetTurretUnitIdByBuildingId`: the config id and 1-based level of the turret
    /// unit the current map mounts on a turret building instance; (0, 0) without a map.
    [[nodiscard]] virtual std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t bid);
    /// `BattleMgr.GetHeroStar`: the star of a hero instance of the current battle's attacking or
    /// defending side; 1 for an instance the battle does not know (and without a battle).
    [[nodiscard]] virtual int32_t GetHeroStar(int64_t instanceId, bool isAttacker);
    /// `BattleMgr.GetHeroIsUnlockSecondTalent`: that hero instance has a spare talent; false for
    /// an unknown instance (and without a battle).
    [[nodiscard]] virtual bool GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker);
    // ---- the item and reward helpers (`Util`): the feature managers' rows it reads, and the
    // icon naming it installs for the base answers above.
    /// `UnitMgr.GetUnitConfig(typeId).id`: the unit row id of a unit type; none without a row.
    [[nodiscard]] virtual std::optional<int32_t> GetUnitConfigId(int32_t typeId);
    /// `MedalMgr.GetMedalData(medalId).Icon`: the icon name of a medal; none without a row.
    [[nodiscard]] virtual std::optional<std::string> GetMedalIcon(int32_t medalId);
    /// `HeroEquipMgr.GetHeroEquipCfg(cfgId)`'s extra text `icon`; none without a row.
    [[nodiscard]] virtual std::optional<std::string> GetHeroEquipCfgIcon(int32_t cfgId);
    /// An icon naming of an item kind and id.
    using IconNamingFn = std::function<std::string(int32_t type, int32_t id)>;
    /// Installs (empty functions remove) the icon naming the base GetPaintNameFromType and
    /// GetPathRootFromType answer with. Global state: a reset removes it.
    static void InstallIconNaming(IconNamingFn paintName, IconNamingFn pathRoot);
    /// The text of the time elapsed since a server time, as the battle logs show it.
    using ElapsedTextFn = std::function<std::string(int64_t time)>;
    /// Installs (an empty function removes) the elapsed-time text the base GetDOrMShow answers
    /// with. Global state: a reset removes it.
    static void InstallDOrMShow(ElapsedTextFn text);

    /// `ResUtility.ReadAssestBytes(path, false)`: the bytes of a file shipped with the
    /// application (the legacy config files); none until the resources layer answers.
    [[nodiscard]] virtual std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path);
    /// `Application.systemLanguage`: the name of the device's system language ("English",
    /// "ChineseSimplified", "ChineseTraditional", ...); "English" until the localisation layer answers.
    [[nodiscard]] virtual std::string GetSystemLanguage();
    /// `ResourceManager.Load` of a texture by its asset path (the sprite states of the game
    /// property file); null until the resources layer answers, as for a missing texture.
    [[nodiscard]] virtual std::shared_ptr<eng::Texture> LoadTexture(std::string_view path);

    // The own player and the date texts, as the server records read them.
    /// `PlayerInfo.PlayerId`: the own player's id; 0 until the player layer answers.
    [[nodiscard]] virtual int64_t GetPlayerId();
    /// `Util.GetDOrMShow`: the text of the time elapsed since a server time in seconds, as the
    /// battle logs show it; empty until the utility layer installs its text (InstallDOrMShow).
    [[nodiscard]] virtual std::string GetDOrMShow(int64_t time);
};

}  // namespace wendle
