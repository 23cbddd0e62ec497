// One equipment suit: its row's texts and icons, and the suit skill that four worn pieces give.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace wendle {

class TalentData;
struct JCHeroEquipSuitData;

/// A suit, made once per suit id by the forge manager and kept for the run. The row is shared
/// with the suit table; the skill is built on first use and kept.
class HeroEquipSuitData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/HeroEquip/";

    /// `localCfg` may be null (every text is then empty and there is no skill).
    explicit HeroEquipSuitData(std::shared_ptr<JCHeroEquipSuitData> localCfg);
    ~HeroEquipSuitData();
    HeroEquipSuitData(const HeroEquipSuitData&) = delete;
    HeroEquipSuitData& operator=(const HeroEquipSuitData&) = delete;

    [[nodiscard]] const std::shared_ptr<JCHeroEquipSuitData>& LocalCfg() const { return _localCfg; }
    [[nodiscard]] int32_t ID() const;
    /// The row's localized name.
    [[nodiscard]] std::string Name() const;
    /// The row's localized type name.
    [[nodiscard]] std::string TypeName() const;
    /// The talent of the row's skill id at level 1; null without the talent.
    [[nodiscard]] std::shared_ptr<TalentData> SuitSkill();
    [[nodiscard]] std::string SkillName();
    [[nodiscard]] std::string SkillDesc();
    [[nodiscard]] std::string Icon() const;
    /// Empty when the row has none.
    [[nodiscard]] std::string BigIcon() const;

private:
    std::shared_ptr<JCHeroEquipSuitData> _localCfg;
    std::shared_ptr<TalentData> _suitSkill;
};

}  // namespace wendle
