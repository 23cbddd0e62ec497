// The hero registry: configuration, the login fill, look-ups, heroes in buildings, revive time and
// cost, skills and talents, red dots and logout.
#include "heroes/HeroMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/CItemData.h"
#include "config/JCManager.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/TalentData.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RedDotMgr.h"
#include "player/StoreMgr.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

constexpr int32_t kHeroRedDot = 10051;       // function `Hero`
constexpr int32_t kHeroEquipRedDot = 10049;  // function `HeroEquip`, kept by the equipment manager
constexpr int32_t kReliveCredits = 5;

/// The source of the hero revisions for the life of the process, so a manager made anew
/// never hands out a value an earlier one did.
struct HeroRevisions {
    // Touch adds one before it reads, so the first revision handed out is 1 and 0 never belongs to
    // a manager that has been constructed, short of a 64-bit wrap.
    uint64_t last = 0;
};

}  // namespace

// Takes a fresh revision at once, so a reader that kept the number of an earlier manager sees a
// difference even while this one is still empty.
HeroMgr::HeroMgr() { Touch(); }

// Must follow each change to the set of heroes or their records, since comparing revisions is how
// a reader can tell that its copy is stale. The counter is shared: two managers in turn might get
// 1 to 5 and then 6, never 1 again.
void HeroMgr::Touch() { _revision = ++eng::Global<HeroRevisions>().last; }

// The handlers registered in Initialize capture this object, so they have to be gone before it is
// destroyed, even if Uninitialize was not called.
HeroMgr::~HeroMgr() { CEventManager::UnregEventHandler(this); }

// Each event handler is registered with this manager as its owner, so a single UnregEventHandler
// call with the same pointer drops them together.
void HeroMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::HeroUpdate>(
        this, [this](const EventSender&, const CEvent::HeroUpdate& e) { _OnHeroDataChange(e.hero, e.del); });
    CEventManager::RegEventHandler<CEvent::HeroUpdateCard>(
        this,
        [this](const EventSender&, const CEvent::HeroUpdateCard& e) { _OnHeroCardDataChange(e.heroCard, e.del); });
    CEventManager::RegEventHandler<CEvent::HeroUpdateShareLevel>(
        this, [this](const EventSender&, const CEvent::HeroUpdateShareLevel& e) {
            _OnShareLevelDataChange(e.heroesShareLevel, e.del);
        });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
    // The dot of a hero in a building includes the count of its equipment, so a change of
    // equipment means counting again.
    CEventManager::RegEventHandler<CEvent::HeroEquipChange>(
        this, [this](const EventSender&, const CEvent::HeroEquipChange&) { UpdateRedDot(); });
    _RegisterReplies();
    InitConfig();
}

void HeroMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Can run more than once. The hero and card tables are fetched only while they are missing, so a
// later call can fill a gap, whereas the shop row and the break and training maps are taken anew
// each time.
void HeroMgr::InitConfig() {
    DebugLogger::Log("HeroMgr InitConfig");
    JCManager& configs = *JCManager::Instance();
    if (!_heroCfg) {
        _heroCfg = configs.GetConfig<JCHero>();
        DebugLogger::Log("HeroMgr hero config loaded");
    }
    if (!_heroWeaponCfg) {
        _heroWeaponCfg = configs.GetConfig<JCHeroCard>();
    }
    expandData = StoreMgr::Instance()->GetLocalShopDataById(BagExpandID);
    // Cleared before the fill, so no row of an earlier table stays behind when the new one lacks
    // it.
    _breakConfig.clear();
    if (const auto breaks = configs.GetConfig<JCHeroLevelBreak>()) {
        for (const auto& [group, rows] : breaks->hero_levelbreak) {
            auto& byLevel = _breakConfig[group];
            for (const auto& [level, row] : rows) {
                // The pointer shares ownership of the whole table but points at one row inside it.
                // Nothing is copied, and the table stays loaded as long as somebody holds one of
                // its rows.
                byLevel.InsertOrAssign(level, std::shared_ptr<const JCHeroLevelBreakData>(breaks, &row));
            }
        }
    }
    _trainingConfig.clear();
    if (const auto training = configs.GetConfig<JCHeroTrainingSet>()) {
        for (const auto& [id, row] : training->hero_training_set) {
            _trainingConfig.InsertOrAssign(id, std::shared_ptr<const JCHeroTrainingSetData>(training, &row));
        }
    }
}

// Data runs from the login message into the registry first and to the other managers after that. A
// message without player data changes nothing at all, and the earlier content stays.
void HeroMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    if (!_heroCfg || !_heroWeaponCfg) {
        // Made before the tables were loaded: without this every hero and card would be skipped.
        InitConfig();
    }
    const CJsonPlayer& player = *login->data->player;
    InitHeroData(&player.hero);
    InitHeroWeaponData(&player.heroes_card);
    InitHeroShareLevelData(&player.heroes_share_level);
    // These managers come after the heroes and cards are in place, so they can look them up here
    // during their own step.
    HeroBattleMgr::Instance()->InitByLogin(login);
    HeroEquipForgeMgr::Instance()->InitByLogin(login);
    HeroEquipMgr::Instance()->InitByLogin(login);
    // Comes last, because the count reads the heroes filled above and the equipment's dots.
    UpdateRedDot();
}

eng::Subscription HeroMgr::PlugInto(LoginFanOut& steps) {
    // The step looks up the instance when it runs and captures no pointer, so it reaches whichever
    // manager exists at that login. The caller holds the returned subscription.
    return steps.Plug("HeroMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { HeroMgr::Instance()->InitByLogin(login); });
}

// Merges and does not replace: heroes missing from the map stay in the registry, and only Clear in
// this code empties it. A null map or a null record is passed over.
void HeroMgr::InitHeroData(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>* heroes) {
    if (!heroes) {
        return;
    }
    std::optional<HeroData::Tables> tables;  // taken once per fill, when a new hero needs them
    for (const auto& [id, record] : *heroes) {
        if (!record) {
            continue;
        }
        // A known hero keeps its object and only gets the new record, so pointers held elsewhere
        // go on showing the current hero. A new hero needs a configuration row and is skipped
        // without one.
        if (HeroPtr* known = _ownHeros.Find(id)) {
            (*known)->SetServerData(record);
            Touch();
        } else if (auto row = GetHeroConfig(record->hero_type)) {
            if (!tables) {
                tables = HeroData::Tables::FromRegistry();
            }
            _ownHeros.InsertOrAssign(id, std::make_shared<HeroData>(id, std::move(row), record, *tables));
            Touch();
        }
    }
}

void HeroMgr::InitHeroWeaponData(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHeroesCard>>* cards) {
    if (!cards) {
        return;
    }
    // The card index is marked stale before the cards change, so that it is not used with the old
    // set.
    cardIndexValid_ = false;
    // Fetched once and shared by the cards made in this call.
    const auto abilities = JCManager::Instance()->GetConfig<JCHeroCardAbility>();
    for (const auto& [id, record] : *cards) {
        if (!record) {
            continue;
        }
        if (CardPtr* known = _ownHeroCards.Find(id)) {
            (*known)->SetServerData(record);
        } else if (auto row = GetHeroWeaponConfig(record->type)) {
            // Works like the hero fill, but does not call Touch: the revision counts changes of
            // heroes, not of cards.
            _ownHeroCards.InsertOrAssign(id, std::make_shared<HeroCardData>(id, std::move(row), record, abilities));
        }
    }
}

void HeroMgr::InitHeroShareLevelData(const eng::OrderedMap<int64_t, ShareLevelPtr>* records) {
    if (!records) {
        return;
    }
    for (const auto& [key, record] : *records) {
        if (record) {
            // The record is stored directly, without a wrapping model, so a later record under the
            // same key takes the place of the old one.
            _ownHeroesShareLevel.InsertOrAssign(key, record);
        }
    }
}

// Drops what belongs to the player and leaves the configuration tables and cached costs, which the
// next login can use again. The revision moves on so that readers notice the emptied registry.
void HeroMgr::Clear() {
    _ownHeros.clear();
    _ownHeroCards.clear();
    cardIndex_.clear();
    cardIndexValid_ = false;
    _ownHeroesShareLevel.clear();
    Touch();
}

// Gives every owned hero its own count, keyed by its id as text. For example, a hero in a building
// with 2 equipment dots that is also ready for a rank and can pay for it gets 2 + 1 = 3.
void HeroMgr::UpdateRedDot() {
    RedDotMgr& dots = *RedDotMgr::Instance();
    for (const auto& [id, hero] : _ownHeros) {
        const std::string key = std::to_string(hero->ID());
        // A building id below 1 means the hero is in no building; its equipment dots are then left
        // out, but it can still earn the dot for a break.
        int32_t count = hero->BuildingID() < 1 ? 0 : dots.GetCountFromType(kHeroEquipRedDot, key);
        if (hero->IsMaxStar() && hero->ShouldBreak()) {
            // At most one dot comes from breaking: the rank step is looked at first, and the level
            // break only if no rank step is possible. A hero at both its last star break and its
            // top level has neither left.
            if (hero->IsCanUpRank()) {
                count += hero->CheckBreakResEnough() ? 1 : 0;
            } else if (!(hero->IsMaxStarBreak() && hero->IsMaxLevel())) {
                count += hero->CheckBreakLevelResEnough() ? 1 : 0;
            }
        }
        // Sent for a count of 0 as well, so a hero that no longer needs attention is reported too.
        dots.UpdateRedDotInfo(kHeroRedDot, key, count);
    }
}

// ---- configuration and costs

std::shared_ptr<JCHeroData> HeroMgr::GetHeroConfig(int32_t typeId) const {
    std::shared_ptr<JCHeroData> row;
    if (_heroCfg) {
        // The row is an output argument. It starts out null and stays so when the table is not
        // loaded.
        _heroCfg->GetItem(typeId, row);
    }
    return row;
}

std::shared_ptr<const JCHeroCardData> HeroMgr::GetHeroWeaponConfig(int64_t typeId) const {
    if (!_heroWeaponCfg) {
        return nullptr;
    }
    // The card's config id is sent as 64 bits but the table is keyed by 32.
    const JCHeroCardData* row = _heroWeaponCfg->herocard.Find(static_cast<int32_t>(typeId));
    // Shares ownership of the table, so the row stays valid after the call even if the manager
    // lets the table go.
    return row ? std::shared_ptr<const JCHeroCardData>(_heroWeaponCfg, row) : nullptr;
}

// Only the first entry of the list is used. If the table is missing or the list is empty, nothing
// is cached and the next call tries again.
std::shared_ptr<const JCItemData> HeroMgr::TalentRefreshCost() {
    if (!_talentRefreshCost) {
        const auto normal = JCManager::Instance()->GetConfig<JCNormal>();
        if (normal && !normal->normal.talentcost.empty()) {
            _talentRefreshCost = std::shared_ptr<const JCItemData>(normal, &normal->normal.talentcost.front());
        }
    }
    return _talentRefreshCost;
}

// Built once and then handed to every caller as the same object, so a change made through one
// pointer would be seen through all the others.
std::shared_ptr<CItemData> HeroMgr::ReliveCost() {
    if (!_reliveCost) {
        JCItemData credits;
        credits.type = static_cast<int32_t>(EType::TYPE_CREDIT);
        credits.id = 0;
        credits.number = kReliveCredits;
        _reliveCost = std::make_shared<CItemData>(credits);
    }
    return _reliveCost;
}

int64_t HeroMgr::GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel) const {
    const auto row = GetHeroConfig(heroTypeID);
    if (!row) {
        return 0;
    }
    const auto altar =
        BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_HERO_ALTAR));
    const auto buff = static_cast<float>(altar ? altar->GetHeroReliveBuff() : 0.0);
    // The level is clamped before it is narrowed, so a value beyond 32 bits becomes the nearest
    // limit and does not wrap to an unrelated level.
    const int32_t level = static_cast<int32_t>(
        std::clamp<int64_t>(heroLevel, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    const auto repair = static_cast<float>(row->GetRepairValue(level));
    const float seconds = std::ceil((1.0F - buff) * repair);
    // The 32-bit conversion saturates instead of leaving the range undefined.
    if (!(seconds < static_cast<float>(std::numeric_limits<int32_t>::max()))) {
        return std::isnan(seconds) ? 0 : std::numeric_limits<int32_t>::max();
    }
    if (seconds < static_cast<float>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(seconds);
}

const JCSkillData* HeroMgr::GetSkillData(int32_t id, int32_t level) {
    // The skill table is loaded on first use and kept. A failed load leaves the pointer null, so
    // the next call tries again.
    if (!_skillConfig) {
        _skillConfig = JCManager::Instance()->GetConfig<JCSkill>();
    }
    return _skillConfig ? _skillConfig->GetSkillData(id, level) : nullptr;
}

int32_t HeroMgr::GetMaxSkillLevel(int32_t id) {
    if (!_skillConfig) {
        _skillConfig = JCManager::Instance()->GetConfig<JCSkill>();
    }
    // Without the table the answer is 1, not 0, so a caller still gets a usable level.
    return _skillConfig ? _skillConfig->GetMaxSkillLevel(id) : 1;
}

std::shared_ptr<TalentData> HeroMgr::GetTalentData(int32_t id, int32_t level) {
    if (!_talentConfig) {
        _talentConfig = JCManager::Instance()->GetConfig<JCHeroTalent>();
    }
    return _talentConfig ? _talentConfig->GetTalentData(id, level) : nullptr;
}

// The list is built once from the rows marked to be shown, and every call returns that same list
// with all its talents set to the given level. A caller that still holds it from a call with level
// 1 sees level 5 after someone asks for 5. It is null while the table is missing.
std::shared_ptr<std::vector<std::shared_ptr<TalentData>>> HeroMgr::GetAllTalentDatas(int32_t lv) {
    if (!_talentConfig) {
        _talentConfig = JCManager::Instance()->GetConfig<JCHeroTalent>();
    }
    if (!_allShowTalentDatas && _talentConfig) {
        _allShowTalentDatas = std::make_shared<std::vector<std::shared_ptr<TalentData>>>();
        for (const auto& [id, row] : _talentConfig->herotalent) {
            if (row && row->TagShow()) {
                _allShowTalentDatas->push_back(std::make_shared<TalentData>(row, lv));
            }
        }
    }
    // Runs for a list from an earlier call as well, whose talents still carry the level asked for
    // last time.
    if (_allShowTalentDatas) {
        for (const auto& talent : *_allShowTalentDatas) {
            talent->SetLevel(lv);
        }
    }
    return _allShowTalentDatas;
}

// ---- registry

HeroMgr::HeroPtr HeroMgr::GetHeroData(int64_t id) const {
    const HeroPtr* hero = _ownHeros.Find(id);
    return hero ? *hero : nullptr;
}

int32_t HeroMgr::GetHeroCount(int32_t cfgID) const {
    int32_t n = 0;
    for (const auto& [id, hero] : _ownHeros) {
        n += hero->HeroID() == cfgID ? 1 : 0;
    }
    return n;
}

// Gives 0 when the player owns no hero of the type, since the search starts there.
int64_t HeroMgr::GetHeroMaxLvByTypeId(int32_t cfgId) const {
    int64_t best = 0;
    for (const auto& [id, hero] : _ownHeros) {
        if (hero->HeroID() == cfgId) {
            best = std::max(best, hero->Level());
        }
    }
    return best;
}

// Returns the first owned hero of the type in registry order, which need not be the strongest. If
// none is owned it falls back to a template, so a result alone does not prove ownership.
HeroMgr::HeroPtr HeroMgr::GetHeroDataWithCfgID(int32_t id) const {
    for (const auto& [key, hero] : _ownHeros) {
        if (hero->HeroID() == id) {
            return hero;
        }
    }
    return GetOnceHeroData(id);
}

HeroMgr::HeroPtr HeroMgr::GetOnceHeroData(int32_t id) const {
    // A new object on each call, with id 0 and no server record, and it is not added to the
    // registry. The row is passed on unchecked and is null for an unknown type.
    return std::make_shared<HeroData>(0, GetHeroConfig(id), nullptr);
}

std::vector<int64_t> HeroMgr::GetAllHeroIds() const {
    std::vector<int64_t> ids;
    GetAllHeroIds(ids);
    return ids;
}

void HeroMgr::GetAllHeroIds(std::vector<int64_t>& ids) const {
    // The caller's old content is dropped, so one vector can be reused from call to call.
    ids.clear();
    ids.reserve(_ownHeros.size());
    for (const auto& [id, hero] : _ownHeros) {
        ids.push_back(hero->ID());
    }
}

std::vector<HeroMgr::HeroPtr> HeroMgr::GetAllHeros() const {
    std::vector<HeroPtr> heroes;
    heroes.reserve(_ownHeros.size());
    for (const auto& [id, hero] : _ownHeros) {
        heroes.push_back(hero);
    }
    return heroes;
}

std::optional<std::vector<HeroMgr::HeroPtr>> HeroMgr::GetHeroDatasByHeroId(int32_t heroId) const {
    std::vector<HeroPtr> heroes;
    for (const auto& [id, hero] : _ownHeros) {
        if (hero->HeroID() == heroId) {
            heroes.push_back(hero);
        }
    }
    // No match is told by an empty optional, so a list that is present holds at least one hero.
    if (heroes.empty()) {
        return std::nullopt;
    }
    return heroes;
}

bool HeroMgr::IsHaveHeroInBuilding(int64_t buildingID) const { return GetHeroInBuilding(buildingID) != nullptr; }

// Looks through the heroes, as there is no index by building, and returns the first match. Pass
// the id of a real building: values below 1 mark heroes that are in none, so 0 could match such a
// hero.
HeroMgr::HeroPtr HeroMgr::GetHeroInBuilding(int64_t buildingID) const {
    for (const auto& [id, hero] : _ownHeros) {
        if (hero->BuildingID() == buildingID) {
            return hero;
        }
    }
    return nullptr;
}

// Refuses a hero when another one of the same type is already in a building. With two heroes of
// type 6000, one of them in building 3, the second gets false. The hero itself is left out by its
// id, so its own place does not block it.
bool HeroMgr::CheckHeroCanBattle(const HeroData& data) const {
    for (const auto& [id, hero] : _ownHeros) {
        if (hero->ID() != data.ID() && hero->BuildingID() >= 1 && hero->HeroID() == data.HeroID()) {
            return false;
        }
    }
    return true;
}

}  // namespace wendle
