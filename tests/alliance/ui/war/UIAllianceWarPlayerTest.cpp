// The alliance war's fighter list against the local server: the order by rank, score and level, the own line only
// for a fighter, the help and reinforcement buttons by stage, the dialogs they open, and the list that does not
// follow events while shown.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceWarPlayer.h"
#include "alliance/ui/war/UIAllianceWarPlayerWarItem.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "app/ports/AlliancePort.h"
#include "engine/ui/Button.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIAllianceReinforceData.h"

namespace wendle::test {
namespace {

// Opens the fighter list on a war state set by War and checks its data, its rows and the dialogs
// its buttons lead to. War's third argument holds the fighters and its fourth the applicants, and
// it has to run before Open, because a shown list keeps what it opened with. Order reads the
// sorted data directly, while Row drags the list until the wanted player's row exists. The
// player's own line sits on the dialog's link and the rows have links of their own, so the same
// element names are looked up in both places.
class UIAllianceWarPlayerTest : public WarSignUpTest {
protected:
    UIAllianceWarPlayer* Open() {
        auto* d = OpenShown<UIAllianceWarPlayer>("UIAllianceWarPlayer");
        if (d) {
        }
        return d;
    }
    // Reads the dialog's data and not its rows, so fighters scrolled out of view are included.
    static std::vector<int64_t> Order(const UIAllianceWarPlayer& d) {
        std::vector<int64_t> out;
        for (const auto& m : d.ShowPlayer()) {
            out.push_back(m->PlayerID());
        }
        return out;
    }
    // Takes any component, so the object must carry a UILink; there is no null check.
    static UILink& Link(eng::Component& c) { return *c.GetComponent<UILink>(); }
    /// The row showing `playerId`, the list first dragged until it shows; null (a failure) when none does.
    UIAllianceWarPlayerWarItem* Row(UIAllianceWarPlayer& d, int64_t playerId) {
        for (size_t i = 0; i < d.ShowPlayer().size(); ++i) {
            if (d.ShowPlayer()[i]->PlayerID() == playerId) {
                // RowOf is asked again through the callback as the list moves, since a row may not
                // be there before the drag. The index is captured by value and the dialog by
                // reference.
                return DragToRow<UIAllianceWarPlayerWarItem>(presser, Link(d).Get<ScrollViewEx>("goPlayerList"),
                                                             [&d, i] { return d.RowOf(i); });
            }
        }
        // Records the failure without leaving the test, so the caller still gets null and goes on.
        ADD_FAILURE() << "no fighter " << playerId;
        return nullptr;
    }
    // A null row counts as not shown. An EXPECT_FALSE on it would pass, but Row has marked the
    // test as failed by then.
    static bool ButtonShown(UIAllianceWarPlayerWarItem* row, const char* name) {
        return row && Shown(row->Link()->Get(name));
    }
};

TEST_F(UIAllianceWarPlayerTest, FightersAreSortedByRankScoreAndLevelAndOnlyAFighterSeesHisOwnLine) {
    // Twin and Joiner share rank and score, Twin has the higher level; the leader outranks both.
    War(EAllianceWarState::Match, 3, {kJoiner, kTwin, kSelf, kIdler}, {kApplicant});
    UIAllianceWarPlayer* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    // The fighters were given in another order, so this one comes from the sort. Applicant is
    // missing because only the third argument's players are listed.
    EXPECT_EQ(Order(*d), (std::vector<int64_t>{kSelf, kTwin, kJoiner, kIdler}));
    UIAllianceWarPlayerWarItem* twin = Row(*d, kTwin);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(TextOf(twin->Link()->Get<eng::Text>("txtUserName")), "Twin");
    EXPECT_EQ(TextOf(twin->Link()->Get<eng::Text>("txtUserLv")), "15");
    EXPECT_EQ(TextOf(twin->Link()->Get<eng::Text>("txtScore")), "500");
    EXPECT_TRUE(Shown(d->SelfInfo()));
    // This is the dialog's own link, so the name is that of the own line and not of a row.
    EXPECT_EQ(TextOf(Link(*d).Get<eng::Text>("txtUserName")), "Tester");
    EXPECT_EQ(TextOf(Link(*d).Get<eng::Text>("txtScore")), "300");
    // A shown list ignores new war data, so the next order needs a new dialog.
    d->Dispose();
    h.Frame();

    // Applicant shares Twin's rank with a higher score and a lower level: the score decides before the level.
    War(EAllianceWarState::Match, 3, {kJoiner, kTwin, kApplicant}, {});
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Order(*d), (std::vector<int64_t>{kApplicant, kTwin, kJoiner}));
    d->Dispose();
    h.Frame();

    // The own player is moved to the applicants, who get neither a row nor an own line.
    War(EAllianceWarState::Match, 3, {kJoiner, kTwin}, {kSelf});
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Order(*d), (std::vector<int64_t>{kTwin, kJoiner}));
    EXPECT_FALSE(Shown(d->SelfInfo())) << "an applicant is no fighter";
    // While shown the list stays as it was.
    War(EAllianceWarState::Match, 3, {kJoiner}, {});
    // Gives the dialog a frame in which it could react to the changed fighters.
    h.Frame();
    EXPECT_EQ(Order(*d), (std::vector<int64_t>{kTwin, kJoiner}));
}

TEST_F(UIAllianceWarPlayerTest, HelpAndReinforcementButtonsShowOnlyInTheBattleStagesAndOnlyWhereTheyApply) {
    struct Case {
        EAllianceWarState stage;
        bool buttons;
    };
    // Match is the stage without buttons, and the two battle stages must behave alike.
    const Case cases[] = {
        {EAllianceWarState::Match, false}, {EAllianceWarState::BattlePrepare, true}, {EAllianceWarState::Battle, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        // The fighters stay the same for all stages, so a difference in the buttons comes from the
        // stage alone.
        War(c.stage, 3, {kJoiner, kTwin, kSelf}, {});
        UIAllianceWarPlayer* d = Open();
        ASSERT_NE(d, nullptr);
        // Help is offered in two places, on the own line here and on the own row below, and both
        // have to follow the stage.
        EXPECT_EQ(Shown(Link(*d).Get("btnApply")), c.buttons) << "the own line's help";
        EXPECT_EQ(ButtonShown(Row(*d, kSelf), "btnApply"), c.buttons) << "the own row's help";
        // False at every stage: the own row never offers to reinforce oneself.
        EXPECT_FALSE(ButtonShown(Row(*d, kSelf), "btnSend"));
        // Joiner's reinforcement variable is live and positive, Twin's has expired.
        EXPECT_EQ(ButtonShown(Row(*d, kJoiner), "btnSend"), c.buttons);
        EXPECT_FALSE(ButtonShown(Row(*d, kJoiner), "btnApply"));
        // Stays false in the battle stages too, where only the expired variable can be the reason.
        EXPECT_FALSE(ButtonShown(Row(*d, kTwin), "btnSend"));
        // Each stage needs a dialog opened under it, so this one goes before the next round.
        d->Dispose();
        h.Frame();
    }
}

TEST_F(UIAllianceWarPlayerTest, SendOpensTheReinforcementOfThatMemberAndHelpTheHelpDialogOfTheOwnAlliance) {
    War(EAllianceWarState::Battle, 3, {kJoiner, kSelf}, {});
    UIAllianceWarPlayer* d = Open();
    ASSERT_NE(d, nullptr);
    // Checked once before the row is used, since the next line dereferences what Row returns.
    ASSERT_NE(Row(*d, kJoiner), nullptr);
    Press(Row(*d, kJoiner)->Link()->Get<eng::Button>("btnSend"));
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceReinforce") != nullptr; }));
    // The pointer form of any_cast gives null when the context holds another type, so the
    // assertion below checks the type as well as the presence.
    const auto* sent =
        std::any_cast<UIAllianceReinforceData>(&mgr->Get("UIAllianceReinforce")->uicontext->customContex);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->playerId, kJoiner);
    EXPECT_EQ(sent->name, "Joiner");
    EXPECT_EQ(sent->lev, 12);
    EXPECT_EQ(sent->vipLev, 4);
    // The reinforcement dialog is closed before the list's next button is pressed.
    mgr->Get("UIAllianceReinforce")->Dispose();
    h.Frame();

    Press(Link(*d).Get<eng::Button>("btnApply"));
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceSendHelp") != nullptr; }));
    const auto* param = std::any_cast<UIAllianceOpenParam>(&mgr->Get("UIAllianceSendHelp")->uicontext->customContex);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->allianceID, kJoined);
    EXPECT_EQ(param->allianceName, "Ab Wolves");
    // Compares with the manager's current record, so the help dialog gets the alliance data
    // already loaded.
    EXPECT_EQ(param->baseData, AllianceMgr::Instance()->GetAllianceInfo());
}

TEST_F(UIAllianceWarPlayerTest, WithoutAllianceDataHelpLogsTheErrorAndOpensAnyway) {
    War(EAllianceWarState::Battle, 3, {kJoiner, kSelf}, {});
    UIAllianceWarPlayer* d = Open();
    ASSERT_NE(d, nullptr);
    // Cleared only after the list has opened, so the press on help is the first step to meet the
    // missing alliance.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;  // the player record lost it
    // Created after opening and before the press, so that only messages from the press onward are
    // counted.
    eng::test::LogCapture log;
    Press(Link(*d).Get<eng::Button>("btnApply"));
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceSendHelp") != nullptr; }));
    const auto* param = std::any_cast<UIAllianceOpenParam>(&mgr->Get("UIAllianceSendHelp")->uicontext->customContex);
    ASSERT_NE(param, nullptr);
    // The id 0 is handed on as it is, and the dialog still opens.
    EXPECT_EQ(param->allianceID, 0);
    size_t errors = 0;
    for (const auto& [type, text] : log.Messages()) {
        // Adds 1 only when both the type and the whole text match, so other log output does not
        // disturb the count.
        errors += type == eng::LogType::Error && text == "[Union]union data error";
    }
    EXPECT_EQ(errors, 1u);
}

}  // namespace
}  // namespace wendle::test
