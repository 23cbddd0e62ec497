// A hero's world-map state.
#include "heroes/HeroSlgData.h"

#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/SlgBuffData.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

namespace {

// Derives a hero's world-map buffs from its level and star and keeps its skills by slot.
// SetServerData stores the figures and rebuilds both buff maps through LoadEffect, which picks
// each value by how far the hero is past the start set in JCNormal. The skills are given the
// stored star and quality, so SetServerData has to run before SetSkillInfo or SetSkillServerData
// for them to get current figures. AllBuffData merges the two maps on request.
struct BuffStarts {
    int32_t level = 0;
    int32_t star = 0;
};

BuffStarts Starts() {
    const auto normal = JCManager::Instance()->GetConfig<JCNormal>();
    return normal ? BuffStarts{normal->normal.slgHeroBuffLev, normal->normal.slgHeroBuffStar} : BuffStarts{};
}

std::vector<std::shared_ptr<SlgBuffData>> Values(const HeroSlgData::BuffMap& map) {
    std::vector<std::shared_ptr<SlgBuffData>> list;
    for (const auto& [id, buff] : map) {
        list.push_back(buff);
    }
    return list;
}

}  // namespace

HeroSlgData::HeroSlgData(const JCSlgHeroData& data)
    : _typeKey{{1, "ui_slg_hero_3"}, {2, "ui_slg_hero_4"}, {3, "ui_slg_hero_5"}}, _jcSlgHeroData(data) {}

HeroSlgData::~HeroSlgData() = default;

void HeroSlgData::SetServerData(int32_t level, int32_t star, int32_t quality) {
    _level = level;
    _star = star;
    _quality = quality;
    // The maps must be emptied first: LoadEffect skips an id that is already there, so old values
    // would stay.
    _levelBuff.clear();
    _starBuff.clear();
    const BuffStarts starts = Starts();
    // The start level itself gives index 0. With a start of 20, level 23 gives 3, the fourth
    // value, and level 19 gives -1, which loads nothing.
    LoadEffect(_levelBuff, _jcSlgHeroData.effect_lv, int64_t{_level} - starts.level);
    LoadEffect(_starBuff, _jcSlgHeroData.effect_star, int64_t{_star} - starts.star);
}

void HeroSlgData::LoadEffect(BuffMap& into, const eng::OrderedMap<int32_t, std::vector<int32_t>>& effects,
                             int64_t index) {
    if (index < 0) {
        return;  // still locked
    }
    for (const auto& [buffId, values] : effects) {
        if (values.empty() || into.Contains(buffId)) {
            continue;
        }
        auto record = std::make_shared<CJsonSlgBuff>();
        record->buff_type = buffId;
        // Past the end of the list the last value holds: for values 5, 8 and 12, index 1 gives 8
        // and index 7 gives 12.
        record->buff_value =
            static_cast<uint64_t>(index) < values.size() ? values[static_cast<size_t>(index)] : values.back();
        into.InsertOrAssign(buffId, std::make_shared<SlgBuffData>(buffId, std::move(record)));
    }
}

void HeroSlgData::SetSkillServerData(const SkillRecords* svrData) {
    // A skill ignores null but resets to level 1 on an empty list, so slots without an entry are
    // pointed at this list. It is static because only its address is passed on.
    static const std::vector<int32_t> kNone;
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const std::vector<int32_t>* entry = &kNone;
        if (svrData && static_cast<size_t>(slot) <= svrData->size()) {
            entry = &(*svrData)[static_cast<size_t>(slot - 1)];
        }
        if (const auto* skill = _skills.Find(slot)) {
            (*skill)->SetServerData(entry, _quality, _star);
        }
    }
}

void HeroSlgData::SetSkillInfo(const std::vector<int32_t>& skillGroups, const SkillRecords* svrData) {
    _skills.clear();
    for (size_t i = 0; i < skillGroups.size(); ++i) {
        const auto slot = static_cast<int32_t>(i + 1);
        _skills.InsertOrAssign(slot, std::make_shared<HeroSkillSlgData>(skillGroups[i], slot));
    }
    SetSkillServerData(svrData);
}

std::vector<std::shared_ptr<SlgBuffData>> HeroSlgData::LevelBuff() const { return Values(_levelBuff); }
std::vector<std::shared_ptr<SlgBuffData>> HeroSlgData::StarBuff() const { return Values(_starBuff); }
// Reaching the start is enough, which matches LoadEffect accepting index 0.
bool HeroSlgData::LevelBuffUnlock() const { return _level >= Starts().level; }
bool HeroSlgData::StarBuffUnlock() const { return _star >= Starts().star; }

std::vector<std::shared_ptr<SlgBuffData>> HeroSlgData::AllBuffData() const {
    std::vector<std::shared_ptr<SlgBuffData>> result;
    eng::OrderedMap<int32_t, std::shared_ptr<SlgBuffData>> copies;
    for (const auto& [id, buff] : _levelBuff) {
        // The copy shares the record but has its own value, and AddBuffValue changes only that
        // value. A level buff of 300 and a star buff of 200 with the same id give a copy of 500,
        // while _levelBuff still holds 300.
        auto copy = std::make_shared<SlgBuffData>(id, buff->ServerData());
        // The map and the result point to the same copy, so what the star loop adds shows in the
        // result.
        copies.InsertOrAssign(id, copy);
        result.push_back(std::move(copy));
    }
    for (const auto& [id, buff] : _starBuff) {
        if (const auto* copy = copies.Find(id)) {
            (*copy)->AddBuffValue(*buff);
        } else {
            result.push_back(buff);
        }
    }
    return result;
}

std::string HeroSlgData::TypeString() const {
    const auto it = _typeKey.find(_jcSlgHeroData.type);
    return it == _typeKey.end() ? "" : it->second;
}

}  // namespace wendle
