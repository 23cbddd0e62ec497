// Locations of the config assets in the asset package.
#pragma once

#include <string_view>

namespace wendle {

/// The folder of every config asset in the package; the tool packs them there.
inline constexpr std::string_view kConfigAssetFolder = "Assets/ArtResources/Configs/JsonConfig/";

/// The config asset locations that the loader and the name-file loader use.
struct JsonConfigPath {
    /// The location through which the loader finds the config bundle.
    static constexpr std::string_view JCRootPath = "Assets/ArtResources/Configs/JsonConfig/building.json";
    // Same text as JCRootPath, so this one asset serves both as a table location and as the way to
    // the bundle; if building.json is renamed or moved, both constants have to change together.
    // Each path below is a full literal that repeats kConfigAssetFolder instead of being built
    // from it, so changing the folder constant alone moves none of them.
    static constexpr std::string_view JCBuilding = "Assets/ArtResources/Configs/JsonConfig/building.json";
    // The folder part is 39 characters, so substr(39) of this path gives "bullet.json", and
    // dropping the 5 characters of ".json" leaves "bullet", the same form as the asset name in a
    // ConfigRegistryRow.
    static constexpr std::string_view JCBullet = "Assets/ArtResources/Configs/JsonConfig/bullet.json";
    static constexpr std::string_view JCCityBuilding = "Assets/ArtResources/Configs/JsonConfig/city_building.json";
    static constexpr std::string_view JCGroup = "Assets/ArtResources/Configs/JsonConfig/group.json";
    static constexpr std::string_view JCHero = "Assets/ArtResources/Configs/JsonConfig/hero.json";
    // "levelbreak" is one word in the file name though the constant capitalises both parts; a path
    // derived from the constant's name would give hero_level_break.json and miss the asset.
    static constexpr std::string_view JCHeroLevelBreak = "Assets/ArtResources/Configs/JsonConfig/hero_levelbreak.json";
    static constexpr std::string_view JCHeroTrainingSet =
        "Assets/ArtResources/Configs/JsonConfig/hero_training_set.json";
    // No underscore after "hero" here or in the next two paths, while hero_exp.json and
    // hero_pack.json have one. The spelling follows no single pattern, so copy it from the asset.
    static constexpr std::string_view JCHeroCard = "Assets/ArtResources/Configs/JsonConfig/herocard.json";
    static constexpr std::string_view JCHeroSkill = "Assets/ArtResources/Configs/JsonConfig/heroskill.json";
    static constexpr std::string_view JCHeroTalent = "Assets/ArtResources/Configs/JsonConfig/herotalent.json";
    static constexpr std::string_view JCHeroExp = "Assets/ArtResources/Configs/JsonConfig/hero_exp.json";
    static constexpr std::string_view JCHeroPack = "Assets/ArtResources/Configs/JsonConfig/hero_pack.json";
    static constexpr std::string_view JCLottery = "Assets/ArtResources/Configs/JsonConfig/lottery.json";
    static constexpr std::string_view JCMine = "Assets/ArtResources/Configs/JsonConfig/mine.json";
    static constexpr std::string_view JCProp = "Assets/ArtResources/Configs/JsonConfig/prop.json";
    static constexpr std::string_view JCQuest = "Assets/ArtResources/Configs/JsonConfig/quest.json";
    static constexpr std::string_view JCQuestChapter = "Assets/ArtResources/Configs/JsonConfig/quest_chapter.json";
    static constexpr std::string_view JCShop = "Assets/ArtResources/Configs/JsonConfig/shop.json";
    static constexpr std::string_view JCUnit = "Assets/ArtResources/Configs/JsonConfig/unit.json";
    static constexpr std::string_view JCWeapon = "Assets/ArtResources/Configs/JsonConfig/weapon.json";
    static constexpr std::string_view JCStore = "Assets/ArtResources/Configs/JsonConfig/store.json";
    // The file stem shares nothing with the constant's name: look for art_resource, not effect,
    // when tracing this table to its asset.
    static constexpr std::string_view JCEffect = "Assets/ArtResources/Configs/JsonConfig/art_resource.json";
    static constexpr std::string_view JCRankReward = "Assets/ArtResources/Configs/JsonConfig/rank_reward.json";
    static constexpr std::string_view JCPVEStage = "Assets/ArtResources/Configs/JsonConfig/pve_stage.json";
    static constexpr std::string_view JCActive = "Assets/ArtResources/Configs/JsonConfig/activity.json";
    static constexpr std::string_view JCDrop = "Assets/ArtResources/Configs/JsonConfig/drop.json";
    static constexpr std::string_view JCPVEDefense = "Assets/ArtResources/Configs/JsonConfig/pve_defense.json";
    // "normal" is also the start of normal_login.json, so a lookup by prefix could take either
    // file; compare the whole path or include the extension.
    static constexpr std::string_view JCNormal = "Assets/ArtResources/Configs/JsonConfig/normal.json";
    static constexpr std::string_view JCNormalLogin = "Assets/ArtResources/Configs/JsonConfig/normal_login.json";
    static constexpr std::string_view JCCalendarRewards =
        "Assets/ArtResources/Configs/JsonConfig/calendar_rewards.json";
    // The three name paths repeat kNameFileZhCN, kNameFileZhTW and kNameFileEnUS of JCManager as
    // separate literals, so an edit to one set has to be made in the other. The capitals in the
    // language suffix count, since string_view compares by exact bytes.
    static constexpr std::string_view JCNameCN = "Assets/ArtResources/Configs/JsonConfig/name_zh_CN.json";
    static constexpr std::string_view JCNameTW = "Assets/ArtResources/Configs/JsonConfig/name_zh_TW.json";
    static constexpr std::string_view JCNameUS = "Assets/ArtResources/Configs/JsonConfig/name_en_US.json";
    static constexpr std::string_view JCBuff = "Assets/ArtResources/Configs/JsonConfig/buff.json";
    // A bare "skill.json" is also the ending of heroskill.json; a suffix match needs the leading
    // slash to tell them apart.
    static constexpr std::string_view JCSkill = "Assets/ArtResources/Configs/JsonConfig/skill.json";
    static constexpr std::string_view JCOnlineGiftPack = "Assets/ArtResources/Configs/JsonConfig/online_gift_pack.json";
    static constexpr std::string_view JCHeroStar = "Assets/ArtResources/Configs/JsonConfig/hero_star.json";
    static constexpr std::string_view JCBoomAction = "Assets/ArtResources/Configs/JsonConfig/boom_action.json";
    static constexpr std::string_view JCBandit = "Assets/ArtResources/Configs/JsonConfig/bandit.json";
    // Distinct from store.json and union_store.json, although all three paths end in "store.json".
    static constexpr std::string_view JCRegularstore = "Assets/ArtResources/Configs/JsonConfig/regularstore.json";
    static constexpr std::string_view JCTopRank = "Assets/ArtResources/Configs/JsonConfig/toprank.json";
    static constexpr std::string_view JCNianBeastLevelup =
        "Assets/ArtResources/Configs/JsonConfig/nian_beast_levelup.json";
    // The file stem keeps the "hero" that the constant drops, and it extends that of
    // herotalent.json, which is a separate asset.
    static constexpr std::string_view JCTalentBuff = "Assets/ArtResources/Configs/JsonConfig/herotalentbuff.json";
    static constexpr std::string_view JCSuperWeapon = "Assets/ArtResources/Configs/JsonConfig/super_weapon.json";
    static constexpr std::string_view JCSlgWorldBattleRewards =
        "Assets/ArtResources/Configs/JsonConfig/slg_worldbattle_rewards.json";
    // From here to the end, the JCAlliance constants map to files that start with "union_";
    // searching the asset names for "alliance" finds none of them.
    static constexpr std::string_view JCAllianceCenter =
        "Assets/ArtResources/Configs/JsonConfig/union_command_center.json";
    static constexpr std::string_view JCAllianceCity = "Assets/ArtResources/Configs/JsonConfig/union_city_inits.json";
    static constexpr std::string_view JCAllianceConfig = "Assets/ArtResources/Configs/JsonConfig/union_config.json";
    static constexpr std::string_view JCAllianceGift = "Assets/ArtResources/Configs/JsonConfig/union_gift.json";
    // The "mining_" part appears only in the file name, here and in the stronghold path below.
    static constexpr std::string_view JCAllianceArea = "Assets/ArtResources/Configs/JsonConfig/union_mining_area.json";
    static constexpr std::string_view JCAllianceStrongHold =
        "Assets/ArtResources/Configs/JsonConfig/union_mining_stronghold.json";
    static constexpr std::string_view JCAllianceTower = "Assets/ArtResources/Configs/JsonConfig/union_radio_tower.json";
    // The capital L inside the constant has no counterpart in the path, where "satellite" is one
    // lowercase word.
    static constexpr std::string_view JCAllianceSatelLite =
        "Assets/ArtResources/Configs/JsonConfig/union_satellite.json";
    static constexpr std::string_view JCAllianceStore = "Assets/ArtResources/Configs/JsonConfig/union_store.json";
    static constexpr std::string_view JCAllianceWorShip = "Assets/ArtResources/Configs/JsonConfig/union_worship.json";
};

}  // namespace wendle
