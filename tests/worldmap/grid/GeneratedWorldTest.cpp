// Zone loading, the own state and the map-state requests against the local server's seeded
// world: the stores hold what the world has in the asked zone, the scripted faults (refusals, a
// dropped turn, an empty batch, a units-only reply carrying marches, positions off the map), the
// server's own-data and warning notices, the map search, and the mini-map, garrison and troop requests.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/Scenario.h"
#include "devserver/server/WorldMap.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/TestPaths.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::OnPathDataChanged, CEvent::OnCityDataChanged, CEvent::OnSystemCityDataChanged,
                     CEvent::OnResourceDataChanged, CEvent::OnEnemyDataChanged, CEvent::SlgStateSuccess,
                     CEvent::GetSlgMiniMapInfo, CEvent::GetGarrisionDataSuccess, CEvent::SlgGetMarchTeamDataSuccess,
                     CEvent::SlgMapSearch>;
using Names = std::vector<std::string>;
using Cells = std::set<std::pair<int32_t, int32_t>>;

constexpr int64_t kOwn = 10001;
// A cell packs into one number as y * 500 + x, so 125250 is row 250 and column 250, the own city's
// cell (250, 250).
constexpr int32_t kOwnPos = 125250;

// Each test starts the server anew on the same scenario, and the server answers by turns: the
// first zone request gets the world, the next five get the faults in a fixed order. Adding,
// dropping or moving a request in a test therefore changes what the later ones receive.
class GeneratedWorldTest : public WorldMapServerFixture {
protected:
    // The tap must exist before the own state is awaited: tests count that first SlgStateSuccess,
    // such as the one that waits for two after a refusal and a success.
    void SetUp() override {
        EnterOpenSeason();
        ASSERT_TRUE(net.Start("worldgen.json"));
        net.Plug<SLGMainMgr>();
        ASSERT_TRUE(net.LogIn());
        tap = std::make_unique<Tap>();
        ASSERT_TRUE(AwaitOwnState(MapCells::Bounds));
    }
    void TearDown() override {
        tap.reset();
        WorldMapServerFixture::TearDown();
    }
    static size_t Shown(const std::string& text) {
        const auto items = PopupMessages();
        return static_cast<size_t>(
            std::count_if(items.begin(), items.end(), [&](const auto& i) { return i.first == text; }));
    }
    /// Runs `request` and waits until it has shown `key`'s text once more (texts without a
    /// translation may read alike, so the count is taken before).
    ::testing::AssertionResult ShowsOnce(const char* key, const std::function<void()>& request) {
        const std::string text = Localization::GetText(key);
        const size_t before = Shown(text);
        request();
        return net.Pump([&] { return Shown(text) == before + 1; })
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "\"" << key << "\" was not shown";
    }
    /// Asks for the zone of the chunks `joined` and waits for the answer.
    ::testing::AssertionResult Join(std::vector<eng::Vector2Int> joined) {
        // A chunk is 8 cells wide and high. The zone spans from the first chunk's lowest cell to
        // the last chunk's highest: {30, 30} and {32, 31} give 30 * 8 = 240 up to 32 * 8 + 7 = 263
        // in x and 31 * 8 + 7 = 255 in y.
        map->SetMCamInadjacentChunks({});
        map->SetMCamInadjacentChunks(std::move(joined));
        CEventManager::FireEvent(EventSender(), CEvent::CamInChunkPosChangeEvent());
        return Answered(kZone) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no zone answer";
    }
    /// One zone request of `dataType`, answered.
    ::testing::AssertionResult Ask(int32_t dataType) {
        // The request carries the zones joined so far; a test that has not called Join sends an
        // empty zones list, as the compared bodies show.
        map->MsgReqSlgLoadZoneMap(dataType);
        return Answered(kZone) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no zone answer";
    }

    /// The zone and own-state requests the server received, in order.
    [[nodiscard]] std::vector<std::string> Asked() const {
        // Frames of other commands are left out, so that the list can be compared whole and shows
        // both the order of the two requests and that no further one was sent.
        std::vector<std::string> asked;
        for (const auto& f : net.server->Frames()) {
            if (f.direction == devserver::Direction::In && (f.command == kZone || f.command == kState)) {
                asked.push_back(f.command);
            }
        }
        return asked;
    }

    /// The world of the server's scenario.
    static devserver::WorldScript ScenarioWorld() {
        // ASSERT_TRUE needs a function returning void, so a failed load is recorded with
        // EXPECT_TRUE and an empty world is returned. This runs while the members are built,
        // before SetUp.
        auto sc = devserver::LoadScenario(eng::test::SourceDir() + "/testdata/server/worldgen.json");
        EXPECT_TRUE(sc && sc->world);
        return sc && sc->world ? *sc->world : devserver::WorldScript{};
    }

    /// The same world as the server's, to tell what a zone holds.
    devserver::WorldMap world{ScenarioWorld(), kOwn, kOwnPos};
    std::unique_ptr<Tap> tap;
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
};

TEST_F(GeneratedWorldTest, TheStoresHoldWhatTheWorldHasInTheZone) {
    const CityInfo own = SlgCityInfoManager::Instance()->GetSelfCityInfo();
    EXPECT_EQ(own.playerId, kOwn);
    EXPECT_EQ(own.pos, (eng::Vector2Int{250, 250}));
    ASSERT_TRUE(own.occupys && own.assembles && own.garrisons);
    EXPECT_TRUE(SlgCityInfoManager::Instance()->GetIsGarrisons(world.Players()[1].playerId));
    std::set<int64_t> ownLines;
    for (const auto& l : world.Lines()) {
        if (l.source == kOwn) {
            ownLines.insert(l.id);
        }
    }
    ASSERT_FALSE(ownLines.empty());
    // The set is ordered, so this is the own march with the lowest id; the other own marches are
    // checked just for being in the path store.
    EXPECT_TRUE(own.assembles->Contains(*ownLines.begin()));
    for (int64_t id : ownLines) {
        EXPECT_EQ(SlgPathInfoManager::Instance()->GetSelfPathInfo(id).Id, id);
    }

    tap = std::make_unique<Tap>();
    ASSERT_TRUE(Join({{30, 30}, {32, 31}}));  // cells (240, 240) to (263, 255)
    // The enemy event is the last of the five, so once it is there the other four can be read.
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnEnemyDataChanged>() == 1; }));
    EXPECT_EQ(tap->Names(), (Names{"OnPathDataChanged", "OnCityDataChanged", "OnSystemCityDataChanged",
                                   "OnResourceDataChanged", "OnEnemyDataChanged"}));
    // Indexed by the unit's type: 1 is compared with the city event, 2 with the resource event, 3
    // with the system city event, 4 and 5 together with the enemy event.
    Cells expected[6];
    for (const auto& u : world.Units()) {
        const int32_t x = u.pos % 500, y = u.pos / 500;
        if (x >= 240 && x <= 263 && y >= 240 && y <= 255) {
            expected[u.type].insert({x, y});
        }
    }
    // Without a city in the zone the comparison and the name check below could pass on empty sets.
    ASSERT_FALSE(expected[1].empty());
    const auto cells = [](const auto& list) {
        Cells out;
        for (const eng::Vector2Int c : *list) {
            out.insert({c.x, c.y});
        }
        return out;
    };
    EXPECT_EQ(cells(tap->Of<CEvent::OnCityDataChanged>().at(0).changedCities), expected[1]);
    EXPECT_EQ(cells(tap->Of<CEvent::OnResourceDataChanged>().at(0).changedResources), expected[2]);
    EXPECT_EQ(cells(tap->Of<CEvent::OnSystemCityDataChanged>().at(0).changedCities), expected[3]);
    Cells creeps = expected[4];
    creeps.insert(expected[5].begin(), expected[5].end());
    EXPECT_EQ(cells(tap->Of<CEvent::OnEnemyDataChanged>().at(0).changedEnemys), creeps);
    // A city's owner came with the zone, so the record carries the player's name.
    for (const auto& [x, y] : expected[1]) {
        // The own city is skipped. For the others rfind with start 0 tests a prefix: it looks at
        // the front of the name and gives 0 just when the name begins with "Player".
        if (eng::Vector2Int{x, y} != own.pos) {
            EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(eng::Vector2Int{x, y}).cityName.rfind("Player", 0),
                      0u);
        }
    }
    // The zone's marches replaced the own ones merged before: exactly those that touch the zone.
    auto request =
        eng::json::JsonTree::Parse(R"({"zones":[{"start":{"x":240,"y":240},"end":{"x":263,"y":255}}],"dataType":0})");
    ASSERT_TRUE(request);
    // The test's copy of the world answers the same zone request the server got, so the expected
    // march ids come from the same rules instead of a hand-kept list.
    auto reply = eng::json::JsonTree::Parse(world.ReplyJson(kZone, &request->Root(), 0));
    ASSERT_TRUE(reply);
    std::set<int64_t> touching;
    for (const auto& line : reply->Root()["data"]["marchingLines"].GetArray()) {
        touching.insert(line["id"].GetInt64());
    }
    // An own march that does not touch the zone must be gone as well, so the ids are compared as
    // whole sets; the check for an empty store keeps two empty sets from passing.
    std::set<int64_t> kept;
    for (const auto& [id, path] : SlgPathInfoManager::Instance()->PathDataDic()) {
        kept.insert(id);
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept, touching);
}

TEST_F(GeneratedWorldTest, ScriptedFaultsLeaveTheStoresAsTheyWere) {
    ASSERT_TRUE(Join({{30, 30}, {32, 31}}));  // the world
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnEnemyDataChanged>() == 1; }));
    const size_t paths = SlgPathInfoManager::Instance()->PathDataDic().size();
    const size_t cities = SlgCityInfoManager::Instance()->CityDataDic().size();

    tap = std::make_unique<Tap>();
    ASSERT_TRUE(ShowsOnce("地图更新失败", [&] { ASSERT_TRUE(Ask(0)); }));  // code 7
    // Both failures show the same text, so ShowsOnce counts from the one before. Answered also
    // holds for a request that ended by its timeout.
    ASSERT_TRUE(ShowsOnce("地图更新失败", [&] { ASSERT_TRUE(Ask(0)); }));  // dropped: the request times out
    EXPECT_TRUE(tap->Names().empty());
    EXPECT_EQ(SlgPathInfoManager::Instance()->PathDataDic().size(), paths);

    ASSERT_TRUE(Ask(0));  // an empty batch: the marches go, the objects stay
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnPathDataChanged>() == 1; }));
    EXPECT_EQ(tap->Names(), (Names{"OnPathDataChanged"}));
    // A full reply (data type 0) replaces the path store as a whole, so an empty one clears it,
    // while cities are merged and keep their number.
    EXPECT_TRUE(SlgPathInfoManager::Instance()->PathDataDic().empty());
    EXPECT_EQ(SlgCityInfoManager::Instance()->CityDataDic().size(), cities);

    tap = std::make_unique<Tap>();
    ASSERT_TRUE(Ask(1));  // units only, although the reply carries a march
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnEnemyDataChanged>() == 1; }));
    EXPECT_EQ(tap->Count<CEvent::OnPathDataChanged>(), 0u);
    EXPECT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(9).Id, 0);
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(eng::Vector2Int{100, 1}).playerId, 11);

    eng::test::LogCapture log;
    // The map has 500 * 500 = 250000 cells, so 0 to 249999 are valid and these two lie one step
    // beyond either end.
    ASSERT_TRUE(Ask(0));  // positions -1 and 250000
    // The tap is the one from the units-only step, so its enemy event is the first and this
    // reply's is the second.
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnEnemyDataChanged>() == 2; }));
    const auto logged = [&](const char* what) {
        const auto lines = log.Messages();
        return std::count_if(lines.begin(), lines.end(), [&](const auto& m) {
            return m.first == eng::LogType::Error && m.second.find(what) != std::string::npos;
        });
    };
    EXPECT_EQ(logged("lies off the map"), 2);  // the city at -1, the resource point at 250000
    EXPECT_EQ(logged("leaves the map"), 2);    // the marches from -1 and to 250000
    for (const auto& [cell, city] : SlgCityInfoManager::Instance()->CityDataDic()) {
        EXPECT_NE(city.playerId, 12);
    }
    for (const auto& [cell, point] : SlgResourceInfoManager::Instance()->ResourceDataDic()) {
        EXPECT_NE(point.Id, 13);
    }
    // The enemy and march 17 came in the same reply as the bad positions: a bad record is dropped
    // by itself and the rest is applied.
    EXPECT_TRUE(SlgEnemyInfoManager::Instance()->IsEnemy({0, 2}));
    const auto& kept = SlgPathInfoManager::Instance()->PathDataDic();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->first, 17);
    EXPECT_EQ(kept.begin()->second.PassRatio, 1.0f);  // it arrives as it leaves
}

TEST_F(GeneratedWorldTest, TheServersNoticesAskForTheOwnStateAndTheWarnings) {
    // The requests use up the turns for the world, the refusal, the dropped turn, the empty batch,
    // the units-only reply and the positions off the map.
    for (int i = 0; i < 6; ++i) {  // past the world and the five fault turns
        ASSERT_TRUE(Ask(0));
    }
    const size_t states = net.Sent("game.slgState");
    const size_t failures = Shown(Localization::GetText("请求自身信息失败"));
    const size_t zones = net.Sent(kZone);
    ASSERT_TRUE(Ask(0));  // followed by an own-data notice
    // Two more zone requests are expected, the one just asked and the units-only one that the
    // notice brings, next to one own-state request.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kZone) == zones + 2 && net.Sent("game.slgState") == states + 1; }));
    // Body counts from 0, so with 6 requests before, index 6 is the one asked here and index 7 the
    // one from the notice.
    EXPECT_EQ(net.Body(kZone, zones + 1), R"({"zones":[],"dataType":1})");
    ASSERT_TRUE(net.Pump([&] { return Shown(Localization::GetText("请求自身信息失败")) == failures + 1; }));  // code 7
    // The refused own state fires no success, so the single event is the one from SetUp; the zone
    // request went out all the same.
    EXPECT_EQ(tap->Count<CEvent::SlgStateSuccess>(), 1u);
    // The order: the own state went before the zone's units.
    const auto asked = Asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[asked.size() - 2], "game.slgState");
    EXPECT_EQ(asked.back(), kZone);

    // The units-only answer is followed by a warning notice: the early warnings are asked for.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgWarningMarch") == 1; }));
}

TEST_F(GeneratedWorldTest, AnItemUseAsksForTheZoneFirstAndLeavingTheAllianceForTheStateFirst) {
    CEventManager::FireEvent(EventSender(), CEvent::UsePropSuccess());
    ASSERT_TRUE(Answered(kZone));
    ASSERT_TRUE(Answered("game.slgState"));
    // The first entry is the own state from SetUp; the item use adds the zone and then the state.
    EXPECT_EQ(Asked(), (Names{"game.slgState", kZone, "game.slgState"}));
    EXPECT_EQ(net.Body(kZone, 0), R"({"zones":[],"dataType":0})");

    CEvent::AllianceUpdate other;
    other.type = CEvent::AllianceUpdate_eType::Join;
    CEventManager::FireEvent(EventSender(), other);  // not a leave: nothing is asked
    CEvent::AllianceUpdate left;
    left.type = CEvent::AllianceUpdate_eType::Exit;
    CEventManager::FireEvent(EventSender(), left);
    ASSERT_TRUE(Answered(kZone));
    ASSERT_TRUE(Answered("game.slgState"));
    // Comparing the whole list also shows that the Join event added nothing. Leaving sends the
    // state before the zone, with data type 1 where the item use had 0.
    EXPECT_EQ(Asked(), (Names{"game.slgState", kZone, "game.slgState", "game.slgState", kZone}));
    EXPECT_EQ(net.Body(kZone, 1), R"({"zones":[],"dataType":1})");
}

TEST_F(GeneratedWorldTest, TheOwnStateMergesTheOwnMarchesOnlyWhileTheMapIsEntered) {
    ASSERT_TRUE(Ask(0));  // no zone yet: the world answers no marches, which empties the store
    ASSERT_TRUE(net.Pump([&] { return SlgPathInfoManager::Instance()->PathDataDic().empty(); }));
    // With the map left, the own state is still asked for and applied, as the player id below
    // shows; its marches are what is held back.
    entered->entered = false;
    map->MsgReqSlgState();  // code 7
    ASSERT_TRUE(Answered("game.slgState"));
    map->MsgReqSlgState();
    // Two successes are the one from SetUp and the second request here; the refused one in between
    // adds none.
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgStateSuccess>() == 2; }));
    EXPECT_TRUE(SlgPathInfoManager::Instance()->PathDataDic().empty());
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetSelfCityInfo().playerId, kOwn);
}

TEST_F(GeneratedWorldTest, EachDataTypeAppliesItsOwnPartOfAReply) {
    struct Case {
        int32_t dataType;
        bool marches, units;
    };
    // Type 0 applies both parts, 1 the units, 2 the marches. The data goes straight into
    // ApplyZoneMap, without the server.
    for (const Case c : {Case{0, true, true}, Case{1, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.dataType);
        tap = std::make_unique<Tap>();
        // Each round has its own march id and cell, so nothing left by an earlier round can
        // satisfy it: type 1 uses id 41 and position 702, the cell (202, 1).
        const int64_t id = 40 + c.dataType;
        const int32_t pos = 700 + 2 * c.dataType;
        auto data = eng::json::ParseRecord<SlgMapData>(R"({"marchingLines":[{"id":)" + std::to_string(id) +
                                                       R"(,"start":5,"end":6}],"units":[{"type":1,"uuid":)" +
                                                       std::to_string(id) + R"(,"pos":)" + std::to_string(pos) + "}]}");
        ASSERT_TRUE(data);
        map->ApplyZoneMap(**data, c.dataType);
        EXPECT_EQ(tap->Count<CEvent::OnPathDataChanged>(), c.marches ? 1u : 0u);
        EXPECT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(id).Id == id, c.marches);
        EXPECT_EQ(tap->Count<CEvent::OnCityDataChanged>(), c.units ? 1u : 0u);
        EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(map->GetGridPos(pos)).playerId == id, c.units);
    }
}

TEST_F(GeneratedWorldTest, TheMiniMapGarrisonAndTroopRequestsAnnounceTheirReplies) {
    map->MsgReqSlgMiniMap(1);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::GetSlgMiniMapInfo>() == 1; }));
    EXPECT_EQ(net.Body("game.slgMiniMap"), R"({"type":1})");
    const auto infos = tap->Of<CEvent::GetSlgMiniMapInfo>().at(0).infos;
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 1u);  // the world's alliance layer, the own city among its points
    EXPECT_EQ(infos->at(0)->type, 1);
    ASSERT_GT(infos->at(0)->pos.size(), 1u);
    EXPECT_EQ(infos->at(0)->pos.front(), kOwnPos);
    // The text's key is "error_tips_" with the code behind it; a request that times out has no
    // code, so the bare prefix is looked up.
    ASSERT_TRUE(ShowsOnce("error_tips_1096", [&] { map->MsgReqSlgMiniMap(3); }));  // code 1096
    ASSERT_TRUE(ShowsOnce("error_tips_", [&] { map->MsgReqSlgMiniMap(3); }));      // dropped: the key alone
    map->MsgReqSlgMiniMap(3);                                                      // no data: nothing
    ASSERT_TRUE(Answered("game.slgMiniMap"));
    EXPECT_EQ(tap->Count<CEvent::GetSlgMiniMapInfo>(), 1u);

    map->MsgReqGetGarrisionData(501);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::GetGarrisionDataSuccess>() == 1; }));
    EXPECT_EQ(net.Body("slg.getGarrisionData"), R"({"target":501})");
    const auto garrison = tap->Of<CEvent::GetGarrisionDataSuccess>().at(0);
    EXPECT_EQ(
        (std::vector<int32_t>{garrison.teamNum, garrison.teamMaxNum, garrison.unitCapNum, garrison.unitCapMaxNum}),
        (std::vector<int32_t>{2, 5, 300, 1000}));
    ASSERT_TRUE(ShowsOnce("求援失败", [&] { map->MsgReqGetGarrisionData(501); }));  // code 7
    map->MsgReqGetGarrisionData(501);                                               // no data: nothing
    ASSERT_TRUE(Answered("slg.getGarrisionData"));
    EXPECT_EQ(tap->Count<CEvent::GetGarrisionDataSuccess>(), 1u);

    map->MsgReqSlgGetMarchTeamData(kOwn, 501);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgGetMarchTeamDataSuccess>() == 1; }));
    EXPECT_EQ(net.Body("game.slgGetMarchTeamData"), R"({"playerId":10001,"target":501})");
    ASSERT_TRUE(tap->Of<CEvent::SlgGetMarchTeamDataSuccess>().at(0).teams);
    EXPECT_EQ(tap->Of<CEvent::SlgGetMarchTeamDataSuccess>().at(0).teams->size(), 2u);
    map->MsgReqSlgGetMarchTeamData(kOwn, 501);  // no teams: an empty list, never none
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgGetMarchTeamDataSuccess>() == 2; }));
    ASSERT_TRUE(tap->Of<CEvent::SlgGetMarchTeamDataSuccess>().at(1).teams);
    EXPECT_TRUE(tap->Of<CEvent::SlgGetMarchTeamDataSuccess>().at(1).teams->empty());
    ASSERT_TRUE(
        ShowsOnce(SlgMapTileMgr::kMarchTeamFailedKey, [&] { map->MsgReqSlgGetMarchTeamData(kOwn, 501); }));  // code 7
    map->MsgReqSlgGetMarchTeamData(kOwn, 501);  // no data: nothing
    ASSERT_TRUE(Answered("game.slgGetMarchTeamData"));
    EXPECT_EQ(tap->Count<CEvent::SlgGetMarchTeamDataSuccess>(), 2u);
}

TEST_F(GeneratedWorldTest, TheMapSearchAnswersWithTheWorldsCreepsOfTheAskedKindAndLevel) {
    struct Case {
        int32_t type, lev;
        std::vector<int32_t> found;
    };
    size_t asked = 0;
    // The cases vary the level and the type one at a time, so ignoring either would give a wrong
    // cell: 125254 is (254, 250), 125256 is (256, 250). No creep of type 3 has level 9.
    for (const Case& c : {Case{3, 2, {125254}}, Case{3, 3, {125256}}, Case{5, 2, {125258}}, Case{3, 9, {}}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.lev));
        SLGMainMgr::Instance()->ReqMapSearch(c.type, c.lev);
        ++asked;
        ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgMapSearch>() == asked; }));
        EXPECT_EQ(net.Body("game.slgSearch", asked - 1),
                  R"({"type":)" + std::to_string(c.type) + R"(,"lev":)" + std::to_string(c.lev) + "}");
        const auto found = tap->Of<CEvent::SlgMapSearch>().at(asked - 1).unitsPos;
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.found);
    }
}

}  // namespace
}  // namespace wendle::test
