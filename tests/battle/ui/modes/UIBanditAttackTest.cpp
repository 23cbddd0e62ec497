// The bandit summon and join dialogs against the local server's bandit scenario: what they show of a bandit, the
// summon request and its success, and the fight buttons with their refusals and the battle request.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BanditFixture.h"
#include "battle/ui/modes/UIBanditAttackDialog.h"
#include "battle/ui/modes/UIBanditAttackOtherDialog.h"
#include "battle/ui/modes/UIBanditCommon.h"
#include "battle/ui/modes/UIBanditDialog.h"
#include "battle/ui/modes/UIBanditItem.h"
#include "battle/ui/modes/UIBanditListItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/PopupMessages.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UICommonReward.h"

namespace wendle::test {
namespace {

// The helpers build on one another: OpenSummon and OpenJoinFromRow go through the bandit list as a
// player would, while OpenJoin and Bandit skip the list and hand a made-up bandit straight to the
// dialog.
class UIBanditAttackTest : public BanditTest {
protected:
    /// Opens the bandit dialog and waits for its list, as it first shows.
    UIBanditDialog* OpenList() {
        UIBanditDialog* dlg = Open<UIBanditDialog>();
        EXPECT_NE(dlg, nullptr);
        // EXPECT does not stop the function, so the pointer is tested again before use. Callers
        // get null when the dialog did not open.
        if (dlg) {
            EXPECT_TRUE(Pump([&] { return dlg->Shown().size() == 3; }));
        }
        return dlg;
    }
    /// Opens the summon dialog through the bandit dialog: the own bandit gone, token 17101 chosen, summon pressed.
    UIBanditAttackDialog* OpenSummon() {
        UIBanditDialog* list = OpenList();
        if (!list) {
            return nullptr;
        }
        // The player's own bandit is removed first by a push from the alliance, which leaves the
        // token of the first tab free to summon a new one.
        AlliancePush(R"({"deleteBandits": [10001]})");
        EXPECT_TRUE(ui.Click(list->Tabs()[0]->GameObject().Path()));
        EXPECT_TRUE(ui.Click("btnTake"));
        EXPECT_TRUE(Until([&] { return Shown<UIBanditAttackDialog>(); }));
        return mgr->Get<UIBanditAttackDialog>();
    }
    /// Opens the join dialog from the list row of `stage`.
    UIBanditAttackOtherDialog* OpenJoinFromRow(int32_t stage) {
        UIBanditDialog* list = OpenList();
        if (!list) {
            return nullptr;
        }
        // The list recycles its rows, so the wanted one may have to be scrolled into view. A row
        // without a bandit is passed over before its stage is read.
        if (UIBanditItem* row = ScrollToRow<UIBanditItem>(list->_svfScrollView.get(), [stage](const UIBanditItem& r) {
                return r.Bandit() && r.Bandit()->stage == stage;
            })) {
            // The rows repeat the same button, so the click goes by the full path of this row's
            // own button. Its bare name would not tell the rows apart.
            EXPECT_TRUE(ui.Click(row->_btnTake->GameObject().Path()));
        }
        EXPECT_TRUE(Until([&] { return Shown<UIBanditAttackOtherDialog>(); }));
        return mgr->Get<UIBanditAttackOtherDialog>();
    }
    /// Opens the join dialog with `bandit` as its context.
    UIBanditAttackOtherDialog* OpenJoin(std::shared_ptr<CJsonBandit> bandit) {
        // A std::any gives its content back under exactly the type that was put in, so the context
        // has to hold a shared_ptr to CJsonBandit and not a plain record.
        mgr->OpenUI("UIBanditAttackOtherDialog", std::make_shared<UIContex>(std::any(std::move(bandit))), false);
        EXPECT_TRUE(Until([&] { return Shown<UIBanditAttackOtherDialog>(); }));
        return mgr->Get<UIBanditAttackOtherDialog>();
    }
    template <class T>
    bool Shown() const {
        // False both when the manager has no such dialog and when it has one that is hidden, so it
        // can be used to wait for an opening as well as for a closing.
        return mgr->Get<T>() && mgr->Get<T>()->IsShow();
    }
    /// A bandit of `stage` by `builder` with `n` participants besides the player (and the player when `self`).
    static std::shared_ptr<CJsonBandit> Bandit(int32_t stage, int64_t builder, int n, bool self) {
        auto b = std::make_shared<CJsonBandit>();
        b->stage = stage;
        b->builder = builder;
        b->builderName = "Someone";
        // A recognisable source: in the hero test it comes back as "arg" of the battle request,
        // which shows that this very bandit was sent.
        b->source = 4242;
        for (int i = 0; i < n; ++i) {
            auto d = std::make_shared<CJsonBanditData>();
            d->name = "P" + std::to_string(i);
            d->hp = i;
            // The keys start at 6000 so that the made-up fighters stay apart from one another. The
            // player is added separately under kSelf, so with n = 4 and self the bandit has five
            // participants.
            b->participants.InsertOrAssign(6000 + i, d);
        }
        if (self) {
            auto d = std::make_shared<CJsonBanditData>();
            d->name = "Tester";
            b->participants.InsertOrAssign(kSelf, d);
        }
        return b;
    }
    /// The reward cells' (count text, rare label shown).
    static std::vector<std::pair<std::string, bool>> Cells(const std::vector<eng::Ref<eng::SceneObject>>& cells) {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& c : cells) {
            auto* r = c->GetComponent<UICommonReward>();
            // The reward component sits either on the cell itself or on a child named
            // UICommonReward, and both layouts are read.
            if (!r && c->FindChild("UICommonReward")) {
                r = c->FindChild("UICommonReward")->GetComponent<UICommonReward>();
            }
            // A cell without a reward or a count text yields "?", so it appears in the failure
            // output instead of crashing the test.
            out.emplace_back(r && r->_txtCount ? r->_txtCount->text() : "?",
                             r && r->_txtRare && r->_txtRare->GameObject().ActiveSelf());
        }
        return out;
    }
    /// The player's battle copy without units; with one hero on a build slot when `hero`.
    static void OnlyHeroes(bool hero) {
        // A reference to the cached copy, so the changes reach the checks of the dialogs. With
        // `hero` false just the units are removed: heroes already there are left in place.
        auto& data = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData;
        ASSERT_NE(data, nullptr);
        data->units.clear();
        if (hero) {
            auto h = std::make_shared<CJsonHero>();
            h->id = 71;
            h->level = 3;
            h->build_id = 1;
            data->hero.InsertOrAssign(71, h);
        }
    }
    static bool MessageShown(const std::string& text) {
        for (const auto& [t, style] : PopupMessages()) {
            // Text and style both have to match, so the same words shown in another style do not
            // count.
            if (t == text && style == EMessageTipsStyle::ERROR) {
                return true;
            }
        }
        return false;
    }
    /// Lets a request, if one was made, reach the server.
    void Settled() { Settle(); }
};

TEST_F(UIBanditAttackTest, TheSummonDialogOfAFreshTokenShowsItsBanditAndRewards) {
    UIBanditAttackDialog* dlg = OpenSummon();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Bandit(), nullptr);
    EXPECT_EQ(dlg->Bandit()->stage, 1);
    EXPECT_EQ(dlg->Bandit()->builder, kSelf);
    EXPECT_EQ(dlg->Bandit()->source, 0);
    EXPECT_TRUE(dlg->Bandit()->participants.empty());
    ASSERT_EQ(dlg->Hats().size(), 12U);
    // Twelve hats are laid out and the bandit of stage 1 uses the first four. The hidden ones are
    // excluded from the crossed check by the condition before it.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(dlg->Hats()[i]->GameObject().ActiveSelf(), i < 4) << i;
        EXPECT_FALSE(dlg->Hats()[i]->GameObject().ActiveSelf() && bandit_ui::Crossed(*dlg->Hats()[i])) << i;
    }
    EXPECT_EQ(dlg->_txtName->text(), "T:bandit_name_1");
    EXPECT_EQ(dlg->_txtCount->text(), "T:0/5");
    EXPECT_EQ(dlg->_txtCountSingle->text(), "T:0/1");
    EXPECT_EQ(dlg->_txtTime->text(), "15:00");
    EXPECT_EQ(Sprite(dlg->_imgIcon.get()), "bandit_icon_17101_EN");
    // Alliance rewards 4101 x5 (a rare item is 4101 x9: no label) and 4102 x1 (rare), then the solo 4103 x2.
    EXPECT_EQ(Cells(dlg->Rewards()),
              (std::vector<std::pair<std::string, bool>>{{"0~5", false}, {"0~1", true}, {"0~2", false}}));
}

TEST_F(UIBanditAttackTest, SummoningSendsTheTokenAndItsSuccessClosesTheDialogAndRecountsTheTokens) {
    UIBanditAttackDialog* dlg = OpenSummon();
    ASSERT_NE(dlg, nullptr);
    // Fetched before the summon, because the list is read again after the summon dialog has
    // closed.
    UIBanditDialog* list = mgr->Get<UIBanditDialog>();
    ASSERT_TRUE(ui.Click("btnAttack"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.buildBandit") == 1; }));
    EXPECT_EQ(net.Body("game.buildBandit"), R"({"itemType":17101})");
    ASSERT_TRUE(Pump([&] { return !Shown<UIBanditAttackDialog>(); })) << "the success closes it";
    ASSERT_TRUE(Until([&] { return list->IsShow(); }));
    // The one token has been spent, and the tab shows the new count without the list being opened
    // again by the test.
    EXPECT_EQ(list->Tabs()[0]->GameObject().FindChild("txtIconCount")->GetComponent<eng::Text>()->text(), "x0");
    // Removing the own bandit in OpenSummon left two of the three, and the summoned one makes it
    // three again. It stands at the front of the list.
    ASSERT_TRUE(Pump([&] { return list->Shown().size() == 3; })) << "the new bandit arrives by the alliance's push";
    EXPECT_EQ(list->Shown().front()->builder, kSelf);
}

TEST_F(UIBanditAttackTest, TheSoloFightStoresTheBanditThenAsksForTheBattleWithTheToken) {
    UIBanditAttackDialog* dlg = OpenSummon();
    ASSERT_NE(dlg, nullptr);
    // Both values are cleared first, so that the stage and builder found after the press can come
    // from the press alone.
    alliance->SetBanditClickingStage(0);
    alliance->SetBanditClickingBuilder(0);
    ASSERT_TRUE(ui.Click("btnAttackSingle"));
    // Read straight after the click, before any waiting: the bandit is stored when the button is
    // pressed, not when the server answers.
    EXPECT_EQ(alliance->BanditClickingStage(), 1);
    EXPECT_EQ(alliance->BanditClickingBuilder(), kSelf);
    ASSERT_TRUE(Pump([&] { return net.Sent("game.enterBattle") == 1; }));
    const std::string body = net.Body("game.enterBattle");
    // The bandit has not been summoned, so its source is 0 and the token identifies the fight.
    // Joining an existing bandit is the reverse: its source as "arg" and a card of 0.
    EXPECT_NE(body.find(R"("arg":0)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("group":20011)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("banditCardId":17101)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("campaignIntelligenceId":0)"), std::string::npos) << body;
}

TEST_F(UIBanditAttackTest, TheJoinDialogShowsTheBanditItsFightersRewardsAndSummoner) {
    UIBanditAttackOtherDialog* dlg = OpenJoinFromRow(3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Bandit(), nullptr);
    EXPECT_EQ(dlg->Bandit()->source, 2001);
    // Six of the twelve hats are in use and the first three are crossed. They agree with the
    // fighters listed below, of whom one has two and the other one.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(dlg->Hats()[i]->GameObject().ActiveSelf(), i < 6) << i;
        if (i < 6) {
            EXPECT_EQ(bandit_ui::Crossed(*dlg->Hats()[i]), i < 3) << i;
        }
    }
    EXPECT_EQ(dlg->_txtCount->text(), "T:2/5");
    EXPECT_EQ(dlg->_txtTip->text(), "T:2 of 5") << "\"bandit_times\" against the limit";
    EXPECT_EQ(dlg->_txtSource->text(), "T:by Leader");
    ASSERT_EQ(dlg->Players().size(), 2U);
    const std::pair<const char*, int> expected[] = {{"Leader", 2}, {"Third", 1}};
    for (size_t p = 0; p < 2; ++p) {
        const UIBanditListItem& row = *dlg->Players()[p];
        EXPECT_EQ(row._txtName->text(), expected[p].first);
        ASSERT_EQ(row.Hats().size(), 3U);
        for (int i = 0; i < 3; ++i) {
            const bool shown = i < expected[p].second;
            EXPECT_EQ(row.Hats()[i]->GameObject().ActiveSelf(), shown) << p << " " << i;
            // For a shown hat this demands the cross. For a hidden one both sides are false, so
            // its state is not judged.
            EXPECT_EQ(shown && bandit_ui::Crossed(*row.Hats()[i]), shown) << p << " " << i;
        }
    }
    EXPECT_EQ(Cells(dlg->Rewards()), (std::vector<std::pair<std::string, bool>>{{"0~3", false}}));
}

TEST_F(UIBanditAttackTest, ABanditOfAHigherIdThanTheTableHasRowsStillShowsItsOwnRewards) {
    // Three rows with ids 1, 3 and 5: stage 5's preview is its own row's.
    UIBanditAttackOtherDialog* dlg = OpenJoinFromRow(5);
    ASSERT_NE(dlg, nullptr);
    // The reward comes from the row whose id is 5. Stage 5 taken as a position in a table of three
    // rows would miss it.
    EXPECT_EQ(Cells(dlg->Rewards()), (std::vector<std::pair<std::string, bool>>{{"0~4", true}}));
    EXPECT_EQ(dlg->_txtSource->text(), "T:by Iron Wolves") << "no summoner: the own alliance";
    EXPECT_TRUE(dlg->Players().empty());
}

TEST_F(UIBanditAttackTest, JoiningSendsTheBanditsKeyWithoutACard) {
    UIBanditAttackOtherDialog* dlg = OpenJoinFromRow(3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnAttack"));
    // Stage and builder together are what the alliance remembers of the pressed bandit. They
    // belong to the bandit in the row, so the builder here is 5001 and not the player.
    EXPECT_EQ(alliance->BanditClickingStage(), 3);
    EXPECT_EQ(alliance->BanditClickingBuilder(), 5001);
    ASSERT_TRUE(Pump([&] { return net.Sent("game.enterBattle") == 1; }));
    const std::string body = net.Body("game.enterBattle");
    EXPECT_NE(body.find(R"("arg":2001)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("group":20011)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("banditCardId":0)"), std::string::npos) << body;
}

TEST_F(UIBanditAttackTest, TheFightRefusalsComeInOrderAndSendNothing) {
    struct Case {
        const char* what;
        int others;
        bool self;
        bool units;
        const char* tip;  ///< the tip, or null for the message
    };
    // The first case meets two refusals at once, since four others and the player make five, and
    // its tip shows that having fought already is tested before the limit. The case without units
    // has to come last, because the units are not put back.
    const Case cases[] = {
        {"already fought, the limit reached too", 4, true, true, "T:bandit_tips4"},
        {"five of five", 5, false, true, "T:bandit_tips25"},
        {"no fighter", 2, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.units) {
            OnlyHeroes(false);
        }
        UIBanditAttackOtherDialog* dlg = OpenJoin(Bandit(1, 5001, c.others, c.self));
        ASSERT_NE(dlg, nullptr);
        // Cleared before each press, so a stage stored by a refused fight would be noticed.
        alliance->SetBanditClickingStage(0);
        ASSERT_TRUE(ui.Click("btnAttack"));
        if (c.tip) {
            EXPECT_EQ(Tip(), c.tip);
        } else {
            EXPECT_TRUE(MessageShown("T:no_available_units_to_attack"));
        }
        EXPECT_EQ(alliance->BanditClickingStage(), 0) << "nothing stored";
        // The dialog is disposed so that the next round opens a new one with its own bandit. Left
        // open, it would satisfy the wait in OpenJoin at once.
        dlg->Dispose();
    }
    // A request needs some time to reach the server, so the count of 0 is read after letting one
    // through.
    Settled();
    EXPECT_EQ(net.Sent("game.enterBattle"), 0U);
}

TEST_F(UIBanditAttackTest, HeroesCountForTheSoloFightAndTheOwnBanditOnly) {
    OnlyHeroes(true);
    // The other player's bandit: the dialog's own check stops it.
    UIBanditAttackOtherDialog* other = OpenJoin(Bandit(3, 5001, 1, false));
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(ui.Click("btnAttack"));
    EXPECT_TRUE(MessageShown("T:no_available_units_to_attack"));
    // The stage still being 0 shows that the refusal came from the dialog itself, before anything
    // was stored or handed to the battle manager.
    EXPECT_EQ(alliance->BanditClickingStage(), 0);
    other->Dispose();
    // The player's own bandit: heroes pass the dialog, and the battle manager's own check lets the hero fight.
    UIBanditAttackOtherDialog* own = OpenJoin(Bandit(3, kSelf, 1, false));
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(ui.Click("btnAttack"));
    EXPECT_EQ(alliance->BanditClickingStage(), 3) << "past the dialog";
    EXPECT_EQ(alliance->BanditClickingBuilder(), kSelf);
    ASSERT_TRUE(Pump([&] { return net.Sent("game.enterBattle") == 1; })) << "the hero is the copy's fighter";
    EXPECT_NE(net.Body("game.enterBattle").find(R"("arg":4242)"), std::string::npos);
    own->Dispose();
    // The solo fight with a token: heroes count too.
    alliance->SetBanditClickingStage(0);
    // The dialog is opened with a made-up bandit of stage 5 that the player is to summon, so the
    // list and its tokens are not needed here.
    mgr->OpenUI("UIBanditAttackDialog", std::make_shared<UIContex>(std::any(Bandit(5, kSelf, 0, false))), false);
    ASSERT_TRUE(Until([&] { return Shown<UIBanditAttackDialog>(); }));
    ASSERT_TRUE(ui.Click("btnAttackSingle"));
    EXPECT_EQ(alliance->BanditClickingStage(), 5);
    ASSERT_TRUE(Pump([&] { return net.Sent("game.enterBattle") == 2; }));
    // Index 1 is the second battle request of this test. The token follows from the stage: stage 5
    // sends 17103, where stage 1 sent 17101.
    EXPECT_NE(net.Body("game.enterBattle", 1).find(R"("banditCardId":17103)"), std::string::npos);
}

TEST_F(UIBanditAttackTest, ADialogOfAStageWithoutAConfigRowClosesAtOnce) {
    // Stage 1 has a row, so the dialog opens as usual. This is the counter-check: the closing
    // below is then due to the stage and not to the way the bandit was made.
    UIBanditAttackOtherDialog* dlg = OpenJoin(Bandit(1, 5001, 1, false));
    ASSERT_NE(dlg, nullptr);
    dlg->Dispose();
    // Opened directly and not through OpenJoin, whose wait expects the dialog to show. The table
    // has rows for 1, 3 and 5, so stage 7 finds none.
    mgr->OpenUI("UIBanditAttackOtherDialog", std::make_shared<UIContex>(std::any(Bandit(7, 5001, 1, false))), false);
    Run(0.5);
    EXPECT_FALSE(Shown<UIBanditAttackOtherDialog>());
    mgr->OpenUI("UIBanditAttackDialog", std::make_shared<UIContex>(std::any(Bandit(7, kSelf, 0, false))), false);
    Run(0.5);
    EXPECT_FALSE(Shown<UIBanditAttackDialog>());
}

}  // namespace
}  // namespace wendle::test
