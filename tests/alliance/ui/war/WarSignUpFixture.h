// Shared set-up of the alliance-war sign-up tests: the alliance screen fixture on the sign-up scenario (leader 10001,
// Joiner 5001 and Twin 5004 of equal score, Applicant 5002, Idler 5003), joined to alliance 901, with tiers 1, 2 and
// 3 and a war record built per test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/AllianceUiFixture.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/JsonTree.h"
#include "engine/json/JsonValue.h"
#include "engine/scene/SceneObject.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

class WarSignUpTest : public AllianceUiTest {
protected:
    static constexpr int64_t kJoiner = 5001;
    static constexpr int64_t kApplicant = 5002;
    static constexpr int64_t kIdler = 5003;
    static constexpr int64_t kTwin = 5004;

    WarSignUpTest() {
        const std::string tier = R"({"rewardsWin": [], "campaignRewardsWin": [], "campaignInactiveRewardsWin": [],
            "rewardsLose": [], "campaignRewardsLose": [], "campaignInactiveRewardsLose": []})";
        const std::string json =
            R"({"union_war_rewards": {"3": )" + tier + R"(, "1": )" + tier + R"(, "2": )" + tier + "}}";
        JCManager::Instance()->AddConfig<JCAllianceWarConfig>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCAllianceWarConfig::kConfigKey) + ".json",
            JCManager::EncodeAsset(json)));
    }
    [[nodiscard]] const char* Scenario() const override { return "alliance-war-signup.json"; }
    void SetUp() override {
        AllianceUiTest::SetUp();
        ASSERT_TRUE(Join());
    }

    /// A war record in `stage` fielding `fighters`, with the members `joined` enlisted and `applied` applying.
    static void War(EAllianceWarState stage, int32_t fighters, const std::vector<int64_t>& joined,
                    const std::vector<int64_t>& applied, bool locked = false) {
        auto war = std::make_shared<CJsonAllianceWarBase>();
        war->stage = static_cast<int32_t>(stage);
        war->stageEndTime = static_cast<int32_t>(Utility::GetServerTime() + 600);
        war->memberCount = fighters;
        war->locked = locked;
        for (int64_t id : joined) {
            war->joinStatus.InsertOrAssign(id, eng::json::JsonValue());
        }
        war->requestJoin = applied;
        AllianceWarMgr::Instance()->UpdateBaseData(war);
    }
    /// Waits for the map a battle-stage record asks for, so its reply cannot overwrite a map a test sets.
    [[nodiscard]] bool MapSettled() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("union.warMap"); });
    }
    /// The bodies the server received for `command`, each member `member` as JSON text.
    std::vector<std::string> Sent(const char* command, const char* member) const {
        std::vector<std::string> out;
        for (const auto& body : net.server->RequestBodies(command)) {
            out.push_back(eng::json::JsonTree::Write(body.Root()[member]));
        }
        return out;
    }
    static void SetRank(int16_t rank) { AllianceMgr::Instance()->GetMembers(kSelf)->u_rank = rank; }
};

}  // namespace wendle::test
