// One piece of normal hero equipment: its config row joined with the server's record, and every
// rule derived from them (caps, costs, score, dismantle refund, suit state, display rows).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/json/OrderedMap.h"
#include "heroes/equipment/HeroEquipAttrData.h"

namespace wendle {

class HeroEquipSuitData;
struct CJsonHeroEquip;
struct CJsonHeroEquipAttr;
struct CJsonHeroEquipRank;
struct JCHeroEquipAbility;
struct JCHeroEquipBaseData;
struct JCNormal;

/// An owned piece (instance id = the server's key), another player's piece from a ranking, or a
/// preview built from config (id 0). The row is shared and never changed; the record is held,
/// never edited, and replaced by each new one. Only the score and the suit are kept.
class HeroEquipData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/HeroEquip/";
    using AttrMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonHeroEquipAttr>>;

    /// The two tables a piece reads, as the config registry holds them.
    struct Tables {
        std::shared_ptr<JCNormal> normal;
        std::shared_ptr<JCHeroEquipAbility> ability;
        /// The registry's tables now.
        [[nodiscard]] static Tables FromRegistry();
    };

    /// `svrData` may be null. The tables are taken from the config registry now.
    HeroEquipData(int64_t id, std::shared_ptr<const JCHeroEquipBaseData> localCfg,
                  std::shared_ptr<CJsonHeroEquip> svrData);
    /// The same with the tables already taken (a fill of many pieces takes them once).
    HeroEquipData(int64_t id, std::shared_ptr<const JCHeroEquipBaseData> localCfg,
                  std::shared_ptr<CJsonHeroEquip> svrData, Tables tables);
    ~HeroEquipData();
    HeroEquipData(const HeroEquipData&) = delete;
    HeroEquipData& operator=(const HeroEquipData&) = delete;

    int64_t ID = 0;              ///< instance id; 0 for a preview
    bool IsPreviewData = false;  ///< shows attribute ranges instead of values
    int32_t EquipScore = 0;      ///< recomputed with every new record

    /// Takes a new record (null: none), empties the suit cache and recomputes the score.
    void SetServerData(std::shared_ptr<CJsonHeroEquip> svrData);
    /// The same for a ranking record, whose server score `ShowEquipScore` shows.
    void SetServerData(std::shared_ptr<CJsonHeroEquipRank> svrData);
    /// Recomputes `EquipScore` from the record's attributes.
    void SetEquipScore();
    /// The score of one attribute: its tier's score times its level; 0 without its ability row.
    [[nodiscard]] int32_t GetAttrScore(const CJsonHeroEquipAttr& attr) const;

    [[nodiscard]] const std::shared_ptr<const JCHeroEquipBaseData>& LocalCfg() const { return _localCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonHeroEquip>& SvrData() const { return _svrData; }

    // ---- identity and caps
    [[nodiscard]] int32_t CfgID() const;
    /// The slot, 1 to 4.
    [[nodiscard]] int32_t Part() const;
    [[nodiscard]] int32_t Quality() const;
    [[nodiscard]] int32_t Suit() const;
    /// The wearing hero's instance id; 0 when free or without a record.
    [[nodiscard]] int64_t HeroID() const;
    [[nodiscard]] bool IsWear() const { return HeroID() > 0; }
    /// 1 without a record.
    [[nodiscard]] int32_t Star() const;
    /// Stars allowed per secondary attribute times their number; 0 without a record or map.
    [[nodiscard]] int32_t MaxStar() const;
    [[nodiscard]] bool IsMaxStar() const { return Star() >= MaxStar(); }
    /// 1 without a record.
    [[nodiscard]] int32_t Level() const;
    /// The number of level-cost entries.
    [[nodiscard]] int32_t MaxLevel() const;
    [[nodiscard]] bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    /// A level-up or a star-up can be paid now.
    [[nodiscard]] bool IsCanUp() const { return IsCanStarUp() || IsCanLevelUp(); }
    [[nodiscard]] bool IsCanLevelUp() const;
    [[nodiscard]] bool IsCanStarUp() const;

    // ---- costs and refund
    /// The item that takes the piece from `level` (below 1: the current level) to the next;
    /// empty when the row has no entry for it.
    [[nodiscard]] std::vector<JCItemData> GetLevelUpCost(int32_t level) const;
    /// The item that takes the piece from `star` (below 0: the current star) to the next.
    [[nodiscard]] std::vector<JCItemData> GetStarUpCost(int32_t star) const;
    /// What dismantling returns: the quality's base return plus every star and level cost paid,
    /// one entry per item kind and id in the order first met; copies, the rows stay unchanged.
    [[nodiscard]] std::vector<JCItemData> ResolveReward() const;

    // ---- suit
    [[nodiscard]] bool IsHaveSuitSkill() const;
    /// The suit from the forge manager, looked up once and kept; null for a suit it lacks.
    [[nodiscard]] std::shared_ptr<HeroEquipSuitData> SuitData();
    /// The pieces the wearer wears of this suit that count towards it; 0 when free.
    [[nodiscard]] int32_t SuitWearCount() const;
    [[nodiscard]] bool SuitActive() const;
    [[nodiscard]] std::string SuitStateInfo() const;
    [[nodiscard]] std::string SuitName();
    /// The suit's name as well, not its type name.
    [[nodiscard]] std::string SuitTypeName();

    // ---- texts
    /// The server's score of a ranking record, else `EquipScore`.
    [[nodiscard]] int32_t ShowEquipScore() const;
    /// The name in its quality's colour.
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string NameWithOutColor() const;
    [[nodiscard]] std::string Icon() const;

    // ---- attributes
    /// The secondary attribute under that ability row id, or null.
    [[nodiscard]] std::shared_ptr<CJsonHeroEquipAttr> GetExAttrData(int32_t key) const;
    [[nodiscard]] std::vector<HeroEquipAttrData> BaseAttrText() const;
    [[nodiscard]] std::vector<HeroEquipAttrData> UpAttrText() const;
    /// The display rows of one attribute map, by effect id ascending (equal ids keep map order).
    [[nodiscard]] std::vector<HeroEquipAttrData> InitAttrText(const AttrMap* attrData) const;
    /// The primary and then the secondary attributes merged by effect id, into a new map.
    [[nodiscard]] eng::OrderedMap<int32_t, HeroEquipAttrData> GetAllAttr() const;

private:
    void InitAttr(const AttrMap* attrData, eng::OrderedMap<int32_t, HeroEquipAttrData>& attrDatas) const;
    void Reset();
    [[nodiscard]] int32_t StarupMaxTime() const;

    std::shared_ptr<const JCHeroEquipBaseData> _localCfg;
    std::shared_ptr<CJsonHeroEquip> _svrData;
    std::shared_ptr<CJsonHeroEquipRank> rankData_;  // the same record when it came from a ranking
    std::shared_ptr<HeroEquipSuitData> _suitData;
    Tables tables_;
};

}  // namespace wendle
