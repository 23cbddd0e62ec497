// The chat message cell: the system, own and other faces, the badges, the time, the refill rule, the action
// buttons by content type, the battle-share card and the static click hook.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/chat/ChatFixture.h"
#include "base/dialogs/chat/ChatShareCard.h"
#include "base/dialogs/chat/UIChatShareCom.h"
#include "battle/session/BattleMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/design/AnyRef.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

constexpr int64_t kSelf = 10001;  // the player's own id in the chat scenario

// Reads the object's own active flag, so an inactive parent goes unnoticed. A null component or
// object counts as not shown, which lets the tests pass optional parts straight in.
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

/// A report's arguments: side, server, name, badge, alliance, damage, stars, reward and, with `path`, the replay.
std::vector<std::string> Share(const std::string& stars = "2", const char* path = nullptr) {
    // Tests below overwrite entries by position: 0 is the side, 3 the badge and 6 the stars.
    // Without a path the list has exactly eight entries; a path becomes the ninth.
    std::vector<std::string> a = {"1", "7", "Rival", "4", "Red Foxes", "87", stars, "+300"};
    if (path) {
        a.emplace_back(path);
    }
    return a;
}

// Tests one cell, made afresh for each test, by filling it with messages built in memory and
// reading its widgets. The fixture gives its messages the same id 1, yet filling one after another
// has to redraw the cell, so the cell cannot tell messages apart by id alone.
class UIChatMessageItemTest : public ChatTest {
protected:
    void SetUp() override {
        cell = MakeCell();
        // A fatal failure here keeps the test body from running, which would otherwise dereference
        // a null cell.
        ASSERT_NE(cell, nullptr);
    }
    void Fill(const std::shared_ptr<CJsonChatMessage>& m) { cell->SetFillParam(AnyRef(m), 0); }

    UIChatMessageItem* cell = nullptr;
};

TEST_F(UIChatMessageItemTest, TheSystemOwnAndOtherFacesDifferInNameBubbleAndRichText) {
    struct Case {
        const char* what;
        std::shared_ptr<CJsonPlayerBase> mem;
        int32_t type;
        const char* name;
        bool bubble;
        bool richText;
    };
    // The bubble is gone for both notice rows (types 7 and 8) and for the player's own line, while
    // rich text is on only where there is no sender. The tagged name in the fourth row has to
    // reach the text unchanged: its markup is kept from acting by the switched-off rich text, not
    // by escaping.
    const std::vector<Case> cases = {
        {"system", nullptr, 0, "T:chat_system", true, true},
        {"system notice", nullptr, 7, "T:chat_system", false, true},
        {"own", Sender(kSelf, "Tester"), 0, "T:chatui_me", false, false},
        {"other", Sender(20002, "<b>Rival</b>"), 0, "<b>Rival</b>", true, false},
        {"other notice", Sender(20002, "Rival"), 8, "Rival", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From type 7 on the content is a pattern with a {0} place, which the single argument "w"
        // is there to fill; the lower types here carry plain text.
        Fill(Message(c.type, c.mem, {"w"}, c.type >= 7 ? "notice {0}" : "hi"));
        EXPECT_EQ(cell->txtUserName->text(), c.name);
        EXPECT_FALSE(cell->txtUserName->SupportRichText()) << "a name is drawn as written";
        EXPECT_EQ(Shown(cell->imgMsg.get()), c.bubble);
        EXPECT_EQ(cell->txtMessage->SupportRichText(), c.richText);
    }
}

TEST_F(UIChatMessageItemTest, TheBadgesFollowTheSender) {
    Fill(Message(0, Sender(20002, "Rival", 88, 3, 2)));
    EXPECT_TRUE(Shown(cell->goVip.get()));
    EXPECT_EQ(cell->txtVipLv->text(), "V3");
    EXPECT_TRUE(Shown(cell->imgUnionIcon.get()));
    EXPECT_EQ(cell->txtUnionName->text(), "Red Foxes");
    EXPECT_FALSE(cell->txtUnionName->SupportRichText());
    // The same cell is refilled with a lesser sender, so a badge left over from Rival would fail
    // here. Loner has VIP level 0 and alliance 0, and both badges have to go.
    Fill(Message(0, Sender(20003, "Loner")));
    EXPECT_FALSE(Shown(cell->goVip.get()));
    EXPECT_FALSE(Shown(cell->imgUnionIcon.get()));
    EXPECT_FALSE(Shown(cell->txtUnionName.get()));
    Fill(Message(0, nullptr));
    EXPECT_FALSE(Shown(cell->goVip.get()));
    EXPECT_FALSE(Shown(cell->imgUnionIcon.get()));
}

TEST_F(UIChatMessageItemTest, TheTimeIsLocalHourWithoutLeadingZeroThenMinutesAndSeconds) {
    // The cell shows local time, so the zone is pinned for the length of the test; without it the
    // expected texts would depend on the machine.
    eng::test::ScopedTimeZone tz("UTC");
    struct Case {
        int64_t time;
        const char* text;
    };
    const int64_t midnight = 1767571200;  // 2026-01-05 00:00:00 UTC
    // The second time is 23:59:59 less 50 seconds, which gives 23:59:09. Together the three show
    // that the hour is not padded while minutes and seconds are.
    for (const Case& c : {Case{midnight + 180, "0:03:00"}, Case{midnight + 86399 - 50, "23:59:09"},
                          Case{midnight + 9 * 3600 + 5 * 60 + 7, "9:05:07"}}) {
        SCOPED_TRACE(c.text);
        auto m = Message(0, nullptr);
        m->sendTime = c.time;
        Fill(m);
        EXPECT_EQ(cell->txtTime->text(), c.text);
        EXPECT_EQ(ChatShareCard::TimeText(c.time), c.text);
    }
}

TEST_F(UIChatMessageItemTest, ARefillWithTheSameMessageRedrawsNothingOrOnlyTheGreyStates) {
    auto plain = Message(0, Sender(20002, "Rival"));
    Fill(plain);
    // The text is changed by hand as a marker: a redraw would put "Rival" back, so finding
    // "changed" after the second fill proves that nothing was drawn.
    cell->txtUserName->SetText("changed");
    Fill(plain);
    EXPECT_EQ(cell->txtUserName->text(), "changed") << "type 0: nothing";

    // The refill has to pass the very same message object again, so it is kept in a variable
    // instead of being built inside the call.
    auto reinforce = Message(6, Sender(20002, "Rival"));
    Fill(reinforce);
    EXPECT_TRUE(cell->grayBtnPQ->IsGray()) << "no reinforcement variable";
    cell->txtUserName->SetText("changed");
    // The key ends in the sender's player id, 20002. It is set between the two fills, so the only
    // thing that differs at the second one is the alliance variable.
    SetAllianceVar("union_m_r_20002", 1);
    Fill(reinforce);
    EXPECT_FALSE(cell->grayBtnPQ->IsGray()) << "the grey state follows the variable";
    EXPECT_EQ(cell->txtUserName->text(), "changed") << "without a full redraw";
}

TEST_F(UIChatMessageItemTest, EachContentTypeShowsOnlyItsActionButton) {
    // The order matters: the button at index b belongs to content type b + 1, so type 3 expects
    // index 2, the review button. Types 0, 7 and 8 match no index and must show none of the six.
    const std::vector<eng::Ref<eng::Button>*> buttons = {&cell->btnJoinUnion, &cell->btnUnionHelp, &cell->btnReview,
                                                         &cell->btnUnionGift, &cell->btnFC,        &cell->btnPQ};
    for (int32_t type = 0; type <= 8; ++type) {
        SCOPED_TRACE(type);
        // Type 3 gets a complete report because its arguments are parsed for the card; the other
        // types need no more than one argument here.
        Fill(Message(type, Sender(20002, "Rival"), type == 3 ? Share() : std::vector<std::string>{"k"}));
        for (size_t b = 0; b < buttons.size(); ++b) {
            EXPECT_EQ(Shown(buttons[b]->get()), static_cast<int32_t>(b) + 1 == type) << "button " << b;
        }
        EXPECT_FALSE(Shown(cell->btnBandit.get())) << "no bandit activity open";
    }
}

TEST_F(UIChatMessageItemTest, AReportWithEightArgumentsShowsTheCardWithAGreyReviewAndNineReplayIt) {
    Fill(Message(3, Sender(20002, "Rival"), Share("2")));
    UIChatShareCom* card = cell->_shareCom.get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card));
    EXPECT_EQ(card->txtType->text(), "T:battle_video_attck");
    EXPECT_EQ(card->txtPlayerName->text(), "[S7]Rival");
    EXPECT_EQ(card->txtDamge->text(), "            87%");
    EXPECT_EQ(card->txtReward->text(), "    +300");
    EXPECT_TRUE(Shown(card->txtUnionName.get()));
    // Eight arguments hold no replay path, so the review button is grey. Grey does not mean dead:
    // the click below still reaches its handler, which answers with a red tip.
    EXPECT_TRUE(cell->grayBtnReview->IsGray());
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click(cell->btnReview->GameObject(), ""));
    EXPECT_EQ(UIPopupTips::tips(), "T:load_detail_error");
    EXPECT_EQ(UIPopupTips::color(), eng::Color(1, 0, 0, 1));

    Fill(Message(3, Sender(20002, "Rival"), Share("2", "https://127.0.0.1:9/r.json")));
    EXPECT_FALSE(cell->grayBtnReview->IsGray());
    // Checked before the click, so that the loading state seen afterwards can only come from it.
    // The test looks at the start of the fetch and does not wait for its result.
    ASSERT_FALSE(BattleMgr::Instance()->LoadingPlaybackData());
    EXPECT_TRUE(ui.Click(cell->btnReview->GameObject(), ""));
    EXPECT_TRUE(BattleMgr::Instance()->LoadingPlaybackData()) << "the path went to the battle manager's fetch";
}

TEST_F(UIChatMessageItemTest, ShortOrNonNumericReportsHideTheCardAndStarsShowTheirCount) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool shown;
        int stars;
    };
    // One argument short of the eight a card needs. The other broken reports keep all eight and
    // spoil a single number each: "4x" shows that a number with trailing text is refused, and
    // 99999999999 exceeds the 32-bit maximum of 2147483647.
    std::vector<std::string> seven = Share();
    seven.pop_back();
    std::vector<std::string> badSide = Share(), badBadge = Share(), huge = Share();
    badSide[0] = "yes";
    badBadge[3] = "4x";
    huge[6] = "99999999999";
    const std::vector<Case> cases = {
        {"stars 0", Share("0"), true, 0},       {"stars 3", Share("3"), true, 3}, {"stars 9", Share("9"), true, 3},
        {"seven arguments", seven, false, 0},   {"side", badSide, false, 0},      {"badge", badBadge, false, 0},
        {"stars past 32 bits", huge, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(Message(3, Sender(20002, "Rival"), c.args));
        UIChatShareCom* card = cell->_shareCom.get();
        EXPECT_EQ(Shown(card), c.shown);
        if (c.shown) {
            // Star i is lit while i is below the count, so 0 lights none. The "9" row expects 3: a
            // count above the number of stars is shown as all of them, not refused.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(Shown(card->_goStar[static_cast<size_t>(i)].get()), i < c.stars) << "star " << i + 1;
            }
        }
    }
    // The cell last held a report, so this fill also checks that changing the type takes an
    // existing card away.
    Fill(Message(0, Sender(20002, "Rival")));
    EXPECT_FALSE(Shown(cell->_shareCom.get())) << "other types have no card";
}

TEST_F(UIChatMessageItemTest, ADefenceWithoutAllianceShowsNoBadge) {
    // Side "0" is a defence, and badge "0" means no alliance. The alliance name stays "Red Foxes"
    // in the arguments, so it is the badge alone that hides both the icon and the name.
    std::vector<std::string> a = Share();
    a[0] = "0";
    a[3] = "0";
    Fill(Message(3, Sender(20002, "Rival"), a));
    UIChatShareCom* card = cell->_shareCom.get();
    EXPECT_EQ(card->txtType->text(), "T:battle_video_fefence");
    EXPECT_FALSE(Shown(card->imgUnionIcon.get()));
    EXPECT_FALSE(Shown(card->txtUnionName.get()));
}

TEST_F(UIChatMessageItemTest, ReinforcementAndHelpAreGreyForTheOwnMessage) {
    // The variable is set for the player's own id, so a missing variable cannot be what makes the
    // button grey; the message being the player's own is the only reason left.
    SetAllianceVar("union_m_r_10001", 1);
    Fill(Message(6, Sender(kSelf, "Tester")));
    EXPECT_TRUE(cell->grayBtnPQ->IsGray());
    EXPECT_TRUE(ui.Click(cell->btnPQ->GameObject(), ""));
    Fill(Message(2, Sender(kSelf, "Tester"), {"help_1"}));
    EXPECT_TRUE(cell->grayBtnUnionHelp->IsGray());
    // With another sender the ownership rule no longer applies, and the button is grey because
    // "help_1" names no known request. The click then gives the tip.
    Fill(Message(2, Sender(20002, "Rival"), {"help_1"}));
    EXPECT_TRUE(cell->grayBtnUnionHelp->IsGray()) << "no such help request";
    EXPECT_TRUE(ui.Click(cell->btnUnionHelp->GameObject(), ""));
    EXPECT_EQ(UIPopupTips::tips(), "T:load_detail_error");
}

TEST_F(UIChatMessageItemTest, TheBackgroundReachesTheHookOnlyWhileItsOwnerSetsIt) {
    std::vector<const UIChatMessageItem*> heard;
    // Only the address of this variable is used, as the identity of whoever set the hook; its
    // value plays no part.
    int owner = 0;
    UIChatMessageItem::SetClickCallback(
        [&heard](const std::shared_ptr<CJsonChatMessage>&, UIChatMessageItem* c) { heard.push_back(c); }, &owner);
    Fill(Message(0, Sender(20002, "Rival")));
    EXPECT_TRUE(ui.Click(cell->btnImgBg->GameObject(), ""));
    EXPECT_EQ(heard, std::vector<const UIChatMessageItem*>{cell});
    int other = 0;
    UIChatMessageItem::ClearClickCallback(&other);
    EXPECT_TRUE(static_cast<bool>(UIChatMessageItem::ClickCallback())) << "another owner clears nothing";
    // The hook is static and outlives the cell, while its lambda refers to the local list, so the
    // owner has to clear it before the test returns.
    UIChatMessageItem::ClearClickCallback(&owner);
    EXPECT_TRUE(ui.Click(cell->btnImgBg->GameObject(), ""));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(cell->GetPopMenuPosition().x, cell->transform().position().x) << "no anchor: the cell's own";
}

}  // namespace
}  // namespace wendle::test
