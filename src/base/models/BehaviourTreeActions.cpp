// The walker actions and the three walker trees.
#include "base/models/BehaviourTreeActions.h"

#include <cmath>
#include <limits>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

using State = BehaviourNode::State;
using Nav = NavAgentStatus::State;

// A walk that never starts (no entity, or the navigation ignores it) is given up after this.
constexpr float kHeroPause = 2;
constexpr float kWalkerPause = 1;
// A tractor this close to its spot stays where it is.
constexpr float kTractorReach = 0.5f;

float Delta() { return static_cast<float>(eng::Time::deltaTime()); }

IMapDataControl* Map() { return MapDefine::CurrentMap(); }

// Null when there is no current map or that map has no world yet, so each caller tests the result
// before using it.
BaseMapWorld* World() {
    IMapDataControl* map = Map();
    return map ? map->MapWorld() : nullptr;
}

std::shared_ptr<BaseMapBuildData> Building(int64_t id) {
    IMapDataControl* map = Map();
    return map ? map->GetMapBuildData(id) : nullptr;
}

eng::Vector2 WalkerPosition(int64_t id) {
    BaseMapWorld* world = World();
    return world ? world->GetDisplayPosition(id) : eng::Vector2{};
}

void SetAni(int64_t id, UnitDroneAniType type) {
    if (BaseMapWorld* world = World()) {
        world->SetDisPlayAniState(id, type);
    }
}

// The common end of a walk: arrived, or a walk that never started and whose pause ran out.
State WalkStep(Nav state, float& maxPauseTime) {
    // Once the navigation reports a state other than None the pause no longer matters: a started
    // walk has no time limit here and ends only on Arrived.
    if (state != Nav::None) {
        return state == Nav::Arrived ? State::Success : State::Running;
    }
    // Time is taken off only in updates that see None. With a pause of 1 and frames of 0.4 s the
    // rest goes 0.6, 0.2, -0.2, and the third update gives up. Giving up counts as Success, so a
    // walker without an entity does not fail its sequence.
    maxPauseTime -= Delta();
    return maxPauseTime <= 0 ? State::Success : State::Running;
}

}  // namespace

namespace BehaviourAction {

State DebugNode::OnUpdate() {
    DebugLogger::Log("OnUpdate:" + msg + ",hello");
    return State::Success;
}

// Cleared on each start, because the same node waits again whenever its tree comes round to it.
void WaitNode::OnStart() { _waiteTime = 0; }

State WaitNode::OnUpdate() {
    // The frame of the first update already counts: a wait of 0.5 with frames of 0.25 s succeeds
    // on the second update.
    _waiteTime += Delta();
    return waitTime <= _waiteTime ? State::Success : State::Running;
}

float PatrolPosition::RandRange() { return eng::RandomSource::Current().Range(0.0f, 2.0f); }

void PatrolPosition::OnStart() {
    _initSuccess = false;
    IMapDataControl* map = Map();
    if (!map || !Board()) {
        return;
    }
    // The building supplies the centre of the box; the hero's record is only tested for existence.
    // If either is missing, _initSuccess stays false, OnUpdate fails and the board keeps its old
    // target.
    const auto building = map->GetMapBuildData(Board()->patrolBuildingId);
    const auto hero = map->GetMapHeroData(Board()->selfId);
    if (!building || !hero) {
        return;
    }
    const eng::Vector2 c = building->ClickRectCenter();
    eng::RandomSource& random = eng::RandomSource::Current();
    // A centre of (10, 6) gives x from 8 to 12 and y from 5 to 7, before the obstacle correction,
    // which also takes the hero's present position.
    const float x = random.Range(c.x - 2, c.x + 2);
    const float y = random.Range(c.y - 1, c.y + 1);
    BaseMapWorld* world = map->MapWorld();
    const eng::Vector2 from = world ? world->GetHeroPosition(Board()->selfId) : eng::Vector2{};
    Board()->moveToPosition = MapBuildModel::RectifyPointIfObstacle({x, y}, from);
    _initSuccess = true;
}

// The target is read from the board here, so the node that chooses it has to run earlier in the
// sequence. The id is kept for OnUpdate to poll the same hero.
void PatrolTo::OnStart() {
    _id = Board()->selfId;
    _maxPauseTime = kHeroPause;
    if (BaseMapWorld* world = World()) {
        world->HeroMoveTo(_id, Board()->moveToPosition);
    }
}

State PatrolTo::OnUpdate() {
    BaseMapWorld* world = World();
    // A missing world counts as a walk that has not started, so the pause runs out instead of the
    // node running forever.
    return WalkStep(world ? world->HeroMoveState(_id) : Nav::None, _maxPauseTime);
}

void DisplayMoveTo::OnStart() {
    _id = Board()->selfId;
    _maxPauseTime = kWalkerPause;
    if (BaseMapWorld* world = World()) {
        world->DisPlayMoveTo(_id, Board()->moveToPosition);
    }
}

State DisplayMoveTo::OnUpdate() {
    BaseMapWorld* world = World();
    return WalkStep(world ? world->DisplayMoveState(_id) : Nav::None, _maxPauseTime);
}

// Reads the type that the last find node left on the board. FindStorageBuilding leaves the store's
// type, which gives a loaded animation; FindConstructBuilding leaves BUILDING_MAX_INDEX, which
// means nothing is carried. Other types keep the current animation.
void ChangeViewState::OnStart() {
    switch (Board()->collectBuildingType) {
        case BUILDING_TYPE::BUILDING_METAL_STORE:
        case BUILDING_TYPE::BUILDING_URANIUM_STORE:
            SetAni(Board()->selfId, UnitDroneAniType::RunFullMetal);
            break;
        case BUILDING_TYPE::BUILDING_OIL_STORE:
            SetAni(Board()->selfId, UnitDroneAniType::RunFullOil);
            break;
        case BUILDING_TYPE::BUILDING_MAX_INDEX:
            SetAni(Board()->selfId, UnitDroneAniType::RunEmpty);
            break;
        default:
            break;
    }
}

State ConstructingCheck::OnUpdate() { return Board()->constructBuildingId != 0 ? State::Success : State::Failure; }

void FindConstructBuilding::OnStart() {
    _selfPosition = WalkerPosition(Board()->selfId);
    _success = false;
    FindConstructMapBuildData();
}

// Needs _selfPosition, which OnStart sets first. If the construction is not found, the target
// stays untouched and the node fails.
void FindConstructBuilding::FindConstructMapBuildData() {
    _constructBuild = Building(Board()->constructBuildingId);
    if (_constructBuild) {
        Board()->moveToPosition = _constructBuild->GetNearestAroundPosition(_selfPosition);
        _success = true;
    }
    // Set even when the construction was not found; it is the mark that ChangeViewState turns into
    // the empty run.
    Board()->collectBuildingType = BUILDING_TYPE::BUILDING_MAX_INDEX;
}

void FindStorageBuilding::OnStart() {
    _selfPosition = WalkerPosition(Board()->selfId);
    _nearestBuild = nullptr;
    _success = false;
    FindNearestResBuild();
}

// Scans all building records for the closest store. The construction itself is skipped, since it
// may be a store too and the walker would then fetch from the place it delivers to. With no match
// the board keeps its former target and type, and the node fails.
void FindStorageBuilding::FindNearestResBuild() {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    float best = std::numeric_limits<float>::max();
    for (const auto& [id, build] : map->MapBuildDic()) {
        if (!build || !build->buildingData || !build->buildingData->IsStorageBuilding() ||
            id == Board()->constructBuildingId) {
            continue;
        }
        // Distance is measured to the building's VPosition, while the walk goes to a spot around
        // it, so the choice ranks buildings and not the spots.
        const eng::Vector2 d = build->VPosition() - _selfPosition;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        // Strictly nearer only: of equals the earlier record stays.
        if (distance < best) {
            best = distance;
            _nearestBuild = build;
        }
    }
    if (_nearestBuild) {
        Board()->moveToPosition = _nearestBuild->GetNearestAroundPosition(_selfPosition);
        Board()->collectBuildingType = _nearestBuild->buildingData->IDType();
        _success = true;
    }
}

// The flag belongs to the node, so later starts leave alone the animation that ChangeViewState has
// set since.
void InitViewState::OnStart() {
    if (_initialize) {
        return;
    }
    SetAni(Board()->selfId, UnitDroneAniType::RunEmpty);
    _initialize = true;
}

// The answer is worked out once per start, from the walker's position at that moment. A
// construction that no longer exists gives false, and so Failure.
void PreMoveCheck::OnStart() {
    _id = Board()->selfId;
    _canMove = false;
    const auto building = Building(Board()->constructBuildingId);
    if (!building) {
        return;
    }
    const eng::Vector2 p = WalkerPosition(_id);
    const eng::Vector2 t = building->GetNearestAroundPosition(p);
    const eng::Vector2 d = t - p;
    // Strictly greater: an offset of (0.5, 0) counts as there already, while (3, 4) is 5 away and
    // lets the walk begin.
    _canMove = std::sqrt(d.x * d.x + d.y * d.y) > kTractorReach;
}

}  // namespace BehaviourAction

namespace WalkerTrees {

namespace {

// A root with one sequence holding `children`, in order.
std::shared_ptr<SequenceNode> Sequence(BehaviourTree& tree) {
    auto sequence = tree.CreateNode<SequenceNode>();
    BehaviourTree::AddChild(tree.GetRootNode(), sequence);
    return sequence;
}

template <class T>
std::shared_ptr<T> Add(BehaviourTree& tree, const std::shared_ptr<SequenceNode>& sequence) {
    // Children are attached in call order, which is the order of the sequence's steps. The node is
    // returned so that a caller can still set its fields, as Wait does.
    auto node = tree.CreateNode<T>();
    BehaviourTree::AddChild(sequence, node);
    return node;
}

void Wait(BehaviourTree& tree, const std::shared_ptr<SequenceNode>& sequence, float seconds) {
    Add<BehaviourAction::WaitNode>(tree, sequence)->waitTime = seconds;
}

// Call it last: Bind comes after every node has been attached and the enabled state is set.
void Finish(BehaviourTree& tree, bool active) {
    tree.Enable = active;
    tree.Bind();
}

// A construction id of 0 means no job: ConstructingCheck fails on it, so the walking steps wait
// until another part of the program puts an id on the board.
void WalkerBoard(BehaviourTree& tree, int64_t walkerId) {
    Blackboard& board = *tree.Board();
    board.collectBuildingId = 0;
    board.constructBuildingId = 0;
    board.selfId = walkerId;
}

}  // namespace

// PatrolPosition writes moveToPosition and PatrolTo reads it, so these two must stay in this
// order; a rest of 4 s follows each walk.
std::shared_ptr<BehaviourTree> Patrol(int64_t heroId, int64_t buildingId, bool active) {
    auto tree = std::make_shared<BehaviourTree>();
    tree->Board()->patrolBuildingId = buildingId;
    tree->Board()->selfId = heroId;
    auto sequence = Sequence(*tree);
    Add<BehaviourAction::PatrolPosition>(*tree, sequence);
    Add<BehaviourAction::PatrolTo>(*tree, sequence);
    Wait(*tree, sequence, 4);
    Finish(*tree, active);
    return tree;
}

// One round is store, load, construction, unload. Both DisplayMoveTo nodes use the same board
// target, so each must directly follow the find node that sets it. Each ChangeViewState comes
// after the arrival: the walker turns loaded at the store, walks loaded, and turns empty at the
// construction.
std::shared_ptr<BehaviourTree> Miner(int64_t walkerId, bool active) {
    using namespace BehaviourAction;
    auto tree = std::make_shared<BehaviourTree>();
    WalkerBoard(*tree, walkerId);
    auto sequence = Sequence(*tree);
    Add<ConstructingCheck>(*tree, sequence);
    Add<InitViewState>(*tree, sequence);
    Add<FindStorageBuilding>(*tree, sequence);
    Add<DisplayMoveTo>(*tree, sequence);
    Add<ChangeViewState>(*tree, sequence);
    Wait(*tree, sequence, 0.5f);
    Add<FindConstructBuilding>(*tree, sequence);
    Add<DisplayMoveTo>(*tree, sequence);
    Add<ChangeViewState>(*tree, sequence);
    Wait(*tree, sequence, 0.5f);
    Finish(*tree, active);
    return tree;
}

// PreMoveCheck comes before the search and the walk, so a tractor within reach of its spot fails
// the sequence there and is not sent off again.
std::shared_ptr<BehaviourTree> Tractor(int64_t walkerId, bool active) {
    using namespace BehaviourAction;
    auto tree = std::make_shared<BehaviourTree>();
    WalkerBoard(*tree, walkerId);
    auto sequence = Sequence(*tree);
    Add<ConstructingCheck>(*tree, sequence);
    Add<PreMoveCheck>(*tree, sequence);
    Add<FindConstructBuilding>(*tree, sequence);
    Add<DisplayMoveTo>(*tree, sequence);
    Wait(*tree, sequence, 1);
    Finish(*tree, active);
    return tree;
}

}  // namespace WalkerTrees

}  // namespace wendle
