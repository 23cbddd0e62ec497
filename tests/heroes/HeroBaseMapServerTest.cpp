// A hero put into a hero base, against the in-process local server: the server's push of the
// changed hero reaches the own base's map through the hero manager, and the hero patrols there.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../base/map/HostMapServerTest.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "base/models/HostMap.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroPorts.h"
#include "HeroRows.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

// Adds the hero side to the host map tests: the login's hero 201 and a base whose map is already
// open, so that a test can follow one hero from the request to its moves on the map.
class HeroBaseMapServerTest : public HostMapServerTest {
protected:
    void SetUp() override {
        AddHeroRows();
        // The base's building kinds: two bunkers, the infantry factory, the station, the hero base.
        AddRows<JCBuilding>("building.json", R"({"building": {
            "22": {"id": 22, "model": 22, "capacity": [3]},
            "29": {"id": 29, "model": 29},
            "9": {"id": 9, "model": 9},
            "43": {"id": 43, "model": 43, "costs": [{"time": 10}]}}})");
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 301, "group": 1},
            "302": {"id": 302, "model": 302, "group": 2}}})");
        // Each kind placed on the map gets its art before the map opens, buildings with 40 and the
        // smaller kinds with 20.
        for (int32_t kind : {22, 29, 9, 43}) {
            AddArt(kind, 40);
        }
        for (int32_t kind : {301, 302, 6010}) {
            AddArt(kind, 20);
        }
        InstallBaseServices();
        HeroItemLookups::Install();
        HeroPorts::Install();

        ASSERT_TRUE(net.Start("base-unit-orders.json"));
        // The managers are plugged before the login, whose records they take over. The check for
        // hero 201 after it stops the test early if the server file does not hold him.
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_NE(HeroMgr::Instance()->GetHeroData(201), nullptr);

        // A fatal failure inside a helper returns only from the helper. The wrapper makes SetUp
        // stop too, so the test never runs on a map that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenHostMap());
    }
};

// The request goes to the server, its push changes the hero record, and the map adds the hero from
// that change. Nothing is put on the map by the test itself.
TEST_F(HeroBaseMapServerTest, AHeroPutIntoAHeroBaseAppearsThereAndPatrols) {
    EXPECT_EQ(map->GetMapHeroData(201), nullptr) << "in no building: not on the map";
    // Listening starts before the request, so the later count covers the whole exchange: the one
    // order must raise exactly one change event.
    EventTap<CEvent::HeroChange> tap;
    // The building comes first and the hero second, which the body checked below confirms.
    HeroMgr::Instance()->ReqHeroGoBattle(15, 201);
    ASSERT_TRUE(net.Pump([&] { return map->GetMapHeroData(201) != nullptr; }));
    EXPECT_EQ(net.Body("game.equipHero"), R"({"buildingId":15,"heroId":201})");
    EXPECT_EQ(tap.Size(), 1u);

    const auto hero = map->GetMapHeroData(201);
    ASSERT_NE(hero->Hero, nullptr);
    EXPECT_EQ(hero->Hero->build_id, 15);
    EXPECT_FALSE(hero->NeedDelete);
    ASSERT_NE(hero->SelfBehaviourTree(), nullptr);
    EXPECT_TRUE(hero->SelfBehaviourTree()->Enable) << "not reviving: it patrols";
    EXPECT_EQ(hero->SelfBehaviourTree()->Board()->patrolBuildingId, 15);
    EXPECT_EQ(hero->SelfBehaviourTree()->Board()->selfId, 201);
    // Find returns a pointer to the stored record pointer, hence the two dereferences. The map
    // holds a player of its own, which has to take over the new building as well.
    EXPECT_EQ((*map->player()->hero.Find(201))->build_id, 15) << "the map's copy of the player follows";

    // The patrol runs: the hero is sent somewhere within frames.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Polled for at most 60 frames. The view may not exist yet, and the cast gives null
            // for another kind of view; both count as "not yet" instead of failing. One recorded
            // move is enough.
            const auto* view = map->MapWorld()->Heroes().Find(201);
            auto* recording = view ? dynamic_cast<RecordingView*>(view->get()) : nullptr;
            return recording && !recording->moves.empty();
        },
        60));
}

}  // namespace
}  // namespace wendle::test
