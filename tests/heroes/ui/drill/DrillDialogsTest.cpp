// The training choice and detail dialogs against the local server: the trainable heroes by level, the moving
// selection and the training request of the clicked slot under its lock, closing on success and staying on a
// refusal; the detail's missing record, level text, uncapped stars, rank-up button states and its click.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroDrillChoice.h"
#include "heroes/ui/drill/UIHeroDrillDetail.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle::test {
namespace {

// Ten stars; the star-break rows (group 3) take the break star maximum to 15, the level-break row (group 1) names
// level 215.
constexpr const char* kBreaks = R"({"hero_levelbreak": {
    "1": {"215": {"ID": 215, "group": 1, "levelbreak": 215, "extraData": {"name": "break_lv"}}},
    "3": {
    "1": {"ID": 1, "group": 3, "levelbreak": 210, "costHero": 3, "extraData": {"name": "break_star_1"}},
    "2": {"ID": 2, "group": 3, "levelbreak": 220, "costHero": 3, "extraData": {"name": "break_star_2"}},
    "3": {"ID": 3, "group": 3, "levelbreak": 230, "costHero": 3, "extraData": {"name": "break_star_3"}},
    "4": {"ID": 4, "group": 3, "levelbreak": 240, "costHero": 3, "extraData": {"name": "break_star_4"}},
    "5": {"ID": 5, "group": 3, "levelbreak": 250, "costHero": 3, "extraData": {"name": "break_star_5"}}}}})";

// The scenario: top heroes 9001-9005 (star 5); trainable 9101 (level 40), 9102 (120) and 9103 (40); slot 1 holds
// 9201 (level 215, star 12), slot 2 holds 9202 (level 200, star 10) and slot 3 is free; slots 4-7 hold 9203 (level 40,
// star 2: at its cap), 9204 (39, 2), 9205 (250, 15: every break star and level) and 9206 (210, 11).
class DrillDialogsTest : public HeroUiTest {
protected:
    // The empty objects in starCosts matter by their count: ten entries give hero 1001 ten normal
    // stars, so the five star-break rows in kBreaks bring the maximum to 15.
    DrillDialogsTest() {
        AddTable<JCHero>(R"({"hero": {
            "1001": {"id": 1001, "quality": 4, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})");
        AddTable<JCHeroLevelBreak>(kBreaks);
        // The templates keep the inserted value readable in the tests. Level 215 has a break row,
        // so its name is filled first as "break 15" (215 less 200) and then set into this text as
        // "level break 15".
        texts.texts["hero_training_11"] = "level {0}";
        texts.texts["break_lv"] = "break {0}";
    }
    // HeroMgr is plugged in between the server's start and the login, so it is in place when the
    // login delivers the hero and slot records. ASSERT_TRUE in SetUp keeps the test body from
    // running on a half-built scenario.
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-drill.json"));
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    // The dialog takes no slot argument. It reads the clicked slot from HeroMgr, so the slot must
    // be set before the dialog opens, and the same number later goes out as "id" in the request.
    UIHeroDrillChoice* OpenChoice(int64_t slot) {
        HeroMgr::Instance()->SetClickingSlot(slot);
        return Open<UIHeroDrillChoice>();
    }
    // Works as OpenChoice does: the slot goes through HeroMgr first, because the detail looks up
    // its record while it opens.
    UIHeroDrillDetail* OpenDetail(int64_t slot) {
        HeroMgr::Instance()->SetClickingSlot(slot);
        return Open<UIHeroDrillDetail>();
    }
    // Returns the ids in row order. A missing cell becomes -1 instead of being skipped, so a gap
    // in the list fails the comparison rather than passing as a shorter list.
    static std::vector<int64_t> Listed(const UIHeroDrillChoice& dlg) {
        std::vector<int64_t> ids;
        for (const auto& cell : dlg.Items()) {
            ids.push_back(cell ? cell->HeroID() : -1);
        }
        return ids;
    }
    // Collects every highlighted row instead of stopping at the first, so a highlight left behind
    // on the previous row shows up as a second id.
    static std::vector<int64_t> Highlighted(const UIHeroDrillChoice& dlg) {
        std::vector<int64_t> ids;
        for (const auto& cell : dlg.Items()) {
            if (cell && Shown(cell->_imgSelect.get())) {
                ids.push_back(cell->HeroID());
            }
        }
        return ids;
    }
    // Pumps until no game.heroTraining answer is outstanding. A dialog's state after a refusal
    // means something only once that answer has been handled.
    bool Idle() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.heroTraining"); });
    }

    // Records the screen locks that are asked for. The first member of each entry in `added` is
    // the message name the lock was taken for.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    LocalServerLogin net{h};
};

TEST_F(DrillDialogsTest, TheChoiceTrainsTheLastSelectedHeroInTheClickedSlotAndClosesOnlyOnSuccess) {
    UIHeroDrillChoice* dlg = OpenChoice(3);
    ASSERT_NE(dlg, nullptr);
    // 9102 is level 120, while 9101 and 9103 are both level 40 and keep the order they arrived in.
    // The row indexes used below rest on this order.
    EXPECT_EQ(Listed(*dlg), (std::vector<int64_t>{9102, 9101, 9103})) << "highest level first, ties as they came";
    EXPECT_FALSE(dlg->_btnDrill->interactable());
    // The click is expected to be delivered even though the button is not interactable, so the
    // proof is the request count after a frame and not the result of Click.
    EXPECT_TRUE(ui.Click("btnDrill"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.heroTraining"), 0U) << "nothing is selected";

    ASSERT_TRUE(PressShown(ui, dlg->Items()[1]->GameObject()));
    EXPECT_EQ(Highlighted(*dlg), std::vector<int64_t>{9101});
    EXPECT_TRUE(dlg->_btnDrill->interactable());
    // A second row is pressed before confirming, so the request body can tell the last selection
    // (9103) from the first one (9101).
    ASSERT_TRUE(PressShown(ui, dlg->Items()[2]->GameObject()));
    EXPECT_EQ(Highlighted(*dlg), std::vector<int64_t>{9103}) << "the highlight moves";
    ASSERT_TRUE(ui.Click("btnDrill"));
    // Both conditions are awaited together because the dialog closes on the server's answer, which
    // comes some time after the request was sent.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.heroTraining") == 1U && !dlg->IsShow(); }));
    EXPECT_EQ(net.Body("game.heroTraining"), R"({"hero_id":9103,"id":3})");
    // The emptiness check has to be an ASSERT, since back() on an empty container is undefined.
    ASSERT_FALSE(locks->added.empty());
    EXPECT_EQ(locks->added.back().first, "game.heroTraining");
    ASSERT_TRUE(Idle());

    // Shown again: a fresh list without the hero now training, and no selection; a refusal keeps it open.
    dlg = OpenChoice(3);
    ASSERT_NE(dlg, nullptr);
    // The slot's new record may arrive after the answer that closed the dialog. The test waits
    // until 9103 counts as training, then hides and reopens the dialog so that the list is built
    // from the updated records.
    ASSERT_TRUE(net.Pump([&] { return HeroMgr::Instance()->HeroDrilling(9103); }));
    dlg->Close();
    h.Frame();
    dlg = OpenChoice(3);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Listed(*dlg), (std::vector<int64_t>{9102, 9101}));
    EXPECT_TRUE(Highlighted(*dlg).empty());
    EXPECT_EQ(dlg->SelectedHero(), 0);
    // Row 0 is now 9102. The server refuses this second request, which is the path on which the
    // dialog has to stay open.
    ASSERT_TRUE(PressShown(ui, dlg->Items()[0]->GameObject()));
    ASSERT_TRUE(ui.Click("btnDrill"));
    // Sent counts from the start of the test, so the second request brings it to 2.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.heroTraining") == 2U; }));
    ASSERT_TRUE(Idle());
    h.Frame();
    EXPECT_TRUE(dlg->IsShow()) << "code 3";
    // The selection survives the refusal, so the player could press the button again without
    // choosing anew.
    EXPECT_EQ(dlg->SelectedHero(), 9102);
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    EXPECT_FALSE(dlg->IsShow());
    // Closing hides the dialog but leaves the object with the manager, which is why the reopenings
    // above have to show a fresh list and no selection.
    EXPECT_NE(mgr->Get<UIHeroDrillChoice>(), nullptr) << "hidden, cached";
}

TEST_F(DrillDialogsTest, AHeroListLongerThanTheChoiceScrollsGetsItsFirstRowsAndOneLine) {
    // 150 more trainable heroes from the server beside the scenario's three, levels above theirs and falling with
    // the id, so the choice's first rows are these in the ids' order.
    std::vector<Hero> many;
    // Levels run from 1000 down to 851, all above the scenario's highest trainable level of 120,
    // so none of its three heroes can reach the first hundred rows.
    for (int32_t i = 0; i < 150; ++i) {
        many.push_back({20'000 + i, 1001, 1000 - i, 5, 0});
    }
    GiveHeroes(many);
    // The capture has to exist before the dialog opens, because the warning is written during the
    // opening.
    eng::test::LogCapture logs;
    // Matches type and whole text, so the numbers are checked as well: 150 added heroes and 3 from
    // the scenario make 153, of which 100 are shown and 53 dropped.
    const auto cutLines = [&] {
        size_t n = 0;
        for (const auto& [type, text] : logs.Messages()) {
            n += type == eng::LogType::Warning &&
                 text == "UIHeroDrillChoice: the server listed 153 heroes; the screen shows 100, 53 dropped";
        }
        return n;
    };
    UIHeroDrillChoice* dlg = OpenChoice(3);
    ASSERT_NE(dlg, nullptr);
    std::vector<int64_t> expected;
    // Ids 20000 to 20099 stand for levels 1000 down to 901.
    for (int64_t i = 0; i < 100; ++i) {
        expected.push_back(20'000 + i);
    }
    EXPECT_EQ(Listed(*dlg), expected) << "the highest levels, as many rows as the list scrolls";
    EXPECT_EQ(cutLines(), 1U);

    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    dlg = OpenChoice(3);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Items().size(), 100U);
    // The capture still holds the first warning, so a count of 1 here means that the second
    // showing added none.
    EXPECT_EQ(cutLines(), 1U) << "the same list shown again says nothing new";
}

TEST_F(DrillDialogsTest, ADetailWithoutARecordLogsAndCloses) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    // The scenario has no slot 9, so the detail finds no record to show.
    HeroMgr::Instance()->SetClickingSlot(9);
    // OpenUI is called directly and time is run by hand, because this dialog is expected to close
    // itself instead of staying shown.
    mgr->OpenUI<UIHeroDrillDetail>();
    h.RunFor(0.5);
    EXPECT_TRUE(logs.Contains("_config is null"));
    // The dialog object is still cached after closing itself, so its state can be read: hidden,
    // with a null Config.
    UIHeroDrillDetail* dlg = mgr->Get<UIHeroDrillDetail>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_EQ(dlg->Config(), nullptr);
}

TEST_F(DrillDialogsTest, TheDetailNamesTheBreakLevelShowsEveryStarAndGreysTheButtonByItsTable) {
    UIHeroDrillDetail* dlg = OpenDetail(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtHeroLv.get()), "level break 15") << "level 215 takes its break name";
    int stars = 0;
    // Counts the pictures that are visible. Hero 9201 has 12 stars, two more than the ten normal
    // ones, so a limit at ten would show here.
    for (const auto& star : dlg->Stars()) {
        stars += Shown(star.get()) ? 1 : 0;
    }
    EXPECT_EQ(stars, 12) << "no cap at the star maximum";

    // Level 200, star 10: it can rank up but is no lower than the top heroes' last star.
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    dlg = OpenDetail(2);
    ASSERT_NE(dlg, nullptr);
    const auto hero = HeroMgr::Instance()->GetHeroData(9202);
    ASSERT_NE(hero, nullptr);
    // These two preconditions separate the reasons for a grey button. The hero itself could rank
    // up, so the grey state must come from its star 10 against the top heroes' star 5.
    ASSERT_TRUE(hero->IsCanUpRank());
    ASSERT_FALSE(hero->CheckLastStar());
    EXPECT_EQ(TextOf(dlg->_txtHeroLv.get()), "level " + hero->GetLevelText(true));
    // The dialog is reused from slot 1, which showed 12 stars. Exactly 10 entries means the
    // earlier ones were removed and not merely hidden.
    EXPECT_EQ(dlg->Stars().size(), 10U) << "the previous showing's stars went";
    EXPECT_TRUE(dlg->_upGray->IsGray());
    EXPECT_FALSE(Shown(dlg->_goUpRed.get()));
    // Drops the calls recorded so far, so that Opened() below reports what this click caused and
    // nothing earlier.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnUp"));
    // The grey button still reacts: it explains itself with a tip, and the next check makes sure
    // that no dialog opens along with it.
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:hero_training_42"; }, 10)) << Tip();
    EXPECT_TRUE(Opened().empty());
    HideTip();
    ASSERT_TRUE(ui.Click("btnStop"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroDrillStop"});
    // The stop dialog also takes its slot from HeroMgr, so the clicked slot must still be 2 when
    // it opens.
    EXPECT_EQ(HeroMgr::Instance()->ClickingSlot(), 2);
}

TEST_F(DrillDialogsTest, AStarFromTheServerPastEveryBreakStarShowsTheHighestAHeroReaches) {
    const auto hero = HeroMgr::Instance()->GetHeroData(9201);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->SvrData(), nullptr);
    // Works on a copy and hands it back through SetServerData, so the record that the hero shares
    // with others is not changed in place.
    auto record = std::make_shared<CJsonHero>(*hero->SvrData());
    // hero_color is the star count in the server record. A million lies far past the reachable
    // maximum of 15.
    record->hero_color = 1'000'000;
    hero->SetServerData(record);
    UIHeroDrillDetail* dlg = OpenDetail(1);
    ASSERT_NE(dlg, nullptr);
    int stars = 0;
    for (const auto& star : dlg->Stars()) {
        stars += Shown(star.get()) ? 1 : 0;
    }
    EXPECT_EQ(stars, 15) << "ten normal stars and the five break stars";
    // Checks the number of pictures created as well as those visible, since creating a million
    // hidden ones would satisfy the count above and still stall the screen.
    EXPECT_EQ(dlg->Stars().size(), 15U) << "no picture made past them";
}

TEST_F(DrillDialogsTest, TheRankUpButtonFollowsItsTableAndItsClickOpensTheRankUpOrExplains) {
    // One row of the button's table: the slot to open, then the look it must have, then what its
    // click must do. Empty strings stand for no tip and no dialog, which lets them be compared
    // directly with Tip().
    struct Case {
        int64_t slot;
        const char* picture;
        bool dot;
        bool gray;
        const char* tip;     // "" none
        const char* opened;  // "" none
    };
    // Slot 4 is at its level cap (40 at star 2) and can rank up. Slot 5 is one level short (39),
    // so it is grey and its click is silent. Slot 6 has every break star and slot 7 stands at star
    // 11, above the top heroes' star 5; both show the break picture and give a tip of their own.
    for (const Case& c : {Case{4, UIHeroDrillDetail::kRankUpPicture, true, false, "", "UIHeroRankUp"},
                          Case{5, UIHeroDrillDetail::kRankUpPicture, false, true, "", ""},
                          Case{6, UIHeroDrillDetail::kBreakPicture, false, true, "T:hero_training_27", ""},
                          Case{7, UIHeroDrillDetail::kBreakPicture, false, true, "T:hero_training_42", ""}}) {
        // Adds the slot number to a failure message, since the four cases share the same
        // assertions.
        SCOPED_TRACE(c.slot);
        UIHeroDrillDetail* dlg = OpenDetail(c.slot);
        ASSERT_NE(dlg, nullptr);
        ASSERT_NE(dlg->_btnUp, nullptr);
        // The picture is swapped on the button's own object, so the Image is fetched from there
        // and not from a child.
        const auto* image = dlg->_btnUp->GameObject().GetComponent<eng::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Sprite(image), c.picture);
        EXPECT_EQ(Shown(dlg->_goUpRed.get()), c.dot);
        EXPECT_EQ(dlg->_upGray->IsGray(), c.gray);
        dialogs->calls.clear();
        ASSERT_TRUE(ui.Click("btnUp"));
        h.Frame();
        EXPECT_EQ(Tip(), c.tip);
        // Clears the tip so that it cannot leak into the next case, where none may be expected.
        HideTip();
        // Tests the first character, which is the terminating zero for "".
        if (*c.opened) {
            ASSERT_EQ(Opened(), std::vector<std::string>{c.opened});
            const FakeDialogs::Call* open = Last("open");
            ASSERT_TRUE(open && open->context);
            // The pointer form of any_cast returns null when the stored type differs. The context
            // must hold exactly a shared_ptr<UIHeroBagItemData>, as another pointer type would not
            // be converted.
            const auto* hero = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&open->context->customContex);
            ASSERT_TRUE(hero && *hero);
            // The expected hero is looked up through the slot's own record, which ties the opened
            // rank-up to the clicked slot.
            EXPECT_EQ((*hero)->id, HeroMgr::Instance()->GetDrillFromSlot(c.slot)->hero_id);
        } else {
            EXPECT_TRUE(Opened().empty());
        }
        // Each case starts from a closed dialog, so the next OpenDetail draws its slot anew.
        ASSERT_TRUE(ui.Click("btnClose"));
        h.Frame();
    }
}

}  // namespace
}  // namespace wendle::test
