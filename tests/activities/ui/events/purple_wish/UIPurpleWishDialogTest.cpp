// The purple wish dialog against the local server: the rewarded wall with its empty places and over state, the
// task titles and buttons by state, the art and title colours from the config, the day's countdown with its
// greetings, and the dialog closing when its row or a task is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/purple_wish/UIPurpleWishDialog.h"
#include "activities/ui/events/purple_wish/UIPurpleWishItem.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/text/UtilityText.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Two tasks of group 20701. The first has a target of 600 and two awards, which gives the two
// store items the title test counts; the second has a target of 1 and a single award, hence one
// wish item. That test also searches this text for `"progress": 600`, so the spelling and the
// single space must stay, or the replacement throws.
constexpr const char* kQuests = R"({"quest": {
    "2070101": {"id": 2070101, "groupId": 20701, "progress": 600,
                "awards": [{"type": 61, "id": 0, "number": 300}, {"type": 21, "id": 0, "number": 7}],
                "extraData": {"subGroup": "70101", "index": "0", "contentKey": "superpurple_text05"}},
    "2070102": {"id": 2070102, "groupId": 20701, "progress": 1,
                "awards": [{"type": 21, "id": 0, "number": 2}],
                "extraData": {"subGroup": "70102", "index": "1", "contentKey": "wish_task"}}}})";

// Seconds in a day, used to cut the server time down to midnight in the day change test.
constexpr int64_t kDay = 86'400;

// Each test gets its own login and fake dialogs. Changes made through SetState or SetConfigs touch
// the local model, so a test calls InitUI or opens the dialog again to see them drawn.
class PurpleWishTest : public ActivitiesUiTest {
protected:
    // The tables go in before TaskMgr's InitConfig, which builds the task groups from them. A
    // failed ASSERT here ends the set-up, and gtest then skips the test body.
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        AddTable<JCQuest>(kQuests);
        AddTable<JCNormal>(R"({"normal":{"superPurpleFinalRewards":[{"type":1,"id":5001,"number":3}]}})");
        ASSERT_TRUE(net.Start("christmas.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        Utility::SetServerTime(kNow);
        SetConfigs({WishConfig(600, 0)});
    }
    // Takes the fake back out of the global port, so the next test does not start with it.
    void TearDown() override { DialogsPort::Install(nullptr); }

    template <class Table>
    static void AddTable(const char* json) {
        // The asset is named folder, table key and ".json", and its text is encoded the way the
        // manager expects to read it, so a test table takes the same path as a packaged one.
        JCManager::Instance()->AddConfig<Table>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(Table::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }
    /// The wish activity running `minutes` from a minute ago, shown `tail` minutes after its end.
    static JCActivityData WishConfig(int32_t minutes, int32_t tail, std::string image = "xmas",
                                     std::string colour1 = "ff0000", std::string colour2 = "00FF00") {
        // The two numbers choose the state: (600, 0) started a minute ago and is running, while
        // (0, 600) has already ended and is inside its tail, which gives the over state.
        JCActivityData c = Config(3370, 3370, minutes);
        c.delayEndTime = tail;
        c.extraData->imageName = std::move(image);
        c.extraData->fontColor1 = std::move(colour1);
        c.extraData->fontColor2 = std::move(colour2);
        return c;
    }
    // Opens the dialog, waits until the rewarded list is no longer pending and runs one frame so
    // the rows are drawn. It returns null when the dialog did not open, so callers assert on the
    // result before they use it.
    UIPurpleWishDialog* Show() {
        UIPurpleWishDialog* dlg = Open<UIPurpleWishDialog>();
        if (dlg) {
            net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.getRewardedList"); });
            h.RunFrames(1);
        }
        return dlg;
    }
    static eng::SceneObject* Node(UIPurpleWishDialog* dlg, const char* name) {
        // Nodes are found by their name in the dialog's link table, not by a path in the
        // hierarchy.
        UILink* link = dlg->GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    template <class C>
    static C* Widget(UIPurpleWishDialog* dlg, const char* name) {
        // Null means either that the node is absent or that it lacks this component.
        eng::SceneObject* o = Node(dlg, name);
        return o ? o->GetComponent<C>() : nullptr;
    }
    static std::string TextOf(UIPurpleWishDialog* dlg, const char* name) {
        auto* t = Widget<eng::Text>(dlg, name);
        // "?" stands for a missing text widget, so it cannot be confused with an empty text.
        return t ? t->text() : "?";
    }
    static std::string Sprite(UIPurpleWishDialog* dlg, const char* name) {
        auto* helper = Widget<ImageRefHelper>(dlg, name);
        // Reads the resource name held by the image helper, so no picture has to be compared.
        return helper ? helper->ResName() : "";
    }
    static bool Shown(UIPurpleWishDialog* dlg, const char* name) {
        eng::SceneObject* o = Node(dlg, name);
        // A node counts as shown only if its parents are active too; a missing node reads as not
        // shown.
        return o && o->ActiveInHierarchy();
    }
    // Changes the state of the task that its group currently shows, in the client's model only:
    // nothing is sent and nothing is redrawn. State 0 is running, 1 is completed and waiting for
    // its claim, 2 is claimed.
    static void SetState(int32_t questId, int32_t state) {
        for (int32_t group : {20701}) {
            for (const auto& g : *TaskMgr::Instance()->GetTaskListGroupData(group)) {
                if (g->CurShowTask()->id == questId) {
                    g->CurShowTask()->CurState(state);
                }
            }
        }
    }
    // The row views now active in the scroll view, as opposed to the dialog's own Rows(), which is
    // the data behind them. After InitList a frame has to run before these match the new list.
    static std::vector<UIPurpleWishItem*> Rows(UIPurpleWishDialog* dlg) {
        std::vector<UIPurpleWishItem*> rows;
        for (const ScrollFillView& v : Widget<ScrollViewFiller>(dlg, "svfScrollView")->ActiveItems) {
            if (auto* r = v.As<UIPurpleWishItem>()) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    // The dialog keeps a reference for each greeting it has made, and the reference turns null
    // once the text is destroyed. The list's size is therefore the number made, and this is the
    // number still on screen.
    size_t LiveGreetings(UIPurpleWishDialog* dlg) const {
        size_t n = 0;
        for (const auto& g : dlg->Greetings()) {
            n += g.get() != nullptr;
        }
        return n;
    }

    // With UTC as the local zone, midnight falls on a multiple of kDay.
    eng::test::ScopedTimeZone tz{"UTC"};
    // Built on the harness `h` of the base class, which is constructed before this member.
    LocalServerLogin net{h};
    // Installed while the fixture is constructed, so it is in place before SetUp logs in.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

// While the activity runs the wall holds the larger of 7 and the player count plus one, so there
// is an empty place at its end. When it is over, the wall holds the players alone.
TEST_F(PurpleWishTest, TheWallPadsToSevenPlacesOrAddsOneExceptWhenOver) {
    UIPurpleWishDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(net.Sent("game.getRewardedList"), 1u);
    ASSERT_NE(dlg->Rows(), nullptr);
    EXPECT_EQ(dlg->Rows()->size(), 7u) << "the server's 3 players and 4 empty places";

    // Makes `n` players with ids from 30000 up. The ids must not be 0, because a player_id of 0
    // marks an empty place.
    auto players = [](size_t n) {
        auto list = std::make_shared<UIPurpleWishDialog::PlayerList>();
        for (size_t i = 0; i < n; ++i) {
            auto p = std::make_shared<JCWishPlayerBase>();
            p->player_id = static_cast<int64_t>(30000 + i);
            p->server_id = 9;
            p->name = "P" + std::to_string(i);
            list->push_back(p);
        }
        return list;
    };
    // 6 players and one empty place make exactly 7; 7 players are the first count to pass the
    // minimum and give 8.
    const struct {
        size_t players;
        size_t rows;
    } cases[] = {{3, 7}, {7, 8}, {0, 7}, {6, 7}};
    for (const auto& c : cases) {
        dlg->InitList(players(c.players));
        EXPECT_EQ(dlg->Rows()->size(), c.rows) << c.players;
        EXPECT_EQ(dlg->Rows()->back()->player_id, 0) << "the last place is empty";
    }
    dlg->InitList(nullptr);
    EXPECT_EQ(dlg->Rows()->size(), 7u) << "no list counts as empty";

    // A player's row and an empty one; a peer's markup in the name is neutralised.
    dlg->InitList(players(1));
    // The scroll view makes its rows during a frame, so they are read only after one has run.
    h.RunFrames(1);
    const auto rows = Rows(dlg);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->_goPlayer->ActiveSelf());
    EXPECT_FALSE(rows[0]->_txtEmpty->GameObject().ActiveSelf());
    EXPECT_EQ(rows[0]->_txtName->text(), "[s9]P0");
    // The 3 is the number of the final reward that SetUp put in the JCNormal table.
    EXPECT_EQ(rows[0]->_txtNumber->text(), "X3");
    EXPECT_FALSE(rows[1]->_goPlayer->ActiveSelf());
    EXPECT_TRUE(rows[1]->_txtEmpty->GameObject().ActiveSelf());
    // Copying the list copies only pointers, so the first record is cloned before its name is
    // changed.
    auto marked = std::make_shared<UIPurpleWishDialog::PlayerList>(*players(1));
    (*marked)[0] = std::make_shared<JCWishPlayerBase>(*(*marked)[0]);
    (*marked)[0]->name = "<b>Bo</b>";
    dlg->InitList(marked);
    h.RunFrames(1);
    EXPECT_EQ(Rows(dlg)[0]->_txtName->text(), "[s9][b]Bo[/b]");

    // The rewarded list is capped by the setting, and the cut is logged.
    UIPurpleWishDialog::settings().maxRewarded = 5;
    eng::test::LogCapture logs;
    // The cap comes before the padding: 9 players are cut to 5, and 5 plus one is still under the
    // minimum of 7.
    dlg->InitList(players(9));
    EXPECT_EQ(dlg->Rows()->size(), 7u) << "5 players kept, 2 empty places";
    EXPECT_TRUE(logs.Contains("9 rewarded players; the first 5 are listed"));
    // The settings are shared by the whole process, so the cap is put back for the tests that
    // follow.
    UIPurpleWishDialog::settings().maxRewarded = 200;

    // In the over state exactly the received entries, "txtOver" shown and the timer stopped.
    SetConfigs({WishConfig(0, 600)});
    // InitUI takes in the ended config first, so that the InitList after it no longer pads.
    dlg->InitUI();
    dlg->InitList(players(3));
    EXPECT_EQ(dlg->Rows()->size(), 3u);
    EXPECT_TRUE(Shown(dlg, "txtOver"));
    EXPECT_FALSE(Shown(dlg, "goBtm"));
    EXPECT_FALSE(Shown(dlg, "goReward"));
    const std::string time = TextOf(dlg, "txtTime");
    const size_t greetings = dlg->Greetings().size();
    // A running timer would add at least two greetings in three seconds, since only one tick in
    // five is quiet.
    Run(3);
    EXPECT_EQ(dlg->Greetings().size(), greetings) << "the timer is stopped";
    EXPECT_EQ(TextOf(dlg, "txtTime"), time);
}

// The store title shows hundredths: progress 250 becomes 2.50 and target 600 becomes 6. The wish
// title shows its plain counts, because a target of 1 divided by 100 would read 0.
TEST_F(PurpleWishTest, TheTaskTitlesAndButtonsFollowTheTasks) {
    UIPurpleWishDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // Target 600 as 6 (integer division), progress 250 as 2.50.
    EXPECT_EQ(TextOf(dlg, "txtStoreTitle"), "T:superpurple_text05(2.50/6)");
    EXPECT_EQ(dlg->StoreItems().size(), 2u);
    EXPECT_EQ(dlg->WishItems().size(), 1u);
    EXPECT_EQ(TextOf(dlg, "txtWishTitle"), "T:wish_task(0/1)");

    // The store's dot is lit only in state 1, the wish's in states 0 and 1. The captions differ
    // only while the tasks run; from state 1 on both buttons read the same.
    const struct {
        int32_t state;
        const char* sprite;
        const char* store;
        const char* wish;
        bool storeDot;
        bool wishDot;
    } cases[] = {
        {0, "btn_01", "T:superpurple_text06", "T:superpurple_text07", false, true},
        {1, "btn_02", "T:superpurple_text12", "T:superpurple_text12", true, true},
        {2, "btn_03", "T:superpurple_text13", "T:superpurple_text13", false, false},
    };
    // The order matters: the loop ends on state 2, which leaves btn_03 on the button for the
    // unknown state check below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        SetState(2070101, c.state);
        SetState(2070102, c.state);
        dlg->InitUI();
        EXPECT_EQ(Sprite(dlg, "btnStore"), c.sprite);
        EXPECT_EQ(Sprite(dlg, "btnWish"), c.sprite);
        EXPECT_EQ(TextOf(dlg, "txtStore"), c.store);
        EXPECT_EQ(TextOf(dlg, "txtWish"), c.wish);
        EXPECT_EQ(Shown(dlg, "imgStoreDot"), c.storeDot);
        EXPECT_EQ(Shown(dlg, "imgWishDot"), c.wishDot);
        EXPECT_EQ(dlg->StoreItems().size(), 2u) << "rebuilt, not added to";
    }
    // An unknown state leaves the button as it was.
    SetState(2070101, -1);
    dlg->InitUI();
    EXPECT_EQ(Sprite(dlg, "btnStore"), "btn_03");

    // A target of 650 also reads 6.
    auto quests = std::string(kQuests);
    // 15 is the length of the text being replaced. The search stops at the first match, which is
    // in the pay task.
    quests.replace(quests.find("\"progress\": 600"), 15, "\"progress\": 650");
    AddTable<JCQuest>(quests.c_str());
    // Rebuilds the groups from the new table. The player's progress must survive this, as the
    // title still reads 2.50.
    TaskMgr::Instance()->InitConfig();
    dlg->InitUI();
    EXPECT_EQ(TextOf(dlg, "txtStoreTitle"), "T:superpurple_text05(2.50/6)");
}

// One pair of buttons does different work by state: running tasks open the top-up or send a wish,
// completed ones claim the reward of their own task.
TEST_F(PurpleWishTest, TheButtonsPayClaimAndWish) {
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetUserName("Holly");
    UIPurpleWishDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // The pay task runs: the top-up screen on its first tab.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("UIPurpleWishDialog/btnStore"));
    auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts[0], "UICharge");
    ASSERT_TRUE(opened[0].context);
    EXPECT_EQ(opened[0].context->tabIndex, 0);

    // The wish task runs: the wish goes out and the player's own greeting appears at once.
    const size_t before = dlg->Greetings().size();
    ASSERT_TRUE(ui.Click("UIPurpleWishDialog/btnWish"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.sendPrayMsg") == 1; }));
    ASSERT_EQ(dlg->Greetings().size(), before + 1);
    const std::string greeting = dlg->Greetings().back()->text();
    // Searching backwards from position 0 is a starts-with check. The end of the greeting key is
    // left open.
    EXPECT_EQ(greeting.rfind("Holly:T:superpurple_barrage0", 0), 0u) << greeting;

    // Completed: both claim their task, without a tip.
    SetState(2070101, 1);
    SetState(2070102, 1);
    // SetState does not redraw, so InitUI has to switch the buttons to claiming before they are
    // clicked.
    dlg->InitUI();
    h.RunFrames(1);
    ASSERT_TRUE(ui.Click("UIPurpleWishDialog/btnStore"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find(R"("questId":2070101)"), std::string::npos);
    // Both claims use the same command, so the first must be answered before the second button is
    // clicked.
    ASSERT_TRUE(
        net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.receiveQuestReward"); }));
    ASSERT_TRUE(ui.Click("UIPurpleWishDialog/btnWish"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 2; }));
    // Index 1 is the second request sent with this command, the one from the wish button.
    EXPECT_NE(net.Body("game.receiveQuestReward", 1).find(R"("questId":2070102)"), std::string::npos);

    // The help.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("UIPurpleWishDialog/btnInfo"));
    opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts[0], "UINoticeDialog");
}

// Checks that a missing pay task ends in a log line and a closed dialog.
TEST_F(PurpleWishTest, WithoutThePayTaskItLogsAndCloses) {
    ASSERT_TRUE(SetDebugSwitch(true));
    // Removes the first group of the list, the pay task's. Both calls must return the same list,
    // since erase takes an iterator of its own container.
    TaskMgr::Instance()->GetTaskListGroupData(20701)->erase(TaskMgr::Instance()->GetTaskListGroupData(20701)->begin());
    eng::test::LogCapture logs;
    // Opened directly and not through Show(), which would go on to wait for the rewarded list of a
    // dialog that closes itself.
    mgr->OpenUI<UIPurpleWishDialog>(nullptr);
    h.RunFrames(3);
    EXPECT_TRUE(logs.Contains("payTask == null"));
    UIPurpleWishDialog* dlg = mgr->Get<UIPurpleWishDialog>();
    // Either outcome counts as closed: the dialog is gone, or it is kept but hidden.
    EXPECT_TRUE(!dlg || !dlg->IsShow());
    ASSERT_TRUE(SetDebugSwitch(false));
}

// Each sprite name is a fixed prefix followed by the config's image name, and the store and wish
// panels share one prefix.
TEST_F(PurpleWishTest, TheArtAndTheTitleColoursComeFromTheConfig) {
    UIPurpleWishDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Sprite(dlg, "imgBackground"), "ui_czqy_bg_xmas");
    EXPECT_EQ(Sprite(dlg, "imgRewardBg"), "ui_czqy_jl_xmas");
    EXPECT_EQ(Sprite(dlg, "imgStore"), "ui_czqy_zf_xmas");
    EXPECT_EQ(Sprite(dlg, "imgWish"), "ui_czqy_zf_xmas");
    EXPECT_EQ(Sprite(dlg, "imgBanner"), "ui_czqy_lwbg_xmas");
    EXPECT_EQ(Sprite(dlg, "imgBox"), "ui_czqy_lw_xmas");
    auto* gradient = Widget<eng::Gradient>(dlg, "txtTitle");
    ASSERT_NE(gradient, nullptr);
    // The config gives six hex digits in either case; the lowest byte of the packed colour is the
    // alpha, which is full. So ff0000 becomes FF0000FF.
    EXPECT_EQ(Utility::ToUint32(gradient->TopColor()), 0xFF0000FFu);
    EXPECT_EQ(Utility::ToUint32(gradient->BottomColor()), 0x00FF00FFu);

    // A name that leaves its folder is refused, logged once; a colour that does not parse gives white.
    dlg->Close();
    h.RunFrames(1);
    SetConfigs({WishConfig(600, 0, "../../secret", "zz0000", "")});
    // Starts just before the second opening, so the single error counted below belongs to it,
    // although six sprites use the refused name.
    eng::test::LogCapture logs;
    dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Sprite(dlg, "imgBox"), "ui_czqy_lw_xmas") << "the refused name is not set";
    EXPECT_EQ(logs.Count(eng::LogType::Error), 1u);
    // `gradient` was fetched before the dialog closed; reading it here relies on the reopened
    // dialog being the same object.
    EXPECT_EQ(Utility::ToUint32(gradient->TopColor()), 0xFFFFFFFFu);
    EXPECT_EQ(Utility::ToUint32(gradient->BottomColor()), 0xFFFFFFFFu);
}

// A tick comes once a second, starting at 0. Ticks 4 and 9 are the quiet ones, so 10 ticks make 8
// greetings.
TEST_F(PurpleWishTest, FourGreetingsInEveryFiveSecondsEachGoneAfterItsMove) {
    UIPurpleWishDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg, "txtTime"), "T:superpurple_text09");
    const size_t first = dlg->Greetings().size();
    EXPECT_EQ(first, 1u) << "the first tick runs at once";
    // The half second keeps the check away from a tick. By 9.5 s the greetings of seconds 0 and 1
    // have ended their 8 s move.
    Run(9.5);
    EXPECT_EQ(dlg->Greetings().size(), 8u) << "ticks 0..9, the fifth and tenth quiet";
    EXPECT_LT(LiveGreetings(dlg), 8u) << "the first ones have finished their 8 s move";
    EXPECT_EQ(dlg->Greetings()[0].get(), nullptr);
    // Copied, since later ticks append to the list. This greeting was made at 8 s and ends at 16
    // s; the next run reaches 18 s.
    const eng::Ref<eng::Text> last = dlg->Greetings().back();
    ASSERT_NE(last.get(), nullptr);
    EXPECT_EQ(last->text().rfind("T:superpurple_barrage0", 0), 0u);
    Run(8.5);
    EXPECT_EQ(last.get(), nullptr) << "destroyed after its move";
}

TEST_F(PurpleWishTest, TheDayChangeClosesTheDialog) {
    UIPurpleWishDialog* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // kNow is 08:00 UTC: move to one second before midnight.
    Utility::SetServerTime(kNow - kNow % kDay + kDay - 1);
    Run(1.5);
    EXPECT_FALSE(dlg->IsShow());
}

}  // namespace
}  // namespace wendle::test
