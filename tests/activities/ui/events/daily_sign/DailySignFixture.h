// Test support for the monthly sign-in calendar: the local server on the road's scenario, a May and a June of
// rows with cumulative rewards, the two prices, the variable "sign" set by masks, and the calendar's widgets.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/DailySignMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/daily_sign/UIDailySignDialog.h"
#include "activities/ui/events/daily_sign/UIDailySignItem.h"
#include "activities/ui/events/daily_sign/UIDailySignPointItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/UILink.h"
#include "util/time/UtilityTime.h"

namespace wendle::test::daily_sign {

// Local times in the pinned zone (UTC+8).
inline constexpr int64_t kMay10 = 1778385600;   // 2026-05-10 12:00, a month of 31 days
inline constexpr int64_t kMay29 = 1780027200;   // 2026-05-29 12:00
inline constexpr int64_t kJune10 = 1781064000;  // 2026-06-10 12:00, a month of 30 days

/// One "month_login" row; `point`: with an extra reward.
inline std::string Row(int32_t id, int32_t month, int32_t day, bool point) {
    const std::string i = std::to_string(id);
    return "\"" + i + "\":{\"id\":" + i + ",\"month\":" + std::to_string(month) + ",\"day\":" + std::to_string(day) +
           ",\"reward\":[{\"type\":60,\"number\":" + std::to_string(day) + "}]" +
           (point ? ",\"extra_reward\":[{\"type\":60,\"number\":50}]" : "") + "}";
}

/// "month_login" rows for May and June, days 1 to 31 each, the `points` days with an extra reward.
inline std::string MonthTable(const std::vector<int32_t>& points) {
    std::string out = R"({"month_login":{)";
    for (int32_t month : {5, 6}) {
        out += (month == 5 ? "" : ",") + std::string("\"") + std::to_string(month) + "\":{";
        for (int32_t day = 1; day <= 31; ++day) {
            bool point = false;
            for (int32_t p : points) {
                point = point || p == day;
            }
            out += (day == 1 ? "" : ",") + Row(month * 100 + day, month, day, point);
        }
        // A day named twice among the points has a second row of its own.
        for (size_t i = 0; i < points.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (points[i] == points[j]) {
                    out += "," + Row(month * 100 + 60 + static_cast<int32_t>(i), month, points[i], true);
                    break;
                }
            }
        }
        out += "}";
    }
    return out + "}}";
}

/// Bits of these days (bit day - 1).
inline int32_t Days(std::initializer_list<int32_t> days) {
    uint32_t mask = 0;
    for (int32_t d : days) {
        mask |= 1u << (d - 1);
    }
    return static_cast<int32_t>(mask);
}
/// Days 1 to `last`.
inline int32_t UpTo(int32_t last) {
    return last <= 0 ? 0 : static_cast<int32_t>((uint32_t{1} << static_cast<uint32_t>(last)) - 1);
}

class DailySignTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs);
        bag->owned[EType::TYPE_CREDIT] = 1000;
        bag->owned[EType::TYPE_TICKET] = 1000;
        ASSERT_TRUE(net.Start("road-daily-sign.json"));
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(Registered<JCMonthLogin>(MonthTable(points)));
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"monthlogincost":[{"type":61,"number":10}],)"
                                         R"("monthcarddouble":[{"type":62,"number":300}]}})"));
        DailySignMgr::Instance()->InitConfig();
        Utility::SetServerTime(kMay10);
        texts.texts = {{"monthlogin_8", "pay {0}"}, {"monthlogin_7", "double {0}"}};
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// The variable "sign": masks by key (keys 0 to 3 left out are 0), and `value`.
    static void Sign(const std::vector<std::pair<int32_t, int32_t>>& masks, int32_t value = 0) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        for (int32_t key = 0; key < 4; ++key) {
            var->values->InsertOrAssign(key, 0);
        }
        for (const auto& [key, mask] : masks) {
            var->values->InsertOrAssign(key, mask);
        }
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("sign", var);
    }
    static void NoSign() { SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove("sign"); }
    /// A push of the variables `names` as the player model reports it.
    static void Pushed(std::initializer_list<const char*> names) {
        auto update = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
        for (const char* n : names) {
            update->InsertOrAssign(n, std::make_shared<CJsonVar>());
        }
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(update));
    }

    UIDailySignDialog* OpenDialog() {
        UIDailySignDialog* d = OpenByName<UIDailySignDialog>("UIDailySignDialog");
        Run(0.1);
        return d;
    }
    template <class C>
    C* W(const char* name) {
        UIDailySignDialog* d = UIDailySignDialog::Instance();
        UILink* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get<C>(name) : nullptr;
    }
    std::string SignLabel() { return W<eng::Text>("txtSign")->text(); }
    bool SignEnabled() { return W<eng::Button>("btnSign")->interactable(); }
    float Fill() { return W<eng::Image>("imgProgress")->fillAmount(); }
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }

    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    std::vector<int32_t> points = {7, 14, 21, 28};  ///< the cumulative days of both months (set before SetUp)
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
};

}  // namespace wendle::test::daily_sign
