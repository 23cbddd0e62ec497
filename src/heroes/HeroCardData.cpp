// The hero-card model: ability values and texts, icons and groups, the next-level preview, the
// exchange targets and costs, and dismantling.
#include "heroes/HeroCardData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/items/CItemData.h"
#include "config/JCManager.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "foundation/design/LocalizationBridge.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/Util.h"
#include "util/text/CompositeFormat.h"
#include "util/text/LocalizedFormat.h"

namespace wendle {

namespace {

/// Entry `index` of a list kept by `owner`, or null outside the list.
template <class Owner>
std::shared_ptr<const JCItemData> EntryAt(const std::shared_ptr<Owner>& owner, const std::vector<JCItemData>* list,
                                          int64_t index) {
    // The index is signed because callers pass level minus one: level 0 gives -1, which is
    // rejected here instead of wrapping to a huge position. A null list, as from a failed lookup,
    // is covered too.
    if (!list || index < 0 || index >= static_cast<int64_t>(list->size())) {
        return nullptr;
    }
    // This aliasing pointer refers to the entry but shares ownership of the whole row, so the
    // entry stays valid while the caller holds it and nothing is copied.
    return std::shared_ptr<const JCItemData>(owner, &(*list)[static_cast<size_t>(index)]);
}

}  // namespace

HeroCardData::HeroCardData(int64_t id, std::shared_ptr<const JCHeroCardData> locCfg,
                           std::shared_ptr<CJsonHeroesCard> svrData)
    : _id(id), _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {
    InitBuffCfg();
}

HeroCardData::HeroCardData(int64_t id, std::shared_ptr<const JCHeroCardData> locCfg,
                           std::shared_ptr<CJsonHeroesCard> svrData,
                           const std::shared_ptr<JCHeroCardAbility>& abilities)
    : _id(id), _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {
    InitBuffCfg(abilities);
}

HeroCardData::HeroCardData(std::shared_ptr<const JCHeroCardData> locCfg, std::shared_ptr<CJsonHeroesCard> svrData,
                           bool isNextLevel)
    : _locCfg(std::move(locCfg)), _svrData(std::move(svrData)), _isNextLevel(isNextLevel) {
    InitBuffCfg();
}

HeroCardData::HeroCardData(const CItemData& itemData) {
    auto record = std::make_shared<CJsonHeroesCard>();
    record->type = itemData.ID;
    record->quality = itemData.Quality();
    record->level = itemData.Level;
    record->count = itemData.Number;
    // The lookup reads record->type, so it must come before the move below, which leaves record
    // null. InitBuffCfg comes last because it needs _locCfg.
    _locCfg = HeroMgr::Instance()->GetHeroWeaponConfig(record->type);
    _svrData = std::move(record);
    InitBuffCfg();
}

HeroCardData::HeroCardData() = default;
HeroCardData::~HeroCardData() = default;

void HeroCardData::InitBuffCfg() { InitBuffCfg(JCManager::Instance()->GetConfig<JCHeroCardAbility>()); }

void HeroCardData::InitBuffCfg(const std::shared_ptr<JCHeroCardAbility>& table) {
    // Clearing first makes a repeated load replace the rows instead of adding to them. Without a
    // card row or table the list stays empty, so Desc gives no lines and MaxLevel gives 0.
    _locBuffCfg.clear();
    if (!_locCfg || !table) {
        return;
    }
    for (const JCHeroCardAbilityData* row : table->GetBuffCfg(_locCfg->abilityid)) {
        _locBuffCfg.emplace_back(table, row);  // the rows live in the table, which the pointer keeps
    }
}

// Quality, level and count are read from the record on demand, so the new values show at once. The
// ability rows depend only on the card's row and need no reload.
void HeroCardData::SetServerData(std::shared_ptr<CJsonHeroesCard> svrData) { _svrData = std::move(svrData); }

int32_t HeroCardData::CfgID() const { return _locCfg ? _locCfg->id : 0; }
int32_t HeroCardData::Quality() const { return _svrData ? _svrData->quality : 0; }

int32_t HeroCardData::Level() const {
    // The preview's extra level is added here and not written to the record, which the preview can
    // therefore share with the real card: a record at level 4 reads as 4 there and as 5 in the
    // preview.
    const int64_t level = (_svrData ? _svrData->level : 0) + (_isNextLevel ? 1 : 0);
    return static_cast<int32_t>(
        std::clamp<int64_t>(level, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t HeroCardData::Count() const { return _svrData ? _svrData->count : 0; }

std::string HeroCardData::Name() const {
    return LocalizationBridge::GetText("heroweaponname_" + std::to_string(CfgID()), false);
}

std::string HeroCardData::NameLv() const { return Name() + " Lv." + std::to_string(Level()); }

std::string HeroCardData::TargetDesc() const {
    return LocalizationBridge::GetText("heroweapontarget_" + std::to_string(CfgID()));
}

std::vector<std::string> HeroCardData::Desc() const {
    std::vector<std::string> lines;
    for (const auto& ability : _locBuffCfg) {
        // GetBuffValue supplies the already formatted number as the argument of the localized
        // line, so the percent sign comes from there.
        lines.push_back(text::GetText("heroweapondesc_" + std::to_string(ability->ability), GetBuffValue(*ability)));
    }
    return lines;
}

std::vector<std::string> HeroCardData::DescAll() const {
    std::vector<std::string> lines{LocalizationBridge::GetText("heroweapon_4") + TargetDesc()};
    // Desc returns a fresh vector that lives for the whole loop, so its strings can be moved out.
    for (std::string& line : Desc()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string HeroCardData::GetBuffValue(const JCHeroCardAbilityData& ability) const {
    if (!_svrData) {
        return {};
    }
    // A quality or level of 0 reads the first row and entry rather than one before it.
    float v = 0;
    // Rows go by quality and entries by level, both counted from 1: quality 3 at level 5 reads
    // rows[2], entry 4. Values past the end use the last row or entry, so a next-level preview of
    // a card at the top level shows the top value again.
    const auto& rows = ability.heroAdd;
    if (!rows.empty()) {
        const int64_t r =
            std::clamp<int64_t>(static_cast<int64_t>(Quality()) - 1, 0, static_cast<int64_t>(rows.size()) - 1);
        const auto& entries = rows[static_cast<size_t>(r)];
        if (!entries.empty()) {
            const int64_t c =
                std::clamp<int64_t>(static_cast<int64_t>(Level()) - 1, 0, static_cast<int64_t>(entries.size()) - 1);
            v = entries[static_cast<size_t>(c)];
        }
    }
    // G3 keeps three significant digits. For ability 12 a value of 0.125 is shown as "0.125"; for
    // other abilities it is taken as a fraction and becomes "12.5%".
    if (ability.ability == kPlainAbility) {
        return text::Format("{0:G3}", v);
    }
    return text::Format("{0:G3}%", v * 100.0F);
}

int32_t HeroCardData::Ability() const {
    return _locCfg && !_locCfg->abilityid.empty() ? _locCfg->abilityid.front() : 0;
}

// Without a row the card counts as one target in group 1; isLeft must keep answering true in that
// case to agree with Group.
int32_t HeroCardData::targetCount() const { return _locCfg ? static_cast<int32_t>(_locCfg->abilityid.size()) : 1; }
int32_t HeroCardData::Group() const { return _locCfg ? _locCfg->group : 1; }
bool HeroCardData::isLeft() const { return !_locCfg || _locCfg->group == 1; }
bool HeroCardData::isRight() const { return _locCfg && _locCfg->group == 2; }
bool HeroCardData::isAllRound() const { return _locCfg && _locCfg->group == 3; }
int64_t HeroCardData::WearHero() const { return _svrData ? _svrData->hero_client_id : 0; }

int64_t HeroCardData::FirstTarget() {
    // -1 marks a value not read yet. The answer is then kept, which is why this method and IsUnit
    // are not const.
    if (_firstTarget == -1) {
        _firstTarget = _locCfg ? _locCfg->soldiertype : 0;
    }
    return _firstTarget;
}

// Soldier types from 300 up count as units; 299 does not. The row is checked first, so a card
// without one is never a unit.
bool HeroCardData::IsUnit() { return _locCfg && FirstTarget() > 299; }

int32_t HeroCardData::MaxLevel() const {
    if (_locBuffCfg.empty() || _locBuffCfg.front()->heroAdd.empty()) {
        return 0;
    }
    // The first quality's list of the first ability stands for the whole card: ten entries there
    // mean a top level of 10, whatever the card's own quality is.
    return static_cast<int32_t>(_locBuffCfg.front()->heroAdd.front().size());
}

bool HeroCardData::IsCanUpgrade() const { return HeroMgr::Instance()->CheckCardUpgrade(ID()); }

std::string HeroCardData::Icon() const { return _locCfg ? _locCfg->icon() : std::string(); }
std::string HeroCardData::TypeBgIcon() const { return _locCfg ? _locCfg->backgroundicon() : std::string(); }

std::string HeroCardData::TypeIconOf(size_t index) const {
    // A card with a single ability icon has no index 1, so TypeIcon2 gives an empty name.
    if (!_locCfg || index >= _locCfg->abilityicon.size()) {
        return {};
    }
    // The zeros are fixed text, not padding: quality 3 with icon 2 gives "ccbpng_proptype_03_02".
    return "ccbpng_proptype_0" + std::to_string(Quality()) + "_0" + std::to_string(_locCfg->abilityicon[index]);
}

std::string HeroCardData::TypeIcon() const { return TypeIconOf(0); }
std::string HeroCardData::TypeIcon2() const { return TypeIconOf(1); }

std::shared_ptr<HeroCardData> HeroCardData::NextLevelData() {
    if (_nextLevelData) {
        // The same preview object is handed out again, so callers that kept it from an earlier
        // request see the new record too.
        _nextLevelData->SetServerData(_svrData);
    } else {
        _nextLevelData = std::make_shared<HeroCardData>(_locCfg, _svrData, true);
    }
    return _nextLevelData;
}

std::string HeroCardData::GiftTip() const {
    // The colour lookup receives the quality less one, so quality 1 asks for 0.
    return text::Format("{0}{1}-{2}-{3}X{4}", LocalizationBridge::GetText("wc_descriptin2"), Level(),
                        Util::QualityColorString(Quality() - 1), Name(), Count());
}

std::shared_ptr<const JCItemData> HeroCardData::GetItemDataCostExchangeByType(int32_t type) const {
    if (!_locCfg || (type != 1 && type != 2)) {
        return nullptr;
    }
    // Type 1 reads the random costs and type 2 the targeted ones. Quality picks the list and level
    // the entry: quality 4 at level 2 takes the second entry of list 4. A quality without a list,
    // or a level past its end, gives null.
    const auto& byQuality = type == 1 ? _locCfg->cardRandom : _locCfg->cardTarget;
    return EntryAt(_locCfg, byQuality.Find(Quality()), static_cast<int64_t>(Level()) - 1);
}

std::vector<std::shared_ptr<HeroCardData>> HeroCardData::GetHeroCardDataListToCardTarget() const {
    std::vector<std::shared_ptr<HeroCardData>> targets;
    if (!_locCfg) {
        return targets;
    }
    for (const auto& entry : _locCfg->convert) {
        if (entry.empty()) {
            continue;  // an entry names its card type first; an empty one names none
        }
        // Each target is built empty and filled by hand, with a record of its own. It takes over
        // this card's quality and level; only the type changes.
        auto card = std::make_shared<HeroCardData>();
        auto record = std::make_shared<CJsonHeroesCard>();
        record->type = entry.front();
        record->quality = Quality();
        record->level = Level();
        card->_locCfg = HeroMgr::Instance()->GetHeroWeaponConfig(record->type);
        card->_svrData = std::move(record);
        // Must follow the assignment of _locCfg, whose ability ids it loads.
        card->InitBuffCfg();
        targets.push_back(std::move(card));
    }
    return targets;
}

bool HeroCardData::IsCanExchange() const {
    // The list holds one cost per level, so its length is the highest level that can be exchanged:
    // five entries admit level 5 but not 6.
    const auto* levels = _locCfg ? _locCfg->cardTarget.Find(Quality()) : nullptr;
    return levels && Level() <= static_cast<int64_t>(levels->size());
}

// Only the quality is tested here; the level matters when GetHeroCardDataListToCardBreak picks the
// yield.
bool HeroCardData::IsCanBreak() const { return _locCfg && _locCfg->breakDown.Contains(Quality()); }

int32_t HeroCardData::CheckBreakByNomal() const {
    const auto normal = JCNormal::Instance();
    if (!normal) {
        return 1;
    }
    const auto& steps = normal->normal.heroCardDismantleValues;
    // Quality 1 reads the first step. A missing config or a quality outside the list falls back to
    // a step of 1.
    const int64_t i = static_cast<int64_t>(Quality()) - 1;
    if (i < 0 || i >= static_cast<int64_t>(steps.size())) {
        return 1;
    }
    return steps[static_cast<size_t>(i)];
}

std::shared_ptr<const JCItemData> HeroCardData::GetHeroCardDataListToCardBreak() const {
    if (!_locCfg) {
        return nullptr;
    }
    // Quality selects the list and level the entry, as for the exchange costs; null when either is
    // not in the row.
    return EntryAt(_locCfg, _locCfg->breakDown.Find(Quality()), static_cast<int64_t>(Level()) - 1);
}

}  // namespace wendle
