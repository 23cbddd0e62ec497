// The code-patch interpreter as the patch loader hands it a patch.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// Where a checked code patch would be loaded. This client runs no downloaded code: the one
/// implementation, this default, declines every patch with a reason, so nothing is ever run.
class HotPatchPort : public ServiceSlot<HotPatchPort> {
public:
    virtual ~HotPatchPort() = default;

    /// Loads the patch `bytes` (`lazy` as the interpreter's second argument); empty on
    /// success, else the error text.
    [[nodiscard]] virtual std::string Load(std::span<const uint8_t> bytes, bool lazy) {
        (void)bytes;
        (void)lazy;
        return "declined: this client runs no downloaded code";
    }
};

}  // namespace wendle
