// The item look-ups as the client installs them from the heroes' library up: the shared pop-ups'
// answers plus the home base's unit models and rows and the hero manager's rows, revive times,
// card views and equipment.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/shared/SharedItemLookups.h"

namespace wendle {

class HeroCardData;
class HeroEquipData;

/// The look-ups with the unit and hero managers' answers; later features add their overrides
/// here, so one subclass stays installed.
class HeroItemLookups : public SharedItemLookups {
public:
    /// Installs a new one.
    static void Install();
    /// The card as the card widgets read it (null for null).
    [[nodiscard]] static std::shared_ptr<HeroCardModel> CardModel(std::shared_ptr<wendle::HeroCardData> card);
    /// The piece as the equipment widgets read it.
    [[nodiscard]] static std::shared_ptr<const HeroEquipModel> EquipModel(HeroEquipData& piece);

    /// A new template of the unit kind, as an item model; null without row.
    std::shared_ptr<ItemModel> GetOnceUnitData(int32_t typeId) override;
    /// The unit row id of a unit kind; none without row.
    std::optional<int32_t> GetUnitConfigId(int32_t typeId) override;
    /// A new template of the weapon kind, as an item model; null without row.
    std::shared_ptr<ItemModel> GetOnceWeaponData(int32_t typeId) override;
    /// The hero manager's row of a hero type; none without row.
    std::optional<HeroConfigView> GetHeroConfig(int32_t typeId) override;
    /// The hero manager's revive time, with the altar's buff.
    int64_t GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel) override;
    /// A card preview made from a reward item.
    std::shared_ptr<HeroCardModel> HeroCardData(const CItemData& item) override;
    /// A new world-map model over a copy of the row.
    std::shared_ptr<HeroSlgData> CreateHeroSlgData(const JCSlgHeroData& row) override;
    /// The equipment manager's piece of an id, as the equipment pop-up reads it.
    std::shared_ptr<const HeroEquipModel> GetHeroEquipData(int64_t id) override;
    /// The forge manager's pieces of a full suit.
    int32_t HeroEquipPartCount() override;
    /// The equipment row's name key; none without the row.
    std::optional<std::string> GetHeroEquipCfgName(int32_t cfgId) override;
    /// The equipment row's icon; none without the row.
    std::optional<std::string> GetHeroEquipCfgIcon(int32_t cfgId) override;
    /// The medal's icon name; none without a row.
    std::optional<std::string> GetMedalIcon(int32_t medalId) override;
};

}  // namespace wendle
