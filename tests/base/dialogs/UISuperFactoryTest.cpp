// The super-weapon factory's dialog and its equipment page against the local server: the header's usage lines and
// counters, page switching, the chosen row with its placeholders and refusals, and the one request a change sends.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SuperUnitsFixture.h"
#include "base/dialogs/UIEquipSuperUnitItem.h"
#include "base/dialogs/UISuperFactory.h"
#include "base/dialogs/UISuperFactoryCreate.h"
#include "base/dialogs/UISuperFactoryEquip.h"
#include "base/dialogs/UISuperUnitItem.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/Util.h"

namespace wendle::test {
namespace {

class UISuperFactoryTest : public SuperUnitsTest {
protected:
    void SetUp() override {
        SuperUnitsTest::SetUp();
        UISuperFactory::RegisterClass();
        // Gives the two usage labels plain texts, so the header is compared without the "T:"
        // prefix that other keys carry in these tests.
        texts.texts = {{"sp_tips1", "sp_tips1"}, {"sp_tips2", "sp_tips2"}};
    }

    // Opens the dialog with the factory as its context, the same way the dialog's production page
    // gets its building.
    UISuperFactory* OpenFactory() {
        return Open<UISuperFactory>(std::make_shared<UIContex>(0, std::any(Building(kFactory))));
    }
    // Replaces the factory's queue with a single level 1 entry that starts now. Nothing is fired,
    // so a test that wants it in the header calls this before OpenFactory().
    static void SetQueue(int32_t type, int32_t number) {
        auto record = Building(kFactory)->ServerData();
        auto list = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
        auto slot = std::make_shared<CJsonBuildingUnitData>();
        slot->type = type;
        slot->lev = 1;
        slot->number = number;
        list->push_back(slot);
        record->buildingUnitList = list;
        record->start_produce_time = kServerTime;
    }
    // Looks at the whole hierarchy, so a page under a hidden parent counts as hidden even if its
    // own flag is set.
    static bool Shown(eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    // Collects the first text of every recorded "message" dialog. These are kept apart from the
    // popup tips that PopupMessages() returns, so a test can tell which way a refusal was shown.
    std::vector<std::string> DialogMessages() const {
        std::vector<std::string> out;
        for (const auto& call : dialogs->Of("message")) {
            out.push_back(call.texts.at(0));
        }
        return out;
    }
};

TEST_F(UISuperFactoryTest, TheHeaderShowsTheUsageWithAFullWidthColonAndTheCountersFollowTheWallet) {
    SetQueue(701, 9);  // with the 3 owned, 12 of the 30 places
    UISuperFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    // The three escaped bytes are the UTF-8 form of the full-width colon U+FF1A. The colon belongs
    // inside the colour tag and the numbers outside it.
    EXPECT_EQ(dlg->txtStoreCnt->text(), "<color=#1887AD>sp_tips1\xEF\xBC\x9A</color>12/30");
    EXPECT_EQ(dlg->txtEquipCnt->text(), "<color=#1887AD>sp_tips2\xEF\xBC\x9A</color>0/2");
    // The expected texts go through the same short number format as the dialog, so these lines
    // check the amounts and not the format.
    EXPECT_EQ(dlg->txtMetalCnt->text(), Util::NumberShort(5000));
    EXPECT_EQ(dlg->txtOilCnt->text(), Util::NumberShort(4000));
    EXPECT_EQ(dlg->txtUCnt->text(), Util::NumberShort(300));
    EXPECT_EQ(dlg->txtR6Cnt->text(), Util::NumberShort(200));

    // A batch queued on the production page is charged at once, and the header follows in the same call.
    CEventManager::FireEvent(EventSender(), CEvent::MultiCreateConfirm(Building(kFactory)->GetCanProduceUnits()[0], 3));
    // 5000 - 3 * 100 = 4700, read with no frame run in between; a header that waited for the next
    // frame or for the server would fail here.
    EXPECT_EQ(dlg->txtMetalCnt->text(), Util::NumberShort(4700));
}

TEST_F(UISuperFactoryTest, TabsSwitchThePagesWithoutAReopenAndOnlyAChangeSendsTheSelectionOnce) {
    UISuperFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    // The production page is the one shown on opening; the equipment page has index 1.
    EXPECT_TRUE(Shown(dlg->goCreate));
    EXPECT_FALSE(Shown(dlg->goEquip));
    ASSERT_TRUE(ui.Click("btnEquip"));
    EXPECT_FALSE(Shown(dlg->goCreate));
    EXPECT_TRUE(Shown(dlg->goEquip));
    EXPECT_EQ(dlg->SelectTabIndex(), 1);
    EXPECT_TRUE(dlg->btnEquip->FindChild("imgSelect")->ActiveSelf());
    EXPECT_FALSE(dlg->btnCreate->FindChild("imgSelect")->ActiveSelf());
    ASSERT_TRUE(ui.Click("btnCreate"));
    EXPECT_TRUE(Shown(dlg->goCreate));
    // Gives a wrongly sent request time to go out before the count is checked. Looking at the
    // equipment page and leaving it unchanged must send nothing.
    Settle();
    EXPECT_EQ(net.Sent("game.setSuperWeaponBattleCarry"), 0u);

    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(ui.Click("EquipUnitItem0"));  // one 701 chosen
    ASSERT_TRUE(ui.Click("btnCreate"));
    // The choice is not sent on the click that makes it but on leaving the equipment page, as a
    // map from unit type to count.
    ASSERT_TRUE(WaitSent("game.setSuperWeaponBattleCarry", 1));
    EXPECT_NE(net.Body("game.setSuperWeaponBattleCarry").find(R"("701":1)"), std::string::npos)
        << net.Body("game.setSuperWeaponBattleCarry");
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(ui.Click("btnCreate"));
    Settle();
    // The second visit changes nothing, so the total stays at 1 even though the selection is not
    // empty.
    EXPECT_EQ(net.Sent("game.setSuperWeaponBattleCarry"), 1u);
}

TEST_F(UISuperFactoryTest, TheAutoFillButtonTellsThatAutoFillIsOffAndSaysNothingWhileItIsOn) {
    ASSERT_NE(OpenFactory(), nullptr);
    ASSERT_TRUE(ui.Click("btnEquip"));
    ASSERT_TRUE(ui.Click("_btnAutoFill"));
    EXPECT_TRUE(PopupMessages().empty()) << "the scenario's carry variable is 1: auto-fill is on";

    // This is the player's own variable record, not a copy made for the test, so setting its value
    // to 0 below is what the page finds when it is shown again.
    const std::shared_ptr<CJsonVar> carry =
        SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SuperWeaponMgr::kCarryVar);
    ASSERT_NE(carry, nullptr);
    carry->value = 0;
    ASSERT_TRUE(ui.Click("btnCreate"));
    ASSERT_TRUE(ui.Click("btnEquip"));  // the page reads the state again when it is shown
    ASSERT_TRUE(ui.Click("_btnAutoFill"));
    const auto messages = PopupMessages();
    // The earlier click with auto-fill on added no message, so this single one belongs to the
    // second click.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "T:sp_tips16");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::IDLE);
}

TEST_F(UISuperFactoryTest, TheChosenRowKeepsTwoPlaceholdersAndCountsASecondUnitOfAType) {
    UISuperFactory* dlg = OpenFactory();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnEquip"));
    UISuperFactoryEquip* page = dlg->goEquip;
    ASSERT_NE(page, nullptr);
    // With nothing chosen the row holds no unit cell, only the two placeholders.
    EXPECT_TRUE(page->EquipList().empty());
    EXPECT_EQ(page->EquipAddList().size(), 2u);
    ASSERT_GE(page->UnitItems().size(), 2u);
    EXPECT_EQ(page->UnitItems()[0]->txtCnt->text(), "3");

    ASSERT_TRUE(ui.Click("EquipUnitItem0"));
    ASSERT_TRUE(ui.Click("EquipUnitItem0"));
    // Two clicks on one type give one cell with a count of 2, not two cells. The size is asserted
    // first because the next lines index into the list.
    ASSERT_EQ(page->EquipList().size(), 1u);
    EXPECT_EQ(page->EquipList()[0]->EquipType(), 701);
    EXPECT_EQ(page->EquipList()[0]->EquipCnt(), 2);
    EXPECT_EQ(page->EquipList()[0]->_txtCnt->text(), "2");
    // The placeholders do not shrink with the choice; two remain even with both carry places
    // taken.
    EXPECT_EQ(page->EquipAddList().size(), 2u);
    // The unit cell shows what is left to choose: 3 owned - 2 chosen = 1.
    EXPECT_EQ(page->UnitItems()[0]->txtCnt->text(), "1");
    EXPECT_EQ(dlg->txtEquipCnt->text(), "<color=#1887AD>sp_tips2\xEF\xBC\x9A</color>2/2");

    // The carry places are full: the manager refuses a third.
    ASSERT_TRUE(ui.Click("EquipUnitItem0"));
    // One 701 is still left, so the carry limit alone refuses this click. The refusal comes as a
    // message dialog, unlike the popup for a unit that is not owned.
    EXPECT_EQ(DialogMessages(), std::vector<std::string>{"T:sp_tips22"});
    EXPECT_EQ(page->EquipList()[0]->EquipCnt(), 2);

    // None of 702 is owned.
    ASSERT_TRUE(ui.Click("EquipUnitItem1"));
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "T:sp_tips17");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::ERROR);

    // Taking one off through the chosen cell.
    ASSERT_TRUE(ui.Click("UIEquipSuperUnitItem0/_btnCancel"));
    ASSERT_EQ(page->EquipList().size(), 1u);
    // The cell stays in the row because one unit remains; a single click on cancel takes off one
    // and not the whole type.
    EXPECT_EQ(page->EquipList()[0]->EquipCnt(), 1);
}

}  // namespace
}  // namespace wendle::test
