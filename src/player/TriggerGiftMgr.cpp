// The trigger-gift offers: store records of their group, shown marks in the local settings, the expiry check.
#include "player/TriggerGiftMgr.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// The installed table source; empty for the registry's table.
struct TableSourceSlot {
    TriggerGiftMgr::TableSource source;
};

// Returns a reference into the global slot, so SetTableSource can assign through it and Initialize
// reads the same object.
TriggerGiftMgr::TableSource& Source() { return eng::Global<TableSourceSlot>().source; }

// Accepts the text only if the whole of it is a number in range: "1400" gives 1400, while an empty
// text, "14x" or an overflowing value gives 0. A settings key that holds no number therefore reads
// as "not shown".
int64_t ParseLong(const std::string& text) {
    int64_t v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

// The feature gate's view of the offers.
class TriggerGiftGate final : public TriggerGiftGatePort {
public:
    bool HasActiveGift() override { return !TriggerGiftMgr::Instance()->GetAllActiveGift().empty(); }
    // The value handed out is the time left until the offer ends, not a point in time, because
    // GetEndTime subtracts the server time. No active offer gives an empty optional.
    std::optional<int64_t> GetMinTimeGiftEndTime() override {
        const TriggerGiftData* gift = TriggerGiftMgr::Instance()->GetMinTimeGift();
        return gift ? std::optional<int64_t>(gift->GetEndTime()) : std::nullopt;
    }
};

}  // namespace

// The config row must be in place before SetSvrData runs, since that call goes on to check the
// shown mark with the row's shopid and time. Building an offer can therefore already write to the
// local settings.
TriggerGiftData::TriggerGiftData(JCTriggerGiftData cfg, std::shared_ptr<JCShopData> shop,
                                 std::shared_ptr<CJsonStores> record)
    : _localCfg(std::move(cfg)), _shopCfg(std::move(shop)) {
    SetSvrData(std::move(record));
}

std::string TriggerGiftData::Name() const {
    return _shopCfg ? Localization::GetText(_shopCfg->Title()) : std::string();
}

std::string TriggerGiftData::Icon() const {
    return _shopCfg ? _shopCfg->Icon().value_or(std::string()) : std::string();
}

std::string TriggerGiftData::SaleInfo() const {
    if (_svrData && _svrData->cost > 0) {
        return "-60%";
    }
    // Whole percent in 64-bit integers, as the store cards reckon it: a single-precision (1 - price / cost) floored
    // reads 60 on 100 as "-39%". A shop row without a full price has no discount to show.
    if (!_shopCfg || _shopCfg->cost.number <= 0) {
        return {};
    }
    const int64_t cost = _shopCfg->cost.number;
    // Multiplying by 100 before dividing keeps the integer division from dropping the fraction too
    // early. A cost of 30 and a price of 20 give 10 * 100 / 30 = 33, shown as "-33%".
    const int64_t off = (cost - static_cast<int64_t>(_shopCfg->discount_price)) * 100 / cost;
    return "-" + std::to_string(off) + "%";
}

// The expiry moment itself no longer counts: with an expiry of 5000 the offer is active at 4999
// and not at 5000. EndCount is a constant 1, so the record and the clock decide.
bool TriggerGiftData::IsActive() const {
    return _svrData && Utility::GetServerTime() < _svrData->exprireTime && EndCount > 0;
}

// Player 7 and shop row 301 give "7_301", so accounts on one device keep separate marks. The
// player is read at each call, so the key follows whoever is current in SelfPlayerInfo.
std::string TriggerGiftData::PrefsKey() const {
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_" +
           std::to_string(_localCfg.shopid);
}

int64_t TriggerGiftData::ShownMark() const { return ParseLong(eng::LocalSettings::Get().GetString(PrefsKey())); }

bool TriggerGiftData::IsShowed() const { return ShownMark() > 0; }

// A negative time is replaced by the start of the trigger, the expiry less the configured
// duration: 5000 - 3600 = 1400. Without a server record it becomes 0, which IsShowed reads as not
// shown. Passing 0 clears the mark in the same way.
void TriggerGiftData::SetShow(int64_t time) {
    if (time < 0) {
        time = _svrData ? _svrData->exprireTime - _localCfg.time : 0;
    }
    eng::LocalSettings::Get().SetString(PrefsKey(), std::to_string(time));
    eng::LocalSettings::Get().Save();
}

// Remaining time, above zero for a running offer and 0 for an inactive one. Callers compare it and
// use it as a delay, so it must stay a duration.
int64_t TriggerGiftData::GetEndTime() const {
    return IsActive() ? _svrData->exprireTime - Utility::GetServerTime() : 0;
}

// A positive cost in the server record wins over the shop row's discount price; with neither, the
// price is 0.
int64_t TriggerGiftData::GetPrice() const {
    if (_svrData && _svrData->cost > 0) {
        return _svrData->cost;
    }
    return _shopCfg ? _shopCfg->discount_price : 0;
}

// Gives the first reward of the shop row, the one Reward leaves out, so both calls together cover
// the row once. It is null when the record brings its own rewards, which Reward lists in full. The
// item is a copy, so changing it leaves the config alone.
std::shared_ptr<JCItemData> TriggerGiftData::CreditReward() const {
    if ((_svrData && !_svrData->rewards.empty()) || !_shopCfg || _shopCfg->rewards.empty()) {
        return nullptr;
    }
    return std::make_shared<JCItemData>(_shopCfg->rewards.front());
}

std::vector<JCItemData> TriggerGiftData::Reward() const {
    std::vector<JCItemData> list;
    if (_svrData && !_svrData->rewards.empty()) {
        for (const std::vector<int32_t>& entry : _svrData->rewards) {
            if (entry.size() < 4) {
                continue;  // an entry without id, number and level names nothing to give
            }
            JCItemData item;
            // Type and quality are fixed for server rewards and entry[0] is not read. An entry {3,
            // 12, 5, 2} becomes id 12, number 5, level 2.
            item.type = 3;
            item.id = entry[1];
            item.number = entry[2];
            item.lev = entry[3];
            item.quality = 1;
            list.push_back(std::move(item));
        }
        return list;
    }
    if (_shopCfg) {
        // Starts at 1 because the first reward belongs to CreditReward. An empty or one-item list
        // yields nothing.
        for (size_t i = 1; i < _shopCfg->rewards.size(); ++i) {
            list.push_back(_shopCfg->rewards[i]);
        }
    }
    return list;
}

void TriggerGiftData::SetSvrData(std::shared_ptr<CJsonStores> record) {
    _svrData = std::move(record);
    CheckShownMark();
}

// Clears a mark older than the offer's duration, so that a later trigger counts as not shown. With
// a mark of 1400 and a duration of 3600 it survives at 5000 and is cleared at 5001. Absent or zero
// marks are skipped, which avoids a needless save.
void TriggerGiftData::CheckShownMark() {
    const int64_t mark = ShownMark();
    if (mark >= 1 && Utility::GetServerTime() - mark > _localCfg.time) {
        eng::LocalSettings::Get().SetString(PrefsKey(), "0");
        eng::LocalSettings::Get().Save();
    }
}

TriggerGiftMgr::TriggerGiftMgr() = default;
TriggerGiftMgr::~TriggerGiftMgr() = default;

void TriggerGiftMgr::SetTableSource(TableSource source) { Source() = std::move(source); }

// Builds one offer for each shop id, without a server record, then subscribes. StoreMgr must be
// able to supply the shop rows by now, because each offer keeps the row it is given here. A
// missing table leaves the list empty, but the handlers are still registered.
void TriggerGiftMgr::Initialize() {
    std::shared_ptr<JCTriggerGift> table;
    if (Source()) {
        table = Source()();
    } else if (JCManager* manager = JCManager::Instance()) {
        table = manager->GetConfig<JCTriggerGift>();
    }
    if (table) {
        for (const auto& [id, row] : table->triggergift) {
            // Keyed by shop id and not by the table's own id, because store records and purchase
            // events name the shop. Of two rows with the same shop id the later one replaces the
            // earlier.
            _triggerGiftDatas.InsertOrAssign(row.shopid,
                                             std::make_shared<TriggerGiftData>(
                                                 row, StoreMgr::Instance()->GetLocalShopDataById(row.shopid), nullptr));
        }
    }
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [this](const EventSender&, const CEvent::LogoutEvent&) {
        // Only the server records go; the offers and their config stay for the next login to fill
        // again.
        for (auto& [shop, gift] : _triggerGiftDatas) {
            gift->Reset();
        }
    });
    CEventManager::RegEventHandler<CEvent::UpdateStores>(
        this, [this](const EventSender&, const CEvent::UpdateStores& e) {
            if (e.storeInfo) {
                OnStoresUpdate(*e.storeInfo);
            }
            // Fired even when the event carries no store info, and after the records are updated,
            // so listeners read the new state.
            CEventManager::FireEvent(EventSender(this), CEvent::UpdateTriggerGift());
        });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            // Writing 0 removes the shown mark, so the offer can be presented again if the server
            // triggers it anew. Purchases of other shop ids find no offer and are ignored.
            if (TriggerGiftData* gift = GetGiftData(e.buyShopID)) {
                gift->SetShow(0);
            }
        });
}

void TriggerGiftMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    // The scheduler is touched only if it exists. The Action is built from the same object and
    // method as in RunRemainingTask, so it names the pending check, which would otherwise call
    // into a stopped manager.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &TriggerGiftMgr::OnExpiryTask));
    }
}

void TriggerGiftMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (login && login->data && login->data->player) {
        OnStoresUpdate(login->data->player->stores);
    }
}

// Takes the trigger-gift group as a complete list. If the group is absent the update says nothing
// about these offers and their records stay; if it is present but empty, every offer loses its
// record.
void TriggerGiftMgr::OnStoresUpdate(const StoreRecords& storeInfo) {
    const auto* group = storeInfo.Find(kStoreGroup);
    if (!group) {
        return;
    }
    // Clearing first is what ends offers the server no longer lists, since the loop below visits
    // only those it does.
    for (auto& [shop, gift] : _triggerGiftDatas) {
        gift->Reset();
    }
    for (const auto& [shop, record] : *group) {
        if (TriggerGiftData* gift = GetGiftData(shop)) {
            gift->SetSvrData(record);
        }
    }
    RunRemainingTask();
}

std::vector<int32_t> TriggerGiftMgr::GetAllActiveGift() const {
    std::vector<int32_t> list;
    for (const auto& [shop, gift] : _triggerGiftDatas) {
        if (gift->IsActive()) {
            list.push_back(shop);
        }
    }
    return list;
}

// Returns active offers without a shown mark. The flag splits them into two separate sets: true
// gives only the IsNewHero offers, false only the others.
std::vector<int32_t> TriggerGiftMgr::GetUnShowGift(bool isHero) const {
    std::vector<int32_t> list;
    for (const auto& [shop, gift] : _triggerGiftDatas) {
        if (gift->IsActive() && !gift->IsShowed() && gift->IsNewHero() == isHero) {
            list.push_back(shop);
        }
    }
    return list;
}

// The pointer is borrowed from the map and null for an unknown shop id. It must not be kept beyond
// the entry's life.
TriggerGiftData* TriggerGiftMgr::GetGiftData(int32_t shopID) {
    std::shared_ptr<TriggerGiftData>* gift = _triggerGiftDatas.Find(shopID);
    return gift ? gift->get() : nullptr;
}

TriggerGiftData* TriggerGiftMgr::GetMinTimeGift() {
    TriggerGiftData* best = nullptr;
    int64_t bestTime = std::numeric_limits<int64_t>::max();
    for (auto& [shop, gift] : _triggerGiftDatas) {
        if (!gift->IsActive()) {
            continue;
        }
        const int64_t t = gift->GetEndTime();
        // The strict comparison keeps the offer met first when two have the same time left.
        if (t < bestTime) {
            best = gift.get();
            bestTime = t;
        }
    }
    return best;
}

// Called after a store update and again from the check itself. With no active offer it arms
// nothing, which is how the chain of checks ends.
void TriggerGiftMgr::RunRemainingTask() {
    TriggerGiftData* first = GetMinTimeGift();
    if (!first) {
        return;
    }
    Scheduler* scheduler = Scheduler::Instance();
    const Action check(this, &TriggerGiftMgr::OnExpiryTask);
    // Removing the pending check before adding the new one keeps a single check alive, however
    // often store updates arrive.
    scheduler->RemoveTask(check);
    scheduler->AddSingleTask(check, static_cast<float>(first->GetEndTime()));
}

// Tells listeners that an offer may have run out, then arms the next check. With offers that have
// 100 and 250 left, the first check comes after 100 and the next is set for the remaining 150.
void TriggerGiftMgr::OnExpiryTask() {
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateTriggerGift());
    RunRemainingTask();
}

void TriggerGiftMgr::InstallPort() { TriggerGiftGatePort::Install(std::make_shared<TriggerGiftGate>()); }

eng::Subscription TriggerGiftMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("TriggerGiftMgr.InitByLogin", [](const std::shared_ptr<MsgRspLogin>& login) {
        TriggerGiftMgr::Instance()->InitByLogin(login);
    });
}

}  // namespace wendle
