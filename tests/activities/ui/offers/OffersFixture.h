// Test support for the real-money offers and the daily faces: the local server on the offers' scenario with the
// packs loaded on the "google" store channel, the offers' quest rows, a recording hero preview and dialogs port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ChargeMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/offers/UIFirstPayDialog.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FirstPayDialogPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/ItemDetailViews.h"

namespace wendle::test {

/// The hero previews asked for, as (hero, at maximum level).
class RecordingPreviews final : public ItemDetailViews {
public:
    void ShowHeroPreview(int32_t heroId, bool maxLevel) override { shown.emplace_back(heroId, maxLevel); }
    std::vector<std::pair<int32_t, bool>> shown;
};

/// The steps of the two one-time offers' quest groups, as the config package holds them.
inline constexpr const char* kOfferQuests = R"({"quest": {
    "100501": {"id": 100501, "groupId": 10005, "progress": 1, "extraData": {"subGroup": "10005", "index": "1"}},
    "100601": {"id": 100601, "groupId": 10006, "progress": 1, "extraData": {"subGroup": "10006", "index": "1"}}}})";

class OffersTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        AddConfig<JCQuest>(kOfferQuests);
        net.host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google,KE3")));
        net.host->Respond("doPay", eng::HostResult::Ok());
        net.host->Respond("doGetChannelConfig", eng::HostResult::Ok(std::string(R"({"login":"0"})")));  // no guest
        PlatformBridge::ResetStatics();
        ChargeMgr::InstallPort();
        UIFirstPayDialog::InstallPort();
        DialogsPort::Install(dialogs);
        ItemDetailViews::Install(previews);
        ASSERT_TRUE(net.Start("first-purchase.json"));
        net.logins.push_back(ChargeMgr::PlugInto(GameConnector::Instance()->LoginSteps()));
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] { return ChargeMgr::Instance()->ChargeDatas().size() == 4; }));
        TaskMgr::Instance()->InitConfig();
    }
    void TearDown() override {
        ChargeMgrPort::Install(nullptr);
        FirstPayDialogPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        ItemDetailViews::Install(nullptr);
    }

    template <class T>
    static void AddConfig(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }
    /// Leaves the payment manager with the packs of every group but `group`.
    static void WithoutGroup(EPayGroup group) {
        auto rsp = std::make_shared<MsgRspGetChargeConfig>();
        rsp->data = std::make_shared<MsgRspGetChargeConfig::Data>();
        for (const auto& d : ChargeMgr::Instance()->ChargeDatas()) {
            if (d->Group != group) {
                rsp->data->configs.InsertOrAssign(d->PId(), std::make_shared<CJsonChargeItem>(*d->_config));
            }
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        ChargeMgr::Instance()->OnGetChargeConfig(msg);
        ASSERT_EQ(ChargeMgr::Instance()->GetChargeData(group), nullptr);
    }
    /// Sets the state of the shown step of a quest group in the client's model only.
    static void SetQuestState(int32_t group, int32_t state) {
        const TaskGroupPtr g = TaskMgr::Instance()->GetTaskGroupData(group);
        ASSERT_TRUE(g && g->CurShowTask());
        g->CurShowTask()->CurState(state);
    }
    /// The widget `name` of the dialog's name table, active or not; null without one.
    static eng::SceneObject* Node(CGameUI* dialog, std::string_view name) {
        UILink* link = dialog ? dialog->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get(std::string(name)) : nullptr;
    }
    /// The text of the dialog's widget `name` (or of the first text below it); "" without one.
    static std::string TextOf(CGameUI* dialog, std::string_view name) {
        eng::SceneObject* o = Node(dialog, name);
        eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        if (!t && o) {
            t = o->GetComponentInChildren<eng::Text>(true);
        }
        return t ? t->text() : "";
    }
    /// The dialog's widget `name` is active in the scene.
    static bool Shown(CGameUI* dialog, std::string_view name) {
        eng::SceneObject* o = Node(dialog, name);
        return o && o->ActiveInHierarchy();
    }
    /// The names of the analytics events the host received.
    [[nodiscard]] std::vector<std::string> HostEvents() const {
        std::vector<std::string> out;
        for (const auto& c : net.host->Calls()) {
            if (c.method == "addCustomEvent" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0])) {
                out.push_back(std::get<std::string>(c.args[0]));
            }
        }
        return out;
    }
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<RecordingPreviews> previews = std::make_shared<RecordingPreviews>();
};

}  // namespace wendle::test
