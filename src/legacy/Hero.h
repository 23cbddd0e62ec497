// Hero: a hero of the legacy engine: quality, skill experience and level, star level and its bonuses, talent,
// relive countdown and its skills.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "legacy/ISkill.h"
#include "legacy/MilitaryUnit.h"

namespace wendle::legacy {

/// A hero: a unit with skill experience, stars and a talent that revives after its countdown.
class Hero : public MilitaryUnit {
public:
    /// Reads the unit's record, then the revive countdown "rc" when the record has one, the
    /// quality of the row, the skill experience "sexp", the level "l" (1..200), the experience
    /// "exp", the star level "q" (1..10, with its bonuses) and the talent "tt"/"tl".
    void PreInitialize(const Data* data, bool isAttacker);

    /// Sets the total skill experience; a skill level rising above the old one sets the first
    /// skill up again at the new level. Then the experience within the level follows.
    void SetSkillExp(int32_t value);
    /// Adds to the total skill experience.
    void AddSkillExp(int32_t value) { SetSkillExp(m_secSkillPoint + value); }
    /// The experience within the current skill level: the total less that of every level below.
    void SetCurSkillExp();
    /// The skill level the total skill experience reaches.
    [[nodiscard]] int32_t GetSkillLv() const;
    [[nodiscard]] int32_t GetSkillExp() const { return m_secSkillPoint; }

    /// Sets the star level. The hit-point and damage bonus of star `value` comes only at the
    /// level that star is reached at (20 per star); from star 2 on the range and speed of
    /// every star up to `value` are added.
    void SetStarLevel(int32_t value);
    /// The sum of the star records' range (`type` 1) or speed (any other type) of stars 1..lv
    /// (at most 10); 0 for lv 0 or below.
    [[nodiscard]] int32_t GetHeroStarProp(int32_t lv, int32_t type) const;
    /// Takes the talent: nothing for type 0 or a level below 1; otherwise the second skill goes
    /// and the level is kept at most 5.
    void InitTalent(int32_t type, int32_t lv);
    /// The hero's position, raised for a flying hero.
    [[nodiscard]] eng::Vector2 GetHitPoint() const;

    [[nodiscard]] int32_t Quality() const { return m_secQuality; }
    void SetQuality(int32_t value) { m_secQuality = value; }
    [[nodiscard]] int32_t EXP() const { return m_secEXP; }
    void SetEXP(int32_t value) { m_secEXP = value; }
    [[nodiscard]] int32_t CurSkillExp() const { return m_secCurSkillExp; }
    [[nodiscard]] int32_t SkillLevel() const { return m_secSkillLevel; }
    [[nodiscard]] int32_t StarLevel() const { return m_secStarLv; }
    [[nodiscard]] int32_t TalentType() const { return m_secTalentType; }
    [[nodiscard]] int32_t TalentLv() const { return m_secTalentLv; }

    int32_t m_secEnergy = 0;            ///< skill energy; carried only
    int32_t ReliveCd = 0;               ///< seconds left until it revives; below 1 it is in play
    int32_t m_secQuality = 0;           ///< quality, from the row
    int32_t m_secEXP = 0;               ///< experience
    int32_t m_secSkillPoint = 0;        ///< total skill experience
    int32_t m_secCurSkillExp = 0;       ///< skill experience within the current skill level
    int32_t m_secSkillLevel = 0;        ///< skill level
    int32_t m_secStarLv = 0;            ///< star level, 1..10 once read
    int32_t m_secTalentType = 0;        ///< talent type
    int32_t m_secTalentLv = 0;          ///< talent level, 0..5
    std::unique_ptr<ISkill> m_pSkill;   ///< first skill; none until a caller gives one
    std::unique_ptr<ISkill> m_pSkill2;  ///< second skill; none until a caller gives one
};

}  // namespace wendle::legacy
