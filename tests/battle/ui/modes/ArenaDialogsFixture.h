// The arena, revenge war and PvE defence dialogs' tests: the dialog framework over a login against the local
// server's arena scenario, with the battle dialogs registered and reward rows of both arena groups.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeVipMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIBuySomething.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// The dialogs as the game flow opens them: every open by name is noted; while `forward` is set the dialog framework
/// opens it too.
class ArenaDialogs final : public DialogsPort {
public:
    struct Open {
        std::string name;
        std::any payload;
    };

    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        opens.push_back({std::string(name), context ? context->customContex : std::any()});
        if (forward && CUIManager::Current()) {
            auto ctx = std::make_shared<UIContex>(context ? context->customContex : std::any());
            CUIManager::Current()->OpenUI(name, std::move(ctx), needwait);
        }
    }
    void ShowTips(const std::string& text) override { tips.push_back(text); }

    /// The purchase offers shown so far, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<BuySomethingData>> Offers() const {
        std::vector<std::shared_ptr<BuySomethingData>> out;
        for (const Open& o : opens) {
            if (o.name == "UIBuySomething") {
                if (const auto* p = std::any_cast<std::shared_ptr<BuySomethingData>>(&o.payload)) {
                    out.push_back(*p);
                }
            }
        }
        return out;
    }
    [[nodiscard]] size_t Opened(std::string_view name) const {
        size_t n = 0;
        for (const Open& o : opens) {
            n += o.name == name ? 1 : 0;
        }
        return n;
    }

    bool forward = true;
    std::vector<Open> opens;
    std::vector<std::string> tips;
};

/// Logged in on "arena-dialogs.json" with the activity configs loaded. The hall hooks the rank manager to the rank
/// replies when it starts; here the hook is made alone, without the hall's first requests, so every "game.getRank"
/// a test sees is one it caused.
class ArenaDialogsTest : public PopupTest {
protected:
    static constexpr int64_t kNow = 1767600000;                    // the scenario's "serverTime"
    static constexpr int64_t kActivityEnd = kNow - 60 + 120 * 60;  // every activity: begun 60 s ago, 120 minutes long
    static constexpr int64_t kOwnId = 10001;

    void SetUp() override {
        RegisterBattleDialogs();
        AddRows<JCRankReward>("rank_reward.json", R"({"rank_reward": {
            "20002": [{"groupId": 20002, "rank": [1, 1], "rewards": [{"type": 61, "id": 0, "number": 900},
                                                                      {"type": 61, "id": 0, "number": 90}]},
                      {"groupId": 20002, "rank": [2, 50], "rewards": [{"type": 61, "id": 0, "number": 500}]},
                      {"groupId": 20002, "rank": [51, 100], "rewards": [{"type": 61, "id": 0, "number": 50}]}],
            "20003": [{"groupId": 20003, "rank": [1, 3], "rewards": [{"type": 61, "id": 0, "number": 700}]},
                      {"groupId": 20003, "rank": [51, 51], "rewards": [{"type": 61, "id": 0, "number": 51}]},
                      {"groupId": 20003, "rank": [52, 200], "rewards": [{"type": 61, "id": 0, "number": 5}]}]}})");
        RankRewardMgr::Instance()->SetTableSource({});
        // The revenge ladders: 20006 of two stages, 20007 of three (one limited to unit group 2), 20008 of four;
        // the defence ladder 20005 of three levels.
        AddRows<JCPVEStage>("pve_stage.json", R"({"pve_stage": {
            "20006": [{"level": 1, "group": 20006, "player_id": 9061, "rewards": [{"type": 61, "id": 0, "number": 6}]},
                      {"level": 2, "group": 20006, "player_id": 9062}],
            "20007": [{"level": 1, "group": 20007, "player_id": 9071},
                      {"level": 2, "group": 20007, "player_id": 9072, "limit": [2, 5],
                       "rewards": [{"type": 61, "id": 0, "number": 70}, {"type": 61, "id": 0, "number": 71}]},
                      {"level": 3, "group": 20007, "player_id": 9073}],
            "20008": [{"level": 1, "group": 20008, "player_id": 9081}, {"level": 2, "group": 20008, "player_id": 9082},
                      {"level": 3, "group": 20008, "player_id": 9083}, {"level": 4, "group": 20008, "player_id": 9084}]}})");
        AddRows<JCPVEDefense>("pve_defense.json", R"({"pve_defense": {"20005": [
            {"level": 1, "group": 20005, "awards": [{"type": 61, "id": 0, "number": 15}],
             "npc": [{"type": 3, "id": 305, "number": 30}, {"type": 3, "id": 306, "number": 10}]},
            {"level": 2, "group": 20005, "awards": [{"type": 61, "id": 0, "number": 25}],
             "npc": [{"type": 3, "id": 307, "number": 40}]},
            {"level": 3, "group": 20005, "npc": [{"type": 3, "id": 308, "number": 50}]}]}})");
        DialogsPort::Install(dialogs);
        bag->owned[EType::TYPE_CREDIT] = 100000;
        ActivityMgr::InstallPort();
        RankMgr::InstallPort();
        Ranks()->ListenToReplies();  // as the hall does: the connection's rank replies reach the manager
        ASSERT_TRUE(net.Start("arena-dialogs.json"));
        PlugManagers();
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kNow);
        BattlePlayerMgr::Instance()->InitConfig();
        ActivityMgr::Instance()->ReqActivityConfig(false);
        Settle("game.getActivityConfig", 1);
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    /// Plugs the managers a test needs into the login, before it runs.
    virtual void PlugManagers() {}

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

    /// Steps until `count` requests of `command` were sent and none waits for its reply.
    void Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
        Run(0.1);
    }

    static void SetVar(const std::string& key, int32_t value, int64_t expire) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->expire_time = expire;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    static void RemoveVar(const std::string& key) { SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar(key); }

    /// Whether `text` was put up as a message of `style`, waiting or on screen.
    static bool MessageShown(const std::string& text, EMessageTipsStyle style) {
        bool found = false;
        for (const auto& m : UIPopupMessage::AllMessages()) {
            found |= m->Msg == text && m->Style == style;
        }
        return found;
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : std::string("<none>"); }
    template <class C>
    static bool Shown(const C* c) {
        return c && c->GameObject().ActiveSelf();
    }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<ArenaDialogs> dialogs = std::make_shared<ArenaDialogs>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
};

}  // namespace wendle::test
