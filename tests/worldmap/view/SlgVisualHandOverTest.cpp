// How the pooled map visuals are reached from outside: the templates the tile selection hands
// over, the clearing when the world-map state is left, and which managers logout drops.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SlgMapPort.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/SlgEnemyVisualManager.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/SlgResourceVisualManager.h"
#include "worldmap/view/SlgSystemCityVisuaManger.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

using eng::SceneObject;

// Reaches the visual managers by the three ways the rest of the game uses: the tile selection
// hands over templates, the world-map port clears pools one at a time, and the logout event drops
// managers. The tests look at the managers' own tables and at HasInstance(), which tells whether a
// manager exists without making one.
class SlgVisualHandOverTest : public SlgVisualTestMap {};

TEST_F(SlgVisualHandOverTest, TheTileSelectionHandsEveryTemplateToItsManager) {
    // `handed` is the tile selection's own reference and `kept` is what the manager holds; both
    // must be the same object, not a copy of it.
    struct Case {
        const char* what;
        SceneObject* handed;
        SceneObject* kept;
    };
    const TileSelectionController& t = *tiles;
    const std::vector<Case> cases{
        {"march line", t.pathRender.get(), SlgPathVisualManager::Instance()->PathRendererTemplate()},
        {"win-or-lose mark", t.UISlgWinOrLose.get(), SlgPathVisualManager::Instance()->UISlgHeadTemplate()},
        {"city", t.cityRender.get(), SlgCityVisualManager::Instance()->CityTemplate()},
        {"city label", t.UISlgHeadCity.get(), SlgCityVisualManager::Instance()->UISlgHeadTemplate()},
        {"resource point", t.resourceRenderer.get(), SlgResourceVisualManager::Instance()->ResourceTemplate()},
        {"resource label", t.UISlgHeadResource.get(), SlgResourceVisualManager::Instance()->UISlgHeadTemplate()},
        {"system city", t.systemCityRender.get(), SlgSystemCityVisuaManger::Instance()->CityTemplate()},
        {"system-city label", t.UISlgHeadSystemCity.get(), SlgSystemCityVisuaManger::Instance()->UISlgHeadTemplate()},
        {"creep", t.enemyRenderer.get(), SlgEnemyVisualManager::Instance()->SlgEnemyTemplate()},
        {"creep label", t.UISlgHeadEnemy.get(), SlgEnemyVisualManager::Instance()->UISlgHeadTemplate()},
    };
    for (const Case& c : cases) {
        // Checked first because two null pointers would compare equal, and a template missing on
        // both sides would pass as handed over.
        ASSERT_NE(c.handed, nullptr) << c.what;
        EXPECT_EQ(c.kept, c.handed) << c.what;
    }
    // The tilemap takes the same road, but to the tile manager instead of a visual manager.
    EXPECT_EQ(SlgMapTileMgr::Instance()->Tilemap(), t.tilemap.get());
}

// Leaving the world-map state clears each pool through the state's port.
TEST_F(SlgVisualHandOverTest, TheStatePortClearsEachPool) {
    // The port must be in place before SlgMapPort::Current() is used below.
    SlgMapTileMgr::InstallPort();
    // `show` puts exactly one object into the pool's manager and `shown` counts them afresh at
    // each call, so the counts follow the clearing.
    struct Case {
        SlgMapPort::Pool pool;
        const char* what;
        std::function<void()> show;
        std::function<size_t()> shown;
    };
    const std::vector<Case> cases{
        {SlgMapPort::Pool::City, "city",
         [] {
             Fire<CEvent::OnCityDataChanged>({{1, 1}});
         },
         [] { return SlgCityVisualManager::Instance()->CityInstances().size(); }},
        {SlgMapPort::Pool::SystemCity, "system city",
         [] {
             Fire<CEvent::OnSystemCityDataChanged>({{2, 2}});
         },
         [] { return SlgSystemCityVisuaManger::Instance()->CityInstances().size(); }},
        {SlgMapPort::Pool::Enemy, "creep",
         [] { SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({Unit(4, 3, 3, 51)}); },
         [] { return SlgEnemyVisualManager::Instance()->ResourceInstances().size(); }},
        {SlgMapPort::Pool::Path, "march",
         [] {
             // The march names no startTime and is expected to show at once; one whose start still
             // lay ahead would get no line from this batch.
             SlgPathInfoManager::Instance()->UpdatePathInfo({Parse<MarchingLineData>(R"({"id":5,"start":1,"end":2})")},
                                                            true);
         },
         [] { return SlgPathVisualManager::Instance()->PathInstances().size(); }},
    };
    // Everything is shown before anything is cleared; otherwise the loop below could not tell a
    // pool left alone from one that was never filled.
    for (const Case& c : cases) {
        c.show();
        ASSERT_EQ(c.shown(), 1u) << c.what;
    }
    // Clearing goes in table order, and after each step the pools still to come must hold their
    // one object: after the city is cleared, the system city, the creep and the march are each
    // still at 1. A port that cleared more than the named pool would fail here.
    for (size_t i = 0; i < cases.size(); ++i) {
        SlgMapPort::Current()->ClearPool(cases[i].pool);
        EXPECT_EQ(cases[i].shown(), 0u) << cases[i].what;
        for (size_t later = i + 1; later < cases.size(); ++later) {
            EXPECT_EQ(cases[later].shown(), 1u) << cases[later].what << " stays while " << cases[i].what << " clears";
        }
    }
    // A manager not made yet is not made to be cleared.
    SlgResourceVisualManager::DestroyInstance();
    SlgMapPort::Current()->ClearPool(SlgMapPort::Pool::Resource);
    // Asked through HasInstance(), since Instance() could itself make the manager whose absence is
    // tested.
    EXPECT_FALSE(SlgResourceVisualManager::HasInstance());
}

TEST_F(SlgVisualHandOverTest, LogoutDropsEveryVisualManagerButTheCreeps) {
    (void)SlgPathVisualManager::Instance();
    (void)SlgCityVisualManager::Instance();
    (void)SlgSystemCityVisuaManger::Instance();
    (void)SlgResourceVisualManager::Instance();
    // Gives the creep manager something to lose: its survival is proved by the object it still
    // shows, not just by its being there.
    SlgEnemyInfoManager::Instance()->UpdateEnemyInfo({Unit(4, 3, 3, 51)});
    ASSERT_EQ(SlgEnemyVisualManager::Instance()->ResourceInstances().size(), 1u);

    CEventManager::FireEvent(EventSender{}, CEvent::LogoutEvent{});
    EXPECT_FALSE(SlgPathVisualManager::HasInstance());
    EXPECT_FALSE(SlgCityVisualManager::HasInstance());
    EXPECT_FALSE(SlgSystemCityVisuaManger::HasInstance());
    EXPECT_FALSE(SlgResourceVisualManager::HasInstance());
    // Must hold before the next line, where Instance() could otherwise make a new, empty manager
    // and hide the real reason for the failure.
    ASSERT_TRUE(SlgEnemyVisualManager::HasInstance());
    EXPECT_EQ(SlgEnemyVisualManager::Instance()->ResourceInstances().size(), 1u) << "creeps keep what they show";

    // A dropped manager hears no batch: a fresh one made later starts empty.
    Fire<CEvent::OnCityDataChanged>({{1, 1}});
    // The batch must neither reach the destroyed manager nor bring a new one into being.
    EXPECT_FALSE(SlgCityVisualManager::HasInstance());
}

}  // namespace
}  // namespace wendle::test
