// The hero model: the join of row and record, stars and levels, break-throughs, experience,
// level labels and the preview copies.
#include "heroes/HeroData.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TalentData.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroSlgData.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Joins a hero's config row with its server record and works out levels, stars, costs, experience
// and labels when asked, with defaults where one of them is missing. SetServerData is the point of
// change: it swaps the record and drops what was cached from the old one. The preview getters
// change a record taken from PreviewRecord and keep the resulting hero until the next swap. Star
// breaks read their rows through GetBreakData, while level breaks ask HeroMgr.
constexpr int32_t kLevelGroup = 1;  // break rows of a hero's own level breaks
constexpr int32_t kStarGroup = 3;   // one break row per break star
constexpr int32_t kDefaultStarMax = 10;
constexpr const char* kTrainingColour = "<color=#b2ff4f>";
constexpr const char* kColourEnd = "</color>";

// Clamps instead of cutting bits off: 3000000000 becomes 2147483647, where a plain cast would turn
// negative.
int32_t ToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

HeroData::Tables HeroData::Tables::FromRegistry() {
    JCManager& configs = *JCManager::Instance();
    // The values are matched to the members of Tables by position, so this order must follow their
    // declaration.
    return Tables{configs.GetConfig<JCHeroPack>(), configs.GetConfig<JCHeroExp>(), configs.GetConfig<JCHeroStar>(),
                  configs.GetConfig<JCNormal>(), configs.GetConfig<JCHeroLevelBreak>()};
}

HeroData::HeroData(int64_t id, std::shared_ptr<JCHeroData> locCfg, std::shared_ptr<CJsonHero> svrData)
    : HeroData(id, std::move(locCfg), std::move(svrData), Tables::FromRegistry()) {}

// Takes the tables ready-made, so a caller creating many heroes can look them up once and pass the
// same bundle to each.
HeroData::HeroData(int64_t id, std::shared_ptr<JCHeroData> locCfg, std::shared_ptr<CJsonHero> svrData,
                   const Tables& tables)
    : _id(id),
      _locCfg(std::move(locCfg)),
      _svrData(std::move(svrData)),
      _jcHeroPackCfg(tables.pack),
      _jcHeroCfg(tables.exp),
      _jcHeroStarCfg(tables.star),
      _normalConfig(tables.normal),
      _heroLevelBreakCfg(tables.levelBreak) {}

HeroData::~HeroData() = default;

void HeroData::SetServerData(std::shared_ptr<CJsonHero> hero) {
    // A null record is ignored: the old record and everything cached from it stay in place.
    if (!hero) {
        return;
    }
    _id = hero->id;
    _svrData = std::move(hero);
    // The previews hold changed copies of the old record, so they must go with it; the getters
    // build new ones on the next request.
    _nextHeroData.reset();
    _nextBreakHeroData.reset();
    _maxHeroData.reset();
    _skillData = nullptr;
    _talentData.reset();
    _talentSecondData.reset();
    _starAttr.reset();
    _score = -1;
    _maxTalentLevel = -1;
    if (_slgData) {
        // Runs after the swap because Level and Star read the current record, and the skill list
        // is passed as a pointer into that record.
        _slgData->SetServerData(ToInt32(Level()), Star(), Quality());
        _slgData->SetSkillServerData(&_svrData->slg_skills);
    }
}

int32_t HeroData::HeroID() const { return _locCfg ? _locCfg->id : 0; }
int32_t HeroData::ModelID() const { return _locCfg ? _locCfg->model : 0; }
int32_t HeroData::Quality() const { return _locCfg ? _locCfg->quality : 0; }
int64_t HeroData::TeamId() const { return _svrData ? _svrData->team_id : 0; }
int64_t HeroData::BuildingID() const { return _svrData ? _svrData->build_id : 0; }
// A countdown that has run below zero is reported as 0.
int64_t HeroData::ReliveCd() const { return _svrData ? std::max<int64_t>(_svrData->relive_cd(), 0) : 0; }

// A hero without a record reads as level 1 with one star, but its original level reads as 0.
int64_t HeroData::Level() const { return _svrData ? _svrData->level : 1; }
int64_t HeroData::OriginalLevel() const { return _svrData ? _svrData->original_level : 0; }
int32_t HeroData::Star() const { return _svrData ? _svrData->hero_color : 1; }

int32_t HeroData::StarMax() const {
    if (!_locCfg || _locCfg->starCosts.empty()) {
        return kDefaultStarMax;
    }
    // The row has one cost entry per star, so their number is the normal star limit.
    return static_cast<int32_t>(_locCfg->starCosts.size());
}

int32_t HeroData::StarMaxBreak() const {
    if (!_heroLevelBreakCfg) {
        return kDefaultStarMax;
    }
    const auto* rows = _heroLevelBreakCfg->hero_levelbreak.Find(kStarGroup);
    // Each row of the star group adds one star beyond the normal limit: ten star costs and five
    // break rows give 15.
    return StarMax() + (rows ? static_cast<int32_t>(rows->size()) : 0);
}

// Capped at 10 even when break stars take the hero higher.
int32_t HeroData::TextStar() const { return std::min(Star(), kDefaultStarMax); }

int64_t HeroData::MaxLevel() const {
    const int64_t star = Star();
    // The formula is chosen by the level reached, not by the star. Suppose 10 levels per star and
    // 5 per break star, with a normal limit of 10 stars: level 35 at star 4 has a cap of 40, while
    // level 100 at star 12 has 100 + 5 * 2 = 110.
    if (Level() < static_cast<int64_t>(_perStarLevel) * 10) {
        return star * _perStarLevel;
    }
    return static_cast<int64_t>(_perStarLevel) * 10 + static_cast<int64_t>(_perStarLevelBreak) * (star - StarMax());
}

// Both are needed: the level must have reached the current star's cap, and a star must be left to
// gain, break stars included.
bool HeroData::IsCanUpRank() const { return Level() >= MaxLevel() && Star() != StarMaxBreak(); }

std::shared_ptr<const JCHeroLevelBreakData> HeroData::GetBreakData(int32_t star) const {
    // 0 stands for the hero's current star.
    if (star == 0) {
        star = Star();
    }
    // IsMaxStar looks at the hero itself, not at the star passed in, so a hero below the limit
    // gets no row for any star.
    if (!_heroLevelBreakCfg || !IsMaxStar()) {
        return nullptr;
    }
    const auto* rows = _heroLevelBreakCfg->hero_levelbreak.Find(kStarGroup);
    if (!rows || rows->empty()) {
        return nullptr;
    }
    // Pointers into the table are sorted, so the rows are neither copied nor reordered, and
    // positions follow levelbreak whatever order the table iterates in.
    std::vector<const JCHeroLevelBreakData*> sorted;
    sorted.reserve(rows->size());
    for (const auto& [level, row] : *rows) {
        sorted.push_back(&row);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->levelbreak < b->levelbreak; });
    // With a limit of 10 stars, star 10 takes the first row and star 12 the third. Stars past the
    // last row keep using the last one; stars below the limit give null.
    const int64_t i = static_cast<int64_t>(star) - StarMax();
    if (i < 0) {
        return nullptr;
    }
    const auto* row = i < static_cast<int64_t>(sorted.size()) ? sorted[static_cast<size_t>(i)] : sorted.back();
    // The row lives in the table, which the pointer keeps alive.
    return std::shared_ptr<const JCHeroLevelBreakData>(_heroLevelBreakCfg, row);
}

int32_t HeroData::BreakCostNumber() const {
    const auto row = GetBreakData(0);
    if (!row) {
        DebugLogger::LogError("_heroLevelBreakCfg is null.");
        return 0;
    }
    return row->costHero;
}

int32_t HeroData::BreakCostNumberPatch() const {
    // The row is looked up for the level about to be reached: a hero at level 20 asks for 21.
    // CheckBreakLevelResEnough uses the same key, so the two must change together.
    const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(Level() + 1, kLevelGroup);
    if (!row) {
        DebugLogger::LogError("_heroLevelBreakCfg is null.");
        return 0;
    }
    return row->costFragment;
}

std::string HeroData::UpStarName() const {
    const auto row = GetBreakData(0);
    if (!row) {
        DebugLogger::LogError("_heroLevelBreakCfg is null.");
        return {};
    }
    return row->Name();
}

std::string HeroData::LastUpStarName() const {
    // Asks for the row one star back, the break that led to the current star. At exactly the
    // normal limit that position is before the first row, so an error is logged and the name is
    // empty.
    const auto row = GetBreakData(Star() - 1);
    if (!row) {
        DebugLogger::LogError("_heroLevelBreakCfg is null.");
        return {};
    }
    return row->Name();
}

bool HeroData::CheckBreakResEnough() const {
    const int64_t need = BreakCostNumber();
    return HeroMgr::Instance()->CountHeroEatList(HeroID(), ID(), need) >= need;
}

bool HeroData::CheckBreakLevelResEnough() const {
    const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(Level() + 1, kLevelGroup);
    if (!row) {
        DebugLogger::LogError("breakConfig is null!!");
        return false;
    }
    // The fragments are not part of cost1, so a separate item is made up from the hero row's patch
    // id and the fragment cost.
    JCItemData patch;
    patch.type = static_cast<int32_t>(EType::TYPE_ITEM);
    patch.id = _locCfg ? _locCfg->patch : 0;
    patch.number = BreakCostNumberPatch();
    BagMgr& bag = *BagMgr::Instance();
    // The row's own cost is checked first, and only that check is given the pop action; the
    // fragments are not looked at when it fails.
    return bag.CheckResEnough(&row->cost1, BagMgr::ShowPopAction()) && bag.CheckResEnough(&patch);
}

bool HeroData::CheckLastStar() const {
    HeroMgr& heroes = *HeroMgr::Instance();
    // Both early exits answer true: the star comparison is reached only by a drilling hero while a
    // top list with values exists.
    if (!heroes.CheckHeroTop()) {
        return true;
    }
    const auto top = heroes.GetHeroTop();
    if (!top || !heroes.HeroDrilling(ID()) || !top->I64MapValues) {
        return true;
    }
    int32_t best = 1;
    for (int64_t k = 0; k < 5; ++k) {
        if (const int64_t* id = top->I64MapValues->Find(k)) {
            if (const auto hero = heroes.GetHeroData(*id)) {
                best = hero->Star();
            }
        }
    }
    return Star() < best;
}

int64_t HeroData::Exp() const { return _svrData ? _svrData->exper_point : 0; }

int64_t HeroData::UpExp() const { return _jcHeroCfg ? _jcHeroCfg->GetHeroUpgradeExp(ToInt32(Level())) : 0; }

int64_t HeroData::UpCurExp() const {
    // HeroAddExp of the level below serves as the total before this level. If it gives 400 for
    // level 4, a level 5 hero with 30 points has 430.
    const int64_t before = _jcHeroCfg ? _jcHeroCfg->HeroAddExp(ToInt32(Level() - 1)) : 0;
    return before + Exp();
}

int64_t HeroData::UpMaxNeedExp() const {
    if (!_jcHeroCfg) {
        // The same formula with both table totals taken as 0.
        return -Exp();
    }
    // The total up to the cap, less what is already earned. With a cap of 20 and totals of 5000
    // for level 19 and 400 for level 4, a level 5 hero with 30 points needs 4570. The first total
    // is widened so the subtraction runs in 64 bits.
    return static_cast<int64_t>(_jcHeroCfg->HeroAddExp(ToInt32(MaxLevel() - 1))) -
           _jcHeroCfg->HeroAddExp(ToInt32(Level() - 1)) - Exp();
}

int64_t HeroData::EatExp() const { return _jcHeroPackCfg ? _jcHeroPackCfg->EatHeroAddExp(Quality(), Star()) : 0; }

bool HeroData::Training() const { return HeroMgr::Instance()->HeroDrilling(ID()); }

std::string HeroData::GetLevelText(bool lv) const {
    // This label stops at kMaxExpLevel, and the training colour covers the "Lv." prefix too.
    // GetLevelTextIcon shows the uncapped level and leaves the prefix uncoloured, so the two are
    // not interchangeable.
    const std::string level = std::to_string(std::min(Level(), kMaxExpLevel));
    const std::string shown = lv ? "Lv." + level : level;
    return Training() ? kTrainingColour + shown + kColourEnd : shown;
}

std::string HeroData::GetLevelTextIcon(bool lv) const {
    const std::string level = std::to_string(Level());
    const std::string shown = Training() ? kTrainingColour + level + kColourEnd : level;
    return lv ? "Lv." + shown : shown;
}

std::string HeroData::GetBreakLevelText() const {
    // Uses the current level, not the next one as the cost lookups do. A level without a break row
    // falls back to the plain number.
    const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(Level(), kLevelGroup);
    if (!row) {
        return GetLevelText(false);
    }
    const std::string name = row->BreakName();
    return Training() ? kTrainingColour + name + kColourEnd : name;
}

std::shared_ptr<CJsonHero> HeroData::PreviewRecord() const {
    // Callers change the record they get, so it must not be the live one. A hero without a record
    // starts from the default for its config id.
    return _svrData ? _svrData->GetNew() : CJsonHero::CreateDefaultData(HeroID());
}

std::shared_ptr<HeroData> HeroData::GetNextRankHeroData() {
    if (!_nextHeroData) {
        auto record = PreviewRecord();
        record->hero_color += 1;
        // Previews carry id 0, so they are not mistaken for the owned hero when looked up by id.
        _nextHeroData = std::make_shared<HeroData>(0, _locCfg, std::move(record));
    }
    return _nextHeroData;
}

std::shared_ptr<HeroData> HeroData::GetNextBreakHeroData() {
    if (!_nextBreakHeroData) {
        auto record = PreviewRecord();
        record->level += 1;
        // The copy's own list of the same talents, so a change of the list on either side stays there.
        record->spare_talent = _svrData ? _svrData->spare_talent : record->spare_talent;
        _nextBreakHeroData = std::make_shared<HeroData>(0, _locCfg, std::move(record));
    }
    return _nextBreakHeroData;
}

std::shared_ptr<HeroData> HeroData::GetMaxHeroData() {
    if (!_maxHeroData) {
        auto record = PreviewRecord();
        record->hero_color = StarMax();
        // The level follows from the normal star limit alone, without break stars: 10 stars at 10
        // levels each would give 100.
        record->level = StarMax() * _perStarLevel;
        _maxHeroData = std::make_shared<HeroData>(0, _locCfg, std::move(record));
    }
    return _maxHeroData;
}

}  // namespace wendle
