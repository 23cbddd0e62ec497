// Shared set-up of the system-city war screen tests: the player of a scenario logged in, three cities of the table
// (7 and 8 ordinary, 9 the king city) on a map 500 cells wide, and the city 7 as the screens get it from the pop-up.
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/game/UtilityScene.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

class SysCityTest : public WorldMapUiTest {
protected:
    static constexpr int64_t kCityUuid = 4294967301;  // 2^32 + 5
    static constexpr int64_t kOwnUnion = 31;

    /// Logs in on `scenario` with the three cities entered.
    void Start(const char* scenario) {
        SLGHelpMgr::DestroyInstance();
        AddTable<JCSlgSystemCity>(R"({"slg_sys_city":{
            "7":{"id":7,"type":1,"lv":3,"coords":[3,4],"war_cost":100},
            "8":{"id":8,"type":1,"lv":2,"coords":[6,6],"war_cost":50},
            "9":{"id":9,"type":2,"lv":9,"coords":[10,10],"war_cost":500}}})");
        // A map 500 cells wide, so every cell has a position code of its own.
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        ASSERT_TRUE(server.Start(scenario));
        ASSERT_TRUE(server.LogIn());
    }

    void TearDown() override { ActivityMgrPort::Install(nullptr); }

    /// Ten-minute phase windows from the season start: declare (0), prepare (10), battle (20), give up (30).
    void UsePhases() {
        AddTable<JCSlgTime>(R"({"slg_time":{"1":{
            "1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]},
            "2":{"id":2,"group":1,"type":9,"open_time":[[10,10]]},
            "3":{"id":3,"group":1,"type":7,"open_time":[[20,10]]},
            "4":{"id":4,"group":1,"type":6,"open_time":[[30,10]]}}}})");
        ActivityMgrPort::Install(activities);
    }
    /// Puts now five minutes into the window that starts `minutes` after the season start.
    void InPhase(int64_t minutes) {
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, Utility::GetServerTime() - (minutes + 5) * 60};
    }

    /// City 7 as the pop-up hands it on.
    static SystemCityInfo City(int64_t uuid = kCityUuid) {
        SystemCityInfo info;
        info.pos = {3, 4};
        info.uuId = uuid;
        info._systemCityData = SLGHelpMgr::Instance()->GetSysCfg(7);
        return info;
    }
    /// The server position code of the grid cell (x, y).
    static int32_t ServerPos(int32_t x, int32_t y) { return SlgMapTileMgr::Instance()->GridPos2ServerPos({x, y}); }

    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }
    /// Whether a message `text` of style `style` waits to be shown or is on screen.
    static bool Message(const std::string& text, EMessageTipsStyle style) {
        const auto match = [&](const UIPopupMessage::Item& item) { return item->Msg == text && item->Style == style; };
        const std::vector<UIPopupMessage::Item> all = UIPopupMessage::AllMessages();
        return std::any_of(all.begin(), all.end(), match);
    }
    /// The text of the widget `name` below `root` ("<none>" without one).
    static std::string TextAt(eng::SceneObject* root, const char* name) {
        eng::SceneObject* o = root ? Utility::FindDeepChild(*root, name) : nullptr;
        return o ? TextOf(o->GetComponent<eng::Text>()) : std::string("<none>");
    }
    static bool ShownAt(eng::SceneObject* root, const char* name) {
        eng::SceneObject* o = root ? Utility::FindDeepChild(*root, name) : nullptr;
        return o && o->ActiveSelf();
    }

    LocalServerLogin server{h};
    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
};

}  // namespace wendle::test
