// The equipment manager's pieces: configs and previews, the login fill and the push, the queries,
// one-tap wearing and the red dots.
#include "heroes/equipment/HeroEquipMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCHeroEquipAbility.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

constexpr int32_t kHeroEquipRedDot = 10049;       // function `HeroEquip`
constexpr int32_t kHeroEquipForgeRedDot = 10050;  // function `HeroEquipForge`
constexpr int32_t kResolveQualityBelow = 3;       // White, Green and Blue count for "resolve"
// Used twice in each forge check: the tickets must cover this many draws, and the quota must still
// allow as many.
constexpr int32_t kForgeDraws = 10;

// Only type, id and quality are set; the other fields keep what `JCItemData` gives them by
// default.
JCItemData Ticket(int32_t id, int32_t quality) {
    JCItemData item;
    item.type = static_cast<int32_t>(EType::TYPE_ITEM);
    item.id = id;
    item.quality = quality;
    return item;
}

/// `floor(v * per)` in single precision, clamped to 32 bits.
int32_t Scaled(int32_t v, float per) {
    // Both the conversion and the product are `float`, so a `v` beyond 24 bits is rounded before
    // the floor. With small numbers, 15 at 0.5 gives 7.5 and so 7, while -15 gives -8.
    const float scaled = std::floor(static_cast<float>(v) * per);
    // Tested before the clamp, because `std::clamp` lets NaN through and converting NaN to an
    // integer is undefined.
    if (std::isnan(scaled)) {
        return 0;
    }
    // The bounds are compared as `double`: the largest `int32_t` has no exact `float`, and as one
    // it would round up to 2147483648, which no longer fits the cast.
    return static_cast<int32_t>(std::clamp(static_cast<double>(scaled),
                                           static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

/// `owned` covers `draws` draws of `price` each.
bool Affords(int64_t owned, int64_t price) {
    // A price of zero or below counts as free, whatever is owned.
    if (price <= 0) {
        return true;
    }
    // The division comes first so that the product cannot overflow. With a price of 3, 30 owned is
    // enough and 29 is not.
    return price <= std::numeric_limits<int64_t>::max() / kForgeDraws && owned >= price * kForgeDraws;
}

}  // namespace

HeroEquipMgr::HeroEquipMgr()
    : NormalPropID(Ticket(17301, 2)), BestPropID(Ticket(17302, 3)), ResolvePropID(Ticket(17300, 3)) {}

// The registered handlers capture `this`, so they have to be gone before the object is.
HeroEquipMgr::~HeroEquipMgr() { CEventManager::UnregEventHandler(this); }

void HeroEquipMgr::Initialize() {
    // The tables may still be missing at this point; `InitByLogin` and `GetOnceHeroEquipData` call
    // this again when they are.
    InitCfg();
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::HeroEquipUpdate>(
        this, [this](const EventSender&, const CEvent::HeroEquipUpdate& e) { OnHeroEquipUpdate(e.equips, e.del); });
    // Bag changes matter here because the forge dot depends on the tickets owned, so a change
    // recounts the dots without any equipment push.
    CEventManager::RegEventHandler<CEvent::PropDataChangeList>(
        this, [this](const EventSender&, const CEvent::PropDataChangeList&) { OnPropChange(); });
    // Registers a reply handler for event type `E`. `E` appears in no parameter, so it cannot be
    // deduced and each call below has to name it.
    const auto on = [this]<typename E>(void (HeroEquipMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
        CEventManager::RegEventHandler<E>(this,
                                          [this, handler](const EventSender&, const E& e) { (this->*handler)(e.msg); });
    };
    namespace M = CMessageEvent;
    on.template operator()<M::MsgEventHeroEquipWear>(&HeroEquipMgr::MsgEventHeroEquipWear);
    on.template operator()<M::MsgEventHeroEquipTakeOff>(&HeroEquipMgr::MsgEventHeroEquipTakeOff);
    on.template operator()<M::MsgEventHeroEquipLevelUp>(&HeroEquipMgr::MsgEventHeroEquipLevelUp);
    on.template operator()<M::MsgEventHeroEquipStarUp>(&HeroEquipMgr::MsgEventHeroEquipStarUp);
    CEventManager::RegEventHandler<CEvent::UIPassJump>(
        this, [this](const EventSender&, const CEvent::UIPassJump& e) { OnUIPassJump(e.jumpIndex); });
}

void HeroEquipMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// ---- life cycle

void HeroEquipMgr::InitCfg() {
    JCManager& configs = *JCManager::Instance();
    _equipsBaseCfg = configs.GetConfig<JCHeroEquipBase>();
    _equipsSpecialCfg = configs.GetConfig<JCHeroEquipSpecial>();
    // Has to follow the base table, whose rows it walks. A repeated call builds the previews anew,
    // and pieces handed out earlier stay with their holders.
    InitPreviewEquipData();
}

void HeroEquipMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // A login without player data changes nothing, not even the dots.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    if (!_equipsBaseCfg || !_equipsSpecialCfg) {
        // Made before the tables were loaded: without this every piece would be skipped.
        InitCfg();
    }
    // This adds and refreshes but does not remove, so it relies on `OnLogoutEvent` having emptied
    // the maps of an earlier player.
    UpdateHeroEquip(login->data->player->heroes_equipment);
    UpdateRedDot();
    ActivityMgrPort::Current()->BasePassInitByLogin();
}

void HeroEquipMgr::OnLogoutEvent() {
    // The dots are not recounted here, and `_indexForge` keeps its value across a logout.
    _normalEquip.clear();
    _specialEquip.clear();
}

void HeroEquipMgr::OnHeroEquipUpdate(const std::shared_ptr<EquipRecords>& equips,
                                     const std::shared_ptr<std::vector<int64_t>>& del) {
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (del) {
        // A deletion gives only an id, not the kind of piece, so it is tried on both maps and on
        // the player cache. Deleting first means that an id found in both lists ends up present,
        // built from its new record.
        for (const int64_t id : *del) {
            _normalEquip.Remove(id);
            _specialEquip.Remove(id);
            cache.DeleteHeroEquip(id);
        }
    }
    if (equips) {
        for (const auto& [id, record] : *equips) {
            // A null record is logged here and leaves the cache alone; `UpdateHeroEquip` then
            // skips the same entry silently.
            if (!record) {
                DebugLogger::LogError("HeroEquipMgr: equipment push without record for " + std::to_string(id));
                continue;
            }
            cache.AddOrUpdateHeroEquip(id, record);
        }
        UpdateHeroEquip(*equips);
    }
    // The dots are recounted before the change is announced: the hero manager's handler reads
    // the equipment dot into the hero dot, which would otherwise show the push before this one.
    UpdateRedDot();
    // Fired for every push, even one with neither deletions nor updates.
    CEventManager::FireEvent(EventSender(this), CEvent::HeroEquipChange());
}

// ---- building pieces

void HeroEquipMgr::UpdateHeroEquip(const EquipRecords& equips) {
    std::optional<HeroEquipData::Tables> tables;  // taken once per fill, when a new piece needs them
    for (const auto& [key, record] : equips) {
        if (!record) {
            continue;
        }
        if (record->IsSpecial()) {
            // A known piece is updated in place, so everyone who holds its pointer sees the new
            // data, and it keeps its position in the map.
            if (SpecialPtr* known = _specialEquip.Find(key)) {
                (*known)->SetServerData(record);
            } else if (SpecialPtr made = CreateSpecialEquipData(key, record)) {
                // Reached only with a non-null piece; when none can be made, the record is dropped
                // without a log line.
                _specialEquip.InsertOrAssign(key, std::move(made));
            }
        } else if (EquipPtr* known = _normalEquip.Find(key)) {
            (*known)->SetServerData(record);
        } else if (auto row = GetHeroEquipCfg(record->type)) {
            if (!tables) {
                tables = HeroEquipData::Tables::FromRegistry();
            }
            // The piece keeps the config row found for the record's type at this moment; later
            // records for the key go to `SetServerData` alone. A type without a row never gets
            // here.
            _normalEquip.InsertOrAssign(key, std::make_shared<HeroEquipData>(key, std::move(row), record, *tables));
        }
    }
}

HeroEquipMgr::EquipPtr HeroEquipMgr::CreateNormalEquipData(int64_t id, std::shared_ptr<CJsonHeroEquip> svrData) const {
    if (!svrData) {
        return nullptr;
    }
    auto row = GetHeroEquipCfg(svrData->type);
    return row ? std::make_shared<HeroEquipData>(id, std::move(row), std::move(svrData)) : nullptr;
}

void HeroEquipMgr::InitPreviewEquipData() {
    _fakeEquipDatas.clear();
    if (!_equipsBaseCfg) {
        return;
    }
    for (const auto& [id, row] : _equipsBaseCfg->equip_base) {
        // This pointer aims at one row but shares ownership of the whole table, so a preview piece
        // keeps its row valid even after `InitCfg` has replaced `_equipsBaseCfg`.
        auto piece = InitEquipData(std::shared_ptr<const JCHeroEquipBaseData>(_equipsBaseCfg, &row));
        // Pieces are appended in table order, which decides the one `GetFakeEquipData` finds first
        // when two share a part.
        _fakeEquipDatas[row.suit][row.color].push_back(std::move(piece));
    }
}

HeroEquipMgr::EquipPtr HeroEquipMgr::InitEquipData(std::shared_ptr<const JCHeroEquipBaseData> cfg) const {
    if (!cfg) {
        return nullptr;
    }
    const HeroEquipData::Tables tables = HeroEquipData::Tables::FromRegistry();
    int32_t lvupValue = 0;
    int32_t starupValue = 0;
    int32_t starupMaxTime = 0;
    // Without this table all three numbers stay 0, both factors become 0, and the preview's
    // attributes are ranges of 0 to 0.
    if (tables.normal) {
        lvupValue = tables.normal->normal.equipLvupValue;
        starupValue = tables.normal->normal.equipStarupValue;
        starupMaxTime = tables.normal->normal.equipStarupMaxTime;
    }
    // A made-up record stands in for the server's, so a preview piece is filled through the same
    // `SetServerData` as an owned one.
    auto record = std::make_shared<CJsonHeroEquip>();
    record->id = 0;
    record->building_id = 0;
    record->type = cfg->id;
    record->equip_type = 1;
    record->level = 1;
    record->star = 0;
    record->skill_idx = cfg->suit_skill;
    // The value is in ten-thousandths and counts once per entry of `lv_cost`: 5000 with 4 entries
    // gives 0.5 * 4 = 2, which turns a range of 10 to 30 into 20 to 60.
    const float lvPer = static_cast<float>(lvupValue) / 10000.0F * static_cast<float>(cfg->lv_cost.size());
    // Widened before the addition, so the largest `int32_t` cannot overflow. A value of 2500 and a
    // maximum of 3 give 0.25 * 4 = 1.
    const float starPer = static_cast<float>(starupValue) / 10000.0F * static_cast<float>(int64_t{starupMaxTime} + 1);
    record->pri_attr = InitEquipAttr(cfg->base_add, lvPer);
    record->sec_attr = InitEquipAttr(cfg->sp_add, starPer);
    // `cfg` is moved away here, so every read of it has to stay above this line.
    auto piece = std::make_shared<HeroEquipData>(0, std::move(cfg), nullptr, tables);
    // Set before the record is handed over, so the flag already holds while `SetServerData` runs.
    piece->IsPreviewData = true;
    piece->SetServerData(std::move(record));
    return piece;
}

HeroEquipMgr::EquipPtr HeroEquipMgr::GetOnceHeroEquipData(int32_t equipCfgId) {
    // Allows a preview before any login has loaded the tables; this is why the method is not
    // const.
    if (!_equipsBaseCfg) {
        InitCfg();
    }
    auto row = GetHeroEquipCfg(equipCfgId);
    return row ? InitEquipData(std::move(row)) : nullptr;
}

std::shared_ptr<HeroEquipMgr::AttrMap> HeroEquipMgr::InitEquipAttr(const std::vector<int64_t>& attrIDs,
                                                                   float per) const {
    auto attrs = std::make_shared<AttrMap>();
    const auto abilities = JCManager::Instance()->GetConfig<JCHeroEquipAbility>();
    if (!abilities) {
        return attrs;
    }
    for (const int64_t id : attrIDs) {
        // Checked before the narrowing cast, which could otherwise turn a large id into that of
        // another row.
        if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
            continue;  // no ability row has such an id
        }
        const JCHeroEquipAbilityData* row = abilities->GetAbilityCfg(static_cast<int32_t>(id));
        // An id listed twice is taken once; its ranges are not added up.
        if (!row || attrs->Find(row->id)) {
            continue;
        }
        auto attr = std::make_shared<CJsonHeroEquipAttr>();
        attr->ability = row->ability;
        // A row without values gives a range of 0 to 0.
        attr->value = row->rang.empty() ? 0 : Scaled(row->rang.front(), per);
        // First and last entry bound the range, so a row with a single value gives the same
        // minimum and maximum.
        attr->maxvalue = row->rang.empty() ? 0 : Scaled(row->rang.back(), per);
        attrs->InsertOrAssign(row->id, std::move(attr));
    }
    return attrs;
}

HeroEquipMgr::EquipPtr HeroEquipMgr::GetFakeEquipData(int32_t suitID, int32_t part, int32_t quality) const {
    // Looked up with `find`, since `[]` would add an empty entry for an unknown suit and cannot be
    // used on a const map.
    const auto suit = _fakeEquipDatas.find(suitID);
    if (suit == _fakeEquipDatas.end()) {
        return nullptr;
    }
    const auto pieces = suit->second.find(quality);
    if (pieces == suit->second.end()) {
        return nullptr;
    }
    for (const EquipPtr& piece : pieces->second) {
        if (piece->Part() == part) {
            return piece;
        }
    }
    return nullptr;
}

std::vector<HeroEquipMgr::EquipPtr> HeroEquipMgr::GetFakeData(int32_t suitID, int32_t part, int32_t quality) const {
    (void)part;
    std::vector<EquipPtr> pieces;
    if (suitID == kMixedSuit) {
        const std::vector<int32_t>& suits = HeroEquipForgeMgr::Instance()->GetSuitMap();
        // Stops at the shorter of the two counts: suits 10, 20 and 30 give part 1 of 10, part 2 of
        // 20 and part 3 of 30, with no fourth piece.
        for (int32_t k = 1; k <= HeroEquipForgeMgr::PartCount && static_cast<size_t>(k) <= suits.size(); ++k) {
            if (EquipPtr piece = GetFakeEquipData(suits[static_cast<size_t>(k - 1)], k, quality)) {
                pieces.push_back(std::move(piece));
            }
        }
        return pieces;
    }
    for (int32_t k = 1; k <= HeroEquipForgeMgr::PartCount; ++k) {
        // A part without a preview is left out rather than filled with null, so a position in the
        // result does not tell the part.
        if (EquipPtr piece = GetFakeEquipData(suitID, k, quality)) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// ---- queries

HeroEquipMgr::EquipPtr HeroEquipMgr::GetHeroEquipData(int64_t equipID) const {
    const EquipPtr* piece = _normalEquip.Find(equipID);
    return piece ? *piece : nullptr;
}

std::vector<HeroEquipMgr::EquipPtr> HeroEquipMgr::GetHeroEquipData(int32_t part, bool isNeedWear) const {
    std::vector<EquipPtr> pieces;
    for (const auto& [id, piece] : _normalEquip) {
        // With a part of 0 or below `isNeedWear` has no effect: worn pieces are returned too.
        if (part <= 0 || (piece->Part() == part && (isNeedWear || !piece->IsWear()))) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

std::vector<HeroEquipMgr::EquipPtr> HeroEquipMgr::GetHeroWearEquip(int64_t heroID) const {
    std::vector<EquipPtr> pieces;
    for (const auto& [id, piece] : _normalEquip) {
        if (piece->HeroID() == heroID) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

int32_t HeroEquipMgr::GetHeroWearCount(int64_t heroID, int32_t suitID) const {
    int32_t count = 0;
    for (const auto& [id, piece] : _normalEquip) {
        // A worn piece of the right suit still does not count when it has no suit skill.
        if (piece->HeroID() == heroID && piece->IsHaveSuitSkill() && piece->Suit() == suitID) {
            ++count;
        }
    }
    return count;
}

std::shared_ptr<const JCHeroEquipBaseData> HeroEquipMgr::GetHeroEquipCfg(int32_t cfgId) const {
    const JCHeroEquipBaseData* row = _equipsBaseCfg ? _equipsBaseCfg->equip_base.Find(cfgId) : nullptr;
    // Shares ownership of the table, so the row outlives a reload for as long as the caller holds
    // it.
    return row ? std::shared_ptr<const JCHeroEquipBaseData>(_equipsBaseCfg, row) : nullptr;
}

bool HeroEquipMgr::FastWear(int64_t heroID) {
    // The fields are negated so that "less" means "higher": quality 5 with star 3 gives (-5, -3),
    // which sorts before (-5, -1) for star 1. They are widened first because the smallest
    // `int32_t` has no negation in 32 bits.
    const auto better = [](const HeroEquipData& a, const HeroEquipData& b) {
        // Quality, star, level and suit descending, then the smaller id.
        return std::make_tuple(-int64_t{a.Quality()}, -int64_t{a.Star()}, -int64_t{a.Level()}, -int64_t{a.Suit()},
                               a.ID) < std::make_tuple(-int64_t{b.Quality()}, -int64_t{b.Star()}, -int64_t{b.Level()},
                                                       -int64_t{b.Suit()}, b.ID);
    };
    // One walk finds, per part, the hero's own piece and the best free one.
    constexpr size_t kParts = HeroEquipForgeMgr::PartCount + 1;
    // Indexed by part, with slot 0 unused. Plain pointers suffice because `_normalEquip` owns the
    // pieces and the walk does not change it.
    std::array<const HeroEquipData*, kParts> own{};
    std::array<const HeroEquipData*, kParts> best{};
    for (const auto& [id, piece] : _normalEquip) {
        const int32_t part = piece->Part();
        // Guards the array index: a part outside 1 to 4 would reach past the slots or into the
        // unused one.
        if (part < 1 || part > HeroEquipForgeMgr::PartCount) {
            continue;
        }
        const auto slot = static_cast<size_t>(part);
        if (piece->HeroID() == heroID) {
            own[slot] = piece.get();
        }
        // Worn pieces are no candidates, so nothing is taken from another hero.
        if (!piece->IsWear() && (!best[slot] || better(*piece, *best[slot]))) {
            best[slot] = piece.get();
        }
    }
    bool sent = false;
    for (size_t part = 1; part < kParts; ++part) {
        // A part without a free piece stays as it is; otherwise the own piece competes too.
        const HeroEquipData* pick = best[part];
        if (!pick) {
            continue;
        }
        if (own[part] && better(*own[part], *pick)) {
            pick = own[part];
        }
        if (pick != own[part]) {
            // Only a request goes out and no piece changes here, so a second call before the push
            // picks the same pieces and sends again.
            ReqWearEquip(heroID, pick->ID);
            sent = true;
        }
    }
    return sent;
}

// ---- red dots

void HeroEquipMgr::UpdateRedDot() {
    RedDotMgr& dots = *RedDotMgr::Instance();
    // Cleared because the heroes vary: one who no longer wears anything gets no update below and
    // would keep an old count. The forge function needs no clearing, as its two keys are written
    // on every recount.
    dots.ClearRedDotInfo(kHeroEquipRedDot);
    eng::OrderedMap<int64_t, int32_t> perHero;
    int32_t resolve = 0;
    for (const auto& [id, piece] : _normalEquip) {
        if (piece->IsWear()) {
            // The entry is made even when the piece cannot be upgraded, so a hero with nothing to
            // do is reported with 0.
            int32_t& count = perHero[piece->HeroID()];
            count += piece->IsCanUp() ? 1 : 0;
        } else if (piece->Quality() < kResolveQualityBelow) {
            ++resolve;
        }
    }
    for (const auto& [hero, count] : perHero) {
        dots.UpdateRedDotInfo(kHeroEquipRedDot, std::to_string(hero), count);
    }
    UpdateForgeRedDot();
    dots.UpdateRedDotInfo(kHeroEquipForgeRedDot, "resolve", resolve);
}

void HeroEquipMgr::UpdateForgeRedDot() {
    // The suit forges are looked at only when the normal forge gives no reason for the dot.
    const bool forge = IsHaveNormalForge() || IsHaveBestForge();
    RedDotMgr::Instance()->UpdateRedDotInfo(kHeroEquipForgeRedDot, "forge", forge ? 1 : 0);
}

int64_t HeroEquipMgr::DrawsLeft(int32_t group, int32_t quota) const {
    // A group without a stored variable counts as unused, which leaves the full quota.
    const int32_t used =
        SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValue("lotg_quota_" + std::to_string(group), 0);
    // Subtracted in 64 bits. The result drops below 0 when more draws were used than the quota now
    // allows: 50 less 55 is -5.
    return int64_t{quota} - used;
}

namespace {

/// The group's draw quota: `groupQuotaRule[1]`, 0 when the rule is shorter.
int32_t GroupQuota(const JCLotteryData& pool) { return pool.groupQuotaRule.size() > 1 ? pool.groupQuotaRule[1] : 0; }

}  // namespace

bool HeroEquipMgr::IsHaveNormalForge() const {
    const HeroEquipForgeMgr::Pools pools = HeroEquipForgeMgr::Instance()->GetNormalLotteryCfg();
    // The pool keyed by one draw supplies the price, which `Affords` multiplies by ten; the price
    // of a ten-draw pool is not consulted.
    const JCLotteryData* single = pools.Find(1);
    if (!single) {
        return false;
    }
    const int64_t left = DrawsLeft(single->group, GroupQuota(*single));
    const int64_t owned = BagMgr::Instance()->GetResNum(EType::TYPE_ITEM, NormalPropID.id);
    // `left > kForgeDraws - 1` means at least ten: with a quota of 50, 40 used draws still pass
    // and 41 do not.
    return Affords(owned, single->cost.number) && left > kForgeDraws - 1;
}

bool HeroEquipMgr::IsHaveBestForge() const {
    HeroEquipForgeMgr& forge = *HeroEquipForgeMgr::Instance();
    int64_t most = 0;
    std::optional<int64_t> lastPrice;  // the cost of the last pool looked at
    for (const int32_t suit : forge.GetSuitMap()) {
        const HeroEquipForgeMgr::Pools pools = forge.GetSuitLotteryCfg(suit);
        const JCLotteryData* single = pools.Find(1);
        if (!single) {
            continue;
        }
        // Starts from 0, so a suit whose quota is overdrawn cannot lower the maximum.
        most = std::max(most, DrawsLeft(single->group, GroupQuota(*single)));
        lastPrice = single->cost.number;
        // Stopping here ties the price to the right suit: with 4, 12 and 30 draws left, the walk
        // ends at the second and `lastPrice` is its cost. If no suit reaches ten, the price does
        // not matter, as the final test fails on `most`.
        if (most >= kForgeDraws) {
            break;
        }
    }
    // No suit had a single-draw pool, or there are no suits at all.
    if (!lastPrice) {
        return false;
    }
    const int64_t owned = BagMgr::Instance()->GetResNum(EType::TYPE_ITEM, BestPropID.id);
    return Affords(owned, *lastPrice) && most > kForgeDraws - 1;
}

}  // namespace wendle
