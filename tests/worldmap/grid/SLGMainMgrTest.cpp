// The world map's entry manager: the login step behind the map's feature, the unlock, the entry
// red dot, entering at the own city, the queue counts, the video address, the own city's
// durability stage and the point along a march.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroRows.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RedDotMgr.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/buffs/SlgBuffFixture.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::ResetSelectBuild, CEvent::GoSLGMapEvent>;

// Tests the manager that opens the world map and the tile-map manager it works with, by setting
// singletons up through tables, records and events and reading back what they answer. The fixture
// registers the tables, installs a switchable feature gate that answers for the map's feature id
// alone, and then fetches both managers. Tests flip the gate's flag and fire the matching unlock
// event themselves, since the flag on its own tells nobody of a change. Entering the map and
// opening a cell's pop-up are judged by the events they fire, and refusals by the messages shown.
class MapFeature final : public FunctionMgrPort {
public:
    bool open = true;
    bool IsFuncUnlock(int32_t funcID, bool) override { return open && funcID == SLGMainMgr::kSlgFunc; }
};

class SLGMainMgrTest : public SlgBuffFixture {
protected:
    void SetUp() override {
        SlgBuffFixture::SetUp();
        AddTable<JCNormal>(NormalTable());
        // Preparation in the first hour of the season, the battle in the second.
        AddTable<JCSlgTime>(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":1,"open_time":[[0,60]]},)"
                            R"("2":{"id":2,"group":1,"type":2,"open_time":[[60,60]]}}}})");
        // The gate and the fixture share one object, so a test that sets open later changes what
        // the managers are told without installing anything again.
        FunctionMgrPort::Install(feature);
        map = SlgMapTileMgr::Instance();
        // Without a tile map the conversions between server positions and grid cells answer zero,
        // and the position checks below would have nothing to tell apart.
        map->SetTilemap(PaintMap());
        main = SLGMainMgr::Instance();
    }
    /// The constants table, which is kept from its first registration on.
    [[nodiscard]] virtual std::string NormalTable() const {
        // The tests below count on both numbers: 3 march queues before buffs, and a full
        // durability of 1000.
        return R"({"normal":{"slg_mili_action_begin":3,"slg_city_hp":[1000]}})";
    }
    void TearDown() override {
        // The gate is global, so it is taken out before the base fixture goes down and does not
        // carry over into the next test.
        FunctionMgrPort::Install(nullptr);
        SlgBuffFixture::TearDown();
    }
    static std::shared_ptr<MsgRspLogin> PlayerLogin() {
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":77}}})");
        return login ? *login : nullptr;
    }
    static void OwnHp(int32_t hp) {
        CityInfo own;
        own.playerId = kPlayerId;
        own.hp = hp;
        SlgCityInfoManager::Instance()->SetSelfCityInfo(own);
    }
    // Compares localized texts, not keys, and counts over the whole message list, so an earlier
    // message with the same text counts too.
    static size_t Shown(const std::string& key) {
        size_t n = 0;
        for (const auto& item : PopupMessages()) {
            n += item.first == Localization::GetText(key) ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<MapFeature> feature = std::make_shared<MapFeature>();
    SlgMapTileMgr* map = nullptr;
    SLGMainMgr* main = nullptr;
};

TEST_F(SLGMainMgrTest, TheLoginStepStartsTheMapManagersOnlyBehindTheOpenFeature) {
    // The two report counts, 2 and 1, are set before the login step; their sum of 3 is what the
    // entry dot has to show once the feature opens.
    RedDotMgr::Instance()->UpdateRedDotInfo(SLGMainMgr::kReportDot, "Battle", 2);
    RedDotMgr::Instance()->UpdateRedDotInfo(SLGMainMgr::kReportDot, "Scout", 1);
    feature->open = false;
    main->InitByLogin(PlayerLogin());
    EXPECT_TRUE(MarchQueueMgr::Instance()->AllMarchQueueDatas().empty());

    // Opening the feature later starts them with the kept reply.
    feature->open = true;
    // The gate is already open here, so only the id carried by the event keeps the managers from
    // starting.
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock(SLGMainMgr::kSlgFunc + 1, true));
    EXPECT_TRUE(MarchQueueMgr::Instance()->AllMarchQueueDatas().empty()) << "another feature";
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock(SLGMainMgr::kSlgFunc, true));
    EXPECT_EQ(MarchQueueMgr::Instance()->AllMarchQueueDatas().size(), 5u);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SLGMainMgr::kSlgFunc, "base"), 3) << "the reports' count";

    // Locking the feature takes the entry dot back to 0 although the report counts of 2 and 1 were
    // never cleared.
    feature->open = false;
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock(SLGMainMgr::kSlgFunc, false));
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SLGMainMgr::kSlgFunc, "base"), 0);

    // The logout has to empty the five queues started above, or the last check would find them and
    // say nothing about the reply without a player.
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    feature->open = true;
    auto noPlayer = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{}})");
    ASSERT_TRUE(noPlayer);
    main->InitByLogin(*noPlayer);
    EXPECT_TRUE(MarchQueueMgr::Instance()->AllMarchQueueDatas().empty()) << "no player data";
}

TEST_F(SLGMainMgrTest, EnteringTheMapIsRefusedInPreparationAndWithoutACity) {
    Tap tap;
    Utility::SetServerTime(kSeasonStart + 30 * 60);  // preparation
    // A server position is y * 500 + x, so 125250 is 250 * 500 + 250, the grid cell (250, 250).
    // The city is known here, which leaves the season's phase as the only reason to refuse.
    SetVar(SlgMapTileMgr::VAR_SLG_Point, 125250);
    main->GoSlgMapCity();
    EXPECT_EQ(Shown("slg_world_battle_text_68"), 1u);
    EXPECT_EQ(tap.Count<CEvent::GoSLGMapEvent>(), 0u);

    // Minute 90 lies in the battle row that starts at minute 60, and the city's position is
    // removed next, so this time the missing city alone is the reason.
    Utility::SetServerTime(kSeasonStart + 90 * 60);
    (void)SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove(SlgMapTileMgr::VAR_SLG_Point);
    main->GoSlgMapCity();
    EXPECT_EQ(Shown("slg_world_battle_text_67"), 1u);
    EXPECT_EQ(tap.Count<CEvent::GoSLGMapEvent>(), 0u);
    EXPECT_EQ(map->GetMyPos(), (eng::Vector2Int{0, 0}));

    SetVar(SlgMapTileMgr::VAR_SLG_Point, 125250);
    main->GoSlgMapCity();
    // The tap has listened since the start of the test, so this exact list also proves that
    // neither refused attempt fired ResetSelectBuild. The selection is reset before the map is
    // entered.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"ResetSelectBuild", "GoSLGMapEvent"}));
    EXPECT_EQ(tap.Of<CEvent::GoSLGMapEvent>().at(0).type, CEvent::GoSLGMapEvent::eType::In);
    EXPECT_FALSE(tap.Of<CEvent::GoSLGMapEvent>().at(0).arg);
    EXPECT_EQ(map->GetMyPos(), (eng::Vector2Int{250, 250}));
}

TEST_F(SLGMainMgrTest, AMarchMayGoWhileFewerSlotsAreActiveThanQueues) {
    Login("{" + std::string(R"("1":)") + Buff(1, 200, 1, kNow - 10, kNow + 100, 1) + "}");
    main->InitByLogin(PlayerLogin());
    // The constants table gives 3 queues, and the buff from the login, running from kNow - 10 to
    // kNow + 100, brings them to 4.
    EXPECT_EQ(main->GetMarchQueueNum(), 4);
    auto gathering = [](int64_t end) {
        auto r = std::make_shared<CjsonSlgMarchQueueData>();
        r->type = 4;
        r->startTime = kNow - 1;
        r->entTime = end;
        return r;
    };
    // Three records but only two marches under way: the third ended at kNow - 1. That leaves 4 - 2
    // = 2 queues free.
    MarchQueueMgr::Records records = {gathering(kNow + 50), gathering(kNow + 60), gathering(kNow - 1)};
    MarchQueueMgr::Instance()->UpdateMarchQueue(&records);
    EXPECT_EQ(main->GetMarchQueueUseNum(), 2) << "the finished one is emptied on the way";
    EXPECT_EQ(main->GetMarchQueueFreeNum(), 2);
    EXPECT_TRUE(main->CheckCanMarch());
    // Four unfinished marches fill all 4 queues, the edge at which no further march may go.
    records = {gathering(kNow + 50), gathering(kNow + 60), gathering(kNow + 70), gathering(kNow + 80)};
    MarchQueueMgr::Instance()->UpdateMarchQueue(&records);
    EXPECT_FALSE(main->CheckCanMarch());
    EXPECT_EQ(main->GetMarchQueueFreeNum(), 0);
}

TEST_F(SLGMainMgrTest, TheVideoLiesInTheFixedFolderOfTheConfiguredHost) {
    // The defaults have to be checked first, because the assignments below change the settings in
    // place.
    EXPECT_EQ(SLGMainMgr::GetVideoUrl(), HVFile::FileDownloadMgr::CDNBase() + "/Res/NotVer/Video/SlgIntro.mp4");
    GetSlgMainSettings().videoHost = "https://video.example";
    GetSlgMainSettings().videoFile = "map.mp4";
    EXPECT_EQ(SLGMainMgr::GetVideoUrl(), "https://video.example/Res/NotVer/Video/map.mp4");
}

TEST_F(SLGMainMgrTest, TheDurabilityStageFollowsTheShareOfTheFullDurability) {
    struct Case {
        int32_t hp;
        const char* color;
        const char* key;
    };
    // Each pair sits on the edges of a stage, with 1000 as the full durability. The top stage
    // needs the full 1000 and also takes more, the second reaches down to 250 (25%), the third to
    // 10 (1%), and the last covers the rest down to 0. The two lowest stages share a colour, so
    // only their text tells them apart.
    const std::vector<Case> cases = {
        {1000, "<color=#5dff87>", "slg_defend_05"}, {1200, "<color=#5dff87>", "slg_defend_05"},
        {999, "<color=#fa61bb>", "slg_defend_06"},  {250, "<color=#fa61bb>", "slg_defend_06"},
        {249, "<color=#ff0d0d>", "slg_defend_07"},  {10, "<color=#ff0d0d>", "slg_defend_07"},
        {9, "<color=#ff0d0d>", "slg_defend_08"},    {0, "<color=#ff0d0d>", "slg_defend_08"},
    };
    for (const Case& c : cases) {
        OwnHp(c.hp);
        EXPECT_EQ(SlgMapTileMgr::GetMyCityHpStageStr(),
                  std::string(c.color) + Localization::GetText(c.key) + "</color>")
            << c.hp;
    }
}

/// Without a full durability above 0 the share cannot be told: the lowest stage shows.
class UnknownFullDurabilityTest : public SLGMainMgrTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base SetUp calls this virtually, so the parameter is the first constants table
    // registered. Adding another one from the test body would come too late, as the first is kept.
    [[nodiscard]] std::string NormalTable() const override { return GetParam(); }
};

TEST_P(UnknownFullDurabilityTest, GivesTheLowestStage) {
    // With a full durability of 1000 this value would show the top stage, so the lowest one can
    // only come from the unusable table value.
    OwnHp(1000);
    EXPECT_EQ(SlgMapTileMgr::GetMyCityHpStageStr(),
              "<color=#ff0d0d>" + Localization::GetText("slg_defend_08") + "</color>");
}

INSTANTIATE_TEST_SUITE_P(ZeroNegativeOrMissing, UnknownFullDurabilityTest,
                         ::testing::Values(R"({"normal":{"slg_city_hp":[0]}})", R"({"normal":{"slg_city_hp":[-5]}})",
                                           R"({"normal":{}})"));

TEST_F(SLGMainMgrTest, ThePointAlongAMarchKeepsItsRatioBetweenTheEnds) {
    const eng::Vector3 a{0, 0, 0};
    const eng::Vector3 b{10, -20, 4};
    struct Case {
        float ratio;
        eng::Vector3 at;
    };
    // Ratios below 0 give the start and those above 1 the end, while 0.5 gives the midpoint (5,
    // -10, 2). NaN needs its own case because every ordered comparison with it is false, so a
    // plain clamp can let it through; the start is expected.
    for (const Case& c : {Case{0.5F, {5, -10, 2}}, Case{-1, a}, Case{2, b}, Case{std::nanf(""), a}}) {
        const eng::Vector3 p = SlgMapTileMgr::CalculateStartPosition(a, b, c.ratio);
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.ratio;
        EXPECT_FLOAT_EQ(p.y, c.at.y) << c.ratio;
        EXPECT_FLOAT_EQ(p.z, c.at.z) << c.ratio;
    }
}

TEST_F(SLGMainMgrTest, TheDefenceLockFollowsTheFormationVariable) {
    // Fires the update with the formation variable alone and stores nothing in the player's data,
    // so the lock has to come from the event's own map. Value 1 locks and 2 releases.
    auto update = [](int32_t value) {
        auto vars = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
        auto form = std::make_shared<CJsonVar>();
        form->value = value;
        vars->InsertOrAssign(SlgMapTileMgr::SLG_GarrisonForm, form);
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(vars));
    };
    EXPECT_FALSE(map->MIsLockHero());
    update(1);
    EXPECT_TRUE(map->MIsLockHero());
    update(2);
    EXPECT_FALSE(map->MIsLockHero());

    // A stored formation without ids gives three empty slots; without the variable and without
    // heroes every slot is empty as well.
    auto form = std::make_shared<CJsonVar>();
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(SlgMapTileMgr::SLG_GarrisonForm, form);
    EXPECT_EQ(map->MBaseDefenseHeroIDList(), (std::array<int64_t, 3>{0, 0, 0}));
    form->i64Values = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{11, 12, 13, 14});
    EXPECT_EQ(map->MBaseDefenseHeroIDList(), (std::array<int64_t, 3>{0, 0, 0})) << "unknown heroes are replaced";
}

TEST_F(SLGMainMgrTest, TheDefenceKeepsStoredHeroesOfLevelHundredInNoHighTeamAndFillsTheRestByType) {
    AddTable<JCHero>(kHeroRows);
    // Gives the hero kinds their map types, 6010 type 1 and 6030 type 2. No hero here has type 3,
    // which is why the third slot stays 0 throughout.
    AddTable<JCSlgHero>(R"({"slg_hero": {"6010": {"id": 6010, "type": 1}, "6030": {"id": 6030, "type": 2}}})");
    auto heroes = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>>();
    auto hero = [&](int64_t id, int32_t type, int32_t level, int32_t team) {
        auto r = std::make_shared<CJsonHero>();
        r->id = id;
        r->hero_type = type;
        r->level = level;
        r->team_id = team;
        heroes->InsertOrAssign(id, r);
    };
    hero(501, 6010, 99, 5);      // stored, one level short
    hero(502, 6030, 120, 0);     // stored and kept
    hero(503, 6010, 150, 250);   // stored, but in a team of 200 or more
    hero(504, 6010, 130, 0);     // the only type-1 hero that may defend
    HeroItemLookups::Install();  // the hero layer makes the world-map models, as at start-up
    HeroMgr::Instance()->InitConfig();
    HeroMgr::Instance()->InitHeroData(heroes.get());
    // These checks guard the setup: if the model, its type or its unlock were missing, the lists
    // below would be wrong for reasons unrelated to the defence rules.
    ASSERT_TRUE(HeroMgr::Instance()->GetHeroData(504));
    ASSERT_EQ(HeroMgr::Instance()->GetHeroData(504)->SlgHeroType(), 1);
    ASSERT_TRUE(HeroMgr::Instance()->GetHeroData(504)->IsUnlockSlg());

    EXPECT_EQ(map->MBaseDefenseHeroIDList(), (std::array<int64_t, 3>{504, 502, 0})) << "without a stored formation";
    auto form = std::make_shared<CJsonVar>();
    form->i64Values = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{501, 502, 503});
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(SlgMapTileMgr::SLG_GarrisonForm, form);
    // Slot by slot: 501 fails at level 99 and the type-1 hero 504 takes its place, 502 stays, and
    // 503 fails for its team 250 with no type-3 hero to replace it.
    EXPECT_EQ(map->MBaseDefenseHeroIDList(), (std::array<int64_t, 3>{504, 502, 0}));
    // The form is still the object handed to SetVarValue, so a new list in it changes the stored
    // formation at once, and the manager works the slots out again on the next ask.
    form->i64Values = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{504});
    EXPECT_EQ(map->MBaseDefenseHeroIDList(), (std::array<int64_t, 3>{504, 0, 0})) << "only the stored slots are filled";
}

TEST_F(SLGMainMgrTest, ACellOpensThePopUpOfItsCityBeforeItsResourcePointAndNoneForACreep) {
    auto unit = [](int32_t type, int64_t uuid, int32_t pos) {
        auto u = std::make_shared<ZoneUnitData>();
        u->type = type;
        u->uuid = uuid;
        u->pos = pos;
        return u;
    };
    // The position is 50100. Both managers get a unit there, so the lookup has to choose, and the
    // city wins.
    const int32_t shared = 100 * 500 + 100;  // (100, 100): a city and a resource point
    SlgCityInfoManager::Instance()->UpdateCityInfo({unit(1, 5, shared), unit(3, 8, 120 * 500 + 120)});
    SlgResourceInfoManager::Instance()->UpdateResourceInfo({unit(2, 6, shared), unit(2, 7, 140 * 500 + 140)});
    SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({unit(4, 9, 160 * 500 + 160)});
    struct Case {
        eng::Vector2Int cell;
        const char* ui;
    };
    for (const Case& c : {Case{{100, 100}, "UISlgCity"}, Case{{140, 140}, "UISlgResource"},
                          Case{{120, 120}, "UISlgSystemCity"}, Case{{160, 160}, nullptr}, Case{{10, 10}, nullptr}}) {
        const auto ui = SlgMapTileMgr::GetUnitUI(c.cell);
        // EXPECT_STREQ accepts null pointers and treats two of them as equal, which lets the
        // creep's cell and the empty cell expect no name at all.
        EXPECT_STREQ(ui.name, c.ui) << c.cell.x;
    }
    // The record travels in a std::any, so the cast must name exactly the stored type or it
    // throws. The player id 5 is the uuid of the city unit.
    ASSERT_EQ(std::any_cast<CityInfo>(SlgMapTileMgr::GetUnitUI({100, 100}).record).playerId, 5);

    EventTap<CEvent::OnShowOrCloseUI> tap;
    SlgMapTileMgr::OpenUnitUI({160, 160});
    EXPECT_EQ(tap.Count<CEvent::OnShowOrCloseUI>(), 0u) << "creeps open nothing here";
    SlgMapTileMgr::OpenUnitUI({100, 100});
    ASSERT_EQ(tap.Count<CEvent::OnShowOrCloseUI>(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::OnShowOrCloseUI>()[0].isShow);
    // Drops the manager together with the creep put into it, so that later tests do not find a
    // unit at (160, 160).
    SlgEnemyInfoManager::DestroyInstance();
}

}  // namespace
}  // namespace wendle::test
