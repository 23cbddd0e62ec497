// Test support for the staged ranking activity's screens: the local server's ranking scenario, the tables the
// screens read, and the rank replies handed to the rank manager.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/pvp/PvpUiFixture.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {

// Runs the ranking screens against real request and reply traffic from a scripted local server.
// Replies follow the order of the requests, so a test chooses its scenario by how many config
// replies it uses up before opening the dialog.
class OnRankUiTest : public PvpUiTest {
protected:
    static constexpr const char* kConfigs = "game.getActivityConfig";
    static constexpr const char* kRank = "game.getRank";

    // The port and the tables are in place before the login, and the managers read their
    // configuration after it.
    void SetUp() override {
        RankMgr::InstallPort();
        // The counts differ so that a screen's reward list reveals its source: the total ranking's
        // list 0 has two rewards and stage 3 has three.
        AddTable<JCNormal>(R"({"normal":{
            "toprankreward":[{"type":1,"id":1,"number":1}],
            "toprankreward0":[{"type":1,"id":1,"number":10},{"type":1,"id":2,"number":20}],
            "toprankreward1":[{"type":1,"id":1,"number":1}],
            "toprankreward2":[{"type":1,"id":1,"number":2}],
            "toprankreward3":[{"type":1,"id":1,"number":3},{"type":1,"id":2,"number":3},{"type":1,"id":3,"number":3}],
            "toprankreward4":[{"type":1,"id":1,"number":4}]}})");
        // Group 20017 belongs to stage 3, 20016 to stage 2 and 20018 to stage 4. In 20017 the
        // target 5000 stands before 1000, so a list in table order would not pass as sorted by
        // target.
        AddTable<JCQuest>(R"({"quest":{
            "1701":{"id":1701,"groupId":20017,"progress":5000,"awards":[{"type":1,"id":1,"number":5}],
                    "extraData":{"subGroup":"1","index":"1"}},
            "1702":{"id":1702,"groupId":20017,"progress":1000,"awards":[{"type":1,"id":1,"number":1}],
                    "extraData":{"subGroup":"2","index":"1"}},
            "1601":{"id":1601,"groupId":20016,"progress":800,"extraData":{"subGroup":"3","index":"1"}},
            "1801":{"id":1801,"groupId":20018,"progress":200,"extraData":{"subGroup":"4","index":"1"}},
            "1802":{"id":1802,"groupId":20018,"progress":400,"extraData":{"subGroup":"5","index":"1"}}}})");
        // The places form inclusive ranges without a gap: 1, 2 to 3 and 4 to 10 for group 3204.
        AddTable<JCRankReward>(R"({"rank_reward":{
            "3204":[{"groupId":3204,"rank":[1,1],"rewards":[{"type":1,"id":1,"number":100}]},
                    {"groupId":3204,"rank":[2,3],"rewards":[{"type":1,"id":1,"number":50},{"type":1,"id":2,"number":5}]},
                    {"groupId":3204,"rank":[4,10],"rewards":[{"type":1,"id":1,"number":10}]}],
            "3206":[{"groupId":3206,"rank":[1,99],"rewards":[{"type":1,"id":3,"number":1}]}]}})");
        // The rules of group 20017 are listed as 3, 1, 2, and rule 1 has no contentKey, which
        // covers both the ordering and the optional text.
        AddTable<JCTopRank>(R"({"toprank":{
            "20017":{"1":{"3":{"id":3,"groupId":20017,"extraData":{"titleKey":"rule_c","contentKey":"rule_c_more"}},
                          "1":{"id":1,"groupId":20017,"extraData":{"titleKey":"rule_a"}},
                          "2":{"id":2,"groupId":20017,"extraData":{"titleKey":"rule_b","contentKey":"rule_b_more"}}}},
            "20018":{"1":{"1":{"id":1,"groupId":20018,"extraData":{"titleKey":"rule_x"}}},
                     "2":{"2":{"id":2,"groupId":20018,"extraData":{"titleKey":"rule_y"}}}}}})");
        // Keys with a placeholder get a short text so that the inserted number can be checked.
        // Keys left out appear as T: and the key.
        texts.texts = {{"onRankTip_12", "score {0}"},       {"onRankTip_13", "place {0}"},
                       {"onRankTip_14", "target {0}"},      {"onRankTip_21", "total score {0}"},
                       {"onRankTip_22", "total place {0}"}, {"onRankTip_27", "stage {0}"}};
        // This is shared static state, and a config reply of the old form sets it to false.
        // Resetting it keeps one test from affecting the next.
        UIOnRankActivity::InNewServer() = true;
        ASSERT_TRUE(net.Start("onrank.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        RankMgr* ranks = Ranks();
        ranks->ListenToReplies();
    }
    // Ports outlive a single test. Clearing them drops a fake a test may have installed.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        RankMgrPort::Install(nullptr);
    }

    // The result is null while no port is installed or when it is not a RankMgr.
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }

    /// Takes the config replies before turn `turn` (1: the first) from the server.
    void SkipConfigTurns(size_t turn) {
        // For turn 3 the loop sends two requests. Each is awaited before the next, so that the
        // replies are used up one by one, and the exact count assumes that no config request went
        // out earlier.
        for (size_t n = 1; n < turn; ++n) {
            ActivityMgr::Instance()->ReqActivityConfig(false);
            ASSERT_TRUE(net.Pump([&] { return net.Sent(kConfigs) == n && Idle(kConfigs); }));
        }
    }
    /// Opens the dialog on config turn `turn` and waits for that reply; the dialog (null once it closed itself).
    UIOnRankActivity* OpenActivity(size_t turn) {
        SkipConfigTurns(turn);
        mgr->OpenUI("UIOnRankActivity", nullptr, false);
        EXPECT_TRUE(net.Pump([&] { return net.Sent(kConfigs) == turn && Idle(kConfigs); }));
        // A dialog that closes itself on the reply needs this frame to disappear before it is
        // looked up.
        h.Frame();
        return mgr->Get<UIOnRankActivity>();
    }

    // The engine harness h comes from a base class and is therefore already constructed when this
    // member takes it.
    LocalServerLogin net{h};
};

}  // namespace wendle::test
