// The warm-up interface: components that load what they show before it is first shown.
#pragma once

namespace wendle {

/// A component that can load its resources ahead of their first display; `Utility::Warmup`
/// calls it for every such component of a subtree.
class IWarmuppable {
public:
    virtual ~IWarmuppable() = default;
    /// (sic) the design's spelling of the interface. Loads what the component will show.
    virtual void Warmup() = 0;
};

}  // namespace wendle
