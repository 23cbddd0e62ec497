// The store manager as the shared pop-ups reach it: the shop purchase.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/design/ServiceSlot.h"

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
class StoreMgrPort : public ServiceSlot<StoreMgrPort> {
public:
    virtual ~StoreMgrPort() = default;

    /// `StoreMgr.ReqShopPurchase(goodsId, bt, number)`: buys `number` of a shop row.
    virtual void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) {
        (void)goodsId;
        (void)bt;
        (void)number;
    }
};

}  // namespace wendle
