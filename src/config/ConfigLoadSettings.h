// How the login load of the config tables spreads its work over frames.
#pragma once

#include <cstddef>

namespace wendle {

/// Settings of `JCManager::LoadAllConfig`.
struct ConfigLoadSettings {
    /// Most real time, in milliseconds, the load spends in one frame before it pauses until the
    /// next; a table is decoded, parsed and mapped in steps, so a large one spans several frames.
    /// Zero or less: no limit.
    double frameBudgetMs = 8;
    /// Most bytes of a table's text inflated in one step of its decode (a few tenths of a
    /// millisecond's work), so that the budget is looked at between them. Zero: the whole text
    /// in one step.
    size_t decodeSliceBytes = size_t{256} << 10;
};

}  // namespace wendle
