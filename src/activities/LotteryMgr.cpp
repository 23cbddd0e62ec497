// The draws: the rows and their look-ups, the draw requests, the device day counters, the
// recruitment red dots and the drop previews.
#include "activities/LotteryMgr.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "app/ports/SessionMgrPorts.h"
#include "config/items/JCDrop.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr int32_t kPropOpensDrop = 86;  // a prop whose use opens a drop of its own
constexpr int32_t kNewNormalRed = 10091;
constexpr int32_t kHonorRed = 10092;

/// A decimal text as an int; 0 when it is not one.
int32_t ParseInt(std::string_view text) {
    // The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give 0.
    // Callers therefore cannot tell a real 0 from unreadable text.
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

/// A row's display texts; empty without its extra data.
std::string_view HeroText(const JCLotteryData& row) {
    return row.extraData ? std::string_view(row.extraData->heroid) : std::string_view();
}
std::string_view CountText(const JCLotteryData& row) {
    return row.extraData ? std::string_view(row.extraData->drawcount) : std::string_view();
}

std::shared_ptr<CJsonVar> Var(const std::string& name) {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(name);
}

/// Today on the server's clock, in local time, as year x 1000 + day of the year. The year is part
/// of the key so that the same day number a year later is not taken for today.
int32_t TodayKey() {
    // For example, 1 February 2025 is day 32 and gives 2025032. The factor 1000 leaves room for
    // day numbers up to 366, so two dates never share a key.
    const DateTime today = Utility::UtcToDateTime(Utility::GetServerTime(), true);
    return today.Year() * 1000 + today.DayOfYear();
}

class LotteryGate final : public LotteryMgrPort {
public:
    void UpdateRedData() override { LotteryMgr::Instance()->UpdateRedData(); }
    void SetClickingType(int32_t type) override {
        LotteryMgr::Instance()->SetClickingType(static_cast<LotteryMgr::ELotteryClicking>(type));
    }
    int32_t GetFreeCount() override { return LotteryMgr::Instance()->GetFreeCount(); }
};

}  // namespace

// The handlers registered in Initialize capture `this`, so they must be gone before the object is;
// this covers a manager destroyed without Uninitialize.
LotteryMgr::~LotteryMgr() { CEventManager::UnregEventHandler(this); }

void LotteryMgr::InstallPort() { LotteryMgrPort::Install(std::make_shared<LotteryGate>()); }

void LotteryMgr::Initialize() {
    // The rows are loaded before the handlers are registered, so an event that triggers
    // UpdateRedData finds them in place.
    InitConfig();
    CEventManager::RegEventHandler<CEvent::LotterySuccess>(
        this, [this](const EventSender&, const CEvent::LotterySuccess&) { UpdateRedData(); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { UpdateRedData(); });
}

void LotteryMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void LotteryMgr::InitConfig() {
    // Only an empty table is filled, so a repeated call does not overwrite rows that
    // InitConfigFromServer has put in.
    if (_lotteryCfgDatas.empty()) {
        if (const std::shared_ptr<JCLottery> table = JCManager::Instance()->GetConfig<JCLottery>()) {
            for (const auto& [key, row] : table->lottery) {
                int32_t id = 0;
                const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
                // The table's keys are text; a key that is not entirely a decimal number is
                // skipped, and the row is then unreachable through this manager.
                if (ec == std::errc() && end == key.data() + key.size()) {
                    _lotteryCfgDatas[id] = row;
                }
            }
        }
    }
    DebugLogger::Log("Lottery InitConfig.");
}

// ---- rows ----

const JCLotteryData* LotteryMgr::GetConfigFromType(int32_t type) const {
    // Despite its name, `type` is the row's id. The result points at the row held here and not at
    // a copy, so a later server update can change what it shows.
    const auto it = _lotteryCfgDatas.find(type);
    return it == _lotteryCfgDatas.end() ? nullptr : &it->second;
}

std::vector<std::shared_ptr<LotteryData>> LotteryMgr::GetLotteryDatas(int32_t groupId) const {
    std::vector<std::shared_ptr<LotteryData>> out;
    for (const auto& [id, row] : _lotteryCfgDatas) {
        if (row.group == groupId) {
            // Each wrapper owns a copy of its row, so it stays valid and unchanged when the server
            // replaces the row; the caller must fetch again to see new values.
            out.push_back(std::make_shared<LotteryData>(std::make_shared<const JCLotteryData>(row)));
        }
    }
    return out;
}

const std::vector<const JCLotteryData*>& LotteryMgr::GetLotteryConfigs(int32_t groupId) {
    // One list serves every group, so a second call replaces the first result. GetChoiceHeroID may
    // also refill it, so finish with the list before calling that.
    _tmpChoiceHeroList.clear();
    for (const auto& [id, row] : _lotteryCfgDatas) {
        if (row.group == groupId) {
            _tmpChoiceHeroList.push_back(&row);
        }
    }
    return _tmpChoiceHeroList;
}

std::shared_ptr<LotteryData> LotteryMgr::GetOnceLotteryData(int32_t lotteryId) const {
    const JCLotteryData* row = GetConfigFromType(lotteryId);
    return row ? std::make_shared<LotteryData>(std::make_shared<const JCLotteryData>(*row)) : nullptr;
}

const JCLotteryData* LotteryMgr::GetLotteryConfig(int32_t groupId, int32_t heroId, int32_t dCnt) const {
    // Hero and count are compared as text, so the row must spell them exactly as to_string does:
    // 10 matches "10" but not "010" or " 10". A row without extra data has empty texts and never
    // matches.
    const std::string hero = std::to_string(heroId);
    const std::string count = std::to_string(dCnt);
    for (const auto& [id, row] : _lotteryCfgDatas) {
        if (row.group == groupId && HeroText(row) == hero && CountText(row) == count) {
            return &row;
        }
    }
    return nullptr;
}

const JCLotteryData* LotteryMgr::GetDrawConfigFromCount(int32_t count, int32_t groupId) const {
    for (const auto& [id, row] : _lotteryCfgDatas) {
        // Unlike GetLotteryConfig, this compares numbers, so "010" matches 10. Unreadable or
        // absent counts parse to 0, so a `count` of 0 would match such rows. The first match wins.
        if (row.group == groupId && ParseInt(CountText(row)) == count) {
            return &row;
        }
    }
    return nullptr;
}

std::shared_ptr<CJsonVar> LotteryMgr::GetFreeConfig(int32_t id) const { return Var("lot_quota_" + std::to_string(id)); }

std::shared_ptr<CJsonVar> LotteryMgr::GetSaleConfig(int32_t id) const {
    return Var("lotdis_quota_" + std::to_string(id));
}

std::shared_ptr<CJsonVar> LotteryMgr::GetDrawVar(int32_t group) const { return Var("lot_g_" + std::to_string(group)); }

int32_t LotteryMgr::GetFreeCount() const {
    const JCLotteryData* row = GetConfigFromType(ELotteryType::FREE);
    if (!row) {
        return 0;
    }
    const std::shared_ptr<CJsonVar> used = GetFreeConfig(static_cast<int32_t>(ELotteryType::FREE));
    // The variable counts uses, so a limit of 5 with a value of 2 leaves 3. Without the variable
    // nothing has been used and the full limit is returned.
    return row->LimitCount() - (used ? used->value : 0);
}

int32_t LotteryMgr::GetFreeCD() const {
    const JCLotteryData* row = GetConfigFromType(ELotteryType::FREE);
    return row ? row->LimitCD() : 0;
}

int32_t LotteryMgr::GetSaleCount() const {
    const JCLotteryData* row = GetConfigFromType(ELotteryType::SINGLE);
    // This is the configured number of discounted draws, not what is left; the uses are kept in
    // the variable that GetSaleConfig reads.
    return row ? row->DiscountCount() : 0;
}

int32_t LotteryMgr::GetSaleCD() const {
    const JCLotteryData* row = GetConfigFromType(ELotteryType::SINGLE);
    return row ? row->DiscountCD() : 0;
}

int32_t LotteryMgr::GetLimitSaleCount() const {
    const JCLotteryData* row = GetConfigFromType(ELotteryType::LIMIT_SINGLE);
    return row ? row->DiscountCount() : 0;
}

int32_t LotteryMgr::GetLimitSaleCD() const {
    const JCLotteryData* row = GetConfigFromType(ELotteryType::LIMIT_SINGLE);
    return row ? row->DiscountCD() : 0;
}

int32_t LotteryMgr::GetNewNormalLotCnt() const {
    const std::shared_ptr<CJsonPlayer>& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    return player && player->base2 ? player->base2->hero_lottery_times : 0;
}

// ---- hero of choice ----

int32_t LotteryMgr::GetChoiceHeroID() {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // A stored 0 means that no hero was chosen. The first row of the group then supplies the
    // default, which is saved at once, so later calls return the same hero. If that row's text is
    // not a number, 0 is stored and the next call tries again.
    if (settings.GetInt("choice_hero_id") == 0) {
        const std::vector<const JCLotteryData*>& rows = GetLotteryConfigs(kChoiceHeroGroup);
        if (!rows.empty()) {
            SetChoiceHeroID(ParseInt(HeroText(*rows.front())));
        }
    }
    return settings.GetInt("choice_hero_id");
}

void LotteryMgr::SetChoiceHeroID(int32_t id) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetInt("choice_hero_id", id);
    // The choice is saved right away, so it does not depend on a later save by other code.
    settings.Save();
}

const JCLotteryData* LotteryMgr::GetChoiceConfigFromID(int32_t count) {
    // `count` is the number of draws; the hero comes from the stored choice. On a device without
    // one, this look-up also stores the default hero.
    return GetLotteryConfig(kChoiceHeroGroup, GetChoiceHeroID(), count);
}

std::vector<int32_t> LotteryMgr::GetChoiceHeroIDs() const {
    std::vector<int32_t> ids;
    for (const auto& [id, row] : _lotteryCfgDatas) {
        const int32_t hero = row.group == kChoiceHeroGroup ? ParseInt(HeroText(row)) : 0;
        // Several rows can name the same hero with different draw counts, so each hero is added
        // once, in order of first appearance. Unreadable hero texts parse to 0 and are dropped.
        if (hero > 0 && std::find(ids.begin(), ids.end(), hero) == ids.end()) {
            ids.push_back(hero);
        }
    }
    return ids;
}

// ---- draws ----

void LotteryMgr::ReqLottery(int32_t id, Callback callback, int32_t lotteryTimes) {
    // For id 0 the method returns before sending, so `callback` is not run by this path; a caller
    // that waits for it must check the id first.
    if (id == 0) {
        DebugLogger::LogError("非法ID！！！！！！！！");
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqLottery>();
    req->id = id;
    req->times = lotteryTimes;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), false, true, false);
}

void LotteryMgr::ReqGetLotteryConfig(int32_t group) {
    auto req = CSTcpMsgReq::Create<MsgReqGetLotteryConfig>();
    req->group = group;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            // The handler looks the manager up when the reply arrives, so a reply that comes after
            // its destruction is dropped.
            if (LotteryMgr::HasInstance()) {
                LotteryMgr::Instance()->OnLimitCallback(reply);
            }
        },
        false, true, false);
}

void LotteryMgr::OnLimitCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log("OnLimitCallback Callback.");
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetLotteryConfig>();
    if (!rsp || !rsp->data || !rsp->data->configs) {
        return;
    }
    DebugLogger::Log("rsp.data.configs != null");
    // The rows are merged before the event is fired, so listeners that look up a row while
    // handling it already read the server's values.
    InitConfigFromServer(*rsp->data->configs);
    CEvent::LimitLotterySuccess done;
    done.success = true;
    CEventManager::FireEvent(EventSender(this), done);
}

void LotteryMgr::InitConfigFromServer(const std::vector<JCLotteryData>& configs) {
    for (const JCLotteryData& row : configs) {
        // Rows are replaced by id and new ids are added; local rows that the server does not
        // mention stay. With local rows 1 and 2 and a server row 2, row 1 is kept and row 2 is
        // overwritten.
        _lotteryCfgDatas[row.id] = row;
    }
    // The flag is set even for an empty list: it records that a configuration arrived, not that
    // rows changed.
    _limitSuccess = true;
}

// Reading can write: on the first call of a new day, or for a type never counted, the day is
// stored and the count set to 0. Each type has its own pair of keys, so types roll over
// independently.
int32_t LotteryMgr::GetTodayCountFromType(int32_t type) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    const std::string dayKey = "daily_lottery_day_" + std::to_string(type);
    const std::string countKey = "daily_lottery_count_" + std::to_string(type);
    const int32_t today = TodayKey();
    // A day stored in the old form (the day of the year alone) never equals today's key, so it
    // resets the count once.
    if (settings.HasKey(dayKey) && settings.GetInt(dayKey) == today) {
        return settings.GetInt(countKey);
    }
    settings.SetInt(dayKey, today);
    settings.SetInt(countKey, 0);
    settings.Save();
    return 0;
}

void LotteryMgr::AddTodayCountFromType(int32_t type) {
    // The count stops at the 32-bit bound rather than wrap to a negative figure.
    const int32_t today = GetTodayCountFromType(type);
    // GetTodayCountFromType has already reset an outdated count, so the first draw of a day stores
    // 1 and not yesterday's figure plus one.
    const int32_t count = today < std::numeric_limits<int32_t>::max() ? today + 1 : today;
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetInt("daily_lottery_count_" + std::to_string(type), count);
    settings.SetInt("daily_lottery_day_" + std::to_string(type), TodayKey());
    settings.Save();
}

// ---- red dots ----

void LotteryMgr::UpdateRedData() {
    const JCLotteryData* sale = GetConfigFromType(ELotteryType::NewNormal_FreeSale);
    const std::shared_ptr<CJsonVar> used = GetSaleConfig(static_cast<int32_t>(ELotteryType::NewNormal_FreeSale));
    // The sale counts as used up only when both the row and the counter exist and the counter has
    // reached the limit. With a limit of 1, a value of 1 ends it, while a missing variable leaves
    // it available.
    const bool free = !(used && sale && used->value >= sale->DiscountCount());
    int32_t count = free ? 1 : 0;
    RedDotMgr* dots = RedDotMgr::Instance();
    if (const std::shared_ptr<JCShopData> shop = StoreMgr::Instance()->GetOnlyLocalShopDataByGroup(201)) {
        // The player's draw total is measured against the shop row's cost: at a cost of 30, a
        // total of 29 is not enough and 30 is.
        const bool enough = GetNewNormalLotCnt() >= shop->cost.number;
        if (enough) {
            // The figure adds up two reasons: the free sale and the affordable shop row. Both give
            // 2, either one alone gives 1, neither gives 0.
            count = free ? 2 : 1;
        }
        // The shop entry has its own sub-dot. Without a shop row in the group this call is
        // skipped, so the sub-dot keeps its last value, while the total below is still written.
        dots->UpdateRedDotInfo(kNewNormalRed, "uiPropItem", enough ? 1 : 0);
    }
    dots->UpdateRedDotInfo(kNewNormalRed, "", count);
    bool honor = false;
    if (const TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(21006)) {
        for (const TaskGroupPtr& group : *groups) {
            const TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
            // Only the task that a group currently shows is tested. One completed task is enough
            // to light the dot, so the search ends there.
            if (shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
                honor = true;
                break;
            }
        }
    }
    dots->UpdateRedDotInfo(kHonorRed, "", honor ? 1 : 0);
}

// ---- drop previews ----

void LotteryMgr::GetNewNormalDropData(HeroList& heroDatas, PropList& propDatas) {
    // The preview is built once and kept in the members; this call then appends to the caller's
    // lists without clearing them, so passing the same lists twice doubles their entries.
    BuildPreview({405, 401, 403, 402, 404}, _normalDropHeros, _normalDropProps);
    if (_normalDropHeros) {
        heroDatas.insert(heroDatas.end(), _normalDropHeros->begin(), _normalDropHeros->end());
    }
    if (_normalDropProps) {
        propDatas.insert(propDatas.end(), _normalDropProps->begin(), _normalDropProps->end());
    }
}

void LotteryMgr::GetNewHonorDropData(HeroList& heroDatas, PropList& propDatas) {
    // This preview has its own pair of lists, apart from the normal one, so a hero found in both
    // sets of drops appears in both previews.
    BuildPreview({1301, 1303, 1302, 1304}, _honorDropHeros, _honorDropProps);
    if (_honorDropHeros) {
        heroDatas.insert(heroDatas.end(), _honorDropHeros->begin(), _honorDropHeros->end());
    }
    if (_honorDropProps) {
        propDatas.insert(propDatas.end(), _honorDropProps->begin(), _honorDropProps->end());
    }
}

void LotteryMgr::BuildPreview(const std::vector<int32_t>& draws, std::unique_ptr<HeroList>& heroes,
                              std::unique_ptr<PropList>& props) {
    // Either list being present marks the preview as built. When the drop table is missing, or
    // nothing was found, both stay null and a later call tries again.
    if (heroes || props || !JCManager::Instance()->GetConfig<JCDrop>()) {
        return;
    }
    // The set merges drops shared by several draws and orders them by id, so the order of `draws`
    // has no effect on the result.
    std::set<int32_t> dropIds;
    for (int32_t draw : draws) {
        if (const JCLotteryData* row = GetConfigFromType(draw)) {
            dropIds.insert(row->dropId);
            dropIds.insert(row->guaranteeDrop);
        }
    }
    // The sets of seen ids are cleared once per preview and not between the two ExpandDrops calls,
    // so the second pass does not repeat what the first has added.
    _tmpHeroIds.clear();
    _tmpPropIds.clear();
    ExpandDrops(dropIds, heroes, props);
    if (!props) {
        return;
    }
    // The inner drops are gathered first and expanded after the loop, because ExpandDrops appends
    // to `*props` and would invalidate the iteration over it.
    std::set<int32_t> inner;
    for (const std::shared_ptr<PropData>& p : *props) {
        if (p && p->PropType() == kPropOpensDrop && p->LocCfg() && p->LocCfg()->dropId > 0) {
            inner.insert(p->LocCfg()->dropId);
        }
    }
    if (!inner.empty()) {
        ExpandDrops(inner, heroes, props);
    }
    // Props that open a drop are removed after their contents were added, so the player sees the
    // contents instead. Expansion goes one level deep: an opener found in the second pass is
    // removed without being expanded.
    std::erase_if(*props, [](const std::shared_ptr<PropData>& p) { return p && p->PropType() == kPropOpensDrop; });
    std::stable_sort(props->begin(), props->end(),
                     [](const std::shared_ptr<PropData>& a, const std::shared_ptr<PropData>& b) {
                         // Higher quality comes first and, within a quality, the higher id:
                         // quality 5 id 12, then quality 5 id 9, then quality 4 id 99. The
                         // comparison needs non-null entries, which ExpandDrops ensures by adding
                         // only props it found.
                         if (a->Quality() != b->Quality()) {
                             return a->Quality() > b->Quality();
                         }
                         return a->PropID() > b->PropID();
                     });
}

void LotteryMgr::ExpandDrops(const std::set<int32_t>& dropIds, std::unique_ptr<HeroList>& heroes,
                             std::unique_ptr<PropList>& props) {
    const std::shared_ptr<JCDrop> table = JCManager::Instance()->GetConfig<JCDrop>();
    if (!table) {
        return;
    }
    for (int32_t dropId : dropIds) {
        const JCDropData* drop = table->GetDropData(dropId);
        if (!drop || drop->number.empty() || drop->pool.empty()) {
            continue;
        }
        std::vector<int32_t> heroIds;
        std::vector<int32_t> propIds;
        // Entries of `number` and `pool` belong together by index, so the loop ends with the
        // shorter list: 3 numbers and 2 pools read pools 0 and 1. The numbers themselves are not
        // used here.
        for (size_t i = 0; i < drop->number.size() && i < drop->pool.size(); ++i) {
            for (const JCItemData& item : drop->pool[i]) {
                if (item.type == static_cast<int32_t>(EType::TYPE_ITEM)) {
                    propIds.push_back(item.id);
                } else if (item.type == 8 || item.type == 108) {
                    // Types 8 and 108 both carry a hero id. Items of any type not tested here are
                    // left out of the preview.
                    heroIds.push_back(item.id);
                }
            }
        }
        for (int32_t id : heroIds) {
            // The id is marked as seen before the look-up, so a hero in several pools is added
            // once, and an id without hero data is not looked up again during this preview.
            if (_tmpHeroIds.insert(id).second) {
                if (std::shared_ptr<HeroData> hero = HeroMgr::Instance()->GetOnceHeroData(id)) {
                    // The list is created only with its first hero, so a null list means that none
                    // was found; the callers test for exactly that.
                    if (!heroes) {
                        heroes = std::make_unique<HeroList>();
                    }
                    heroes->push_back(std::move(hero));
                }
            }
        }
        for (int32_t id : propIds) {
            if (_tmpPropIds.insert(id).second) {
                if (std::shared_ptr<PropData> prop = PropMgr::Instance()->GetOncePropData(id)) {
                    // Props follow the same rule, and BuildPreview skips the inner drops and the
                    // sorting when this list was never created.
                    if (!props) {
                        props = std::make_unique<PropList>();
                    }
                    props->push_back(std::move(prop));
                }
            }
        }
    }
}

}  // namespace wendle
