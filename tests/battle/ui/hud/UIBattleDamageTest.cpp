// The floating damage numbers: one dialog opened while loading, the per-unit limit on damage and none on healing,
// the colours and texts, the rise and park, the reset of the counts, the reuse that writes nothing for the same
// kind and amount, and the port the battle's hit-point system calls.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/BattleDialogs.h"
#include "battle/ui/hud/NumberTipUtils.h"
#include "battle/ui/hud/UIBattleDamage.h"
#include "battle/ui/hud/UIDamageShow.h"
#include "battle/world/ports/UIBattleDamagePort.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Follows a floating number from request to reuse. ShowTip puts it in a static queue and gets the
// dialog opened; a Tick then retires labels that have risen far enough and hands queued numbers to
// idle or new labels. Tick(0) therefore takes the queue without any rise, and Tick(1) is long
// enough to finish a number that is already up. The queue, the dialog instance and the installed
// port are static, so they are reached without an object and must not leak from one test into the
// next.
class UIBattleDamageTest : public FrameworkTest {
protected:
    UIBattleDamageTest() { RegisterBattleDialogs(); }
    // The last test installs the dialog behind the port. Clearing it here puts the recording
    // default back, so a later test does not reach this dialog.
    ~UIBattleDamageTest() override { UIBattleDamagePort::Install(nullptr); }

    /// Requests `tips`, then steps frames until the dialog is open (at most 10); the dialog, or null.
    UIBattleDamage* Opened() {
        // The result of the wait is dropped, so a dialog that never opens comes back as null and
        // callers must assert on it before use.
        h.RunUntil([] { return UIBattleDamage::Instance() != nullptr; }, 10);
        return UIBattleDamage::Instance();
    }
    // A missing label or text gives a readable placeholder, so a comparison fails with a message
    // instead of a crash.
    static std::string TextOf(const UIDamageShow* label) {
        return label && label->text ? label->text->text() : std::string("<none>");
    }
    // Keeps the order of the active list, which the tests compare with the order of the requests.
    static std::vector<std::string> Rising(const UIBattleDamage& ui) {
        std::vector<std::string> out;
        for (const auto& label : ui.ActiveItems()) {
            out.push_back(TextOf(label.get()));
        }
        return out;
    }
    // Matches part of the name, so an object whose name carries a prefix or suffix still counts,
    // and a second dialog would raise the result to 2.
    size_t DialogsNamed(const std::string& name) {
        size_t n = 0;
        for (size_t i = 0; i < RootChildren(); ++i) {
            const eng::SceneObject* child = mgr->uiParent()->GetChild(i);
            n += child && child->name().find(name) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(UIBattleDamageTest, RequestsWhileLoadingOpenOneDialogAndAllShowOnceItIsUp) {
    // No frame runs between the two requests, so the second one arrives while the dialog asked for
    // by the first is still loading.
    UIBattleDamage::ShowTip(7, {1, 2}, 120, true);
    UIBattleDamage::ShowTip(8, {3, 4}, 35, false);
    EXPECT_EQ(UIBattleDamage::tipQueue().size(), 2u) << "queued before the dialog exists";
    EXPECT_TRUE(mgr->IsLoading<UIBattleDamage>());
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(DialogsNamed("UIBattleDamage"), 1u);
    h.RunUntil([&] { return ui->ActiveItems().size() == 2; }, 5);
    EXPECT_EQ(Rising(*ui), (std::vector<std::string>{"-120", "+35"}));
    EXPECT_TRUE(UIBattleDamage::tipQueue().empty());
}

TEST_F(UIBattleDamageTest, AUnitShowsTwoDamageNumbersAtOnceButEveryHeal) {
    // This number serves to open the dialog. It is then run to its end so that the counts below
    // start with an empty screen.
    UIBattleDamage::ShowTip(1, {}, 5, true);
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    ui->Tick(0);
    ui->Tick(1);  // the first number finishes
    ASSERT_TRUE(ui->ActiveItems().empty());
    // Three hits on one unit against a limit of two: 12 is the one that must not appear.
    for (int32_t v : {10, 11, 12}) {
        UIBattleDamage::ShowTip(7, {}, v, true);
    }
    // The unit is already at its damage limit here, so these also show that healing is not held
    // back by it.
    for (int32_t v : {20, 21, 22}) {
        UIBattleDamage::ShowTip(7, {}, v, false);
    }
    UIBattleDamage::ShowTip(9, {}, 13, true);
    ui->Tick(0);
    // Request order is kept across kinds and units, with -12 left out. Unit 9 has a count of its
    // own, so unit 7 being full does not stop -13.
    EXPECT_EQ(Rising(*ui), (std::vector<std::string>{"-10", "-11", "+20", "+21", "+22", "-13"}));
    ASSERT_NE(ui->RunTipCount(7), nullptr);
    // Still 2 with three heals on screen as well: healing does not add to the count.
    EXPECT_EQ(*ui->RunTipCount(7), 2);
    EXPECT_EQ(*ui->RunTipCount(9), 1);
    // Tick(0) moves nothing, so both earlier hits are still rising and this one finds no room.
    UIBattleDamage::ShowTip(7, {}, 14, true);
    ui->Tick(0);
    EXPECT_EQ(ui->ActiveItems().size(), 6u) << "still two of unit 7 on screen";
}

TEST_F(UIBattleDamageTest, DamageIsRedWithMinusAndHealingGreenWithPlus) {
    // Two different units, so the per-unit limit plays no part.
    UIBattleDamage::ShowTip(1, {}, 120, true);
    UIBattleDamage::ShowTip(2, {}, 35, false);
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    ui->Tick(0);
    ASSERT_EQ(ui->ActiveItems().size(), 2u);
    const UIDamageShow* red = ui->ActiveItems()[0].get();
    const UIDamageShow* green = ui->ActiveItems()[1].get();
    EXPECT_EQ(TextOf(red), "-120");
    EXPECT_EQ(red->text->color(), eng::Color(1, 0, 0, 1));
    EXPECT_TRUE(red->IsDamageTip());
    EXPECT_EQ(red->InstanceID(), 1);
    EXPECT_EQ(TextOf(green), "+35");
    EXPECT_EQ(green->text->color(), eng::Color(0, 1, 0, 1));
    EXPECT_FALSE(green->IsDamageTip());
    // The sign goes in front of the value's own text. The value is not negated, which would
    // overflow for INT32_MIN, so its own minus stays and two appear.
    EXPECT_EQ(NumberTipUtils::GetValueStr(true, INT32_MIN), "--2147483648");
    EXPECT_EQ(NumberTipUtils::GetValueStr(false, 0), "+0");
}

TEST_F(UIBattleDamageTest, ANumberStartsScatteredAboveTheHitRisesAndParksAfterFourTenths) {
    UIBattleDamage::ShowTip(1, {10, 20}, 5, true);
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    ui->Tick(0);
    ASSERT_EQ(ui->ActiveItems().size(), 1u);
    UIDamageShow* label = ui->ActiveItems()[0].get();
    // The scatter is random, so ranges are checked: up to 0.2 either side of x = 10, and from 0 to
    // 0.4 above y = 20.
    const eng::Vector3 start = label->InitialPosition();
    EXPECT_GE(start.x, 9.8f);
    EXPECT_LE(start.x, 10.2f);
    EXPECT_GE(start.y, 20.0f);
    EXPECT_LE(start.y, 20.4f);
    EXPECT_EQ(start.z, UIDamageShow::kShownZ);
    EXPECT_NEAR(label->transform().position().x, start.x, 1e-4);
    EXPECT_NEAR(label->transform().position().y, start.y, 1e-4);

    ui->Tick(0.6f);  // 0.36 up
    EXPECT_EQ(ui->ActiveItems().size(), 1u);
    EXPECT_NEAR(label->CurrentPosition().y - start.y, 0.36f, 1e-4);
    EXPECT_NEAR(label->transform().position().y - start.y, 0.36f, 1e-4);
    EXPECT_NEAR(label->transform().position().z, UIDamageShow::kShownZ, 1e-3);
    ASSERT_NE(ui->RunTipCount(1), nullptr);
    // 0.7 s in total at 0.6 units a second is 0.42, past the 0.4 at which a number ends.
    ui->Tick(0.1f);  // 0.42 up: finished
    EXPECT_TRUE(ui->ActiveItems().empty());
    ASSERT_EQ(ui->UnactivatedItems().size(), 1u);
    // The same object moves from the active to the idle list, which is why the raw pointer can
    // still be used below.
    EXPECT_EQ(ui->UnactivatedItems()[0].get(), label);
    EXPECT_NEAR(label->transform().position().z, UIDamageShow::kParkedZ, 1) << "parked out of view";
    ASSERT_NE(ui->RunTipCount(1), nullptr);
    // The count drops to 0 as the label finishes, but its entry stays until a later tick finds
    // nothing rising.
    EXPECT_EQ(*ui->RunTipCount(1), 0);
    EXPECT_FALSE(ui->RunTipCountsEmpty());
    ui->Tick(0);
    EXPECT_TRUE(ui->RunTipCountsEmpty()) << "reset once none rises";

    // A label that finishes in the frame a new number takes it shows the new number at its start, not parked.
    UIBattleDamage::ShowTip(1, {3, 4}, 7, true);
    ui->Tick(0);
    ASSERT_EQ(ui->ActiveItems().size(), 1u);
    UIBattleDamage::ShowTip(1, {30, 40}, 8, true);
    // This one tick ends the first number, after a rise of 0.6, and starts the second. Finishing
    // has to come before taking the queue, or a second label would be needed.
    ui->Tick(1);
    ASSERT_EQ(ui->ActiveItems().size(), 1u);
    EXPECT_EQ(ui->ActiveItems()[0].get(), label);
    EXPECT_NEAR(label->transform().position().z, UIDamageShow::kShownZ, 1e-3);
    EXPECT_NEAR(label->transform().position().x, label->InitialPosition().x, 1e-3);
    // The second hit is at x = 30, so 29.8 is its lowest possible start; a position left over from
    // the first hit would be near 3.
    EXPECT_GE(label->InitialPosition().x, 29.8f);
    ui->Tick(1);
    EXPECT_NEAR(label->transform().position().z, UIDamageShow::kParkedZ, 1) << "parked once nothing took it";

    // On the frames' own clock: 0.4 units at 0.6 a second take about 0.67 s.
    UIBattleDamage::ShowTip(1, {}, 6, true);
    h.RunUntil([&] { return !ui->ActiveItems().empty(); }, 5);
    // 0.6 s gives a rise of 0.36, just short of the end; the further 0.1 s brings it to 0.42.
    h.RunFor(0.6);
    EXPECT_EQ(ui->ActiveItems().size(), 1u);
    h.RunFor(0.1);
    EXPECT_TRUE(ui->ActiveItems().empty());
}

TEST_F(UIBattleDamageTest, ALabelReusedForTheSameKindAndAmountWritesNeitherColourNorText) {
    UIBattleDamage::ShowTip(1, {}, 50, true);
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    ui->Tick(0);
    // Finishes the number, leaving one idle label that remembers damage of 50.
    ui->Tick(1);
    ASSERT_EQ(ui->UnactivatedItems().size(), 1u);
    UIDamageShow* label = ui->UnactivatedItems()[0].get();
    const eng::Color marked(0.5f, 0.5f, 0.5f, 1);
    // The cases depend on their order, since each is compared with what the label showed before:
    // damage 50, then damage 60, then healing 60. In the last one the amount is unchanged, yet the
    // text must be rewritten because the sign differs.
    struct Case {
        const char* name;
        int32_t value;
        bool isDamage;
        std::string text;
        bool colourKept;
    };
    for (const Case& c :
         {Case{"same kind and amount", 50, true, "marked", true},
          Case{"same kind, other amount", 60, true, "-60", true}, Case{"other kind", 60, false, "+60", false}}) {
        SCOPED_TRACE(c.name);
        // The markers are set directly on the text, unknown to the label, so a marker that
        // survives proves that nothing was written.
        label->text->SetText("marked");
        label->text->SetColor(marked);
        UIBattleDamage::ShowTip(2, {}, c.value, c.isDamage);
        ui->Tick(0);
        ASSERT_EQ(ui->ActiveItems().size(), 1u);
        EXPECT_EQ(ui->ActiveItems()[0].get(), label) << "the idle label is taken";
        EXPECT_EQ(TextOf(label), c.text);
        EXPECT_EQ(label->text->color() == marked, c.colourKept);
        // Ends the number so that the label is idle again for the next case.
        ui->Tick(1);
    }
}

TEST_F(UIBattleDamageTest, DisposingDropsTheQueueAndTheLabelsAndWithoutADialogManagerNothingQueues) {
    UIBattleDamage::ShowTip(1, {}, 5, true);
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    UIBattleDamage::tipQueue().push_back({});
    ui->Tick(0);
    ASSERT_FALSE(ui->ActiveItems().empty());
    // No tick follows before Dispose, so this request is still in the queue when the dialog goes.
    UIBattleDamage::ShowTip(1, {}, 6, true);
    ui->Dispose();
    EXPECT_EQ(UIBattleDamage::Instance(), nullptr);
    EXPECT_TRUE(UIBattleDamage::tipQueue().empty());

    // ui_mgr() gives access to the stored manager itself, so this assignment removes it for the
    // rest of the test.
    Global::ui_mgr() = nullptr;
    ASSERT_EQ(CUIManager::Current(), nullptr);
    UIBattleDamage::ShowTip(1, {}, 7, true);
    EXPECT_TRUE(UIBattleDamage::tipQueue().empty()) << "no dialog could ever drain it";
}

TEST_F(UIBattleDamageTest, InstalledBehindThePortTheBattlesNumbersReachTheDialogAndItsScatterLeavesTheEngineSource) {
    UIBattleDamagePort::Install(nullptr);
    auto* recording = dynamic_cast<RecordingUIBattleDamage*>(UIBattleDamagePort::Current());
    // Kept so that the end of the test can show that the call went to the dialog and not to this
    // default.
    ASSERT_NE(recording, nullptr) << "the recording default without screens";
    UIBattleDamage::InstallPort();
    eng::RandomSource& engineSource = eng::RandomSource::Current();
    engineSource.InitState(7);
    // The baseline is read after seeding; a single scatter draw from the engine source would
    // change the number compared at the end and shift the seeded sequence for its other users.
    const uint64_t draws = engineSource.Draws();
    UIBattleDamagePort::Current()->ShowTip(42, 1.5f, 2.5f, 99, true);
    UIBattleDamage* ui = Opened();
    ASSERT_NE(ui, nullptr);
    h.RunUntil([&] { return !ui->ActiveItems().empty(); }, 5);
    ASSERT_EQ(ui->ActiveItems().size(), 1u);
    EXPECT_EQ(TextOf(ui->ActiveItems()[0].get()), "-99");
    EXPECT_EQ(ui->ActiveItems()[0]->InstanceID(), 42);
    EXPECT_EQ(recording->Shown(), 0u);
    EXPECT_EQ(engineSource.Draws(), draws) << "the scatter draws from a generator of its own";
}

}  // namespace
}  // namespace wendle::test
