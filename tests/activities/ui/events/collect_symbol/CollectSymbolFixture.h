// Test support for the collect-symbol dialogs: the local server on the event's scenario, the symbol items and
// constants, the bag set by a props push, the daily limits' variable, the ranking manager, recorded dialogs and texts
// that name their keys.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/CollectSymbolMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "app/ports/CollectSymbolMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "util/time/UtilityTime.h"

namespace wendle::test::collect_symbol {

// 2026-01-05 in the pinned zone (UTC+8): local midnight, and a local time of day as server seconds.
inline constexpr int64_t kMidnight = 1767542400;
inline constexpr int64_t At(int h, int m, int s) { return kMidnight + h * 3600 + m * 60 + s; }

class CollectSymbolTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs);
        RankMgr::InstallPort();
        CollectSymbolMgr::InstallPort();
        texts.texts = {{"campaign_text_153", "left {0}"}, {"symbol_text_6", "x{0}"}, {"symbol_text_10", "drops {0}"}};
        ASSERT_TRUE(Registered<JCProp>(R"({"prop":{"32210":{"id":32210},"32211":{"id":32211},)"
                                       R"("32212":{"id":32212},"32213":{"id":32213}}})"));
        ASSERT_TRUE(Registered<JCNormal>(
            R"({"normal":{"newYearCharacterPropIds":[32210,32211,32212,32213],"newYearCharacterGiveLimit":[5,3],)"
            R"("newYearCharacterPVPDropDailyLimit":10}})"));
        ASSERT_TRUE(net.Start("collect-symbol.json"));
        ASSERT_TRUE(net.LogIn());
        (void)PropMgr::Instance();  // made on first use: it must hear the pushes
        Own({2, 1, 1, 1});
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump(
            [] { return ActivityMgr::Instance()->GetConfigFromId(CollectSymbolMgr::kActivityId) != nullptr; }));
        Utility::SetServerTime(At(16, 0, 0));
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        RankMgrPort::Install(nullptr);
        CollectSymbolMgrPort::Install(nullptr);
    }

    /// The owned count of each symbol, as a props push sets them.
    static void Own(std::initializer_list<int32_t> counts) {
        auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
        int32_t i = 0;
        for (int32_t c : counts) {
            auto p = std::make_shared<CJsonProps>();
            p->id = 901 + i;
            p->base_id = 10001;
            p->type = 32210 + i;
            p->count = c;
            const int64_t stack = p->id;
            props->InsertOrAssign(stack, std::move(p));
            ++i;
        }
        CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, nullptr));
    }
    /// Today's sends and receipts, as the limit variable holds them.
    static void SetLimit(int32_t sent, int32_t got) {
        auto var = std::make_shared<CJsonVar>();
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        var->values->InsertOrAssign(0, sent);
        var->values->InsertOrAssign(1, got);
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign(CollectSymbolMgr::kLimitVar,
                                                                                         var);
    }
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    /// The error-style messages shown so far.
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& [text, style] : PopupMessages()) {
            if (style == EMessageTipsStyle::ERROR) {
                out.push_back(text);
            }
        }
        return out;
    }
    /// The names of the dialogs opened through the port.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("open")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

}  // namespace wendle::test::collect_symbol
