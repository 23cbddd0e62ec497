// How the login load of the config tables spreads its work over frames.
#pragma once

namespace wendle {

/// Settings of `JCManager::LoadAllConfig`.
struct ConfigLoadSettings {
    /// Most real time, in milliseconds, the load spends in one frame before it pauses until the
    /// next; a table is decoded, parsed and mapped in steps, so a large one spans several frames.
    /// Zero or less: no limit.
    double frameBudgetMs = 8;
};

}  // namespace wendle
