// The one-text dialogs against the local server: the invitation's blanks rule, its refusal code and success; the
// board message to the alliance shown; the join password's empty refusal, the join it sends and its silence in logs.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/dialogs/AllianceDialogFixture.h"
#include "alliance/ui/dialogs/UIAllianceEnterPwd.h"
#include "alliance/ui/dialogs/UIAllianceInvite.h"
#include "alliance/ui/dialogs/UIAllianceMessageSend.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

class UIAllianceInviteTest : public AllianceDialogTest {
protected:
    /// Types `text` and presses the send button.
    void Send(UIAllianceInvite& dialog, const std::string& text) {
        dialog._inputMsg->SetText(text);
        Press(dialog.GameObject().GetComponent<UILink>()->Get<eng::Button>("btnSend"));
    }
    bool TipIs(const std::string& text) {
        return Wait([&] { return UIPopupTips::tips() == text; });
    }
};

TEST_F(UIAllianceInviteTest, AnInvitationOfBlanksIsRefusedARefusalCodeKeepsTheDialogAndSuccessClosesIt) {
    auto* dialog = OpenShown<UIAllianceInvite>("UIAllianceInvite");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_inputMsg->text(), "T:union_inivite_txt");
    EXPECT_EQ(dialog->GetLayer(), &CUILayer::DIALOGUE_WINDOW);

    Send(*dialog, "   ");
    EXPECT_TRUE(TipIs("T:chat_null"));
    EXPECT_EQ(net.Sent("union.InviteMember"), 0u);

    // The server's 4032 has a text of its own; the dialog stays for another try.
    Send(*dialog, " join us ");
    ASSERT_TRUE(TipIs("T:error_tips_6004"));
    EXPECT_EQ(net.Body("union.InviteMember"), R"({"message":" join us "})");
    EXPECT_TRUE(dialog->IsShow());

    Send(*dialog, " join us ");
    ASSERT_TRUE(TipIs("T:union_inivited"));
    EXPECT_FALSE(ShownDialog("UIAllianceInvite"));
}

TEST_F(UIAllianceInviteTest, ABoardMessageOfBlanksGoesToTheShownAllianceAndItsSuccessClosesTheDialog) {
    UIAllianceOpenParam other;
    other.allianceID = 31;
    other.allianceName = "ab one";
    auto* dialog = OpenShown<UIAllianceMessageSend>("UIAllianceMessageSend", other);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_inputMsg->text(), "");

    Send(*dialog, "");
    EXPECT_TRUE(TipIs("T:chat_null"));
    EXPECT_EQ(net.Sent("union.Message"), 0u);

    Send(*dialog, "  ");
    ASSERT_TRUE(Wait([&] { return !ShownDialog("UIAllianceMessageSend"); }));
    EXPECT_EQ(net.Body("union.Message"), R"({"union_id":31,"union_name":"ab one","message":"  "})");
}

TEST_F(UIAllianceInviteTest, ThePasswordDialogRefusesAnEmptyTextSendsTheJoinClosesAtOnceAndLogsNoPassword) {
    UIAllianceOpenParam target;
    target.allianceID = 901;
    target.allianceName = "Ab Wolves";
    auto* dialog = OpenShown<UIAllianceEnterPwd>("UIAllianceEnterPwd", target);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetLayer(), &CUILayer::SUB_WINDOW);
    EXPECT_EQ(dialog->_inputMsg->text(), "");

    Send(*dialog, "");
    EXPECT_TRUE(TipIs("T:union_password_empty_tip"));
    EXPECT_EQ(net.Sent("union.Join"), 0u);

    eng::test::LogCapture log;
    Send(*dialog, "pw1");
    EXPECT_FALSE(dialog->IsShow());
    // The server refuses this password: its code's tip, and the player stays where he was.
    ASSERT_TRUE(Settled("union.Join"));
    EXPECT_EQ(net.Body("union.Join"), R"({"union_id":901,"union_name":"Ab Wolves","password":"pw1"})");
    for (const auto& [type, line] : log.Messages()) {
        EXPECT_EQ(line.find("pw1"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace wendle::test
