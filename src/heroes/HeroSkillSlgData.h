// One world-map skill of a hero: its rows by level, its level and experience from the server, and
// the experience figures of the skill-up dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace wendle {

struct JCSlgSkill;
struct JCSlgSkillData;
struct JCSlgSkillExp;

class HeroSkillSlgData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Atlas/Skill/";

    /// The skill of `skillGroup` in slot `index` (1 to 3).
    HeroSkillSlgData(int32_t skillGroup, int32_t index);

    /// [level, total experience]; nothing for null. Missing values mean level 1 and 0.
    void SetServerData(const std::vector<int32_t>* svrData, int32_t quality, int32_t star);

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] int32_t Level() const { return _level; }
    [[nodiscard]] int32_t MaxLevel() const { return static_cast<int32_t>(_allSkill.size()); }
    [[nodiscard]] bool IsMaxSkill() const { return _level == MaxLevel(); }
    /// The hero star that opens this slot.
    [[nodiscard]] int32_t UnlockStar() const;
    [[nodiscard]] bool IsUnlock() const { return _star >= UnlockStar(); }
    [[nodiscard]] int32_t AllExp() const { return _exp; }
    /// Experience within the current level.
    [[nodiscard]] int32_t Exp() const;
    [[nodiscard]] int32_t SkillUpExp() const { return GetSkillCost(_level, _quality); }
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Des() const { return DesByLevel(0); }
    [[nodiscard]] std::string DesByLevel(int32_t level) const;
    [[nodiscard]] std::string Icon() const;

    [[nodiscard]] int32_t GetSkillLvByExp(int64_t exp) const;
    [[nodiscard]] int64_t GetSkillExpByExp(int64_t totalExp, int32_t skillLv) const;
    [[nodiscard]] int32_t GetSkillUpNeedExp(int32_t skillLv) const { return GetSkillCost(skillLv, _quality); }
    [[nodiscard]] int64_t MaxSkillNeedExp() const { return SkillAddExp(_quality, MaxLevel()); }

private:
    [[nodiscard]] int32_t GetSkillCost(int32_t level, int32_t quality) const;
    /// The experience from level 1 to `level`.
    [[nodiscard]] int64_t SkillAddExp(int32_t quality, int32_t level) const;

    eng::OrderedMap<int32_t, const JCSlgSkillData*> _allSkill;
    const JCSlgSkillData* _localCfg = nullptr;
    int32_t _level = 1;
    int32_t _exp = 0;
    int32_t _star = 0;
    int32_t _quality = 0;
    int32_t _index = 0;
    int32_t _skillUpExp = 0;
    std::shared_ptr<JCSlgSkill> _skills;  // keeps the rows above alive
    std::shared_ptr<JCSlgSkillExp> _costs;
};

}  // namespace wendle
