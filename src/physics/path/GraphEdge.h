// GraphEdge: one directed, weighted edge of a graph of numbered vertices.
#pragma once

#include <cstdint>

namespace wendle {

/// A directed edge StartID -> EndID. Searches read only EndID and Length of the edges a
/// vertex lists.
struct GraphEdge {
    int32_t StartID = 0;  ///< vertex the edge leaves
    int32_t EndID = 0;    ///< vertex the edge enters
    int64_t Length = 0;   ///< cost of taking the edge

    /// Orders edges by Length alone, ascending: negative, 0 or positive.
    [[nodiscard]] constexpr int CompareTo(const GraphEdge& other) const {
        return Length < other.Length ? -1 : (other.Length < Length ? 1 : 0);
    }
    [[nodiscard]] constexpr bool operator==(const GraphEdge&) const = default;
};

}  // namespace wendle
