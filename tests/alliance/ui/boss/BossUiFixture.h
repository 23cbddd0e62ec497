// Shared set-up of the alliance boss tests: the player 10001 (level 7) of alliance 901 (level 6) logged in against
// the local server's boss scenario with the boss of group 1 at level 2 (boss 3005, 800 hit points of which 200 are
// lost, the window open for another hour, level 6 needed), its four damage tiers, the rankings manager, the hall
// state that remembers the window to reopen, and the alliance record loaded.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/boss/UIAllianceBoss.h"
#include "alliance/ui/boss/UIAllianceBossInfo.h"
#include "alliance/ui/city/CityUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "app/HallState.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCShop.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/RankMgr.h"
#include "support/ButtonPress.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// Boss 3005: player level 5 needed, a boss score of 1000 asks before a fight, three traits.
inline constexpr const char* kBossRows = R"({"union_boss":{"1":{"2":{
    "groupId":1,"bossId":3005,"level":2,"conditionArgs":[1,5],"rewards":[{"type":2,"id":1,"number":100}],
    "total_hp":800,"hp":1000,"extraData":{"icon":"sk1,sk2,sk3","desc":"d1,d2,d3","name":"n1,n2,n3"}}}}})";
/// The damage tiers of group 1; the last one's highest damage lies above the boss's 1000.
inline constexpr const char* kTierRows = R"({"rank_reward":{"1":[
    {"groupId":1,"rank":[0,499],"rewards":[{"type":2,"id":1,"number":10}]},
    {"groupId":1,"rank":[1,999],"rewards":[{"type":2,"id":1,"number":20},{"type":2,"id":2,"number":5}]},
    {"groupId":1,"rank":[500,1000],"rewards":[]},
    {"groupId":1,"rank":[1001,5000],"rewards":[{"type":2,"id":1,"number":90}]}]}})";

class BossUiTest : public AllianceUiTest {
protected:
    static constexpr int64_t kOwn = 901;

    void SetUp() override {
        city::AddTable<JCUnionBoss>(BossRows());
        city::AddTable<JCRankReward>(kTierRows);
        RankMgr::InstallPort();
        HallState::CreateInstance();
        ASSERT_TRUE(net.Start("alliance-boss.json"));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        InstallDialogPort();
        // Subscribes the manager to the ranking replies (and asks for the usual rankings, which the server leaves
        // without data).
        Ranks()->InitAndUpdateRankData();
        AllianceMgr::Instance()->UpdateAllianceData();
        ASSERT_TRUE(Wait([] {
            return AllianceMgr::Instance()->GetAllianceInfo() &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.GetUnionInfo") &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.GetMemberGift");
        }));
    }
    void TearDown() override { RankMgrPort::Install(nullptr); }

    /// The boss table entered before the login.
    [[nodiscard]] virtual const char* BossRows() const { return kBossRows; }
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

    /// The alliance dialog on the own alliance's boss tab, the record in; null when it does not get there.
    UIAllianceBoss* OpenBossTab() {
        UIAllianceOpenParam param;
        param.allianceID = kOwn;
        param.allianceName = "Ab Wolves";
        param.outSelectTabIndex = static_cast<int32_t>(UIAllianceInfo::InfoTabType::Boss);
        dialog = OpenShown<UIAlliance>("UIAlliance", std::any(param));
        if (!dialog) {
            return nullptr;
        }
        auto* panel = dynamic_cast<UIAllianceBoss*>(
            dialog->InfoPanel()->TabDatas().at(UIAllianceInfo::InfoTabType::Boss).panelClass.get());
        if (!panel || !Wait([&] { return Shown(panel) && Record() != nullptr; })) {
            return nullptr;
        }
        return panel;
    }
    /// The record the dialog shows.
    std::shared_ptr<CJsonAllianceInfo> Record() const {
        const auto& p = dialog ? dialog->InfoPanel()->Param() : nullptr;
        return p ? p->baseData : nullptr;
    }
    /// Shows the tab again by pressing it.
    void Reshow() {
        PressTab(presser, dialog->InfoPanel()->_tabBtns.get(), static_cast<int32_t>(UIAllianceInfo::InfoTabType::Boss));
    }
    /// Waits until `n` requests of the boss ranking were sent and answered.
    bool RankingsAnswered(size_t n) {
        return Wait([&] {
            return net.Sent("union.getRank") >= n &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.getRank");
        });
    }
    /// Whether a message of `text` in the error style is shown or queued.
    static bool ErrorShown(const std::string& text) {
        for (const auto& [t, s] : PopupMessages()) {
            if (t == text && s == EMessageTipsStyle::ERROR) {
                return true;
            }
        }
        return false;
    }
    static int64_t Now() { return Utility::GetServerTime(); }

    UIAlliance* dialog = nullptr;
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
