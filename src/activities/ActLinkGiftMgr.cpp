// The linked gifts' manager: the chain built from the store's rows by their `pre` links, the next
// pack to buy and the function's red dot.
#include "activities/ActLinkGiftMgr.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "util/log/DebugLogger.h"

namespace wendle {

ActLinkGiftMgr::ActLinkGiftMgr() = default;
// The registered handler captures `this`, so it must be gone before the object is, even when
// `Uninitialize` was not called.
ActLinkGiftMgr::~ActLinkGiftMgr() { CEventManager::UnregEventHandler(this); }

void ActLinkGiftMgr::Initialize() {
    Singleton<ActLinkGiftMgr>::Initialize();
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(this,
                                                           [this](const EventSender&, const CEvent::FunctionUnlock& e) {
                                                               if (e.funcID == kLinkGiftFunc) {
                                                                   UpdateRedDot();
                                                               }
                                                           });
}

void ActLinkGiftMgr::Uninitialize() {
    Singleton<ActLinkGiftMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void ActLinkGiftMgr::InitActivity() { UpdateRedDot(); }

// Without a config everything keeps its former value. A config whose function type is not 2 renews
// the config copy and the page layout but leaves the chain alone.
void ActLinkGiftMgr::ForceUpdateData() {
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kLinkGiftKind);
    if (!config) {
        return;
    }
    // A copy of its own, because the activity manager's table is cleared by the next config reply
    // and a pointer into it would dangle.
    _actData = std::make_shared<JCActivityData>(*config);
    if (config->FunctionType() == 2) {
        std::shared_ptr<ShopList> rows = StoreMgr::Instance()->GetAutoShopDataByGroup(config->ActivityType());
        if (!rows) {
            // An empty list instead of null marks the chain as built, so `GetShopDatas` does not
            // try again on each call.
            rows = std::make_shared<ShopList>();
        }
        // The store's own list of the group is rewritten in chain order: rows off the chain drop out.
        _linkShop = rows;
        // The copy shares the row objects but not the list. It has to be made before the clear
        // below, which empties the only other list of these rows.
        const ShopList copy = *rows;
        rows->clear();
        std::vector<bool> taken(copy.size(), false);
        // Takes the first row not yet on the chain whose `pre` is `pre`. Each row is taken at most
        // once, so a row naming itself or a repeated id ends the walk instead of looping forever.
        auto takeNext = [&](int32_t pre) -> std::shared_ptr<JCShopData> {
            for (size_t i = 0; i < copy.size(); ++i) {
                if (!taken[i] && copy[i] && copy[i]->pre == pre) {
                    taken[i] = true;
                    return copy[i];
                }
            }
            return nullptr;
        };
        // The head is the row whose `pre` is 0. Rows (id 12, pre 11), (id 11, pre 0) and (id 13,
        // pre 12) come out as 11, 12, 13.
        std::shared_ptr<JCShopData> row = takeNext(0);
        if (!row) {
            DebugLogger::LogError("---------链式礼包配置有问题，没有头部商品----------");
            return;
        }
        while (row) {
            rows->push_back(row);
            row = takeNext(row->id);
        }
    }
    // Two layouts only: styles below 2 become 1, all others 2, so a style of 5 also gives 2.
    _showStyle = config->Style() < 2 ? 1 : 2;
}

// Only a null chain starts a build; an empty one is handed out as it is. The list is shared with
// the store, so a caller that changes it changes the store's rows too.
std::shared_ptr<ActLinkGiftMgr::ShopList> ActLinkGiftMgr::GetShopDatas() {
    if (!_linkShop) {
        ForceUpdateData();
    }
    return _linkShop;
}

std::shared_ptr<JCShopData> ActLinkGiftMgr::GetShowData(int32_t idx) {
    const std::shared_ptr<ShopList> chain = GetShopDatas();
    if (!chain || idx < 0 || static_cast<size_t>(idx) >= chain->size()) {
        return nullptr;
    }
    return (*chain)[static_cast<size_t>(idx)];
}

// Being const, this does not build the chain, so it answers false until something else has built
// it.
bool ActLinkGiftMgr::IsLastShopData(int32_t shopId) const {
    return _linkShop && !_linkShop->empty() && _linkShop->back() && _linkShop->back()->id == shopId;
}

// The walk starts at the end, so the first bought row it meets is the furthest one, and gaps
// before it do not matter. With rows 0 and 1 of 4 bought it stops at i = 1 and gives 2. With row 3
// bought it gives 4, one past the chain, for which `GetShowData` answers null.
int32_t ActLinkGiftMgr::GetUnlockIndex(bool bUpdate) {
    if (_unlcokIndex != -1 && !bUpdate) {
        return _unlcokIndex;
    }
    if (!_linkShop) {
        ForceUpdateData();
    }
    _unlcokIndex = 0;
    if (!_linkShop) {
        return 0;
    }
    // The test comes before the decrement, so the unsigned index covers size - 1 down to 0 and an
    // empty chain makes no pass.
    for (size_t i = _linkShop->size(); i-- > 0;) {
        const auto& row = (*_linkShop)[i];
        if (row && IsBought(row->id)) {
            _unlcokIndex = static_cast<int32_t>(i) + 1;
            return _unlcokIndex;
        }
    }
    return 0;
}

// The variable's existence decides, not its value: for id 57 any "spc_57" counts as bought. Before
// the player data has arrived nothing is bought.
bool ActLinkGiftMgr::IsBought(int32_t shopId) {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return player.PlayerData && player.GetVar("spc_" + std::to_string(shopId)) != nullptr;
}

// The first case that applies decides: a missing or locked function turns the dot off, a page not
// opened today turns it on, and only then is the next pack's price looked at.
void ActLinkGiftMgr::UpdateRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    const auto functions = FunctionMgrPort::Current();
    if (!functions || !functions->GetBaseFuncID(kLinkGiftFunc) || !functions->CheckUnlock(kLinkGiftFunc, false)) {
        dots->UpdateRedDotInfo(kLinkGiftFunc, "num", 0);
        return;
    }
    if (!SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::OpenLinkGift)) {
        dots->UpdateRedDotInfo(kLinkGiftFunc, "num", 1);
        return;
    }
    // The member is tested directly, so a red-dot refresh does not build the chain; until it is
    // built, this case is skipped and the dot goes off.
    if (_linkShop && !_linkShop->empty()) {
        // The cached index is recomputed because a purchase may have moved it. When the last pack
        // is bought the index lies past the chain, `next` is null and the dot goes off.
        const std::shared_ptr<JCShopData> next = GetShowData(GetUnlockIndex(true));
        if (next && next->cost.number == 0) {
            dots->UpdateRedDotInfo(kLinkGiftFunc, "num", 1);
            return;
        }
    }
    dots->UpdateRedDotInfo(kLinkGiftFunc, "num", 0);
}

}  // namespace wendle
