// Shared set-up of the report tests: the player 1001 logged in, with the phase schedule whose
// battle runs from one hour after the season start, and the read keys of earlier runs removed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/json/RecordMapper.h"
#include "net/records/BattleLogRecords.gen.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

class ReportFixture : public WorldMapFixture {
protected:
    static constexpr int64_t kSelf = 1001;
    static constexpr int64_t kBattleTime = kSeasonStart + 3700;

    void SetUp() override {
        WorldMapFixture::SetUp();
        SLGHelpMgr::DestroyInstance();
        JCManager::Instance()->ClearAllConfig();
        AddTable<JCSlgTime>(R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":2,"open_time":[[60,120]]}}}})");
        AddTable<JCSlgSystemCity>(
            R"({"slg_sys_city":{"11":{"id":11,"type":1,"lv":2,"coords":[3,4],"extraData":{"name":"city_11"}}}})");
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"serverTime":1800003700,"account":{"server_id":5,"player_id":1001},)"
            R"("player":{"player_id":1001}}})");
        ASSERT_TRUE(login) << login.error();
        SelfPlayerInfo::Instance()->Login(*login);
        Utility::SetServerTime(kBattleTime);
        eng::LocalSettings::Get().DeleteAll();
    }

    static std::shared_ptr<CJsonBattleLogTabData> Header(const std::string& json) {
        auto header = eng::json::ParseRecord<CJsonBattleLogTabData>(json);
        EXPECT_TRUE(header) << header.error();
        return header ? *header : nullptr;
    }
};

}  // namespace wendle::test
