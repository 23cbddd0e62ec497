// The chat window against the local server: the send rules in order, the list at each announcement with the other
// tabs' dots, the alliance tab without an alliance, the world-map tab, the sender menu with the visit, the slide
// and the static cell hook.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/chat/ChatFixture.h"
#include "base/dialogs/chat/UIChat.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopMenu.h"
#include "util/time/OperateCD.h"

namespace wendle::test {
namespace {

// Opens the real chat window on the logged-in scenario and drives it through its input, buttons
// and list. Sends go to the local server, whose recorded requests are compared, and pushed
// messages come back through the chat manager. Both channels' histories have to be loaded before a
// window opens, since the tests count on a filled list.
class UIChatTest : public ChatTest {
protected:
    void SetUp() override {
        UIChat::RegisterClass();
        ASSERT_TRUE(LoadHistory());
    }
    UIChat* OpenTab(int32_t tab) {
        // The tab goes in through the window's context, as the tabIndex it is opened with, and not
        // through a later tab change.
        auto ctx = std::make_shared<UIContex>();
        ctx->tabIndex = tab;
        UIChat* chat = Open<UIChat>(ctx);
        h.RunFrames(2);  // the list places its rows at the end of the frame it is first shown in
        return chat;
    }
    /// The last message the list shows, 0 for none.
    static int64_t LastShown(UIChat& chat) {
        const std::vector<int64_t> ids = ShownIds(chat);
        return ids.empty() ? 0 : ids.back();
    }
    /// Types `text` into the input as the player would, then presses send.
    void Send(UIChat& chat, const std::string& text, bool typed = true) {
        if (typed) {
            // Emptying and activating the input first makes the appended text the whole content
            // and lets it pass the filter that typing goes through. The other branch sets the text
            // without notification, which gets characters past that filter, and also fills an
            // input that is not interactable.
            chat.inputField->SetText("");
            chat.inputField->ActivateInputField();
            chat.inputField->AppendText(text);
        } else {
            chat.inputField->SetTextWithoutNotify(text);
        }
        EXPECT_TRUE(ui.Click(chat.btnSend->GameObject(), ""));
    }
    /// The messages of the list's shown cells, in list order.
    static std::vector<int64_t> ShownIds(UIChat& chat) {
        std::vector<int64_t> ids;
        eng::RectTransform* content = chat.ScrollView->ScrollView ? chat.ScrollView->ScrollView->content() : nullptr;
        for (size_t i = 0; content && i < content->GameObject().ChildCount(); ++i) {
            eng::SceneObject* c = content->GameObject().GetChild(i);
            auto* cell = c->GetComponent<UIChatMessageItem>();
            // Inactive cells and cells without a message are left out, so what remains is what the
            // list really shows.
            if (cell && c->ActiveSelf() && cell->Data()) {
                ids.push_back(cell->Data()->id);
            }
        }
        // The scene order of the cells is not relied on. Sorting by id gives list order as long as
        // ids rise along the list, and it makes the last entry the newest shown message.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
};

TEST_F(UIChatTest, SendKeepsItsOrderOfChecks) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    struct Case {
        const char* what;
        int32_t tab;
        std::string text;
        bool typed;
        const char* tip;   // the tip shown, "" for none
        const char* body;  // the request sent, "" for none
        bool coolsDown;    // a send on the same tab right after is refused
    };
    // Rows share one window and run in order. Text of nothing but spaces gives a tip and starts no
    // cooldown, while text of nothing but emoji gives neither tip nor request and still starts
    // one. That row is set without typing, because typed emoji would not get into the input at
    // all.
    const std::vector<Case> cases = {
        {"spaces only", 0, "   ", true, "T:chat_null", "", false},
        {"a line", 0, "hi", true, "", R"({"channel":"chat_w_1","content":"hi"})", true},
        {"line feeds removed", 0, "hello\nworld", true, "", R"({"channel":"chat_w_1","content":"helloworld"})", true},
        {"emoji only", 0, "\xF0\x9F\x98\x80\xE2\x98\x80", false, "", "", true},
        {"the alliance tab", 1, "yo", true, "", R"({"channel":"chat_u_77","content":"yo"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The interval is in milliseconds and Run takes seconds. The extra 0.1 gets past the end
        // of the cooldown that the previous row or its "again" started.
        Run(UIChat::kSendInterval / 1000.0 + 0.1);  // every cooldown over
        chat->OnTabChange(c.tab);
        // The count taken before the send is also the index of the next request: with 3 sent so
        // far, the new body is number 3.
        const size_t before = net.Sent("game.chat");
        // Emptying the tip first makes an empty tip afterwards mean that none was shown.
        UIPopupTips::Show("");
        Send(*chat, c.text, c.typed);
        EXPECT_EQ(UIPopupTips::tips(), c.tip);
        if (*c.body) {
            ASSERT_TRUE(net.Pump([&] { return net.Sent("game.chat") == before + 1; }));
            EXPECT_EQ(net.Body("game.chat", before), c.body);
            EXPECT_EQ(chat->inputField->text(), "") << "the input is cleared";
        } else {
            // A request that must not come cannot be waited for, so the window gets a short while
            // to send one before the count is compared.
            Run(0.2);
            EXPECT_EQ(net.Sent("game.chat"), before);
        }
        UIPopupTips::Show("");
        // The second send is the probe for the cooldown: it is refused with the notice if the
        // first one started it and goes through otherwise.
        Send(*chat, "again");
        EXPECT_EQ(UIPopupTips::tips(), c.coolsDown ? "T:chat_cd_notice" : "");
        if (!c.coolsDown) {
            // The probe's request has to arrive before the next row reads its count; a late one
            // would be taken for that row's own.
            ASSERT_TRUE(net.Pump([&] { return net.Sent("game.chat") == before + 1; }));
        }
    }
}

TEST_F(UIChatTest, TheCooldownIsPerTab) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    Send(*chat, "one");
    UIPopupTips::Show("");
    Send(*chat, "two");
    EXPECT_EQ(UIPopupTips::tips(), "T:chat_cd_notice");
    // The change comes at once, while the first tab is still cooling down, so the send below
    // passes only if the other tab keeps its own time.
    chat->OnTabChange(1);
    UIPopupTips::Show("");
    Send(*chat, "three");
    EXPECT_EQ(UIPopupTips::tips(), "");
    // Two requests for three sends: "two" was refused and never left, so "three" has index 1.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.chat") == 2; }));
    EXPECT_EQ(net.Body("game.chat", 1), R"({"channel":"chat_u_77","content":"three"})");
}

TEST_F(UIChatTest, TypedEmojiAreRefusedOneByOne) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    chat->inputField->ActivateInputField();
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, "\x80b" and "\x80c" would each be read as a single escape. The two emoji are four
    // and three bytes long, and the letters around them have to survive.
    chat->inputField->AppendText(
        "a\xF0\x9F\x98\x80"
        "b\xE2\x98\x80"
        "c");
    EXPECT_EQ(chat->inputField->text(), "abc");
}

TEST_F(UIChatTest, APushedMessageShowsAtTheNextAnnouncementAtTheEndAndDotsTheOtherTab) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    ASSERT_FALSE(ShownIds(*chat).empty());
    EXPECT_EQ(LastShown(*chat), 100) << "opened at the end";
    EXPECT_FALSE(Shown(chat->imgRedU));
    // One message for each channel: the window's own send goes to the open tab, and the request
    // below goes to the alliance channel behind the window's back.
    Send(*chat, "mine");
    ChatMgr::Instance()->ReqChat(kUnion, "theirs");
    ASSERT_TRUE(net.Pump([] { return ChatMgr::Instance()->GetNewMessageCnt(kUnion) > 0; }));
    // Asking with false leaves the unseen count alone, as the check for 1 further down needs.
    // History ids end at 100, so an id above 1000 can only be the new message.
    ASSERT_TRUE(net.Pump([] {
        auto list = ChatMgr::Instance()->GetChatMessages(kWorld, false);
        return list && list->back()->id > 1000;
    }));
    eng::RectTransform* content = chat->ScrollView->ScrollView->content();
    content->SetLocalPosition({0, 0, 0});  // the player scrolled back to the top
    // The window reads its channel (which marks it seen) only when it refreshes.
    EXPECT_EQ(ChatMgr::Instance()->GetNewMessageCnt(kWorld), 1) << "not before the announcement";
    EXPECT_FALSE(Shown(chat->imgRedU));
    // The count drops to 0 when the window reads its channel again, which makes it the sign that
    // the refresh has happened.
    ASSERT_TRUE(net.Pump([] { return ChatMgr::Instance()->GetNewMessageCnt(kWorld) == 0; }))
        << "the announcement rebuilds the list";
    // The jump puts the last row a row's gap past the end, and the list springs back to its end: compared once
    // it has come to rest.
    Run(1.0);
    const float y = content->LocalPosition().y;
    EXPECT_GT(y, 0) << "jumped away from the top";
    // The list already rests at some position. Jumping on purpose to the last row and coming to
    // rest at the same height shows that the refresh had gone to that row by itself.
    chat->ScrollView->SkipToIndex(99);
    Run(1.0);
    EXPECT_FLOAT_EQ(content->LocalPosition().y, y) << "to the last message";
    EXPECT_TRUE(Shown(chat->imgRedU)) << "the alliance tab has news";
    EXPECT_FALSE(Shown(chat->imgRedW)) << "never the current tab";
}

TEST_F(UIChatTest, TheAllianceTabWithoutAllianceCannotSend) {
    // Done before the window opens, so that it is built for a player without an alliance.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;
    UIChat* chat = OpenTab(1);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(Shown(chat->txtNotInUnion->parent()));
    EXPECT_TRUE(chat->IsSendGrey());
    EXPECT_FALSE(chat->inputField->interactable());
    // The input takes no typing here, so the text is put in directly; otherwise an empty input
    // could be the reason that nothing is sent.
    Send(*chat, "anyone?", false);
    Run(0.2);
    EXPECT_EQ(net.Sent("game.chat"), 0u);
    // Leaving the tab has to undo all three effects, since the input and the send button are
    // shared by the tabs.
    for (int32_t tab : {0, 2}) {
        SCOPED_TRACE(tab);
        chat->OnTabChange(tab);
        EXPECT_FALSE(Shown(chat->txtNotInUnion->parent()));
        EXPECT_FALSE(chat->IsSendGrey());
        EXPECT_TRUE(chat->inputField->interactable());
    }
}

TEST_F(UIChatTest, OutOfSeasonTheWorldMapTabIsHiddenYetItsContextShowsItsChannel) {
    // The context asks for the world-map tab although its button is hidden. The index is kept and
    // not moved to a visible tab.
    UIChat* chat = OpenTab(2);
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(Shown(chat->btnSlg));
    EXPECT_EQ(chat->TabIdx(), 2);
    EXPECT_EQ(LastShown(*chat), 100) << "the world-map channel's list";
}

TEST_F(UIChatTest, TheSenderMenuHasNoEntryForOwnOrSystemMessagesAndNoUnionWithoutAlliance) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    // The hook is called directly, so the messages need not be on the list; the list's template
    // serves as the cell to go with them.
    UIChatMessageItem* cell = chat->itemTemplate;
    eng::SceneObject* menu = &chat->popMenu->GameObject();
    auto union_ = [&] { return menu->FindChild("imgBg/btnUnion"); };
    struct Case {
        const char* what;
        std::shared_ptr<CJsonPlayerBase> mem;
        bool menu;
        bool unionButton;
    };
    // The own sender has an alliance and still gets no menu, so it is the player id that decides
    // there and not the missing alliance.
    const std::vector<Case> cases = {{"system", nullptr, false, false},
                                     {"own", Sender(10001, "Tester", 77), false, false},
                                     {"without alliance", Sender(20003, "Loner"), true, false},
                                     {"with alliance", Sender(20002, "Rival", 88), true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A menu left open by the row before would pass for one opened by this call.
        chat->popMenu->Hide();
        UIChatMessageItem::ClickCallback()(Message(0, c.mem), cell);
        EXPECT_EQ(Shown(menu), c.menu);
        if (c.menu) {
            EXPECT_EQ(Shown(union_()), c.unionButton);
        }
    }
}

TEST_F(UIChatTest, VisitAsksForThePlayerAndFiresTheVisitEvent) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    // The tap has to exist before the click, or an event fired in answer to it could be missed.
    EventTap<CEvent::VisitPlayerEvent> tap;
    // A message of Rival's on the list, pressed where the list shows it, opens the sender's menu.
    UIChatMessageItem* rival = ScrollToRow<UIChatMessageItem>(ui, chat->ScrollView, [](UIChatMessageItem& c) {
        return c.Data() && c.Data()->mem && c.Data()->mem->playerId == 20002 && c.Data()->contentType == 0;
    });
    ASSERT_NE(rival, nullptr);
    ASSERT_TRUE(ui.Click(rival->btnImgBg->GameObject(), ""));
    ASSERT_TRUE(ui.Click("btnVisit"));
    // The event comes only after the server has answered the player request, so the test waits for
    // it and not for the click.
    ASSERT_TRUE(net.Pump([&] { return tap.Size() > 0; }));
    EXPECT_EQ(net.Body("game.getPlayerData"), R"({"player_id":20002,"type":2})");
    const auto visits = tap.Of<CEvent::VisitPlayerEvent>();
    ASSERT_EQ(visits.size(), 1u);
    ASSERT_NE(visits[0].Player, nullptr);
    EXPECT_EQ(visits[0].Player->player_id, 20002);
    EXPECT_EQ(visits[0].mode, EBattleGroupType::None);
    EXPECT_FALSE(Shown(&chat->popMenu->GameObject())) << "the menu hides after an answer";
}

TEST_F(UIChatTest, ThePanelSlidesInAndTheCloseButtonSlidesItOutBeforeClosing) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    Run(0.3);
    EXPECT_FLOAT_EQ(chat->imgBg->LocalPosition().x, chat->rectOpenPos->LocalPosition().x);
    ASSERT_TRUE(ui.Click("btnClose"));
    // Stops part of the way through the slide: the window has to count as shown until the movement
    // is over.
    Run(0.1);
    EXPECT_TRUE(chat->IsShow()) << "still sliding";
    // The window is asked for anew through the manager, because the pointer from the opening may
    // no longer be valid once it has closed. Gone and merely hidden both count as closed.
    ASSERT_TRUE(Until([&] { return !mgr->Get<UIChat>() || !mgr->Get<UIChat>()->IsShow(); }));
}

TEST_F(UIChatTest, AGoneWindowLeavesNoCellHook) {
    UIChat* chat = OpenTab(0);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(static_cast<bool>(UIChatMessageItem::ClickCallback()));
    chat->Dispose();
    // Disposal is followed by one frame before the hook is checked, and the window pointer is not
    // used again.
    Run(kDt);
    EXPECT_FALSE(static_cast<bool>(UIChatMessageItem::ClickCallback()));
}

}  // namespace
}  // namespace wendle::test
