// The unit information dialog and the unit and queue cells: stars, bars, costs, the close buttons, the cells'
// counts and the press phases they report.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/PointerFlags.h"
#include "base/dialogs/UIUnitAttrItem.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/dialogs/UIUnitItem.h"
#include "base/dialogs/UIUnitKZItem.h"
#include "base/dialogs/UIUnitQueueItem.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// A dialog holding one unit cell and one queue cell, as the production screens embed them.
class UnitCellsProbe final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    // Both pointers stay null when the dialog has no UILink or the link lacks the name;
    // UnitCellsTest::SetUp checks them before a test body runs.
    UIUnitItem* unit = nullptr;
    UIUnitQueueItem* queue = nullptr;

protected:
    void Awake() override {
        CGameUI::Awake();
        if (auto* link = GameObject().GetComponent<UILink>()) {
            unit = link->Get<UIUnitItem>("UIUnitItem");
            queue = link->Get<UIUnitQueueItem>("UIUnitQueueItem");
        }
    }
};

/// One call a cell made: the game time and the flags.
struct Call {
    // Seconds on the engine's clock, read inside the callback, so the gaps between calls can be
    // compared with the cell's repeat rate.
    double at;
    EPointerFlags flags;
};

class UnitInfoTest : public PopupTest {
protected:
    void SetUp() override {
        RegisterTestDialogs();
        UIUnitInfoDialog::RegisterClass();
        // The names given here serve twice: Awake looks the cells up by them, and the tests use
        // them as paths for presses and clicks.
        DialogRegistry::Register<UnitCellsProbe, CGameUI>(
            "Test/UnitCellsProbe", true,
            {{"UIUnitItem", eng::WidgetKind::Registered, "UIUnitItem", {"Image"}},
             {"UIUnitQueueItem", eng::WidgetKind::Registered, "UIUnitQueueItem", {"Image"}}});
        // Only this key gets a real text. Other keys come back as "T:" plus the key, which is what
        // the expectations below spell out.
        texts.texts = {{"level_label", "Lv."}};
    }

    /// A template of kind 301 (group 1) at `level` of `levels`, with HP 333 then 1000 and the costs given.
    static std::shared_ptr<UnitData> Unit(int32_t level, int32_t levels, int32_t group = 1) {
        auto row = std::make_shared<JCUnitData>();
        row->id = 301;
        row->model = 301;
        row->group = group;
        // The length of this list sets how many levels the unit has, and with it how many stars
        // can be shown.
        row->upgradeTime.assign(static_cast<size_t>(levels), 60);
        // The lists run by level, the first entry being level 1. HP and speed grow at level 2
        // while the range stays at 5, which gives the preview both a changed and an unchanged
        // value.
        row->hp = {333, 1000};
        row->maxSpeed = {3, 6};
        row->attackRange = {5, 5};
        row->productionTime = {100};
        row->productionCostR1 = {1200};
        row->productionCostR2 = {30};
        // A cost that is present but zero, unlike r6, which is never set. Both rows must stay
        // hidden.
        row->productionCostR5 = {0};
        row->storage = 2;
        auto unit = std::make_shared<UnitData>(0, row, nullptr);
        unit->SetLevel(level);
        return unit;
    }

    // `tab` travels as the context's number: 1 opens the dialog with the preview of the next
    // level, 0 without it.
    UIUnitInfoDialog* OpenInfo(std::shared_ptr<UnitData> unit, int32_t tab) {
        return Open<UIUnitInfoDialog>(std::make_shared<UIContex>(tab, std::any(std::move(unit))));
    }

    static float Width(eng::Image* i) { return i->rectTransform()->rect().width; }
    // An image without a sprite gives an empty string, so it counts as neither lit nor unlit
    // instead of crashing the test.
    static std::string SpriteOf(eng::Image* i) { return i->sprite() ? i->sprite()->name : ""; }

    eng::test::UiDriver ui{h};
};

TEST_F(UnitInfoTest, StarsTakeTheTierOfTheLevelAndShowOnlyTheLevelsThereAre) {
    struct Case {
        int32_t level, levels;
        int shown, lit;
        const char* on;
        const char* off;
    };
    // Each ten levels use one star picture. Level 15 is 10 + 5: five stars of the second tier over
    // five of the first. Level 10 is the edge: ten stars of the first tier, not zero of the
    // second. At most ten stars show, and fewer when the unit has fewer levels, as with 5.
    const Case cases[] = {
        {15, 20, 10, 5, "ui_icon_xx03", "ui_icon_xx02"},
        {3, 5, 5, 3, "ui_icon_xx02", "ui_icon_xx01"},
        {10, 10, 10, 10, "ui_icon_xx02", "ui_icon_xx01"},
        {22, 30, 10, 2, "ui_icon_xx04", "ui_icon_xx03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UIUnitInfoDialog* dlg = OpenInfo(Unit(c.level, c.levels), 0);
        ASSERT_NE(dlg, nullptr);
        int shown = 0, lit = 0, unlit = 0;
        for (eng::Image* star : dlg->stars) {
            ASSERT_NE(star, nullptr);
            if (!star->GameObject().ActiveSelf()) {
                continue;
            }
            ++shown;
            lit += SpriteOf(star) == c.on;
            unlit += SpriteOf(star) == c.off;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(lit, c.lit);
        // Together with the lit count this leaves no shown star with a third picture.
        EXPECT_EQ(unlit, c.shown - c.lit);
        EXPECT_EQ(dlg->txtTitle->text(), "T:unit1_name(Lv." + std::to_string(c.level) + ")");
        dlg->Close();
    }
}

TEST_F(UnitInfoTest, BarsFillByWholePercentSpeedByItsFractionAndThePreviewShowsOnlyAChange) {
    UIUnitInfoDialog* dlg = OpenInfo(Unit(1, 2), 1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->ShowNext());
    UIUnitAttrItem& speed = *dlg->attrItems[0];
    UIUnitAttrItem& hp = *dlg->attrItems[1];
    UIUnitAttrItem& range = *dlg->attrItems[2];
    const float w = Width(hp.imgBg.get());
    // With a background of zero width the comparisons below would hold for empty bars as well.
    ASSERT_GT(w, 0);
    EXPECT_NEAR(Width(hp.imgTop.get()), w * 0.33f, 1e-3);    // 333 of 1000: 33 %, not 33.3 %
    EXPECT_NEAR(Width(speed.imgTop.get()), w * 0.5f, 1e-3);  // 3 of 6
    EXPECT_TRUE(hp.imgMiddle->GameObject().ActiveSelf());
    // The next level's HP, 1000, is also the maximum, so the middle bar spans the whole
    // background.
    EXPECT_NEAR(Width(hp.imgMiddle.get()), w, 1e-3);
    EXPECT_EQ(hp.txtNextPec->text(), "+667");
    EXPECT_EQ(speed.txtNextPec->text(), "+5.0");  // 3 x 10 / 6 = 5 -> 10
    // Range stays 5: no middle bar, no "+".
    EXPECT_FALSE(range.imgMiddle->GameObject().ActiveSelf());
    EXPECT_FALSE(range.txtNextPec->GameObject().ActiveSelf());
    dlg->Close();

    dlg = OpenInfo(Unit(1, 2), 0);  // no preview
    EXPECT_FALSE(dlg->ShowNext());
    EXPECT_FALSE(dlg->attrItems[1]->imgMiddle->GameObject().ActiveSelf());
    dlg->Close();

    // Values whose hundredfold passes the 32-bit range still fill by their share.
    auto big = Unit(1, 2);
    // 30,000,000 x 100 is 3,000,000,000, above the signed 32-bit limit of 2,147,483,647. The
    // expected share is 30 of 40 million, or 75 %. Unit() builds a new row on each call, so this
    // change reaches no other unit.
    big->LocalCfg()->hp = {30000000, 40000000};
    dlg = OpenInfo(big, 1);
    EXPECT_NEAR(Width(dlg->attrItems[1]->imgTop.get()), w * 0.75f, 1e-3);
}

TEST_F(UnitInfoTest, ATowerShowsThreeBars) {
    // Group 5 makes the unit a tower: bars 0 to 2 stay and bars 3 and 4 are hidden.
    UIUnitInfoDialog* dlg = OpenInfo(Unit(1, 2, 5), 0);
    ASSERT_NE(dlg, nullptr);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dlg->attrItems[i]->GameObject().ActiveSelf(), i < 3);
    }
    dlg->Close();
    // Bars hidden for the tower must be switched on again, not just left as they were.
    dlg = OpenInfo(Unit(1, 2, 1), 0);  // the same bars shown again for a unit
    EXPECT_TRUE(dlg->attrItems[4]->GameObject().ActiveSelf());
}

TEST_F(UnitInfoTest, CostRowsShowOnlyAmountsAboveZeroGroupedAndTheAirNoteOnlyForAnAirShooter) {
    auto unit = Unit(1, 2);
    UIUnitInfoDialog* dlg = OpenInfo(unit, 0);
    ASSERT_NE(dlg, nullptr);
    // The text's parent is the row, and the row is what gets hidden; the text's own active flag
    // would not tell.
    auto rowShown = [&](size_t i) { return dlg->costTexts[i]->GameObject().parent()->ActiveSelf(); };
    EXPECT_TRUE(rowShown(0));
    EXPECT_EQ(dlg->costTexts[0]->text(), "1,200");
    EXPECT_TRUE(rowShown(1));
    EXPECT_EQ(dlg->costTexts[1]->text(), "30");
    EXPECT_FALSE(rowShown(2));  // r5 = 0
    EXPECT_FALSE(rowShown(3));  // no r6
    EXPECT_FALSE(rowShown(4));  // the item row stays hidden
    EXPECT_FALSE(dlg->txtBuildDesc->GameObject().ActiveSelf());
    EXPECT_EQ(dlg->txtNeedTime->text(), Utility::ToSampleDayHourMin(100));
    dlg->Close();

    auto air = Unit(1, 2);
    air->LocalCfg()->canTargetAir = true;
    dlg = OpenInfo(air, 0);
    EXPECT_TRUE(dlg->txtBuildDesc->GameObject().ActiveSelf());
    EXPECT_EQ(dlg->txtBuildDesc->text(), "T:unit_spetial_instruction");
}

TEST_F(UnitInfoTest, SwatchesTakeTheStrengthColoursAndTheirLabelsDrawOpaque) {
    auto unit = Unit(1, 2);
    // The expected colours and labels are asked from the same unit, so this checks that each cell
    // shows its own entry, not how a strength becomes a colour.
    unit->LocalCfg()->strengths = {0.1f, 0.4f, 0.7f, 0.9f};
    UIUnitInfoDialog* dlg = OpenInfo(unit, 0);
    ASSERT_NE(dlg, nullptr);
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UIUnitKZItem& kz = *dlg->kzItems[static_cast<size_t>(i)];
        const eng::Color swatch = unit->GetKZColor(i);
        EXPECT_EQ(kz.imgColor->color(), swatch);
        eng::Color label = swatch;
        // The label keeps the swatch's red, green and blue and adds 1 to its alpha: 0.5 would
        // become 1.5, which draws opaque. The sum is compared unclamped.
        label.a += 1;
        EXPECT_EQ(kz.txtLabel->color(), label);
        EXPECT_EQ(kz.txtLabel->text(), unit->GetKZLabel(i));
    }
}

TEST_F(UnitInfoTest, OnlyReturnBringsBackTheDialogBeneath) {
    for (const char* button : {"btnReturn", "btnClose"}) {
        SCOPED_TRACE(button);
        UIB* beneath = Open<UIB>();
        ASSERT_NE(beneath, nullptr);
        ASSERT_NE(OpenInfo(Unit(1, 2), 0), nullptr);
        // Opening the information dialog hides the one beneath, so a dialog shown after the click
        // was really brought back.
        EXPECT_FALSE(beneath->IsShow());
        ASSERT_TRUE(ui.Click(button));
        h.RunFrames(2);
        EXPECT_EQ(beneath->IsShow(), std::string(button) == "btnReturn");
        // Closed in both rounds, shown or not, so that the second button starts from a newly
        // opened dialog.
        beneath->Close();
        h.RunFrames(2);
    }
}

class UnitCellsTest : public UnitInfoTest {
protected:
    void SetUp() override {
        UnitInfoTest::SetUp();
        probe = Open<UnitCellsProbe>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // probe and both cells without checking them again.
        ASSERT_NE(probe, nullptr);
        ASSERT_TRUE(probe->unit && probe->queue);
    }

    UnitCellsProbe* probe = nullptr;
};

TEST_F(UnitCellsTest, AUnitCellCountsOwnedAgainstOwnedPlusQueuedAndGreysAnUnresearchedUnit) {
    // The owned count lives in the manager under the unit's id, 301, and not in the UnitData
    // objects made below.
    UnitMgr::Instance()->_AddUnitCnt(301, 3, false);
    struct Case {
        int32_t queued, level;
        const char* text;
    };
    // Three owned and two queued read "3/5". With nothing queued only the owned count shows, and
    // level 0 greys the cell without changing that count or the five stars.
    const Case cases[] = {{2, 1, "3/5"}, {0, 1, "3"}, {0, 0, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto unit = Unit(c.level, 5);
        unit->SetProduceCnt(c.queued);
        probe->unit->SetShowData(unit, nullptr);
        EXPECT_EQ(probe->unit->txtCnt->text(), c.text);
        EXPECT_EQ(probe->unit->Gray(), c.level < 1);
        int shown = 0;
        for (const auto& star : probe->unit->imgStars) {
            shown += star->GameObject().ActiveSelf();
        }
        EXPECT_EQ(shown, 5);
    }
}

TEST_F(UnitCellsTest, AQueueCellShowsItsCountAndAnEmptySlotHidesEverything) {
    auto unit = Unit(1, 5);
    unit->SetProduceCnt(7);
    UIUnitQueueItem& cell = *probe->queue;
    cell.SetShowData(unit, nullptr);
    EXPECT_EQ(cell.txtCnt->text(), "7");
    EXPECT_TRUE(cell.goDec->ActiveSelf());
    EXPECT_TRUE(cell.imgIcon->GameObject().ActiveSelf());
    // The same cell is filled again with no unit, so whatever the first fill switched on has to be
    // switched off.
    cell.SetShowData(nullptr, nullptr);
    EXPECT_FALSE(cell.txtCnt->GameObject().ActiveSelf());
    EXPECT_FALSE(cell.goDec->ActiveSelf());
    EXPECT_FALSE(cell.imgIcon->GameObject().ActiveSelf());
}

TEST_F(UnitCellsTest, PressScriptsReportTheirPhases) {
    // A step of 5 ms keeps the frame error small next to the 0.2 s delay and the repeat rates
    // measured below.
    constexpr double kDt = 0.005;
    struct Case {
        const char* what;
        bool queue;
        double hold;  // 0: a tap
        bool slide;   // slide onto the info button instead of releasing
        double rate;
    };
    const Case cases[] = {
        {"unit tap", false, 0, false, UIUnitItem::kLongRate},
        {"queue tap", true, 0, false, UIUnitQueueItem::kLongRate},
        {"unit hold", false, 0.5, false, UIUnitItem::kLongRate},
        {"queue hold", true, 0.5, false, UIUnitQueueItem::kLongRate},
        {"unit slide", false, 0, true, UIUnitItem::kLongRate},
    };
    auto unit = Unit(1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Call> calls;
        auto record = [&calls](EPointerFlags f) { calls.push_back({eng::Time::time(), f}); };
        // Both cells record into the same list, but only the one at `path` is pressed in each
        // case.
        probe->unit->SetShowData(unit, [&](const std::shared_ptr<UnitData>&, EPointerFlags f) { record(f); });
        probe->queue->SetShowData(unit, [&](UIUnitQueueItem& cell, EPointerFlags f) {
            EXPECT_EQ(&cell, probe->queue);
            record(f);
        });
        const std::string path = c.queue ? "UIUnitQueueItem" : "UIUnitItem";
        double start = 0;
        if (c.slide) {
            eng::SceneObject* info = ui.Find("UIUnitItem/btnInfo");
            ASSERT_NE(info, nullptr);
            // The drag starts at the cell's centre and ends on its info button, so the pointer
            // leaves the cell while still down. That has to end the press as Exit_End and not as a
            // click.
            const eng::Vector2 delta = ui.Centre(*info) - ui.Centre(probe->unit->GameObject());
            ASSERT_TRUE(ui.Drag(path, delta, 3));
        } else {
            ASSERT_TRUE(ui.Press(path));
            start = eng::Time::time();  // the frame that took the press
            h.RunFor(c.hold, kDt);
            ui.Release();
        }
        h.RunFrames(2, kDt);
        // Calls after the end carry no Down_Start; the screens ignore them.
        std::vector<Call> pressed;
        for (const Call& call : calls) {
            if (HasFlag(call.flags, EPointerFlags::Down_Start)) {
                pressed.push_back(call);
            }
        }
        ASSERT_FALSE(pressed.empty());
        const EPointerFlags end = c.slide ? EPointerFlags::Exit_End : EPointerFlags::Click_End;
        const EPointerFlags last = pressed.back().flags;
        EXPECT_TRUE(HasFlag(last, end));
        // The closing call carries Press_Long only after a hold, which lets a receiver tell the
        // end of a long press from a tap.
        EXPECT_EQ(HasFlag(last, EPointerFlags::Press_Long), c.hold > 0);
        std::vector<double> ticks;
        // The last call is the end of the press, so it is left out; those before it are the
        // repeats. Writing `i + 1 < size` also avoids subtracting from an unsigned size.
        for (size_t i = 0; i + 1 < pressed.size(); ++i) {
            EXPECT_EQ(pressed[i].flags, EPointerFlags::Down_Start | EPointerFlags::Press_Long);
            ticks.push_back(pressed[i].at - start);
        }
        if (c.hold == 0) {
            EXPECT_TRUE(ticks.empty());
            continue;
        }
        ASSERT_FALSE(ticks.empty());
        EXPECT_GE(ticks.front(), 0.2 - 1e-9);
        // Repeats start after 0.2 s, and the first may come up to two frames late: between 0.2 and
        // 0.21 s here.
        EXPECT_LE(ticks.front(), 0.2 + 2 * kDt);
        for (size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_NEAR(ticks[i] - ticks[i - 1], c.rate, kDt + 1e-9);
        }
        // Of the 0.5 s hold, 0.3 s remains for repeats, so the count is about 0.3 / rate. The
        // margin of 1.5 covers the repeats at either end.
        EXPECT_NEAR(static_cast<double>(ticks.size()), (c.hold - 0.2) / c.rate, 1.5);
        // Only the held cases get this far. After the release the unit cell must be back to no
        // phase, ready for the next press.
        EXPECT_EQ(probe->unit->PointerFlag(), EPointerFlags::Free);
    }
}

TEST_F(UnitCellsTest, AHeldCellThatIsHiddenStopsTicking) {
    int ticks = 0;
    probe->unit->SetShowData(Unit(1, 5), [&](const std::shared_ptr<UnitData>&, EPointerFlags f) {
        ticks += HasFlag(f, EPointerFlags::Press_Long);
    });
    ASSERT_TRUE(ui.Press("UIUnitItem"));
    // Longer than the 0.2 s delay, so the cell is already repeating when it is hidden.
    Run(0.3);
    ASSERT_GT(ticks, 0);
    // The pointer stays down, so no release can be what ends the repeats; hiding the cell has to
    // stop them by itself.
    probe->unit->GameObject().SetActive(false);
    const int before = ticks;
    Run(0.5);
    EXPECT_EQ(ticks, before);
    ui.Release();
}

TEST_F(UnitCellsTest, TheInfoButtonOpensTheDialogOutsideTheTutorialFight) {
    auto unit = Unit(2, 5);
    probe->unit->SetShowData(unit, nullptr);
    // The flag sits in a shared manager and is set back below, both for the second click and for
    // later tests.
    GuideMgr::Instance()->SetIsGuideFight(true);
    ASSERT_TRUE(ui.Click("UIUnitItem/btnInfo"));
    h.RunFrames(3);
    // Checked after a few frames, so that a dialog still on its way open would be noticed.
    EXPECT_EQ(mgr->Get<UIUnitInfoDialog>(), nullptr);
    GuideMgr::Instance()->SetIsGuideFight(false);
    ASSERT_TRUE(ui.Click("UIUnitItem/btnInfo"));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIUnitInfoDialog>() && mgr->Get<UIUnitInfoDialog>()->IsShow(); }));
    // The dialog must get the very object the cell shows, not another unit of the same kind, and
    // open without the preview.
    EXPECT_EQ(mgr->Get<UIUnitInfoDialog>()->Unit(), unit);
    EXPECT_FALSE(mgr->Get<UIUnitInfoDialog>()->ShowNext());
}

}  // namespace
}  // namespace wendle::test
