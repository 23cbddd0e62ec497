// The training slot's clearing and unlocking dialogs against the local server: the price as a plain number, the
// shortage refusal, the whole unlock list required though one item shows, the request with the clicked slot, the
// tip and the close on success, and closing without a slot row.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroSlotClear.h"
#include "heroes/ui/drill/UIHeroSlotUnlock.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/records/HeroRecords.gen.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

// Slot 2 costs two of item 12001 and five of 12002 (the player holds 1500 and 4); slot 4 costs nothing.
constexpr const char* kSlots = R"({"hero_training_set": {
    "1": {"ID": 1},
    "2": {"ID": 2, "unlock1": [43, 1], "unlock2": [{"type": 1, "id": 12001, "number": 2},
                                                  {"type": 1, "id": 12002, "number": 5}]},
    "4": {"ID": 4, "unlock1": [43, 1]}}})";
// Both items of slot 2's unlock list have rows here, and 12001 also pays for the clearing.
constexpr const char* kProps = R"({"prop": {"12001": {"id": 12001, "type": 1}, "12002": {"id": 12002, "type": 1}}})";

// Fixture for both slot dialogs. They share the clicked slot held by HeroMgr and the item counts
// held by PropMgr, and each sends its own request.
class SlotDialogsTest : public HeroUiTest {
protected:
    // The clearing price of 1500 equals what the player holds of 12001, so the first test also
    // covers paying with exactly enough. The last test lowers the stock to 1499 for the refusal.
    SlotDialogsTest() {
        AddTable<JCHeroTrainingSet>(kSlots);
        AddTable<JCProp>(kProps);
        AddTable<JCNormal>(R"({"normal": {"heroTrainingSeatCD": 600,
            "heroTrainingSeatCDSpend": [{"type": 1, "id": 12001, "number": 1500}]}})");
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-slots.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    // The slot is set first because the dialog reads it from HeroMgr while opening. One template
    // serves both dialogs, as neither takes a context.
    template <class T>
    T* ShowFor(int64_t slot) {
        HeroMgr::Instance()->SetClickingSlot(slot);
        return Open<T>();
    }

    /// Pumps until the tip reads `text`.
    bool TipShows(const std::string& text) {
        return net.Pump([&] { return Tip() == text; });
    }

    LocalServerLogin net{h};
};

TEST_F(SlotDialogsTest, ClearingShowsThePlainPriceSendsTheSlotAndClosesWithItsTip) {
    auto* dlg = ShowFor<UIHeroSlotClear>(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtCount.get()), "1500") << "no digit grouping";
    // Checks that the cost picture was set at all, not which one it is.
    EXPECT_EQ(Sprite(dlg->_imgCost.get()).empty(), false);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    // The dialog stays until the server has answered, so its closing also shows that the request
    // was accepted.
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    EXPECT_EQ(net.Body("game.clearTrainCd"), R"({"id":1})");
    EXPECT_TRUE(TipShows("T:hero_training_41"));
    const auto* record = HeroMgr::Instance()->GetDrillHero().Find(1);
    // Find returns a pointer to the stored shared pointer, so both the entry and the record behind
    // it are checked before use.
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->timestamp, 0) << "the push freed the slot";
}

TEST_F(SlotDialogsTest, UnlockingShowsTheFirstItemButNeedsTheWholeList) {
    auto* dlg = ShowFor<UIHeroSlotUnlock>(2);
    ASSERT_NE(dlg, nullptr);
    // The shown 2 is the amount of item 12001, of which the player has 1500. A check on the
    // visible item alone would therefore let the unlock through; the refusal comes from 12002.
    EXPECT_EQ(TextOf(dlg->_txtCount.get()), "2");
    ASSERT_TRUE(ui.Click("btnConfirm"));
    EXPECT_TRUE(TipShows("T:error_tips_1037")) << "four of the five 12002 held";
    EXPECT_EQ(net.Sent("game.unlockTrainingSet"), 0U);
    EXPECT_TRUE(dlg->IsShow());

    // Removes the shortage tip, so the success tip awaited below has to be a new one.
    HideTip();
    // Brings 12002 from 4 to the required 5 and leaves 12001 alone, so this one item decides
    // between refusal and success.
    SetOwnedItems(42, 12002, 5);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    EXPECT_EQ(net.Body("game.unlockTrainingSet"), R"({"id":2})");
    EXPECT_TRUE(TipShows("T:hero_training_40"));
}

TEST_F(SlotDialogsTest, AShortClearingPriceIsRefusedAndMissingConfigClosesWithoutARequest) {
    // One below the price of 1500.
    SetOwnedItems(41, 12001, 1499);
    auto* dlg = ShowFor<UIHeroSlotClear>(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnConfirm"));
    EXPECT_TRUE(TipShows("T:error_tips_1037"));
    EXPECT_EQ(net.Sent("game.clearTrainCd"), 0U);

    HeroMgr::Instance()->SetClickingSlot(9);  // no row
    mgr->OpenUI<UIHeroSlotUnlock>();
    // The dialog may not exist yet in the first frames, so the condition tests for it before
    // asking whether it is hidden. The result of RunUntil is not used; the two checks that follow
    // report a timeout.
    h.RunUntil([this] { return mgr->Get<UIHeroSlotUnlock>() && !mgr->Get<UIHeroSlotUnlock>()->IsShow(); }, 10);
    ASSERT_NE(mgr->Get<UIHeroSlotUnlock>(), nullptr);
    EXPECT_FALSE(mgr->Get<UIHeroSlotUnlock>()->IsShow()) << "closed, kept cached";
    EXPECT_EQ(net.Sent("game.unlockTrainingSet"), 0U);
}

}  // namespace
}  // namespace wendle::test
