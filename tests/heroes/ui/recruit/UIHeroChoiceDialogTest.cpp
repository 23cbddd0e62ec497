// The hero choice: its modes, its cards for the offer with the current pick marked, the choice stored and the two
// updates on every close, reused and hidden cards, the portrait's preview, and the selected page's refresh.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroChoiceDialog.h"
#include "heroes/ui/recruit/UIHeroChoiceItem.h"
#include "heroes/ui/recruit/UIHeroLotSelect.h"
#include "support/ButtonPress.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/ItemDetailViews.h"

namespace wendle::test {
namespace {

// Hero 6008 costs 210 for one draw and 510 for three, hero 6010 costs 220 and 520. The prices all
// differ, so the figure on a label tells which row filled it. The text has no outer braces and no
// leading comma, because SetUp joins it to kStandardRows with a single ",".
constexpr const char* kChoiceRows = R"(
    "101": {"id": 101, "group": 10003, "cost": {"type": 61, "id": 0, "number": 210},
            "extraData": {"heroid": "6008", "drawcount": "1"}},
    "103": {"id": 103, "group": 10003, "cost": {"type": 61, "id": 0, "number": 510},
            "extraData": {"heroid": "6008", "drawcount": "3"}},
    "201": {"id": 201, "group": 10003, "cost": {"type": 61, "id": 0, "number": 220},
            "extraData": {"heroid": "6010", "drawcount": "1"}},
    "203": {"id": 203, "group": 10003, "cost": {"type": 61, "id": 0, "number": 520},
            "extraData": {"heroid": "6010", "drawcount": "3"}})";

/// The hero preview slot, recording what it is asked to show.
class RecordingPreviews final : public ItemDetailViews {
public:
    void ShowHeroPreview(int32_t heroId, bool maxLevel) override { shown.emplace_back(heroId, maxLevel); }
    std::vector<std::pair<int32_t, bool>> shown;
};

// Every test here starts with no stored pick, a recorder in the preview slot and a server that
// knows the standard rows plus the four choice rows.
class ChoiceTest : public RecruitTest {
protected:
    void SetUp() override {
        // The pick lives in process-wide settings, so one stored by an earlier test would still be
        // there. Zero stands for no pick, which lets the default (the hero of the first choice
        // row) take effect.
        eng::LocalSettings::Get().SetInt("choice_hero_id", 0);
        ItemDetailViews::Install(previews);
        StartOn(std::string(kStandardRows) + "," + kChoiceRows);
    }
    // The slot is static and outlives the fixture, so without this the recorder of a finished test
    // would stay installed for the next one.
    void TearDown() override { ItemDetailViews::Install(nullptr); }

    /// Opens the dialog with `ctx` and waits for it to show.
    UIHeroChoiceDialog* OpenChoice(std::shared_ptr<UIContex> ctx = nullptr) {
        return Open<UIHeroChoiceDialog>(std::move(ctx));
    }
    // Items() also holds cards that are currently hidden, so the active flag decides what counts
    // as shown. The returned pointers are borrowed from the dialog and must not outlive its cards.
    static std::vector<UIHeroChoiceItem*> ShownCards(const UIHeroChoiceDialog& dlg) {
        std::vector<UIHeroChoiceItem*> out;
        for (const auto& card : dlg.Items()) {
            if (card && card->GameObject().ActiveSelf()) {
                out.push_back(card.get());
            }
        }
        return out;
    }

    std::shared_ptr<RecordingPreviews> previews = std::make_shared<RecordingPreviews>();
};

TEST_F(ChoiceTest, WithoutAContextItListsTheChoicePoolWithTheCurrentPickMarked) {
    UIHeroChoiceDialog* dlg = OpenChoice();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->paramNumber(), 0);
    const std::vector<UIHeroChoiceItem*> cards = ShownCards(*dlg);
    // Four rows make two cards: each hero has a one-draw and a three-draw row but is listed once,
    // in row order.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->showHeroID(), 6008);
    EXPECT_EQ(cards[1]->showHeroID(), 6010);
    EXPECT_TRUE(cards[0]->isSelect()) << "the hero of the first choice row is the pick by default";
    // The tip and the button exclude each other: the current pick shows the tip, any other card
    // the button. That is why the tests that choose a hero click hero1, the second card.
    EXPECT_TRUE(Shown(cards[0]->_goChoiceTip.get()));
    EXPECT_FALSE(Shown(cards[0]->_btnChoice.get()));
    EXPECT_FALSE(Shown(cards[1]->_goChoiceTip.get()));
    EXPECT_TRUE(Shown(cards[1]->_btnChoice.get()));
    EXPECT_EQ(TextOf(cards[0]->_txtHeroName.get()), "<color=#FFEB00>T:hero_name_6008</color>");
    EXPECT_EQ(TextOf(cards[1]->_txtHeroName.get()), "<color=#AD6DF7>T:hero_name_6010</color>");
    EXPECT_EQ(TextOf(cards[1]->_txtHeroDesc.get()), "T:hero6010_des");
    EXPECT_EQ(Sprite(cards[0]->_imgQuality.get()), "yxjt_4");
    // The action is static, one callback for all cards, and lasts only while the dialog is shown.
    EXPECT_TRUE(UIHeroChoiceItem::ClickAction() != nullptr) << "set while shown";
}

TEST_F(ChoiceTest, TheModeIsTheIntegerPayloadAndZeroOtherwise) {
    // The payload's type must match exactly. The text "1" and a 64-bit 1 both look like mode 1 but
    // are not int32_t, so they give 0 just as an empty payload does.
    const std::pair<std::any, int32_t> cases[] = {
        {std::any(), 0}, {std::any(std::string("1")), 0}, {std::any(int64_t{1}), 0}, {std::any(int32_t{1}), 1}};
    for (const auto& [payload, mode] : cases) {
        SCOPED_TRACE(mode);
        UIHeroChoiceDialog* dlg = OpenChoice(std::make_shared<UIContex>(payload));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->paramNumber(), mode);
        // Each case closes the dialog and runs a frame, so that the next one opens it anew with
        // its own context.
        ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnClose"));
        h.Frame();
    }
}

TEST_F(ChoiceTest, ChoosingStoresThePickClosesAndFiresBothUpdates) {
    UIHeroChoiceDialog* dlg = OpenChoice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("hero1/_btnChoice"));
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("choice_hero_id"), 6010);
    EXPECT_FALSE(dlg->IsShow());
    ASSERT_EQ(tap.Of<CEvent::UpdateHeroPreview>().size(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::UpdateHeroPreview>().front().success);
    EXPECT_EQ(tap.Count<CEvent::UpdateMainHeroIcon>(), 1u);
    EXPECT_TRUE(UIHeroChoiceItem::ClickAction() == nullptr) << "cleared when hidden";
}

TEST_F(ChoiceTest, ClosingWithoutChoosingStillFiresBothUpdates) {
    UIHeroChoiceDialog* dlg = OpenChoice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnClose"));
    // SetUp stored 0, yet 6008 is found here: the default pick is written to the settings even
    // when the player chooses nothing.
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("choice_hero_id"), 6008);
    EXPECT_EQ(tap.Count<CEvent::UpdateHeroPreview>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::UpdateMainHeroIcon>(), 1u);
}

TEST_F(ChoiceTest, AShorterOfferReusesTheCardsAndHidesTheRest) {
    UIHeroChoiceDialog* dlg = OpenChoice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(ShownCards(*dlg).size(), 2u);
    UIHeroChoiceItem* first = dlg->Items().front().get();
    // Two cards exist by now and one hero is offered. The first card is refilled with 6010 and
    // keeps its address, while the second is hidden but stays in Items(), so the size of Items()
    // is not the number of cards shown.
    dlg->InitChoiceView({6010});
    const std::vector<UIHeroChoiceItem*> cards = ShownCards(*dlg);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front(), first);
    EXPECT_EQ(cards.front()->showHeroID(), 6010);
    EXPECT_EQ(dlg->Items().size(), 2u);
}

TEST_F(ChoiceTest, ThePortraitAsksThePreviewSlotForTheHeroAtItsTop) {
    UIHeroChoiceDialog* dlg = OpenChoice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("hero1/_imgHeroIcon"));
    // Exactly one request is expected, with true for the top level.
    EXPECT_EQ(previews->shown, (std::vector<std::pair<int32_t, bool>>{{6010, true}}));
}

TEST_F(ChoiceTest, TheSelectedPageRefreshesWhenTheChoiceCloses) {
    JCActivityData row;
    row.id = 2;
    row.open = true;
    row.extraData = std::make_shared<JCActivityDataEx>();
    // The activity carries its type as text. Its heroId stays empty, since this page takes its
    // hero from the stored pick.
    row.extraData->type = std::to_string(UIHeroLotSelect::kActivityType);
    ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({row}));
    auto* page = Attach<UIHeroLotSelect>("UIHeroLotSelect");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->txtThreePrice), "510");
    UIHeroChoiceDialog* dlg = OpenChoice();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("hero1/_btnChoice"));
    // The test never refreshes the page itself. Closing the dialog fires the update, and the page
    // then moves from the rows of 6008 (510 for three) to those of 6010: 520 from row 203 and 220
    // from row 201.
    EXPECT_EQ(page->heroID(), 6010);
    EXPECT_EQ(TextOf(page->txtHeroName), "T:gacha_text_16T:unit6010_name");
    EXPECT_EQ(TextOf(page->txtThreePrice), "520");
    EXPECT_EQ(TextOf(page->txtSinglePrice), "220");
}

}  // namespace
}  // namespace wendle::test
