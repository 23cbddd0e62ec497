// Shared set-up of the chat, mail and alliance-war tests: the player 10001 of alliance 77 (joined at
// kJoinTime) logged in against the local server's social scenario, texts that echo their keys, and the
// frames the connection writes, with the game time of each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "engine/core/Engine.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {

class SocialFixture : public ::testing::Test {
protected:
    static constexpr int64_t kSelf = 10001;           ///< the logged-in player
    static constexpr int64_t kOwn = 77;               ///< the player's alliance
    static constexpr int64_t kJoinTime = 1767500000;  ///< the player's join time in the alliance record
    static constexpr int64_t kNow = 1767600000;       ///< the server's fixed clock

    /// One request frame the connection wrote: its command, its request and the game time.
    struct Written {
        std::string command;
        std::shared_ptr<CSTcpMsgReq> req;
        double time = 0;
    };

    void SetUp() override {
        DialogsPort::Install(dialogs);
        ASSERT_TRUE(net.Start("social.json"));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        GameConnector::Instance()->Network().FrameObserver = [this](const TcpNetwork::FrameTrace& f) {
            if (f.kind == TcpNetwork::FrameTrace::Kind::Sent && f.msg) {
                written.push_back({std::string(f.command), f.msg->Req, h.GetEngine().GetClock().Time()});
            }
        };
    }
    void TearDown() override {
        GameConnector::Instance()->Network().FrameObserver = {};
        DialogsPort::Install(nullptr);
    }

    /// Asks for the own alliance and waits until its record is in.
    ::testing::AssertionResult LoadAlliance() {
        AllianceMgr::Instance()->UpdateAllianceData();
        if (!net.Pump([&] {
                return AllianceMgr::Instance()->GetAllianceInfo() &&
                       !GameConnector::Instance()->Network().IsWaittingMsg("union.GetUnionInfo");
            })) {
            return ::testing::AssertionFailure() << "the alliance record did not load";
        }
        return ::testing::AssertionSuccess();
    }

    /// The requests of `command` written since the set-up, oldest first.
    [[nodiscard]] std::vector<Written> WrittenOf(const std::string& command) const {
        std::vector<Written> out;
        for (const auto& w : written) {
            if (w.command == command) {
                out.push_back(w);
            }
        }
        return out;
    }

    /// Waits until no request of `command` waits any more (its reply came, or it timed out).
    bool Settled(const char* command) {
        return net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    eng::test::EngineHarness h;
    EchoTexts texts{"T:", "", {}};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    LocalServerLogin net{h};
    std::vector<Written> written;
};

}  // namespace wendle::test
