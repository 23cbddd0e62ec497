// The equipping page: its slots by the building's capacity, its list by weapon group, the equip
// refusals, the equip and unequip requests and the refresh that follows the weapon push.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "hall/weapons/UIWeaponCenterZP.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/WeaponCenterFixture.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

class UIWeaponCenterZPTest : public WeaponCenterTest {
protected:
    void SetUp() override {
        WeaponCenterTest::SetUp();
        UIContex ctx(1, {});
        ASSERT_NE(OpenCenter(&ctx), nullptr);
        page = PageAs<UIWeaponCenterZP>(1);
        ASSERT_NE(page, nullptr);
    }

    /// Slot k as "weapon id", "open" or "locked".
    std::vector<std::string> Slots() const {
        std::vector<std::string> out;
        for (const auto& slot : page->EquipItems()) {
            out.push_back(slot->Data() ? std::to_string(slot->Data()->WeaponId()) : slot->IsLock() ? "locked" : "open");
        }
        return out;
    }
    /// The list cell showing weapon `id`, scrolled into view; null when it is not listed.
    UIWeaponZPItem* Cell(int64_t id) {
        const auto& listed = page->Listed();
        for (size_t i = 0; i < listed.size(); ++i) {
            if (listed[i]->WeaponId() == id) {
                page->_svf->SkipToIndex(static_cast<int32_t>(i));
                h.Frame(kDt);
            }
        }
        for (const ScrollFillView& v : page->_svf->AllItems()) {
            auto* cell = v.As<UIWeaponZPItem>();
            if (cell && cell->Data() && cell->Data()->WeaponId() == id) {
                return cell;
            }
        }
        return nullptr;
    }
    /// The groups of the listed weapons.
    std::vector<int32_t> ListedGroups() const {
        std::vector<int32_t> out;
        for (const auto& w : page->Listed()) {
            out.push_back(w->Group());
        }
        return out;
    }
    bool SubTab(int32_t tab) { return ui.Click("UIWeaponCenterZP/goTabs/Tab" + std::to_string(tab)); }

    UIWeaponCenterZP* page = nullptr;
};

TEST_F(UIWeaponCenterZPTest, ACapacityOfThreeWithOneEquippedShowsItOpensTwoAndLocksTheRest) {
    EXPECT_EQ(weapons->GetWeaponCapacity(), 3);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1", "open", "open", "locked", "locked", "locked"}));
    EXPECT_EQ(page->EquipItems()[0]->txtAttr->text(), weapons->GetOwnedWeapon(1)->GetShowAttrStr(2));
    EXPECT_EQ(page->EquipItems()[1]->txtAttr->text(), "");
    EXPECT_EQ(page->EquipItems()[3]->txtAttr->text(), "T:system_tips_51");
    EXPECT_TRUE(page->EquipItems()[0]->weapon->goCancel->ActiveSelf()) << "an equipped card shows the cancel mark";
    page->EquipItems()[4]->OnClickLock();
    EXPECT_EQ(Tip(), "T:system_tips_52");
}

TEST_F(UIWeaponCenterZPTest, TheBuildingSubTabListsWeaponGroupTwoAndTheOthersGroupOne) {
    for (int32_t tab : {0, 1, 2, 3}) {
        ASSERT_TRUE(SubTab(tab));
        const int32_t group = tab == 3 ? 2 : 1;
        const std::vector<int32_t> listed = ListedGroups();
        ASSERT_FALSE(listed.empty()) << "sub-tab " << tab;
        EXPECT_EQ(listed, std::vector<int32_t>(listed.size(), group)) << "sub-tab " << tab;
        EXPECT_EQ(page->GetCurEquipType(), static_cast<EWeaponEquipType>(tab + 1));
    }
    EXPECT_EQ(Slots(), (std::vector<std::string>{"open", "open", "open", "locked", "locked", "locked"}))
        << "nothing is equipped in the buildings' group";
}

TEST_F(UIWeaponCenterZPTest, TheSameKindIsRefusedAndAnotherIsEquippedThenTheSlotFollowsThePushAndUnequipSendsNone) {
    ASSERT_TRUE(UIWeaponZPItem::OnClick()) << "every cell calls the page's handler";
    UIWeaponZPItem::OnClick()(weapons->GetOwnedWeapon(4));  // a 4101 like the equipped weapon 1
    EXPECT_EQ(Tip(), "T:wc_tip5");
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.equipWeapon"), 0u);

    ASSERT_NE(Cell(3), nullptr);
    Cell(3)->weapon->OnClick();
    ASSERT_TRUE(Pump([this] { return Slots()[0] == "3"; })) << "the slots follow the weapon push";
    EXPECT_EQ(Slots(), (std::vector<std::string>{"3", "1", "open", "locked", "locked", "locked"}))
        << "the group in quality order";
    EXPECT_EQ(net.Body("game.equipWeapon"), R"({"id":3,"type":1})");
    EXPECT_EQ(Tip(), "T:wc_tip6");
    EXPECT_EQ(Cell(3), nullptr) << "an equipped weapon leaves the list";

    page->EquipItems()[1]->weapon->OnClick();
    ASSERT_TRUE(Pump([this] { return net.Sent("game.equipWeapon") == 2; }));
    EXPECT_EQ(net.Body("game.equipWeapon", 1), R"({"id":1,"type":0})");
}

TEST_F(UIWeaponCenterZPTest, WithoutTheBuildingEverySlotIsLockedAndEveryEquipIsRefused) {
    CJsonDirtyPlayerData dirty;
    dirty.deleteBuildings = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{40});
    dirty.NotifyDirtyPlayerData();
    ASSERT_EQ(weapons->GetWeaponCapacity(), 0);
    ASSERT_TRUE(SubTab(1));
    EXPECT_EQ(Slots(), std::vector<std::string>(6, "locked"));
    ASSERT_NE(Cell(3), nullptr);
    Cell(3)->weapon->OnClick();
    EXPECT_EQ(Tip(), "T:wc_tip8");
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.equipWeapon"), 0u);
}

}  // namespace
}  // namespace wendle::test
