// The hero arena: the towers, the opponent's formation, placing and taking back heroes by taps,
// the saved formation and its round trip, the arena talents with their three checks, and the
// summons that walk a lane.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/world/BattleConst.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "ModeTestRows.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "RecordingEffectBinder.h"
#include "support/BattleHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// Three stances a lane, three lanes a side: the player's at x 0..2, the opponent's at x 10..12.
class ArenaMap final : public BattleMapPort {
public:
    // The index encodes lane and place: i / 3 is the lane, 4 units apart in y, and i % 3 the place
    // within it. Index 4 gives (1, 4) on the left and (11, 4) on the right. The division must stay
    // in integers, before the cast, or the lanes would smear.
    ArenaMap() {
        for (int i = 0; i < 9; ++i) {
            left.push_back({static_cast<float>(i % 3), static_cast<float>(i / 3) * 4});
            right.push_back({10 + static_cast<float>(i % 3), static_cast<float>(i / 3) * 4});
        }
    }
    // The arena works by stances, so the grid questions get empty or false answers.
    bool HasGrid() const override { return false; }
    eng::Rect GridRectIso() const override { return {}; }
    bool WorldPositionToGridIndex(Vector2, int&) const override { return false; }
    int64_t GetGridObstacleId(int) const override { return 0; }
    bool IsRenderBattleEdge() const override { return false; }
    bool PositionInEdge(Vector2) const override { return false; }
    void RenderMapAreaByLifeTime(bool, float) override {}
    std::span<const Vector2> LeftDeployPoints() const override { return left; }
    std::span<const Vector2> RightDeployPoints() const override { return right; }
    Vector2 GetStancePoint(int index, bool isAttacker) const override {
        // The index is not checked, so callers must pass 0 to 8.
        return (isAttacker ? left : right)[static_cast<size_t>(index)];
    }
    std::span<const Vector2> WayPoints(int lane) const override {
        // Lanes 0 to 2 share one path; any other lane, such as the towers' -1, gets an empty span.
        return lane >= 0 && lane < 3 ? way : std::span<const Vector2>();
    }
    // Each base lies 3 units behind its side's rearmost stance, level with the middle lane: -3
    // against 0, and 15 against 12.
    Vector2 ArenaBasePoint(bool isAttacker) const override { return isAttacker ? Vector2{-3, 4} : Vector2{15, 4}; }

    // The getters hand out spans into these vectors, so they must not grow or shrink while a
    // battle uses the map.
    std::vector<Vector2> left, right;
    std::vector<Vector2> way{{3, 4}, {6, 4}, {9, 4}};
};

std::shared_ptr<CJsonHero> Hero(int64_t id, int type, int level) {
    auto hero = std::make_shared<CJsonHero>();
    hero->id = id, hero->hero_type = type, hero->level = level;
    return hero;
}

// The session of the arena: the deploy panel's heroes read by their ids, and the season row the
// first of the registered season table.
class ArenaSession final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    // The id is enough here, because Choose builds its heroes with null for the other two
    // arguments.
    int64_t HeroInstanceId(const HeroData& hero) const override { return hero.ID(); }
    const JCAreaSeasonData* ArenaSeasonData() const override {
        const std::shared_ptr<JCAreaSeason> table = JCManager::Instance()->GetConfig<JCAreaSeason>();
        // Gives null if the table is missing or empty. The pointer leads into the table's own
        // storage, so it must not be kept across ClearAllConfig.
        return table && !table->area_season.empty() ? &table->area_season.front() : nullptr;
    }
};

// Both players are described in info, which the tests pass to h.Create, sometimes more than once.
// The player attacks with heroes 41 to 43; the opponent defends with 61.
class BattleHeroArenaTest : public ::testing::Test {
protected:
    BattleHeroArenaTest() {
        RegisterModeTestRows();
        RegisterTowers();
        BattleMapPort::Install(map);
        BattleEffectBinder::Install(binder);
        // The saved formation lives in local settings, outside the battle, so one left by an
        // earlier run would put heroes on the field unasked.
        eng::LocalSettings::Get().DeleteKey(BattleHeroArenaLogicHandler::SaveKey);
        info = BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupHeroArena);
        auto& attacker = *info->playerAttack.PlayerData;
        attacker.hero.InsertOrAssign(41, Hero(41, 6001, 5));
        attacker.hero.InsertOrAssign(42, Hero(42, 6002, 3));
        attacker.hero.InsertOrAssign(43, Hero(43, 6002, 4));  // a stronger copy of 42
        auto& defender = *info->playerDefense.PlayerData;
        defender.hero.InsertOrAssign(61, Hero(61, 6001, 2));
        // The opponent's formation maps a stance index to a hero's instance id, stored under a
        // named variable of the player. One good entry and two bad ones test the filtering.
        auto deploy = std::make_shared<CJsonVar>();
        deploy->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
        (*deploy->I64MapValues)[4] = 61;
        (*deploy->I64MapValues)[5] = 0;   // an empty stance
        (*deploy->I64MapValues)[6] = 99;  // a hero the opponent does not own
        defender.time_vars.InsertOrAssign("hero_area_deploy", deploy);
        // Installed last, when both players already have their heroes and the formation.
        h.InstallSession(std::make_shared<ArenaSession>(info->mode, info->playerAttack, info->playerDefense, 3));
    }
    ~BattleHeroArenaTest() override {
        BattleMapPort::Install(nullptr);
        BattleEffectBinder::Install(nullptr);
        eng::LocalSettings::Get().DeleteKey(BattleHeroArenaLogicHandler::SaveKey);
    }

    // A tower needs both a building row and an item with a size. Kept apart from the constructor
    // because the talent test clears the configuration and has to register them again.
    static void RegisterTowers() {
        EXPECT_TRUE(Registered<JCBuilding>(R"({"building":{
            "46":{"id":46,"model":46,"hp":[10]}, "47":{"id":47,"model":47,"hp":[10]}}})"));
        for (int32_t id : {46, 47}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->sizeX = 300;
            item->sizeY = 200;
            Config::AddItem(id, std::move(item));
        }
    }

    // Despite its name this creates nothing: it returns the current battle's unit handler. Call
    // it, like Logic, only while an arena battle exists, and fetch it anew after a Destroy.
    BattleHeroArenaUnitCreateHandler& Create() {
        return *dynamic_cast<BattleHeroArenaUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler());
    }
    BattleHeroArenaLogicHandler& Logic() {
        return *dynamic_cast<BattleHeroArenaLogicHandler*>(BattleWorld::Instance()->LogicHandler());
    }
    // Sends just the event, so a test reaches a phase without waiting for its countdown.
    static void Announce(BattlePhase phase) {
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = phase;
        CEventManager::FireEvent(EventSender(), e);
    }
    static void Tap(Vector2 at) {
        CEvent::MapMouseEvent e;
        e.type = CEvent::MapMouseEvent::eType::MouseClick;
        e.worldPosition = at;
        CEventManager::FireEvent(EventSender(), e);
    }
    static void Choose(int64_t heroId) {
        auto data = std::make_shared<HeroData>(heroId, nullptr, nullptr);
        CEventManager::FireEvent(EventSender(), CEvent::PreSelectHero(data));
    }
    // Delivers the placement as a command being carried out, while Tap only asks the session for
    // one. Keeping the two apart lets a test check the request and its effect separately. The hero
    // goes to the player's side.
    static void Place(int64_t instanceId, int type, Vector2 at) {
        CEvent::BattleInputCmdEvt::OnPlaceUnitEvent e;
        e.instanceId = instanceId;
        e.unitType = type;
        e.unitLv = 1;
        e.to = at;
        CEventManager::FireEvent(EventSender(), e);
    }

    BattleHarness h;
    std::shared_ptr<ArenaMap> map = std::make_shared<ArenaMap>();
    std::shared_ptr<RecordingEffectBinder> binder = std::make_shared<RecordingEffectBinder>();
    std::shared_ptr<BattleCreateInfo> info;
};

TEST_F(BattleHeroArenaTest, TheTowersStandOnNoLaneAndTheOpponentsFormationComesWithObservation) {
    h.Create(info);
    auto& em = h.World().Entities();
    const Entity left = Create().AttackerBuilding();
    const Entity right = Create().DefenderBuilding();
    ASSERT_FALSE(left.IsNull());
    ASSERT_FALSE(right.IsNull());
    // -1 is no lane; the lanes are counted from 0.
    EXPECT_EQ(em.GetComponent<ConfigID>(left).arenaPathNum, -1);
    EXPECT_EQ(em.GetComponent<ConfigID>(right).instanceId, BattleConst::ArenaBuildingInstanceID);
    // The tap has to exist before the phase is announced, or the event would be missed.
    EventTap<CEvent::BattleEvt::OnArenaRestore> restored;
    Announce(BattlePhase::Observe);
    ASSERT_EQ(Create().EnemyPlaceHeros().size(), 1u) << "hero 0 and a hero not owned are skipped";
    const ArenaHeroInfo& enemy = Create().EnemyPlaceHeros()[0];
    EXPECT_EQ(enemy.instanceId, 61);
    EXPECT_EQ(enemy.pos, 4);
    // id holds the hero's type, 6001, while instanceId tells this hero from others of the same
    // type.
    EXPECT_EQ(enemy.id, 6001);
    EXPECT_FALSE(enemy.entity.IsNull());
    // Sent once even though no formation of the player's was saved.
    EXPECT_EQ(restored.Size(), 1u);
}

TEST_F(BattleHeroArenaTest, TwoTapsOnAFreeStanceSendTwoPlacementsAndApplyingTheFirstClearsTheChoice) {
    h.Create(info);
    Choose(41);
    EXPECT_EQ(Create().SelectHeroInstanceId(), 41);
    // A near tap snaps to its stance: (1.2, 4.1) becomes (1, 4), written as 100 400. The request
    // leaves the choice standing, which is why the second tap sends another.
    Tap({1.2f, 4.1f});  // stance 4 at (1, 4)
    Tap({1.2f, 4.1f});
    EXPECT_EQ(h.Session()->Placements(), (std::vector<std::string>{"hero 41 100 400", "hero 41 100 400"}))
        << "the stance point, not the tapped point";
    Tap({11, 4});  // the opponent's half
    Tap({5, 4});   // no stance
    EXPECT_EQ(h.Session()->Placements().size(), 2u);
    // Only now does the hero stand on the field. Its position is worked back into a stance index:
    // (1, 4) is index 4.
    Place(41, 6001, {1, 4});
    EXPECT_EQ(Create().SelectHeroInstanceId(), 0);
    ASSERT_EQ(Create().PlayerPlaceHeros().size(), 1u);
    EXPECT_EQ(Create().PlayerPlaceHeros()[0].pos, 4);

    EventTap<CEvent::BattleEvt::OnArenaRemoveEvent> removed;
    Tap({1, 4});  // an occupied stance takes the hero back
    ASSERT_EQ(removed.Size(), 1u);
    EXPECT_EQ(removed.Of<CEvent::BattleEvt::OnArenaRemoveEvent>()[0].instanceId, 41);
    EXPECT_TRUE(Create().PlayerPlaceHeros().empty());
    // Taking a hero back removes its entity at once as well as its entry in the list.
    EXPECT_TRUE(BattleWorld::Instance()->GetEntity(41, true).IsNull());
    Choose(42);
    Choose(42);
    EXPECT_EQ(Create().SelectHeroInstanceId(), 0) << "choosing the chosen hero again drops it";
}

TEST_F(BattleHeroArenaTest, TheFormationIsSavedAtTheFightAndRestoredWithoutOutclassedHeroes) {
    h.Create(info);
    Logic().TrySaveFormation();
    // An empty formation is planted by hand, so that the missing key below proves a deletion and
    // not merely that nothing was ever saved.
    eng::LocalSettings::Get().SetString(BattleHeroArenaLogicHandler::SaveKey, "{\"heros\":[]}");
    Logic().SetFightCD(600);
    Announce(BattlePhase::Fighting);
    EXPECT_FALSE(eng::LocalSettings::Get().HasKey(BattleHeroArenaLogicHandler::SaveKey))
        << "a fight without heroes deletes the saved formation";

    Place(41, 6001, {0, 0});
    Place(42, 6002, {2, 8});
    Logic().TrySaveFormation();
    const std::string saved = eng::LocalSettings::Get().GetString(BattleHeroArenaLogicHandler::SaveKey);
    // (0, 0) is stance 0, and (2, 8) is stance 8: place 2 in lane 2, so 2 * 3 + 2. Only the hero's
    // id and stance are saved, hence the check against the owned heroes on restoring.
    EXPECT_EQ(saved, R"({"heros":[{"instanceId":41,"pos":0},{"instanceId":42,"pos":8}]})");
    BattleWorld::Destroy();

    // A battle between players without heroes comes and goes in between. It must leave the saved
    // formation alone, or 41 could not return below.
    h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupHeroArena));
    BattleWorld::Destroy();
    h.Create(info);
    Announce(BattlePhase::Observe);
    // 42 and 43 are both of type 6002, at levels 3 and 4, so the saved 42 is dropped and 43 does
    // not take its stance.
    ASSERT_EQ(Create().PlayerPlaceHeros().size(), 1u) << "42 is outclassed by its copy 43";
    EXPECT_EQ(Create().PlayerPlaceHeros()[0].instanceId, 41);
    EXPECT_FALSE(BattleWorld::Instance()->GetEntity(41, true).IsNull());
}

TEST_F(BattleHeroArenaTest, AnUnreadableSavedFormationReadsAsNone) {
    // The bad texts fail in different ways: empty, cut off, an array where an object belongs, and
    // a string where the list belongs.
    const struct {
        const char* text;
        bool some;
    } cases[] = {
        {R"({"heros":[{"instanceId":7,"pos":3}]})", true},
        {"", false},
        {"{\"heros\":[{\"instanceId\":", false},
        {"[1,2,3]", false},
        {R"({"heros":"x"})", false},
    };
    for (const auto& c : cases) {
        const auto read = BattleHeroArenaLogicHandler::ParseFormation(c.text);
        EXPECT_EQ(read.has_value(), c.some) << "[" << c.text << "]";
        if (read && c.some) {
            // Compared as text, so key order and the lack of spaces count too.
            EXPECT_EQ(eng::json::ToJson(*read), c.text) << "it round-trips";
        }
    }
}

TEST_F(BattleHeroArenaTest, TheFightsTalentsFollowTheSeasonRowsThreeChecks) {
    // Hero 41 is on stance 0 and 61 on stance 4, so the first row gives them position talents 1
    // and 5. With two position talents not even stance 0 gets one: a short list is refused whole.
    // The season talent 90 is bound just in the second row; the others have 7 as the second
    // number, 0 as the first, or no third number.
    const struct {
        const char* row;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"id":1,"centerTalent":[80],"heroArenaPositionTalents":[1,2,3,4,5,6,7,8,9],
             "heroArenaSeasonTalent":[1,7,90]})",
         {"born #41", "born #61", "talent 8 #-9999 80 1", "talent 8 #-9999 80 1", "talent 6 #41 1 1",
          "talent 6 #61 5 1"}},
        {R"({"id":1,"centerTalent":[],"heroArenaPositionTalents":[1,2],"heroArenaSeasonTalent":[1,6,90]})",
         {"born #41", "born #61", "talent 7 #41 90 1", "talent 7 #61 90 1"}},
        {R"({"id":1,"heroArenaPositionTalents":[],"heroArenaSeasonTalent":[0,6,90]})", {"born #41", "born #61"}},
        {R"({"id":1,"heroArenaPositionTalents":[],"heroArenaSeasonTalent":[1,6]})", {"born #41", "born #61"}},
    };
    for (const auto& c : cases) {
        JCManager::Instance()->ClearAllConfig();  // a table is read once: start each row afresh
        RegisterModeTestRows();
        RegisterTowers();
        EXPECT_TRUE(Registered<JCAreaSeason>(std::string(R"({"area_season":[)") + c.row + "]}"));
        h.Create(info);
        // Observation brings in the opponent's 61, which is why each expected list names it beside
        // 41.
        Announce(BattlePhase::Observe);
        Place(41, 6001, {0, 0});
        // Drops what observation and placing recorded, so the lines compared come from the talent
        // call alone, the born ones included.
        binder->lines.clear();
        Logic().BindTalentWhenFight();
        EXPECT_EQ(binder->lines, c.lines) << c.row;
        BattleWorld::Destroy();
    }
}

TEST_F(BattleHeroArenaTest, ASummonThatFliesHighStandsAndAnyOtherWalksItsLane) {
    h.Create(info);
    auto& em = h.World().Entities();
    const Entity flier = Create().CreateSummonUnit(true, 303, 1, {1, 4}, 1);
    ASSERT_FALSE(flier.IsNull());
    EXPECT_FALSE(em.HasComponent<HeroArenaFsm>(flier)) << "air 2: a plain unit, no lane";
    const Entity walker = Create().CreateSummonUnit(false, 302, 1, {11, 4}, 1);
    ASSERT_FALSE(walker.IsNull());
    ASSERT_TRUE(em.HasComponent<HeroArenaFsm>(walker));
    // No fight has been announced, yet the summon is already in its starting state and does not
    // wait for one.
    EXPECT_EQ(em.GetComponent<HeroArenaFsm>(walker).state, HeroArenaFsm::State::Start) << "walks at once";
    EXPECT_EQ(em.GetComponent<ConfigID>(walker).arenaPathNum, 1);
    const float x = em.GetComponent<Position>(walker).position.x;
    // The shift lies between 0 and half a unit, so a range is tested. For the opponent, right is
    // away from the middle of the field.
    EXPECT_GE(x, 11.0f);
    EXPECT_LT(x, 11.5f) << "a little right of the summoner";
}

TEST_F(BattleHeroArenaTest, StartingTheFightSendsTheFormationWithTheLaterHeroOnAStance) {
    h.Create(info);
    Place(41, 6001, {0, 0});
    // Both heroes are put on stance 0 and neither placement is refused; the clash is settled when
    // the formation is sent.
    Place(42, 6002, {0, 0});
    CEventManager::FireEvent(EventSender(), CEvent::BattleEvt::AreanFightStart{});
    // The player's start and the end of the observation time are two separate ways into the fight.
    // Each sends its own request, hence the count of two.
    Logic().OnObserveTimeout();
    const auto& calls = h.Session()->Calls();
    // The formation reads stance:hero, so 0:42 shows that the later hero won and 41 was left out.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ReqStartArena 0:42"), 2);
}

}  // namespace
}  // namespace wendle::test
