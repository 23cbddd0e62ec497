// The payment manager as the game flow reaches it: whether paying and the first-purchase offer may show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace wendle {

/// What the game flow calls of the payment manager (`ChargeMgr`), which sits above it. The
/// start-up installs the real manager; until then the default answers as a client without
/// charge offers: nothing may be shown.
class ChargeMgrPort {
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
    /// The installed manager, or the default one; never null.
    [[nodiscard]] static std::shared_ptr<ChargeMgrPort> Current();
    /// Installs `manager` (null: back to the default). Global state: a reset brings back the default.
    static void Install(std::shared_ptr<ChargeMgrPort> manager);
};

}  // namespace wendle
