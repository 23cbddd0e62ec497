// The equipping page: its slots by the building's capacity, its list by weapon group, the equip
// refusals, the equip and unequip requests and the refresh that follows the weapon push.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "hall/weapons/UIWeaponCenterZP.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/WeaponCenterFixture.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/ListRows.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

// Drives the equipping page as a player would, on a dialog opened against the local server, and
// checks what the page shows and what it sends. SetUp opens the dialog on tab 1 and keeps a raw
// pointer to that page, which the helpers read. Presses go through the UI driver; refusals are
// then read from the tip on show, and accepted presses from the requests the server received. The
// slots change after the server's push arrives, so a test must pump the traffic before it reads
// them again.
class UIWeaponCenterZPTest : public WeaponCenterTest {
protected:
    void SetUp() override {
        // Must come first: it installs the tables, logs in and sets `weapons`, which the dialog
        // and the tests rely on.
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
            // A weapon wins over the lock state, so a filled slot reads as its id whatever IsLock
            // says.
            out.push_back(slot->Data() ? std::to_string(slot->Data()->WeaponId()) : slot->IsLock() ? "locked" : "open");
        }
        return out;
    }
    /// The list cell showing weapon `id`, the list dragged until it shows; null (a failure) when none does.
    UIWeaponZPItem* Cell(int64_t id) {
        return ScrollToRow<UIWeaponZPItem>(
            ui, page->Svf(), [id](UIWeaponZPItem& cell) { return cell.Data() && cell.Data()->WeaponId() == id; });
    }
    /// Presses the card of weapon `id`'s cell through the presser.
    void PressCell(int64_t id) {
        UIWeaponZPItem* cell = Cell(id);
        // A failed ASSERT leaves this helper alone; the calling test carries on with its next
        // line.
        ASSERT_NE(cell, nullptr) << id;
        ASSERT_TRUE(PressShown(ui, cell->weapon->btnCard->GameObject())) << id;
    }
    /// The weapons of every cell of the list, each cell dragged into view to be read.
    std::vector<int64_t> ShownWeapons() {
        return ReadRows<UIWeaponZPItem>(ui, page->Svf(), [](const UIWeaponZPItem& cell) {
            return cell.Data() ? cell.Data()->WeaponId() : int64_t{0};
        });
    }
    /// The groups of the listed weapons.
    std::vector<int32_t> ListedGroups() const {
        // Reads the page's own list, not the cells, so no dragging is needed. One entry per
        // weapon, repeats kept.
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
    // Six slots: one filled, two more within the capacity of 3, three beyond it.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1", "open", "open", "locked", "locked", "locked"}));
    EXPECT_EQ(page->EquipItems()[0]->txtAttr->text(), weapons->GetOwnedWeapon(1)->GetShowAttrStr(2));
    EXPECT_EQ(page->EquipItems()[1]->txtAttr->text(), "");
    EXPECT_EQ(page->EquipItems()[3]->txtAttr->text(), "T:system_tips_51");
    EXPECT_TRUE(page->EquipItems()[0]->weapon->goCancel->ActiveSelf()) << "an equipped card shows the cancel mark";
    ASSERT_TRUE(PressShown(ui, page->EquipItems()[4]->goLock->GameObject()));
    EXPECT_EQ(Tip(), "T:system_tips_52");
}

TEST_F(UIWeaponCenterZPTest, TheBuildingSubTabListsWeaponGroupTwoAndTheOthersGroupOne) {
    for (int32_t tab : {0, 1, 2, 3}) {
        ASSERT_TRUE(SubTab(tab));
        const int32_t group = tab == 3 ? 2 : 1;
        const std::vector<int32_t> listed = ListedGroups();
        // An empty list would match the zero-length vector below and prove nothing.
        ASSERT_FALSE(listed.empty()) << "sub-tab " << tab;
        EXPECT_EQ(listed, std::vector<int32_t>(listed.size(), group)) << "sub-tab " << tab;
        EXPECT_EQ(page->GetCurEquipType(), static_cast<EWeaponEquipType>(tab + 1));
    }
    // The loop ends on sub-tab 3, so these are the slots of group 2; the capacity of 3 still holds
    // there.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"open", "open", "open", "locked", "locked", "locked"}))
        << "nothing is equipped in the buildings' group";
}

TEST_F(UIWeaponCenterZPTest, TheSameKindIsRefusedAndAnotherIsEquippedThenTheSlotFollowsThePushAndUnequipSendsNone) {
    ASSERT_TRUE(UIWeaponZPItem::OnClick()) << "every cell calls the page's handler";
    PressCell(4);  // a 4101 like the equipped weapon 1
    EXPECT_EQ(Tip(), "T:wc_tip5");
    // Gives a wrongly sent request time to go out before the count is read.
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.equipWeapon"), 0u);

    PressCell(3);
    ASSERT_TRUE(Pump([this] { return Slots()[0] == "3"; })) << "the slots follow the weapon push";
    // Weapon 3 goes ahead of weapon 1 although it was equipped later, which moves weapon 1 to
    // index 1, the slot pressed below.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"3", "1", "open", "locked", "locked", "locked"}))
        << "the group in quality order";
    EXPECT_EQ(net.Body("game.equipWeapon"), R"({"id":3,"type":1})");
    EXPECT_EQ(Tip(), "T:wc_tip6");
    const std::vector<int64_t> shown = ShownWeapons();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 3), 0) << "an equipped weapon leaves the list";

    ASSERT_TRUE(PressShown(ui, page->EquipItems()[1]->weapon->btnCard->GameObject()));
    // The count includes the equip of weapon 3, so the unequip is the second request, at index 1.
    ASSERT_TRUE(Pump([this] { return net.Sent("game.equipWeapon") == 2; }));
    EXPECT_EQ(net.Body("game.equipWeapon", 1), R"({"id":1,"type":0})");
}

TEST_F(UIWeaponCenterZPTest, WithoutTheBuildingEverySlotIsLockedAndEveryEquipIsRefused) {
    // Deletes the building by a local data push, without the server, which takes the capacity from
    // 3 to 0.
    CJsonDirtyPlayerData dirty;
    dirty.deleteBuildings = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{40});
    dirty.NotifyDirtyPlayerData();
    ASSERT_EQ(weapons->GetWeaponCapacity(), 0);
    // Sub-tab 1 lists group 1 as well, so weapon 3 can still be found and pressed.
    ASSERT_TRUE(SubTab(1));
    EXPECT_EQ(Slots(), std::vector<std::string>(6, "locked"));
    PressCell(3);
    EXPECT_EQ(Tip(), "T:wc_tip8");
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.equipWeapon"), 0u);
}

}  // namespace
}  // namespace wendle::test
