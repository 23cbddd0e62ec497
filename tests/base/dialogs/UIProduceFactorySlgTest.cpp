// The world-map soldier page and the soldier detail dialog against the local server: which soldier the page
// selects and the panel face it gives, the promote button's refusal and its dialog, the batches of other
// buildings, and the detail's cells and bars against the table's largest values.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UIProduceFactorySlg.h"
#include "base/dialogs/UIPromote.h"
#include "base/dialogs/UISlgUnitAttribute.h"
#include "base/dialogs/UISlgUnitDetail.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "base/dialogs/UISlgUnitList.h"
#include "base/dialogs/UISlgUnitMultiCreate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/game/UtilityScene.h"

namespace wendle::test {
namespace {

/// A dialog that holds nothing but the soldier page.
class PageHost final : public CGameUI {
public:
    // Puts the soldier page alone in a host dialog and checks the path from the academy's levels
    // and the buildings' soldier queues to the selected soldier, the panel face and the cells.
    // Levels and queues are set on the fixture data first, then ShowPage or OpenDetail runs, since
    // the selection is made from them at that point. Later changes reach the page through clicks,
    // a fired produce-over event or the local server's push. The detail dialog takes its building
    // from a context instead, and its bars are read as value/largest.
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

using Face = UISlgUnitMultiCreate::Face;

SlgAcademyView Research(int32_t typeId, int32_t level, int32_t unitType) {
    SlgAcademyView v;
    v.TypeId = typeId;
    v.ConfigLevel = level;
    v.IsUnlocked = true;
    v.unit_type = unitType;
    return v;
}

class UIProduceFactorySlgTest : public SoldierUiTest {
protected:
    void SetUp() override {
        SoldierUiTest::SetUp();
        // ShowPage looks the page up by the same object name, so goSlg has to match in both
        // places.
        DialogRegistry::Register<PageHost, CGameUI>("Test/PageHost", true, UIProduceFactorySlg::Widgets("goSlg"));
        UIPromote::RegisterClass();
        UISlgUnitDetail::RegisterClass();
        // {0} takes the soldier's name and {1} the building's, which gives the lock tip its
        // expected wording.
        texts.texts.insert({"slg_soldier_text_4", "{0} needs {1}"});
    }

    /// The page showing `building`.
    UIProduceFactorySlg* ShowPage(int64_t building) {
        // The host never hands its page a building, so the refresh is called by hand here; a null
        // from any step is passed on for the test to assert.
        PageHost* host = Open<PageHost>();
        if (!host) {
            return nullptr;
        }
        Run(0.5);  // the opening
        eng::SceneObject* at = Utility::FindDeepChild(host->GameObject(), "goSlg");
        auto* page = at ? at->GetComponent<UIProduceFactorySlg>() : nullptr;
        if (page) {
            // Set after the opening frames, so the refresh starts from kServerTime however long
            // the opening ran.
            Utility::SetServerTime(kServerTime);
            page->RefreshContent(Building(building));
            Run(kDt);  // the clones' layout
        }
        return page;
    }
    static std::vector<bool> Highlights(const UIProduceFactorySlg& page) {
        std::vector<bool> out;
        for (UISlgUnitItem* cell : page.List()->Items()) {
            // A hidden cell counts as not highlighted even if its select image is still on, so the
            // vector shows what the player sees.
            out.push_back(cell->GameObject().ActiveSelf() && cell->_imgSelect->GameObject().ActiveSelf());
        }
        return out;
    }
    UISlgUnitDetail* OpenDetail(int64_t building) {
        UISlgUnitDetail* dlg = Open<UISlgUnitDetail>(std::make_shared<UIContex>(std::any(Building(building))));
        Run(0.5);
        return dlg;
    }
};

TEST_F(UIProduceFactorySlgTest, ATankBatchSelectsTheTankSoldierWhateverIsUnlocked) {
    // With all three unlocked the last-unlocked rule alone would pick 513, so 512 below proves
    // that a batch goes first. Levels and batch are both set before ShowPage because the page
    // selects on refresh.
    slgAcademy->levels = {{511, 1}, {512, 1}, {513, 1}};
    SetSoldierQueue(kTanks, 512, 5, 10, 100);
    UIProduceFactorySlg* page = ShowPage(kTanks);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Selected(), nullptr);
    EXPECT_EQ(page->Selected()->TypeId(), 512);
    EXPECT_EQ(Highlights(*page), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(page->Create()->Style(), Face::Producing);

    // Another soldier of the same line while the batch runs: its own start face.
    ASSERT_TRUE(ui.Click("UISlgUnitItem2"));
    EXPECT_EQ(page->Selected()->TypeId(), 513);
    EXPECT_EQ(Highlights(*page), (std::vector<bool>{false, false, true}));
    // The face follows the selected soldier, not the building: Producing belongs to 512 alone.
    EXPECT_EQ(page->Create()->Style(), Face::StartProduce);
}

TEST_F(UIProduceFactorySlgTest, WithoutABatchTheLastUnlockedSoldierIsSelected) {
    // 504 is listed at level 0, which does not count as unlocked, so the last unlocked soldier is
    // 502.
    slgAcademy->levels = {{501, 1}, {502, 1}, {504, 0}};
    UIProduceFactorySlg* page = ShowPage(kInfantry);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->List()->Items().size(), 5u);
    EXPECT_EQ(page->Selected()->TypeId(), 502);
    EXPECT_EQ(page->Create()->Style(), Face::StartProduce);
    EXPECT_FALSE(page->List()->Items()[1]->_gray->IsGray());
    EXPECT_TRUE(page->List()->Items()[2]->_gray->IsGray()) << "not researched";
    EXPECT_EQ(page->List()->Items()[0]->_txtCnt->text(), "12");
    EXPECT_EQ(page->List()->Items()[0]->_txtName->text(), "Rifle") << "localized once";
    // The 2 shown is not the academy level set above, which is 1 for 502.
    EXPECT_EQ(page->List()->Items()[1]->_txtLevel->text(), "Lv.2");
}

TEST_F(UIProduceFactorySlgTest, WithNothingUnlockedTheFirstSoldierShowsTheLockFace) {
    UIProduceFactorySlg* page = ShowPage(kInfantry);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Selected()->TypeId(), 501);
    ASSERT_EQ(page->Create()->Style(), Face::Lock);
    // The tip names the camp, not the infantry building whose page is open.
    EXPECT_EQ(page->Create()->txtUnlocktip->text(), "Rifle needs " + Building(kCamp)->Name());
}

TEST_F(UIProduceFactorySlgTest, ABuildingThatTrainsNoSoldierHidesThePanel) {
    UIProduceFactorySlg* page = ShowPage(kCamp);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Selected(), nullptr);
    EXPECT_EQ(page->Create()->Style(), Face::None);
    EXPECT_FALSE(page->Create()->GameObject().ActiveSelf());
}

TEST_F(UIProduceFactorySlgTest, PromoteRefusesWhileABatchExistsAndElseOpensThePromotion) {
    slgAcademy->levels = {{501, 1}, {502, 1}};
    // An unlocked 502 at level 2 gives the owned 501 something better to be promoted to.
    slgAcademy->datas[26] = {Research(502, 2, 1)};
    SetSoldierQueue(kInfantry, 502, 5, 10, 100);
    UIProduceFactorySlg* page = ShowPage(kInfantry);
    ASSERT_NE(page, nullptr);
    UISlgUnitItem* rifle = page->List()->Items()[0];
    ASSERT_TRUE(rifle->_btnInfo->GameObject().ActiveSelf()) << "12 owned and a better level unlocked";
    EXPECT_FALSE(page->List()->Items()[1]->_btnInfo->GameObject().ActiveSelf()) << "none owned";
    // The cell is part of the path because other cells have a _btnInfo too.
    ASSERT_TRUE(ui.Click("UISlgUnitItem0/_btnInfo"));
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "--建造队列建造中或者有联队兵未领取");
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::IDLE));
    Run(0.2);
    EXPECT_TRUE(mgr->Get<UIPromote>() == nullptr || !mgr->Get<UIPromote>()->IsShow());

    // Only the record changes and no event is fired, so the click passes only if the refusal looks
    // at the queue when it is tapped.
    Building(kInfantry)->ServerData()->soldierQueue = nullptr;
    ASSERT_TRUE(ui.Click("UISlgUnitItem0/_btnInfo"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIPromote>() && mgr->Get<UIPromote>()->IsShow(); }));
    UIPromote* promote = mgr->Get<UIPromote>();
    // The whole owned stock of 501 is preselected.
    EXPECT_EQ(promote->CntSelect(), 12);
    EXPECT_EQ(promote->goCurItem->Data(), SlgUnitMgr::Instance()->GetUnitDataByConfigType(501));
    EXPECT_EQ(promote->goMaxItem->Data()->TypeId(), 502);
    EXPECT_EQ(promote->txtName2->text(), "Veteran");
    ASSERT_TRUE(ui.Click("btnPromote"));
    ASSERT_TRUE(WaitSent("game.slgSoldierAddQueue", 1));
    // The queue entry holds target type, count and source type: 12 of 501 become 502.
    EXPECT_EQ(net.Body("game.slgSoldierAddQueue"), R"({"building_id":30,"queue":[[502,12,501]]})");
}

TEST_F(UIProduceFactorySlgTest, OnlyABatchOfThisBuildingMovesTheSelection) {
    slgAcademy->levels = {{501, 1}, {502, 1}, {511, 1}};
    UIProduceFactorySlg* page = ShowPage(kInfantry);
    ASSERT_NE(page, nullptr);
    // Without this tap 502, the last unlocked, would already be selected and the event below could
    // not be seen to move anything.
    ASSERT_TRUE(ui.Click("UISlgUnitItem0"));
    ASSERT_EQ(page->Selected()->TypeId(), 501);
    SetSoldierQueue(kTanks, 511, 5, 30, 20);
    SetSoldierQueue(kInfantry, 502, 5, 30, 20);
    // Both batches are already set, so the two events differ only in the building they name.
    CEventManager::FireEvent(EventSender(), CEvent::SlgSoldierProduceOver{Building(kTanks)});
    EXPECT_EQ(page->Selected()->TypeId(), 501) << "another building's batch";
    EXPECT_EQ(page->Create()->Style(), Face::StartProduce);
    CEventManager::FireEvent(EventSender(), CEvent::SlgSoldierProduceOver{Building(kInfantry)});
    EXPECT_EQ(page->Selected()->TypeId(), 502);
    EXPECT_EQ(page->Create()->Style(), Face::ProduceOver);

    // Receiving it: the push takes the batch away and raises the stock, and the page selects again.
    ASSERT_TRUE(ui.Click("btnReceive"));
    ASSERT_TRUE(net.Pump([&] { return page->Create()->Style() == Face::StartProduce; }));
    EXPECT_EQ(page->Selected()->TypeId(), 502);
    // The first cell's stock comes from the push; before it the fixture's figure is 12.
    EXPECT_EQ(page->List()->Items()[0]->_txtCnt->text(), "40");
}

TEST_F(UIProduceFactorySlgTest, TheTipOpensTheDetailOfThePagesBuilding) {
    UIProduceFactorySlg* page = ShowPage(kTanks);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Click("btnTip"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UISlgUnitDetail>() && mgr->Get<UISlgUnitDetail>()->IsShow(); }));
    // Three cells are the tank line; the infantry page has five, so the building really was passed
    // on.
    EXPECT_EQ(mgr->Get<UISlgUnitDetail>()->Items().size(), 3u);
}

TEST_F(UIProduceFactorySlgTest, TheDetailFillsItsBarsAgainstTheTablesLargestValues) {
    slgAcademy->levels = {{511, 1}, {512, 1}, {513, 1}};
    UISlgUnitDetail* dlg = OpenDetail(kTanks);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->SelectedItem(), nullptr);
    EXPECT_EQ(dlg->SelectedItem()->Data()->TypeId(), 513) << "the last unlocked";
    ASSERT_NE(dlg->bars[0], nullptr);
    EXPECT_EQ(dlg->bars[0]->_count->text(), "30/30") << "the strongest soldier's power";
    EXPECT_FLOAT_EQ(dlg->bars[0]->_fill->fillAmount(), 1.0f);
    EXPECT_FALSE(dlg->SelectedItem()->_btnInfo->GameObject().ActiveSelf());

    ASSERT_TRUE(ui.Click("UISlgUnitItem0"));
    EXPECT_EQ(dlg->SelectedItem()->Data()->TypeId(), 511);
    EXPECT_FALSE(dlg->Items()[2]->_imgSelect->GameObject().ActiveSelf());
    EXPECT_EQ(dlg->bars[0]->_count->text(), "4/30");
    // The largest value is taken over the whole soldier table, not the building's own line, so a
    // tank bar can stand at 0 of 10.
    EXPECT_EQ(dlg->bars[1]->_count->text(), "0/10") << "attack against the infantry's 10";
    EXPECT_EQ(dlg->bars[3]->_count->text(), "0/50") << "hit points";
}

TEST_F(UIProduceFactorySlgTest, WithNothingUnlockedTheDetailSelectsTheFirstCell) {
    // No levels are set, and a locked soldier still fills the bars: 501 holds the table's largest
    // value in the four checked below.
    UISlgUnitDetail* dlg = OpenDetail(kInfantry);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->SelectedItem(), nullptr);
    EXPECT_EQ(dlg->SelectedItem()->Data()->TypeId(), 501);
    EXPECT_EQ(dlg->bars[1]->_count->text(), "10/10");
    EXPECT_EQ(dlg->bars[2]->_count->text(), "4/4");
    EXPECT_EQ(dlg->bars[4]->_count->text(), "2/2");
    EXPECT_EQ(dlg->bars[5]->_count->text(), "7/7");
}

TEST_F(UIProduceFactorySlgTest, ABarWithATableLargestOfZeroStaysEmpty) {
    UISlgUnitDetail* dlg = OpenDetail(kCamp);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Items().empty()) << "a building that trains no soldier";
    EXPECT_EQ(dlg->SelectedItem(), nullptr);
    ASSERT_NE(dlg->bars[0], nullptr);
    // 5 divided by 0 would give an infinite fill, so a largest of zero is a case of its own: no
    // fill, but both numbers still in the text.
    dlg->bars[0]->SetValue(5, 0);
    EXPECT_FLOAT_EQ(dlg->bars[0]->_fill->fillAmount(), 0.0f);
    EXPECT_EQ(dlg->bars[0]->_count->text(), "5/0");
}

}  // namespace
}  // namespace wendle::test
