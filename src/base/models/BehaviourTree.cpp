// The behaviour tree's node ticks, its structure operations and its own tick.
#include "base/models/BehaviourTree.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using State = BehaviourNode::State;

// Runs a tree of nodes one tick at a time, each node starting on its first tick and stopping once
// it returns something other than Running. A tree tick enters at the root and passes down through
// the child each node currently has in hand, and the result travels back up. Links between nodes
// are separate from the tree's own node list, so changing one does not change the other. Nodes see
// the shared blackboard only after Bind has walked the links.
State BehaviourNode::Update() {
    if (!_started) {
        OnStart();
        _started = true;
    }
    _state = OnUpdate();
    if (_state != State::Running) {
        OnStop();
        // Clearing the flag makes the next tick call OnStart again, which resets child indexes and
        // repeat counters.
        _started = false;
    }
    return _state;
}

// A Running child keeps its place and is ticked again next time. Each success uses up a tick, so
// three children that succeed at once need three ticks: Running, Running, Success. The index stays
// valid as long as children are not removed while the sequence runs.
State SequenceNode::OnUpdate() {
    if (children.empty()) {
        return State::Success;
    }
    const State s = children[_executeIndex]->Update();
    if (s != State::Success) {
        return s;
    }
    ++_executeIndex;
    return _executeIndex >= children.size() ? State::Success : State::Running;
}

// The mirror of the sequence: a failure moves on to the next child and any other result is passed
// up. It fails only after the last child has failed, but an empty list counts as Success.
State SelectorNode::OnUpdate() {
    if (children.empty()) {
        return State::Success;
    }
    const State s = children[_executeIndex]->Update();
    if (s != State::Failure) {
        return s;
    }
    ++_executeIndex;
    return _executeIndex >= children.size() ? State::Failure : State::Running;
}

State RepeatNode::OnUpdate() {
    // The counter is tested before the child is ticked, so Success comes one tick after the last
    // counted one: a count of 2 gives Running, Running, Success. A count of 0 ends at once, even
    // with repeatForever set.
    if (!child || _counter == 0) {
        return State::Success;
    }
    if (repeatForever) {
        (void)child->Update();
        return State::Running;
    }
    if (_counter < 1) {
        return State::Success;
    }
    // A failed child does not lower the counter, so it is simply tried again on the next tick.
    if (child->Update() == State::Success) {
        --_counter;
    }
    return State::Running;
}

State RootNode::OnUpdate() { return child ? child->Update() : State::Failure; }

BehaviourTree::BehaviourTree() : _rootNode(std::make_shared<RootNode>()), _blackboard(std::make_shared<Blackboard>()) {
    _nodelist.push_back(_rootNode);
}

// A parent that is neither root, decorator nor composite takes no children, and the call does
// nothing. The child is linked only, not added to the node list.
void BehaviourTree::AddChild(const BehaviourNodePtr& parent, const BehaviourNodePtr& child) {
    if (!parent || !child) {
        return;
    }
    if (auto* root = dynamic_cast<RootNode*>(parent.get())) {
        root->child = child;
    } else if (auto* decorator = dynamic_cast<DecoratorNode*>(parent.get())) {
        decorator->child = child;
    } else if (auto* composite = dynamic_cast<CompositeNode*>(parent.get())) {
        composite->children.push_back(child);
    }
}

void BehaviourTree::RemoveChild(const BehaviourNodePtr& parent, const BehaviourNodePtr& child) {
    if (!parent || !child) {
        return;
    }
    if (auto* root = dynamic_cast<RootNode*>(parent.get())) {
        root->child = nullptr;
    } else if (auto* decorator = dynamic_cast<DecoratorNode*>(parent.get())) {
        decorator->child = nullptr;
    } else if (auto* composite = dynamic_cast<CompositeNode*>(parent.get())) {
        auto& list = composite->children;
        auto it = std::find(list.begin(), list.end(), child);
        if (it != list.end()) {
            list.erase(it);
        }
    }
}

// A null parent fails every cast and gives an empty list.
std::vector<BehaviourNodePtr> BehaviourTree::GetChildren(const BehaviourNodePtr& parent) {
    if (auto* root = dynamic_cast<RootNode*>(parent.get()); root && root->child) {
        return {root->child};
    }
    if (auto* decorator = dynamic_cast<DecoratorNode*>(parent.get()); decorator && decorator->child) {
        return {decorator->child};
    }
    if (auto* composite = dynamic_cast<CompositeNode*>(parent.get()); composite && !composite->children.empty()) {
        return composite->children;
    }
    return {};
}

// Recurses without marking visited nodes, so the links must not form a cycle. It walks a copy of
// each child list, taken after the call on the parent.
void BehaviourTree::Traverse(const BehaviourNodePtr& node, const std::function<void(const BehaviourNodePtr&)>& call) {
    if (!node) {
        return;
    }
    call(node);
    for (const BehaviourNodePtr& child : GetChildren(node)) {
        Traverse(child, call);
    }
}

// Nodes linked after this call have no blackboard from it until Bind runs again.
void BehaviourTree::Bind() {
    Traverse(_rootNode, [this](const BehaviourNodePtr& node) { node->SetBoard(_blackboard); });
}

// A deleted node that is still linked to its parent stays alive and keeps being ticked; use
// RemoveChild to unlink it.
void BehaviourTree::DeleteNode(const BehaviourNodePtr& node) {
    auto it = std::find(_nodelist.begin(), _nodelist.end(), node);
    if (node && it != _nodelist.end()) {
        _nodelist.erase(it);
        DebugLogger::Log("删除成功");
    } else {
        DebugLogger::Log("删除失败");
    }
}

// Update returns Failure from here on, because the root is gone.
void BehaviourTree::Dispose() {
    _rootNode.reset();
    _nodelist.clear();
    _blackboard.reset();
}

State BehaviourTree::Update() {
    if (!Enable) {
        return State::Failure;
    }
    // The delay runs down only while the tree is enabled, and the call that uses it up still
    // returns Failure. A delay of 0.05 with frames of 0.02 costs three calls, and the fourth ticks
    // the root. These early returns leave TreeState at the last root result.
    if (DelayEnableTime > 0) {
        DelayEnableTime -= static_cast<float>(eng::Time::deltaTime());
        return State::Failure;
    }
    if (!_rootNode) {
        return State::Failure;
    }
    _treeState = _rootNode->Update();
    return _treeState;
}

}  // namespace wendle
