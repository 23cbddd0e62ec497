// The state behind the march set-up.
#include "worldmap/ui/march/UISlgGoOutModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"

namespace wendle {
namespace {

// Decides which heroes and how many soldiers of each kind go on a march, and writes the result
// into the march request. Hero and formation events change the hero slots, then the soldier limit
// is worked out again, then the soldier list is refilled and listeners are told. That order
// matters, because the limit depends on the chosen heroes and every fill reads the limit. The last
// formation picked is remembered, so a later hero change refills in the same way. The fills work
// on copies of the owned units and put their result into one shared selection list.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UISlgGoOutModel>("UISlgGoOutModel"); });
    return true;
}();

// Narrows 64-bit sums to 32 bits by clamping, so a sum of 3,000,000,000 becomes 2,147,483,647
// instead of wrapping to a negative number.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// ceil(numerator / denominator) in single precision, as a count no larger than `cap`.
int32_t CeilShare(float quotient, int32_t cap) {
    // The comparison is made in float before the cast, so a quotient too large for an int ends at
    // the cap. With 10 soldiers left for 3 kinds, 3.33 rounds up to 4.
    const float up = std::ceil(quotient);
    return up < static_cast<float>(cap) ? static_cast<int32_t>(up) : cap;
}

// An effect that no chosen hero has counts as 0.
int32_t HeroBuff(const eng::OrderedMap<int32_t, int32_t>& heroBuff, int32_t key) {
    const int32_t* v = heroBuff.Find(key);
    return v ? *v : 0;
}

// The heroes' effect ids of a class bonus: each stat (attack, defence, penetration, hit points) owns twelve ids from
// 7 on; the first of them serves every class, the class's own sits this far after it.
constexpr int32_t kAllHeroEffect = 7;
constexpr int32_t kHeroEffectsPerStat = 12;
constexpr int32_t kTankHeroEffect = 1;
constexpr int32_t kInfaHeroEffect = 2;
constexpr int32_t kAirHeroEffect = 3;

/// A class's attack, defence, penetration and hit points: its own bonuses `own` and `classBonus`, the bonuses every
/// class gets and the heroes' effects for the class (`classEffect` after each stat's shared one) and for every class.
UISlgGoOutModel::ClassBonus ClassBonusOf(const UISlgGoOutModel::ClassBonus& own,
                                         const UISlgGoOutModel::ClassBonus& classBonus,
                                         const eng::OrderedMap<int32_t, int32_t>& heroBuff, int32_t classEffect) {
    const SlgBuffMgr& b = *SlgBuffMgr::Instance();
    const UISlgGoOutModel::ClassBonus all = {b.ALL_ATK_ADD(), b.ALL_DEF_ADD(), b.ALL_PEN_ADD(), b.ALL_HP_ADD()};
    const UISlgGoOutModel::ClassBonus classAll = {b.SPEC_ALL_ATK_ADD(), b.SPEC_ALL_DEF_ADD(), b.SPEC_ALL_PEN_ADD(),
                                                  b.SPEC_ALL_HP_ADD()};
    UISlgGoOutModel::ClassBonus out{};
    for (size_t i = 0; i < out.size(); ++i) {
        // For penetration (i = 2) the shared id is 7 + 2 * 12 = 31, and the tank, infantry and air
        // ids are 32, 33 and 34.
        const int32_t shared = kAllHeroEffect + static_cast<int32_t>(i) * kHeroEffectsPerStat;
        // Starting the sum with a 64-bit term makes every following addition 64-bit too, so
        // nothing can overflow before the clamp.
        out[i] = Saturate(int64_t{own[i]} + all[i] + classAll[i] + classBonus[i] +
                          HeroBuff(heroBuff, shared + classEffect) + HeroBuff(heroBuff, shared));
    }
    return out;
}

/// The soldier row of a type id; null without one.
std::shared_ptr<JCSlgSoldierData> RowOf(int32_t type) { return SlgUnitMgr::Instance()->GetUnitConfig(type); }

/// Drops `units[i]` when it has no soldiers left.
void DropWhenEmpty(UISlgGoOutModel::UnitList& units, size_t i) {
    // Erasing moves only the elements behind i. The fills walk from the back, so those have been
    // visited already and the smaller indexes stay valid.
    if (units[i].Number <= 0) {
        units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

UISlgGoOutModel::UISlgGoOutModel() = default;
UISlgGoOutModel::~UISlgGoOutModel() = default;

// ---- events

void UISlgGoOutModel::OnEnable() {
    // All handlers are registered under `this`, which lets OnDisable remove them with a single
    // call. They capture `this` as a raw pointer, so they must be gone before the model is
    // destroyed.
    CEventManager::RegEventHandler<CEvent::SlgMarchHeroSelect>(
        this, [this](const EventSender&, const CEvent::SlgMarchHeroSelect& e) { OnSlgMarchHeroSelect(e.data.get()); });
    CEventManager::RegEventHandler<CEvent::SlgMarchHeroDelete>(
        this, [this](const EventSender&, const CEvent::SlgMarchHeroDelete& e) { OnSlgMarchHeroDelete(e.index); });
    CEventManager::RegEventHandler<CEvent::ClickAutoSelect>(
        this, [this](const EventSender&, const CEvent::ClickAutoSelect&) { OnClickAutoSelect(); });
    CEventManager::RegEventHandler<CEvent::SlgGoOutClickAverageSelect>(
        this, [this](const EventSender&, const CEvent::SlgGoOutClickAverageSelect&) { OnClickAverageSelect(); });
    CEventManager::RegEventHandler<CEvent::SlgGoOutPercentSelectSoldier>(
        this, [this](const EventSender&, const CEvent::SlgGoOutPercentSelectSoldier&) { OnClickPercentSelect(); });
}

void UISlgGoOutModel::OnDisable() {
    // Also drops every subscriber of dataChanged, so listeners have to subscribe again after the
    // model is enabled once more. The chosen heroes and soldiers are kept.
    dataChanged.Clear();
    CEventManager::UnregEventHandler(this);
}

void UISlgGoOutModel::OnSlgMarchHeroSelect(const EquipSlots* data) {
    // The event carries the whole selection, not a change to it: slots missing from it become
    // empty, and null data clears all of them.
    _selectHeroIds.clear();
    if (data) {
        for (const auto& [slot, hero] : *data) {
            if (hero && hero->bagData) {
                _selectHeroIds[slot] = hero->bagData->id;
            }
        }
    }
    // The limit depends on the chosen heroes, so it is renewed before the refill uses it.
    CalculateGoOutCntLimit();
    Refill();
}

void UISlgGoOutModel::OnSlgMarchHeroDelete(int32_t index) {
    _selectHeroIds.Remove(index);
    CalculateGoOutCntLimit();
    Refill();
}

void UISlgGoOutModel::OnClickAutoSelect() { Reform(SlgGoOutFormationType::Auto); }
void UISlgGoOutModel::OnClickAverageSelect() { Reform(SlgGoOutFormationType::Average); }
void UISlgGoOutModel::OnClickPercentSelect() { Reform(SlgGoOutFormationType::Percent); }

void UISlgGoOutModel::Reform(SlgGoOutFormationType formation) {
    // Stored before the request is checked, so the choice holds for later refills even when this
    // one is dropped.
    _currentFormationType = formation;
    if (!_original) {
        // The dialog stores its request before the model is used; without one the refill would lock nothing.
        eng::Logger::Write(eng::LogType::Error, "UISlgGoOutModel: a refill without a march request is dropped");
        return;
    }
    // With isSuoHero set, the heroes already in the slots stay and only the soldiers are filled
    // anew. Otherwise the heroes are picked again, and the limit with them.
    if (!_original->isSuoHero) {
        AutoSelectHero();
        CalculateGoOutCntLimit();
    }
    Refill();
}

void UISlgGoOutModel::Refill() {
    // The list has to be complete before anyone is told, since listeners may read the counts
    // straight from the model.
    SelectSoliderByType_();
    dataChanged.Invoke();
    CEventManager::FireEvent(EventSender(this), CEvent::GoOutInfoChangeFinish{});
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateSoldierListOnly{});
}

// ---- queries

int32_t UISlgGoOutModel::GoOutSoldierCnt() const {
    // Summed in 64 bits, as several large kinds together can pass the 32-bit range.
    int64_t sum = 0;
    for (const auto& s : _selectSoldiers) {
        sum += s->number;
    }
    return Saturate(sum);
}

int32_t UISlgGoOutModel::GetSoldierCntByType(int32_t t) const {
    for (const auto& s : _selectSoldiers) {
        if (s->type == t) {
            return s->number;
        }
    }
    return 0;
}

int32_t UISlgGoOutModel::GoOutSolderWeight() const {
    // Adds number times capacity for each kind; a type without a config row adds nothing. The raw
    // sum is clamped first, and the buffs are applied to that.
    int64_t sum = 0;
    for (const auto& s : _selectSoldiers) {
        if (const auto row = RowOf(s->type)) {
            sum += int64_t{s->number} * row->capactiy;
        }
    }
    return SlgBuffMgr::Instance()->ActualCapacity(Saturate(sum));
}

int32_t UISlgGoOutModel::GoOutSolderFighting() const {
    // Fetched once for all kinds, because each call builds new hero wrappers.
    const std::vector<std::shared_ptr<HeroData>> heroes = SelectedHeroes();
    int64_t sum = 0;
    for (const auto& s : _selectSoldiers) {
        if (const auto row = RowOf(s->type)) {
            sum += SlgBuffMgr::Instance()->ActualSoldierTypeFightCnt(row->type, row->power, s->number, heroes);
        }
    }
    return Saturate(sum);
}

UISlgGoOutModel::ClassBonus UISlgGoOutModel::GetInfaInfo(const eng::OrderedMap<int32_t, int32_t>& heroBuff) {
    const SlgBuffMgr& b = *SlgBuffMgr::Instance();
    return ClassBonusOf({b.INFA_ATK_ADD(), b.INFA_DEF_ADD(), b.INFA_PEN_ADD(), b.INFA_HP_ADD()},
                        {b.SPEC_INFA_ATK_ADD(), b.SPEC_INFA_DEF_ADD(), b.SPEC_INFA_PEN_ADD(), b.SPEC_INFA_HP_ADD()},
                        heroBuff, kInfaHeroEffect);
}

UISlgGoOutModel::ClassBonus UISlgGoOutModel::GetTankInfo(const eng::OrderedMap<int32_t, int32_t>& heroBuff) {
    const SlgBuffMgr& b = *SlgBuffMgr::Instance();
    return ClassBonusOf({b.TANK_ATK_ADD(), b.TANK_DEF_ADD(), b.TANK_PEN_ADD(), b.TANK_HP_ADD()},
                        {b.SPEC_TANK_ATK_ADD(), b.SPEC_TANK_DEF_ADD(), b.SPEC_TANK_PEN_ADD(), b.SPEC_TANK_HP_ADD()},
                        heroBuff, kTankHeroEffect);
}

UISlgGoOutModel::ClassBonus UISlgGoOutModel::GetAirInfo(const eng::OrderedMap<int32_t, int32_t>& heroBuff) {
    const SlgBuffMgr& b = *SlgBuffMgr::Instance();
    return ClassBonusOf({b.AIR_ATK_ADD(), b.AIR_DEF_ADD(), b.AIR_PEN_ADD(), b.AIR_HP_ADD()},
                        {b.SPEC_AIR_ATK_ADD(), b.SPEC_AIR_DEF_ADD(), b.SPEC_AIR_PEN_ADD(), b.SPEC_AIR_HP_ADD()},
                        heroBuff, kAirHeroEffect);
}

UISlgGoOutModel::Attributes UISlgGoOutModel::GetGoOutAttribute() const {
    const std::vector<std::shared_ptr<HeroData>> heroes = SelectedHeroes();
    const auto heroBuff = SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE(heroes);
    const SlgBuffMgr& b = *SlgBuffMgr::Instance();
    Attributes out;
    using A = GoOutAttributeType;
    out[A::GoOutSoldierCnt] = std::to_string(GoOutSoldierCnt());
    // Shows the limit as last calculated; nothing is recomputed here.
    out[A::GoOutSoldierCntLimit] = std::to_string(_goOutNumberLimit);
    out[A::FightNumber] = std::to_string(GoOutSolderFighting());
    out[A::MassLimit] = std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().GetBuildingAttribute(9));
    out[A::SampleYou] = ToPercent(b.COLLECT_YOU_SPEED_Value());
    out[A::SampleLi] = ToPercent(b.COLLECT_LI_SPEED_Value());
    const std::array<std::pair<A, ClassBonus>, 3> classes = {{{A::SoldierAttack, GetInfaInfo(heroBuff)},
                                                              {A::TankAttack, GetTankInfo(heroBuff)},
                                                              {A::AirAttack, GetAirInfo(heroBuff)}}};
    // Each class starts at its attack entry and the other three stats are reached by adding 1 to
    // 3, so the enum has to keep attack, defence, penetration and hit points next to each other in
    // the order ClassBonusOf fills them.
    for (const auto& [first, values] : classes) {
        for (size_t i = 0; i < values.size(); ++i) {
            out[static_cast<A>(static_cast<int32_t>(first) + static_cast<int32_t>(i))] = ToPercent(values[i]);
        }
    }
    return out;
}

std::string UISlgGoOutModel::ToPercent(int32_t value) {
    // The value is in hundredths of a percent: 1250 gives "12.5%", 1205 gives "12.05%" and 1200
    // gives "12%". Trailing zeros are left out.
    const double shown = static_cast<float>(value) / 100.0F;
    const auto cents = static_cast<int64_t>(std::nearbyint(shown * 100.0));  // ties to even
    const int64_t whole = cents / 100;
    const int64_t rest = std::llabs(cents % 100);
    // Integer division turns -50 / 100 into a plain 0, so the sign is added by hand for values
    // between -1 and 0: -50 becomes "-0.5%". Below that, to_string writes the sign itself.
    std::string text = (cents < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) {
            text += static_cast<char>('0' + rest % 10);
        }
    }
    return text + "%";
}

UISlgGoOutModel::HeroSlots UISlgGoOutModel::GetSelectHeroData() const {
    HeroSlots out;
    for (const auto& [slot, id] : _selectHeroIds) {
        // Builds new wrappers around the ids on every call, so changing a returned slot leaves the
        // model's selection as it was.
        out.InsertOrAssign(slot, std::make_shared<UIHeroBagItemData>(id, true));
    }
    return out;
}

UISlgGoOutModel::EquipSlots UISlgGoOutModel::GetEquipHero() const {
    EquipSlots out;
    for (const auto& [slot, id] : _selectHeroIds) {
        auto hero = std::make_shared<BagSelectHeroData>();
        hero->bagData = std::make_shared<UIHeroBagItemData>(id, true);
        out.InsertOrAssign(slot, std::move(hero));
    }
    return out;
}

std::vector<std::shared_ptr<HeroData>> UISlgGoOutModel::SelectedHeroes() const {
    std::vector<std::shared_ptr<HeroData>> heroes;
    // Ids for which no hero data is found are skipped, so the result can be shorter than the
    // number of filled slots and its positions are not slot numbers.
    for (const auto& [slot, hero] : GetSelectHeroData()) {
        if (auto data = hero->GetHeroData()) {
            heroes.push_back(std::move(data));
        }
    }
    return heroes;
}

UISlgGoOutModel::HeroChoices UISlgGoOutModel::GetUseHeroList(int32_t selectIndex) const {
    return ConvertSelectData(HeroMgr::Instance()->GetBagHero(), selectIndex);
}

std::vector<int32_t> UISlgGoOutModel::EquipHeroType() const {
    std::vector<int32_t> types;
    for (const auto& [slot, id] : _selectHeroIds) {
        const auto hero = HeroMgr::Instance()->GetHeroData(id);
        // Heroes without world-map data have no type to block and are left out.
        if (hero && hero->GetHeroSlgData()) {
            types.push_back(hero->SlgHeroType());
        }
    }
    return types;
}

int32_t UISlgGoOutModel::SelectHeroType(int32_t selectEquipIndex) const {
    const int64_t* id = _selectHeroIds.Find(selectEquipIndex);
    if (!id) {
        // An empty slot gives -1, which keeps it apart from the 0 returned for an id whose hero is
        // not found.
        return -1;
    }
    const auto hero = HeroMgr::Instance()->GetHeroData(*id);
    return hero ? hero->SlgHeroType() : 0;
}

bool UISlgGoOutModel::DispatchReady(int64_t heroServerId) const {
    for (const auto& [slot, id] : _selectHeroIds) {
        if (id == heroServerId) {
            return true;
        }
    }
    return false;
}

bool UISlgGoOutModel::SortHeroQuality(const std::shared_ptr<BagSelectHeroData>& x,
                                      const std::shared_ptr<BagSelectHeroData>& y) {
    // Nothing is checked for null here: the entries must have passed the filter in
    // ConvertSelectData. Lower types come first, and within a type the higher quality, so a type 1
    // hero of quality 3 stands before a type 2 hero of quality 5.
    const auto hx = x->bagData->GetHeroData();
    const auto hy = y->bagData->GetHeroData();
    const int32_t tx = hx->SlgHeroType();
    const int32_t ty = hy->SlgHeroType();
    if (tx != ty) {
        return tx < ty;
    }
    return hx->Quality() > hy->Quality();
}

UISlgGoOutModel::HeroChoices UISlgGoOutModel::ConvertSelectData(
    const std::vector<std::shared_ptr<UIHeroBagItemData>>& list, int32_t selectIndex) const {
    HeroChoices out;
    if (list.empty()) {
        return out;
    }
    SlgMapTileMgr* tiles = SlgMapTileMgr::Instance();
    // Stays all zero while no heroes are locked, so the check below then matches no hero with a
    // non-zero id.
    std::array<int64_t, 3> locked{};
    if (tiles->MIsLockHero()) {
        locked = tiles->MBaseDefenseHeroIDList();
    }
    // A march takes one hero per type, so the types already in the slots are closed to new
    // choices.
    std::vector<int32_t> taken = EquipHeroType();
    // The slot's own hero may be replaced by one of its type.
    if (const auto own = std::find(taken.begin(), taken.end(), SelectHeroType(selectIndex)); own != taken.end()) {
        // Removes a single occurrence, so a type that another slot holds as well stays closed.
        taken.erase(own);
    }
    for (const auto& entry : list) {
        if (!entry) {
            continue;
        }
        const auto hero = entry->GetHeroData();
        // Passes only heroes that have world-map data, are unlocked for it and belong to no team
        // (team id 0). The sort below relies on the data being present.
        if (!hero || !hero->GetHeroSlgData() || !hero->IsUnlockSlg() || hero->TeamId() != 0) {
            continue;
        }
        if (std::find(locked.begin(), locked.end(), entry->id) != locked.end()) {
            continue;
        }
        if (std::find(taken.begin(), taken.end(), hero->SlgHeroType()) != taken.end()) {
            continue;
        }
        auto choice = std::make_shared<BagSelectHeroData>();
        choice->bagData = std::make_shared<UIHeroBagItemData>(entry->id, true);
        choice->select = false;
        // Heroes of the other slots have been dropped by their type, so the flag marks the hero
        // that sits in this slot now.
        choice->dispatched = DispatchReady(entry->id);
        out.push_back(std::move(choice));
    }
    if (out.size() > 1) {
        // The sort is stable, so heroes equal in type and quality keep their bag order and the
        // automatic choice is repeatable.
        std::stable_sort(out.begin(), out.end(), &UISlgGoOutModel::SortHeroQuality);
    }
    return out;
}

bool UISlgGoOutModel::CheckCanUsePercent() {
    // More than a query: unless isSuoHero is set, it picks the heroes again and renews the limit,
    // so that the percentages are measured against the limit a refill would use. Listeners are not
    // told.
    if (_original && !_original->isSuoHero) {
        AutoSelectHero();
        CalculateGoOutCntLimit();
    }
    const auto& table = SlgGoOutPercentSettingModel::Instance().UnitPercent();
    // Without a stored table there is nothing to fall short of, so the answer is yes.
    if (!table) {
        return true;
    }
    for (const auto& [type, percent] : *table) {
        // With a limit of 1000, 25 percent asks for 250 soldiers of the class; owning exactly 250
        // is enough, 249 is not.
        const float wanted = static_cast<float>(percent) / 100.0F * static_cast<float>(_goOutNumberLimit);
        if (wanted > static_cast<float>(SlgUnitMgr::Instance()->GetUnitCountByUnitType(static_cast<int32_t>(type)))) {
            return false;
        }
    }
    return true;
}

// ---- commands

void UISlgGoOutModel::Initialize() {
    _selectSoldiers.clear();
    _selectHeroIds.clear();
    // Gives the limit without heroes. A stored march request is kept, and its own cap still
    // applies.
    CalculateGoOutCntLimit();
}

void UISlgGoOutModel::SetMarchData(std::shared_ptr<SlgReqMarchData> marchData) {
    // The request is shared with the caller, not copied, and GetMarchData later writes into it.
    // The limit follows because the request can carry a cap of its own.
    _original = std::move(marchData);
    CalculateGoOutCntLimit();
}

void UISlgGoOutModel::SetResourceInfo(const ResourceInfo& resourceInfo) { _resourceInfo = resourceInfo; }

void UISlgGoOutModel::SetPercentSettingData(UISlgGoOutPercentSettingData* percentSettingData) {
    // Held as a plain pointer without ownership, so the object must outlive its use in the percent
    // fill. Null is allowed and counts as 0 percent for every class.
    _percentSettingData = percentSettingData;
}

int64_t UISlgGoOutModel::CalculateGoOutCntLimit() {
    int32_t limit = SlgBuffMgr::Instance()->ActualSoldierCntLimit(SelectedHeroes());
    // A soldierMaxNum below 1 means the request sets no cap. With a cap of 800 and 1000 allowed by
    // heroes and buffs, the limit is 800.
    if (_original && _original->soldierMaxNum >= 1) {
        limit = std::min(_original->soldierMaxNum, limit);
    }
    _goOutNumberLimit = limit;
    return limit;
}

// Sets the count of a kind, where AddSoliderToSelectList_ adds to it. The number is taken as
// given, without comparing it to the limit or the owned units, so that is up to the caller.
void UISlgGoOutModel::SyncGoOutSoldierCnt(int32_t type, int32_t number) {
    const auto it = std::find_if(_selectSoldiers.begin(), _selectSoldiers.end(),
                                 [type](const std::shared_ptr<Soldier>& s) { return s->type == type; });
    if (it != _selectSoldiers.end()) {
        (*it)->number = number;
        // A kind without soldiers leaves the list instead of staying with a zero count.
        if (number < 1) {
            _selectSoldiers.erase(it);
        }
    } else {
        if (number < 1) {
            // Nothing changed, so nobody is notified.
            return;
        }
        auto soldier = std::make_shared<Soldier>();
        soldier->type = type;
        soldier->number = number;
        _selectSoldiers.push_back(std::move(soldier));
    }
    dataChanged.Invoke();
    CEventManager::FireEvent(EventSender(this), CEvent::GoOutInfoChangeFinish{});
}

std::shared_ptr<SlgReqMarchData> UISlgGoOutModel::GetMarchData() {
    if (!_original) {
        return nullptr;
    }
    // Copies the pointers, not the soldiers: a count changed later through the model shows in the
    // returned request too, until the selection is rebuilt.
    _original->soldier = _selectSoldiers;
    // Cleared first, since the same request is filled on every call. Empty slots leave no gap, so
    // a position in hero_ids is not a slot number.
    _original->hero_ids.clear();
    for (const auto& [slot, id] : _selectHeroIds) {
        _original->hero_ids.push_back(id);
    }
    return _original;
}

void UISlgGoOutModel::AutoSelectHero() {
    _selectHeroIds.clear();
    // The slots are filled in turn, and each pick closes its type for the next one. With two type
    // 1 heroes of quality 5 and 3 and one of type 2, slot 0 gets the type 1 hero of quality 5,
    // slot 1 the type 2 hero, and slot 2 stays empty.
    for (int32_t slot = 0; slot < 3; ++slot) {
        const HeroChoices choices = GetUseHeroList(slot);
        if (!choices.empty()) {
            _selectHeroIds[slot] = choices.front()->bagData->id;
        }
    }
}

// ---- owned kinds

UISlgGoOutModel::UnitList UISlgGoOutModel::GetUnitData_() const {
    // The entries are copies, so the fills can count Number down without touching the units the
    // manager holds.
    UnitList units;
    for (const auto& unit : SlgUnitMgr::Instance()->GetUnitDataList()) {
        if (unit) {
            units.emplace_back(unit->Type(), unit->Level(), static_cast<ESlgUnitType>(unit->UnitType()),
                               unit->Number());
        }
    }
    return units;
}

UISlgGoOutModel::UnitList UISlgGoOutModel::GetUnitDataByLevel_(int32_t level) const {
    UnitList units = GetUnitData_();
    std::erase_if(units, [level](const SlgGoOutUnit& u) { return u.Level != level; });
    return units;
}

UISlgGoOutModel::UnitList UISlgGoOutModel::GetUnitDataByType_(int32_t unitType) const {
    UnitList units = GetUnitData_();
    std::erase_if(units, [unitType](const SlgGoOutUnit& u) { return static_cast<int32_t>(u.UnitType) != unitType; });
    return units;
}

bool UISlgGoOutModel::SortSoldierList(const SlgGoOutUnit& x, const SlgGoOutUnit& y) {
    // Higher levels come first, then lower type ids. The average fill walks this order from the
    // back and the percent fill from the front, so the first begins with the lowest level and the
    // second with the highest.
    if (x.Level != y.Level) {
        return x.Level > y.Level;
    }
    return x.Type < y.Type;
}

void UISlgGoOutModel::AddSoliderToSelectList_(int32_t type, int32_t number) {
    // The fills take from the same kind over several rounds, so the amounts are merged into one
    // entry per type; GetSoldierCntByType reads only the first match.
    for (const auto& s : _selectSoldiers) {
        if (s->type == type) {
            s->number += number;
            return;
        }
    }
    auto soldier = std::make_shared<Soldier>();
    soldier->type = type;
    soldier->number = number;
    _selectSoldiers.push_back(std::move(soldier));
}

// ---- the fills

void UISlgGoOutModel::SelectSoliderByType_() {
    switch (_currentFormationType) {
        case SlgGoOutFormationType::Percent:
            PercentSelectSoldier();
            return;
        case SlgGoOutFormationType::Average:
            AverageSelectSoldier();
            return;
        case SlgGoOutFormationType::Auto:
            // A resource id above 0 means the march goes for a resource, where the load needed
            // bounds the soldiers as well as the limit does.
            if (_resourceInfo.Id > 0) {
                AutoSelectSoliderByCapLimit_();
            } else {
                AutoSelectSolderByNumberLimit_();
            }
            return;
    }
}

void UISlgGoOutModel::AutoSelectSolderByNumberLimit_() {
    _selectSoldiers.clear();
    int32_t remaining = _goOutNumberLimit;
    const int32_t top = SlgUnitMgr::Instance()->MaxSoldierLevel(static_cast<int32_t>(ESlgUnitType::Soldier));
    // Higher levels are used up first; a lower level gets only what is still open.
    for (int32_t level = top; level >= 1 && remaining >= 1; --level) {
        UnitList units = GetUnitDataByLevel_(level);
        while (remaining >= 1 && !units.empty()) {
            // With 100 open and kinds of 10, 50 and 100, the share is 34. From the back they give
            // 34, 34 and 10, which leaves 22; the emptied kind drops out, and the next round takes
            // 11 from each of the other two, ending at 10, 45 and 45.
            const int32_t share =
                CeilShare(static_cast<float>(remaining) / static_cast<float>(units.size()), remaining);
            for (size_t i = units.size(); i-- > 0;) {
                SlgGoOutUnit& unit = units[i];
                // Rounded-up shares can add up to more than is open, so the remainder caps each
                // take as well.
                const int32_t take = std::min({share, unit.Number, remaining});
                if (take > 0) {
                    AddSoliderToSelectList_(unit.Type, take);
                    unit.Number -= take;
                    remaining -= take;
                }
                // A kind without soldiers left leaves the round (one owning none at all too, so rounds end).
                DropWhenEmpty(units, i);
                if (remaining < 1) {
                    break;
                }
            }
        }
    }
}

void UISlgGoOutModel::AutoSelectSoliderByCapLimit_() {
    _selectSoldiers.clear();
    const auto normal = JCNormal::Instance();
    const int32_t resType = _resourceInfo.GetResType();
    const std::vector<int32_t>* weights = normal ? &normal->normal.slgResourceWeight : nullptr;
    // Resource types count from 1 while the weights are indexed from 0, so type 1 reads the first
    // weight and a type equal to the size is still valid.
    if (!weights || resType < 1 || static_cast<size_t>(resType) > weights->size()) {
        eng::Logger::Write(eng::LogType::Warning, "UISlgGoOutModel: no load weight for resource type " +
                                                      std::to_string(resType) + ": the march is filled by number");
        AutoSelectSolderByNumberLimit_();
        return;
    }
    // The product may pass the 32-bit range.
    int64_t load = int64_t{_resourceInfo.Cap} * (*weights)[static_cast<size_t>(resType - 1)];
    int32_t remaining = _goOutNumberLimit;
    const int32_t top = SlgUnitMgr::Instance()->MaxSoldierLevel(static_cast<int32_t>(ESlgUnitType::Soldier));
    for (int32_t level = top; level >= 1; --level) {
        UnitList units = GetUnitDataByLevel_(level);
        while (load >= 1 && remaining >= 1 && !units.empty()) {
            const auto n = static_cast<float>(units.size());
            const auto firstRow = RowOf(units.front().Type);
            const int32_t cap0 = firstRow ? firstRow->capactiy : 0;
            int32_t share = CeilShare(static_cast<float>(remaining) / n, remaining);
            if (cap0 > 0) {
                // With a load of 1000, 100 soldiers open and two kinds whose first carries 20, the
                // number share is 50. The load needs 50 soldiers, or 25 per kind, and the smaller
                // share of 25 wins.
                share = CeilShare(std::ceil(static_cast<float>(load) / static_cast<float>(cap0)) / n, share);
            }
            // A first kind without capacity leaves the load term out of this round: the round shares by number
            // alone, so the fill ends instead of dividing by nothing.
            for (size_t i = units.size(); i-- > 0;) {
                SlgGoOutUnit& unit = units[i];
                const int32_t take = std::min({share, unit.Number, remaining});
                if (take > 0) {
                    AddSoliderToSelectList_(unit.Type, take);
                    unit.Number -= take;
                    remaining -= take;
                    const auto row = RowOf(unit.Type);
                    // Each kind is charged with its own capacity, although the share was estimated
                    // from the first one; the next round corrects the difference. The last take
                    // may push the load below zero, which ends the fill like zero does.
                    load -= int64_t{take} * (row ? row->capactiy : 0);
                }
                DropWhenEmpty(units, i);
                if (remaining < 1 || load < 1) {
                    break;
                }
            }
        }
        // Ends the search through lower levels once the load is covered or the limit reached.
        if (load < 1 || remaining < 1) {
            return;
        }
    }
}

void UISlgGoOutModel::AverageSelectSoldier() {
    _selectSoldiers.clear();
    UnitList units = GetUnitData_();
    int64_t total = 0;
    for (const auto& u : units) {
        total += u.Number;
    }
    if (units.size() > 1) {
        std::stable_sort(units.begin(), units.end(), &UISlgGoOutModel::SortSoldierList);
    }
    const int32_t free = SLGMainMgr::Instance()->GetMarchQueueFreeNum();
    const int32_t limit = _goOutNumberLimit;
    // When everything owned fits into the free marches, each march gets an equal part of every
    // kind: 10 soldiers over 3 queues give 3, and the odd one stays home. The product is 64-bit to
    // avoid overflow.
    if (total <= int64_t{free} * limit) {
        for (size_t i = units.size(); i-- > 0;) {
            // No free queue (or a negative count) gives nothing rather than a division by it.
            AddSoliderToSelectList_(units[i].Type, free > 0 ? units[i].Number / free : 0);
        }
        return;
    }
    int64_t remaining = limit;
    for (size_t i = units.size(); i-- > 0;) {
        SlgGoOutUnit& unit = units[i];
        // Otherwise one march is filled to the limit, each kind in proportion to its part of all
        // soldiers. With a limit of 100 and three kinds of 150, each gives 33 and 1 place stays
        // open.
        const float part = static_cast<float>(unit.Number) / static_cast<float>(total);
        const double scaled = static_cast<double>(limit) * static_cast<double>(part);
        const int32_t share = std::min(unit.Number, static_cast<int32_t>(std::trunc(scaled)));
        AddSoliderToSelectList_(unit.Type, share);
        unit.Number -= share;
        remaining -= share;
        DropWhenEmpty(units, i);
        if (remaining <= 0) {
            return;
        }
    }
    // Places lost to truncation are handed out one soldier at a time, lowest level first, until
    // the march is full or no kind has soldiers left.
    while (remaining > 0 && !units.empty()) {
        for (size_t i = units.size(); i-- > 0;) {
            AddSoliderToSelectList_(units[i].Type, 1);
            units[i].Number -= 1;
            DropWhenEmpty(units, i);
            if (--remaining <= 0) {
                return;
            }
        }
    }
}

void UISlgGoOutModel::PercentSelectSoldier() {
    // Cleared once here, because the three calls below each append their class to the same list.
    _selectSoldiers.clear();
    AutoPercentSelectSoldierByType(ESlgUnitType::Soldier);
    AutoPercentSelectSoldierByType(ESlgUnitType::Tank);
    AutoPercentSelectSoldierByType(ESlgUnitType::AirPlane);
}

void UISlgGoOutModel::AutoPercentSelectSoldierByType(ESlgUnitType unitType) {
    const int32_t percent = _percentSettingData ? _percentSettingData->GetUnitPercent(unitType) : 0;
    const float wanted = static_cast<float>(percent) / 100.0F * static_cast<float>(_goOutNumberLimit);
    // Clamped before the cast, since converting a float outside the int range is undefined.
    // Fractions are cut, so the three classes together may stay slightly below the limit.
    int32_t quota = static_cast<int32_t>(std::clamp(std::trunc(wanted), -2.0e9F, 2.0e9F));
    UnitList units = GetUnitDataByType_(static_cast<int32_t>(unitType));
    if (units.size() > 1) {
        std::stable_sort(units.begin(), units.end(), &UISlgGoOutModel::SortSoldierList);
    }
    // With a limit of 1000 and 50 percent the quota is 500: a level 3 kind of 300 goes in whole,
    // and a level 2 kind of 400 gives the remaining 200. A class that owns less than its quota
    // leaves the rest open; it is not passed on to the other classes.
    for (const SlgGoOutUnit& unit : units) {
        auto soldier = std::make_shared<Soldier>();
        soldier->type = unit.Type;
        if (quota - unit.Number >= 0) {
            soldier->number = unit.Number;
            quota -= unit.Number;
            _selectSoldiers.push_back(std::move(soldier));
        } else {
            soldier->number = quota;
            _selectSoldiers.push_back(std::move(soldier));
            return;
        }
    }
}

}  // namespace wendle
