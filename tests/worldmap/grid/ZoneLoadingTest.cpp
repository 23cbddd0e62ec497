// Zone loading and the own state against the local server: the zone around the chunks that joined
// the camera's neighbourhood, the guard, the order in which a reply reaches the stores, failures,
// and a reply read by the kind its own request asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SlgMapPort.h"
#include "events/catalog/CEvent.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::OnPathDataChanged, CEvent::OnCityDataChanged, CEvent::OnSystemCityDataChanged,
                     CEvent::OnResourceDataChanged, CEvent::OnEnemyDataChanged, CEvent::SlgStateSuccess>;
using Names = std::vector<std::string>;

class ZoneLoadingTest : public WorldMapServerFixture {
protected:
    void SetUp() override {
        EnterOpenSeason();
        ASSERT_TRUE(net.Start("worldzone.json"));
        ASSERT_TRUE(net.LogIn());
        tap = std::make_unique<Tap>();
        ASSERT_TRUE(AwaitOwnState(MapCells::Painted));
    }
    void TearDown() override {
        tap.reset();
        WorldMapServerFixture::TearDown();
    }
    static bool Shown(const std::string& text) {
        for (const auto& item : PopupMessages()) {
            if (item.first == text) {
                return true;
            }
        }
        return false;
    }
    /// Moves the camera so that exactly `joined` join its neighbourhood.
    void Join(std::vector<eng::Vector2Int> joined) {
        map->SetMCamInadjacentChunks({});
        map->SetMCamInadjacentChunks(std::move(joined));
        CEventManager::FireEvent(EventSender(), CEvent::CamInChunkPosChangeEvent());
    }

    std::unique_ptr<Tap> tap;
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
};

TEST_F(ZoneLoadingTest, TheOwnStateStoresTheOwnCityAndMergesItsMarches) {
    const CityInfo own = SlgCityInfoManager::Instance()->GetSelfCityInfo();
    EXPECT_EQ(own.playerId, 10001);
    EXPECT_EQ(own.cityName, "Me");
    EXPECT_TRUE(SlgCityInfoManager::Instance()->GetIsOccupyUnit(41));
    EXPECT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(3).Id, 3);
    EXPECT_EQ(SlgPathInfoManager::Instance()->GetSelfPathInfo(3).Id, 3);
    ASSERT_TRUE(map->GetUnion(31));
    EXPECT_EQ(map->GetUnion(31)->name, "North");
    const auto fired = tap->Of<CEvent::SlgStateSuccess>().at(0).cityInfo;
    ASSERT_TRUE(fired);
    EXPECT_EQ(fired->playerId, 10001);

    map->MsgReqSlgState();  // refused with code 9
    ASSERT_TRUE(net.Pump([&] { return Shown(Localization::GetText("请求自身信息失败")); }));
    EXPECT_EQ(tap->Count<CEvent::SlgStateSuccess>(), 1u);
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetSelfCityInfo().playerId, 10001);
}

TEST_F(ZoneLoadingTest, TheZoneIsTheRectangleOfTheJoinedChunksCutToTheMap) {
    map->MsgReqSlgLoadZoneMap(0);  // before any chunk change the zone list is empty
    ASSERT_TRUE(Answered("game.slgLoadZoneMap"));
    EXPECT_EQ(net.Body("game.slgLoadZoneMap"), R"({"zones":[],"dataType":0})");

    Join({{0, 0}, {2, 1}});
    ASSERT_TRUE(Answered("game.slgLoadZoneMap"));
    EXPECT_EQ(net.Body("game.slgLoadZoneMap", 1),
              R"({"zones":[{"start":{"x":0,"y":0},"end":{"x":23,"y":15}}],"dataType":0})");
    Join({{62, 3}});
    ASSERT_TRUE(Answered("game.slgLoadZoneMap"));
    EXPECT_EQ(net.Body("game.slgLoadZoneMap", 2),
              R"({"zones":[{"start":{"x":496,"y":24},"end":{"x":499,"y":31}}],"dataType":0})");

    // Nothing inside one chunk, with the map hidden, or with the season closed.
    map->SetMCamInadjacentChunks({{62, 3}});
    CEventManager::FireEvent(EventSender(), CEvent::CamInChunkPosChangeEvent());
    entered->entered = false;
    Join({{1, 1}});
    entered->entered = true;
    activities->open = false;
    Join({{1, 1}});
    map->MsgReqSlgLoadZoneMap(0);
    EXPECT_EQ(net.Sent("game.slgLoadZoneMap"), 3u);
}

TEST_F(ZoneLoadingTest, ARepliesReachTheStoresInOrderAndFailuresKeepThem) {
    tap = std::make_unique<Tap>();
    map->MsgReqSlgLoadZoneMap(0);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnEnemyDataChanged>() == 1; }));
    EXPECT_EQ(tap->Names(), (Names{"OnPathDataChanged", "OnCityDataChanged", "OnSystemCityDataChanged",
                                   "OnResourceDataChanged", "OnEnemyDataChanged"}));
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(eng::Vector2Int{10, 20}).cityName, "Ada");
    EXPECT_TRUE(SlgResourceInfoManager::Instance()->IsResource({20, 4}));
    EXPECT_TRUE(SlgEnemyInfoManager::Instance()->IsEnemy({30, 6}));
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetSystemCityInfo({40, 8}).uuId, 8);
    EXPECT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(1).Id, 1);
    EXPECT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(3).Id, 0);  // a zone reply replaces every march

    tap = std::make_unique<Tap>();
    map->MsgReqSlgLoadZoneMap(0);  // code 7
    ASSERT_TRUE(net.Pump([&] { return Shown(Localization::GetText("地图更新失败")); }));
    EXPECT_TRUE(tap->Names().empty());

    map->MsgReqSlgLoadZoneMap(0);  // empty units: only the marches go
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnPathDataChanged>() == 1; }));
    ASSERT_TRUE(Answered("game.slgLoadZoneMap"));
    EXPECT_EQ(tap->Names(), (Names{"OnPathDataChanged"}));
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(eng::Vector2Int{10, 20}).playerId, 5);
    EXPECT_TRUE(SlgEnemyInfoManager::Instance()->IsEnemy({30, 6}));
}

TEST_F(ZoneLoadingTest, AReplyIsReadByTheKindItsOwnRequestAskedFor) {
    for (int i = 0; i < 3; ++i) {  // the first three turns
        map->MsgReqSlgLoadZoneMap(0);
        ASSERT_TRUE(Answered("game.slgLoadZoneMap"));
    }
    ASSERT_EQ(SlgPathInfoManager::Instance()->PathDataDic().size(), 0u);
    map->MsgReqSlgLoadZoneMap(0);  // dropped by the server: times out
    ASSERT_TRUE(Answered("game.slgLoadZoneMap"));
    tap = std::make_unique<Tap>();
    map->MsgReqSlgLoadZoneMap(1);  // units only; answered with lines too
    map->MsgReqSlgLoadZoneMap(0);  // dropped by the connection while the first waits
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::OnCityDataChanged>() == 1; }));
    EXPECT_EQ(map->DataType(), 0);
    EXPECT_EQ(tap->Count<CEvent::OnPathDataChanged>(), 0u);  // read as units only: the lines are not applied
    EXPECT_EQ(SlgPathInfoManager::Instance()->GetPathInfo(9).Id, 0);
    EXPECT_EQ(SlgCityInfoManager::Instance()->GetCityInfo(eng::Vector2Int{100, 1}).playerId, 11);
}

TEST_F(ZoneLoadingTest, TheWorldMapStateReachesTheOwnStateAndTheWarningsThroughItsPort) {
    SlgMapTileMgr::InstallPort();
    SlgMapPort::Current()->MsgReqSlgState();
    SlgMapPort::Current()->GetEarlyWarningPaths();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgState") == 2 && net.Sent("game.slgWarningMarch") == 1; }));
    EXPECT_FALSE(SlgMapPort::Current()->IsEnterMap());  // the loader's own operations keep their defaults
}

}  // namespace
}  // namespace wendle::test
