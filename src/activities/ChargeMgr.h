// The payment manager: the purchasable packs the server lists, the purchase order handed to the
// host's store, the outcome and credit notices, the payment report, and the purchase offers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/PlatformBridge.h"
#include "app/ports/ChargeMgrPort.h"
#include "engine/core/Subscription.h"
#include "engine/core/SubscriptionSource.h"
#include "engine/json/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class LoginFanOut;
struct MsgRspLogin;

/// The outcome of one hand-out of `HeroChargePayCheck`.
struct HeroPayState {
    bool payOver = false;     ///< the pack was bought
    bool rewardOver = false;  ///< its reward was taken three times (or its prop is gone)
    bool canReward = false;   ///< its reward can be taken today
};

/// The process-wide payment manager, created on first use. Goods are never granted here: the
/// server credits a purchase and the player-data pushes deliver it.
class ChargeMgr : public Singleton<ChargeMgr>,
                  public AutoCreateSingletonAttribute,
                  public CEventOwner,
                  public eng::SubscriptionSource {
public:
    static constexpr const char* kOrderCommand = "game.createChargeOrder";  ///< also the order's screen-lock key
    static constexpr const char* kConfigCommand = "game.getChargeConfig";
    static constexpr const char* kPayCntKey = "__pay_cnt__";      ///< device setting: payments reported
    static constexpr const char* kPayTotalKey = "__pay_total__";  ///< device setting: their sum, hundredths
    static constexpr int32_t kFirstPayGroup = 10005;              ///< the first-purchase quest group
    static constexpr int32_t kSixPayGroup = 10006;                ///< the six-pay quest group
    static constexpr int64_t kSixPayRegisteredFrom = 1730160000;  ///< registrations before get no six-pay pop-up
    static constexpr int32_t kOfferLevel = 5;                     ///< the lowest level the offer pop-ups show at

    ChargeMgr();
    ~ChargeMgr() override;

    /// Subscribes the credit notice, the host's outcome and the logout.
    void Initialize() override;
    /// Puts this manager behind the payment port.
    static void InstallPort();
    /// Plugs "ChargeMgr.InitByLogin" and "ChargeMgr.CanShowPay" for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);

    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// False while payment is off; true with packs loaded; else asks for them when `bReqConfig`
    /// and no request waits, and answers false.
    [[nodiscard]] bool CanShowPay(bool bReqConfig);
    void ReqGetChargeConfig();
    /// Replaces the packs with those of a good reply, in the reply's order.
    void OnGetChargeConfig(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnGetChargeConfig`

    /// The first pack of the group / with the product id; null when none.
    [[nodiscard]] std::shared_ptr<ChargeData> GetChargeData(EPayGroup group);
    [[nodiscard]] std::shared_ptr<ChargeData> GetChargeData(int32_t productId);
    /// The packs of the group; groups 0, 3 and 4 by `Index`, 1 and 2 in the server's order.
    [[nodiscard]] std::vector<std::shared_ptr<ChargeData>> GetChargeDatas(EPayGroup group);
    /// The ticket exchanges of local shop group 16, built once.
    [[nodiscard]] std::vector<std::shared_ptr<TicketExchangeData>> GetExchangeDatas();

    /// Starts a purchase: a guest is sent to bind the account; else the order is asked for.
    void ReqCreateChargeOrder(int32_t productId);
    /// Hands a good order reply to the host's store.
    void OnCreateChargeOrder(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnCreateChargeOrder`
    /// The host's outcome: clears the paying flag and shows its tip.
    void OnPayResult(PayResult result);  ///< `_OnPayResult`
    /// The server credited a purchase.
    void OnNtfCharge(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnNtfCharge`

    [[nodiscard]] bool IsPaying() const { return _bIsPaying; }
    void SetIsPaying(bool paying) { _bIsPaying = paying; }
    [[nodiscard]] bool TagOpenPay() const { return TagOpenPay_; }
    void SetTagOpenPay(bool open) { TagOpenPay_ = open; }
    [[nodiscard]] int32_t ZRShowFirstPay() const { return ZRShowFirstPay_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ChargeData>>& ChargeDatas() const { return _chargeDatas; }
    /// The orders credited before their pack was known, waiting for the packs.
    [[nodiscard]] const eng::OrderedMap<std::string, int32_t>& PendingReports() const { return _reportDic; }

    // ---- offers ----
    /// "USD" on the international store channels, else "RMB"; cached.
    [[nodiscard]] std::string CurrType();
    [[nodiscard]] bool CanShowFirstPay();
    [[nodiscard]] bool CanGetFirstPayAward();
    [[nodiscard]] bool CanShowFirstPayFace();
    /// Counts one pop-up chance on the "ZR" channel: 1, 2, 3, 4, 5, then 0 again.
    void AddZRShowFirstPay();
    [[nodiscard]] HeroPayState HeroChargePayCheck(int32_t chargeIndex);
    [[nodiscard]] bool CanRewardCheck(int64_t id, bool payOver);
    [[nodiscard]] bool IsHeroChargePayOver();
    [[nodiscard]] bool CanShowSixPay();
    [[nodiscard]] bool CanGetSixPayAward(int32_t idx) { return HeroChargePayCheck(idx).canReward; }
    [[nodiscard]] bool CanGetSixPayAward() { return CanGetSixPayAward(0) || CanGetSixPayAward(1); }
    /// The hero pack whose pop-up may show; none when none may.
    [[nodiscard]] std::optional<int32_t> CanShowSixPayFace();
    [[nodiscard]] bool CheckSixPay();

    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;

private:
    /// The pop-up rule of both offers: on "ZR" the counter at 0, elsewhere not yet shown today.
    [[nodiscard]] bool ChannelRulePasses() const;
    /// Reports the stored orders once the packs are loaded.
    eng::Routine DoReportToPlatform();  ///< `_DoReportToPlatform`
    /// Reports a credited purchase to the host, counts it on the device and sends the events.
    void DoReport(const std::string& order, const ChargeData& item);  ///< `_DoReport`

    std::vector<std::shared_ptr<ChargeData>> _chargeDatas;
    std::vector<std::shared_ptr<TicketExchangeData>> _exchangeDatas;
    bool TagOpenPay_ = true;      ///< `TagOpenPay`
    int32_t ZRShowFirstPay_ = 0;  ///< `ZRShowFirstPay`
    bool _bIsPaying = false;
    eng::RoutineHandle _reportCor;
    eng::OrderedMap<std::string, int32_t> _reportDic;  ///< order id -> product id, in arrival order
    std::string _currType;

    std::vector<eng::Subscription> steps_;                               ///< the two login steps
    uint64_t stepsId_ = 0;                                               ///< the handle that owns them
    std::shared_ptr<eng::SubscriptionLink> link_ = eng::MakeLink(this);  ///< the handles' link
};

}  // namespace wendle
