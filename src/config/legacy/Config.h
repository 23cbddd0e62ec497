// The game property store: one item record per line of the game property file, by item id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/legacy/Item.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Bounds of the game property store, so a file's values cannot make it do unbounded work.
struct GamePropSettings {
    int32_t maxShootLoopLength = 720;  ///< a loop length above this gives no shoot points
};

/// The static store of the game property file. It loads the file's text once during login,
/// builds one `Item` per line, and answers look-ups by item id; records are added or refilled,
/// never removed, and live for the process (global state: a reset empties it).
class Config {
public:
    using ItemMap = eng::OrderedMap<int32_t, std::shared_ptr<Item>>;  ///< records by id, in load order

    /// `ReadGameProp`, then logs "[HVConfigs] read config successful!".
    static void Setup(std::string_view text);
    /// Loads the game property text (or, for an empty text, "config/game.prop.regrouped"). A
    /// line that does not read raises GamePropFormatError naming it; the lines before it stay
    /// loaded. One final line break is no error.
    static void ReadGameProp(std::string_view text);

    /// The record of an item id, or null.
    [[nodiscard]] static std::shared_ptr<Item> GetItem(int32_t id);
    /// A copy of the record of an item id, with its own lists and states, or null.
    [[nodiscard]] static std::shared_ptr<Item> GetItemFromGameProp(int32_t id);
    /// Every record whose statistics `category` and `group` match, in load order.
    [[nodiscard]] static std::vector<std::shared_ptr<Item>> GetItemsByCategoryGroup(int32_t group,
                                                                                    std::string_view category);
    /// The number of upgrade levels of an item (its `upgradeTime` entries); 0 without a record (sic).
    [[nodiscard]] static int32_t GetMAX_UNIT_LEVEL(int32_t id);
    /// The shoot points on the ellipse around the unit's shoot point, computed once and cached
    /// (callers share the list). Raises GamePropError when the id has no record; a record
    /// without loop length or radii (or with a loop length above the cap) gives an empty list.
    [[nodiscard]] static const std::vector<eng::Vector2>& GetUnitShootPosition(int32_t id);
    /// Replaces the sprite pivot for the few item kinds that have their own.
    static void CheckAnchorPoint(int32_t id, eng::Vector2& pivot);
    /// The alliance-city kind of a base building kind; 0 for other ids.
    [[nodiscard]] static int32_t GetUnionCityItemTypeByBuildingType(int32_t id);
    /// The base building kind of an alliance-city kind; 0 for other ids.
    [[nodiscard]] static int32_t GetUnionCityItemType(int32_t id);

    /// The lines of the last text loaded; null before the first load.
    [[nodiscard]] static const std::vector<std::string>* GameProp();
    /// Every record, in load order.
    [[nodiscard]] static const ItemMap& Items();
    [[nodiscard]] static const GamePropSettings& Settings();
    static void SetSettings(const GamePropSettings& settings);
};

}  // namespace wendle
