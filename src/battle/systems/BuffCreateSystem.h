// Where buffs are made: skills, bullets, talents, ripostes, traps and super weapons append
// requests during the step, and the buff stage decides for each whether it may be added at all,
// whether it refreshes or stacks a buff the unit has, or whether a new buff entity is set up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "config/battle/BattleInfluence.gen.h"
#include "config/tables/BattleEnums.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/IExitBattleHandler.h"
#include "ecs/factory/Archetype.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Recorder.h"

namespace eng::ecs {
class EntityManager;
}

namespace wendle {

class EntitySetter;
struct JCBuffData;
struct NormalEffectCreateInfo;
struct UnitAddEnergyInfo;

/// How a talent buff meets one of its kind and value the unit already has.
enum class BuffOverlay : uint16_t { Ignore = 0, ResetCD = 1, OverlayLayer = 2 };

/// One buff a skill's bullet, bounce or cast applies to a unit.
struct SkillBuffCreateInfo {
    /// What applied it.
    enum class From : int32_t { SkillBullet = 0, BouncesBullet = 1, SkillApply = 2 };
    eng::ecs::Entity source;  ///< the unit the buff comes from
    eng::ecs::Entity target;
    uint16_t sourceUniqueId = 0;
    int32_t skillId = 0;
    int32_t buffId = 0;  ///< buff row
    From from = From::SkillBullet;

    [[nodiscard]] int CompareTo(const SkillBuffCreateInfo& other) const;
    /// CompareTo(other) < 0, asking each key only while the ones before it tie: the sort of a
    /// step's requests makes thousands of comparisons, each of them inline.
    [[nodiscard]] bool Before(const SkillBuffCreateInfo& other) const {
        if (sourceUniqueId != other.sourceUniqueId) {
            return sourceUniqueId < other.sourceUniqueId;
        }
        if (skillId != other.skillId) {
            return skillId < other.skillId;
        }
        if (from != other.from) {
            return static_cast<int32_t>(from) < static_cast<int32_t>(other.from);
        }
        if (buffId != other.buffId) {
            return buffId < other.buffId;
        }
        return target.index < other.target.index;
    }

    /// One request per entry of `buffs` in the order x, y, z, up to the first 0, onto `list`.
    static void AppendEach(std::vector<SkillBuffCreateInfo>& list, Int3 buffs, From from, int32_t skillId,
                           eng::ecs::Entity source, eng::ecs::Entity target);
};

/// One buff a giver hands a unit outside the fight's events (a boss set-up, a hero's birth).
struct ManualBuffCreateInfo {
    int32_t buffId = 0;  ///< buff row
    eng::ecs::Entity target;
    int32_t fromKey = 0;  ///< names the giver: one giver adds one such buff
    uint16_t sourceUniqueId = 0;
    eng::ecs::Entity source;
    eng::ecs::Entity linkHero;
    float duration = 0;  ///< a sort key only; the life comes from the row
    bool fromEnemy = false;

    [[nodiscard]] int CompareTo(const ManualBuffCreateInfo& other) const;
};

/// One buff a talent or a battle phase gives, described in full (no row).
struct TalentBuffCreateInfo {
    uint16_t sourceUniqueId = 0;
    float duration = 0;  ///< seconds
    BuffType type{};
    int32_t eftId = 0;  ///< effect shown while it lasts
    float value = 0;
    bool fromEnemy = false;
    BuffOverlay overlayStyle = BuffOverlay::Ignore;
    int32_t maxLayer = 0;
    float stepValue = 0;
    eng::ecs::Entity target;

    [[nodiscard]] int CompareTo(const TalentBuffCreateInfo& other) const;
};

/// One buff given by a riposte, a talent, a trap or a super weapon.
struct BuffCreateInfo {
    bool fromEnemy = false;
    int32_t buffId = 0;  ///< buff row
    int32_t fromKey = 0;
    BuffElement_From from = BuffElement_From::Skill;
    eng::ecs::Entity target;
    eng::ecs::Entity source;
    eng::ecs::Entity linkSourceHero;
    uint16_t targetUniqueId = 0;  ///< filled by the buff stage
    uint16_t sourceUniqueId = 0;  ///< filled by the buff stage

    [[nodiscard]] int CompareTo(const BuffCreateInfo& other) const;
};

/// The steps of one buff system over a store. Buff entities are made in the store before the
/// requests are looked at; their components, and every later change to a buff entity, go through
/// `setter`, whose owner plays it once the requests are handled. The carriers' buff lists are
/// changed in the store at once, so that a later request of the same step sees what an earlier
/// one added.
/// Scratch room for sorting the request lists, kept from step to step so the sorts allocate nothing.
struct BuffCreateSortRoom {
    std::vector<SkillBuffCreateInfo> skills;
    std::vector<ManualBuffCreateInfo> manuals;
    std::vector<TalentBuffCreateInfo> talents;
    std::vector<BuffCreateInfo> generic;
};

struct BuffCreateJob {
    eng::ecs::EntityManager* em = nullptr;
    EntitySetter* setter = nullptr;
    std::vector<CurePiece>* cureList = nullptr;                  ///< null: one-shot heals are dropped
    std::vector<UnitAddEnergyInfo>* dotEnergyCollect = nullptr;  ///< null: one-shot energy is dropped
    std::vector<NormalEffectCreateInfo>* effectList = nullptr;   ///< null: no effects
    /// The second system's forms: effects above the unit's layer, and `IsFromEnemy` falls back to
    /// the request.
    bool secondForm = false;
    /// The buff entities' component set; made on first use when empty.
    EntityArchetype archetype;
    /// Room for the sorts of the request lists; null: each sort makes its own.
    BuffCreateSortRoom* sortRoom = nullptr;

    // ---- step methods ----
    void TryReplaceBuff(eng::ecs::Entity unit, int32_t& buffId) const;
    [[nodiscard]] bool CheckBuffSourceValid(BuffType type, eng::ecs::Entity source) const;
    void TryDealAddOnceHp(float value, eng::ecs::Entity target, eng::ecs::Entity buff, int32_t eftId);
    void TryDealAddOnceEnergy(float value, eng::ecs::Entity target, eng::ecs::Entity buff, int32_t eftId);
    [[nodiscard]] bool IsFromEnemy(eng::ecs::Entity source, eng::ecs::Entity target) const;
    [[nodiscard]] bool IsFromEnemy(eng::ecs::Entity source, eng::ecs::Entity target, bool fromEnemy) const;
    [[nodiscard]] bool CheckCanAdd(bool fromEnemy, eng::ecs::Entity target, BuffType type) const;
    void TryTriggerTalent(eng::ecs::Entity target, float& time) const;
    void TryClearNegativeBuff(eng::ecs::Entity target);
    void TryCreateBuffTriggerEffect(int32_t eftId, eng::ecs::Entity unit, float time);
    void TryCreateBuffPersistEffect(int32_t eftId, eng::ecs::Entity buff, eng::ecs::Entity unit, float time);

    // ---- one request each; `buff` is the entity made for it ----
    void HandleSkill(const SkillBuffCreateInfo& request, eng::ecs::Entity buff);
    void HandleManual(const ManualBuffCreateInfo& request, eng::ecs::Entity buff);
    void HandleTalent(const TalentBuffCreateInfo& request, eng::ecs::Entity buff);
    void HandleGeneric(const BuffCreateInfo& request, eng::ecs::Entity buff);

    /// Requests dropped (nothing added, entity removed) so far.
    int dropped = 0;

private:
    /// The row of buff `id` (of the talent-buff table when `talent`); null (logged) when missing.
    /// A step's requests share few rows, so the job keeps the last ones it found; the row is held
    /// by the job until a later look-up takes its place, so a request reads it through a pointer.
    const JCBuffData* Row(int32_t id, bool talent);
    struct FoundRow {
        int32_t id = 0;
        bool talent = false;
        std::shared_ptr<const JCBuffData> row;  // null: an empty place
    };
    std::array<FoundRow, 8> rows_{};
    size_t nextRow_ = 0;  // the place the next new row takes, round the array

    void DropBuff(eng::ecs::Entity buff);
    void SetLife(eng::ecs::Entity buff, float time);
    void EndAtOnce(eng::ecs::Entity buff, bool enable);
    [[nodiscard]] bool LiveBuff(eng::ecs::Entity buff) const;
    void AddElement(eng::ecs::Entity target, const BuffElement& element);
    void AddSourceValues(PersistBuffType& persist, BuffType type, eng::ecs::Entity source) const;
    [[nodiscard]] eng::Vector2 CenterOf(eng::ecs::Entity unit) const;
};

/// The buff stage's first system: skill, manual and talent requests, each list sorted and handled
/// in that order. Its lists are kept for the battle and emptied at the end of every update and
/// when the battle ends.
class BuffCreateSystem final : public BattleSystem, public IExitBattleHandler {
public:
    BuffCreateSystem() : BattleSystem(true) {}
    ~BuffCreateSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static BuffCreateSystem* Instance();
    void OnExitBattle() override;

    [[nodiscard]] std::vector<SkillBuffCreateInfo>& SkillBuffCreateList() { return __skillBuffCreateList; }
    [[nodiscard]] std::vector<ManualBuffCreateInfo>& ManualBuffCreateList() { return __manualBuffCreateList; }
    [[nodiscard]] std::vector<TalentBuffCreateInfo>& TalentBuffCreateList() { return __talentBuffCreateList; }

    /// The three lists handled over `em` with `job` (its store and setter set), then emptied.
    static void Run(BuffCreateJob& job, std::vector<SkillBuffCreateInfo>& skills,
                    std::vector<ManualBuffCreateInfo>& manuals, std::vector<TalentBuffCreateInfo>& talents,
                    std::vector<eng::ecs::Entity>& entities);

protected:
    void OnCreate() override;
    void Step() override;

private:
    std::vector<SkillBuffCreateInfo> __skillBuffCreateList;
    std::vector<ManualBuffCreateInfo> __manualBuffCreateList;
    std::vector<TalentBuffCreateInfo> __talentBuffCreateList;
    std::vector<eng::ecs::Entity> __entities;
    EntityArchetype __archetype;
    eng::ecs::detail::RecorderLists __recorderLists;  // kept for their room
    BuffCreateSortRoom sortRoom_;                     // kept for its room
};

/// The buff stage's second system: rows of the buff or talent-buff table given by ripostes,
/// talents, traps and super weapons.
class BuffCreateSystem2 final : public BattleSystem, public IExitBattleHandler {
public:
    BuffCreateSystem2() : BattleSystem(true) {}
    ~BuffCreateSystem2() override;
    /// The made system; null when none exists.
    [[nodiscard]] static BuffCreateSystem2* Instance();
    void OnExitBattle() override { __buffCreateList.clear(); }

    [[nodiscard]] std::vector<BuffCreateInfo>& BuffCreateList() { return __buffCreateList; }

    /// The list handled with `job` (its store and setter set), then emptied.
    static void Run(BuffCreateJob& job, std::vector<BuffCreateInfo>& requests, std::vector<eng::ecs::Entity>& entities);

protected:
    void OnCreate() override;
    void Step() override;

private:
    std::vector<BuffCreateInfo> __buffCreateList;
    std::vector<eng::ecs::Entity> __entities;
    EntityArchetype __archetype;
    eng::ecs::detail::RecorderLists __recorderLists;  // kept for their room
    BuffCreateSortRoom sortRoom_;                     // kept for its room
};

}  // namespace wendle
