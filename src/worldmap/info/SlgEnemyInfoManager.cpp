// The creep store, the hunting requests and the hunting badges.
#include "worldmap/info/SlgEnemyInfoManager.h"

#include <algorithm>
#include <utility>

#include "config/ConfigHelper.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/ZoneUnitFilter.h"

namespace wendle {

namespace {

// Turns the creep units of zone replies into records kept by anchor cell, sends the two hunting
// requests and counts what the hunting badges show. UpdateEnemyInfo drives the store: it clears
// the covered cells, lets GetEnemyInfos build the batch and refill them, then files each record
// and announces the anchors. Stored records outlive a batch while the covered cells do not, so a
// lookup by anchor and a test by covered cell can differ. A successful seek reply asks for the
// creep list in turn, and that list goes out as an event without entering the store.
constexpr int32_t kPointTaskGroup = 21003;
constexpr int32_t kHuntingShopGroup = 21008;

// Both unit types become creeps alike; which kind of creep it is comes later from the group in the
// config row.
bool IsCreep(const ZoneUnitData& unit) { return unit.type == 4 || unit.type == 5; }

void Send(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The reply handlers show a failed reply's code themselves, which goes with autoDiscernError
    // being off.
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

}  // namespace

// The unit must not be null, since its fields are read at once. The initialiser has already moved
// the parameter away, so the body has to read cJzoneUnitData and not `unit`.
SlgEnemyInfo::SlgEnemyInfo(std::shared_ptr<const ZoneUnitData> unit) : cJzoneUnitData(std::move(unit)) {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    jCSlgMapEnemyData = map->GetSlgEnemyData(cJzoneUnitData->subType);
    Pos = map->GetGridPos(cJzoneUnitData->pos);
    ID = cJzoneUnitData->uuid;
    slgEnemyType = jCSlgMapEnemyData ? static_cast<SlgEnemyType>(jCSlgMapEnemyData->group) : SlgEnemyType::None;
    mult = cJzoneUnitData->mult;
    expireTime = cJzoneUnitData->expireTime;
    // Comes last because it needs both Pos and the config row set above.
    SetOwnPosList();
}

void SlgEnemyInfo::SetOwnPosList() {
    const int32_t size = jCSlgMapEnemyData ? CoveredSide(jCSlgMapEnemyData->size) : 1;
    // Clearing first lets a repeated call rebuild the list instead of doubling it.
    ownPosList.clear();
    ownPosList.reserve(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int32_t i = 0; i < size * size; ++i) {
        // With a side of 2 and the anchor (10, 20), i = 0 to 3 gives (10, 20), (11, 20), (10, 21),
        // (11, 21).
        ownPosList.push_back({Pos.x + i % size, Pos.y + i / size});
    }
}

std::string SlgEnemyInfo::NameLevel() const {
    if (!jCSlgMapEnemyData) {
        return {};
    }
    const std::string name =
        jCSlgMapEnemyData->extraData ? Localization::GetText(jCSlgMapEnemyData->extraData->name) : std::string();
    return Localization::GetText("slg_map_text_39", jCSlgMapEnemyData->lv) + " " + name;
}

bool SlgEnemyInfo::CheckCanAttack() const {
    const int32_t level = jCSlgMapEnemyData ? jCSlgMapEnemyData->lv : 0;
    const int32_t beaten = SlgCityInfoManager::Instance()->GetSelfCityInfo().passedMonsterLevel;
    // With 5 as the highest level beaten, level 6 passes (6 - 5 = 1) and level 7 does not (7 - 5 =
    // 2). A creep without its config row counts as level 0. The subtraction is widened to 64 bits
    // so that it cannot overflow.
    return static_cast<int64_t>(level) - beaten < 2;
}

int32_t SlgEnemyInfo::GetOwnTiLiCount() { return SlgMapTileMgr::GetSLgVit(); }

int64_t SlgEnemyInfo::GetPoint() const {
    if (!jCSlgMapEnemyData) {
        return 0;
    }
    for (const JCItemData& row : jCSlgMapEnemyData->main_reward) {
        // The first matching row decides; further rows of the same type are not added up.
        if (row.type == static_cast<int32_t>(EType::TYPE_ACT_POINT)) {
            return row.number;
        }
    }
    return 0;
}

int32_t SlgEnemyInfo::GetVitCost() const {
    const int32_t cost = jCSlgMapEnemyData ? jCSlgMapEnemyData->VIT_cost : 0;
    // The multiplier raises the cost of activity creeps only: a cost of 10 with mult 3 becomes 30
    // for them and stays 10 for the other types.
    if (slgEnemyType != SlgEnemyType::ActivityEnemy) {
        return cost;
    }
    // Multiplied in 64 bits and then clamped, so a huge product stops at the 32-bit limit instead
    // of wrapping round.
    const int64_t total = static_cast<int64_t>(cost) * mult;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

bool SlgEnemyInfo::CheckOwner() const {
    return cJzoneUnitData->owner == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
}

// Adds to _ownPosList without clearing it, so a call from elsewhere than UpdateEnemyInfo widens
// the set of cells that IsEnemy answers for.
std::vector<std::shared_ptr<SlgEnemyInfo>> SlgEnemyInfoManager::GetEnemyInfos(const UnitList& dataUnits) {
    std::vector<std::shared_ptr<SlgEnemyInfo>> batch;
    for (const auto& unit : dataUnits) {
        if (!unit || !IsCreep(*unit) || !UnitOnMap(*unit)) {
            continue;
        }
        auto info = std::make_shared<SlgEnemyInfo>(unit);
        _ownPosList.insert(_ownPosList.end(), info->ownPosList.begin(), info->ownPosList.end());
        batch.push_back(std::move(info));
    }
    return batch;
}

void SlgEnemyInfoManager::UpdateEnemyInfo(const UnitList& dataUnits) {
    // Has to come before GetEnemyInfos, which appends the new cells while it builds the records.
    _ownPosList.clear();
    const auto batch = GetEnemyInfos(dataUnits);
    auto changed = std::make_shared<std::vector<eng::Vector2Int>>();
    changed->reserve(batch.size());
    for (const auto& info : batch) {
        // Two units with the same anchor leave only the later one in the store, though the anchor
        // is then listed twice in the event.
        _enemyDataDic.insert_or_assign(info->Pos, info);
        changed->push_back(info->Pos);
    }
    // Fired after the store is filled, so handlers can look the anchors up. An empty batch still
    // fires it, with an empty list.
    CEventManager::FireEvent(EventSender(this), CEvent::OnEnemyDataChanged(std::move(changed)));
}

// Finds a creep by its anchor only; the other cells of a larger creep give null.
std::shared_ptr<SlgEnemyInfo> SlgEnemyInfoManager::GetSlgEnemyInfo(eng::Vector2Int pos) const {
    const auto it = _enemyDataDic.find(pos);
    return it == _enemyDataDic.end() ? nullptr : it->second;
}

bool SlgEnemyInfoManager::IsEnemy(eng::Vector2Int pos) const {
    return std::find(_ownPosList.begin(), _ownPosList.end(), pos) != _ownPosList.end();
}

// CheckHuntingDot takes this value off the configured allowance, so a missing variable leaves the
// whole allowance open.
int32_t SlgEnemyInfoManager::GetHuntingFreeCount() {
    const auto var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("SLG_FreeOwnerMonsterRule");
    return var ? var->value : 0;
}

int32_t SlgEnemyInfoManager::GetHuntingTodayProp() { return SlgMapTileMgr::GetSlgMonsterDropLimit(kHuntingItem); }

int32_t SlgEnemyInfoManager::GetMonsterMaxLevel() {
    const auto table = JCManager::Instance()->GetConfig<JCSlgMapEnemy>();
    if (!table) {
        return 0;
    }
    int32_t best = 0;
    for (const auto& [id, row] : table->slg_map_enemy) {
        // Creeps of the other groups don't count towards the maximum. Without any solo row the
        // result stays 0, as it does without the table.
        if (row.group == static_cast<int32_t>(SlgEnemyType::SoloEnemy)) {
            best = std::max(best, row.lv);
        }
    }
    return best;
}

int32_t SlgEnemyInfoManager::GetPointRedDot() {
    const TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(kPointTaskGroup);
    if (!groups) {
        return 0;
    }
    int32_t count = 0;
    for (const TaskGroupPtr& group : *groups) {
        if (!group) {
            continue;
        }
        const TaskItemPtr shown = group->CurShowTask();
        // Looks only at the task each group shows now, so a group adds at most 1 however many
        // tasks it holds.
        if (shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
            ++count;
        }
    }
    return count;
}

int32_t SlgEnemyInfoManager::GetShopRedDot() {
    StoreMgr* store = StoreMgr::Instance();
    const auto rows = store->GetAutoShopDataByGroup(kHuntingShopGroup);
    if (!rows) {
        return 0;
    }
    int32_t count = 0;
    for (const auto& row : *rows) {
        // Only rows whose discounted price is 0 can count towards the badge.
        if (!row || store->GetDiscountsPrice(*row) != 0) {
            continue;
        }
        const int32_t state = store->GetShopState(row->id);
        if (state == 0 || state == 2) {
            ++count;
        }
    }
    return count;
}

void SlgEnemyInfoManager::CheckHuntingDot() {
    int64_t items = PropMgr::Instance()->GetPropsCountById(kHuntingItem);
    // The allowance is the second entry of the list, hence the check for more than one entry.
    if (const auto normal = ConfigHelper::CfgNormalData(); normal && normal->slgHuntingFree.size() > 1) {
        // An allowance of 5 with 2 used adds 3 to the item count. When the used count reaches or
        // passes the allowance nothing is added, so the items held are never reduced by it.
        const int64_t free = static_cast<int64_t>(normal->slgHuntingFree[1]) - GetHuntingFreeCount();
        if (free > 0) {
            items += free;
        }
    }
    const int32_t points = GetPointRedDot();
    RedDotMgr* dots = RedDotMgr::Instance();
    dots->UpdateRedDotInfo(kHuntingFunc, "tabMain_quest", points);
    // The main tab also includes the quest points. The sum is made in 64 bits and capped before
    // the cast, so a very large item count cannot turn negative.
    dots->UpdateRedDotInfo(kHuntingFunc, "tabMain", static_cast<int32_t>(std::min<int64_t>(items + points, INT32_MAX)));
    dots->UpdateRedDotInfo(kHuntingFunc, "tabShop", GetShopRedDot());
}

void SlgEnemyInfoManager::ReqSeekMonster(bool free, int32_t level, int32_t number) {
    auto req = CSTcpMsgReq::Create<MsgReqSlgSeekMonster>();
    req->item_id = kHuntingItem;
    req->lev = level;
    req->buy = false;
    req->number = number;
    // Only this field tells a free seek from a paid one; the item id is sent in both cases.
    req->type = free ? 0 : 1;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& reply) { OnSeekMonsterCallback(reply); });
}

void SlgEnemyInfoManager::ReqMonsterList() {
    Send(CSTcpMsgReq::Create<MsgReqSlgMonster>(),
         [this](const std::shared_ptr<CSTcpMsg>& reply) { OnMonsterListCallback(reply); });
}

void SlgEnemyInfoManager::OnSeekMonsterCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspSlgSeekMonster>();
    if (rsp && rsp->data) {
        // The seek reply's data is only tested for presence; the creeps themselves come with this
        // second request. The refresh event below therefore fires before the list has arrived, and
        // OnMonsterListCallback fires it again afterwards.
        ReqMonsterList();
        CEventManager::FireEvent(EventSender(this), CEvent::SLGHuntingUpdateUI());
    }
}

void SlgEnemyInfoManager::OnMonsterListCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspSlgMonster>();
    if (rsp && rsp->data) {
        const EventSender sender(this);
        // Listeners get a list made for the event, sent ahead of the refresh so that they have the
        // units by then.
        CEventManager::FireEvent(sender,
                                 CEvent::SLGMonsterListSuccess(
                                     std::make_shared<std::vector<std::shared_ptr<ZoneUnitData>>>(rsp->data->units)));
        CEventManager::FireEvent(sender, CEvent::SLGHuntingUpdateUI());
    }
}

}  // namespace wendle
