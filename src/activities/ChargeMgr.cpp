// The payment manager: the pack list, the order road to the host's store, the outcome and
// credit notices, the deferred payment report, and the purchase offers built on the packs.
#include "activities/ChargeMgr.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "app/ports/FirstPayDialogPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// These two quest states lead `CanShowFirstPayFace` to opposite answers: a running quest lets the
// pop-up show, a completed one holds it back. Any other state leaves the answer to whether a
// first-payment pack is listed.
constexpr int32_t kQuestRunning = 0;    // `ETaskState.QUEST_STAT_RUNNING`
constexpr int32_t kQuestCompleted = 1;  // `ETaskState.QUEST_STAT_COMPLETED`: the reward is ready
constexpr int32_t kExchangeShopGroup = 16;

/// The device setting as written: a total past the 32-bit range stays at its end.
int SaturatedInt(int64_t v) {
    // Clamping happens in 64 bits, before the cast, so the cast never sees a value it can't hold:
    // 2147484200 becomes 2147483647.
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The root must already be an object, so callers run `SetObject` first. Key and value are both
// copied into the tree's allocator, which lets callers pass temporaries such as
// `item.ProductName()`.
void AddText(eng::json::JsonTree& tree, const char* key, const std::string& value) {
    auto& a = tree.GetAllocator();
    tree.Root().AddMember(rapidjson::Value(key, a),
                          rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), a), a);
}

// An exception from the bridge ends here as a warning, so one failed event can't stop the later
// ones in `DoReport` or break the loop over the stored orders. A null `pairs` selects the overload
// that takes a list of strings, with an empty list.
void SetEventSafely(const std::string& name, const std::vector<std::pair<std::string, std::string>>* pairs) {
    try {
        if (pairs) {
            PlatformBridge::Instance()->SetEvent(name, *pairs);
        } else {
            PlatformBridge::Instance()->SetEvent(name, std::vector<std::string>{});
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, std::string("payment event not sent: ") + e.what());
    }
}

// The view of the manager from the game flow, the hall and the dialogs.
class ChargeService final : public ChargeMgrPort {
public:
    // The service keeps no state: each call looks the manager up again, so an installed port still
    // works after the singleton was ended and created anew.
    bool CanShowPay(bool bReqConfig) override { return ChargeMgr::Instance()->CanShowPay(bReqConfig); }
    bool CanShowFirstPay() override { return ChargeMgr::Instance()->CanShowFirstPay(); }
    bool CheckSixPay() override { return ChargeMgr::Instance()->CheckSixPay(); }
    void SetTagOpenPay(bool open) override { ChargeMgr::Instance()->SetTagOpenPay(open); }
    void AddZRShowFirstPay() override { ChargeMgr::Instance()->AddZRShowFirstPay(); }
    bool CanShowFirstPayFace() override { return ChargeMgr::Instance()->CanShowFirstPayFace(); }
    std::optional<int32_t> CanShowSixPayFace() override { return ChargeMgr::Instance()->CanShowSixPayFace(); }
    bool IsPaying() override { return ChargeMgr::Instance()->IsPaying(); }
    void SetIsPaying(bool paying) override { ChargeMgr::Instance()->SetIsPaying(paying); }
    bool TagOpenPay() override { return ChargeMgr::Instance()->TagOpenPay(); }
    std::string CurrType() override { return ChargeMgr::Instance()->CurrType(); }
    std::vector<std::shared_ptr<ChargeData>> GetChargeDatas(EPayGroup group) override {
        return ChargeMgr::Instance()->GetChargeDatas(group);
    }
    std::vector<std::shared_ptr<TicketExchangeData>> GetExchangeDatas() override {
        return ChargeMgr::Instance()->GetExchangeDatas();
    }
    void ReqCreateChargeOrder(const std::string& productId) override {
        int32_t id = 0;
        const char* end = productId.data() + productId.size();
        const auto [at, ec] = std::from_chars(productId.data(), end, id);
        // The whole text must be a number that fits 32 bits. "12" gives 12; "12a" stops before its
        // end, an empty text has no digits and "99999999999" is out of range, so these three are
        // dropped.
        if (ec != std::errc() || at != end) {
            eng::Logger::Write(eng::LogType::Error, "a purchase of a product id that is no number is dropped");
            return;
        }
        ChargeMgr::Instance()->ReqCreateChargeOrder(id);
    }
};

}  // namespace

ChargeMgr::ChargeMgr() = default;

ChargeMgr::~ChargeMgr() {
    // Handlers and the report routine both reach into this object, so they must be gone before its
    // members are. The scheduler is asked for only if it still exists, as it may end first at
    // shutdown.
    CEventManager::UnregEventHandler(this);
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_reportCor);
    }
}

void ChargeMgr::InstallPort() { ChargeMgrPort::Install(std::make_shared<ChargeService>()); }

// All three handlers are registered with this object as owner, which is what lets the destructor
// remove them with one call.
void ChargeMgr::Initialize() {
    Singleton<ChargeMgr>::Initialize();
    CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfCharge>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventNtfCharge& e) { OnNtfCharge(e.msg); });
    CEventManager::RegEventHandler<CEvent::ChargeResult>(
        this, [this](const EventSender&, const CEvent::ChargeResult& e) { OnPayResult(e.result); });
    // The order lock has no time-out; a logout while an order request waits must not leave the
    // next session's screen locked.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {
        ScreenLockPort::Current()->RemoveLock(kOrderCommand);
    });
}

eng::Subscription ChargeMgr::PlugInto(LoginFanOut& steps) {
    ChargeMgr* self = Instance();
    // Steps of an earlier call are dropped before the new ones are plugged, so a second call
    // doesn't leave each step running twice.
    self->steps_.clear();
    self->steps_.push_back(steps.Plug("ChargeMgr.InitByLogin", [](const std::shared_ptr<MsgRspLogin>& login) {
        ChargeMgr::Instance()->InitByLogin(login);
    }));
    // Only the side effect matters here: with no packs loaded and payment on, `CanShowPay(true)`
    // requests the list at login, so later offer checks can find it.
    self->steps_.push_back(steps.Plug("ChargeMgr.CanShowPay", [](const std::shared_ptr<MsgRspLogin>&) {
        (void)ChargeMgr::Instance()->CanShowPay(true);
    }));
    // Each call hands out a new number and only the latest owns the steps. After two calls the
    // handles carry 1 and 2; dropping handle 1 then leaves the steps of handle 2 in place.
    return eng::Subscription(self->link_, ++self->stepsId_);
}

void ChargeMgr::Unsubscribe(uint64_t id) {
    if (id == stepsId_) {
        steps_.clear();
    }
}

// A handle counts as subscribed only while it is the latest one and at least one of its steps is
// still active.
bool ChargeMgr::Subscribed(uint64_t id) const {
    return id == stepsId_ &&
           std::any_of(steps_.begin(), steps_.end(), [](const eng::Subscription& s) { return s.Active(); });
}

void ChargeMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    (void)login;
    // Every login restarts the "ZR" counter at 0, the one value at which `ChannelRulePasses` lets
    // an offer show on that channel.
    ZRShowFirstPay_ = 0;
}

// ---- the packs ----

bool ChargeMgr::CanShowPay(bool bReqConfig) {
    if (!TagOpenPay_) {
        return false;
    }
    // An empty list stands for "not loaded yet" throughout this class; `DoReportToPlatform` waits
    // on the same condition.
    if (!_chargeDatas.empty()) {
        return true;
    }
    // Many offer checks call this with `true`, often in a row. The test for a waiting request
    // keeps them from sending the same one again before the reply arrives.
    if (bReqConfig && !GameConnector::Instance()->Network().IsWaittingMsg(kConfigCommand)) {
        ReqGetChargeConfig();
    }
    // The reply comes later, so this call still answers false. `ChargeConfigUpdate` tells
    // listeners when it is worth asking again.
    return false;
}

void ChargeMgr::ReqGetChargeConfig() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqGetChargeConfig>();
    // The manager is process-wide but a reset ends it before its request: ask for it again.
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            if (ChargeMgr::HasInstance()) {
                ChargeMgr::Instance()->OnGetChargeConfig(reply);
            }
        },
        false, true, false);
}

void ChargeMgr::OnGetChargeConfig(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspGetChargeConfig>() : nullptr;
    // The reply's record cannot tell a missing pack map from an empty one: either keeps the
    // packs loaded before, as a missing map does.
    if (!rsp || rsp->code != 0 || !rsp->data || rsp->data->configs.empty()) {
        return;
    }
    // The old list goes only after the reply has passed every check, so a failed request leaves
    // the loaded packs usable. Callers that still hold a pack keep the old object alive through
    // its shared pointer.
    _chargeDatas.clear();
    for (const auto& [productId, record] : rsp->data->configs) {
        if (!record) {
            eng::Logger::Write(eng::LogType::Warning,
                               "charge config " + std::to_string(productId) + " is empty; left out");
            continue;
        }
        if (record->amount < 0) {
            // A price below nothing is no pack: shown, bought or reported it would count against the payments.
            eng::Logger::Write(eng::LogType::Error, "charge config " + std::to_string(productId) + " has the price " +
                                                        std::to_string(record->amount) + "; left out");
            continue;
        }
        // The record is copied before its product id is set from the map key, so the reply itself
        // stays unchanged and the key decides the id that `GetChargeData` searches by.
        auto config = std::make_shared<CJsonChargeItem>(*record);
        config->product_id = productId;
        _chargeDatas.push_back(ChargeData::FromConfig(std::move(config)));
    }
    eng::Logger::Write(eng::LogType::Log, "charge: " + std::to_string(_chargeDatas.size()) + " items");
    // Fired after the list is complete, so a handler that asks for packs at once sees the new
    // ones. It fires even when every record was left out; the list is then empty and
    // `CanShowPay(true)` requests it again.
    CEventManager::FireEvent(EventSender(this), CEvent::ChargeConfigUpdate());
}

std::shared_ptr<ChargeData> ChargeMgr::GetChargeData(EPayGroup group) {
    for (const auto& d : _chargeDatas) {
        if (d->Group == group) {
            // Lookups refresh a pack before handing it out. The object is shared with the list, so
            // a caller still holding it from an earlier lookup sees the refreshed state too.
            d->Refresh();
            return d;
        }
    }
    return nullptr;
}

std::shared_ptr<ChargeData> ChargeMgr::GetChargeData(int32_t productId) {
    for (const auto& d : _chargeDatas) {
        if (d->PId() == productId) {
            d->Refresh();
            return d;
        }
    }
    return nullptr;
}

// Builds a new vector on each call, so sorting it leaves `_chargeDatas` in the server's order,
// which the group lookup of `GetChargeData` relies on to find the first pack.
std::vector<std::shared_ptr<ChargeData>> ChargeMgr::GetChargeDatas(EPayGroup group) {
    std::vector<std::shared_ptr<ChargeData>> out;
    for (const auto& d : _chargeDatas) {
        if (d->Group == group) {
            d->Refresh();
            out.push_back(d);
        }
    }
    if (group == EPayGroup::Normal || group == EPayGroup::Ticket || group == EPayGroup::HeroPay) {
        // The hero pack positions used by `HeroChargePayCheck` come from this order. `std::sort`
        // isn't stable, so packs with an equal `Index` may come in either order.
        std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x->Index() < y->Index(); });
    }
    return out;
}

std::vector<std::shared_ptr<TicketExchangeData>> ChargeMgr::GetExchangeDatas() {
    // Only a non-empty result is kept. If the shop rows are absent or empty, the next call tries
    // again.
    if (_exchangeDatas.empty()) {
        if (const auto rows = StoreMgr::Instance()->GetLocalShopDataByGroup(kExchangeShopGroup)) {
            for (const auto& row : *rows) {
                _exchangeDatas.push_back(TicketExchangeData::FromShopRow(row));
            }
        }
    }
    return _exchangeDatas;
}

// ---- the order ----

void ChargeMgr::ReqCreateChargeOrder(int32_t productId) {
    // A guest never reaches the order request: the recommendation dialog is closed if it is up,
    // the account dialog opens, and the call ends before any lock is set.
    if (PlatformBridge::Instance()->CurUseGuest()) {
        UIPopupTips::ShowLocalized("Bind_account_07");
        std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
        if (dialogs->IsUIShown("UIRecommendCharge")) {
            dialogs->DisposeUI("UIRecommendCharge");
        }
        dialogs->OpenUI("UIAccountDialog", nullptr, false);
        return;
    }
    // Payment switched off is not checked here: every entry that starts a purchase asks
    // CanShowPay first, and an order asked for all the same is the server's to refuse.
    auto req = CSTcpMsgReq::Create<MsgReqCreateChargeOrder>();
    req->productId = productId;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // Locked before sending, so the reply handler always has a lock to remove.
    // `OnCreateChargeOrder` uses the same key, as does the logout handler.
    ScreenLockPort::Current()->AddLock(kOrderCommand, 0);
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            if (ChargeMgr::HasInstance()) {
                ChargeMgr::Instance()->OnCreateChargeOrder(reply);
            } else {
                ScreenLockPort::Current()->RemoveLock(kOrderCommand);  // the lock has no time-out of its own
            }
        },
        false, true, false);
}

void ChargeMgr::OnCreateChargeOrder(const std::shared_ptr<CSTcpMsg>& msg) {
    // Unlocking comes before any check of the reply, because the returns below would otherwise
    // leave the screen locked after a missing or failed answer.
    ScreenLockPort::Current()->RemoveLock(kOrderCommand);
    const auto rsp = msg ? msg->RspAs<MsgRspCreateChargeOrder>() : nullptr;
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;
    }
    // The amount and product name come from the loaded pack, not from the reply, so an order whose
    // pack isn't listed can't be described to the store and ends here.
    const std::shared_ptr<ChargeData> item = GetChargeData(rsp->data->productId);
    if (!item) {
        return;
    }
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // A player without a name record has no name: the decimal user id stands in for it
    // elsewhere, but the store is given an empty name.
    const std::string userName = player.PlayerData && player.PlayerData->base2 ? player.UserName() : std::string();
    const std::string userId = std::to_string(player.UserId());
    const std::string productName = item->ProductName();
    // Written by the JSON writer: every text is escaped, the keys stay in this order, compact.
    eng::json::JsonTree pay;
    pay.Root().SetObject();
    // Several values go out under two keys, such as `app_order_id` and `orderId`, or
    // `product_name` and `productName`. A change to one of a pair has to be made to the other as
    // well. All values are texts here, the amount included.
    const std::pair<const char*, std::string> members[] = {
        {"zone_id", ""},
        {"goods_token_url", ""},
        {"app_order_id", rsp->data->orderId},
        {"orderId", rsp->data->orderId},
        {"order_time", ""},
        {"amount", std::to_string(item->Amount())},
        {"notify_url", rsp->data->notifyUrl},
        {"notifyUri", rsp->data->notifyUrl},
        {"payMethod", ""},
        {"product_id", std::to_string(item->PId())},
        {"productId", item->IOSProductId()},
        {"product_name", productName},
        {"productName", productName},
        {"product_cnt", "0"},
        {"channel_cfg", ""},
        {"user_name", userName},
        {"userName", userName},
        {"user_id", userId},
        {"userId", userId},
        {"channel_uid", ""},
        {"pay_info", ""},
        {"ext", ""},
        {"offerId", ""},
        {"pf", ""},
    };
    for (const auto& [key, value] : members) {
        AddText(pay, key, value);
    }
    std::string payJson;
    if (!eng::json::JsonTree::TryWrite(pay.Root(), payJson)) {
        eng::Logger::Write(eng::LogType::Error, "the payment order could not be written; nothing is paid");
        return;
    }
    // Set before the hand-over: if the outcome were raised while `Pay` is still running,
    // `OnPayResult` would clear the flag, and setting it afterwards would leave it stuck.
    _bIsPaying = true;
    try {
        // The text goes to the store alone, never to the log: it carries the order and its notify address.
        PlatformBridge::Instance()->Pay(payJson);
    } catch (const std::exception& e) {
        // The host's store never got the order: no outcome will come to clear the flag.
        _bIsPaying = false;
        eng::Logger::Write(eng::LogType::Warning, std::string("the host's store refused the order: ") + e.what());
    }
}

void ChargeMgr::OnPayResult(PayResult result) {
    // Cleared for every outcome. Results other than success and cancel show no tip but still end
    // the paying state.
    _bIsPaying = false;
    if (result == PayResult::Success) {
        UIPopupTips::ShowLocalized("recharge_succ");
    } else if (result == PayResult::Cancel) {
        UIPopupTips::ShowLocalized("recharge_cancel");
    }
}

// ---- the credit notice and the report ----

void ChargeMgr::OnNtfCharge(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto ntf = msg ? msg->RspAs<MsgNtfCharge>() : nullptr;
    if (!ntf || !ntf->data) {
        return;
    }
    const int32_t productId = ntf->data->productId;
    // With payment on and no packs loaded, this check also requests the list through
    // `CanShowPay(true)`, the same list that the routine started below waits for.
    if (CanShowFirstPay()) {
        const std::shared_ptr<ChargeData> first = GetChargeData(EPayGroup::FirstPay);
        if (first && first->PId() == productId) {
            FirstPayDialogPort::Current()->ShowFirstPay();
        }
    }
    UIPopupTips::ShowLocalized("recharge_succ");
    if (const std::shared_ptr<ChargeData> item = GetChargeData(productId)) {
        DoReport(ntf->data->order, *item);
        return;
    }
    // Keyed by order id, so a notice repeated for an order still waiting here overwrites its entry
    // and is reported once.
    _reportDic.InsertOrAssign(ntf->data->order, productId);
    Scheduler::Instance()->StartCoroutine(DoReportToPlatform(), _reportCor);
}

eng::Routine ChargeMgr::DoReportToPlatform() {
    // Looks again once per frame until packs are loaded. The routine uses members after each
    // pause, which is why the destructor stops it.
    while (_chargeDatas.empty()) {
        co_await eng::NextFrame{};
    }
    // Nothing pauses between this loop and the clearing below, so no notice handler can add an
    // order in between and have it wiped unreported.
    for (const auto& [order, productId] : _reportDic) {
        if (const std::shared_ptr<ChargeData> item = GetChargeData(productId)) {
            DoReport(order, *item);
        }
    }
    _reportDic.clear();
    co_await eng::NextFrame{};
}

void ChargeMgr::DoReport(const std::string& order, const ChargeData& item) {
    // When the bridge declines reporting, nothing below runs: the device counters stay as they are
    // and no event is sent.
    if (!PlatformBridge::Instance()->CheckReportPay()) {
        return;
    }
    eng::json::JsonTree report;
    report.Root().SetObject();
    auto& a = report.GetAllocator();
    AddText(report, "order", order);
    // Unlike the texts of the store order, the amount and pack id are written as numbers here.
    report.Root().AddMember("amount", rapidjson::Value(item.Amount()), a);
    AddText(report, "pname", item.ProductName());
    report.Root().AddMember("pid", rapidjson::Value(item.PId()), a);
    SelfPlayerInfo::Instance()->SendPlatformMsg(SelfPlayerInfo::EPlatformMsgType::PaySuccess2, 0, &report);

    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // Counted in 64 bits and written saturated: a total past the 32-bit range stays at its
    // end instead of wrapping to a negative sum.
    const int64_t cnt = int64_t{settings.GetInt(kPayCntKey, 0)} + 1;
    // With 2147483600 stored and a pack of 600, the sum is 2147484200; the setting receives
    // 2147483647, while the log and the events carry the full sum.
    const int64_t total = int64_t{settings.GetInt(kPayTotalKey, 0)} + item.Amount();
    settings.SetInt(kPayCntKey, SaturatedInt(cnt));
    settings.SetInt(kPayTotalKey, SaturatedInt(total));
    settings.Save();
    // Only the counters are logged: the report itself names the order.
    eng::Logger::Write(eng::LogType::Log, "pay: cnt " + std::to_string(cnt) + ", total " + std::to_string(total));

    // With two payments stored and a pack of 600, the names are "payCnt_3_600" and then
    // "payCnt_3".
    SetEventSafely("payCnt_" + std::to_string(cnt) + "_" + std::to_string(item.Amount()), nullptr);
    SetEventSafely("payCnt_" + std::to_string(cnt), nullptr);
    // The sum is in hundredths, so 600 means 6.00. The event is sent for every report from that
    // total on, not just for the one that crosses it.
    if (total >= 600) {
        const std::vector<std::pair<std::string, std::string>> pairs = {{"total", std::to_string(total)}};
        SetEventSafely("payTotal_MoreThan6", &pairs);
    }
}

// ---- the offers ----

std::string ChargeMgr::CurrType() {
    // The channel is read once; the result is never empty, so an empty text can mark "not
    // determined yet".
    if (_currType.empty()) {
        const std::string channel = PlatformBridge::Instance()->GetChannel();
        _currType = channel == "google" || channel == "googleru" || channel == "iosglobal" ? "USD" : "RMB";
    }
    return _currType;
}

bool ChargeMgr::ChannelRulePasses() const {
    if (PlatformBridge::ADChannel() == "ZR") {
        return ZRShowFirstPay_ == 0;
    }
    return !SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::FirstCharge);
}

bool ChargeMgr::CanShowFirstPay() {
    if (!CanShowPay(true)) {
        return false;
    }
    // True if the group's current quest has its reward ready, even with no first-payment pack
    // listed, or if such a pack is listed. A missing or fully finished group ends the offer.
    const TaskGroupPtr group = TaskMgr::Instance()->GetTaskGroupData(kFirstPayGroup);
    if (!group || group->IsAllFinish()) {
        return false;
    }
    const TaskItemPtr shown = group->CurShowTask();
    return (shown && shown->CurState() == kQuestCompleted) || GetChargeData(EPayGroup::FirstPay) != nullptr;
}

// Payment isn't asked about here, so a reward that is ready can still be taken while payment is
// switched off.
bool ChargeMgr::CanGetFirstPayAward() {
    const TaskGroupPtr group = TaskMgr::Instance()->GetTaskGroupData(kFirstPayGroup);
    if (!group) {
        return false;
    }
    const TaskItemPtr shown = group->CurShowTask();
    return shown && shown->CurState() == kQuestCompleted;
}

bool ChargeMgr::CanShowFirstPayFace() {
    // The level test comes first, so for a player below level 5 this check doesn't go on to
    // request the pack list.
    if (SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv() < kOfferLevel || !CanShowPay(true) ||
        !ChannelRulePasses()) {
        return false;
    }
    const TaskGroupPtr group = TaskMgr::Instance()->GetTaskGroupData(kFirstPayGroup);
    if (!group || group->IsAllFinish()) {
        return false;
    }
    const TaskItemPtr shown = group->CurShowTask();
    if (shown && shown->CurState() == kQuestRunning) {
        return true;
    }
    // A reward waiting to be taken stops the pop-up, although `CanShowFirstPay` answers true in
    // the same state: that one covers the offer as a whole, this one only the pop-up.
    if (shown && shown->CurState() == kQuestCompleted) {
        return false;
    }
    return GetChargeData(EPayGroup::FirstPay) != nullptr;
}

void ChargeMgr::AddZRShowFirstPay() {
    ++ZRShowFirstPay_;
    // Once the counter has left 0, five more steps are needed before `ChannelRulePasses` accepts
    // it again.
    if (ZRShowFirstPay_ > 5) {
        ZRShowFirstPay_ = 0;
    }
}

// `chargeIndex` is a position in the sorted hero packs, not the `Index` value of a pack. Every
// early return gives the default state, with all three answers false, so callers can't tell a
// failed check from a pack not bought.
HeroPayState ChargeMgr::HeroChargePayCheck(int32_t chargeIndex) {
    HeroPayState state;
    const std::vector<std::shared_ptr<ChargeData>> items = GetChargeDatas(EPayGroup::HeroPay);
    if (items.size() < 2) {
        DebugLogger::LogError("数据检测时，获取充值档数据失败");
        return state;
    }
    if (chargeIndex < 0 || static_cast<size_t>(chargeIndex) >= items.size()) {
        eng::Logger::Write(eng::LogType::Error, "hero pack " + std::to_string(chargeIndex) + " is not listed");
        return state;
    }
    const ChargeData& item = *items[static_cast<size_t>(chargeIndex)];
    // The reward is read from the second award; a pack without one has nothing to take and is
    // reported as neither bought nor due, so no offer rests on a reward that does not exist.
    if (!item._config || item._config->awards.size() < 2) {
        eng::Logger::Write(eng::LogType::Error, "hero pack " + item.ProductId + " has no reward award");
        return state;
    }
    const std::shared_ptr<CJsonVar> bought = StoreMgr::Instance()->GetRechargeVar(item.PId());
    state.payOver = bought && bought->value > 0;
    PropMgr* props = PropMgr::Instance();
    std::vector<int64_t> owned;
    // The award's prop is looked up among the owned ones only if its config exists; otherwise it
    // counts as not owned.
    if (props->GetPropConfig(item._config->awards[1].id)) {
        owned = props->GetPropsDataById(item._config->awards[1].id);
    }
    int32_t times = 0;
    if (!owned.empty()) {
        if (const std::shared_ptr<PropData> first = props->GetPropData(owned.front())) {
            // Only the first owned prop of that id is looked at, here and in the `canReward` check
            // below.
            times = first->ReceiveTimes();
        }
    } else if (state.payOver) {
        times = 3;  // bought and consumed: taken in full
    }
    // Two takes leave the reward open and the third closes it, which is why a bought pack whose
    // prop is gone is given the count 3 above.
    state.rewardOver = times > 2;
    state.canReward = !owned.empty() && CanRewardCheck(owned.front(), state.payOver);
    return state;
}

bool ChargeMgr::CanRewardCheck(int64_t id, bool payOver) {
    const std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropData(id);
    if (!prop || prop->ReceiveTimes() > 2) {
        return false;
    }
    // No take is recorded yet, so there is no day to compare and the purchase alone decides.
    if (prop->LastReceiveTime() <= 0) {
        return payOver;
    }
    const DateTime last = Utility::UtcToDateTime(prop->LastReceiveTime(), true);
    const DateTime now = Utility::GetServerDateTime(true);
    // Calendar days on the server's clock are compared, not a span of 24 hours. Taken at 23:50,
    // the reward is open again at 00:10; taken at 00:10, it stays closed until midnight. Both
    // times must be converted with the same flag, or the days wouldn't match.
    if (last.Year() != now.Year() || last.Month() != now.Month() || last.Day() != now.Day()) {
        return payOver;
    }
    return false;
}

bool ChargeMgr::IsHeroChargePayOver() {
    // With no hero pack listed the loop doesn't run and the answer is true. With a single one,
    // `HeroChargePayCheck` returns its default state, so the answer is false.
    const size_t count = GetChargeDatas(EPayGroup::HeroPay).size();
    for (size_t i = 0; i < count; ++i) {
        const HeroPayState s = HeroChargePayCheck(static_cast<int32_t>(i));
        if (!s.payOver || !s.rewardOver) {
            return false;
        }
    }
    return true;
}

// `CanShowPay` runs first, so the hero packs are examined only once the list is loaded.
bool ChargeMgr::CanShowSixPay() { return CanShowPay(true) && !IsHeroChargePayOver(); }

std::optional<int32_t> ChargeMgr::CanShowSixPayFace() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (player.UserLv() < kOfferLevel || !CanShowPay(true) || !ChannelRulePasses() ||
        player.RegistTime() < kSixPayRegisteredFrom) {
        return std::nullopt;
    }
    // Position 0 is offered before position 1, so the second pack's pop-up has to wait until the
    // first pack is bought.
    if (!HeroChargePayCheck(0).payOver) {
        return 0;
    }
    if (!HeroChargePayCheck(1).payOver) {
        return 1;
    }
    return std::nullopt;
}

// Depends on the quest group alone: neither the payment switch nor the pack list plays a part, and
// a missing group answers false.
bool ChargeMgr::CheckSixPay() {
    const TaskGroupPtr group = TaskMgr::Instance()->GetTaskGroupData(kSixPayGroup);
    return group && !group->IsAllFinish();
}

}  // namespace wendle
