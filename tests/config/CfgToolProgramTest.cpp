// The wendle-cfgtool program: pack, verify, encrypt and decrypt as a user runs them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "config/ConfigAssetCodec.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "engine/app/Files.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/PackageManifest.h"
#include "engine/audio/AudioClip.h"
#include "engine/codec/Picture.h"
#include "engine/core/GlobalState.h"
#include "support/EngineHarness.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"
#include "ui/common/CommonSettings.h"
#include "ui/common/localization/LanguageTable.h"

namespace {

namespace fs = std::filesystem;

std::string ProgramPath() { return eng::test::BuildDir() + "/wendle-cfgtool"; }

using RunResult = eng::test::ProgramResult;

// Returns the exit status with both output streams merged, since the tests look for file names in
// error texts without caring which stream carries them. The arguments go to the shell as written,
// so callers quote their paths.
RunResult RunTool(const std::string& args) {
    return eng::test::RunProgram("'" + ProgramPath() + "' " + args + " 2>&1");
}

// Creates the folders above path, then replaces the file's content. The stream opens whatever
// stands at path: it would write through a symbolic link and wait on a FIFO, so a test that puts
// one there must remove it before calling this.
void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file gives "<unreadable>" instead of an empty string, so a comparison with expected
// content fails with a telling value, and an empty file is still told apart from one that cannot
// be read.
std::string Read(const std::string& path) { return eng::Files::ReadAll(path).value_or("<unreadable>"); }

// File names are appended to this directly, as in kAssets + "building.json", both for the
// locations in the manifest and for the paths under the output folder.
const std::string kAssets(wendle::kConfigAssetFolder);

// Gives each test its own source folder with two tables and a stray text file, and an empty output
// folder. The tests add or damage files, run the real program as a separate process and mostly
// read the result back through the client's classes, so tool and client are checked against each
// other. The folders are members, so they exist before the constructor body writes into one of
// them.
class CfgToolTest : public ::testing::Test {
protected:
    CfgToolTest() {
        Write(json / "building.json", R"({"building":{"1":{"id":1}}})");
        Write(json / "slg_hero.json", R"({"slg_hero":{}})");
        // Not a .json file: pack has to pass over it, which the exact asset list in the first test
        // shows.
        Write(json / "notes.txt", "not a table");
    }
    eng::test::TempDir json;
    eng::test::TempDir out;
};

TEST_F(CfgToolTest, PackWritesEveryTableTheVersionAndTheManifestAndVerifyAcceptsThem) {
    RunResult pack = RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 2.0.1");
    ASSERT_EQ(pack.status, 0) << pack.output;
    // The package is opened with the engine's own class rather than judged by the tool's output,
    // so a layout that just the tool understands would fail here.
    auto opened = eng::DirectoryPackage::Open(out.path());
    ASSERT_TRUE(opened) << opened.error();
    const auto& pkg = *opened;
    EXPECT_EQ(pkg->Name(), "DefaultPackage");
    // Looks the bundle up by the location the loader asks for; a null result means that no bundle
    // lists it. ASSERT is used because the next check reads through the pointer.
    const eng::BundleInfo* bundle = pkg->BundleOf(wendle::JsonConfigPath::JCRootPath);
    ASSERT_TRUE(bundle) << "the bundle holds the loader's root location";
    // The list is compared whole and in order: the two tables and the version file are in it,
    // notes.txt is not. Another table written by the fixture's constructor would have to be added
    // here.
    EXPECT_EQ(bundle->assets,
              (std::vector<std::string>{kAssets + "building.json", kAssets + "slg_hero.json", kAssets + "version"}));
    // The version is stored as plain text with a line break added, unlike the tables, which have
    // to be decrypted before they can be compared with their source.
    EXPECT_EQ(Read(out / (kAssets + "version")), "2.0.1\n");
    auto plain = wendle::ConfigAssetCodec::BytesDecrypt(Read(out / (kAssets + "building.json")));
    EXPECT_EQ(plain.value_or(""), R"({"building":{"1":{"id":1}}})");

    RunResult verify = RunTool("verify '" + out.path() + "'");
    EXPECT_EQ(verify.status, 0) << verify.output;
}

// The sample picture and music are what the client reads: a PNG with a size, and WAV clips with a length.
TEST_F(CfgToolTest, PackAddsTheFilesOfEachAssetsFolderAndTheSampleAssetsRead) {
    // Two asset folders go into one pack run, this one with a single layout file and another
    // filled by sample-assets, which shows that --assets may be repeated and that the files of
    // both folders land in the package.
    eng::test::TempDir extra;
    Write(extra / "Assets/Scene/Home.layout", R"({"name": "Home"})");
    eng::test::TempDir samples;
    RunResult made = RunTool("sample-assets '" + samples.path() + "'");
    ASSERT_EQ(made.status, 0) << made.output;
    RunResult pack = RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1 --assets '" + extra.path() +
                             "' --assets '" + samples.path() + "'");
    ASSERT_EQ(pack.status, 0) << pack.output;
    auto opened = eng::DirectoryPackage::Open(out.path());
    ASSERT_TRUE(opened) << opened.error();
    const std::string maps = "Assets/ArtResources/Textures/FullTextures/Map/";
    // The backgrounds of the tutorial, the own base and the arena rival.
    const std::vector<std::string> backgrounds = {maps + "map_0", maps + "map_1", maps + "map_2"};
    // The maps' and the battle's sprites load these as the texture paths their entities name.
    const std::vector<std::string> sprites = {"Assets/AbRes/images/activity.png",
                                              "Assets/AbRes/images/air.png",
                                              "Assets/AbRes/images/building.png",
                                              "Assets/AbRes/images/building_1.png",
                                              "Assets/AbRes/images/building_14.png",
                                              "Assets/AbRes/images/building_17.png",
                                              "Assets/AbRes/images/building_2.png",
                                              "Assets/AbRes/images/building_28.png",
                                              "Assets/AbRes/images/building_29.png",
                                              "Assets/AbRes/images/building_31.png",
                                              "Assets/AbRes/images/building_42.png",
                                              "Assets/AbRes/images/building_5.png",
                                              "Assets/AbRes/images/building_9.png",
                                              "Assets/AbRes/images/heroes1.png",
                                              "Assets/AbRes/images/heroes2.png",
                                              "Assets/AbRes/images/heroes3.png",
                                              "Assets/AbRes/images/heroes4.png",
                                              "Assets/AbRes/images/heroes5.png",
                                              "Assets/AbRes/images/plist_building_bottom.png",
                                              "Assets/AbRes/images/plist_effect.png",
                                              "Assets/AbRes/images/plist_effect_bottom.png",
                                              "Assets/AbRes/images/plist_effect_extra.png",
                                              "Assets/AbRes/images/plist_unit.png",
                                              "Assets/AbRes/images/plist_unit_bottom.png",
                                              "Assets/AbRes/images/unit_300.png",
                                              "Assets/AbRes/images/unit_301.png",
                                              "Assets/AbRes/images/units.png"};
    // Names without an extension, in byte order because they go into the expected list as they
    // stand: '_' sorts before lowercase letters, so hero_dead comes before heroaltar_click. The
    // same array is used again at the end to read and measure the clips.
    const char* const music[] = {"background_music_1",
                                 "background_music_2",
                                 "background_music_3",
                                 "basecenter_click",
                                 "battlelab_click",
                                 "campaign_bgm",
                                 "click",
                                 "drop_unit",
                                 "failure",
                                 "hero_attack_1",
                                 "hero_dead",
                                 "heroaltar_click",
                                 "humvee_1",
                                 "infantryfactory_click",
                                 "machinegun_click",
                                 "metal_click",
                                 "missile_click",
                                 "oil_click",
                                 "radiotower_click",
                                 "recyclestation_click",
                                 "rifle",
                                 "shootGun",
                                 "soldier_air_alarm",
                                 "victory",
                                 "weaponcenter_click"};
    // One background is enough to find the bundle. The list built below holds the files of both
    // --assets folders and none of the config tables, so the tables have to stay in a different
    // bundle.
    const eng::BundleInfo* bundle = (*opened)->BundleOf(backgrounds[1]);
    ASSERT_TRUE(bundle);
    // Home.layout, from the folder named first on the command line, stands before the sample files
    // although "Assets/Scene" sorts after "Assets/AbRes" and "Assets/ArtResources". From the
    // sprites on, the list follows the byte order of the paths, and each block below must be
    // appended at its place in that order.
    std::vector<std::string> listed = {"Assets/Scene/Home.layout"};
    listed.insert(listed.end(), sprites.begin(), sprites.end());
    for (const char* clip : music) {
        listed.push_back(std::string("Assets/ArtResources/Sounds/") + clip);
    }
    // the ore-war road's strongholds of both wars and ranking medals, the alliance-war road's rank badges, the weapon
    // center's cards, the backpack and bandits roads' pictures and the base-ui road's map tip, in the bundle's order
    // (and the festival road's explosion frames, sea flags and mode toggles)
    for (const char* name : {"Activity/explosion_1",
                             "Activity/explosion_2",
                             "Activity/explosion_3",
                             "Activity/explosion_4",
                             "Activity/explosion_5",
                             "Activity/explosion_6",
                             "Activity/explosion_7",
                             "Activity/explosion_8",
                             "Activity/oreswar1",
                             "Activity/oreswar1_global",
                             "Activity/oreswar2",
                             "Activity/oreswar2_global",
                             "Activity/oreswar3",
                             "Activity/oreswar3_global",
                             "Alliance/union_rank_01",
                             "Alliance/union_rank_02",
                             "Alliance/union_rank_03",
                             "Alliance/union_rank_04",
                             "Alliance/union_rank_05",
                             "Ani/bomb_ani_0",
                             "Ani/bomb_ani_1",
                             "Backpack/ui_beibao_pinzhi_bg_blue",
                             "Backpack/ui_beibao_pinzhi_bg_green",
                             "Backpack/ui_beibao_pinzhi_bg_grey",
                             "Backpack/ui_beibao_pinzhi_bg_orange",
                             "Backpack/ui_beibao_pinzhi_bg_purple",
                             "Backpack/ui_beibao_pinzhi_bg_red",
                             "Bandit/bandit_icon_17101_EN",
                             "Bandit/bandit_icon_17102_EN",
                             "Bandit/bandit_icon_17103_EN",
                             "Bandit/bandit_prop_17101_EN",
                             "Bandit/bandit_prop_17102_EN",
                             "Bandit/bandit_prop_17103_EN",
                             "Bandit/task_icon",
                             "Battle2/ccbpng_all_in1",
                             "Battle2/ccbpng_all_out1",
                             "Battle2/ccbpng_auto_off1",
                             "Battle2/ccbpng_auto_on1",
                             "Campaign/boss_160",
                             "Campaign/cf_icon",
                             "Campaign/fix_bg",
                             "Campaign/fix_icon",
                             "Card/card4101",
                             "Card/card4102",
                             "Card/card4103",
                             "Card/card4104",
                             "Card/card4105",
                             "Card/card4106",
                             "Card/card4107",
                             "Card/card4108",
                             "Card/card4109",
                             "Card/card5003",
                             "Card/card5004",
                             "Card/card5005",
                             "Card/card5006",
                             "Card/card5007",
                             "Card/card5101",
                             "Card/card5102",
                             "Charge/big_7en",
                             "Charge/big_8en",
                             "Common/10000",
                             "Common/12001",
                             "Common/12002",
                             "Common/12003",
                             "Common/17001",
                             "Common/btn_01",
                             "Common/btn_02",
                             "Common/btn_03",
                             "Common/btn_05",
                             "Common/btn_06",
                             "Common/coin",
                             "Common/credits",
                             "Common/icon_uranium",
                             "Common/junqing",
                             "Common/oil",
                             "Common/pz_icon_00",
                             "Common/pz_icon_01",
                             "Common/pz_icon_02",
                             "Common/pz_icon_03",
                             "Common/pz_icon_04",
                             "Common/yxjt_2",
                             "Common/yxjt_3",
                             "Common/yxjt_4",
                             "Festival/ui_gqhd_hzhd_icon_01",
                             "Festival/ui_gqhd_hzhd_icon_02",
                             "Freecenter/ActIcon_10001",
                             "Freecenter/ActIcon_1001",
                             "Freecenter/ActIcon_10010",
                             "Freecenter/ActIcon_20002",
                             "Hall/hero_feiji",
                             "Hall/hero_shibing",
                             "Hall/hero_tanke",
                             "Hall/hongdi",
                             "Hall/huang_1.png",
                             "Hall/huang_11.png",
                             "Hall/huang_3.png",
                             "Hall/huang_5.png",
                             "Hall/huang_7.png",
                             "Hall/huang_9.png",
                             "Hall/lv",
                             "Hall/rank_1",
                             "Hall/rank_2",
                             "Hall/rank_3",
                             "Hall/ticket1"}) {
        // Numbers inside names sort as text: huang_11.png stands between huang_1.png and
        // huang_3.png, because '.' sorts before '1' and '1' before '3'. A new name has to go in at
        // its text position, not after the highest number.
        listed.push_back(std::string("Assets/ArtResources/Textures/Atlas/") + name);
    }
    // the hall action bar's function icons, in the bundle's (text) order
    std::vector<std::string> icons;
    // These run in numeric order, which is not the bundle's order, so the paths are collected in a
    // vector of their own and sorted before they join the list.
    for (int f : {0,   1,   2,   3,   4,   5,   6,   7,   8,   50,  51,  52,  100, 101, 102, 110, 111, 112, 120,
                  121, 130, 140, 141, 150, 151, 152, 153, 154, 160, 161, 170, 171, 180, 190, 200, 210, 211, 212,
                  220, 230, 231, 240, 241, 242, 250, 251, 252, 253, 260, 261, 270, 271, 272, 275, 280}) {
        icons.push_back("Assets/ArtResources/Textures/Atlas/HallMain/icon_" + std::to_string(f) + ".png");
    }
    // the hall's PvP activity button
    icons.push_back("Assets/ArtResources/Textures/Atlas/HallMain/icon_1001");
    // The sort has to come after icon_1001 is added, because that name falls among the numbered
    // ones: icon_100.png, icon_1001, icon_101.png. Sorting the whole of listed instead would move
    // Home.layout away from the front.
    std::sort(icons.begin(), icons.end());
    listed.insert(listed.end(), icons.begin(), icons.end());
    // the payment road's hero-pack portrait, the hero-dev road's portrait, the hall road's limited hero, the hero-ui
    // road's portrait and break picture, the six-pay offer's tabs, then the map tips, the new-year road's tiles,
    // calendar days and weapon, the quest icons, the treasure hunt's soil and dig button and the campaign road's boss
    // traits
    for (const char* name : {"Hero/hero0",
                             "Hero/hero6001",
                             "Hero/hero6003",
                             "Hero/hero_icon_6001",
                             "Hero/hero_icon_6002",
                             "Hero/hero_icon_6003",
                             "HeroAltar/ui_yxtx_icon01",
                             "HeroAltar/yxjt_icon_shengji",
                             "HeroAltar/zm_xz_bt_01",
                             "HeroAltar/zm_xz_bt_02",
                             "HeroEquip/ui_equip_show_0_1",
                             "HeroGlobal/hero1001",
                             "Map/build_nok_000",
                             "Map/build_ok_000",
                             "Map/buildingIcon0_000",
                             "Map/buildingIcon1_000",
                             "Map/hero_altar_000",
                             "Map/hero_base_000",
                             "Map/ui_slg_sby_icon_a01",
                             "Medal/ui_xz_bg_01",
                             "Medal/ui_xz_pz_lan",
                             "Medal/ui_xz_pz_lv",
                             "Medal/ui_xz_pz_zi",
                             "NewYear/new_year_icon_20040",
                             "NewYear/new_year_icon_20041",
                             "NewYear/new_year_icon_20042",
                             "NewYear/new_year_icon_20301",
                             "NewYear/new_year_icon_20301_EN",
                             "NewYear/new_year_icon_20303",
                             "NewYear/new_year_icon_20304",
                             "NewYear/new_year_icon_20305",
                             "NewYear/new_year_icon_20305_EN",
                             "NewYear/new_year_icon_20308",
                             "NewYear/new_year_icon_20308_EN",
                             "NewYear/ui_cjhd_qd_bg_03",
                             "NewYear/ui_cjhd_qd_bg_07",
                             "Nian/ui_cj_dns_wuqi01",
                             "PurpleWish/ui_czqy_jl_xmas",
                             "PurpleWish/ui_czqy_lw_xmas",
                             "PurpleWish/ui_czqy_lwbg_xmas",
                             "PurpleWish/ui_czqy_zf_xmas",
                             "Quest/ui_da_rw_bg03",
                             "Quest/ui_da_rw_bg03s",
                             "Quest/ui_rw_zjbg_lashen00",
                             "Shovel/ui_kd_bg_pz01",
                             "Shovel/ui_kd_bt_zdwk_s",
                             "Skill/7902",
                             "Skill/sk_armour",
                             "Skill/sk_rage"}) {
        // This block starts where the HallMain icons end in text order. Digits sort before '_',
        // which puts hero6003 ahead of hero_icon_6001.
        listed.push_back(std::string("Assets/ArtResources/Textures/Atlas/") + name);
    }
    // Whether a path ends in .png is part of the location it is listed under. With and without the
    // extension are two different assets, as LG_SLD_NAME_1001 and LG_SLD_NAME_1001.png in the icon
    // block further down show.
    listed.insert(
        listed.end(),
        {"Assets/ArtResources/Textures/Atlas/Slg/city_icon", "Assets/ArtResources/Textures/Atlas/Slg/res_icon_1",
         // the system-city road's pop-up picture
         "Assets/ArtResources/Textures/Atlas/Slg/slg_cz2.png",
         // the march road's queue slots
         "Assets/ArtResources/Textures/Atlas/Slg/ui_slg_dt_icon_out",
         "Assets/ArtResources/Textures/Atlas/Slg/ui_slg_dt_icon_return",
         "Assets/ArtResources/Textures/Atlas/Slg/ui_slg_dt_icon_stand",
         "Assets/ArtResources/Textures/Atlas/SlgCreep/enemy_icon",
         "Assets/ArtResources/Textures/Atlas/SlgCreep/yg_a_08", "Assets/ArtResources/Textures/Atlas/SlgCreep/yg_b_05",
         // the march road's soldier class icon
         "Assets/ArtResources/Textures/Atlas/SlgMain/slg_wuqizhongxin_bing.png",
         // the hospital road's soldier class icon
         "Assets/ArtResources/Textures/Atlas/SlgMain/slg_wuqizhongxin_feiji_cb.png",
         // the world-map gathering road's soldier type picture
         "Assets/ArtResources/Textures/Atlas/SlgMain/slg_wuqizhongxin_tanke_cb",
         // the world-battle road's season chest and rank badges
         "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/chest_2",
         "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/ui_slg_xz_bg_01",
         "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/ui_slg_xz_bg_02",
         // the world overview's system-city markers on the world-map HUD road
         "Assets/ArtResources/Textures/Atlas/SlgThumbnail/city_icon",
         "Assets/ArtResources/Textures/Atlas/Vip/vip_level_1"});
    // All four numbers have four digits, so numeric and text order agree and no sort is needed,
    // unlike for the icons above.
    for (int weapon : {4101, 4102, 4103, 4201}) {
        listed.push_back("Assets/ArtResources/Textures/Atlas/Weapon/wuqizhongxin_tu" + std::to_string(weapon));
    }
    // the sea map's tiles, water, waves, islands and markers
    for (const char* name :
         {"head_boss",  "head_boss_effect", "head_enemy",  "head_my",     "head_ores_war", "head_who",
          "island_bg0", "island_bg1",       "island_bg10", "island_bg11", "island_bg12",   "island_bg2",
          "island_bg3", "island_bg4",       "island_bg5",  "island_bg6",  "island_bg7",    "island_bg8",
          "island_bg9", "map_grid_sea",     "water",       "wave"}) {
        // world_map follows Weapon because lowercase letters sort after capitals, and island_bg10
        // to island_bg12 stand between island_bg1 and island_bg2.
        listed.push_back(std::string("Assets/ArtResources/Textures/Atlas/world_map/") + name);
    }
    // the activity-center road's pay event banners and the hero-recruit road's recruitment frame background
    listed.push_back("Assets/ArtResources/Textures/FullTextures/ActNew/pay_event_banner_10028");
    listed.push_back("Assets/ArtResources/Textures/FullTextures/ActNew/pay_event_banner_10029");
    listed.push_back("Assets/ArtResources/Textures/FullTextures/Hero/ui_xszm_jb_bg");
    // The map backgrounds join the list here because FullTextures/Map falls between
    // FullTextures/Hero and FullTextures/PurpleWish.
    listed.insert(listed.end(), backgrounds.begin(), backgrounds.end());
    // the quests road's first chapter picture
    // the event-gifts road's purple wish background
    listed.push_back("Assets/ArtResources/Textures/FullTextures/PurpleWish/ui_czqy_bg_xmas");
    listed.push_back("Assets/ArtResources/Textures/FullTextures/Quest/chapter_1");
    // the march road's battle report banner
    listed.push_back("Assets/ArtResources/Textures/FullTextures/Slg/ui_slg_tc_banner_03");
    // the base-ui and defence-edit roads' building and unit icons
    listed.insert(
        listed.end(),
        {"Assets/ArtResources/Textures/Icons/Building/basecenter_lv3",
         "Assets/ArtResources/Textures/Icons/Building/basecenter_lv4.png",
         "Assets/ArtResources/Textures/Icons/Building/battlelab_lv0.png",
         // the base-build road's store cards and the wall the base centre's information dialog lists
         "Assets/ArtResources/Textures/Icons/Building/infantryfactory_lv0.png",
         "Assets/ArtResources/Textures/Icons/Building/wall_lv1.png",
         "Assets/ArtResources/Textures/Icons/Building/weaponcenter_lv1.png",
         // the battle result screen's hero experience and the battle control screen's reinforcement icon
         "Assets/ArtResources/Textures/Icons/Common/ccbpng_hero_exp",
         "Assets/ArtResources/Textures/Icons/Common/daily7",
         // the ore-war ranking's and the arena's alliance flags
         // (and the world-map gathering road's seeded cities' flag)
         "Assets/ArtResources/Textures/Icons/Common/u_f1", "Assets/ArtResources/Textures/Icons/Common/u_f105",
         "Assets/ArtResources/Textures/Icons/Common/u_f12", "Assets/ArtResources/Textures/Icons/Common/u_f2",
         "Assets/ArtResources/Textures/Icons/Common/u_f3", "Assets/ArtResources/Textures/Icons/Common/u_f5",
         "Assets/ArtResources/Textures/Icons/Common/u_f7",
         // the hero-dev road's worn piece and exclusive piece
         "Assets/ArtResources/Textures/Icons/HeroEquip/equip_80001",
         "Assets/ArtResources/Textures/Icons/HeroEquip/hero_sp_weapon_big_icon_6001",
         // the march road's battle report: a reward item and the creep's soldier icon
         // (and the treasure-hunt road's treasures)
         // (and the festival road's sign-in reward and festival coin)
         "Assets/ArtResources/Textures/Icons/Item/item_1", "Assets/ArtResources/Textures/Icons/Item/item_10001",
         "Assets/ArtResources/Textures/Icons/Item/item_10002",
         // the hero-features, event-gifts and world-battle roads' items
         "Assets/ArtResources/Textures/Icons/Item/item_1205", "Assets/ArtResources/Textures/Icons/Item/item_16001",
         "Assets/ArtResources/Textures/Icons/Item/item_16002", "Assets/ArtResources/Textures/Icons/Item/item_16011",
         "Assets/ArtResources/Textures/Icons/Item/item_16012", "Assets/ArtResources/Textures/Icons/Item/item_18000",
         "Assets/ArtResources/Textures/Icons/Item/item_2", "Assets/ArtResources/Textures/Icons/Item/item_20002",
         "Assets/ArtResources/Textures/Icons/Item/item_25207", "Assets/ArtResources/Textures/Icons/Item/item_30001",
         // the mail road's lost unit
         "Assets/ArtResources/Textures/Icons/Item/item_301",
         // the treasure-hunt road's shovel, the timed-commander road's two event items and the labour-day road's
         // bomb page tip item
         "Assets/ArtResources/Textures/Icons/Item/item_32103", "Assets/ArtResources/Textures/Icons/Item/item_32201",
         "Assets/ArtResources/Textures/Icons/Item/item_32202", "Assets/ArtResources/Textures/Icons/Item/item_32225",
         // the hero-features and home-base roads' medals
         "Assets/ArtResources/Textures/Icons/Item/medal_501", "Assets/ArtResources/Textures/Icons/Item/medal_502",
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_1001",
         // the world-map gathering road's soldier cell icon
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_1001.png",
         // the march road's soldier icons and backgrounds
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_2001",
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_2003",
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_2006",
         // the hospital road's soldier icons
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_501",
         "Assets/ArtResources/Textures/Icons/Slg/LG_SLD_NAME_502", "Assets/ArtResources/Textures/Icons/Slg/slg_bg_01a",
         "Assets/ArtResources/Textures/Icons/Slg/slg_bg_02a", "Assets/ArtResources/Textures/Icons/Slg/slg_bg_03a",
         // and its battle report's icon, and the march road's scout report in the second row of its list
         "Assets/ArtResources/Textures/Icons/Slg/ui_slg_tc_icon_02",
         "Assets/ArtResources/Textures/Icons/Slg/ui_slg_tc_icon_03",
         // the world-map gathering road's seeded cities' picture
         "Assets/ArtResources/Textures/Icons/SlgCity/slg_city5",
         // the ranking-event road's trigger gift
         "Assets/ArtResources/Textures/Icons/TriggerGift/trigger_gift_supply",
         "Assets/ArtResources/Textures/Icons/Unit/uniticon_1", "Assets/ArtResources/Textures/Icons/Unit/uniticon_300",
         "Assets/ArtResources/Textures/Icons/Unit/uniticon_301",
         "Assets/ArtResources/Textures/Icons/Unit/uniticon_302"});
    // The vectors are equal just when they hold the same entries in the same order, so a sample
    // file that is added, dropped, doubled or renamed fails here. Whoever changes what
    // sample-assets writes must change the expected list at the matching place.
    EXPECT_EQ(bundle->assets, listed);
    // A file from an assets folder is stored byte for byte; the encoding is for the tables.
    EXPECT_EQ(Read(out / "Assets/Scene/Home.layout"), R"({"name": "Home"})");
    // Only the sprites and the backgrounds are decoded below. The atlas pictures and the icons are
    // checked by name in the list above, not by content.
    std::vector<std::string> pictures = sprites;
    pictures.insert(pictures.end(), backgrounds.begin(), backgrounds.end());
    for (const std::string& path : pictures) {
        const std::string png = Read(out / path);
        auto picture = eng::codec::DecodePicture(eng::codec::AsBytes(png));
        // ASSERT ends the test here because the next line reads through the result. The message
        // names the path and the decoder's error, as the loop covers many files.
        ASSERT_TRUE(picture) << path << ": " << picture.error();
        EXPECT_GT(picture->width, 0) << path;
    }
    for (const char* clip : music) {
        const std::string wav = Read(out / (std::string("Assets/ArtResources/Sounds/") + clip));
        // The clips have no extension, so their content alone has to show that they are WAV data.
        // A length of zero is refused too, so a clip without any sound in it does not pass.
        auto length = eng::AudioClip::WavLength(eng::codec::AsBytes(wav));
        ASSERT_TRUE(length) << clip << ": " << length.error();
        EXPECT_GT(*length, 0.0) << clip;
    }
    EXPECT_EQ(RunTool("verify '" + out.path() + "'").status, 0) << "the tables still verify";
}

// A plain text table becomes the language asset the client reads back with its own settings.
TEST_F(CfgToolTest, LanguageWritesATextTableAsTheAssetTheClientReads) {
    // The text tries a comment line, a pair with spaces around '=' and a pair without. The first
    // pair comes back as "Hello {0}" under "greeting", so the spaces beside '=' are dropped while
    // the one inside the text and the placeholder stay.
    Write(json / "English.txt", "// the roads' texts\ngreeting = Hello {0}\nfarewell=Bye\n");
    struct Case {
        const char* what;
        std::string args;
        int status;
    };
    // The first case writes the asset that is read after the loop. The other two tell the failure
    // statuses apart: 1 when the command is complete but its text cannot be read, 2 when an
    // argument is left out.
    const Case cases[] = {
        {"a table", "'" + (json / "English.txt") + "' '" + (out / "English") + "'", 0},
        {"no such text", "'" + (json / "missing.txt") + "' '" + (out / "Missing") + "'", 1},
        {"no output named", "'" + (json / "English.txt") + "'", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = RunTool("language " + c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
    }
    // A failed conversion must not leave a file behind that could pass for a language asset.
    EXPECT_FALSE(fs::exists(out / "Missing"));
    const std::string asset = Read(out / "English");
    // A default CommonSettings supplies both the step and the size limit for decoding, so the tool
    // has to write with the step the client has by default. If that default changes and the tool
    // does not follow, the decoding or the lookups below fail.
    auto table = wendle::DecodeLanguageTable(eng::codec::AsBytes(asset), wendle::CommonSettings{}.languageTableStep,
                                             wendle::CommonSettings{}.maxLanguageTableBytes);
    ASSERT_TRUE(table) << table.error();
    // Find returns a pointer that is null for an unknown key, so each lookup is asserted before it
    // is dereferenced.
    ASSERT_NE((*table)->Find("greeting"), nullptr);
    EXPECT_EQ(*(*table)->Find("greeting"), "Hello {0}");
    ASSERT_NE((*table)->Find("farewell"), nullptr);
    EXPECT_EQ(*(*table)->Find("farewell"), "Bye");
}

TEST_F(CfgToolTest, PackRefusesAnAssetsFolderFileThatTakesATablesPlace) {
    eng::test::TempDir extra;
    // Takes the very location that the building table from the json folder gets, so one path would
    // stand for two different contents. The tool has to refuse rather than let either of them win.
    Write(extra / (kAssets + "building.json"), "{}");
    RunResult pack =
        RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1 --assets '" + extra.path() + "'");
    EXPECT_NE(pack.status, 0) << pack.output;
    // The output folder began empty, so a manifest found here could come from this run alone.
    EXPECT_FALSE(fs::exists(out / eng::PackageManifest::kFileName)) << "no package is marked complete";
}

TEST_F(CfgToolTest, PackRefusesATableThatIsNotJson) {
    // The list is not closed, so the text does not parse. The fixture's two good tables are still
    // beside it: one bad table is enough to refuse the whole package.
    Write(json / "unit.json", R"({"unit": [)");
    RunResult pack = RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1");
    EXPECT_NE(pack.status, 0);
    EXPECT_NE(pack.output.find("unit.json"), std::string::npos) << pack.output;
    EXPECT_FALSE(fs::exists(out / "manifest.json")) << "no manifest for an incomplete package";
}

TEST_F(CfgToolTest, VerifyFailsNamingTheBrokenAsset) {
    // The undamaged package is made once and must succeed, since a verify that fails on a package
    // that was not written would prove nothing about the damage below.
    ASSERT_EQ(RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1").status, 0);
    // The damage sits at different depths: readable JSON with no encoding around it, a proper
    // encoding around JSON that breaks off, and an encoded asset cut to its first 20 bytes. The
    // last is taken from building.json while the array is built, and the loop leaves that file
    // alone.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"plain JSON", R"({"slg_hero":{}})"},
        {"not JSON inside", wendle::ConfigAssetCodec::EncodeAsset("{\"slg_hero\": ")},
        {"cut short", Read(out / (kAssets + "building.json")).substr(0, 20)},
    };
    const std::string victim = out / (kAssets + "slg_hero.json");
    for (const auto& c : cases) {
        // Each round overwrites the same file in full, so the damages do not add up and the name
        // to look for in the output stays the same.
        Write(victim, c.bytes);
        RunResult verify = RunTool("verify '" + out.path() + "'");
        EXPECT_NE(verify.status, 0) << c.what;
        EXPECT_NE(verify.output.find("slg_hero.json"), std::string::npos) << c.what << ": " << verify.output;
    }
}

TEST_F(CfgToolTest, EncryptAndDecryptConvertFilesInPlace) {
    const std::string file = json / "building.json";
    const std::string original = Read(file);
    RunResult enc = RunTool("encrypt '" + file + "'");
    ASSERT_EQ(enc.status, 0) << enc.output;
    EXPECT_TRUE(wendle::ConfigAssetCodec::HasAssetHeader(Read(file)));
    const std::string asset = Read(file);
    // A second encrypt succeeds without touching the bytes. If it wrapped the asset again, the
    // single decrypt below would give back an asset instead of the original text.
    ASSERT_EQ(RunTool("encrypt '" + file + "'").status, 0);
    EXPECT_EQ(Read(file), asset) << "an asset is left as it is";
    RunResult dec = RunTool("decrypt '" + file + "'");
    ASSERT_EQ(dec.status, 0) << dec.output;
    EXPECT_EQ(Read(file), original);

    RunResult missing = RunTool("encrypt '" + (json / "none.json") + "'");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("none.json"), std::string::npos);
    // An unknown command and a pack without output folder or version must fail. Just a non-zero
    // status is asked for here, not a particular one.
    EXPECT_NE(RunTool("frobnicate").status, 0);
    EXPECT_NE(RunTool("pack '" + json.path() + "'").status, 0);
}

TEST_F(CfgToolTest, VerifyReadsAPackageAsTheClientDoesAndNeverWaitsOnAFifo) {
    ASSERT_EQ(RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1").status, 0);
    // Lies outside the package, so a link placed in the package leads out of it to a file whose
    // content is right. The refusal must then be for the link itself, not for what it holds.
    eng::test::TempDir elsewhere;
    const std::string victim = out / (kAssets + "slg_hero.json");
    const std::string good = Read(victim);
    Write(elsewhere / "slg_hero.json", good);
    struct Case {
        const char* what;
        std::string path;  // what is replaced
        // Receives the path and puts the replacement there. It has to return void, because the
        // ASSERT macros in the FIFO lambdas return without a value; a failed one leaves the
        // lambda, not the test.
        std::function<void(const std::string&)> make;
        const char* named;  // in the output
    };
    // Opening a FIFO for reading normally waits until a writer appears, and none does here. A
    // verify that simply opened the path would hang the test rather than fail it, so the tool has
    // to find out what kind of file it is without waiting.
    const Case cases[] = {
        {"an asset that is a link to a good one", victim,
         [&](const std::string& p) { fs::create_symlink(elsewhere / "slg_hero.json", p); }, "slg_hero.json"},
        {"an asset that is a FIFO", victim, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "slg_hero.json"},
        {"a manifest that is a FIFO", out / "manifest.json",
         [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "manifest.json"},
        {"a manifest that is a link to a good one", out / "manifest.json",
         [&](const std::string& p) {
             // The copy must come before the remove, because the manifest in its place is the
             // source of the copy. For that reason the loop must not clear the path before it
             // calls this lambda.
             fs::copy_file(p, elsewhere / "manifest.json");
             fs::remove(p);
             fs::create_symlink(elsewhere / "manifest.json", p);
         },
         "manifest.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the path is replaced, because these bytes are what puts the package back in
        // order at the end of the round.
        const std::string kept = Read(c.path);
        // Clears the path for make, as neither mkfifo nor create_symlink replaces an existing
        // file. The choice depends on the wording of what: the manifest link contains the phrase
        // and its path is not victim, so its file stays for the lambda to copy; the asset link
        // contains the phrase too but matches victim, so it is removed. Rewording a case can
        // change which branch it takes.
        if (std::string(c.what).find("link to a good one") == std::string::npos || c.path == victim) {
            fs::remove(c.path);
        }
        c.make(c.path);
        RunResult verify = RunTool("verify '" + out.path() + "'");
        EXPECT_NE(verify.status, 0) << verify.output;
        EXPECT_NE(verify.output.find(c.named), std::string::npos) << verify.output;
        // The replacement has to go before Write runs. Otherwise Write would follow the link and
        // leave it standing in the package, or open the FIFO and wait for a reader.
        fs::remove(c.path);
        Write(c.path, kept);
    }
    // Shows that the failures came from the replacements and that no round left damage behind for
    // the next one.
    EXPECT_EQ(RunTool("verify '" + out.path() + "'").status, 0) << "the package restored passes";
}

TEST_F(CfgToolTest, ProtectAndUnprotectTurnLocalTextsBothWaysInPlace) {
    const std::string text = "1$a,b$c\n2$d$e\n";
    const std::string plain = json / "game.prop", marked = json / "marked.prop";
    Write(plain, text);
    Write(marked, "\xEF\xBB\xBF" + text);  // a plain file's mark is not part of its text
    RunResult protect = RunTool("protect '" + plain + "'");
    ASSERT_EQ(protect.status, 0) << protect.output;
    // --bom puts the three mark bytes EF BB BF in front of the protected form. The mark the source
    // file started with does not become content: after unprotect the file holds text alone.
    RunResult withBom = RunTool("protect '" + marked + "' --bom");
    ASSERT_EQ(withBom.status, 0) << withBom.output;
    EXPECT_EQ(Read(plain).substr(0, 5), "kqsec");
    // Three mark bytes and the five letters of the marker make 8. The last hex escape ends at 'k'
    // because that is no hex digit; a marker that began with a letter from a to f would be read as
    // part of the escape.
    EXPECT_EQ(Read(marked).substr(0, 8), "\xEF\xBB\xBFkqsec");
    // The reader the client uses takes the protected form with and without the mark and gives the
    // same text for both.
    EXPECT_EQ(wendle::LocalFile::ByteToString(Read(plain)), text);
    EXPECT_EQ(wendle::LocalFile::ByteToString(Read(marked)), text);

    // Unlike encrypt, which passes over a file that is already an asset, protect reports a file
    // already in its own form as an error.
    RunResult again = RunTool("protect '" + plain + "'");
    EXPECT_NE(again.status, 0);
    EXPECT_NE(again.output.find("already protected"), std::string::npos) << again.output;
    // One run takes several files. Both come back as the same text, although one was protected
    // with a mark in front and the other without.
    RunResult unprotect = RunTool("unprotect '" + plain + "' '" + marked + "'");
    ASSERT_EQ(unprotect.status, 0) << unprotect.output;
    EXPECT_EQ(Read(plain), text);
    EXPECT_EQ(Read(marked), text);
    RunResult notProtected = RunTool("unprotect '" + plain + "'");
    EXPECT_NE(notProtected.status, 0);
    EXPECT_EQ(Read(plain), text) << "a failure leaves the file as it was";
}

TEST_F(CfgToolTest, ProtectRefusesATextThatWouldStoreAZeroNamingFileAndOffset) {
    // The third content byte (number 34 from the digest's start) equal to its table entry is stored as 0.
    const auto& table = wendle::LocalFile::Settings().scramble;
    const std::string bad = json / "bad.prop";
    // The digest takes numbers 0 to 31, so 'o' is 32, 'k' is 33 and the chosen character is 34,
    // which is paired with table entry 34 % 10 = 4. Taking the character from the table itself
    // keeps the test valid if the table's values change, and & 0xFF reduces the entry to one byte.
    const std::string text = std::string("ok") + static_cast<char>(table[34 % 10] & 0xFF) + "rest";
    Write(bad, text);
    RunResult r = RunTool("protect '" + bad + "'");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(bad), std::string::npos) << r.output;
    // The offset counts in the protected form, not in the source, where this character is at 2.
    // The five bytes of "kqsec" stand before the digest, so number 34 lies at 5 + 34 = 39.
    EXPECT_NE(r.output.find("offset 39"), std::string::npos) << r.output;
    EXPECT_EQ(Read(bad), text) << "the file is left as it was";
}

// Two items: a building (whose alliance-city twin the reader makes) with a child state that
// has frames, and a unit whose second state leaves most fields out.
const char* const kItemsJson = R"([
  {"id": 7, "attributes": {"strName": "store", "nSizeX": 3, "nLoopLength": 0, "strCategory": "building"},
   "states": [{"strImagePath": "b7.png", "strName": "static", "nHeight": 100, "nY": 10,
               "frames": [{"nWidth": 8, "nY": 20, "nHeight": 30}],
               "children": [{"strName": "light", "nHeight": 50, "nY": 0,
                             "frames": [{"nWidth": 4}, {"nWidth": 5}]}]}]},
  {"id": 301, "attributes": {"strName": "infantry", "nLoopLength": 8},
   "states": [{"strName": "move", "frames": [{"nX": 1}]}, {"strName": "fire"}]}
])";

TEST_F(CfgToolTest, GamePropWritesTheTextTheStoreReadsPlainOrProtected) {
    Write(json / "items.json", kItemsJson);
    // Both rounds use the same items and the same expectations, and differ in the output name and
    // the --protect option. The protected file must therefore load into the same store as the
    // plain one.
    for (const bool protect : {false, true}) {
        SCOPED_TRACE(protect ? "protected" : "plain");
        const std::string made = out / (protect ? "game.bytes" : "game.prop");
        RunResult r =
            RunTool("gameprop '" + (json / "items.json") + "' '" + made + "'" + (protect ? " --protect" : ""));
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("wrote 2 items"), std::string::npos) << r.output;
        const std::string bytes = Read(made);
        // Checks both directions at once: the marker must be there with --protect and must not be
        // there without it.
        EXPECT_EQ(bytes.starts_with(wendle::LocalFile::kMagic), protect);

        // Config is filled and read through static calls, so the global state is reset before each
        // round. Otherwise the second round could pass on items that the first one loaded.
        eng::ResetGlobalState();
        eng::test::EngineHarness h;
        // ByteToString is called in both rounds, so it has to hand plain text through as it is and
        // turn protected text back.
        wendle::Config::Setup(wendle::LocalFile::ByteToString(bytes));
        ASSERT_EQ(wendle::Config::Items().size(), 3u) << "7, its twin 154, and 301";
        const auto store = wendle::Config::GetItem(7);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->m_data.strName, "store");
        EXPECT_EQ(store->m_data.nSizeX, 3);
        EXPECT_EQ(store->m_data.strClass, "") << "a left-out text is written N";
        ASSERT_NE(wendle::Config::GetItem(154), nullptr);
        const auto* stat = store->m_data.stateList.Find("static");
        ASSERT_NE(stat, nullptr);
        // The JSON says just b7.png; the folder is put in front on the way into the store.
        EXPECT_EQ((*stat)->strImagePath, "images/b7.png");
        // The vertical position is flipped as 2048 - nY - nHeight: with the JSON's nY 10 and
        // nHeight 100 the state ends at 1938. The frame below is flipped with its own values, 2048
        // - 20 - 30 = 1998, not with those of its state.
        EXPECT_EQ((*stat)->nY, 2048 - 10 - 100) << "the text holds the unflipped position";
        ASSERT_EQ((*stat)->frameList.size(), 1u);
        EXPECT_EQ((*stat)->frameList[0].nY, 2048 - 20 - 30);
        ASSERT_EQ((*stat)->childStateList.size(), 1u);
        EXPECT_EQ((*stat)->childStateList[0]->strName, "light");
        // The child's two frames give nothing but a width, and both must survive: leaving fields
        // out does not drop a frame.
        EXPECT_EQ((*stat)->childStateList[0]->frameList.size(), 2u);
        const auto unit = wendle::Config::GetItem(301);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->m_data.nLoopLength, 8);
        EXPECT_EQ(unit->m_data.stateList.size(), 2u);
        // In the JSON "fire" has a name and nothing else. A state without frames, picture or size
        // is still valid and must be found by its name, and the pointer is asserted before the
        // next line reads through it.
        ASSERT_NE(unit->m_data.stateList.Find("fire"), nullptr);
        EXPECT_EQ((*unit->m_data.stateList.Find("fire"))->nWidth, 0) << "a left-out number is written N";
    }
}

TEST_F(CfgToolTest, GamePropRefusesWhatTheTextCannotHoldNamingItemAndField) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Apart from the first, which is no list at all, each entry is an item with one mistake, so
    // the message can be traced to it. '$', ',', '#' and a line break are refused inside texts
    // because they would be read as divisions of the property text. 4294967296 is 2 to the power
    // of 32, too large for any 32-bit number, and the text "3" is refused rather than converted.
    const Case cases[] = {
        {R"({"id": 1})", "no list of items"},
        {R"([{"id": 0, "attributes": {}, "states": [{}]}])", "positive"},
        {R"([{"id": 5, "attributes": {"strNmae": "x"}, "states": [{}]}])",
         "item 5 attributes: unknown field \"strNmae\""},
        {R"([{"id": 5, "attributes": {"strName": "a$b"}, "states": [{}]}])", "\"strName\" holds a separator"},
        {R"([{"id": 5, "attributes": {"strName": "a,b"}, "states": [{}]}])", "separator"},
        {R"([{"id": 5, "attributes": {"nSizeX": "3"}, "states": [{}]}])", "\"nSizeX\" needs an integer"},
        {R"([{"id": 5, "attributes": {"nSizeX": 1.5}, "states": [{}]}])", "needs an integer"},
        {R"([{"id": 5, "attributes": {"nSizeX": 4294967296}, "states": [{}]}])", "outside 32 bits"},
        {R"([{"id": 5, "attributes": {}, "states": []}])", "non-empty list \"states\""},
        {R"([{"id": 5, "attributes": {}, "states": [{"frames": [{"nX": 1, "nZ": 2}]}]}])",
         "item 5 state 0 frame 0: unknown field \"nZ\""},
        {R"([{"id": 5, "attributes": {}, "states": [{"children": [{"strName": "a#b"}]}]}])", "child 0"},
        {R"([{"id": 5, "attributes": {}, "states": [{"strName": "a\nb"}]}])", "line break"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(json / "bad.json", c.json);
        // Every round names the same output file, and a refused list must not create it. A file
        // left by a case that was wrongly accepted would make the later rounds fail as well, so
        // the first failing trace is the one to look at.
        const std::string made = out / "bad.prop";
        RunResult r = RunTool("gameprop '" + (json / "bad.json") + "' '" + made + "'");
        EXPECT_EQ(r.status, 1) << r.output;
        // A fragment is enough, and the longer ones also fix how the place is named: item id, then
        // state and frame counted from 0, as in "item 5 state 0 frame 0".
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(made)) << "nothing is written";
    }
}

TEST_F(CfgToolTest, PackAddsTheGamePropertyFileWhereTheLoginLooksForIt) {
    // Plain text without the protection marker. Pack is expected to store it unchanged instead of
    // encoding it as it does the tables, which the comparison of the loaded bytes below shows.
    Write(json / "game.bytes", "7$a$b\n");
    RunResult pack = RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1 --gameprop '" +
                             (json / "game.bytes") + "'");
    ASSERT_EQ(pack.status, 0) << pack.output;
    // Built from the constants that Config declares, so the test follows if the folder or the file
    // name changes, and pack has to place the file at that same location.
    const std::string location =
        std::string(wendle::Config::kGamePropFolder) + std::string(wendle::Config::kGamePropFile);
    auto package = eng::DirectoryPackage::Open(out.path());
    ASSERT_TRUE(package) << package.error();
    ASSERT_NE((*package)->BundleOf(location), nullptr);
    // Loads through the package, as a client would, instead of reading the file from the folder.
    // The asset object is asserted before its bytes are read, with the handle's error text as the
    // message.
    eng::AssetHandle handle = (*package)->LoadAssetSync(location);
    ASSERT_NE(handle.AssetObject(), nullptr) << handle.LastError();
    EXPECT_EQ(handle.AssetObject()->Bytes(), "7$a$b\n") << "stored as it is";
    EXPECT_EQ(RunTool("verify '" + out.path() + "'").status, 0) << "the tables still verify";
    // Naming a game property file that does not exist must fail the run; packing the tables
    // without it would hide the mistake. This run writes to the same output folder, so the checks
    // of the good package have to come before it.
    EXPECT_NE(RunTool("pack '" + json.path() + "' '" + out.path() + "' --version 1 --gameprop '" +
                      (json / "none.bytes") + "'")
                  .status,
              0);
}

}  // namespace
