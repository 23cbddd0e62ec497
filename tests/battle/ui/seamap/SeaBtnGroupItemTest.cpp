// The sea map's action bar: its buttons and width by island kind, the variant by the island's place, the close
// rules, home, intelligence, the once-a-second refresh, the search and the attack of each kind.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/ui/modes/ArenaDialogsFixture.h"
#include "battle/ui/seamap/SeaBtnGroupItem.h"
#include "battle/ui/seamap/SeaPlayerInfoItem.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "guide/tutorial/GuideMgr.h"
#include "launcher/UIPopupBaseDialog.h"
#include "launcher/UISystem.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Tests the sea map's action bar against a layout built in code, with an upper and a lower variant
// of the same five buttons. A test builds the bar, selects a marker of some island kind and
// presses a button of the variant shown. It then checks the request sent, the dialog opened, the
// event fired or the state of the bar. The guide, the sea map manager and the config manager are
// shared instances, so the tests set or reset what they touch. Prices and config must be in place
// before the bar is built, because its labels are filled then.
constexpr const char* kEnter = "game.enterBattle";
constexpr const char* kList = "game.getBattlePlayerList";
// The order sets the places in the layout: home lies at x = -300, each next button 150 further,
// and search at 300. With a width of 120 they stay 30 apart.
const char* const kButtons[] = {"home", "attack", "visit", "refresh", "search"};

/// One variant of the bar: its background, its five buttons (each with its label) and its price label.
std::string Variant(const std::string& name, float y) {
    std::string buttons;
    for (int i = 0; i < 5; ++i) {
        // The comma goes before every button but the first, which keeps the list valid JSON.
        buttons += std::string(i ? "," : "") + R"({"name":")" + kButtons[i] + R"(","rect":{"anchoredPosition":[)" +
                   std::to_string(-300 + 150 * i) +
                   R"(,0],"sizeDelta":[120,60]},"components":[{"type":"Image"},{"type":"Button"}],)"
                   R"("children":[{"name":"txt","rect":{},"components":[{"type":"Text"}]}]})";
    }
    // The background starts at 10 by 48. Neither 265 nor 125 equals that width, so the width
    // checks prove that the bar resized it, and 48 must survive the resize.
    return R"({"name":")" + name + R"(","rect":{"anchoredPosition":[0,)" + std::to_string(y) +
           R"(],"sizeDelta":[800,100]},"children":[{"name":"imgBg","rect":{"sizeDelta":[10,48]}},)"
           R"({"name":"btns","rect":{"sizeDelta":[800,100]},"children":[)" +
           buttons + R"(]},{"name":"txtCost","rect":{"anchoredPosition":[0,-80]},"components":[{"type":"Text"}]}]})";
}

/// The bar as the sea map's template holds it.
std::string BarLayout() {
    // The field values are object paths below the bar's root, so they must match the names that
    // Variant() writes: "up/txtCost" is the price label of the upper variant.
    return R"({"name":"btnGroup","rect":{"sizeDelta":[800,400]},"components":[{"type":"SeaBtnGroupItem","fields":{)"
           R"("up":"up","down":"down","searchCost_up":"up/txtCost",)"
           R"("searchCost_Down":"down/txtCost","imgTrans_Up":"up/imgBg",)"
           R"("imgTrans_Down":"down/imgBg"}}],"children":[)" +
           Variant("up", 100) + "," + Variant("down", -100) + "]}";
}

/// The dialogs the bar opens: names opened, and the one-button dialogs with their answers.
class SeaDialogs final : public DialogsPort {
public:
    // Only the name is recorded; no screen is opened.
    void OpenUI(std::string_view name, const DialogContext*, bool) override { opens.emplace_back(name); }
    void Open1(const std::string& title, const std::string&, const std::string&, ButtonCallback callback) override {
        titles.push_back(title);
        // The answer is stored and not run, so a dialog by itself has no further effect on the
        // bar.
        last = std::move(callback);
    }
    std::vector<std::string> opens;
    std::vector<std::string> titles;
    ButtonCallback last;
};

class SeaBtnGroupItemTest : public ArenaDialogsTest {
protected:
    void SetUp() override {
        ArenaDialogsTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before its world is used.
        if (HasFatalFailure()) {
            return;
        }
        DialogsPort::Install(seaDialogs);
        // The launcher's pop-up that asks before the protection is given up loads under the UI root.
        eng::SceneObject::Create("UISystem")->AddComponent<UISystem>();
        // The price is 500 of resource type 1, which the search test measures against the bag's
        // "r1".
        SetPrice(R"([{"type":1,"number":500}])");
        // The manager outlives a single test, and the attack test expects an empty name after a
        // player's island.
        SeaMapMgr::Instance()->selectAIUnitName.clear();
    }

    /// The general config's search price (a JSON list) and a bar built and initialised under a canvas.
    void SetPrice(const std::string& list) {
        // The row is added before InitConfig runs, so that the price is there when a bar asks for
        // it.
        AddRows<JCNormal>("normal.json", R"({"normal":{"findenemycost":)" + list + "}}");
        NormalConfigMgr::Instance()->InitConfig();
    }
    // Parses the layout, builds it under a canvas, activates it and then calls Init, which writes
    // the price into both labels. Anything that is to change the price must therefore happen
    // before this call.
    SeaBtnGroupItem* Build() {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        auto layout = eng::ParseLayout(BarLayout());
        EXPECT_TRUE(layout) << layout.error();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*layout, canvas, &problems);
        // The builder reports what it could not apply through this list, so a misspelt type or
        // path in the layout fails here and not later as a null button.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        root->SetActive(true);
        SeaBtnGroupItem* bar = root->GetComponent<SeaBtnGroupItem>();
        bar->Init();
        return bar;
    }
    /// A marker of `kind` on a new object.
    SeaPlayerInfoItem* Marker(PlayerInfoDefine kind, int64_t playerId = 40001, int32_t lev = 10) {
        eng::SceneObject* o = eng::SceneObject::Create("island");
        auto* item = o->AddComponent<SeaPlayerInfoItem>();
        item->data._infoType = kind;
        // The player's own island and the search marker carry no player record, so the bar must
        // manage with a null JsonData for these two kinds.
        if (kind != PlayerInfoDefine::My && kind != PlayerInfoDefine::Search) {
            item->data.JsonData = std::make_shared<CJsonPlayerBattle>();
            item->data.JsonData->playerId = playerId;
            item->data.JsonData->lev = lev;
        }
        // This choice shows up in the request: an AI island asks for group 2 and a player's island
        // for group 1.
        item->battleGroupType =
            kind == PlayerInfoDefine::AI ? EBattleGroupType::BattleGroupDungeons_0 : EBattleGroupType::BattleGroupHonor;
        item->selectAIName = "Isle";
        return item;
    }
    /// Selects `item` as the sea map hands a tap on.
    /// (The bar sits on a screen canvas here, so the position is the screen's centre.)
    static void Select(SeaBtnGroupItem& bar, SeaPlayerInfoItem& item, int32_t selectType = 2) {
        // The handler is called directly with the event the map would send. Select type 2 brings
        // up the upper variant and 1 the lower one.
        bar.OnSelectEvent(CEvent::SelsectLand(item.data.JsonData, item.data._infoType, selectType, Centre(),
                                              eng::Ref<SeaPlayerInfoItem>(&item)));
    }
    static eng::Vector3 Centre() {
        return {static_cast<float>(eng::Screen::Get().width) / 2, static_cast<float>(eng::Screen::Get().height) / 2, 0};
    }
    // Asks for the state in the hierarchy, so a button that is itself active but sits in a hidden
    // variant or under a hidden bar counts as not shown.
    static bool Shown(const eng::Button* b) { return b && b->GameObject().ActiveInHierarchy(); }
    static void Protect(int64_t seconds) {
        // A reference, so that the new end of the protection lands in the player's data itself. It
        // is an absolute server time: 90 means protected until 90 seconds from now.
        auto& base = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2;
        ASSERT_TRUE(base);
        base->protected2 = Utility::GetServerTime() + seconds;
    }
    /// Presses the named button of the shown variant. The bar is made for the map's world space: each selection pops
    /// it to a hundredth of a unit per pixel, so on this screen canvas it shrinks to a few pixels within a fifth of a
    /// second and a screen press lands beside the moving button. The button's click is raised as a press would; the
    /// sea map road presses the bar where the map shows it.
    static bool Press(SeaBtnGroupItem& bar, const std::string& button) {
        // Index 0 is the upper variant and 1 the lower, as in the bar's button arrays. When the
        // upper one is hidden, the lower is assumed.
        const size_t v = bar.up->ActiveSelf() ? 0 : 1;
        const std::map<std::string, const std::array<eng::Ref<eng::Button>, 2>*> pairs = {
            {"home", &bar._home_Btn},
            {"attack", &bar._attack_Btn},
            {"visit", &bar._visit_Btn},
            {"refresh", &bar._refresh_Btn},
            {"search", &bar._search_Btn}};
        eng::Button* b = (*pairs.at(button))[v].get();
        // Raising the click directly would work on a hidden button too, so visibility is checked
        // first. That makes ASSERT_TRUE(Press(...)) also a check that the button is on show.
        if (!b || !b->GameObject().ActiveInHierarchy()) {
            return false;
        }
        b->onClick.Invoke();
        return true;
    }
    // The count is the total since the test began, not an increase: a second battle in the same
    // test waits for 2.
    void Battles(size_t count) { Settle(kEnter, count); }

    // Created with the fixture, so that it exists when SetUp installs it as the dialogs port.
    std::shared_ptr<SeaDialogs> seaDialogs = std::make_shared<SeaDialogs>();
};

TEST_F(SeaBtnGroupItemTest, EachKindShowsItsButtonsAndWidthInTheVariantOfItsPlace) {
    SeaBtnGroupItem* bar = Build();
    // A new bar shows neither variant until something is selected.
    EXPECT_FALSE(bar->up->ActiveSelf());
    EXPECT_FALSE(bar->down->ActiveSelf());
    EXPECT_EQ(bar->searchCost_up->text(), "500");
    EXPECT_EQ(bar->searchCost_Down->text(), "500");
    struct Case {
        PlayerInfoDefine kind;
        int32_t activity;
        bool own, attack, search;
        float width;
        std::string attackLabel;
    } cases[] = {
        {PlayerInfoDefine::My, 0, true, false, false, 265, "T:map_attack_btn"},
        {PlayerInfoDefine::Search, 0, false, false, true, 125, "T:map_attack_btn"},
        {PlayerInfoDefine::PLayerList, 0, false, true, false, 125, "T:map_attack_btn"},
        {PlayerInfoDefine::AI, 0, false, true, false, 125, "T:map_attack_btn"},
        {PlayerInfoDefine::Activity, 20004, false, true, false, 125, "T:enter"},
        {PlayerInfoDefine::Activity, 20007, false, true, false, 125, "T:map_attack_btn"},
    };
    for (const Case& c : cases) {
        // Kind and activity are folded into one number, so the two activity rows can be told apart
        // in a failure message.
        SCOPED_TRACE(static_cast<int>(c.kind) * 100000 + c.activity);
        SeaPlayerInfoItem* item = Marker(c.kind);
        item->data._activityType = static_cast<EActivityType>(c.activity);
        for (int32_t selectType : {1, 2}) {
            Select(*bar, *item, selectType);
            EXPECT_TRUE(bar->Active());
            EXPECT_EQ(bar->up->ActiveSelf(), selectType == 2) << "an island below the camera gets up";
            EXPECT_EQ(bar->down->ActiveSelf(), selectType == 1);
            for (size_t v = 0; v < 2; ++v) {
                // The hidden variant is skipped because its buttons are never active in the
                // hierarchy, whatever the bar set on them.
                if (!(v == 0 ? bar->up : bar->down)->ActiveSelf()) {
                    continue;
                }
                EXPECT_EQ(Shown(bar->_home_Btn[v].get()), c.own);
                EXPECT_EQ(Shown(bar->_visit_Btn[v].get()), c.own);
                EXPECT_EQ(Shown(bar->_refresh_Btn[v].get()), c.own);
                EXPECT_EQ(Shown(bar->_attack_Btn[v].get()), c.attack);
                EXPECT_EQ(Shown(bar->_search_Btn[v].get()), c.search);
            }
            // Both backgrounds are checked on each selection, so the width must be set on the
            // hidden variant as well.
            EXPECT_FLOAT_EQ(bar->imgTrans_Up->sizeDelta().x, c.width);
            EXPECT_FLOAT_EQ(bar->imgTrans_Down->sizeDelta().x, c.width);
            EXPECT_FLOAT_EQ(bar->imgTrans_Up->sizeDelta().y, 48) << "the height is kept";
            // Child 0 is the button's "txt" label. It is read from the upper variant even while
            // the lower one is shown, so the label too must be written to both.
            const eng::SceneObject* label = bar->_attack_Btn[0]->GameObject().GetChild(0);
            EXPECT_EQ(label->GetComponent<eng::Text>()->text(), c.attackLabel);
        }
        EXPECT_EQ(bar->transform().position().x, Centre().x);
        EXPECT_EQ(bar->transform().position().y, Centre().y);
    }
    // An activity the bar has no row for keeps the buttons it showed.
    SeaPlayerInfoItem* other = Marker(PlayerInfoDefine::Activity);
    // The last row before this was 20007, so the kept state is the attack button at a width of
    // 125.
    other->data._activityType = static_cast<EActivityType>(20099);
    Select(*bar, *other);
    EXPECT_TRUE(Shown(bar->_attack_Btn[0].get()));
    EXPECT_FLOAT_EQ(bar->imgTrans_Up->sizeDelta().x, 125);
    // The pop takes about a fifth of a second, so after 0.3 s the scale must have settled.
    Run(0.3);
    EXPECT_NEAR(bar->transform().localScale().x, SeaBtnGroupItem::kScale, 1e-6) << "the pop ends at rest";
}

TEST_F(SeaBtnGroupItemTest, WithoutAPriceTheLabelsShowErrorAndTheSearchSendsNothing) {
    // Cleared before Build(), because Init reads the price then and would otherwise still find the
    // 500.
    NormalConfigMgr::Instance()->_normalConfig = nullptr;
    SeaBtnGroupItem* bar = Build();
    EXPECT_EQ(bar->searchCost_up->text(), "Error");
    EXPECT_EQ(bar->searchCost_Down->text(), "Error");
    Select(*bar, *Marker(PlayerInfoDefine::Search));
    ASSERT_TRUE(Press(*bar, "search"));
    Run(0.3);
    EXPECT_EQ(net.Sent(kEnter), 0u);
    // A missing price ends in the short tip and not in the dialog that names the resources needed,
    // hence the empty title list.
    EXPECT_EQ(UIPopupTips::tips(), "T:not_enough_resource_tip");
    EXPECT_TRUE(seaDialogs->titles.empty());
}

TEST_F(SeaBtnGroupItemTest, TheBarClosesOnCameraMovesAndOnDeselectionExceptAtTheAttackStep) {
    SeaBtnGroupItem* bar = Build();
    SeaPlayerInfoItem* item = Marker(PlayerInfoDefine::PLayerList);
    Select(*bar, *item);
    // A camera move closes the bar without any guide condition; the deselection below is the case
    // with an exception.
    bar->OnCameroMove();
    EXPECT_FALSE(bar->Active());
    EXPECT_FALSE(bar->up->ActiveSelf());
    EXPECT_FALSE(bar->down->ActiveSelf());
    EXPECT_TRUE(bar->GameObject().ActiveSelf()) << "the bar object itself stays";

    GuideMgr* guide = GuideMgr::Instance();
    // The bar stays open when the guide fight runs and stands at step 8. The first two rows each
    // lack one of these conditions, so neither is enough by itself.
    struct Case {
        bool guideFight;
        int32_t step;
        bool closes;
    } cases[] = {{false, 8, true}, {true, 7, true}, {true, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        guide->SetIsGuideFight(c.guideFight);
        guide->SetGuideFightIndex(c.step);
        // Selected again in each pass, since the pass before may have closed the bar.
        Select(*bar, *item);
        CEventManager::FireEvent(nullptr, CEvent::UnSelsecLand{});
        EXPECT_EQ(bar->Active(), !c.closes);
        EXPECT_EQ(bar->up->ActiveSelf(), !c.closes);
    }
    // The guide is shared, and leaving it in the fight would keep the bar open in the check below.
    guide->SetIsGuideFight(false);
    // A hidden bar hears no deselection.
    Select(*bar, *item);
    bar->GameObject().SetActive(false);
    CEventManager::FireEvent(nullptr, CEvent::UnSelsecLand{});
    // Active() is the bar's own state and not that of its object: it stays true here because the
    // hidden bar did not receive the event.
    EXPECT_TRUE(bar->Active());
}

TEST_F(SeaBtnGroupItemTest, HomeGoesBackAndIntelligenceOpensTheMail) {
    SeaBtnGroupItem* bar = Build();
    Select(*bar, *Marker(PlayerInfoDefine::My));
    // Mail comes first because home hides the whole bar, after which Press() would refuse.
    ASSERT_TRUE(Press(*bar, "visit"));
    EXPECT_EQ(seaDialogs->opens, std::vector<std::string>{"UIHallMail"});
    EXPECT_TRUE(bar->GameObject().ActiveSelf()) << "the mail leaves the bar open";
    EventTap<CEvent::BackHomeEvent> tap;
    ASSERT_TRUE(Press(*bar, "home"));
    const auto homes = tap.Of<CEvent::BackHomeEvent>();
    ASSERT_EQ(homes.size(), 1u);
    EXPECT_TRUE(homes[0].TargetHome);
    EXPECT_FALSE(bar->GameObject().ActiveSelf());
}

TEST_F(SeaBtnGroupItemTest, RefreshRunsOncePerServerSecondAndAsksForTheList0_3sLater) {
    SeaBtnGroupItem* bar = Build();
    Select(*bar, *Marker(PlayerInfoDefine::My));
    // Counted from here, because list requests may already have gone out before the bar was used.
    const size_t before = net.Sent(kList);
    // The handler is called twice in a row, so that both presses fall in the same server second
    // and the second must be dropped.
    bar->OnRefreshClick();
    bar->OnRefreshClick();
    // The bar remembers the server second of the accepted refresh; a later press is compared with
    // it.
    EXPECT_EQ(bar->GetPlayerTime(), Utility::GetServerTime());
    Run(0.25);
    EXPECT_EQ(net.Sent(kList), before) << "not before 0.3 s";
    Settle(kList, before + 1);
    // Longer than the 0.3 s delay, so a request from the second press would have shown by now.
    Run(0.5);
    EXPECT_EQ(net.Sent(kList), before + 1) << "the second press in the same second does nothing";
    EXPECT_TRUE(bar->up->ActiveSelf()) << "the bar stays open";

    // Waits for the server second to change instead of a fixed time, for at most 200 steps,
    // because the limit goes by the second's number and not by time elapsed.
    ASSERT_TRUE(h.RunUntil([&] { return Utility::GetServerTime() != bar->GetPlayerTime(); }, 200, kDt));
    bar->OnRefreshClick();
    Settle(kList, before + 2);
    bar->GameObject().SetActive(false);
    EXPECT_EQ(bar->GetPlayerTime(), 0) << "hiding forgets the last refresh";
}

TEST_F(SeaBtnGroupItemTest, TheSearchAsksBeforeGivingUpProtectionAndNeedsThePrice) {
    SeaBtnGroupItem* bar = Build();
    Select(*bar, *Marker(PlayerInfoDefine::Search));
    // The missing resources are reported first: 100 against a price of 500 opens the one-button
    // dialog and sends nothing.
    bag->resources["r1"] = 100;  // short of the 500
    ASSERT_TRUE(Press(*bar, "search"));
    ASSERT_EQ(seaDialogs->titles, std::vector<std::string>{"T:need_resources_title"});
    Run(0.3);
    EXPECT_EQ(net.Sent(kEnter), 0u);

    // 600 covers the price, so from here on the protection is the one thing between the press and
    // the battle.
    bag->resources["r1"] = 600;
    Protect(90);
    ASSERT_TRUE(Press(*bar, "search"));
    UIPopupBaseDialog* popup = nullptr;
    // The pop-up loads over some frames, so the test waits for the instance and for its object to
    // be active.
    ASSERT_TRUE(Until([&] { return (popup = UIPopupBaseDialog::Instance()) && popup->GameObject().ActiveSelf(); }));
    EXPECT_EQ(popup->_txtTitle->text(), "T:warning_title");
    // Closing must count as a refusal. The protection is untouched, so the next press asks again.
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btnClose"));
    Run(0.3);
    EXPECT_EQ(net.Sent(kEnter), 0u) << "a closed dialog asks for nothing";

    ASSERT_TRUE(Press(*bar, "search"));
    // The pointer from the first showing is used again, as the pop-up is hidden and shown anew
    // rather than rebuilt.
    ASSERT_TRUE(Until([&] { return popup->GameObject().ActiveSelf(); }));
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btn0"));
    Battles(1);
    // A search names no opponent, so arg is 0.
    EXPECT_EQ(net.Body(kEnter), R"({"arg":0,"group":1,"revengeId":"","banditCardId":0,"campaignIntelligenceId":0})");
}

TEST_F(SeaBtnGroupItemTest, AttackAsksForTheBattleOfTheIslandsKind) {
    SeaBtnGroupItem* bar = Build();
    Select(*bar, *Marker(PlayerInfoDefine::PLayerList, 40001));
    ASSERT_TRUE(Press(*bar, "attack"));
    Battles(1);
    // For a player's island the argument is the playerId of the marker's record, here 40001.
    EXPECT_EQ(net.Body(kEnter, 0),
              R"({"arg":40001,"group":1,"revengeId":"","banditCardId":0,"campaignIntelligenceId":0})");
    EXPECT_FALSE(bar->GameObject().ActiveSelf());
    EXPECT_EQ(SeaMapMgr::Instance()->selectAIUnitName, "") << "a player island names no AI";

    // The attack hid the bar's object, so this selection must also bring it back for Press() to
    // find the button.
    Select(*bar, *Marker(PlayerInfoDefine::AI, 9001));
    EventTap<CEvent::GuideTriggerNext> tap;
    ASSERT_TRUE(Press(*bar, "attack"));
    Battles(2);
    EXPECT_EQ(net.Body(kEnter, 1),
              R"({"arg":9001,"group":2,"revengeId":"","banditCardId":0,"campaignIntelligenceId":0})");
    EXPECT_EQ(SeaMapMgr::Instance()->selectAIUnitName, "Isle");
    // The marker's default level is 10 and no guide fight is running, so the attack must not move
    // the guide on.
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 0u) << "level 10 outside the guide";
}

TEST_F(SeaBtnGroupItemTest, AProtectedPlayerAttacksOnlyAfterTheDialogsButton) {
    SeaBtnGroupItem* bar = Build();
    Protect(90);
    Select(*bar, *Marker(PlayerInfoDefine::PLayerList, 40002));
    ASSERT_TRUE(Press(*bar, "attack"));
    UIPopupBaseDialog* popup = nullptr;
    ASSERT_TRUE(Until([&] { return (popup = UIPopupBaseDialog::Instance()) && popup->GameObject().ActiveSelf(); }));
    // Unlike the search, the attack hides the bar before the question is answered, and the target
    // must survive that: the request below still names 40002.
    EXPECT_FALSE(bar->GameObject().ActiveSelf()) << "the bar hides behind the dialog";
    Run(0.3);
    // Nothing may be sent while the dialog waits for its answer.
    EXPECT_EQ(net.Sent(kEnter), 0u);
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btn0"));
    Battles(1);
    EXPECT_NE(net.Body(kEnter).find(R"("arg":40002,"group":1)"), std::string::npos) << net.Body(kEnter);
}

TEST_F(SeaBtnGroupItemTest, TheOreWarIslandEntersItsScreenAndALevelOneAIStepsTheGuide) {
    SeaBtnGroupItem* bar = Build();
    SeaPlayerInfoItem* ores = Marker(PlayerInfoDefine::Activity);
    ores->data._activityType = static_cast<EActivityType>(20004);
    ores->selectAIName = "Ore war";
    size_t dispatched = 0;
    // The key is kept because the handler captures a local by reference and has to be removed
    // before the test ends.
    const auto key = ActivityEventManager::Instance()->AddEvent(20004, [&] { ++dispatched; });
    // The event is dispatched only for an activity with a config, so the expected count follows
    // what this test's tables hold.
    const bool configured = ActivityMgr::Instance()->GetConfigFromType(20004) != nullptr;
    Select(*bar, *ores);
    ASSERT_TRUE(Press(*bar, "attack"));
    EXPECT_EQ(dispatched, configured ? 1u : 0u);
    EXPECT_EQ(SeaMapMgr::Instance()->selectAIUnitName, "Ore war");
    EXPECT_FALSE(bar->GameObject().ActiveSelf());
    // Gives a delayed request time to appear before its absence is checked.
    Run(0.3);
    EXPECT_EQ(net.Sent(kEnter), 0u) << "the ore war asks for no battle";
    ActivityEventManager::Instance()->RemoveEvent(20004, key);

    GuideMgr* guide = GuideMgr::Instance();
    guide->SetIsGuideFight(true);
    guide->SetGuideFightIndex(8);
    EventTap<CEvent::GuideTriggerNext> tap;
    // Level 1 instead of the default 10, together with the guide fight at step 8, is the setting
    // in which the attack moves the guide on once.
    Select(*bar, *Marker(PlayerInfoDefine::AI, 9001, 1));
    ASSERT_TRUE(Press(*bar, "attack"));
    // Reset before the last check, so that the shared guide is restored whatever the check finds.
    guide->SetIsGuideFight(false);
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
}

}  // namespace
}  // namespace wendle::test
