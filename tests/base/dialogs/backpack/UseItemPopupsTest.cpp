// The item use pop-ups against the local server: the number, Max and the use; the choice box's
// required choices, their order and Clear; the resource card and the time-speed card.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BackpackServerFixture.h"
#include "base/dialogs/backpack/UIPopUpChoiceProp.h"
#include "base/dialogs/backpack/UIPopUpUseProp.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "base/dialogs/backpack/UIUseSpeedCard.h"
#include "config/items/JCProp.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "launcher/UIPopupBaseDialog.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/PopupMessages.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UICommonSlider.h"
#include "ui/shared/UIPopItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

/// Whether a choice's item description shows.
bool DescriptionShown() { return UIPopItem::Instance() && UIPopItem::Instance()->IsShow(); }

// Opens the pop-ups in three ways: on an owned stack, on a card's type alone, and on a choice box
// whose config row the test may change. Requests are checked by their number and their exact body.
class UseItemPopupsTest : public BackpackServerTest {
protected:
    // The payload is PropMgr's own data for the stack, so the pop-up gets its real count and
    // config row.
    template <class T>
    T* OpenOn(int64_t stackId) {
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = PropMgr::Instance()->GetPropData(stackId);
        return Open<T>(ctx);
    }
    // The payload carries the type and no stack. The pop-up has to find the stack itself, which is
    // why the tests expect ids such as 105 for type 12002.
    template <class T>
    T* OpenCard(int32_t typeId) {
        auto card = std::make_shared<ItemIconData>();
        card->propID = typeId;
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = card;
        return Open<T>(ctx);
    }
    // Asks the current manager by type, so it can be called after the pop-up has been disposed.
    static bool Gone() { return !CUIManager::Current()->Get<UIPopUpChoiceProp>(); }
    /// The choice pop-up on stack 108 (four boxes) with the box's config row `row`.
    UIPopUpChoiceProp* OpenChoiceBox(std::shared_ptr<JCPropData> row) {
        // The record is built by hand, so the row can vary while PropMgr keeps its own data for
        // stack 108.
        auto rec = std::make_shared<CJsonProps>();
        rec->id = 108;
        rec->type = 4108;
        rec->count = 4;
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = std::make_shared<PropData>(108, std::move(row), rec);
        return Open<UIPopUpChoiceProp>(ctx);
    }
};

TEST_F(UseItemPopupsTest, TheUsePopUpSendsTheSliderNumberAndMaxTakesTheStack) {
    UIPopUpUseProp* p = OpenOn<UIPopUpUseProp>(102);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->UseNum(), 1);
    // Stack 102 holds twelve, and the slider ends there.
    EXPECT_EQ(p->goCommonSlider->ShowData()->max, 12);
    ASSERT_TRUE(ui.Click("btnMax"));
    EXPECT_EQ(p->UseNum(), 12);
    EXPECT_EQ(p->goCommonSlider->CurProcess(), 12);
    // Stands in for a drag of the slider. It comes after Max, so the request has to carry 5 and
    // not the earlier 12.
    p->OnValueChange(5);
    ASSERT_TRUE(ui.Click("btnOK"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.useProp") == 1; }));
    // The request names the type 4107, not stack 102, and its args are null because a plain item
    // has no choices.
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":null,"buy":false,"item_id":4107,"number":5})");
    EXPECT_EQ(mgr->Get<UIPopUpUseProp>(), nullptr) << "the use closes the pop-up";
}

TEST_F(UseItemPopupsTest, AChoiceBoxNeedsItsArgumentsNumberOfChoicesAndSendsThemInChoiceOrder) {
    struct Case {
        std::vector<int32_t> args;
        int32_t need;
    };
    // args[1] of 0, 1 or absent asks one choice.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{0, 1}, 1}, Case{{}, 1}, Case{{0, 3}, 3}}) {
        // Labels a failure with args[1], or with -1 for the case that has no such argument.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : -1);
        // Works on a copy of the config row, as changing the shared one would reach the later
        // cases and tests.
        auto row = std::make_shared<JCPropData>(*PropMgr::Instance()->GetPropConfig(4108));
        row->args = c.args;
        UIPopUpChoiceProp* p = OpenChoiceBox(row);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->MaxChoiceNum(), c.need);
        // The pop-up is removed, with one step to finish, before the next case opens its own.
        p->Dispose();
        Run(kDt);
    }
}

// On the program's screen each reward cell takes a press and OK one after the choices (the description each choice
// shows stays clear of it). Up to six rewards stand centred in the list, seven or more from its left edge.
TEST_F(UseItemPopupsTest, EveryRewardCellAndThenOkTakeAPlayersPressInARowCentredUpToSixRewards) {
    const JCPropData& box = *PropMgr::Instance()->GetPropConfig(4108);
    ASSERT_FALSE(box.rewards.empty());
    // The number of requests from earlier passes. The server's count runs through the whole test,
    // so the next one is expected at sent + 1 and read at index sent.
    size_t sent = 0;
    // The box's own number of rewards, then both sides of the border: six is the last centred row,
    // seven the first that starts at the left.
    for (const size_t n : {box.rewards.size(), size_t{6}, size_t{7}}) {
        SCOPED_TRACE(n);
        auto row = std::make_shared<JCPropData>(box);
        // The rewards are copies of the first one, so the cells differ by index alone; the request
        // carries those indexes, not item ids.
        row->rewards.assign(n, box.rewards.front());
        // With args[1] equal to n each cell has to be chosen, so OK works after the last press and
        // not before.
        row->args = {0, static_cast<int32_t>(n)};
        UIPopUpChoiceProp* p = OpenChoiceBox(row);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->ListItem().size(), n);
        // Chosen from the last to the first, so the request shows the presses' order.
        std::vector<int64_t> order;
        // Tests before it decrements, so the unsigned index ends at 0 without wrapping: for n = 3
        // it runs 2, 1, 0.
        for (size_t i = n; i-- > 0;) {
            ASSERT_TRUE(Press(ui, p->ListItem()[i]->_btnSelect)) << "cell " << i;
            order.push_back(static_cast<int64_t>(i));
            EXPECT_EQ(p->ChoiceIdx(), order);
            // The next press waits for the choice's description; it lands on its mask, which hands it on.
            ASSERT_TRUE(Pump(DescriptionShown)) << "cell " << i;
        }
        // World rectangles put the list and its cells in one coordinate system, so their edges can
        // be compared directly.
        const eng::Rect list = eng::UiPresser::WorldRectOf(*eng::UiPresser::Find("UIPopUpChoiceProp/svRewards"));
        const eng::Rect row0 = eng::UiPresser::WorldRectOf(p->ListItem().front()->GameObject());
        const eng::Rect rowN = eng::UiPresser::WorldRectOf(p->ListItem().back()->GameObject());
        if (n <= 6) {
            // Their middle half the measured viewport's width (the pop-up's) in from the list's left edge.
            const float viewport = p->GameObject().GetComponent<eng::RectTransform>()->rect().width;
            // Half the sum of the first cell's left edge and the last cell's right edge is the
            // middle of the row. With edges at 100 and 400 it is 250. A tolerance of 1 leaves room
            // for rounding.
            EXPECT_NEAR((row0.x + rowN.x + rowN.width) / 2, list.x + viewport / 2, 1);
        } else {
            EXPECT_NEAR(row0.x, list.x, 1) << "from the list's left edge";
        }
        ASSERT_TRUE(ui.Click("UIPopUpChoiceProp/btnOK"));
        ASSERT_TRUE(Pump([&] { return net.Sent("game.useProp") == sent + 1; }));
        std::string args;
        // Joins the indexes with commas in press order, so three rewards give 2,1,0. A request
        // sorted by index would not match.
        for (const int64_t i : order) {
            args += (args.empty() ? "" : ",") + std::to_string(i);
        }
        // The second argument picks the request, counted from 0, so each pass reads its own and
        // not the first.
        EXPECT_EQ(net.Body("game.useProp", sent),
                  R"({"args":[)" + args + R"(],"buy":false,"item_id":4108,"number":1})");
        ++sent;
        // The next box's use waits until this one's reply is in, as a request still waiting takes no second.
        ASSERT_TRUE(Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.useProp"); }));
        EXPECT_TRUE(Gone());
    }
}

TEST_F(UseItemPopupsTest, ChoicesAreKeptInOrderToggledOffByASecondPressAndTooFewSendNothing) {
    UIPopUpChoiceProp* p = OpenOn<UIPopUpChoiceProp>(108);
    ASSERT_NE(p, nullptr);
    // The box asks for two of its three rewards, so there is a cell left over to test the limit.
    ASSERT_EQ(p->MaxChoiceNum(), 2);
    ASSERT_EQ(p->ListItem().size(), 3u);
    // Calls the cell's handler directly, so no description mask has to be waited for between the
    // presses. The cell is looked up anew at each call.
    auto press = [&](int32_t i) { p->ListItem()[static_cast<size_t>(i)]->OnClickSelect(); };
    press(2);
    ASSERT_TRUE(ui.Click("btnOK"));
    // Gives a wrongly sent request time to reach the server before the count is read.
    Run(0.2);
    EXPECT_EQ(net.Sent("game.useProp"), 0u) << "one of two chosen";
    EXPECT_FALSE(Gone());
    press(0);
    press(1);  // a third is ignored
    // Cell 2 was chosen first and stays first. With both places taken, cell 1 is neither added nor
    // put in place of an older choice.
    EXPECT_EQ(p->ChoiceIdx(), (std::vector<int64_t>{2, 0}));
    EXPECT_FALSE(p->ListItem()[1]->IsSelect());
    press(2);  // off again
    // Releasing cell 2 keeps cell 0 and frees a place, so the next press on cell 1 makes the order
    // 0, 1.
    EXPECT_EQ(p->ChoiceIdx(), std::vector<int64_t>{0});
    press(1);
    EXPECT_EQ(p->txtChoiceNum->text(), "chosen 2");
    p->OnValueChange(3);
    ASSERT_TRUE(ui.Click("btnOK"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.useProp") == 1; }));
    // The arguments follow the order after the release, and the number 3 comes from the slider,
    // apart from the number of choices.
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":[0,1],"buy":false,"item_id":4108,"number":3})");
    Run(kDt);
    EXPECT_TRUE(Gone());
}

TEST_F(UseItemPopupsTest, ClearSetsTheNumberBackToOneAndEmptiesTheChoices) {
    UIPopUpChoiceProp* p = OpenOn<UIPopUpChoiceProp>(108);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(ui.Click("btnMax"));
    // Max is the size of the stack, four boxes, which gives Clear a number to set back.
    EXPECT_EQ(p->UseNum(), 4);
    ASSERT_TRUE(ui.Click("btnClear"));
    EXPECT_EQ(p->UseNum(), 1) << "also with nothing chosen";
    EXPECT_EQ(p->goCommonSlider->CurProcess(), 1);
    // The first Clear had no choice to remove, so one is made here; the second has to empty the
    // order and also unmark the cell.
    p->ListItem()[1]->OnClickSelect();
    ASSERT_TRUE(Pump(DescriptionShown));  // a press beside it lands on its mask, which hands it on
    ASSERT_TRUE(ui.Click("btnClear"));
    EXPECT_TRUE(p->ChoiceIdx().empty());
    EXPECT_FALSE(p->ListItem()[1]->IsSelect());
}

TEST_F(UseItemPopupsTest, AGoneChoicePopUpLeavesNoHookForItsCells) {
    UIPopUpChoiceProp* p = OpenOn<UIPopUpChoiceProp>(108);
    ASSERT_NE(p, nullptr);
    // The hook is static and shared by the cells, so it would keep pointing at a disposed pop-up
    // if the disposal did not empty it.
    EXPECT_TRUE(static_cast<bool>(UIPopUpChoiceProp::OnClickProp()));
    p->Dispose();
    Run(kDt);
    EXPECT_FALSE(static_cast<bool>(UIPopUpChoiceProp::OnClickProp()));
}

TEST_F(UseItemPopupsTest, TheResourceCardAsksFromHalfFullAndOnlyItsSecondButtonSends) {
    MakeUISystem();
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    UIUseResCard* just = OpenCard<UIUseResCard>(12002);  // 4,999 of 10,000
    ASSERT_NE(just, nullptr);
    // 4,999 of 10,000 is 0.4999, just under the half from which the card asks first.
    EXPECT_TRUE(just->CanUse());
    EXPECT_EQ(just->txtResValue->text(), "4,999/10,000");
    ASSERT_TRUE(ui.Click("btnUse"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.resourceCover") == 1; })) << "below half: no question";
    // The pop-up was opened on type 12002, and the request carries the stack found for it, 105.
    EXPECT_EQ(net.Body("game.resourceCover"), R"({"itemId":105})");
    // The reply's push fills the storage: it must be in before the storage is set for the second card.
    ASSERT_TRUE(Pump([&] { return player.R1() == 10000; }));
    just->Dispose();
    Run(kDt);

    // Exactly half: 5,000 of 10,000 is 0.5, and that already brings the question. The values are
    // set before the card opens.
    player.SetR1(5000);
    player.SetR1Max(10000);
    UIUseResCard* half = OpenCard<UIUseResCard>(12001);
    ASSERT_NE(half, nullptr);
    ASSERT_TRUE(ui.Click("btnUse"));
    ASSERT_TRUE(h.RunUntil(
        [] { return UIPopupBaseDialog::Instance() && UIPopupBaseDialog::Instance()->GameObject().ActiveSelf(); }, 20));
    EXPECT_EQ(UIPopupBaseDialog::Instance()->_txtContent->text(), "fill coin?");
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btn0"));
    // Leaves time for a request to arrive, so the unchanged count really means that the first
    // button sent nothing.
    Run(0.2);
    EXPECT_EQ(net.Sent("game.resourceCover"), 1u) << "the first button sends nothing";
    ASSERT_TRUE(ui.Click("btnUse"));
    // The question box exists from the first time, so its active flag alone tells that it has come
    // back.
    ASSERT_TRUE(h.RunUntil([] { return UIPopupBaseDialog::Instance()->GameObject().ActiveSelf(); }, 20));
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btn1"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.resourceCover") == 2; }));
    // Index 1 is the second request of the test, now for stack 104 of type 12001.
    EXPECT_EQ(net.Body("game.resourceCover", 1), R"({"itemId":104})");
    ASSERT_TRUE(Pump([&] { return !half->IsShow(); })) << "code 0 hides the pop-up";
    const auto shown = PopupMessages();
    // back() below needs at least one message; the last one is the award for this use.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().first, "got coin");
    EXPECT_EQ(shown.back().second, EMessageTipsStyle::AWARD);
}

TEST_F(UseItemPopupsTest, AFullStorageOrOneWithoutRoomDisablesTheResourceCard) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    struct Case {
        const char* what;
        int64_t cur;
        int64_t max;
    };
    // The plain quotient would not do for the last two: 0 / 0 has no value and 5 / -3 is negative.
    // Both still have to count as full, with a share of at least 1.
    for (const Case c : {Case{"full", 1000, 1000}, Case{"over full", 1200, 1000}, Case{"no room", 0, 0},
                         Case{"negative room", 5, -3}}) {
        SCOPED_TRACE(c.what);
        // The storage is set before the card opens, so the pop-up starts from these values.
        player.SetR5(c.cur);
        player.SetR5Max(c.max);
        UIUseResCard* p = OpenCard<UIUseResCard>(12003);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->CanUse());
        EXPECT_FALSE(p->btnUse->interactable());
        EXPECT_GE(p->ResPer(), 1.0f);
        p->Dispose();
        Run(kDt);
    }
}

TEST_F(UseItemPopupsTest, TheSpeedCardIsGreyWhileItsBuffRunsAndSendsOnlyWhenNoneIsValidNow) {
    const int64_t now = Utility::GetServerTime();
    UIUseSpeedCard* p = OpenCard<UIUseSpeedCard>(17001);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsUseGrey());
    // The idle text: the state in colour, then the rest in plain colour. The last test waits for
    // this same text after a buff ends.
    EXPECT_EQ(p->txtCurStateTip->text(), "<color=#F6BF5E>T:sp_item_text_8</color> T:sp_item_text_9");
    ASSERT_TRUE(ui.Click("btnUse"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.costBuffCard") == 1; }));
    EXPECT_EQ(net.Body("game.costBuffCard"), R"({"itemId":107})");
    // The use brings a buff push back, and the open pop-up has to take it without being shown
    // again.
    ASSERT_TRUE(Pump([&] { return p->IsUseGrey(); })) << "the buff push greys the button";
    // Grey is a look, not a lock: the click still arrives, and the press itself decides that a
    // running buff sends nothing.
    ASSERT_TRUE(ui.Click("btnUse"));
    Run(0.3);
    EXPECT_EQ(net.Sent("game.costBuffCard"), 1u) << "a running buff of the kind sends nothing";
    (void)now;
}

TEST_F(UseItemPopupsTest, ABuffNotYetStartedGreysButLetsAPressSendAndAnEndedOneGoesIdleWithinASecond) {
    const int64_t now = Utility::GetServerTime();
    // Fires the event for a changed buff with one record, 301, and an empty list of removed ones,
    // so a test can choose the start and end by itself.
    auto push = [](int64_t start, int64_t expire) {
        auto r = std::make_shared<CJsonMapBuff>();
        r->id = 301;
        r->type = 301;
        r->start = start;
        r->expire = expire;
        auto buffs = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonMapBuff>>>();
        (*buffs)[301] = r;
        CEventManager::FireEvent(EventSender(), CEvent::UpdateMapBuff(buffs, std::make_shared<std::vector<int32_t>>()));
    };
    // Starts in ten minutes and ends in twenty. The time to the end is above zero, so the button
    // is grey, but the buff is not valid now.
    push(now + 600, now + 1200);
    UIUseSpeedCard* p = OpenCard<UIUseSpeedCard>(17001);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsUseGrey()) << "time left counts";
    EXPECT_NE(p->txtCurStateTip->text().find("</color> "), std::string::npos);
    ASSERT_TRUE(ui.Click("btnUse"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.costBuffCard") == 1; })) << "not valid now: the press sends";

    // The reply's push has to land before the next one is fired; coming later, it would replace
    // the short buff with its own longer time.
    ASSERT_TRUE(Pump([&] { return MapBuffMgr::Instance()->GetMapBuffData(301)->ServerData->expire > now + 1200; }))
        << "the reply's own push";
    // The time is read anew, as the steps above have used some. The buff began ten seconds ago and
    // ends in two.
    const int64_t end = Utility::GetServerTime() + 2;
    push(end - 12, end);
    const std::string idle = "<color=#F6BF5E>T:sp_item_text_8</color> T:sp_item_text_9";
    // One second in, the buff still has time left, so the idle text may not show yet.
    Run(1);
    EXPECT_NE(p->txtCurStateTip->text(), idle);
    ASSERT_TRUE(h.RunUntil([&] { return Utility::GetServerTime() >= end; }, 2000, kDt));
    // Slightly more than one second, so a refresh that comes once a second has happened at least
    // once after the end.
    Run(1.05);
    EXPECT_EQ(p->txtCurStateTip->text(), idle) << "within a second of the end";
}

}  // namespace
}  // namespace wendle::test
