// The hall's quest corner on a synthesised host against the local server's chapter of five quests: the line,
// the glow and the dot by the quest states, the line's visibility by view and panel, the claim with its delayed
// reward tip, the jump and the quest dialog.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PurpleWishMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIHallMainQuestIcon.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;

/// A dialog that carries the quest corner.
class QuestHost final : public CGameUI {
public:
    // Opened as a dialog of its own, so the icon is built from the registered layout row and wakes
    // through the framework.
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

constexpr int32_t kChapter = 1;

class UIHallMainQuestIconTest : public FrameworkTest {
protected:
    // The order matters: the tables and their sources come first, then the host with the icon,
    // then the login that brings the player's quests, then the hall state. Only after that can
    // Reload compute the icon from real data.
    void SetUp() override {
        DialogRegistry::Register<QuestHost, CGameUI>("Test/QuestHost", true,
                                                     {{"goQuest", eng::WidgetKind::Registered, "UIHallMainQuestIcon"}});
        texts.AnswerBridge();
        // The chapter's five quests, then a main and a side quest, each of one step.
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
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
        // The sources are called when a manager wants its tables and hand out the fixture's shared
        // pointers, so a test can alter a table in place after SetUp. The normal table stays
        // empty.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        QuestMgr::Instance()->SetTableSource([this] { return QuestMgr::Tables{chapters, normal}; });
        QuestMgr::Instance()->InitConfig();

        dialogs = FakeDialogs::Install();
        host = Open<QuestHost>();
        ASSERT_NE(host, nullptr);
        icon = host->GameObject().FindChild("goQuest")->GetComponent<UIHallMainQuestIcon>();
        ASSERT_NE(icon, nullptr);
        // The tests dereference these widgets without checking, so a layout that fails to bind one
        // stops here instead of crashing later.
        ASSERT_TRUE(icon->_btnQuest && icon->_btnQuestLine && icon->_imgIcon && icon->_imgLight && icon->_txtDesc &&
                    icon->_imgDot && icon->_txtDotCount);
        ASSERT_TRUE(net.Start("hall-parts.json"));
        ASSERT_TRUE(net.LogIn());
        // The fixture owns the state machine, which keeps the hall state entered on the next line
        // alive for the whole test.
        online = CreateOnlineSubFsm();
        online->EnterState(HallState::Name());
        ASSERT_NE(HallState::Instance(), nullptr);
        // The home view is one in which the chapter line may show; the sea test changes it.
        HallState::Instance()->CurState = EMainState::Home;
        Reload();
        dialogs->calls.clear();  // the hall's own screen
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        QuestGatePort::Install(nullptr);
    }

    // Derives a whole row from the id. For 3004 the text key is "q3004", the jump target is "4"
    // and the goal is 10 steps. Each quest gets a subgroup of its own, so none is a later step of
    // another.
    void Row(int32_t id, int32_t group) {
        JCQuestData row;
        row.id = id;
        row.groupId = group;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(id);
        row.extraData->index = "0";
        row.extraData->contentKey = "q" + std::to_string(id);
        row.extraData->gotoFunc = std::to_string(id - 3000);
        quest->quest.InsertOrAssign(std::to_string(id), row);
    }
    static PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }
    /// Sets the player's quest `id` to `state` (the task model is read again by `Reload`).
    static void State(int32_t id, int32_t state) { Player().PlayerData->quests.Find(id)->get()->state = state; }
    /// The task model made again from the player's quests, and the icon recomputed.
    void Reload() {
        // The manager is emptied and filled again because State edits only the player's record.
        // OnCheckUI is then called directly, so no quest event is needed.
        TaskMgr::Instance()->Clear();
        TaskMgr::Instance()->InitConfig();
        icon->OnCheckUI();
    }
    // Reads the object's own flag, not its parents', and counts a missing component as hidden.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    // Gives the name of the sprite last asked for, or an empty string when the image has no helper
    // yet.
    [[nodiscard]] std::string IconSprite() const {
        const auto* helper = icon->_imgIcon->GetComponent<ImageRefHelper>();
        return helper ? helper->ResName() : std::string();
    }
    // The first text of a recorded open call is the dialog's name; the list keeps the order of
    // opening.
    [[nodiscard]] std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("open")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }

    // Holds texts for just the quests that lead the line in these tests, the suffix of a finished
    // one and the chapter's name. "Claim me" plus " [done]" gives the line of quest 3003.
    EchoTexts texts{
        "",
        "",
        {{"q3003", "Claim me"}, {"q3004", "Run me"}, {"task_text_6", " [done]"}, {"chapter_one", "Chapter One"}}};
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<JCQuestChapter> chapters;
    std::shared_ptr<FakeDialogs> dialogs;
    LocalServerLogin net{h};
    std::unique_ptr<StackFsm> online;
    QuestHost* host = nullptr;
    UIHallMainQuestIcon* icon = nullptr;
};

// Runs on the server's data unchanged: 3003 is claimable and comes before the running 3004, and
// the main quest 3101 and side quest 3201 are claimable too, hence 1 + 1 + 1 = 3.
TEST_F(UIHallMainQuestIconTest, AClaimableChapterQuestLeadsTheLineLightsItAndCountsWithTheMainAndSideQuests) {
    ASSERT_NE(icon->Task(), nullptr);
    EXPECT_EQ(icon->Task()->CurShowTask()->id, 3003);
    EXPECT_EQ(icon->_txtDesc->text(), "Claim me [done]");
    EXPECT_FALSE(icon->DoneAll());
    EXPECT_TRUE(Shown(icon->_imgLight.get()));
    EXPECT_TRUE(Shown(icon->_imgDot.get()));
    EXPECT_EQ(icon->_txtDotCount->text(), "3") << "the chapter quest, the main quest and the side quest";
    EXPECT_EQ(IconSprite(), UIHallMainQuestIcon::kIconDot);
    EXPECT_TRUE(Shown(icon->_btnQuestLine.get())) << "a chapter on the home view";
}

TEST_F(UIHallMainQuestIconTest, WithoutAClaimableQuestTheFirstRunningOneShowsItsProgress) {
    // State 2 is a claimed quest. Claiming these three leaves nothing to collect, so the glow and
    // the dot go and the line falls to 3004, whose progress is 1 of 10.
    State(3003, 2);
    State(3101, 2);
    State(3201, 2);
    Reload();
    ASSERT_NE(icon->Task(), nullptr);
    EXPECT_EQ(icon->Task()->CurShowTask()->id, 3004);
    EXPECT_EQ(icon->_txtDesc->text(), "Run me(1/10)");
    EXPECT_FALSE(Shown(icon->_imgLight.get()));
    EXPECT_FALSE(Shown(icon->_imgDot.get()));
    EXPECT_EQ(IconSprite(), UIHallMainQuestIcon::kIcon);

    // The tap has to exist before the click, since it records only events fired while it lives.
    EventTap<CEvent::GotoEvent> tap;
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("_btnQuestLine"));
    ASSERT_EQ(tap.Of<CEvent::GotoEvent>().size(), 1u) << "a running quest jumps to its target";
    // Row gave quest 3004 the target 3004 - 3000 = 4.
    EXPECT_EQ(static_cast<int32_t>(tap.Of<CEvent::GotoEvent>()[0].gotoType), 4);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UIHallMainQuestIconTest, AnAllClaimedFullChapterNamesTheChapterAndItsLineOpensTheQuestDialog) {
    // The server already delivers 3001 and 3002 as claimed, so these three finish the chapter.
    // Claiming 3101 and 3201 as well removes their share from the count, which leaves only the
    // chapter's own 1.
    for (int32_t id : {3003, 3004, 3005, 3101, 3201}) {
        State(id, 2);
    }
    Reload();
    EXPECT_TRUE(icon->DoneAll());
    EXPECT_EQ(icon->_txtDesc->text(), "Chapter One [done]");
    EXPECT_TRUE(Shown(icon->_imgLight.get()));
    EXPECT_EQ(icon->_txtDotCount->text(), "1") << "the chapter counts once";
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("_btnQuestLine"));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UIQuestDialog"}));
    EXPECT_FALSE(dialogs->Of("open")[0].needwait);
    // With the whole chapter finished the line opens the dialog and sends no claim for a single
    // quest.
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    ASSERT_TRUE(ui.Click("_btnQuest"));
    EXPECT_EQ(Opened().size(), 2u) << "the quest button opens the dialog too";
}

TEST_F(UIHallMainQuestIconTest, AChapterListShorterThanItsRowWritesNothingNew) {
    // A marker text, which shows whether the icon writes to the line at all.
    icon->_txtDesc->SetText("before");
    // The row now lists six quests while the player holds five. With those five claimed there is
    // no quest to lead the line, yet the chapter is not complete either, so neither text applies.
    chapters->quest_chapter.Find(kChapter)->quest.push_back(3999);  // a quest the player has not
    for (int32_t id : {3003, 3004, 3005}) {
        State(id, 2);
    }
    Reload();
    EXPECT_EQ(icon->_txtDesc->text(), "before");
    EXPECT_EQ(icon->Task(), nullptr);
    EXPECT_FALSE(icon->DoneAll());
    EXPECT_FALSE(Shown(icon->_imgLight.get()));
    // The line stays active because the player still has a chapter; only its content is left as it
    // was.
    EXPECT_TRUE(icon->LineActive());
}

TEST_F(UIHallMainQuestIconTest, WithoutAChapterTheLineIsHiddenAndOnlyMainAndSideQuestsCount) {
    // The player's current chapter is read from this variable. Without it the chapter quests drop
    // out and the count is main 1 + side 1 = 2, although 3003 is still claimable.
    Player().PlayerData->time_vars.Remove("chapter_quest");
    Reload();
    EXPECT_FALSE(icon->LineActive());
    EXPECT_FALSE(Shown(icon->_btnQuestLine.get()));
    EXPECT_EQ(icon->_txtDotCount->text(), "2");
    icon->SetLineActive(true);
    EXPECT_FALSE(Shown(icon->_btnQuestLine.get())) << "no chapter: the hall cannot show the line";
}

TEST_F(UIHallMainQuestIconTest, OnTheSeaTheLineIsHiddenInTheHallAndShownOnTheCampaignPanel) {
    HallState::Instance()->CurState = EMainState::Sea;
    // Changing the hall's view does not by itself touch the icon, so the check is run by hand.
    icon->OnCheckUI();
    EXPECT_FALSE(Shown(icon->_btnQuestLine.get()));
    // The hall may switch the line on and off itself, and that wins over the view until the next
    // check.
    icon->SetLineActive(true);
    EXPECT_TRUE(Shown(icon->_btnQuestLine.get()));
    icon->SetLineActive(false);
    EXPECT_FALSE(Shown(icon->_btnQuestLine.get()));
    // On the campaign panel both the sea view and a later SetLineActive(false) lose their effect.
    icon->SetPVEPanel(true);
    icon->OnCheckUI();
    EXPECT_TRUE(Shown(icon->_btnQuestLine.get()));
    icon->SetLineActive(false);
    EXPECT_TRUE(Shown(icon->_btnQuestLine.get())) << "the campaign panel ignores the hall's view";
}

TEST_F(UIHallMainQuestIconTest, AClaimSendsTheQuestAndAGoodReplyShowsTheRewardTipATenthOfASecondLater) {
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("_btnQuestLine"));
    // The request leaves while the network is pumped, so the test waits for the server to count it
    // before reading its body.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":3003})");
    // Waits until the request is no longer pending, which means its reply has been handled; the
    // tip check would otherwise race the server.
    ASSERT_TRUE(
        net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.receiveQuestReward"); }));
    // The reply shows the task manager's own tip at once; the icon's reward tip follows on the clock
    // (its tenth of a second is timed by the test below), however many frames the reply took.
    EXPECT_TRUE(h.RunUntil([&] { return UIPopupTips::tips().find("500") != std::string::npos; }, 30))
        << UIPopupTips::tips();

    // The same line is clicked again for a second claim, which the server answers with an error
    // code.
    ASSERT_TRUE(ui.Click("_btnQuestLine"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 2; }));
    ASSERT_TRUE(
        net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.receiveQuestReward"); }));
    // Well past the tenth of a second, so a wrongly scheduled reward tip would have appeared by
    // now.
    h.RunFor(0.5);
    // The code's own error tip shows; the icon adds no reward tip, neither the new nor the last one.
    EXPECT_EQ(UIPopupTips::tips().find("500"), std::string::npos) << UIPopupTips::tips();
}

TEST_F(UIHallMainQuestIconTest, TheRewardTipWaitsATenthOfASecond) {
    // The reply is built by hand and given straight to the callback, so the delay is counted from
    // a known moment with no network frames in between.
    auto rsp = std::make_shared<MsgRspReceiveQuestReward>();
    rsp->data = std::make_shared<MsgRspReceiveQuestReward_Data>();
    JCItemData item;
    item.type = 22;
    item.number = 77;
    rsp->data->rewards = {item};
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    const std::string before = UIPopupTips::tips();
    icon->OnTaskCallBack(msg);
    h.RunFor(0.05);
    EXPECT_EQ(UIPopupTips::tips(), before);
    // The clock now stands at 0.05 + 0.1 = 0.15 seconds, past the delay.
    h.RunFor(0.1);
    EXPECT_NE(UIPopupTips::tips(), before);
    // The message shares this reply object, so the edits reach it without building a new one.
    rsp->code = 1;
    // A different amount makes a wrongly shown tip differ from the last one; with 77 again the
    // text would be equal and the check would pass regardless.
    rsp->data->rewards[0].number = 99;
    const std::string shown = UIPopupTips::tips();
    icon->OnTaskCallBack(msg);
    h.RunFor(0.3);
    EXPECT_EQ(UIPopupTips::tips(), shown) << "a failed claim shows no tip";
}

TEST_F(UIHallMainQuestIconTest, QuestEventsRecomputeWhileEnabledOnly) {
    State(3003, 2);
    // The same steps as Reload but without OnCheckUI, so only the event can bring the icon up to
    // date.
    TaskMgr::Instance()->Clear();
    TaskMgr::Instance()->InitConfig();
    CEventManager::FireEvent(EventSender{}, CEvent::TaskUpdate(true));
    EXPECT_EQ(icon->Task()->CurShowTask()->id, 3004);
    icon->GameObject().SetActive(false);
    // State 1 is finished but not yet claimed, which is why the line later ends in " [done]"
    // instead of "(1/10)".
    State(3004, 1);
    TaskMgr::Instance()->Clear();
    TaskMgr::Instance()->InitConfig();
    CEventManager::FireEvent(EventSender{}, CEvent::ChapterRewardsSuccess());
    EXPECT_EQ(icon->Task()->CurShowTask()->id, 3004);
    icon->GameObject().SetActive(true);
    // Fired again after the object is active, since the icon reacts to quest events while it is
    // enabled.
    CEventManager::FireEvent(EventSender{}, CEvent::ChapterRewardsSuccess());
    EXPECT_EQ(icon->_txtDesc->text(), "Run me [done]");
}

}  // namespace
}  // namespace wendle::test
