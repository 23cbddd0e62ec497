// The confirmation dialogs: buttons and callbacks through clicks, replacement while shown, the
// prepared purchase and support variants, and the world map's dialog beside the shared one.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/PlatformBridge.h"
#include "config/items/JCItemData.gen.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeLaunchKF.h"
#include "support/ports/FakeSupport.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/SupportContact.h"
#include "ui/framework/UIPopupDialog.h"

namespace wendle::test {

/// Stands in for the month-card dialog that the offer opens by its registered name.
class UIMonthlyPassDialog final : public Probe {
public:
    // Hands out the address of a shared layer object; the caller does not own it.
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

namespace {

using B = EButtonType;

// The tests open the dialog through its static calls, wait with `ShownSoon`, read the labels with
// `Texts` and click by widget path. The dialog is one instance reached through `D()`, refilled by
// each open, so a pointer or a label read earlier may describe other content later.
class UIPopupDialogTest : public PopupTest {
protected:
    UIPopupDialogTest() {
        DialogRegistry::Register<UIMonthlyPassDialog, CGameUI>("Test/UIMonthlyPassDialog", true,
                                                               eng::WidgetTable({"btnClose"}));
    }
    // Null until the first open has loaded the dialog; after a close it still returns the hidden
    // instance.
    static UIPopupDialog* D() { return UIPopupDialog::Instance(); }
    static bool Shown() { return D() && D()->IsShow(); }
    bool ShownSoon() {
        return Until([] { return Shown(); });
    }
    // Joins title, description and both button labels with "|", so an empty second label leaves a
    // trailing "|", as in "T:tip|first|T:btn_buy|". It dereferences the instance without a check,
    // so call it only after the dialog has loaded.
    static std::string Texts() {
        return D()->txtTitle->text() + "|" + D()->txtDesc->text() + "|" + D()->txt0->text() + "|" + D()->txt1->text();
    }
    // Looks at the object's own flag and not at its parents', so a button inside a hidden row has
    // to be checked separately from the row.
    static bool Active(eng::SceneObject* o) { return o && o->ActiveSelf(); }

    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

// The third text belongs to `btn0` and the fourth to `btn1`. Each click must give exactly one
// callback, with the button's type, after the dialog has been hidden.
TEST_F(UIPopupDialogTest, EachButtonClosesTheDialogThenCallsBackWithItsType) {
    struct Case {
        const char* widget;
        B expected;
        int value;
    };
    for (const Case& c : {Case{"btn1", B::Button2, 2}, Case{"btn0", B::Button1, 1}, Case{"btnClose", B::None, 0}}) {
        SCOPED_TRACE(c.widget);
        std::vector<B> got;
        bool shownInCallback = true;
        UIPopupDialog::Open2("t", "c", "no", "yes", [&](B bt) {
            got.push_back(bt);
            shownInCallback = Shown();
        });
        ASSERT_TRUE(ShownSoon());
        EXPECT_EQ(Texts(), "t|c|no|yes");
        EXPECT_TRUE(Active(D()->btn0));
        EXPECT_TRUE(Active(D()->btn1));
        ASSERT_TRUE(ui.Click(std::string("UIPopupDialog/") + c.widget));
        // An assertion that stops the test, because the next line reads `got[0]`.
        ASSERT_EQ(got, std::vector<B>{c.expected});
        // Pins the numbers behind the names: 0 for the close button, 1 for the first button and 2
        // for the second.
        EXPECT_EQ(static_cast<int>(got[0]), c.value);
        EXPECT_FALSE(shownInCallback) << "the dialog closed before the callback";
    }
    // The other names are aliases of the two buttons, so a caller may compare with either name.
    EXPECT_EQ(B::Yes, B::Button2);
    EXPECT_EQ(B::OK, B::Button2);
    EXPECT_EQ(B::No, B::Button1);
    EXPECT_EQ(B::Cancel, B::Button1);
}

TEST_F(UIPopupDialogTest, AnOpenWhileShownReplacesTheContentAndTheEarlierCallbackNeverRuns) {
    int first = 0;
    std::vector<B> second;
    UIPopupDialog::Open2("t1", "c1", "a", "b", [&](B) { ++first; });
    ASSERT_TRUE(ShownSoon());
    // No frame is stepped before the checks that follow: on a dialog already shown, the new
    // content is in place when the call returns.
    UIPopupDialog::Open1("t2", "c2", "ok", [&](B bt) { second.push_back(bt); });
    EXPECT_EQ(D()->txtTitle->text(), "t2");
    EXPECT_EQ(D()->txtDesc->text(), "c2");
    EXPECT_EQ(D()->txt0->text(), "ok");
    EXPECT_TRUE(Active(D()->btn0));
    EXPECT_FALSE(Active(D()->btn1)) << "one button";
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    // The replaced callback gets nothing at all, not even `None`.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, std::vector<B>{B::Button1});

    // From here the dialog is hidden but loaded, and it is opened without any button.
    UIPopupDialog::Open0("t3", "c3", nullptr);
    ASSERT_TRUE(ShownSoon());
    EXPECT_FALSE(Active(D()->goBtnContainer)) << "no button row";
    EXPECT_FALSE(Active(D()->btn0));
    ASSERT_TRUE(ui.Click("UIPopupDialog/btnClose")) << "a null callback only closes";
    EXPECT_FALSE(Shown());
    // Five registered instances or one would look the same on screen, so the instances are counted
    // by name after three opens.
    int dialogsOfClass = 0;
    // Inside this loop `ui` is a dialog and hides the fixture's click driver of the same name.
    for (CGameUI* ui : mgr->Registered()) {
        dialogsOfClass += ui->Name() == "UIPopupDialog" ? 1 : 0;
    }
    EXPECT_EQ(dialogsOfClass, 1) << "one dialog, refilled";
}

// This works because the dialog hides itself before it calls back; hiding it afterwards would
// close the one the callback has just opened.
TEST_F(UIPopupDialogTest, ACallbackMayOpenTheDialogAgain) {
    std::vector<B> again;
    UIPopupDialog::Open1("t", "c", "next",
                         [&](B) { UIPopupDialog::Open1("t2", "c2", "done", [&](B bt) { again.push_back(bt); }); });
    ASSERT_TRUE(ShownSoon());
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    // No wait is needed here: the dialog is already loaded, so the open made inside the callback
    // shows it at once.
    ASSERT_TRUE(Shown());
    EXPECT_EQ(D()->txtTitle->text(), "t2");
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    EXPECT_EQ(again, std::vector<B>{B::Button1});
    EXPECT_FALSE(Shown());
}

// Closing does not drop the callback: the first `ClosePop` hides the dialog and reports `None`,
// and the second, on the hidden dialog, reports `None` again. A callback given to this dialog must
// therefore tolerate more than one call.
TEST_F(UIPopupDialogTest, ClosePopOfAHiddenDialogStillCallsBackWithNone) {
    std::vector<B> got;
    UIPopupDialog::ClosePop();  // nothing loaded: nothing happens
    UIPopupDialog::Open1("t", "c", "ok", [&](B bt) { got.push_back(bt); });
    ASSERT_TRUE(ShownSoon());
    UIPopupDialog::ClosePop();
    EXPECT_FALSE(Shown());
    UIPopupDialog::ClosePop();
    EXPECT_EQ(got, (std::vector<B>{B::None, B::None}));
}

// Sets just the type and an id; the other fields keep their defaults.
JCItemData OfKind(EType kind) {
    JCItemData item;
    item.type = static_cast<int32_t>(kind);
    item.id = 1;
    return item;
}

TEST_F(UIPopupDialogTest, TheCreditsOfferLabelsItsButtonByTheMissingItem) {
    // The label of the credits fills "{0}" in the other two texts, giving "Not enough Gems" and
    // "Buy Gems". `btn_recharge` is left out of the table, so it comes back as "T:btn_recharge"
    // and the two button labels are easy to tell apart.
    texts.texts = {{"credits_label", "Gems"}, {"no_credits_to_pay", "Not enough {0}"}, {"btn_buy_credits", "Buy {0}"}};
    struct Case {
        const char* what;
        std::optional<JCItemData> item;
        std::string button;
    };
    // A ticket or either kind of credits leads to the recharge label; a resource is treated like
    // no item at all.
    const Case cases[] = {
        {"no item", std::nullopt, "Buy Gems"},
        {"a ticket", OfKind(EType::TYPE_TICKET), "T:btn_recharge"},
        {"credits", OfKind(EType::TYPE_CREDIT), "T:btn_recharge"},
        {"changeable credits", OfKind(EType::TYPE_CHANGE_CREDIT), "T:btn_recharge"},
        {"a resource", OfKind(EType::TYPE_R1), "Buy Gems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<B> got;
        // The pointer refers into `cases`, which outlives the dialog's use of it here; a missing
        // item is passed as null.
        UIPopupDialog::ShowBuyCredits([&](B bt) { got.push_back(bt); }, c.item ? &*c.item : nullptr);
        ASSERT_TRUE(ShownSoon());
        EXPECT_EQ(D()->txtTitle->text(), "T:tip");
        EXPECT_EQ(D()->txtDesc->text(), "Not enough Gems");
        EXPECT_EQ(D()->txt0->text(), c.button);
        ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
        EXPECT_EQ(got, std::vector<B>{B::Button1});
    }
}

// A null callback stands for the default action: the first button opens the charge page, while the
// close button opens nothing.
TEST_F(UIPopupDialogTest, TheTicketOfferWithoutACallbackOpensTheChargePageOnItsTicketTab) {
    UIPopupDialog::ShowBuyTicket(nullptr);
    ASSERT_TRUE(ShownSoon());
    EXPECT_EQ(Texts(), "T:tip|T:recharge_text_5|T:btn_ok|");
    ASSERT_TRUE(ui.Click("UIPopupDialog/btnClose"));
    EXPECT_TRUE(dialogs->Of("open").empty()) << "the close button opens nothing";
    UIPopupDialog::ShowBuyTicket(nullptr);
    ASSERT_TRUE(ShownSoon());
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    // The first offer was dismissed with the close button, so the single recorded call must come
    // from the second.
    const std::vector<FakeDialogs::Call> opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts, std::vector<std::string>{"UICharge"});
    // Checked first because the next line dereferences the context.
    ASSERT_TRUE(opened[0].context);
    EXPECT_EQ(opened[0].context->tabIndex, 1);
}

// The table is changed between two offers, and the second offer must still show the first text.
// The test also needs the cache to be empty when it starts, or the first offer would not read
// "first".
TEST_F(UIPopupDialogTest, TheMonthCardOfferOpensItsDialogAndKeepsTheTextsItLookedUpFirst) {
    texts.texts = {{"monthcardtips4", "first"}};
    UIPopupDialog::ShowBuyMonthCard(nullptr);
    ASSERT_TRUE(ShownSoon());
    EXPECT_EQ(Texts(), "T:tip|first|T:btn_buy|");
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIMonthlyPassDialog>() && mgr->Get<UIMonthlyPassDialog>()->IsShow(); }));
    texts.texts = {{"monthcardtips4", "second"}};
    UIPopupDialog::ShowBuyMonthCard(nullptr);
    ASSERT_TRUE(ShownSoon());
    EXPECT_EQ(D()->txtDesc->text(), "first") << "the texts of the first offer are reused";
    EXPECT_EQ(UIPopupDialog::cachedTexts()._buyMonthCardContent, "first");
}

/// The support entry by channel.
struct FbCase {
    const char* channel;
    bool helpScreen;      ///< the support screen opens, no dialog
    const char* content;  ///< otherwise the dialog's text
};
// Test names and failure lines show the channel, not the case's bytes.
void PrintTo(const FbCase& c, std::ostream* os) { *os << c.channel; }

// Adds a channel case to the fixture above, so each case runs with a fresh set of fakes and the
// same helpers.
class UIPopupDialogFbTest : public UIPopupDialogTest, public ::testing::WithParamInterface<FbCase> {};

TEST_P(UIPopupDialogFbTest, TheSupportEntryFollowsTheChannel) {
    const FbCase& c = GetParam();
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    // The channel comes from the host's answer, so the answers are set before `ShowFB` asks.
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string(c.channel)));
    host->Respond("getImei", eng::HostResult::Ok(std::string("imei-1")));
    auto support = FakeSupport::Install();
    auto kf = FakeLaunchKF::Install();
    // The contact details are shared state that the dialog's text draws on: one channel shows the
    // second value, another the first, and a third shows neither.
    SupportContact::Get() = {"12345", "help@example.org"};
    PlatformBridge* bridge = PlatformBridge::Instance();
    // Support is reported as initialised before the entry is opened, for every channel alike, so
    // the cases differ only in their channel.
    bridge->_OnSupportInit("true");
    ASSERT_FALSE(bridge->IsVostra()) << "this build names no distributor channel";
    UIPopupDialog::ShowFB();
    h.RunFrames(5, kDt);
    EXPECT_EQ(kf->sent, 0);
    if (c.helpScreen) {
        EXPECT_EQ(support->shown, std::vector<std::string>{"E001"});
        EXPECT_FALSE(Shown());
        // With the support screen no dialog was opened, so the label checks below have nothing to
        // read.
        return;
    }
    EXPECT_TRUE(support->shown.empty());
    ASSERT_TRUE(Shown());
    // The expected text is the title, the channel's description and one button; the empty last
    // field is the unused second label.
    EXPECT_EQ(Texts(), std::string("T:faq_title|") + c.content + "|T:btn_ok|");
}

// The last argument names each test after its channel, for example "oppo"; GoogleTest needs these
// names to be unique and made of letters, digits or underscores, so a new channel has to fit that.
INSTANTIATE_TEST_SUITE_P(Channels, UIPopupDialogFbTest,
                         ::testing::Values(FbCase{"google", true, ""}, FbCase{"googleru", true, ""},
                                           FbCase{"iosglobal", true, ""},
                                           FbCase{"oppo", false, "T:faq_desc:help@example.org"},
                                           FbCase{"xiaomi", false, "T:faq_desc"},
                                           FbCase{"tov", false, "T:faq_descQQ:12345"}),
                         [](const auto& info) { return std::string(info.param.channel); });

}  // namespace
}  // namespace wendle::test
