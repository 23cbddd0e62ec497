// Shared set-up of the world-map tests: the painted 500 × 500 map with its minimum corner at
// (−250, −250), the world-map tables from JSON text, a season activity that tests open and close,
// and a logged-in player whose variables the tests set.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle::test {

/// The season activity as the activity manager would answer for it.
class FakeSeasonActivities : public ActivityMgrPort {
public:
    std::optional<ServerTypeConfig> season;
    bool open = true;
    std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t activityType, int32_t serverType) override {
        return activityType == 1 && serverType == 4000 ? season : std::nullopt;
    }
    bool IsActivityOpen(int64_t id) override { return open && season && season->id == id; }
};

/// Enters a table from its JSON text as the config load would.
template <class T>
void AddJsonTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// The shipped map's shape: 500 × 500 painted cells from (−250, −250), bounds fitted to them.
inline eng::Tilemap* PaintWorldMap() {
    eng::Tilemap* map = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
    for (int32_t x = -250; x < 250; ++x) {
        for (int32_t y = -250; y < 250; ++y) {
            map->SetTile({x, y, 0});
        }
    }
    map->CompressBounds();
    return map;
}

class WorldMapFixture : public ::testing::Test {
protected:
    static constexpr int64_t kSeasonStart = 1'800'000'000;
    static constexpr int64_t kPlayerId = 77;

    void SetUp() override {
        activities = std::make_shared<FakeSeasonActivities>();
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, kSeasonStart};
        ActivityMgrPort::Install(activities);
        Utility::SetServerTime(kSeasonStart);
        auto login =
            eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"serverTime":)" + std::to_string(kSeasonStart) +
                                                R"(,"account":{"server_id":5,"player_id":77},)"
                                                R"("player":{"player_id":77}}})");
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
    }
    void TearDown() override { ActivityMgrPort::Install(nullptr); }

    /// Enters a table from its JSON text as the config load would.
    template <class T>
    static void AddTable(const std::string& json) {
        AddJsonTable<T>(json);
    }

    static eng::Tilemap* PaintMap() { return PaintWorldMap(); }

    static void SetVar(const std::string& name, int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(name, var);
    }

    eng::test::EngineHarness h;
    // Every key's text is the key and its first argument, so a test reads which text was chosen and with what.
    EchoTexts texts{"", " {0}"};
    std::shared_ptr<FakeSeasonActivities> activities;
};

}  // namespace wendle::test
