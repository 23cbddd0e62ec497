// One piece of exclusive equipment: it belongs to a hero type, levels from 0 (not activated) to
// its level table's top, forms a star every 11 levels, and offers a choice of skills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "heroes/equipment/HeroSpecialEquipAttrData.h"

namespace wendle {

class TalentData;
struct CJsonHeroEquip;
struct JCHeroEquipSpecialData;
struct JCHeroEquipSpecialLv;
struct JCHeroEquipSpecialLvData;

/// An owned piece (key: the hero type id), another player's piece, or a placeholder of a piece
/// not owned yet (id 0, no record). The level rows live with the level table, which it keeps.
class HeroSpecialEquipData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/HeroEquip/";
    /// Levels per star.
    static constexpr int32_t kLevelsPerStar = 11;
    /// Rows of the comparison list: 7 battle attributes and 2 world-map effects.
    static constexpr size_t kCompareRows = 9;

    /// `localCfg` and `svrData` may be null.
    HeroSpecialEquipData(int64_t id, std::shared_ptr<JCHeroEquipSpecialData> localCfg,
                         std::shared_ptr<CJsonHeroEquip> svrData);
    /// A piece of `heroTypeId` without a record.
    HeroSpecialEquipData(int64_t id, std::shared_ptr<JCHeroEquipSpecialData> localCfg, int32_t heroTypeId);
    ~HeroSpecialEquipData();
    HeroSpecialEquipData(const HeroSpecialEquipData&) = delete;
    HeroSpecialEquipData& operator=(const HeroSpecialEquipData&) = delete;

    int64_t ID = 0;       ///< the key in the manager; 0 for a placeholder
    int32_t Quality = 4;  ///< always Gold

    /// Takes a record (null: none); with one, the hero type becomes the record's `id` and the
    /// level rows are filled again for it.
    void SetServerData(std::shared_ptr<CJsonHeroEquip> svrData);
    [[nodiscard]] const std::shared_ptr<CJsonHeroEquip>& SvrData() const { return _svrData; }
    [[nodiscard]] const std::shared_ptr<JCHeroEquipSpecialData>& LocalCfg() const { return _localCfg; }

    [[nodiscard]] int32_t HeroID() const { return _heroId; }
    void SetHeroID(int32_t v) { _heroId = v; }
    [[nodiscard]] int32_t HeroTypeId() const { return _heroTypeId; }
    /// 0 without a record.
    [[nodiscard]] int32_t Level() const;
    /// The last level row's index; -1 without rows.
    [[nodiscard]] int32_t MaxLevel() const;
    [[nodiscard]] int32_t Star() const;
    [[nodiscard]] int32_t MaxStar() const;
    [[nodiscard]] bool IsCanUp() const { return false; }
    /// The score of the current level's row; 0 without rows.
    [[nodiscard]] int32_t EquipScore() const;
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string BigIcon() const;
    [[nodiscard]] const std::string& Name();
    [[nodiscard]] const std::string& Des();
    /// The selectable skills at level 1, in list order; null without the row or its list.
    [[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<TalentData>>> Talents();
    /// The skill id the record selects; 0 without a record, row or list, or outside the list.
    [[nodiscard]] int32_t SelectSkillId() const;
    /// -1 without a record.
    [[nodiscard]] int32_t SkillIdx() const;

    /// The row of level `lv`, the last one beyond them; null without rows.
    [[nodiscard]] const JCHeroEquipSpecialLvData* GetLvData(int32_t lv) const;
    /// The cost of rising from level `lv`; null without its row.
    [[nodiscard]] const JCItemData* GetCost(int32_t lv) const;
    [[nodiscard]] bool IsCanStarUp() const { return false; }
    [[nodiscard]] bool IsCanActive() const;
    [[nodiscard]] bool IsCanUpgrade() const;
    /// The comparison rows from level `curLv` to the next. The list is the piece's own and is
    /// refilled on the next call: read it at once.
    [[nodiscard]] const std::vector<HeroSpecialEquipAttrData>& GetCompareAttrData(int32_t curLv);

private:
    void FillLevels();

    std::shared_ptr<JCHeroEquipSpecialData> _localCfg;
    std::vector<const JCHeroEquipSpecialLvData*> _localLvCfg;  // by level
    std::shared_ptr<const JCHeroEquipSpecialLv> lvTable_;      // holds the rows above
    std::shared_ptr<CJsonHeroEquip> _svrData;
    int32_t _heroId = 0;
    int32_t _heroTypeId = 0;
    std::string _name;
    std::string _des;
    std::vector<HeroSpecialEquipAttrData> _tempCompareDatas;
    std::shared_ptr<std::vector<std::shared_ptr<TalentData>>> _talents;
};

}  // namespace wendle
