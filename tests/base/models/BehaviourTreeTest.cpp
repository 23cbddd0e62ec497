// The walkers' behaviour tree: the node rules, the tree's switches and structure, the actions on
// a real map, and the walkers sent to a construction and released when it ends.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "base/buildings/BuildingData.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "base/models/BehaviourTreeActions.h"
#include "config/tables/JCBuilding.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using State = BehaviourNode::State;
using namespace BehaviourAction;

// An action that answers a scripted list of states (the last one repeats) and counts its ticks.
class Scripted final : public ActionNode {
public:
    // Must hold at least one state: with an empty list, size() - 1 wraps round and OnUpdate has
    // nothing to index.
    std::vector<State> script{State::Success};
    int ticks = 0;
    int starts = 0;

protected:
    void OnStart() override { ++starts; }
    State OnUpdate() override {
        // Clamps to the last entry. With {Success, Failure} the first tick reads entry 0, the
        // second entry 1 and every later one entry 1 again.
        const size_t i = std::min(static_cast<size_t>(ticks), script.size() - 1);
        ++ticks;
        return script[i];
    }
};

std::shared_ptr<Scripted> Script(std::vector<State> s) {
    auto node = std::make_shared<Scripted>();
    node->script = std::move(s);
    return node;
}

TEST(BehaviourNodeTest, CompositesAndRepeatsFollowTheirRules) {
    eng::test::EngineHarness h;
    // Empty composites and a repeat with nothing to repeat succeed at once.
    EXPECT_EQ(std::make_shared<SequenceNode>()->Update(), State::Success);
    EXPECT_EQ(std::make_shared<SelectorNode>()->Update(), State::Success);
    auto zero = std::make_shared<RepeatNode>();
    zero->count = 0;
    zero->child = Script({State::Success});
    EXPECT_EQ(zero->Update(), State::Success);
    EXPECT_EQ(std::static_pointer_cast<Scripted>(zero->child)->ticks, 0);

    // A sequence advances one child per tick and passes a failure up at once.
    auto seq = std::make_shared<SequenceNode>();
    // Four ticks for three children: the first succeeds and the sequence answers Running; the
    // second child takes ticks two and three; the third child's success on tick four is the
    // sequence's own.
    seq->children = {Script({State::Success}), Script({State::Running, State::Success}), Script({State::Success})};
    EXPECT_EQ(seq->Update(), State::Running);
    EXPECT_EQ(seq->Update(), State::Running);  // second child still running
    EXPECT_EQ(seq->Update(), State::Running);
    EXPECT_EQ(seq->Update(), State::Success);
    auto failing = std::make_shared<SequenceNode>();
    auto late = Script({State::Success});
    failing->children = {Script({State::Failure}), late};
    EXPECT_EQ(failing->Update(), State::Failure);
    EXPECT_EQ(late->ticks, 0);

    // A selector moves on after a failure and stops at the first success.
    auto sel = std::make_shared<SelectorNode>();
    auto third = Script({State::Success});
    // Tick one uses up the failing child and answers Running, tick two meets the success and ends,
    // so the third child is not reached.
    sel->children = {Script({State::Failure}), Script({State::Success}), third};
    EXPECT_EQ(sel->Update(), State::Running);
    EXPECT_EQ(sel->Update(), State::Success);
    EXPECT_EQ(third->ticks, 0);
    auto allFail = std::make_shared<SelectorNode>();
    allFail->children = {Script({State::Failure}), Script({State::Failure})};
    EXPECT_EQ(allFail->Update(), State::Running);
    EXPECT_EQ(allFail->Update(), State::Failure);

    // A repeat of 2 ends the tick after the second success; failures are retried uncounted.
    auto rep = std::make_shared<RepeatNode>();
    // Success (1 of 2), failure (not counted) and success (2 of 2) are each answered with Running.
    // The fourth update finds the count reached and answers Success without ticking the child,
    // hence 3 child ticks for 4 updates.
    rep->count = 2;
    auto child = Script({State::Success, State::Failure, State::Success});
    rep->child = child;
    EXPECT_EQ(rep->Update(), State::Running);
    EXPECT_EQ(rep->Update(), State::Running);
    EXPECT_EQ(rep->Update(), State::Running);
    EXPECT_EQ(rep->Update(), State::Success);
    EXPECT_EQ(child->ticks, 3);
    EXPECT_FALSE(rep->Started()) << "a finished node starts afresh";

    auto forever = std::make_shared<RepeatNode>();
    forever->repeatForever = true;
    forever->child = Script({State::Success, State::Failure});
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(forever->Update(), State::Running);
    }
}

TEST(BehaviourTreeTest, ADisabledOrDelayedTreeFailsWithoutTicking) {
    eng::test::EngineHarness h;
    BehaviourTree tree;
    auto action = std::make_shared<Scripted>();
    BehaviourTree::AddChild(tree.GetRootNode(), action);
    EXPECT_EQ(tree.Update(), State::Failure);
    EXPECT_EQ(action->ticks, 0) << "disabled at construction";

    tree.Enable = true;
    // Each update during the delay takes off the frame's time: 2, 1.5, 1 and 0.5 each answer
    // Failure, and the fifth frame finds 0 and ticks the action. The limit of 10 frames ends the
    // loop if the tree never wakes.
    tree.DelayEnableTime = 2;
    int failures = 0;
    for (int frame = 0; frame < 10 && action->ticks == 0; ++frame) {
        h.Frame(0.5);
        if (tree.Update() == State::Failure) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 4) << "2 s of delay in frames of 0.5 s";
    EXPECT_EQ(action->ticks, 1) << "ticks from the first frame after the delay reached 0";
    EXPECT_EQ(tree.TreeState(), State::Success);
}

TEST(BehaviourTreeTest, StructureOperations) {
    BehaviourTree tree;
    ASSERT_EQ(tree.Nodes().size(), 1u);
    EXPECT_EQ(tree.Nodes()[0], tree.GetRootNode());
    auto seq = tree.CreateNode<SequenceNode>();
    auto a = tree.CreateNode<DebugNode>();
    auto b = tree.CreateNode<WaitNode>();
    auto rep = tree.CreateNode<RepeatNode>();
    // CreateNode registers a node with the tree but links it to nothing; AddChild does the
    // linking. The five are the root and the four made here.
    EXPECT_EQ(tree.Nodes().size(), 5u);
    EXPECT_EQ(b->waitTime, 1);
    EXPECT_EQ(rep->count, 1);

    BehaviourTree::AddChild(tree.GetRootNode(), a);
    // The root holds a single child, so seq pushes a out; a stays in the tree's node list.
    BehaviourTree::AddChild(tree.GetRootNode(), seq);  // replaces
    EXPECT_EQ(tree.GetRootNode()->child, seq);
    BehaviourTree::AddChild(seq, a);
    BehaviourTree::AddChild(seq, rep);
    BehaviourTree::AddChild(rep, b);
    BehaviourTree::AddChild(a, b);  // an action takes no child
    BehaviourTree::AddChild(nullptr, b);
    BehaviourTree::AddChild(seq, nullptr);
    EXPECT_EQ(seq->children.size(), 2u);

    std::vector<BehaviourNodePtr> order;
    BehaviourTree::Traverse(tree.GetRootNode(), [&order](const BehaviourNodePtr& n) { order.push_back(n); });
    EXPECT_EQ(order, (std::vector<BehaviourNodePtr>{tree.GetRootNode(), seq, a, rep, b}));
    EXPECT_TRUE(BehaviourTree::GetChildren(a).empty());
    auto copy = BehaviourTree::GetChildren(rep);
    copy.clear();
    EXPECT_EQ(rep->child, b) << "a decorator's child list is a new list";

    // Bind gives the nodes reachable from the root the tree's one blackboard, through which
    // actions pass on results such as the target position.
    tree.Bind();
    for (const auto& n : order) {
        EXPECT_EQ(n->Board(), tree.Board());
    }
    BehaviourTree::RemoveChild(rep, a);  // whatever is named, the decorator loses its child
    EXPECT_EQ(rep->child, nullptr);
    BehaviourTree::RemoveChild(seq, a);
    EXPECT_EQ(seq->children, (std::vector<BehaviourNodePtr>{rep}));
    tree.DeleteNode(b);
    tree.DeleteNode(b);  // a second time finds nothing
    EXPECT_EQ(tree.Nodes().size(), 4u);
    tree.Dispose();
    EXPECT_EQ(tree.GetRootNode(), nullptr);
    EXPECT_TRUE(tree.Nodes().empty());
    // Enable is set by hand so that the Failure comes from the missing root and not from the tree
    // being off.
    tree.Enable = true;
    EXPECT_EQ(tree.Update(), State::Failure) << "a disposed tree ticks nothing";
}

// A base map with buildings, a hero and walkers whose views record what they are told.
class WalkerTreeTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000;

    // The map gets its size, grids and world before it becomes the current map, and Add and the
    // walkers build on all of these. The closing PlaceBuilding meets an empty map; the tests add
    // their buildings one at a time.
    WalkerTreeTest() {
        Utility::SetServerTime(kNow);
        map = std::make_shared<BaseMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
    }

    // A building of `kind` on cell (x, y); upgrading when asked.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, BUILDING_TYPE kind, int32_t x, int32_t y,
                                          bool upgrading = false) {
        auto cfg = std::make_shared<JCBuildingData>();
        cfg->model = static_cast<int32_t>(kind);
        cfg->costs = {JCBuildingCost{}, JCBuildingCost{}, JCBuildingCost{}};
        // Each of the three costs takes 600, and an upgrade set up below began 10 ago, so it still
        // has 590 to run at kNow.
        for (auto& c : cfg->costs) {
            c.time = 600;
        }
        auto svr = std::make_shared<CJsonBuilding>();
        svr->id = id;
        svr->level = 1;
        if (upgrading) {
            svr->begin_upgrade = kNow - 10;
            svr->realBeginUpgrade = kNow - 10;
        }
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = static_cast<int32_t>(kind);
        r->LocalConfigID = r->ModelID;
        // Two cells of 20 each. Callers must choose free cells: blocks at (10, 10) and (12, 12) do
        // not overlap, while (10, 10) and (11, 11) would.
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        r->buildingData = std::make_shared<BuildingData>(id, cfg, svr);
        EXPECT_TRUE(map->AddBuilding(r, std::make_shared<RecordingView>()));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    // The view of a walker record made on this map.
    std::shared_ptr<RecordingView> ViewOf(int64_t walkerId) {
        return std::static_pointer_cast<RecordingView>(map->MapWorld()->Display()[walkerId]);
    }
    // T must set its own Id when constructed, as the Id is the key used right after. Tests that
    // need a behaviour tree create it on the returned walker themselves.
    template <class T>
    std::shared_ptr<T> Walker() {
        auto w = std::make_shared<T>();
        map->DisplayDic()[w->Id] = w;
        return w;
    }
    // Ticks `node` with the board of a bound tree whose walker is `walkerId`.
    std::shared_ptr<Blackboard> Board(int64_t walkerId, int64_t target) {
        // Makes the board alone, with no tree behind it. A test hands it to one action through
        // SetBoard and calls Update on that action directly.
        auto board = std::make_shared<Blackboard>();
        board->selfId = walkerId;
        board->constructBuildingId = target;
        return board;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<BaseMap> map;
};

TEST_F(WalkerTreeTest, AHeroLoopTakesThreeFramesAndItsWaitAndPatrolsAroundItsBase) {
    const auto base = Add(5, BUILDING_TYPE::BUILDING_HERO_BASE, 20, 20);
    auto hero = std::make_shared<BaseMapHeroData>();
    hero->Id = 77;
    hero->Hero = std::make_shared<CJsonHero>();
    hero->Hero->build_id = 5;
    auto view = std::make_shared<RecordingView>();
    // The view reports arrival from the start, so the walk ends on the frame it begins and costs
    // one frame.
    view->nav = NavAgentStatus::State::Arrived;
    map->AddHero(hero, view);
    hero->CreatePatrolBehaviour(true);
    ASSERT_TRUE(hero->SelfBehaviourTree());
    EXPECT_EQ(hero->SelfBehaviourTree()->Board()->patrolBuildingId, 5);

    // The map's per-frame update ticks the tree once a frame.
    int frames = 0;
    // Only Frame drives the tree; a call to Update here would add ticks and spoil the count. One
    // frame picks, one walks and 4 / 0.5 = 8 wait.
    while (hero->SelfBehaviourTree()->TreeState() != State::Success && frames < 100) {
        h.Frame(0.5);
        ++frames;
    }
    EXPECT_EQ(frames, 2 + 8) << "pick, walk, then 4 s of waiting in frames of 0.5 s";
    ASSERT_EQ(view->moves.size(), 1u);
    const eng::Vector2 c = base->ClickRectCenter();
    // The target lies in a box twice as wide as high around the centre of the base's click
    // rectangle: up to 2 sideways and 1 up or down, with 0.3 to spare.
    EXPECT_LE(std::abs(view->moves[0].x - c.x), 2.0f + 0.3f);
    EXPECT_LE(std::abs(view->moves[0].y - c.y), 1.0f + 0.3f);

    // However long the frames, a loop still takes one frame per child.
    frames = 0;
    // The body has to run first, because TreeState still says Success from the loop just ended and
    // a plain while would stop at 0 frames.
    do {
        h.Frame(5.0);
        ++frames;
    } while (hero->SelfBehaviourTree()->TreeState() != State::Success && frames < 100);
    EXPECT_EQ(frames, 3) << "pick, walk and the whole wait, each in its own frame";
    EXPECT_EQ(view->moves.size(), 2u);

    // A walk that never starts is given up after 2 s; without its base the hero does not move.
    view->nav = NavAgentStatus::State::None;
    // Ticked apart from the tree but on the same board, so it walks to the position a pick left
    // there. Giving up counts as Success, so a patrol loop goes on to its next child.
    PatrolTo to;
    to.SetBoard(hero->SelfBehaviourTree()->Board());
    EXPECT_TRUE(h.RunUntil([&] { return to.Update() == State::Success; }, 100, 0.25));
    // A lower bound, since the hero's own tree keeps running during these frames and can order
    // moves too.
    EXPECT_GE(view->moves.size(), 3u);
    PatrolPosition pick;
    auto noBase = std::make_shared<Blackboard>();
    noBase->selfId = 77;
    noBase->patrolBuildingId = 999;
    pick.SetBoard(noBase);
    EXPECT_EQ(pick.Update(), State::Failure);
}

TEST_F(WalkerTreeTest, AMinerPicksTheNearestStoreButNeverItsConstructionAndTiesGoToTheEarlierRecord) {
    Add(1, BUILDING_TYPE::BUILDING_METAL_STORE, 10, 10);  // the construction, nearest of all
    Add(2, BUILDING_TYPE::BUILDING_OIL_STORE, 20, 10);    // tied with 3
    Add(3, BUILDING_TYPE::BUILDING_METAL_STORE, 10, 20);
    Add(4, BUILDING_TYPE::BUILDING_POWER_STATION, 12, 12);  // no store
    auto miner = Walker<MapMinerData>();
    // Halfway between stores 2 and 3 both are equally far, so the tie rule alone decides.
    auto mid = (map->GetMapBuildData(2)->VPosition() + map->GetMapBuildData(3)->VPosition()) * 0.5f;
    ViewOf(miner->Id)->position = mid;

    FindStorageBuilding find;
    find.SetBoard(Board(miner->Id, 1));
    EXPECT_EQ(find.Update(), State::Success);
    EXPECT_EQ(find.Board()->collectBuildingType, BUILDING_TYPE::BUILDING_OIL_STORE) << "the earlier of equals";
    EXPECT_EQ(find.Board()->moveToPosition, map->GetMapBuildData(2)->GetNearestAroundPosition(mid));

    // With both stores gone, 4 is no store and 1 is the board's constructBuildingId. The same node
    // is ticked again: having finished, it starts over.
    map->RemoveBuilding(2, true);
    map->RemoveBuilding(3, true);
    EXPECT_EQ(find.Update(), State::Failure) << "the only store left is the construction";
}

TEST_F(WalkerTreeTest, TheMinerLoopSetsItsLooksAndTheTractorStaysNearItsSpot) {
    const auto site = Add(1, BUILDING_TYPE::BUILDING_POWER_STATION, 10, 10);
    Add(2, BUILDING_TYPE::BUILDING_OIL_STORE, 20, 20);
    auto miner = Walker<MapMinerData>();
    auto view = ViewOf(miner->Id);
    view->nav = NavAgentStatus::State::Arrived;
    miner->CreateMinerBehaviour(true);
    auto& tree = *miner->SelfBehaviourTree();

    // Without a target the first check fails every frame (the map ticks the tree each frame).
    h.Frame(0.1);
    EXPECT_EQ(tree.TreeState(), State::Failure);
    EXPECT_TRUE(view->drone.empty());

    tree.Board()->constructBuildingId = 1;
    int loops = 0;
    // TreeState is Success only on a loop's last frame, so each such frame is one loop. The limit
    // is 200 * 0.1 = 20 s.
    for (int frame = 0; frame < 200 && loops < 2; ++frame) {
        h.Frame(0.1);
        if (tree.TreeState() == State::Success) {
            ++loops;
        }
    }
    ASSERT_EQ(loops, 2);
    using A = UnitDroneAniType;
    EXPECT_EQ(view->drone, (std::vector<A>{A::RunEmpty, A::RunFullOil, A::RunEmpty, A::RunFullOil, A::RunEmpty}))
        << "the first loop only starts empty; later loops keep what ChangeViewState chose";
    // Two moves a loop, store first and then the site, so index 1 is the first delivery.
    ASSERT_EQ(view->moves.size(), 4u);
    EXPECT_EQ(view->moves[1], site->GetNearestAroundPosition(view->position));

    auto tractor = Walker<MapTractorData>();
    auto tview = ViewOf(tractor->Id);
    const eng::Vector2 spot = site->GetNearestAroundPosition(tview->position);
    PreMoveCheck check;
    check.SetBoard(Board(tractor->Id, 1));
    tview->position = spot + eng::Vector2{0.5f, 0};
    EXPECT_EQ(check.Update(), State::Failure) << "0.5 from its spot: stays";
    // The nearest spot depends on where the tractor stands. It is worked out again from 0.6 away
    // and the offset laid on that, so that the distance measured is 0.6, above the limit of 0.5.
    tview->position = site->GetNearestAroundPosition(spot + eng::Vector2{0.6f, 0}) + eng::Vector2{0.6f, 0};
    EXPECT_EQ(check.Update(), State::Success);
}

TEST_F(WalkerTreeTest, AnUpgradeSendsTheWalkersOneByOneAndItsEndSendsThemHome) {
    const auto site = Add(1, BUILDING_TYPE::BUILDING_POWER_STATION, 10, 10, true);
    const auto wall = Add(2, BUILDING_TYPE::BUILDING_WALL, 30, 30, true);
    std::vector<std::shared_ptr<MapMinerData>> miners;
    for (int i = 0; i < 11; ++i) {
        miners.push_back(Walker<MapMinerData>());
        // Farther and farther, so the order by distance is the order of making.
        ViewOf(miners.back()->Id)->position = site->VPosition() + eng::Vector2{static_cast<float>(2 * i + 1), 0};
        miners.back()->CreateMinerBehaviour(false);
    }
    auto tractor = Walker<MapTractorData>();
    // Standing on the site, the tractor is nearer than the first miner at distance 1, which tests
    // that it takes no place in the miners' queue.
    ViewOf(tractor->Id)->position = site->VPosition();
    tractor->CreateConstructBehaviour(false);

    MapBuildModel::ConstructBehaviourCheck(wall->buildingData);
    EXPECT_FALSE(miners[0]->SelfBehaviourTree()->Enable) << "walls get no walkers";

    MapBuildModel::ConstructBehaviourCheck(site->buildingData);
    for (int i = 0; i < 11; ++i) {
        const auto& tree = *miners[static_cast<size_t>(i)]->SelfBehaviourTree();
        EXPECT_TRUE(tree.Enable);
        EXPECT_EQ(tree.Board()->constructBuildingId, 1);
        // The delay is the miner's rank by distance: 0 to 9 for the first ten. The eleventh gets 0
        // and sets out together with the first.
        EXPECT_EQ(tree.DelayEnableTime, i < 10 ? static_cast<float>(i) : 0.0f) << "miner " << i;
    }
    EXPECT_TRUE(tractor->SelfBehaviourTree()->Enable);
    EXPECT_EQ(tractor->SelfBehaviourTree()->DelayEnableTime, 0) << "the nearest walker, but no miner";

    // The same check handles start and end by reading the building's record: with begin_upgrade at
    // 0 there is no upgrade, so it releases the walkers that serve building 1.
    site->buildingData->ServerData()->begin_upgrade = 0;
    MapBuildModel::ConstructBehaviourCheck(site->buildingData);
    for (const auto& miner : miners) {
        const auto& tree = *miner->SelfBehaviourTree();
        EXPECT_FALSE(tree.Enable);
        EXPECT_EQ(tree.Board()->constructBuildingId, 0);
        // Releasing is more than switching off: the target is cleared, the walk stopped once and
        // the look set to Idle, since a disabled tree ticks no action that could do it.
        EXPECT_EQ(ViewOf(miner->Id)->stops, 1);
        ASSERT_FALSE(ViewOf(miner->Id)->drone.empty());
        EXPECT_EQ(ViewOf(miner->Id)->drone.back(), UnitDroneAniType::Idle);
    }
    EXPECT_FALSE(tractor->SelfBehaviourTree()->Enable);
    EXPECT_TRUE(MapBuildModel::FindNearestDisplayData(999, {}).empty()) << "a building not on the map";
}

TEST_F(WalkerTreeTest, TheMapWideSwitchSparesRevivingHeroesAndWalkersWithoutWork) {
    Add(5, BUILDING_TYPE::BUILDING_HERO_BASE, 20, 20);
    std::vector<std::shared_ptr<BaseMapHeroData>> heroes;
    for (int64_t id : {71, 72}) {
        auto hero = std::make_shared<BaseMapHeroData>();
        hero->Id = id;
        hero->Hero = std::make_shared<CJsonHero>();
        hero->Hero->build_id = 5;
        map->AddHero(hero, std::make_shared<RecordingView>());
        hero->CreatePatrolBehaviour(true);
        heroes.push_back(hero);
    }
    auto busy = Walker<MapMinerData>();
    busy->CreateMinerBehaviour(true);
    // A target other than 0 is what marks this miner as having work; the tractor's is left unset.
    busy->SelfBehaviourTree()->Board()->constructBuildingId = 5;
    auto idle = Walker<MapTractorData>();
    idle->CreateConstructBehaviour(false);

    // Switching off leaves the miner's target on its board, unlike the end of a construction,
    // which clears it. That is why switching on again can tell busy walkers from idle ones.
    MapDefine::Instance()->EnableMapAIBehaviour(false);
    EXPECT_FALSE(heroes[0]->SelfBehaviourTree()->Enable);
    EXPECT_FALSE(busy->SelfBehaviourTree()->Enable);
    MapDefine::Instance()->EnableMapAIBehaviour(true);
    EXPECT_TRUE(heroes[0]->SelfBehaviourTree()->Enable);
    EXPECT_TRUE(busy->SelfBehaviourTree()->Enable);
    EXPECT_FALSE(idle->SelfBehaviourTree()->Enable) << "no construction to serve";
}

}  // namespace
}  // namespace wendle::test
