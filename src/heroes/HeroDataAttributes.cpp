// What a hero is worth and how it is shown: battle attributes at its level and star, the skill
// level from skill experience, talents, the power score, names, type texts, icons, the all-round
// card slots and the hero book.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "config/ConfigConst.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "config/tables/TalentData.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSlgData.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

// A row whose skill has this id marks a material hero. IsMaterial compares against it, and that
// one answer switches the maximum skill level, the skill record and the base score to their
// material forms.
constexpr int32_t kMaterialSkill = 7901;
constexpr int32_t kMaterialSkillMaxLevel = 10;
constexpr int32_t kHeroHonor = 9;  // item kind of hero honour
constexpr int32_t kTypeHero = 8;
constexpr int32_t kTypeItem = 1;
// ScoreBase changes its source here: levels up to 200 count through the experience table, and
// those from 201 on count through the honour in the level-break rows.
constexpr int64_t kScoreLevelCap = 200;
constexpr int32_t kDefaultAllRoundLevel = 200;

/// Float to integer toward zero, saturating; NaN gives 0.
template <class Int>
Int Truncate(float v) {
    // This test has to come first: every comparison with NaN is false, so a NaN would pass both
    // range checks and reach the cast, which is undefined for it.
    if (std::isnan(v)) {
        return 0;
    }
    constexpr auto lo = static_cast<float>(std::numeric_limits<Int>::min());
    // The maximum has no exact float and rounds up: for int32_t, 2147483647 becomes 2147483648.
    // The check below must therefore be "at least" and not "greater than", because a value equal
    // to this bound is already too large to cast.
    constexpr auto hi = static_cast<float>(std::numeric_limits<Int>::max());
    if (v <= lo) {
        return std::numeric_limits<Int>::min();
    }
    if (v >= hi) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(v);
}

int32_t Clamp32(int64_t v) {
    // The bounds are applied while the value still has 64 bits, so 3000000000 becomes 2147483647
    // instead of wrapping to a negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        // An addition can only overflow when both operands have the same sign, so the sign of b
        // alone tells which end was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return r;
}

/// floor(4^(level - 2) * 180) in single precision: the score of a talent level.
int64_t TalentScore(int32_t level) {
    // Level 1 gives 45, level 2 gives 180 and level 3 gives 720. A level high enough to make the
    // power infinite ends at the int64_t maximum, because Truncate saturates.
    return Truncate<int64_t>(std::floor(std::pow(4.0F, static_cast<float>(level) - 2.0F) * 180.0F));
}

}  // namespace

// ---- battle attributes

const JCHeroStarCosts& HeroData::StarAttr() {
    // Built on first use and then returned by reference to the cached copy, so callers must not
    // hold the reference across a new server record. Star 1 reads row 0; a star without a row
    // starts from a default record, which the star table may still fill.
    if (!_starAttr) {
        const int32_t a = Star() - 1;
        // A copy: the type's row is shared by every hero of the type and by the config table.
        _starAttr = _locCfg && a >= 0 && static_cast<size_t>(a) < _locCfg->starCosts.size()
                        ? std::make_shared<JCHeroStarCosts>(_locCfg->starCosts[static_cast<size_t>(a)])
                        : std::make_shared<JCHeroStarCosts>();
        if (_jcHeroStarCfg) {
            _jcHeroStarCfg->GetHeroStarAttr(HeroID(), a, *_starAttr);
        }
        // At the top normal star or above there is no further normal star to price, so the copy
        // goes without this call.
        if (!IsMaxStar() && _jcHeroPackCfg) {
            _jcHeroPackCfg->HeroStarUpCost(a, *_starAttr);
        }
    }
    return *_starAttr;
}

int32_t HeroData::Damage() {
    if (!_locCfg) {
        return 0;
    }
    // Level 1 reads entry 0. Outside the table the result is 0 and the star bonus is dropped too,
    // unlike Health, which goes on with the last entry.
    const int64_t index = Level() - 1;
    if (index < 0 || static_cast<uint64_t>(index) >= _locCfg->damage.size()) {
        return 0;
    }
    return Clamp32(int64_t{_locCfg->damage[static_cast<size_t>(index)]} + StarAttr().damage);
}

int32_t HeroData::Dps() {
    const int32_t damage = Damage();
    if (damage < 1 || !_locCfg) {
        return 0;
    }
    // One clip takes a shot interval for each round plus one reload. With damage 100, clip 10,
    // reloadTime 2000 and fireRate 200, that is 1000 damage over 4000, and 1000 / 4000 * 1000 *
    // 0.68 gives 170. The products are formed in 64 bits before they become floats.
    const int64_t clip = _locCfg->clipSize;
    const auto shots = static_cast<float>(int64_t{damage} * clip);
    const auto time = static_cast<float>(int64_t{_locCfg->reloadTime} + int64_t{_locCfg->fireRate} * clip);
    if (!(time > 0.0F)) {
        return 0;  // no time per clip: no rate to speak of
    }
    return Truncate<int32_t>(shots / time * 1000.0F * 0.68F);
}

int32_t HeroData::Health() {
    const int64_t level = Level();
    if (level < 1) {
        return 0;
    }
    int64_t base = 0;
    if (_locCfg && !_locCfg->hp.empty()) {
        // With 200 entries, level 210 reads entry 199, the last one. Levels below 1 have already
        // returned, so the index cannot become negative.
        const auto count = static_cast<int64_t>(_locCfg->hp.size());
        base = _locCfg->hp[static_cast<size_t>(std::min(level, count) - 1)];
    }
    const int32_t t = Clamp32(base + StarAttr().hp);
    // The bonus is a fraction of the hit points with the star bonus included: 1000 points and a
    // fraction of 0.25 give 1250. It depends on the spare talent being unlocked, not on which
    // talent is in use.
    const float f = IsUnlockSecondTalent() ? static_cast<float>(GetTalentUnlockHealth()) : 0.0F;
    return Clamp32(int64_t{t} + Truncate<int32_t>(f * static_cast<float>(t)));
}

int32_t HeroData::AttackRank() {
    // Only the first entry is read, so the range does not grow with the level; the star bonus is
    // the only thing that changes it.
    const int64_t base = _locCfg && !_locCfg->attackRange.empty() ? _locCfg->attackRange[0] : 0;
    return Clamp32(base + StarAttr().range);
}

float HeroData::Spend() {
    const float base = _locCfg && !_locCfg->maxSpeed.empty() ? _locCfg->maxSpeed[0] : 0.0F;
    return base + static_cast<float>(StarAttr().speed);
}

bool HeroData::IsMaterial() const { return _locCfg && _locCfg->skill == kMaterialSkill; }

// ---- skills

const std::vector<int32_t>* HeroData::SkillSteps(int32_t quality) const {
    // A missing table returns null silently, while a table without a list for this quality is
    // logged. The lists are keyed by the quality written as decimal text. The result points into
    // the table that _jcHeroPackCfg keeps alive.
    if (!_jcHeroPackCfg || !_jcHeroPackCfg->exp) {
        return nullptr;
    }
    const auto* steps = _jcHeroPackCfg->exp->skillExp.Find(std::to_string(quality));
    if (!steps) {
        DebugLogger::LogError("HeroData: no skill experience steps for quality " + std::to_string(quality));
    }
    return steps;
}

// The level here counts from 0, so callers pass the skill level minus 1. Beyond the list the last
// step repeats, in agreement with SkillAddExp.
int32_t HeroData::HeroSkillUpExp(int32_t quality, int32_t level) const {
    const auto* steps = SkillSteps(quality);
    if (!steps || steps->empty()) {
        return 0;
    }
    const auto last = static_cast<int32_t>(steps->size()) - 1;
    return (*steps)[static_cast<size_t>(std::clamp(level, 0, last))];
}

// The experience needed to complete the first `level` steps. With steps 100, 200 and 300, level 2
// gives 300, and level 5 gives 600 plus twice the last step, 1200.
int64_t HeroData::SkillAddExp(int32_t quality, int32_t level) const {
    const auto* steps = SkillSteps(quality);
    if (!steps || steps->empty() || level <= 0) {
        return 0;
    }
    int64_t sum = 0;
    const size_t within = std::min(static_cast<size_t>(level), steps->size());
    for (size_t i = 0; i < within; ++i) {
        sum += (*steps)[i];
    }
    // Levels past the list repeat its last step.
    sum += int64_t{steps->back()} * (static_cast<int64_t>(level) - static_cast<int64_t>(within));
    return sum;
}

// With steps 100, 200 and 300, experience 99 is level 1, 100 is level 2 and 300 is level 3:
// reaching a threshold exactly gains the level. The result stops at one more than the number of
// steps, here 4, however much experience there is.
int32_t HeroData::SkillLevelOf(int32_t quality, int64_t exp) const {
    const auto* steps = SkillSteps(quality);
    int32_t level = 1;
    if (!steps) {
        return level;
    }
    int64_t sum = 0;
    for (const int32_t step : *steps) {
        sum += step;
        if (sum > exp) {
            break;
        }
        ++level;
    }
    return level;
}

// Worked out from the record at each call, so it follows changes to the skill experience. Without
// a record the field keeps its value, which starts at 1.
int32_t HeroData::SkillLevel() {
    if (_svrData) {
        _skillLevel = SkillLevelOf(Quality(), _svrData->skill_exper_point);
    }
    return _skillLevel;
}

int64_t HeroData::AllCurSkillExp() const { return _svrData ? _svrData->skill_exper_point : 0; }

// Progress inside the current level. With steps 100 and 200 and a total of 250, the level is 2,
// one completed step takes off 100, and 150 remains of the 200 that SkillUpExp reports.
int64_t HeroData::SkillExp() { return AllCurSkillExp() - SkillAddExp(Quality(), SkillLevel() - 1); }

int32_t HeroData::SkillUpExp() { return HeroSkillUpExp(Quality(), SkillLevel() - 1); }

int32_t HeroData::SkillMaxLevel() {
    if (IsMaterial()) {
        return kMaterialSkillMaxLevel;
    }
    // A negative value means not asked yet. The maximum depends on the row's skill and not on the
    // record, so one lookup serves for good.
    if (_maxSkillLevel < 0) {
        _maxSkillLevel = HeroMgr::Instance()->GetMaxSkillLevel(_locCfg ? _locCfg->skill : 0);
    }
    return _maxSkillLevel;
}

// Going from level 1 to the maximum takes one step fewer than the maximum: with steps 100, 200 and
// 300 and a maximum of 4, the sum is 600.
int32_t HeroData::MaxSkillNeedExp() { return Clamp32(SkillAddExp(Quality(), SkillMaxLevel() - 1)); }

int32_t HeroData::GetSkillLvByExp(int64_t exp) const {
    if (!_locCfg || !_jcHeroPackCfg) {
        return 1;
    }
    return SkillLevelOf(Quality(), exp);
}

// `skillLv` should be the level GetSkillLvByExp gives for the same total. A higher one makes the
// result negative: a total of 50 at level 2 with a first step of 100 gives -50.
int64_t HeroData::GetSkillExpByExp(int64_t totalExp, int32_t skillLv) const {
    if (!_locCfg || !_jcHeroPackCfg) {
        return 0;
    }
    return totalExp - SkillAddExp(Quality(), skillLv - 1);
}

// The fallback without a row or table is 1, but a table with no steps for the quality still gives
// 0, so callers must be ready for a zero.
int32_t HeroData::GetSkillUpNeedExp(int32_t skillLv) const {
    if (!_locCfg || !_jcHeroPackCfg) {
        return 1;
    }
    return HeroSkillUpExp(Quality(), skillLv - 1);
}

// Made once and owned by this hero, so the returned pointer must not outlive it. The texts are
// looked up at that moment, and the description carries the experience the hero gives at level 1
// when consumed.
const JCSkillData* HeroData::MaterialSkill() {
    if (!_materialSkill) {
        _materialSkill = std::make_shared<JCSkillData>();
        _materialSkill->id = _locCfg ? _locCfg->skill : kMaterialSkill;
        _materialSkill->name_ = Localization::GetText("skillname_7901");
        const int32_t gives = _jcHeroPackCfg ? _jcHeroPackCfg->EatHeroAddExp(Quality(), 1) : 0;
        _materialSkill->des_ = Localization::GetText("skilldesc_7901", gives);
    }
    return _materialSkill.get();
}

const JCSkillData* HeroData::GetHeroSkill() {
    // The skill level is read only when the cache is empty, so the cache must be dropped whenever
    // the skill experience changes. A failed lookup leaves it null and is tried again at the next
    // call.
    if (!_skillData) {
        if (IsMaterial()) {
            _skillData = MaterialSkill();
        } else if (_locCfg) {
            _skillData = HeroMgr::Instance()->GetSkillData(_locCfg->skill, SkillLevel());
        }
    }
    return _skillData;
}

// A single slot holds the last level asked for and is replaced when another level is requested. It
// is kept apart from _skillData so that looking at other levels does not disturb the hero's
// current skill. For a material hero the level is ignored.
const JCSkillData* HeroData::GetHeroSkillByLv(int32_t level) {
    if (IsMaterial()) {
        _tmpSkillData = MaterialSkill();
    } else if (!_tmpSkillData || _tmpSkillData->level != level) {
        _tmpSkillData = _locCfg ? HeroMgr::Instance()->GetSkillData(_locCfg->skill, level) : nullptr;
    }
    return _tmpSkillData;
}

// ---- talents

int32_t HeroData::TalentID() const { return _svrData ? _svrData->talent_type : 1; }
int32_t HeroData::TalentLevel() const { return _svrData ? _svrData->talent_level : 1; }

// A non-empty list is what counts as unlocked, even if its first entry is null. The id and level
// getters therefore check that entry as well and fall back to 1.
bool HeroData::IsUnlockSecondTalent() const { return _svrData && !_svrData->spare_talent.empty(); }

int32_t HeroData::TalentSecondID() const {
    if (!IsUnlockSecondTalent() || !_svrData->spare_talent.front()) {
        return 1;
    }
    return _svrData->spare_talent.front()->type;
}

int32_t HeroData::TalentSecondLevel() const {
    if (!IsUnlockSecondTalent() || !_svrData->spare_talent.front()) {
        return 1;
    }
    return _svrData->spare_talent.front()->level;
}

int32_t HeroData::TalentUsingIndex() const {
    if (!IsUnlockSecondTalent()) {
        return 1;
    }
    // A negative index selects the first talent, and 0 or more selects the spare one. Without a
    // spare talent the index is not consulted at all.
    return _svrData->talent_index >= 0 ? 2 : 1;
}

int32_t HeroData::TalentMaxLevel() {
    if (_maxTalentLevel < 0) {
        _maxTalentLevel = TalentData::GetMaxSkillLevel();
    }
    return _maxTalentLevel;
}

double HeroData::GetTalentUnlockHealth() const { return JCNormal::GetTalentUnlockHealth(Quality()); }

std::shared_ptr<TalentData> HeroData::GetHeroTalentSkill() {
    // The id and level are read only on the first call, so this cache, like the one for the spare
    // talent, is valid for one record only.
    if (!_talentData) {
        _talentData = HeroMgr::Instance()->GetTalentData(TalentID(), TalentLevel());
    }
    return _talentData;
}

std::shared_ptr<TalentData> HeroData::GetHeroSecondTalentSkill() {
    if (!IsUnlockSecondTalent()) {
        return nullptr;
    }
    if (!_talentSecondData) {
        _talentSecondData = HeroMgr::Instance()->GetTalentData(TalentSecondID(), TalentSecondLevel());
    }
    return _talentSecondData;
}

std::shared_ptr<TalentData> HeroData::GetHeroCurTalent() {
    return TalentUsingIndex() == 1 ? GetHeroTalentSkill() : GetHeroSecondTalentSkill();
}

// Both the type and the level must be set. The talent is looked up at each call and not cached, so
// clearing the two fields takes effect at once.
std::shared_ptr<TalentData> HeroData::GetHeroUnUseTalentSkill() const {
    if (!_svrData || _svrData->refresh_talent_type == 0 || _svrData->refresh_talent_level == 0) {
        return nullptr;
    }
    return HeroMgr::Instance()->GetTalentData(_svrData->refresh_talent_type, _svrData->refresh_talent_level);
}

// This writes into the record, which is shared, so every holder of the same record sees the rolled
// talent disappear. Zero is the value GetHeroUnUseTalentSkill reads as no talent.
void HeroData::ClearHeroUnUseTalentSkill() {
    if (_svrData) {
        _svrData->refresh_talent_type = 0;
        _svrData->refresh_talent_level = 0;
    }
}

// ---- score

int32_t HeroData::QualityScore() const { return _locCfg ? _locCfg->qualityScore : 0; }

// Adds quality, skill experience, hero experience, talents and break honour, saturating at each
// addition. For example, quality 100, skill experience 500, a hero experience sum of 20000 and one
// talent of level 2 give 100 + 1500 + 200 + 180 = 1980. Equipment and medals are added later by
// Score.
int64_t HeroData::ScoreBase() {
    if (IsMaterial()) {
        _scoreOther = 0;
        return _scoreOther;
    }
    int64_t s = QualityScore();
    // Each point of skill experience counts three times. Limiting it to 2^60 either way keeps the
    // product inside int64_t, since 3 * 2^60 is below 2^63.
    s = SaturatingAdd(
        s,
        (_svrData ? std::clamp<int64_t>(_svrData->skill_exper_point, -(int64_t{1} << 60), int64_t{1} << 60) : 0) * 3);
    // The table is asked with the level minus 1, so level 230 is cut to 200 and passes 199. The
    // levels above that are counted by BreakHonour below.
    const int64_t c = std::min(Level(), kScoreLevelCap);
    const int64_t levelExp = _jcHeroCfg ? _jcHeroCfg->HeroAddExp(Clamp32(c - 1)) : 0;
    // The hundredth is taken in single precision, where sums above 16777216 are no longer exact.
    // Moving this to double could change the scores of such heroes.
    s = SaturatingAdd(s, Truncate<int64_t>(std::floor(0.01F * static_cast<float>(SaturatingAdd(Exp(), levelExp)))));
    s = SaturatingAdd(s, TalentScore(TalentLevel()));
    // Every spare talent adds to the score along with the first one, whichever is in use. The
    // check also guarantees that the record exists for the loop.
    if (IsUnlockSecondTalent()) {
        for (const auto& spare : _svrData->spare_talent) {
            if (spare) {
                s = SaturatingAdd(s, TalentScore(spare->level));
            }
        }
    }
    const int64_t level = Level();
    // The table check is required and not just a shortcut, because BreakHonour dereferences the
    // table without testing it.
    if (level > kScoreLevelCap && _heroLevelBreakCfg) {
        s = SaturatingAdd(s, Truncate<int64_t>(std::floor(0.1F * static_cast<float>(BreakHonour(level)))));
    }
    _scoreOther = s;
    return s;
}

int64_t HeroData::BreakHonour(int64_t level) {
    // The sum depends only on the break table and the level, so it is worked out once for both.
    if (_honourTable == _heroLevelBreakCfg.get() && _honourLevel == level) {
        return _honourSum;
    }
    // Every break level up to the hero's that has a row adds that row's honour; walking the rows
    // rather than the levels keeps a far-off level from a long walk.
    int64_t honour = 0;
    if (const auto* rows = _heroLevelBreakCfg->hero_levelbreak.Find(1)) {
        for (const auto& [key, row] : *rows) {
            // At level 203 the rows for 201, 202 and 203 count, while a row for 200 does not. Of
            // their costs, only the items of the honour kind are added.
            if (row.levelbreak > kScoreLevelCap && row.levelbreak <= level) {
                for (const auto& item : row.cost1) {
                    if (item.type == kHeroHonor) {
                        honour = SaturatingAdd(honour, item.number);
                    }
                }
            }
        }
    }
    // The table, the level and the sum must be stored together, since the first two decide whether
    // the third may be reused. A sum of 0 is kept as well.
    _honourTable = _heroLevelBreakCfg.get();
    _honourLevel = level;
    _honourSum = honour;
    return honour;
}

// Recomputed in full at each call; _score only keeps the latest result, and _scoreOther keeps the
// part without equipment and medal.
int64_t HeroData::Score() {
    int64_t score = ScoreBase();
    // The equipment is found by hero type and not by instance, so templates and previews of the
    // type receive its score too, unlike the medal's below.
    if (IsHaveSpecialEquip()) {
        if (const auto special = HeroEquipMgr::Instance()->GetHeroSpecialEquip(HeroID())) {
            score = SaturatingAdd(score, special->EquipScore());
        }
    }
    // Only an owned hero carries its type's medal: templates and preview copies are not in the
    // registry under their id.
    if (const int32_t medal = GetMedal(); medal > 0 && HeroMgr::Instance()->GetHeroData(ID()).get() == this) {
        if (const auto data = MedalMgr::Instance()->GetMedalData(medal)) {
            score = SaturatingAdd(score, data->Score());
        }
    }
    _score = score;
    return _score;
}

// Looked up by hero type, so templates also get an id here. That is why Score tests for the
// registered instance before it counts the medal.
int32_t HeroData::GetMedal() const { return MedalMgr::Instance()->GetHeroMedal(HeroID()); }

// ---- names, type texts and icons

std::string HeroData::NormalName() const { return _locCfg ? _locCfg->Name() : "null"; }

std::string HeroData::Name() const {
    const int32_t quality = _locCfg ? Quality() : 1;
    std::string colour;
    // Qualities outside 0 to 255 never reach the cast to the enum; for them, as for a quality
    // without an entry, the colour stays empty.
    if (quality >= 0 && quality <= 255) {
        if (const auto* c = ConfigConst::QualityColor().Find(static_cast<QualityType>(quality))) {
            colour = *c;
        }
    }
    return "<color=#" + colour + ">" + NormalName() + "</color>";
}

int32_t HeroData::HeroType() const { return _locCfg ? _locCfg->group : 0; }

std::string HeroData::TypeString() const {
    if (!_locCfg) {
        return "";
    }
    // The same text key for every hero of a unit group, so no hero keeps a table of its own.
    switch (HeroType()) {
        case 6:
            return "group_name_6";
        case 7:
            return "group_name_7";
        case 8:
            return "group_name_8";
        case 9:
            return "group_name_9";
        case 10:
            return "group_name_10";
        default:
            return "";
    }
}

// Groups 6, 7 and 8 have an icon here. For the others the string stays empty, and the switch
// simply runs again at the next call.
const std::string& HeroData::TypeIcon() {
    if (_typeIcon.empty()) {
        switch (HeroType()) {
            case 8:
                _typeIcon = "hero_feiji";
                break;
            case 7:
                _typeIcon = "hero_tanke";
                break;
            case 6:
                _typeIcon = "hero_shibing";
                break;
            default:
                break;
        }
    }
    return _typeIcon;
}

// These four pass the model id, not the hero type's id; the kind, hero or item, selects between
// the large and the small picture.
std::string HeroData::Icon() const { return Util::GetPaintNameFromType(kTypeHero, ModelID()); }
std::string HeroData::SmallIcon() const { return Util::GetPaintNameFromType(kTypeItem, ModelID()); }
std::string HeroData::BigIconPath() const { return Util::GetPathRootFromType(kTypeHero, ModelID()); }
std::string HeroData::SmallIconPath() const { return Util::GetPathRootFromType(kTypeItem, ModelID()); }

// Asking for the world-map text may build the world-map data, so this cannot be const. If there is
// none, the normal type text is used.
std::string HeroData::GetTypeString(bool isSlg) {
    if (isSlg) {
        if (const auto slg = GetHeroSlgData()) {
            return slg->TypeString();
        }
    }
    return TypeString();
}

// Chosen anew at each call, because the type comes from the world-map data. Without that data the
// type is 0 and the default icon is returned.
const std::string& HeroData::SlgTypeIcon() {
    switch (SlgHeroType()) {
        case 1:
            _slgTypeIcon = "slg_wuqizhongxin_tanke_cb";
            break;
        case 2:
            _slgTypeIcon = "slg_wuqizhongxin_bing";
            break;
        case 3:
            _slgTypeIcon = "slg_wuqizhongxin_feiji_cb";
            break;
        default:
            _slgTypeIcon = "hero_tanke";
            break;
    }
    return _slgTypeIcon;
}

// ---- the world map

std::shared_ptr<HeroSlgData> HeroData::GetHeroSlgData() {
    if (_slgData) {
        return _slgData;
    }
    const auto table = JCManager::Instance()->GetConfig<JCSlgHero>();
    auto data = table ? table->GetData(HeroID()) : nullptr;
    if (!data) {
        DebugLogger::LogError("HeroData: no world-map row for hero type " + std::to_string(HeroID()));
        return nullptr;
    }
    // Stored only after the row was found, so a failure leaves the field null and a later call can
    // try again.
    _slgData = std::move(data);
    // Null for a template. Otherwise it points into the record itself, not to a copy, and both
    // skill calls below receive the same list.
    const std::vector<std::vector<int32_t>>* skills = _svrData ? &_svrData->slg_skills : nullptr;
    _slgData->SetServerData(Clamp32(Level()), Star(), Quality());
    _slgData->SetSkillServerData(skills);
    _slgData->SetSkillInfo(_locCfg ? _locCfg->slg_skill_group : std::vector<int32_t>{}, skills);
    return _slgData;
}

int32_t HeroData::SlgHeroType() {
    const auto slg = GetHeroSlgData();
    return slg ? slg->SlgHeroType() : 0;
}

bool HeroData::IsUnlockSlg() const {
    if (!_normalConfig) {
        return Level() >= 0;
    }
    // The star is turned into a level at 20 levels per star, and the lower of the two limits
    // decides. With slgHeroBuffLev 120 and star 5, the limit is min(120, 100) = 100. The hero's
    // own star is not tested.
    const int64_t byStar = int64_t{_normalConfig->normal.slgHeroBuffStar} * kPerStarLevel;
    return Level() >= std::min<int64_t>(_normalConfig->normal.slgHeroBuffLev, byStar);
}

bool HeroData::IsUnlockSlgSkill() const {
    if (!_normalConfig || _normalConfig->normal.slgheroskillunlock.empty()) {
        return Level() >= 0;
    }
    // Only the first entry is used, converted in the same way: a value of 3 asks for level 60.
    return Level() >= int64_t{_normalConfig->normal.slgheroskillunlock[0]} * kPerStarLevel;
}

// ---- card slots and the book

int32_t HeroData::LeftAllRoundUnlockLevel() const {
    if (!_normalConfig || _normalConfig->normal.herocardalmightyunlocklv.empty()) {
        return kDefaultAllRoundLevel;
    }
    return _normalConfig->normal.herocardalmightyunlocklv[0];
}

int32_t HeroData::RightAllRoundUnlockLevel() const {
    // The left slot uses entry 0 and the right one entry 1, so a list with a single entry
    // configures the left slot and leaves the right at the default of 200.
    if (!_normalConfig || _normalConfig->normal.herocardalmightyunlocklv.size() < 2) {
        return kDefaultAllRoundLevel;
    }
    return _normalConfig->normal.herocardalmightyunlocklv[1];
}

bool HeroData::CanShow() const {
    if (!_locCfg || !_locCfg->TagShow()) {
        return false;
    }
    const std::string showTime = _locCfg->GetExtraStr("showtime");
    if (showTime.empty()) {
        return true;
    }
    // The comparison is strict: at the exact show time the hero is still hidden.
    return Utility::ToDateFromUTC8(showTime, false) < Utility::GetServerDateTime(true);
}

int32_t HeroData::ComposedID() const { return StoreMgr::Instance()->GetHeroComposedID(HeroID()); }

// ---- equipment

int32_t HeroData::SpecialEquipID() const { return _locCfg ? _locCfg->special_equip_id : 0; }

std::shared_ptr<TalentData> HeroData::GetSpecialSkill() const {
    const auto special = HeroEquipMgr::Instance()->GetHeroSpecialEquip(HeroID());
    const auto talents = special ? special->Talents() : nullptr;
    // Null here covers both a type without the equipment and equipment without talents, so
    // `special` may be dereferenced below. A selected id that is not in the list ends in null as
    // well.
    if (!talents) {
        return nullptr;
    }
    const int32_t selected = special->SelectSkillId();
    for (const auto& talent : *talents) {
        if (talent && talent->Id() == selected) {
            return talent;
        }
    }
    return nullptr;
}

std::shared_ptr<HeroEquipSuitData> HeroData::GetSuitSkill() const {
    HeroEquipMgr& equipment = *HeroEquipMgr::Instance();
    const std::vector<HeroEquipMgr::EquipPtr> worn = equipment.GetHeroWearEquip(ID());
    // This check also makes worn.front() valid below. The lookup goes by instance id, so it is
    // about this hero's own pieces and not those of its type.
    if (worn.size() < static_cast<size_t>(HeroEquipForgeMgr::PartCount)) {
        return nullptr;
    }
    const HeroEquipMgr::EquipPtr& first = worn.front();
    // Only the first piece's suit is tried. When exactly PartCount pieces are worn, all of them
    // must belong to that suit; one piece from another suit gives null.
    return equipment.GetHeroWearCount(ID(), first->Suit()) > HeroEquipForgeMgr::PartCount - 1 ? first->SuitData()
                                                                                              : nullptr;
}

}  // namespace wendle
