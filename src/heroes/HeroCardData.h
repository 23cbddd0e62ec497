// One hero-card stack: the card type's row, the server's record and the ability rows that give its
// buff values; its texts, icons, slot group, level limits, exchange and dismantling.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/JCItemData.gen.h"

namespace wendle {

class CItemData;
struct CJsonHeroesCard;
struct JCHeroCardAbility;
struct JCHeroCardAbilityData;
struct JCHeroCardData;

/// A card an owned stack stands for, or a preview (id 0): from a reward item, one level higher,
/// or an exchange target. The row is shared; the record may be one made for the preview.
class HeroCardData {
public:
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Icons/Card/";
    static constexpr std::string_view TypeIconRoot = "Assets/ArtResources/Textures/Icons/Card/";
    static constexpr std::string_view TypeBGIconRoot = "Assets/ArtResources/Textures/Atlas/HeroAltar/";
    /// The ability kind whose value is shown as a plain number rather than a percentage.
    static constexpr int32_t kPlainAbility = 12;

    /// An owned card.
    HeroCardData(int64_t id, std::shared_ptr<const JCHeroCardData> locCfg, std::shared_ptr<CJsonHeroesCard> svrData);
    /// The same with the ability table already taken (a fill of many cards takes it once).
    HeroCardData(int64_t id, std::shared_ptr<const JCHeroCardData> locCfg, std::shared_ptr<CJsonHeroesCard> svrData,
                 const std::shared_ptr<JCHeroCardAbility>& abilities);
    /// A preview over the same record (one level higher with `isNextLevel`).
    HeroCardData(std::shared_ptr<const JCHeroCardData> locCfg, std::shared_ptr<CJsonHeroesCard> svrData,
                 bool isNextLevel);
    /// A preview of a reward item, over a record of its own.
    explicit HeroCardData(const CItemData& itemData);
    /// Empty; the exchange list fills it.
    HeroCardData();
    ~HeroCardData();
    HeroCardData(const HeroCardData&) = delete;
    HeroCardData& operator=(const HeroCardData&) = delete;

    /// Loads the ability rows of the row's `abilityid`, in that order (ids without a row left out).
    void InitBuffCfg();
    void InitBuffCfg(const std::shared_ptr<JCHeroCardAbility>& table);
    void SetServerData(std::shared_ptr<CJsonHeroesCard> svrData);

    [[nodiscard]] const std::shared_ptr<const JCHeroCardData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonHeroesCard>& SvrData() const { return _svrData; }
    [[nodiscard]] const std::vector<std::shared_ptr<const JCHeroCardAbilityData>>& BuffCfg() const {
        return _locBuffCfg;
    }

    [[nodiscard]] int64_t ID() const { return _id; }
    [[nodiscard]] int32_t CfgID() const;
    [[nodiscard]] int32_t Quality() const;
    /// The record's level, one higher for a next-level preview.
    [[nodiscard]] int32_t Level() const;
    [[nodiscard]] int64_t Count() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string NameLv() const;
    [[nodiscard]] std::string TargetDesc() const;
    [[nodiscard]] std::vector<std::string> Desc() const;
    [[nodiscard]] std::vector<std::string> DescAll() const;
    /// The ability's value at this quality and level: "G3", with a percent sign but for kind 12.
    [[nodiscard]] std::string GetBuffValue(const JCHeroCardAbilityData& ability) const;
    [[nodiscard]] int32_t Ability() const;
    [[nodiscard]] int32_t targetCount() const;
    [[nodiscard]] int32_t Group() const;
    [[nodiscard]] bool isLeft() const;
    [[nodiscard]] bool isRight() const;
    [[nodiscard]] bool isAllRound() const;
    [[nodiscard]] int64_t WearHero() const;
    [[nodiscard]] bool IsWear() const { return WearHero() > 0; }
    [[nodiscard]] int64_t FirstTarget();
    /// The first target is a unit type.
    [[nodiscard]] bool IsUnit();
    /// The level entries of the first quality of the first ability; 0 without ability rows.
    [[nodiscard]] int32_t MaxLevel() const;
    [[nodiscard]] bool IsMaxLevel() const { return MaxLevel() == Level(); }
    [[nodiscard]] bool IsCanUpgrade() const;
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string TypeBgIcon() const;
    [[nodiscard]] std::string TypeIcon() const;
    [[nodiscard]] std::string TypeIcon2() const;

    /// The same card one level higher, kept and given the newest record at each request.
    [[nodiscard]] std::shared_ptr<HeroCardData> NextLevelData();
    [[nodiscard]] std::string GiftTip() const;

    // ---- exchange (type 1 random, 2 targeted) and dismantling
    [[nodiscard]] std::shared_ptr<const JCItemData> GetItemDataCostExchangeByType(int32_t type) const;
    [[nodiscard]] std::vector<std::shared_ptr<HeroCardData>> GetHeroCardDataListToCardTarget() const;
    [[nodiscard]] bool IsCanExchange() const;
    [[nodiscard]] bool IsCanBreak() const;
    /// Copies one selection in the dismantle dialog adds or removes (sic).
    [[nodiscard]] int32_t CheckBreakByNomal() const;
    [[nodiscard]] std::shared_ptr<const JCItemData> GetHeroCardDataListToCardBreak() const;

private:
    [[nodiscard]] std::string TypeIconOf(size_t index) const;

    int64_t _id = 0;
    std::shared_ptr<const JCHeroCardData> _locCfg;
    std::vector<std::shared_ptr<const JCHeroCardAbilityData>> _locBuffCfg;
    std::shared_ptr<CJsonHeroesCard> _svrData;
    bool _isNextLevel = false;
    int64_t _firstTarget = -1;
    std::shared_ptr<HeroCardData> _nextLevelData;
};

/// What a card upgrade takes: whether it can be made, the resources and the copies consumed.
struct CardUpgradeData {
    bool isEnough = false;
    std::vector<JCItemData> needRes;             ///< kinds 21, 22 and 25, in that order
    std::vector<std::vector<int64_t>> needCard;  ///< card ids, one per copy, one list per level
};

}  // namespace wendle
