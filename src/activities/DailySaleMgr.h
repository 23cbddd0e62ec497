// The daily sale's manager: the one discounted pack of local shop group 20009, its price, its
// purchase record and its buy request.
#pragma once

#include <cstdint>
#include <memory>

#include "config/tables/JCShop.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CJsonVar;

/// The process-wide daily-sale manager; created on first use by the sale's dialog. The pack is
/// chosen once, when the manager is made, and kept for the life of the process.
class DailySaleMgr : public Singleton<DailySaleMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int32_t kDailySaleGroup = 20009;  ///< the local shop group of the pack

    void Initialize() override;
    void Uninitialize() override;
    /// Takes the first row of local shop group 20009; null when the group has none.
    void InitConfig();
    /// Buys the pack (one, buy type 0); without a pack it logs and does nothing.
    void ReqDailySale();
    /// The pack's purchase counter; null before the first purchase, without a pack or a player.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetDailySaleConfig() const;
    /// The pack's discounted price; 0 without a pack.
    [[nodiscard]] int32_t GetPrice() const;
    [[nodiscard]] const std::shared_ptr<JCShopData>& GetShopConfig() const { return _shopCfg; }

private:
    std::shared_ptr<JCShopData> _shopCfg;  ///< `_shopCfg`
};

}  // namespace wendle
