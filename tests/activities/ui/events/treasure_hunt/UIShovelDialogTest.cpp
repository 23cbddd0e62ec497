// The treasure-hunt board: the pooled cells, the wish, the dig checks of a cell and of the automatic dig, the looks
// of a rich layer, the light refresh, the countdown and the hall's signal on hiding.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelInfoDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelQuestDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelSoilItem.h"
#include "activities/ui/events/treasure_hunt/UIShovelStoreDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelTaskItem.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCDrop.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/ShovelMgr.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/UIResItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

/// Level 1: normal, depth 4, three wishable treasures, a dig costs two shovels; level 2: rich, depth 5; level 3:
/// normal, depth 6, after the last rich level. Drop 70 has three rewards in its first pool.
constexpr const char* kLevels =
    R"({"treasure_hunt":{)"
    R"("1":{"id":1,"deep":4,"rich":0,"dropId":70,"wishTreasure":[)"
    R"({"type":1,"id":11,"number":1},{"type":1,"id":12,"number":1},{"type":1,"id":13,"number":1}],)"
    R"("cost":[{"type":1,"id":32103,"number":2}]},)"
    R"("2":{"id":2,"deep":5,"rich":1,"dropId":70,"wishTreasure":[{"type":1,"id":11,"number":1}],)"
    R"("cost":[{"type":1,"id":32103,"number":1}]},)"
    R"("3":{"id":3,"deep":6,"rich":0,"dropId":70,"cost":[{"type":1,"id":32103,"number":1}]}}})";
// A cell holds 0 while it is undug, else the place of its reward in this pool counted from 1: 2 is
// the reward with id 2, and 9 lies beyond the three entries.
constexpr const char* kDrops =
    R"({"drop":{"70":{"id":70,"pool":[[{"type":1,"id":1,"number":1,"weight":5},)"
    R"({"type":1,"id":2,"number":1,"weight":6},{"type":1,"id":3,"number":1,"weight":7}]]}}})";
constexpr const char* kHunt = "game.huntTreasure";
constexpr int32_t kMinutes = 2;  ///< the event ends two minutes after its start, a minute from now

// The name comes from the helper beside the image, not from the picture itself. A missing part
// gives an empty name, so the comparison fails instead of the test crashing.
std::string Sprite(const eng::Component* c) {
    const auto* img = c ? c->GameObject().GetComponent<eng::Image>() : nullptr;
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

// Reads the object's own switch and not its parents', and takes null as hidden, so a failed lookup
// passes a check for "not shown".
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }

// The board runs against small tables, a local server and a fake bag. Var() and Shovels() change
// the player's data without telling the board, so a test either calls them before Board() or
// follows them with InitUI() or an event, and thereby decides which kind of refresh it is
// checking.
class ShovelBoardTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        texts.texts = {{"treasure_hunt_02", "depth {0}"},
                       {"treasure_hunt_03", "rich depth {0}"},
                       {"treasure_hunt_04", "next rich in {0}"}};
        std::shared_ptr<JCTreasureHunt> hunt = Registered<JCTreasureHunt>(kLevels);
        std::shared_ptr<JCDrop> drop = Registered<JCDrop>(kDrops);
        ASSERT_TRUE(hunt && drop);
        ASSERT_TRUE(Registered<JCProp>(R"({"prop":{"32103":{"id":32103}}})"));
        // The lambda keeps both tables alive for as long as the manager holds it; TearDown
        // replaces it with an empty one, since the manager is shared by all tests.
        ShovelMgr::Instance()->SetTableSource([hunt, drop] { return ShovelMgr::Tables{hunt, drop}; });
        ASSERT_TRUE(net.Start("treasure-hunt.json"));
        // The login comes before any use of Var(), which changes the "treasure_hunt" variable but
        // does not create it.
        ASSERT_TRUE(net.LogIn());
        SetConfigs({Config(7001, UIShovelDialog::kActivityType, kMinutes)});
        // Five shovels pay for two digs on level 1, so a test that says nothing about shovels has
        // enough. Setting them after the login keeps the server's own player data from replacing
        // the count.
        Shovels(5);
    }
    void TearDown() override {
        BagMgrPort::Install(nullptr);
        ShovelMgr::Instance()->SetTableSource({});
        // The limit is static and would carry over to the next test.
        UIShovelDialog::SetMaxCells(UIShovelDialog::kDefaultMaxCells);
        Utility::SetServerTime(kNow);
    }
    /// The "treasure_hunt" variable now says level `level`, the cells `cells` and the wish `wish` (0: none).
    static void Var(int32_t level, std::vector<int64_t> cells, int64_t wish) {
        std::shared_ptr<CJsonVar> var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("treasure_hunt");
        // A failed assertion here only leaves this helper; the calling test goes on.
        ASSERT_TRUE(var);
        var->value = level;
        var->i64Values = std::make_shared<std::vector<int64_t>>(std::move(cells));
        // Dropping the old map first is what makes a wish of 0 mean "no wish at all" rather than a
        // leftover from an earlier call.
        var->I64MapValues = nullptr;
        if (wish != 0) {
            var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
            // The wish is stored under key 0 as a place in the layer's wishTreasure list, counted
            // from 1.
            var->I64MapValues->InsertOrAssign(0, wish);
        }
    }
    /// The bag holds `count` shovels, for the counter and for the cell's price check alike.
    void Shovels(int32_t count) {
        // Two sources are filled because the game reads two: the cell's price check asks the bag
        // port, the counter on the board the item manager. Setting only one would let them
        // disagree.
        bag->owned[EType::TYPE_ITEM] = count;
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        auto prop = std::make_shared<CJsonProps>();
        prop->id = 91;
        prop->type = UIShovelDialog::kShovelItem;
        prop->count = count;
        login->data->player->props.InsertOrAssign(prop->id, prop);
        // The items go in as part of a login message, the form in which the manager takes the
        // player's whole list.
        PropMgr::Instance()->InitByLogin(login);
    }
    UIShovelDialog* Board() {
        UIShovelDialog* d = Open<UIShovelDialog>();
        if (d) {
            // Lets the dialog's opening frames pass, so that the tests see a board already drawn.
            Run(0.1);
        }
        return d;
    }
    // Returns null when the link, the name or the component is missing, which Shown() and Sprite()
    // accept.
    template <class C = eng::Component>
    static C* W(UIShovelDialog& d, const char* name) {
        UILink* link = d.GameObject().GetComponent<UILink>();
        return link ? link->Get<C>(name) : nullptr;
    }
    static std::string Txt(UIShovelDialog& d, const char* name) {
        const eng::Text* t = W<eng::Text>(d, name);
        return t ? t->text() : "<none>";
    }
    /// How many cells show.
    static size_t ShownCells(const UIShovelDialog& d) {
        size_t n = 0;
        // The list is a pool and also holds hidden copies, so its size alone does not tell how
        // many cells the player sees.
        for (const auto& cell : d.SoilList()) {
            n += Shown(cell.get());
        }
        return n;
    }
    /// Whether the confirmation that leads to the store shows.
    bool StorePrompt() {
        // Compares the text as well, so that some other confirmation on the same shared dialog
        // does not count.
        return Until([] {
            return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow() &&
                   UIPopupDialog::Instance()->txtDesc->text() == "T:treasure_hunt_25";
        });
    }
    template <class T>
    bool Opened() {
        // Waits because a dialog may need several frames to appear, and the manager may have no
        // object for it until then.
        return Until([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); });
    }
    static void ClosePrompt() {
        if (UIPopupDialog::Instance()) {
            // Closes the prompt without pressing a button, so the action behind its button does
            // not run.
            UIPopupDialog::ClosePop();
        }
    }

    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
};

// Cells are pooled: a redraw with fewer entries hides copies, and one with more shows them again
// before any new ones are made.
TEST_F(ShovelBoardTest, ASmallerBoardHidesTheSurplusCopiesAndALargerOneShowsThemAgain) {
    Var(1, {0, 0, 1, 0, 0, 0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->SoilList().size(), 6u);
    EXPECT_EQ(ShownCells(*d), 6u);
    // Keeps the addresses of the first six copies, to prove later that the same objects are used
    // again.
    std::vector<UIShovelSoilItem*> first;
    for (const auto& cell : d->SoilList()) {
        first.push_back(cell.get());
    }
    EXPECT_TRUE(Shown(first[2]->_propItem.get()));
    EXPECT_FALSE(Shown(first[2]->_btnSoil.get())) << "a dug cell has no soil to click";
    EXPECT_TRUE(Shown(first[0]->_btnSoil.get()));

    struct Step {
        std::vector<int64_t> cells;
        size_t shown;
    } steps[] = {{{0, 0, 0}, 3}, {{}, 0}, {{0, 0, 0, 0, 0}, 5}, {{0, 0, 0, 0, 0, 0, 0, 0}, 8}};
    // Starting from six copies the steps show 3, 0, 5 and 8 cells. The pool stays at six for the
    // first three and grows to eight only in the last.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cells.size());
        Var(1, s.cells, 1);
        d->InitUI();
        EXPECT_EQ(ShownCells(*d), s.shown);
        EXPECT_EQ(d->SoilList().size(), std::max<size_t>(6, s.cells.size())) << "the pool never shrinks";
        for (size_t i = 0; i < d->SoilList().size(); ++i) {
            // The place is counted from 1 and holds for hidden copies too, so a copy shown again
            // needs no renumbering.
            EXPECT_EQ(d->SoilList()[i]->Index(), static_cast<int32_t>(i + 1));
            EXPECT_EQ(Shown(d->SoilList()[i].get()), i < s.cells.size()) << i;
            if (i < first.size()) {
                EXPECT_EQ(d->SoilList()[i].get(), first[i]) << "copy " << i << " is reused";
            }
        }
        EXPECT_EQ(Txt(*d, "txtDeep"), "depth 4") << "an empty board still draws the rest";
    }
}

// The wish is checked before the shovels: five are in the bag, yet both ways to dig lead to the
// choice dialog.
TEST_F(ShovelBoardTest, WithoutAWishACellAndTheAutomaticDigOpenTheWishChoiceInsteadOfDigging) {
    Var(1, {0, 0, 0, 0}, 0);
    for (const char* what : {"cell", "auto"}) {
        SCOPED_TRACE(what);
        UIShovelDialog* d = Board();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(Shown(W<eng::Image>(*d, "imgPlus")));
        EXPECT_FALSE(Shown(W<eng::Image>(*d, "imgChange")));
        EXPECT_FALSE(Shown(W<UIPropItem>(*d, "goWishItem")));
        if (std::string(what) == "cell") {
            ASSERT_TRUE(Press(ui, d->SoilList()[1]->_btnSoil));
        } else {
            ASSERT_TRUE(ui.Click("UIShovelDialog/btnAuto"));
        }
        ASSERT_TRUE(Opened<UIShovelChoiceDialog>());
        // Closed in each round, else the second would find the first one's dialog still open and
        // pass without a press.
        mgr->Get<UIShovelChoiceDialog>()->Close();
        Run(0.1);
    }
    EXPECT_EQ(net.Sent(kHunt), 0u) << "no dig before a wish is saved, even with shovels";
}

TEST_F(ShovelBoardTest, WithoutShovelsBothDigsOfferTheStoreWhoseButtonOpensIt) {
    Var(1, {0, 0, 0, 0}, 2);
    Shovels(0);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->SoilList()[0]->_btnSoil));
    ASSERT_TRUE(StorePrompt());
    EXPECT_EQ(UIPopupDialog::Instance()->txtTitle->text(), "T:tip");
    // Dismissing the prompt is a refusal; only its button may lead to the store.
    ClosePrompt();
    Run(0.1);
    EXPECT_FALSE(mgr->Get<UIShovelStoreDialog>() && mgr->Get<UIShovelStoreDialog>()->IsShow())
        << "closing the prompt opens nothing";

    ASSERT_TRUE(ui.Click("UIShovelDialog/btnAuto"));
    ASSERT_TRUE(StorePrompt());
    // The confirming button, in contrast to the plain close above.
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    ASSERT_TRUE(Opened<UIShovelStoreDialog>());
    EXPECT_EQ(net.Sent(kHunt), 0u);
}

TEST_F(ShovelBoardTest, OneShovelOfATwoShovelPriceLetsTheAutomaticDigAskWhileTheCellOffersTheStore) {
    Var(1, {0, 0, 0, 0}, 2);
    // One shovel against a price of two. The cell compares with the whole price and offers the
    // store, while the automatic dig only needs some shovel and leaves the decision to the server.
    Shovels(1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->SoilList()[3]->_btnSoil));
    ASSERT_TRUE(StorePrompt());
    ClosePrompt();
    EXPECT_EQ(net.Sent(kHunt), 0u);

    ASSERT_TRUE(ui.Click("UIShovelDialog/btnAuto"));
    // Waits until the answer is in, so that a second request would show up in the count below.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg(kHunt); }));
    ASSERT_EQ(net.Sent(kHunt), 1u);
    // 0 stands for "the server picks the cell"; real places start at 1.
    EXPECT_EQ(net.Body(kHunt), R"({"index":0})");
}

TEST_F(ShovelBoardTest, TheAutomaticDigsRewardRedrawsTheBoardFromThePush) {
    Var(1, {0, 0, 0, 0}, 3);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    // Set up before the click, so the success event cannot slip by unseen.
    EventTap<CEvent::HuntTreasureSuccess> tap;
    ASSERT_TRUE(ui.Click("UIShovelDialog/btnAuto"));
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::HuntTreasureSuccess>() == 1; }));
    EXPECT_EQ(net.Body(kHunt), R"({"index":0})");
    // The server's push marks the second cell as dug with entry 2. The test calls no InitUI(), so
    // the redraw has to come from the event.
    UIShovelSoilItem* dug = d->SoilList()[1].get();
    EXPECT_FALSE(Shown(dug->_btnSoil.get()));
    ASSERT_TRUE(Shown(dug->_propItem.get()));
    ASSERT_TRUE(dug->_propItem->ItemData());
    EXPECT_EQ(dug->Data()->Reward().id, 2) << "entry 2 is the pool's second reward";
    // An undug neighbour keeps its soil: the push changed one cell and not the whole board.
    EXPECT_TRUE(Shown(d->SoilList()[0]->_btnSoil.get()));
}

// The distance is counted in levels to the next rich one. From level 1 to level 2 it is 1, on the
// rich level itself 0, and after level 2 no rich level follows, so at level 3 the line is hidden
// rather than showing a wrong number.
TEST_F(ShovelBoardTest, ARichLayerReadsYellowWithRichSoilAndNoDistanceAndTheLastRichLayerHidesIt) {
    struct Case {
        int32_t level;
        const char* deep;
        eng::Color colour;
        const char* soil;
        const char* next;  ///< null: hidden
    } cases[] = {
        {1, "depth 4", {243 / 255.0f, 255 / 255.0f, 254 / 255.0f, 1}, "ui_kd_bg_pz01", "next rich in 1"},
        {2, "rich depth 5", {255 / 255.0f, 232 / 255.0f, 80 / 255.0f, 1}, "ui_kd_bg_pz02", "next rich in 0"},
        {3, "depth 6", {243 / 255.0f, 255 / 255.0f, 254 / 255.0f, 1}, "ui_kd_bg_pz01", nullptr},
    };
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Var(c.level, {0, 0}, 1);
        // Redraws the open board in place, so each case must also undo the colour and soil of the
        // one before.
        d->InitUI();
        Run(0.1);
        EXPECT_EQ(Txt(*d, "txtDeep"), c.deep);
        const eng::Color got = W<eng::Text>(*d, "txtDeep")->color();
        // The channels are fractions of 255, so they are compared with a tolerance instead of for
        // equality.
        EXPECT_NEAR(got.r, c.colour.r, 1e-4);
        EXPECT_NEAR(got.g, c.colour.g, 1e-4);
        EXPECT_NEAR(got.b, c.colour.b, 1e-4);
        EXPECT_EQ(Sprite(d->SoilList()[0]->_btnSoil.get()), c.soil);
        EXPECT_EQ(Shown(W<eng::Text>(*d, "txtNextDeep")), c.next != nullptr);
        if (c.next) {
            EXPECT_EQ(Txt(*d, "txtNextDeep"), c.next);
        }
    }
}

// A wish can name a place the layer does not have. Then no treasure is drawn, but the button still
// offers a change instead of a first choice, because a wish is saved.
TEST_F(ShovelBoardTest, TheWishShowsItsTreasureAndAPlaceOutsideTheListShowsNone) {
    ASSERT_TRUE(SetDebugSwitch(true));
    Var(1, {0}, 2);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    auto* wish = W<UIPropItem>(*d, "goWishItem");
    ASSERT_TRUE(Shown(wish));
    ASSERT_TRUE(wish->ItemData());
    EXPECT_FALSE(Shown(W<eng::Image>(*d, "imgPlus")));
    EXPECT_TRUE(Shown(W<eng::Image>(*d, "imgChange")));

    eng::test::LogCapture log;
    // The layer lists three treasures, so place 7 has none.
    Var(1, {0}, 7);
    d->InitUI();
    // The second redraw is there to show that the same bad wish is not logged again.
    d->InitUI();
    EXPECT_FALSE(Shown(wish));
    EXPECT_TRUE(Shown(W<eng::Image>(*d, "imgChange")));
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        lines += text.find("wish 7") != std::string::npos;
    }
    EXPECT_EQ(lines, 1u) << "logged once, not on every redraw";
    // The switch is global, so it is set back for the tests that follow.
    EXPECT_TRUE(SetDebugSwitch(false));
}

TEST_F(ShovelBoardTest, TheServersCellCountIsCutToTheSettingAndADugEntryBeyondThePoolShowsEmpty) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // Has to be set before the board opens, because the cells are created while it is first drawn.
    UIShovelDialog::SetMaxCells(4);
    // Six entries against a limit of four: the last two get no cell. The 9 in the second entry
    // lies past the three rewards, so that cell counts as dug and has nothing to show.
    Var(1, {0, 9, 0, 0, 0, 0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SoilList().size(), 4u);
    EXPECT_EQ(ShownCells(*d), 4u);
    UIShovelSoilItem* beyond = d->SoilList()[1].get();
    EXPECT_TRUE(Shown(beyond->_propItem.get()));
    EXPECT_FALSE(Shown(beyond->_btnSoil.get()));
    // An id of 0 means no reward, and reading it must not run past the end of the pool.
    EXPECT_EQ(beyond->Data()->Reward().id, 0);
    std::string all;
    for (const auto& [type, text] : log.Messages()) {
        all += text + "\n";
    }
    EXPECT_NE(all.find("6 cells is cut to 4"), std::string::npos) << all;
    EXPECT_NE(all.find("beyond the layer's reward pool"), std::string::npos) << all;
    EXPECT_TRUE(SetDebugSwitch(false));
}

// The light refresh updates the shovel counter and the automatic dig's picture and leaves the
// cells alone, which makes it cheap enough for every change in the bag.
TEST_F(ShovelBoardTest, TheAutomaticDigPictureFollowsTheShovelsOnTheLightRefreshAlone) {
    Var(1, {0, 0, 0}, 1);
    Shovels(0);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Sprite(W<eng::Button>(*d, "btnAuto")), "ui_kd_bt_zdwk_s0");

    Shovels(1);
    Var(1, {0, 0, 0, 0, 0}, 1);  // a change only a full refresh would draw
    CEventManager::FireEvent(EventSender(), CEvent::ShovelUpdateRes());
    Run(0.1);
    EXPECT_EQ(Sprite(W<eng::Button>(*d, "btnAuto")), "ui_kd_bt_zdwk_s");
    // Five cells are stored by now; three still show because only a full refresh reads them.
    EXPECT_EQ(ShownCells(*d), 3u) << "the light refresh leaves the board";
    EXPECT_EQ(W<UIResItem>(*d, "UIResItem")->_txtNumber->text(), "1");
}

TEST_F(ShovelBoardTest, TheSideButtonsOpenTheirDialogs) {
    Var(1, {0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("UIShovelDialog/btnInfo"));
    ASSERT_TRUE(Opened<UIShovelInfoDialog>());
    // Each dialog is closed before the next button is pressed, so that it does not cover the
    // board.
    mgr->Get<UIShovelInfoDialog>()->Close();
    ASSERT_TRUE(ui.Click("UIShovelDialog/btnQuest"));
    ASSERT_TRUE(Opened<UIShovelQuestDialog>());
    mgr->Get<UIShovelQuestDialog>()->Close();
    ASSERT_TRUE(ui.Click("UIShovelDialog/btnWish"));
    ASSERT_TRUE(Opened<UIShovelChoiceDialog>());
    mgr->Get<UIShovelChoiceDialog>()->Close();
    ASSERT_TRUE(Press(ui, W<UIResItem>(*d, "UIResItem")->_btnPlus));
    ASSERT_TRUE(Opened<UIShovelStoreDialog>());
}

TEST_F(ShovelBoardTest, TheCountdownShowsTheTimeLeftAndAtZeroClosesAbsolutelyAndTellsTheHall) {
    Var(1, {0}, 1);
    // The event ends 60 seconds after this moment, which is the time the text has to show.
    Utility::SetServerTime(kNow);  // a minute before the end
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Txt(*d, "txtTimer"), Utility::ToDHM(60));
    EventTap<CEvent::RefershShovelIcon> tap;
    Utility::SetServerTime(kNow + 60);  // exactly the end
    // Gets a larger limit than the other waits, since the board closes only when its own countdown
    // next ticks.
    ASSERT_TRUE(Until([d] { return !d->IsShow(); }, 200));
    // The event is over, so the board closes for good and does not go back through the dialogs it
    // covered.
    EXPECT_TRUE(d->CloseWithoutBack);
    // Exactly one signal: the close must not tell the hall both from the countdown and from the
    // hiding.
    EXPECT_EQ(tap.Count<CEvent::RefershShovelIcon>(), 1u);
}

TEST_F(ShovelBoardTest, ClosingTheBoardTellsTheHallAndBringsBackWhatItCovered) {
    Var(1, {0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    EventTap<CEvent::RefershShovelIcon> tap;
    ASSERT_TRUE(ui.Click("UIShovelDialog/btnClose"));
    ASSERT_TRUE(Until([d] { return !d->IsShow(); }));
    EXPECT_FALSE(d->CloseWithoutBack) << "only the event's end closes absolutely";
    // Leaving by hand sends the same signal as the end of the event, so the hall's icon is
    // refreshed either way.
    EXPECT_EQ(tap.Count<CEvent::RefershShovelIcon>(), 1u);
}

TEST_F(ShovelBoardTest, AnEventLongerThan32BitSecondsKeepsCounting) {
    // 40,000,000 minutes are 2,400,000,000 seconds, while a 32-bit signed number ends at
    // 2,147,483,647. Without the limit the remaining time would turn negative.
    SetConfigs({Config(7001, UIShovelDialog::kActivityType, 40'000'000)});  // 2.4e9 s: past 2^31
    Var(1, {0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    // Long enough for the countdown to tick, which is when a wrong value would close the board.
    Run(1.5);
    EXPECT_TRUE(d->IsShow()) << "a wrapped remaining time would read as ended";
    // The time is capped at the largest 32-bit value, so the text is the same before and after a
    // tick.
    EXPECT_EQ(Txt(*d, "txtTimer"), Utility::ToDHM(std::numeric_limits<int32_t>::max()));
}

TEST_F(ShovelBoardTest, WithoutTheEventsRowTheBoardClosesOnItsFirstTick) {
    SetConfigs({});
    Var(1, {0, 0}, 1);
    // Opened through the manager because this board closes by itself; the object can still be
    // fetched afterwards and examined.
    mgr->OpenUI<UIShovelDialog>();
    Run(0.3);
    UIShovelDialog* d = mgr->Get<UIShovelDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsShow());
    EXPECT_EQ(d->SoilList().size(), 2u) << "the board was drawn before the close";
}

TEST_F(ShovelBoardTest, ACellWithEnoughShovelsDigsAtItsOwnPlace) {
    Var(1, {0, 0, 0, 0}, 2);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    // The cell objects are named by their place from 1, so Soil3 is the third cell and must send
    // 3.
    ASSERT_TRUE(ui.Click("UIShovelDialog/goBoardLayout/Soil3/_btnSoil"));
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg(kHunt); }));
    ASSERT_EQ(net.Sent(kHunt), 1u);
    EXPECT_EQ(net.Body(kHunt), R"({"index":3})") << "the 1-based place, not the automatic 0";
    ASSERT_FALSE(bag->checks.empty());
    // Level 1 costs two shovels a dig. The last recorded check has to ask for both, not just for
    // one.
    EXPECT_EQ(bag->checks.back().needV, 2) << "the cell checks the whole price";
    EXPECT_EQ(bag->checks.back().id, UIShovelDialog::kShovelItem);
}

TEST_F(ShovelBoardTest, WithoutALayerRowACellAndTheAutomaticDigTipAndSendNothing) {
    // The table has no level 99. The cells are still drawn from the variable, but there is no
    // price or reward pool to dig with.
    Var(99, {0, 0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->SoilList().size(), 2u);
    for (const char* what : {"cell", "auto"}) {
        SCOPED_TRACE(what);
        // Overwrites the last tip, so the second round cannot pass on the text left by the first.
        UIPopupTips::Show("-");
        if (std::string(what) == "cell") {
            ASSERT_TRUE(Press(ui, d->SoilList()[0]->_btnSoil));
        } else {
            ASSERT_TRUE(ui.Click("UIShovelDialog/btnAuto"));
        }
        EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:treasure_hunt_28"; }));
        // A wish is set, so the missing layer and not the wish has to be what stops the dig.
        EXPECT_FALSE(mgr->Get<UIShovelChoiceDialog>() && mgr->Get<UIShovelChoiceDialog>()->IsShow());
    }
    EXPECT_EQ(net.Sent(kHunt), 0u);
}

// Both ways to dig share one confirmation, so each is followed through its button into the store
// and not only up to the prompt.
TEST_F(ShovelBoardTest, TheConfirmationOfACellAndOfTheAutomaticDigEachLeadToTheStore) {
    Var(1, {0, 0, 0, 0}, 2);
    Shovels(0);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    for (const char* what : {"cell", "auto"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "cell") {
            ASSERT_TRUE(Press(ui, d->SoilList()[2]->_btnSoil));
        } else {
            ASSERT_TRUE(ui.Click("UIShovelDialog/btnAuto"));
        }
        ASSERT_TRUE(StorePrompt());
        EXPECT_EQ(UIPopupDialog::Instance()->txt0->text(), "T:btn_open");
        ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
        ASSERT_TRUE(Opened<UIShovelStoreDialog>());
        // Needed for the second round, where an open store would satisfy the check without the
        // automatic dig having led to it.
        mgr->Get<UIShovelStoreDialog>()->Close();
        Run(0.1);
    }
    EXPECT_EQ(net.Sent(kHunt), 0u);
}

TEST_F(ShovelBoardTest, TheAutomaticDigPictureFollowsTheLanguageAndTheShovels) {
    struct Case {
        const char* language;
        int32_t shovels;
        const char* picture;
    } cases[] = {
        {"Chinese", 0, "ui_kd_bt_zdwk"},
        {"Chinese", 1, "ui_kd_bt_zdwk_zw"},
        {"English", 0, "ui_kd_bt_zdwk_s0"},
        {"English", 3, "ui_kd_bt_zdwk_s"},
    };
    Var(1, {0}, 1);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.shovels));
        // The lambda below outlives this round of the loop, so it captures a string of its own.
        const std::string language = c.language;
        LocalizationBridge::Install([this](std::string_view key, bool) { return texts.Text(key); },
                                    [language] { return language; });
        Shovels(c.shovels);
        // The light refresh is enough to change the picture; the board is not opened again for a
        // new language.
        CEventManager::FireEvent(EventSender(), CEvent::ShovelUpdateRes());
        Run(0.1);
        EXPECT_EQ(Sprite(W<eng::Button>(*d, "btnAuto")), c.picture);
    }
}

// The board draws the wish the server pushes back and not the one it sent: the request names place
// 1, the answer sets 3, and the item shown is 13.
TEST_F(ShovelBoardTest, ASavedWishRedrawsTheBoardWithItsTreasure) {
    Var(1, {0, 0, 0, 0}, 0);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("UIShovelDialog/btnWish"));
    ASSERT_TRUE(Opened<UIShovelChoiceDialog>());
    EventTap<CEvent::SaveWishTreasureSuccess> tap;
    ASSERT_TRUE(ui.Click("UIShovelChoiceDialog/btnConfirm"));
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SaveWishTreasureSuccess>() == 1; }));
    EXPECT_EQ(net.Body("game.saveWishTreasure"), R"({"index":1})") << "the preselected first treasure";
    // The choice dialog closes itself after a successful save; the test does not close it.
    ASSERT_TRUE(Until([this] { return !mgr->Get<UIShovelChoiceDialog>()->IsShow(); }));
    EXPECT_FALSE(Shown(W<eng::Image>(*d, "imgPlus")));
    EXPECT_TRUE(Shown(W<eng::Image>(*d, "imgChange")));
    auto* wish = W<UIPropItem>(*d, "goWishItem");
    ASSERT_TRUE(Shown(wish));
    ASSERT_TRUE(wish->ItemData());
    EXPECT_EQ(wish->ItemData()->ID, 13) << "the pushed wish 3 is the layer's third treasure";
}

TEST_F(ShovelBoardTest, AQuestClaimedThroughTheServerMovesTheCounterAndTheQuestDot) {
    // Set first, so that the tutorial does not interfere with the board's buttons.
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
    ASSERT_TRUE(Registered<JCQuest>(
        R"({"quest":{)"
        R"("2003502":{"id":2003502,"groupId":20035,"progress":5,"awards":[{"type":3,"id":32103,"number":2}],)"
        R"("extraData":{"index":"0","contentKey":"q2"}},)"
        R"("2003511":{"id":2003511,"groupId":20035,"progress":5,"extraData":{"index":"1","contentKey":"q5"}}}})"));
    // The manager has to read the quest table again, since it was registered only just now.
    TaskMgr::Instance()->InitConfig();
    Var(1, {0, 0}, 1);
    Shovels(5);
    UIShovelDialog* d = Board();
    ASSERT_NE(d, nullptr);
    // One of the group's quests is complete and unclaimed, which is what lights the dot; claiming
    // it must put the dot out.
    EXPECT_TRUE(Shown(W<eng::Image>(*d, "imgQuestDot"))) << "2003502 waits to be claimed";
    EXPECT_EQ(W<UIResItem>(*d, "UIResItem")->_txtNumber->text(), "5");

    ASSERT_TRUE(ui.Click("UIShovelDialog/btnQuest"));
    ASSERT_TRUE(Opened<UIShovelQuestDialog>());
    UIShovelQuestDialog* quests = mgr->Get<UIShovelQuestDialog>();
    ASSERT_NE(quests->List(), nullptr);
    ASSERT_FALSE(quests->List()->ActiveItems.empty());
    // The first row is the quest that can be claimed, so its button sends the claim.
    auto* row = quests->List()->ActiveItems[0].As<UIShovelTaskItem>();
    ASSERT_NE(row, nullptr);
    EventTap<CEvent::ShovelUpdateRes> tap;
    ASSERT_TRUE(Press(ui, row->_btnTask));
    // Waits for the answer; the checks below depend on the data pushed with it.
    ASSERT_TRUE(
        net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.receiveQuestReward"); }));
    ASSERT_TRUE(Until([&] { return !Shown(W<eng::Image>(*d, "imgQuestDot")); }));
    // A claim may cause more than one light refresh, so only a lower bound is checked.
    EXPECT_GE(tap.Count<CEvent::ShovelUpdateRes>(), 1u);
    // Five shovels plus the two of the quest's award make 7.
    EXPECT_EQ(W<UIResItem>(*d, "UIResItem")->_txtNumber->text(), "7") << "the pushed count, without a full refresh";
    // The quest dialog's own row has to follow as well, from the claim button to the "awarded"
    // text.
    EXPECT_EQ(row->_txtButton->text(), "T:levaward_awarded");
}

}  // namespace
}  // namespace wendle::test
