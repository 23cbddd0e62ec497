// The player card and the achievement rows: the card without an alliance, the stars of a group, another player's
// rows that leave the claim and reward alone, the authored rows of both forms and both palettes, and the hall's
// achievement book filled with the rows and claiming from them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/design/AnyRef.h"
#include "hall/tasks/UIHallAchievement.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "player/ui/rank/RankUiFixture.h"
#include "player/ui/rank/UIPlayerAchivementItem.h"
#include "player/ui/rank/UIPlayerInfoItem.h"
#include "player/ui/rank/UIRank.h"
#include "player/ui/rank/UIRankBaseItem.h"
#include "support/TestPaths.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

// Checks the ranking dialog's player card, its achievement rows and the hall's achievement book,
// which draws the same row class. The tests reach the rows by three routes: through the dialog
// with a player view from the server, through authored layout rows filled directly, and through
// the book with the logged-in player's own quests. The same task data must look different by
// route, because a row's TagSelf decides whether the claim and the reward are touched. Named
// sprites stand for the star images, so a test can tell which sprite a row chose, or that it chose
// none.
eng::SpritePtr NamedSprite(const std::string& name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    return s;
}

std::string SpriteOf(const eng::Ref<eng::Image>& img) {
    return img && img->sprite() ? img->sprite()->name : std::string("<none>");
}

// Adds three helpers to the ranking fixture: one opens the dialog on a player's card, one builds
// the authored rows, and one finds the logged-in player's group.
class PlayerCardTest : public RankUiTest {
protected:
    /// Opens the dialog on the card of the scenario's next player view.
    UIPlayerInfoItem* OpenCard(int64_t id) {
        // The any holds exactly an int64_t because the parameter has that type; passing a plain
        // literal straight to std::any would store an int, which a cast to int64_t does not match.
        UIRank* dlg = OpenRank(std::make_shared<UIContex>(std::any(id)));
        EXPECT_NE(dlg, nullptr);
        if (!dlg) {
            return nullptr;
        }
        // The dialog shows before the card does, so the network is pumped until the player view
        // has arrived and the card is up.
        EXPECT_TRUE(net.Pump([dlg] { return dlg->IsShowPlayerInfo(); }));
        return dlg->Card();
    }
    /// The authored rows of both palettes and both forms, built under a canvas.
    eng::SceneObject* LoadRows() {
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/player/UIRankRows.json");
        if (!bytes) {
            ADD_FAILURE() << "no layout fixture";
            return nullptr;
        }
        // A layout that doesn't parse is reported with the parser's own message, and null is
        // returned so that the caller can stop.
        auto tree = eng::ParseLayout(*bytes);
        if (!tree) {
            ADD_FAILURE() << tree.error();
            return nullptr;
        }
        // The canvas has to exist first, since the builder takes it as the parent of the rows.
        canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
        // Build problems are collected rather than thrown, so they are checked here; otherwise a
        // widget left out would only show up as a failure in a later check.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root;
    }
    /// The logged-in player's achievement group of quests 201 to 203.
    static std::shared_ptr<TaskGroupData> OwnGroup() {
        // The group is recognised by its first stage, 201, so the order in which the manager lists
        // the groups does not matter. Empty groups are skipped before front() is called.
        for (const auto& g : TaskMgr::Instance()->GetSelfAchievement()) {
            if (g && !g->tasks.empty() && g->tasks.front()->id == 201) {
                return g;
            }
        }
        return nullptr;
    }

    // Null until LoadRows() creates it.
    eng::SceneObject* canvas = nullptr;
};

// Opens two cards in turn. The scenario answers with a view without an alliance first and one with
// an alliance second, so the order of the two OpenCard() calls matters.
TEST_F(PlayerCardTest, ACardWithoutAllianceHasNoFlagNameOrAllianceButtonAndShowsTheCounts) {
    UIPlayerInfoItem* card = OpenCard(2001);  // the scenario's first view has no alliance
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->_txtUserLv.get()), "9");
    EXPECT_EQ(TextOf(card->_txtUserName.get()), "Rival");
    EXPECT_FALSE(Shown(card->_imgUnionIcon.get()));
    EXPECT_FALSE(Shown(card->_txtUnionName.get()));
    EXPECT_FALSE(Shown(card->_btnUnion.get()));
    EXPECT_TRUE(Shown(card->_btnVisit.get()));
    // Pairs each text with its expected value by pointer, so the widget references are not copied.
    // The five values differ, so swapped fields would be noticed.
    const std::pair<const eng::Ref<eng::Text>*, const char*> counts[] = {{&card->_txtScore, "1234"},
                                                                         {&card->_txtGJ, "11"},
                                                                         {&card->_txtFS, "12"},
                                                                         {&card->_txtJB, "13"},
                                                                         {&card->_txtSB, "14"}};
    for (const auto& [text, value] : counts) {
        EXPECT_EQ(TextOf(text->get()), value);
    }

    // The next view has an alliance: flag, name and button.
    UIRank* dlg = mgr->Get<UIRank>();
    // Leaves the card by its return button before the call with no player, so that the check below
    // would catch a card brought back by that call.
    ASSERT_TRUE(ui.Click("UIRank/btnReturn"));
    dlg->ShowPlayerInfo(nullptr);
    EXPECT_FALSE(dlg->IsShowPlayerInfo()) << "no player, no card";
    dlg->Close();
    // OpenRank() waits only until the dialog shows. If the old one were still showing, that wait
    // would end at once and the second card could be checked too early.
    ASSERT_TRUE(h.RunUntil([dlg] { return !dlg->IsShow(); }, 20, kDt));
    card = OpenCard(2002);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->_imgUnionIcon.get()));
    EXPECT_EQ(TextOf(card->_txtUnionName.get()), "South");
    EXPECT_TRUE(Shown(card->_btnUnion.get()));
}

// Prepares the row template, closes the dialog and opens it again on a player's card, so the rows
// under test are made from the prepared template.
TEST_F(PlayerCardTest, AnotherPlayersRowsShowTheStarsAndLeaveTheClaimAndRewardAlone) {
    UIRank* dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    // The template as a layout may leave it: claim and reward hidden, two star sprites.
    // The card finds its widgets when it first shows; its row template is there before.
    eng::SceneObject* item = dlg->Card()->GameObject().FindChild("UIPlayerAchivementItem");
    ASSERT_NE(item, nullptr);
    auto* templ = item->GetComponent<UIPlayerAchivementItem>();
    ASSERT_NE(templ, nullptr);
    EXPECT_FALSE(templ->TagSelf);
    // Index 0 is the lit star and index 1 the unlit one; with both present the row sets its star
    // images.
    templ->sprStar = {NamedSprite("lit"), NamedSprite("unlit")};
    ASSERT_TRUE(templ->btnGet && templ->goAwd && templ->txtContent);
    // Both start hidden so that a row that wrongly switches them on for another player is caught
    // by the checks at the end.
    templ->btnGet->GameObject().SetActive(false);
    templ->goAwd->SetActive(false);
    dlg->Close();
    ASSERT_TRUE(h.RunUntil([dlg] { return !dlg->IsShow(); }, 20, kDt));

    UIPlayerInfoItem* card = OpenCard(2001);
    ASSERT_NE(card, nullptr);
    std::vector<UIPlayerAchivementItem*> rows = Rows<UIPlayerAchivementItem>(card->_svf.get());
    ASSERT_EQ(rows.size(), 2u) << "one row per achievement group";
    // The two groups have three stages and one. The one with three is picked by its size, so the
    // test does not depend on the row order.
    UIPlayerAchivementItem* group = rows[0]->Data()->tasks.size() == 3 ? rows[0] : rows[1];
    ASSERT_EQ(group->imgStars.size(), 3u);
    // The current stage is 203, the third. The stars of 201 and 202 before it are lit, while its
    // own stays unlit although the stage is completed.
    EXPECT_EQ(SpriteOf(group->imgStars[0]), "lit");
    EXPECT_EQ(SpriteOf(group->imgStars[1]), "lit");
    EXPECT_EQ(SpriteOf(group->imgStars[2]), "unlit");
    EXPECT_EQ(TextOf(group->txtContent.get()), "T:ach203") << "the current stage";
    EXPECT_FALSE(Shown(group->btnGet.get())) << "a completed stage of another player: no claim";
    EXPECT_FALSE(Shown(group->goAwd.get()));
    EXPECT_FALSE(Shown(group->txtFinish.get()));
    EXPECT_FALSE(Shown(group->sliProc.get())) << "the stage is not running";
}

// Fills the authored rows directly, without opening the dialog: first the ranking rows in both
// palettes, then the same achievement group in the own and the other form.
TEST_F(PlayerCardTest, AuthoredRowsColourByPaletteAndTheOwnFormShowsTheClaimAndCredits) {
    eng::SceneObject* root = LoadRows();
    ASSERT_NE(root, nullptr);
    auto* four = root->FindChild("goFourColours")->GetComponent<UIRankBaseItem>();
    auto* three = root->FindChild("goThreeColours")->GetComponent<UIRankBaseItem>();
    ASSERT_TRUE(four && three);
    ASSERT_EQ(four->colorsTxt.size(), 4u);
    ASSERT_EQ(three->colorsTxt.size(), 3u);
    struct Case {
        UIRankBaseItem* row;
        int32_t idx;
        eng::Color colour;
        int medal;  // the shown medal mark, 0 for none
    };
    // With four colours index 1 has a colour of its own, green; with three it shares red with
    // index 0. Index 5 lies past the last palette index, 3, and still gets white, with no medal.
    const eng::Color red{1, 0, 0, 1};
    const eng::Color green{0, 1, 0, 1};
    const Case cases[] = {
        {four, 0, red, 1}, {four, 1, green, 2}, {four, 5, {1, 1, 1, 1}, 0}, {three, 0, red, 1}, {three, 1, red, 2}};
    int64_t id = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        // Every case gets a new player, 3001 to 3005, so a name or id left from an earlier fill
        // can't pass for the current one.
        auto p = std::make_shared<CJsonPlayerBase>();
        p->playerId = ++id;
        p->name = "P" + std::to_string(id);
        c.row->SetFillParam(AnyRef(p), c.idx);
        EXPECT_EQ(c.row->txtRank->color(), c.colour);
        EXPECT_EQ(c.row->txtUserName->color(), c.colour);
        // The index counts from 0 and the rank from 1, so index 5 shows "6".
        EXPECT_EQ(TextOf(c.row->txtRank.get()), std::to_string(c.idx + 1));
        EXPECT_EQ(Shown(c.row->imgRank1.get()), c.medal == 1);
        EXPECT_EQ(Shown(c.row->imgRank2.get()), c.medal == 2);
        // No case uses index 2, so the third medal has to stay hidden throughout.
        EXPECT_FALSE(Shown(c.row->imgRank3.get()));
    }

    auto* own = root->FindChild("goOwnAchievement")->GetComponent<UIPlayerAchivementItem>();
    auto* other = root->FindChild("goOtherAchievement")->GetComponent<UIPlayerAchivementItem>();
    ASSERT_TRUE(own && other);
    EXPECT_TRUE(own->TagSelf);
    EXPECT_FALSE(other->TagSelf);
    std::shared_ptr<TaskGroupData> group = OwnGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->CurShowTask()->id, 203);
    // One star sprite: the star images are left as they are.
    own->sprStar = {NamedSprite("lit")};
    // A name that the row itself never sets, so finding it again after the fill shows that the
    // image was left alone.
    own->imgStars[0]->SetSprite(NamedSprite("as-laid"));
    // Both claim buttons start hidden. The own row must switch its button on, and the other must
    // leave it, though both get the same group.
    other->btnGet->GameObject().SetActive(false);
    own->btnGet->GameObject().SetActive(false);
    own->SetFillParam(AnyRef(group), 0);
    other->SetFillParam(AnyRef(group), 0);
    EXPECT_EQ(SpriteOf(own->imgStars[0]), "as-laid");
    EXPECT_TRUE(Shown(own->btnGet.get())) << "the own completed stage can be claimed";
    EXPECT_TRUE(Shown(own->goAwd.get()));
    // The stage awards 30 of type 61, 20 of type 60 and 999 of type 1; only the first two are
    // added up, 30 + 20 = 50.
    EXPECT_EQ(TextOf(own->txtAwdCnt.get()), "50") << "credits and change credits, not the item";
    EXPECT_FALSE(Shown(other->btnGet.get()));
}

// Uses the logged-in player's own data from start to end: opening the book, reading the first row,
// claiming and seeing the row change.
TEST_F(PlayerCardTest, TheHallsBookDrawsOneRowPerGroupAndClaimsFromIt) {
    mgr->OpenUI("UIHallAchievement");
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIHallAchievement>() && mgr->Get<UIHallAchievement>()->IsShow(); },
                           60, kDt));
    UIHallAchievement* book = mgr->Get<UIHallAchievement>();
    ASSERT_NE(book->Item()->GetComponent<UIPlayerAchivementItem>(), nullptr) << "the book's template is the row";
    // Quests 201 to 203 share subgroup 20 and make one row; 211 in subgroup 21 makes the other.
    EXPECT_EQ(book->Svf()->ItemsParams().Count(), 2) << "one row per achievement group";
    std::vector<UIPlayerAchivementItem*> rows = Rows<UIPlayerAchivementItem>(book->Svf());
    ASSERT_FALSE(rows.empty());
    UIPlayerAchivementItem* row = rows.front();
    ASSERT_NE(row->Data(), nullptr);
    EXPECT_EQ(row->Data()->CurShowTask()->id, 203);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->TagSelf);
    EXPECT_TRUE(Shown(row->btnGet.get()));
    EXPECT_TRUE(Shown(row->goAwd.get()));
    EXPECT_EQ(TextOf(row->txtAwdCnt.get()), "50");

    ASSERT_TRUE(ui.Click(row->GameObject(), "btnGet"));
    // Waits until the reply to the claim is no longer outstanding, so the request is complete when
    // its body is read.
    ASSERT_TRUE(Settled("game.receiveQuestReward"));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":203})");
    // The same row object is watched, so the book has to refresh it in place. 203 is the group's
    // last stage, so no later one takes over and the row ends as finished.
    ASSERT_TRUE(net.Pump([row] { return !row->goAwd->ActiveSelf(); })) << "the claimed stage hides its reward";
    EXPECT_FALSE(Shown(row->btnGet.get()));
    EXPECT_TRUE(Shown(row->txtFinish.get()));
}

}  // namespace
}  // namespace wendle::test
