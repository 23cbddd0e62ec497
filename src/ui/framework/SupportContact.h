// The support contact that the confirmation dialogs' customer-support entry shows.
#pragma once

#include <string>

namespace wendle {

/// Settings of the build: the contact appended to the support text on channels without a
/// support screen of the host. Empty until the build sets them.
struct SupportContact {
    std::string account;  ///< the support account number, after "QQ:"
    std::string email;    ///< the support e-mail address, after ":" (channel "oppo")

    /// The process's settings (global state: a reset brings back the empty ones).
    [[nodiscard]] static SupportContact& Get();
};

}  // namespace wendle
