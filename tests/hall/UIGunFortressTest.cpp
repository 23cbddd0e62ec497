// The bunker garrison dialog: the eighteen slots against the capacity and the units, the slot clicks
// (the lock tip, the leave request and the refresh its update brings) and the updates of other buildings.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/units/UnitData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/BuildingPopupsFixture.h"
#include "hall/UIGunFortress.h"
#include "hall/UIUnitFTItem.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Fixture that opens the dialog, gives its slots distinct names so that clicks can address them by
// path, and reads the slots back as strings to compare in one go.
class UIGunFortressTest : public BuildingPopupsTest {
protected:
    /// Opens the dialog by name with `buildingId` (0: a context without a building) and names its slots.
    UIGunFortress* OpenWith(int64_t buildingId) {
        auto ctx = std::make_shared<UIContex>();
        // Without a building the context holds the int 0, not an empty any, so the dialog has to
        // cope with a value of another type.
        ctx->customContex = buildingId != 0 ? std::any(Building(buildingId)) : std::any(0);
        mgr->OpenUI("UIGunFortress", ctx);
        Until([this] { return Dlg() && Dlg()->IsShow(); });
        // The names are given on every opening, since ClickSlot finds a slot only by the name set
        // here.
        if (UIGunFortress* dlg = Dlg()) {
            LayOut(*dlg);
        }
        return Dlg();
    }
    UIGunFortress* Dlg() { return mgr->Get<UIGunFortress>(); }

    /// Names each slot by its number ("Slot1".."Slot18").
    static void LayOut(UIGunFortress& dlg) {
        // Names count from 1 while `_items` counts from 0: ClickSlot(6) presses `_items[5]`.
        for (size_t i = 0; i < dlg._items.size(); ++i) {
            dlg._items[i]->GameObject().SetName("Slot" + std::to_string(i + 1));
        }
    }
    bool ClickSlot(int n) { return ui.Click("UIGunFortress/goSlots/Slot" + std::to_string(n) + "/btnBg"); }

    /// Each slot as its unit id, "open" or "locked".
    static std::vector<std::string> Slots(const UIGunFortress& dlg) {
        std::vector<std::string> out;
        // Besides collecting the states, the loop checks that each slot's marks agree with its
        // data, so every comparison made through Slots covers the send-out mark and the lock too.
        // A unit id takes precedence over the lock in the result.
        for (const UIUnitFTItem* slot : dlg._items) {
            const bool cancel = slot->goCancel->ActiveSelf(), lock = slot->goLock->ActiveSelf();
            EXPECT_EQ(cancel, slot->UnitId() > 0) << "the send-out mark of an occupied slot";
            EXPECT_EQ(lock, slot->Locked());
            if (slot->UnitId() > 0) {
                EXPECT_TRUE(slot->imgUnitIcon->GameObject().ActiveSelf());
            }
            out.push_back(slot->UnitId() > 0 ? std::to_string(slot->UnitId()) : lock ? "locked" : "open");
        }
        return out;
    }
    // Builds the expected list in slot order: units, then open places, then locked ones.
    // Expect({"101", "102", "103"}, 2, 13) gives 3 + 2 + 13 = 18 entries.
    static std::vector<std::string> Expect(std::vector<std::string> first, size_t open, size_t locked) {
        first.insert(first.end(), open, "open");
        first.insert(first.end(), locked, "locked");
        return first;
    }
};

TEST_F(UIGunFortressTest, EighteenSlotsShowTheUnitsTheOpenPlacesAndTheLockedOnes) {
    struct Case {
        const char* what;
        int64_t building;
        std::vector<std::string> slots;
    };
    std::vector<std::string> twenty;
    // Despite the name, the list holds eighteen ids, 201 to 218: the garrison's last two units
    // have no slot to appear in.
    for (int id = 201; id <= 218; ++id) {
        twenty.push_back(std::to_string(id));
    }
    // In the first case capacity 5 less 3 units leaves 2 open, and the 18 slots less capacity 5
    // leave 13 locked. Without a building there is no capacity to compare with, so nothing is
    // locked.
    const Case cases[] = {
        {"capacity 5 with 3 units", kBunker, Expect({"101", "102", "103"}, 2, 13)},
        {"capacity 20 with 20 units: the first 18, none locked", kBigBunker, twenty},
        {"no building: all open", 0, Expect({}, 18, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIGunFortress* dlg = OpenWith(c.building);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->_items.size(), UIGunFortress::kSlots);
        for (const UIUnitFTItem* slot : dlg->_items) {
            EXPECT_EQ(slot->transform().parent(), dlg->_item->transform().parent()) << "clones beside the template";
        }
        // The template itself serves as the first slot, so only seventeen clones are made.
        EXPECT_EQ(dlg->_items[0], dlg->_item);
        EXPECT_EQ(Slots(*dlg), c.slots);
        EXPECT_EQ(dlg->_txtTitle->text(), c.building ? Building(c.building)->GetSelfNameLv() : "");
        ASSERT_TRUE(ui.Click("UIGunFortress/btnClose"));
        // Reading `dlg` after the close relies on this dialog being hidden and kept, not
        // destroyed; a later opening returns the same object.
        EXPECT_FALSE(dlg->IsShow());
    }
}

TEST_F(UIGunFortressTest, ALockedSlotTellsWhyAndAnOccupiedOneSendsItsUnitOutThenItsUpdateRefreshes) {
    UIGunFortress* dlg = OpenWith(kBunker);
    ASSERT_NE(dlg, nullptr);
    const auto unit = UnitMgr::Instance()->GetUnitData(101);
    ASSERT_NE(unit, nullptr);
    // The ImageRefHelper on the icon's object is the trace of a request for a picture, so its path
    // can be checked without any image being loaded.
    auto* picture = dlg->_items[0]->imgUnitIcon->GameObject().GetComponent<ImageRefHelper>();
    ASSERT_NE(picture, nullptr) << "the unit's icon is asked for";
    EXPECT_EQ(picture->ResFullPath(), std::string(UnitData::IconRoot) + unit->Icon());
    EXPECT_EQ(dlg->_items[3]->imgUnitIcon->GameObject().GetComponent<ImageRefHelper>(), nullptr)
        << "an open slot asks for no icon";

    // With capacity 5 and three units, slot 6 is the first locked one and slot 4 the first open
    // one.
    ASSERT_TRUE(ClickSlot(6));
    ASSERT_TRUE(Until([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupTips::Instance()->_txtTips->text(), "T:bunker_popup_cell_lock_tip");
    ASSERT_TRUE(ClickSlot(4)) << "an open slot does nothing";
    // Leaves time for a request wrongly sent by the first two clicks to go out, where it would
    // come before the leave request checked below.
    Run(0.5);

    ASSERT_TRUE(ClickSlot(1));
    EXPECT_EQ(dlg->_items[0]->UnitId(), 101) << "the slot waits for the update (no frame has read the reply yet)";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.leaveBuilding") == 1u; }));
    EXPECT_EQ(net.Body("game.leaveBuilding"), R"({"buildingId":11,"id":101})")
        << "the first request: the locked and the open slot sent nothing";
    // Once unit 101 has left, the others move up: 102 takes the first slot and the open places
    // grow from two to three, while the locked ones stay at thirteen.
    ASSERT_TRUE(net.Pump([&] { return dlg->_items[0]->UnitId() == 102; }));
    EXPECT_EQ(Slots(*dlg), Expect({"102", "103"}, 3, 13));
}

TEST_F(UIGunFortressTest, OnlyTheUpdateOfTheBunkerShownRefreshesAndTheSameUnitKeepsItsIcon) {
    UIGunFortress* dlg = OpenWith(kBunker);
    ASSERT_NE(dlg, nullptr);
    UIUnitFTItem& first = *dlg->_items[0];
    // Both changes contradict the slot's real state on purpose. A refresh clears the lock again,
    // but it leaves the icon hidden because the unit id has not changed.
    first.goLock->SetActive(true);  // marks a refresh would reset
    first.imgUnitIcon->GameObject().SetActive(false);

    CEventManager::FireEvent(EventSender(), CEvent::GunFortressUpdate(kBigBunker));
    EXPECT_TRUE(first.goLock->ActiveSelf()) << "another building's update changes nothing";

    CEventManager::FireEvent(EventSender(), CEvent::GunFortressUpdate(kBunker));
    EXPECT_FALSE(first.goLock->ActiveSelf()) << "refreshed";
    EXPECT_FALSE(first.imgUnitIcon->GameObject().ActiveSelf()) << "the same unit updates the marks only";

    ASSERT_TRUE(ui.Click("UIGunFortress/btnClose"));
    CEventManager::FireEvent(EventSender(), CEvent::GunFortressUpdate(kBunker));
    // The mark is set by hand after the close, so finding it still set means that no refresh
    // reached the slot.
    first.goLock->SetActive(true);
    CEventManager::FireEvent(EventSender(), CEvent::GunFortressUpdate(kBunker));
    EXPECT_TRUE(first.goLock->ActiveSelf()) << "a closed dialog listens to nothing";

    UIGunFortress* empty = OpenWith(0);
    ASSERT_EQ(empty, dlg) << "the same dialog object, its slots made once";
    EXPECT_EQ(empty->_items.size(), UIGunFortress::kSlots);
    // Id 0 is the closest an event can come to matching a dialog that has no building.
    CEventManager::FireEvent(EventSender(), CEvent::GunFortressUpdate(0));
    EXPECT_EQ(Slots(*empty), Expect({}, 18, 0)) << "without a building an update is ignored";
}

}  // namespace
}  // namespace wendle::test
