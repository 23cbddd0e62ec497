// The defence battle screen: the 3-2-1 start and its title, the arrows by stage, the destroyed share and the exit
// in and before the fight.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/hud/UIBattleDefense.h"
#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using ExitOp = CEvent::BattleEvt::CommonOperationEvent;

// Opens the defence battle screen by name and reads its widgets through their link names while
// frames are stepped by hand. The start digits, the title and the arrows follow the engine clock,
// the destroyed share follows BattleMgr, and the fight countdown follows the battle world's logic
// handler. Exit is tested with a simulated click, while an event tap and fake dialogs record what
// it sets off. The stage and the battle set-up live in singletons and are put in place before the
// screen opens; a test that opens it repeatedly disposes it between rounds.
std::string Sprite(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

// The widget helpers go through UIBattleDefense::Instance() without a null check, so a screen must
// be open before they are called. The members at the end are initialised before the constructor
// body runs, so the texts and fake dialogs already exist when the dialogs are registered.
class UIBattleDefenseTest : public FrameworkTest {
protected:
    UIBattleDefenseTest() {
        RegisterBattleDialogs();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
    }

    void SetStage(int32_t stage) {
        auto var = std::make_shared<CJsonVar>();
        var->value = stage;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("pve_lev_20005_0", var);
    }
    // A failed open is reported here but does not stop the test; most callers ignore the result
    // and use Instance().
    UIBattleDefense* OpenHud() {
        UIBattleDefense* ui = OpenByName<UIBattleDefense>("UIBattleDefense");
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    eng::SceneObject* Widget(const char* name) {
        auto* link = UIBattleDefense::Instance()->GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    // Gives null both for an unknown name and for a widget without that component.
    template <class T>
    T* Widget(const char* name) {
        eng::SceneObject* o = Widget(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Reads the object's own active flag, not that of its parents. A missing widget also reads as
    // hidden, so a check for hidden alone does not prove that the name exists.
    bool Shown(const char* name) {
        eng::SceneObject* o = Widget(name);
        return o && o->ActiveSelf();
    }
    /// Puts the battle session into its fighting phase (a battle mode whose phases the client sets itself).
    static void Fighting() {
        BattleMgr::Instance()->ReqEnterGuide();
        BattleMgr::Instance()->SimulatePhaseChange(BattlePhase::Fighting);
    }

    // A known format for the share, so that 37 must come out as "37% destroyed".
    EchoTexts texts{"", "", {{"defense_percent", "{0}% destroyed"}}};
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(UIBattleDefenseTest, TheStartCountsThreeTwoOneASecondApartThenShowsTheTitleAndTheCountdown) {
    OpenHud();
    eng::Image* digit = Widget<eng::Image>("imgdefense");
    ASSERT_NE(digit, nullptr);
    EXPECT_TRUE(Shown("imgdefense"));
    EXPECT_FALSE(Shown("txtTitle"));
    EXPECT_FALSE(Shown("txtDelay"));
    EXPECT_FALSE(Shown("imgTime"));
    std::vector<std::string> seen{Sprite(digit)};
    // Compares with the newest entry, so each push below sets the wait up for the next digit.
    const auto changed = [&] { return Sprite(digit) != seen.back(); };
    // Three digits mean two changes. Each is timed on the engine clock, not in frames, and must
    // take 1 s give or take 0.1.
    for (int i = 0; i < 2; ++i) {
        const double before = h.GetEngine().GetClock().Time();
        ASSERT_TRUE(h.RunUntil(changed, 200));
        EXPECT_NEAR(h.GetEngine().GetClock().Time() - before, 1.0, 0.1);
        seen.push_back(Sprite(digit));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"ccbpng_number_3", "ccbpng_number_2", "ccbpng_number_1"}));
    EXPECT_FALSE(Shown("txtTitle")) << "the title waits for the last digit's second";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("txtTitle"); }, 200));
    EXPECT_FALSE(Shown("imgdefense"));
    EXPECT_TRUE(Shown("txtDelay"));
    EXPECT_TRUE(Shown("imgTime"));
    eng::Text* title = Widget<eng::Text>("txtTitle");
    EXPECT_LT(title->color().a, 1.0f) << "the title fades in";
    // Taken on the first frame the title is visible, before it has risen noticeably; the final
    // check is relative to this height.
    const float startY = title->transform().position().y;
    // Long enough for the fade in, the rise and the fade out. The title ends transparent but stays
    // at its raised height.
    h.RunFor(3.0);
    EXPECT_NEAR(title->color().a, 0.0f, 1e-3) << "and out again after two seconds";
    EXPECT_NEAR(title->transform().position().y, startY + UIBattleDefense::kTitleRise, 1e-3);
}

TEST_F(UIBattleDefenseTest, TheStageParityPicksTheArrowsThatBlink) {
    struct Case {
        int32_t stage;  // 0: no stored stage
        const char* blinking;
        const char* still;
    };
    // Odd stages blink goArriws2 and even ones goArriws. No stored stage counts as stage 1, not as
    // an even 0. That case has to come first, because nothing removes the stage a later case
    // stores.
    for (const Case& c : {Case{0, "goArriws2", "goArriws"}, Case{1, "goArriws2", "goArriws"},
                          Case{2, "goArriws", "goArriws2"}, Case{3, "goArriws2", "goArriws"}}) {
        SCOPED_TRACE(c.stage);
        if (c.stage > 0) {
            SetStage(c.stage);
        }
        OpenHud();
        // Neither choice is visible at once; the arrows appear only after some frames, hence the
        // long wait.
        EXPECT_FALSE(Shown(c.blinking));
        ASSERT_TRUE(h.RunUntil([&] { return Shown(c.blinking); }, 400));
        EXPECT_FALSE(Shown(c.still));
        auto* group = Widget<eng::CanvasGroup>(c.blinking);
        ASSERT_NE(group, nullptr);
        std::vector<float> alphas;
        // Samples 12 frames of 0.05 s, 0.6 s in all. The alpha must pass both below and above 0.5
        // in that time, which a steady arrow cannot do.
        for (int i = 0; i < 12; ++i) {
            h.Frame(0.05);
            alphas.push_back(group->alpha());
        }
        EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 0.5f) << "it blinks";
        EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.5f);
        // The next case needs a newly opened screen to pick up its stage.
        UIBattleDefense::Instance()->Dispose();
    }
}

TEST_F(UIBattleDefenseTest, TheDestroyedShareShowsOnlyAboveZeroAndFollowsTheDestructions) {
    BattleCreateInfo boss;  // a boss battle carries its own progress value
    boss.mode = EBattleGroupType::CampaignBoss;
    boss.playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
    boss.playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
    // Set before the screen opens, so that the screen starts with a boss battle whose share is
    // still 0.
    BattleMgr::Instance()->InitializeBattleInfo(boss);
    OpenHud();
    eng::Text* share = Widget<eng::Text>("txtBreak");
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(Shown("txtBreak")) << "nothing destroyed yet";
    BattleMgr::Instance()->SetInjureProgress(0);
    EXPECT_FALSE(Shown("txtBreak")) << "a destruction that leaves the share at 0";
    // No frame is stepped before the checks, so the screen has to update within this call.
    BattleMgr::Instance()->SetInjureProgress(37);
    EXPECT_TRUE(Shown("txtBreak"));
    EXPECT_EQ(share->text(), "37% destroyed");
}

TEST_F(UIBattleDefenseTest, ExitWhileFightingFinishesTheBattleAtOnce) {
    eng::test::UiDriver ui(h);
    OpenHud();
    Fighting();
    // Created after the phase change, so the tap holds just the events that the exit causes.
    EventTap<ExitOp, CEvent::ExitBattleFromSelf> tap;
    ASSERT_TRUE(ui.Click("UIBattleDefense/btnExit"));
    // In the fight the operation event comes first and the self-exit second, the reverse of
    // leaving before the fight.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"CommonOperationEvent", "ExitBattleFromSelf"}));
    ASSERT_EQ(tap.Of<ExitOp>().size(), 1u);
    EXPECT_EQ(tap.Of<ExitOp>()[0].type, ExitOp::eType::ExitToCity);
    EXPECT_TRUE(dialogs->Of("clouds").empty()) << "no cloud transition from this screen";
}

TEST_F(UIBattleDefenseTest, ExitBeforeTheFightLeavesThroughTheCloudsFirst) {
    // The second round starts the fight after the click but before the clouds have closed.
    for (const bool fightMeanwhile : {false, true}) {
        SCOPED_TRACE(fightMeanwhile);
        // Both rounds share one recorder; without this, index 0 below would still be the first
        // round's transition.
        dialogs->calls.clear();
        eng::test::UiDriver ui(h);
        OpenHud();
        EventTap<ExitOp, CEvent::ExitBattleFromSelf> tap;
        ASSERT_TRUE(ui.Click("UIBattleDefense/btnExit"));
        // The self-exit is sent at the click, while the operation event waits for the clouds.
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{"ExitBattleFromSelf"}));
        ASSERT_EQ(dialogs->Of("clouds").size(), 1u);
        if (fightMeanwhile) {
            Fighting();
        }
        // The fake only stores the callback, so the test decides when the clouds count as closed.
        dialogs->Of("clouds")[0].done();
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{"ExitBattleFromSelf", "CommonOperationEvent"}));
        // The phase is looked at when the clouds have closed, not at the click. If the fight has
        // begun by then, the screen has to open the clouds again itself; otherwise it leaves them
        // alone.
        EXPECT_EQ(dialogs->Of("cloudsOpen").size(), fightMeanwhile ? 1u : 0u);
        UIBattleDefense::Instance()->Dispose();
    }
}

TEST_F(UIBattleDefenseTest, TheFightCountdownRewritesEverySecondAndKeepsItsLastText) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = EBattleGroupType::Exercise;
    info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
    info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
    // The systems, the entity world and the session are in place before BattleWorld::Create, which
    // builds the battle that supplies the logic handler.
    FileBattleSystems(GameSystemCatalogue());
    (void)CreateDefaultEntityWorld();
    BattleSessionPort::Install(
        std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, 3));
    BattleWorld::Create(info);
    ASSERT_NE(BattleWorld::Instance(), nullptr);
    BattleLogicHandler& logic = *BattleWorld::Instance()->LogicHandler();
    logic.SetFightCD(90);
    OpenHud();
    eng::Text* delay = Widget<eng::Text>("txtDelay");
    // The countdown text stays hidden until the 3-2-1 start is over, so the wait has to cover
    // those three seconds.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("txtDelay"); }, 400));
    // The expected text comes from the same formatter, so the test fixes the number of seconds and
    // not the wording.
    EXPECT_EQ(delay->text(), Utility::ToDHM(90)) << "one minute and thirty seconds";
    // The fraction is cut off, not rounded up: 0.5 reads as 0 while time is still left, so the
    // countdown keeps running.
    logic.SetFightCD(0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return delay->text() == Utility::ToDHM(0); }, 100)) << "half a second reads as 0";
    logic.SetFightCD(0);
    // Longer than the one-second step, so at least one rewrite sees the time at 0 and ends the
    // countdown.
    h.RunFor(1.5);
    // A countdown still running would show about 30 within the next 2.5 s; the unchanged text
    // proves that it has stopped for good.
    logic.SetFightCD(30);
    h.RunFor(2.5);
    EXPECT_EQ(delay->text(), Utility::ToDHM(0)) << "the countdown ended with the time: its last text stays";
    // The world is a singleton and would otherwise still be there for the next test.
    BattleWorld::Destroy();
}

}  // namespace
}  // namespace wendle::test
