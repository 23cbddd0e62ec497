// The creation page of the start panel, as the start panel shows it and lets it go.
#pragma once

namespace wendle {

/// Implemented by the creation form (`UIAllianceCreate`), which comes with its own screen.
class IUIAllianceCreate {
public:
    virtual ~IUIAllianceCreate() = default;
    /// The creation tab was chosen.
    virtual void Show() = 0;
    /// The start panel goes.
    virtual void Dispose() = 0;
};

}  // namespace wendle
