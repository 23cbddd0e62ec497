// The item store's look-ups, the item push, the item requests and their replies.
#include "player/items/PropMgr.h"

#include <algorithm>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/BuildingMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/PlayerPorts.h"
#include "ui/common/Util.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Holds the player's item stacks by stack id, joins them to the rows of the item table, and sends
// the requests that use or open them. Login and pushed records both pass through Store, which
// updates a known stack or creates one if its type has a row. Changes to the stacks draw a new
// revision through Touch. Requests go out through Send under a screen lock named by one of these
// keys, and the reply handler must remove the same key. Initialize must have run for pushes,
// logout and the gift and card replies to arrive.
constexpr const char* kUseProp = "game.useProp";
constexpr const char* kOpenGifts = "game.openGifts";
constexpr const char* kOpenDailyGift = "game.openDailyGift";
constexpr const char* kUseResCard = "game.resourceCover";

/// Sends one item request under its 5 s screen lock.
void Send(const char* key, std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    // The lock goes on first: a request that fails at once runs its reply, which removes it.
    ScreenLockPort::Current()->AddLock(key, 5);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

/// Rewards of one kind and id collected under their first appearance.
std::vector<JCItemData> MergeRewards(const std::vector<JCItemData>& rewards) {
    // Results keep the order of first appearance: 2 of item A, 1 of item B and 3 of item A become
    // 5 of A and 1 of B.
    std::vector<JCItemData> merged;
    for (const JCItemData& r : rewards) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const JCItemData& m) { return m.type == r.type && m.id == r.id; });
        if (same == merged.end()) {
            merged.push_back(r);
        } else {
            // Only the number is added up; other fields such as quality stay those of the first
            // entry.
            same->number += r.number;
        }
    }
    return merged;
}

/// The reward list as the item events carry it.
std::shared_ptr<std::vector<std::shared_ptr<JCItemData>>> EventList(const std::vector<JCItemData>& rewards) {
    // Each reward is copied, so a listener may keep the list after the reply message is gone.
    auto list = std::make_shared<std::vector<std::shared_ptr<JCItemData>>>();
    list->reserve(rewards.size());
    for (const JCItemData& r : rewards) {
        list->push_back(std::make_shared<JCItemData>(r));
    }
    return list;
}

/// The source of the store's revisions for the life of the process, so a store made anew never
/// hands out a value an earlier one did.
struct PropRevisions {
    uint64_t last = 0;
};

}  // namespace

// A new store takes a revision at once, so a value remembered from an earlier store can't match
// it.
PropMgr::PropMgr() { Touch(); }

// The counter is raised before it is read: starting from 0, the first revision handed out is 1.
void PropMgr::Touch() { _revision = ++eng::Global<PropRevisions>().last; }

// The handlers capture this store's address, so they must go before it does, even if Uninitialize
// was not called.
PropMgr::~PropMgr() { CEventManager::UnregEventHandler(this); }

void PropMgr::Initialize() {
    _InitConfig();
    CEventManager::RegEventHandler<CEvent::PropsUpdate>(
        this, [this](const EventSender&, const CEvent::PropsUpdate& e) { _OnPropsDataChange(e.props, e.del); });
    // InitByLogin adds to what is there and removes nothing, so without this the stacks of one
    // session would show up in the next.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventOpenGifts>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventOpenGifts& e) { RspOpenGifts(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventUseResCard>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventUseResCard& e) { RspUseResCard(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventOpenDailyGift>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventOpenDailyGift& e) { RspOpenDailyGift(e.msg); });
}

void PropMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Loaded on first use and then kept; while the table is missing, each call asks again. Code that
// builds row pointers from _propCfg must call this first, because it is what fills that member.
const JCProp* PropMgr::Table() {
    if (!_propCfg) {
        _propCfg = JCManager::Instance()->GetConfig<JCProp>();
    }
    return _propCfg.get();
}

void PropMgr::_InitConfig() {
    if (const JCProp* table = Table()) {
        for (const auto& [id, row] : table->prop) {
            (void)id;
            // The pointer refers to the row but shares ownership of the whole table, so no row is
            // copied. The throwaway item is there for its parsing: a missing or malformed tab text
            // reads as 0 and is skipped below.
            const int32_t tab = PropData(0, std::shared_ptr<const JCPropData>(_propCfg, &row), nullptr).Bagtab();
            if (tab != 0 && std::find(_allTabType.begin(), _allTabType.end(), tab) == _allTabType.end()) {
                _allTabType.push_back(tab);
            }
        }
    }
    // Weapons worn by heroes and all equipment have backpack tabs of their own that no item row carries.
    for (int32_t tab : {81, 88}) {
        _allTabType.push_back(tab);
    }
    // Rows are met in table order and the two fixed tabs come last, so the list is put in
    // ascending order only here.
    std::sort(_allTabType.begin(), _allTabType.end());
}

// The result keeps the whole table alive, so an item may hold its row for as long as it likes. An
// unknown type gives null.
std::shared_ptr<const JCPropData> PropMgr::GetPropConfig(int32_t typeId) {
    const JCProp* table = Table();
    const JCPropData* row = table ? table->prop.Find(typeId) : nullptr;
    return row ? std::shared_ptr<const JCPropData>(_propCfg, row) : nullptr;
}

// The item has id 0 and no record, so it counts 0 even when the player owns stacks of the type.
std::shared_ptr<PropData> PropMgr::GetOncePropData(int32_t typeId) {
    std::shared_ptr<const JCPropData> row = GetPropConfig(typeId);
    return row ? std::make_shared<PropData>(0, std::move(row), nullptr) : nullptr;
}

std::vector<int32_t> PropMgr::GetShowPropConfig(int32_t bagType) {
    std::vector<int32_t> ids;
    const JCProp* table = Table();
    if (!table) {
        return ids;
    }
    for (const auto& [id, row] : table->prop) {
        (void)id;
        // Such a row would read as bag type 0; skipping it keeps it out of the list even when 0 is
        // asked for.
        if (!row.extraData) {
            continue;
        }
        const int32_t rowBagType = PropData(0, std::shared_ptr<const JCPropData>(_propCfg, &row), nullptr).BagType();
        if (rowBagType != bagType) {
            continue;
        }
        // Gifts are listed per stack: a gift type owned in two stacks appears twice, and one not
        // owned doesn't appear at all. Other bag types list each row once, owned or not.
        if (bagType == 10) {
            for (const auto& [stackId, prop] : _ownProps) {
                (void)stackId;
                if (prop->PropID() == row.id) {
                    ids.push_back(row.id);
                }
            }
        } else {
            ids.push_back(row.id);
        }
    }
    return ids;
}

std::shared_ptr<PropData> PropMgr::GetHeroPieceByHeroId(int32_t heroId) {
    const JCProp* table = Table();
    if (!table) {
        return nullptr;
    }
    for (const auto& [id, row] : table->prop) {
        (void)id;
        // The first matching row in table order wins. The result is a fresh config-only item, so
        // its count is 0 whatever the player owns.
        if (row.type == 1 && row.heroId == heroId) {
            return std::make_shared<PropData>(0, std::shared_ptr<const JCPropData>(_propCfg, &row), nullptr);
        }
    }
    return nullptr;
}

// These are type ids, although they share the integer type of the stack ids that GetAllPropIds and
// GetPropsDataById return. Passing one to GetPropData would look up the wrong thing.
std::vector<int64_t> PropMgr::GetPropsWithGroup(int32_t group) {
    std::vector<int64_t> ids;
    if (const JCProp* table = Table()) {
        for (const auto& [id, row] : table->prop) {
            if (row.group == group) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

std::vector<std::shared_ptr<PropData>> PropMgr::GetPropDatasByGroup(int32_t group) {
    std::vector<std::shared_ptr<PropData>> list;
    if (const JCProp* table = Table()) {
        for (const auto& [id, row] : table->prop) {
            (void)id;
            if (row.group == group) {
                list.push_back(
                    std::make_shared<PropData>(0, std::shared_ptr<const JCPropData>(_propCfg, &row), nullptr));
            }
        }
    }
    return list;
}

// The items are built once per group and shared by later callers. They are config-only, so a
// change to the owned stacks doesn't make them stale.
const std::vector<std::shared_ptr<PropData>>& PropMgr::GetPropDatasByGroupFromCache(int32_t group) {
    auto it = _propCacheDic.find(group);
    if (it == _propCacheDic.end()) {
        it = _propCacheDic.emplace(group, GetPropDatasByGroup(group)).first;
    }
    return it->second;
}

std::shared_ptr<PropData> PropMgr::GetPropData(int64_t stackId) const {
    const std::shared_ptr<PropData>* prop = _ownProps.Find(stackId);
    return prop ? *prop : nullptr;
}

std::vector<int64_t> PropMgr::GetAllPropIds() const {
    std::vector<int64_t> ids;
    ids.reserve(_ownProps.size());
    for (const auto& [stackId, prop] : _ownProps) {
        (void)prop;
        ids.push_back(stackId);
    }
    return ids;
}

std::vector<int64_t> PropMgr::GetPropsDataById(int32_t typeId) const {
    std::vector<int64_t> ids;
    for (const auto& [stackId, prop] : _ownProps) {
        if (prop->PropID() == typeId) {
            ids.push_back(stackId);
        }
    }
    return ids;
}

int32_t PropMgr::GetPropsCountById(int32_t typeId) const {
    // Summed in 64 bits so the clamp sees the true total: two stacks of 2,000,000,000 add up to
    // 4,000,000,000 and are returned as 2,147,483,647.
    int64_t count = 0;
    for (const auto& [stackId, prop] : _ownProps) {
        (void)stackId;
        if (prop->PropID() == typeId) {
            count += prop->Count();
        }
    }
    // Counts come from the server; a sum beyond the count type is held at its bounds.
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

// Prefers the first owned stack, even one that counts 0, then falls back to a config-only item.
// The result is null only for a type that is neither owned nor in the table.
std::shared_ptr<PropData> PropMgr::GetPropDataWithDefault(int32_t typeId) {
    for (const auto& [stackId, prop] : _ownProps) {
        (void)stackId;
        if (prop->PropID() == typeId) {
            return prop;
        }
    }
    return GetOncePropData(typeId);
}

std::vector<int64_t> PropMgr::GetPropWithType(int32_t type) {
    std::vector<int64_t> ids;
    AppendPropsWithType(type, ids);
    return ids;
}

// Adds to the end of ids without clearing it, in table order, at most one stack id per row.
void PropMgr::AppendPropsWithType(int32_t type, std::vector<int64_t>& ids) {
    const JCProp* table = Table();
    if (!table) {
        return;
    }
    // Each row takes the first owned stack of its type (a config-only item, which counts 0,
    // without one): the first stacks are found in one walk, not in one walk per row.
    _firstOfType.clear();
    for (const auto& [stackId, prop] : _ownProps) {
        (void)stackId;
        // Plain pointers are enough here: the store owns the items and nothing in this method
        // changes it. They mean nothing after the call, and the next one clears them first.
        _firstOfType.emplace_back(prop->PropID(), prop.get());
    }
    // The sort must be stable so that the first owned stack of a type stays in front. Stacks 11,
    // 12 and 13 of types 5, 3 and 5 sort to 12, 11, 13, and dropping repeated types leaves 12 and
    // 11.
    std::stable_sort(_firstOfType.begin(), _firstOfType.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    _firstOfType.erase(std::unique(_firstOfType.begin(), _firstOfType.end(),
                                   [](const auto& x, const auto& y) { return x.first == y.first; }),
                       _firstOfType.end());
    for (const auto& [id, row] : table->prop) {
        if (row.type != type) {
            continue;
        }
        const auto first = std::lower_bound(_firstOfType.begin(), _firstOfType.end(), id,
                                            [](const auto& entry, int32_t key) { return entry.first < key; });
        // lower_bound gives the first entry not below the id, which may be another type or the
        // end, so both are ruled out before the stack is read.
        if (first != _firstOfType.end() && first->first == id && first->second->Count() >= 1) {
            ids.push_back(first->second->ID());
        }
    }
}

std::vector<int64_t> PropMgr::GetHeroBagProp() {
    std::vector<int64_t> ids;
    GetHeroBagProp(ids);
    return ids;
}

void PropMgr::GetHeroBagProp(std::vector<int64_t>& ids) {
    // Cleared because AppendPropsWithType only adds, which lets a caller reuse one vector across
    // calls.
    ids.clear();
    AppendPropsWithType(1, ids);
    // Type 1 alone is too wide a net: each stack is looked up again for its type id, and only
    // those that Util counts as hero patches stay.
    std::erase_if(ids, [this](int64_t stackId) {
        const std::shared_ptr<PropData>* prop = _ownProps.Find(stackId);
        return !prop || !Util::IsHeroPatch((*prop)->PropID());
    });
}

// Adds to the caller's list without clearing it, and includes stacks that count 0. A null list is
// ignored.
void PropMgr::GetOwnProps(int32_t group, std::vector<std::shared_ptr<PropData>>* props) const {
    if (!props) {
        return;
    }
    for (const auto& [stackId, prop] : _ownProps) {
        (void)stackId;
        if (prop->PropGroupValue() == group) {
            props->push_back(prop);
        }
    }
}

std::vector<std::shared_ptr<PropData>> PropMgr::GetOwnPropsByGroup(int32_t group) const {
    std::vector<std::shared_ptr<PropData>> list;
    GetOwnProps(group, &list);
    return list;
}

std::vector<int64_t> PropMgr::GetPropsWithTabType(int32_t tabType) const {
    struct Entry {
        int32_t quality;
        int32_t type;
        int64_t stackId;
    };
    // The sort keys are copied out once per stack, so comparing two entries needs no look-up in
    // the store.
    std::vector<Entry> entries;
    for (const auto& [stackId, prop] : _ownProps) {
        if (prop->Count() >= 1 && prop->Bagtab() == tabType) {
            entries.push_back({prop->Quality(), prop->PropID(), stackId});
        }
    }
    // Highest quality first, then lowest type id, then lowest stack id. Stack ids are unique, so
    // no two entries tie and the order is the same on every call.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.quality != b.quality) {
            return a.quality > b.quality;
        }
        if (a.type != b.type) {
            return a.type < b.type;
        }
        return a.stackId < b.stackId;
    });
    std::vector<int64_t> ids;
    ids.reserve(entries.size());
    for (const Entry& e : entries) {
        ids.push_back(e.stackId);
    }
    return ids;
}

// The record must not be null; both callers test it before calling.
bool PropMgr::Store(int64_t stackId, const std::shared_ptr<CJsonProps>& record) {
    // A known stack keeps its PropData object, so code that holds it sees the new count. Its row
    // also stays, whatever type the record names.
    if (const std::shared_ptr<PropData> owned = GetPropData(stackId)) {
        // Marked first: the stack tells its listeners itself, who may ask for lists of the stacks.
        Touch();
        owned->SetServerData(record);
        return true;
    }
    std::shared_ptr<const JCPropData> row = GetPropConfig(record->type);
    if (!row) {
        return false;
    }
    // A new stack fires no event of its own. It is in the store before the revision changes, so a
    // list rebuilt for that revision contains it.
    _ownProps[stackId] = std::make_shared<PropData>(stackId, std::move(row), record);
    Touch();
    return true;
}

void PropMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [stackId, record] : login->data->player->props) {
        // Empty records are skipped, and a record whose type has no row is dropped without
        // stopping the rest.
        if (record) {
            (void)Store(stackId, record);
        }
    }
}

// Fires no removal events. Items held elsewhere stay alive through their shared pointers but are
// no longer found here.
void PropMgr::Clear() {
    _ownProps = {};
    Touch();
}

eng::Subscription PropMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("PropMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { PropMgr::Instance()->InitByLogin(login); });
}

void PropMgr::_OnPropsDataChange(const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>& props,
                                 const std::shared_ptr<std::vector<int64_t>>& del) {
    DebugLogger::Log("_OnPropsDataChange !!");
    auto removed = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    auto changed = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    // Deletions come before records, so a stack id present in both ends up in the store as a newly
    // made item.
    if (del) {
        for (int64_t stackId : *del) {
            // This copy keeps the item alive once the store lets go of it, as the event below
            // still carries it.
            const std::shared_ptr<PropData> prop = GetPropData(stackId);
            if (!prop) {
                continue;
            }
            (*removed)[prop->PropID()] = 1;
            _ownProps.Remove(stackId);
            Touch();
            // Sent after the removal, so a listener that counts the type gets the number without
            // this stack. The 1 stored in the removed list marks the type and is not an amount.
            CEventManager::FireEvent(EventSender(this), CEvent::PropDataRemove(prop));
        }
    }
    if (props) {
        for (const auto& [stackId, record] : *props) {
            if (!record || !Store(stackId, record)) {
                continue;
            }
            const int32_t type = record->type;
            // Sums the pushed stacks of a type, not all owned ones: records of 3 and 4 for one
            // type give 7, even if a third stack went unmentioned.
            if (int32_t* sum = changed->Find(type)) {
                *sum += record->count;
            } else {
                (*changed)[type] = record->count;
            }
        }
    }
    // Fires once per push after all stacks are in place, also when both lists are empty.
    // PropDataChange, by contrast, goes out while later records may still be waiting.
    CEventManager::FireEvent(EventSender(this), CEvent::PropDataChangeList(std::move(removed), std::move(changed)));
}

void PropMgr::ReqUseProp(int32_t id, int32_t number, bool buy, std::shared_ptr<std::vector<int64_t>> args,
                         CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqUseProp>();
    req->item_id = id;
    req->number = number;
    req->buy = buy;
    req->args = std::move(args);
    // Must be stored before Send, because a request that fails at once runs its reply inside that
    // call. An empty callback also replaces the one from the previous use.
    _usePropCallback = std::move(callback);
    Send(kUseProp, std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnUsePropCallback(msg); });
}

void PropMgr::ReqOpenGift(std::shared_ptr<std::vector<int64_t>> itemIds) {
    auto req = CSTcpMsgReq::Create<MsgReqOpenGifts>();
    req->itemIds = std::move(itemIds);
    // No callback is passed: the reply arrives as a message event and reaches RspOpenGifts, which
    // frees the lock. The daily gift and resource card requests work the same way.
    Send(kOpenGifts, std::move(req), {});
}

void PropMgr::ReqOpenDailyGift(int64_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqOpenDailyGift>();
    req->id = id;
    Send(kOpenDailyGift, std::move(req), {});
}

void PropMgr::ReqUseResCard(int64_t itemId) {
    auto req = CSTcpMsgReq::Create<MsgReqUseResCard>();
    req->itemId = itemId;
    Send(kUseResCard, std::move(req), {});
}

void PropMgr::OnUsePropCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnUsePropCallback Callback.");
    // Done before the message is examined, so a timeout or an empty reply also gives the screen
    // back.
    ScreenLockPort::Current()->RemoveLock(kUseProp);
    if (!msg || !msg->Rsp) {
        return;
    }
    // Remembered now, since a new request sent from inside the callback would replace the member
    // and change the answer for this reply.
    const bool callerHandles = static_cast<bool>(_usePropCallback);
    if (callerHandles) {
        // A copy: the caller may send the next use from its callback, which replaces the kept one.
        CSTcpMsg::Callback callback = _usePropCallback;
        callback(msg);
    }
    // The caller's callback has already run by now, so it receives failed replies too and must
    // check the code itself.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspUseProp>();
    if (rsp && rsp->data) {
        // A caller that passed a callback presents the rewards itself; showing them here as well
        // would present them twice. The success event goes out either way.
        if (!callerHandles) {
            IRewardPresenter::Current()->Show(rsp->data->rewards, 0);
        }
        CEventManager::FireEvent(EventSender(this), CEvent::UsePropSuccess());
    }
}

namespace {

// Frees the gift request's lock; false (logged) when the request timed out or its reply carried nothing.
bool GiftReplyArrived(const std::shared_ptr<CSTcpMsg>& msg, const char* lock) {
    ScreenLockPort::Current()->RemoveLock(lock);
    if (!msg) {
        DebugLogger::Log("Req OpenGifts Out");
        return false;
    }
    if (!msg->Rsp) {
        DebugLogger::Log("Req OpenGifts Error");
        return false;
    }
    return true;
}

}  // namespace

void PropMgr::RspOpenGifts(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!GiftReplyArrived(msg, kOpenGifts)) {
        return;
    }
    if (msg->Rsp->code != 0) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspOpenGifts>();
    if (!rsp) {
        return;
    }
    // A lasting empty list gives the reference below something to bind to when the reply has no
    // data, without copying the rewards.
    static const std::vector<JCItemData> kNone;
    const std::vector<JCItemData>& rewards = rsp->data ? rsp->data->rewards : kNone;
    // The window shows merged amounts while the event keeps the reply's own entries: rewards of 2
    // and 3 of one item show as 5, but listeners get both.
    IRewardPresenter::Current()->Show(MergeRewards(rewards), 0);
    CEvent::OpenGifts e;
    // Null tells listeners that the reply had no data, as opposed to an empty reward list.
    e.rewards = rsp->data ? EventList(rewards) : nullptr;
    CEventManager::FireEvent(EventSender(this), e);
}

void PropMgr::RspOpenDailyGift(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!GiftReplyArrived(msg, kOpenDailyGift)) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspOpenDailyGift>();
    if (!rsp) {
        return;
    }
    CEvent::OpenDailyGifts e;
    // Without data nothing is shown and the event's rewards are left as constructed, but the event
    // still fires.
    if (rsp->data) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards, 0, {});
        e.rewards = EventList(rsp->data->rewards);
    }
    CEventManager::FireEvent(EventSender(this), e);
}

void PropMgr::RspUseResCard(const std::shared_ptr<CSTcpMsg>& msg) {
    ScreenLockPort::Current()->RemoveLock(kUseResCard);
    // Any failed, empty or mistyped reply ends here silently, with the lock already removed. The
    // success event carries no data.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0 || !msg->RspAs<MsgRspUseResCard>()) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::UseResCardSuccess());
}

}  // namespace wendle
