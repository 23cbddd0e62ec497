// One hero's world-map state: its world-map type, the buffs of its level and star, and its
// world-map skills.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/SlgUnitTables.gen.h"
#include "engine/json/OrderedMap.h"

namespace wendle {

class HeroSkillSlgData;
class SlgBuffData;

class HeroSlgData {
public:
    using BuffMap = eng::OrderedMap<int32_t, std::shared_ptr<SlgBuffData>>;
    using SkillMap = eng::OrderedMap<int32_t, std::shared_ptr<HeroSkillSlgData>>;
    using SkillRecords = std::vector<std::vector<int32_t>>;

    /// Over a copy of the hero type's world-map row.
    explicit HeroSlgData(const JCSlgHeroData& data);
    ~HeroSlgData();

    /// Stores the hero's level, star and quality and rebuilds the buffs.
    void SetServerData(int32_t level, int32_t star, int32_t quality);
    /// Gives each existing skill its server entry; a missing list counts as empty.
    void SetSkillServerData(const SkillRecords* svrData);
    /// Rebuilds the skills from the skill groups, then gives them their server entries.
    void SetSkillInfo(const std::vector<int32_t>& skillGroups, const SkillRecords* svrData);

    [[nodiscard]] std::vector<std::shared_ptr<SlgBuffData>> LevelBuff() const;
    [[nodiscard]] std::vector<std::shared_ptr<SlgBuffData>> StarBuff() const;
    [[nodiscard]] bool LevelBuffUnlock() const;
    [[nodiscard]] bool StarBuffUnlock() const;
    /// The hero's buffs as the world map counts them: copies of the level buffs with the star
    /// buffs of the same id added, then the other star buffs themselves.
    [[nodiscard]] std::vector<std::shared_ptr<SlgBuffData>> AllBuffData() const;
    [[nodiscard]] const SkillMap& Skills() const { return _skills; }
    [[nodiscard]] int32_t SlgHeroType() const { return _jcSlgHeroData.type; }
    [[nodiscard]] std::string TypeString() const;

private:
    static void LoadEffect(BuffMap& into, const eng::OrderedMap<int32_t, std::vector<int32_t>>& effects, int64_t index);

    std::map<int32_t, std::string> _typeKey;
    JCSlgHeroData _jcSlgHeroData;
    int32_t _level = 0;
    int32_t _star = 0;
    int32_t _quality = 0;
    BuffMap _levelBuff;
    BuffMap _starBuff;
    SkillMap _skills;
};

}  // namespace wendle
