// The player layer's answers to the item look-ups: the own player's id, unit rows and the packaged files.
#pragma once

#include "config/items/ItemLookups.h"

namespace wendle {

/// The look-ups the player layer installs at start-up. It answers the own player's id from the
/// live model (0 before the login), the unit row of a unit type from the unit table, and the
/// packaged files and textures through the resource helpers. The later player managers add
/// their answers here; a higher layer derives from it and installs the derived one instead.
class PlayerItemLookups : public ItemLookups {
public:
    /// Installs a new one.
    static void Install();

    int64_t GetPlayerId() override;
    std::optional<int32_t> GetUnitConfigId(int32_t typeId) override;
    std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path) override;
    std::shared_ptr<eng::Texture> LoadTexture(std::string_view path) override;
    /// The store manager's answers: the server goods' title and the player's price step.
    std::optional<std::string> GetServerShopTitleByID(int32_t id) override;
    int32_t GetDiscountsPrice(const JCShopData& config) override;
    /// The item store's config-only item of an item type.
    std::shared_ptr<ItemModel> GetOncePropData(int32_t typeId) override;
    /// The item store's row of an item type.
    std::shared_ptr<const JCPropData> GetPropConfig(int32_t typeId) override;
};

}  // namespace wendle
