// Shared set-up of the alliance tests: the player 10001 of alliance 77 logged in against the local server's
// alliance scenario, texts that echo their keys (a few with placeholders), recording dialogs, the shown
// messages, and the waits on requests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {

/// Enters a config table from its JSON text as the config load would.
template <class T>
void AddAllianceTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

class AllianceFixture : public ::testing::Test {
protected:
    static constexpr int64_t kSelf = 10001;  ///< the logged-in player
    static constexpr int64_t kOwn = 77;      ///< the player's alliance
    static constexpr int64_t kLeader = 5001;
    static constexpr int64_t kSecond = 5002;

    void SetUp() override {
        AddAllianceTable<JCProp>(R"({"prop":{"10001":{"id":10001,"type":1},"10002":{"id":10002,"type":1}}})");
        AddTables();
        DialogsPort::Install(dialogs);
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        mgr = AllianceMgr::Instance();
    }
    void TearDown() override { DialogsPort::Install(nullptr); }
    /// The local server's scenario the player logs in against.
    [[nodiscard]] virtual const char* Scenario() const { return "alliance.json"; }
    /// Config tables entered before the manager reads them.
    virtual void AddTables() {}

    /// Asks for the own alliance and waits until its record and the gift list that follows are in.
    ::testing::AssertionResult Load() {
        const size_t gifts = net.Sent("union.GetMemberGift");
        mgr->UpdateAllianceData();
        if (!net.Pump([&] {
                return mgr->GetAllianceInfo() && net.Sent("union.GetMemberGift") > gifts &&
                       !GameConnector::Instance()->Network().IsWaittingMsg("union.GetMemberGift");
            })) {
            return ::testing::AssertionFailure() << "the alliance record did not load";
        }
        return ::testing::AssertionSuccess();
    }

    /// Waits until no request of `command` waits any more (its reply came, or it timed out).
    bool Settled(const char* command) {
        return net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    /// Makes the player a member of the loaded record with `rank`.
    void JoinAs(int16_t rank, int64_t timestamp = 1000) {
        auto self = std::make_shared<CJsonAllianceMember>();
        self->player_id = kSelf;
        self->u_rank = rank;
        self->timestamp = timestamp;
        self->name = "Me";
        mgr->GetAllianceInfo()->member.InsertOrAssign(kSelf, self);
    }

    /// Every message shown or queued, oldest first, as (text, style).
    static std::vector<std::pair<std::string, EMessageTipsStyle>> Messages() { return PopupMessages(); }
    static bool Shown(const std::string& text, EMessageTipsStyle style = EMessageTipsStyle::NORMAL) {
        for (const auto& [t, s] : Messages()) {
            if (t == text && s == style) {
                return true;
            }
        }
        return false;
    }

    eng::test::EngineHarness h;
    EchoTexts texts{"T:",
                    "",
                    {{"union_contribute_success", "T:contributed {0}"},
                     {"upgrade_complete", "T:{0} reached {1}"},
                     {"union_city_build_tip1", "T:edited by <{0}>"},
                     {"oreswar_delate_fail", "T:wait {0}"},
                     {"global_day", " days"},
                     {"union_change_commander_rank_up", "T:up {0}"},
                     {"union_change_commander_rank_down", "T:down {0}"},
                     {"limit_purchase_tip9", "T:bought {0}"},
                     {"union_create_hint", "T:created {0}"}}};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    LocalServerLogin net{h};
    AllianceMgr* mgr = nullptr;
};

}  // namespace wendle::test
