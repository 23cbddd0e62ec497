// The world-map research cell against the local server: the faces of an unlocked, a running and a locked soldier,
// the help button's conditions, the finish fee, the speed-up group and the unlock, finish and cancel requests.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UISlgUnitDetail.h"
#include "base/dialogs/UIUnitResearchItemSlg.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/design/AnyRef.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "util/game/UtilityScene.h"
#include "worldmap/research/SlgAcademyData.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle::test {
namespace {

/// A dialog that holds nothing but one research cell.
class CellHost final : public CGameUI {
public:
    // The host needs a layer of its own to be opened like an ordinary dialog.
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

// Fixture for a single cell inside an otherwise empty host dialog. Show opens the host, finds the
// cell and fills it with one soldier's research; tests then read its widgets or click its buttons,
// and look at the recorded dialogs and sent requests for the outcome. Managers and the fake
// alliance are in place before a cell is made, because its fill depends on them.
class UIUnitResearchItemSlgTest : public SoldierUiTest {
protected:
    void PlugMore() override {
        // The port is installed before the manager is plugged in; TearDown takes the port out
        // again so that it does not reach into the next test.
        SlgAcademyMgr::InstallPort();
        net.Plug<SlgAcademyMgr>();
    }
    void SetUp() override {
        SoldierUiTest::SetUp();
        // The layout is synthesised from this list: one child named goCell that carries the
        // registered cell widget. Show searches for the same name, so the two must stay equal.
        DialogRegistry::Register<CellHost, CGameUI>("Test/CellHost", true,
                                                    {{"goCell", eng::WidgetKind::Registered, "UIUnitResearchItemSlg"}});
        UIPopupSlgUseAccelerate::RegisterClass();
        UISlgUnitDetail::RegisterClass();
        // The test keeps its own pointer to the fake, so it can change the help requests already
        // sent after the port is installed.
        AlliancePort::Install(alliance);
    }
    void TearDown() override { SlgAcademyMgrPort::Install(nullptr); }

    /// The cell showing soldier `id`'s research (the owned entry, or a new one without record).
    UIUnitResearchItemSlg* Show(int32_t id) {
        CellHost* host = Open<CellHost>();
        if (!host) {
            return nullptr;
        }
        Run(0.5);  // the opening
        eng::SceneObject* at = Utility::FindDeepChild(host->GameObject(), "goCell");
        auto* cell = at ? at->GetComponent<UIUnitResearchItemSlg>() : nullptr;
        if (cell) {
            SlgAcademyMgr& mgr = *SlgAcademyMgr::Instance();
            auto data = mgr.GetAcademyData(id, true);
            // A soldier without a record has no owned entry, and the second lookup supplies one,
            // so locked soldiers such as 503 can be shown too.
            cell->SetFillParam(AnyRef(data ? data : mgr.GetOnceAcademyData(id)), 0);
        }
        return cell;
    }
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    template <class T>
    static bool Shown(const eng::Ref<T>& c) {
        return c && c->GameObject().ActiveSelf();
    }
    // A union id other than 0 puts the player in an alliance. Call it before Show, as the help
    // button is decided when the cell is filled.
    static void JoinAlliance() { SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->base2->union_id = 7; }

    std::shared_ptr<FakeAlliance> alliance = std::make_shared<FakeAlliance>();
};

TEST_F(UIUnitResearchItemSlgTest, AFinishedUnlockShowsOnlyTheNamePictureAndMark) {
    // Soldier 501 is already unlocked, so the cost block, the running block and the upgrade button
    // all stay away and no countdown runs.
    UIUnitResearchItemSlg* cell = Show(501);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Data(), nullptr);
    EXPECT_EQ(cell->txtUnitName->text(), cell->Data()->Name());
    EXPECT_TRUE(Shown(cell->goUnlock.get()));
    EXPECT_TRUE(Shown(cell->imgUnitIcon));
    EXPECT_FALSE(Shown(cell->goInfo.get()));
    EXPECT_FALSE(Shown(cell->goResearching.get()));
    EXPECT_FALSE(Shown(cell->txtTips));
    EXPECT_FALSE(Shown(cell->btnUpgrade));
    EXPECT_FALSE(cell->Counting());
}

TEST_F(UIUnitResearchItemSlgTest, ARunningUnlockCountsDownAndPricesTheRestAt225SecondsACredit) {
    UIUnitResearchItemSlg* cell = Show(502);
    ASSERT_NE(cell, nullptr);
    // One step of time passes before the texts are read, so the countdown has had its chance to
    // write them.
    Run(kDt);
    EXPECT_TRUE(Shown(cell->goResearching.get()));
    EXPECT_FALSE(Shown(cell->goInfo.get()));
    EXPECT_FALSE(Shown(cell->goUnlock.get()));
    EXPECT_EQ(cell->txtTips->text(), "T:upgrading_txt") << "the line's record is at level 1";
    // The fee of 45 is above the 40 credits the player holds, which the finish test below relies
    // on.
    EXPECT_EQ(cell->txtDoneFee->text(), "45") << "100 s left";
    EXPECT_TRUE(cell->Counting());
    EXPECT_FALSE(Shown(cell->btnHelp)) << "not in an alliance";
}

TEST_F(UIUnitResearchItemSlgTest, HelpShowsInAnAllianceUntilSuchARequestIsOpen) {
    JoinAlliance();
    UIUnitResearchItemSlg* cell = Show(502);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->btnHelp));
    // The button disappears only for an open request of kind 34; kind 4 leaves it alone. The cell
    // does not follow the list by itself here, so each change is followed by another fill with the
    // same data.
    alliance->helpSent = {static_cast<EAllianceHelpType>(4)};  // a base research's help is another kind
    cell->SetFillParam(AnyRef(cell->Data()), 0);
    EXPECT_TRUE(Shown(cell->btnHelp));
    alliance->helpSent = {static_cast<EAllianceHelpType>(34)};
    cell->SetFillParam(AnyRef(cell->Data()), 0);
    EXPECT_FALSE(Shown(cell->btnHelp));
}

TEST_F(UIUnitResearchItemSlgTest, SpeedUpUsesTheResearchGroupAndFinishingOrCancellingSendsTheType) {
    UIUnitResearchItemSlg* cell = Show(502);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui.Click("btnAcc"));
    ASSERT_TRUE(
        Until([] { return UIPopupSlgUseAccelerate::Instance() && UIPopupSlgUseAccelerate::Instance()->IsShow(); }));
    const auto ctx = UIPopupSlgUseAccelerate::Instance()->Context();
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(static_cast<int32_t>(ctx->AccGroup), 11002);
    EXPECT_EQ(ctx->BuildingId, 502) << "the research's config id";
    // The total is the whole research time, 200 s, and not the 100 s that are left.
    EXPECT_EQ(ctx->TotalTime, 200);
    UIPopupSlgUseAccelerate::Instance()->Close();
    Run(0.5);

    ASSERT_TRUE(ui.Click("btnDone"));
    // Finishing costs 45 and only 40 are there, so the click asks to buy credits and no finish
    // request goes out.
    ASSERT_EQ(dialogs->Of("buyCredits").size(), 1u) << "45 credits of 40";
    EXPECT_EQ(net.Sent("game.slgAcademySoldierCompleted"), 0u);

    ASSERT_TRUE(ui.Click("btnCancel"));
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].texts[2], "T:mh_cancel_btnT:unlocking_action_label");
    // Answering the question with 1 confirms it; the cancel request is expected after this answer,
    // and its body names soldier 502.
    asked[0].callback(1);
    ASSERT_TRUE(WaitSent("game.slgAcademySoldierCancel", 1));
    EXPECT_NE(net.Body("game.slgAcademySoldierCancel").find("502"), std::string::npos);
}

TEST_F(UIUnitResearchItemSlgTest, ALockedSoldierShowsItsCostAndWaitsWhileItsBuildingResearches) {
    UIUnitResearchItemSlg* cell = Show(503);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->goInfo.get()));
    EXPECT_TRUE(Shown(cell->btnUnlock));
    EXPECT_FALSE(Shown(cell->goResearching.get()));
    EXPECT_FALSE(Shown(cell->goUnlock.get()));
    // The cost rows show just the resources this soldier needs: r1 and r5 here, with r2 hidden.
    EXPECT_TRUE(Shown(cell->txtR1Cnt));
    EXPECT_FALSE(Shown(cell->txtR2Cnt));
    EXPECT_TRUE(Shown(cell->txtR5Cnt));
    // The camp is at 3 of 9, the infantry group at 0 of 5, and soldier 502 still unlocks.
    EXPECT_EQ(cell->txtBuildLv->text(), "Lv.9");
    // Unmet conditions are red. The building level and the item colour the whole text, while the
    // unit level colours only the current number, 0 of 5, through a tag inside the text.
    EXPECT_EQ(cell->txtBuildLv->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(cell->txtUnitLv->text(), "<color=#ff0000>0</color>/5");
    EXPECT_TRUE(Shown(cell->goCondProp.get()));
    EXPECT_EQ(cell->txtPropCnt->text(), "Veteran");
    EXPECT_EQ(cell->txtPropCnt->color(), (eng::Color{1, 0, 0, 1}));
    ASSERT_TRUE(ui.Click("btnUnlock"));
    // The busy building is reported first: the camp level, the group level and the item are all
    // unmet too, yet the single tip is about the running research.
    ASSERT_EQ(dialogs->Of("tips").size(), 1u) << "the camp researches 502";
    EXPECT_NE(dialogs->Of("tips")[0].texts[0].find("unlock_is_busy_tip"), std::string::npos);
    // Time for a request to arrive, so that the zero count means none was sent and not that it is
    // still on its way.
    Run(0.3);
    EXPECT_EQ(net.Sent("game.slgAcademySoldierUpgrade"), 0u);
}

TEST_F(UIUnitResearchItemSlgTest, AnUnlockAsksForTheMissingResourcesFirstThenSendsTheType) {
    UIUnitResearchItemSlg* cell = Show(512);  // the battle lab researches nothing
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shown(cell->btnUnlock));
    ASSERT_TRUE(ui.Click("btnUnlock"));
    // The price is 500 r5 and the bag has 300, so the purchase popup opens in place of the
    // request.
    ASSERT_TRUE(Until([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }))
        << "500 r5 of 300";
    EXPECT_EQ(net.Sent("game.slgAcademySoldierUpgrade"), 0u);
    UIPopupBuyResource::Instance()->Close();
    Run(0.5);

    // 600 covers the 500 needed, so the same click now goes straight to the server.
    BagMgr::Instance()->SetR5(600);
    ASSERT_TRUE(ui.Click("btnUnlock"));
    ASSERT_TRUE(WaitSent("game.slgAcademySoldierUpgrade", 1));
    EXPECT_NE(net.Body("game.slgAcademySoldierUpgrade").find("512"), std::string::npos);
}

// The group picture tells the group's condition only where the layout gives it a button: the synthesised cell's is a
// picture alone, a cell made from a template whose picture carries a button pops the text up over it.
TEST_F(UIUnitResearchItemSlgTest, TheGroupPictureTellsItsConditionOnlyWhenItCarriesAButton) {
    // A real text with a placeholder is set here, so the popup's title shows the level that was
    // filled in, 5.
    texts.texts["slg_soldier_text_23"] = "infantry group at {0}";
    UIUnitResearchItemSlg* cell = Show(503);  // needs the infantry group at level 5
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->imgUnitIcon2.get(), nullptr);
    ASSERT_EQ(cell->imgUnitIcon2->GameObject().GetComponent<eng::Button>(), nullptr);
    // The click itself succeeds, but without a button on the picture nothing answers it and no
    // popup data appears.
    ASSERT_TRUE(ui.Click("imgUnitIcon2"));
    Run(kDt);
    EXPECT_TRUE(UIPopItem::ShowData().empty());

    cell->imgUnitIcon2->GameObject().AddComponent<eng::Button>();
    // The button is added to an existing cell, so a copy is made from it: the new cell finds the
    // button on its picture from the start.
    eng::SceneObject* copy = eng::Instantiate(cell->GameObject(), cell->transform().parent());
    ASSERT_NE(copy, nullptr);
    // Both cells have a picture of the same name; with the first one inactive the click by name
    // can only reach the copy.
    cell->GameObject().SetActive(false);
    auto* withButton = copy->GetComponent<UIUnitResearchItemSlg>();
    ASSERT_NE(withButton, nullptr);
    withButton->SetFillParam(AnyRef(cell->Data()), 0);
    ASSERT_TRUE(ui.Click("imgUnitIcon2"));
    Run(kDt);
    ASSERT_EQ(UIPopItem::ShowData().size(), 1u);
    EXPECT_EQ(UIPopItem::ShowData()[0].title, "infantry group at 5");
    const eng::Image& picture = *withButton->imgUnitIcon2;
    const float half = picture.rectTransform()->rect().height * 0.5f;
    ASSERT_GT(half, 0);
    const eng::Vector3 at = picture.transform().position();
    // The popup is placed half the picture's height above its position: a picture 80 high would
    // put it 40 higher, with x and z unchanged.
    EXPECT_EQ(UIPopItem::ShownAt(), (eng::Vector3{at.x, at.y + half, at.z})) << "over the picture";
}

TEST_F(UIUnitResearchItemSlgTest, InfoOpensTheDetailOfTheSoldiersFactory) {
    UIUnitResearchItemSlg* cell = Show(501);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui.Click("btnInfo"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UISlgUnitDetail>() && mgr->Get<UISlgUnitDetail>()->IsShow(); }));
    // The detail lists the levels of the whole factory, so one soldier opens five items.
    EXPECT_EQ(mgr->Get<UISlgUnitDetail>()->Items().size(), 5u) << "the infantry factory's five levels";
}

}  // namespace
}  // namespace wendle::test
