// The collect-symbol dialog against the local server, opened by name: hidden until the configurations arrive
// and its three outcomes, the countdown task, the ranking tabs, the own rank and the row colours, the draw
// button's checks and the refresh after a draw, and the buttons to the receiving and sending dialogs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/collect_symbol/CollectSymbolFixture.h"
#include "activities/ui/events/collect_symbol/UICollectSymbol.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolBase.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCenter.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCoinItem.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCoinList.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolDescribe.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "events/MessageEvent.h"
#include "foundation/design/Action.h"
#include "foundation/design/AnyRef.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test::collect_symbol {
namespace {

using Dialog = UICollectSymbol;

// Drives the dialog as a player would, with a local server behind it and a pinned clock. Most
// tests open it through Shown(), then change one input, such as the configurations, the server
// time, the owned symbols or a ranking reply, and read the widgets back. Inputs set behind the
// dialog's back show only after a refresh, so the tests call UpdateUI or fire an event before they
// check. Ranking replies are either requested from the server or fired locally, and both end at
// the ranking manager that SetUp makes listen.
class UICollectSymbolTest : public CollectSymbolTest {
protected:
    void SetUp() override {
        // Must come first: it installs the ranking port that Ranks() casts, and without that there
        // is no manager to call.
        CollectSymbolTest::SetUp();
        Ranks()->ListenToReplies();  // as the hall does: the rank replies reach the manager
    }
    /// Opens the dialog and waits for it to show itself.
    Dialog* Shown() {
        Dialog* d = OpenByName<Dialog>("UICollectSymbol");
        // The instance is compared before the alpha is read, so the pump does not touch a dialog
        // that has closed itself meanwhile. Callers see either failure as null.
        if (!d || !net.Pump([d] { return Dialog::Instance() == d && d->Alpha() == 1; })) {
            return nullptr;
        }
        return d;
    }
    static const JCActivityData& Config() {
        // A reference into the manager's own configurations, which SetUp has waited for. Copy it
        // before replacing them.
        return *ActivityMgr::Instance()->GetConfigFromId(CollectSymbolMgr::kActivityId);
    }
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    static bool Ticking(UICollectSymbolBase* base) {
        // The task is found by value: an Action built here from the same object and method matches
        // the one the dialog scheduled.
        return Scheduler::Instance()->HasTask(Action(base, &UICollectSymbolBase::UpdateRemainTime));
    }
    /// A ranking reply of `type` with the own 0-based place `rank`, fired as the connection fires it.
    static void RankReply(int32_t type, int32_t rank, size_t rows = 0) {
        // No request lies behind this reply, so it does not raise net.Sent("game.getRank"). Each
        // row gets its own id, from 7000 up.
        auto rsp = std::make_shared<MsgRspRank>();
        rsp->data = std::make_shared<MsgRspRank::Data>();
        rsp->data->type = type;
        rsp->data->rank = rank;
        for (size_t i = 0; i < rows; ++i) {
            auto row = std::make_shared<CJsonPlayerBase>();
            row->playerId = 7000 + static_cast<int64_t>(i);
            row->name = "Row";
            rsp->data->members.push_back(std::move(row));
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        FireMessageEvent<CMessageEvent::MsgEventRank>(EventSender(), msg);
    }
};

TEST_F(UICollectSymbolTest, ItStaysInvisibleUntilTheConfigurationsArriveThenShowsItself) {
    // SetUp has already asked for the configurations, so the test measures the increase and not
    // the total.
    const size_t asked = net.Sent("game.getActivityConfig");
    Dialog* d = OpenByName<Dialog>("UICollectSymbol");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Alpha(), 0);
    EXPECT_EQ(d->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    ASSERT_TRUE(net.Pump([d] { return d->Alpha() == 1; }));
    EXPECT_EQ(net.Sent("game.getActivityConfig"), asked + 1) << "fresh configurations on showing";
    EXPECT_EQ(Text(d->Center()->_txtSymbol1Cnt), "x2");
    EXPECT_EQ(Text(d->Center()->_txtRemainGetCnt), "drops 6");
    // The limits are the two entries of newYearCharacterGiveLimit, [5,3]: first sends, then
    // receipts. With 2 of 3 received there is still room for a gift, which the red dot depends on.
    EXPECT_EQ(Text(d->Center()->_txtSendCnt), "1/5");
    EXPECT_EQ(Text(d->Center()->_txtGotCnt), "2/3");
    EXPECT_TRUE(d->Center()->_imgRedDot->GameObject().ActiveSelf()) << "gifts wait below the limit";
    ASSERT_TRUE(ui.Click("UICollectSymbol/btnClose"));
    h.Frame();
    EXPECT_EQ(Dialog::Instance(), nullptr);
}

// The text block is the layout's own: a refresh of the dialog leaves it as the layout wrote it.
TEST_F(UICollectSymbolTest, TheTextBlockKeepsTheLayoutsTextThroughEveryRefresh) {
    Dialog* d = Shown();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->Describe(), nullptr) << "goDesc";
    eng::Text* block = d->Describe()->_describe.get();
    ASSERT_NE(block, nullptr);
    block->SetText("The rules as the layout holds them");
    // A marker that the refresh has to overwrite. Without it, a refresh that never ran would also
    // leave the rules text unchanged and the test would pass for nothing.
    d->Center()->_txtSymbol1Cnt->SetText("stale");
    CEventManager::FireEvent(EventSender(), CEvent::SymbolCntChangeFinish{});
    EXPECT_EQ(Text(d->Center()->_txtSymbol1Cnt), "x2") << "the refresh ran";
    EXPECT_EQ(block->text(), "The rules as the layout holds them");
}

TEST_F(UICollectSymbolTest, WithoutItsActivityItLogsAndGoesAndInTheTailItGoesSilently) {
    ASSERT_TRUE(SetDebugSwitch(true));
    // A copy, because SetConfigs below replaces what Config() refers to, and the second case puts
    // this one back.
    const JCActivityData saved = Config();
    const struct {
        const char* what;
        bool present;
        // Server seconds. durationTime counts minutes, hence the factor 60; the second case stands
        // one minute past the end while the configuration is still present.
        int64_t now;
        size_t lines;
    } cases[] = {
        {"missing", false, At(16, 0, 0), 1},
        {"display tail", true, saved.startTime + 60 * int64_t{saved.durationTime} + 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::LogCapture log;
        Dialog* d = OpenByName<Dialog>("UICollectSymbol");
        ASSERT_NE(d, nullptr);
        SetConfigs(c.present ? std::vector<JCActivityData>{saved} : std::vector<JCActivityData>{});
        Utility::SetServerTime(c.now);
        // Stands in for the arrival of the configurations, so the dialog decides on the state set
        // just above.
        CEventManager::FireEvent(EventSender(), CEvent::ActiveCenter(false));
        h.Frame();
        EXPECT_EQ(Dialog::Instance(), nullptr);
        size_t lines = 0;
        for (const auto& [type, text] : log.Messages()) {
            // Counts only the dialog's own message, which says that the event's data is empty;
            // other log lines do not matter. Each match adds 1.
            lines += text.find("+++Error集字活动数据为空：3324") != std::string::npos;
        }
        EXPECT_EQ(lines, c.lines);
        // Opening the dialog sent a request of its own. Its reply is taken in here, so that it
        // cannot arrive in the middle of the next case.
        ASSERT_TRUE(Settled("game.getActivityConfig"));
        Utility::SetServerTime(At(16, 0, 0));
    }
}

TEST_F(UICollectSymbolTest, TheCountdownStartsOneTaskWhileTimeIsLeftAndEndsAtZero) {
    Dialog* d = Shown();
    ASSERT_NE(d, nullptr);
    UICollectSymbolBase* base = d->Base();
    ASSERT_TRUE(Ticking(base));
    const int64_t end = Config().startTime + 60 * int64_t{Config().durationTime};

    // Two refreshes leave one task.
    const int32_t tasks = Scheduler::Instance()->TaskCount();
    d->UpdateUI(Config());
    d->UpdateUI(Config());
    EXPECT_EQ(Scheduler::Instance()->TaskCount(), tasks);

    // 1 s left: the first tick reads "0s" and ends the task.
    Utility::SetServerTime(end - 1);
    d->UpdateUI(Config());
    EXPECT_EQ(base->RemainTime(), 1);
    // Slightly more than a second, enough for one tick: the remaining time goes from 1 to 0.
    Run(1.05);
    EXPECT_EQ(Text(base->_txtTime), "left 0s");
    EXPECT_FALSE(Ticking(base));

    // None left: "0s" at once and no task.
    Utility::SetServerTime(end);
    // The previous step already left "left 0s" here; clearing it proves that this refresh writes
    // the text itself.
    base->_txtTime->SetText("");
    d->UpdateUI(Config());
    EXPECT_EQ(Text(base->_txtTime), "left 0s");
    EXPECT_EQ(base->RemainTime(), 0);
    EXPECT_FALSE(Ticking(base));

    // The rules button.
    ASSERT_TRUE(Press(ui, base->_btnDetail));
    EXPECT_EQ(Opened().back(), "UINoticeDialog");
}

TEST_F(UICollectSymbolTest, TheOwnRankShowsUpTo99AndTheOtherTabsReplyChangesNothing) {
    Dialog* d = Shown();
    ASSERT_NE(d, nullptr);
    UICollectSymbolCoinList* list = d->CoinList();
    EXPECT_EQ(list->CurRankType(), 41);
    // The server's own reply must be in before replies are fired by hand, or it could overwrite
    // them later.
    ASSERT_TRUE(Settled("game.getRank"));
    EXPECT_NE(net.Body("game.getRank").find(R"("type":41)"), std::string::npos) << net.Body("game.getRank");
    // The place is 0-based and shown plus one: 98 reads "99", while 99 would be the 100th and gets
    // the fallback text, as does -1.
    const struct {
        int32_t rank;
        const char* shown;
    } cases[] = {{98, "99"}, {0, "1"}, {99, "T:campaign_text_128"}, {-1, "T:campaign_text_128"}};
    for (const auto& c : cases) {
        RankReply(41, c.rank);
        EXPECT_EQ(Text(list->_txtSelfRank), c.shown) << c.rank;
    }
    EXPECT_EQ(Text(list->_txtSelfName), "Home");
    // If this reply were shown, the label would read "6", its place 5 plus one.
    RankReply(40, 5);
    EXPECT_EQ(Text(list->_txtSelfRank), "T:campaign_text_128") << "the all-time reply is not shown on today's tab";
    EXPECT_TRUE(list->_txtEmptyTip->GameObject().ActiveSelf()) << "today's last reply had no rows";
    RankReply(41, 3, 2);
    EXPECT_FALSE(list->_txtEmptyTip->GameObject().ActiveSelf());
    EXPECT_FALSE(list->_scrollViewFiller->ActiveItems.empty());

    // The all-time tab asks type 40 and selects its button.
    ASSERT_TRUE(Press(ui, list->_btnAllGot));
    EXPECT_EQ(list->CurRankType(), 40);
    const eng::Transform& all = list->_btnAllGot->GameObject().transform();
    EXPECT_TRUE(all.Find("imgSelect")->GameObject().ActiveSelf());
    EXPECT_FALSE(all.Find("imgNormal")->GameObject().ActiveSelf());
    EXPECT_FALSE(list->_btnTodayGot->GameObject().transform().Find("imgSelect")->GameObject().ActiveSelf());
    // One request came from opening on today's tab and one from this press; the replies fired
    // above are not requests.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getRank") == 2; }));
    EXPECT_NE(net.Body("game.getRank", 1).find(R"("type":40)"), std::string::npos);
}

TEST_F(UICollectSymbolTest, RowsTakeTheirRanksColourOnlyWithExactlyFourColours) {
    Dialog* d = Shown();
    ASSERT_NE(d, nullptr);
    UICollectSymbolCoinItem* row = d->CoinList()->_listItemPrefab.get();
    ASSERT_NE(row, nullptr);
    const auto shade = [](float v) { return eng::Color{v, v, v, 1}; };
    // Colour i has the shade i/10. Rows 1 to 3 take colours 1 to 3, so index 2 expects 0.3, and
    // row 4 falls back to colour 0. With three or five colours even a top row reads 0.0.
    const struct {
        size_t colours;
        int32_t index;
        float expected;
    } cases[] = {{4, 0, 0.1f}, {4, 2, 0.3f}, {4, 3, 0.0f}, {3, 0, 0.0f}, {5, 1, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colours << " colours, row " << c.index + 1);
        row->colorsTxt.clear();
        // The shades and the expected values are the same nearest floats, so the exact comparison
        // below holds.
        for (size_t i = 0; i < c.colours; ++i) {
            row->colorsTxt.push_back(shade(static_cast<float>(i) / 10));
        }
        auto player = std::make_shared<CJsonPlayerBase>();
        player->serverId = 3;
        player->name = "<b>Ash</b>";
        player->score = 7;
        row->SetFillParam(AnyRef(player), c.index);
        EXPECT_EQ(row->txtRank->color().r, c.expected);
        EXPECT_EQ(row->txtScore->color().r, c.expected);
        EXPECT_EQ(Text(row->txtRank), std::to_string(c.index + 1));
        // The angle brackets become square ones, so a player's name cannot open markup in the row.
        EXPECT_EQ(Text(row->txtUserName), "[S3] [b]Ash[/b]");
    }
}

TEST_F(UICollectSymbolTest, TheDrawButtonChecksTheSymbolsAndTheWindowAndADrawReturnsToTodaysTab) {
    // One symbol is missing before the dialog opens, while the time is inside the window, so only
    // the symbols can refuse the draw.
    Own({2, 1, 1, 0});
    Dialog* d = Shown();
    ASSERT_NE(d, nullptr);
    UICollectSymbolCenter* center = d->Center();
    center->_txtReward->SetText("caption");
    d->UpdateUI(Config());
    EXPECT_TRUE(center->_grayGraphics->IsGray());
    EXPECT_EQ(Text(center->_txtReward), "caption") << "grey keeps the caption";
    ASSERT_TRUE(Press(ui, center->_btnReward));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"T:symbol_text_12"}));

    Own({2, 1, 1, 1});  // a props push alone does not refresh the page
    // Now the set is complete and only the hour is wrong, which is why the second press gives a
    // different message.
    Utility::SetServerTime(At(21, 0, 0));
    d->UpdateUI(Config());
    EXPECT_TRUE(center->_grayGraphics->IsGray());
    ASSERT_TRUE(Press(ui, center->_btnReward));
    EXPECT_EQ(Errors().back(), "T:symbol_text_13");
    EXPECT_EQ(net.Sent("game.characterLottery"), 0u);

    Utility::SetServerTime(At(16, 0, 0));
    d->UpdateUI(Config());
    EXPECT_FALSE(center->_grayGraphics->IsGray());
    EXPECT_EQ(Text(center->_txtReward), "T:symbol_text_11");
    // Leaves today's tab on purpose: otherwise the return to type 41 after the draw could not be
    // told from never having moved.
    ASSERT_TRUE(Press(ui, d->CoinList()->_btnAllGot));
    ASSERT_EQ(d->CoinList()->CurRankType(), 40);
    ASSERT_TRUE(Press(ui, center->_btnReward));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.characterLottery") == 1; }));
    ASSERT_TRUE(Settled("game.characterLottery"));
    // The tab changes as a result of the draw's reply, so it is waited for and not read at once.
    ASSERT_TRUE(Until([d] { return d->CoinList()->CurRankType() == 41; }));
    EXPECT_EQ(Text(center->_txtSymbol1Cnt), "x2") << "the counts after the draw's push";

    // The receiving and sending dialogs.
    ASSERT_TRUE(Press(ui, center->_btnGot));
    ASSERT_TRUE(Press(ui, center->_btnSend));
    const auto opened = dialogs->Of("open");
    ASSERT_GE(opened.size(), 2u);
    // Counted from the end, because the record holds every dialog opened through the port since
    // the test began.
    EXPECT_EQ(opened[opened.size() - 2].texts.at(0), "UIGetSymbol");
    EXPECT_EQ(opened.back().texts.at(0), "UISendSymbol");
    EXPECT_TRUE(opened.back().needwait);
}

}  // namespace
}  // namespace wendle::test::collect_symbol
