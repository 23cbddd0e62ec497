// The payment manager as the game flow reaches it: whether paying and the first-purchase offer may show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "foundation/design/ServiceSlot.h"
#include "net/records/AccountRecords.gen.h"

namespace wendle {

/// `EPayGroup`: the pay group of a purchasable pack.
enum class EPayGroup : int32_t {
    Normal = 0,    ///< credit packs
    FirstPay = 1,  ///< the first-purchase offer
    GiftPay = 2,   ///< gift packs
    Ticket = 3,    ///< ticket packs
    HeroPay = 4,   ///< hero packs
};

/// `ChargeData`: one purchasable pack. The display members are the values the dialogs read; for
/// a pack of the payment manager they start "not computed yet" (empty, 0, -1 for `JXZLCnt`) and
/// `Refresh` fills them from the server record by the caching rules of each.
struct ChargeData {
    /// `IconRoot`: the folder of the product icons.
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Charge/";

    std::string ProductId;                ///< the product id as decimal text (what a purchase names)
    EPayGroup Group = EPayGroup::Normal;  ///< its pay group
    std::string ShowPrice;                ///< `_showPrice`, the price text; empty: not computed yet
    int64_t CreditsCnt = 0;               ///< `_awdCreditsCnt`, credits it gives; 0: computed again
    int64_t TicketCnt = 0;                ///< `_awdTicketCnt`, tickets it gives; 0: computed again
    int64_t JXZLCnt = 0;                  ///< `_awdJXZLCnt`, bonus awards of kind 72 it gives; -1: not computed yet
    std::string Icon;                     ///< `_iconName`, the icon's sprite; empty: not computed yet
    std::string IconRoot;                 ///< the icon's folder
    std::shared_ptr<const CJsonChargeItem> _config;  ///< the server record; null for a pack made by hand

    /// A pack of the payment manager around the server record `config`.
    [[nodiscard]] static std::shared_ptr<ChargeData> FromConfig(std::shared_ptr<const CJsonChargeItem> config);
    /// The product id of the record; 0 without one.
    [[nodiscard]] int32_t PId() const { return _config ? _config->product_id : 0; }
    /// `Index`: the display order.
    [[nodiscard]] int32_t Index() const { return _config ? _config->index : 0; }
    /// `Amount`: the price in hundredths of the currency unit.
    [[nodiscard]] int32_t Amount() const { return _config ? _config->amount : 0; }
    /// `ProductName`: the localized text of the record's name key.
    [[nodiscard]] std::string ProductName() const;
    /// `IOSProductId`: the store's product identifier, "recharge_name_" and the product id.
    [[nodiscard]] std::string IOSProductId() const { return "recharge_name_" + std::to_string(PId()); }
    /// Fills the display members not computed yet from the record; nothing for a pack made by hand.
    void Refresh();
    /// `GetPIcon`: "big_" and the id, with "en" for ids 4 and 6 to 14 outside Chinese.
    [[nodiscard]] static std::string GetPIcon(int32_t pId);
    /// The price text of `ShowPrice` for an amount in hundredths: 600 is "6", 650 "6.5", 99 "0.99".
    [[nodiscard]] static std::string PriceText(int32_t amount);
    /// The sum of the `number` of the awards of item kind `type`, each taken as 32-bit.
    [[nodiscard]] int32_t AwardSum(int32_t type) const;
};

/// `TicketExchangeData`: one exchange of tickets for goods.
struct TicketExchangeData {
    /// `IconRoot`: the folder of the exchange icons.
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Charge/";

    int32_t ShopId = 0;                      ///< the shop row bought; 0 without a row
    int64_t CostCnt = 0;                     ///< the ticket cost; 0 without a row or cost
    std::string Icon;                        ///< `_iconName`, the icon's sprite
    std::string IconRoot;                    ///< the icon's folder
    std::shared_ptr<const JCShopData> _cfg;  ///< the local shop row; null for an entry made by hand

    /// An entry around the shop row `cfg`, its members filled from the row.
    [[nodiscard]] static std::shared_ptr<TicketExchangeData> FromShopRow(std::shared_ptr<const JCShopData> cfg);
    /// `GetPIconExt`: the icon file ending of the current language; empty for Chinese.
    [[nodiscard]] static std::string GetPIconExt();
};

/// What the game flow calls of the payment manager (`ChargeMgr`), which sits above it. The
/// start-up installs the real manager; until then the default answers as a client without
/// charge offers: nothing may be shown.
class ChargeMgrPort : public ServiceSlot<ChargeMgrPort> {
public:
    virtual ~ChargeMgrPort() = default;

    /// `ChargeMgr.CanShowPay`: true when paying may be shown; without loaded offers false (with
    /// `bReqConfig` the real manager then asks the server for them).
    [[nodiscard]] virtual bool CanShowPay(bool bReqConfig) {
        (void)bReqConfig;
        return false;
    }
    /// `ChargeMgr.CanShowFirstPay`: true when the first-purchase offer may be shown.
    [[nodiscard]] virtual bool CanShowFirstPay() { return false; }
    /// `ChargeMgr.CheckSixPay`: true while the six-purchase offer has tasks left.
    [[nodiscard]] virtual bool CheckSixPay() { return false; }
    /// Sets `ChargeMgr.TagOpenPay`: whether payment is switched on (the before-login data says).
    virtual void SetTagOpenPay(bool open) { (void)open; }
    /// `AddZRShowFirstPay`: counts one chance of the first-pay pop-up on the "ZR" advertising channel.
    virtual void AddZRShowFirstPay() {}
    /// `CanShowFirstPayFace`: the first-pay offer may pop up.
    [[nodiscard]] virtual bool CanShowFirstPayFace() { return false; }
    /// `CanShowSixPayFace`: the product index of the six-pay offer that may pop up; none when none may.
    [[nodiscard]] virtual std::optional<int32_t> CanShowSixPayFace() { return std::nullopt; }

    /// `ChargeMgr.IsPaying`: a payment is in progress.
    [[nodiscard]] virtual bool IsPaying() { return false; }
    /// Sets `ChargeMgr.IsPaying`.
    virtual void SetIsPaying(bool paying) { (void)paying; }
    /// `ChargeMgr.TagOpenPay`: whether payment is switched on.
    [[nodiscard]] virtual bool TagOpenPay() { return false; }
    /// `ChargeMgr.CurrType`: the currency code shown with prices.
    [[nodiscard]] virtual std::string CurrType() { return "RMB"; }
    /// `ChargeMgr.GetChargeDatas`: the purchasable packs of a pay group, in the manager's order
    /// (a fresh list the caller may reorder); none without loaded offers.
    [[nodiscard]] virtual std::vector<std::shared_ptr<ChargeData>> GetChargeDatas(EPayGroup group) {
        (void)group;
        return {};
    }
    /// `ChargeMgr.GetExchangeDatas`: the ticket exchanges; none without loaded offers.
    [[nodiscard]] virtual std::vector<std::shared_ptr<TicketExchangeData>> GetExchangeDatas() { return {}; }
    /// `ChargeMgr.ReqCreateChargeOrder`: starts the purchase of a pack.
    virtual void ReqCreateChargeOrder(const std::string& productId) { (void)productId; }
};

}  // namespace wendle
