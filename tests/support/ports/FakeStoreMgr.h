// A store manager that records the purchases asked of it, for the shared pop-ups' tests.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/ports/StoreMgrPort.h"

namespace wendle::test {

/// Records every shop purchase, oldest first.
class FakeStoreMgr final : public StoreMgrPort {
public:
    /// One purchase asked for.
    struct Purchase {
        int32_t goodsId;   ///< the shop row
        EStoreBuyType bt;  ///< how its reply shows
        int32_t number;    ///< how many
    };

    void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) override {
        purchases.push_back({goodsId, bt, number});
    }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeStoreMgr> Install() {
        auto fake = std::make_shared<FakeStoreMgr>();
        StoreMgrPort::Install(fake);
        return fake;
    }

    std::vector<Purchase> purchases;  ///< oldest first
};

}  // namespace wendle::test
