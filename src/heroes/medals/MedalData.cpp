// A medal's answers: levels, stars and score, costs and limits, abilities, world-map buffs and the
// description lines of the medal dialogs.
#include "heroes/medals/MedalData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/ConfigConst.h"
#include "config/JCManager.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableReads.h"
#include "config/tables/TalentData.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"

namespace wendle {

namespace {

// Turns a medal's table row and server record into levels, limits, costs, ability totals and
// dialog lines. The constructor collects the battle effects and world-map buffs the row names,
// then hands the record to SetServerData, which resets the old state, sets the buff values and
// builds the cached lines. LevelAttr and StarAttr share Lines, told apart by a Side. Levels and
// stars count from 1 while the value lists count from 0, so step - 1 is the current entry and step
// the next.
constexpr const char* kHintOpen = "<color=#12ff87>(+";
constexpr const char* kHintClose = ")</color>";

/// A target the description lines leave out: a group-wide target ending in 9999.
bool IsSkippedTarget(int32_t t) { return t >= 10001 && t % 10000 == 9999; }

/// The value of a per-step list at `i`: the last entry past the end, 0 below the start; cut toward
/// zero and held in 32 bits.
int32_t ValueAt(const std::vector<float>& values, int32_t i) {
    // A level or star of 0 arrives here as index -1 and so yields 0.
    if (i < 0 || values.empty()) {
        return 0;
    }
    // Past the end the last entry repeats: index 5 in a list of 3 reads entry 2.
    const float v = values[std::min(static_cast<size_t>(i), values.size() - 1)];
    // NaN passes through a clamp unchanged, and converting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(v)) {
        return 0;
    }
    // The clamp is done in double, which holds both int32_t limits exactly; a float would round
    // the upper one up to 2147483648, which no longer fits.
    return static_cast<int32_t>(std::clamp(std::trunc(static_cast<double>(v)),
                                           static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

int32_t IntOf(const std::string& text) {
    int32_t v = 0;
    return tables::TryInt(text, v) ? v : 0;
}

bool Holds(const std::vector<const JCItemData*>& cost) {
    // all_of is true for an empty list, so without this test a step that has no cost entry would
    // count as affordable.
    if (cost.empty()) {
        return false;
    }
    BagMgr& bag = *BagMgr::Instance();
    return std::all_of(cost.begin(), cost.end(), [&](const JCItemData* item) { return bag.CheckResEnough(item); });
}

std::shared_ptr<std::vector<JCItemData>> Copies(const std::vector<const JCItemData*>& cost) {
    auto out = std::make_shared<std::vector<JCItemData>>();
    for (const JCItemData* item : cost) {
        // The items are copied by value, so the caller's list doesn't point into the config table.
        // The pointers must not be null.
        out->push_back(*item);
    }
    return out;
}

/// The medal-level cap table and the base centre's level; no level without a base centre.
std::optional<int32_t> BaseCentreLevel() {
    const auto centre =
        BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_BASE_CENTER));
    if (!centre) {
        // An empty result keeps "no base centre" apart from a centre at level 0.
        return std::nullopt;
    }
    return centre->Level();
}

/// The level caps by base-centre level; null without the constants table.
const eng::OrderedMap<int32_t, int32_t>* LevelCaps() {
    const auto normal = JCManager::Instance()->GetConfig<JCNormal>();
    // The table object is held by the config manager for the run, so its member outlives the call.
    return normal ? &normal->normal.medallevelmax : nullptr;
}

}  // namespace

/// What tells the level lines from the star lines.
struct MedalData::Side {
    // The members are references, so a Side is only meant to live for the Lines call it is built
    // for. What it refers to belongs to the medal and its row.
    const std::shared_ptr<std::vector<int32_t>>& abilities;
    // Takes the ability's position in its list and the zero-based step.
    float (JCMedalData::*value)(int32_t, int32_t) const;
    bool atMax;
    const SlgBuffs& slg;
    const eng::OrderedMap<std::string, std::vector<float>>& slgValues;
};

MedalData::MedalData(int32_t id, std::shared_ptr<const JCMedalData> row, std::shared_ptr<CJsonMedal> record)
    : _id(id), _locCfg(std::move(row)) {
    if (_locCfg) {
        // Read without the checked look-up: an ability without an effect row is simply left out.
        const auto effects = JCManager::Instance()->GetConfig<JCEffect>();
        for (const auto* list : {_locCfg->Levelability.get(), _locCfg->Starability.get()}) {
            if (!list) {
                continue;
            }
            for (const int32_t ability : *list) {
                // An ability named by both the level and the star list needs its effect row only
                // once.
                if (_localBuff.contains(ability)) {
                    continue;
                }
                if (const JCEffectData* effect = effects ? effects->effect.Find(ability) : nullptr) {
                    // Shares ownership of the effect table, so the row stays valid as long as the
                    // medal holds it.
                    _localBuff.emplace(ability, std::shared_ptr<const JCEffectData>(effects, effect));
                }
            }
        }
        const auto fill = [](const eng::OrderedMap<std::string, std::vector<float>>& values, SlgBuffs& buffs) {
            for (const auto& [key, list] : values) {
                int32_t buffId = 0;
                // The keys are buff ids written as text. One that isn't a number is skipped, and
                // so is an id already present.
                if (!tables::TryInt(key, buffId) || buffs.Contains(buffId)) {
                    continue;
                }
                auto svr = std::make_shared<CJsonSlgBuff>();
                svr->buff_type = buffId;
                buffs.InsertOrAssign(buffId, SlgBuffData(buffId, std::move(svr)));
            }
        };
        fill(_locCfg->slglevelvalue, _slgLevelBuff);
        fill(_locCfg->slgstarvalue, _slgStarBuff);
    }
    // This must come last: it fills in the values of the buffs created above and builds lines from
    // the effects collected above.
    SetServerData(std::move(record));
}

int32_t MedalData::Level() const { return _svrData ? _svrData->level : 0; }

int32_t MedalData::Star() const { return _svrData ? _svrData->star : 0; }

int64_t MedalData::Score() {
    // One star weighs as much as 16 levels: level 3 with 2 stars scores 30000 + 320000 = 350000.
    // The factors are widened first so that the products are computed in 64 bits.
    _score = IsActive() ? static_cast<int64_t>(Level()) * 10000 + static_cast<int64_t>(Star()) * 160000 : 0;
    return _score;
}

std::string MedalData::Name() const {
    const int32_t color = _locCfg ? _locCfg->color : 1;
    const std::string* colour = ConfigConst::QualityColor().Find(static_cast<QualityType>(color));
    return "<color=#" + (colour ? *colour : std::string()) + ">" + (_locCfg ? _locCfg->Name() : std::string()) +
           "</color>";
}

std::string MedalData::NameLv() const { return IsActive() ? Name() + "Lv." + std::to_string(Level()) : Name(); }

std::string MedalData::Des() const { return _locCfg ? _locCfg->Des() : std::string(); }

std::string MedalData::Icon() const { return _locCfg ? _locCfg->Icon() : std::string(); }

// The row's colour counts from 1 and this result from 0; without a row it is -1.
int32_t MedalData::Quality() const { return (_locCfg ? _locCfg->color : 0) - 1; }

int32_t MedalData::MaxLevel() const {
    // Each entry of the first cost list pays for one step up from level 1, so 29 entries give a
    // top level of 30. Without costs the top is 1.
    return _locCfg && !_locCfg->levelcost.empty() ? static_cast<int32_t>(_locCfg->levelcost[0].size()) + 1 : 1;
}

// Counted like MaxLevel: 4 entries in the first star cost list allow 5 stars.
int32_t MedalData::MaxStar() const {
    return _locCfg && !_locCfg->starcost.empty() ? static_cast<int32_t>(_locCfg->starcost[0].size()) + 1 : 1;
}

bool MedalData::IsHeroMedal() const { return _locCfg && _locCfg->IsHeroMedal(); }

// IsHeroMedal is false without a row, which makes the dereference valid.
int32_t MedalData::HeroID() const { return IsHeroMedal() ? _locCfg->HeroID() : 0; }

std::string MedalData::SkillDesc() const {
    return IsHeroMedal() && _locCfg->extraData ? _locCfg->extraData->skilldes : std::string();
}

std::string MedalData::TypeIcon() const {
    return IsHeroMedal() ? "hero_medal_" + std::to_string(HeroID()) : std::string();
}

// The extra data stores its numbers as text; text that doesn't parse counts as 0.
int32_t MedalData::AttrGroup() const { return _locCfg && _locCfg->extraData ? IntOf(_locCfg->extraData->tagtype) : 0; }

bool MedalData::IsNotOpen() const { return _locCfg && _locCfg->extraData && _locCfg->extraData->close == "1"; }

int32_t MedalData::Order() const { return _locCfg && _locCfg->extraData ? IntOf(_locCfg->extraData->order) : 0; }

int32_t MedalData::TabType() const { return _locCfg ? _locCfg->tabType() : 2; }

int32_t MedalData::Effect() const { return _locCfg && _locCfg->extraData ? IntOf(_locCfg->extraData->effect) : 0; }

bool MedalData::IsCanUnlock() const {
    return !IsActive() && _locCfg && BagMgr::Instance()->CheckResEnough(&_locCfg->activecost);
}

bool MedalData::IsLevelUpLimit() const {
    // A medal at its top level isn't reported as limited, because a higher base centre wouldn't
    // help it.
    if (IsMaxLevel()) {
        return false;
    }
    const std::optional<int32_t> centre = BaseCentreLevel();
    // Without a base centre, or without a cap for its level, levelling counts as blocked.
    if (!centre) {
        return true;
    }
    const auto* caps = LevelCaps();
    const int32_t* cap = caps ? caps->Find(*centre) : nullptr;
    return !cap || Level() >= *cap;
}

int32_t MedalData::NextLimitLevel() const {
    if (!IsLevelUpLimit()) {
        return 0;
    }
    const auto* caps = LevelCaps();
    if (!caps) {
        return 0;
    }
    std::optional<int32_t> best;
    for (const auto& [centre, cap] : *caps) {
        // Finds the lowest base-centre level whose cap lies above the medal's level, whatever the
        // table's order. With caps 10:20, 11:25 and 12:30 and a medal at level 25 under centre 11,
        // the answer is 12. The comparison is strict because a level equal to the cap is already
        // blocked. If no cap is higher the result is 0, the same as for a medal that isn't
        // limited.
        if (cap > Level() && (!best || centre < *best)) {
            best = centre;
        }
    }
    return best.value_or(0);
}

// Here the word rank means the level: the level limits and level cost are checked. GetRankUpCost,
// in contrast, returns the star cost.
bool MedalData::IsCanRankUp() const {
    return IsActive() && !IsMaxLevel() && !IsLevelUpLimit() && Holds(_locCfg->GetLevelUpCost(Level()));
}

bool MedalData::IsCanStarUp() const {
    return IsActive() && !IsMaxStar() && _locCfg && Holds(_locCfg->GetStarUpCost(Star()));
}

std::vector<JCItemData> MedalData::GetUnlockCost() const {
    return _locCfg ? std::vector<JCItemData>{_locCfg->activecost} : std::vector<JCItemData>{};
}

std::shared_ptr<std::vector<JCItemData>> MedalData::GetLevelUpCost() const {
    // Null means there is no record to level or no row, while an empty list means the row gave no
    // cost for this level.
    return IsActive() && _locCfg ? Copies(_locCfg->GetLevelUpCost(Level())) : nullptr;
}

std::shared_ptr<std::vector<JCItemData>> MedalData::GetRankUpCost() const {
    return IsActive() && _locCfg ? Copies(_locCfg->GetStarUpCost(Star())) : nullptr;
}

std::vector<int32_t> MedalData::GetAllTarget() const {
    return _locCfg && _locCfg->target_ ? *_locCfg->target_ : std::vector<int32_t>{};
}

std::map<int32_t, float> MedalData::GetAllAbility() const {
    std::map<int32_t, float> all;
    if (!_locCfg) {
        return all;
    }
    const auto add = [&](const std::shared_ptr<std::vector<int32_t>>& list,
                         float (JCMedalData::*value)(int32_t, int32_t) const, int32_t step) {
        if (!list) {
            return;
        }
        for (size_t q = 0; q < list->size(); ++q) {
            // Values are added up, so an ability found in both lists gets one total: 0.10 from the
            // level and 0.05 from the stars give 0.15. A new map entry starts at 0.
            all[(*list)[q]] += ((*_locCfg).*value)(static_cast<int32_t>(q), step - 1);
        }
    };
    add(_locCfg->Levelability, &JCMedalData::GetLevelAddValue, Level());
    add(_locCfg->Starability, &JCMedalData::GetStarAddValue, Star());
    return all;
}

MedalData::SlgBuffs MedalData::GetAllSlgAbility() const {
    SlgBuffs all;
    for (const auto& [id, buff] : _slgLevelBuff) {
        all.InsertOrAssign(id, buff);  // a copy: the same record, its own value
    }
    for (const auto& [id, buff] : _slgStarBuff) {
        if (SlgBuffData* known = all.Find(id)) {
            // The sum goes into the copy held by the result, so the medal's own level buff keeps
            // its value and repeated calls don't accumulate.
            known->AddBuffValue(buff);
        } else {
            all.InsertOrAssign(id, buff);
        }
    }
    return all;
}

std::shared_ptr<TalentData> MedalData::GetTalentSkill() const {
    const auto talents = JCManager::Instance()->GetConfig<JCHeroTalent>();
    if (!talents || !_locCfg) {
        return nullptr;
    }
    // A medal with 0 stars still gets the talent at level 1.
    return talents->GetTalentData(_locCfg->talentid, std::max(Star(), 1));
}

std::vector<MedalAttrData> MedalData::LevelAttr(int32_t level, bool nextLevel) {
    // A level below 1 asks for the lines cached by the last SetServerData, without a next-level
    // hint. SetServerData also reaches this branch for a level 0 record, and then gets the list
    // that Reset has just emptied.
    if (level < 1 || !_locCfg) {
        return _levelBuff;
    }
    return Lines(Side{_locCfg->Levelability, &JCMedalData::GetLevelAddValue, IsMaxLevel(), _slgLevelBuff,
                      _locCfg->slglevelvalue},
                 level, nextLevel);
}

std::vector<MedalAttrData> MedalData::StarAttr(int32_t star, bool nextStar) {
    // Works as in LevelAttr: below 1 the cached star lines are returned.
    if (star < 1 || !_locCfg) {
        return _starBuff;
    }
    return Lines(
        Side{_locCfg->Starability, &JCMedalData::GetStarAddValue, IsMaxStar(), _slgStarBuff, _locCfg->slgstarvalue},
        star, nextStar);
}

std::vector<MedalAttrData> MedalData::Lines(const Side& side, int32_t step, bool hint) {
    std::vector<MedalAttrData> lines;
    // Both callers check the row first; Lines itself relies on it being there.
    const JCMedalData& row = *_locCfg;
    if (side.abilities) {
        for (int32_t i = 0; i < row.GetTargetCnt(); ++i) {
            const int32_t target = row.GetTarget(i);
            if (IsSkippedTarget(target)) {
                continue;
            }
            // Each remaining target is paired with each ability that has an effect row, so 2
            // targets and 3 such abilities give 6 lines, grouped by target.
            for (size_t q = 0; q < side.abilities->size(); ++q) {
                const auto effect = _localBuff.find((*side.abilities)[q]);
                if (effect == _localBuff.end()) {
                    continue;
                }
                const JCEffectData& e = *effect->second;
                const auto idx = static_cast<int32_t>(q);
                const float v = (row.*side.value)(idx, step - 1);
                std::string text = Localization::GetText(e.GetExtraStr("des"), Util::GetBuffValue(e, v, false));
                if (hint) {
                    const float n = (row.*side.value)(idx, step);
                    if (n > 0 && !side.atMax) {
                        // The hint shows the gain, not the next total: 0.10 now and 0.15 next are
                        // passed on as a difference of about 0.05. A falling value is held at 0.
                        const std::string add = Util::GetBuffValue(e, std::max(0.0F, n - v), false);
                        if (!add.empty()) {
                            text += kHintOpen + add + kHintClose;
                        }
                    }
                }
                lines.push_back({Util::GetBuffTargetName(target), std::move(text)});
            }
        }
    }
    if (side.slgValues.size() == 0) {
        return lines;
    }
    for (const auto& [id, buff] : side.slg) {
        // The id is turned back into text to find its list, so a key has to be in the plain form
        // to_string writes, such as 12.
        const std::vector<float>* values = side.slgValues.Find(std::to_string(id));
        if (!values) {
            continue;
        }
        std::string text = buff.StrValue(true);
        // Buff values are 0 until a record is applied, so a medal without one takes the text from
        // the table entry of the requested step.
        if (buff.BuffValue() == 0) {
            text = buff.StrValue(ValueAt(*values, step - 1), true);
        }
        if (hint) {
            const std::string next = buff.StrValue(ValueAt(*values, step), true);
            if (!next.empty()) {
                text += kHintOpen + next + kHintClose;
            }
        }
        lines.push_back({buff.Name(), std::move(text)});
    }
    return lines;
}

void MedalData::SetSlgBuff() {
    if (!_locCfg) {
        return;
    }
    const auto set = [](SlgBuffs& buffs, const eng::OrderedMap<std::string, std::vector<float>>& values, int32_t step) {
        for (auto& [id, buff] : buffs) {
            const std::vector<float>* list = values.Find(std::to_string(id));
            // A step of 0 or a buff without a list sets the value to 0, so nothing remains from an
            // earlier record.
            buff.SetBuffValue(list ? ValueAt(*list, step - 1) : 0);
        }
    };
    set(_slgLevelBuff, _locCfg->slglevelvalue, Level());
    set(_slgStarBuff, _locCfg->slgstarvalue, Star());
}

void MedalData::SetServerData(std::shared_ptr<CJsonMedal> medal) {
    // Resetting first means a null record leaves no old level, lines or buff values behind.
    Reset();
    if (!medal) {
        return;
    }
    _svrData = std::move(medal);
    // The buff values have to be set before the lines are built, because Lines prints them. Both
    // steps read the level and star from the record stored just above.
    SetSlgBuff();
    _levelBuff = LevelAttr(Level(), false);
    _starBuff = StarAttr(Star(), false);
}

void MedalData::Reset() {
    _svrData.reset();
    _levelBuff.clear();
    _starBuff.clear();
    for (auto* buffs : {&_slgLevelBuff, &_slgStarBuff}) {
        for (auto& [id, buff] : *buffs) {
            // The buffs themselves stay, since only the constructor creates them from the row;
            // just their values go back to 0.
            buff.SetBuffValue(0);
        }
    }
}

}  // namespace wendle
