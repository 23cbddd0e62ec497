// A piece of hero equipment: caps, costs, score, refund, suit state and display rows.
#include "heroes/equipment/HeroEquipData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/BagMgr.h"
#include "config/ConfigConst.h"
#include "config/JCManager.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHeroEquipAbility.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"

namespace wendle {

namespace {

// Callers widen to 64 bits before they add or multiply, so the value still holds the true result
// when it is clamped here: 3000000000 becomes 2147483647 instead of wrapping to a negative number.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// The colour digits of a quality; empty for a value outside the colour table.
std::string ColourOf(int64_t quality) {
    // The test runs on the 64-bit value before the cast, so a number outside 0 to 255 never
    // becomes a QualityType.
    if (quality < 0 || quality > 255) {
        return {};
    }
    const std::string* c = ConfigConst::QualityColor().Find(static_cast<QualityType>(quality));
    return c ? *c : std::string();
}

std::string White() { return ColourOf(static_cast<int64_t>(QualityType::White)); }

/// The list entry at `i`, or none past its end: a short list of the ability row reads nothing.
const int32_t* EntryAt(const std::vector<int32_t>& list, int32_t i) {
    // The result points into the caller's list, so it is good only while the row that owns the
    // list is alive and unchanged.
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

// The returned pointer addresses one row but shares ownership of the whole effect table. Display
// rows can therefore keep it without the row being freed under them.
std::shared_ptr<const JCEffectData> EffectRow(int32_t effectId) {
    const std::shared_ptr<JCEffect> effects = JCEffect::Instance();
    const JCEffectData* row = effects ? effects->GetEffectData(effectId) : nullptr;
    return row ? std::shared_ptr<const JCEffectData>(effects, row) : nullptr;
}

}  // namespace

// Either table may be null in the result. The methods that read `tables_` test the pointer first
// and fall back to 0, to white or to leaving that part out.
HeroEquipData::Tables HeroEquipData::Tables::FromRegistry() {
    JCManager& configs = *JCManager::Instance();
    return Tables{configs.GetConfig<JCNormal>(), configs.GetConfig<JCHeroEquipAbility>()};
}

HeroEquipData::HeroEquipData(int64_t id, std::shared_ptr<const JCHeroEquipBaseData> localCfg,
                             std::shared_ptr<CJsonHeroEquip> svrData)
    : HeroEquipData(id, std::move(localCfg), std::move(svrData), Tables::FromRegistry()) {}

HeroEquipData::HeroEquipData(int64_t id, std::shared_ptr<const JCHeroEquipBaseData> localCfg,
                             std::shared_ptr<CJsonHeroEquip> svrData, Tables tables)
    : ID(id), _localCfg(std::move(localCfg)), tables_(std::move(tables)) {
    // Runs in the body because the score computed inside needs `tables_`, which the initializer
    // list has set by then.
    SetServerData(std::move(svrData));
}

HeroEquipData::~HeroEquipData() = default;

// Drops only the cached suit; the next SuitData call looks it up again.
void HeroEquipData::Reset() { _suitData.reset(); }

// The record must be in place before SetEquipScore reads it. Clearing `rankData_` makes
// ShowEquipScore go back to the computed score when a plain record follows a ranking one.
void HeroEquipData::SetServerData(std::shared_ptr<CJsonHeroEquip> svrData) {
    Reset();
    _svrData = std::move(svrData);
    rankData_.reset();
    SetEquipScore();
}

void HeroEquipData::SetServerData(std::shared_ptr<CJsonHeroEquipRank> svrData) {
    // The explicit base pointer selects the other overload, and it is a copy so that `svrData` is
    // still set for the next line. That overload clears `rankData_`, so the assignment has to come
    // after it; both members then share one record.
    SetServerData(std::shared_ptr<CJsonHeroEquip>(svrData));
    rankData_ = std::move(svrData);
}

void HeroEquipData::SetEquipScore() {
    EquipScore = 0;
    // Without a primary map the score stays 0, even if the record has secondary attributes.
    if (!_svrData || !_svrData->pri_attr) {
        return;
    }
    // Summed in 64 bits and saturated once at the end, so many large attribute scores cannot
    // overflow on the way.
    int64_t score = 0;
    for (const auto* map : {_svrData->pri_attr.get(), _svrData->sec_attr.get()}) {
        if (!map) {
            // Only the secondary map can be null here, and it is the last one, so leaving the loop
            // skips nothing else.
            break;
        }
        for (const auto& [key, attr] : *map) {
            if (attr) {
                score += GetAttrScore(*attr);
            }
        }
    }
    EquipScore = Saturate(score);
}

// The ability row lists one score per tier, and the attribute picks its tier through
// GetScoreIndex. With scores 10, 20, 30, index 1 and level 3 the result is 20 * 3 = 60; an index
// outside the list gives 0.
int32_t HeroEquipData::GetAttrScore(const CJsonHeroEquipAttr& attr) const {
    const JCHeroEquipAbilityData* row = tables_.ability ? tables_.ability->GetAbilityCfg(attr.ability_id) : nullptr;
    if (!row) {
        return 0;
    }
    const int32_t* tierScore = EntryAt(row->score, attr.GetScoreIndex(row));
    // A server level and a config score that overflow 32 bits together saturate.
    return tierScore ? Saturate(int64_t{*tierScore} * attr.lev) : 0;
}

// ---- identity and caps

int32_t HeroEquipData::CfgID() const { return _localCfg ? _localCfg->id : 0; }
int32_t HeroEquipData::Part() const { return _localCfg ? _localCfg->part : 0; }
int32_t HeroEquipData::Quality() const { return _localCfg ? _localCfg->color : 0; }
int32_t HeroEquipData::Suit() const { return _localCfg ? _localCfg->suit : 0; }
int64_t HeroEquipData::HeroID() const { return _svrData ? _svrData->building_id : 0; }
int32_t HeroEquipData::Star() const { return _svrData ? _svrData->star : 1; }
int32_t HeroEquipData::Level() const { return _svrData ? _svrData->level : 1; }

int32_t HeroEquipData::StarupMaxTime() const { return tables_.normal ? tables_.normal->normal.equipStarupMaxTime : 0; }

// With 5 star-ups allowed per attribute and 4 secondary attributes the cap is 20. Without a record
// the cap is 0 while Star() is 1, so IsMaxStar holds and no star-up is offered.
int32_t HeroEquipData::MaxStar() const {
    if (!_svrData || !_svrData->sec_attr) {
        return 0;
    }
    return Saturate(int64_t{StarupMaxTime()} * static_cast<int64_t>(_svrData->sec_attr->size()));
}

// Without a config row the cap is 0, so a piece at level 0 or above counts as being at its
// maximum.
int32_t HeroEquipData::MaxLevel() const { return _localCfg ? static_cast<int32_t>(_localCfg->lv_cost.size()) : 0; }

bool HeroEquipData::IsCanLevelUp() const {
    if (IsMaxLevel()) {
        return false;
    }
    // 0 asks for the cost at the current level. The list holds one item at most, so checking its
    // front covers the whole price, and an empty list means there is no step to pay for.
    const std::vector<JCItemData> cost = GetLevelUpCost(0);
    return !cost.empty() && BagMgr::Instance()->CheckResEnough(&cost.front());
}

bool HeroEquipData::IsCanStarUp() const {
    if (IsMaxStar()) {
        return false;
    }
    // The current star is asked for with -1, not 0, because GetStarUpCost takes 0 as a real star.
    const std::vector<JCItemData> cost = GetStarUpCost(-1);
    return !cost.empty() && BagMgr::Instance()->CheckResEnough(&cost.front());
}

// ---- costs and refund

std::vector<JCItemData> HeroEquipData::GetLevelUpCost(int32_t level) const {
    if (level < 1) {
        level = Level();
    }
    // Level costs are keyed by the level being left: the step from 3 to 4 is entry 3.
    const JCHeroEquipLvData* row = _localCfg ? _localCfg->lv_cost.Find(level) : nullptr;
    return row ? std::vector<JCItemData>{row->cost} : std::vector<JCItemData>{};
}

std::vector<JCItemData> HeroEquipData::GetStarUpCost(int32_t star) const {
    if (star < 0) {
        star = Star();
    }
    // `star + 1` would overflow a signed integer here, which is undefined behaviour.
    if (star == std::numeric_limits<int32_t>::max()) {
        return {};
    }
    // Star costs are keyed by the star being reached, unlike level costs: the step from 3 to 4 is
    // entry 4.
    const JCHeroEquipStarData* row = _localCfg ? _localCfg->star_cost.Find(star + 1) : nullptr;
    return row ? std::vector<JCItemData>{row->cost} : std::vector<JCItemData>{};
}

// Collects the base return, then the star costs, then the level costs, merging as it goes. That
// order decides where each item first appears in the result. Without a record star and level both
// count as 1, which takes star entry 1 and no level entry.
std::vector<JCItemData> HeroEquipData::ResolveReward() const {
    std::vector<JCItemData> merged;
    const auto add = [&merged](const JCItemData& item) {
        // Kind and id together name an item: a resource and credits both carry id 0.
        for (JCItemData& known : merged) {
            if (known.type == item.type && known.id == item.id) {
                // The addition is cut to the room left below the 64-bit maximum. A negative known
                // number counts as 0 here, since subtracting it from the maximum would itself
                // overflow.
                const int64_t room = std::numeric_limits<int64_t>::max() - std::max<int64_t>(known.number, 0);
                known.number += std::min(item.number, room);
                return;
            }
        }
        // A clone is stored because later items add to its number, and the config row behind the
        // original is shared.
        merged.push_back(item.DeepClone());
    };
    const int32_t quality = Quality();
    if (tables_.normal) {
        const std::vector<JCItemData>& values = tables_.normal->normal.equipDismantleValues;
        // The quality is the index into the list, counted from 0; one outside the list adds no
        // base return.
        if (quality >= 0 && static_cast<size_t>(quality) < values.size()) {
            add(values[static_cast<size_t>(quality)]);
        }
    }
    // Only the map entries in range are taken, in ascending key order, so a huge star or level
    // from the server costs no long walk.
    if (_localCfg) {
        const int32_t star = Star();
        std::vector<std::pair<int32_t, const JCItemData*>> stars;
        for (const auto& [reached, row] : _localCfg->star_cost) {
            // Entries are keyed by the star reached, so the current star is included: a piece at
            // star 3 takes entries 1, 2 and 3.
            if (reached >= 1 && reached <= star) {
                stars.emplace_back(reached, &row.cost);
            }
        }
        const int32_t level = Level();
        std::vector<std::pair<int32_t, const JCItemData*>> levels;
        for (const auto& [from, row] : _localCfg->lv_cost) {
            // Entries are keyed by the level left, so the current level is excluded: a piece at
            // level 5 takes entries 1 to 4, as entry 5 pays for the step to 6.
            if (from >= 1 && from < level) {
                levels.emplace_back(from, &row.cost);
            }
        }
        for (auto* list : {&stars, &levels}) {
            std::sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [key, cost] : *list) {
                add(*cost);
            }
        }
    }
    return merged;
}

// ---- suit

bool HeroEquipData::IsHaveSuitSkill() const { return _localCfg && _localCfg->suit_skill > 0; }

std::shared_ptr<HeroEquipSuitData> HeroEquipData::SuitData() {
    // A null result is not remembered, so a suit the forge manager lacks is looked up again on
    // each call.
    if (!_suitData) {
        _suitData = HeroEquipForgeMgr::Instance()->GetSuitCfg(Suit());
    }
    return _suitData;
}

int32_t HeroEquipData::SuitWearCount() const {
    // A worn piece without a suit skill gives 0 as well, without asking the equipment manager.
    if (!IsWear() || !IsHaveSuitSkill()) {
        return 0;
    }
    return HeroEquipMgr::Instance()->GetHeroWearCount(HeroID(), Suit());
}

bool HeroEquipData::SuitActive() const {
    // The count must equal PartCount exactly, so a partly worn suit is not active.
    return IsHaveSuitSkill() && IsWear() && SuitWearCount() == HeroEquipForgeMgr::PartCount;
}

std::string HeroEquipData::SuitStateInfo() const {
    return IsHaveSuitSkill() && !IsWear() ? Localization::GetText("hero_equip_text_81") : std::string();
}

std::string HeroEquipData::SuitName() {
    const auto suit = SuitData();
    return suit ? suit->Name() : std::string();
}

std::string HeroEquipData::SuitTypeName() { return SuitName(); }

// ---- texts

int32_t HeroEquipData::ShowEquipScore() const { return rankData_ ? rankData_->score : EquipScore; }

std::string HeroEquipData::Name() const {
    // Without a config row the name is shown in green as the plain text "null".
    const std::string colour = ColourOf(_localCfg ? Quality() : static_cast<int64_t>(QualityType::Green));
    return "<color=#" + colour + ">" + NameWithOutColor() + "</color>";
}

std::string HeroEquipData::NameWithOutColor() const {
    return _localCfg ? Localization::GetText("hero_equip_" + std::to_string(CfgID()) + "_name") : "null";
}

std::string HeroEquipData::Icon() const { return _localCfg ? _localCfg->icon() : std::string(); }

// ---- attributes

std::shared_ptr<CJsonHeroEquipAttr> HeroEquipData::GetExAttrData(int32_t key) const {
    // A missing record, a missing map and a missing key all give null. An attribute that is found
    // is the record's own object, shared and not copied.
    if (!_svrData || !_svrData->sec_attr) {
        return nullptr;
    }
    const auto* attr = _svrData->sec_attr->Find(key);
    return attr ? *attr : nullptr;
}

std::vector<HeroEquipAttrData> HeroEquipData::BaseAttrText() const {
    return InitAttrText(_svrData ? _svrData->pri_attr.get() : nullptr);
}

std::vector<HeroEquipAttrData> HeroEquipData::UpAttrText() const {
    return InitAttrText(_svrData ? _svrData->sec_attr.get() : nullptr);
}

// Attributes that are null or have no effect row are left out, so each row returned has a non-null
// `effectCfg`; the sort below dereferences it unchecked.
std::vector<HeroEquipAttrData> HeroEquipData::InitAttrText(const AttrMap* attrData) const {
    std::vector<HeroEquipAttrData> rows;
    if (!attrData) {
        return rows;
    }
    for (const auto& [key, attr] : *attrData) {
        if (!attr) {
            continue;
        }
        std::shared_ptr<const JCEffectData> effect = EffectRow(attr->ability);
        if (!effect) {
            continue;
        }
        std::string colour = White();
        if (const JCHeroEquipAbilityData* row =
                tables_.ability ? tables_.ability->GetAbilityCfg(attr->ability_id) : nullptr) {
            // The colour list is indexed by the same tier as the score list. White stays when the
            // ability row is missing or its list is too short.
            const int32_t* quality = EntryAt(row->color, attr->GetScoreIndex(row));
            colour = quality ? ColourOf(*quality) : colour;
        }
        HeroEquipAttrData out;
        out.name = "<color=#" + colour + ">" + Localization::GetText(effect->DesShort()) + "</color>";
        out.value = attr->value;
        const std::string value = Util::GetBuffValue(*effect, static_cast<float>(attr->value), true);
        // A preview shows the range the attribute can roll, both ends formatted alike and joined
        // by a hyphen; other pieces show the value alone.
        out.valueStr =
            IsPreviewData ? value + "-" + Util::GetBuffValue(*effect, static_cast<float>(attr->maxvalue), true) : value;
        out.attrData = attr;
        out.effectCfg = std::move(effect);
        rows.push_back(std::move(out));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const HeroEquipAttrData& a, const HeroEquipAttrData& b) {
        return a.effectCfg->id < b.effectCfg->id;
    });
    return rows;
}

eng::OrderedMap<int32_t, HeroEquipAttrData> HeroEquipData::GetAllAttr() const {
    eng::OrderedMap<int32_t, HeroEquipAttrData> attrDatas;
    if (_svrData) {
        InitAttr(_svrData->pri_attr.get(), attrDatas);
        InitAttr(_svrData->sec_attr.get(), attrDatas);
    }
    return attrDatas;
}

// Adds one map into `attrDatas`, with one row per effect. A primary value of 500 and a secondary
// value of 300 with the same effect id end as a single row of 800, which keeps the name and effect
// row of the first one met.
void HeroEquipData::InitAttr(const AttrMap* attrData, eng::OrderedMap<int32_t, HeroEquipAttrData>& attrDatas) const {
    if (!attrData) {
        return;
    }
    for (const auto& [key, attr] : *attrData) {
        if (!attr) {
            continue;
        }
        std::shared_ptr<const JCEffectData> effect = EffectRow(attr->ability);
        if (!effect) {
            continue;
        }
        if (HeroEquipAttrData* known = attrDatas.Find(effect->id)) {
            known->value = Saturate(int64_t{known->value} + attr->value);
            continue;
        }
        HeroEquipAttrData row;
        row.name = Localization::GetText(effect->DesShort());
        row.value = attr->value;
        // The id is read before `effect` is moved out on the next line, and it then serves as the
        // map key.
        row.order = effect->id;
        row.effectCfg = std::move(effect);
        attrDatas.InsertOrAssign(row.order, std::move(row));
    }
}

}  // namespace wendle
