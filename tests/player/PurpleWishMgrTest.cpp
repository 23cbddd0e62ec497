// The wish event's tasks and red dot, and the chapter quests: the chapter's order, the main quests' opening and the
// chapter reward reply.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PurpleWishMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Checks PurpleWishMgr and QuestMgr against tables and a player record built in memory. The
// fixture gives the managers table sources that hand out its own shared objects, so rows and
// quests added later in a test are visible to them. Tasks have to be added before TaskMgr's
// InitConfig, which turns them into the groups that both managers read. The activity stub switches
// the show time on and off, and the results are read back as red dot counts, group lists, port
// answers, tips and events.
class Activities final : public ActivityMgrPort {
public:
    bool IsShowTimeOfType(int32_t activityType) override { return showTime && activityType == 3370; }
    bool showTime = false;
};

class PurpleWishMgrTest : public ::testing::Test {
protected:
    PurpleWishMgrTest() {
        ActivityMgrPort::Install(activities);
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        chapters = std::make_shared<JCQuestChapter>();
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        // The source reads the fixture's pointers at the time of the call and hands out the same
        // table objects, so a test changes rows in place and need not set the source again.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        QuestMgr::Instance()->SetTableSource([this] { return QuestMgr::Tables{chapters, normal}; });
    }
    // The ports are shared by the whole process, so both are emptied here and the next test does
    // not find this one's objects behind them.
    ~PurpleWishMgrTest() override {
        ActivityMgrPort::Install(nullptr);
        QuestGatePort::Install(nullptr);
    }
    /// A single-step task of list `group` at `index`, held in `state`.
    void Task(int32_t id, int32_t group, int32_t index, int32_t state) {
        JCQuestData row;
        row.id = id;
        row.groupId = group;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = "0";
        row.extraData->index = std::to_string(index);
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = id;
        q->state = state;
        player->quests.InsertOrAssign(id, q);
    }
    // The current chapter is the value of the player's "chapter_quest" variable. A second call
    // replaces the variable.
    void Chapter(int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        player->time_vars.InsertOrAssign("chapter_quest", var);
    }
    static int32_t WishDot() { return RedDotMgr::Instance()->GetCountFromType(10075, "purple_wish"); }

    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself
    std::shared_ptr<Activities> activities = std::make_shared<Activities>();
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<JCQuestChapter> chapters;
    std::shared_ptr<CJsonPlayer> player;
};

TEST_F(PurpleWishMgrTest, TheWishDotCountsRewardsAndTodaysWishOutsideTheShowTime) {
    struct Case {
        const char* name;
        int32_t payState;
        int32_t wishState;
        bool showTime;
        int32_t dot;
    };
    // A pay task adds 1 in state 1. The wish task adds 1 in state 0, when the wish is still open,
    // and in state 1, when its reward waits; state 2 adds nothing. The first case is therefore 1 +
    // 1 = 2, and the show time turns the same states into 0.
    for (const Case& c :
         {Case{"payment completed, wish not made", 1, 0, false, 2}, Case{"same in the show time", 1, 0, true, 0},
          Case{"wish made, nothing completed", 0, 2, false, 0}, Case{"wish completed", 2, 1, false, 1}}) {
        SCOPED_TRACE(c.name);
        // The managers outlive one pass of the loop, so the old groups, quests and rows are
        // cleared before the next case adds its own.
        TaskMgr::Instance()->Clear();
        player->quests.clear();
        quest->quest.clear();
        // Both tasks share list 20701. The index tells them apart: 0 is the pay task and 1 the
        // daily wish.
        Task(1, 20701, 0, c.payState);
        Task(2, 20701, 1, c.wishState);
        activities->showTime = c.showTime;
        TaskMgr::Instance()->InitConfig();
        PurpleWishMgr* wish = PurpleWishMgr::Instance();
        ASSERT_NE(wish->GetWishPayTask(), nullptr);
        EXPECT_EQ(wish->GetWishPayTask()->CurShowTask()->id, 1);
        ASSERT_NE(wish->GetWishDailyTask(), nullptr);
        EXPECT_EQ(wish->GetWishDailyTask()->CurShowTask()->id, 2);
        wish->CheckPurpleWishDot();
        EXPECT_EQ(WishDot(), c.dot);
    }
}

TEST_F(PurpleWishMgrTest, TheChapterListsItsGroupsInTheRowsOrderAndLeavesOutTheOthers) {
    for (int32_t id : {3, 4, 5, 9}) {
        Task(id, 10, 0, 0);
    }
    JCQuestChapterData row;
    row.id = 2;
    // The order is neither ascending nor that of insertion, so the result can only follow the row.
    // Task 4 exists but is not named here and must stay out.
    row.quest = {5, 3, 9};
    chapters->quest_chapter.InsertOrAssign(2, row);
    TaskMgr::Instance()->InitConfig();
    QuestMgr* mgr = QuestMgr::Instance();
    EXPECT_EQ(mgr->GetChapterList(), nullptr) << "no chapter variable";
    Chapter(2);
    const auto list = mgr->GetChapterList();
    ASSERT_NE(list, nullptr);
    std::vector<int32_t> ids;
    for (const TaskGroupPtr& g : *list) {
        ids.push_back(g->CurShowTask()->id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 3, 9}));
    // From here on the port answers from QuestMgr. It gives a chapter only if the table has a row
    // for it, so 2 is returned and 7 becomes nullopt although the variable is set.
    QuestMgr::InstallPort();
    EXPECT_EQ(QuestGatePort::Current()->GetChapterId(), 2);
    Chapter(7);
    EXPECT_EQ(mgr->GetChapterList(), nullptr) << "no row for the chapter";
    EXPECT_EQ(QuestGatePort::Current()->GetChapterId(), std::nullopt);
}

TEST_F(PurpleWishMgrTest, TheMainQuestsOpenAtTheFirstOpeningValue) {
    QuestMgr* mgr = QuestMgr::Instance();
    // The first number, 4, is the chapter at which the main quests open: 3 is still too low and 4
    // is enough.
    normal->normal.questinit = {{4, 1}};
    EXPECT_FALSE(mgr->CheckMainOpen()) << "no chapter variable";
    Chapter(3);
    EXPECT_FALSE(mgr->CheckMainOpen());
    Chapter(4);
    EXPECT_TRUE(mgr->CheckMainOpen());
    normal->normal.questinit.clear();
    // The variable still holds chapter 4, so the missing opening value alone closes the quests.
    EXPECT_FALSE(mgr->CheckMainOpen()) << "without the opening value";
}

TEST_F(PurpleWishMgrTest, AChapterRewardShowsTheTipThenAsksForTheActivitiesAgain) {
    // The tap has to exist before the callback runs, or it would miss the events. It keeps their
    // order, success first.
    EventTap<CEvent::ChapterRewardsSuccess, CEvent::ReqActivityConfig> tap;
    auto rsp = std::make_shared<MsgRspReceiveChapterAwards>();
    rsp->data = std::make_shared<MsgRspReceiveChapterAwards_Data>();
    JCItemData item;
    item.type = 3;
    item.id = 10001;
    item.number = 2;
    rsp->data->reward = {item};
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    QuestMgr::Instance()->OnChapterCallback(msg);
    // The item's number of 2 shows up in the tip as "x2".
    EXPECT_NE(UIPopupTips::tips().find("x2"), std::string::npos) << UIPopupTips::tips();
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"ChapterRewardsSuccess", "ReqActivityConfig"}));

    // The message holds this same reply object, so changing the code here changes what the second
    // call reads. The reward is still in it and must not be shown again.
    rsp->code = 77;
    QuestMgr::Instance()->OnChapterCallback(msg);
    // The texts answer with their own key, so the tip shows which key was looked up for code 77.
    EXPECT_EQ(UIPopupTips::tips(), "error_tips_77");
    // Still the two events of the first call, so a failed reply fires neither of them.
    EXPECT_EQ(tap.Size(), 2u);
}

}  // namespace
}  // namespace wendle::test
