// The quest dialog against the local server's chapter of five quests with a main and a side quest: the tab choice,
// the chapter page's order, locked rows and reward button, the rows' buttons, the chapter claim and the chapter card.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/GuideTables.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PurpleWishMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "player/TriggerPlotMgr.h"
#include "player/ui/PlayerDialogs.h"
#include "player/ui/quest/UIQuestDialog.h"
#include "player/ui/quest/UIQuestItem.h"
#include "player/ui/quest/UIQuestNextChapter.h"
#include "support/ButtonPress.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

// Drives the quest dialog and its chapter card through button presses against a local server, with
// config tables built in memory. SetUp logs in and builds the tasks; a test then edits tables or
// quest states, rebuilds what depends on them and opens or reshows the dialog so that the page
// reads the change. Results are read from three sides: the widgets, the requests the server
// received, and the events or host calls the client made. The managers are singletons fed from the
// fixture's tables and the logged-in player's record, so the order of edit, rebuild and show
// matters.
constexpr int32_t kChapter = 1;
// Quest states as the player's record stores them: running, done but not yet claimed, and claimed.
// State() writes these numbers and Rows() reads them back through the tasks.
constexpr int32_t kRunning = 0;
constexpr int32_t kDone = 1;
constexpr int32_t kClaimed = 2;

// Holds the tables the managers read. Quests 3001 to 3005 are group 10 and make up the only
// chapter; 3101 in group 11 and 3201 in group 12 belong to the main page.
class UIQuestDialogTest : public FrameworkTest {
protected:
    void SetUp() override {
        texts.AnswerBridge();
        RegisterPlayerDialogs();
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        // A first value of 1 leaves the main tab open to this player; the tab test sets 2 to close
        // it.
        normal->normal.questinit = {{1}};
        chapters = std::make_shared<JCQuestChapter>();
        for (int32_t id : {3001, 3002, 3003, 3004, 3005}) {
            Row(id, 10);
        }
        Row(3101, 11);
        Row(3201, 12);
        JCQuestChapterData row;
        row.id = kChapter;
        row.quest = {3001, 3002, 3003, 3004, 3005};
        row.extraData = std::make_shared<JCQuestChapterExtraData>();
        row.extraData->name = "chapter_one";
        chapters->quest_chapter.InsertOrAssign(kChapter, row);
        // Both sources hand out the fixture's own shared tables, not copies, so a test can change
        // a row in place through quest, normal or chapters and the managers see the same object.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        QuestMgr::Instance()->SetTableSource([this] { return QuestMgr::Tables{chapters, normal}; });
        // The answer is registered before the login, and its KE5 is the event name that Reported()
        // counts in the chapter claim test.
        net.host->Respond("doGetDownloadChannelId", eng::HostResult::Ok("x,KE5"));  // reports the chapter
        ASSERT_TRUE(net.Start("hall-parts.json"));
        ASSERT_TRUE(net.LogIn());
        // The scenario's states: 3001 and 3002 claimed, 3003 claimable, 3004 and 3005 running.
        State(3101, kDone);
        // With 3101 and 3201 both claimable, the main page has something to offer whenever the
        // chapter has not.
        State(3201, kDone);
        Reload();
    }

    // Adds one quest row under its id as a string key. The id also serves as the subgroup, so each
    // quest is a task group of its own with a single stage at index 0.
    void Row(int32_t id, int32_t group) {
        JCQuestData row;
        row.id = id;
        row.groupId = group;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(id);
        row.extraData->index = "0";
        row.extraData->contentKey = "q" + std::to_string(id);
        // The jump target is the id's offset from 3000: quest 3004 gets "4", which the row button
        // test expects back as the goto type.
        row.extraData->gotoFunc = std::to_string(id - 3000);
        quest->quest.InsertOrAssign(std::to_string(id), row);
    }
    // Changes the state in the logged-in player's record only; the tasks follow at the next
    // Reload(). The id must be among the scenario's quests, because the found entry is
    // dereferenced directly.
    static void State(int32_t id, int32_t state) {
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->quests.Find(id)->get()->state = state;
    }
    // Clears before building, so that the tasks come afresh from the current tables and player
    // record. Call it after State() or after a change to a quest row.
    static void Reload() {
        TaskMgr::Instance()->Clear();
        TaskMgr::Instance()->InitConfig();
    }
    UIQuestDialog* OpenDialog() {
        auto* dlg = Open<UIQuestDialog>();
        // An ASSERT cannot be used in a function that returns a value, so this only records the
        // failure and the caller has to check for null before going on.
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    // Reads the list in display order, so one comparison checks the order, the ids and the states
    // together.
    static std::vector<std::pair<int32_t, int32_t>> Rows(UIQuestDialog* dlg) {
        std::vector<std::pair<int32_t, int32_t>> out;  // (id, state); a locked row reads (0, -9)
        for (const auto& item : dlg->Items()) {
            // A row without a task group gives a null task here, which the next line turns into
            // the (0, -9) marker; -9 matches none of the three quest states.
            const TaskItemPtr task = item && item->Task() ? item->Task()->CurShowTask() : nullptr;
            out.emplace_back(task ? task->id : 0, task ? task->CurState() : -9);
        }
        return out;
    }
    /// The analytics events the host was told, by name.
    size_t Reported(const std::string& event) const {
        size_t n = 0;
        for (const auto& c : net.host->Calls()) {
            // The first argument is taken as the name only if it holds a string; get_if gives null
            // for another type, and that call is not counted.
            const auto* name =
                c.method == "addCustomEvent" && !c.args.empty() ? std::get_if<std::string>(&c.args[0]) : nullptr;
            n += name && *name == event ? 1 : 0;
        }
        return n;
    }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static std::string Sprite(const eng::Component* c) {
        const auto* helper = c ? c->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : std::string();
    }
    // Finds a row by the quest it currently shows. Locked rows have no task and are passed over,
    // so they can't be found this way.
    static UIQuestItem* RowOf(UIQuestDialog* dlg, int32_t id) {
        for (const auto& item : dlg->Items()) {
            if (item && item->Task() && item->Task()->CurShowTask()->id == id) {
                return item.get();
            }
        }
        return nullptr;
    }

    /// Presses the row's button as a player would, scrolling the list first when the row lies outside it.
    bool PressRow(UIQuestDialog* dlg, int32_t id) {
        UIQuestItem* row = RowOf(dlg, id);
        if (!row) {
            ADD_FAILURE() << "no row " << id;
            return false;
        }
        const eng::SceneObject& button = row->_btnTask->GameObject();
        // Scrolling is tried only if the button has no reachable point yet; if that fails too, the
        // press is reported as failed instead of being sent to a hidden row.
        if (!eng::UiPresser::ReachPoint(button, "") && !ui.ScrollTo(button, "")) {
            return false;
        }
        return ui.Click(button, "");
    }

    /// The dialog on a chapter whose quests are all done or claimed, so that its reward button takes a press.
    UIQuestDialog* OpenCompleteChapter() {
        // 3001 and 3002 are already claimed and 3003 is claimable, so finishing these two leaves
        // no quest of the chapter running.
        for (int32_t id : {3004, 3005}) {
            State(id, kDone);
        }
        Reload();
        UIQuestDialog* dlg = OpenDialog();
        EXPECT_TRUE(dlg && dlg->_btnChapterReward->interactable());
        return dlg;
    }
    /// The chapter page shown again as a player does it: the main tab pressed, then the chapter tab (the shown page's
    /// own tab takes no press).
    bool ReshowChapter(UIQuestDialog* dlg) { return Press(ui, dlg->_btnMain) && Press(ui, dlg->_btnChapter); }

    // Text lookups come back as the key behind this prefix, so expectations such as
    // "T:chapter_one" check which key was used, not a translation.
    EchoTexts texts{"T:"};
    eng::test::UiDriver ui{h};
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<JCQuestChapter> chapters;
    LocalServerLogin net{h};
};

// Each case sets the gate and the state of 3003, while 3101 and 3201 stay claimable from SetUp. In
// the third case 3003 is running, so the chapter has nothing to claim and the main tab is chosen.
TEST_F(UIQuestDialogTest, TheTabFollowsTheMainGateAndTheClaimableQuests) {
    struct Case {
        const char* what;
        int32_t open;         // the first questinit value
        int32_t chapter3003;  // the chapter quest's state
        bool mainShown;
        UIQuestDialog::EQuestTouchType tab;
    };
    using E = UIQuestDialog::EQuestTouchType;
    for (const Case& c : std::vector<Case>{{"main quests closed", 2, kDone, false, E::Chapter},
                                           {"claimable in both: the chapter wins", 1, kDone, true, E::Chapter},
                                           {"a claimable main quest alone", 1, kRunning, true, E::Main}}) {
        SCOPED_TRACE(c.what);
        normal->normal.questinit = {{c.open}};
        // The gate value has changed, so the quest manager is set up again before the tasks are
        // rebuilt and the dialog opens.
        QuestMgr::Instance()->InitConfig();
        State(3003, c.chapter3003);
        Reload();
        UIQuestDialog* dlg = OpenDialog();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Shown(dlg->_btnMain.get()), c.mainShown);
        EXPECT_EQ(dlg->TouchType(), c.tab);
        EXPECT_EQ(Shown(dlg->_goChapter.get()), c.tab == E::Chapter);
        EXPECT_EQ(Shown(dlg->_goMain.get()), c.tab == E::Main);
        dlg->Close();
        // Lets the close run before the next case opens the dialog, since the starting tab is
        // chosen on opening.
        h.RunFrames(2);
    }
}

// Walks one open dialog through three stages of the chapter: quests running, all known quests done
// but one id unknown, and complete. Only the last may enable the reward button.
TEST_F(UIQuestDialogTest, TheChapterPageListsOpenThenLockedThenClaimedRowsAndGatesTheReward) {
    UIQuestDialog* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    using P = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Rows(dlg), (P{{3003, kDone}, {3004, kRunning}, {3005, kRunning}, {3001, kClaimed}, {3002, kClaimed}}));
    EXPECT_FALSE(dlg->_btnChapterReward->interactable()) << "quests are running";

    // A quest id the task groups do not hold yet: one locked row before the claimed ones.
    chapters->quest_chapter.Find(kChapter)->quest.push_back(3999);
    for (int32_t id : {3004, 3005}) {
        State(id, kDone);
    }
    Reload();
    ASSERT_TRUE(ReshowChapter(dlg));
    EXPECT_EQ(Rows(dlg), (P{{3003, kDone}, {3004, kDone}, {3005, kDone}, {0, -9}, {3001, kClaimed}, {3002, kClaimed}}));
    // Index 3 is the locked row, after the three claimable ones and before the two claimed ones.
    EXPECT_TRUE(Shown(dlg->Items()[3]->_goLock.get()));
    EXPECT_FALSE(Shown(dlg->Items()[3]->_goUnlock.get()));
    EXPECT_FALSE(dlg->_btnChapterReward->interactable()) << "the chapter is not complete";

    // Complete with none running: the reward is ready, and counts once besides the claimable ones.
    chapters->quest_chapter.Find(kChapter)->quest.pop_back();
    // Only the chapter row changed, not the tasks, so showing the page again is enough and no
    // Reload() is needed.
    ASSERT_TRUE(ReshowChapter(dlg));
    EXPECT_TRUE(dlg->_btnChapterReward->interactable());
    // 3003, 3004 and 3005 are claimable, which makes 3, and the ready chapter reward adds 1. The
    // main dot below counts 3101 and 3201.
    EXPECT_EQ(dlg->_goChapterDot->redNum, 4);
    EXPECT_EQ(dlg->_goMainDot->redNum, 2);
}

TEST_F(UIQuestDialogTest, TheMainPageShowsTheBannersAndHidesClaimedQuests) {
    // Claiming 3201 leaves 3101 as the only row of the main page, unlike the chapter page, which
    // keeps its claimed quests at the end.
    State(3201, kClaimed);
    Reload();
    UIQuestDialog* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    // 3003 is claimable, so the dialog opens on the chapter page and the main page has to be
    // chosen by hand.
    ASSERT_TRUE(Press(ui, dlg->_btnMain));
    using P = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Rows(dlg), (P{{3101, kDone}}));
    ASSERT_EQ(dlg->Banners().size(), 2u);
    const auto* first = dlg->Banners()[0]->GameObject().FindChild("txtDesc")->GetComponent<eng::Text>();
    EXPECT_EQ(first->text(), "T:task_text_4");
    EXPECT_EQ(eng::Color32::From(first->color()), (eng::Color32{255, 225, 106, 255}));
    const auto* second = dlg->Banners()[1]->GameObject().FindChild("txtDesc")->GetComponent<eng::Text>();
    EXPECT_EQ(second->text(), "T:task_text_5");
    EXPECT_EQ(eng::Color32::From(second->color()), (eng::Color32{170, 233, 248, 255}));
    // Together with the next check this means that the main button, the tab being shown, is the
    // one that takes no press.
    EXPECT_FALSE(dlg->_btnChapter->interactable() && dlg->_btnMain->interactable());
    EXPECT_TRUE(dlg->_btnChapter->interactable());
}

// Checks how the three states look before pressing any row, because the claim at the end may
// change them.
TEST_F(UIQuestDialogTest, TheRowButtonGoesClaimsOrRestsByState) {
    UIQuestDialog* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int32_t id;
        std::string label;
        bool clickable;
        std::string sprite;
    };
    for (const Case& c : std::vector<Case>{{3004, "T:newbie_goal_go_0", true, "btn_02"},
                                           {3003, "T:continue_purchase_get", true, "btn_06"},
                                           {3001, "T:levaward_awarded", false, ""}}) {
        SCOPED_TRACE(c.id);
        UIQuestItem* row = RowOf(dlg, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_txtButton->text(), c.label);
        EXPECT_EQ(row->_btnTask->interactable(), c.clickable);
        EXPECT_EQ(Sprite(row->_btnTask.get()), c.sprite);
        EXPECT_EQ(row->_txtCount->text().front(), '(');
    }
    // Pressed as a player would: a running row jumps, a claimed row rests, a done row claims its own quest.
    EventTap<CEvent::GotoEvent> tap;
    ASSERT_TRUE(PressRow(dlg, 3004));
    ASSERT_EQ(tap.Of<CEvent::GotoEvent>().size(), 1u);
    // The 4 comes from the quest's gotoFunc, built in Row() as 3004 - 3000.
    EXPECT_EQ(static_cast<int32_t>(tap.Of<CEvent::GotoEvent>()[0].gotoType), 4);
    ASSERT_TRUE(PressRow(dlg, 3001));
    // The tap keeps its earlier event, so a count still at 1 means that the claimed row added
    // none.
    EXPECT_EQ(tap.Of<CEvent::GotoEvent>().size(), 1u);
    ASSERT_TRUE(PressRow(dlg, 3003));
    // The request leaves after the press, so the network is pumped until the server has counted
    // it; only then is there a body to compare.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":3003})");
}

TEST_F(UIQuestDialogTest, TheChapterClaimAsksAndTheCardFadesAndReportsTheChapterOnClose) {
    UIQuestDialog* dlg = OpenCompleteChapter();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press(ui, dlg->_btnChapterReward));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveChapterAwards") == 1; }));
    // The chapter claim names no chapter in its body, unlike the quest claim, which sends its
    // questId.
    EXPECT_EQ(net.Body("game.receiveChapterAwards"), "{}");

    auto* card = Open<UIQuestNextChapter>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_txtTip2->text(), "T:chapter_one");
    // The icon starts faint and must be fully opaque after 0.35 seconds of running time. Checking
    // both ends proves the fade, not just its result.
    EXPECT_LT(card->_imgIcon->color().a, 0.5f);
    h.RunFor(0.35);
    EXPECT_FLOAT_EQ(card->_imgIcon->color().a, 1.0f);
    EventTap<CEvent::TriggerPlotEvent> tap;
    // The first tap hides the close button, so a second tap finds nothing there to press.
    ASSERT_TRUE(Press(ui, card->_btnClose));
    EXPECT_FALSE(Shown(card->_btnClose.get()));
    EXPECT_FALSE(eng::UiPresser::ReachPoint(card->_btnClose->GameObject(), "")) << "a second tap reaches no button";
    // The plot event is not expected at the press itself but within a bounded wait, as the card
    // closes. The tap was set before the press so that it can't miss it.
    ASSERT_TRUE(h.RunUntil([&] { return !tap.Of<CEvent::TriggerPlotEvent>().empty(); }, 120));
    const auto& fired = tap.Of<CEvent::TriggerPlotEvent>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].plotType, ETriggerPlotType::Mission);
    ASSERT_NE(fired[0].triggerValue, nullptr);
    // The value sent is the id of the chapter the player is on, here 1.
    EXPECT_EQ(*fired[0].triggerValue, (std::vector<int32_t>{kChapter}));
}

// Moves the player to chapter 2, for which the table has no row, and then announces the claim as
// the server's success would.
TEST_F(UIQuestDialogTest, AfterTheLastChapterTheMainTabOpensAndTheCardClosesItself) {
    UIQuestDialog* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    auto var = std::make_shared<CJsonVar>();
    var->value = 2;  // a chapter without a row
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("chapter_quest", var);
    CEventManager::FireEvent(EventSender(this), CEvent::ChapterRewardsSuccess());
    // Read straight after the event with no frame run in between, so the dialog has to switch tabs
    // while handling it.
    EXPECT_FALSE(Shown(dlg->_btnChapter.get()));
    EXPECT_EQ(dlg->TouchType(), UIQuestDialog::EQuestTouchType::Main);
    // Either no card exists or it is no longer shown; both count as closed, and the null check has
    // to come first.
    ASSERT_TRUE(
        h.RunUntil([&] { return !mgr->Get<UIQuestNextChapter>() || !mgr->Get<UIQuestNextChapter>()->IsShow(); }, 30));
}

}  // namespace
}  // namespace wendle::test

namespace wendle::test {
namespace {

// Claims the chapter twice and compares two counters: the requests rise to 2, while the analytics
// event stays at 1.
TEST_F(UIQuestDialogTest, TheChapterClaimReportsTheFinishedChapterOncePerDevice) {
    UIQuestDialog* dlg = OpenCompleteChapter();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Reported("KE5"), 0u);
    ASSERT_TRUE(Press(ui, dlg->_btnChapterReward));
    EXPECT_EQ(Reported("KE5"), 1u) << "at the click, before any reply";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveChapterAwards") == 1; }));
    ASSERT_TRUE(net.Answered("game.receiveChapterAwards")) << "a second claim while the first waits would be dropped";
    // The second press is a full claim, confirmed by the second request below, so the unchanged
    // event count is not due to a press that did nothing.
    ASSERT_TRUE(Press(ui, dlg->_btnChapterReward));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveChapterAwards") == 2; }));
    EXPECT_EQ(Reported("KE5"), 1u) << "once per device";
}

TEST_F(UIQuestDialogTest, ARunningRowWithoutANumericTargetShowsTheTipInsteadOfAJump) {
    // Replaces the "4" that Row() stored. The label stays the same as for a quest with a target;
    // the difference shows only on pressing.
    quest->quest.Find("3004")->extraData->gotoFunc = "not a function";
    Reload();
    UIQuestDialog* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    EventTap<CEvent::GotoEvent> tap;
    ASSERT_NE(RowOf(dlg, 3004), nullptr);
    EXPECT_EQ(RowOf(dlg, 3004)->_txtButton->text(), "T:newbie_goal_go_0");
    ASSERT_TRUE(PressRow(dlg, 3004));
    // Both halves matter: no jump is fired, and the tip takes its place.
    EXPECT_TRUE(tap.Of<CEvent::GotoEvent>().empty());
    EXPECT_EQ(UIPopupTips::tips(), "T:newbie_goal_go_1");
}

// Closes the card twice for the same player and chapter and records which plots get opened.
TEST_F(UIQuestDialogTest, TheCardsCloseStartsTheChaptersPlotOncePerPlayer) {
    auto plots = std::make_shared<JCTriggerPlot>();
    JCTriggerPlotData plot;
    plot.id = 1;
    plot.type = static_cast<int32_t>(ETriggerPlotType::Mission);
    // Type and value together must match what the card's close reports: a Mission plot for chapter
    // 1.
    plot.value = {kChapter};
    plot.dialogue_id = 501;
    plots->dialogue_trigger.InsertOrAssign(1, plot);
    // This local name hides the fixture's mgr, so within this test mgr is the plot manager; the
    // card is still opened through Open().
    TriggerPlotMgr* mgr = TriggerPlotMgr::Instance();
    mgr->SetTableSource([plots] { return TriggerPlotMgr::Tables{plots, std::make_shared<JCTriggerPlotGuide>()}; });
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin_Data>();
    // Passes the logged-in player's own record, not a blank one, so the plot manager and the rest
    // of the client work on the same player.
    login->data->player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    mgr->InitByLogin(login);
    std::vector<int32_t> opened;
    // Replaces the real opening with a list, so the test sees the dialogue id 501 without any
    // guide being shown.
    mgr->SetOpener([&opened](int32_t guide) { opened.push_back(guide); });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* card = Open<UIQuestNextChapter>();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(Press(ui, card->_btnClose));
        // Waits until the card is hidden, so that the second round begins with a fresh opening and
        // not with the card still closing.
        ASSERT_TRUE(h.RunUntil([&] { return !card->IsShow(); }, 60));
    }
    EXPECT_EQ(opened, std::vector<int32_t>{501}) << "the second close finds the plot shown";
}

}  // namespace
}  // namespace wendle::test
