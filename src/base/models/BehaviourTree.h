// The small behaviour tree that drives the base's walkers: its node kinds, the blackboard its
// nodes share and the tree that owns and ticks them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// What the nodes of one tree share.
struct Blackboard {
    int64_t selfId = 0;               ///< the walker's record (hero id or walker id)
    eng::Vector2 moveToPosition;      ///< the next walk target
    int64_t patrolBuildingId = 0;     ///< the hero's base
    int64_t constructBuildingId = 0;  ///< the building under construction served; 0: none
    int64_t collectBuildingId = 0;    ///< not read
    BUILDING_TYPE collectBuildingType = BUILDING_TYPE::BUILDING_MAX_INDEX;  ///< where a miner goes
};

/// One node. `Update` starts it when needed, ticks it and stops it once it is no longer running.
class BehaviourNode {
public:
    enum class State : int32_t { Running = 0, Success = 1, Failure = 2 };

    virtual ~BehaviourNode() = default;

    [[nodiscard]] State SelfState() const { return _state; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] const std::shared_ptr<Blackboard>& Board() const { return _board; }
    void SetBoard(std::shared_ptr<Blackboard> board) { _board = std::move(board); }

    /// One tick.
    State Update();

protected:
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
    virtual State OnUpdate() = 0;

private:
    State _state = State::Running;
    bool _started = false;
    std::shared_ptr<Blackboard> _board;
};

using BehaviourNodePtr = std::shared_ptr<BehaviourNode>;

/// A node with an ordered list of children.
class CompositeNode : public BehaviourNode {
public:
    std::vector<BehaviourNodePtr> children;
};

/// Ticks its children in turn until one succeeds.
class SelectorNode final : public CompositeNode {
protected:
    void OnStart() override { _executeIndex = 0; }
    void OnStop() override {}
    State OnUpdate() override;

private:
    size_t _executeIndex = 0;
};

/// Ticks its children in turn, one per tick, until one fails.
class SequenceNode final : public CompositeNode {
protected:
    void OnStart() override { _executeIndex = 0; }
    void OnStop() override {}
    State OnUpdate() override;

private:
    size_t _executeIndex = 0;
};

/// A node with one child.
class DecoratorNode : public BehaviourNode {
public:
    BehaviourNodePtr child;
};

/// Repeats its child `count` successes, or for ever.
class RepeatNode final : public DecoratorNode {
public:
    bool repeatForever = false;
    int32_t count = 1;

protected:
    void OnStart() override { _counter = count; }
    void OnStop() override { _counter = 0; }
    State OnUpdate() override;

private:
    int32_t _counter = 0;
};

/// The root: the result of its child.
class RootNode final : public BehaviourNode {
public:
    BehaviourNodePtr child;

protected:
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override;
};

/// The base of the leaf actions.
class ActionNode : public BehaviourNode {
protected:
    void OnStop() override {}
};

/// Owns every node made for it; ticks from the root while enabled and once its delay is over.
class BehaviourTree {
public:
    using State = BehaviourNode::State;

    BehaviourTree();

    [[nodiscard]] const std::shared_ptr<RootNode>& GetRootNode() const { return _rootNode; }
    [[nodiscard]] const std::shared_ptr<Blackboard>& Board() const { return _blackboard; }
    [[nodiscard]] State TreeState() const { return _treeState; }
    [[nodiscard]] const std::vector<BehaviourNodePtr>& Nodes() const { return _nodelist; }

    bool Enable = false;        ///< ticks at all
    float DelayEnableTime = 0;  ///< seconds still to wait before ticking

    /// A new node of kind T, kept in the tree's node list.
    template <class T>
    std::shared_ptr<T> CreateNode() {
        auto node = std::make_shared<T>();
        _nodelist.push_back(node);
        return node;
    }
    /// A root or decorator gets `child` (replacing any); a composite appends it.
    static void AddChild(const BehaviourNodePtr& parent, const BehaviourNodePtr& child);
    /// A root or decorator loses its child whatever was named; a composite loses `child`.
    static void RemoveChild(const BehaviourNodePtr& parent, const BehaviourNodePtr& child);
    /// A new list with the single child, the composite's own list, or a new empty list.
    [[nodiscard]] static std::vector<BehaviourNodePtr> GetChildren(const BehaviourNodePtr& parent);
    /// Pre-order, depth first.
    static void Traverse(const BehaviourNodePtr& node, const std::function<void(const BehaviourNodePtr&)>& call);
    /// Gives every node reached from the root the tree's blackboard.
    void Bind();
    /// Drops the node from the node list (not from its parent).
    void DeleteNode(const BehaviourNodePtr& node);
    void Dispose();
    /// One tick: Failure while disabled or delayed, else the root's result.
    State Update();

private:
    std::shared_ptr<RootNode> _rootNode;
    State _treeState = State::Running;
    std::vector<BehaviourNodePtr> _nodelist;
    std::shared_ptr<Blackboard> _blackboard;
};

}  // namespace wendle
