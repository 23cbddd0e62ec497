// ISkill: the base of a hero's active skill: identity, level, damage, the cooldown gate and the event hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {
struct Item;
}  // namespace wendle

namespace wendle::legacy {

class Entity;
class Hero;

/// A hero's active skill. The base keeps the skill's identity and damage and gates its use by
/// the cooldown; the event hooks do nothing until a concrete skill overrides them.
class ISkill {
public:
    virtual ~ISkill() = default;

    /// Sets the identity and level, reads the skill's row, works out the damage of one use from
    /// the owner's damage and the row's "dpsRate" of that level, and takes the cooldown from the
    /// owner's row.
    virtual void InitSkill(int32_t skillType, Hero* owner, int32_t level);
    /// The next use is allowed at once.
    virtual void OnUnitEnter();
    virtual void OnUnitExit() {}
    /// True when the cooldown has run out since the last use (which is then now), or when the
    /// skill has no cooldown; false while it is still running.
    virtual bool OnFire();
    virtual void OnMove(int32_t x, int32_t y) {
        (void)x;
        (void)y;
    }
    virtual void OnDie() {}
    virtual void OnSkillDamage(Entity* target, int32_t damageValue) {
        (void)target;
        (void)damageValue;
    }
    virtual void OnTick() {}
    virtual void OnSetProps() {}
    /// The health a dying owner keeps; 0 lets it die.
    virtual int32_t OnTryDie() { return 0; }
    virtual void DoDamage(Entity* target, int32_t damageValue, bool ignSkillStatus, bool ignStatue, bool isRebound) {
        (void)target;
        (void)damageValue;
        (void)ignSkillStatus;
        (void)ignStatue;
        (void)isRebound;
    }

    /// Sets only the identity and level.
    void InitSkillTypeAndLevel(int32_t type, int32_t level) {
        SkillType = type;
        SkillLevel = level;
    }

    Hero* m_pOwnerHero = nullptr;        ///< the hero that owns the skill; not owned
    int32_t m_secLevel = 0;              ///< skill level
    std::shared_ptr<Item> m_ItemConfig;  ///< the skill's config row; null without one
    int32_t m_secDamage = 0;             ///< damage of one use
    int32_t SkillType = 0;               ///< skill id
    int32_t SkillLevel = 0;              ///< skill level
    std::string m_sName;                 ///< localisation key of the name
    std::string m_sDesc;                 ///< localisation key of the description
    int32_t m_secSkillCD = 0;            ///< cooldown, milliseconds
    int64_t m_nPrevSkillTime = 0;        ///< engine-clock milliseconds of the last use; 0 = never
};

}  // namespace wendle::legacy
