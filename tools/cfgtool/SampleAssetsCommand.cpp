// Sample assets: made by this tool, so the headless package needs no picture or sound from elsewhere.
#include "SampleAssetsCommand.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/Files.h"
#include "engine/codec/Picture.h"

namespace wendle::cfgtool {
namespace {

namespace fs = std::filesystem;

// The backgrounds: the tutorial's (0), the own base's (1) and the arena rival's (2).
constexpr const char* kMapPictures[] = {"Assets/ArtResources/Textures/FullTextures/Map/map_0",
                                        "Assets/ArtResources/Textures/FullTextures/Map/map_1",
                                        "Assets/ArtResources/Textures/FullTextures/Map/map_2"};
// The textures the maps' sprites load: the shared building atlas, the atlases of the sprite sheets,
// the pictures of the walkers' and the units' initial states, and the world map's object pictures.
constexpr const char* kSpritePictures[] = {
    "Assets/AbRes/images/building.png", "Assets/AbRes/images/plist_unit.png",
    "Assets/AbRes/images/plist_unit_bottom.png", "Assets/AbRes/images/plist_building_bottom.png",
    "Assets/AbRes/images/plist_effect.png", "Assets/AbRes/images/plist_effect_bottom.png",
    "Assets/AbRes/images/plist_effect_extra.png", "Assets/AbRes/images/unit_300.png",
    "Assets/AbRes/images/unit_301.png",
    // the battle's preloaded atlases
    "Assets/AbRes/images/activity.png", "Assets/AbRes/images/air.png", "Assets/AbRes/images/units.png",
    "Assets/AbRes/images/heroes1.png", "Assets/AbRes/images/heroes2.png", "Assets/AbRes/images/heroes3.png",
    "Assets/AbRes/images/heroes4.png", "Assets/AbRes/images/heroes5.png",
    // the pictures of the buildings the battle places
    "Assets/AbRes/images/building_1.png", "Assets/AbRes/images/building_2.png", "Assets/AbRes/images/building_9.png",
    // the base-ui road's base centre, infantry factory, mine factory, wall and battle lab
    "Assets/AbRes/images/building_14.png", "Assets/AbRes/images/building_29.png", "Assets/AbRes/images/building_5.png",
    "Assets/AbRes/images/building_17.png", "Assets/AbRes/images/building_31.png",
    // the alliance-war road's radio tower
    "Assets/AbRes/images/building_28.png",
    // and the pictures of its dialogs and of the factory's map tip
    "Assets/ArtResources/Textures/Icons/Building/basecenter_lv4.png",
    "Assets/ArtResources/Textures/Icons/Unit/uniticon_1", "Assets/ArtResources/Textures/Icons/Unit/uniticon_301",
    // the defence-edit road's second unit's cell icon
    "Assets/ArtResources/Textures/Icons/Unit/uniticon_300", "Assets/ArtResources/Textures/Atlas/Map/buildingIcon0_000",
    // the battle lab's map tip, its research list's building picture and its research's unit icon
    "Assets/ArtResources/Textures/Atlas/Map/buildingIcon1_000",
    "Assets/ArtResources/Textures/Icons/Building/battlelab_lv0.png",
    // the base-build road's infantry factory and weapon center cards in the store, and the wall the base centre's
    // information dialog lists among the buildings its next level allows more of
    "Assets/ArtResources/Textures/Icons/Building/infantryfactory_lv0.png",
    "Assets/ArtResources/Textures/Icons/Building/weaponcenter_lv1.png",
    "Assets/ArtResources/Textures/Icons/Building/wall_lv1.png", "Assets/ArtResources/Textures/Icons/Unit/uniticon_302",
    // the world map's city, resource-point and creep pictures
    "Assets/ArtResources/Textures/Atlas/Slg/city_icon", "Assets/ArtResources/Textures/Atlas/Slg/res_icon_1",
    "Assets/ArtResources/Textures/Atlas/SlgCreep/enemy_icon",
    // the system-city pop-up's picture of a level-3 city
    "Assets/ArtResources/Textures/Atlas/Slg/slg_cz2.png",
    // the weapon center's building, weapon cards and draw cards
    "Assets/AbRes/images/building_42.png", "Assets/ArtResources/Textures/Atlas/Weapon/wuqizhongxin_tu4101",
    "Assets/ArtResources/Textures/Atlas/Weapon/wuqizhongxin_tu4102",
    "Assets/ArtResources/Textures/Atlas/Weapon/wuqizhongxin_tu4103",
    "Assets/ArtResources/Textures/Atlas/Weapon/wuqizhongxin_tu4201", "Assets/ArtResources/Textures/Atlas/Card/card4101",
    "Assets/ArtResources/Textures/Atlas/Card/card4102", "Assets/ArtResources/Textures/Atlas/Card/card4103",
    "Assets/ArtResources/Textures/Atlas/Card/card4104", "Assets/ArtResources/Textures/Atlas/Card/card4105",
    // the backpack road's item, card, quality and resource pictures
    "Assets/ArtResources/Textures/Atlas/Card/card4106", "Assets/ArtResources/Textures/Atlas/Card/card4107",
    "Assets/ArtResources/Textures/Atlas/Card/card4108", "Assets/ArtResources/Textures/Atlas/Card/card4109",
    "Assets/ArtResources/Textures/Atlas/Common/10000", "Assets/ArtResources/Textures/Atlas/Common/12001",
    "Assets/ArtResources/Textures/Atlas/Common/12002", "Assets/ArtResources/Textures/Atlas/Common/12003",
    "Assets/ArtResources/Textures/Atlas/Common/17001", "Assets/ArtResources/Textures/Atlas/Common/pz_icon_01",
    "Assets/ArtResources/Textures/Atlas/Common/pz_icon_02", "Assets/ArtResources/Textures/Atlas/Common/pz_icon_03",
    "Assets/ArtResources/Textures/Atlas/Common/pz_icon_04", "Assets/ArtResources/Textures/Atlas/Common/oil",
    "Assets/ArtResources/Textures/Atlas/Common/coin", "Assets/ArtResources/Textures/Atlas/Common/icon_uranium",
    "Assets/ArtResources/Textures/Atlas/Backpack/ui_beibao_pinzhi_bg_grey",
    "Assets/ArtResources/Textures/Atlas/Backpack/ui_beibao_pinzhi_bg_green",
    "Assets/ArtResources/Textures/Atlas/Backpack/ui_beibao_pinzhi_bg_blue",
    "Assets/ArtResources/Textures/Atlas/Backpack/ui_beibao_pinzhi_bg_purple",
    "Assets/ArtResources/Textures/Atlas/Backpack/ui_beibao_pinzhi_bg_orange",
    "Assets/ArtResources/Textures/Atlas/Backpack/ui_beibao_pinzhi_bg_red",
    // the battle control screen's reinforcement cell and its all-in and auto buttons (in English)
    "Assets/ArtResources/Textures/Icons/Common/daily7", "Assets/ArtResources/Textures/Atlas/Battle2/ccbpng_all_in1",
    "Assets/ArtResources/Textures/Atlas/Battle2/ccbpng_all_out1",
    "Assets/ArtResources/Textures/Atlas/Battle2/ccbpng_auto_on1",
    "Assets/ArtResources/Textures/Atlas/Battle2/ccbpng_auto_off1",
    // the alliance road's command centre on the alliance dialog's city tab
    "Assets/ArtResources/Textures/Icons/Building/basecenter_lv3",
    // the payment road's charge packs
    "Assets/ArtResources/Textures/Atlas/Charge/big_7en", "Assets/ArtResources/Textures/Atlas/Charge/big_8en",
    // the military rank dialog's rank icon
    "Assets/ArtResources/Textures/Atlas/Vip/vip_level_1",
    // the bandits road's token tabs, bandit pictures and button pictures
    "Assets/ArtResources/Textures/Atlas/Bandit/bandit_prop_17101_EN",
    "Assets/ArtResources/Textures/Atlas/Bandit/bandit_prop_17102_EN",
    "Assets/ArtResources/Textures/Atlas/Bandit/bandit_prop_17103_EN",
    "Assets/ArtResources/Textures/Atlas/Bandit/bandit_icon_17101_EN",
    "Assets/ArtResources/Textures/Atlas/Bandit/bandit_icon_17102_EN",
    "Assets/ArtResources/Textures/Atlas/Bandit/bandit_icon_17103_EN",
    "Assets/ArtResources/Textures/Atlas/Common/btn_01", "Assets/ArtResources/Textures/Atlas/Common/btn_02",
    "Assets/ArtResources/Textures/Atlas/Common/btn_03", "Assets/ArtResources/Textures/Atlas/Common/btn_05",
    // the hall quest icon's two button pictures
    "Assets/ArtResources/Textures/Atlas/Quest/ui_da_rw_bg03", "Assets/ArtResources/Textures/Atlas/Quest/ui_da_rw_bg03s",
    // the ore-war road's strongholds of both wars, and its ranking's medals and alliance flags, with the arena road's
    // flag
    "Assets/ArtResources/Textures/Atlas/Activity/oreswar1", "Assets/ArtResources/Textures/Atlas/Activity/oreswar2",
    "Assets/ArtResources/Textures/Atlas/Activity/oreswar3",
    "Assets/ArtResources/Textures/Atlas/Activity/oreswar1_global",
    "Assets/ArtResources/Textures/Atlas/Activity/oreswar2_global",
    "Assets/ArtResources/Textures/Atlas/Activity/oreswar3_global", "Assets/ArtResources/Textures/Atlas/Hall/rank_1",
    "Assets/ArtResources/Textures/Atlas/Hall/rank_2", "Assets/ArtResources/Textures/Atlas/Hall/rank_3",
    "Assets/ArtResources/Textures/Icons/Common/u_f2", "Assets/ArtResources/Textures/Icons/Common/u_f3",
    "Assets/ArtResources/Textures/Icons/Common/u_f5", "Assets/ArtResources/Textures/Icons/Common/u_f7",
    "Assets/ArtResources/Textures/Icons/Common/u_f12",
    // the sea map's tiles, water, waves and islands, its markers' head icons and the boss glow, and a flag
    "Assets/ArtResources/Textures/Atlas/world_map/map_grid_sea", "Assets/ArtResources/Textures/Atlas/world_map/water",
    "Assets/ArtResources/Textures/Atlas/world_map/wave", "Assets/ArtResources/Textures/Atlas/world_map/island_bg0",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg1",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg2",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg3",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg4",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg5",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg6",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg7",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg8",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg9",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg10",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg11",
    "Assets/ArtResources/Textures/Atlas/world_map/island_bg12", "Assets/ArtResources/Textures/Atlas/world_map/head_my",
    "Assets/ArtResources/Textures/Atlas/world_map/head_who", "Assets/ArtResources/Textures/Atlas/world_map/head_enemy",
    "Assets/ArtResources/Textures/Atlas/world_map/head_ores_war",
    "Assets/ArtResources/Textures/Atlas/world_map/head_boss",
    "Assets/ArtResources/Textures/Atlas/world_map/head_boss_effect", "Assets/ArtResources/Textures/Icons/Common/u_f105",
    // the world-map search panel's monster and boss kind pictures
    "Assets/ArtResources/Textures/Atlas/SlgCreep/yg_a_08", "Assets/ArtResources/Textures/Atlas/SlgCreep/yg_b_05",
    // the world overview's system-city markers, which the mini map's frame opens on the world-map HUD road
    "Assets/ArtResources/Textures/Atlas/SlgThumbnail/city_icon",
    // the campaign road's war store currency and its repair play's mission pictures
    "Assets/ArtResources/Textures/Icons/Item/item_18000", "Assets/ArtResources/Textures/Atlas/Campaign/fix_bg",
    "Assets/ArtResources/Textures/Atlas/Campaign/fix_icon",
    // the campaign-plays road's dispatch task picture
    "Assets/ArtResources/Textures/Atlas/Bandit/task_icon",
    // the hero-features road's medal, draw and forge pictures
    "Assets/ArtResources/Textures/Atlas/HeroEquip/ui_equip_show_0_1",
    "Assets/ArtResources/Textures/Atlas/Medal/ui_xz_bg_01", "Assets/ArtResources/Textures/Atlas/Medal/ui_xz_pz_zi",
    "Assets/ArtResources/Textures/Icons/Item/item_1205", "Assets/ArtResources/Textures/Icons/Item/item_16001",
    "Assets/ArtResources/Textures/Icons/Item/item_16002", "Assets/ArtResources/Textures/Icons/Item/item_16011",
    "Assets/ArtResources/Textures/Icons/Item/item_16012", "Assets/ArtResources/Textures/Icons/Item/item_30001",
    "Assets/ArtResources/Textures/Icons/Item/medal_501",
    // the home-base road's second medal tab: its blue and green quality titles and the medal 502's icon
    "Assets/ArtResources/Textures/Atlas/Medal/ui_xz_pz_lan", "Assets/ArtResources/Textures/Atlas/Medal/ui_xz_pz_lv",
    "Assets/ArtResources/Textures/Icons/Item/medal_502",
    // the activity list's level-reward, pay-event, limited-store and arena buttons
    "Assets/ArtResources/Textures/Atlas/Freecenter/ActIcon_20002",
    "Assets/ArtResources/Textures/Atlas/Freecenter/ActIcon_10010",
    "Assets/ArtResources/Textures/Atlas/Freecenter/ActIcon_10001",
    "Assets/ArtResources/Textures/Atlas/Freecenter/ActIcon_1001",
    // the event-gifts road's purple wish art
    "Assets/ArtResources/Textures/FullTextures/PurpleWish/ui_czqy_bg_xmas",
    "Assets/ArtResources/Textures/Atlas/PurpleWish/ui_czqy_jl_xmas",
    "Assets/ArtResources/Textures/Atlas/PurpleWish/ui_czqy_zf_xmas",
    "Assets/ArtResources/Textures/Atlas/PurpleWish/ui_czqy_lwbg_xmas",
    "Assets/ArtResources/Textures/Atlas/PurpleWish/ui_czqy_lw_xmas",
    // the ranking-event road's offer banner
    "Assets/ArtResources/Textures/Icons/TriggerGift/trigger_gift_supply",
    // the world-battle road's hub tabs and hunting item
    "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/chest_2",
    "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/ui_slg_xz_bg_01",
    "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/ui_slg_xz_bg_02",
    "Assets/ArtResources/Textures/Icons/Item/item_25207",
    // the hall's PvP activity button, which it shows again when the mini-game road leaves its map
    "Assets/ArtResources/Textures/Atlas/HallMain/icon_1001",
    // the hall road's limited hero entry, whose button shows that hero's picture
    "Assets/ArtResources/Textures/Atlas/Hero/hero_icon_6001",
    // the march set-up's soldier rows on the march road: the three kinds' icons, the class icon and the backgrounds
    "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_2001",
    "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_2003",
    "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_2006",
    "Assets/ArtResources/Textures/Atlas/SlgMain/slg_wuqizhongxin_bing.png",
    "Assets/ArtResources/Textures/Icons/Slg/slg_bg_01a", "Assets/ArtResources/Textures/Icons/Slg/slg_bg_02a",
    "Assets/ArtResources/Textures/Icons/Slg/slg_bg_03a",
    // the march road's queue slots (idle, out, home) and its battle report's icon
    "Assets/ArtResources/Textures/Atlas/Slg/ui_slg_dt_icon_stand",
    "Assets/ArtResources/Textures/Atlas/Slg/ui_slg_dt_icon_out",
    "Assets/ArtResources/Textures/Atlas/Slg/ui_slg_dt_icon_return",
    "Assets/ArtResources/Textures/Icons/Slg/ui_slg_tc_icon_03",
    // the march road's scout report, the second row its report list shows
    "Assets/ArtResources/Textures/Icons/Slg/ui_slg_tc_icon_02",
    // the hero rows the hero-recruit and hero-ui roads' lists show: quality frames, portraits and kind icons
    "Assets/ArtResources/Textures/Atlas/Common/yxjt_2", "Assets/ArtResources/Textures/Atlas/Common/yxjt_3",
    "Assets/ArtResources/Textures/Atlas/Common/yxjt_4", "Assets/ArtResources/Textures/Atlas/Hero/hero_icon_6002",
    "Assets/ArtResources/Textures/Atlas/Hero/hero_icon_6003", "Assets/ArtResources/Textures/Atlas/Hall/hero_feiji",
    "Assets/ArtResources/Textures/Atlas/Hall/hero_shibing", "Assets/ArtResources/Textures/Atlas/Hall/hero_tanke",
    // what the march road's battle report shows while it stays open: its banner, a reward item, the quality frame
    // under it and the creep's soldier icon
    "Assets/ArtResources/Textures/FullTextures/Slg/ui_slg_tc_banner_03",
    "Assets/ArtResources/Textures/Icons/Item/item_2", "Assets/ArtResources/Textures/Atlas/Common/pz_icon_00",
    "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_1001",
    // the hospital road: the wounded soldiers' icons and class icon, and the tip over a hospital with wounded
    "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_501", "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_502",
    "Assets/ArtResources/Textures/Atlas/SlgMain/slg_wuqizhongxin_feiji_cb.png",
    "Assets/ArtResources/Textures/Atlas/Map/ui_slg_sby_icon_a01",

    // the battle result screen's honour and hero-experience cells
    "Assets/ArtResources/Textures/Atlas/Common/junqing", "Assets/ArtResources/Textures/Icons/Common/ccbpng_hero_exp",
    // the hero-ui road's break-through: the hero's portrait, the upgrade button's break picture and the credit cost
    "Assets/ArtResources/Textures/Atlas/Hero/hero6003", "Assets/ArtResources/Textures/Atlas/HeroAltar/ui_yxtx_icon01",
    "Assets/ArtResources/Textures/Atlas/Common/credits",
    // the reward cell's ready-mark frames (the six-pay hero offer's claimable day on the payment road)
    "Assets/ArtResources/Textures/Atlas/Hall/huang_1.png", "Assets/ArtResources/Textures/Atlas/Hall/huang_3.png",
    "Assets/ArtResources/Textures/Atlas/Hall/huang_5.png", "Assets/ArtResources/Textures/Atlas/Hall/huang_7.png",
    "Assets/ArtResources/Textures/Atlas/Hall/huang_9.png", "Assets/ArtResources/Textures/Atlas/Hall/huang_11.png",
    // the six-pay hero offer's tab pictures and the portrait of the payment road's hero pack
    "Assets/ArtResources/Textures/Atlas/HeroAltar/zm_xz_bt_01",
    "Assets/ArtResources/Textures/Atlas/HeroAltar/zm_xz_bt_02", "Assets/ArtResources/Textures/Atlas/Hero/hero0",
    // the hero-dev road's experience items and its hero's portrait
    "Assets/ArtResources/Textures/Atlas/Card/card5003", "Assets/ArtResources/Textures/Atlas/Card/card5004",
    "Assets/ArtResources/Textures/Atlas/Card/card5005", "Assets/ArtResources/Textures/Atlas/Card/card5006",
    "Assets/ArtResources/Textures/Atlas/Card/card5007", "Assets/ArtResources/Textures/Atlas/Hero/hero6001",
    // the hero-dev road's equipment dialog: the worn piece and the hero's exclusive piece
    "Assets/ArtResources/Textures/Icons/HeroEquip/equip_80001",
    "Assets/ArtResources/Textures/Icons/HeroEquip/hero_sp_weapon_big_icon_6001",
    // the world-map gathering road: the seeded cities' picture and alliance flag, and the soldier cells' icon and
    // type picture in the gathering's details
    "Assets/ArtResources/Textures/Icons/SlgCity/slg_city5", "Assets/ArtResources/Textures/Icons/Common/u_f1",
    "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_1001.png",
    "Assets/ArtResources/Textures/Atlas/SlgMain/slg_wuqizhongxin_tanke_cb",
    // the hero-recruit road's recruitment frame: the standard tab's background
    "Assets/ArtResources/Textures/FullTextures/Hero/ui_xszm_jb_bg",
    // the alliance-war road's member rows and message board: the rank badges
    "Assets/ArtResources/Textures/Atlas/Alliance/union_rank_01",
    "Assets/ArtResources/Textures/Atlas/Alliance/union_rank_02",
    "Assets/ArtResources/Textures/Atlas/Alliance/union_rank_03",
    "Assets/ArtResources/Textures/Atlas/Alliance/union_rank_04",
    "Assets/ArtResources/Textures/Atlas/Alliance/union_rank_05",
    // the campaign road's boss play: the boss's two trait icons, and the victory screen's portrait
    "Assets/ArtResources/Textures/Atlas/Skill/sk_armour", "Assets/ArtResources/Textures/Atlas/Skill/sk_rage",
    "Assets/ArtResources/Textures/Atlas/Campaign/boss_160",
    // the campaign screen's button of its store play
    "Assets/ArtResources/Textures/Atlas/Campaign/cf_icon",
    // the labour-day road's bomb page: its two draw items, the item of its tip and the bomb's two frames
    "Assets/ArtResources/Textures/Atlas/Card/card5101", "Assets/ArtResources/Textures/Atlas/Card/card5102",
    "Assets/ArtResources/Textures/Icons/Item/item_32225", "Assets/ArtResources/Textures/Atlas/Ani/bomb_ani_0",
    "Assets/ArtResources/Textures/Atlas/Ani/bomb_ani_1",
    // the quests road's quest dialog: the rows' background and button pictures and the first chapter's picture
    "Assets/ArtResources/Textures/Atlas/Quest/ui_rw_zjbg_lashen00", "Assets/ArtResources/Textures/Atlas/Common/btn_02",
    "Assets/ArtResources/Textures/Atlas/Common/btn_06", "Assets/ArtResources/Textures/FullTextures/Quest/chapter_1",
    // the activity-center road's two pay event pages: their banners
    "Assets/ArtResources/Textures/FullTextures/ActNew/pay_event_banner_10028",
    "Assets/ArtResources/Textures/FullTextures/ActNew/pay_event_banner_10029",
    // the treasure-hunt road's board: the soil and the automatic dig's button, the shovel and the treasures
    "Assets/ArtResources/Textures/Atlas/Shovel/ui_kd_bg_pz01",
    "Assets/ArtResources/Textures/Atlas/Shovel/ui_kd_bt_zdwk_s", "Assets/ArtResources/Textures/Icons/Item/item_32103",
    "Assets/ArtResources/Textures/Icons/Item/item_10001", "Assets/ArtResources/Textures/Icons/Item/item_10002",
    // the timed-commander road's ticket counter and the event's two items
    "Assets/ArtResources/Textures/Atlas/Hall/ticket1", "Assets/ArtResources/Textures/Icons/Item/item_32201",
    "Assets/ArtResources/Textures/Icons/Item/item_32202",
    // the new-year road's entrance tiles (with the English art of three of them), its calendar's day backgrounds and
    // the year beast's first weapon
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20040",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20041",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20042",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20301",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20303",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20304",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20305",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20308",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20301_EN",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20305_EN",
    "Assets/ArtResources/Textures/Atlas/NewYear/new_year_icon_20308_EN",
    "Assets/ArtResources/Textures/Atlas/NewYear/ui_cjhd_qd_bg_03",
    "Assets/ArtResources/Textures/Atlas/NewYear/ui_cjhd_qd_bg_07",
    "Assets/ArtResources/Textures/Atlas/Nian/ui_cj_dns_wuqi01",
    // the mail road's report banners for a win and a loss, and its lost hero's and unit's pictures
    "Assets/ArtResources/Textures/Atlas/Hall/lv", "Assets/ArtResources/Textures/Atlas/Hall/hongdi",
    "Assets/ArtResources/Textures/Atlas/HeroGlobal/hero1001", "Assets/ArtResources/Textures/Icons/Item/item_301",
    // the festival road's sign-in reward and festival coin, the sea page's flags, mode toggles and explosion frames
    "Assets/ArtResources/Textures/Icons/Item/item_1", "Assets/ArtResources/Textures/Icons/Item/item_20002",
    "Assets/ArtResources/Textures/Atlas/Festival/ui_gqhd_hzhd_icon_01",
    "Assets/ArtResources/Textures/Atlas/Festival/ui_gqhd_hzhd_icon_02",
    "Assets/ArtResources/Textures/Atlas/Map/build_nok_000", "Assets/ArtResources/Textures/Atlas/Map/build_ok_000",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_1",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_2",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_3",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_4",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_5",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_6",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_7",
    "Assets/ArtResources/Textures/Atlas/Activity/explosion_8",
    // the hero altar's map tips, with a free draw and without
    "Assets/ArtResources/Textures/Atlas/Map/hero_base_000", "Assets/ArtResources/Textures/Atlas/Map/hero_altar_000",
    // the hero-dev road's hero details: its skill's icon and the upgrade button's picture
    "Assets/ArtResources/Textures/Atlas/Skill/7902", "Assets/ArtResources/Textures/Atlas/HeroAltar/yxjt_icon_shengji"};
// the hall action bar's function icons ("icon_{value}.png"), one per function of a home-base building or units
constexpr int kFunctionIcons[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   50,  51,  52,  100, 101,
                                  102, 110, 111, 112, 120, 121, 130, 140, 141, 150, 151, 152, 153, 154,
                                  160, 161, 170, 171, 180, 190, 200, 210, 211, 212, 220, 230, 231, 240,
                                  241, 242, 250, 251, 252, 253, 260, 261, 270, 271, 272, 275, 280};
constexpr const char* kFunctionIconFolder = "Assets/ArtResources/Textures/Atlas/HallMain/";
constexpr const char* kMusic[] = {
    "Assets/ArtResources/Sounds/background_music_1", "Assets/ArtResources/Sounds/background_music_2",
    "Assets/ArtResources/Sounds/background_music_3",
    // the clips a selected building of the roads' bases plays
    "Assets/ArtResources/Sounds/metal_click", "Assets/ArtResources/Sounds/oil_click",
    "Assets/ArtResources/Sounds/recyclestation_click", "Assets/ArtResources/Sounds/missile_click",
    "Assets/ArtResources/Sounds/machinegun_click", "Assets/ArtResources/Sounds/heroaltar_click",
    "Assets/ArtResources/Sounds/weaponcenter_click", "Assets/ArtResources/Sounds/radiotower_click",
    "Assets/ArtResources/Sounds/basecenter_click", "Assets/ArtResources/Sounds/infantryfactory_click",
    "Assets/ArtResources/Sounds/battlelab_click",
    // the battle control screen's alarm when the fight starts
    "Assets/ArtResources/Sounds/soldier_air_alarm",
    // the clip of a unit placed in the defence-layout editor
    "Assets/ArtResources/Sounds/drop_unit",
    // the world map's tap sound, which a press on the map's face also reaches
    "Assets/ArtResources/Sounds/click",
    // the mini game's hero, shots, hits and ends
    "Assets/ArtResources/Sounds/hero_attack_1", "Assets/ArtResources/Sounds/humvee_1",
    "Assets/ArtResources/Sounds/victory", "Assets/ArtResources/Sounds/failure", "Assets/ArtResources/Sounds/rifle",
    "Assets/ArtResources/Sounds/hero_dead",
    // the campaign screen's music
    "Assets/ArtResources/Sounds/campaign_bgm",
    // the year beast's shot
    "Assets/ArtResources/Sounds/shootGun"};

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
}

// A mono 16-bit PCM clip of `samples` silent samples at `rate` Hz.
std::string SilentWav(uint32_t rate, uint32_t samples) {
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBits = 16;
    const uint32_t dataBytes = samples * kChannels * (kBits / 8);
    std::string out = "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, kChannels);
    Put32(out, rate);
    Put32(out, rate * kChannels * (kBits / 8));
    Put16(out, kChannels * (kBits / 8));
    Put16(out, kBits);
    out += "data";
    Put32(out, dataBytes);
    out.append(dataBytes, '\0');
    return out;
}

bool Write(const fs::path& path, std::string_view bytes) {
    if (eng::Status written = eng::Files::WriteAtomic(path.string(), bytes); !written) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
        return false;
    }
    return true;
}

}  // namespace

int WriteSampleAssets(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "wendle-cfgtool: usage: sample-assets OUTDIR\n");
        return 2;
    }
    const fs::path out = args[0];
    // A 4 x 4 grey square: enough for the map's sprite to have a size.
    eng::codec::Picture picture;
    picture.width = 4;
    picture.height = 4;
    picture.pixels.assign(static_cast<size_t>(picture.width * picture.height) * 4, 0x80);
    auto png = eng::codec::EncodePng(picture);
    if (!png) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", kMapPictures[0], png.error().c_str());
        return 1;
    }
    const std::string_view pngBytes(reinterpret_cast<const char*>(png->data()), png->size());
    for (const char* map : kMapPictures) {
        if (!Write(out / map, pngBytes)) {
            return 1;
        }
    }
    for (const int icon : kFunctionIcons) {
        if (!Write(out / (std::string(kFunctionIconFolder) + "icon_" + std::to_string(icon) + ".png"), pngBytes)) {
            return 1;
        }
    }
    for (const char* sprite : kSpritePictures) {
        if (!Write(out / sprite, pngBytes)) {
            return 1;
        }
    }
    // A tenth of a second of silence each, at 8 kHz.
    const std::string wav = SilentWav(8000, 800);
    for (const char* music : kMusic) {
        if (!Write(out / music, wav)) {
            return 1;
        }
    }
    std::printf("wendle-cfgtool: wrote %zu sample assets into %s\n",
                std::size(kMapPictures) + std::size(kSpritePictures) + std::size(kMusic), out.string().c_str());
    return 0;
}

std::optional<std::vector<fs::path>> RegularFilesBelow(const std::string& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (fs::is_directory(st)) {
            continue;
        }
        if (!fs::is_regular_file(st)) {
            std::fprintf(stderr, "wendle-cfgtool: %s: not a regular file\n", it->path().string().c_str());
            return std::nullopt;
        }
        files.push_back(it->path());
    }
    if (ec) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", dir.c_str(), ec.message().c_str());
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool AddAssetFolder(const std::string& srcDir, const std::string& outDir, eng::BundleInfo& bundle) {
    std::error_code ec;
    if (!fs::is_directory(srcDir, ec)) {
        std::fprintf(stderr, "wendle-cfgtool: %s: not a folder\n", srcDir.c_str());
        return false;
    }
    const std::optional<std::vector<fs::path>> files = RegularFilesBelow(srcDir);
    if (!files) {
        return false;
    }
    for (const fs::path& file : *files) {
        const std::string location = file.lexically_relative(srcDir).generic_string();
        if (!eng::IsSafeAssetLocation(location)) {
            std::fprintf(stderr, "wendle-cfgtool: %s: unusable asset name\n", file.string().c_str());
            return false;
        }
        auto bytes = eng::Files::ReadRegular(file.string());
        if (!bytes) {
            std::fprintf(stderr, "wendle-cfgtool: cannot read %s\n", bytes.error().text.c_str());
            return false;
        }
        if (!Write(fs::path(outDir) / location, *bytes)) {
            return false;
        }
        bundle.assets.push_back(location);
    }
    return true;
}

}  // namespace wendle::cfgtool
