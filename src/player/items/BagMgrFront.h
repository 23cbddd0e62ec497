// The resource front the player layer puts into the bag manager's slot: owned amounts from the
// live player model and the item store.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/ports/BagMgrPort.h"

namespace wendle {

/// Answers the bag manager's queries from `SelfPlayerInfo`'s live model (resources, credits,
/// tickets, honours) and `PropMgr` (items by type id). The home-base layer later installs its
/// own manager into the same slot.
class BagMgrFront : public BagMgrPort {
public:
    /// Installs a new one into the bag manager's slot.
    static void Install();

    [[nodiscard]] int64_t AnyCredit() override;
    [[nodiscard]] int64_t Ticket() override;
    /// Items (kinds 1 and 87) by id, R1, R2, R5, R6, change credits and credits; 0 otherwise.
    [[nodiscard]] int64_t GetGoodsCount(EType type, int32_t id) override;
    /// Items and talent items by id, the base resources, hero honour, honour, change credits,
    /// all credits together and tickets; 0 for other kinds.
    [[nodiscard]] int64_t GetResNum(EType kind, int32_t id) override;
    /// R1, R2, R5, R6 and the alliance contribution funds (r14).
    [[nodiscard]] int64_t OwnedOfCostKey(std::string_view key) override;
};

}  // namespace wendle
