// The store front: look-ups, prices, requests, the purchase settlement and the store red dots.
#include "player/StoreMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ConfigRevision.h"
#include "config/JCManager.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIWaiting.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Runs the store from two sets of shop rows: the local config table, copied out and cached per
// group, and the lists the server sends per group, which the "Auto" look-ups prefer. Local
// look-ups pass through _InitConfig, so a replaced table is noticed on the next read. Prices and
// states come from purchase counters in the player's variables. A purchase notes its type and
// goods id, and its reply, arriving as a message event, uses them to choose the pop-up. Successful
// purchases and store updates end in CheckMultiStoreDot, which recounts the badges.
constexpr const char* kPurchaseLock = "game.shopPurchase";

std::shared_ptr<CJsonVar> SelfVar(const std::string& name) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (!player.PlayerData) {
        return nullptr;
    }
    return player.GetVar(name);
}

// A missing variable counts as 0, so an item never bought and a player without data both read as
// no purchases.
int32_t VarValue(const std::shared_ptr<CJsonVar>& var) { return var ? var->value : 0; }

void SortById(StoreMgr::ShopList& list) {
    // The comparison dereferences both sides, so the list must not hold null rows.
    std::stable_sort(
        list.begin(), list.end(),
        [](const std::shared_ptr<JCShopData>& a, const std::shared_ptr<JCShopData>& b) { return a->id < b->id; });
}

// Sends a request with no repeat while one waits, the time-out on and no automatic error handling.
// The shared pop-ups' view of the manager.
class StoreService final : public StoreMgrPort {
public:
    void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) override {
        // The manager is looked up on each call, so the port holds no pointer to it.
        StoreMgr::Instance()->ReqShopPurchase(goodsId, bt, number);
    }
};

template <typename Req>
void SendStandard(std::shared_ptr<Req> req, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), false, true, false);
}

StoreMgr::Tables RegistryTables() {
    JCManager* manager = JCManager::Instance();
    if (!manager) {
        // Two null tables: LoadTables then holds no shop table and leaves the regular-store rows
        // as they were.
        return {};
    }
    return {manager->GetConfig<JCShop>(), manager->GetConfig<JCRegularstore>()};
}

std::shared_ptr<JCShop> RegistryShop() {
    JCManager* manager = JCManager::Instance();
    return manager ? manager->GetConfig<JCShop>() : nullptr;
}

}  // namespace

StoreMgr::StoreMgr() = default;
// The registered handlers capture `this`, so they must be gone before the object is.
StoreMgr::~StoreMgr() { CEventManager::UnregEventHandler(this); }

void StoreMgr::SetTableSource(TableSource source) {
    source_ = std::move(source);
    LoadTables();
}

void StoreMgr::LoadTables() {
    const Tables tables = source_ ? source_() : RegistryTables();
    UseShopTable(tables.shop);
    if (tables.regularstore) {
        // Rows are merged by id: a repeated id gets a new object, and ids absent from the new
        // table keep their old row. Anyone holding an earlier row keeps it unchanged.
        for (const auto& [id, row] : tables.regularstore->regularstore) {
            _regularstoreConfig[id] = std::make_shared<JCRegularstoreData>(row);
        }
    }
}

void StoreMgr::Initialize() {
    LoadTables();
    // The replies to ReqServerConfig and ReqShopPurchase are handled through these registrations,
    // because both requests are sent with an empty callback.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventGetShopConfig>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventGetShopConfig& e) { RspGetShopConfig(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchase>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchase& e) { RspShopPurchase(e.msg); });
    CEventManager::RegEventHandler<CEvent::UpdateStores>(this,
                                                         [this](const EventSender&, const CEvent::UpdateStores& e) {
                                                             if (e.storeInfo) {
                                                                 OnStoresDataChange(*e.storeInfo);
                                                             }
                                                         });
}

void StoreMgr::Uninitialize() {
    Singleton<StoreMgr>::Uninitialize();
    // With no table held, the next look-up fetches one again, and taking it over empties the
    // sorted group lists.
    _localConfigAll = nullptr;
    CEventManager::UnregEventHandler(this);
}

void StoreMgr::_InitConfig() {
    // The table is fetched again once the config registry has changed since the last fetch, not
    // only while none is held: a new config load replaces the shop table, and the rows of the one
    // seen first would otherwise be served for good.
    if (_localConfigAll && tableRevision_ == ConfigRevision::Current()) {
        return;
    }
    // Just the shop table is renewed here; the regular-store rows change in LoadTables alone.
    UseShopTable(source_ ? source_().shop : RegistryShop());
}

void StoreMgr::UseShopTable(std::shared_ptr<JCShop> table) {
    // Stamped even if the same table comes back, so a registry change that leaves the shop table
    // alone costs one fetch and keeps the sorted lists. A null table is not settled by the stamp:
    // _InitConfig tries again on each look-up.
    tableRevision_ = ConfigRevision::Current();
    if (table != _localConfigAll) {
        _localShowData.clear();  // the group lists sorted from the old table go with it
        _localConfigAll = std::move(table);
    }
}

std::shared_ptr<JCShopData> StoreMgr::GetLocalShopDataById(int32_t id) {
    _InitConfig();
    if (!_localConfigAll) {
        return nullptr;
    }
    const JCShopData* row = _localConfigAll->GetShopData(id);
    if (!row) {
        DebugLogger::LogError("can not find local shop data by Id: " + std::to_string(id));
        return nullptr;
    }
    // The caller gets a copy and may change it without touching the table.
    return std::make_shared<JCShopData>(*row);
}

std::shared_ptr<StoreMgr::ShopList> StoreMgr::GetLocalShopDatasByGroup(int32_t groupId) {
    _InitConfig();
    if (!_localConfigAll) {
        return nullptr;
    }
    // A new, unsorted list in table order on each call: empty when no row matches, while null
    // means there is no table.
    auto list = std::make_shared<ShopList>();
    for (const auto& [id, row] : _localConfigAll->shop) {
        if (row.group == groupId) {
            list->push_back(std::make_shared<JCShopData>(row));
        }
    }
    return list;
}

std::shared_ptr<JCShopData> StoreMgr::GetOnlyLocalShopDataByGroup(int32_t groupId) {
    _InitConfig();
    return GetOnceLocalShowDataByGroup(groupId);
}

std::shared_ptr<StoreMgr::ShopList> StoreMgr::GetLocalShopDataByGroup(int32_t group) {
    _InitConfig();  // a replaced table empties the cache first
    if (auto it = _localShowData.find(group); it != _localShowData.end()) {
        // All callers share this cached list, so sorting or editing it would change what the
        // others see.
        return it->second;
    }
    auto list = GetLocalShopDatasByGroup(group);
    // Turning null into an empty list lets callers dereference the result unchecked, as
    // GetHeroComposedID and GetPacksConfig do.
    if (!list) {
        list = std::make_shared<ShopList>();
    }
    SortById(*list);
    _localShowData[group] = list;
    return list;
}

std::shared_ptr<JCShopData> StoreMgr::GetOnceLocalShowDataByGroup(int32_t group) {
    _InitConfig();
    if (!_localConfigAll) {
        return nullptr;
    }
    // Takes the first match in table order, which need not be the lowest id;
    // GetLocalShopDataByGroup is the sorted view.
    for (const auto& [id, row] : _localConfigAll->shop) {
        if (row.group == group) {
            return std::make_shared<JCShopData>(row);
        }
    }
    return nullptr;
}

std::shared_ptr<JCShopData> StoreMgr::GetOnceLocalShopDataByID(int32_t id) {
    _InitConfig();
    if (!_localConfigAll) {
        return nullptr;
    }
    for (const auto& [key, row] : _localConfigAll->shop) {
        // Compares the row's own id instead of the table key, and stays silent on a miss where
        // GetLocalShopDataById logs an error.
        if (row.id == id) {
            return std::make_shared<JCShopData>(row);
        }
    }
    return nullptr;
}

std::shared_ptr<StoreMgr::ShopList> StoreMgr::GetServerShopDataByGroup(int32_t group) const {
    auto it = _serverShopData.find(group);
    // Null means no list has arrived for the group. A list that arrived empty is returned as such,
    // so GetAutoShopDataByGroup does not fall back to the local rows for it.
    return it == _serverShopData.end() ? nullptr : it->second;
}

std::shared_ptr<JCShopData> StoreMgr::GetServerShopDataByID(int32_t ID) const {
    for (const auto& [group, list] : _serverShopData) {
        // Lists and rows need no null check because RspGetShopConfig, which fills the map, stores
        // only objects it has just made. The row found is the shared one, not a copy.
        for (const auto& row : *list) {
            if (row->id == ID) {
                return row;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<JCShopData> StoreMgr::GetAutoShopDataByID(int32_t id) {
    // A server row hides the local row of the same id, so its price and quota are the ones that
    // count. An id unknown to both also logs an error in the local look-up.
    if (auto row = GetServerShopDataByID(id)) {
        return row;
    }
    return GetLocalShopDataById(id);
}

std::shared_ptr<StoreMgr::ShopList> StoreMgr::GetAutoShopDataByGroup(int32_t group) {
    if (auto list = GetServerShopDataByGroup(group)) {
        return list;
    }
    return GetLocalShopDataByGroup(group);
}

int32_t StoreMgr::GetHeroComposedID(int32_t heroID) {
    // The list stays alive during the loop because _localShowData holds it, not through the
    // temporary pointer returned here. The loop body must therefore not call anything that could
    // reload the table. Only a row's first reward is compared with the hero.
    for (const auto& row : *GetLocalShopDataByGroup(static_cast<int32_t>(EStoreGroupType::ComposedHero))) {
        if (!row->rewards.empty() && row->rewards.front().id == heroID) {
            return row->id;
        }
    }
    return 0;
}

std::shared_ptr<JCItemData> StoreMgr::GetHeroComposedCost(int32_t heroID) {
    for (const auto& row : *GetLocalShopDataByGroup(static_cast<int32_t>(EStoreGroupType::ComposedHero))) {
        if (!row->rewards.empty() && row->rewards.front().id == heroID) {
            // Copied out of the shared row; a hero without such a row yields null, not a cost of
            // zero.
            return std::make_shared<JCItemData>(row->cost);
        }
    }
    return nullptr;
}

// Id 7 reads the variable "spc_7", the purchase count that GetShopState holds against the quota
// and GetDiscountsPrice uses as its step.
std::shared_ptr<CJsonVar> StoreMgr::GetShopVar(int32_t id) const { return SelfVar("spc_" + std::to_string(id)); }
std::shared_ptr<CJsonVar> StoreMgr::GetGroupShopVar(int32_t group) const {
    return SelfVar("spgc_" + std::to_string(group));
}
std::shared_ptr<CJsonVar> StoreMgr::GetRechargeVar(int32_t id) const { return SelfVar("charge_" + std::to_string(id)); }
std::shared_ptr<CJsonVar> StoreMgr::GetRefreshVar(int32_t group) const {
    return SelfVar("rfh_store_" + std::to_string(group));
}

int32_t StoreMgr::GetDiscountsPrice(const JCShopData& _config) const {
    if (_config.discounts.empty()) {
        return 0;
    }
    // A negative purchase count from the server would index before the ladder: it pays the first step.
    const int32_t n = std::max(0, VarValue(GetShopVar(_config.id)));
    const auto last = static_cast<int32_t>(_config.discounts.size()) - 1;
    // Each purchase moves one step along the ladder, and the last step repeats. With prices 10,
    // 20, 30, a count of 0 pays 10, a count of 2 pays 30, and so does a count of 5.
    return _config.discounts[static_cast<size_t>(std::min(n, last))];
}

// Returns -1 for an unknown id, 0 for an item without a quota, 2 while purchases remain and 1 once
// the quota is used up. With a quota of 3, a count of 2 gives 2 and a count of 3 gives 1.
// CheckMultiStoreDot depends on the value 2.
int32_t StoreMgr::GetShopState(int32_t id) {
    auto row = GetAutoShopDataByID(id);
    if (!row) {
        return -1;
    }
    const int32_t n = VarValue(GetShopVar(id));
    const int32_t q = row->QuotaNumber();
    if (q < 1) {
        return 0;
    }
    return n < q ? 2 : 1;
}

std::vector<std::shared_ptr<CJsonStores>> StoreMgr::GetStoresFromGroup(int32_t group) const {
    std::vector<std::shared_ptr<CJsonStores>> list;
    if (const auto* records = _serverStores.Find(group)) {
        for (const auto& [key, record] : *records) {
            // Null records are passed on as they are, so callers must check each one, as
            // CheckMultiStoreDot does.
            list.push_back(record);
        }
    }
    return list;
}

std::shared_ptr<JCRegularstoreData> StoreMgr::GetRegularstoreData(int32_t id) const {
    auto it = _regularstoreConfig.find(id);
    return it == _regularstoreConfig.end() ? nullptr : it->second;
}

int32_t StoreMgr::GetMilitaryRank(int32_t id) const {
    auto row = GetRegularstoreData(id);
    // An unknown id gives 0, which a caller cannot tell from a row whose rank is 0.
    return row ? row->militaryrank : 0;
}

std::shared_ptr<JCShopData> StoreMgr::GetPacksConfig(int32_t group) {
    // Not a plain read: with no choice stored yet, this call also stores a default one.
    const int32_t c = GetChoiceHeroID();
    auto list = GetLocalShopDataByGroup(group);
    if (list->empty()) {
        return nullptr;
    }
    const auto& first = list->front();
    const int32_t g = VarValue(GetGroupShopVar(first->group));
    // While the group's count is below its quota, the pack of the chosen hero is offered. The
    // quota is read from the first row and stands for the whole group.
    if (g < first->GroupQuotaNumber()) {
        for (const auto& row : *list) {
            if (row->HeroID() == c) {
                return row;
            }
        }
        // The stored hero has no pack in this group, so the choice moves to the first pack's hero.
        // This keeps the stored choice in step with the row returned, and ReqPackPurchase sends
        // that choice.
        SetChoiceHeroID(first->HeroID());
        return first;
    }
    for (const auto& row : *list) {
        if (VarValue(GetShopVar(row->id)) >= row->QuotaNumber()) {
            return row;
        }
    }
    return nullptr;
}

int32_t StoreMgr::GetChoiceHeroID() {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // 0 stands for "no choice yet". The first hero pack in table order then becomes the default;
    // without such a pack the result stays 0.
    if (settings.GetInt(kChoiceHeroKey, 0) == 0) {
        auto list = GetLocalShopDatasByGroup(static_cast<int32_t>(EStoreGroupType::HeroPacks1));
        if (list && !list->empty()) {
            settings.SetInt(kChoiceHeroKey, list->front()->HeroID());
        }
    }
    return settings.GetInt(kChoiceHeroKey, 0);
}

void StoreMgr::SetChoiceHeroID(int32_t id) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // Saved at once, unlike the default that GetChoiceHeroID fills in.
    settings.SetInt(kChoiceHeroKey, id);
    settings.Save();
}

std::vector<int32_t> StoreMgr::GetChoiceHeroIDs() {
    std::vector<int32_t> ids;
    auto list = GetLocalShopDatasByGroup(static_cast<int32_t>(EStoreGroupType::HeroPacks1));
    if (!list) {
        return ids;
    }
    for (const auto& row : *list) {
        // Several packs can share a hero; each hero is listed once, in order of first appearance,
        // so 5, 3, 5 gives 5, 3.
        if (std::find(ids.begin(), ids.end(), row->HeroID()) == ids.end()) {
            ids.push_back(row->HeroID());
        }
    }
    return ids;
}

void StoreMgr::ReqShopPurchase(int32_t goodsIdArg, EStoreBuyType bt, int32_t number) {
    // The reply handler reads both fields. There is one pair for all purchases, so a reply is
    // always handled with the values of the latest request.
    _showPurchaseType = bt;
    goodsId = goodsIdArg;
    auto req = CSTcpMsgReq::Create<MsgReqShopPurchase>();
    req->goodsId = goodsIdArg;
    req->num = number;
    ScreenLockPort::Current()->AddLock(kPurchaseLock, 5);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // No callback is given, since the reply comes back as MsgEventShopPurchase. The first flag is
    // true here, where SendStandard passes false.
    GameConnector::SendMsg(std::move(msg), {}, true, true, false);
}

void StoreMgr::ReqServerConfig(int32_t group) {
    // RspGetShopConfig closes this waiting display when the reply event arrives.
    UIWaiting::Waiting(std::string(UIWaiting::HintWaition), 5);
    auto req = CSTcpMsgReq::Create<MsgReqGetShopConfig>();
    req->group = group;
    SendStandard(std::move(req), {});
}

void StoreMgr::ReqGetDailyShopPurchaseTimes(int32_t group) {
    auto req = CSTcpMsgReq::Create<MsgReqGetDailyShopPurchaseTimes>();
    req->group = group;
    SendStandard(std::move(req),
                 [this](const std::shared_ptr<CSTcpMsg>& r) { OnGetDailyShopPurchaseTimesCallback(r); });
}

void StoreMgr::ReqRefreshStore(int32_t group) {
    auto req = CSTcpMsgReq::Create<MsgReqRefreshStore>();
    req->group = group;
    SendStandard(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& r) { OnRefreshCallback(r); });
}

void StoreMgr::ReqPackPurchase() {
    auto req = CSTcpMsgReq::Create<MsgReqPackPurchase>();
    // The request carries only the hero, so the choice must be stored before this call;
    // GetChoiceHeroID supplies the default if none is.
    req->heroId = GetChoiceHeroID();
    SendStandard(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& r) { OnPackPurchaseCallback(r); });
}

void StoreMgr::RspShopPurchase(const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before any check, so that a broken or refused reply does not keep the screen
    // locked.
    ScreenLockPort::Current()->RemoveLock(kPurchaseLock);
    if (!msg || !msg->Rsp) {
        DebugLogger::LogError("RspShopPurchase error");
        return;
    }
    auto rsp = msg->RspAs<MsgRspShopPurchase>();
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        DebugLogger::Log("RspShopPurchase 2  : =" + std::to_string(rsp->code));
        UIPopupTips::ShowNetErrorCode(rsp->code);
        return;
    }
    // A successful reply may lack data. Both pointers are then null and the settlement shows
    // nothing, but the success event still fires with null data, so its listeners must check it.
    const auto* costs = rsp->data ? &rsp->data->costs : nullptr;
    const auto* rewards = rsp->data ? &rsp->data->rewards : nullptr;
    switch (_showPurchaseType) {
        case EStoreBuyType::LinkGift:
            UIPopupMessage::Show(Localization::GetText("continue_purchase_buy_success"), EMessageTipsStyle::AWARD);
            break;
        case EStoreBuyType::ExchangeTicket: {
            int32_t sum = 0;
            if (rewards) {
                for (const JCItemData& item : *rewards) {
                    // Only these two types add to the amount shown. Rewards of 100 of type 60, 20
                    // of type 61 and 1 of type 7 give 120; without any rewards the text shows 0.
                    if (item.type == 60 || item.type == 61) {
                        sum += static_cast<int32_t>(item.number);
                    }
                }
            }
            UIPopupMessage::Show(Localization::GetText("recharge_text_6", sum), EMessageTipsStyle::AWARD);
            break;
        }
        case EStoreBuyType::BaseStore:
            SettleAccount(costs, rewards);
            break;
        case EStoreBuyType::Unknown:
            break;
    }
    CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventShopPurchaseSuccess(rsp->data, goodsId));
    // A purchase can use up an item's quota, so the badges are counted again.
    CheckMultiStoreDot();
}

void StoreMgr::SettleAccount(const std::vector<JCItemData>* costs, const std::vector<JCItemData>* rewards) {
    (void)costs;
    if (!rewards) {
        return;
    }
    // Each matching reward opens its own message, so one purchase can show several; types not
    // listed pass without one.
    for (const JCItemData& item : *rewards) {
        switch (item.type) {
            case 7:
                UIPopupMessage::Show(Localization::GetText("wc_gaincard", Localization::GetText("vip_store")),
                                     EMessageTipsStyle::ERROR);
                break;
            case 21:
                UIPopupMessage::Show(Localization::GetText("metal_purchased_title"), EMessageTipsStyle::WARING);
                break;
            case 22:
                UIPopupMessage::Show(Localization::GetText("oil_purchased_title"), EMessageTipsStyle::WARING);
                break;
            case 25:
                UIPopupMessage::Show(Localization::GetText("uranium_purchased_title"), EMessageTipsStyle::WARING);
                break;
            case 91:
                UIPopupMessage::Show(Localization::GetText("borders_expanded_title"), EMessageTipsStyle::WARING);
                break;
            case 92:
                UIPopupMessage::Show(Localization::GetText("resources_compressed_title"), EMessageTipsStyle::WARING);
                break;
            default:
                break;
        }
    }
}

void StoreMgr::RspGetShopConfig(const std::shared_ptr<CSTcpMsg>& msg) {
    // Closed first, so a failed reply does not leave the waiting display up.
    UIWaiting::WaitingClose();
    if (!msg || !msg->Rsp) {
        DebugLogger::LogError("RspGetShopConfig error");
        return;
    }
    auto rsp = msg->RspAs<MsgRspGetShopConfig>();
    if (!rsp || rsp->code != 0 || !rsp->data) {
        // A failure shows nothing, and the list received earlier for this group stays in use.
        return;
    }
    auto list = std::make_shared<ShopList>();
    for (const JCShopData& row : rsp->data->configs) {
        list->push_back(std::make_shared<JCShopData>(row));
    }
    SortById(*list);
    // Replaces the group's list as a whole and before the event, so a listener reading it gets the
    // new rows. Anyone still holding the earlier list keeps it intact.
    _serverShopData[rsp->data->group] = list;
    CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventCreateShopList(rsp->data->group));
}

void StoreMgr::OnGetDailyShopPurchaseTimesCallback(const std::shared_ptr<CSTcpMsg>& result) {
    DebugLogger::Log("GetDailyShopPurchaseTimes Callback.");
    // Failures end silently here, whereas the refresh and pack callbacks show the error code.
    if (!result || !result->Rsp || result->Rsp->code != 0) {
        return;
    }
    auto rsp = result->RspAs<MsgRspGetDailyShopPurchaseTimes>();
    if (!rsp || !rsp->data) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::DailyPurchaseTimesSuccess(rsp->data->times));
}

void StoreMgr::OnRefreshCallback(const std::shared_ptr<CSTcpMsg>& result) {
    DebugLogger::Log("OnRefreshCallback Callback.");
    if (!result || !result->Rsp) {
        return;
    }
    if (result->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(result->Rsp->code);
        return;
    }
    auto rsp = result->RspAs<MsgRspRefreshStore>();
    // The event needs data as well as code 0; it carries no payload, so listeners must read the
    // new state elsewhere.
    if (rsp && rsp->data) {
        CEventManager::FireEvent(EventSender(this), CEvent::RefreshStoreSuccess());
    }
}

void StoreMgr::OnPackPurchaseCallback(const std::shared_ptr<CSTcpMsg>& result) {
    DebugLogger::Log("OnPackPurchaseCallback Callback.");
    if (!result || !result->Rsp) {
        return;
    }
    if (result->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(result->Rsp->code);
        return;
    }
    auto rsp = result->RspAs<MsgRspPackPurchase>();
    if (rsp && rsp->data) {
        CEventManager::FireEvent(EventSender(this), CEvent::PackPurchaseSuccess());
    }
}

void StoreMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (login && login->data && login->data->player) {
        // The address points into the login reply, which is enough because InitStores copies the
        // groups before it returns.
        InitStores(&login->data->player->stores);
    }
}

void StoreMgr::InitStores(const StoreRecords* stores) {
    if (!stores) {
        return;
    }
    for (const auto& [group, records] : *stores) {
        // Updates merge by group: one that is named is replaced with all its records, others stay.
        // Holding 100 and 101, an update with only 101 leaves 100 as it was.
        _serverStores.InsertOrAssign(group, records);
    }
    CheckMultiStoreDot();
}

void StoreMgr::OnStoresDataChange(const StoreRecords& storeInfo) {
    // Records and badges are brought up to date before the event, so listeners see the new state.
    InitStores(&storeInfo);
    CEventManager::FireEvent(EventSender(this), CEvent::MultiStoreUpdate());
}

void StoreMgr::CheckMultiStoreDot() {
    int32_t n = 0;
    RedDotMgr* dots = RedDotMgr::Instance();
    for (const auto& [group, records] : _serverStores) {
        for (const auto& [key, record] : records) {
            if (!record) {
                continue;
            }
            auto row = GetLocalShopDataById(record->id);
            if (!row) {
                // A record without a shop row ends the whole pass: no badge after it changes.
                return;
            }
            // Only free items of these three groups can carry a badge; paid items are passed over.
            if ((row->group == 100 || row->group == 101 || row->group == 102) && row->PayPrice() == 0) {
                const std::string dotKey = "store_" + std::to_string(row->id);
                // State 2 needs a quota with purchases left, so a free item without a quota gets
                // no badge.
                if (GetShopState(row->id) == 2) {
                    dots->UpdateRedDotInfo(row->group, dotKey, 1);
                    ++n;
                } else {
                    // Writing 0 is needed to take back a badge that an earlier pass set.
                    dots->UpdateRedDotInfo(row->group, dotKey, 0);
                }
            }
        }
    }
    // Without this task list the two pack badges keep their last value, and the total counts free
    // items alone.
    if (TaskGroupList* packs = TaskMgr::Instance()->GetTaskListGroupData(kPacksHeroTasks)) {
        int32_t p = 0;
        for (const TaskGroupPtr& group : *packs) {
            TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
            if (shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
                ++p;
            }
        }
        // The store total joins both sources: two free items and one completed pack task make 3.
        n += p;
        dots->UpdateRedDotInfo(kPacksHeroTasks, std::string(), p);
        dots->UpdateRedDotInfo(kPacksHeroDot, std::string(), p);
    }
    // Written even when the count is 0, so an old total does not linger.
    dots->UpdateRedDotInfo(kMultiStoreDot, std::string(), n);
}

eng::Subscription StoreMgr::PlugInto(LoginFanOut& steps) {
    // The step captures nothing and looks the manager up at login time.
    return steps.Plug("StoreMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { StoreMgr::Instance()->InitByLogin(login); });
}

void StoreMgr::InstallPort() {
    StoreMgrPort::Install(std::make_shared<StoreService>());
    PropData::InstallHeroComposedCost([](int32_t hero) -> std::optional<int64_t> {
        const std::shared_ptr<JCItemData> cost = StoreMgr::Instance()->GetHeroComposedCost(hero);
        // An empty result means the hero cannot be composed through the store, which keeps that
        // case apart from a cost of 0.
        return cost ? std::optional<int64_t>(cost->number) : std::nullopt;
    });
}

}  // namespace wendle
