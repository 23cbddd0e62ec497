// One medal: its config row and, once activated, the player's record, with the costs, limits,
// abilities, world-map buffs and description lines the medal dialogs show.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "heroes/SlgBuffData.h"

namespace wendle {

struct CJsonMedal;
struct JCEffectData;
struct JCItemData;
struct JCMedalData;
class TalentData;

/// The kind of a medal upgrade request.
enum class MedalUpgradeType : int32_t {
    Level = 1,
    Rank = 2,  // a star step
};

/// One line of a medal's attribute list.
struct MedalAttrData {
    std::string title;
    std::string content;
};

/// A medal lives for the whole run: the catalogue and the player's state share the object, and a
/// medal without a record is simply not activated yet.
class MedalData {
public:
    static constexpr const char* TypeIconRoot = "Assets/ArtResources/Textures/Icons/Medal/";
    using SlgBuffs = eng::OrderedMap<int32_t, SlgBuffData>;

    MedalData(int32_t id, std::shared_ptr<const JCMedalData> row, std::shared_ptr<CJsonMedal> record);

    [[nodiscard]] int32_t TypeID() const { return _id; }
    [[nodiscard]] const std::shared_ptr<const JCMedalData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonMedal>& ServerData() const { return _svrData; }
    [[nodiscard]] bool IsActive() const { return _svrData != nullptr; }
    [[nodiscard]] int32_t Level() const;
    [[nodiscard]] int32_t Star() const;
    /// 0 while not active; else level x 10000 + star x 160000.
    [[nodiscard]] int64_t Score();
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string NameLv() const;
    [[nodiscard]] std::string Des() const;
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string IconRoot() const { return "Assets/ArtResources/Textures/Icons/Item/"; }
    [[nodiscard]] int32_t Quality() const;
    [[nodiscard]] int32_t MaxLevel() const;
    [[nodiscard]] int32_t MaxStar() const;
    [[nodiscard]] bool IsMaxLevel() const { return IsActive() && Level() >= MaxLevel(); }
    [[nodiscard]] bool IsMaxStar() const { return IsActive() && Star() >= MaxStar(); }
    [[nodiscard]] bool IsHeroMedal() const;
    /// The hero type of a hero medal; 0 for other medals.
    [[nodiscard]] int32_t HeroID() const;
    [[nodiscard]] std::string SkillDesc() const;
    [[nodiscard]] std::string TypeIcon() const;
    [[nodiscard]] int32_t AttrGroup() const;
    [[nodiscard]] bool IsNotOpen() const;
    [[nodiscard]] int32_t Order() const;
    [[nodiscard]] int32_t TabType() const;
    [[nodiscard]] int32_t Effect() const;
    [[nodiscard]] bool IsCanUnlock() const;
    /// The base centre's level caps the medal level; without a base centre, or at a base-centre
    /// level the cap table lacks, the medal is always capped.
    [[nodiscard]] bool IsLevelUpLimit() const;
    /// The smallest base-centre level whose cap is above the medal's level; 0 when not capped or
    /// when no level lifts the cap.
    [[nodiscard]] int32_t NextLimitLevel() const;
    [[nodiscard]] bool IsCanRankUp() const;
    [[nodiscard]] bool IsCanStarUp() const;
    [[nodiscard]] bool IsCanUp() const { return IsActive() && (IsCanRankUp() || IsCanStarUp()); }

    [[nodiscard]] std::vector<JCItemData> GetUnlockCost() const;
    /// None while not active.
    [[nodiscard]] std::shared_ptr<std::vector<JCItemData>> GetLevelUpCost() const;
    [[nodiscard]] std::shared_ptr<std::vector<JCItemData>> GetRankUpCost() const;
    [[nodiscard]] std::vector<int32_t> GetAllTarget() const;
    /// Ability id to its summed value at the current level and star.
    [[nodiscard]] std::map<int32_t, float> GetAllAbility() const;
    /// The world-map buffs at the current level and star, as new objects.
    [[nodiscard]] SlgBuffs GetAllSlgAbility() const;
    /// The medal's talent at its star, level 1 at star 0.
    [[nodiscard]] std::shared_ptr<TalentData> GetTalentSkill() const;
    /// The lines at `level` (the current ones below level 1), with the next step's hint when
    /// `nextLevel`.
    [[nodiscard]] std::vector<MedalAttrData> LevelAttr(int32_t level, bool nextLevel);
    [[nodiscard]] std::vector<MedalAttrData> StarAttr(int32_t star, bool nextStar);

    void SetServerData(std::shared_ptr<CJsonMedal> medal);
    void Reset();

private:
    struct Side;  // the level or the star half of the description lines

    [[nodiscard]] std::vector<MedalAttrData> Lines(const Side& side, int32_t step, bool hint);
    void SetSlgBuff();

    int32_t _id = 0;
    std::shared_ptr<const JCMedalData> _locCfg;
    std::shared_ptr<CJsonMedal> _svrData;
    std::map<int32_t, std::shared_ptr<const JCEffectData>> _localBuff;
    std::vector<MedalAttrData> _levelBuff;
    std::vector<MedalAttrData> _starBuff;
    SlgBuffs _slgLevelBuff;
    SlgBuffs _slgStarBuff;
    int64_t _score = -1;
};

}  // namespace wendle
