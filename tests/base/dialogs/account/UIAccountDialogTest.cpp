// The account dialog: the name input's rules, the rename's checks, fee and reply against the local server, and the
// guest bind's retries with its ticket kept out of the log.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/PlatformBridge.h"
#include "base/dialogs/account/UIAccountDialog.h"
#include "base/dialogs/vip/VipDialogFixture.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

// Drives the dialog by simulated clicks and typing, then judges it by what reached the local
// server, the fake host and the recorded pop-ups. TypeName leads from the open dialog to its
// input, btnMoney sends the rename, and Settle is given the number of requests expected so far.
// Binding starts at the host instead: the button asks it to log in, and the requests follow the
// login event the test fires. Widgets are found by name, so a dialog must be open before Input or
// TypeName is used.
class UIAccountDialogTest : public VipDialogTest {
protected:
    UIAccountDialog* OpenAccount() { return Open<UIAccountDialog>(); }
    static PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }
    eng::InputField* Input() const { return Named("inputField")->GetComponent<eng::InputField>(); }
    /// Opens the editor and types `name` into the input.
    void TypeName(const std::string& name) {
        ASSERT_TRUE(ui.Click("btnChangeName"));
        // ui.Type names no widget, so the input has to be clicked first to receive the text.
        ASSERT_TRUE(ui.Click("inputField"));
        ui.Type(name);
    }
    // Copies the matching calls in recorded order, so an index counts calls of this method alone.
    // The copy does not grow: ask again after each step.
    [[nodiscard]] std::vector<eng::FakeHost::Call> CallsOf(std::string_view method) const {
        std::vector<eng::FakeHost::Call> out;
        for (const auto& c : net.host->Calls()) {
            if (c.method == method) {
                out.push_back(c);
            }
        }
        return out;
    }
};

TEST(UIAccountDialogInputTest, SpacesAndEmojiGoAndTheNameIsCutAtWidthSixteen) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A one-byte letter counts one and the two-byte letter C3 84 counts two. Nine of those make
    // 18, so the ninth goes; "ab" and seven of them make 2 + 14 = 16, which leaves no room for
    // "xyz".
    const Case cases[] = {
        {" New Name ", "NewName"},
        {"A\tB\nC", "ABC"},
        {"Ace\xF0\x9F\x98\x80King", "AceKing"},         // an emoji
        {"Sun\xE2\x98\x80", "Sun"},                     // a sign in the emoji range
        {"abcdefghijklmnopqrstu", "abcdefghijklmnop"},  // 16 one-byte characters
        {"\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",
         "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"},  // 8 two-wide characters
        {"ab\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84xyz",
         "ab\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIAccountDialog::CleanInput(c.typed), c.kept) << c.typed;
    }
}

TEST_F(UIAccountDialogTest, EachDialogIsRegisteredUnderTheNameItIsOpenedBy) {
    for (const char* name : {"UIAccountDialog", "UIPopupLogout", "UISettingDialog", "UIVIPNewDialog",
                             "UIVIPNewDialogActive", "UIVIPDailyDialog"}) {
        const eng::TypeInfo* type = DialogRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_FALSE(DialogRegistry::Widgets(*type).empty()) << name;
    }
}

// The input is read with no button pressed after the typing, so the cleaning must happen on the
// change itself and not when the name is sent.
TEST_F(UIAccountDialogTest, TypedTextIsCleanedAtOnce) {
    ASSERT_NE(OpenAccount(), nullptr);
    TypeName(" New \xF0\x9F\x98\x80Name ");
    EXPECT_EQ(Input()->text(), "NewName");
}

TEST_F(UIAccountDialogTest, TheRenameChecksComeInOrder) {
    Registered<JCNormal>(R"({"normal":{"changenamecost":[{"type":61,"id":0,"number":500}]}})");
    struct Case {
        const char* name;  // the player's name before
        const char* typed;
        int64_t credits;
        const char* tip;  // "" for none
        size_t sent;
        int32_t fee;
    };
    // Digits are refused whatever the fee, and retyping the present name sends nothing. Of the
    // paid renames, 100 credits fall short of the fee of 500, while exactly 500 are enough.
    const Case cases[] = {
        {"Hero", "12345", 1000, "T:system_tips_30", 0, 500},
        {"Hero", "Hero", 1000, "", 0, 500},
        {"Hero", "Knight", 100, "T:error_tips_1004", 0, 500},
        {"5001", "12345", 0, "T:system_tips_30", 0, 0},  // free, but digits are refused all the same
        {"5001", "Knight", 0, "", 1, 0},                 // a name never chosen renames for free
        {"Hero", "Knight", 500, "", 1, 500},
    };
    // The server counts requests over the whole test, so the rows' own counts are summed: Settle
    // gets 0, 0, 0, 0, 1 and 2.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.typed);
        // The fifth row's accepted rename makes the player "Knight". Without this reset the sixth
        // row would type the name already held and send nothing.
        Player().SetUserName(c.name);
        bag->owned[EType::TYPE_CREDIT] = c.credits;
        UIAccountDialog* dlg = OpenAccount();
        ASSERT_NE(dlg, nullptr);
        TypeName(c.typed);
        EXPECT_EQ(dlg->FeeCnt(), c.fee);
        EXPECT_EQ(TextOf("txtMoneyText"), c.fee == 0 ? "0" : "500");
        const std::string tipBefore = UIPopupTips::tips();
        ASSERT_TRUE(ui.Click("btnMoney"));
        sent += c.sent;
        ASSERT_TRUE(Settle("game.changeName", sent));
        if (*c.tip) {
            EXPECT_EQ(UIPopupTips::tips(), c.tip);
        }
        // The next row opens the same dialog type again, so this one is disposed of and given a
        // few frames to go.
        dlg->Dispose();
        h.RunFor(0.1);
    }
}

// The input changes between the click and the reply. Storing the input's text on the reply would
// make the player "Other"; the name that was sent has to win, in the player data and on the label.
TEST_F(UIAccountDialogTest, AcceptedRenameStoresTheSentNameAndTellsTheHost) {
    ASSERT_NE(OpenAccount(), nullptr);
    TypeName(" New Name ");
    ASSERT_TRUE(ui.Click("btnMoney"));
    Input()->SetText("Other");  // typed on while the reply is on its way
    ASSERT_TRUE(Settle("game.changeName", 1));
    EXPECT_EQ(net.Body("game.changeName"), R"({"nickName":"NewName"})");
    EXPECT_EQ(Player().UserName(), "NewName");
    EXPECT_EQ(TextOf("txtPlayer"), "NewName");
    EXPECT_FALSE(UIScreenLock::IsLocked());
    std::vector<std::string> events;
    // The host may get other custom events too, so the name is searched for among all first
    // arguments instead of at a fixed place.
    for (const auto& c : CallsOf("addCustomEvent")) {
        events.push_back(std::get<std::string>(c.args.at(0)));
    }
    EXPECT_NE(std::find(events.begin(), events.end(), "changeName"), events.end());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "T:system_tips_28");
}

TEST_F(UIAccountDialogTest, TheSwitchOpensTheUserCentreWhenTheHostHasOneAndTheOtherButtonsOpenByName) {
    net.host->Respond("hasUserCenter", eng::HostResult::Ok(true));
    net.host->Respond("showUserCenter", eng::HostResult::Ok());
    ASSERT_NE(OpenAccount(), nullptr);
    EXPECT_FALSE(Shown("btnBindAccount")) << "no guest";
    ASSERT_TRUE(ui.Click("btnChangeAccount"));
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    EXPECT_EQ(dialogs->Of("open2")[0].texts,
              (std::vector<std::string>{"T:account_change_account", "T:account_change_account_desc", "T:btn_cancel",
                                        "T:btn_ok"}));
    ASSERT_TRUE(dialogs->Press(1));
    EXPECT_TRUE(CallsOf("showUserCenter").empty()) << "only the second button acts";
    // The first press answered the question, so it has to be asked again before the second button
    // can be tried.
    ASSERT_TRUE(ui.Click("btnChangeAccount"));
    ASSERT_TRUE(dialogs->Press(2));
    EXPECT_EQ(CallsOf("showUserCenter").size(), 1u);
    ASSERT_TRUE(ui.Click("btnChangeServer"));
    ASSERT_TRUE(ui.Click("btnLogouteAccount"));
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].texts[0], "UIChangeServer");
    EXPECT_EQ(opened[1].texts[0], "UIPopupLogout");
    EXPECT_TRUE(opened[0].needwait && opened[1].needwait);
}

// The channel is the only difference from the base class, and it decides whether btnBindAccount is
// shown.
class UIAccountDialogGuestTest : public UIAccountDialogTest {
protected:
    [[nodiscard]] const char* Channel() const override { return "google,AB"; }  // plays as a guest
};

TEST_F(UIAccountDialogGuestTest, TwoLostBindRepliesAreRetriedHalfASecondApartAndTheThirdBinds) {
    net.host->Respond("doLogin", eng::HostResult::Ok());
    std::vector<std::string> lines;
    // The listener is added before the dialog opens, so opening, login and retries are all
    // covered. It is declared after the vector it writes to and is therefore destroyed first.
    eng::Subscription tap =
        eng::Logger::AddListener([&](eng::LogType, std::string_view line) { lines.emplace_back(line); });
    UIAccountDialog* dlg = OpenAccount();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Shown("btnBindAccount"));
    ASSERT_TRUE(ui.Click("btnBindAccount"));
    ASSERT_EQ(CallsOf("doLogin").size(), 1u);
    EXPECT_TRUE(std::get<bool>(CallsOf("doLogin")[0].args.at(1))) << "the host logs in in bind mode";
    constexpr const char* kTicket = "TICKET-7f3a";
    // The fake doLogin only returns Ok, so the test fires the login result itself. The ticket is a
    // distinctive text that can be searched for in the log afterwards.
    CEventManager::FireEvent(EventSender(), CEvent::SDKLogin{eSDKLoginResult::Success, kTicket});
    std::vector<double> sentAt;
    const double start = eng::Time::RealtimeSinceStartup();
    // The lost replies come back as time-outs of the virtual clock: frames wait only briefly for the network.
    ASSERT_TRUE(eng::test::PumpUntil(
        h,
        [&] {
            // Runs on each poll and notes one time whenever the request count has passed the
            // number of times noted. Attempts lie seconds apart, so none is missed.
            if (net.Sent("game.guestBindAccount") > sentAt.size()) {
                sentAt.push_back(eng::Time::RealtimeSinceStartup() - start);
            }
            return !dlg->Binding();
        },
        3000, 0.005));
    ASSERT_EQ(sentAt.size(), 3u);
    EXPECT_EQ(net.Sent("game.guestBindAccount"), 3u) << "no attempt after the bind";
    const double timeOut = 5;  // the request time-out of a lost reply
    // The pause starts only once the lost request has timed out, so both add up: with a pause of
    // 0.5 s the attempts are 5.5 s apart. The 0.1 s allows for frame steps.
    EXPECT_NEAR(sentAt[1] - sentAt[0], timeOut + UIAccountDialog::kBindRetrySeconds, 0.1);
    EXPECT_NEAR(sentAt[2] - sentAt[1], timeOut + UIAccountDialog::kBindRetrySeconds, 0.1);
    EXPECT_EQ(Messages().back(), "T:bind_account_success");
    EXPECT_FALSE(Shown("btnBindAccount"));
    ASSERT_EQ(CallsOf("doLogin").size(), 2u) << "the host hears of the bind";
    EXPECT_EQ(std::get<int64_t>(CallsOf("doLogin")[1].args.at(0)), 999);
    EXPECT_FALSE(UIScreenLock::IsLocked());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kTicket), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace wendle::test
