// The campaign screen's six panels and the buttons they place, against the local server: the top panel's progress
// and countdown, the stage line and item pop-up, the ranking slide, the stage strip with its reused items, the play
// buttons with their templates, and the claim-all request.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/info/UICampaignMapIntelligence.h"
#include "battle/campaign/ui/info/UICampaignRankCom.h"
#include "battle/campaign/ui/map/UICampaignFuncJump.h"
#include "battle/campaign/ui/map/UICampaignMainBtn.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"
#include "battle/campaign/ui/screen/UICampaignBotRight.h"
#include "battle/campaign/ui/screen/UICampaignMidRight.h"
#include "battle/campaign/ui/screen/UICampaignTop.h"
#include "battle/campaign/ui/screen/UICampaignTopLeft.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionUi.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CGameUI.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using K = eng::WidgetKind;
using eng::LayoutValue;

/// Campaign functions in table order: 1 and 2 on the main screen (2 with a template of its own), 5 not.
constexpr const char* kFunctions = R"({"campaign_function": {
    "1": {"extraData": {"functype": "2", "funcID": "1", "order": "30", "uiName": "UIGatherBattle",
                        "isShowMain": "1", "name": "func_1", "imgIcon": "icon_1"}},
    "2": {"extraData": {"functype": "2", "funcID": "2", "order": "10", "uiName": "UICampaignFix",
                        "isShowMain": "1", "name": "func_2", "imgIcon": "icon_2"}},
    "3": {"extraData": {"functype": "2", "funcID": "5", "order": "20", "uiName": "UICampaignIntelligence",
                        "name": "func_5"}}}})";

// Tests here build a single panel on a bare host instead of opening the whole screen. Most go
// through Panel for the widget tree and then Enable, or call the panel's methods directly. Played
// functions do not open real dialogs: they land in `functions`, which the tests read to see the
// dialog name and the payload.
class CampaignPanelsTest : public CampaignUiTest {
protected:
    // The three texts get placeholders so that their arguments become visible in the result: with
    // "stage_7_desc1({0})" a tip reads "stage_7_desc1(" plus the time plus ")", which an assertion
    // can compare.
    CampaignPanelsTest() {
        AddTable<JCCampaignFunction>(kFunctions);
        texts.texts["stage_7_desc1"] = "stage_7_desc1({0})";
        texts.texts["campaign_text_123"] = "campaign_text_123({0})";
        texts.texts["campaign_text_334"] = "campaign_text_334({0},{1},{2})";
        // The recorder already exists here, because member initialisers run before the
        // constructor's body even though `functions` is declared last.
        FunctionUi::Install(functions);
    }
    // Takes the recorder out again, so that the next test does not find this fixture's recorder
    // installed.
    ~CampaignPanelsTest() override { FunctionUi::Install(nullptr); }

    /// Panel `T` on node `name` whose fields in `refs` point at these paths, with `more` widgets around it.
    template <class T>
    T* Panel(const std::string& name, const std::string& type, std::vector<std::pair<std::string, LayoutValue>> refs,
             std::vector<eng::WidgetRow> more = {}) {
        // The panel is a registered type on a node of its own. `refs` becomes the row's values,
        // which bind a field such as "_txtStageTip" to a node path such as "goInfo/txtTip".
        eng::WidgetRow row{name, K::Registered, type};
        row.values = std::move(refs);
        // The panel's row goes in front of the surrounding widgets, so the table begins with the
        // node under test.
        more.insert(more.begin(), row);
        eng::SceneObject* root = Build("Host" + name, more);
        // A failed build yields null rather than a crash here. The EXPECT below only records the
        // failure and the null is still returned, so callers need an ASSERT before they use the
        // panel.
        T* c = root ? root->FindChild(name)->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << type;
        return c;
    }
    /// Hands the panel the campaign and shows it as the screen does.
    template <class T>
    static void Enable(T* panel) {
        // The order matters: the campaign is handed over first, so the panel already holds it when
        // OnUIEnable and ShowContent run.
        panel->SetCampaignData(Campaign());
        panel->OnUIEnable();
        panel->ShowContent();
    }
    /// A stage item template with its point, name, tip and the bar in a holder of its own.
    static std::vector<eng::WidgetRow> StageTemplate() {
        eng::WidgetRow item{"goStage", K::Registered, "UICampaignStageItem"};
        // The template itself starts hidden; the items copied from it have to be switched on,
        // which the strip test checks through Shown.
        item.inactive = true;
        item.values = {{"_imgProcess", LayoutValue::String("goStage/goBar/imgBar")},
                       {"_togglePoint", LayoutValue::String("goStage/tglPoint")},
                       {"_txtName", LayoutValue::String("goStage/txtName")},
                       {"_txtTip", LayoutValue::String("goStage/txtTip")}};
        // The bar image sits below "goBar" so that a test can tell a hidden bar (the holder is
        // off) from an empty one (the fill is 0). "goStages" is a sibling of the template, not its
        // child, and serves as the container for the copies.
        return {item,
                {"goStage/goBar", K::Go, ""},
                {"goStage/goBar/imgBar", K::Img, ""},
                {"goStage/tglPoint", K::Toggle, ""},
                {"goStage/txtName", K::Txt, ""},
                {"goStage/txtTip", K::Txt, ""},
                {"goStages", K::Go, ""}};
    }

    // Shared with FunctionUi from the constructor until the destructor; `opened` keeps the played
    // functions as pairs of dialog name and context, and `missing` lists dialogs to be treated as
    // absent.
    std::shared_ptr<OpenedByFunction> functions = std::make_shared<OpenedByFunction>();
};

TEST_F(CampaignPanelsTest, TheTopPanelShowsProgressAndCountsDownOnlyWithTimeLeft) {
    auto* top =
        Panel<UICampaignTop>("goTop", "UICampaignTop",
                             {{"_txtStageProcess", LayoutValue::String("goInfo/txtProcess")},
                              {"_txtStageTip", LayoutValue::String("goInfo/txtTip")}},
                             {{"goInfo", K::Go, ""}, {"goInfo/txtProcess", K::Txt, ""}, {"goInfo/txtTip", K::Txt, ""}});
    ASSERT_NE(top, nullptr);
    // The first stage's goal is 100 points, so a score of 37 gives both the text "37%" and a fill
    // of 0.37.
    Campaign()->ServerData()->Score = 37;
    Enable(top);
    EXPECT_EQ(TextOf(top->_txtStageName.get()), "T:stage_7_1");
    EXPECT_EQ(TextOf(top->_txtStageProcess.get()), "37%");
    EXPECT_FLOAT_EQ(top->_imgProcess->fillAmount(), 0.37f);
    // The parent is "goInfo". The row table nests the text there because the panel switches that
    // holder, not the text, when a mission replaces the stage progress.
    EXPECT_TRUE(Shown(top->_txtStageProcess->GameObject().parent())) << "no intelligence mission runs";
    EXPECT_FALSE(Shown(top->_mapIntelligence.get()));

    // Zero and a negative rest are both tried: the tip has to vanish at the boundary and also when
    // the end already lies in the past.
    for (const int32_t left : {0, -5}) {
        top->SetTime(left);
        EXPECT_FALSE(Shown(top->_txtStageTip.get())) << left;
    }
    top->SetTime(90);
    EXPECT_TRUE(Shown(top->_txtStageTip.get()));
    EXPECT_EQ(TextOf(top->_txtStageTip.get()), "stage_7_desc1(" + Utility::ToDHM(90) + ")");
    // Slightly more than one second lets a single tick pass, so the rest goes from 90 to 89 and
    // not to 88.
    Run(1.05);
    EXPECT_EQ(TextOf(top->_txtStageTip.get()), "stage_7_desc1(" + Utility::ToDHM(89) + ")");

    Campaign()->ServerData()->Score = 50;
    // ShowContent is not called here, so the new text can come only from the panel's own event
    // handler.
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignUpdateScore());
    EXPECT_EQ(TextOf(top->_txtStageProcess.get()), "50%") << "a score change refreshes the panel";
    top->OnUIDisable();
    // The score moves on to 60 so that a handler still registered would betray itself by changing
    // the text from "50%".
    Campaign()->ServerData()->Score = 60;
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignUpdateStage());
    EXPECT_EQ(TextOf(top->_txtStageProcess.get()), "50%") << "hidden, it listens no more";
}

TEST_F(CampaignPanelsTest, TheTopLeftPanelShowsTheStageLineAndTheItemCounts) {
    auto* left = Panel<UICampaignTopLeft>("goTopLeft", "UICampaignTopLeft", {});
    ASSERT_NE(left, nullptr);
    Enable(left);
    EXPECT_EQ(TextOf(left->_txtStage.get()), "campaign_text_123(1):T:stage_7_1");
    EXPECT_EQ(TextOf(left->_txtTitle.get()), Campaign()->Name());

    left->ShowPropInfo();
    // The pop-up's data need not be there when ShowPropInfo returns, so the network is pumped
    // until both entries exist; only then is it valid to index them.
    ASSERT_TRUE(net.Pump([] { return UIPopItem::ShowData().size() == 2; }));
    EXPECT_EQ(UIPopItem::ShowData()[0].title, "T:campaign_text_332");
    EXPECT_EQ(UIPopItem::ShowData()[1].title, "campaign_text_334(0,0,0)") << "the player holds none of the three";
}

TEST_F(CampaignPanelsTest, ARankToggleDuringTheSlideIsIgnoredAndOneButtonShowsAfter) {
    auto* mid = Panel<UICampaignMidRight>("goMidRight", "UICampaignMidRight", {});
    ASSERT_NE(mid, nullptr);
    // The slide moves the ranking's own rect. Its position is compared with the panel's `_hidePos`
    // and `_showPos`, which are the two ends of the movement.
    eng::RectTransform* rect = widget_show::Rect(mid->_comRank.get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->LocalPosition(), mid->_hidePos) << "placed out of view on creation";
    Enable(mid);

    ASSERT_TRUE(ui.Click(mid->_btnRank->GameObject(), ""));
    // IsShow already turns true when the slide starts, while Sliding says whether the movement
    // still runs. Code that needs the ranking in its final place has to look at both.
    EXPECT_TRUE(mid->IsShow());
    EXPECT_TRUE(mid->Sliding());
    // Both buttons are off during the movement, so the player has nothing with which to reverse or
    // restart a half-finished slide.
    EXPECT_FALSE(Shown(mid->_btnRank.get()));
    EXPECT_FALSE(Shown(mid->_btnHideRank.get()));
    // A short step that still lies within the slide; the hide button must be out of reach even
    // though the ranking already counts as shown.
    Run(0.05);
    EXPECT_FALSE(eng::UiPresser::ReachPoint(mid->_btnHideRank->GameObject(), "")) << "nothing to press mid-slide";
    EXPECT_TRUE(mid->IsShow());
    // The end position is compared exactly, which holds only once the slide has finished, hence
    // the wait.
    ASSERT_TRUE(Until([&] { return !mid->Sliding(); }));
    EXPECT_EQ(rect->LocalPosition(), mid->_showPos);
    EXPECT_FALSE(Shown(mid->_btnRank.get()));
    EXPECT_TRUE(Shown(mid->_btnHideRank.get()));

    // The way back mirrors the way in: the same wait, then the rect at its hidden place and the
    // buttons exchanged.
    ASSERT_TRUE(ui.Click(mid->_btnHideRank->GameObject(), ""));
    ASSERT_TRUE(Until([&] { return !mid->Sliding(); }));
    EXPECT_FALSE(mid->IsShow());
    EXPECT_EQ(rect->LocalPosition(), mid->_hidePos);
    EXPECT_TRUE(Shown(mid->_btnRank.get()));
    EXPECT_FALSE(Shown(mid->_btnHideRank.get()));
}

TEST_F(CampaignPanelsTest, TheStageStripFillsBarsUpToTheCurrentStageAndKeepsItsItems) {
    std::vector<eng::WidgetRow> more = StageTemplate();
    auto* bot = Panel<UICampaignBotLeft>(
        "goBotLeft", "UICampaignBotLeft",
        {{"_goStegeTemp", LayoutValue::String("goStage")}, {"_goStegeContent", LayoutValue::String("goStages")}}, more);
    ASSERT_NE(bot, nullptr);
    const auto& svr = Campaign()->ServerData();
    // `stage` is the number of stages and so decides how many items are made, while `curStage` is
    // an index from 0.
    svr->stage = 3;
    svr->curStage = 1;  // the second stage (1-based 2)
    svr->Score = 100;   // 50 % of the second stage's 200
    Enable(bot);
    ASSERT_EQ(bot->Items().size(), 3u);
    struct Row {
        bool point;
        bool bar;
        float fill;
        bool name;
        bool tip;
    };
    // Traced with the second stage current: stage 1 lies before it and gets a full bar, stage 2
    // gets 100 / 200 = 0.5, and stage 3 lies ahead, so its point is off and its bar holder hidden.
    // Names show on all three rows and tips on none.
    const std::vector<Row> expected{
        {true, true, 1.0f, true, false}, {true, true, 0.5f, true, false}, {false, false, 0.0f, true, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        UICampaignStageItem* item = bot->Items()[i].get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(Shown(item)) << i;
        EXPECT_EQ(item->_togglePoint->isOn(), expected[i].point) << i;
        EXPECT_EQ(Shown(item->_imgProcess->GameObject().parent()), expected[i].bar) << i;
        EXPECT_FLOAT_EQ(item->_imgProcess->fillAmount(), expected[i].fill) << i;
        EXPECT_EQ(Shown(item->_txtName.get()), expected[i].name) << i;
        EXPECT_EQ(Shown(item->_txtTip.get()), expected[i].tip) << i;
    }
    // Asks for stage 3 while stage 2 is current at 50: the current stage's progress must not leak
    // into a later one.
    EXPECT_FLOAT_EQ(UICampaignStageItem::Fill(3, 2, 50), 0.0f) << "a later stage is empty";
    EXPECT_EQ(TextOf(bot->Items()[0]->_txtName.get()), "T:stage_7_1");

    // Growing from three stages to five adds two items; shrinking back leaves five in the list and
    // hides those at index 3 and 4. The size of Items() is therefore not the number of stages
    // shown.
    svr->stage = 5;
    bot->ShowContent();
    ASSERT_EQ(bot->Items().size(), 5u);
    svr->stage = 3;
    bot->ShowContent();
    ASSERT_EQ(bot->Items().size(), 5u) << "kept, not destroyed";
    EXPECT_TRUE(Shown(bot->Items()[2].get()));
    EXPECT_FALSE(Shown(bot->Items()[3].get()));
    EXPECT_FALSE(Shown(bot->Items()[4].get()));

    ASSERT_TRUE(ui.Click(bot->_btnProcess->GameObject(), ""));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UICampaignStage"}));
    // The pointer form of any_cast returns null when the held type differs, so a payload boxed as
    // text or as a wider integer fails the assertion below instead of throwing.
    const auto* id = std::any_cast<int32_t>(&dialogs->calls.back().context->customContex);
    ASSERT_NE(id, nullptr) << "the campaign id as a boxed int";
    EXPECT_EQ(*id, kCampaign);
}

TEST_F(CampaignPanelsTest, PlayButtonsShowTheirFunctionsJumpWithTheCampaignAndAreReused) {
    // As the screen's layout has them: buttons copied side by side into a row.
    eng::WidgetRow temp{"goFuncTemp", K::Registered, "UICampaignMainBtn"};
    temp.inactive = true;
    // Button and jump share the template's node, so a press on a copied button reaches the jump on
    // that same object.
    temp.parts = {"Button", "UICampaignFuncJump"};
    // The name ties this template to function 2, which is copied from it in place of "goFuncTemp".
    eng::WidgetRow own{"goTemp2", K::Registered, "UICampaignMainBtn"};
    own.inactive = true;
    own.parts = {"Button", "UICampaignFuncJump"};
    auto* bot = Panel<UICampaignBotRight>(
        "goBotRight", "UICampaignBotRight",
        {{"_funcContent", LayoutValue::String("goFuncs")},
         {"_funcTemp", LayoutValue::String("goFuncTemp")},
         {"_uiLink", LayoutValue::String(".")}},
        {temp, own, {"goFuncs", K::Go, "", {"HorizontalLayoutGroup"}}, {"btnRecive", K::Btn, ""}});
    ASSERT_NE(bot, nullptr);
    Enable(bot);
    // The table holds three functions, but function 5 has no "isShowMain" and gets no button.
    ASSERT_EQ(bot->ButtonCount(), 2u);
    auto* first = dynamic_cast<UICampaignMainBtn*>(bot->Button(0));
    auto* second = dynamic_cast<UICampaignMainBtn*>(bot->Button(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GameObject().name(), "1");
    // Function 2 has the lower order, 10 against 30, and still stands second: the row is not
    // sorted by ascending order, unlike the function list of a map item.
    EXPECT_EQ(second->GameObject().name(), "2");
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(TextOf(second->_txtName.get()), "T:func_2");
    EXPECT_EQ(TextOf(first->_txtTimer.get()), "") << "emptied on creation";
    EXPECT_FALSE(Shown(first->_goLock.get()));
    EXPECT_EQ(first->GameObject().parent(), second->GameObject().parent());

    // A frame passes before the press, which gives the HorizontalLayoutGroup time to place the
    // fresh copies apart; copies lying on top of each other could take one another's press.
    h.Frame();
    ASSERT_TRUE(ui.Click(second->GameObject(), ""));
    ASSERT_EQ(functions->opened.size(), 1u);
    EXPECT_EQ(functions->opened[0].first, "UICampaignFix");
    // The function gets its campaign wrapped in CampaignUIData. The size is asserted before
    // args[0] is read, and the value form of any_cast there would throw on another type.
    const auto* data = std::any_cast<CampaignUIData>(&functions->opened[0].second->customContex);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->args.size(), 1u);
    EXPECT_EQ(std::any_cast<int32_t>(data->args[0]), kCampaign);

    // A second ShowContent has to refill the existing two buttons; making new ones would raise the
    // count to 4.
    bot->ShowContent();
    EXPECT_EQ(bot->ButtonCount(), 2u) << "reused on a refresh";
}

// A play whose dialog names no class shows greyed with its lock, and a press on it opens nothing.
TEST_F(CampaignPanelsTest, APlayWhoseDialogIsMissingShowsUnavailableAndItsPressOpensNothing) {
    // The dialog is declared missing before InitCfg runs, so that the manager reads the function
    // table with that already in force.
    functions->missing = {"UIGatherBattle"};
    CampaignFuncMgr::Instance()->InitCfg();
    eng::WidgetRow temp{"goFuncTemp", K::Registered, "UICampaignMainBtn"};
    temp.inactive = true;
    temp.parts = {"Button", "UICampaignFuncJump"};
    auto* bot =
        Panel<UICampaignBotRight>("goBotRight", "UICampaignBotRight",
                                  {{"_funcContent", LayoutValue::String("goFuncs")},
                                   {"_funcTemp", LayoutValue::String("goFuncTemp")},
                                   {"_uiLink", LayoutValue::String(".")}},
                                  {temp, {"goFuncs", K::Go, "", {"HorizontalLayoutGroup"}}, {"btnRecive", K::Btn, ""}});
    ASSERT_NE(bot, nullptr);
    Enable(bot);
    // There is no "goTemp2" in this layout, so function 2 falls back to the common template. An
    // unavailable function still gets its button and is not dropped from the row.
    ASSERT_EQ(bot->ButtonCount(), 2u);
    auto* missing = dynamic_cast<UICampaignMainBtn*>(bot->Button(0));
    auto* open = dynamic_cast<UICampaignMainBtn*>(bot->Button(1));
    ASSERT_TRUE(missing && open);
    EXPECT_TRUE(Shown(missing->_goLock.get()));
    EXPECT_TRUE(missing->_grayGraphics->IsGray());
    EXPECT_FALSE(Shown(open->_goLock.get()));
    EXPECT_FALSE(open->_grayGraphics->IsGray());
    h.Frame();
    // The click itself succeeds, so the button is reachable and takes the press; that nothing
    // opens is the jump's decision. The press on the other button then shows that the recorder
    // does work.
    ASSERT_TRUE(ui.Click(missing->GameObject(), ""));
    EXPECT_TRUE(functions->opened.empty());
    ASSERT_TRUE(ui.Click(open->GameObject(), ""));
    ASSERT_EQ(functions->opened.size(), 1u);
    EXPECT_EQ(functions->opened[0].first, "UICampaignFix");
}

TEST_F(CampaignPanelsTest, TheOwnTemplateOfAFunctionIsTheOneCopied) {
    eng::WidgetRow temp{"goFuncTemp", K::Registered, "UICampaignMainBtn"};
    temp.inactive = true;
    eng::WidgetRow own{"goTemp2", K::Registered, "UICampaignMainBtn"};
    own.inactive = true;
    auto* bot = Panel<UICampaignBotRight>(
        "goBotRight", "UICampaignBotRight",
        {{"_funcContent", LayoutValue::String("goFuncs")},
         {"_funcTemp", LayoutValue::String("goFuncTemp")},
         {"_uiLink", LayoutValue::String(".")}},
        {temp, {"goFuncTemp/txtDefault", K::Txt, ""}, own, {"goTemp2/txtOwn", K::Txt, ""}, {"goFuncs", K::Go, ""}});
    ASSERT_NE(bot, nullptr);
    Enable(bot);
    ASSERT_EQ(bot->ButtonCount(), 2u);
    const eng::SceneObject& first = dynamic_cast<UICampaignMainBtn*>(bot->Button(0))->GameObject();
    const eng::SceneObject& second = dynamic_cast<UICampaignMainBtn*>(bot->Button(1))->GameObject();
    EXPECT_NE(first.FindChild("txtDefault"), nullptr);
    EXPECT_EQ(first.FindChild("txtOwn"), nullptr);
    EXPECT_NE(second.FindChild("txtOwn"), nullptr) << "function 2 has a node \"goTemp2\"";
    EXPECT_EQ(second.FindChild("txtDefault"), nullptr);
}

TEST_F(CampaignPanelsTest, ClaimAllShowsOnlyWithUnclaimedRewardsAndSendsTheRequest) {
    // Function container and template are left unbound: the claim button has to work without the
    // row of plays.
    auto* bot = Panel<UICampaignBotRight>("goBotRight", "UICampaignBotRight", {{"_uiLink", LayoutValue::String(".")}},
                                          {{"btnRecive", K::Btn, ""}});
    ASSERT_NE(bot, nullptr);
    Enable(bot);
    EXPECT_FALSE(Shown(bot->_btnReceive.get())) << "nothing to claim";
    EXPECT_FALSE(eng::UiPresser::ReachPoint(*bot->_btnReceive, "")) << "no claim to press";

    const auto& svr = Campaign()->ServerData();
    // A task in state 2 is put into stage index 0, which is a past stage once `curStage` is 1.
    // Both changes come before the event, because the panel judges the button again when the event
    // fires.
    auto past = std::make_shared<CJsonCampaignStageData>();
    auto task = std::make_shared<CJsonCampaignTaskItemData>();
    task->id = 31;
    task->state = 2;
    past->tasks.InsertOrAssign(31, task);
    svr->campaignStage.InsertOrAssign(0, past);
    svr->curStage = 1;
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignUpdate());
    EXPECT_TRUE(Shown(bot->_btnReceive.get()));

    ASSERT_TRUE(ui.Click(*bot->_btnReceive, ""));
    // Exactly one request may leave for one press. The reply is awaited next, since the button
    // goes away only after the stage data that follows it.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveCampaignHistoryStageRewards") == 1; }));
    ASSERT_TRUE(Idle("game.receiveCampaignHistoryStageRewards"));
    // The manager asks for the stage data again; the server's stage record holds no finished task.
    ASSERT_TRUE(net.Pump([&] { return !Shown(bot->_btnReceive.get()); }));
}

TEST_F(CampaignPanelsTest, AJumpButtonWithoutBothIdsDoesNothing) {
    // The jump is a button of its own, as the campaign map lays it.
    eng::WidgetRow row{"UICampaignFuncJump", K::Registered, "UICampaignFuncJump"};
    row.parts = {"Image", "Button"};
    eng::SceneObject* root = Build("RootJump", {row});
    auto* jump = root ? root->FindChild("UICampaignFuncJump")->GetComponent<UICampaignFuncJump>() : nullptr;
    ASSERT_NE(jump, nullptr);
    // A zero in either place counts as a missing id: first a campaign without a function, then a
    // function without a campaign.
    for (const auto& [func, campaign] : std::vector<std::pair<int32_t, int32_t>>{{0, 7}, {2, 0}}) {
        jump->SetInfo(func, campaign);
        ASSERT_TRUE(ui.Click(jump->GameObject(), ""));
    }
    EXPECT_TRUE(functions->opened.empty());
    // The same button opens its dialog once both ids are set. The earlier silence thus came from
    // the ids and not from a button that cannot be pressed, and SetInfo may be called again on one
    // object.
    jump->SetInfo(2, 7);
    ASSERT_TRUE(ui.Click(jump->GameObject(), ""));
    ASSERT_EQ(functions->opened.size(), 1u);
    EXPECT_EQ(functions->opened[0].first, "UICampaignFix");
}

}  // namespace
}  // namespace wendle::test
