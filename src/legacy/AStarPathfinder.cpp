// AStarPathfinder: the pools, one expansion step, the sorted open list and reading the found path.
#include "legacy/AStarPathfinder.h"

#include <algorithm>
#include <cstdio>

namespace wendle::legacy {

// The lists hold raw pointers into the two pools, so the pools get their full size here and are
// not resized later. The grid states are also given this object's address, which is one reason it
// cannot be copied. The list sizes are merely reserved capacity; those lists may grow.
AStarPathfinder::AStarPathfinder(const Pathing& grid)
    : kPreallocatedNodes(4000),
      kPreallocatedMapSearchNodes(1000),
      kPreallocatedOpenListSlots(32),
      kPreallocatedClosedListSlots(256),
      kPreallocatedSuccessorSlots(8),
      grid_(&grid) {
    m_OpenList.reserve(static_cast<size_t>(kPreallocatedOpenListSlots));
    m_ClosedList.reserve(static_cast<size_t>(kPreallocatedClosedListSlots));
    m_Successors.reserve(static_cast<size_t>(kPreallocatedSuccessorSlots));
    m_FixedSizeAllocator.resize(static_cast<size_t>(kPreallocatedNodes));
    mapSearchNodePool.assign(static_cast<size_t>(kPreallocatedMapSearchNodes), MapSearchNode(this));
}

// Must run before the start and goal states are allocated for a new search, because it sets both
// pool indexes back to 0 and so hands the old entries out again. States and path nodes of the
// previous search must not be used after it.
void AStarPathfinder::InitiatePathfind() {
    m_CancelRequest = false;
    FreeSolutionNodes();
    m_AllocateNodeCount = 0;
    allocatedMapSearchNodes = 0;
    // The pools outlive a search, so a search left unfinished must not leak into the next one.
    m_Start = m_Goal = m_CurrentSolutionNode = nullptr;
    m_State = SearchState::NotInitialized;
}

MapSearchNode* AStarPathfinder::AllocateMapSearchNode(NodePosition nodePosition, bool attacker) {
    if (allocatedMapSearchNodes >= kPreallocatedMapSearchNodes) {
        std::fputs("FATAL - HexGrid has run out of preallocated MapSearchNodes!\n", stdout);
        return nullptr;
    }
    MapSearchNode& node = mapSearchNodePool[static_cast<size_t>(allocatedMapSearchNodes++)];
    // Position and side are overwritten on each hand-out, since the entry may come from an earlier
    // search.
    node.position = nodePosition;
    node.isAttacker = attacker;
    return &node;
}

AStarPathfinder::Node* AStarPathfinder::AllocateNode() {
    if (m_AllocateNodeCount >= kPreallocatedNodes) {
        std::fputs("FATAL - Pathfinder ran out of preallocated nodes!\n", stdout);
        return nullptr;
    }
    // Counted apart from the pool index, because FreeSolutionNodes sets this to 0 while the index
    // stays. If 50 nodes were out at that time, the next hand-out makes it 51, and the next
    // freeing covers them all.
    touchedNodes_ = std::max(touchedNodes_, m_AllocateNodeCount + 1);
    return &m_FixedSizeAllocator[static_cast<size_t>(m_AllocateNodeCount++)];
}

// Takes two list nodes. The goal node never enters the open list; it holds the goal state and
// later ends the found path.
void AStarPathfinder::SetStartAndGoalStates(MapSearchNode* Start, MapSearchNode* Goal) {
    m_Start = AllocateNode();
    m_Goal = AllocateNode();
    // A null state, as AllocateMapSearchNode returns on an empty pool, ends the search here rather
    // than being dereferenced below.
    if (!m_Start || !m_Goal || !Start || !Goal) {
        m_State = SearchState::OutOfMemory;
        return;
    }
    m_Start->m_UserState = Start;
    m_Goal->m_UserState = Goal;
    m_State = SearchState::Searching;
    m_Start->g = 0;
    m_Start->h = Start->GoalDistanceEstimate(*Goal);
    m_Start->parent = nullptr;
    m_Start->f = m_Start->g + m_Start->h;
    // Appended without sorting, which is right just for the empty list that InitiatePathfind
    // leaves.
    m_OpenList.push_back(m_Start);
    m_Steps = 0;
}

// The index is meaningful just when a node is returned; otherwise it equals the list's size.
AStarPathfinder::Node* AStarPathfinder::FindOnCell(const std::vector<Node*>& list, NodePosition cell, size_t& index) {
    for (index = 0; index < list.size(); ++index) {
        if (list[index]->m_UserState->position == cell) {
            return list[index];
        }
    }
    return nullptr;
}

// Takes the cheapest open node, ends if it is the goal, else weighs its successors against both
// lists and closes it. Callers repeat it while the result is Searching.
AStarPathfinder::SearchState AStarPathfinder::SearchStep() {
    if (m_State == SearchState::Succeeded || m_State == SearchState::Failed) {
        return m_State;
    }
    // An exhausted open list and a cancel end alike, as Failed with the lists emptied.
    if (m_OpenList.empty() || m_CancelRequest) {
        FreeSolutionNodes();
        m_State = SearchState::Failed;
        return m_State;
    }
    ++m_Steps;
    Node* n = m_OpenList.front();
    m_OpenList.erase(m_OpenList.begin());

    if (n->m_UserState->IsGoal(*m_Goal->m_UserState)) {
        // The node that reached the goal is a different object from the goal node, so its parent
        // and cost are copied over and the goal node takes its place on the path.
        m_Goal->parent = n->parent;
        m_Goal->g = n->g;
        // When the start is already the goal no links are made, and the path consists of the start
        // alone.
        if (!n->m_UserState->IsSameState(*m_Start->m_UserState)) {
            Node* nodeChild = m_Goal;
            Node* nodeParent = m_Goal->parent;
            // Walks back along the parents and writes the forward links. For start, A, goal it
            // sets A's child to the goal, then the start's child to A, and stops. The nodes are
            // not freed on success, so the path can be read until the next search.
            while (nodeParent) {
                nodeParent->child = nodeChild;
                if (nodeParent == m_Start) {
                    break;
                }
                nodeChild = nodeParent;
                nodeParent = nodeParent->parent;
            }
        }
        m_State = SearchState::Succeeded;
        return m_State;
    }

    m_Successors.clear();
    // Null for the start, which was reached from nowhere.
    const MapSearchNode* parentState = n->parent ? n->parent->m_UserState : nullptr;
    if (!n->m_UserState->GetSuccessors(*this, parentState)) {
        m_Successors.clear();
        FreeSolutionNodes();
        m_State = SearchState::OutOfMemory;
        return m_State;
    }
    successorListHighWaterMark = std::max(successorListHighWaterMark, m_Successors.size());

    for (Node* s : m_Successors) {
        const float newg = n->g + n->m_UserState->GetCost(*s->m_UserState);
        const NodePosition cell = s->m_UserState->position;
        size_t openIndex = 0;
        Node* onOpen = FindOnCell(m_OpenList, cell, openIndex);
        // An equal cost does not replace the known route: with 5 on the list, 5 is skipped and 4
        // goes on. A skipped successor still uses up its pool node until the next
        // InitiatePathfind.
        if (onOpen && newg >= onOpen->g) {
            continue;
        }
        size_t closedIndex = 0;
        Node* onClosed = FindOnCell(m_ClosedList, cell, closedIndex);
        if (onClosed && newg >= onClosed->g) {
            continue;
        }
        s->parent = n;
        s->g = newg;
        s->h = s->m_UserState->GoalDistanceEstimate(*m_Goal->m_UserState);
        s->f = s->g + s->h;
        // The costlier entry leaves its list, so a cell stands at most once in each, and a closed
        // cell is opened again. Just the pointer is removed; the node stays in the pool, so parent
        // links to it remain valid.
        if (onClosed) {
            m_ClosedList.erase(m_ClosedList.begin() + static_cast<std::ptrdiff_t>(closedIndex));
        }
        if (onOpen) {
            m_OpenList.erase(m_OpenList.begin() + static_cast<std::ptrdiff_t>(openIndex));
        }
        SortedAddToOpenList(s);
    }
    m_ClosedList.push_back(n);
    openListHighWaterMark = std::max(openListHighWaterMark, m_OpenList.size());
    closedListHighWaterMark = std::max(closedListHighWaterMark, m_ClosedList.size());
    return m_State;
}

bool AStarPathfinder::AddSuccessor(MapSearchNode* state) {
    Node* node = AllocateNode();
    if (!node) {
        return false;
    }
    node->m_UserState = state;
    m_Successors.push_back(node);
    return true;
}

void AStarPathfinder::SortedAddToOpenList(Node* node) {
    // Into costs 3, 5, 5, 8 a new 5 goes just before the 8.
    const auto at = std::find_if(m_OpenList.begin(), m_OpenList.end(), [&](const Node* o) { return o->f > node->f; });
    m_OpenList.insert(at, node);
}

// Must be called before GetSolutionNext, which returns null while the cursor is unset. Calling it
// again rewinds the path.
MapSearchNode* AStarPathfinder::GetSolutionStart() {
    m_CurrentSolutionNode = m_Start;
    return m_Start ? m_Start->m_UserState : nullptr;
}

MapSearchNode* AStarPathfinder::GetSolutionNext() {
    // At the end the cursor stays on the last node, so further calls keep returning null.
    if (!m_CurrentSolutionNode || !m_CurrentSolutionNode->child) {
        return nullptr;
    }
    m_CurrentSolutionNode = m_CurrentSolutionNode->child;
    return m_CurrentSolutionNode->m_UserState;
}

void AStarPathfinder::FreeSolutionNodes() {
    m_OpenList.clear();
    m_ClosedList.clear();
    m_Successors.clear();
    // Nodes past those handed out since the last freeing are still as the last freeing left them.
    for (int32_t i = 0; i < touchedNodes_; ++i) {
        // After a search that took 120 nodes this resets 120 entries, not all 4000. It also cuts
        // the child links, so a found path can no longer be followed.
        m_FixedSizeAllocator[static_cast<size_t>(i)].Reinitialize();
    }
    touchedNodes_ = 0;
}

}  // namespace wendle::legacy
