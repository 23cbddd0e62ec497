// An exclusive piece: its levels and stars, score, texts, skills, checks and comparison rows.
#include "heroes/equipment/HeroSpecialEquipData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/BagMgr.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSpecialLv.gen.h"
#include "config/tables/TalentData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

// Combines an exclusive piece's table row, its hero type's level rows and an optional server
// record. SetServerData is the entry point for a record: it takes the hero type from it and
// reloads the rows, on which the level, score, cost and comparison methods then work. Without a
// record the level is 0, and the rows exist only if the hero type was given at construction. The
// activation and upgrade checks also ask the equipment manager and the bag.
HeroSpecialEquipData::HeroSpecialEquipData(int64_t id, std::shared_ptr<JCHeroEquipSpecialData> localCfg,
                                           std::shared_ptr<CJsonHeroEquip> svrData)
    : ID(id), _localCfg(std::move(localCfg)) {
    SetServerData(std::move(svrData));
}

HeroSpecialEquipData::HeroSpecialEquipData(int64_t id, std::shared_ptr<JCHeroEquipSpecialData> localCfg,
                                           int32_t heroTypeId)
    : ID(id), _localCfg(std::move(localCfg)), _heroTypeId(heroTypeId) {
    // The rows are filled here because SetServerData(nullptr) leaves them and the hero type as
    // they are.
    FillLevels();
    SetServerData(nullptr);
}

HeroSpecialEquipData::~HeroSpecialEquipData() = default;

void HeroSpecialEquipData::FillLevels() {
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    // The row list holds raw pointers into the level table, so the table handle is stored with it.
    // Dropping the handle could leave those pointers dangling.
    lvTable_ = mgr.SpecialEquipLvTable();
    mgr.GetSpecialEquipLvData(_heroTypeId, _localLvCfg);
}

void HeroSpecialEquipData::SetServerData(std::shared_ptr<CJsonHeroEquip> svrData) {
    _svrData = std::move(svrData);
    if (_svrData) {
        // The record's id is the hero type id, which the server sends in 64 bits.
        _heroTypeId = static_cast<int32_t>(_svrData->id);
        FillLevels();
    }
}

int32_t HeroSpecialEquipData::Level() const { return _svrData ? _svrData->level : 0; }

// Rows are indexed by level starting at 0, so 34 rows mean a top level of 33.
int32_t HeroSpecialEquipData::MaxLevel() const { return static_cast<int32_t>(_localLvCfg.size()) - 1; }

// The first star needs 11 levels above level 1: levels 0 to 11 give 0 stars, level 12 gives (12 -
// 1) / 11 = 1, and level 23 gives 2.
int32_t HeroSpecialEquipData::Star() const { return std::max(Level() - 1, 0) / kLevelsPerStar; }

// The lower bound of 0 also covers a piece without rows, whose MaxLevel is -1.
int32_t HeroSpecialEquipData::MaxStar() const { return std::max(MaxLevel() - 1, 0) / kLevelsPerStar; }

int32_t HeroSpecialEquipData::EquipScore() const {
    const JCHeroEquipSpecialLvData* row = GetLvData(Level());
    return row ? row->score : 0;
}

std::string HeroSpecialEquipData::Icon() const { return "hero_sp_weapon_icon_" + std::to_string(_heroTypeId); }

std::string HeroSpecialEquipData::BigIcon() const { return "hero_sp_weapon_big_icon_" + std::to_string(_heroTypeId); }

const std::string& HeroSpecialEquipData::Name() {
    if (_name.empty()) {
        _name = Localization::GetText("hero_special_equip_name_" + std::to_string(_heroTypeId));
    }
    return _name;
}

const std::string& HeroSpecialEquipData::Des() {
    if (_des.empty()) {
        _des = Localization::GetText("hero_special_equip_desc_" + std::to_string(_heroTypeId));
    }
    return _des;
}

std::shared_ptr<std::vector<std::shared_ptr<TalentData>>> HeroSpecialEquipData::Talents() {
    if (!_talents && _localCfg && _localCfg->SkillId) {
        _talents = std::make_shared<std::vector<std::shared_ptr<TalentData>>>();
        for (const int32_t id : *_localCfg->SkillId) {
            // Ids without a talent are left out, so positions in this list can differ from those
            // in SkillId. The record's skill index counts in SkillId.
            if (auto talent = HeroMgr::Instance()->GetTalentData(id, 1)) {
                _talents->push_back(std::move(talent));
            }
        }
    }
    return _talents;
}

int32_t HeroSpecialEquipData::SelectSkillId() const {
    if (!_svrData || !_localCfg || !_localCfg->SkillId) {
        return 0;
    }
    const std::vector<int32_t>& ids = *_localCfg->SkillId;
    const int32_t idx = _svrData->skill_idx;
    // The index comes from the server record, so both ends are checked before it is used.
    return idx >= 0 && static_cast<size_t>(idx) < ids.size() ? ids[static_cast<size_t>(idx)] : 0;
}

int32_t HeroSpecialEquipData::SkillIdx() const { return _svrData ? _svrData->skill_idx : -1; }

const JCHeroEquipSpecialLvData* HeroSpecialEquipData::GetLvData(int32_t lv) const {
    if (_localLvCfg.empty() || lv < 0) {
        return nullptr;
    }
    // Levels past the end get the last row. Callers that must tell the top level apart have to
    // compare with MaxLevel themselves.
    return static_cast<size_t>(lv) < _localLvCfg.size() ? _localLvCfg[static_cast<size_t>(lv)] : _localLvCfg.back();
}

const JCItemData* HeroSpecialEquipData::GetCost(int32_t lv) const {
    const JCHeroEquipSpecialLvData* row = GetLvData(lv);
    // Points into the level row, so it stays valid only while the piece keeps its table.
    return row ? &row->cost : nullptr;
}

bool HeroSpecialEquipData::IsCanActive() const {
    if (Level() != 0 || !HeroEquipMgr::Instance()->CheckHeroSpActive(_heroTypeId)) {
        return false;
    }
    // Activation is the step from level 0 and is paid with that row's cost. The weekly upgrade
    // count plays no part in it.
    const JCItemData* cost = GetCost(0);
    return cost && BagMgr::Instance()->CheckResEnough(cost);
}

bool HeroSpecialEquipData::IsCanUpgrade() const {
    const int32_t level = Level();
    // Level 0 is excluded because that step belongs to IsCanActive. The top level must be refused
    // here, since GetCost would still return the last row's cost for it.
    if (level < 1 || level >= MaxLevel() || HeroEquipMgr::Instance()->GetSpWeekRemainTimes() <= 0) {
        return false;
    }
    const JCItemData* cost = GetCost(level);
    return cost && BagMgr::Instance()->CheckResEnough(cost);
}

const std::vector<HeroSpecialEquipAttrData>& HeroSpecialEquipData::GetCompareAttrData(int32_t curLv) {
    const JCHeroEquipSpecialLvData* cur = GetLvData(curLv);
    // The guard keeps curLv + 1 from overflowing. At the top level GetLvData returns the last row
    // again, so both columns show the same values.
    const JCHeroEquipSpecialLvData* next = curLv < std::numeric_limits<int32_t>::max() ? GetLvData(curLv + 1) : cur;
    if (!cur || !next || !cur->IsValid() || !next->IsValid()) {
        return _tempCompareDatas;
    }
    // The rows are created once and then reused, so an effect looked up earlier survives a refill
    // that sets the same id. The size must cover the 7 battle rows plus the 2 world-map rows
    // written below.
    if (_tempCompareDatas.size() < kCompareRows) {
        _tempCompareDatas.resize(kCompareRows);
    }
    for (size_t i = 0; i < static_cast<size_t>(JCHeroEquipSpecialLvData::MaxAttrCnt); ++i) {
        HeroSpecialEquipAttrData& row = _tempCompareDatas[i];
        // The next level decides which attribute is shown, and the current value is read from the
        // same column.
        row.SetAbilityId(next->starAbility[i]);
        row.CurValue = cur->starValue[i];
        row.NextValue = next->starValue[i];
        row.Level = curLv;
    }
    // A next level without world-map effects empties both world-map rows, so they never show
    // the values of the level compared before.
    for (int32_t k = 0; k < JCHeroEquipSpecialLvData::MaxSlgAttrCnt; ++k) {
        HeroSpecialEquipAttrData& row =
            _tempCompareDatas[static_cast<size_t>(JCHeroEquipSpecialLvData::MaxAttrCnt + k)];
        int32_t key = 0;
        const int32_t value = next->GetSlgEffect(k, key);
        row.TagSlg = true;
        row.SetSlgEffectId(key);
        // World-map effects are matched by key instead of position, so the two levels may list
        // them in a different order.
        row.CurValue = static_cast<float>(cur->GetSlgEffectByKey(key));
        row.NextValue = static_cast<float>(value);
        row.Level = curLv;
    }
    return _tempCompareDatas;
}

}  // namespace wendle
