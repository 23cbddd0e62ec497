// Greys every graphic of its object and below with the grey UI material, and restores them.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// A grey-out switch for a widget tree: the buttons and medals of the hall, and any later grey-out, turn their
/// graphics grey (texts excepted) through it.
class GrayGraphics : public eng::Component {
public:
    /// Greys (true) or restores (false) every graphic of the object and below, inactive ones included; applied
    /// every call, so graphics added since the last call follow too.
    void SetGray(bool isGray);
    /// The state of the last `SetGray`; false before the first.
    [[nodiscard]] bool IsGray() const { return isGray_; }

private:
    bool isGray_ = false;
};

}  // namespace wendle
