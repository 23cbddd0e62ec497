// The year-beast main dialog: opening and its team request, the two stages with the countdown, the score bar and
// weapon, the final attack with the award box, and the team cells.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianFixture.h"
#include "activities/ui/events/nian/NianPlayerInfoCell.h"
#include "activities/ui/events/nian/NianPlayerInfoNode.h"
#include "activities/ui/events/nian/NianStageTaskCell.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "activities/ui/events/nian/UINianMainDialog.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "activities/ui/events/nian/UINianTaskDiglog.h"
#include "alliance/AllianceMgr.h"
#include "config/Extends.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPresser.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "util/time/UtilityTime.h"

namespace wendle::test::nian {
namespace {

using Messages = std::vector<std::pair<std::string, EMessageTipsStyle>>;

// The fixture already waits for this command after the login, so tests compare its count with one
// taken just before the dialog opens instead of expecting a fixed number.
constexpr const char* kTeamList = "game.getYearBeastTeamList";
constexpr const char* kSettle = "game.yearBeastSettlement";

// Tests the main dialog with the alliance port installed and an activity row for the event. State
// sets the score, the settlement time and the claimed flag; Stages changes the number of score
// stages. Both write to the managers directly, so an open dialog needs an event before it shows
// the change.
class NianMainTest : public NianTest {
protected:
    void SetUp() override {
        NianTest::SetUp();
        AllianceMgr::InstallPort();
        // Without this row the dialog does not open, as the first test shows by emptying the
        // configuration.
        SetConfigs({Config(NianMgr::kActivityId, 0, 600)});
    }
    void TearDown() override {
        AlliancePort::Install(nullptr);
        NianTest::TearDown();
    }
    /// The variable of a score `score`, settled `settleIn` seconds from now, claimed or not.
    static void State(int32_t score, int64_t settleIn, bool claimed = false) {
        auto var = std::make_shared<CJsonVar>();
        var->value = score;
        // A positive offset leaves the event in its scoring stage and a negative one puts it past
        // the settlement. For example, -10 opens the dialog straight on the final attack.
        var->last_time = Utility::GetServerTime() + settleIn;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        var->values->InsertOrAssign(1, 0);
        // Key 1 holds the shots left, here 0, and key 2 says whether the award was taken.
        var->values->InsertOrAssign(2, claimed ? 1 : 0);
        NianMgr::Instance()->UpdateBaseData(var);
    }
    /// Opens the dialog and waits for the requests it sends (their screen locks cover it).
    UINianMainDialog* OpenMain() {
        // The result may be null and is handed on for the test to judge. The waits below also
        // succeed when no request is under way, so the helper works for an opening that is
        // refused. They use EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        UINianMainDialog* d = Open<UINianMainDialog>();
        EXPECT_TRUE(Settled(kTeamList));
        EXPECT_TRUE(Settled("union.GetUnionInfo"));
        EXPECT_TRUE(Settled("union.GetMemberGift"));
        Run(0.1);
        return d;
    }
    /// A fresh manager that sees the event's tasks with `extra` more score stages (above the top one), or, with
    /// `none`, an event without tasks.
    static void Stages(int extra, bool none = false) {
        TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(NianMgr::kTaskGroup);
        ASSERT_TRUE(groups && !groups->empty());
        if (none) {
            groups->clear();
        }
        // Held by shared pointer, so the top stage outlives the manager destroyed below. It is
        // null when the tasks were cleared, and the loop then adds nothing.
        const TaskItemPtr top = none ? nullptr : NianMgr::Instance()->taskGroupDatasScore().back();
        for (int i = 0; i < extra && top; ++i) {
            // Copies the top stage's row so that the new ones keep its group and extra data, and
            // then changes the id and the target. With a top of 300 and five extra stages the ids
            // run from 2030453 to 2030457 and the targets from 400 to 800.
            auto row = std::make_shared<JCQuestData>(*top->CfgData());
            row->id = top->id + 1 + i;
            row->progress = top->CfgData()->progress + 100 * (i + 1);
            auto task = std::make_shared<TaskItemData>();
            // The id is read before the row is moved into the task on the next line.
            task->id = row->id;
            task->CfgData(std::move(row));
            groups->front()->tasks.push_back(std::move(task));
        }
        // The old manager has already sorted the earlier tasks, so a new one is made to read the
        // changed list. Call State after this helper, because it writes to the manager alive at
        // that moment.
        NianMgr::DestroyInstance();
        NianMgr::Instance()->SetTaskDataList();
    }
    // Counts the captured log messages that contain the text, so a test can demand that a warning
    // appears exactly once.
    static size_t Lines(const eng::test::LogCapture& log, const std::string& text) {
        const auto lines = log.Messages();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&text](const auto& line) {
            return line.second.find(text) != std::string::npos;
        }));
    }
    // Reads the weapon from the resource name its icon was given. An empty string means that the
    // icon or its helper is missing.
    static std::string Weapon(CGameUI* d) {
        eng::Image* icon = W<eng::Image>(d, "imgIcon");
        const ImageRefHelper* helper = icon ? icon->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : std::string();
    }
};

// Opens the dialog three times: with the award still open, which costs one team request; with the
// award taken, which costs none; and without the event's row, which gives no dialog and no
// message.
TEST_F(NianMainTest, OpeningAsksForTheTeamUnlessTheAwardIsTakenAndClosesSilentlyWithoutTheEvent) {
    ASSERT_NE(DialogRegistry::Find("UINianMainDialog"), nullptr) << "the activity entry opens it by name";
    State(150, 3600);
    const size_t before = net.Sent(kTeamList);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    ASSERT_TRUE(Settled(kTeamList));
    EXPECT_EQ(net.Sent(kTeamList), before + 1);
    EXPECT_EQ(Txt(d, "txtTipDes"), "T:nian_beast_01");
    EXPECT_EQ(Txt(d, "btnTask/txtDes"), "T:nian_beast_04");
    EXPECT_EQ(Txt(d, "goMyPlayerInfoCell/txtBullect/txtBullect"), "20") << "the bag's count";
    d->Dispose();
    Run(0.1);

    State(150, 3600, true);
    d = OpenMain();
    ASSERT_TRUE(d);
    EXPECT_EQ(net.Sent(kTeamList), before + 1) << "the award is taken";
    EXPECT_TRUE(On(d, "imgAwardBoxOpen"));
    EXPECT_FALSE(On(d, "btnGetAward"));
    d->Dispose();
    Run(0.1);

    SetConfigs({});
    EXPECT_EQ(OpenMain(), nullptr) << "no row of the event";
    EXPECT_TRUE(PopupMessages().empty());
}

TEST_F(NianMainTest, TheCountdownKeepsTheScoringStageAtZeroAndSwitchesBelowItThenStops) {
    texts.texts = {{"nian_beast_34", "settling"}};
    State(150, 2);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    EXPECT_TRUE(On(d, "goStage1"));
    EXPECT_FALSE(On(d, "goStage2"));
    EXPECT_TRUE(On(d, "btnUp"));
    // The stage changes when the remaining time drops below 0, not when it reaches it, so both
    // moments are caught in turn.
    ASSERT_TRUE(Until([d] { return d->RemainTime() == 0; }, 200));
    EXPECT_TRUE(On(d, "goStage1")) << "0 s left is still the scoring stage";
    ASSERT_TRUE(Until([d] { return d->RemainTime() < 0; }, 200));
    EXPECT_EQ(Txt(d, "txtTime"), "settling");
    EXPECT_FALSE(On(d, "goStage1"));
    EXPECT_TRUE(On(d, "goStage2"));
    EXPECT_FALSE(On(d, "btnUp")) << "the shooting is over";
    const int32_t stopped = d->RemainTime();
    // Longer than two seconds of the countdown, so a timer still running would have moved the
    // value.
    Run(2.2);
    EXPECT_EQ(d->RemainTime(), stopped) << "the timer stopped";
}

// A weapon is chosen by the highest threshold reached: 600 lies between 500 and 1000 and gives the
// second, 150 lies between 100 and 500 and gives the first. The bar is the score over the top
// stage: 600 of 300 is held at 1, and 150 of 300 is 0.5.
TEST_F(NianMainTest, TheScoreDrawsTheStagesTheBarAndTheWeaponAndTheTopScoreHidesShooting) {
    State(600, 3600);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    EXPECT_EQ(Weapon(d), "ui_cj_dns_wuqi02") << "600 reaches 500 of [100, 500, 1000]";
    EXPECT_FALSE(On(d, "btnUp")) << "600 is above the top stage of 300";
    EXPECT_FLOAT_EQ(W<eng::Slider>(d, "goSlider")->value(), 1.0f);
    ASSERT_GE(d->TaskScoreCells().size(), 2u);
    EXPECT_EQ(d->TaskScoreCells()[0]->Task()->id, 2030451);
    EXPECT_EQ(d->TaskScoreCells()[1]->Task()->id, 2030452);
    EXPECT_FALSE(d->TaskScoreCells()[2]->Task()) << "a stage cell without a task";
    EXPECT_EQ(Txt(d, "txtAllScore"), "");

    State(150, 3600);
    // State alone leaves the open dialog as it was; this event makes it redraw at once, so no
    // frame is run before the checks.
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastUpdateDataEvent());
    EXPECT_TRUE(On(d, "btnUp"));
    EXPECT_FLOAT_EQ(W<eng::Slider>(d, "goSlider")->value(), 0.5f);
    EXPECT_EQ(Weapon(d), "ui_cj_dns_wuqi01");
}

// Follows the attack along its timeline. The first effect plays for about a second, then the
// second effect and the beast's fade begin, and the box appears once the fade is over. Pressing
// the box sends the settlement, and the opening event swaps it for the open box.
TEST_F(NianMainTest, TheFinalAttackFadesTheBeastIntoTheBoxWhichSendsTheSettlement) {
    State(150, -10);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    EXPECT_TRUE(On(d, "goStage2"));
    EXPECT_EQ(Txt(d, "txtTime"), "T:nian_beast_34") << "opened after the settlement time";
    EXPECT_TRUE(On(d, "goStage2/imgNian"));
    EXPECT_FALSE(On(d, "imgAwardBox"));
    ASSERT_TRUE(ui.Click("btnGetAward"));
    EXPECT_TRUE(d->IsFire());
    EXPECT_TRUE(On(d, "goBaoZhu"));
    Run(0.5);
    EXPECT_TRUE(On(d, "goBaoZhu/ef1"));
    Run(0.6);
    EXPECT_FALSE(On(d, "goBaoZhu/ef1")) << "a second after the attack";
    EXPECT_TRUE(On(d, "goBaoZhu/ef2"));
    Run(1.0);
    EXPECT_TRUE(On(d, "goStage2/imgNian")) << "halfway through the fade";
    // About 2.1 seconds have passed since the press and the fade began after one. The wide bounds
    // prove that it is under way without depending on the exact frame.
    const float alpha = W<eng::Image>(d, "goStage2/imgNian")->color().a;
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.95f);
    EXPECT_FALSE(On(d, "imgAwardBox"));
    ASSERT_TRUE(Until([d] { return On(d, "imgAwardBox"); }, 100));
    EXPECT_FALSE(On(d, "goStage2/imgNian"));
    EXPECT_FALSE(On(d, "btnGetAward"));

    ASSERT_TRUE(ui.Click("imgAwardBox"));
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].name, "shootPao");
    EXPECT_EQ(audio->played[0].group, Extends::ToGroup(EVoiceType::UnitOrder));
    EXPECT_FLOAT_EQ(audio->played[0].volume, 0.5f);
    ASSERT_TRUE(Settled(kSettle));
    EXPECT_EQ(net.Sent(kSettle), 1u);

    // Fired by hand to play the opening. The effect it starts is still on right away and gone
    // after 5.1 seconds.
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastRandomOpenFireSeqEvent());
    EXPECT_FALSE(On(d, "imgAwardBox"));
    EXPECT_TRUE(On(d, "imgAwardBoxOpen"));
    EXPECT_TRUE(On(d, "goStage2/ui_fx_ImgAwardBox02_kaixiang"));
    Run(5.1);
    EXPECT_FALSE(On(d, "goStage2/ui_fx_ImgAwardBox02_kaixiang"));

    State(150, -10, true);
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastUpdateDataEvent());
    EXPECT_FALSE(eng::UiPresser::ReachPoint("imgAwardBox")) << "a claimed box is shut away";
    Run(0.1);
    // The count stays at the one settlement sent above.
    EXPECT_EQ(net.Sent(kSettle), 1u) << "a claimed box sends nothing";
}

TEST_F(NianMainTest, TeamCellsShowTheMembersThenEmptyPlacesAndTeamUpNeedsMembersBeforeTheSettlement) {
    texts.texts["nian_beast_28"] = "progress {0}";
    State(150, 3600);
    auto a = std::make_shared<YearBeastTeamData>();
    a->id = 7002;
    a->name = "<b>Second</b>";
    a->level = 7;
    a->points = 120;
    NianMgr::Instance()->NianBeastLevelupDataInfo()->SetYearBeastTeamDataList({a});
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    ASSERT_TRUE(Settled(kTeamList));
    // Showing rebuilds the record with an empty team; the list reply then brings the members.
    NianMgr::Instance()->NianBeastLevelupDataInfo()->SetYearBeastTeamDataList({a});
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastTeamDataListEvent());
    NianPlayerInfoNode* node = d->PlayerInfoNode();
    ASSERT_TRUE(node);
    // The node has three places. With one member in the team, the first shows the player and the
    // other two show the invitation to team up.
    ASSERT_EQ(node->cells.size(), 3u);
    EXPECT_EQ(node->List().size(), 1u);
    EXPECT_FALSE(node->isMaxScore());
    EXPECT_TRUE(On(d, "goplayerInfoNode/Member0/goPlayerInfo"));
    EXPECT_FALSE(On(d, "goplayerInfoNode/Member0/goPlayerInfoNull"));
    EXPECT_EQ(Txt(d, "goplayerInfoNode/Member0/goPlayerInfo/txtName"), "[b]Second[/b]");
    EXPECT_EQ(Txt(d, "goplayerInfoNode/Member0/goPlayerInfo/txtLv"), "7");
    // The member's 120 points are set against the top stage of 300.
    EXPECT_EQ(Txt(d, "goplayerInfoNode/Member0/goPlayerInfo/txtJinDu"), "progress 120/300");
    for (const char* empty : {"goplayerInfoNode/Member1", "goplayerInfoNode/Member2"}) {
        EXPECT_FALSE(On(d, std::string(empty) + "/goPlayerInfo")) << empty;
        EXPECT_TRUE(On(d, std::string(empty) + "/goPlayerInfoNull")) << empty;
        EXPECT_EQ(Txt(d, std::string(empty) + "/goPlayerInfoNull/txtDes"), "T:nian_beast_35");
    }

    node->PlayEffect();
    EXPECT_TRUE(On(d, "goplayerInfoNode/Member0/goPlayerInfo/goBaoZhu"));
    Run(1.1);
    EXPECT_TRUE(On(d, "goplayerInfoNode/Member0/goPlayerInfo/goBaoZhu/ef2"));
    EXPECT_FALSE(On(d, "goplayerInfoNode/Member0/goPlayerInfo/goBaoZhu/ef1"));

    // The dialog loaded the alliance when shown: its members can be invited.
    NianPlayerInfoCell* place = node->cells[1].get();
    // An empty place is used, and its handler is called directly. Team-up opens the invitation
    // dialog in mode 2 while members are loaded and the settlement time lies ahead.
    ASSERT_TRUE(place);
    ASSERT_NE(AllianceMgr::Instance()->GetMembers(), nullptr);
    place->onClickTeamUp();
    ASSERT_TRUE(Until([this] { return mgr->Get<UINianInvitationDiglog>() != nullptr; }, 20));
    EXPECT_EQ(mgr->Get<UINianInvitationDiglog>()->Type(), 2);
    mgr->Get<UINianInvitationDiglog>()->Dispose();
    Run(0.1);

    // The members stay loaded, so the passed settlement time is the one thing that can stop the
    // second team-up.
    State(150, -5);
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastUpdateDataEvent());
    place->onClickTeamUp();
    Run(0.2);
    EXPECT_EQ(mgr->Get<UINianInvitationDiglog>(), nullptr) << "team-up does nothing while settling";
    EXPECT_TRUE(PopupMessages().empty());
}

TEST_F(NianMainTest, WithoutTheYearBeastVariableTheDialogClosesSilentlyAndAsksForNoTeam) {
    // Both steps are needed: the manager in use already holds the variable, and a new one could
    // pick it up again from the player's cache. The assertion below confirms that it is gone.
    SelfPlayerInfo::Instance()->PlayerInfoCache().RemoveVar(NianMgr::VAR_YEAR_BEAST);
    NianMgr::DestroyInstance();  // a manager that never saw the variable
    ASSERT_EQ(NianMgr::Instance()->m_timeVar(), nullptr);
    const size_t before = net.Sent(kTeamList);
    EXPECT_EQ(Open<UINianMainDialog>(), nullptr);
    Run(0.2);
    EXPECT_EQ(mgr->Get<UINianMainDialog>(), nullptr);
    EXPECT_EQ(net.Sent(kTeamList), before) << "no team request";
    EXPECT_TRUE(PopupMessages().empty()) << "silently";
}

TEST_F(NianMainTest, TeamUpWithoutAllianceMembersAsksToJoinOne) {
    // Cleared before the dialog opens, because opening is what loads the alliance. Without one the
    // member table stays null, and team-up answers with a message instead of the invitation
    // dialog.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;
    State(150, 3600);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    ASSERT_EQ(AllianceMgr::Instance()->GetMembers(), nullptr) << "not in an alliance: no member table";
    NianPlayerInfoNode* node = d->PlayerInfoNode();
    ASSERT_TRUE(node);
    ASSERT_FALSE(node->cells.empty());
    ASSERT_TRUE(ui.Click("goplayerInfoNode/Member0/goPlayerInfoNull/btnTeamUp"));
    Run(0.2);
    EXPECT_EQ(mgr->Get<UINianInvitationDiglog>(), nullptr);
    EXPECT_EQ(PopupMessages(), (Messages{{"T:nian_beast_29", EMessageTipsStyle::IDLE}}));
}

TEST_F(NianMainTest, ClosingDuringTheFinalAttackEndsItsDelayedStepsAndItsFade) {
    State(150, -10);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    // Other tweens may be running in the open dialog, so the count is taken before the attack and
    // the fade is measured against it.
    const size_t idle = eng::TweenManager::Get().ActiveCount();
    ASSERT_TRUE(ui.Click("btnGetAward"));
    Run(1.5);  // the fade began half a second ago
    EXPECT_GT(eng::TweenManager::Get().ActiveCount(), idle);
    ASSERT_TRUE(ui.Click("btnClose"));
    Run(0.1);
    ASSERT_EQ(mgr->Get<UINianMainDialog>(), nullptr);
    EXPECT_EQ(eng::TweenManager::Get().ActiveCount(), idle) << "the fade ended with the dialog";
    Run(3.0);  // the fade's end would have shown the box here
    EXPECT_EQ(mgr->Get<UINianMainDialog>(), nullptr);
    // The box was not pressed, so closing must not settle the event by itself.
    EXPECT_EQ(net.Sent(kSettle), 0u);
}

TEST_F(NianMainTest, MoreScoreStagesThanStageCellsAreSaidOnceAndTheRestLeftOut) {
    // Two stages from the configuration and five added ones make seven, two more than the dialog
    // has cells for.
    Stages(5);
    ASSERT_EQ(NianMgr::Instance()->taskGroupDatasScore().size(), 7u);
    State(150, 3600);
    // Capturing starts before the dialog opens, since the first drawing is what writes the
    // warning.
    eng::test::LogCapture log;
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->TaskScoreCells().size(), static_cast<size_t>(UINianMainDialog::kStageCells));
    // The last of the five cells shows the fifth stage, index 4, so the stages are filled in from
    // the lowest and the two highest are left out.
    EXPECT_EQ(d->TaskScoreCells().back()->Task()->id, NianMgr::Instance()->taskGroupDatasScore()[4]->id);
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate());
    EXPECT_EQ(Lines(log, "UINianMainDialog: 7 score tasks but 5 stage cells; the rest are not shown"), 1u);
    // The bar still measures against the highest stage although it has no cell: 150 of 800 is
    // 0.1875.
    EXPECT_FLOAT_EQ(W<eng::Slider>(d, "goSlider")->value(), 150.0f / 800.0f) << "the top stage is the 7th";

    UINianShootDiglog* shoot = Open<UINianShootDiglog>();
    ASSERT_TRUE(shoot);
    Run(0.1);
    // Draws the shooting dialog's stages a second time; its warning must still appear once.
    shoot->SetBaseInfo();
    EXPECT_EQ(Lines(log, "UINianShootDiglog: 7 score tasks but 5 stage cells; the rest are not shown"), 1u);
}

// With no stages the top score is 0, so there is nothing to divide the 150 by. Both dialogs have
// to show an empty bar in that case.
TEST_F(NianMainTest, WithoutScoreStagesBothBarsStayEmpty) {
    Stages(0, true);
    ASSERT_EQ(NianMgr::Instance()->MaxTaskScore(), 0);
    State(150, 3600);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(W<eng::Slider>(d, "goSlider")->value(), 0.0f);
    UINianShootDiglog* shoot = Open<UINianShootDiglog>();
    ASSERT_TRUE(shoot);
    Run(0.1);
    EXPECT_FLOAT_EQ(W<eng::Slider>(shoot, "goSlider")->value(), 0.0f);
}

TEST_F(NianMainTest, TheButtonsOpenTheRulesTheTasksTheReceivedInvitationsAndTheShooting) {
    State(150, 3600);
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    ASSERT_NE(AllianceMgr::Instance()->GetMembers(), nullptr);
    EXPECT_FALSE(On(d, "btnInvitation")) << "no invitation waits";
    // Member 6001 invites the player.
    auto var = std::make_shared<CJsonVar>(*NianMgr::Instance()->m_timeVar());
    // The copied variable shares its maps with the manager's one, so a new map is put in rather
    // than adding the inviter to the shared one. The score and the settlement time carry over from
    // the copy.
    var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
    var->I64MapValues->InsertOrAssign(6001, 0);
    NianMgr::Instance()->UpdateBaseData(var);
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastUpdateDataEvent());
    ASSERT_TRUE(On(d, "btnInvitation"));
    // Shown again after each dialog on top of it, the dialog asks again; its screen locks cover it meanwhile.
    const auto idle = [this] {
        return Settled(kTeamList) && Settled("union.GetUnionInfo") && Settled("union.GetMemberGift");
    };

    ASSERT_TRUE(ui.Click("btnDes"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UINoticeTopDialog>() != nullptr; }, 20));
    EXPECT_EQ(Txt(mgr->Get<UINoticeTopDialog>(), "txtTitle"), "T:nian_beast_30");
    EXPECT_EQ(Txt(mgr->Get<UINoticeTopDialog>(), "txtDesc"), "T:nian_beast_31");
    mgr->Get<UINoticeTopDialog>()->Dispose();
    Run(0.1);
    // The dialog sends its requests again when it comes back to the front, and their screen locks
    // would swallow the next click.
    ASSERT_TRUE(idle());

    ASSERT_TRUE(ui.Click("btnTask"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UINianTaskDiglog>() != nullptr; }, 20));
    mgr->Get<UINianTaskDiglog>()->Dispose();
    Run(0.1);
    ASSERT_TRUE(idle());

    ASSERT_TRUE(ui.Click("btnInvitation"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UINianInvitationDiglog>() != nullptr; }, 20));
    EXPECT_EQ(mgr->Get<UINianInvitationDiglog>()->Type(), 1) << "the received invitations";
    ASSERT_EQ(mgr->Get<UINianInvitationDiglog>()->List().size(), 1u);
    EXPECT_EQ(mgr->Get<UINianInvitationDiglog>()->List()[0]->player_id, 6001);
    mgr->Get<UINianInvitationDiglog>()->Dispose();
    Run(0.1);
    ASSERT_TRUE(idle());

    // Comes last, so the shooting dialog can stay open. The button is there because 150 is below
    // the top stage and the settlement is an hour away.
    ASSERT_TRUE(ui.Click("btnUp"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UINianShootDiglog>() != nullptr; }, 20));
}

// The first half sets a team before opening and finds it gone, leaving three empty places beside
// the opened box. The second half goes back to an unclaimed award and greys the attack button.
TEST_F(NianMainTest, AClaimedRewardShowsEmptyPlacesAndAGreyedAttackLeavesTheBoxShut) {
    State(150, -10, true);
    auto member = std::make_shared<YearBeastTeamData>();
    member->id = 7002;
    member->points = 120;
    NianMgr::Instance()->NianBeastLevelupDataInfo()->SetYearBeastTeamDataList({member});
    UINianMainDialog* d = OpenMain();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->PlayerInfoNode());
    EXPECT_TRUE(d->PlayerInfoNode()->List().empty()) << "showing rebuilt the record without its team";
    for (const char* cell : {"goplayerInfoNode/Member0", "goplayerInfoNode/Member1", "goplayerInfoNode/Member2"}) {
        EXPECT_TRUE(On(d, std::string(cell) + "/goPlayerInfoNull")) << cell;
    }
    EXPECT_TRUE(On(d, "imgAwardBoxOpen"));
    EXPECT_FALSE(On(d, "goStage2/imgNian"));
    d->Dispose();
    Run(0.1);

    State(150, -10);
    d = OpenMain();
    ASSERT_TRUE(d);
    auto* gray = W<GrayGraphics>(d, "btnGetAward");
    ASSERT_TRUE(gray);
    // Greyed by hand after opening. The click below still lands on the button, so the handler
    // itself has to refuse: no sound, no settlement and no message.
    gray->SetGray(true);
    EXPECT_FALSE(eng::UiPresser::ReachPoint("imgAwardBox")) << "the box stays shut";
    ASSERT_TRUE(ui.Click("btnGetAward"));
    Run(0.2);
    EXPECT_TRUE(audio->played.empty()) << "no shot for a greyed attack";
    EXPECT_EQ(net.Sent(kSettle), 0u);
    EXPECT_TRUE(PopupMessages().empty());
}

}  // namespace
}  // namespace wendle::test::nian
