// The alliance war's fighter-count dialog against the local server: the first choice of a leader, the reopened
// dialog at the current count, the checks against the member and fighter counts, a confirmed change and the locked
// list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceWarChangePerson.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupTips.h"
#include "util/game/UtilityScene.h"

namespace wendle::test {
namespace {

// Drives the fighter-count dialog through its toggles and OK button, then judges each choice by
// the recorded requests, the tip or message shown and whether the dialog is still open. A case
// calls War first, to set the stage, the count held and the enlisted fighters, and only then Open,
// because the dialog takes its starting toggle from that state. Choose covers the click and the
// press together. A choice can be refused with a tip, close without a request, or be sent under
// the name below.
constexpr const char* kChange = "union.warJoin";

class UIAllianceWarChangePersonTest : public WarSignUpTest {
protected:
    // The {0} in both texts lets a case see which number was filled in, such as "T:fielding 1" for
    // tier 1. Keys without an entry show as "T:" and the key itself, which is what the expected
    // tips rely on.
    UIAllianceWarChangePersonTest() {
        texts.texts["ui_alliance_war_28"] = "T:fielding {0}";
        texts.texts["ui_alliance_war_29"] = "T:{0} fighters";
    }
    UIAllianceWarChangePerson* Open() { return OpenShown<UIAllianceWarChangePerson>("UIAllianceWarChangePerson"); }
    /// The tiers whose toggles are shown and on.
    static std::vector<int32_t> OnTiers(const UIAllianceWarChangePerson& d) {
        std::vector<int32_t> out;
        for (int32_t tier : d.PersonMap()) {
            const eng::Toggle* t = d.ToggleOf(tier);
            // A toggle that is on but hidden is left out, as is a tier without a toggle. The
            // result keeps the order of PersonMap, so it can be compared as a whole.
            if (t && t->GameObject().ActiveInHierarchy() && t->isOn()) {
                out.push_back(tier);
            }
        }
        return out;
    }
    /// Chooses `tier` as a click does and presses "btnOK".
    void Choose(UIAllianceWarChangePerson& d, int32_t tier) {
        // A failed ASSERT leaves only this helper, so the calling test runs on to its next check.
        ASSERT_NE(d.ToggleOf(tier), nullptr);
        d.ToggleOf(tier)->SetIsOn(true);
        Press(Link(d).Get<eng::Button>("btnOK"));
    }
    // Dereferences the component without a check, so callers first assert that the dialog opened.
    static UILink& Link(UIAllianceWarChangePerson& d) { return *d.GameObject().GetComponent<UILink>(); }
    size_t Messages() const { return PopupMessages().size(); }
};

TEST_F(UIAllianceWarChangePersonTest, ALeaderWithoutACountStartsAtTheSmallestTierAndItsFirstChoiceClosesSilently) {
    // A count of 0 stands for a leader who has not chosen yet.
    War(EAllianceWarState::Prepare, 0, {}, {});
    UIAllianceWarChangePerson* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(d->PersonMap(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(OnTiers(*d), (std::vector<int32_t>{1}));
    EXPECT_FALSE(Shown(Link(*d).Get("btnClose")));
    EXPECT_EQ(TextOf(Link(*d).Get<eng::Text>("txtDesc")), "T:fielding 1");
    // Tier 3 is read while tier 1 is selected, so the label must come from the toggle's own tier
    // and not from the selected one.
    eng::SceneObject* info = Utility::FindDeepChild(d->ToggleOf(3)->GameObject(), "txtInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TextOf(info->GetComponent<eng::Text>()), "T:3 fighters");
    // Taken just before the press, so that messages from opening the dialog do not count.
    const size_t before = Messages();
    Press(Link(*d).Get<eng::Button>("btnOK"));
    EXPECT_TRUE(Shown(Link(*d).Get("btnClose"))) << "a choice made, the dialog may be left";
    // The manager is asked first, so d is read only while the dialog is still registered.
    ASSERT_TRUE(Wait([&] { return mgr->Get("UIAllianceWarChangePerson") == nullptr || !d->IsShow(); }));
    EXPECT_EQ(Sent(kChange, "number"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Messages(), before) << "a first choice shows no message";
}

TEST_F(UIAllianceWarChangePersonTest, ReopenedAtTheCurrentCountOnlyItsToggleIsOnAndChoosingItClosesWithoutARequest) {
    War(EAllianceWarState::Prepare, 2, {}, {});
    UIAllianceWarChangePerson* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(OnTiers(*d), (std::vector<int32_t>{2}));
    EXPECT_TRUE(Shown(Link(*d).Get("btnClose")));
    // Moves the choice away from the held count without a request: 3 is above the two members.
    Choose(*d, 3);
    // Disposing and running a frame makes the next Open start from a new dialog instead of the one
    // where 3 was chosen.
    d->Dispose();
    h.Frame();
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(OnTiers(*d), (std::vector<int32_t>{2})) << "a new dialog reads the server's count again";
    Choose(*d, 2);
    h.Frame();
    EXPECT_EQ(ShownDialog("UIAllianceWarChangePerson"), nullptr);
    // Covers the whole case, both the press at 3 and the one at 2.
    EXPECT_EQ(net.Sent(kChange), 0u);
}

TEST_F(UIAllianceWarChangePersonTest, AChoiceIsCheckedAgainstTheMembersAndTheFightersBeforeItIsSent) {
    struct Case {
        const char* name;
        int32_t tier;
        const char* tip;
    };
    // The alliance has 2 members by its record and 2 enlisted fighters; the count held is 3.
    const Case cases[] = {
        {"above the member count, even the count held", 3, "T:ui_alliance_war_117"},
        {"below the fighters", 1, "T:ui_alliance_war_114"},
    };
    War(EAllianceWarState::Prepare, 3, {kJoiner, kTwin}, {});
    UIAllianceWarChangePerson* d = Open();
    ASSERT_NE(d, nullptr);
    // Both cases use the same open dialog. Their tips differ, so the second wait cannot be met by
    // the first tip.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(*d, c.tier);
        EXPECT_TRUE(Until([&] { return UIPopupTips::tips() == c.tip; }));
        EXPECT_TRUE(d->IsShow());
    }
    // Has to stand before the next choice, which does send a request.
    EXPECT_EQ(net.Sent(kChange), 0u);
    // Equal to the fighters: sent, and the confirmed change says so before closing.
    Choose(*d, 2);
    ASSERT_TRUE(Settled(kChange));
    EXPECT_EQ(Sent(kChange, "number"), (std::vector<std::string>{"2"}));
    ASSERT_TRUE(Until([] {
        const auto all = PopupMessages();
        // back() on an empty vector is undefined, so emptiness is ruled out first.
        return !all.empty() &&
               all.back() == std::make_pair(std::string("T:ui_alliance_war_107"), EMessageTipsStyle::IDLE);
    }));
    EXPECT_EQ(ShownDialog("UIAllianceWarChangePerson"), nullptr);
}

TEST_F(UIAllianceWarChangePersonTest, WhileTheListIsLockedTheManagerRefusesTheChangeAndTheDialogStays) {
    War(EAllianceWarState::Prepare, 1, {}, {}, true);
    UIAllianceWarChangePerson* d = Open();
    ASSERT_NE(d, nullptr);
    // 2 is within the two members and there are no fighters to fall below, so only the lock can
    // refuse it.
    Choose(*d, 2);
    EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:ui_alliance_war_102"; }));
    // Gives a request that should not exist time to show up before the count is read.
    Run(0.2);
    EXPECT_EQ(net.Sent(kChange), 0u);
    EXPECT_TRUE(d->IsShow());
}

}  // namespace
}  // namespace wendle::test
