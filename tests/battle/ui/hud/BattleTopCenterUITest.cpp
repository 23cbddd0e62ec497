// The battle top-centre panel (its look per mode, the destruction display, the two countdowns, one at a time) and
// the population counters (label, bar fills, restarts, a maximum of 0).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/BattleArmyCnt.h"
#include "battle/ui/hud/BattlePopulationCnt.h"
#include "battle/ui/hud/BattleTopCenterUI.h"
#include "battle/ui/hud/HudTestSupport.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// The panel gets its input in two ways. The phase event, sent by Fire, switches its look and
// starts the fight countdown, while the manager's own phase, set by SimulatePhaseChange, decides
// whether a running countdown goes on. The tests drive the two separately to tell their effects
// apart. The seconds come from the logic handler of the world that Battle creates.
class BattleTopCenterUITest : public PopupTest {
protected:
    BattleTopCenterUITest() {
        std::vector<eng::WidgetRow> widgets = BattleTopCenterUI::WidgetRows("goCenterUpInfo");
        // The counters have no row table of their own here; the widget is made from its registered
        // name.
        widgets.push_back({"goArmyCnt", eng::WidgetKind::Registered, "BattleArmyCnt"});
        UILink* link = BuildWidgets("Hud", widgets);
        top = link->Get<BattleTopCenterUI>("goCenterUpInfo");
        army = link->Get<BattleArmyCnt>("goArmyCnt");
        h.RunFrames(1);
    }
    // The world is reached through a static Instance and would otherwise outlast the test. The
    // call is also made after the population test, which creates no world.
    ~BattleTopCenterUITest() override { BattleWorld::Destroy(); }

    /// A battle world of `mode` (whose logic handler holds the countdowns), the manager in `phase`.
    BattleLogicHandler& Battle(EBattleGroupType mode, BattlePhase phase = BattlePhase::Observe) {
        // Tests that loop over modes call this repeatedly, so the world of the previous case goes
        // first. The reference returned for that case must not be used afterwards.
        BattleWorld::Destroy();
        BattleMgr::Instance()->ReqEnterGuide();  // a mode whose phase the manager may be told
        // The phase is set before the battle exists, so InitView already finds the wanted phase
        // when a test calls it.
        BattleMgr::Instance()->SimulatePhaseChange(phase);
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = mode;
        info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
        info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
        BattleMgr::Instance()->InitializeBattleInfo(*info);
        BattleWorld::Create(info);
        return *BattleWorld::Instance()->LogicHandler();
    }
    /// Sets the observation left to `seconds` (through the creation data; the fight time goes back to its default).
    static void SetObserve(BattleLogicHandler& logic, int seconds) {
        // A fresh info is passed, so whatever else the handler takes from it goes back to defaults
        // too. A test that needs both times must call SetFightCD after this.
        BattleCreateInfo info;
        info.observeTime = seconds;
        logic.SetCreateInfo(info);
    }
    // Just announces the phase. The manager's own phase does not change, which lets a test send
    // Fighting while the manager still observes.
    void Fire(BattlePhase phase) {
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = phase;
        CEventManager::FireEvent(EventSender(this), e);
    }
    /// Which of `starinfo`'s children show.
    std::string Stars() const {
        // One character per child in child order, '*' for one switched on. Each child's own flag
        // is read, so the result does not depend on whether the group itself is hidden.
        // "********...." means that children 0 to 7 are on.
        std::string s;
        for (size_t i = 0; i < top->starinfo->ChildCount(); ++i) {
            s += top->starinfo->GetChild(i)->ActiveSelf() ? '*' : '.';
        }
        return s;
    }

    BattleTopCenterUI* top = nullptr;
    BattleArmyCnt* army = nullptr;
};

TEST_F(BattleTopCenterUITest, TheFightCountdownTurnsRedFromSixtySecondsDownAndKeepsItsLastText) {
    BattleLogicHandler& logic = Battle(EBattleGroupType::BattleGroupHonor);
    top->InitView(EBattleGroupType::BattleGroupHonor);
    // The fraction is cut off, not rounded: 61.7 shows as 61, which is above the limit of 60 and
    // stays plain.
    logic.SetFightCD(61.7f);
    BattleMgr::Instance()->SimulatePhaseChange(BattlePhase::Fighting);
    // No frame runs between this event and the check of the text, so the first text has to be
    // written as the event is handled.
    Fire(BattlePhase::Fighting);
    EXPECT_TRUE(ShownSelf(top->timeDelay.get()));
    EXPECT_EQ(top->timeDelay->text(), Utility::ToDHM(61)) << "61 s, in whole seconds: still plain";
    logic.SetFightCD(60);
    // Slightly more than a second, enough for one update of the label.
    Run(1.02);
    EXPECT_EQ(top->timeDelay->text(), "<color=#FF0000>" + Utility::ToDHM(60) + "</color>") << "60 s: red";
    // At 0 the countdown ends without writing again, so the label keeps the red text of 60 s.
    logic.SetFightCD(0);
    Run(1.02);
    EXPECT_FALSE(top->CountingDown()) << "the fight time is used up";
    EXPECT_EQ(top->timeDelay->text(), "<color=#FF0000>" + Utility::ToDHM(60) + "</color>");
}

TEST_F(BattleTopCenterUITest, TheObservationCountdownRunsWhileTheBattleObservesExceptInTheFirstDungeons) {
    // The two flags are separate because the middle mode hides the observation group while its
    // countdown still runs and writes the hidden label.
    struct Case {
        EBattleGroupType mode;
        bool reconnaissance;  // the observation group shows
        bool counts;          // the observation countdown runs
    };
    for (const Case c : {Case{EBattleGroupType::BattleGroupHonor, true, true},
                         Case{EBattleGroupType::BattleGroupDungeons_1, false, true},
                         Case{EBattleGroupType::BattleGroupDungeons_0, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BattleLogicHandler& logic = Battle(c.mode);
        SetObserve(logic, 12);
        // The same panel serves all the cases. The label is switched on first so that finding it
        // hidden in the last case is the work of InitView.
        top->timeDelay->GameObject().SetActive(true);
        // Clears what the case before wrote, since the last case expects the label to stay
        // untouched.
        top->timeDelay_reconnaissance->SetText("");
        top->InitView(c.mode);
        EXPECT_EQ(top->BattleMode(), c.mode);
        EXPECT_EQ(ShownSelf(top->reconnaissance.get()), c.reconnaissance);
        EXPECT_EQ(top->CountingDown(), c.counts);
        EXPECT_EQ(ShownSelf(top->timeDelay.get()), c.mode != EBattleGroupType::BattleGroupDungeons_0)
            << "in the first dungeons the fight label waits for the fight";
        h.RunFrames(1);
        EXPECT_EQ(top->timeDelay_reconnaissance->text(), c.counts ? Utility::ToDHM(12) : "");
        if (c.counts) {
            // The handler's time does not run down by itself in this test, so the next second is
            // set by hand and the label picks it up at its next update.
            SetObserve(logic, 11);
            Run(1.02);
            EXPECT_EQ(top->timeDelay_reconnaissance->text(), Utility::ToDHM(11)) << "once a second";
            // Just the manager's phase changes and no event is sent. The countdown has to notice
            // this by itself at its next update.
            BattleMgr::Instance()->SimulatePhaseChange(BattlePhase::Fighting);
            Run(1.02);
            EXPECT_FALSE(top->CountingDown()) << "ends when the phase leaves Observe";
        }
    }
}

TEST_F(BattleTopCenterUITest, TheFightShowsTheDestructionAndAllStarsAtAHundredPercentOrMore) {
    // The battle's mode and the panel's mode are given separately: the battle is a CampaignBoss,
    // yet the panel takes the look of the mode passed to InitView below.
    Battle(EBattleGroupType::CampaignBoss);  // a mode whose progress is set from outside
    top->InitView(EBattleGroupType::BattleGroupHonor);
    EXPECT_EQ(top->breakPer->text(), "0%");
    EXPECT_EQ(top->desc->text(), "T:base_damage_label");
    EXPECT_EQ(top->txtTitle2->text(), "T:view_cd");
    // The group has twelve children: 0 to 5 stay on, and 6 to 11 are the lit stars that progress
    // switches on.
    EXPECT_EQ(Stars(), "******......") << "the lit stars start off";
    EXPECT_FALSE(ShownSelf(top->infos.get()));

    // Hidden by hand first, so that seeing it again proves the phase event shows it.
    top->starinfo->SetActive(false);
    Fire(BattlePhase::Fighting);
    EXPECT_TRUE(ShownSelf(top->infos.get()));
    EXPECT_TRUE(ShownSelf(top->starinfo.get()));
    EXPECT_FALSE(ShownSelf(top->reconnaissance.get()));

    // At 60 two lit stars come on, children 6 and 7.
    BattleMgr::Instance()->SetInjureProgress(60);
    EXPECT_EQ(top->breakPer->text(), "60%");
    EXPECT_EQ(Stars(), "********....");
    // The label is capped, so 120 reads as 100%, and all six lit stars come on.
    BattleMgr::Instance()->SetInjureProgress(120);
    EXPECT_EQ(top->breakPer->text(), "100%");
    EXPECT_EQ(Stars(), "************");
    // Progress going down does not switch a star off again. The second InitView below does, and it
    // also puts the label back to 0%.
    BattleMgr::Instance()->SetInjureProgress(10);
    EXPECT_EQ(Stars(), "************") << "only InitView turns stars off";

    top->InitView(EBattleGroupType::BattleGroupHonor);
    EXPECT_EQ(Stars(), "******......");
    EXPECT_EQ(top->breakPer->text(), "0%");
}

TEST_F(BattleTopCenterUITest, TheCampaignModesShowTheGroupWithoutPercentageCaptionAndStars) {
    struct Case {
        EBattleGroupType mode;
        // One flag covers the percentage, its caption and the stars, as they appear or stay hidden
        // together. BattleGroupXmas is the contrast in which they do show.
        bool details;
        const char* title;
    };
    for (const Case c : {Case{EBattleGroupType::CampaignPVE, false, "T:view_cd"},
                         Case{EBattleGroupType::CampaignDefense, false, "T:campaign_text_229"},
                         Case{EBattleGroupType::CampaignDefenseMulti, false, "T:campaign_text_229"},
                         Case{EBattleGroupType::CampaignBoss, false, "T:view_cd"},
                         Case{EBattleGroupType::BattleGroupXmas, true, "T:view_cd"}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Battle(c.mode);
        top->InitView(c.mode);
        EXPECT_EQ(top->txtTitle2->text(), c.title);
        // Switched off so that a visible star group in the last case comes from the phase event
        // and not from an earlier state.
        top->starinfo->SetActive(false);
        Fire(BattlePhase::Fighting);
        // The group itself appears in all five modes; the modes differ in the parts inside it.
        EXPECT_TRUE(ShownSelf(top->infos.get()));
        EXPECT_EQ(ShownSelf(top->starinfo.get()), c.details);
        EXPECT_EQ(ShownSelf(top->desc.get()), c.details);
        EXPECT_EQ(ShownSelf(top->breakPer.get()), c.details);
    }
}

TEST_F(BattleTopCenterUITest, OneCountdownRunsAtATimeAndDisablingStopsIt) {
    BattleLogicHandler& logic = Battle(EBattleGroupType::BattleGroupHonor);
    SetObserve(logic, 20);
    // Has to follow SetObserve, which puts the fight time back to its default.
    logic.SetFightCD(100);
    top->InitView(EBattleGroupType::BattleGroupHonor);
    h.RunFrames(1);
    Fire(BattlePhase::Fighting);  // the manager still observes: only the fight countdown may write now
    // A different value than before: an observation countdown that was still running would now
    // overwrite the "kept" text set below.
    SetObserve(logic, 5);
    // Set once more because SetObserve has just reset the fight time.
    logic.SetFightCD(100);
    top->timeDelay_reconnaissance->SetText("kept");
    // Long enough for two updates, so a second countdown would have had its chance to write.
    Run(2.1);
    EXPECT_EQ(top->timeDelay_reconnaissance->text(), "kept") << "the observation countdown was stopped";
    EXPECT_EQ(top->timeDelay->text(), Utility::ToDHM(100));

    Fire(BattlePhase::Over);
    EXPECT_TRUE(top->CountingDown()) << "other phases are ignored";
    top->GameObject().SetActive(false);
    EXPECT_FALSE(top->CountingDown());
    // If the countdown were still running after the disabling, the label would change from 100 to
    // 50.
    logic.SetFightCD(50);
    Run(1.1);
    EXPECT_EQ(top->timeDelay->text(), Utility::ToDHM(100));
}

// SetCnt takes the dead, the living and the maximum. The blue bar goes to living / maximum and the
// red one to dead / maximum: 1, 12 and 40 give 12/40 = 0.3 and 1/40 = 0.025.
TEST_F(BattleTopCenterUITest, ThePopulationCounterShowsTheCountAndMovesBothBarsFromWhereTheyStand) {
    BattlePopulationCnt* land = army->landCnt.get();
    ASSERT_NE(land, nullptr);
    ASSERT_NE(army->airCnt.get(), nullptr);
    // Both bars start from a known 0, which gives the halfway check a range from 0 to 0.3.
    land->_imgBarBlue->SetFillAmount(0);
    land->_imgBarRed->SetFillAmount(0);
    land->SetCnt(1, 12, 40);
    EXPECT_EQ(land->_txtCnt->text(), "<color=#56f9ff>12</color>/40");
    // A bar takes about half a second to arrive, so this stops it on the way.
    Run(0.25);
    const float halfway = land->_imgBarBlue->fillAmount();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 0.3f);
    // The new targets are 20/40 = 0.5 and 2/40 = 0.05. A restart from 0 would drop the blue bar
    // below the halfway value in the next frame.
    land->SetCnt(2, 20, 40);  // again before the bars arrive
    h.RunFrames(1);
    EXPECT_GE(land->_imgBarBlue->fillAmount(), halfway) << "from where it stood, not from 0";
    Run(0.5);
    EXPECT_FLOAT_EQ(land->_imgBarBlue->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(land->_imgBarRed->fillAmount(), 0.05f);
    // The same counts as at first, now reached from above, so the bars also move down.
    land->SetCnt(1, 12, 40);
    Run(0.52);
    EXPECT_FLOAT_EQ(land->_imgBarBlue->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(land->_imgBarRed->fillAmount(), 0.025f);
    EXPECT_EQ(land->DeadCnt(), 1);
    EXPECT_EQ(land->MaxCnt(), 40);

    // A maximum of 0 would make the division 0/0, which is NaN in floating point, and the negative
    // count of dead must not give a negative fill. Both bars go to 0.
    land->SetCnt(-3, 0, 0);
    Run(0.52);
    EXPECT_EQ(land->_txtCnt->text(), "<color=#56f9ff>0</color>/0");
    EXPECT_FLOAT_EQ(land->_imgBarBlue->fillAmount(), 0) << "no maximum: an empty bar, never NaN";
    EXPECT_FLOAT_EQ(land->_imgBarRed->fillAmount(), 0);
    EXPECT_FALSE(std::isnan(land->_imgBarBlue->fillAmount()));
}

TEST_F(BattleTopCenterUITest, AStarGroupWithFewerThanTwelveChildrenFailsTheLayoutCheckAndLightsNothingPastItsEnd) {
    const std::vector<eng::WidgetRow> table = BattleTopCenterUI::WidgetRows("goShort");
    // The check starts at the parent because the table's rows name the panel itself as a child.
    // The complete panel serves as the control: it has no problems.
    EXPECT_TRUE(eng::CheckLayout(*top->GameObject().parent(), BattleTopCenterUI::WidgetRows("goCenterUpInfo")).empty());
    // Cutting from the end relies on the last four rows being those stars. If the table's order
    // changes, the cut takes other rows, and the search for "star8" below fails.
    std::vector<eng::WidgetRow> authored(table.begin(), table.end() - 4);  // "star8" to "star11" missing
    UILink* link = BuildWidgets("Short", authored);
    auto* shortTop = link->Get<BattleTopCenterUI>("goShort");
    const std::vector<std::string> problems = eng::CheckLayout(link->GameObject(), table);
    // The layout check reports one problem per missing child, and problems[0] may be read only
    // after this count holds.
    ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("star8"), std::string::npos);

    Battle(EBattleGroupType::CampaignBoss);
    h.RunFrames(1);
    shortTop->InitView(EBattleGroupType::BattleGroupHonor);
    // At 100 percent children 6 to 11 would be lit, but the group ends at 7. The panel has to stop
    // at the children it has, and child 7 is the last one lit.
    BattleMgr::Instance()->SetInjureProgress(100);
    ASSERT_EQ(shortTop->starinfo->ChildCount(), 8u);
    EXPECT_TRUE(shortTop->starinfo->GetChild(7)->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
