// The leaf actions of the walkers' behaviour trees: waiting, patrolling, walking, finding the
// construction and the nearest store, and the walkers' animation states.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/models/BehaviourTree.h"
#include "engine/math/Vector2.h"

namespace wendle {

class BaseMapBuildData;

namespace BehaviourAction {

/// Logs its message and succeeds.
class DebugNode final : public ActionNode {
public:
    std::string msg;

protected:
    void OnStart() override {}
    State OnUpdate() override;
};

/// Succeeds once `waitTime` seconds of game time have passed.
class WaitNode final : public ActionNode {
public:
    float waitTime = 1;

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    float _waiteTime = 0;  // (sic)
};

/// Picks a point in a 4 × 2 box around the hero's base, moved off obstacles.
class PatrolPosition final : public ActionNode {
public:
    /// A random number between 0 and 2.
    [[nodiscard]] static float RandRange();

protected:
    void OnStart() override;
    State OnUpdate() override { return _initSuccess ? State::Success : State::Failure; }

private:
    bool _initSuccess = false;
};

/// Walks the hero to the board's target; a walk that never starts is given up after 2 s.
class PatrolTo final : public ActionNode {
protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    int64_t _id = 0;
    float _maxPauseTime = 0;
};

/// Walks the walker to the board's target; a walk that never starts is given up after 1 s.
class DisplayMoveTo final : public ActionNode {
protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    int64_t _id = 0;
    float _maxPauseTime = 0;
};

/// The walker's animation by the kind of building it goes to.
class ChangeViewState final : public ActionNode {
protected:
    void OnStart() override;
    State OnUpdate() override { return State::Success; }
};

/// Succeeds while a construction target is set.
class ConstructingCheck final : public ActionNode {
protected:
    void OnStart() override {}
    State OnUpdate() override;
};

/// The free spot of the construction nearest to the walker becomes the target.
class FindConstructBuilding final : public ActionNode {
public:
    void FindConstructMapBuildData();

protected:
    void OnStart() override;
    State OnUpdate() override { return _success ? State::Success : State::Failure; }

private:
    std::shared_ptr<BaseMapBuildData> _constructBuild;
    eng::Vector2 _selfPosition;
    bool _success = false;
};

/// The nearest storage building other than the construction becomes the target.
class FindStorageBuilding final : public ActionNode {
public:
    void FindNearestResBuild();

protected:
    void OnStart() override;
    State OnUpdate() override { return _success ? State::Success : State::Failure; }

private:
    std::shared_ptr<BaseMapBuildData> _nearestBuild;
    eng::Vector2 _selfPosition;
    bool _success = false;
};

/// Sets the empty-run animation on the node's first start only.
class InitViewState final : public ActionNode {
protected:
    void OnStart() override;
    State OnUpdate() override { return State::Success; }

private:
    bool _initialize = false;
};

/// Succeeds while the walker is more than 0.5 from the construction's nearest free spot.
class PreMoveCheck final : public ActionNode {
protected:
    void OnStart() override;
    State OnUpdate() override { return _canMove ? State::Success : State::Failure; }

private:
    int64_t _id = 0;
    bool _canMove = false;
};

}  // namespace BehaviourAction

/// The three walker trees, each a root with one sequence, enabled as asked and bound.
namespace WalkerTrees {
/// Patrol around the hero's base.
[[nodiscard]] std::shared_ptr<BehaviourTree> Patrol(int64_t heroId, int64_t buildingId, bool active);
/// Shuttle between the nearest store and the construction.
[[nodiscard]] std::shared_ptr<BehaviourTree> Miner(int64_t walkerId, bool active);
/// Drive to the construction and stay.
[[nodiscard]] std::shared_ptr<BehaviourTree> Tractor(int64_t walkerId, bool active);
}  // namespace WalkerTrees

}  // namespace wendle
