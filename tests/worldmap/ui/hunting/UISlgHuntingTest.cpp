// The hunting dialog against the local server: opening with and without the event, the level pick, the requests it
// makes, the free, single and plus searches with their checks, the counters, the own monster cells, the jump, the
// event's end, and the shop tab with its goods' pay buttons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/common/UICommonStore.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/RedDotMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/ListRows.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIResItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/ui/hunting/HuntingFixture.h"
#include "worldmap/ui/hunting/UISlgHunting.h"
#include "worldmap/ui/hunting/UISlgHuntingItem.h"
#include "worldmap/ui/hunting/UISlgHuntingMonster.h"
#include "worldmap/ui/season/SeasonRankFixture.h"
#include "worldmap/view/SlgMapTemplate.h"

namespace wendle::test {
namespace {

// Drives the hunting dialog with clicks against a local server, then checks what it shows, which
// requests went out and the exact text they carried. Most tests start from a helper that waits
// until the monster and ranking replies have been applied, so later presses meet a settled state:
// two own monsters, level 5 and two free searches. A successful search is followed by another
// request for the monster list, which is why tests count both request names. The derived fixtures
// replace configuration or creep data to reach the cases where the dialog has nothing to offer.
constexpr const char* kSeek = "game.slgSeekmonster";
constexpr const char* kMonsters = "game.slgMonster";

// Widgets are looked up by path on each call and no pointer is kept here, so a check made after
// the dialog closes gets null instead of a stale object.
class UISlgHuntingTest : public HuntingTest {
protected:
    /// Opens the dialog and waits for its monster list and ranking replies.
    UISlgHunting* Open() {
        // The result is null when the dialog never shows; callers assert on it before touching any
        // widget.
        UISlgHunting* dlg = OpenShown<UISlgHunting>("UISlgHunting");
        if (dlg) {
            // This is EXPECT because a fatal gtest assertion needs a void function; a timeout is
            // recorded as a failure and the dialog is still returned. Idle requests alone would
            // not show that the reply was applied, so the wait also needs the two monster cells.
            // Without it a late reply could overwrite a monster list that a test sets by hand.
            EXPECT_TRUE(
                net.Pump([&] { return Idle(kMonsters) && Idle("game.getRank") && dlg->Monsters().size() == 2; }));
        }
        return dlg;
    }
    // Finds a child by name or by a slash-separated path such as btnTabMain/imgTab. It returns
    // null both when the manager has no such dialog and when the child is absent.
    eng::SceneObject* At(const std::string& name) const {
        CGameUI* dlg = mgr->Get("UISlgHunting");
        return dlg ? dlg->GameObject().FindChild(name) : nullptr;
    }
    // Passes null on when either the object or its text component is missing, so the caller needs
    // no separate lookup check.
    eng::Text* TextAt(const std::string& name) const {
        eng::SceneObject* o = At(name);
        return o ? o->GetComponent<eng::Text>() : nullptr;
    }
    eng::Image* ImageAt(const std::string& name) const {
        eng::SceneObject* o = At(name);
        return o ? o->GetComponent<eng::Image>() : nullptr;
    }
    // Checks for a Button component first, so a renamed object or one that lost its button gives
    // false. The click goes to the found object itself, hence the empty path.
    bool Press(const std::string& button) {
        eng::SceneObject* o = At(button);
        auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
        return b && ui.Click(*o, "");
    }
    // Builds a monster that belongs to the player, to be fed straight into UpdateMonster without a
    // server reply. Only the position and subType vary; subType decides the level a cell prints,
    // for example 2 reads Lv.3.
    static std::shared_ptr<ZoneUnitData> Unit(int32_t pos, int32_t subType) {
        auto unit = std::make_shared<ZoneUnitData>();
        unit->type = 4;
        unit->pos = pos;
        unit->subType = subType;
        unit->owner = kSelfId;
        return unit;
    }
};

TEST_F(UISlgHuntingTest, WithoutTheEventTheDialogClosesAtOnce) {
    // The activity list must be emptied before opening, because the dialog looks for its event
    // while it opens.
    ActivityMgr::Instance()->Clear();
    // This opens through the manager and not through Open(), which would wait for a monster list
    // that never comes here. The four frames give the dialog time to close itself.
    mgr->OpenUI("UISlgHunting", std::make_shared<UIContex>(), false);
    h.RunFrames(4);
    EXPECT_EQ(warroom::ShownDialog(*mgr, "UISlgHunting"), nullptr);
}

TEST_F(UISlgHuntingTest, ItOpensOnTheNextLevelAndAsksForTheMonstersThenTheRanking) {
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // With kPassed at 4 the next level is 5, which is both the highest level on offer and the one
    // picked at first. The slider shows picked over highest, so 5/5 gives 1.0.
    EXPECT_EQ(dlg->RemainNumber(), kPassed + 1) << "below the highest configured level 30";
    EXPECT_EQ(dlg->TouchNumber(), kPassed + 1);
    EXPECT_EQ(TextOf(TextAt("txtNumber")), "5");
    EXPECT_FLOAT_EQ(At("sliderCount")->GetComponent<eng::Slider>()->value(), 1.0F);
    ASSERT_EQ(net.Sent(kMonsters), 1U);
    ASSERT_EQ(net.Sent("game.getRank"), 1U);
    // The body is compared as text, so the order of the fields and the explicit null suffix count
    // as well as the values.
    EXPECT_EQ(net.Body("game.getRank"),
              R"({"type":21004,"number":50,"selfRank":true,"suffixStr":null,"arg":0,"isActivity":true})");

    ASSERT_TRUE(Press("btnAdd"));
    EXPECT_EQ(dlg->TouchNumber(), 5) << "the highest level stays";
    // Six presses from level 5 are two more than needed: four reach level 1 and the last two must
    // leave it there. The slider then stands at 1/5 = 0.2.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Press("btnSub"));
    }
    EXPECT_EQ(dlg->TouchNumber(), 1) << "the lowest level stays";
    EXPECT_EQ(TextOf(TextAt("txtNumber")), "1");
    EXPECT_FLOAT_EQ(At("sliderCount")->GetComponent<eng::Slider>()->value(), 0.2F);
    // The slider picks in fifths, truncated, never below 1.
    dlg->OnSliderChanged(0.79F);
    // 0.79 * 5 = 3.95, which truncates to 3; rounding would have given 4.
    EXPECT_EQ(dlg->TouchNumber(), 3);
    dlg->OnSliderChanged(0.0F);
    // 0.0 * 5 = 0 is raised to level 1, and the slider is moved back to 0.2 so that the handle
    // agrees with the picked level.
    EXPECT_EQ(dlg->TouchNumber(), 1);
    EXPECT_FLOAT_EQ(At("sliderCount")->GetComponent<eng::Slider>()->value(), 0.2F);
}

TEST_F(UISlgHuntingTest, TheCountersAndButtonsReadTheItemsTheFreeSearchesAndThePoints) {
    ASSERT_NE(Open(), nullptr);
    // The first number is what is left, not what was used: two of the three free searches remain.
    EXPECT_EQ(TextOf(TextAt("txtFree")), "free (2/3)");
    EXPECT_TRUE(Shown(At("txtFree")));
    EXPECT_FALSE(Shown(At("goOnceText")));
    EXPECT_EQ(Sprite(ImageAt("btnHuntingFree")), "btn_02");
    EXPECT_EQ(TextOf(TextAt("txtTodayCount")), "6/20");
    EXPECT_EQ(TextOf(TextAt("txtPoint")), "4321");
    EXPECT_EQ(TextOf(TextAt("txtPlusNumber")), "5");
    // 3 items: enough for a single search, not for a plus search.
    EXPECT_EQ(TextAt("txtOnceNumber")->color(), eng::Color::White());
    // Affordable costs are white and short ones take kShortColor; with 3 items the cost of 5 is
    // short.
    EXPECT_EQ(TextAt("txtPlusNumber")->color(), UISlgHunting::kShortColor);
    // The dots follow what can be started now. Two free searches light the free one, while 3 items
    // against a cost of 5 keep the plus one dark.
    EXPECT_TRUE(Shown(At("imgFreeDot")));
    EXPECT_FALSE(Shown(At("imgPlusDot")));
}

TEST_F(UISlgHuntingTest, AFreeSearchSendsTheSingleCountAndTheReplyRefreshesTheCounters) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Press("btnHuntingFree"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kSeek) == 1 && Idle(kSeek); }));
    // A free search is sent as type 0, while one paid with items is sent as type 1 with the same
    // other fields. The level is the one picked in the dialog, here the initial 5.
    EXPECT_EQ(net.Body(kSeek), R"({"buy":false,"item_id":25207,"lev":5,"number":2,"type":0})");
    // The counter is polled because its text can change later than the moment the search request
    // becomes idle.
    ASSERT_TRUE(net.Pump([&] { return TextOf(TextAt("txtFree")) == "free (1/3)"; })) << TextOf(TextAt("txtFree"));
    // One request came from opening the dialog and one from the successful search.
    EXPECT_EQ(net.Sent(kMonsters), 2U) << "the list is asked for again";
}

TEST_F(UISlgHuntingTest, WithTheFreeSearchesUsedUpTheSingleSearchCostsItems) {
    // Three used out of three leaves no free search. The variable is set before opening so that
    // the first refresh already shows the paid state.
    SetVar("SLG_FreeOwnerMonsterRule", 3);
    ASSERT_NE(Open(), nullptr);
    // The free label and the cost label take turns on the same button, and the sprite changes with
    // them.
    EXPECT_FALSE(Shown(At("txtFree")));
    EXPECT_TRUE(Shown(At("goOnceText")));
    EXPECT_EQ(TextOf(TextAt("txtOnceNumber")), "4");
    EXPECT_EQ(Sprite(ImageAt("btnHuntingFree")), "btn_01");
    ASSERT_TRUE(Press("btnHuntingFree"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kSeek) == 1 && Idle(kSeek); }));
    EXPECT_EQ(net.Body(kSeek), R"({"buy":false,"item_id":25207,"lev":5,"number":2,"type":1})");
}

TEST_F(UISlgHuntingTest, TheMonsterCapAndTooFewItemsRefuseWithATipAndSendNothing) {
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The plus search comes first, while there are still two monsters, so that the item check is
    // the one that refuses.
    ASSERT_TRUE(Press("btnHuntingPlus"));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_1037") << "3 items, 5 needed";
    // A third own monster reaches the cap of 3.
    dlg->UpdateMonster(std::make_shared<std::vector<std::shared_ptr<ZoneUnitData>>>(
        std::vector<std::shared_ptr<ZoneUnitData>>{Unit(1, 3), Unit(2, 3), Unit(3, 3)}));
    // Both buttons must now give the cap tip. The plus search also still lacks items, which shows
    // that the cap is checked before the item count.
    for (const char* button : {"btnHuntingFree", "btnHuntingPlus"}) {
        SCOPED_TRACE(button);
        // An unrelated tip is put up before each press, so the expected text can only come from
        // this button and not from the previous round.
        UIPopupTips::ShowLocalized("other");
        ASSERT_TRUE(Press(button));
        EXPECT_EQ(UIPopupTips::tips(), "T:slg_hunting_38");
    }
    // A few frames pass before counting, so that a request sent with a delay would still be
    // noticed.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent(kSeek), 0U);
}

TEST_F(UISlgHuntingTest, MonsterCellsAreReusedHiddenAndClonedOnlyPastThePool) {
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The list is copied so that later checks can compare the cells themselves and tell a reused
    // cell from a new one with equal text.
    const auto cells = dlg->Monsters();
    ASSERT_EQ(cells.size(), 2U);
    UISlgHuntingMonster* first = cells[0].get();
    EXPECT_EQ(TextOf(first->_txtScore.get()), "pts 40");
    EXPECT_EQ(TextOf(first->_txtLevel.get()), "Lv.2");
    EXPECT_EQ(Sprite(first->_imgMonster.get()), "creep_a");
    EXPECT_EQ(SpriteRoot(first->_imgMonster.get()), UISlgHuntingMonster::kIconRoot);
    EXPECT_TRUE(Shown(first->_imgTen.get())) << "ten-fold";
    EXPECT_FALSE(Shown(cells[1]->_imgTen.get()));
    EXPECT_FALSE(Shown(At("txtTips")));

    using Units = std::vector<std::shared_ptr<ZoneUnitData>>;
    // One monster for two cells: the first is filled again and the second is only hidden, so the
    // list keeps its size of 2.
    dlg->UpdateMonster(std::make_shared<Units>(Units{Unit(1, 2)}));
    ASSERT_EQ(dlg->Monsters().size(), 2U);
    EXPECT_TRUE(Shown(&dlg->Monsters()[0]->GameObject()));
    EXPECT_EQ(TextOf(dlg->Monsters()[0]->_txtLevel.get()), "Lv.3") << "the first cell takes the new first monster";
    EXPECT_FALSE(Shown(&dlg->Monsters()[1]->GameObject())) << "hidden, not destroyed";
    EXPECT_TRUE(dlg->Monsters()[1]) << "kept";

    // Three monsters for two cells: the hidden second cell is shown again and one clone is added.
    // The pointer checks show that the first two places still hold the original cells.
    dlg->UpdateMonster(std::make_shared<Units>(Units{Unit(1, 2), Unit(2, 3), Unit(3, 3)}));
    ASSERT_EQ(dlg->Monsters().size(), 3U) << "one clone for the one missing cell";
    EXPECT_EQ(dlg->Monsters()[0].get(), first);
    EXPECT_EQ(dlg->Monsters()[1].get(), cells[1].get());
    for (const auto& cell : dlg->Monsters()) {
        EXPECT_TRUE(Shown(&cell->GameObject()));
    }

    // An empty list must bring up the hint text that was hidden while monsters were listed.
    dlg->UpdateMonster(std::make_shared<Units>());
    EXPECT_TRUE(Shown(At("txtTips"))) << "no own monsters";
}

TEST_F(UISlgHuntingTest, ACellCountsDownAndItsClickJumpsOntoTheMonsterAndCloses) {
    // The map has to exist before the jump, because the click moves its camera and the test reads
    // the camera position back.
    ASSERT_NE(InstantiateBoundSlgMap(), nullptr);
    h.Frame();
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    UISlgHuntingMonster* cell = dlg->Monsters()[0].get();
    const eng::Vector2Int pos = cell->Info()->Pos;
    EXPECT_EQ(TextOf(cell->_txtPoint.get()), "(" + std::to_string(pos.x) + "," + std::to_string(pos.y) + ")");
    // The server clock is set by hand so that the remaining time is exactly 90 seconds, whatever
    // time opening the dialog took.
    Utility::SetServerTime(kNow);
    dlg->Monsters()[1]->UpdateTimer();
    EXPECT_EQ(TextOf(dlg->Monsters()[1]->_txtTimer.get()), Utility::ToDHM(90));
    // At kNow + 90 nothing remains, and the timer keeps its last text where it might have printed
    // a zero.
    Utility::SetServerTime(kNow + 90);
    dlg->Monsters()[1]->UpdateTimer();
    EXPECT_EQ(TextOf(dlg->Monsters()[1]->_txtTimer.get()), Utility::ToDHM(90)) << "under a second left: unchanged";
    // The camera is first sent elsewhere; otherwise it might already look at the monster and the
    // jump would prove nothing.
    SlgMapTileMgr::Instance()->JumpPos(eng::Vector2Int{100, 100});
    ASSERT_TRUE(PressShown(ui, cell->_btnGoto->GameObject()));
    h.RunFrames(2);
    EXPECT_EQ(warroom::ShownDialog(*mgr, "UISlgHunting"), nullptr);
    const eng::Vector2Int at = SlgMapTileMgr::Instance()->CameraLookPos();
    EXPECT_NEAR(at.x, pos.x, 1) << "on the monster's cell, to the cell centre's rounding";
    EXPECT_NEAR(at.y, pos.y, 1);
}

TEST_F(UISlgHuntingTest, TheEventsEndClosesTheDialogOnTheNextTick) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TextOf(TextAt("txtTimer")), "left " + Utility::ToDHM(3600));
    Utility::SetServerTime(kNow + 3600);
    // Slightly more than one second is run in small steps, so that a timer ticking once a second
    // gets to see the new server time.
    h.RunFor(1.1, 1.0 / 64);
    EXPECT_EQ(warroom::ShownDialog(*mgr, "UISlgHunting"), nullptr);
}

TEST_F(UISlgHuntingTest, TheShopTabHandsTheStoreBothShopsAndTheItemPlusOpensIt) {
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The sprite ending in 01 marks the selected tab and the one ending in 02 the other, so both
    // tabs are checked after the switch.
    EXPECT_EQ(Sprite(ImageAt("btnTabMain/imgTab")), "ui_slg_xz_bg_01");
    EXPECT_FALSE(Shown(At("UICommonStore")));
    ASSERT_TRUE(ui.Click("UISlgHunting/btnTabShop"));
    EXPECT_EQ(Sprite(ImageAt("btnTabMain/imgTab")), "ui_slg_xz_bg_02");
    EXPECT_EQ(Sprite(ImageAt("btnTabShop/imgTab")), "ui_slg_xz_bg_01");
    EXPECT_EQ(SpriteRoot(ImageAt("btnTabShop/imgTab")), UISlgHunting::kTabRoot);
    EXPECT_FALSE(Shown(At("goMainNode")));
    EXPECT_TRUE(Shown(At("UICommonStore")));
    // The dialog hands out its store page as a more general type; the cast gives null if another
    // page was put there.
    auto* store = dynamic_cast<UICommonStore*>(dlg->Store());
    ASSERT_NE(store, nullptr);
    // Both shops reached the page in order: their titles, and the first shop's goods listed.
    EXPECT_EQ(TextOf(store->_txtStore1.get()), "T:hunting_shop_1");
    EXPECT_EQ(TextOf(store->_txtStore2.get()), "T:hunting_shop_2");
    ASSERT_NE(store->List(), nullptr);
    EXPECT_EQ(store->List()->ItemsParams().Count(), 5);

    ASSERT_TRUE(ui.Click("UISlgHunting/btnTabMain"));
    EXPECT_TRUE(Shown(At("goMainNode")));
    EXPECT_FALSE(Shown(At("UICommonStore")));
    // The name is qualified because the fixture's own Press(name) hides the free function that
    // takes a button.
    ASSERT_TRUE(wendle::test::Press(ui, At("goResItem")->GetComponent<UIResItem>()->_btnPlus));
    EXPECT_TRUE(Shown(At("UICommonStore")));
    EXPECT_FALSE(Shown(At("goMainNode")));
    // Coming back through the plus button must leave the same store page filled, with the first
    // shop's title still in place.
    EXPECT_EQ(TextOf(store->_txtStore1.get()), "T:hunting_shop_1");
}

// The shop tab's goods are a list of whole rows: the third goods' pay button, pressed as a player would (the list
// dragged first when the row lies below its viewport), asks to confirm and then buys that goods and no other.
TEST_F(UISlgHuntingTest, TheShopsThirdRowsPayButtonBuysThatRowsGoods) {
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // The credit is set high so that the purchase is not refused for want of money.
    bag->owned[EType::TYPE_CREDIT] = 5000;
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    // The ports are global, and a failed ASSERT returns from the test early, so a destructor puts
    // them back on every way out. Being declared last, it runs before the two fakes are released.
    struct PortReset {
        ~PortReset() {
            DialogsPort::Install(nullptr);
            BagMgrPort::Install(nullptr);
        }
    } reset;
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgHunting/btnTabShop"));
    auto* store = dynamic_cast<UICommonStore*>(dlg->Store());
    ASSERT_NE(store, nullptr);
    ScrollViewFiller* list = store->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemsParams().Count(), 5);
    // The index starts at zero, so 2 is the third row.
    const JCShopData* third = list->ItemsParams().At(2).Get<JCShopData>();
    ASSERT_NE(third, nullptr);
    // The row is found by its goods id and not by its place, since the list may have to be dragged
    // before the row can be pressed.
    const int32_t goods = third->id;
    ASSERT_TRUE(PressListRow<UICommonStoreItem>(
        ui, list, [goods](UICommonStoreItem& r) { return r.Config() && r.Config()->id == goods; },
        [](UICommonStoreItem& r) { return r.PayButton(); }));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u) << "the purchase asks first";
    // Nothing may be sent until the player confirms; the request follows only after the first
    // button of the fake dialog is pressed.
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":)" + std::to_string(goods) + R"(,"num":1})");
}

TEST_F(UISlgHuntingTest, TheBadgesAreBoundAndCountedAndTheButtonsOpenTheQuestsRankingAndNotice) {
    ASSERT_NE(Open(), nullptr);
    struct Dot {
        const char* path;
        const char* key;
    };
    for (const Dot& d : {Dot{"btnTabMain/RedDot", "tabMain"}, Dot{"btnTabShop/RedDot", "tabShop"},
                         Dot{"btnQuest/RedDot", "tabMain_quest"}}) {
        SCOPED_TRACE(d.path);
        auto* dot = At(d.path) ? At(d.path)->GetComponent<RedDotCom>() : nullptr;
        ASSERT_NE(dot, nullptr);
        // All three dots share one function id and differ only in the key, so the key alone
        // decides which count a dot shows.
        EXPECT_EQ(dot->ID, SlgEnemyInfoManager::kHuntingFunc);
        EXPECT_EQ(dot->RedDotKey, d.key);
    }
    // The monster reply recounted the badges: 3 items, 2 free searches left, 2 completed quests.
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SlgEnemyInfoManager::kHuntingFunc, "tabMain_quest"), 2);
    // 3 items + 2 free searches + 2 quests = 7, so the main tab's count includes the quests that
    // also have a badge of their own.
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SlgEnemyInfoManager::kHuntingFunc, "tabMain"), 7);

    ASSERT_TRUE(Press("btnQuest"));
    EXPECT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, UISlgHunting::kQuestDialog) != nullptr; }));
    ASSERT_TRUE(Press("btnRankReward"));
    EXPECT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, UISlgHunting::kRankDialog) != nullptr; }));
    ASSERT_TRUE(ui.Click(std::string(UISlgHunting::kRankDialog) + "/btnClose"));  // back to the hunting screen
    // The next press has to wait until the button is active together with all its parents, which
    // need not be so in the frame of the close click.
    ASSERT_TRUE(Until([&] { return At("btnInfo") && At("btnInfo")->ActiveInHierarchy(); }));
    ASSERT_TRUE(Press("btnInfo"));
    ASSERT_TRUE(Until([&] { return mgr->Get<UINoticeDialog>() && mgr->Get<UINoticeDialog>()->IsShow(); }));
    // The pointer form of any_cast gives null for another type and does not throw, so a wrong
    // context fails at the next assertion.
    const auto* notice = std::any_cast<NoticeDialogData>(&mgr->Get<UINoticeDialog>()->uicontext->customContex);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "T:slg_hunting_14");
    EXPECT_EQ(notice->desc, "T:slg_hunting_15");
}

/// The item row without its costs and the constants without their elements.
class UISlgHuntingShortConfigTest : public UISlgHuntingTest {
protected:
    // The row exists but holds only its id, which tests a missing element and not a missing item.
    [[nodiscard]] std::string PropTable() const override { return R"({"prop":{"25207":{"id":25207}}})"; }
    [[nodiscard]] std::string NormalTable() const override {
        return R"({"normal":{"slgHuntingFree":[],"slgHuntingAtt":[0],"slgHuntingDrop":[]}})";
    }
};

TEST_F(UISlgHuntingShortConfigTest, AMissingConfigurationElementLogsOnceAndTheSearchesDoNothing) {
    // The capture has to start before the dialog opens, because the missing element can already be
    // read then.
    eng::test::LogCapture log;
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The 6 comes from the player's state and is still shown; the limit, which has no configured
    // value, falls back to 0.
    EXPECT_EQ(TextOf(TextAt("txtTodayCount")), "6/0");
    EXPECT_FALSE(Shown(At("txtFree"))) << "no free searches known";
    EXPECT_EQ(TextOf(TextAt("txtOnceNumber")), "0");
    EXPECT_FALSE(Shown(At("imgFreeDot")));
    EXPECT_FALSE(Shown(At("imgPlusDot")));
    // The current tip is remembered, so the check does not depend on the text being empty at this
    // point.
    const std::string before = UIPopupTips::tips();
    // Each button is pressed twice to read the missing element repeatedly; the log must still hold
    // a single line for it.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Press("btnHuntingFree"));
        ASSERT_TRUE(Press("btnHuntingPlus"));
    }
    h.RunFrames(4);
    EXPECT_EQ(net.Sent(kSeek), 0U);
    EXPECT_EQ(UIPopupTips::tips(), before) << "no tip either";
    size_t args = 0;
    for (const auto& [type, line] : log.Messages()) {
        // Lines are matched by the item and the element index, so messages about other missing
        // elements do not disturb the count.
        if (line.find("args of item 25207[0]") != std::string::npos) {
            ++args;
            EXPECT_EQ(type, eng::LogType::Error);
        }
    }
    EXPECT_EQ(args, 1U) << "once, however often it is read";
}

class UISlgHuntingNoSoloCreepTest : public UISlgHuntingTest {
protected:
    // Takes away the creeps from which the dialog derives its levels, leaving no level to pick.
    [[nodiscard]] bool SoloCreeps() const override { return false; }
};

TEST_F(UISlgHuntingNoSoloCreepTest, WithoutGroupOneMonstersTheSliderRestsAtZeroAndIgnoresMoves) {
    // The plain opening is enough, as the level pick does not depend on the monster or ranking
    // replies.
    UISlgHunting* dlg = OpenShown<UISlgHunting>("UISlgHunting");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->RemainNumber(), 0);
    EXPECT_FLOAT_EQ(At("sliderCount")->GetComponent<eng::Slider>()->value(), 0.0F);
    // With no levels the usual minimum of 1 does not apply: a move to 0.6 leaves both the number
    // and its text at 0.
    dlg->OnSliderChanged(0.6F);
    EXPECT_EQ(dlg->TouchNumber(), 0);
    EXPECT_EQ(TextOf(TextAt("txtNumber")), "0");
}

TEST_F(UISlgHuntingTest, ARefusedSearchShowsTheServersCodeAndKeepsTheDialogsState) {
    UISlgHunting* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press("btnHuntingFree"));
    // The list request that follows the first search must also be finished, so that the count of 2
    // is settled before the second search.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kSeek) == 1 && Idle(kSeek) && Idle(kMonsters); }));
    ASSERT_TRUE(net.Pump([&] { return TextOf(TextAt("txtFree")) == "free (1/3)"; }));
    ASSERT_TRUE(Press("btnHuntingFree"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kSeek) == 2 && Idle(kSeek); }));
    // The server's code 7 becomes part of the text key. The counter and the list count keep their
    // values from the first search.
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_7");
    EXPECT_EQ(TextOf(TextAt("txtFree")), "free (1/3)");
    EXPECT_EQ(net.Sent(kMonsters), 2U) << "no new list after a refusal";
    EXPECT_NE(warroom::ShownDialog(*mgr, "UISlgHunting"), nullptr);
}

TEST_F(UISlgHuntingTest, TheLevelButtonsWorkThroughClicksAndTheRankingReplyFillsTheHead) {
    UISlgHunting* dlg = OpenShown<UISlgHunting>("UISlgHunting");
    ASSERT_NE(dlg, nullptr);
    h.Frame();
    ASSERT_TRUE(ui.Click("UISlgHunting/btnSub"));
    // One step down from kPassed + 1 gives kPassed.
    EXPECT_EQ(dlg->TouchNumber(), kPassed);
    // The hint disappears once the ranking is filled in, so the wait covers the reply's effect and
    // not just its arrival.
    ASSERT_TRUE(net.Pump([&] { return Idle("game.getRank") && !Shown(At("txtRankTip")); }))
        << "the ranking reply fills the list";
    // A list row is fetched by scrolling to its index, which makes sure that the row exists before
    // its texts are read.
    auto* head = ScrollToIndex<UISlgHuntingItem>(ui, At("svfScrollView")->GetComponent<ScrollViewFiller>(), 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(TextOf(head->_txtName.get()), "Hunter");
    EXPECT_EQ(TextOf(head->_txtRank.get()), "1");
}

}  // namespace
}  // namespace wendle::test
