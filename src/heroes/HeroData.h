// One hero as the client sees it: the hero type's row joined with the server's record, and every
// rule derived from them (level cap, stars, break-throughs, experience, labels, previews).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/fwd.h"

namespace wendle {

class HeroEquipSuitData;
class TalentData;
struct CJsonHero;
struct JCHeroData;
struct JCHeroExp;
struct JCHeroLevelBreak;
struct JCHeroLevelBreakData;
struct JCHeroPack;
struct JCHeroStar;
struct JCHeroStarCosts;
struct JCNormal;
struct JCSkillData;

/// A hero: an owned one (instance id = the server's id) or a template of a hero type (id 0, no
/// record), which reads as level 1 and star 1. The row and the record are shared with the
/// manager; the previews and caches are the object's own.
class HeroData {
public:
    /// Levels opened by each normal star below the break levels.
    static constexpr int32_t kPerStarLevel = 20;
    /// The highest level gained with experience; break levels follow it.
    static constexpr int64_t kMaxExpLevel = 200;

    static constexpr std::string_view TypeIconRoot = "Assets/ArtResources/Textures/Atlas/Hall/";
    /// The world-map type icons' folder (sic).
    static constexpr std::string_view SlgTypIconRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";

    /// The five config tables a hero reads, as the config registry holds them.
    struct Tables {
        std::shared_ptr<JCHeroPack> pack;
        std::shared_ptr<JCHeroExp> exp;
        std::shared_ptr<JCHeroStar> star;
        std::shared_ptr<JCNormal> normal;
        std::shared_ptr<JCHeroLevelBreak> levelBreak;
        /// The registry's tables now.
        [[nodiscard]] static Tables FromRegistry();
    };

    /// `svrData` may be null (a template). The five tables are taken from the config registry now.
    HeroData(int64_t id, std::shared_ptr<JCHeroData> locCfg, std::shared_ptr<CJsonHero> svrData);
    /// The same with the tables already taken (a fill of many heroes takes them once).
    HeroData(int64_t id, std::shared_ptr<JCHeroData> locCfg, std::shared_ptr<CJsonHero> svrData, const Tables& tables);
    ~HeroData();
    HeroData(const HeroData&) = delete;
    HeroData& operator=(const HeroData&) = delete;

    /// Takes a newer record (nothing for null) and drops the caches that depend on it.
    void SetServerData(std::shared_ptr<CJsonHero> hero);

    // ---- identity
    [[nodiscard]] const std::shared_ptr<JCHeroData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonHero>& SvrData() const { return _svrData; }
    [[nodiscard]] int64_t ID() const { return _id; }
    [[nodiscard]] int32_t HeroID() const;
    [[nodiscard]] int32_t ModelID() const;
    [[nodiscard]] int32_t Quality() const;
    [[nodiscard]] int64_t TeamId() const;
    [[nodiscard]] int64_t BuildingID() const;
    /// Seconds left of the hero's revival, never below 0.
    [[nodiscard]] int64_t ReliveCd() const;

    // ---- stars, levels and break-throughs
    [[nodiscard]] int64_t Level() const;
    [[nodiscard]] int64_t OriginalLevel() const;
    [[nodiscard]] int32_t Star() const;
    /// The number of normal stars: the row's star-cost rows, 10 without them.
    [[nodiscard]] int32_t StarMax() const;
    /// `StarMax` plus the star-break rows; 10 without the break table.
    [[nodiscard]] int32_t StarMaxBreak() const;
    [[nodiscard]] bool IsMaxStar() const { return Star() >= StarMax(); }
    [[nodiscard]] bool IsMaxStarBreak() const { return Star() >= StarMaxBreak(); }
    /// The star the star icons show: at most 10.
    [[nodiscard]] int32_t TextStar() const;
    /// The level cap. Below level 200 each star opens 20 levels; from 200 on each break star
    /// opens 10 more. The level decides which rule applies, not the star.
    [[nodiscard]] int64_t MaxLevel() const;
    [[nodiscard]] bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    /// At the end of the experience levels or beyond.
    [[nodiscard]] bool ShouldBreak() const { return Level() > kMaxExpLevel - 1; }
    [[nodiscard]] bool IsCanUpRank() const;
    /// The star-break row of `star` (0: the current star); the last row past the table; null
    /// below the top normal star or without the table.
    [[nodiscard]] std::shared_ptr<const JCHeroLevelBreakData> GetBreakData(int32_t star) const;
    /// Heroes of this type consumed by the next break star.
    [[nodiscard]] int32_t BreakCostNumber() const;
    /// Fragments consumed by the next level break.
    [[nodiscard]] int32_t BreakCostNumberPatch() const;
    /// The name of the next break rank.
    [[nodiscard]] std::string UpStarName() const;
    /// The name of the break rank reached.
    [[nodiscard]] std::string LastUpStarName() const;
    /// Enough other heroes of this type may be consumed for the next break star.
    [[nodiscard]] bool CheckBreakResEnough() const;
    /// The items and fragments of the next level break are held.
    [[nodiscard]] bool CheckBreakLevelResEnough() const;
    /// A hero lent the shared level may rank up only below the star of the listed top hero.
    [[nodiscard]] bool CheckLastStar() const;

    // ---- experience
    [[nodiscard]] int64_t Exp() const;
    [[nodiscard]] int64_t UpExp() const;
    [[nodiscard]] int64_t UpCurExp() const;
    [[nodiscard]] int64_t UpMaxNeedExp() const;
    /// What this hero gives when consumed.
    [[nodiscard]] int64_t EatExp() const;

    // ---- level labels (`lv`: with the "Lv." prefix)
    [[nodiscard]] std::string GetLevelText(bool lv) const;
    [[nodiscard]] std::string GetLevelTextIcon(bool lv) const;
    [[nodiscard]] std::string GetBreakLevelText() const;

    // ---- previews: copies with instance id 0 over a copy of the record, kept until the next record
    [[nodiscard]] std::shared_ptr<HeroData> GetNextRankHeroData();
    [[nodiscard]] std::shared_ptr<HeroData> GetNextBreakHeroData();
    [[nodiscard]] std::shared_ptr<HeroData> GetMaxHeroData();

    // ---- battle attributes
    /// The current star's bonuses and next-star costs: this hero's own copy of the type's star
    /// row, kept until the next record.
    [[nodiscard]] const JCHeroStarCosts& StarAttr();
    /// 0 past the end of the damage table.
    [[nodiscard]] int32_t Damage();
    /// Damage per second of the shots and reloads of one clip; 0 without damage or time.
    [[nodiscard]] int32_t Dps();
    /// The last entry past the end of the hit-point table.
    [[nodiscard]] int32_t Health();
    [[nodiscard]] int32_t AttackRank();
    [[nodiscard]] float Spend();
    /// A hero kept to be consumed for experience; it has no battle value.
    [[nodiscard]] bool IsMaterial() const;

    // ---- skills and skill experience (levels from 1)
    [[nodiscard]] int32_t SkillLevel();
    [[nodiscard]] int64_t AllCurSkillExp() const;
    [[nodiscard]] int64_t SkillExp();
    [[nodiscard]] int32_t SkillUpExp();
    [[nodiscard]] int32_t SkillMaxLevel();
    [[nodiscard]] bool IsMaxSkill() { return SkillLevel() == SkillMaxLevel(); }
    [[nodiscard]] int32_t MaxSkillNeedExp();
    [[nodiscard]] int32_t GetSkillLvByExp(int64_t exp) const;
    [[nodiscard]] int32_t SkillPreviewLevel(int64_t exp) const { return GetSkillLvByExp(exp); }
    [[nodiscard]] int64_t GetSkillExpByExp(int64_t totalExp, int32_t skillLv) const;
    [[nodiscard]] int32_t GetSkillUpNeedExp(int32_t skillLv) const;
    /// The skill at `SkillLevel`; a material hero's is a record of its own.
    [[nodiscard]] const JCSkillData* GetHeroSkill();
    [[nodiscard]] const JCSkillData* GetHeroSkillByLv(int32_t level);

    // ---- talents: the first one and, once unlocked, the spare one; one of them is in use
    [[nodiscard]] int32_t TalentID() const;
    [[nodiscard]] int32_t TalentLevel() const;
    [[nodiscard]] bool IsUnlockSecondTalent() const;
    [[nodiscard]] int32_t TalentSecondID() const;
    [[nodiscard]] int32_t TalentSecondLevel() const;
    /// 1: the first talent, 2: the spare one.
    [[nodiscard]] int32_t TalentUsingIndex() const;
    [[nodiscard]] int32_t TalentMaxLevel();
    [[nodiscard]] double GetTalentUnlockHealth() const;
    [[nodiscard]] std::shared_ptr<TalentData> GetHeroTalentSkill();
    [[nodiscard]] std::shared_ptr<TalentData> GetHeroSecondTalentSkill();
    [[nodiscard]] std::shared_ptr<TalentData> GetHeroCurTalent();
    /// The rolled talent waiting for the player's decision; null without one.
    [[nodiscard]] std::shared_ptr<TalentData> GetHeroUnUseTalentSkill() const;
    /// The player discarded the rolled talent.
    void ClearHeroUnUseTalentSkill();

    // ---- score
    [[nodiscard]] int32_t QualityScore() const;
    [[nodiscard]] int64_t ScoreBase();
    [[nodiscard]] int64_t Score();

    // ---- names, type texts and icons
    [[nodiscard]] std::string NormalName() const;
    /// `NormalName` in its quality's colour.
    [[nodiscard]] std::string Name() const;
    /// The unit group (6 infantry, 7 vehicles, 8 aircraft, 9 plasma, 10 fly); 0 without row.
    [[nodiscard]] int32_t HeroType() const;
    [[nodiscard]] std::string TypeString() const;
    /// The world-map type's text when `isSlg` and the hero has world-map data, else `TypeString`.
    [[nodiscard]] std::string GetTypeString(bool isSlg);
    [[nodiscard]] const std::string& TypeIcon();
    [[nodiscard]] const std::string& SlgTypeIcon();
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string SmallIcon() const;
    [[nodiscard]] std::string BigIconPath() const;
    [[nodiscard]] std::string SmallIconPath() const;

    // ---- the world map
    /// Built on first use from the type's world-map row and kept current with the record; null
    /// (logged, tried again at the next call) for a type without a row.
    [[nodiscard]] std::shared_ptr<HeroSlgData> GetHeroSlgData();
    /// 1, 2 or 3; 0 without world-map data.
    [[nodiscard]] int32_t SlgHeroType();
    /// The hero may lead world-map marches and its world-map buffs count.
    [[nodiscard]] bool IsUnlockSlg() const;
    [[nodiscard]] bool IsUnlockSlgSkill() const;

    // ---- card slots that take all-round cards, and the hero book
    [[nodiscard]] int32_t LeftAllRoundUnlockLevel() const;
    [[nodiscard]] int32_t RightAllRoundUnlockLevel() const;
    [[nodiscard]] bool IsLeftAllRoundUnlock() const { return Level() >= LeftAllRoundUnlockLevel(); }
    [[nodiscard]] bool IsRightAllRoundUnlock() const { return Level() >= RightAllRoundUnlockLevel(); }
    [[nodiscard]] int32_t IsOwn() const { return _isOwn; }
    void SetIsOwn(int32_t v) { _isOwn = v; }
    /// Shown in the book: the row says so and its show time (UTC+8), if any, has passed.
    [[nodiscard]] bool CanShow() const;
    [[nodiscard]] int32_t ComposedID() const;

    // ---- equipment
    /// The row's exclusive equipment id; 0 without row.
    [[nodiscard]] int32_t SpecialEquipID() const;
    [[nodiscard]] bool IsHaveSpecialEquip() const { return SpecialEquipID() > 0; }
    /// The selected skill of the hero type's exclusive equipment; null when it has none.
    [[nodiscard]] std::shared_ptr<TalentData> GetSpecialSkill() const;
    /// The suit of the first worn piece when at least four worn pieces and more than three of
    /// them count towards it; null otherwise.
    [[nodiscard]] std::shared_ptr<HeroEquipSuitData> GetSuitSkill() const;
    /// The id of the hero type's medal; -1 when it has none.
    [[nodiscard]] int32_t GetMedal() const;

private:
    /// The skill-experience steps of a quality; null without them.
    [[nodiscard]] const std::vector<int32_t>* SkillSteps(int32_t quality) const;
    [[nodiscard]] int32_t HeroSkillUpExp(int32_t quality, int32_t level) const;
    [[nodiscard]] int64_t SkillAddExp(int32_t quality, int32_t level) const;
    [[nodiscard]] int32_t SkillLevelOf(int32_t quality, int64_t exp) const;
    [[nodiscard]] const JCSkillData* MaterialSkill();
    /// The hero honour of the level-break rows from 201 up to `level`.
    [[nodiscard]] int64_t BreakHonour(int64_t level);

    /// The record's copy a preview starts from; a template's own default record without one.
    [[nodiscard]] std::shared_ptr<CJsonHero> PreviewRecord() const;
    [[nodiscard]] bool Training() const;

    int64_t _id = 0;
    std::shared_ptr<JCHeroData> _locCfg;
    std::shared_ptr<CJsonHero> _svrData;
    std::shared_ptr<HeroData> _nextHeroData;  // next-rank preview
    // The next-break preview has its own slot, so asking for both never hands one for the other.
    std::shared_ptr<HeroData> _nextBreakHeroData;
    std::shared_ptr<HeroData> _maxHeroData;
    int32_t _maxSkillLevel = -1;
    int32_t _maxTalentLevel = -1;
    int32_t _perStarLevel = kPerStarLevel;
    int32_t _perStarLevelBreak = 10;
    const JCSkillData* _skillData = nullptr;  // a row of the skill table, which outlives heroes
    std::shared_ptr<TalentData> _talentData;
    std::shared_ptr<TalentData> _talentSecondData;
    std::shared_ptr<HeroSlgData> _slgData;
    std::shared_ptr<JCHeroPack> _jcHeroPackCfg;
    std::shared_ptr<JCHeroExp> _jcHeroCfg;
    std::shared_ptr<JCHeroStar> _jcHeroStarCfg;
    std::shared_ptr<JCNormal> _normalConfig;
    std::shared_ptr<JCHeroLevelBreak> _heroLevelBreakCfg;
    std::shared_ptr<JCHeroStarCosts> _starAttr;
    int64_t _score = -1;
    int64_t _scoreOther = 0;
    int32_t _skillLevel = 1;
    const JCSkillData* _tmpSkillData = nullptr;
    std::shared_ptr<JCSkillData> _materialSkill;     // a material hero's made-up skill record
    const JCHeroLevelBreak* _honourTable = nullptr;  // the table and level `_honourSum` was summed for
    int64_t _honourLevel = -1;
    int64_t _honourSum = 0;
    int32_t _isOwn = 0;
    std::string _typeIcon;
    std::string _slgTypeIcon;
};

}  // namespace wendle
