// The research list and its cells against the local server: the order of the states, the star tiers, the
// condition rows and colours, the upgrade's refusals in order, the purchase before a short upgrade, finishing at
// once, cancelling, the help button and the folding of redraws.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "app/Global.h"
#include "base/dialogs/ResearchUiFixture.h"
#include "base/dialogs/UIUnitResearch.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

class UIUnitResearchTest : public ResearchUiTest {
protected:
    void SetUp() override {
        ResearchUiTest::SetUp();
        UIUnitResearch::RegisterClass();
        UIPopupBuyResource::RegisterClass();
        for (int i = 0; i < UIUnitResearchItem::kStarSprites; ++i) {
            stars[static_cast<size_t>(i)] = std::make_shared<eng::Sprite>();
            stars[static_cast<size_t>(i)]->name = "star" + std::to_string(i);
        }
        texts.texts = {{"system_tips_47", "Stop {0} of {1}?"}, {"upgrading_action_label", "upgrading"}};
    }

    UIUnitResearch* OpenList(std::shared_ptr<BuildingData> building) {
        dlg = Open<UIUnitResearch>(std::make_shared<UIContex>(0, std::any(std::move(building))));
        if (dlg && dlg->List()) {
            // The made-up layout's viewport is one row high and masks the rest: the cells are pressed unmasked.
            if (auto* mask = dlg->List()->ScrollView->Viewport()->GameObject().GetComponent<eng::RectMask2D>()) {
                mask->SetEnabled(false);
            }
        }
        return dlg;
    }
    UIUnitResearch* OpenLab() { return OpenList(Building(kLab)); }

    std::vector<int32_t> Ids() const {
        std::vector<int32_t> out;
        for (const auto& d : dlg->Datas()) {
            out.push_back(d->TypeID());
        }
        return out;
    }
    /// The cell of research `id`, scrolled to the top of the list and filled with the star pictures; with its
    /// path in `path`.
    UIUnitResearchItem* Cell(int32_t id, std::string* path = nullptr) {
        const std::vector<int32_t> ids = Ids();
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end()) {
            return nullptr;
        }
        const auto i = static_cast<int32_t>(at - ids.begin());
        ScrollViewFiller& svf = *dlg->List();
        svf.ScrollView->content()->SetLocalPosition({0, (svf.CellSize + svf.CellSpace) * static_cast<float>(i), 0});
        svf.RefreshItems(true);
        for (const ScrollFillView& v : svf.ActiveItems) {
            auto* cell = v.As<UIUnitResearchItem>();
            if (cell && cell->Data() && cell->Data()->TypeID() == id) {
                if (path) {
                    *path = v.GameObject()->name();
                }
                if (cell->sprStars[0] != stars[0]) {
                    cell->sprStars = stars;
                    v->SetFillParam(AnyRef(cell->Data()), i);
                }
                return cell;
            }
        }
        return nullptr;
    }
    /// Presses `button` of research `id`'s cell.
    bool Press(int32_t id, const std::string& button) {
        std::string path;
        if (!Cell(id, &path)) {
            ADD_FAILURE() << "no cell of " << id;
            return false;
        }
        return ui.Click(path + "/" + button);
    }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    static bool Red(const eng::Text* t) { return t && t->color().r == 1 && t->color().g == 0; }
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs->Of("tips")) {
            out.push_back(c.texts.at(0));
        }
        return out;
    }
    bool WaitSent(const char* command, size_t n) {
        return net.Pump([&] { return net.Sent(command) >= n; });
    }
    /// The confirmation on show, waited for (bounded); null when none comes.
    UIPopupDialog* Confirmation() {
        const auto shown = [&]() -> UIPopupDialog* {
            UIPopupDialog* d = mgr->Get<UIPopupDialog>();
            return d && d->IsShow() ? d : nullptr;
        };
        Until([&] { return shown() != nullptr; });
        return shown();
    }

    std::array<eng::SpritePtr, UIUnitResearchItem::kStarSprites> stars;
    UIUnitResearch* dlg = nullptr;
};

TEST_F(UIUnitResearchTest, TheListRunsThroughTheStateBandsThenTheUnitIds) {
    ASSERT_NE(OpenLab(), nullptr);
    // running, unlockable, upgradable (two, by id), not upgradable, locked (two, by id), at the top level
    EXPECT_EQ(Ids(), (std::vector<int32_t>{316, 315, 311, 314, 313, 312, 317, 310}));
    EXPECT_EQ(dlg->txtTitle->text(), Building(kLab)->GetSelfNameLv());

    // Once the running research ends, it sorts among the upgradable ones.
    StopRunning();
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    ASSERT_TRUE(Until([&] { return Ids().front() != 316; }));
    EXPECT_EQ(Ids(), (std::vector<int32_t>{315, 311, 314, 316, 313, 312, 317, 310}));
}

TEST_F(UIUnitResearchTest, StarsTurnIntoTheNextTierOneByOne) {
    ASSERT_NE(OpenLab(), nullptr);
    EXPECT_EQ(UIUnitResearchItem::StarsOf(0).tier, 1);
    struct Case {
        int32_t level;
        int tier, filled;  // the star of `tier` on the first `filled` images, the tier below on the others
    };
    const Case cases[] = {{10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}, {30, 3, 10}, {3, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Owned(310)->ServerData()->level = c.level;  // past its two levels: no star is shown beyond them
        UIUnitResearchItem* cell = Cell(310);
        ASSERT_NE(cell, nullptr);
        int shown = 0;
        for (int i = 0; i < UIUnitResearchItem::kStarCount; ++i) {
            eng::Image* star = cell->imgStars[static_cast<size_t>(i)].get();
            ASSERT_NE(star, nullptr);
            shown += Shown(star);
            EXPECT_EQ(star->sprite(), stars[static_cast<size_t>(i < c.filled ? c.tier : c.tier - 1)]) << i;
        }
        EXPECT_EQ(shown, 2);
        cell->sprStars = {};  // the next case fills again
    }
}

TEST_F(UIUnitResearchTest, ConditionRowsShowOnlyToUnlockAndColourWhatIsMissing) {
    ASSERT_NE(OpenLab(), nullptr);
    UIUnitResearchItem* cell = Cell(315);  // needs research 313 at 1, which the player has
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->goCondUnit.get()));
    EXPECT_EQ(cell->txtUnitLv->text(), "Lv.1");
    EXPECT_FALSE(Red(cell->txtUnitLv.get()));
    EXPECT_FALSE(Shown(cell->goCondProp.get()));
    EXPECT_TRUE(Shown(cell->btnUnlock.get()));
    EXPECT_TRUE(Shown(cell->goR88.get()));
    EXPECT_EQ(cell->txtR88Cnt->text(), "1");  // one item 10002 needed, none owned

    cell = Cell(312);  // needs research 318, which the player lacks
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->goCondUnit.get()));
    EXPECT_TRUE(Red(cell->txtUnitLv.get()));

    cell = Cell(317);  // needs card 999, which the player lacks
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->goCondProp.get()));
    EXPECT_EQ(cell->txtPropCnt->text(), "1");
    EXPECT_TRUE(Red(cell->txtPropCnt.get()));

    // From level 1 on both rows are hidden, though the row of 311 names a prior research too.
    cell = Cell(311);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Shown(cell->goCondUnit.get()));
    EXPECT_FALSE(Shown(cell->goCondProp.get()));
    EXPECT_TRUE(Shown(cell->btnUpgrade.get()));
    EXPECT_FALSE(Shown(cell->btnUnlock.get()));
    EXPECT_TRUE(Shown(cell->goR1.get()));
    EXPECT_FALSE(Shown(cell->goR2.get()));
    EXPECT_FALSE(Shown(cell->goR88.get()));
    EXPECT_EQ(cell->txtBuildLv->text(), "Lv.2");
    EXPECT_FALSE(Red(cell->txtBuildLv.get()));

    cell = Cell(313);  // its step needs the lab at 5; the lab is at 2
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txtBuildLv->text(), "Lv.5");
    EXPECT_TRUE(Red(cell->txtBuildLv.get()));

    // At the top level: neither the info block nor the running block.
    cell = Cell(310);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Shown(cell->goInfo.get()));
    EXPECT_FALSE(Shown(cell->goResearching.get()));
}

TEST_F(UIUnitResearchTest, AnUnownedConditionBuildingCountsAsLevelOne) {
    ASSERT_EQ(BuildingMgr::Instance()->GetBuildingData(kDefenceLab), nullptr);
    ASSERT_NE(OpenList(BuildingMgr::Instance()->GetOnceBuildingData(kDefenceLab)), nullptr);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{320, 321}));
    UIUnitResearchItem* cell = Cell(320);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txtBuildLv->text(), "Lv.1");
    EXPECT_FALSE(Red(cell->txtBuildLv.get()));
    cell = Cell(321);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txtBuildLv->text(), "Lv.2");
    EXPECT_TRUE(Red(cell->txtBuildLv.get()));
}

TEST_F(UIUnitResearchTest, TheUpgradeRefusesInOrderAndSendsNothing) {
    ASSERT_NE(OpenLab(), nullptr);
    ASSERT_TRUE(Press(311, "btnUpgrade"));  // the lab runs 316
    ASSERT_TRUE(Press(313, "btnUpgrade"));  // busy first, though its building condition fails too
    StopRunning();
    ASSERT_TRUE(Press(313, "btnUpgrade"));  // the lab is below 5
    ASSERT_TRUE(Press(312, "btnUnlock"));   // research 318 missing
    ASSERT_TRUE(Press(317, "btnUnlock"));   // card 999 missing
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T:unlock_is_busy_tip", "T:unlock_is_busy_tip", "T:unlock_unit_tip1",
                                                "T:enable_unlock_txt2", "T:unlock_card_err_no"}));
    ASSERT_TRUE(Press(315, "btnUnlock"));  // item 10002 missing
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "T:not_enough_silicon_2");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::ERROR);
    Run(0.3);
    EXPECT_EQ(net.Sent("game.upgradeAcademy"), 0u);
}

TEST_F(UIUnitResearchTest, AnUpgradeSendsAtOnceOrAfterATruePurchaseAndThePushRedraws) {
    ASSERT_NE(OpenLab(), nullptr);
    StopRunning();
    // 5,100 r1 of 5,000: the purchase pop-up, and nothing sent until it buys.
    ASSERT_TRUE(Press(314, "btnUpgrade"));
    ASSERT_TRUE(Until([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }));
    UIPopupBuyResource* buy = UIPopupBuyResource::Instance();
    EXPECT_EQ(buy->_r1, 100);
    ASSERT_TRUE(ui.Click(buy->GameObject().name() + "/btnClose"));
    Run(0.3);
    EXPECT_EQ(net.Sent("game.upgradeAcademy"), 0u) << "closing the pop-up buys nothing";
    ASSERT_TRUE(Press(314, "btnUpgrade"));
    ASSERT_TRUE(Until([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }));
    ASSERT_TRUE(ui.Click("btnBuy"));
    ASSERT_TRUE(WaitSent("game.upgradeAcademy", 1));
    EXPECT_EQ(net.Body("game.upgradeAcademy"), R"({"Type":314})");
    ASSERT_TRUE(net.Answered("game.upgradeAcademy")) << "a second upgrade while the first waits would be dropped";

    // Enough means: sent at once; the server's second answer pushes 311 running and the list redraws with it first.
    const int32_t before = dlg->Refreshes();
    ASSERT_TRUE(Press(311, "btnUpgrade"));
    ASSERT_TRUE(WaitSent("game.upgradeAcademy", 2));
    EXPECT_EQ(net.Body("game.upgradeAcademy", 1), R"({"Type":311})");
    ASSERT_TRUE(net.Pump([&] { return Ids().front() == 311; }));
    EXPECT_GT(dlg->Refreshes(), before);
    UIUnitResearchItem* cell = Cell(311);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->goResearching.get()));
    EXPECT_FALSE(Shown(cell->goInfo.get()));
    EXPECT_TRUE(cell->Ticking());
}

TEST_F(UIUnitResearchTest, TheRunningCellCountsDownInWholePercentsAndFinishesForCredits) {
    ASSERT_NE(OpenLab(), nullptr);
    UIUnitResearchItem* cell = Cell(316);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->txtTips.get()));
    EXPECT_EQ(cell->txtTips->text(), "T:upgrading_txt");
    EXPECT_FLOAT_EQ(cell->sliderPec->value(), 0.5f);  // 30 s of 60
    EXPECT_EQ(cell->txtRemainTime->text(), Utility::ToAllDayHourMin(30));
    EXPECT_EQ(cell->txtDoneFee->text(), std::to_string(Global::TimeToCredits(30)));
    Utility::SetServerTime(kServerTime + 11);
    Run(0.6);
    EXPECT_FLOAT_EQ(cell->sliderPec->value(), 0.68f);  // 41 of 60 is 68.3 %: whole percents

    // Without the credits: the buy-credits dialog, nothing sent.
    Player().SetCredits(0);
    Player().SetCredits2(0);
    ASSERT_TRUE(Press(316, "btnDone"));
    ASSERT_NE(Confirmation(), nullptr);
    Run(0.3);
    EXPECT_EQ(net.Sent("game.completedUpgradeAcademy"), 0u);
    Confirmation()->Close();
    h.RunFrames(2);

    Player().SetCredits(120);
    ASSERT_TRUE(Press(316, "btnDone"));
    ASSERT_TRUE(WaitSent("game.completedUpgradeAcademy", 1));
    EXPECT_EQ(net.Body("game.completedUpgradeAcademy"), R"({"Type":316})");
    // The push ends the step: the cell's countdown stops on its next tick.
    ASSERT_TRUE(net.Pump([&] { return Owned(316)->Level() == 2; }));
    Run(0.6);
    EXPECT_FALSE(cell->Ticking());
}

TEST_F(UIUnitResearchTest, CancelAsksAndOnlyAButtonSends) {
    ASSERT_NE(OpenLab(), nullptr);
    ASSERT_TRUE(Press(316, "btnCancel"));
    UIPopupDialog* ask = Confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->txtDesc->text(), "Stop upgrading of T:unit16_name?");
    ask->Close();  // no button
    Run(0.3);
    EXPECT_EQ(net.Sent("game.cancelUpgradeAcademy"), 0u);

    ASSERT_TRUE(Press(316, "btnCancel"));
    ASSERT_NE(Confirmation(), nullptr);
    ASSERT_TRUE(ui.Click("btn0"));
    ASSERT_TRUE(WaitSent("game.cancelUpgradeAcademy", 1));
    EXPECT_EQ(net.Body("game.cancelUpgradeAcademy"), R"({"Type":316})");
}

TEST_F(UIUnitResearchTest, HelpShowsOnlyInAnAllianceWithoutAnOpenResearchRequest) {
    ASSERT_NE(OpenLab(), nullptr);
    UIUnitResearchItem* cell = Cell(316);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Shown(cell->btnHelp.get())) << "no alliance";

    Player().PlayerData->base2->union_id = 77;
    auto alliance = std::make_shared<CJsonAllianceInfo>();
    alliance->union_id = 77;
    AllianceMgr::Instance()->InitPlayerAllianceInfo(alliance);
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    h.RunFrames(2);
    cell = Cell(316);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shown(cell->btnHelp.get()));
    ASSERT_TRUE(Press(316, "btnHelp"));
    ASSERT_TRUE(WaitSent("game.requestForHelp", 1));
    const std::string body = net.Body("game.requestForHelp");
    EXPECT_NE(body.find(R"("help_type":4)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("entity_id":316)"), std::string::npos) << body;

    // The player's research request is open now; the reply's help event redraws without the button.
    auto help = std::make_shared<AllianceHelpData>();
    help->player_id = Player().PlayerId();
    help->help_type = UIUnitResearchItem::kHelpTech;
    alliance->Helps.InsertOrAssign("h1", help);
    const int32_t before = dlg->Refreshes();
    ASSERT_TRUE(net.Pump([&] { return dlg->Refreshes() > before; }));
    cell = Cell(316);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Shown(cell->btnHelp.get()));
}

TEST_F(UIUnitResearchTest, SeveralRedrawEventsInOneFrameMakeOneRedraw) {
    ASSERT_NE(OpenLab(), nullptr);
    const int32_t before = dlg->Refreshes();
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    CEvent::AllianceHelp send;
    send.type = CEvent::AllianceHelp::eType::Send;
    CEventManager::FireEvent(EventSender(), send);
    CEventManager::FireEvent(EventSender(), CEvent::BuildingUpdate{kLab, kLabKind});
    CEvent::AllianceHelp other;
    other.type = CEvent::AllianceHelp::eType::Ntf;
    CEventManager::FireEvent(EventSender(), other);
    h.RunFrames(3);
    EXPECT_EQ(dlg->Refreshes(), before + 1);
    CEventManager::FireEvent(EventSender(), other);  // another kind of help event redraws nothing
    h.RunFrames(3);
    EXPECT_EQ(dlg->Refreshes(), before + 1);
}

}  // namespace
}  // namespace wendle::test
