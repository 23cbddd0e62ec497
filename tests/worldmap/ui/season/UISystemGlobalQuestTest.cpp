// The season quests page against the local server: the quest order by state then id, the cells by state with the
// goto and the claim, the point chests with their sprites, claim and preview, the point total and the bar rule.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "worldmap/ui/march/UIRewardPreview.h"
#include "worldmap/ui/season/SeasonRankFixture.h"
#include "worldmap/ui/season/UISLGQuestPointItem.h"
#include "worldmap/ui/season/UISystemGlobalQuest.h"
#include "worldmap/ui/season/UISystemGlobalQuestItem.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::test {
namespace {

// Quests and point chests are claimed with this one command, so the sent counts below cover both.
constexpr const char* kClaim = "game.receiveQuestReward";

/// Logged in on "season-quests.json": quests 101 to 105 (one of each state, 101 and 104 running) and the point
/// chests 201 to 203 at 100, 200 and 300 points with 150 points gathered (the first claim's push marks both claimable
/// ones, 103 and 201, claimed); the page built and shown.
class UISystemGlobalQuestTest : public WorldMapUiTest {
protected:
    UISystemGlobalQuestTest() { RegisterWorldMapDialogs(); }

    void SetUp() override {
        std::string rows;
        // Builds one quest row. Quests and chests share group 15 and differ by index, "1" against
        // "999". The active value is the id modulo 100, so quest 103 is worth 3 points and shows
        // "+3". With awards set, the row carries exactly two items, the number the icon checks
        // expect.
        const auto add = [&rows](int id, int target, const char* index, const char* gotoFunc, bool awards) {
            rows += std::string(rows.empty() ? "" : ",") + R"(")" + std::to_string(id) + R"(":{"id":)" +
                    std::to_string(id) + R"(,"groupId":15,"progress":)" + std::to_string(target) +
                    R"(,"activeValue":)" + std::to_string(id % 100) + "," +
                    (awards ? R"("awards":[{"type":1,"id":1,"number":5},{"type":1,"id":2,"number":7}],)" : "") +
                    R"("extraData":{"subGroup":")" + std::to_string(id) + R"(","index":")" + index +
                    R"(","gotoFunc":")" + gotoFunc + R"("}})";
        };
        add(101, 10, "1", "", false);
        add(102, 10, "1", "", true);
        add(103, 10, "1", "", true);
        // The only quest with a goto number; it lets the running quests 101 and 104 show both
        // outcomes of the same button.
        add(104, 10, "1", "7", false);
        add(105, 10, "1", "", false);
        // Leaving these rows out is all that the variant without point chests changes.
        if (PointRows()) {
            add(201, 100, "999", "", true);
            add(202, 200, "999", "", true);
            add(203, 300, "999", "", false);
        }
        AddTable<JCQuest>(R"({"quest":{)" + rows + "}}");
        // Gives the points label a visible argument, so the number put into it can be checked.
        texts.texts = {{"slg_world_battle_text_21", "+{0}"}};
        ASSERT_TRUE(net.Start("season-quests.json"));
        ASSERT_TRUE(net.LogIn());
        // Comes after the table and the login, and before the page is built, so the page finds
        // configured tasks on its first frame.
        TaskMgr::Instance()->InitConfig();
        root = Build("Hub", UISystemGlobalQuest::Widgets("goQuest"));
        ASSERT_NE(root, nullptr);
        page = root->FindChild("goQuest")->GetComponent<UISystemGlobalQuest>();
        ASSERT_NE(page, nullptr);
        h.Frame(kDt);
    }

    /// Whether the point chests' rows are configured.
    [[nodiscard]] virtual bool PointRows() const { return true; }

    // Every call may scroll the list, so the tests fetch a cell again after the list has moved or
    // been reordered.
    UISystemGlobalQuestItem* Cell(int32_t idx) { return ScrollToIndex<UISystemGlobalQuestItem>(ui, page->List(), idx); }
    // Returns 0 for a missing group or one with no shown task, a value no configured quest uses.
    static int32_t ShownId(const std::shared_ptr<TaskGroupData>& group) {
        const TaskItemPtr task = group ? group->CurShowTask() : nullptr;
        return task ? task->id : 0;
    }
    // Walks the five configured quests by scrolling to each index in turn; a cell that cannot be
    // reached is entered as 0 and so breaks the comparison at its own place.
    std::vector<int32_t> Order() {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < 5; ++i) {
            UISystemGlobalQuestItem* cell = Cell(i);
            ids.push_back(cell ? ShownId(cell->Config()) : 0);
        }
        return ids;
    }
    /// Presses the button of the cell showing quest `id` as a player would (see `PressListRow`).
    bool PressClaim(int32_t id) {
        return PressListRow<UISystemGlobalQuestItem>(
            ui, page->List(), [id](UISystemGlobalQuestItem& c) { return ShownId(c.Config()) == id; },
            [](UISystemGlobalQuestItem& c) { return c._btnClaim.get(); });
    }
    static bool Idle() { return !GameConnector::Instance()->Network().IsWaittingMsg(kClaim); }
    /// Sets every point chest's count to `points`.
    static void SetPoints(int32_t points) {
        for (int32_t id : {201, 202, 203}) {
            if (const TaskItemPtr task = TaskMgr::Instance()->GetTask(id)) {
                task->progress = points;
            }
        }
    }

    LocalServerLogin net{h};
    eng::SceneObject* root = nullptr;
    UISystemGlobalQuest* page = nullptr;
};

TEST_F(UISystemGlobalQuestTest, QuestsListNotStartedClaimableRunningClaimedEachByIdAndFollowTheClaim) {
    // Not started 105 comes first, then claimable 103, the running 101 and 104 by id, and claimed
    // 102 last.
    EXPECT_EQ(Order(), (std::vector<int32_t>{105, 103, 101, 104, 102})) << "claimable 103 above running 101";
    struct Case {
        int32_t idx;
        bool button;
        std::string label;
        std::string sprite;
        bool done;
    };
    // Row 3 is left out because quest 104 is running like row 2. Not started and running quests
    // share the label and the sprite; only the claimable one has its own, and the claimed one
    // trades the button for the done mark.
    for (const Case& c : std::vector<Case>{{0, true, "T:newbie_goal_go_0", "btn_01", false},
                                           {1, true, "T:continue_purchase_get", "btn_02", false},
                                           {2, true, "T:newbie_goal_go_0", "btn_01", false},
                                           {4, false, "", "", true}}) {
        SCOPED_TRACE(c.idx);
        UISystemGlobalQuestItem* cell = Cell(c.idx);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Shown(cell->_btnClaim.get()), c.button);
        EXPECT_EQ(Shown(cell->_imgDone.get()), c.done);
        if (c.button) {
            EXPECT_EQ(TextOf(cell->_txtClaim.get()), c.label);
            EXPECT_EQ(Sprite(cell->_btnClaim->GetComponent<eng::Image>()), c.sprite);
            EXPECT_EQ(SpriteRoot(cell->_btnClaim->GetComponent<eng::Image>()), UISystemGlobalQuestItem::kButtonRoot);
        }
    }
    UISystemGlobalQuestItem* claimable = Cell(1);
    EXPECT_EQ(TextOf(claimable->_txtPoint.get()), "+3");
    EXPECT_EQ(TextOf(claimable->_txtProgress.get()), "10/10");
    EXPECT_FLOAT_EQ(claimable->_imgProgress->fillAmount(), 1.0F);
    ASSERT_EQ(claimable->PropItems().size(), 2U);
    EXPECT_TRUE(Shown(claimable->PropItems()[1].get()));
    // Row 2 is quest 101 with a target of 10, so a fill of 0.2 stands for 2 done.
    EXPECT_FLOAT_EQ(Cell(2)->_imgProgress->fillAmount(), 0.2F);

    // Not started and claimed quests ask nothing; the claimable one, pressed, is claimed and the list follows the
    // push. The claimed quest shows no button, so only its handler can be tried.
    ASSERT_TRUE(PressClaim(105));
    Cell(4)->OnClickTask();
    ASSERT_TRUE(PressClaim(103));
    // The count covers the earlier tries on 105 and 102 as well, so exactly 1 also shows that
    // those two sent nothing.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kClaim) == 1 && Idle(); }));
    EXPECT_EQ(net.Body(kClaim), R"({"questId":103})");
    // Once claimed, 103 leaves second place and goes to the end, behind 102, because equal states
    // are ordered by id.
    ASSERT_TRUE(net.Pump([&] { return Order() == std::vector<int32_t>{105, 101, 104, 102, 103}; }));
    UISystemGlobalQuestItem* claimed = Cell(4);
    EXPECT_FALSE(Shown(claimed->_btnClaim.get()));
    EXPECT_TRUE(Shown(claimed->_imgDone.get()));
    EXPECT_EQ(claimed->PropItems().size(), 2U) << "icons are reused, not added";
    // Leaves time for a late second request before the final count.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent(kClaim), 1U);
}

TEST_F(UISystemGlobalQuestTest, ARunningQuestGoesToItsFeatureOrShowsTheCannotGoTip) {
    // Has to listen before the presses, as it only counts events fired from then on.
    EventTap<CEvent::GotoEvent> tap;
    UISystemGlobalQuestItem* empty = Cell(2);
    // Makes sure that row 2 really is the running quest without a goto number, so the tip below
    // comes from the intended case.
    ASSERT_EQ(ShownId(empty->Config()), 101);
    ASSERT_TRUE(PressClaim(101));
    EXPECT_EQ(UIPopupTips::tips(), "T:newbie_goal_go_1");
    EXPECT_EQ(tap.Count<CEvent::GotoEvent>(), 0U);
    UISystemGlobalQuestItem* numbered = Cell(3);
    ASSERT_EQ(ShownId(numbered->Config()), 104);
    ASSERT_TRUE(PressClaim(104));
    ASSERT_EQ(tap.Count<CEvent::GotoEvent>(), 1U);
    // The configured text "7" arrives as the number 7 cast to the goto type. Quest 101's press
    // added no event, so this is the first one recorded.
    EXPECT_EQ(tap.Of<CEvent::GotoEvent>()[0].gotoType, static_cast<EGotoFunctionType>(7));
    EXPECT_EQ(net.Sent(kClaim), 0U);
}

TEST_F(UISystemGlobalQuestTest, ChestsCountTheirSpritesFromTwoClaimWhenClaimableAndPreviewOtherwise) {
    const auto& chests = page->PointList();
    ASSERT_EQ(chests.size(), 3U);
    EXPECT_FALSE(Shown(page->_pointItem.get())) << "the template stays hidden";
    struct Case {
        std::string sprite;
        bool glow;
        std::string threshold;
    };
    // Sprites are numbered from the place in the row plus 2. With 150 points only the chest at 100
    // is reached, so it alone glows.
    const std::vector<Case> cases{{"chest_2", true, "100"}, {"chest_3", false, "200"}, {"chest_4", false, "300"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        UISLGQuestPointItem* chest = chests[i].get();
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(Shown(chest));
        eng::Image* face = chest->_btnChest->GetComponent<eng::Image>();
        EXPECT_EQ(Sprite(face), cases[i].sprite);
        EXPECT_EQ(SpriteRoot(face), UISLGQuestPointItem::kSpriteRoot);
        EXPECT_EQ(Shown(chest->_imgChestLight.get()), cases[i].glow);
        EXPECT_EQ(TextOf(chest->_txtPoint.get()), cases[i].threshold);
    }
    EXPECT_EQ(TextOf(page->_txtPoint.get()), "150") << "the last chest's count, not the sum";
    EXPECT_FALSE(Shown(page->_txtTip.get()));
    // Each of the three chests owns a third of the bar: the first is full, and 150 lies halfway
    // from 100 to 200, so the fill is 1/3 + 0.5/3 = 0.5.
    EXPECT_FLOAT_EQ(page->_imgProgress->fillAmount(), 0.5F);

    // A running chest previews its rewards and sends nothing.
    const auto previewShown = [] { return UIRewardPreview::Instance() && UIRewardPreview::Instance()->IsShow(); };
    // Chest 202 needs 200 points and is still running. Its two awards are the two items the
    // preview must list.
    ASSERT_TRUE(Press(ui, chests[1]->_btnChest));
    ASSERT_TRUE(Until(previewShown));
    EXPECT_EQ(net.Sent(kClaim), 0U);
    EXPECT_EQ(UIRewardPreview::Instance()->Items().size(), 2U);
    auto* link = UIRewardPreview::Instance()->GameObject().GetComponent<UILink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(TextOf(link->Get<eng::Text>("txtTitle")), "T:slg_world_battle_text_25");

    // The preview closed, the claimable one claims; the push opens it in place.
    ASSERT_TRUE(ui.Click("UIRewardPreview/btnMask"));
    ASSERT_TRUE(Until([&] { return !previewShown(); }));
    ASSERT_TRUE(Press(ui, chests[0]->_btnChest));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kClaim) == 1 && Idle(); }));
    // The claim's push changes the picture, and that can come after the request is no longer
    // waiting, hence the second wait.
    ASSERT_TRUE(net.Pump([&] { return Sprite(chests[0]->_btnChest->GetComponent<eng::Image>()) == "chest_2_open"; }));
    EXPECT_FALSE(Shown(chests[0]->_imgChestLight.get()));
    EXPECT_EQ(page->PointList().size(), 3U) << "a task update redraws the chests in place";

    // A claimed chest previews again.
    ASSERT_TRUE(Press(ui, chests[0]->_btnChest));
    ASSERT_TRUE(Until(previewShown));
    // Still the one claim from before: tapping an open chest shows its rewards and asks the server
    // for nothing.
    EXPECT_EQ(net.Sent(kClaim), 1U);
    EXPECT_EQ(UIRewardPreview::Instance()->Items().size(), 2U);
}

TEST_F(UISystemGlobalQuestTest, TheBarGivesEachChestAnEqualShareAndFillsTheNextOneInProportion) {
    struct Case {
        int32_t points;
        float fill;
    };
    // 250 points fill two thirds and half of the last one, 2/3 + 0.5/3 = 5/6. Past the last
    // threshold, as with 999, the bar stays at 1.
    for (const Case& c : std::vector<Case>{{150, 0.5F}, {250, 5.0F / 6}, {0, 0.0F}, {300, 1.0F}, {999, 1.0F}}) {
        SCOPED_TRACE(c.points);
        SetPoints(c.points);
        // Called by hand, because SetPoints changes the tasks without any update reaching the
        // page.
        page->UpdatePoint();
        EXPECT_NEAR(page->_imgProgress->fillAmount(), c.fill, 1e-6);
        // The total is written as it is: 999 is shown in full although the bar stops at the last
        // threshold.
        EXPECT_EQ(TextOf(page->_txtPoint.get()), std::to_string(c.points));
    }
}

class UISystemGlobalQuestNoPointsTest : public UISystemGlobalQuestTest {
protected:
    // SetUp asks for this while it builds the quest table, so rows 201 to 203 are never
    // configured; the login data stays the same.
    [[nodiscard]] bool PointRows() const override { return false; }
};

TEST_F(UISystemGlobalQuestNoPointsTest, WithoutPointRowsNoChestIsMadeTheTipShowsAndTheQuestsStillList) {
    EXPECT_TRUE(page->PointList().empty());
    EXPECT_TRUE(Shown(page->_txtTip.get()));
    EXPECT_EQ(TextOf(page->_txtPoint.get()), "_txtPoint") << "the layout's text: the total is not written";
    EXPECT_EQ(Order(), (std::vector<int32_t>{105, 103, 101, 104, 102}));
}

TEST(UISystemGlobalQuestBar, AThresholdNotAboveThePreviousCountsAsFullOnceReachedAndAsEmptyBefore) {
    // Groups of one task each, with their targets and counts.
    const auto groups = [](const std::vector<std::pair<int32_t, int32_t>>& rows) {
        TaskGroupList list;
        for (const auto& [target, count] : rows) {
            // The target belongs to the config row and the count to the task. CfgData joins the
            // two before the task is wrapped in a group of its own.
            auto row = std::make_shared<JCQuestData>();
            row->progress = target;
            auto task = std::make_shared<TaskItemData>();
            task->progress = count;
            task->CfgData(row);
            list.push_back(std::make_shared<TaskGroupData>(task));
        }
        return list;
    };
    // The second target, 0, is not above the 100 before it, so no proportion can be taken between
    // them. The count of 150 has reached it, so its half counts as full and the bar reads 1.
    EXPECT_FLOAT_EQ(UISystemGlobalQuest::BarFill(groups({{100, 150}, {0, 150}})), 1.0F) << "a target of 0 reached";
    // The first half is 50/100 full, which gives 0.25. The second threshold equals the first,
    // leaving a span of 0 to divide by, and is not reached, so it adds nothing.
    EXPECT_FLOAT_EQ(UISystemGlobalQuest::BarFill(groups({{100, 50}, {100, 50}})), 0.25F);
    // Both chests at 100 are reached and fill a third each. The last one runs from 100 to 300, so
    // 150 fills a quarter of its third: 2/3 + 0.25/3 = 0.75.
    EXPECT_FLOAT_EQ(UISystemGlobalQuest::BarFill(groups({{100, 150}, {100, 150}, {300, 150}})), 2.0F / 3 + 0.25F / 3);
    // Without chests there is no share to divide the bar into, and the result is an empty bar.
    EXPECT_FLOAT_EQ(UISystemGlobalQuest::BarFill({}), 0.0F);
}

TEST(UISystemGlobalQuestOrder, ClaimableBeforeRunningAndNotStartedFirstWithIdsInsideEachState) {
    // The listing order is -1, 1, 0, 2 and not the numeric one: comparing the states as plain
    // numbers would put running quests above claimable ones.
    constexpr int32_t kNotStart = -1;
    constexpr int32_t kRunning = 0;
    constexpr int32_t kDone = 1;
    constexpr int32_t kClaimed = 2;
    struct Case {
        int32_t stateA, idA, stateB, idB;
        bool before;
    };
    // Where the states differ, the quest that goes first has the larger id, 9 against 1, so the id
    // cannot be what decided. The id counts only between equal states, and there the smaller one
    // goes first.
    for (const Case& c : std::vector<Case>{{kDone, 9, kRunning, 1, true},
                                           {kRunning, 1, kDone, 9, false},
                                           {kDone, 9, kClaimed, 1, true},
                                           {kNotStart, 9, kRunning, 1, true},
                                           {kNotStart, 9, kDone, 1, true},
                                           {kRunning, 9, kClaimed, 1, true},
                                           {kRunning, 1, kRunning, 2, true},
                                           {kRunning, 2, kRunning, 1, false},
                                           {kClaimed, 1, kClaimed, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.stateA << "/" << c.idA << " vs " << c.stateB << "/" << c.idB);
        // The last case compares a quest with itself and expects false: an ordering used for
        // sorting must never put an element before its equal.
        EXPECT_EQ(UISystemGlobalQuest::ListsBefore(c.stateA, c.idA, c.stateB, c.idB), c.before);
    }
}

}  // namespace
}  // namespace wendle::test
