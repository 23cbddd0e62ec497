// The store manager as the shared pop-ups reach it: the shop purchase.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

/// `EStoreBuyType`: how the reply of a shop purchase is shown.
enum class EStoreBuyType : int32_t {
    Unknown = 0,         ///< not set
    BaseStore = 1,       ///< a store purchase
    ExchangeTicket = 2,  ///< a ticket exchange
    LinkGift = 3,        ///< a linked gift
};

/// What the layers below the store manager (`StoreMgr`) call of it. The start-up installs the
/// real manager; until then the default buys nothing.
class StoreMgrPort {
public:
    virtual ~StoreMgrPort() = default;

    /// `StoreMgr.ReqShopPurchase(goodsId, bt, number)`: buys `number` of a shop row.
    virtual void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) {
        (void)goodsId;
        (void)bt;
        (void)number;
    }

    /// The installed manager, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<StoreMgrPort> Current();
    /// Installs `manager` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<StoreMgrPort> manager);
};

}  // namespace wendle
