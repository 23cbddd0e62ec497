// The hall's chat strip on a synthesised host against the local server's player: the slots from the newest
// down, the cached and shortened lines, escaping, the badge, the group swipes and fall-back, the tap and the
// events it refreshes on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ChatMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/dialogs/chat/UIHallMainLastChat.h"
#include "engine/input/PointerEventData.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"
#include "util/game/UtilityLayout.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;

/// A dialog that carries the strip, three slots and one decoration of each mode.
class StripHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

/// The world-map season, open or not, as the activity manager would answer for it.
class Season final : public ActivityMgrPort {
public:
    // Answers for a single pair, type 1 on server type 4000, and hands out id 4001, the one
    // IsActivityOpen accepts below. Other pairs get no configuration, which means no such
    // activity.
    std::optional<ServerTypeConfig> GetConfigFromServerType(int32_t activityType, int32_t serverType) override {
        return activityType == 1 && serverType == 4000 ? std::optional<ServerTypeConfig>(ServerTypeConfig{4001, 0})
                                                       : std::nullopt;
    }
    bool IsActivityOpen(int64_t id) override { return open && id == 4001; }
    bool open = false;
};

constexpr const char* kWorld = "chat_w_1";
constexpr const char* kUnion = "chat_u_77";

class UIHallMainLastChatTest : public FrameworkTest {
protected:
    void SetUp() override {
        using K = eng::WidgetKind;
        // The host has to be registered before it can be opened. The strip component sits on
        // goChat, and the slots and decorations are its children, found by name further down.
        DialogRegistry::Register<StripHost, CGameUI>("Test/StripHost", true,
                                                     {{"goChat", K::Img, {}, {"UIHallMainLastChat"}},
                                                      {"goChat/txtMsg0", K::Txt, {}},
                                                      {"goChat/txtMsg1", K::Txt, {}},
                                                      {"goChat/txtMsg2", K::Txt, {}},
                                                      {"goChat/goNormalDeco", K::Go, {}},
                                                      {"goChat/goSlgDeco", K::Go, {}}});
        host = Open<StripHost>();
        ASSERT_NE(host, nullptr);
        // The fake records which dialogs are asked for, so a tap can be checked without a real
        // chat window.
        dialogs = FakeDialogs::Install();
        (void)ChatMgr::Instance();
        ASSERT_TRUE(net.Start("hall-parts.json"));
        ASSERT_TRUE(net.LogIn());
        SetSlgOpen(false);
        eng::SceneObject* go = host->GameObject().FindChild("goChat");
        ASSERT_NE(go, nullptr);
        strip = go->GetComponent<UIHallMainLastChat>();
        ASSERT_NE(strip, nullptr);
        // These parts are dereferenced freely in the tests, so a missing one ends the setup here
        // with a clear failure.
        ASSERT_TRUE(strip->_goWorld && strip->_goUnion && strip->_goSlg && strip->_txtEmpty && strip->_goRed &&
                    strip->_txtRedCnt);
        // The layout gives the slot and decoration lists; the synthesised one names them as widgets.
        for (const char* name : {"txtMsg0", "txtMsg1", "txtMsg2"}) {
            // The slots go in from 0 up, and that order is their meaning: slot 0 takes the newest
            // message.
            strip->_txtMsgs.emplace_back(go->FindChild(name)->GetComponent<eng::Text>());
        }
        strip->_goNormalObjs.emplace_back(go->FindChild("goNormalDeco"));
        strip->_goSlgObjs.emplace_back(go->FindChild("goSlgDeco"));
        // The slot lists were filled after the host had opened, so the strip is enabled once more
        // to draw with its final parts and the logged-in player.
        Reenable();
    }
    void TearDown() override {
        // Installed ports outlast the fixture, so both are taken out again; otherwise a later test
        // would meet this one's fakes.
        DialogsPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    /// Hides and shows the strip: a fresh enable and refresh.
    void Reenable() {
        strip->GameObject().SetActive(false);
        strip->GameObject().SetActive(true);
    }
    /// Hands the chat manager a push of `messages` (JSON array) into `channel`, as the connection would.
    static void Push(const std::string& channel, const std::string& messages) {
        // The pieces are joined into JSON as they are, without escaping, so a quote or a backslash
        // in the channel or the messages would break the record.
        auto rsp = eng::json::ParseRecord<MsgNtfChatMessage>(R"({"code":0,"data":{"channel":")" + channel +
                                                             R"(","messages":)" + messages + "}}");
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        // Firing the event only hands the messages over. Listeners of the manager hear of them at
        // its next OnUpdate, which PushAndFlush adds.
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventNtfChatMessage(msg));
    }
    /// A message of `name` (none: a system line) saying `content`.
    static std::string Line(int64_t id, const std::string& name, const std::string& content) {
        // Without a name the "mem" key is left out altogether, and this is what makes a system
        // line. Line(1, "Ann", "x") gives {"id":1,"content":"x","mem":{"name":"Ann"}}.
        const std::string mem = name.empty() ? "" : R"(,"mem":{"name":")" + name + "\"}";
        return R"({"id":)" + std::to_string(id) + R"(,"content":")" + content + "\"" + mem + "}";
    }
    /// Pushes and lets the manager's flush announce it.
    void PushAndFlush(const std::string& channel, const std::string& messages) {
        Push(channel, messages);
        ChatMgr::Instance()->OnUpdate();
    }
    void SetSlgOpen(bool open) {
        // Changes only what the port answers and fires no event, so a strip already drawn has to
        // be refreshed before it can notice.
        season->open = open;
        ActivityMgrPort::Install(season);
    }
    static void LeaveAlliance() { SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0; }
    [[nodiscard]] eng::Text* Slot(size_t i) const { return strip->_txtMsgs.at(i).get(); }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    /// Sends the strip the swipe a finger moving from x `from` to x `to` makes.
    void Swipe(float from, float to) {
        // Only the two x positions matter: moving to a smaller x is a swipe to the left. The press
        // goes first, as with a real finger, since it clears the mark of an earlier drag.
        eng::PointerEventData e(nullptr);
        e.pressPosition = {from, 0};
        e.position = {to, 0};
        strip->OnPointerDown(e);
        strip->OnBeginDrag(e);
        strip->OnEndDrag(e);
    }

    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<Season> season = std::make_shared<Season>();
    LocalServerLogin net{h};
    StripHost* host = nullptr;
    UIHallMainLastChat* strip = nullptr;
};

TEST_F(UIHallMainLastChatTest, TwoMessagesInThreeSlotsPutTheNewestFirstAndHideTheLastSlot) {
    // The later message of the array, id 2, takes slot 0 and the earlier one moves down. The slot
    // with nothing to show is hidden, not left as an empty line.
    PushAndFlush(kWorld, "[" + Line(1, "Ann", "first") + "," + Line(2, "Bob", "second") + "]");
    EXPECT_EQ(Slot(0)->text(), "<color=yellow>Bob</color>:second");
    EXPECT_EQ(Slot(1)->text(), "<color=yellow>Ann</color>:first");
    EXPECT_TRUE(Shown(Slot(0)));
    EXPECT_TRUE(Shown(Slot(1)));
    EXPECT_FALSE(Shown(Slot(2)));
    EXPECT_TRUE(Shown(strip->_goWorld.get()));
    EXPECT_FALSE(Shown(strip->_goUnion.get()));
    EXPECT_FALSE(Shown(strip->_goSlg.get()));
    EXPECT_TRUE(Shown(strip->GameObject().FindChild("goNormalDeco")));
    EXPECT_FALSE(Shown(strip->GameObject().FindChild("goSlgDeco")));
}

TEST_F(UIHallMainLastChatTest, ASystemLineIsEmptyAndMarkupInTheNameOrTheBodyIsDefused) {
    // The system line keeps its place in slot 1 even though its text is empty. In the other one
    // angle brackets turn into square ones, "<b>Eve" into "[b]Eve", so the only markup left is the
    // colour tag the strip adds itself.
    PushAndFlush(kWorld, "[" + Line(1, "", "server notice") + "," + Line(2, "<b>Eve", "hi <b>all</b>") + "]");
    EXPECT_EQ(Slot(1)->text(), "") << "no sender: an empty line";
    EXPECT_EQ(Slot(0)->text(), "<color=yellow>[b]Eve</color>:hi [b]all[/b]");
}

TEST_F(UIHallMainLastChatTest, ALongBodyInANarrowSlotIsCutBelowTheRoomForTheEllipsisAndAFittingOneIsWhole) {
    for (size_t i = 0; i < 3; ++i) {
        // The widths have to be set before the push, because a line is cut for its slot when it is
        // first drawn and then kept.
        Slot(i)->rectTransform()->SetSizeDelta({200, 40});
    }
    const std::string body(300, 'w');
    PushAndFlush(kWorld, "[" + Line(1, "Ann", "short") + "," + Line(2, "Bob", body) + "]");
    const std::string cut = Slot(0)->text();
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    const float w = Slot(0)->rectTransform()->rect().width;
    // What was measured is the text without the three dots, colour tag included; the room for the
    // dots is taken off the slot's width instead.
    const std::string measured = cut.substr(0, cut.size() - 3);
    EXPECT_LE(Utility::GetTextLength(measured, Slot(0)), w - UIHallMainLastChat::kEllipsisRoom);
    // One more character would not have fitted the room: the cut is the longest that does.
    const std::string longer = measured + "w";
    EXPECT_GT(Utility::GetTextLength(longer, Slot(0)), w - UIHallMainLastChat::kEllipsisRoom);
    EXPECT_EQ(Slot(1)->text(), "<color=yellow>Ann</color>:short") << "fits: whole, nothing appended";
}

TEST_F(UIHallMainLastChatTest, ShorteningRemovesWholeCodePoints) {
    std::string body;
    for (int i = 0; i < 100; ++i) {
        body += "\xF0\x9F\x98\x80";  // a face: four bytes, wider than what a part of it measures
    }
    // The coloured name stands in front of the body and has to come through whole; the cut is
    // taken from the body's end.
    const std::string prefix = "<color=yellow>Ann</color>:";
    // Each width cuts at another place; a fresh message each time, since a line is cut once.
    int64_t id = 1;
    // Steps of 3 from 120 to 260 give 47 widths, narrow enough steps for the cut to fall at
    // different places within the row of faces.
    for (float width = 120; width <= 260; width += 3, ++id) {
        Slot(0)->rectTransform()->SetSizeDelta({width, 40});
        PushAndFlush(kWorld, "[" + Line(id, "Ann", body) + "]");
        const std::string cut = Slot(0)->text();
        ASSERT_GE(cut.size(), prefix.size() + 3) << width;
        // Taking off the prefix and the three dots leaves the kept part of the body. The body is
        // made of four-byte characters only, so a length that is no multiple of 4 would mean a
        // split one.
        const std::string kept = cut.substr(prefix.size(), cut.size() - prefix.size() - 3);
        EXPECT_EQ(kept.size() % 4, 0u) << "no part of a character at width " << width;
        // Makes sure the line was shortened at all; an uncut body would pass the check for whole
        // characters without proving anything.
        EXPECT_LT(kept.size(), body.size());
    }
}

// Each message is measured once: the line cached at its first slot's width is reused in a wider slot.
TEST_F(UIHallMainLastChatTest, ALineIsMeasuredOnceAtItsFirstSlotsWidth) {
    Slot(0)->rectTransform()->SetSizeDelta({200, 40});
    // The second slot is ten times as wide, so a line measured again there would keep more of its
    // 300 characters and differ from the first text.
    Slot(1)->rectTransform()->SetSizeDelta({2000, 40});
    PushAndFlush(kWorld, "[" + Line(1, "Ann", std::string(300, 'w')) + "]");
    const std::string first = Slot(0)->text();
    PushAndFlush(kWorld, "[" + Line(2, "Bob", "new") + "]");
    EXPECT_EQ(Slot(1)->text(), first) << "moved to the wide slot, still the narrow slot's line";
}

TEST_F(UIHallMainLastChatTest, TheBadgeCountsTheThreeChannelsAndCapsAt99) {
    struct Case {
        int world, alliance;
        bool shown;
        const char* text;
    };
    // The counts add up from case to case, because a refresh of the strip does not mark the
    // messages as seen: 60 + 39 gives 99, shown as it is, and one more gives 100, shown as "99+".
    // The last case has no text to compare, since its badge is hidden.
    const Case cases[] = {{60, 39, true, "99"}, {0, 1, true, "99+"}, {0, 0, false, nullptr}};
    int64_t next = 1;
    // Builds a JSON array of the wanted length. The ids go on counting across calls, so no message
    // repeats an earlier id.
    auto lines = [&](int count) {
        std::string out = "[";
        for (int i = 0; i < count; ++i) {
            out += std::string(i ? "," : "") + Line(next++, "Ann", "x");
        }
        return out + "]";
    };
    for (const Case& c : cases) {
        if (c.world) {
            Push(kWorld, lines(c.world));
        }
        if (c.alliance) {
            Push(kUnion, lines(c.alliance));
        }
        // Reading both channels with true marks them as seen, which brings the total from 100 to
        // 0.
        if (!c.shown) {
            (void)ChatMgr::Instance()->GetChatMessages(kWorld, true);
            (void)ChatMgr::Instance()->GetChatMessages(kUnion, true);
        }
        ChatMgr::Instance()->OnUpdate();
        // Refreshed directly as well, so the badge is up to date even in the case that pushes no
        // new message.
        strip->RefreshContent();
        EXPECT_EQ(Shown(strip->_goRed.get()), c.shown) << c.world << "+" << c.alliance;
        if (c.text) {
            EXPECT_EQ(strip->_txtRedCnt->text(), c.text);
        }
    }
}

TEST_F(UIHallMainLastChatTest, SwipesWalkTheGroupsAndTheWorldMapGroupFallsBackWhileItsModeIsClosed) {
    SetSlgOpen(true);
    strip->SetShowGroup(EChatGroupType::Slg);
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::Slg);
    EXPECT_TRUE(Shown(strip->GameObject().FindChild("goSlgDeco")));
    SetSlgOpen(false);
    // Closing the season sends the strip nothing; it finds out at this refresh and gives up the
    // world-map group.
    strip->RefreshContent();
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::World) << "closed: Slg falls back";
    EXPECT_TRUE(Shown(strip->_goWorld.get()));

    // Left goes to the next group in the order World, Union, Slg. With the season closed Union is
    // the last one, so the second swipe changes nothing.
    Swipe(300, 100);  // left
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::Union);
    Swipe(300, 100);
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::Union) << "the last group while the world map is closed";
    SetSlgOpen(true);
    Swipe(300, 100);
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::Slg);
    // No distance at all counts as a swipe to the right, so it leads back from Slg to Union.
    Swipe(100, 100);  // ends where it began: right
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::Union);
    Swipe(100, 300);
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::World);
    // World is the first group: a further swipe to the right stays there and does not wrap round
    // to the last.
    Swipe(100, 300);
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::World);
}

TEST_F(UIHallMainLastChatTest, TheAllianceGroupWithoutAnAllianceShowsTheNotice) {
    // The player's record is changed after the login, and choosing the group below makes the strip
    // read it again.
    LeaveAlliance();
    strip->SetShowGroup(EChatGroupType::Union);
    EXPECT_TRUE(Shown(strip->_txtEmpty.get()));
    EXPECT_EQ(strip->_txtEmpty->text(), LocalizationBridge::GetText("chatui_notice"));
    // Going to another group has to take the notice away, or it would lie over that group's
    // messages.
    strip->SetShowGroup(EChatGroupType::World);
    EXPECT_FALSE(Shown(strip->_txtEmpty.get()));
}

TEST_F(UIHallMainLastChatTest, ItRefreshesOnNewMessagesAndVersionsButNotOnReadsAndNotWhileHidden) {
    // The setup has already refreshed the strip, so the test counts from here and not from zero.
    const int64_t before = strip->RefreshCount();
    CEventManager::FireEvent(EventSender{}, CEvent::ChatMsgChange(kWorld, false));
    EXPECT_EQ(strip->RefreshCount(), before) << "msgChange false: no refresh";
    CEventManager::FireEvent(EventSender{}, CEvent::ChatMsgChange(kWorld, true));
    EXPECT_EQ(strip->RefreshCount(), before + 1) << "its own read inside the refresh does not refresh again";
    CEventManager::FireEvent(EventSender{}, CEvent::ChatMsgVersion(3));
    CEventManager::FireEvent(EventSender{}, CEvent::ActiveCenter(false));
    // Two more events since the last check, the version and the activity one, each worth a single
    // refresh.
    EXPECT_EQ(strip->RefreshCount(), before + 3);
    strip->GameObject().SetActive(false);
    CEventManager::FireEvent(EventSender{}, CEvent::ChatMsgVersion(4));
    // A hidden strip does not refresh on events. What it missed is made up for by the one refresh
    // that comes with showing it again.
    EXPECT_EQ(strip->RefreshCount(), before + 3);
    strip->GameObject().SetActive(true);
    EXPECT_EQ(strip->RefreshCount(), before + 4) << "each enable refreshes";
}

TEST_F(UIHallMainLastChatTest, ATapOpensTheChatOnTheGroupsTabAndATapAfterADragIsIgnored) {
    strip->SetShowGroup(EChatGroupType::Union);
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("goChat"));
    // The fake lists the open requests in order. The alliance group has to come out as tab index 1
    // in the window's context.
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at(0), "UIChat");
    ASSERT_TRUE(opened[0].context);
    EXPECT_EQ(opened[0].context->tabIndex, 1);

    // A press that became a drag: the release is no tap.
    ASSERT_TRUE(ui.Drag("goChat", {80, 0}));
    EXPECT_EQ(strip->ChatGroup(), EChatGroupType::World) << "the finger moved right: the previous group";
    EXPECT_EQ(dialogs->Of("open").size(), 1u);
    EXPECT_TRUE(strip->Dragged());
    // The click is sent by hand to show that the strip itself refuses it: the drag mark is still
    // set, and the number of opened windows stays at 1.
    eng::PointerEventData e(nullptr);
    strip->OnPointerClick(e);
    EXPECT_EQ(dialogs->Of("open").size(), 1u) << "the tap after a drag is ignored";
    strip->OnPointerDown(e);
    EXPECT_FALSE(strip->Dragged()) << "a new press clears the mark";
}

TEST_F(UIHallMainLastChatTest, TheTapOverrideReplacesTheChatWindowUntilTheNextDisable) {
    int calls = 0;
    // The override has to hold only until the strip is disabled. It refers to the local counter,
    // which makes it plain which of the two ways a tap went.
    strip->SetClickCallback([&] { ++calls; });
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("goChat"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialogs->Of("open").empty());
    // Hiding the strip drops the override, so the same tap now opens the chat window and the
    // counter stays at 1.
    Reenable();
    ASSERT_TRUE(ui.Click("goChat"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialogs->Of("open").size(), 1u);
}

}  // namespace
}  // namespace wendle::test
