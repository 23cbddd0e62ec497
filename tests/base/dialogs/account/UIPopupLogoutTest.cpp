// The account deletion pop-up: the notice's countdown, the typed phrase, the deletion request and its lost reply,
// and the cooling period's countdown, cancellation and closing.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/OnlineState.h"
#include "base/dialogs/account/UIPopupLogout.h"
#include "base/dialogs/vip/VipDialogFixture.h"
#include "engine/core/Engine.h"
#include "net/records/AccountRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Logout = std::tuple<bool, bool, bool, bool>;

// Follows the pop-up along its two ways in. Without a pending deletion it opens on the notice, and
// TypePhrase waits that out and fills in the confirmation, whose button sends the request. With
// PendingUntil called before the opening, it shows the cooling period instead. Both ways are
// judged by the requests sent and by Logouts, the list OnlineState keeps.
class UIPopupLogoutTest : public VipDialogTest {
protected:
    UIPopupLogoutTest() {
        // Keys without a text answer "T:" and the key. These three need real texts because the
        // tests read the number put in for #v1#, as in "read 10 s", and type the phrase.
        texts.texts.insert({{"account_delete_read", "read #v1# s"},
                            {"account_delete_cooldown", "left #v1#"},
                            {"system_notice_22", "DELETE"}});
    }
    /// The account waits for its deletion until `end` (server seconds).
    static void PendingUntil(int64_t end) {
        PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
        // The current server and the played record share id 1, which ties the deletion time to the
        // server the player is on.
        auto server = std::make_shared<CJsonServer>();
        server->id = 1;
        p.SetServerInfo(server);
        auto played = std::make_shared<CJsonPlayedInfo>();
        played->server_id = 1;
        played->unregister_at = end;
        p.AccountData->played_servers.InsertOrAssign(1, played);
    }
    static std::vector<Logout> Logouts() {
        OnlineState* s = OnlineState::Instance();
        // No OnlineState counts as no logout, so the polling conditions can call this at any
        // moment.
        return s ? s->Logouts() : std::vector<Logout>{};
    }
    UIPopupLogout* OpenLogout() { return Open<UIPopupLogout>(); }
    /// Goes from the notice to the confirmation and types `phrase`.
    void TypePhrase(const std::string& phrase) {
        // The OK button appears only after nine seconds and up to one refresh more; a click before
        // that would fail.
        h.RunFor(10);
        ASSERT_TRUE(ui.Click("btnOK"));
        ASSERT_TRUE(ui.Click("inputField"));
        ui.Type(phrase);
    }
    const Logout kLogout{false, true, false, false};
};

TEST_F(UIPopupLogoutTest, TheNoticeCountsDownTenToOneAndShowsOkAfterNineSeconds) {
    UIPopupLogout* dlg = OpenLogout();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->Cooling());
    EXPECT_FALSE(Shown("goConfirm"));
    EXPECT_FALSE(Shown("goCancel"));
    const double start = eng::Time::RealtimeSinceStartup();
    std::vector<std::string> seen;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            const std::string t = TextOf("txtConfirmTips");
            // A text stays for many frames, so only a change is noted, and only while the label is
            // visible.
            if (Shown("txtConfirmTips") && (seen.empty() || seen.back() != t)) {
                seen.push_back(t);
            }
            return Shown("btnOK");
        },
        1000, kDt));
    const double shownAt = eng::Time::RealtimeSinceStartup() - start;
    EXPECT_EQ(seen, (std::vector<std::string>{"read 10 s", "read 9 s", "read 8 s", "read 7 s", "read 6 s", "read 5 s",
                                              "read 4 s", "read 3 s", "read 2 s", "read 1 s"}));
    EXPECT_GT(shownAt, 9.0);
    // The button comes with the first refresh past nine seconds, seen at most one frame later.
    EXPECT_LE(shownAt, 9.0 + UIPopupLogout::kRefresh + kDt);
    EXPECT_FALSE(Shown("txtConfirmTips"));
}

TEST_F(UIPopupLogoutTest, TheNoticeHoldsAtMostThirtyKeys) {
    UIPopupLogout* dlg = OpenLogout();  // every key answers a text
    ASSERT_NE(dlg, nullptr);
    std::string expected;
    // Every numbered key has an answer here, so nothing but the cap of 30 can end the notice.
    for (int i = 1; i <= 30; ++i) {
        expected += "T:gameplay_notice_" + std::to_string(i) + "\n";
    }
    EXPECT_EQ(dlg->Notice(), expected);
}

TEST_F(UIPopupLogoutTest, OnlyTheExactPhraseAsksForTheDeletion) {
    struct Case {
        const char* typed;
        bool sent;
    };
    // Case and inner spaces count, outer spaces are trimmed. The accepted phrase comes last
    // because it leaves the dialog open and the screen locked.
    for (const Case c : {Case{"delete", false}, Case{"DEL ETE", false}, Case{"  DELETE  ", true}}) {
        SCOPED_TRACE(c.typed);
        UIPopupLogout* dlg = OpenLogout();
        ASSERT_NE(dlg, nullptr);
        TypePhrase(c.typed);
        ASSERT_TRUE(ui.Click("btnConfirm"));
        if (c.sent) {
            ASSERT_TRUE(net.Pump([&] { return net.Sent("auth.unregister") == 1; }));
            EXPECT_TRUE(UIScreenLock::IsLocked());
        } else {
            // Gives a wrongly sent request time to arrive before the count is taken as zero.
            h.RunFor(0.2);
            EXPECT_EQ(net.Sent("auth.unregister"), 0u);
            EXPECT_EQ(UIPopupTips::tips(), "T:account_delete_invalid_code");
            dlg->Dispose();
            h.RunFor(0.1);
        }
    }
}

TEST_F(UIPopupLogoutTest, ALostReplyFreesTheLockAndASecondTryLogsOut) {
    ASSERT_NE(OpenLogout(), nullptr);
    TypePhrase("DELETE");
    ASSERT_TRUE(ui.Click("btnConfirm"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("auth.unregister") == 1; }));
    ASSERT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(h.RunUntil([] { return !UIScreenLock::IsLocked(); }, 1000, kDt)) << "the time-out frees the lock";
    EXPECT_TRUE(Shown("goConfirm"));
    EXPECT_TRUE(Logouts().empty());
    // The confirmation still holds the phrase, so a second press is enough. The count of two at
    // the end shows that the dialog did not retry by itself.
    ASSERT_TRUE(ui.Click("btnConfirm"));
    ASSERT_TRUE(net.Pump([&] { return !Logouts().empty(); }));
    EXPECT_EQ(Logouts(), std::vector<Logout>{kLogout});
    EXPECT_EQ(net.Sent("auth.unregister"), 2u);
}

TEST_F(UIPopupLogoutTest, AnExpiredCoolingPeriodLogsOutAtTheFirstRefresh) {
    PendingUntil(Utility::GetServerTime() - 5);
    UIPopupLogout* dlg = OpenLogout();
    // The logout may already close the dialog while it opens, so a null pointer is accepted here.
    EXPECT_TRUE(dlg == nullptr || dlg->Cooling());
    EXPECT_EQ(Logouts(), std::vector<Logout>{kLogout});
    h.RunFor(1);
    EXPECT_EQ(Logouts().size(), 1u) << "one logout, not one per refresh";
}

// Unix times of about 1.7 billion lie between 2^30 and 2^31, where a float's 24 significant bits
// leave steps of 2^7 = 128.
TEST_F(UIPopupLogoutTest, ACoolingEndAHundredSecondsAheadLogsOutThen) {
    // A Unix time in a single-precision float moves in 128 s steps: the logout would come a minute or two off.
    PendingUntil(Utility::GetServerTime() + 100);
    UIPopupLogout* dlg = OpenLogout();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Cooling());
    const double start = eng::Time::RealtimeSinceStartup();
    EXPECT_EQ(TextOf("txtCancelTips").substr(0, 5), "left ");
    ASSERT_TRUE(h.RunUntil([] { return !Logouts().empty(); }, 120 * 64, kDt));
    // The end is noticed only at a refresh, hence the tolerance of one refresh.
    EXPECT_NEAR(eng::Time::RealtimeSinceStartup() - start, 100.0, UIPopupLogout::kRefresh);
}

TEST_F(UIPopupLogoutTest, ACancelledDeletionClosesWithoutLogoutAndClosingOtherwiseLogsOut) {
    PendingUntil(Utility::GetServerTime() + 3600);
    UIPopupLogout* dlg = OpenLogout();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnCancel"));
    // The dialog is looked up in the manager because dlg must not be used once it has closed.
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UIPopupLogout>() == nullptr; }));
    EXPECT_EQ(net.Sent("auth.cancelUnregister"), 1u);
    EXPECT_TRUE(Logouts().empty());

    ASSERT_NE(OpenLogout(), nullptr);
    ASSERT_TRUE(ui.Click("btnClose"));
    // The list was still empty after the cancellation, so this single entry comes from the close
    // button.
    EXPECT_EQ(Logouts(), std::vector<Logout>{kLogout});
}

}  // namespace
}  // namespace wendle::test
