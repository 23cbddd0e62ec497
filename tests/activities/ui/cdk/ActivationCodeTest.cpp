// Gift codes, dialog and page: what each sends for a typed text, and the reply's tip, close or silence.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/cdk/UIActActivationCode.h"
#include "activities/ui/cdk/UIActivationCodeDialog.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "net/GameConnector.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// The tests type a code into the `ActivationCodeCore` that the dialog and the page each hold,
// press the claim button and let the local server answer. What is then checked is the request
// bodies the server received and the last tip shown. Both forms use the same field, button and
// message, so the tests differ in how each form treats blanks, an empty text and its own text
// after a success.
class ActivationCodeTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // The expected tips are built from these entries: the two labels give "Gold x5, Gem x2",
        // and the code 1234 picks "code refused".
        texts.texts = {{"r1_label", "Gold"}, {"r2_label", "Gem"}, {"error_tips_1234", "code refused"}};
        ASSERT_TRUE(net.Start("activity-center.json"));
        ASSERT_TRUE(net.LogIn());
    }

    UIActivationCodeDialog* OpenDialog() { return Open<UIActivationCodeDialog>(); }
    // The page is reached through the center: 20001 is the one feature of the one class, so it is
    // chosen without a click. The result is null if the wait runs out.
    UIActActivationCode* OpenPage() {
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActActivationCode"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return Page() != nullptr; });
        return Page();
    }
    UIActActivationCode* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActActivationCode*>(center->FunAttachs().at(20001).get());
    }
    /// Types `code` into the form's field and presses "btnClaim".
    void Claim(ActivationCodeCore& core, const std::string& code) {
        core._inputField->SetText(code);
        ASSERT_TRUE(ui.Click("btnClaim"));
    }
    /// Waits until the claim in flight has its reply or time-out.
    bool Settled() {
        // This also holds after a time-out, so callers check the tip to learn the outcome.
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.cdkExchange"); });
    }
    /// The code of each claim the server received.
    std::vector<std::string> Codes() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < net.Sent("game.cdkExchange"); ++i) {
            out.push_back(net.Body("game.cdkExchange", i));
        }
        return out;
    }

    LocalServerLogin net{h};
};

TEST_F(ActivationCodeTest, TheDialogSendsTheTextAsTypedEvenEmptyAndASuccessShowsTheRewardsAndClosesIt) {
    UIActivationCodeDialog* dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    // The capture starts before the claim, so lines written while sending are checked too.
    eng::test::LogCapture log;
    Claim(dlg->Core(), " AB ");
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "Gold x5, Gem x2"; }));
    EXPECT_EQ(UIPopupTips::color(), UIPopupTips::kRewardColor);
    EXPECT_FALSE(dlg->IsShow()) << "a success closes the dialog";
    for (const auto& [type, line] : log.Messages()) {
        EXPECT_EQ(line.find("AB"), std::string::npos) << "the code is never logged: " << line;
    }

    dlg = OpenDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Core().InputStr(), "") << "each showing empties the text";
    EXPECT_EQ(dlg->Core()._inputField->text(), "");
    // Pressed without `Claim`, which would set the text itself and hide a leftover from the first
    // showing.
    ASSERT_TRUE(ui.Click("btnClaim"));
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "code refused"; })) << "an error shows its tip";
    EXPECT_TRUE(dlg->IsShow());
    EXPECT_EQ(Codes(), (std::vector<std::string>{R"({"code":" AB "})", R"({"code":""})"}));
}

TEST_F(ActivationCodeTest, ThePageTrimsSendsNothingForAnEmptyTextKeepsItsTextAfterASuccessAndATimeOutShowsNothing) {
    UIActActivationCode* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Click("btnClaim"));
    h.RunFrames(3);
    EXPECT_EQ(net.Sent("game.cdkExchange"), 0u) << "an empty text sends nothing";

    // U+3000 is the ideographic space, so trimming has to cover more than ASCII blanks.
    Claim(page->Core(), " AB\u3000");
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "Gold x5, Gem x2"; }));
    EXPECT_EQ(page->Core()._inputField->text(), " AB\u3000") << "the field keeps what was typed";
    EXPECT_TRUE(page->GameObject().ActiveSelf());

    // Unlike the untouched field above, two blanks pass the check for an empty text, and trimming
    // then leaves "".
    Claim(page->Core(), "  ");  // white space only: sent as the empty code, refused
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "code refused"; }));

    // The marker replaces "code refused", so a tip raised by the time-out would be noticed.
    UIPopupTips::Show("-");
    Claim(page->Core(), "CD");  // dropped by the server: the time-out shows nothing
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.cdkExchange") == 3u; })) << "the server got the third claim";
    // With no reply coming, the wait can end only by the time-out.
    ASSERT_TRUE(
        h.RunUntil([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.cdkExchange"); }, 100, 0.1));
    h.RunFrames(5);
    EXPECT_EQ(UIPopupTips::tips(), "-") << "no tip after a time-out";
    EXPECT_EQ(Codes(), (std::vector<std::string>{R"({"code":"AB"})", R"({"code":""})", R"({"code":"CD"})"}));
}

}  // namespace
}  // namespace wendle::test
