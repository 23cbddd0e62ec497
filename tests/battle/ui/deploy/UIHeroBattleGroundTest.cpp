// The hero-arena screen: the hero limit, one cell per hero config, the kinds' buttons, the counting of heroes on
// the arena, the cells' presses and looks, the guide steps and the leave routes.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

using Kind = EHeroBattleGroundType;
using Phase = BattlePhase;

// Checks the hero-arena screen by firing the reports an arena would send and pressing its buttons,
// then reading cell states, widgets, taps and the recorded dialogs. The fixture registers settings
// and hero rows and fills the bag before OpenGround runs the opening routine, because the cells
// are made from that bag. A placement or removal report has to change two things together, the
// grey of the config's cell and the static deploy count, so tests look at both. SavedFormation
// must exist before the opening, since the Deploy kind asks for the saved formation while it
// opens.
std::shared_ptr<JCNormal> Normal(const std::string& members) {
    return Registered<JCNormal>(R"({"normal":{)" + members + "}}");
}

// The setting is held between 5 and 9: 3 gives 5, 7 stays 7, 12 gives 9, and a missing row gives
// the lower bound 5.
TEST(UIHeroBattleGroundLimitTest, TheLimitIsTheSeasonUnitHeldToFiveToNineAndHoldsOnceCached) {
    struct Case {
        const char* members;  // nullptr: no settings row
        int32_t limit;
    };
    for (const Case& c : {Case{R"("areaSeasonUnit":3)", 5}, Case{R"("areaSeasonUnit":7)", 7},
                          Case{R"("areaSeasonUnit":12)", 9}, Case{nullptr, 5}}) {
        SCOPED_TRACE(c.members ? c.members : "no row");
        // A new harness for each case, because the limit is cached on first use; within one
        // harness the second case would still read the first one's value.
        eng::test::EngineHarness h;
        if (c.members) {
            ASSERT_NE(Normal(c.members), nullptr);
        }
        EXPECT_EQ(UIHeroBattleGround::MaxDeployCount(), c.limit);
    }
    eng::test::EngineHarness h;
    ASSERT_NE(Normal(R"("areaSeasonUnit":7)"), nullptr);
    ASSERT_EQ(UIHeroBattleGround::MaxDeployCount(), 7);
    // The row now says 9, which is within the bounds, so the 7 that comes back can only be the
    // value cached by the earlier call.
    ASSERT_NE(Normal(R"("areaSeasonUnit":9)"), nullptr);
    EXPECT_EQ(UIHeroBattleGround::MaxDeployCount(), 7) << "cached for the run";
}

// Unlike the limit, the rank is not cached: it reads 0 first and 12 as soon as the manager has
// been given it. No screen has to be open for either read.
TEST(UIHeroBattleGroundLimitTest, TheEnemyRankIsTheOneTheArenaManagerKeeps) {
    eng::test::EngineHarness h;
    EXPECT_EQ(UIHeroBattleGround::enemyRank(), 0);
    HeroBattleMgr::Instance()->SetEnemyRank(12);
    EXPECT_EQ(UIHeroBattleGround::enemyRank(), 12);
}

/// Answers the saved defence formation as the arena map does: one placement report per listed hero config.
class SavedFormation : public CEventOwner {
public:
    // Registers for as long as the object lives. The handler captures this, so the object has to
    // stay in scope while a screen may ask for the formation.
    explicit SavedFormation(std::vector<int32_t> types) : types_(std::move(types)) {
        CEventManager::RegEventHandler<CEvent::LoadSavedArenaHero>(
            this, [this](const EventSender&, const CEvent::LoadSavedArenaHero&) {
                // The reports are fired from inside the request's own handler. The screen
                // therefore gets them while it is still opening, and the count is right once
                // OpenGround returns.
                for (const int32_t type : types_) {
                    CEventManager::FireEvent(nullptr, CEvent::UpdateDeployUnitUI(type));
                }
            });
    }
    // The handler reads types_ through this, so it has to be gone before the member is destroyed;
    // a destructor's body runs ahead of that.
    ~SavedFormation() { CEventManager::UnregEventHandler(this); }

private:
    std::vector<int32_t> types_;
};

// The limit is set to 5 while the bag gives only four cells, so no test can reach the limit by
// placing heroes one per cell; the test of the limit sets the count by hand.
class UIHeroBattleGroundTest : public FrameworkTest {
protected:
    UIHeroBattleGroundTest() {
        RegisterBattleDialogs();
        (void)Normal(R"("areaSeasonUnit":5)");
        (void)Registered<JCHero>(R"({"hero":{)"
                                 R"("701":{"id":701,"quality":3,"starCosts":[{}]},)"
                                 R"("702":{"id":702,"quality":3,"starCosts":[{}]},)"
                                 R"("703":{"id":703,"quality":3,"starCosts":[{}]},)"
                                 R"("704":{"id":704,"quality":3,"starCosts":[{}]}}})");
        // The own record must be in place before the screen opens, since its name is what
        // textLeftName shows.
        auto player = std::make_shared<CJsonPlayer>();
        player->base2 = std::make_shared<CJsonBase>();
        player->base2->name = "Ada";
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        // Bag order is by level, highest first: 71 (701), 72 (702), 73 (703), 74 (701 again), 75 (704).
        eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> heroes;
        // Heroes 71 and 74 share config 701, so five heroes make four cells, and the cell of 701
        // shows 71, the one with the higher level. The first tuple is spelled out to fix the
        // list's type for the braces after it.
        for (const auto& [id, type, level] : {std::tuple<int64_t, int32_t, int32_t>{71, 701, 50},
                                              {72, 702, 40},
                                              {73, 703, 30},
                                              {74, 701, 20},
                                              {75, 704, 10}}) {
            auto hero = std::make_shared<CJsonHero>();
            hero->id = id;
            hero->hero_type = type;
            hero->level = level;
            heroes.InsertOrAssign(id, hero);
        }
        HeroMgr::Instance()->InitHeroData(&heroes);
    }

    // Opens the screen for one kind and waits for the routine to end. The cells are then named
    // after their config, such as "cell701", which is the path Press relies on; a screen opened in
    // another way would not have these names.
    UIHeroBattleGround* OpenGround(Kind kind) {
        auto ended = std::make_shared<bool>(false);
        RunRoutine(UIHeroBattleGround::OpenUI(kind), ended);
        h.RunUntil([&] { return *ended; }, 30);
        EXPECT_TRUE(*ended);
        UIHeroBattleGround* ui = UIHeroBattleGround::Instance();
        if (ui) {
            for (auto& [type, cell] : ui->HeroItems()) {
                cell->GameObject().SetName("cell" + std::to_string(type));
            }
        }
        return ui;
    }
    eng::SceneObject* Widget(const char* name) {
        auto* link = UIHeroBattleGround::Instance()->GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    // A widget that is missing reads as hidden, just like one that is switched off.
    bool Shown(const char* name) {
        eng::SceneObject* o = Widget(name);
        return o && o->ActiveSelf();
    }
    std::string Text(const char* name) {
        eng::SceneObject* o = Widget(name);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Looks the cell up by hero config, not by hero instance, and gives null for a config without
    // a cell. Callers that follow the pointer directly rely on the fixture's four configs.
    HeroUnitItem* Cell(int32_t type) {
        const auto& items = UIHeroBattleGround::Instance()->HeroItems();
        const auto it = items.find(type);
        return it != items.end() ? it->second.get() : nullptr;
    }
    // Reads the look, not the state: the grey sits on the icon's GrayGraphics, while ButtonType
    // tells what the cell believes. A missing cell or icon counts as not grey.
    bool Grey(int32_t type) {
        HeroUnitItem* cell = Cell(type);
        auto* gray = cell && cell->imgUnitIcon ? cell->imgUnitIcon->GetComponent<GrayGraphics>() : nullptr;
        return gray && gray->IsGray();
    }
    // Presses the icon through the driver, so the click takes the same way as a real one. The
    // result tells whether the press arrived, not whether the cell accepted it: at the limit it is
    // still true.
    bool Press(int32_t type) {
        HeroUnitItem* cell = Cell(type);
        return cell && ui.Click("cell" + std::to_string(type) + "/imgUnitIcon");
    }
    // Inside the class this name hides the Phase alias from above, so the parameter and the
    // callers spell out BattlePhase.
    static void Phase(BattlePhase phase) {
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = phase;
        CEventManager::FireEvent(nullptr, e);
    }
    // Sets the flag and the step together, so a test can jump to any step without playing those
    // before it. The action under test has to come after this call.
    static void Guide(int32_t step) {
        GuideMgr::Instance()->SetIsGuideHeroJJSet(true);
        GuideMgr::Instance()->SetGuideHeroJJSetIndex(step);
    }

    EchoTexts texts;
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    eng::test::UiDriver ui{h};
};

TEST_F(UIHeroBattleGroundTest, OneCellPerHeroConfigInBagOrderShowingTheFirstHeroOfEach) {
    OpenGround(Kind::Deploy);
    const auto& items = UIHeroBattleGround::Instance()->HeroItems();
    ASSERT_EQ(items.size(), 4u);
    // 74 also has config 701 but comes later in the bag, so the cell stays with 71.
    EXPECT_EQ(Cell(701)->SelfHeroData()->ID(), 71) << "the later 74 of the same config gets no cell";
    EXPECT_EQ(Cell(704)->SelfHeroData()->ID(), 75);
    EXPECT_EQ(Cell(702)->txtUnitLv->text(), Cell(702)->SelfHeroData()->GetLevelText(true));
    // White is the look of a cell that is not chosen; a pre-selected one turns green.
    EXPECT_EQ(Cell(702)->imgSelect->color(), eng::Color(1, 1, 1, 1));
}

TEST_F(UIHeroBattleGroundTest, EachKindShowsItsButtons) {
    struct Case {
        Kind kind;
        bool start, exit, confirm, close, delay;
    };
    // The reset button and goDown are shown for all three kinds, even Fight. They are hidden by
    // the change to the Fighting phase, which a later test covers.
    for (const Case& c :
         {Case{Kind::Deploy, false, false, true, true, false}, Case{Kind::ReadyBattle, true, true, false, false, true},
          Case{Kind::Fight, false, true, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        OpenGround(c.kind);
        EXPECT_EQ(UIHeroBattleGround::Instance()->CurUIType(), c.kind);
        EXPECT_TRUE(Shown("btnReset"));
        EXPECT_TRUE(Shown("goDown"));
        EXPECT_EQ(Shown("btnStart"), c.start);
        EXPECT_EQ(Shown("btnExit"), c.exit);
        EXPECT_EQ(Shown("btnDeployConfirm"), c.confirm);
        EXPECT_EQ(Shown("goBtnClose"), c.close);
        EXPECT_EQ(Shown("textDelayTime"), c.delay);
        EXPECT_EQ(Text("textLeftName"), "Ada");
        // Disposed in each round, so the next kind is opened on a new screen and not on the one
        // set up for this kind.
        UIHeroBattleGround::Instance()->Dispose();
    }
}

TEST_F(UIHeroBattleGroundTest, TheDeployKindLoadsTheSavedFormationAndGreysItsHeroes) {
    // Made before the screen opens, otherwise the request would go out with nobody to answer it.
    SavedFormation saved({701, 702, 704});
    EventTap<CEvent::LoadSavedArenaHero> tap;
    OpenGround(Kind::Deploy);
    EXPECT_EQ(tap.Size(), 1u);
    // One for each report. 703 is not in the formation and so must stay ungreyed below.
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 3);
    EXPECT_TRUE(Grey(701));
    EXPECT_TRUE(Grey(702));
    EXPECT_FALSE(Grey(703));
    EXPECT_TRUE(Grey(704));
    EXPECT_EQ(Cell(701)->ButtonType(), EHeroButtonType::Selected);
    EXPECT_EQ(Text("textRightName"), "");
}

TEST_F(UIHeroBattleGroundTest, PlacementsAndRemovalsMoveTheCountWithTheGrey) {
    OpenGround(Kind::ReadyBattle);
    CEvent::BattleInputCmdEvt::OnPlaceUnitEvent place;
    place.unitType = 701;
    // The report names hero 74 while the cell shows 71. The cell is found by unitType, so it greys
    // all the same.
    place.instanceId = 74;  // the second hero of 701: the config's cell greys
    CEventManager::FireEvent(nullptr, place);
    EXPECT_TRUE(Grey(701));
    place.unitType = 999;  // no cell: nothing counted
    CEventManager::FireEvent(nullptr, place);
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 1);
    CEventManager::FireEvent(nullptr, CEvent::UpdateDeployUnitUI(703));
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 2);
    CEvent::BattleEvt::OnArenaRemoveEvent removed;
    // A removal carries only the instance, which is matched with the hero the cell shows: 73 leads
    // to the cell of 703, and the count goes from 2 to 1.
    removed.instanceId = 73;  // by instance
    CEventManager::FireEvent(nullptr, removed);
    EXPECT_FALSE(Grey(703));
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 1);
    // Type 5 has no cell and is passed over, so this list takes one off the count and not two.
    CEventManager::FireEvent(nullptr,
                             CEvent::UpdateUnDeployUnitUI(std::make_shared<std::vector<int32_t>>(std::vector{701, 5})));
    EXPECT_FALSE(Grey(701));
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 0);
    // The cell of 702 exists, and that is enough for the count to go down, from 0 to -1. The grey
    // is not asked first.
    CEventManager::FireEvent(nullptr, CEvent::UpdateUnDeployUnitUI(std::make_shared<std::vector<int32_t>>(
                                          std::vector{702})));  // a cell that was never greyed
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), -1) << "the count has no floor";
    CEvent::OnBuildingHPPerEvent hp;
    hp.SelfBuildingPer = 0.25f;
    hp.EnemyBUildingPer = 0.75f;
    CEventManager::FireEvent(nullptr, hp);
    EXPECT_FLOAT_EQ(Widget("goSliderLeft")->GetComponent<eng::Slider>()->value(), 0.25f);
    EXPECT_FLOAT_EQ(Widget("goSliderRight")->GetComponent<eng::Slider>()->value(), 0.75f);
}

TEST_F(UIHeroBattleGroundTest, ResetWithdrawsThenClearsEveryGreyAndTheCount) {
    SavedFormation saved({701, 702});
    OpenGround(Kind::Deploy);
    ASSERT_EQ(UIHeroBattleGround::DeployCount(), 2);
    // Nothing here answers the reset with removal reports, as SavedFormation listens for the load
    // request alone. The cleared greys and the zero count therefore come from the screen itself.
    EventTap<CEvent::ResetDeployHero> tap;
    ASSERT_TRUE(ui.Click("UIHeroBattleGround/btnReset"));
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 0);
    EXPECT_FALSE(Grey(701));
    EXPECT_FALSE(Grey(702));
}

TEST_F(UIHeroBattleGroundTest, APressPreSelectsOneCellAtATimeWithinTheLimit) {
    OpenGround(Kind::Deploy);
    EventTap<CEvent::PreSelectHero> tap;
    ASSERT_TRUE(Press(702));
    EXPECT_EQ(Cell(702)->ButtonType(), EHeroButtonType::PreSelect);
    EXPECT_EQ(Cell(702)->imgSelect->color(), eng::Color(0, 1, 0, 1));
    ASSERT_EQ(tap.Size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::PreSelectHero>()[0].heroData, Cell(702)->SelfHeroData());
    // Only one cell may be pre-selected, so pressing 703 has to turn 702 back without a press on
    // 702.
    ASSERT_TRUE(Press(703));
    EXPECT_EQ(Cell(702)->ButtonType(), EHeroButtonType::UnSelect) << "another hero pre-selected";
    EXPECT_EQ(Cell(702)->imgSelect->color(), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(Cell(703)->ButtonType(), EHeroButtonType::PreSelect);
    ASSERT_TRUE(Press(703));
    EXPECT_EQ(Cell(703)->ButtonType(), EHeroButtonType::UnSelect) << "pressed again";
    ASSERT_TRUE(Press(704));
    // The cancel names the hero by its data object, so it is taken from the cell itself.
    CEventManager::FireEvent(nullptr, CEvent::CancelPreSelectHero(Cell(704)->SelfHeroData()));
    EXPECT_EQ(Cell(704)->ButtonType(), EHeroButtonType::UnSelect) << "cancelled by a drag on the map";

    // Set by hand because four cells cannot fill a limit of five. The press below still reaches
    // the cell, but it ends in an error message and sends no PreSelectHero.
    UIHeroBattleGround::SetDeployCount(UIHeroBattleGround::MaxDeployCount());
    tap.Clear();
    ASSERT_TRUE(Press(701));
    EXPECT_EQ(Cell(701)->ButtonType(), EHeroButtonType::UnSelect) << "at the limit";
    EXPECT_EQ(tap.Size(), 0u);
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], texts.Text("arena_txt_4"));
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

TEST_F(UIHeroBattleGroundTest, TheFightHidesTheSetUpAndTheEffect) {
    OpenGround(Kind::ReadyBattle);
    EXPECT_EQ(Text("textRightName"), UIHeroBattleGround::kNoDefenderName) << "no defender record";
    // Started after the opening, so it holds only what the change of phase sends.
    EventTap<CEvent::ShowArenaEffect, CEvent::GuideInterrupt> tap;
    Phase(BattlePhase::Fighting);
    EXPECT_FALSE(Shown("btnStart"));
    EXPECT_FALSE(Shown("btnReset"));
    EXPECT_FALSE(Shown("goDown"));
    EXPECT_TRUE(Shown("btnExit"));
    ASSERT_EQ(tap.Of<CEvent::ShowArenaEffect>().size(), 1u);
    EXPECT_FALSE(tap.Of<CEvent::ShowArenaEffect>()[0].visible);
    EXPECT_TRUE(tap.Of<CEvent::GuideInterrupt>().empty()) << "no guide running";
}

TEST_F(UIHeroBattleGroundTest, TheDefenderNameIsReadFromTheBattle) {
    auto defender = std::make_shared<CJsonPlayer>();
    defender->base2 = std::make_shared<CJsonBase>();
    defender->base2->name = "Bo";
    // The battle has to be initialised before the screen opens, because the name of the defender
    // is taken from it; the previous test opens without one and gets the fallback name.
    BattleCreateInfo info;
    info.mode = EBattleGroupType::BattleGroupHeroArena;
    info.playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
    info.playerDefense.PlayerData = defender;
    BattleMgr::Instance()->InitializeBattleInfo(info);
    // Makes sure that the manager kept this very record, so a wrong name further down points to
    // the screen and not to the set-up.
    ASSERT_EQ(BattleMgr::Instance()->PlayerDefender().PlayerData, defender);
    OpenGround(Kind::ReadyBattle);
    EXPECT_EQ(Text("textRightName"), "Bo");
}

TEST_F(UIHeroBattleGroundTest, TheGuideStepsSendTheirNames) {
    using Names = std::vector<std::string>;
    // Collects the names from the tap's whole life, so the expected lists grow: after the opening
    // there is one name, and at the end of the block that same name comes first again.
    const auto steps = [](const EventTap<CEvent::GuideTriggerNext>& tap) {
        Names names;
        for (const auto& e : tap.Of<CEvent::GuideTriggerNext>()) {
            names.push_back(e.SetpName);
        }
        return names;
    };
    {
        // Set before the opening, because the opening itself is the action that step 2 waits for.
        Guide(2);
        EventTap<CEvent::GuideTriggerNext> tap;
        OpenGround(Kind::Deploy);
        EXPECT_EQ(steps(tap), Names{"step093"});
        // From here each step is set just before its own action: 3 for the press, 4 for the
        // placement, 5 for the confirm button and 6 for the close button, giving step094 to
        // step097 in turn.
        Guide(3);
        ASSERT_TRUE(Press(702));
        Guide(4);
        CEventManager::FireEvent(nullptr, CEvent::UpdateDeployUnitUI(702));
        Guide(5);
        ASSERT_TRUE(ui.Click("UIHeroBattleGround/btnDeployConfirm"));
        Guide(6);
        ASSERT_TRUE(ui.Click("UIHeroBattleGround/goBtnClose"));
        EXPECT_EQ(steps(tap), (Names{"step093", "step094", "step095", "step096", "step097"}));
        UIHeroBattleGround::Instance()->Dispose();
    }
    {
        // The ReadyBattle kind answers to other steps: 11 at the opening, 13 for the press on a
        // hero and 15 for the start button.
        Guide(11);
        EventTap<CEvent::GuideTriggerNext> tap;
        OpenGround(Kind::ReadyBattle);
        EXPECT_EQ(steps(tap), Names{"102"});
        Guide(13);
        ASSERT_TRUE(Press(703));
        Guide(15);
        ASSERT_TRUE(ui.Click("UIHeroBattleGround/btnStart"));
        EXPECT_EQ(steps(tap), (Names{"102", "step104", ""}));
    }
}

TEST_F(UIHeroBattleGroundTest, APreSelectedOrPlacedCellKeepsItsStateUnderTheGuidesPressSteps) {
    OpenGround(Kind::Deploy);
    ASSERT_TRUE(Press(702));
    // Without the guide a second press would take the pre-selection back, as the press test shows.
    // Step 3 is set only after the first press, so the second one meets a cell that is already
    // pre-selected.
    Guide(3);
    ASSERT_TRUE(Press(702));
    EXPECT_EQ(Cell(702)->ButtonType(), EHeroButtonType::PreSelect) << "guide step 3 keeps the pre-selection";
    CEventManager::FireEvent(nullptr, CEvent::UpdateDeployUnitUI(703));
    // Started after the placement, so the single interrupt counted is the one from the press on
    // 703.
    EventTap<CEvent::GuideInterrupt> tap;
    ASSERT_TRUE(Press(703));
    EXPECT_EQ(tap.Size(), 1u) << "a placed hero pressed during the guide breaks it off";
}

TEST_F(UIHeroBattleGroundTest, CloseLeavesTheDeployKindThroughTheCloudsAndExitFinishesABattle) {
    OpenGround(Kind::Deploy);
    EventTap<CEvent::GoHostMap, CEvent::BattleEvt::CommonOperationEvent> tap;
    EXPECT_EQ(UIHeroBattleGround::Instance()->GetCloseButtonPos(), Widget("goBtnClose")->transform().position());
    // Rules out the zero vector, with which the comparison above could hold although no real
    // position was read.
    EXPECT_NE(UIHeroBattleGround::Instance()->GetCloseButtonPos(), eng::Vector3{});
    ASSERT_TRUE(ui.Click("UIHeroBattleGround/goBtnClose"));
    ASSERT_EQ(dialogs->Of("clouds").size(), 1u);
    EXPECT_EQ(tap.Size(), 0u) << "the clouds close first";
    // The fake keeps the callback and does not run it, so the test decides when the clouds are
    // closed. Only then may GoHostMap be sent and the clouds be opened again.
    dialogs->Of("clouds")[0].done();
    EXPECT_EQ(tap.Names(), Names{"GoHostMap"});
    EXPECT_EQ(dialogs->Of("cloudsOpen").size(), 1u);
    UIHeroBattleGround::Instance()->Dispose();

    tap.Clear();
    OpenGround(Kind::ReadyBattle);
    ASSERT_TRUE(ui.Click("UIHeroBattleGround/btnExit"));
    // Exit on a battle goes through the common operation event and not through the clouds; Of
    // picks out that type from the two the tap records.
    ASSERT_EQ(tap.Of<CEvent::BattleEvt::CommonOperationEvent>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::CommonOperationEvent>()[0].type,
              CEvent::BattleEvt::CommonOperationEvent::eType::ExitToCity);
}

}  // namespace
}  // namespace wendle::test
