// The replay HUD: the speed steps only while fighting, the stars and the capped percentage, the fight clock, the
// weapon panel once per unit group and the hero panel every time, back; and the replay player blocks: their side,
// the counters' roll, the loot-free and honour modes and the icon pulses.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/HudTestSupport.h"
#include "battle/ui/hud/RePlayAttackInfo.h"
#include "battle/ui/hud/ReplayPlayerFields.h"
#include "battle/ui/hud/UIBattleHeroInfo.h"
#include "battle/ui/hud/UIBattleReplay.h"
#include "battle/ui/hud/UIBattleWeaponInfo.h"
#include "battle/ui/results/ResultsFixture.h"
#include "battle/world/BattleWorld.h"
#include "engine/ui/Image.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using Mode = EBattleGroupType;
using Op = CEvent::BattleEvt::CommonOperationEvent;
using Place = CEvent::BattleInputCmdEvt::OnPlaceUnitEvent;

// Tests the replay HUD and the player blocks by changing the battle session, the battle world or
// the event stream and then reading texts, visibility and tapped events. Two modes are kept apart
// throughout: the session's own mode, given to `Prepare`, and the mode of the recorded battle,
// which travels in the world's `subMode`. The session and the world are reached through static
// instances, so they have to be set up before the HUD or a block is opened, and the world is
// dropped when a fixture ends. Placement events go straight to the HUD where a test makes no
// world.
class UIBattleReplayTest : public ResultsTest {
protected:
    // The world is static state and would outlive the fixture. This also runs for tests that
    // passed `withWorld` false, so `Destroy` is called with no world made as well.
    ~UIBattleReplayTest() override { BattleWorld::Destroy(); }

    /// A replay of a battle recorded in `recorded`, its world made when `withWorld` (the placement events would
    /// reach the world too); the HUD open with a star group of 12 children.
    UIBattleReplay* Replay(Mode session = Mode::Playback, Mode recorded = Mode::BattleGroupHonor,
                           bool withWorld = true) {
        // `session` goes only here, and `recorded` only into `subMode` below. With `withWorld`
        // false the `recorded` argument therefore has no effect.
        Prepare(session);
        if (withWorld) {
            auto info = std::make_shared<BattleCreateInfo>();
            info->mode = Mode::Playback;
            info->subMode = recorded;
            info->playbackInput = std::make_shared<PlaybackInput>();
            BattleWorld::Create(info);
        }
        UIBattleReplay* ui = OpenByName<UIBattleReplay>("UIBattleReplay");
        EXPECT_NE(ui, nullptr);
        // `EXPECT_NE` records a failure but does not stop, so the pointer is tested again here and
        // the callers assert on the result.
        if (ui && ui->_goStars) {
            // Twelve children are enough for the highest rating: six are lit at no stars, and each
            // star adds two, so three stars reach 6 + 3 * 2 = 12.
            for (int i = 0; i < 12; ++i) {
                eng::SceneObject::Create("star" + std::to_string(i), ui->_goStars);
            }
            ui->OnUIEnable();  // shown again with its stars
        }
        return ui;
    }
    // The flags come in child order, and the tests compare them with lists of exactly twelve, so
    // the group has to be empty before `Replay` fills it.
    static std::vector<bool> Stars(const UIBattleReplay& ui) {
        std::vector<bool> out;
        for (size_t i = 0; i < ui._goStars->ChildCount(); ++i) {
            out.push_back(ui._goStars->GetChild(i)->ActiveSelf());
        }
        return out;
    }
    static void Fire(const Place& e) { CEventManager::FireEvent(EventSender(), e); }
    /// The session's phase turns `phase`, announced as the battle's event system would (there is none here).
    static void Phase(BattlePhase phase) {
        // The session changes before the event goes out, so a handler that asks the session for
        // its phase already finds the new one. Reversed, it would read the phase just left.
        BattleMgr::Instance()->SimulatePhaseChange(phase);
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = phase;
        CEventManager::FireEvent(EventSender(), e);
    }
    static Place Placed(int32_t type, int64_t instanceId = 0) {
        Place e;
        e.unitType = type;
        e.instanceId = instanceId;
        return e;
    }
};

TEST_F(UIBattleReplayTest, TheSpeedButtonStepsOneTwoFourOnlyWhileFighting) {
    UIBattleReplay* ui = Replay();
    ASSERT_NE(ui, nullptr);
    EventTap<Op> tap;
    eng::test::UiDriver driver(h);
    // The click itself has to succeed in each phase. It is the handler that holds back the event,
    // not a missing or disabled button, hence the assertion on `Click` beside the empty tap.
    ASSERT_TRUE(driver.Click("btnspeed"));
    Phase(BattlePhase::Observe);
    ASSERT_TRUE(driver.Click("btnspeed"));
    EXPECT_EQ(tap.Size(), 0u) << "nothing fires before the fight";
    EXPECT_EQ(TextOf(ui->_txtSpeed), "1X");
    Phase(BattlePhase::Fighting);
    std::vector<std::string> shown;
    // From 1X, three clicks walk the whole cycle 2X, 4X and back to 1X. The label is read after
    // each click without running a frame of the test's own.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.Click("btnspeed"));
        shown.push_back(TextOf(ui->_txtSpeed));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2X", "4X", "1X"}));
    std::vector<int32_t> speeds;
    // The event carries the speed itself in `intValue`, not the index of the step: 2, 4, 1 rather
    // than 1, 2, 0.
    for (const Op& e : tap.Of<Op>()) {
        EXPECT_EQ(e.type, Op::eType::SetSpeed);
        speeds.push_back(e.intValue);
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{2, 4, 1}));
    // This fourth click moves to 2X, so the end of the fight is met at a speed other than the
    // starting one. Its event is thrown away by the `Clear` below, which has to come before the
    // last click.
    ASSERT_TRUE(driver.Click("btnspeed"));
    Phase(BattlePhase::Over);
    tap.Clear();
    ASSERT_TRUE(driver.Click("btnspeed"));
    EXPECT_EQ(tap.Size(), 0u) << "nothing fires after the fight";
}

TEST_F(UIBattleReplayTest, StarsLightTwoChildrenEachFromTheSeventhAndThePercentageStopsAt100) {
    UIBattleReplay* ui = Replay(Mode::CampaignBoss);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Stars(*ui),
              (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(TextOf(ui->_textBreakPer), "0%");
    // The progress reaches the HUD without a frame in between. Two stars light 6 + 2 * 2 = 10
    // children, so only the last two stay dark.
    BattleMgr::Instance()->SetInjureProgress(80);  // two stars
    EXPECT_EQ(Stars(*ui),
              (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false, false}));
    EXPECT_EQ(TextOf(ui->_textBreakPer), "80%");
    // Progress may exceed 100, but the text is capped. The last child being lit shows that the
    // third star is reached as well.
    BattleMgr::Instance()->SetInjureProgress(130);
    EXPECT_EQ(TextOf(ui->_textBreakPer), "100%");
    EXPECT_TRUE(Stars(*ui).back());
}

TEST_F(UIBattleReplayTest, TheFightStartsTheClockAndFadesTheTipAndTheClockKeepsItsTextAtZero) {
    UIBattleReplay* ui = Replay();
    ASSERT_NE(ui, nullptr);
    BattleLogicHandler* logic = BattleWorld::Instance()->LogicHandler();
    ASSERT_NE(logic, nullptr);
    // The countdown is set before the phase changes, so the clock has its 65 s to show as soon as
    // the fight begins.
    logic->SetFightCD(65);
    Phase(BattlePhase::Fighting);
    // Two frames let the clock write its text while far less than a second has passed, so the text
    // is still the one for 65.
    h.RunFrames(2);
    EXPECT_EQ(TextOf(ui->_txtDelay), Utility::ToDHM(65));
    EXPECT_FALSE(TextOf(ui->_txtDelay).empty());
    logic->SetFightCD(0);
    // About 1.5 s of fighting have passed here, which is inside the tip's 3 s wait. The 2 s run
    // below brings the total to about 3.5 s, so the fade has begun by then.
    h.RunFor(1.5);
    EXPECT_EQ(TextOf(ui->_txtDelay), Utility::ToDHM(65)) << "kept at 0";
    EXPECT_FLOAT_EQ(ui->_txtTips->color().a, 1) << "the tip waits 3 s";
    h.RunFor(2.0);
    EXPECT_LT(ui->_txtTips->color().a, 1) << "then fades";
}

TEST_F(UIBattleReplayTest, AUnitGroupShowsItsWeaponsOnceAndEveryHeroPlacementQueuesItsPanel) {
    auto weapon = std::make_shared<CJsonWeapon>();
    weapon->id = 900;
    weapon->type = 1;
    weapon->equip = 1;
    // The map is keyed by the weapon's own id. This is the one weapon the test adds, and it is
    // what the placement of group 1 finds.
    attacker->weapon.InsertOrAssign(900, weapon);
    UIBattleReplay* ui = Replay(Mode::Playback, Mode::BattleGroupHonor, false);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->_battleWeaponInfo, nullptr);
    ASSERT_NE(ui->_battleHeroInfo, nullptr);
    // The first placement sets the flag of group 1 and queues its weapons. The second finds the
    // flag set and queues nothing.
    Fire(Placed(301, 501));
    Fire(Placed(301, 501));
    Fire(Placed(305, 502));  // group 2: the attacker has no weapon for it
    // Entry `n - 1` belongs to group `n`. The flag of group 2 is set although no weapon was queued
    // for it, so it records that the group was placed and not that a panel was shown.
    EXPECT_EQ(ui->IsDeployed(), (std::array<int32_t, 3>{1, 1, 0}));
    EXPECT_EQ(ui->_battleWeaponInfo->Queued(), 1u) << "group 1 once; group 2 has nothing to show";
    // Heroes have no such flag: the same type with the same instance id queues a panel both times,
    // which gives 2.
    Fire(Placed(6001, 11));
    Fire(Placed(6001, 11));
    EXPECT_EQ(ui->_battleHeroInfo->Queued(), 2u);
    ui->OnUIEnable();
    EXPECT_EQ(ui->IsDeployed(), (std::array<int32_t, 3>{0, 0, 0})) << "reset when shown";
}

TEST_F(UIBattleReplayTest, InADefenceModePlacementsFeedNoPanel) {
    // It is the session's mode that closes the panels here. The placements below use the same
    // types and ids that feed both panels in a playback session.
    UIBattleReplay* ui = Replay(Mode::CampaignDefense, Mode::BattleGroupHonor, false);
    ASSERT_NE(ui, nullptr);
    Fire(Placed(301, 501));
    Fire(Placed(6001, 11));
    // Not even the group flags change, so the placement is dropped before it is recorded.
    EXPECT_EQ(ui->IsDeployed(), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(ui->_battleHeroInfo->Queued(), 0u);
}

TEST_F(UIBattleReplayTest, BackFiresTheExitThenTheLeave) {
    Replay();
    // One tap listens to both event types, so `Names` gives their order relative to each other.
    // Two separate taps could only show that both were fired.
    EventTap<Op, CEvent::ExitBattleFromSelf> tap;
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("btnBack"));
    EXPECT_EQ(tap.Names(), (Names{"CommonOperationEvent", "ExitBattleFromSelf"}));
    EXPECT_EQ(tap.Of<Op>()[0].type, Op::eType::ExitToCity);
}

// A player block whose target the test sets, so its roll and pulses can be driven.
class ScriptedInfo final : public ReplayPlayerInfo {
public:
    // The fixture registers the class and `Block` asks for the widget by this name, so both have
    // to use the same constant.
    static constexpr const char* kTypeName = "TestScriptedReplayInfo";
    eng::Vector3 target;
    // Opens the protected handler to the tests, which can then announce a change of `target`
    // without any battle event.
    void Changed() { OnResChangeEventHandler(); }

protected:
    // The block starts at its target by `SetRes`, which sets the counters at once instead of
    // rolling them.
    void Init() override { SetRes(EndValues()); }
    void OnResChangeEventHandler() override {
        ReplayPlayerInfo::OnResChangeEventHandler();
        // The loot-free check depends on the recorded mode, so `Recorded` has to run before the
        // block is built or changed.
        if (!IsLootFree(RecordedMode())) {
            PulseChanged(1.1f);
        }
    }
    // The roll's end is read from here, so a test moves the goal by writing `target` before it
    // calls `Changed`.
    [[nodiscard]] eng::Vector3 EndValues() const override { return target; }
};

class ReplayPlayerInfoTest : public ResultsTest {
protected:
    // The type has to be registered before `Block` first asks for it by name.
    ReplayPlayerInfoTest() { replay_player::Ship<ScriptedInfo>(); }
    ~ReplayPlayerInfoTest() override { BattleWorld::Destroy(); }

    // The world is always a playback and the tested mode goes into `subMode`. A test that needs a
    // second mode destroys the first world before it calls this again.
    void Recorded(Mode mode) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = Mode::Playback;
        info->subMode = mode;
        BattleWorld::Create(info);
    }
    template <class T>
    T* Block(const char* type) {
        UILink* link = BuildWidgets("Blocks", {{"goBlock", eng::WidgetKind::Registered, type}});
        // A failed build and an unknown widget both have to end as null, which the tests catch
        // with `ASSERT_NE`.
        return link ? link->Get<T>("goBlock") : nullptr;
    }
    static std::vector<std::string> Counters(const ReplayPlayerInfo& b) {
        // Coins, oils and the third counter stand for x, y and z of the resource vector, and
        // `Pulsing` uses the same order for 0, 1 and 2.
        return {TextOf(b.txtCoins.get()), TextOf(b.txtOils.get()), TextOf(b.txtU.get())};
    }
};

TEST_F(ReplayPlayerInfoTest, TheAttackersBlockShowsItsPlayerAndItsLoot) {
    // The player's record is filled in before the session is prepared and the block is built, as
    // the block takes its texts from it when shown.
    attacker->base2 = std::make_shared<CJsonBase>();
    attacker->base2->level = 42;
    attacker->base2->name = "Vera";
    attacker->base2->union_id = 5;
    attacker->base2->union_name = "North";
    attacker->base2->union_icon = 3;
    Prepare(Mode::Playback);
    Recorded(Mode::BattleGroupHonor);
    auto* block = Block<RePlayAttackInfo>("RePlayAttackInfo");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(TextOf(block->txtLv.get()), "42");
    EXPECT_EQ(TextOf(block->txtName.get()), "Vera");
    EXPECT_EQ(TextOf(block->txtUnion.get()), "North");
    EXPECT_TRUE(Shown(block->ImgUnionIcon.get()));
    // The sprite name is made from the union's icon number: 3 gives "u_f3".
    EXPECT_EQ(SpriteOf(block->ImgUnionIcon.get()), "u_f3");
    EXPECT_EQ(Counters(*block), (std::vector<std::string>{"0", "0", "0"}));
    // Only the id is cleared, while name and icon keep their values. An id of 0 alone means no
    // union and has to blank the text and hide the icon.
    attacker->base2->union_id = 0;
    // Hiding and showing the block makes it read the changed record again.
    block->GameObject().SetActive(false);
    block->GameObject().SetActive(true);
    EXPECT_EQ(TextOf(block->txtUnion.get()), "");
    EXPECT_FALSE(Shown(block->ImgUnionIcon.get()));
}

TEST_F(ReplayPlayerInfoTest, CountersRollToTheTargetInFiveSecondsAndOnlyChangedIconsPulseOnce) {
    Recorded(Mode::BattleGroupHonor);
    auto* block = Block<ScriptedInfo>(ScriptedInfo::kTypeName);
    ASSERT_NE(block, nullptr);
    block->target = eng::Vector3(1000, 2000, 3000);
    // `SetRes` skips the roll, so the full values with their thousands separators are there at
    // once. They are the starting point for the roll below.
    block->SetRes(block->target);
    EXPECT_EQ(Counters(*block), (std::vector<std::string>{"1,000", "2,000", "3,000"}));
    block->target = eng::Vector3(1000, 2500, 3000);  // only y changes
    // The handler compares the target with the present values for each counter. With only y moved
    // from 2000 to 2500, the second icon alone pulses.
    block->Changed();
    EXPECT_FALSE(block->Pulsing(0));
    EXPECT_TRUE(block->Pulsing(1));
    EXPECT_FALSE(block->Pulsing(2));
    h.RunFor(0.1);
    // The target moves again while both the roll and the pulse are under way. The roll has to head
    // for 2600 and the pulse has to carry on.
    block->target = eng::Vector3(1000, 2600, 3000);
    block->Changed();
    h.RunFrames(1);
    EXPECT_TRUE(block->Pulsing(1));
    EXPECT_NE(block->imgOils->transform().localScale(), eng::Vector3(1, 1, 1)) << "the playing pulse goes on";
    // Roughly 2.5 s after the second change the five-second roll is still between its ends, so y
    // has left 2000 and not reached 2600.
    h.RunFor(2.5);
    const float midway = block->GetRes().y;
    EXPECT_GT(midway, 2000);
    EXPECT_LT(midway, 2600);
    // Together with the run above this makes about 5.5 s since the second change, so the roll is
    // finished. The pulse lasted 8 * 0.3 = 2.4 s and ended long before.
    h.RunFor(3.0);
    EXPECT_EQ(Counters(*block), (std::vector<std::string>{"1,000", "2,600", "3,000"}));
    EXPECT_FALSE(block->Pulsing(1)) << "eight loops of 0.3 s are over";
}

TEST_F(ReplayPlayerInfoTest, LootFreeModesShowZerosWithoutPulsesAndHonourModesHideTheThirdCounter) {
    Recorded(Mode::BattleGroupArena);
    auto* block = Block<ScriptedInfo>(ScriptedInfo::kTypeName);
    ASSERT_NE(block, nullptr);
    block->target = eng::Vector3(10, 20, 30);
    // Arena is a loot-free mode, so even a direct `SetRes` of 10, 20, 30 has to leave zeros in the
    // texts, and the later `Changed` must not start a pulse.
    block->SetRes(block->target);
    block->Changed();
    h.RunFor(1);
    EXPECT_EQ(Counters(*block), (std::vector<std::string>{"0", "0", "0"}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(block->Pulsing(i));
    }
    // The block outlives the world. It looks up the recorded mode anew at the next `SetRes`, so
    // one block can be taken through several modes.
    BattleWorld::Destroy();

    Recorded(Mode::BattleGroupHonor);
    eng::SceneObject* group = eng::SceneObject::Create("goU", &block->GameObject());
    // The third counter is moved under a group of its own, because the block switches the text's
    // parent and not the text.
    block->txtU->GameObject().SetParent(group);
    block->SetRes(eng::Vector3(1, 2, 3));
    EXPECT_FALSE(group->ActiveSelf());
    // Hiding is separate from writing: the third text still gets its "3" while its group is
    // hidden.
    EXPECT_EQ(Counters(*block), (std::vector<std::string>{"1", "2", "3"}));
    BattleWorld::Destroy();
    Recorded(Mode::BattleGroupStraddlePVP);
    block->SetRes(eng::Vector3(1, 2, 3));
    EXPECT_FALSE(group->ActiveSelf());
    BattleWorld::Destroy();
    Recorded(Mode::BattleGroupRevengeX);
    block->SetRes(eng::Vector3(1, 2, 3));
    // The group was hidden by the mode before, so this shows that `SetRes` also switches it back
    // on and does not merely hide it.
    EXPECT_TRUE(group->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
