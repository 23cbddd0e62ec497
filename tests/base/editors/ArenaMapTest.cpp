// The hero arena map outside and inside battle: the authored scene's points, lanes and effects,
// the towers, click placement with its range, ties and limit, drag and drop between the points,
// reset, the empty confirm, loading the saved layout, and the deploy points' widget lists.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../buildings/HeldTexts.h"
#include "app/ports/DialogsPort.h"
#include "ArenaFixture.h"
#include "base/editors/ArenaMapPoint.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/BaseMapWorld.h"
#include "base/ui/MapSceneChildUI.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "engine/assets/Asset.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = ArenaMapHandler::HandleState;

// Drives the arena map the way the game does, through events fired at CEventManager, and checks
// the result in three places: the hero id on each point, the handler's state and the position of
// each recorded view. A test calls Open before it uses Handler() or fires map events, because the
// fixture's arena is null until then; UI() works earlier, since the scene object is built in the
// fixture's constructor. An EventTap or LogCapture has to exist before the action it watches.
// SaveLayout writes to the player singleton, so each call replaces the layout of the one before.
class ArenaMapTest : public ArenaFixture {
protected:
    /// The saved layout of the live player record, in the order given.
    static void SaveLayout(const std::vector<std::pair<int64_t, int64_t>>& layout) {
        // Keys are deploy point indexes and values are hero instance ids. The order of insertion
        // matters, because loading stops at the first hero the player no longer has. An index
        // given twice keeps its last hero.
        auto player = std::make_shared<CJsonPlayer>();
        auto var = std::make_shared<CJsonVar>();
        var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
        for (const auto& [index, hero] : layout) {
            var->I64MapValues->InsertOrAssign(index, hero);
        }
        // Loading finds the layout under exactly this key, so a change of the key here would make
        // every load test see nothing saved.
        player->time_vars.InsertOrAssign("hero_area_deploy", var);
        // This replaces the live player record, not the record handed to Open. The tests call it
        // after Open, which works because the layout is read when the load event fires.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
    }
    // Installed as members, so the fakes are in place before the test body opens a map, and each
    // test starts with empty recordings.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

TEST_F(ArenaMapTest, TheAuthoredSceneGivesNinePointsASideThreeLanesAndTheEffects) {
    arenaObject->SetActive(true);  // the component wakes with its object
    ArenaMapUI& ui = UI();
    ASSERT_EQ(ui.LeftDeployPoints().size(), 9u);
    ASSERT_EQ(ui.RightDeployPoints().size(), 9u);
    EXPECT_EQ(ui.PointLBase(), (eng::Vector2{-12, 0}));
    EXPECT_EQ(ui.PointRBase(), (eng::Vector2{12, 0}));
    // The three lane points are the first of each row of three: Left(0) is (-9, 5), Left(3) is
    // (-9, 0) and Left(6) is (-9, -5). They are the column nearest to the left base.
    EXPECT_EQ(ui.PointLUp(), Left(0));
    EXPECT_EQ(ui.PointLMid(), Left(3));
    EXPECT_EQ(ui.PointLBot(), Left(6));
    EXPECT_EQ(ui.PointRUp(), (eng::Vector2{9, 5}));
    EXPECT_EQ(ui.PointRBot(), (eng::Vector2{9, -5}));
    EXPECT_EQ(ui.GetStancePoint(4, true), Left(4));
    // The right side mirrors the left in x. Index 4 is row 4 / 3 = 1 and column 4 % 3 = 1, so it
    // lies at (-7, 0) on the left and (7, 0) on the right.
    EXPECT_EQ(ui.GetStancePoint(4, false), (eng::Vector2{7, 0}));
    EXPECT_EQ(ui.GetStancePoint(9, true), (eng::Vector2{})) << "outside the list";
    ASSERT_EQ(ui.WayPoints().size(), 3u);
    for (const auto& [lane, y] : std::vector<std::pair<int32_t, float>>{{0, 6.0f}, {1, 0.0f}, {2, -6.0f}}) {
        SCOPED_TRACE(lane);
        const std::vector<eng::Vector2>& points = ui.WayPoints().at(lane);
        ASSERT_EQ(points.size(), 12u);
        EXPECT_EQ(points.front(), (eng::Vector2{-11, y})) << "prefix 1 first";
        // This also proves that the suffixes are ordered as numbers. Ordered as text, 12 would
        // come before 2 and the point numbered 9 would be last.
        EXPECT_EQ(points.back(), (eng::Vector2{11, y})) << "prefix 12 last";
    }
    EXPECT_EQ(ui._effectList.size(), 18u) << "every point's new effect, left then right";
    EXPECT_EQ(ui._effectList.front()->transform().parent(), &ui.LeftDeployPoints()[0]->transform());

    // A lane root missing a name keeps the others, in order.
    eng::SceneObject* up = ui._wayPointTransform->FindChild("up");
    // The child has to be gone at once, because InitWayPoints looks for it in the same frame.
    eng::DestroyImmediate(up->FindChild("up_5"));
    eng::test::LogCapture log;
    // A second call rebuilds the lanes instead of appending to them: lane 0 ends with 11 points,
    // not 12 + 11 = 23.
    ui.InitWayPoints();
    EXPECT_EQ(ui.WayPoints().at(0).size(), 11u);
    // Index 4 held up_5 before. With that name missing the later points close the gap, so up_6
    // moves from index 5 to 4 and the list has no hole or default point.
    EXPECT_EQ(ui.WayPoints().at(0)[4], (eng::Vector2{-1, 6})) << "up_6 follows up_4";
    EXPECT_TRUE(log.Contains("up_5"));
}

TEST_F(ArenaMapTest, OutsideBattleTheTowersStandOnTheirPlacesAndOnlyTheOwnPointsShow) {
    ArenaMap& map = Open(false);
    EXPECT_TRUE(arenaObject->ActiveSelf());
    ASSERT_EQ(map.Builds().size(), 2u);
    // The factory records views in the order they are made, own tower first, so index 0 and 1
    // below stand for the two towers.
    ASSERT_EQ(factory->made.size(), 2u);
    EXPECT_EQ(factory->made[0].id, ArenaMap::kMineTowerId);
    EXPECT_EQ(factory->made[0].configId, ArenaMap::kMineTowerType);
    EXPECT_FALSE(factory->made[0].inBattle);
    // Each tower takes its position from the base point of its side in the scene, (-12, 0) and
    // (12, 0).
    EXPECT_EQ(factory->views[0]->position, (eng::Vector2{-12, 0}));
    EXPECT_EQ(factory->made[1].id, ArenaMap::kEnemyTowerId);
    EXPECT_EQ(factory->made[1].configId, ArenaMap::kEnemyTowerType);
    EXPECT_EQ(factory->views[1]->position, (eng::Vector2{12, 0}));
    EXPECT_TRUE(UI().LeftDeployPoints()[0]->ActiveSelf());
    EXPECT_FALSE(UI().RightDeployPoints()[0]->ActiveSelf());
    for (int i = 0; i < 9; ++i) {
        ASSERT_NE(map.DeployPoint(i), nullptr);
        EXPECT_EQ(map.DeployPoint(i)->VPosition(), Left(i));
    }
    // One past the last index gives null instead of an error, so callers can pass an unchecked
    // index and test the result.
    EXPECT_EQ(map.DeployPoint(9), nullptr);

    CEventManager::FireEvent(nullptr, CEvent::ShowArenaEffect(false));
    // The effects are listed left side first, so index 3 is the effect of left point 3.
    EXPECT_FALSE(UI()._effectList[3]->ActiveSelf());
    CEventManager::FireEvent(nullptr, CEvent::ShowArenaEffect(true));
    EXPECT_TRUE(UI()._effectList[3]->ActiveSelf());

    // The fixture's destructor disposes the same map again, so Dispose has to bear a second call.
    map.Dispose();
    EXPECT_FALSE(arenaObject->ActiveSelf());
    EXPECT_TRUE(map.Builds().empty());
    EXPECT_EQ(map.DeployPoint(0), nullptr);
    EXPECT_TRUE(factory->views[0]->destroyed);
    CEventManager::FireEvent(nullptr, CEvent::ShowArenaEffect(false));
    // ActiveSelf is the object's own flag, so it stays true although the arena object above it is
    // now inactive. Only a handler still subscribed could have turned it off.
    EXPECT_TRUE(UI()._effectList[3]->ActiveSelf()) << "a disposed map follows no event";
}

TEST_F(ArenaMapTest, InBattleTheBattleMakesTheTowersAndBothSidesShow) {
    ArenaMap& map = Open(true);
    // In battle InitArenaMap makes no views at all, yet the deploy points are still built, as the
    // check of point 8 shows.
    EXPECT_TRUE(map.Builds().empty());
    EXPECT_TRUE(factory->made.empty());
    EXPECT_TRUE(UI().RightDeployPoints()[8]->ActiveSelf());
    EXPECT_EQ(map.DeployPoint(8)->VPosition(), Left(8));
}

TEST_F(ArenaMapTest, APressFindsTheNearestPointBelowThreeUnitsAndTheLowerIndexOnATie) {
    Open(false);
    // A point matches only when it is strictly less than 3.0 away. Points in a lane are 2 apart,
    // so their ranges overlap and the nearest wins: (-7.9, 5) is 1.1 from point 0 and 0.9 from
    // point 1. On equal distances the lower index stays, as at (-9, 2.5), which is 2.5 from both 0
    // and 3.
    const struct {
        eng::Vector2 at;
        int32_t index;
    } cases[] = {
        // clang-format off
        {Left(0), 0},
        {{-8.0f, 5.0f}, 0},    // halfway between 0 and 1
        {{-7.9f, 5.0f}, 1},    // nearer to 1
        {{-9.0f, 2.5f}, 0},    // halfway between 0 and 3
        {{-9.0f, 7.99f}, 0},   // just inside the range
        {{-9.0f, 8.0f}, -1},   // exactly 3.0 away
        {{-12.0f, 5.0f}, -1},  // 3.0 from the nearest point 0
        {{-2.0f, 0.0f}, -1},   // 3.0 from the nearest point 5
        {{-2.1f, 0.0f}, 5},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        // The lookup is called directly, without a press or click, so no handler state takes part
        // in the result.
        EXPECT_EQ(Handler().GetDeployPointIndex(c.at), c.index);
    }
}

TEST_F(ArenaMapTest, AClickPlacesThePreSelectedHeroOnlyOnAPointInRange) {
    ArenaMap& map = Open(false);
    auto hero = heroes->Add(101, 7001);
    EventTap<CEvent::UpdateDeployUnitUI> deployed;
    // This spot is exactly 3.0 above point 0 and therefore out of range.
    PlaceByClick(hero, {-9.0f, 8.0f});
    EXPECT_EQ(map.CurDeployHeroNumber(), 0);
    EXPECT_EQ(deployed.Count<CEvent::UpdateDeployUnitUI>(), 0u);
    EXPECT_EQ(Handler().State(), State::PreSelectHero) << "the choice stays for the next click";

    // The hero is not chosen again: the missed click left the choice standing. The spot is halfway
    // between points 0 and 1, so the tie goes to 0.
    Click({-8.0f, 5.0f});
    EXPECT_EQ(map.GetDeployHeroInstanceId(0), 101);
    EXPECT_EQ(map.CurDeployHeroNumber(), 1);
    EXPECT_EQ(Handler().State(), State::None);
    EXPECT_EQ(Handler().PreSelectedHero(), nullptr);
    ASSERT_EQ(deployed.Count<CEvent::UpdateDeployUnitUI>(), 1u);
    EXPECT_EQ(deployed.Of<CEvent::UpdateDeployUnitUI>()[0].type, 7001) << "the hero's config id";
    RecordingView* view = ViewOf(101);
    ASSERT_NE(view, nullptr);
    // The view snaps to the point at (-9, 5), not to the click at (-8, 5).
    EXPECT_EQ(view->position, Left(0));
    EXPECT_EQ(view->rotation, 0);

    // The placement used up the choice, so this click has no hero to place even though point 1 is
    // free.
    Click(Left(1));
    EXPECT_EQ(map.GetDeployHeroInstanceId(1), -1) << "a click without a chosen hero places nothing";

    // A taken point refuses the next hero; the arena tutorial at its step 4 is broken off.
    GuideMgr::Instance()->SetIsGuideHeroJJSet(true);
    // The interrupt needs both the guide flag and step 4, and here it is set off by the refused
    // placement on a taken point.
    GuideMgr::Instance()->SetGuideHeroJJSetIndex(4);
    EventTap<CEvent::GuideInterrupt> interrupted;
    auto second = heroes->Add(102, 7002);
    PlaceByClick(second, Left(0));
    EXPECT_EQ(map.GetDeployHeroInstanceId(0), 101);
    EXPECT_EQ(map.CurDeployHeroNumber(), 1);
    EXPECT_EQ(Handler().State(), State::PreSelectHero);
    EXPECT_EQ(interrupted.Count<CEvent::GuideInterrupt>(), 1u);
    GuideMgr::Instance()->SetGuideHeroJJSetIndex(3);
    // Hero 102 is still chosen after the refusal, so a plain click repeats it. At step 3 the same
    // refusal leaves the interrupt count at 1.
    Click(Left(0));
    EXPECT_EQ(interrupted.Count<CEvent::GuideInterrupt>(), 1u) << "only at step 4";
}

TEST_F(ArenaMapTest, AtTheLimitASixthClickIsRefusedWhileTheSavedLayoutStillLoads) {
    ArenaMap& map = Open(false);
    ASSERT_EQ(map.DeployHeroNumberLimit(), 5);
    for (int i = 0; i < 5; ++i) {
        PlaceByClick(heroes->Add(100 + i, 7000 + i), Left(i));
    }
    EXPECT_EQ(map.CurDeployHeroNumber(), 5);
    EXPECT_FALSE(map.DeployEnable());
    EventTap<CEvent::UpdateDeployUnitUI> deployed;
    // Point 5 is free and the click is right on it, so only the limit of five can refuse the hero.
    // The choice of hero 105 stays pending until the load below ends it.
    PlaceByClick(heroes->Add(105, 7005), Left(5));
    EXPECT_EQ(map.GetDeployHeroInstanceId(5), -1);
    EXPECT_EQ(deployed.Count<CEvent::UpdateDeployUnitUI>(), 0u);

    // Hero 106 must be known to the hero manager before loading; an id it cannot find would end
    // the load.
    heroes->Add(106, 7006);
    // Points 5 and 6 are free and point 0 already holds hero 100. The load thus adds two heroes to
    // the five, giving 7, and the skipped entry sends no deploy event.
    SaveLayout({{5, 105}, {6, 106}, {0, 100}});
    CEventManager::FireEvent(nullptr, CEvent::LoadSavedArenaHero{});
    EXPECT_EQ(map.GetDeployHeroInstanceId(5), 105);
    EXPECT_EQ(map.GetDeployHeroInstanceId(6), 106);
    EXPECT_EQ(map.CurDeployHeroNumber(), 7) << "the limit does not hold for loading; a taken point is skipped";
    EXPECT_EQ(Handler().State(), State::None) << "loading ends the pending choice";
    EXPECT_EQ(Handler().PreSelectedHero(), nullptr);
    ASSERT_EQ(deployed.Count<CEvent::UpdateDeployUnitUI>(), 2u);
    EXPECT_EQ(deployed.Of<CEvent::UpdateDeployUnitUI>()[1].type, 7006);
}

TEST_F(ArenaMapTest, TheLimitTakesOnlyFiveToNine) {
    ArenaMap& map = Open(false);
    // The cases run in order on one map, and a refused value keeps the limit set before it. So 10
    // leaves 5 at first, but 7 at the end, after the 7 was accepted.
    const struct {
        int32_t set;
        int32_t expected;
    } cases[] = {{4, 5}, {10, 5}, {9, 9}, {0, 9}, {-5, 9}, {5, 5}, {7, 7}, {10, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        map.SetDeployHeroNumberLimit(c.set);
        EXPECT_EQ(map.DeployHeroNumberLimit(), c.expected);
    }
}

TEST_F(ArenaMapTest, ADropOnAnEmptyPointMovesOnATakenOneSwapsAndElsewhereGoesBack) {
    // Hero 101 starts on point 0 and hero 102 on point 1, and every drag starts at point 0. The
    // spot (0, 9) is more than 6 units from the nearest left point, while (-9.2, 5.1) is about 0.2
    // from point 0.
    const struct {
        const char* name;
        eng::Vector2 to;
        int64_t at0, at1, at2;  // heroes on points 0, 1 and 2 afterwards (-1: empty)
        eng::Vector2 view101;   // where hero 101 is shown
    } cases[] = {
        {"onto an empty point", Left(2), -1, 102, 101, Left(2)},
        {"onto a taken point", Left(1), 102, 101, -1, Left(1)},
        {"onto no point", {0, 9}, 101, 102, -1, Left(0)},
        {"onto its own point", {-9.2f, 5.1f}, 101, 102, -1, Left(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory outlives each map, and ViewOf returns the first entry with a matching id.
        // Without clearing, it would find the destroyed view of the previous case. Both lists are
        // cleared together because ViewOf pairs them by index.
        factory->made.clear();
        factory->views.clear();
        ArenaMap& map = Open(false);
        PlaceByClick(heroes->Add(101, 7001), Left(0));
        PlaceByClick(heroes->Add(102, 7002), Left(1));
        Drag(Left(0), c.to);
        EXPECT_EQ(map.GetDeployHeroInstanceId(0), c.at0);
        EXPECT_EQ(map.GetDeployHeroInstanceId(1), c.at1);
        EXPECT_EQ(map.GetDeployHeroInstanceId(2), c.at2);
        EXPECT_EQ(map.CurDeployHeroNumber(), 2);
        ASSERT_NE(ViewOf(101), nullptr);
        EXPECT_EQ(ViewOf(101)->position, c.view101);
        // After a swap hero 102 stands on point 0, otherwise on its own point 1. Its view has to
        // move with the data although it was never dragged.
        EXPECT_EQ(ViewOf(102)->position, map.GetDeployPointPosition(c.at0 == 102 ? 0 : 1));
        EXPECT_EQ(Handler().State(), State::None);
        EXPECT_EQ(Handler().DragHeroInstanceId(), -1);
        EXPECT_EQ(Handler().SourceIndex(), -1);
        // Open replaces the map without disposing it, so the old one is disposed here to stop
        // following events before the next case fires its own.
        arena->Dispose();
        arena.reset();
    }
}

TEST_F(ArenaMapTest, ADragFollowsThePointerAndCancelsAPendingChoice) {
    ArenaMap& map = Open(false);
    PlaceByClick(heroes->Add(101, 7001), Left(0));
    auto waiting = heroes->Add(102, 7002);
    // This hero is chosen but not placed, so that a drag begins while a choice is pending.
    CEventManager::FireEvent(nullptr, CEvent::PreSelectHero(waiting));
    EventTap<CEvent::CancelPreSelectHero> cancelled;
    Fire(Type::MouseDown, Left(0));
    Fire(Type::BeginDrag, Left(0));
    ASSERT_EQ(cancelled.Count<CEvent::CancelPreSelectHero>(), 1u);
    EXPECT_EQ(cancelled.Of<CEvent::CancelPreSelectHero>()[0].heroData, waiting);
    // Picking up a hero and moving it are separate states: BeginDrag gives BeginDragHero, and the
    // first Drag event turns it into DraggingHero.
    EXPECT_EQ(Handler().State(), State::BeginDragHero);
    EXPECT_EQ(Handler().DragHeroInstanceId(), 101);
    EXPECT_EQ(Handler().SourceIndex(), 0);
    Fire(Type::Drag, {3, 3});
    EXPECT_EQ(Handler().State(), State::DraggingHero);
    EXPECT_EQ(ViewOf(101)->position, (eng::Vector2{3, 3})) << "the view follows the pointer at once";
    EXPECT_EQ(map.GetDeployHeroInstanceId(0), 101) << "nothing changes before the drop";

    // A drag starting on an empty point moves nothing.
    Fire(Type::EndDrag, {3, 3});
    // The previous drop at (3, 3) hit no point, so hero 101 is back on point 0. Dragging from
    // empty point 4 onto it must neither swap nor clear it.
    Drag(Left(4), Left(0));
    EXPECT_EQ(map.GetDeployHeroInstanceId(0), 101);
    EXPECT_EQ(map.GetDeployHeroInstanceId(4), -1);
}

TEST_F(ArenaMapTest, InBattleEveryDragMovesTheCamera) {
    ArenaMap& map = Open(true);
    // The hero is placed by a direct call, because in battle the handler does not follow the event
    // that chooses one.
    ASSERT_TRUE(map.DeployHero(0, heroes->Add(101, 7001)));
    MapCameraCtr* cam = Handler().GetMapCameraCtr();
    // The controller is enabled before the position is read, so any difference afterwards comes
    // from the drag itself.
    cam->SetEnable(true);
    const eng::Vector2 before = CameraAt();
    // The drag starts on a placed hero and ends on an empty point. Outside battle the same
    // movement would carry the hero to point 2.
    Drag(Left(0), Left(2));
    EXPECT_EQ(Handler().State(), State::None);
    EXPECT_EQ(Handler().DragHeroInstanceId(), -1);
    EXPECT_EQ(map.GetDeployHeroInstanceId(0), 101);
    EXPECT_EQ(ViewOf(101)->position, Left(0)) << "no hero is dragged in battle";
    EXPECT_NE(CameraAt(), before) << "the drag went to the camera";

    // The deploy screen's events are not followed in battle.
    CEventManager::FireEvent(nullptr, CEvent::PreSelectHero(heroes->Add(102, 7002)));
    EXPECT_EQ(Handler().State(), State::None);
    CEventManager::FireEvent(nullptr, CEvent::ResetDeployHero{});
    EXPECT_EQ(map.GetDeployHeroInstanceId(0), 101);
}

TEST_F(ArenaMapTest, OutsideBattleADragAwayFromAnyHeroMovesTheCamera) {
    Open(false);
    MapCameraCtr* cam = Handler().GetMapCameraCtr();
    cam->SetEnable(true);
    const eng::Vector2 before = CameraAt();
    // No hero has been placed, so point 0 is empty and the press picks up nothing; the drag then
    // falls through to the camera.
    Drag(Left(0), Left(2));
    EXPECT_NE(CameraAt(), before);
}

TEST_F(ArenaMapTest, AResetTakesEveryHeroOffAndReportsTheKindsStillOwned) {
    ArenaMap& map = Open(false);
    PlaceByClick(heroes->Add(101, 7001), Left(0));
    PlaceByClick(heroes->Add(102, 7002), Left(4));
    PlaceByClick(heroes->Add(103, 7003), Left(8));
    // From here GetHeroData returns null for 102, while its record and its placement on point 4
    // remain. The reset must remove it by the map's own data, not by asking for the hero.
    heroes->gone.insert(102);
    EventTap<CEvent::UpdateUnDeployUnitUI> undeployed;
    CEventManager::FireEvent(nullptr, CEvent::ResetDeployHero{});
    EXPECT_TRUE(map.DeployHeroNew().empty());
    EXPECT_EQ(map.CurDeployHeroNumber(), 0);
    EXPECT_TRUE(map.MapWorld()->Heroes().empty());
    EXPECT_TRUE(ViewOf(101)->destroyed);
    EXPECT_TRUE(ViewOf(102)->destroyed) << "a hero gone still leaves the map";
    // The towers are buildings, so clearing the world's heroes does not touch their views.
    EXPECT_FALSE(ViewOf(ArenaMap::kMineTowerId)->destroyed) << "the towers stay";
    ASSERT_EQ(undeployed.Count<CEvent::UpdateUnDeployUnitUI>(), 1u);
    ASSERT_NE(undeployed.Of<CEvent::UpdateUnDeployUnitUI>()[0].types, nullptr);
    // One event carries all the kinds together. Type 7002 is left out because hero 102 can no
    // longer be looked up.
    EXPECT_EQ(*undeployed.Of<CEvent::UpdateUnDeployUnitUI>()[0].types, (std::vector<int32_t>{7001, 7003}));
    EXPECT_TRUE(map.Empty());
    EXPECT_TRUE(map.DeployEnable());
}

TEST_F(ArenaMapTest, AnEmptyConfirmShowsTheSetupErrorAndSendsNothing) {
    HeldTexts texts{{{"arena_setup_error", "Place a hero first"}}};
    Open(false);
    // Nothing has been placed, so the confirm ends at the message and never reaches the request.
    CEventManager::FireEvent(nullptr, CEvent::ConfirmDeployHero{});
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].texts[0], "Place a hero first");
    EXPECT_EQ(shown[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
    EXPECT_TRUE(locks->added.empty()) << "no request, so no lock";
}

TEST_F(ArenaMapTest, LoadingStopsAtTheFirstHeroGoneAndSkipsIndexesOutOfRange) {
    DebugOn();
    // The two kinds of bad entry act differently. Hero 999 was never added, so loading ends there
    // and 103 is not placed although it exists. Indexes 9 and -1 are only skipped with a log, so
    // loading goes on and puts 103 on point 4. An empty layout is still a present, empty map.
    const struct {
        const char* name;
        std::vector<std::pair<int64_t, int64_t>> saved;
        std::vector<std::pair<int32_t, int64_t>> placed;
        bool indexError;
    } cases[] = {
        {"the second hero is gone", {{0, 101}, {1, 999}, {2, 103}}, {{0, 101}}, false},
        {"indexes out of range", {{9, 101}, {-1, 102}, {4, 103}}, {{4, 103}}, true},
        {"nothing saved", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaMap& map = Open(false);
        heroes->Add(101, 7001);
        heroes->Add(102, 7002);
        heroes->Add(103, 7003);
        SaveLayout(c.saved);
        // A capture per case keeps the index error of one case from being seen in the next.
        eng::test::LogCapture log;
        CEventManager::FireEvent(nullptr, CEvent::LoadSavedArenaHero{});
        // Comparing the size catches heroes placed beyond the expected ones, which the loop below
        // would not notice.
        EXPECT_EQ(map.DeployHeroNew().size(), c.placed.size());
        for (const auto& [index, hero] : c.placed) {
            EXPECT_EQ(map.GetDeployHeroInstanceId(index), hero);
        }
        EXPECT_EQ(log.Contains("预加载已部署英雄位置index错误"), c.indexError);
        arena->Dispose();
        arena.reset();
    }
}

TEST_F(ArenaMapTest, AHeroShownTwiceKeepsItsFirstView) {
    DebugOn();
    ArenaMap& map = Open(false);
    auto record = std::make_shared<CJsonHero>();
    record->id = 55;
    record->hero_type = 7001;
    // This adds the view directly, without a deploy point, so the duplicate check is tested apart
    // from the rules for placing.
    map.AddHeroToMapWorld(record, {1, 1});
    eng::test::LogCapture log;
    map.AddHeroToMapWorld(record, {2, 2});
    EXPECT_TRUE(log.Contains("渲染层英雄重复添加id:55"));
    // ViewOf finds only the first view with an id, so the count is what shows that no second hero
    // 55 was added.
    EXPECT_EQ(map.MapWorld()->Heroes().size(), 1u);
    EXPECT_EQ(ViewOf(55)->position, (eng::Vector2{1, 1}));
}

TEST_F(ArenaMapTest, WithoutARecordTheMapHasNoDataButStillAHandler) {
    DebugOn();
    eng::test::LogCapture log;
    // The null is passed explicitly, because the default argument is an empty record, which counts
    // as data. The capture stands before Open, since the error is logged during it.
    ArenaMap& map = Open(false, nullptr);
    EXPECT_TRUE(log.Contains("地图初始化失败,竞技场数据为空"));
    EXPECT_NE(map.Handler(), nullptr);
    EXPECT_EQ(map.MapWorld(), nullptr);
    EXPECT_EQ(map.DeployPoint(0), nullptr);
    EXPECT_FALSE(map.DeployHero(0, heroes->Add(101, 7001)) && map.MapWorld()) << "no view without a world";
}

TEST_F(ArenaMapTest, TheEffectsTurnOnlyWhenAskedAndThePointsShowBySide) {
    ArenaMapUI& ui = UI();
    eng::SceneObject* effect = ui.LeftDeployPoints()[0]->FindChild("effect");
    const float start = effect->transform().LocalEulerAngles().z;
    // The frame sets the time step of 0.1 s that RotateEffect uses below.
    harness.Frame(0.1);
    EXPECT_FLOAT_EQ(effect->transform().LocalEulerAngles().z, start) << "the frame update turns nothing";
    ui.RotateEffect();
    const float turned = effect->transform().LocalEulerAngles().z;
    // The turn is 0.1 * -200 = -20 degrees. Adding 360 before the remainder gives 340 whether the
    // engine reports the angle as -20 or as 340.
    EXPECT_NEAR(std::fmod(turned - start + 360.0f, 360.0f), 340.0f, 0.01f) << "-200 degrees a second for 0.1 s";
    ui.SetPointVisible(false, true);
    EXPECT_TRUE(ui.RightDeployPoints()[2]->ActiveSelf());
    // The first argument picks the side, true for left, and the second the visibility. Hiding the
    // left points leaves the right ones as they were.
    ui.SetPointVisible(true, false);
    EXPECT_FALSE(ui.LeftDeployPoints()[2]->ActiveSelf());
    EXPECT_TRUE(ui.RightDeployPoints()[2]->ActiveSelf());
}

TEST_F(ArenaMapTest, APlacedHeroShowsItsPointsSeasonTalentOverThePoint) {
    JCManager::Instance()->AddConfig<JCHeroTalent>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "herotalent.json",
                                           JCManager::EncodeAsset(R"({"herotalent": {"501": {"id": 501}}})")));
    HeldTexts texts{{{"skilldesc_501", "Holds the middle"}}};
    JCAreaSeasonData season;
    // The list is indexed by deploy point, so point 4 has talent 501, and 0 means that a point has
    // none. The id leads to the text key skilldesc_501.
    season.heroArenaPositionTalents = {0, 0, 0, 0, 501};
    // The fake keeps a bare pointer to this local, so it may be used only while the test runs. It
    // hands the row out only when asked with isBz true.
    heroes->season = &season;
    ArenaMap& map = Open(false);
    EventTap<CEvent::OpenMapSceneMsg> shown;
    PlaceByClick(heroes->Add(101, 7001), Left(4));
    ASSERT_EQ(shown.Count<CEvent::OpenMapSceneMsg>(), 1u);
    EXPECT_EQ(shown.Of<CEvent::OpenMapSceneMsg>()[0].data, map.DeployPoint(4)) << "over the point's anchor";
    EXPECT_EQ(shown.Of<CEvent::OpenMapSceneMsg>()[0].msg, "Holds the middle");

    PlaceByClick(heroes->Add(102, 7002), Left(3));
    EXPECT_EQ(shown.Count<CEvent::OpenMapSceneMsg>(), 1u) << "a point without a talent shows nothing";
    // The event carries the point index, so the message can be shown again without placing a hero.
    CEventManager::FireEvent(nullptr, CEvent::ShowArenaBuffMsg(4));
    EXPECT_EQ(shown.Count<CEvent::OpenMapSceneMsg>(), 2u) << "the battle asks for the same message";
    heroes->season = nullptr;
    CEventManager::FireEvent(nullptr, CEvent::ShowArenaBuffMsg(4));
    EXPECT_EQ(shown.Count<CEvent::OpenMapSceneMsg>(), 2u) << "no season, no message";
}

// A widget that records its closing and leaves its holder the way an overlay closes it.
class ClosingWidget final : public MapSceneChildUI {
public:
    // The list belongs to the test and is shared by its widgets; it has to be set before CloseUI
    // runs.
    std::vector<std::string>* closed = nullptr;
    void CloseUI() override {
        closed->push_back(GameObject().name());
        // UnInitialize takes the widget out of its holder's list, so the holder's list shrinks
        // while CloseAllUI is still walking it.
        UnInitialize();
    }
};

TEST_F(ArenaMapTest, APointsWidgetsAreHeldOnceRemovedWithALogAndClosedFromTheLast) {
    DebugOn();
    ArenaMapPoint point;
    point.SetVPosition({2, 3});
    EXPECT_EQ(point.GetRemainTime(), 0);
    EXPECT_EQ(point.GetTypeID(), 0);
    std::vector<std::string> closed;
    std::vector<ClosingWidget*> widgets;
    for (const char* name : {"a", "b", "c"}) {
        auto* w = eng::SceneObject::Create(name)->AddComponent<ClosingWidget>();
        w->closed = &closed;
        // Initialize both registers the widget with the point and moves it to the point's
        // position, which is why no AddUIData call is needed here.
        w->Initialize(&point);
        widgets.push_back(w);
    }
    EXPECT_EQ(widgets[1]->GameObject().transform().position(), (eng::Vector3{2, 3, 0}));
    eng::test::LogCapture log;
    point.AddUIData(widgets[0]);
    EXPECT_EQ(point.UICount(), 3u) << "a widget is held once";
    // With three widgets of the same type, the lookup returns the one added first.
    EXPECT_EQ(point.GetUIData<ClosingWidget>(), widgets[0]);

    auto* stranger = eng::SceneObject::Create("x")->AddComponent<ClosingWidget>();
    // This widget was never initialized with the point. Removing it logs an error and leaves the
    // three held widgets alone, as the closing order below confirms.
    point.RemoveUIData(stranger);
    EXPECT_TRUE(log.Contains("移除失败，无法查到UI场景实例"));

    // Closing goes from the last widget to the first, so taking out c does not shift the indexes
    // of a and b. Walking forward, the removal of a would move b into its place and b would be
    // passed over.
    point.CloseAllUI();
    EXPECT_EQ(closed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(point.UICount(), 0u) << "each widget left while closing";
    EXPECT_EQ(point.GetUIData<ClosingWidget>(), nullptr);
}

}  // namespace
}  // namespace wendle::test
