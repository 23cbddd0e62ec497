// The treasure-hunt wish choice and rules: the preselection, the saved wish, the save request and the preview rows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceItem.h"
#include "activities/ui/events/treasure_hunt/UIShovelInfoDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelPreviewItem.h"
#include "config/items/JCDrop.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/ShovelMgr.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopItem.h"

namespace wendle::test {
namespace {

/// Level 1 (normal, depth 4) wishes for three props; level 2 is rich. Drop 70 has three rewards in its first pool.
constexpr const char* kLevels =
    R"({"treasure_hunt":{)"
    R"("1":{"id":1,"deep":4,"rich":0,"weight":40,"dropId":70,"wishTreasure":[)"
    R"({"type":3,"id":11,"number":1},{"type":3,"id":12,"number":1},{"type":3,"id":13,"number":1}],)"
    R"("cost":[{"type":3,"id":32103,"number":1}]},)"
    R"("2":{"id":2,"deep":5,"rich":1,"weight":60,"dropId":71}}})";
// Drop 70 is the one drop given. Level 2 of kLevels names drop 71, which has no row here, so the
// rules have no rewards to draw for the rich level.
constexpr const char* kDrops =
    R"({"drop":{"70":{"id":70,"pool":[[{"type":3,"id":1,"number":1,"weight":5},)"
    R"({"type":3,"id":2,"number":1,"weight":6},{"type":3,"id":3,"number":1,"weight":7}]]}}})";
constexpr const char* kSave = "game.saveWishTreasure";

class ShovelDialogsTest : public ActivitiesUiTest {
protected:
    // The level and drop tables are in place before the login. ClickingWish(1) puts the
    // singleton's selection back on the first treasure, since an earlier test may have left it on
    // another.
    void SetUp() override {
        texts.texts = {{"treasure_hunt_02", "depth {0}"}, {"treasure_hunt_03", "rich depth {0}"}};
        Tables(kLevels);
        ASSERT_TRUE(net.Start("treasure-hunt.json"));
        ASSERT_TRUE(net.LogIn());
        ShovelMgr::Instance()->ClickingWish(1);
    }
    // ShovelMgr outlives the test, so the source that holds this test's tables is replaced by an
    // empty one; otherwise later code in the same process could still read them.
    void TearDown() override { ShovelMgr::Instance()->SetTableSource({}); }
    void Tables(const char* levels) {
        std::shared_ptr<JCTreasureHunt> hunt = Registered<JCTreasureHunt>(levels);
        std::shared_ptr<JCDrop> drop = Registered<JCDrop>(kDrops);
        ASSERT_TRUE(hunt && drop);
        // The lambda holds both pointers by value, so the tables live as long as the source does
        // and not just until this method returns.
        ShovelMgr::Instance()->SetTableSource([hunt, drop] { return ShovelMgr::Tables{hunt, drop}; });
    }
    /// The "treasure_hunt" variable now says level `level` with the wish `wish` (0: none).
    static void Var(int32_t level, int64_t wish) {
        PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
        std::shared_ptr<CJsonVar> var = player.GetVar("treasure_hunt");
        ASSERT_TRUE(var);
        var->value = level;
        // Cleared first so that no earlier wish remains. With wish 0 the map stays null, while
        // Var(1, 3) leaves the value 1 and the map {0: 3}.
        var->I64MapValues = nullptr;
        if (wish != 0) {
            var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
            var->I64MapValues->InsertOrAssign(0, wish);
        }
    }
    static std::string Txt(CGameUI* d, const char* name) {
        UILink* link = d->GameObject().GetComponent<UILink>();
        const eng::Text* t = link ? link->Get<eng::Text>(name) : nullptr;
        return t ? t->text() : "<none>";
    }
    /// The place (1-based) of the one item whose frame shows; 0 for none, -1 for several.
    static int Framed(const UIShovelChoiceDialog& d) {
        // With frames on the first and third items the value goes 0, 1, -1. A further frame keeps
        // it at -1, because it is no longer 0.
        int framed = 0;
        for (size_t i = 0; i < d.Items().size(); ++i) {
            const UIShovelChoiceItem* item = d.Items()[i].get();
            if (item && item->_btnMask && item->_btnMask->GameObject().ActiveInHierarchy()) {
                framed = framed == 0 ? static_cast<int>(i + 1) : -1;
            }
        }
        return framed;
    }

    LocalServerLogin net{h};
};

TEST_F(ShovelDialogsTest, WithoutAWishTheFirstTreasureIsPreselectedUnderTheChooseTitle) {
    Var(1, 0);
    UIShovelChoiceDialog* d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Items().size(), 3u);
    EXPECT_EQ(Framed(*d), 1);
    EXPECT_EQ(ShovelMgr::Instance()->ClickingWish(), 1);
    // Keys absent from texts.texts are expected back as "T:" plus the key. With a saved wish the
    // title key is treasure_hunt_07 instead.
    EXPECT_EQ(Txt(d, "txtTitle"), "T:treasure_hunt_06");
    // Level 1 has deep 4 and rich 0, so the text is made from "depth {0}" and not from "rich depth
    // {0}".
    EXPECT_EQ(Txt(d, "txtTip1"), "depth 4");
    EXPECT_EQ(d->Items()[2]->Reward().id, 13);
}

TEST_F(ShovelDialogsTest, ASavedWishStartsFramedAndAnotherChoiceIsForgottenWhenClosedUnconfirmed) {
    Var(1, 3);
    UIShovelChoiceDialog* d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Framed(*d), 3);
    EXPECT_EQ(Txt(d, "txtTitle"), "T:treasure_hunt_07");

    ASSERT_TRUE(Press(ui, d->Items()[1]->_btnClick));
    EXPECT_EQ(Framed(*d), 2);
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(net.Sent(kSave), 0u);
    EXPECT_EQ(ShovelMgr::Instance()->GetWishID(), 3);

    d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Framed(*d), 3) << "the next opening starts from the saved wish";
}

TEST_F(ShovelDialogsTest, TheFrameOpensTheTreasuresTipWithItsNameThenItsDescription) {
    Var(1, 2);
    UIShovelChoiceDialog* d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    JCItemData treasure = d->Items()[1]->Reward();
    // The frame is itself the button that opens the tip. It shows on the selected item, so the
    // wish 2 set above is what makes the second item's frame available to press.
    ASSERT_TRUE(Press(ui, d->Items()[1]->_btnMask));
    const std::vector<UIPopItemData>& lines = UIPopItem::ShowData();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].title, treasure.Name());
    EXPECT_EQ(lines[1].title, treasure.Des());
}

TEST_F(ShovelDialogsTest, ConfirmingTheSavedWishStillSendsItAndTheSavedEventCloses) {
    Var(1, 3);
    UIShovelChoiceDialog* d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    // Waits until the request is no longer pending before counting. The confirmed choice equals
    // the saved wish, and one request must go out all the same.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg(kSave); }));
    ASSERT_EQ(net.Sent(kSave), 1u);
    // The index sent is the 1-based place, the same numbering as the saved wish: the third
    // treasure goes out as 3, not 2.
    EXPECT_EQ(net.Body(kSave), R"({"index":3})");
    ASSERT_TRUE(Until([d] { return !d->GameObject().ActiveInHierarchy(); }));
}

// The order of the two saves matters: the scripted server accepts the first and refuses the
// second, so the accepted answer has to be used up before the refusal can be reached.
TEST_F(ShovelDialogsTest, ARefusedSaveLeavesTheChoiceOpenOnItsSelectionWithTheErrorTip) {
    Var(1, 3);
    UIShovelChoiceDialog* d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnConfirm"));  // the server's first answer saves
    ASSERT_TRUE(net.Pump([d] { return !d->GameObject().ActiveInHierarchy(); }));

    d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->Items()[1]->_btnClick));
    ASSERT_TRUE(ui.Click("btnConfirm"));  // the second is refused
    ASSERT_TRUE(net.Pump([] { return UIPopupTips::tips() == "T:error_tips_7"; }));
    EXPECT_EQ(net.Sent(kSave), 2u);
    EXPECT_EQ(net.Body(kSave, 1), R"({"index":2})");
    // Gives a mistaken close the time to happen; checked at once, the dialog could still look
    // open.
    Run(0.2);
    EXPECT_TRUE(d->GameObject().ActiveInHierarchy());
    EXPECT_EQ(Framed(*d), 2);
    EXPECT_EQ(ShovelMgr::Instance()->GetWishID(), 3) << "the saved wish stays";
}

TEST_F(ShovelDialogsTest, TheChoiceShowsOneFrameToThePlayerAndMovesItOnAClick) {
    Var(1, 0);
    UIShovelChoiceDialog* d = Open<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    // The frames the player sees, by where they stand on the screen.
    auto frames = [this] {
        std::vector<eng::Rect> out;
        for (const eng::UiSnapshotCanvas& c : ui.Snapshot().canvases) {
            for (const eng::UiSnapshotWidget& w : c.widgets) {
                // The path suffix picks the frame button of any cloned choice item. The list comes
                // from what is drawn on the canvases, so unlike Framed it does not rest on the
                // active flags.
                if (w.kind == "Button" && w.path.ends_with("UIShovelChoiceItem(Clone)/_btnMask")) {
                    out.push_back(w.screenRect);
                }
            }
        }
        return out;
    };
    auto at = [d](size_t i) { return d->Items()[i]->_btnMask->transform().position(); };
    const std::vector<eng::Rect> seen = frames();
    ASSERT_EQ(seen.size(), 1u) << "one frame, on the preselected first treasure";
    ASSERT_TRUE(Press(ui, d->Items()[2]->_btnClick));
    Run(0.05);
    const std::vector<eng::Rect> moved = frames();
    ASSERT_EQ(moved.size(), 1u);
    // Checked apart from the frame: if the layout put the treasures on one spot, the frame could
    // pass from the first to the third without its x changing.
    EXPECT_NE(at(0), at(2)) << "the layout sets the treasures apart";
    EXPECT_NE(moved[0].x, seen[0].x) << "the frame moved to the third treasure";
}

TEST_F(ShovelDialogsTest, WithoutALevelRowTheChoiceClosesAtOnce) {
    Var(99, 0);
    mgr->OpenUI<UIShovelChoiceDialog>();
    Run(0.2);
    // The manager still returns the dialog after it has closed, so its state can be read: hidden,
    // and with no items made, because kLevels has no row 99.
    UIShovelChoiceDialog* d = mgr->Get<UIShovelChoiceDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->GameObject().ActiveInHierarchy());
    EXPECT_TRUE(d->Items().empty());
}

struct RowLook {
    std::string kind;  ///< "desc", "head", "wish" or "reward"
    std::string text;  ///< the description, or the preview row's name and weight
};

std::vector<RowLook> Looks(const UIShovelInfoDialog& d) {
    std::vector<RowLook> out;
    for (const eng::Ref<eng::SceneObject>& row : d.Rows()) {
        eng::SceneObject* o = row.get();
        if (!o) {
            continue;
        }
        // The order of the checks decides the kind: the preview component first, then a "txtDesc"
        // child, and a row with neither counts as a heading. Null rows leave no entry.
        if (const auto* item = o->GetComponent<UIShovelPreviewItem>()) {
            // ActiveSelf is read because the dialog opens with the reward scroll view off, where
            // ActiveInHierarchy would be false even for a wish row.
            const bool wish = item->_imgWish && item->_imgWish->GameObject().ActiveSelf();
            out.push_back({wish ? "wish" : "reward", item->_txtName->text() + "/" + item->_txtWeight->text()});
        } else if (eng::Transform* t = o->transform().Find("txtDesc")) {
            out.push_back({"desc", t->GameObject().GetComponent<eng::Text>()->text()});
        } else {
            out.push_back({"head", {}});
        }
    }
    return out;
}

TEST_F(ShovelDialogsTest, RulesShowTheRichLevelFirstAndSkipItsRewardsWithoutADrop) {
    Var(1, 0);
    UIShovelInfoDialog* d = Open<UIShovelInfoDialog>();
    ASSERT_NE(d, nullptr);
    const std::vector<RowLook> rows = Looks(*d);
    // The rich level gives three rows, a description, a heading and its wish, and no rewards
    // because drop 71 is missing. The normal level gives the same three and then the three rewards
    // of drop 70, so nine rows in all.
    const std::vector<std::string> kinds = {"desc", "head",   "wish",   "desc",  "head",
                                            "wish", "reward", "reward", "reward"};
    ASSERT_EQ(rows.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(rows[i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(rows[0].text, "T:treasure_hunt_12");
    EXPECT_EQ(rows[2].text, "T:treasure_hunt_05/60");
    EXPECT_EQ(rows[3].text, "T:treasure_hunt_13");
    EXPECT_EQ(rows[5].text, "T:treasure_hunt_05/40");
    // Just the part from the slash on is compared, which is the weight: the last reward of drop 70
    // weighs 7.
    EXPECT_EQ(rows[8].text.substr(rows[8].text.find('/')), "/7");
}

TEST_F(ShovelDialogsTest, APreviewRowGivenNoItemLogsAndKeepsWhatItShowed) {
    ASSERT_TRUE(SetDebugSwitch(true));
    Var(1, 0);
    UIShovelInfoDialog* d = Open<UIShovelInfoDialog>();
    ASSERT_NE(d, nullptr);
    UIShovelPreviewItem* reward = nullptr;
    for (const eng::Ref<eng::SceneObject>& row : d->Rows()) {
        auto* item = row ? row->GetComponent<UIShovelPreviewItem>() : nullptr;
        // Wish rows are passed over and the loop does not stop at a match, so the last reward row
        // is the one tested.
        if (item && !item->_imgWish->GameObject().ActiveSelf()) {
            reward = item;
        }
    }
    ASSERT_NE(reward, nullptr);
    const std::string before = reward->_txtName->text() + "/" + reward->_txtWeight->text();
    // The capture starts once the dialog is open, so messages from drawing it are not taken for
    // the one that SetConfig(nullptr) must log.
    eng::test::LogCapture log;
    reward->SetConfig(nullptr);
    EXPECT_EQ(reward->_txtName->text() + "/" + reward->_txtWeight->text(), before);
    bool logged = false;
    for (const auto& [type, text] : log.Messages()) {
        logged = logged || text.find("_data is null.") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(SetDebugSwitch(false));
}

TEST_F(ShovelDialogsTest, RulesWithoutARichRowShowOnlyTheNormalLevelAfterTheSecondHeading) {
    Tables(R"({"treasure_hunt":{"1":{"id":1,"rich":0,"weight":40,"dropId":70}}})");
    Var(1, 0);
    UIShovelInfoDialog* d = Open<UIShovelInfoDialog>();
    ASSERT_NE(d, nullptr);
    const std::vector<RowLook> rows = Looks(*d);
    // The rich part keeps its description and heading although the level has no row; what it loses
    // is the wish. The normal part is complete with six rows, which makes eight.
    const std::vector<std::string> kinds = {"desc", "head", "desc", "head", "wish", "reward", "reward", "reward"};
    ASSERT_EQ(rows.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(rows[i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(rows[2].text, "T:treasure_hunt_13");
}

TEST_F(ShovelDialogsTest, TheRulesTabsDisableTheCurrentButtonAndTheTabIsKeptWhileCached) {
    UIShovelInfoDialog* d = Open<UIShovelInfoDialog>();
    ASSERT_NE(d, nullptr);
    UILink* link = d->GameObject().GetComponent<UILink>();
    EXPECT_FALSE(link->Get<eng::Button>("btnInfo")->interactable());
    EXPECT_TRUE(link->Get("goScrollViewInfo")->ActiveSelf());
    EXPECT_FALSE(link->Get("goScrollViewReward")->ActiveSelf());
    ASSERT_TRUE(ui.Click("btnReward"));
    EXPECT_EQ(d->TabIndex(), 1);
    EXPECT_TRUE(link->Get<eng::Button>("btnInfo")->interactable());
    EXPECT_FALSE(link->Get<eng::Button>("btnReward")->interactable());
    EXPECT_TRUE(link->Get("goScrollViewReward")->ActiveSelf());
    ASSERT_TRUE(ui.Click("btnClose"));
    // The cached dialog comes back, so the tab index is still 1 although nothing was clicked after
    // the reopening.
    d = Open<UIShovelInfoDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TabIndex(), 1);
    EXPECT_FALSE(d->Rows().empty()) << "the rows are drawn again";
}

TEST_F(ShovelDialogsTest, TheRewardTabShowsTheRulesRowsOneUnderAnother) {
    Var(1, 0);
    UIShovelInfoDialog* d = Open<UIShovelInfoDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnReward"));
    Run(0.05);
    std::vector<std::pair<std::string, float>> drawn;  // the descriptions the player sees, with their heights
    for (const eng::UiSnapshotCanvas& c : ui.Snapshot().canvases) {
        for (const eng::UiSnapshotWidget& w : c.widgets) {
            // The "goContent/" part of the path keeps out any other text named txtDesc that lies
            // outside the list's content.
            if (w.kind == "Text" && w.path.ends_with("/txtDesc") && w.path.find("goContent/") != std::string::npos) {
                drawn.emplace_back(w.text, w.screenRect.y);
            }
        }
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].first, "T:treasure_hunt_12");
    EXPECT_EQ(drawn[1].first, "T:treasure_hunt_13");
    // Screen y grows upwards here, so the larger value belongs to the row that stands higher.
    EXPECT_GT(drawn[0].second, drawn[1].second) << "the rich layer's part stands above the normal one's";
}

}  // namespace
}  // namespace wendle::test
