// Test support for the returning-player event: the local server on the road's scenario, the sign-in rows of group
// 20402, the returning tasks of list 20403 (days 1 to 5, type tabs 1 and 2), the dialog's layout built from its
// widget table, and helpers that set the sign variable and push variable updates.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivitySignMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/returning/ReturningWidgets.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test::returning {

/// `count` sign-in rows of group 20402, days 1 to `count`, each rewarding `day` x 10 credits.
inline std::string SignRows(int32_t count) {
    std::string out = R"({"normal_login":{"20402":{)";
    for (int32_t d = 1; d <= count; ++d) {
        const std::string id = std::to_string(2040200 + d);
        out += (d == 1 ? "" : ",") + ("\"" + id + "\":{\"id\":" + id + ",\"day\":" + std::to_string(d)) +
               R"(,"group":20402,"reward":[{"type":60,"id":0,"number":)" + std::to_string(d * 10) + "}]}";
    }
    return out + "}}}";
}

/// The returning tasks: ids 2040301.. with (day, type index); the scenario gives the player's states.
inline std::string Quests() {
    struct Q {
        int32_t day;
        int32_t index;
    };
    const Q rows[] = {{1, 1}, {1, 2}, {2, 1}, {3, 1}, {5, 2}};
    std::string out = R"({"quest":{)";
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string id = std::to_string(2040301 + static_cast<int32_t>(i));
        out += (i ? "," : "") + ("\"" + id + "\":{\"id\":" + id) + R"(,"groupId":20403,"progress":5,"unlockArgs":[0,)" +
               std::to_string(rows[i].day) + R"(],"extraData":{"subGroup":")" + id + R"(","index":")" +
               std::to_string(rows[i].index) + "\"}}";
    }
    return out + "}}";
}

class ReturningTest : public ActivitiesUiTest {
protected:
    /// The five tab configs of activity 3501 as the scenario gives them, started at `start`, running seven days.
    static std::vector<JCActivityData> ReturnConfigs(int64_t start) {
        const std::pair<int32_t, int32_t> tabs[] = {{9, 20401}, {13, 20402}, {1, 20403}, {2, 20404}, {14, 20405}};
        std::vector<JCActivityData> out;
        for (size_t i = 0; i < std::size(tabs); ++i) {
            JCActivityData c =
                Config(35011 + static_cast<int32_t>(i), 3501, 7 * 24 * 60, "rt_tab_" + std::to_string(i));
            c.startTime = start;
            c.function = {tabs[i].first, tabs[i].second};
            out.push_back(std::move(c));
        }
        return out;
    }

    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        JCManager::Instance()->AddConfig<JCQuest>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCQuest::kConfigKey) + ".json",
            JCManager::EncodeAsset(Quests())));
        ASSERT_TRUE(net.Start("road-returning.json"));
        ASSERT_TRUE(net.LogIn());
        SetConfigs(ReturnConfigs(kNow - 2 * 86'400 - 3600));
        texts.texts = {{"battlepass_login_text_6", "day {0}"}};
        TaskMgr::Instance()->InitConfig();
        ASSERT_TRUE(Registered<JCNormalLogin>(SignRows(signRows)));
        ActivitySignMgr::Instance()->InitConfig();
    }

    /// The dialog's layout alone (no dialog component), every page active.
    /// The dialog's layout under a canvas of its own, so its buttons take presses as on a device.
    void BuildLayout() {
        std::vector<std::string> problems;
        eng::SceneObject* canvas = eng::SceneObject::Create("ReturningCanvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("UIReturning", wendle::returning::Widgets(), UILink::SynthesisOptions()), canvas,
            &problems);
        ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        link = root->GetComponent<UILink>();
        ASSERT_NE(link, nullptr);
    }
    template <class C>
    C* W(const char* name) {
        return link ? link->Get<C>(name) : nullptr;
    }

    /// The variable "sign_20402": `value` days signed, the last at `lastTime`.
    static void Signed(int32_t value, int64_t lastTime) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        var->last_time = lastTime;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("sign_20402", var);
    }
    /// A push of the variables `names` as the player model reports it.
    static void Pushed(std::initializer_list<const char*> names) {
        auto update = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
        for (const char* n : names) {
            update->InsertOrAssign(n, std::make_shared<CJsonVar>());
        }
        CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(update));
    }
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    static bool On(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

    int32_t signRows = 7;  ///< rows of the sign-in group (set before SetUp)
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    eng::SceneObject* root = nullptr;
    UILink* link = nullptr;
};

}  // namespace wendle::test::returning
