// Where a world-map buff finds its effect row: the world map's buff manager once it is there;
// by default the world-map effect table.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct JCSlgEffectData;

/// The effect row of a buff id.
class SlgEffectRows : public ServiceSlot<SlgEffectRows> {
public:
    virtual ~SlgEffectRows() = default;
    /// The row whose number is `buffId`; null when none. The row lives with its table.
    [[nodiscard]] virtual std::shared_ptr<const JCSlgEffectData> GetSlgConfigData(int32_t buffId);
};

}  // namespace wendle
