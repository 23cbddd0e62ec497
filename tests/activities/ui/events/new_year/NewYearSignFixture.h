// Test support for the new-year sign-in calendar: the local server on the labour-day road's scenario, calendars of
// any length for group 20040, the variable "sign_20040" by mask and start, and the cells' widgets.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "activities/ActivitySignMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/new_year/UINewYearSign.h"
#include "activities/ui/events/new_year/UINewYearSignItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/scene/SceneObject.h"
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
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityTime.h"

namespace wendle::test::new_year {

// Local times in the pinned zone (UTC+8).
inline constexpr int64_t kStart = 1778342400;  // 2026-05-10 00:00, day 1 of the calendar
inline constexpr int64_t kDay = 86400;
/// Noon of calendar day `day` (1-based).
inline constexpr int64_t Noon(int32_t day) { return kStart + (day - 1) * kDay + kDay / 2; }

/// A "normal_login" table of group 20040 with days 1 to `days` (each rewarding `day` credits, re-signed for 20).
inline std::string Calendar(int32_t days) {
    std::string out = R"({"normal_login":{"20040":{)";
    for (int32_t d = 1; d <= days; ++d) {
        const std::string id = std::to_string(100 + d);
        out += (d == 1 ? "" : ",") + std::string("\"") + id + "\":{\"id\":" + id + ",\"day\":" + std::to_string(d) +
               R"(,"group":20040,"reward":[{"type":60,"number":)" + std::to_string(d) +
               R"(}],"relogin":[{"type":61,"number":20}]})";
    }
    return out + "}}}";
}

/// Bits of these days (bit day - 1).
inline int32_t Days(std::initializer_list<int32_t> days) {
    uint32_t mask = 0;
    for (int32_t d : days) {
        mask |= 1u << (d - 1);
    }
    return static_cast<int32_t>(mask);
}

class NewYearSignTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs);
        bag->owned[EType::TYPE_CREDIT] = 1000;
        ASSERT_TRUE(net.Start("road-labour-day.json"));
        ASSERT_TRUE(net.LogIn());
        UseCalendar(7);
        Utility::SetServerTime(Noon(3));
        texts.texts = {{"newyear_login_9", "{0}/{1}"}, {"monthlogin_8", "pay {0}"}};
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }

    /// The calendar of days 1 to `days`. A table entered once stays, so the tables are emptied first.
    static void UseCalendar(int32_t days) {
        JCManager::Instance()->ClearAllConfig();
        ASSERT_TRUE(Registered<JCNormalLogin>(Calendar(days)));
        ActivitySignMgr::Instance()->InitConfig();
    }
    /// The variable "sign_20040": `mask` in values[0] and, when given, `start` in values[1].
    static void Sign(int32_t mask, std::optional<int64_t> start = kStart) {
        auto var = std::make_shared<CJsonVar>();
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        var->values->InsertOrAssign(0, mask);
        if (start) {
            var->values->InsertOrAssign(1, static_cast<int32_t>(*start));
        }
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("sign_20040", var);
    }
    static void NoSign() { SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove("sign_20040"); }
    /// A push of the variables `names` as the player model reports it.
    static void Pushed(std::initializer_list<const char*> names) {
        auto update = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
        for (const char* n : names) {
            update->InsertOrAssign(n, std::make_shared<CJsonVar>());
        }
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(update));
    }

    /// Opens the dialog by name, as the new-year jump does; the dialog when it shows, else null.
    UINewYearSign* Open() {
        mgr->OpenUI("UINewYearSign", std::make_shared<UIContex>(), false);
        h.RunUntil([this] { return Dialog() != nullptr; }, 10);
        Run(0.1);
        return Shown() ? Dialog() : nullptr;
    }
    bool Shown() { return Dialog() && Dialog()->IsShow(); }
    UINewYearSign* Dialog() { return dynamic_cast<UINewYearSign*>(mgr->Get("UINewYearSign")); }
    template <class C = eng::SceneObject>
    C* W(const char* name) {
        UINewYearSign* d = Dialog();
        UILink* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
        if constexpr (std::is_same_v<C, eng::SceneObject>) {
            return link ? link->Get(name) : nullptr;
        } else {
            return link ? link->Get<C>(name) : nullptr;
        }
    }

public:
    /// Cell `i` (1-based) of the layout.
    UINewYearSignItem* CellAt(int32_t i) { return W<UINewYearSignItem>(("Day" + std::to_string(i)).c_str()); }

protected:
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    static bool On(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    /// The picture path the image asked for.
    static std::string SpriteOf(const eng::Image* i) {
        const auto* helper = i ? i->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }

    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
};

}  // namespace wendle::test::new_year
