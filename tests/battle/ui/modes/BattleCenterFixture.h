// Test support of the battle center tests: the dialog framework logged in to the local server's battle-center
// scenario, a function table of the test's own and the look-ups of the cards shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/FrameworkFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// The scenario's server time.
constexpr int64_t kBattleCenterNow = 1767600000;

/// One function row of a test table.
struct FuncRow {
    int32_t id;
    int32_t base;
    int32_t order;
    std::string extra = {};  ///< further members of the row's data, each with its leading comma
};

/// A row member list that locks a function below player level `level`.
inline std::string LockedBelow(int32_t level) {
    return R"(,"activeType":"2","activeID":"0","activeLevel":")" + std::to_string(level) + "\"";
}
/// A row member list that ties a function to activity `type`.
inline std::string OfActivity(int32_t type) {
    return R"(,"activeType":"4","activeID":")" + std::to_string(type) + R"(","activeLevel":"0")";
}

class BattleCenterTest : public FrameworkTest {
protected:
    BattleCenterTest() { RegisterBattleDialogs(); }

    void SetUp() override {
        ActivityMgr::InstallPort();
        ASSERT_TRUE(net.Start("battle-center.json"));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kBattleCenterNow);
        // The scenario's player is at the level the packaged table asks of the battle center; the tests' own tables
        // lock below levels 8 and 99.
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetUserLv(7);
        ActivityMgr::Instance()->ReqActivityConfig(false);
        Settle("game.getActivityConfig", 1);
    }
    void TearDown() override {
        if (GuideMgr::HasInstance()) {
            GuideMgr::Instance()->SetIsGuideFight(false);
        }
        ActivityMgrPort::Install(nullptr);
    }

    void Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
    }

    /// Puts the function table of `rows` in place (10001, the battle center, is added first).
    static void UseTable(const std::vector<FuncRow>& rows) {
        std::string json = R"({"function":{"10001":{"id":10001,"extraData":{"funcID":"10001","order":"1",)"
                           R"("name":"func_name_10001","uiName":"UIBattleCenter"}})";
        for (const FuncRow& r : rows) {
            const std::string id = std::to_string(r.id);
            json += ",\"" + id + "\":{\"id\":" + id + R"(,"extraData":{"funcID":")" + id + R"(","baseFuncID":")" +
                    std::to_string(r.base) + R"(","order":")" + std::to_string(r.order) + R"(","name":"func_name_)" +
                    id + R"(","imgIcon":"icon_)" + id + R"(","uiName":"UIMode)" + id + "\"" + r.extra + "}}";
        }
        json += "}}";
        auto table = eng::json::ParseRecord<JCFunction>(json);
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCFunction> shared = *table;
        FunctionMgr::Instance()->SetTableSource([shared] { return shared; });
        (void)FunctionMgr::Instance()->GetFunctionCfg(0);  // builds the table, as the login does
    }

    /// Opens the battle center through the jump of its function.
    UIBattleCenter* OpenByJump() {
        FunctionMgr::Instance()->JumpFunc(UIBattleCenter::kBaseFuncID);
        h.RunUntil([] { return UIBattleCenter::Instance() && UIBattleCenter::Instance()->IsShow(); }, 20);
        return Shown();
    }
    /// Opens the battle center by its name with an integer tab number as its context's payload.
    UIBattleCenter* OpenWithTab(int32_t tab) {
        mgr->OpenUI("UIBattleCenter", std::make_shared<UIContex>(std::any(tab)), false);
        h.RunUntil([] { return UIBattleCenter::Instance() && UIBattleCenter::Instance()->IsShow(); }, 20);
        return Shown();
    }
    /// The shown battle center, or null.
    static UIBattleCenter* Shown() {
        UIBattleCenter* ui = UIBattleCenter::Instance();
        if (!ui || !ui->IsShow()) {
            return nullptr;
        }
        return ui;
    }
    /// The card of function `funcID`, the card list first dragged as a player would until the card shows in its
    /// viewport; null (a test failure) when no drag brings it there.
    BattleCenterBase* ShowCard(const UIBattleCenter& dlg, int32_t funcID) {
        return DragToRow<BattleCenterBase>(finger, dlg.List(), [&dlg, funcID] { return dlg.ShownCard(funcID); });
    }
    /// Steps frames for `seconds` of the virtual clock.
    void Run(double seconds) { h.RunFor(seconds); }

    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string("<none>"); }
    /// A line's text, or "" when it is hidden.
    static std::string Line(const eng::Ref<eng::Text>& t) {
        return t && t->GameObject().ActiveSelf() ? t->text() : std::string();
    }

    EchoTexts texts;
    LocalServerLogin net{h};
    eng::test::UiDriver finger{h};
};

}  // namespace wendle::test
