// The super-weapon research dialog: its two grids closed by one empty card, their heights, the cards' lock, dot,
// arrow and condition colour, the running panel and the cards' clicks.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "base/dialogs/ResearchUiFixture.h"
#include "base/dialogs/UISuperItemDialog.h"
#include "base/dialogs/UISuperResearchItem.h"
#include "base/dialogs/UISuperWeaponResearch.h"
#include "base/dialogs/UISuperWeaponResearchTarget.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// Drives the research dialog through a whole open-and-refresh cycle: a building goes in through
// the context, the dialog builds two data lists and their cards, and the tests read the widgets or
// click them. The fixture keeps the open dialog in a shared pointer field that the card helpers
// read, so the dialog has to be opened before a card is looked up or pressed. Game state is
// changed directly in the server records, and the dialog picks it up when the academy update event
// is fired. A refresh replaces the cards, so card pointers taken earlier must be looked up again.
class UISuperWeaponResearchTest : public ResearchUiTest {
protected:
    void SetUp() override {
        ResearchUiTest::SetUp();
        UISuperWeaponResearch::RegisterClass();
        UISuperItemDialog::RegisterClass();
    }

    UISuperWeaponResearch* OpenResearch(std::shared_ptr<BuildingData> building) {
        dlg = Open<UISuperWeaponResearch>(std::make_shared<UIContex>(0, std::any(std::move(building))));
        return dlg;
    }
    UISuperWeaponResearch* OpenFactory() { return OpenResearch(Building(kFactory50)); }

    // Flattens a data list to its type ids in list order, so one comparison checks content, order
    // and the closing 0 of the placeholder.
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<AcademyData>>& list) {
        std::vector<int32_t> out;
        for (const auto& d : list) {
            out.push_back(d->TypeID());
        }
        return out;
    }
    static float Height(const eng::SceneObject* o) { return o->GetComponent<eng::RectTransform>()->rect().height; }
    // A null widget counts as hidden, so a positive check also proves that the widget was bound.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    // Searches the dialog's present cards and returns the first match or null. Both grids end in a
    // card of id 0, so Card(0) gives whichever placeholder comes first.
    UISuperResearchItem* Card(int32_t id) const {
        for (UISuperResearchItem* c : dlg->Cards()) {
            if (c->Data() && c->Data()->TypeID() == id) {
                return c;
            }
        }
        return nullptr;
    }
    /// Presses `button` of the card of `id`, the other cards put away (they lie over each other).
    bool Press(int32_t id, const std::string& button) {
        // The first card with the id stays active and later duplicates are switched off too, which
        // matters for id 0 with its two placeholders. The click path is built from the card's
        // object name, so it reaches that card's own button. The result is false when no card has
        // the id or the click fails.
        UISuperResearchItem* target = nullptr;
        for (UISuperResearchItem* c : dlg->Cards()) {
            const bool it = c->Data() && c->Data()->TypeID() == id && !target;
            c->GameObject().SetActive(it);
            target = it ? c : target;
        }
        return target && ui.Click(target->GameObject().name() + "/" + button);
    }
    /// Starts research `id` `ago` seconds before the server time.
    static void StartResearch(int32_t id, int64_t ago) {
        // Both start times get the same value, so the elapsed time is `ago` whichever of them is
        // read. The dialog shows the change only after an update event.
        Owned(id)->ServerData()->begin_upgrade = kServerTime - ago;
        Owned(id)->ServerData()->realBeginUpgrade = kServerTime - ago;
    }

    UISuperWeaponResearch* dlg = nullptr;
};

TEST_F(UISuperWeaponResearchTest, EachGridEndsInOnePlaceholderAndTakesItsHeightFromItsRows) {
    ASSERT_NE(OpenFactory(), nullptr);
    // Id 0 is the placeholder: two researches and one empty card in each grid give 3 + 3 = 6
    // cards.
    EXPECT_EQ(Ids(dlg->WeaponData()), (std::vector<int32_t>{330, 331, 0}));
    EXPECT_EQ(Ids(dlg->TrapData()), (std::vector<int32_t>{340, 341, 0}));
    EXPECT_EQ(dlg->Cards().size(), 6u);
    EXPECT_FLOAT_EQ(Height(dlg->goWeaponList), 156);
    // The section adds 58 for its head and foot to the grid: 156 + 58 = 214.
    EXPECT_FLOAT_EQ(Height(dlg->goWeaponRoot), 214);
    UISuperResearchItem* empty = Card(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(Shown(empty->goContent.get()));
    EXPECT_TRUE(Shown(empty->goContentNull.get()));
    EXPECT_EQ(dlg->txtTitle->text(), Building(kFactory50)->GetSelfNameLv());

    // Four researches and the placeholder make one row, five and the placeholder two.
    struct Case {
        int32_t cards;
        float grid;
    };
    // The cases sit on both sides of each row break. A row holds five cards, the first takes 156
    // and each further one adds 164.3: 6 cards give 156 + 164.3 = 320.3, and 11 give 484.6.
    for (const Case c : {Case{1, 156}, Case{5, 156}, Case{6, 320.3f}, Case{10, 320.3f}, Case{11, 484.6f}}) {
        SCOPED_TRACE(c.cards);
        EXPECT_NEAR(UISuperWeaponResearch::GridHeight(c.cards), c.grid, 1e-3);
    }
    EXPECT_NEAR(UISuperWeaponResearch::GridHeight(6) + UISuperWeaponResearch::kSectionHead +
                    UISuperWeaponResearch::kSectionFoot,
                378.3, 1e-3);

    // The same after a refresh: the cards are made anew, not added to.
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    // The frames let the replaced cards leave the grid; the child count below would otherwise
    // include cards that are on their way out.
    h.RunFrames(2);
    EXPECT_EQ(dlg->Cards().size(), 6u);
    EXPECT_EQ(dlg->goWeaponList->ChildCount(), 3u);
}

TEST_F(UISuperWeaponResearchTest, AFactoryWithoutSuchResearchesShowsOnePlaceholderAGrid) {
    ASSERT_NE(OpenResearch(Building(kLab)), nullptr);
    // A list without researches still gets its placeholder, so the grid keeps the height of one
    // row, 156, and its section 214, instead of collapsing.
    EXPECT_EQ(Ids(dlg->WeaponData()), std::vector<int32_t>{0});
    EXPECT_EQ(Ids(dlg->TrapData()), std::vector<int32_t>{0});
    EXPECT_FLOAT_EQ(Height(dlg->goTrapList), 156);
    EXPECT_FLOAT_EQ(Height(dlg->goTrapListRoot), 214);
}

TEST_F(UISuperWeaponResearchTest, CardsShowTheLockTheDotTheArrowAndTheConditionColour) {
    ASSERT_NE(OpenFactory(), nullptr);
    // Card 330 is owned and can still rise: arrow and info button show, the lock is hidden and the
    // picture keeps its colours.
    UISuperResearchItem* upgradable = Card(330);
    ASSERT_NE(upgradable, nullptr);
    EXPECT_TRUE(Shown(upgradable->imgLevelUp.get()));
    EXPECT_FALSE(Shown(upgradable->imgLock.get()));
    EXPECT_TRUE(Shown(upgradable->btnInfo.get()));
    EXPECT_FALSE(upgradable->partGrayGraphics[0]->IsGray());
    EXPECT_FALSE(Shown(upgradable->txtName.get()));

    UISuperResearchItem* top = Card(331);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(Shown(top->imgLevelUp.get())) << "at the top level: no arrow";
    EXPECT_FALSE(Shown(top->imgRedDot.get())) << "and no dot";

    UISuperResearchItem* unlockable = Card(340);  // needs the factory at 1
    ASSERT_NE(unlockable, nullptr);
    EXPECT_TRUE(Shown(unlockable->imgLock.get()));
    // The dot on a locked card means that its condition is met: 340 needs level 1 and has it,
    // while 341 needs level 2 and stays without a dot.
    EXPECT_TRUE(Shown(unlockable->imgRedDot.get()));
    EXPECT_TRUE(unlockable->partGrayGraphics[0]->IsGray());
    EXPECT_FALSE(Shown(unlockable->btnInfo.get()));

    UISuperResearchItem* locked = Card(341);  // needs the factory at 2
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Shown(locked->imgLock.get()));
    EXPECT_FALSE(Shown(locked->imgRedDot.get()));
    EXPECT_TRUE(Shown(locked->txtCondition.get()));
    EXPECT_EQ(locked->txtCondition->text(), Building(kFactory50)->Name() + "Lv.2");
    // A red component of 1 marks the unmet condition; once it is met the colour has red 0 and
    // green 1.
    EXPECT_EQ(locked->txtCondition->color().r, 1);

    // The factory reaches level 2: the dot shows and the text turns green.
    Building(kFactory50)->ServerData()->level = 2;
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    h.RunFrames(2);
    // The event has rebuilt the cards, so the pointer from before it must not be used any more.
    locked = Card(341);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Shown(locked->imgRedDot.get()));
    EXPECT_EQ(locked->txtCondition->color().r, 0);
    EXPECT_EQ(locked->txtCondition->color().g, 1);
}

TEST_F(UISuperWeaponResearchTest, ThePanelShowsTheSmallerOfTwoRunningOrTheIdleTexts) {
    ASSERT_NE(OpenFactory(), nullptr);
    UISuperWeaponResearchTarget* panel = dlg->goLevelUp;
    ASSERT_NE(panel, nullptr);
    // With nothing running there is no upgrading data, and the panel falls back to its idle text,
    // a zero clock and no finish button, and does not tick.
    EXPECT_EQ(dlg->UpgradingData(), nullptr);
    EXPECT_EQ(panel->txtStateTip->text(), "T:sp_tips7");
    EXPECT_EQ(panel->txtRemainTime->text(), "00:00:00");
    EXPECT_FALSE(Shown(panel->btnLevelFinish.get()));
    EXPECT_FALSE(panel->Ticking());

    // 331 is started first here, yet the panel must pick 330, so the choice does not follow the
    // order in which they were set.
    StartResearch(331, 10);
    StartResearch(330, 30);
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdateEnd{});
    h.RunFrames(2);
    ASSERT_NE(dlg->UpgradingData(), nullptr);
    EXPECT_EQ(dlg->UpgradingData()->TypeID(), 330);
    // Two texts joined without a space, the unit's name and then the tip; "T:" stands before the
    // key of each text.
    EXPECT_EQ(panel->txtStateTip->text(), "T:unit30_nameT:sp_tips20");
    EXPECT_TRUE(Shown(panel->btnLevelFinish.get()));
    EXPECT_TRUE(panel->Ticking());
    const float full = panel->timeBarBg->rectTransform()->rect().width;
    EXPECT_FLOAT_EQ(panel->timeBarLight->rectTransform()->rect().width, full / 2);  // 30 s of 60
    // The fee is for the time left, 60 - 30 = 30 s, and is taken from the same function that
    // prices it in the game.
    EXPECT_EQ(panel->txtLevelFinishCreditCnt->text(), std::to_string(Global::TimeToCredits(30)));
    // A running card keeps its state text hidden.
    EXPECT_FALSE(Shown(Card(330)->txtUpgradeState.get()));
    EXPECT_EQ(Card(330)->txtUpgradeState->text(), "T:upgrading_txt");
    EXPECT_FALSE(Shown(Card(330)->imgLevelUp.get()));
}

TEST_F(UISuperWeaponResearchTest, CardsOpenTheItemDialogAndThePlaceholderAnswersAnError) {
    ASSERT_NE(OpenFactory(), nullptr);
    // The placeholder can be clicked but has no research to open, so the click ends in a single
    // error message.
    ASSERT_TRUE(Press(0, "btnSelf"));
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "T:medal_text_48");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::ERROR);

    struct Case {
        const char* button;
        int32_t view;
    };
    // Both buttons open the same dialog for the same research; only the view differs, 0 from the
    // card itself and 1 from its info button.
    for (const Case c : {Case{"btnSelf", 0}, Case{"btnInfo", 1}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press(330, c.button));
        ASSERT_TRUE(Until([&] { return mgr->Get<UISuperItemDialog>() && mgr->Get<UISuperItemDialog>()->IsShow(); }));
        UISuperItemDialog* item = mgr->Get<UISuperItemDialog>();
        EXPECT_EQ(item->ShowType(), c.view);
        ASSERT_NE(item->Data(), nullptr);
        EXPECT_EQ(item->Data()->TypeID(), 330);
        item->Close();
        // The next case presses a card of this dialog again, so it has to be back on screen first.
        ASSERT_TRUE(Until([&] { return dlg->IsShow(); }));
        h.RunFrames(2);  // the cards of the refresh before the enable's are gone
    }
}

}  // namespace
}  // namespace wendle::test
