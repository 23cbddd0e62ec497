// The alliance-war log against the local server: no war record, the cycle tabs and their fetches, the cycle panel's
// summary cards and battle lists, a listed battle's replay, a cycle without an own result, and a reply that comes after
// its lock ran out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceWarLog.h"
#include "alliance/ui/war/UIAllianceWarLogBattleCom.h"
#include "alliance/ui/war/UIAllianceWarLogBattleItem.h"
#include "alliance/ui/war/UIAllianceWarLogCom.h"
#include "alliance/ui/war/UIAllianceWarLogDataCom.h"
#include "alliance/ui/war/UIAllianceWarLogUnionInfo.h"
#include "alliance/ui/war/WarScreensFixture.h"
#include "battle/session/BattleMgr.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/ButtonPress.h"
#include "support/NetPump.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

constexpr const char* kStats = "union.warCampaignStats";

class UIAllianceWarLogTest : public WarScreensTest {
protected:
    UIAllianceWarLogTest() { texts.texts["ui_alliance_war_89"] = "T:cycle {0}"; }

    UIAllianceWarLog* Open(int32_t cycle) {
        WarCycle(cycle);
        return OpenShown<UIAllianceWarLog>("UIAllianceWarLog");
    }
    /// Waits until the dialog holds `n` fetched cycles.
    bool Fetched(UIAllianceWarLog* log, size_t n) {
        return Wait([&] { return log->Fetched().size() == n; });
    }
    /// Presses tab `index` of `group` through the presser.
    void Click(TabButtonGroup* group, int32_t index) { ASSERT_TRUE(PressTab(presser, group, index)); }
    /// The attackers of the battles listed on the panel's tab `tab`.
    std::vector<std::string> Listed(UIAllianceWarLogCom& com, int32_t tab) {
        Click(com.Tabs(), tab);
        std::vector<std::string> out;
        for (const auto& log : *com.BattleCom()->ShowData()) {
            out.push_back(log->attacker_name);
        }
        return out;
    }
    static std::vector<std::string> Card(const UIAllianceWarLogUnionInfo& c) {
        std::vector<std::string> out;
        for (const auto* t :
             {&c._txtUnionName, &c._txtStar, &c._txtDamage, &c._txtAttack, &c._txtWin, &c._txtFail, &c._txtScore}) {
            out.push_back(TextOf(t->get()));
        }
        return out;
    }
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    static std::vector<std::string> TabTexts(TabButtonGroup* group) {
        std::vector<std::string> out;
        for (const auto& tab : group->Btns()) {
            if (tab && tab->GameObject().ActiveSelf()) {
                const eng::SceneObject* label = tab->GameObject().FindChild("txtTab");
                out.push_back(TextOf(label ? label->GetComponent<eng::Text>() : nullptr));
            }
        }
        return out;
    }
};

TEST_F(UIAllianceWarLogTest, WithoutAWarRecordTheLogClosesAtOnceWithoutTabsOrRequest) {
    mgr->OpenUI("UIAllianceWarLog", nullptr, false);
    Run(0.5);
    EXPECT_EQ(mgr->Get("UIAllianceWarLog"), nullptr);
    EXPECT_TRUE(Sent(kStats, "campaignCycle").empty());
}

TEST_F(UIAllianceWarLogTest, OneTabPerCycleTheFirstSelectedAndFetchedAndAFetchedTabShowsWithoutARequest) {
    UIAllianceWarLog* log = Open(2);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(TabTexts(log->Tabs()), (std::vector<std::string>{"T:cycle 1", "T:cycle 2", "T:cycle 3"}));
    EXPECT_EQ(log->Tabs()->CurIndex(), 0);
    ASSERT_TRUE(Fetched(log, 1));
    EXPECT_EQ(Sent(kStats, "campaignCycle"), std::vector<std::string>{"0"});
    EXPECT_EQ(Sent(kStats, "unionId"), std::vector<std::string>{"901"});

    Click(log->Tabs(), 1);
    ASSERT_TRUE(Fetched(log, 2));
    Click(log->Tabs(), 0);
    Run(0.2);
    EXPECT_EQ(Sent(kStats, "campaignCycle"), (std::vector<std::string>{"0", "1"})) << "cycle 0 was kept";
    ASSERT_TRUE(log->LogCom()->DataCom()->_selfCom);
    EXPECT_EQ(TextOf(log->LogCom()->DataCom()->_selfCom->_txtUnionName.get()), "Ab Wolves");
}

TEST_F(UIAllianceWarLogTest, TheCyclePanelShowsTheCardsAndSplitsTheBattlesByAttacker) {
    UIAllianceWarLog* log = Open(1);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(Fetched(log, 1));
    UIAllianceWarLogCom& com = *log->LogCom();
    EXPECT_TRUE(Shown(com.DataCom()));
    EXPECT_TRUE(Shown(com.Tabs()));
    EXPECT_FALSE(Shown(com.Empty()));
    EXPECT_EQ(com.Tabs()->CurIndex(), 0);
    // Own only: the rival card knows nothing, and the own card reads the reply as given.
    EXPECT_EQ(Card(*com.DataCom()->_selfCom),
              (std::vector<std::string>{"Ab Wolves", "3", "85%", "10", "7", "3", "4200"}));
    EXPECT_TRUE(Shown(com.DataCom()->_selfCom->_imgWin.get()));
    EXPECT_EQ(Card(*com.DataCom()->_targetCom), std::vector<std::string>(7, "???"));
    EXPECT_FALSE(Shown(com.DataCom()->_targetCom->_imgUnion.get()));
    UIAllianceWarLogBattleCom& battles = *com.BattleCom();
    EXPECT_EQ(TextOf(battles._tetTargetName.get()), "???");
    EXPECT_FALSE(Shown(battles._imgTarget.get()));
    EXPECT_EQ(Sprite(battles._imgSelf.get()), "u_f7");

    EXPECT_EQ(Listed(com, 1), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(Shown(&battles));
    EXPECT_FALSE(Shown(com.DataCom()));
    EXPECT_EQ(com.GetShowBattleLog(1), battles.ShowData()) << "tab 1 lists the kept list itself";
    EXPECT_EQ(Listed(com, 2), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Listed(com, 3), std::vector<std::string>{"B"});

    // The next cycle holds only the rival: the list header stands in for the own side.
    Click(log->Tabs(), 1);
    ASSERT_TRUE(Fetched(log, 2));
    EXPECT_EQ(TextOf(battles._tetSelfName.get()), "???");
    EXPECT_FALSE(Shown(battles._imgSelf.get()));
    EXPECT_EQ(TextOf(battles._tetTargetName.get()), "Rival");
    EXPECT_EQ(battles.SelfUnionID(), kJoined);
    EXPECT_EQ(Listed(com, 3), std::vector<std::string>{"D"});
    EXPECT_EQ(com.Tabs()->CurIndex(), 3);
}

TEST_F(UIAllianceWarLogTest, ThePressedReplayOfAListedBattleClosesTheLogFirstThenAsksForThePlayback) {
    UIAllianceWarLog* log = Open(1);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(Fetched(log, 1));
    UIAllianceWarLogCom& com = *log->LogCom();
    ASSERT_TRUE(PressTab(presser, com.Tabs(), 1));
    UIAllianceWarLogBattleCom& battles = *com.BattleCom();
    ASSERT_TRUE(Shown(&battles));
    // Battle A, the first listed, has a replay.
    UIAllianceWarLogBattleItem* row =
        DragToRow<UIAllianceWarLogBattleItem>(presser, battles._scrollView.get(), [&]() -> UIAllianceWarLogBattleItem* {
            eng::RectTransform* item = battles._scrollView->GetItem(0);
            return item ? item->GameObject().GetComponent<UIAllianceWarLogBattleItem>() : nullptr;
        });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Shown(row->_goRePlay.get()));
    ASSERT_FALSE(BattleMgr::Instance()->LoadingPlaybackData());
    ASSERT_TRUE(PressShown(presser, row->_goRePlay->GameObject()));
    EXPECT_EQ(ShownDialog("UIAllianceWarLog"), nullptr);
    EXPECT_TRUE(BattleMgr::Instance()->LoadingPlaybackData());
}

TEST_F(UIAllianceWarLogTest, AReplyAfterItsLockRanOutIsKeptUnderTheTabThatAskedAndTheSelectedTabIsAskedNext) {
    UIAllianceWarLog* log = Open(3);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(Fetched(log, 1));
    Click(log->Tabs(), 1);
    ASSERT_TRUE(Fetched(log, 2));
    Click(log->Tabs(), 2);  // the server holds this reply back
    ASSERT_TRUE(Wait([&] { return Sent(kStats, "campaignCycle").size() == 3; }));
    // While cycle 2 waits, asking again would be dropped. The screen lock covers the tabs then, so no player presses
    // tab 3: only the tab handler can be tried.
    log->Tabs()->TabClickEvent.Invoke(3);
    // One frame of six seconds: the lock and the wait run out long before the held reply (2.5 s) is sent.
    h.Frame(6.0);
    h.Frame();
    ASSERT_EQ(log->Fetched().size(), 2u) << "the held reply came before the time-out";
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_FALSE(GameConnector::Instance()->Network().IsWaittingMsg(kStats));
    EXPECT_EQ(Sent(kStats, "campaignCycle"), (std::vector<std::string>{"0", "1", "2"}));
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return log->Fetched().size() == 4; }, 2000));
    EXPECT_EQ(Sent(kStats, "campaignCycle"), (std::vector<std::string>{"0", "1", "2", "3"}));
    const auto& late = log->Fetched().at(2).campaignResult;
    ASSERT_TRUE(late);
    ASSERT_EQ(late->size(), 2u);
    EXPECT_EQ(late->at(1)->union_name, "Late Rival");
    ASSERT_TRUE(log->Fetched().at(3).campaignResult);
    EXPECT_TRUE(log->Fetched().at(3).campaignResult->empty());
    // The selected cycle 3 has no results: only the empty note shows.
    UIAllianceWarLogCom& com = *log->LogCom();
    EXPECT_TRUE(Shown(com.Empty()));
    EXPECT_FALSE(Shown(com.Tabs()));
    EXPECT_FALSE(Shown(com.DataCom()->GameObject().parent()));
}

}  // namespace
}  // namespace wendle::test
