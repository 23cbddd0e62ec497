// Shared set-up of the world-map buff tests: the item and effect rows of the city buff groups, a
// player past the tutorial, and helpers that hand login replies and buff pushes to the manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {

// Items of the city buff groups: 25204 sits in the attack group and must never show.
inline constexpr const char* kProps = R"({"prop": {
    "25101": {"id": 25101, "group": 10001, "use_effect2": {"900": 1}},
    "25201": {"id": 25201, "group": 10004, "use_effect2": {"7": 500, "19": 500}},
    "25204": {"id": 25204, "group": 10004, "use_effect2": {"7": 900}},
    "25202": {"id": 25202, "group": 10004, "use_effect2": {"8": 500}},
    "25301": {"id": 25301, "group": 10021, "use_effect2": {"3": 1000}},
    "25900": {"id": 25900, "group": 10030}}})";

inline constexpr const char* kEffects = R"({"slg_effect": {"atk": {"ID": "atk", "NumId": 7, "ParamType": "pct",
    "des": "eff_7", "order": 2}}})";

class SlgBuffFixture : public WorldMapFixture {
protected:
    static constexpr int64_t kNow = kSeasonStart;

    void SetUp() override {
        WorldMapFixture::SetUp();
        AddTable<JCProp>(kProps);
        AddTable<JCSlgEffect>(kEffects);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        // The player cache is a second copy of the login record; the pushes keep it current.
        SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
        mgr = SlgBuffMgr::Instance();
    }

    /// A buff record as the server writes it.
    static std::string Buff(int64_t id, int32_t type, int32_t value, int64_t start, int64_t expire,
                            int32_t source = 4) {
        return R"({"id":)" + std::to_string(id) + R"(,"buff_type":)" + std::to_string(type) + R"(,"buff_value":)" +
               std::to_string(value) + R"(,"source":)" + std::to_string(source) + R"(,"start":)" +
               std::to_string(start) + R"(,"expire":)" + std::to_string(expire) + "}";
    }

    /// Hands a login reply whose player holds `slgBuff` (a JSON object text, or none) to the manager.
    void Login(const std::string& slgBuff) {
        std::string player = slgBuff.empty() ? "null" : R"({"player_id":77,"slg_buff":)" + slgBuff + "}";
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":)" + player + "}}");
        ASSERT_TRUE(login) << login.error();
        mgr->InitByLogin(*login);
    }

    /// Fires the buff push as the changed-data push does.
    static void Push(const std::string& update, const std::string& del) {
        std::string body = "{";
        if (!update.empty()) {
            body += R"("updateSlgBuff":)" + update;
        }
        if (!del.empty()) {
            body += std::string(update.empty() ? "" : ",") + R"("deleteSlgBuff":)" + del;
        }
        body += "}";
        auto dirty = eng::json::ParseRecord<CJsonDirtyPlayerData>(body);
        ASSERT_TRUE(dirty) << dirty.error();
        CEventManager::FireEvent(EventSender(),
                                 CEvent::UpdateSlgBuff((*dirty)->updateSlgBuff, (*dirty)->deleteSlgBuff));
    }

    std::vector<int32_t> Keys() const {
        std::vector<int32_t> keys;
        for (const auto& [key, buff] : mgr->OwnerBuffs()) {
            keys.push_back(key);
        }
        return keys;
    }

    SlgBuffMgr* mgr = nullptr;
};

}  // namespace wendle::test
