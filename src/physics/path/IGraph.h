// IGraph: a graph that can list its vertices and the outgoing edges of each.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/path/GraphEdge.h"

namespace wendle {

/// The face the searches see of a graph of numbered vertices.
class IGraph {
public:
    virtual ~IGraph() = default;
    /// Appends every vertex id to `list` (sic).
    virtual void QueryVertexs(std::vector<int32_t>& list) const = 0;
    /// Appends the outgoing edges of vertex `id` to `list`; an unknown id appends nothing.
    virtual void QueryEdges(int32_t id, std::vector<GraphEdge>& list) const = 0;
};

}  // namespace wendle
