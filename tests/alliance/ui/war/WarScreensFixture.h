// Shared set-up of the alliance-war log, description and storage tests: the alliance screen fixture on the war
// screens' scenario, joined to alliance 901, with a war record of a chosen cycle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/AllianceUiFixture.h"
#include "engine/json/JsonTree.h"
#include "net/records/AllianceRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

class WarScreensTest : public AllianceUiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(net.Start("alliance-war-ui.json"));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        InstallDialogPort();
        ASSERT_TRUE(Join());
    }
    /// A war record in cycle `cycle`, as the alliance push brings it.
    static void WarCycle(int32_t cycle) {
        auto war = std::make_shared<CJsonAllianceWarBase>();
        war->stage = static_cast<int32_t>(EAllianceWarState::Join);
        war->stageEndTime = static_cast<int32_t>(Utility::GetServerTime() + 600);
        war->campaignCycle = cycle;
        AllianceWarMgr::Instance()->UpdateBaseData(war);
    }
    /// The bodies the server received for `command`, each member `member` as JSON text.
    std::vector<std::string> Sent(const char* command, const char* member) const {
        std::vector<std::string> out;
        for (const auto& body : net.server->RequestBodies(command)) {
            out.push_back(eng::json::JsonTree::Write(body.Root()[member]));
        }
        return out;
    }
};

}  // namespace wendle::test
