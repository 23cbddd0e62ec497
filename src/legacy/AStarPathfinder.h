// AStarPathfinder: the legacy engine's step-driven A* search over the path grid, on pools made once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "legacy/MapSearchNode.h"

namespace wendle::legacy {

class Pathing;

/// A* over grid cells, one expansion per `SearchStep`. The open list is kept ascending by `f`
/// (a node goes after every node of equal `f`, so the older one is expanded first), the closed
/// list in expansion order; both are searched linearly for a cell. Every node of a search comes
/// from two pools made by the constructor (4000 list nodes, 1000 grid states); a search that
/// needs more ends `OutOfMemory` without a path.
class AStarPathfinder {
public:
    enum class SearchState : int32_t {
        NotInitialized = 0,
        Searching = 1,
        Succeeded = 2,
        Failed = 3,
        OutOfMemory = 4,
        Invalid = 5,
    };

    /// One entry of the open or closed list.
    class Node {
    public:
        /// Forgets the links and costs; the grid state stays.
        void Reinitialize() {
            parent = nullptr;
            child = nullptr;
            g = h = f = 0;
        }

        Node* parent = nullptr;                ///< reached from; null for the start
        Node* child = nullptr;                 ///< next on the found path; set on success only
        float g = 0;                           ///< cost from the start
        float h = 0;                           ///< estimated cost to the goal
        float f = 0;                           ///< g + h
        MapSearchNode* m_UserState = nullptr;  ///< the grid state
    };

    /// Makes both pools; the grid answers the terrain classes.
    explicit AStarPathfinder(const Pathing& grid);
    AStarPathfinder(const AStarPathfinder&) = delete;
    AStarPathfinder& operator=(const AStarPathfinder&) = delete;

    /// Starts a new search over the same pools: no cancel, both pool indexes 0, empty lists and
    /// fresh list nodes.
    void InitiatePathfind();
    /// The next grid state of the pool at that cell; null (and a line on standard output) when
    /// all are handed out.
    MapSearchNode* AllocateMapSearchNode(NodePosition nodePosition, bool attacker);
    /// The next list node of the pool, as it is; null (and a line on standard output) when all
    /// are handed out.
    Node* AllocateNode();
    /// Puts the start on the open list and starts searching.
    void SetStartAndGoalStates(MapSearchNode* Start, MapSearchNode* Goal);
    /// One expansion; the state after it.
    SearchState SearchStep();
    /// Appends a successor of the node being expanded; false when no list node was left.
    bool AddSuccessor(MapSearchNode* state);
    /// Inserts before the first node of strictly greater `f`.
    void SortedAddToOpenList(Node* node);
    /// The start state, with the path cursor on it; null without a start.
    MapSearchNode* GetSolutionStart();
    /// The next state of the path; null at its end.
    MapSearchNode* GetSolutionNext();
    /// Empties the lists and re-initialises every list node (the pool indexes stay).
    void FreeSolutionNodes();
    /// The next step fails.
    void CancelSearch() { m_CancelRequest = true; }

    [[nodiscard]] const Pathing& Grid() const { return *grid_; }
    [[nodiscard]] SearchState State() const { return m_State; }
    [[nodiscard]] int32_t Steps() const { return m_Steps; }
    /// Where the two pools' storage lives; it never moves.
    [[nodiscard]] const Node* NodePool() const { return m_FixedSizeAllocator.data(); }
    [[nodiscard]] const MapSearchNode* MapSearchNodePool() const { return mapSearchNodePool.data(); }
    /// The grid states handed out by the current search.
    [[nodiscard]] int32_t AllocatedMapSearchNodes() const { return allocatedMapSearchNodes; }

    const int32_t kPreallocatedNodes;
    const int32_t kPreallocatedMapSearchNodes;
    const int32_t kPreallocatedOpenListSlots;
    const int32_t kPreallocatedClosedListSlots;
    const int32_t kPreallocatedSuccessorSlots;

private:
    // The first node of the list on the cell; null for none.
    static Node* FindOnCell(const std::vector<Node*>& list, NodePosition cell, size_t& index);

    const Pathing* grid_;
    int32_t touchedNodes_ = 0;  ///< list nodes handed out since they were last re-initialised
    std::vector<Node*> m_OpenList;
    std::vector<Node*> m_ClosedList;
    std::vector<Node*> m_Successors;
    SearchState m_State = SearchState::NotInitialized;
    int32_t m_Steps = 0;
    Node* m_Start = nullptr;
    Node* m_Goal = nullptr;
    Node* m_CurrentSolutionNode = nullptr;
    std::vector<Node> m_FixedSizeAllocator;
    int32_t m_AllocateNodeCount = 0;
    bool m_CancelRequest = false;
    int32_t allocatedMapSearchNodes = 0;
    std::vector<MapSearchNode> mapSearchNodePool;
    size_t openListHighWaterMark = 0;       ///< kept for statistics
    size_t closedListHighWaterMark = 0;     ///< kept for statistics
    size_t successorListHighWaterMark = 0;  ///< kept for statistics
};

}  // namespace wendle::legacy
