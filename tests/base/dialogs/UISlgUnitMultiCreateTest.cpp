// The soldier creation panel against the local server: the batch size against the limit and its buffed costs and
// time, the requests of its four faces, the refusals while a batch exists, the running fee and its countdown, the
// speed-up group and the jump to the research that unlocks the soldier.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "base/dialogs/UISlgUnitMultiCreate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "util/game/UtilityScene.h"

namespace wendle::test {
namespace {

/// A dialog that holds nothing but the panel.
class PanelHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

using Face = UISlgUnitMultiCreate::Face;

// Show opens the host dialog, finds the panel under goCreate and sets building, soldier and face;
// the panel keeps that face when the batch starts or ends, as two of the tests check. A batch that
// a face needs is set with SetSoldierQueue before Show, as the seconds since its start and its
// full length, counted from kServerTime. Requests are read from net, while questions and messages
// are recorded in dialogs, whose stored callbacks the tests answer themselves.
class UISlgUnitMultiCreateTest : public SoldierUiTest {
protected:
    void SetUp() override {
        SoldierUiTest::SetUp();
        // goCreate is both the name the widgets are built under and the one Show looks for, so the
        // two have to change together.
        DialogRegistry::Register<PanelHost, CGameUI>("Test/PanelHost", true, UISlgUnitMultiCreate::Widgets("goCreate"));
        UIPopupSlgUseAccelerate::RegisterClass();
        // insert adds to whatever the base SetUp left there, where an assignment would drop it.
        texts.texts.insert({{"slg_soldier_text_4", "{0} needs {1}"}, {"slg_soldier_text_8", "{0} x{1} training"}});
    }

    /// The panel on `building` showing soldier `id` in face `face`.
    UISlgUnitMultiCreate* Show(int32_t id, Face face, int64_t building = kInfantry) {
        PanelHost* host = Open<PanelHost>();
        if (!host) {
            return nullptr;
        }
        Run(0.5);  // the opening
        eng::SceneObject* at = Utility::FindDeepChild(host->GameObject(), "goCreate");
        auto* panel = at ? at->GetComponent<UISlgUnitMultiCreate>() : nullptr;
        if (panel) {
            // Opening the host took time, so the clock is set back just before ShowUI; a batch
            // with 100 s left is then priced at exactly 100 s.
            Utility::SetServerTime(kServerTime);  // the batches are set against it
            panel->ShowUI(building, Template(id), face);
        }
        return panel;
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& call : dialogs->Of("message")) {
            out.push_back(call.texts[0]);
        }
        return out;
    }
    static std::vector<int32_t> Cost(const UISlgUnitMultiCreate& p) { return {p.Cost().begin(), p.Cost().end()}; }
};

TEST_F(UISlgUnitMultiCreateTest, TheBatchStartsAtTheLimitAndStepsWithItsBuffedCostsAndTime) {
    UISlgUnitMultiCreate* panel = Show(501, Face::StartProduce);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->goStartProduce->ActiveSelf());
    EXPECT_FALSE(panel->goProducing->ActiveSelf());
    EXPECT_FALSE(panel->goReceive->ActiveSelf());
    EXPECT_FALSE(panel->goUnlock->ActiveSelf());
    EXPECT_EQ(panel->RemainNumber(), 30);
    EXPECT_EQ(panel->CreateCnt(), 30);
    EXPECT_FLOAT_EQ(panel->sliderCount->value(), 1.0f);
    ASSERT_TRUE(ui.Click("btnSub"));
    ASSERT_TRUE(ui.Click("btnSub"));
    EXPECT_EQ(panel->txtNumber->text(), "28");
    // 28 x (10 r1, 4 r2) with a quarter off; 28 x 5 s at double speed.
    EXPECT_EQ(Cost(*panel), (std::vector<int32_t>{210, 84, 0, 0}));
    // The quarter off turns 28 x 10 = 280 r1 into 210 and 28 x 4 = 112 r2 into 84; 28 x 5 = 140 s
    // at double speed is 70.
    EXPECT_EQ(panel->CostTime(), 70);
    EXPECT_TRUE(panel->costRows.texts[0]->GameObject().parent()->ActiveSelf());
    EXPECT_FALSE(panel->costRows.texts[2]->GameObject().parent()->ActiveSelf());
    EXPECT_GE(panel->NeedCreditsCnt(), 32) << "70 s cost 32 credits, the resources some more";
    ASSERT_TRUE(ui.Click("btnAdd"));
    ASSERT_TRUE(ui.Click("btnAdd"));
    ASSERT_TRUE(ui.Click("btnAdd"));
    EXPECT_EQ(panel->CreateCnt(), 30) << "never above the limit";
}

TEST_F(UISlgUnitMultiCreateTest, TheSliderPicksTheTruncatedShareOfTheLimit) {
    // The limit comes from the building's level, so the level is lowered before the panel is
    // shown.
    Building(kInfantry)->ServerData()->level = 2;  // batches of 10
    UISlgUnitMultiCreate* panel = Show(501, Face::StartProduce);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->RemainNumber(), 10);
    panel->sliderCount->SetValue(0.49f);
    EXPECT_EQ(panel->CreateCnt(), 4);
    EXPECT_EQ(panel->txtNumber->text(), "4");
    panel->sliderCount->SetValue(0.01f);
    EXPECT_EQ(panel->CreateCnt(), 0);
    EXPECT_FLOAT_EQ(panel->sliderCount->value(), 0.0f);
    // A button that leaves the slider where it is does not swallow the next drag.
    panel->sliderCount->SetValue(1.0f);
    ASSERT_TRUE(ui.Click("btnAdd"));
    EXPECT_EQ(panel->CreateCnt(), 10);
    panel->sliderCount->SetValue(0.5f);
    EXPECT_EQ(panel->CreateCnt(), 5);
}

TEST_F(UISlgUnitMultiCreateTest, ALimitOfZeroLeavesTheSliderAtZeroAndTrainsNothing) {
    UISlgUnitMultiCreate* panel = Show(501, Face::StartProduce, 999);  // not a building of the player
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RemainNumber(), 0);
    EXPECT_FLOAT_EQ(panel->sliderCount->value(), 0.0f);
    panel->sliderCount->SetValue(0.7f);
    EXPECT_EQ(panel->CreateCnt(), 0);
    ASSERT_TRUE(ui.Click("btnProduce"));
    ASSERT_TRUE(ui.Click("btnComplete"));
    Run(0.3);
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue"), 0u);
    // Finishing at once asks before it sends, so its refusal shows as a missing question and not
    // only as a missing request.
    EXPECT_TRUE(dialogs->Of("open2").empty());
}

TEST_F(UISlgUnitMultiCreateTest, TrainingSendsTheBatchAndThePushGivesTheBuildingItsQueue) {
    UISlgUnitMultiCreate* panel = Show(501, Face::StartProduce);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui.Click("btnSub"));
    ASSERT_TRUE(ui.Click("btnSub"));
    ASSERT_TRUE(ui.Click("btnProduce"));
    ASSERT_TRUE(WaitSent("game.slgSoldierAddQueue", 1));
    // Training and promotion share this request: the third number is 0 for new soldiers and the
    // source type for a promotion.
    EXPECT_EQ(net.Body("game.slgSoldierAddQueue"), R"({"building_id":30,"queue":[[501,28,0]]})");
    // The click only sends; the building gets its queue from the server's push, so the test pumps
    // until it is there.
    ASSERT_TRUE(net.Pump([&] { return Building(kInfantry)->IsExistSoldierQueue(); }));
    EXPECT_EQ(Building(kInfantry)->ProducingSoldierQueueType(), 501);
    EXPECT_EQ(Building(kInfantry)->ProducingSoldierNumber(), 28);
    EXPECT_EQ(panel->Style(), Face::StartProduce) << "the face waits for the page to select again";
}

TEST_F(UISlgUnitMultiCreateTest, TrainingAtOnceAsksFirstThenSendsTheDirectBatch) {
    UISlgUnitMultiCreate* panel = Show(501, Face::StartProduce);
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 29; ++i) {
        ASSERT_TRUE(ui.Click("btnSub"));
    }
    ASSERT_EQ(panel->CreateCnt(), 1);
    ASSERT_LE(panel->NeedCreditsCnt(), 40) << "the scenario's wallet";
    ASSERT_TRUE(ui.Click("btnComplete"));
    const auto asked = dialogs->Of("open2");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[2], "T:slg_city_effect_10");
    EXPECT_EQ(asked[0].texts[3], "T:slg_city_effect_9");
    // The recorded callback takes the button's number, so the same question can be answered twice:
    // 1 sends nothing, 2 sends the batch.
    asked[0].callback(1);
    Run(0.2);
    EXPECT_EQ(net.Sent("game.slgSoldierDirect"), 0u) << "the first button declines";
    asked[0].callback(2);
    ASSERT_TRUE(WaitSent("game.slgSoldierDirect", 1));
    EXPECT_EQ(net.Body("game.slgSoldierDirect"), R"({"building_id":30,"queue":[[501,1,0]]})");
}

TEST_F(UISlgUnitMultiCreateTest, ABatchAlreadyThereRefusesTrainingWithItsState) {
    struct Case {
        int64_t ago;
        const char* message;
    };
    // Of a 20 s batch, 15 s are left 5 s after its start, and 25 s after it the batch is over but
    // not yet collected; each state has its own message.
    for (const Case c : {Case{5, "T:slg_soldier_text_26"}, Case{25, "T:slg_soldier_text_27"}}) {
        SCOPED_TRACE(c.message);
        dialogs->calls.clear();
        SetSoldierQueue(kInfantry, 501, 8, c.ago, 20);
        // The panel shows 502 while the batch is of 501: a batch blocks the building for another
        // type of soldier too.
        UISlgUnitMultiCreate* panel = Show(502, Face::StartProduce);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(ui.Click("btnProduce"));
        ASSERT_TRUE(ui.Click("btnComplete"));
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message, c.message}));
        EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::IDLE));
    }
    Run(0.3);
    EXPECT_EQ(net.Sent("game.slgSoldierAddQueue"), 0u);
}

TEST_F(UISlgUnitMultiCreateTest, TheRunningFaceCountsDownAndPricesTheRestAtOneCreditPer225Seconds) {
    struct Case {
        int64_t left;
        const char* fee;
    };
    // 1 / 2.25 = 0.44 becomes 1, 5 / 2.25 = 2.2 becomes 3 and 100 / 2.25 = 44.4 becomes 45, so a
    // part of a credit is charged as a whole one.
    for (const Case c : {Case{1, "1"}, Case{5, "3"}, Case{100, "45"}}) {
        SCOPED_TRACE(c.left);
        // Starting the batch 200 - left seconds ago leaves exactly the wanted rest, so the bar
        // stands at 1 - 5 / 200 = 0.975 with 5 s left.
        SetSoldierQueue(kInfantry, 501, 8, 200 - c.left, 200);
        UISlgUnitMultiCreate* panel = Show(501, Face::Producing);
        ASSERT_NE(panel, nullptr);
        Run(kDt);
        EXPECT_TRUE(panel->goProducing->ActiveSelf());
        EXPECT_EQ(panel->txtTrainTip->text(), "Rifle x8 training");
        EXPECT_EQ(panel->txtQuickFee->text(), c.fee);
        EXPECT_EQ(panel->txtQuick->text(), "T:slg_wound_26");
        EXPECT_NEAR(panel->goProgress->value(), 1.0 - c.left / 200.0, 1e-4);
        EXPECT_TRUE(panel->Refreshing());
    }
}

TEST_F(UISlgUnitMultiCreateTest, ABatchEndingUnderTheRunningFaceStopsTheCountdownAndKeepsTheFace) {
    SetSoldierQueue(kInfantry, 501, 8, 18, 20);
    UISlgUnitMultiCreate* panel = Show(501, Face::Producing);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Refreshing());
    // 18 s of 20 had passed, so moving the clock on by 2 s brings the batch to its end without
    // waiting.
    Utility::SetServerTime(kServerTime + 2);
    ASSERT_TRUE(Until([&] { return !panel->Refreshing(); }));
    EXPECT_EQ(panel->Style(), Face::Producing);
    // Switching the object off and on would be a chance to start the countdown again; with the
    // batch over it must stay stopped.
    panel->GameObject().SetActive(false);
    panel->GameObject().SetActive(true);
    EXPECT_FALSE(panel->Refreshing());
}

TEST_F(UISlgUnitMultiCreateTest, TheRunningFaceSpeedsUpCancelsAndFinishes) {
    SetSoldierQueue(kInfantry, 501, 8, 10, 110);  // 100 s left: 45 credits of 40
    UISlgUnitMultiCreate* panel = Show(501, Face::Producing);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui.Click("btnAcc"));
    ASSERT_TRUE(
        Until([] { return UIPopupSlgUseAccelerate::Instance() && UIPopupSlgUseAccelerate::Instance()->IsShow(); }));
    const auto ctx = UIPopupSlgUseAccelerate::Instance()->Context();
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(static_cast<int32_t>(ctx->AccGroup), 11001);
    EXPECT_EQ(ctx->BuildingId, kInfantry);
    // The pop-up gets the batch's full length of 110 s, not the 100 s still left.
    EXPECT_EQ(ctx->TotalTime, 110);
    UIPopupSlgUseAccelerate::Instance()->Close();
    Run(0.5);

    ASSERT_TRUE(ui.Click("btnQuick"));
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u) << "too few credits";
    // The recommendation names the whole fee of 45, not the 5 credits that the wallet of 40 lacks.
    EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 45);
    EXPECT_EQ(net.Sent("game.slgSoldierCompleted"), 0u);

    ASSERT_TRUE(ui.Click("btnCancel"));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[1], "T:slg_soldier_text_10");
    asked[0].callback(1);
    ASSERT_TRUE(WaitSent("game.slgSoldierCancelQueue", 1));
    EXPECT_EQ(net.Body("game.slgSoldierCancelQueue"), R"({"building_id":30})");
    ASSERT_TRUE(net.Pump([&] { return !Building(kInfantry)->IsExistSoldierQueue(); }));
    // The kept callback stands for an answer that comes after the batch has gone, so the handler
    // has to look at the queue again before it sends.
    asked[0].callback(1);
    Run(0.3);
    EXPECT_EQ(net.Sent("game.slgSoldierCancelQueue"), 1u) << "no batch runs any more";

    // The panel is not shown again, so the click has to price the new batch itself: 10 / 2.25 =
    // 4.4, rounded up to 5, which the wallet covers.
    SetSoldierQueue(kInfantry, 501, 8, 100, 110);  // 10 s left: 5 credits
    ASSERT_TRUE(ui.Click("btnQuick"));
    ASSERT_TRUE(WaitSent("game.slgSoldierCompleted", 1));
    EXPECT_EQ(net.Body("game.slgSoldierCompleted"), R"({"building_id":30})");
}

TEST_F(UISlgUnitMultiCreateTest, TheReceiveFaceShowsTheBatchAndReceivesItOnlyWhenOver) {
    SetSoldierQueue(kInfantry, 501, 8, 30, 20);
    UISlgUnitMultiCreate* panel = Show(501, Face::ProduceOver);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->goReceive->ActiveSelf());
    EXPECT_EQ(panel->txtFinishTip->text(), "Rifle*8T:full_tool_tip");
    ASSERT_NE(panel->goFinishItem, nullptr);
    EXPECT_EQ(panel->goFinishItem->Data()->TypeId(), 501);
    ASSERT_TRUE(ui.Click("btnReceive"));
    ASSERT_TRUE(WaitSent("game.slgSoldierReceiveQueue", 1));
    ASSERT_TRUE(net.Pump([&] { return !Building(kInfantry)->IsExistSoldierQueue(); }));
    EXPECT_EQ(SlgUnitMgr::Instance()->GetUnitNumber(501), 40);
}

TEST_F(UISlgUnitMultiCreateTest, TheLockFaceNamesTheResearchAndOpensItsWorldMapPage) {
    struct Case {
        int64_t factory;
        int32_t soldier;
        int64_t research;
    };
    // The building that unlocks the soldier depends on the factory: kCamp for infantry, kLab for
    // tanks.
    for (const Case c : {Case{kInfantry, 502, kCamp}, Case{kTanks, 512, kLab}}) {
        SCOPED_TRACE(c.factory);
        dialogs->calls.clear();
        UISlgUnitMultiCreate* panel = Show(c.soldier, Face::Lock, c.factory);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->goUnlock->ActiveSelf());
        EXPECT_FALSE(panel->goStartProduce->ActiveSelf());
        // tank2 has no text in this setup, so its key shows with T: in front.
        const std::string name = c.soldier == 502 ? "Veteran" : "T:tank2";
        EXPECT_EQ(panel->txtUnlocktip->text(), name + " needs " + Building(c.research)->Name());
        ASSERT_TRUE(ui.Click("btnGoUnlock"));
        const auto opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].texts[0], "UIUnitResearchNew");
        ASSERT_TRUE(opened[0].context.has_value());
        EXPECT_EQ(opened[0].context->tabIndex, 1);
        // The pointer form of std::any_cast gives null on another type instead of throwing; the
        // context has to hold exactly a shared pointer to BuildingData.
        const auto* lab = std::any_cast<std::shared_ptr<BuildingData>>(&opened[0].context->customContex);
        ASSERT_NE(lab, nullptr);
        // Comparing shared pointers checks that it is the player's own building record and not an
        // equal copy.
        EXPECT_EQ(*lab, Building(c.research));
    }
}

TEST_F(UISlgUnitMultiCreateTest, FaceNoneHidesThePanel) {
    UISlgUnitMultiCreate* panel = Show(501, Face::None);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
