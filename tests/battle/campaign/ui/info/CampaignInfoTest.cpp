// The campaign information widgets against the local server: the stage widget with its energy and countdown, the
// intelligence summary, the message box's expand and collapse, the score rewards' rows and single-precision fill,
// the stage ranking's top ten and own place, and the reward lists with their percentage rows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ChatMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/info/UICampaignChapterDescCom.h"
#include "battle/campaign/ui/info/UICampaignMapIntelligence.h"
#include "battle/campaign/ui/info/UICampaignMsgCom.h"
#include "battle/campaign/ui/info/UICampaignRankCom.h"
#include "battle/campaign/ui/info/UICampaignScoreCom.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"
#include "battle/campaign/ui/rewards/UIRewardDisplayItem.h"
#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "player/RankMgr.h"
#include "support/DebugSwitch.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using K = eng::WidgetKind;
using eng::LayoutValue;

/// Score rewards of stage 1 (group 3): thresholds 100, 200 and 400; group 5017 counts in percent.
constexpr const char* kRankRewards = R"({"rank_reward": {
    "3": [{"groupId": 3, "rank": [100], "rewards": [{"type": 61, "id": 0, "number": 5}]},
          {"groupId": 3, "rank": [200], "rewards": [{"type": 61, "id": 0, "number": 10},
                                                    {"type": 60, "id": 0, "number": 1}]},
          {"groupId": 3, "rank": [400], "rewards": []}],
    "5017": [{"groupId": 5017, "rank": [30], "rewards": [{"type": 61, "id": 0, "number": 1}]}]}})";

// The widgets are built one at a time from layout rows, without the screens that normally hold
// them. The constructor adds the reward table and the texts with placeholders, so that the numbers
// a widget passes can be read back from its labels.
class CampaignInfoTest : public CampaignUiTest {
protected:
    CampaignInfoTest() {
        AddTable<JCRankReward>(kRankRewards);
        texts.texts["campaign_text_22"] = "campaign_text_22({0})";
        texts.texts["campaign_text_341"] = "campaign_text_341({0},{1})";
        texts.texts["stage_7_desc1"] = "stage_7_desc1({0})";
        // The ranking widget's tests wait for replies to game.getRank, so the ranking manager's
        // port is installed for the whole fixture.
        RankMgr::InstallPort();
    }

    /// A component of `type` on node `name` whose fields named in `refs` point at these paths, with `more` rows.
    template <class T>
    T* BuildWith(const std::string& name, const std::string& type,
                 std::vector<std::pair<std::string, LayoutValue>> refs, std::vector<eng::WidgetRow> more,
                 std::vector<std::string> parts = {}) {
        eng::WidgetRow widgetRow{name, K::Registered, type};
        // Each pair names a field of the component and the path of the node it points at, such as
        // _goRewardTemp and "goRow".
        widgetRow.values = std::move(refs);
        widgetRow.parts = std::move(parts);
        // The component's own row goes first, ahead of the rows its fields refer to. `more` is
        // passed by value, so the caller's list stays unchanged.
        more.insert(more.begin(), widgetRow);
        eng::SceneObject* root = Build("Host" + name, more);
        T* c = root ? root->FindChild(name)->GetComponent<T>() : nullptr;
        // A fatal assertion can't be used in a function that returns a value, so the failure is
        // only recorded here and each caller asserts on the returned pointer before using it.
        EXPECT_NE(c, nullptr) << type;
        return c;
    }
    /// The texts of `names` in each shown row, one "a|b|c" per row.
    /// The score rewards' widget with its hidden row template (an icon and a score) and the rows' list.
    UICampaignScoreCom* ScoreWidget() {
        // The two fields point at the row template and at the list that receives the rows. The
        // template is hidden, and its icon button and score text are found by name through its
        // UILink, which is how RowTexts and the click test reach them.
        return BuildWith<UICampaignScoreCom>(
            "goScore", "UICampaignScoreCom",
            {{"_goRewardTemp", LayoutValue::String("goRow")}, {"_goRewardContent", LayoutValue::String("goRows")}},
            {UILink::NestedRow("goRow", {"btnProcessIcon", "txtScore"}, {}, true),
             {"goRow/btnProcessIcon", K::Btn, ""},
             {"goRow/txtScore", K::Txt, ""},
             {"goRows", K::Go, "", {"VerticalLayoutGroup"}}});
    }
    // Hidden rows are left out, so a list that keeps spare rows for reuse still compares by what
    // the player sees. For the names txtRank, txtName and txtScore a row reads "1|p0|1000".
    static std::vector<std::string> RowTexts(const std::vector<UILink*>& rows, const std::vector<const char*>& names) {
        std::vector<std::string> out;
        for (UILink* row : rows) {
            if (!Shown(row)) {
                continue;
            }
            std::string line;
            for (const char* n : names) {
                // The separator is added only once the line holds some text, so an empty first
                // text leaves no leading bar: "" and "x" give "x".
                line += (line.empty() ? "" : "|") + TextOf(row->Get<eng::Text>(n));
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(CampaignInfoTest, TheStageWidgetShowsNameProgressEnergyAndCountsDownEverySecond) {
    auto* info = BuildOne<UICampaignStageInfo>("UICampaignStageInfo");
    ASSERT_NE(info, nullptr);
    info->Show(kCampaign);
    EXPECT_EQ(TextOf(info->_txtStageName.get()), "T:stage_7_1");
    // The label isn't capped at the target as the image is: 150 of 100 reads 150%.
    EXPECT_EQ(TextOf(info->_txtProcess.get()), "150%") << "a score of 150 against the first target of 100";
    EXPECT_FLOAT_EQ(info->_imgProcess->fillAmount(), 1.0f) << "the image holds the fill at full";
    EXPECT_EQ(TextOf(info->_resEnergy->_txtNum.get()), "10/100");
    // The time left is read once, right after Show, so both labels below are judged against the
    // same starting second.
    const int32_t left = Campaign()->GetRemainingTime();
    EXPECT_EQ(TextOf(info->_txtStageDesc.get()), "stage_7_desc1(" + Utility::ToDHM(left) + ")");
    // Slightly more than a second passes, enough for one tick and too little for a second one.
    Run(1.05);
    EXPECT_EQ(TextOf(info->_txtStageDesc.get()), "stage_7_desc1(" + Utility::ToDHM(left - 1) + ")");

    CampaignMgr::Instance()->SetEnergy(40, 0);
    EXPECT_EQ(TextOf(info->_resEnergy->_txtNum.get()), "40/100") << "the energy event reaches the cell";
    // Deactivating the object must end its listening: the manager goes on to 50 while the cell
    // keeps 40.
    info->GameObject().SetActive(false);
    CampaignMgr::Instance()->SetEnergy(50, 0);
    EXPECT_EQ(TextOf(info->_resEnergy->_txtNum.get()), "40/100") << "hidden, it listens no more";

    // An unknown id must leave the widget as it was, so the name of the earlier campaign is still
    // there.
    info->Show(99);  // not a campaign the manager holds
    EXPECT_EQ(TextOf(info->_txtStageName.get()), "T:stage_7_1");
}

TEST_F(CampaignInfoTest, TheIntelligenceCountdownIsHiddenWithoutTimeLeft) {
    auto* intel = BuildOne<UICampaignMapIntelligence>("UICampaignMapIntelligence");
    ASSERT_NE(intel, nullptr);
    intel->Show(Campaign());
    EXPECT_EQ(TextOf(intel->_txtProcess.get()), "campaign_text_341(0,0)");
    EXPECT_FALSE(Shown(intel->_txtTime.get()));
    EXPECT_EQ(TextOf(intel->_txtTime.get()), "");
    // Setting a time is enough to bring the hidden label back, without another Show.
    intel->SetTime(90);
    EXPECT_TRUE(Shown(intel->_txtTime.get()));
    // No text with a placeholder is set up for this key, so the 90 seconds don't appear in the
    // result; only the choice of key is checked.
    EXPECT_EQ(TextOf(intel->_txtTime.get()), "T:campaign_text_153");
}

TEST_F(CampaignInfoTest, TheMessageBoxShowsTheCampaignChannelInIdOrderAndReusesItsRows) {
    ChatMgr::Instance()->ReqCampaignMsgMessage();
    // The box is shown only after the channel has loaded, so the first Show already has messages
    // to fill its rows with.
    ASSERT_TRUE(net.Pump([] { return ChatMgr::Instance()->IsLoaded("chat_c_7"); }));
    eng::WidgetRow row{"goMsgRow", K::Txt, ""};
    // An active template would itself be visible next to the rows made from it.
    row.inactive = true;
    auto* msg = BuildWith<UICampaignMsgCom>(
        "goMsg", "UICampaignMsgCom",
        {{"_goMsgTemp", LayoutValue::String("goMsgRow")}, {"_goMsgContent", LayoutValue::String("goMsgs")}},
        {row, {"goMsgs", K::Go, ""}});
    ASSERT_NE(msg, nullptr);
    msg->Show(Campaign());
    std::vector<std::string> shown;
    for (eng::Text* t : msg->Rows()) {
        // A hidden row is written as "-" and not skipped, so a spare row makes the comparison
        // fail.
        shown.push_back(Shown(t) ? TextOf(t) : "-");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    // The second Show must fill the two existing rows again; adding new ones would give four.
    msg->Show(Campaign());
    EXPECT_EQ(msg->Rows().size(), 2u);
    EXPECT_EQ(ChatMgr::Instance()->GetNewMessageCnt("chat_c_7"), 0) << "read once shown";
}

TEST_F(CampaignInfoTest, TheBoxExpandsOnATapOnceAndItsHideButtonShowsOnlyWhenTheExpandEnds) {
    // The box is a button of its own, as the campaign screen lays it, with its hide button inside it.
    auto* msg = BuildWith<UICampaignMsgCom>("goMsg", "UICampaignMsgCom", {}, {}, {"Image", "Button"});
    ASSERT_NE(msg, nullptr);
    eng::RectTransform* rect = widget_show::Rect(msg);
    // The box starts collapsed with its hide button out of sight, so every later change comes from
    // the taps.
    rect->SetSizeDelta(msg->_minSize);
    widget_show::SetShown(msg->_btnHideMsg.get(), false);

    // This local driver hides the fixture's `ui` within the test.
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click(msg->GameObject(), ""));
    ASSERT_TRUE(msg->Tweening());
    // This short run leaves the expand unfinished, so the next tap lands in the middle of it.
    Run(0.05);
    ASSERT_TRUE(ui.Click(msg->GameObject(), ""));  // ignored while playing
    EXPECT_FALSE(eng::UiPresser::ReachPoint(msg->_btnHideMsg->GameObject(), "")) << "no collapse while expanding";
    // The wait is for the tween itself and not for a fixed time, so the test doesn't depend on how
    // long the expand takes.
    ASSERT_TRUE(Until([&] { return !msg->Tweening(); }));
    EXPECT_EQ(rect->sizeDelta(), msg->_maxSize) << "the expand ran to its end";
    EXPECT_TRUE(Shown(msg->_btnHideMsg.get())) << "the finished expand shows it";

    ASSERT_TRUE(ui.Click(msg->_btnHideMsg->GameObject(), ""));
    // This is checked straight after the click, before another frame runs, so the button has to
    // vanish at the start of the collapse and not at its end.
    EXPECT_FALSE(Shown(msg->_btnHideMsg.get())) << "hidden as the collapse starts";
    ASSERT_TRUE(Until([&] { return !msg->Tweening(); }));
    EXPECT_EQ(rect->sizeDelta(), msg->_minSize);
    EXPECT_FALSE(Shown(msg->_btnHideMsg.get()));
}

TEST_F(CampaignInfoTest, ScoreRewardsFillInSinglePrecision) {
    const std::vector<int32_t> thresholds{100, 200, 400};
    // The expected values give each threshold an equal share of the bar, filled evenly between
    // neighbours. With three thresholds, 150 is half-way from 100 to 200, so (1 + 0.5) / 3 = 0.5,
    // and 300 is half-way from 200 to 400, so (2 + 0.5) / 3 = 0.8333. Scores beyond the last
    // threshold stay at 1.
    const std::vector<std::pair<int32_t, float>> cases{
        {0, 0.0f}, {150, 0.5f}, {300, 0.8333333f}, {400, 1.0f}, {999, 1.0f}};
    for (const auto& [score, fill] : cases) {
        EXPECT_FLOAT_EQ(UICampaignScoreCom::Fill(thresholds, score), fill) << score;
    }
    // Without thresholds there is nothing to divide the bar by, and the result must still be a
    // plain 0.
    EXPECT_FLOAT_EQ(UICampaignScoreCom::Fill({}, 50), 0.0f) << "no rows, an empty bar";

    auto* com = ScoreWidget();
    ASSERT_NE(com, nullptr);
    com->Show(Campaign());
    // The row for 400 has no rewards in the table, yet it still takes its place in the list.
    EXPECT_EQ(RowTexts(com->Rows(), {"txtScore"}), (std::vector<std::string>{"100", "200", "400"}));
    EXPECT_FLOAT_EQ(com->_imgProcess->fillAmount(), 0.5f) << "own stage score 150";
    com->Show(Campaign());
    EXPECT_EQ(com->Rows().size(), 3u) << "rows reused";
}

/// The score rewards with the campaign's reward function (1006) configured.
class CampaignScoreTest : public CampaignInfoTest {
protected:
    CampaignScoreTest() {
        // This row ties the reward function to the dialog name that the test expects to see
        // opened.
        AddTable<JCCampaignFunction>(R"({"campaign_function": {
            "1": {"extraData": {"functype": "1", "funcID": "1006", "uiName": "UICampaignRankReward"}}}})");
        FunctionUi::Install(functions);
    }
    // The port is installed through a static call, so without this the recorder would stay in
    // place for the tests that run afterwards.
    ~CampaignScoreTest() override { FunctionUi::Install(nullptr); }

    std::shared_ptr<OpenedByFunction> functions = std::make_shared<OpenedByFunction>();
};

TEST_F(CampaignScoreTest, EachRowsIconOpensTheRewardsOfTheCurrentStage) {
    auto* com = ScoreWidget();
    ASSERT_NE(com, nullptr);
    com->Show(Campaign());
    // The second Show fills the same rows again. If each fill added another click handler, one
    // press would open two dialogs, which the count in the loop would reveal.
    com->Show(Campaign());
    ASSERT_EQ(com->Rows().size(), 3u);
    for (size_t i = 0; i < com->Rows().size(); ++i) {
        ASSERT_TRUE(ui.Click(com->Rows()[i]->GameObject(), "btnProcessIcon")) << i;
        // The count grows by exactly one a press: 1 after the first row, 2 after the second, 3
        // after the third.
        ASSERT_EQ(functions->opened.size(), i + 1) << "one dialog a press, though the rows were filled twice";
        const auto& [name, context] = functions->opened.back();
        EXPECT_EQ(name, "UICampaignRankReward");
        // The pointer form of any_cast yields null when the type differs, so a missing context and
        // a wrong one both end at the assertion below.
        const auto* data = context ? std::any_cast<CampaignUIData>(&context->customContex) : nullptr;
        ASSERT_NE(data, nullptr);
        // The size is asserted before the arguments are indexed. The casts that follow need the
        // exact stored type and throw on any other.
        ASSERT_EQ(data->args.size(), 3u);
        EXPECT_EQ(std::any_cast<int32_t>(data->args[0]), kCampaign);
        EXPECT_EQ(std::any_cast<int>(data->args[1]), 1) << "the score tab";
        EXPECT_EQ(std::any_cast<int32_t>(data->args[2]), Campaign()->CurSvrStage());
    }
}

TEST_F(CampaignInfoTest, TheStageRankingShowsTenRowsAndIgnoresAnotherStage) {
    auto* com = BuildWith<UICampaignRankCom>(
        "goRank", "UICampaignRankCom",
        {{"_goTemp", LayoutValue::String("goRow")}, {"_goContent", LayoutValue::String("goRows")}},
        {UILink::NestedRow("goRow", {"txtRank", "txtName", "txtScore"}, {}, true),
         {"goRow/txtRank", K::Txt, ""},
         {"goRow/txtName", K::Txt, ""},
         {"goRow/txtScore", K::Txt, ""},
         {"goRows", K::Go, ""}});
    ASSERT_NE(com, nullptr);
    com->Show(Campaign());
    // The rows are filled only once the reply has arrived, so the test pumps the network until all
    // ten are visible.
    ASSERT_TRUE(net.Pump([&] { return RowTexts(com->Rows(), {"txtRank"}).size() == 10u; }));
    // The first tab asks with type 25, the ranking of one stage; the second tab's test expects 24
    // for the whole campaign.
    EXPECT_NE(net.Body("game.getRank").find(R"("type":25)"), std::string::npos) << net.Body("game.getRank");
    const std::vector<std::string> rows = RowTexts(com->Rows(), {"txtRank", "txtName", "txtScore"});
    EXPECT_EQ(rows.front(), "1|p0|1000");
    // The scores fall by 10 a place, so the tenth has 1000 - 9 * 10 = 910.
    EXPECT_EQ(rows.back(), "10|p9|910");
    EXPECT_EQ(TextOf(com->_txtMineRank.get()), "campaign_text_22(--)") << "outside the ranking";
    EXPECT_EQ(TextOf(com->_txtMineScore.get()), "0");

    com->OnTabClick(0);  // the server now answers for stage 2
    ASSERT_TRUE(Idle("game.getRank"));
    // The old rows must go even though the new reply is not taken, so the list ends up empty and
    // doesn't keep the earlier ranking.
    ASSERT_TRUE(net.Pump([&] { return RowTexts(com->Rows(), {"txtRank"}).empty(); }));
    // One more frame gives anything still pending a chance to fill in a place before the check
    // that there is none.
    h.Frame();
    EXPECT_EQ(com->SelfRank(), -1) << "the reply of another stage is ignored";
    EXPECT_EQ(TextOf(com->_txtMineRank.get()), "campaign_text_22(--)");
}

TEST_F(CampaignInfoTest, TheSecondTabAsksForTheWholeCampaignsRanking) {
    auto* com = BuildWith<UICampaignRankCom>(
        "goRank", "UICampaignRankCom",
        {{"_goTemp", LayoutValue::String("goRow")}, {"_goContent", LayoutValue::String("goRows")}},
        {UILink::NestedRow("goRow", {"txtRank", "txtName", "txtScore"}, {}, true),
         {"goRow/txtRank", K::Txt, ""},
         {"goRow/txtName", K::Txt, ""},
         {"goRow/txtScore", K::Txt, ""},
         {"goRows", K::Go, ""}});
    ASSERT_NE(com, nullptr);
    com->Show(Campaign());
    // The first tab's request is finished before the tab changes, so the request sent by the
    // second tab is surely the one at index 1.
    ASSERT_TRUE(Idle("game.getRank"));
    com->OnTabClick(1);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getRank") == 2u && Idle("game.getRank"); }));
    EXPECT_NE(net.Body("game.getRank", 1).find(R"("type":24)"), std::string::npos) << net.Body("game.getRank", 1);
    // Places count from 0 and -1 means none, so a SelfRank of 2 is shown as "3" below.
    ASSERT_TRUE(net.Pump([&] { return com->SelfRank() == 2; })) << "the overall reply's own place";
    // With a place, the label is the bare number; the campaign_text_22 form with "--" is what the
    // other test sees without one.
    EXPECT_EQ(TextOf(com->_txtMineRank.get()), "3");
    EXPECT_EQ(TextOf(com->_txtMineScore.get()), "30");
    EXPECT_EQ(RowTexts(com->Rows(), {"txtRank"}), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(com->_tabButtonGroup->CurIndex(), 1);
}

TEST_F(CampaignInfoTest, TheChapterDescriptionShowsItsTextsAndBanner) {
    auto* desc = BuildOne<UICampaignChapterDescCom>("UICampaignChapterDescCom");
    ASSERT_NE(desc, nullptr);
    JCCampaignChapterData chapter;
    chapter.id = 1;
    chapter.group = kCampaign;
    // The texts and the icon live in a separate object behind a shared pointer, which has to be
    // created before they can be set.
    chapter.extraData = std::make_shared<JCCampaignChapterDataEx>();
    chapter.extraData->name = "chapter_1";
    chapter.extraData->des = "chapter_1_desc";
    chapter.extraData->icon = "banner_1";
    desc->ShowDesc(chapter);
    EXPECT_EQ(TextOf(desc->_txtTitle.get()), "T:chapter_1");
    EXPECT_EQ(TextOf(desc->_txtDesc.get()), "T:chapter_1_desc");
    // Only a part of the sprite's name is compared, so a path around the icon name doesn't matter.
    EXPECT_NE(Sprite(desc->_imgBannar.get()).find("banner_1"), std::string::npos) << Sprite(desc->_imgBannar.get());
}

TEST_F(CampaignInfoTest, RewardListsShowPercentRowsIconsAndKeepEmptyTips) {
    // Three levels are wired by path: the display points to its list, the list to a hidden row
    // template and a content node, and the template to a hidden icon and a node for icons. The
    // template lies outside the list's content, so it isn't mixed up with the rows made from it.
    auto* display = BuildWith<UIRewardDisplay>(
        "goDisplay", "UIRewardDisplay", {{"_list", LayoutValue::String("goList")}},
        {{"goList",
          K::Registered,
          "UIRewardDisplayList",
          {},
          0,
          {},
          false,
          {{"_template", LayoutValue::String("goRow")}, {"_goContent", LayoutValue::String("goList/goRows")}}},
         {"goList/goRows", K::Go, ""},
         {"goRow",
          K::Registered,
          "UIRewardDisplayItem",
          {},
          0,
          {},
          true,
          {{"_awardItem", LayoutValue::String("goRow/goIcon")}, {"_awardList", LayoutValue::String("goRow/goIcons")}}},
         {"goRow/goIcon", K::Registered, "UIBPAwardItem", {}, 0, {}, true},
         {"goRow/goIcons", K::Go, ""}});
    ASSERT_NE(display, nullptr);
    // The second tip is given a text beforehand, so that the empty string passed to UpdateUI can
    // be seen to leave it alone.
    widget_show::SetText(display->_tip2.get(), "kept");
    display->UpdateUI(3, 150, "a", "", "c");
    EXPECT_EQ(TextOf(display->_tip1.get()), "a");
    EXPECT_EQ(TextOf(display->_tip2.get()), "kept");
    EXPECT_EQ(TextOf(display->_tip3.get()), "c");
    const auto& rows = display->_list->UsingItems();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> mins;
    std::vector<size_t> icons;
    for (eng::SceneObject* row : rows) {
        auto* item = row->GetComponent<UIRewardDisplayItem>();
        mins.push_back(TextOf(item->_minValue.get()));
        // The icon count is kept for each row, as a total of 3 wouldn't show which row they belong
        // to.
        icons.push_back(item->UsingItems().size());
        for (eng::SceneObject* icon : item->UsingItems()) {
            EXPECT_TRUE(Shown(icon));
            EXPECT_EQ(icon->GetComponent<UIBPAwardItem>()->Status(), BPAwardCellView::AwardStatus::Unsigned);
        }
    }
    EXPECT_EQ(mins, (std::vector<std::string>{"100", "200", "400"}));
    // The counts follow the table's rewards: one for 100, two for 200 and none for 400, whose row
    // is still shown.
    EXPECT_EQ(icons, (std::vector<size_t>{1, 2, 0}));

    display->UpdateUI(5017, 0, "", "", "");
    ASSERT_EQ(display->_list->UsingItems().size(), 1u) << "the old rows are gone";
    // The table holds a plain 30 for group 5017; the percent sign comes from the widget's handling
    // of that group.
    EXPECT_EQ(TextOf(display->_list->UsingItems().front()->GetComponent<UIRewardDisplayItem>()->_minValue.get()),
              "30%");
    // The tip comes from the first UpdateUI, as the second passed only empty strings.
    EXPECT_EQ(TextOf(display->_tip1.get()), "a");

    ASSERT_TRUE(SetDebugSwitch(true));  // the design's log line is written in debug mode
    std::vector<std::string> errors;
    // The listener writes into `errors`, which is declared first and therefore destroyed after the
    // subscription.
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    // Without a template no row can be made, and the list is expected to log this and carry on.
    display->_list->_template = nullptr;
    display->UpdateUI(3, 0, "", "", "");
    // Group 3 has three rows, and each one reports its own error, hence three copies of the same
    // text.
    EXPECT_EQ(errors, (std::vector<std::string>(3, "Get rank item error.")));
    // The row of group 5017 from the earlier call must be gone too, although nothing could be
    // built in its place.
    EXPECT_TRUE(display->_list->UsingItems().empty());

    ASSERT_TRUE(ui.Click("goDisplay/_btnClose"));
    EXPECT_FALSE(Shown(&display->GameObject()));
}

}  // namespace
}  // namespace wendle::test
