// What a KD-tree query asks of its caller about a point: does it count, its class, does it fly.
#pragma once

namespace wendle {

/// Decides per point index (a permutation value) whether a query counts the point. The defaults
/// accept every point as a ground point of priority 0.
class Filter {
public:
    virtual ~Filter() = default;
    [[nodiscard]] virtual bool OnFilter(int index) {
        (void)index;
        return true;
    }
    [[nodiscard]] virtual int GetPriority(int index) {
        (void)index;
        return 0;
    }
    [[nodiscard]] virtual bool IsAir(int index) {
        (void)index;
        return false;
    }
};

}  // namespace wendle
