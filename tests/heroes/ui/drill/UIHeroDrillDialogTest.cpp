// The training hub and the stop confirmation against the local server: the top heroes with the fifth in green,
// the slots in id order with the missing record locked, the reset tab by level without level-1 or training heroes,
// the break step's shortened costs, its request and redraw, its refusals, and the stop request that reopens the hub.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroItemPreview.h"
#include "heroes/ui/drill/UIHeroDrillDialog.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/ui/drill/UIHeroDrillStop.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "ui/shared/PopItemSeen.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// The table lists the slots as 3, 1, 2; slot 3 has no record. Break row 201 costs 1500 of 7801 and 999 of 7802
// (the player holds 2000 and 999), row 202 costs 5000 of 7802; there is no row 203. Level 230 is named.
constexpr const char* kSlots = R"({"hero_training_set": {
    "3": {"ID": 3, "unlock1": [43, 1]}, "1": {"ID": 1}, "2": {"ID": 2}}})";
// Group 1 only names a level, while group 2 holds the price of each break step. A step is paid
// from the row of the level it leads to: standing at 200 the player pays row 201, and at 201 row
// 202.
constexpr const char* kBreaks = R"({"hero_levelbreak": {
    "1": {"230": {"ID": 230, "group": 1, "levelbreak": 230, "extraData": {"name": "break_lv"}}},
    "2": {
    "201": {"ID": 201, "group": 2, "levelbreak": 201, "cost1": [{"type": 1, "id": 7801, "number": 1500},
                                                               {"type": 1, "id": 7802, "number": 999}]},
    "202": {"ID": 202, "group": 2, "levelbreak": 202, "cost1": [{"type": 1, "id": 7802, "number": 5000}]}}}})";
constexpr const char* kProps = R"({"prop": {"7801": {"id": 7801, "type": 1}, "7802": {"id": 7802, "type": 1}}})";
// Must equal heroTrainingSeatCD in the JCNormal table below, because the stop dialog's timer is
// compared with it.
constexpr int32_t kSeatCD = 7200;

// Colour channels run from 0 to 1, so 178 of 255 becomes about 0.698.
const eng::Color kGreen{178 / 255.0f, 1, 79 / 255.0f, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kRed{1, 0, 0, 1};

// Fixture for the hub and the stop dialog, which share HeroMgr's clicked slot and records. A test
// changes those records, by a request or through Top(), and then looks at the redrawn dialog.
class UIHeroDrillDialogTest : public HeroUiTest {
protected:
    UIHeroDrillDialogTest() {
        AddTable<JCHero>(R"({"hero": {"1001": {"id": 1001, "quality": 4, "group": 6,
            "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})");
        AddTable<JCHeroTrainingSet>(kSlots);
        AddTable<JCHeroLevelBreak>(kBreaks);
        AddTable<JCProp>(kProps);
        AddTable<JCNormal>(R"({"normal": {"heroTrainingSeatCD": 7200}})");
        texts.texts["break_lv"] = "break {0}";
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-training.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    /// The hub shown afresh (hidden first when it was shown).
    UIHeroDrillDialog* Reopen() {
        if (auto* shown = mgr->Get<UIHeroDrillDialog>(); shown && shown->IsShow()) {
            // The frame lets the close take effect before the same cached dialog is opened again.
            shown->Close();
            h.Frame();
        }
        return Open<UIHeroDrillDialog>();
    }
    // Returns the visible rows in list order and leaves hidden ones out, so the result is what the
    // player sees.
    static std::vector<int64_t> ResetIds(const UIHeroDrillDialog& dlg) {
        std::vector<int64_t> ids;
        for (const auto& row : dlg.ResetRows()) {
            if (Shown(row.get())) {
                ids.push_back(row->HeroID());
            }
        }
        return ids;
    }
    bool TipShows(const std::string& text) {
        return net.Pump([&] { return Tip() == text; });
    }
    // Refers to the live record inside HeroMgr, so a change made through it appears at the
    // dialog's next drawing. It dereferences without a check and is therefore usable only after
    // the login has delivered the record.
    static CJsonVar& Top() { return *HeroMgr::Instance()->GetHeroTop(); }

    LocalServerLogin net{h};
};

TEST_F(UIHeroDrillDialogTest, TheTopHeroesShowWithTheFifthInGreenAndFourShowNoGreen) {
    UIHeroDrillDialog* dlg = Open<UIHeroDrillDialog>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->TopHeroes().size(), 5U);
    for (size_t i = 0; i < 5; ++i) {
        const auto& cell = dlg->TopHeroes()[i];
        ASSERT_TRUE(cell && cell->txtHeroLv) << i;
        EXPECT_TRUE(Shown(cell.get()));
        EXPECT_EQ(cell->Data()->id, 9001 + static_cast<int64_t>(i));
        // Index 4 is the fifth place, the one hero that is drawn in green.
        EXPECT_EQ(cell->txtHeroLv->color(), i == 4 ? kGreen : kWhite) << i;
    }

    ASSERT_TRUE(Top().I64MapValues);
    // The map counts from zero, so key 4 is the fifth hero. With four left nobody is green, which
    // shows that the colour belongs to the fifth place and not to the last cell.
    Top().I64MapValues->Remove(4);
    dlg = Reopen();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->TopHeroes().size(), 4U) << "the cells are rebuilt on every showing";
    for (const auto& cell : dlg->TopHeroes()) {
        ASSERT_TRUE(cell && cell->txtHeroLv);
        EXPECT_EQ(cell->txtHeroLv->color(), kWhite);
    }
}

TEST_F(UIHeroDrillDialogTest, TheSlotsShowInIdOrderAndASlotWithoutARecordIsLocked) {
    UIHeroDrillDialog* dlg = Open<UIHeroDrillDialog>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Slots().size(), 3U);
    std::vector<int32_t> states;
    // Slots() is looked up by slot id and says nothing about the order on screen, so the order is
    // read from the children of the content object.
    const eng::Transform& content = dlg->_goContent->transform();
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        auto* cell = content.GetChild(i)->GameObject().GetComponent<UIHeroDrillSmallItem>();
        // _drillItem is passed over, so that it is not counted as one of the three slots.
        if (cell && cell != dlg->_drillItem.get()) {
            states.push_back(cell->State());
        }
    }
    using S = UIHeroDrillSmallItem;
    EXPECT_EQ(states, (std::vector<int32_t>{S::kStateHero, S::kStateCooling, S::kStateLocked}))
        << "slots 1 (training), 2 (cooling), 3 (no record) in that order";
    EXPECT_EQ(dlg->Slots().at(1)->HeroID(), 9201);

    // The slot widgets are kept across showings.
    const UIHeroDrillSmallItem* first = dlg->Slots().at(1).get();
    dlg = Reopen();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Slots().at(1).get(), first);
    EXPECT_EQ(dlg->Slots().size(), 3U);
}

TEST_F(UIHeroDrillDialogTest, TheResetTabListsTrainableLevelsHighestFirstAndOpensTheResetOfARow) {
    UIHeroDrillDialog* dlg = Open<UIHeroDrillDialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->_goDrill.get()));
    EXPECT_FALSE(Shown(dlg->_goReset.get()));
    // The button of the open tab is switched off, so the two buttons always stand opposite to each
    // other in these checks.
    EXPECT_FALSE(dlg->_btnDrill->interactable());
    ASSERT_TRUE(ui.Click("btnReset"));
    EXPECT_FALSE(Shown(dlg->_goDrill.get()));
    EXPECT_TRUE(Shown(dlg->_goReset.get()));
    EXPECT_TRUE(dlg->_btnDrill->interactable());
    EXPECT_FALSE(dlg->_btnReset->interactable());

    // 9101 (level 1) and 9201 (in slot 1) are not listed.
    EXPECT_EQ(ResetIds(*dlg), (std::vector<int64_t>{9103, 9001, 9002, 9003, 9004, 9005, 9102}));
    ASSERT_TRUE(PressShown(ui, dlg->ResetRows()[0]->GameObject()));
    // The pressed row leaves its hero in HeroMgr, which is where the reset dialog picks it up.
    EXPECT_EQ(HeroMgr::Instance()->ClickingReset(), 9103);
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroResetDialog"});

    dlg = Reopen();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TabIndex(), UIHeroDrillDialog::kTabReset) << "the tab is kept while cached";
    EXPECT_TRUE(Shown(dlg->_goReset.get()));
}

TEST_F(UIHeroDrillDialogTest, TheBreakShowsItsShortenedCostsBreaksAndRedrawsThenRefuses) {
    UIHeroDrillDialog* dlg = Open<UIHeroDrillDialog>();
    ASSERT_NE(dlg, nullptr);
    // The label counts the steps above 200, so the shared level 200 reads 0, 201 reads 1 and 202
    // reads 2.
    EXPECT_EQ(TextOf(dlg->_txtBreakLv.get()), "Lv.0") << "level 200 is no break step";
    ASSERT_TRUE(Shown(dlg->_goCost1.get()));
    // Amounts from a thousand up are cut and not rounded: 1500 becomes "1k", where rounding would
    // give "2k". 999 below stays as it is.
    EXPECT_EQ(TextOf(dlg->_txtCost1.get()), "1k");
    EXPECT_EQ(dlg->_txtCost1->color(), kWhite);
    ASSERT_TRUE(Shown(dlg->_goCost2.get()));
    EXPECT_EQ(TextOf(dlg->_txtCost2.get()), "999");
    // The player holds exactly the 999 needed, so equality is drawn as affordable, and with both
    // costs covered the dot shows.
    EXPECT_EQ(dlg->_txtCost2->color(), kWhite);
    EXPECT_TRUE(Shown(dlg->_imgBtnBreakDot.get()));
    ASSERT_TRUE(ui.Click("btnCost2"));
    EXPECT_EQ(TakePopItem(h).rows, std::vector<std::string>{"T:props7802_name\nT:props7802_des"})
        << "the second item's name and description";

    ASSERT_TRUE(ui.Click("btnBreak"));
    // The tip comes with the server's answer, so waiting for it also makes sure that the level and
    // costs checked next have been redrawn.
    EXPECT_TRUE(TipShows("T:medal_text_24"));
    EXPECT_EQ(net.Body("game.heroBreak"), R"({"id":0})");
    EXPECT_EQ(TextOf(dlg->_txtBreakLv.get()), "Lv.1");
    ASSERT_TRUE(Shown(dlg->_goCost1.get()));
    EXPECT_EQ(TextOf(dlg->_txtCost1.get()), "5k") << "row 202";
    // Row 202 asks for 5000 of 7802, far above the 999 held at the start, so the cost is red. It
    // is the row's single cost and moves up into the first place, which leaves the second one
    // hidden.
    EXPECT_EQ(dlg->_txtCost1->color(), kRed);
    EXPECT_FALSE(Shown(dlg->_goCost2.get()));
    EXPECT_FALSE(Shown(dlg->_imgBtnBreakDot.get()));

    // Waits for the first request to finish, so the next click is decided by the missing items and
    // not by a request still under way.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.heroBreak"); }));
    HideTip();
    ASSERT_TRUE(ui.Click("btnBreak"));
    EXPECT_TRUE(TipShows("T:error_tips_1037"));
    EXPECT_EQ(net.Sent("game.heroBreak"), 1U) << "nothing is sent when short";

    // Past the last row: nothing to pay, no dot, and the break button says so.
    Top().value = 202;
    dlg->InitUI();
    EXPECT_EQ(TextOf(dlg->_txtBreakLv.get()), "Lv.2");
    EXPECT_FALSE(Shown(dlg->_goCost1.get()));
    EXPECT_FALSE(Shown(dlg->_goCost2.get()));
    EXPECT_FALSE(Shown(dlg->_imgBtnBreakDot.get()));
    HideTip();
    ASSERT_TRUE(ui.Click("btnBreak"));
    EXPECT_TRUE(TipShows("T:hero_training_25"));
    // Still the one request from the first break: neither the shortage nor the end of the table
    // sends another.
    EXPECT_EQ(net.Sent("game.heroBreak"), 1U);
}

TEST_F(UIHeroDrillDialogTest, TheStopShowsTheBreakNameAndReturnLevelAndReopensTheHubOnSuccess) {
    HeroMgr::Instance()->SetClickingSlot(1);
    UIHeroDrillStop* dlg = Open<UIHeroDrillStop>();
    ASSERT_NE(dlg, nullptr);
    // The name's {0} is filled with the level above 200, so 230 gives 30.
    EXPECT_EQ(TextOf(dlg->_txtHeroLv1.get()), "break 30") << "level 230's break name";
    EXPECT_EQ(TextOf(dlg->_txtHeroLv2.get()), "Lv.57") << "the level the hero returns to";
    // The expected text goes through the same formatter as a plain number of seconds, so the check
    // is about the value and not the wording.
    EXPECT_EQ(TextOf(dlg->_txtTimer.get()), Utility::ToDHM(kSeatCD));
    EXPECT_EQ(dlg->Stars().size(), 3U);

    ASSERT_TRUE(ui.Click("btnConfirm"));
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    // Stopping uses the same message as starting. The body names the hero who is already in the
    // slot, and the server takes that as the end of the training.
    EXPECT_EQ(net.Body("game.heroTraining"), R"({"hero_id":9201,"id":1})");
    EXPECT_TRUE(dlg->CloseWithoutBack) << "closed absolutely";
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroDrillDialog"});
    EXPECT_FALSE(HeroMgr::Instance()->HeroDrilling(9201)) << "the push emptied the slot";
}

TEST_F(UIHeroDrillDialogTest, TheStopClosesItselfForASlotWithoutARecordAndStaysOnARefusal) {
    HeroMgr::Instance()->SetClickingSlot(3);
    // Opened directly instead of through Open, because without a record the dialog does not stay
    // shown.
    mgr->OpenUI<UIHeroDrillStop>(nullptr);
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UIHeroDrillStop>() != nullptr; }));
    h.Frame();
    EXPECT_FALSE(mgr->Get<UIHeroDrillStop>()->IsShow());

    // The first turn succeeds; the second is refused and the dialog stays.
    HeroMgr::Instance()->SetClickingSlot(1);
    // Uses up the successful answer without going through the dialog, so that the dialog's own
    // request is the one refused.
    HeroMgr::Instance()->ReqHeroTraining(0);
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.heroTraining"); }));
    // Forgets the calls of the first request, so the tip awaited below must come from the refusal.
    dialogs->calls.clear();
    HeroMgr::Instance()->SetClickingSlot(2);
    UIHeroDrillStop* dlg = Open<UIHeroDrillStop>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    // Waits for whatever tip comes first and compares its text afterwards, so a wrong tip fails
    // with its content instead of a timeout.
    ASSERT_TRUE(net.Pump([&] { return Last("tips") != nullptr; }));
    EXPECT_EQ(Last("tips")->texts, std::vector<std::string>{"T:error_tips_3"}) << "the server's code";
    h.Frame();
    EXPECT_TRUE(dlg->IsShow());
    // The hub is reopened on success alone, so after a refusal no dialog may have been opened.
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
}  // namespace wendle::test
