// The payment manager as the game flow reaches it: whether paying and the first-purchase offer may show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// `EPayGroup`: the pay group of a purchasable pack.
enum class EPayGroup : int32_t {
    Normal = 0,    ///< credit packs
    FirstPay = 1,  ///< the first-purchase offer
    GiftPay = 2,   ///< gift packs
    Ticket = 3,    ///< ticket packs
    HeroPay = 4,   ///< hero packs
};

/// `ChargeData`: one purchasable pack.
struct ChargeData {
    std::string ProductId;                ///< the store's product id
    EPayGroup Group = EPayGroup::Normal;  ///< its pay group
    std::string ShowPrice;                ///< the price text
    int64_t CreditsCnt = 0;               ///< credits it gives
    int64_t TicketCnt = 0;                ///< tickets it gives
    int64_t JXZLCnt = 0;                  ///< bonus awards of kind 72 it gives
    std::string Icon;                     ///< the icon's sprite
    std::string IconRoot;                 ///< the icon's folder
};

/// `TicketExchangeData`: one exchange of tickets for goods.
struct TicketExchangeData {
    int32_t ShopId = 0;    ///< the shop row bought
    int64_t CostCnt = 0;   ///< the ticket cost
    std::string Icon;      ///< the icon's sprite
    std::string IconRoot;  ///< the icon's folder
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
